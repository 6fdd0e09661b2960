// The fixture of the ledger tests of a layout year on a real database: the year's data
// folder (its script, the goldens typed by hand beside it), the court folder with the year's
// revenue code table (one code: a run of the year reads it, and the court has no list of
// accounts for the older years), and the reads the cases make of the ledger and the locks;
// the journal cases, a load run twice, a failing repair and a switch set back as one body
// each, every year giving its data.
#pragma once

#include "support/bancofbteste.h"
#include "support/rodadagabaritoteste.h"
#include "generation/framework/errogeracao.h"
#include "generation/escritores/anolayout.h"
#include "platform/fb/script.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>

namespace fbtest {

namespace razao {
// The ledger's files.
inline const QString Diario = QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE");
inline const QString Movimento = QStringLiteral("MOVIMENTO_CONTA_CONTABIL_ZOVEV");
inline const QString Saldo = QStringLiteral("SALDO_CONTA_CONTABIL_ZOVEV");
} // namespace razao

// A ledger column a case expects after its run: the column, the line's SEQUENCIA, its value
// ("NULL" when null) and the partition.
struct ColunaEsperada
{
    const char* coluna;
    int linha;
    const char* valor;
    int particao = 3;
};

// A journal run of a case: the script it loads over the fixture, the load, month and the
// folder of the run (and of the journal's golden, unless `semGabarito`).
struct RodadaDiario
{
    const char* fixture;
    QString tipo;
    const char* mes;
    const char* subpasta;
    bool semGabarito = false;
};

// A switch of the year's value set back to the next year's: the change, the script the case
// loads, the load, month and entity, the file the change breaks, the folder of its golden
// ("": not compared), a piece of what the next year's value writes (empty: none), or a piece
// of a finding it records, or a ledger column it leaves otherwise (column, line, its value).
struct Volta
{
    const char* nome;
    std::function<void(TAnoLayout&)> mudanca;
    const char* fixture;
    QString tipo;
    const char* mes;
    const char* entidade;
    QString arquivo;
    const char* golden;
    QByteArray trecho;
    const char* achado = nullptr;
    const char* coluna = nullptr;
    int linha = 0;
    const char* valor = nullptr;
};

inline void PrintTo(const Volta& v, std::ostream* os)
{
    *os << v.nome;
}

class RazaoTeste : public ::testing::Test
{
protected:
    // `dados`: the folder of the year's test data (ending in "/"), `script` the fixture in it;
    // `colunasRazao` the ledger's columns a case compares before and after a run. The fixture
    // locks entity 1 of partition 3 on 30 June of the year, entity 2 on 31 May, and entity 1 of
    // partition 4 not at all.
    RazaoTeste(const QString& pastaDados, const QString& script, int anoRazao,
               const char* colunas = "DB, SEQUENCIA, SEQ_SAGRES, IE")
        : dados(pastaDados),
          ano(anoRazao), travasIniciais{QStringLiteral("3|1|30/06/%1").arg(anoRazao),
                                        QStringLiteral("3|2|31/05/%1").arg(anoRazao), QStringLiteral("4|1|NULL")},
          r{pastaDados + script, pastaDados, anoRazao}, colunasRazao(QString::fromLatin1(colunas))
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
    // The compared columns of every line of both partitions, "a|b|…".
    QStringList razao()
    {
        return LinhasDaConsulta(r.db.params(),
                                QStringLiteral("SELECT %1 FROM CONDIA_TCE ORDER BY DB, SEQUENCIA").arg(colunasRazao));
    }

    // The journal of entity 1 by `Modulo` after the case's script: the journal against its
    // golden, the ledger's columns `colunas`, and the locks as found.
    template <class Modulo>
    void conferirDiario(const RodadaDiario& d, std::initializer_list<ColunaEsperada> colunas)
    {
        carregar(d.fixture);
        r.rodar<Modulo>(d.tipo, d.mes, {razao::Diario}, QString::fromLatin1(d.subpasta));
        ASSERT_TRUE(r.rodada.resultado);
        if (!d.semGabarito)
            conferir(d.subpasta, razao::Diario);
        for (const ColunaEsperada& c : colunas)
            EXPECT_EQ(coluna(QString::fromLatin1(c.coluna), c.linha, c.particao), QString::fromLatin1(c.valor))
                << c.coluna << " " << c.linha;
        EXPECT_EQ(travas(), travasIniciais);
    }

