#pragma once
// For the expenditure tests of a layout year on a real database (header-only; the
// libraries do not use it): the run over the year's fixture (testdata/despesa<year>/
// despesa<year>.sql, a case's changes applied on top) by the year's module, and the case
// that turns one difference of the year's value back to the newer year's; each year's
// suite keeps its rows.
#include "support/rodadagabaritoteste.h"
#include "generation/framework/errogeracao.h"
#include "generation/escritores/anolayout.h"
#include "generation/framework/tipocarga.h"

#include <QString>
#include <QTemporaryDir>
#include <QStringList>

#include <functional>
#include <ostream>

#include <gtest/gtest.h>

namespace despesateste {

// A fresh database of `script` (goldens in `pasta`, the fixture put in `anoFixtura`, by
// default the exercise) of the exercise `ano`, with `mudancas`; every run must end well.
template <class ModuloAno>
class Rodada : public fbtest::RodadaGabarito
{
public:
    Rodada(const QString& script, const QString& pastaDados, int ano, const QStringList& mudancas, int anoFixtura = 0)
        : RodadaGabarito(script, pastaDados, ano, mudancas, anoFixtura)
    {
    }

    template <class Modulo = ModuloAno>
    void rodar(const QString& tipo, const char* mes, const QStringList& arquivos, const QString& subpasta,
               const QString& entidade = QStringLiteral("1"))
    {
        RodadaGabarito::rodar<Modulo>(tipo, mes, arquivos, subpasta, entidade);
        ASSERT_TRUE(rodada.resultado);
    }

    QString arquivo(const QString& tag) const { return QString::fromUtf8(rodada.arquivo(tag + QStringLiteral(".XML"))); }
};

// One difference of the year's value: `texto` is in the year's file `arquivo` and absent
// once `mudanca` turns the value back (present once turned back when `soNoAnoAusente`).
struct CasoDiferenca
{
    const char* nome;
    std::function<void(TAnoLayout&)> mudanca;
    QString tipo;
    const char* mes;
    QString arquivo;
    QString texto;
    bool soNoAnoAusente = false;
};

inline void PrintTo(const CasoDiferenca& c, std::ostream* os)
{
    *os << c.nome;
}

// The case run by the year's module into `ano`/ and by `Mudado` (the year's module over a
// changed value) into mudado/, on one database of `R`.
template <class R, class Mudado>
void ConferirDiferenca(const CasoDiferenca& c, const QString& ano)
{
    R r;
    r.rodar(c.tipo, c.mes, {c.arquivo}, ano);
    EXPECT_EQ(r.arquivo(c.arquivo).contains(c.texto), !c.soNoAnoAusente) << r.arquivo(c.arquivo).toStdString();
    Mudado::mudanca = c.mudanca;
    r.template rodar<Mudado>(c.tipo, c.mes, {c.arquivo}, QStringLiteral("mudado"));
    Mudado::mudanca = nullptr;
    EXPECT_EQ(r.arquivo(c.arquivo).contains(c.texto), c.soNoAnoAusente) << r.arquivo(c.arquivo).toStdString();
}

inline const QString Inscricao = QStringLiteral("INSCRICAO_RESTO_PAGAR");

// The initial load's outstanding commitments with the inscription year `ano` set by the client
// (CADCLI.ZOVEV_ANOINSCRICAO): the file of a year's run `R`.
template <class R>
QString InscricoesComAnoInscricao(const char* ano)
{
    R r({QStringLiteral("UPDATE CADCLI SET ZOVEV_ANOINSCRICAO = '%1' WHERE DB = 3").arg(QLatin1String(ano))});
    r.rodar(TiposCarga::CargaInicial, "00", {Inscricao}, QStringLiteral("ano") + QLatin1String(ano));
    return r.arquivo(Inscricao);
}

// December's outstanding commitments of the year's fixture run as the exercise `exercicio`
// (the year before the fixture's): the client's exercise, commitments 31 and 32 and their
// liquidations a year back, and the year-end balances the statements `saldos` leave; the
// file of a year's run `R`.
template <class R>
QString InscricoesDoExercicio(int exercicio, const QStringList& saldos)
{
    const QStringList mudancas{
        QStringLiteral("UPDATE CADCLI SET MEXER = '%1' WHERE DB = 3").arg(exercicio),
        QStringLiteral("UPDATE DESPES SET DATAE = DATEADD(-1 YEAR TO DATAE) WHERE DB = 3 AND PKEMP IN (31, 32)"),
        QStringLiteral("UPDATE VIEWLIQ SET DATAE = DATEADD(-1 YEAR TO DATAE) WHERE DB = 3 AND PKEMP IN (31, 32)")};
    R r(mudancas + saldos, exercicio);
    r.rodar(TiposCarga::CargaMensal, "12", {Inscricao}, QStringLiteral("exercicio%1").arg(exercicio));
    return r.arquivo(Inscricao);
}

// InscricoesDoExercicio with the fixture's own year-end balances set aside by `semSaldos` and
// commitment 31's liquidation of `valor` still to pay on the exercise's last day: one row, 31 of
// the exercise as a processed outstanding commitment (type 2), dated that day and due on
// `exigibilidade` (its liquidation's date, a year back), of `valor`.
template <class R>
void ConferirSaldoDoUltimoDia(int exercicio, const QString& semSaldos, const char* valor, const char* exigibilidade)
{
    const QString linhas = InscricoesDoExercicio<R>(
        exercicio, {semSaldos, QStringLiteral("INSERT INTO APAGAR_SALDO (DB, PKEMP, NEMPG, DATA, PROCESSADO, NPROCESSADO) "
                                              "VALUES (3, 31, 31, '%1-12-31', %2, 0)")
                                   .arg(exercicio)
                                   .arg(QLatin1String(valor))});
    EXPECT_EQ(linhas.count(QStringLiteral("<ROW ")), 1) << linhas.toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("EMP_Numero=\"000031/%1\" IRP_Tipo=\"2\"").arg(exercicio)))
        << linhas.toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("IRP_Data=\"31/12/%1\" IRP_DataExigibilidade=\"%2\" IRP_Valor=\"%3\"")
                                    .arg(exercicio)
                                    .arg(QLatin1String(exigibilidade), QLatin1String(valor))))
        << linhas.toStdString();
}

