/*
 * Checks how a run's record of text options, a year policy and an environment are turned into the
 * run's context by MontarContextoRodada. The tests start from one base record, change what they
 * are about, build the context and compare its fields. Two of them loop over a small set of
 * inputs; the rest look at one situation at a time. Nothing here opens a database: the partition
 * condition comes from a lambda set in its test.
 */
#include "generation/framework/errogeracao.h"
#include "generation/framework/contextorodada.h"
#include "generation/framework/dmarqs.h"
#include "generation/framework/politicaano.h"
#include "generation/framework/tipocarga.h"
#include "generation/framework/opcoesgeracao.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_contextorodada {

namespace {

// Month and year go in as given, without a check, so a test can pass text that is no number. The
// send date stays in March 2026 whatever month is asked for.
TOpcoesGeracao registro(const QString& tipo, const QString& mes, const QString& ano)
{
    TOpcoesGeracao o;
    o.SetValor(QStringLiteral("TIPOARQ"), tipo);
    o.SetValor(QStringLiteral("ENTIDADE"), QStringLiteral("2"));
    o.SetValor(QStringLiteral("PATHXML"), QStringLiteral("C:\\Envio\\"));
    o.SetValor(QStringLiteral("DIA"), QStringLiteral("15"));
    o.SetValor(QStringLiteral("MES"), mes);
    o.SetValor(QStringLiteral("ANO"), ano);
    o.SetValor(QStringLiteral("DTEMP"), QStringLiteral("09.03.2026"));
    return o;
}

// The run's context of that record, with no year policy or environment.
TContextoRodada contextoDoRegistro(const QString& tipo, const QString& mes, const QString& ano)
{
    return MontarContextoRodada(registro(tipo, mes, ano), TPoliticaAno(), TAmbienteGeracao());
}

// February of a leap year is the edge case: the window must end on 29.02.2028, so a fixed month
// length would fail here. Several texts are checked next to the number or date read from them, as
// "02" and 2.
TEST(RunContext, TheRecordsTextsAndTheWindow)
{
    const TContextoRodada r = contextoDoRegistro(TiposCarga::CargaMensal, QStringLiteral("02"), QStringLiteral("2028"));
    EXPECT_EQ(r.tipoCarga, QStringLiteral("CARGA MENSAL"));
    EXPECT_EQ(r.prefixo, QStringLiteral("Mes-"));
    EXPECT_EQ(r.entidadeTexto, QStringLiteral("2"));
    EXPECT_EQ(r.Entidade(), 2);
    EXPECT_EQ(r.pastaSaida, QStringLiteral("C:\\Envio\\"));
    EXPECT_EQ(r.diaTexto, QStringLiteral("15"));
    EXPECT_EQ(r.mesTexto, QStringLiteral("02"));
    EXPECT_EQ(r.anoTexto, QStringLiteral("2028"));
    EXPECT_EQ(r.Mes(), 2);
    EXPECT_EQ(r.Ano(), 2028);
    EXPECT_EQ(r.dataEnvioTexto, QStringLiteral("09.03.2026"));
    EXPECT_EQ(r.DataEnvio(), QDate(2026, 3, 9));
    EXPECT_EQ(r.janela.inicio, QStringLiteral("01.02.2028"));
    EXPECT_EQ(r.janela.fim, QStringLiteral("29.02.2028"));
    EXPECT_EQ(r.Inicio(), QDate(2028, 2, 1));
    EXPECT_EQ(r.Fim(), QDate(2028, 2, 29));
    // The record sets no deduction codes, so "9" and the empty text must come from the building of
    // the context itself.
    EXPECT_EQ(r.codigoDeducao1, QStringLiteral("9"));
    EXPECT_TRUE(r.codigoDeducao2.isEmpty());
    // read from the database by the module, not here
    EXPECT_TRUE(r.numeracaoContrato.isEmpty());
    EXPECT_FALSE(r.servidorArquivos);
}

// The record says day 15 and month 04, yet the context carries 99 and 22. The window is still
// April 2026, so it has to come from the record's month and not from the replaced text.
TEST(RunContext, SpecialLoadsRunWithTheirOwnDayAndMonthInTheRecordsWindow)
{
    const TContextoRodada r = contextoDoRegistro(TiposCarga::EspecialLdo, QStringLiteral("04"), QStringLiteral("2026"));
    EXPECT_EQ(r.prefixo, QStringLiteral("Ldo-"));
    EXPECT_EQ(r.diaTexto, QStringLiteral("99"));
    EXPECT_EQ(r.mesTexto, QStringLiteral("22"));
    EXPECT_EQ(r.janela.inicio, QStringLiteral("01.04.2026"));
    EXPECT_EQ(r.janela.fim, QStringLiteral("30.04.2026"));
}

// Two blanks stand for a missing entity and must read as "0", not as blank text. A load type that
// is not known is accepted and leaves the prefix empty instead of throwing.
TEST(RunContext, ABlankEntityIsEveryEntityAndAnUnknownLoadHasNoPrefix)
{
    TOpcoesGeracao o = registro(QStringLiteral("OUTRA"), QStringLiteral("01"), QStringLiteral("2026"));
    o.SetValor(QStringLiteral("ENTIDADE"), QStringLiteral("  "));
    const TContextoRodada r = MontarContextoRodada(o, TPoliticaAno(), TAmbienteGeracao());
    EXPECT_EQ(r.entidadeTexto, QStringLiteral("0"));
    EXPECT_TRUE(r.prefixo.isEmpty());
}

TEST(RunContext, AMonthOrYearThatIsNoNumberEndsTheRun)
{
    // An empty month and one made of letters must fail alike, rather than fall back to month 0.
    for (const char* mes : {"", "ab"})
        EXPECT_THROW(contextoDoRegistro(TiposCarga::CargaMensal, QString::fromLatin1(mes), QStringLiteral("2026")), ErroGeracao)
            << mes;
    // One letter among the digits is enough to refuse a year.
    EXPECT_THROW(contextoDoRegistro(TiposCarga::CargaMensal, QStringLiteral("03"), QStringLiteral("20x6")), ErroGeracao);
}

// Ties each record field to its flag through a pointer to member, so one loop can check them all.
// An option added to the table is covered both ways: its own field turns it on, and no other
// listed field does.
TEST(RunContext, OptionsAreOnOnlyForAnUpperCaseS)
{
    struct Caso
    {
        const char* campo;
        bool TContextoRodada::*opcao;
    };
    const Caso casos[] = {
        {"TratarEmpenhoGlobal", &TContextoRodada::tratarEmpenhoGlobal},
        {"OrcamentoPorModalidadeDeAplicacao", &TContextoRodada::orcamentoPorModalidadeDeAplicacao},
        {"ZeroADireitaNaUnidade", &TContextoRodada::zeroADireitaNaUnidade},
        {"ZeroAEsquerdaNaContaBancaria", &TContextoRodada::zeroAEsquerdaNaContaBancaria},
        {"AutorizacaoDaLiquidacaoPorPeriodo", &TContextoRodada::autorizacaoDaLiquidacaoPorPeriodo},
        {"ZeroADireitaNoProjetoAtividade", &TContextoRodada::zeroADireitaNoProjetoAtividade},
        {"NumeroAditivoDiferenciado", &TContextoRodada::numeroAditivoDiferenciado},
        {"NumeroBemMovelDiferenciado", &TContextoRodada::numeroBemMovelDiferenciado},
        {"GerarSemRegistros", &TContextoRodada::gerarSemRegistros},
        {"GerarAssinatura", &TContextoRodada::gerarAssinatura},
        {"DtEdital", &TContextoRodada::dataEdital},
    };
    for (const Caso& c : casos) {
        // A lower-case "s" and an empty text count as off, just as "N" does.
        for (const char* valor : {"S", "N", "s", ""}) {
            TOpcoesGeracao o = registro(TiposCarga::CargaMensal, QStringLiteral("03"), QStringLiteral("2026"));
            o.SetValor(QString::fromLatin1(c.campo), QString::fromLatin1(valor));
            const TContextoRodada r = MontarContextoRodada(o, TPoliticaAno(), TAmbienteGeracao());
            // QByteArray compares the characters; comparing the const char* with the literal would
            // compare addresses.
            EXPECT_EQ(r.*c.opcao, QByteArray(valor) == "S") << c.campo << " = '" << valor << "'";
            // the others stay off
            for (const Caso& outro : casos) {
                // The flag under test is left out. Any other flag found on would mean that one
                // field feeds two options.
                if (outro.opcao != c.opcao) {
                    EXPECT_FALSE(r.*outro.opcao) << c.campo << " turned on " << outro.campo;
                }
            }
        }
    }
}

// The record asks for the date both times, so the policy alone decides. The table test above
// expects this flag on with a default policy, so reading the date has to be the policy's default.
TEST(RunContext, TheNoticeDateOnlyWhereTheYearReadsIt)
{
    TOpcoesGeracao o = registro(TiposCarga::EnvioImediato, QStringLiteral("03"), QStringLiteral("2026"));
    o.SetValor(QStringLiteral("DtEdital"), QStringLiteral("S"));
    TPoliticaAno politica;
    politica.leDataEdital = false;
    EXPECT_FALSE(MontarContextoRodada(o, politica, TAmbienteGeracao()).dataEdital);
    politica.leDataEdital = true;
    EXPECT_TRUE(MontarContextoRodada(o, politica, TAmbienteGeracao()).dataEdital);
}

// The places of the text are situations counted from 1: in "0100100000000" places 2 and 5 hold
// "1", so the condition lists '2' and '5'.
TEST(RunContext, TheBidSituationsCondition)
{
    TOpcoesGeracao o = registro(TiposCarga::EnvioImediato, QStringLiteral("03"), QStringLiteral("2026"));
    o.SetValor(QStringLiteral("Situacoes"), QStringLiteral("0100100000000"));
    EXPECT_EQ(MontarContextoRodada(o, TPoliticaAno(), TAmbienteGeracao()).condicaoSituacoes,
              QStringLiteral("AND (C.SITUACAOTCE IN ( '2','5') ) "));
}

TEST(RunContext, ThePartitionConditionWhereTheYearRestrictsByPartition)
{
    TAmbienteGeracao ambiente;
    // Writes out both arguments, so the expected texts show what FiltraDB hands over: "AND" when
    // the caller names no connective, otherwise the caller's word.
    ambiente.filtraDB = [](const QString& alias, const QString& conectivo) {
        return QStringLiteral(" %1 %2.DB = 3 ").arg(conectivo, alias);
    };
    const TOpcoesGeracao o = registro(TiposCarga::CargaMensal, QStringLiteral("03"), QStringLiteral("2026"));
    TPoliticaAno politica;
    politica.filtraParticao = true;
    const TContextoRodada com = MontarContextoRodada(o, politica, ambiente);
    EXPECT_EQ(com.FiltraDB(QStringLiteral("A")), QStringLiteral(" AND A.DB = 3 "));
    EXPECT_EQ(com.FiltraDB(QStringLiteral("CLI"), QStringLiteral("WHERE")), QStringLiteral(" WHERE CLI.DB = 3 "));
    // Policy and environment must both provide the filter. When either does not, the result is an
    // empty text, which can be appended to a query without changing it.
    politica.filtraParticao = false;
    EXPECT_EQ(MontarContextoRodada(o, politica, ambiente).FiltraDB(QStringLiteral("A")), QString());
    // no partitions in the environment
    politica.filtraParticao = true;
    EXPECT_EQ(MontarContextoRodada(o, politica, TAmbienteGeracao()).FiltraDB(QStringLiteral("A")), QString());
}

} // namespace

} // namespace teste_contextorodada