    // The journal load run a second time by `Modulo` over the ledger its first run (the scripts
    // already loaded) repaired: every entry goes under the number the first run sent, so the
    // ledger's columns and the file are the first run's, and the locks are as found.
    // `primeira` checks the ledger after the first run.
    template <class Modulo>
    void conferirRepeticao(const QString& tipo, const char* mes, const std::function<void()>& primeira = {})
    {
        r.rodar<Modulo>(tipo, mes, {razao::Diario}, QStringLiteral("primeira"));
        ASSERT_TRUE(r.rodada.resultado);
        const QStringList razaoPrimeira = razao();
        const QByteArray arquivoPrimeira = r.rodada.arquivo(razao::Diario + QStringLiteral(".XML"));
        ASSERT_FALSE(arquivoPrimeira.isEmpty());
        if (primeira)
            primeira();
        r.rodar<Modulo>(tipo, mes, {razao::Diario}, QStringLiteral("segunda"));
        ASSERT_TRUE(r.rodada.resultado);
        EXPECT_EQ(razao(), razaoPrimeira);
        EXPECT_EQ(r.rodada.arquivo(razao::Diario + QStringLiteral(".XML")).toStdString(), arquivoPrimeira.toStdString());
        EXPECT_EQ(travas(), travasIniciais);
    }

    // A journal run by `Modulo` that fails in a repair (a trigger of the scripts loaded refuses
    // it): it ends with the step's message `inicio` followed by the error, which names
    // `excecao`, and leaves the ledger and the locks as found.
    template <class Modulo>
    void conferirFalha(const QString& tipo, const char* mes, const QString& inicio, const QString& excecao)
    {
        const QStringList antes = razao();
        QString mensagem;
        try {
            r.rodar<Modulo>(tipo, mes, {razao::Diario}, QStringLiteral("falha"));
        } catch (const ErroGeracao& e) {
            mensagem = e.mensagem();
        }
        EXPECT_FALSE(r.rodada.resultado);
        EXPECT_TRUE(mensagem.startsWith(inicio)) << mensagem.toStdString();
        EXPECT_TRUE(mensagem.contains(excecao)) << mensagem.toStdString();
        EXPECT_EQ(razao(), antes);
        EXPECT_EQ(travas(), travasIniciais);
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

    // The case's run with its switch set back by `Alterado` (the year's module over the value
    // changed by `mudanca`, the whole change), and the part the switch breaks.
    template <class Alterado>
    void conferirVoltaDoCaso(const Volta& v, std::function<void(TAnoLayout&)> mudanca)
    {
        carregar(v.fixture);
        Alterado::mudanca = std::move(mudanca);
        r.rodar<Alterado>(v.tipo, v.mes, {v.arquivo}, QString::fromLatin1(v.nome), QString::fromLatin1(v.entidade));
        ASSERT_TRUE(r.rodada.resultado);
        conferirVolta(v.arquivo, v.golden, v.trecho);
        if (v.achado) {
            EXPECT_FALSE(r.rodada.achados().filter(QString::fromUtf8(v.achado)).isEmpty())
                << r.rodada.achados().join(QLatin1Char('\n')).toStdString();
        }
        if (v.coluna) {
            EXPECT_EQ(coluna(QString::fromLatin1(v.coluna), v.linha), QString::fromLatin1(v.valor));
        }
    }

    const QString dados;
    const int ano;
    const QStringList travasIniciais;
    RodadaGabarito r;
    QTemporaryDir aplic;

private:
    const QString colunasRazao;
};

// A change of the year's value that touches only the journal family's parameters.
template <class F>
std::function<void(TAnoLayout&)> MudarDiario(F f)
{
    return [f](TAnoLayout& v) { f(v.familias.contabil); };
}

} // namespace fbtest