// March's ITEM_LIQUIDACAO_EMPENHO of a year's run `R` with a court folder that lacks the
// SUBELEMENTO_DESPESA table: the run ends with the load error naming the table and writes
// no such file. `Mudado` over the same value with the newer years' handling (the policy's
// `tabelaAusenteEncerraRodada` off): the file records its ".0000" warning and is written.
template <class R, class Mudado>
void ConferirSubelementoAusenteEncerraRodada()
{
    const QString arquivo = QStringLiteral("ITEM_LIQUIDACAO_EMPENHO");
    QTemporaryDir tribunal;
    ASSERT_TRUE(tribunal.isValid());
    R r;
    r.rodada.ambiente.pathAplic = tribunal.path() + QLatin1Char('/');
    try {
        r.rodar(TiposCarga::CargaMensal, "03", {arquivo}, QStringLiteral("ano"));
        ADD_FAILURE() << "the run went on without SUBELEMENTO_DESPESA";
    } catch (const ErroGeracao& e) {
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("SUBELEMENTO_DESPESA"), Qt::CaseInsensitive))
            << e.mensagem().toStdString();
    }
    EXPECT_TRUE(r.arquivo(arquivo).isEmpty());
    Mudado::mudanca = [](TAnoLayout& v) { v.politica.tabelaAusenteEncerraRodada = false; };
    r.template rodar<Mudado>(TiposCarga::CargaMensal, "03", {arquivo}, QStringLiteral("mudado"));
    Mudado::mudanca = nullptr;
    EXPECT_EQ(r.achados(arquivo + QStringLiteral(".0000|A|")).size(), 1)
        << r.rodada.achados().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(r.arquivo(arquivo).contains(QStringLiteral("<DATAPACKET"))) << r.arquivo(arquivo).toStdString();
}

} // namespace despesateste
