// The fixture of the ledger tests of a layout year on a real database: the year's data
// folder (its script, the goldens typed by hand beside it), the court folder with the year's
// revenue code table (one code: a run of the year reads it, and the court has no list of
// accounts for the older years), and the reads the cases make of the ledger and the locks.
#pragma once

#include "support/fbtestdb.h"
#include "support/rodadagabarito.h"
#include "generation/escritores/anolayout.h"
#include "platform/fb/script.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace fbtest {

class RazaoTeste : public ::testing::Test {
protected:
    // `dados`: the folder of the year's test data (ending in "/"), `script` the fixture in it.
    RazaoTeste(const QString& dados, const QString& script, int ano)
        : dados(dados), ano(ano), r{dados + script, dados, ano}
    {
    }

    void SetUp() override
    {
        ASSERT_TRUE(aplic.isValid());
        QFile especificacao(aplic.path() + QStringLiteral("/ESPECIFICACAO_RECEITA_%1.xml").arg(ano));
        ASSERT_TRUE(especificacao.open(QIODevice::WriteOnly));
        especificacao.write("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\">"
                            "<METADATA><FIELDS><FIELD attrname=\"ESPRC_CODIGO\" fieldtype=\"string\" WIDTH=\"30\"/>"
                            "</FIELDS><PARAMS/></METADATA><ROWDATA><ROW ESPRC_CODIGO=\"1.0.0.0.00.0.0.00.00.00\"/>"
                            "</ROWDATA></DATAPACKET>");
        especificacao.close();
        r.rodada.ambiente.pathAplic = aplic.path() + QLatin1Char('/');
    }

    // Runs one more script of the data folder (a fixture, its base and the exercise put in).
    void carregar(const char* arquivo)
    {
        fb::Attachment att(r.db.params());
        fbtest::AplicarFixtura(att, dados + QString::fromLatin1(arquivo), ano);
    }
    void conferir(const char* subpasta, const QString& tag) { r.conferir(QString::fromLatin1(subpasta), tag); }

    // A ledger column of the line SEQUENCIA `sequencia` of partition `particao` ("NULL" when null).
    QString coluna(const QString& coluna, int sequencia, int particao = 3)
    {
        return LinhasDaConsulta(r.db.params(), QStringLiteral("SELECT %1 FROM CONDIA_TCE WHERE DB = %2 AND SEQUENCIA = %3")
                                                   .arg(coluna)
                                                   .arg(particao)
                                                   .arg(sequencia))
            .value(0);
    }
    // "DB|EMPRESA|TRAVADIARIO" of every entity of every partition.
    QStringList travas()
    {
        return LinhasDaConsulta(r.db.params(),
                                QStringLiteral("SELECT DB, EMPRESA, TRAVADIARIO FROM TABEMPRESA ORDER BY DB, EMPRESA"));
    }

    // The file `tag` of a run with one of the year's switches set back: it differs from its
    // golden of `golden` ("": not compared) and holds `trecho` (empty: not looked for).
    void conferirVolta(const QString& tag, const char* golden, const QByteArray& trecho) const
    {
        const QByteArray arquivo = r.rodada.arquivo(tag + QStringLiteral(".XML"));
        if (*golden) {
            const QByteArray gabarito = r.gabarito(QString::fromLatin1(golden), tag);
            ASSERT_FALSE(gabarito.isEmpty());
            EXPECT_NE(arquivo, gabarito);
        }
        if (!trecho.isEmpty()) {
            EXPECT_TRUE(arquivo.contains(trecho)) << arquivo.toStdString();
        }
    }

    const QString dados;
    const int ano;
    RodadaGabarito r;
    QTemporaryDir aplic;
};

// A change of the year's value that touches only the journal family's parameters.
template <class F>
std::function<void(TAnoLayout&)> MudarDiario(F f)
{
    return [f](TAnoLayout& v) { f(v.familias.contabil); };
}

} // namespace fbtest
