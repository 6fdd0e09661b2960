#pragma once
// A layout year's run over a fresh database built from a fixture script (loaded by
// support/fixturasqlteste.h for the exercise: its shared base first, the year put in) and a
// case's changes, as entity 1 of partition 3 of the exercise, with the files
// it writes compared byte for byte with the goldens kept beside the fixture and
// read back by the independent reader. Header-only, as rodadageracaoteste.h.
//
//   fbtest::RodadaGabarito r(ORVEK_DADOS_TESTE("/plano2024/plano.sql"), ORVEK_DADOS_TESTE("/plano2024/"), 2024);
//   r.rodar<TAnoDoValor<Ano2024>>(TiposCarga::CargaMensal, "03", {"ALTERACAO_LOA"});
//   r.conferir("marco", "ALTERACAO_LOA");
#include "support/bancofbteste.h"
#include "support/fixturasqlteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

namespace fbtest {

// The file `tag`.XML of a run against its golden `esperado`, and read back with as many rows.
inline void ConferirComGabarito(const RodadaGeracao& rodada, const QString& tag, const QByteArray& esperado)
{
    SCOPED_TRACE(tag.toStdString());
    ASSERT_FALSE(esperado.isEmpty());
    EXPECT_EQ(rodada.arquivo(tag + QStringLiteral(".XML")).toStdString(), esperado.toStdString());
    const LeituraIndependente l = lerComLeitorIndependente(rodada.saida + tag + QStringLiteral(".XML"));
    EXPECT_TRUE(l.ok) << l.erro.toStdString();
    EXPECT_TRUE(l.saida.contains(QStringLiteral("ROWS %1").arg(esperado.count("<ROW ")))) << l.saida.toStdString();
}

class RodadaGabarito
{
public:
    // `gabaritos`: the folder of the goldens' sub-folders, with a trailing separator. The
    // fixture is put in the run's exercise, or in `anoFixtura` where a case runs a year's
    // fixture as another exercise (its changes move the rows).
    RodadaGabarito(const QString& script, QString gabaritos, int ano, const QStringList& mudancas = {}, int anoFixtura = 0)
        : pastaGabaritos(std::move(gabaritos)), exercicio(ano)
    {
        fb::Attachment att(db.params());
        AplicarFixtura(att, script, anoFixtura ? anoFixtura : ano);
        for (const QString& sql : mudancas) {
            fb::Transaction tr(att);
            tr.execute(sql);
            tr.commit();
        }
    }

    // Runs the files of a load and month ("00" for the loads without one) into
    // `subpasta` of the run's folder (the folder itself when empty) for entity 1
    // (or `entidade`, "0" for all); the files' choice "GerarSemRegistros" on,
    // every other off.
    template <class Modulo>
    void rodar(const QString& tipo, const char* mes, const QStringList& arquivos, const QString& subpasta = QString(),
               const QString& entidade = QStringLiteral("1"))
    {
        PedidoGeracao p{tipo, entidade, QString::fromLatin1(mes), arquivos};
        p.ano = QString::number(exercicio);
        const int m = p.mes.toInt();
        p.dia = m >= 1 && m <= 12 ? QString::number(QDate(exercicio, m, 1).daysInMonth()) : QStringLiteral("00");
        p.particao = 3;
        p.valores.insert(QStringLiteral("GerarSemRegistros"), QStringLiteral("S"));
        rodada.rodar<Modulo>(db.params(), p, pasta.path(), subpasta);
    }

    QByteArray gabarito(const QString& subpasta, const QString& tag) const
    {
        QFile f(pastaGabaritos + subpasta + QLatin1Char('/') + tag + QStringLiteral(".XML"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    bool igualAoGabarito(const QString& subpasta, const QString& tag) const
    {
        return rodada.arquivo(tag + QStringLiteral(".XML")) == gabarito(subpasta, tag);
    }

    // The file against its golden, and read back with as many rows.
    void conferir(const QString& subpasta, const QString& tag) const
    {
        ConferirComGabarito(rodada, tag, gabarito(subpasta, tag));
    }

    // The run's findings whose code starts with `prefixo`.
    QStringList achados(const QString& prefixo) const
    {
        return rodada.achados().filter(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(prefixo)));
    }

    TempDatabase db;
    QTemporaryDir pasta;
    RodadaGeracao rodada;

private:
    QString pastaGabaritos;
    int exercicio;
};

} // namespace fbtest
