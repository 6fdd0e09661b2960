/*
 * Checks the condition and date-window builders, the table of load types and the option record
 * against expected values written out by hand. Most checks walk a table of cases, so a new case is
 * usually one more row. The prefixes expected of the load types are also the ones that open the
 * option record's flag names, so a change to a prefix touches both tables here.
 */
#include "generation/framework/errogeracao.h"
#include "generation/framework/condicoesrun.h"
#include "generation/framework/tipocarga.h"
#include "generation/framework/opcoesgeracao.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_condicoesrun {

namespace {

TEST(RunConditions, BidSituations)
{
    // The expected texts are compared exactly, blanks included. In "1000000000001" the characters
    // at positions 1 and 13 are set, which gives the codes '1' and '13'.
    struct
    {
        const char* situacoes;
        const char* condicao;
    } casos[] = {
        {"0000000000000", ""},
        {"", ""},
        {"1000000000001", "AND (C.SITUACAOTCE IN ( '1','13') ) "},
        {"0100100000000", "AND (C.SITUACAOTCE IN ( '2','5') ) "},
        {"0000000000010", "AND (C.SITUACAOTCE IN ( '12') ) "},
        {"1111111111111", "AND (C.SITUACAOTCE IN ( '1','2','3','4','5','6','7','8','9','10','11','12','13') ) "},
        {"0120000000000", "AND (C.SITUACAOTCE IN ( '2') ) "}, // only "1" selects
    };
    for (const auto& c : casos)
        EXPECT_EQ(MontarCondicaoSituacoes(QString::fromLatin1(c.situacoes)).toStdString(), c.condicao) << c.situacoes;
}

TEST(RunConditions, DateWindow)
{
    // February appears in a common year and in a leap year. Months "00", "13" and "23" are
    // numbers, so they still give a window, with 31 as its last day; a month is refused for not
    // being a number, not for being out of range.
    struct
    {
        const char* mes;
        const char* ano;
        const char* inicio;
        const char* fim;
    } casos[] = {
        {"01", "2026", "01.01.2026", "31.01.2026"}, {"02", "2026", "01.02.2026", "28.02.2026"},
        {"02", "2028", "01.02.2028", "29.02.2028"}, {"04", "2026", "01.04.2026", "30.04.2026"},
        {"11", "2026", "01.11.2026", "30.11.2026"}, {"12", "2026", "01.12.2026", "31.12.2026"},
        {"13", "2026", "01.13.2026", "31.13.2026"}, {"00", "2026", "01.00.2026", "31.00.2026"},
        {"23", "2026", "01.23.2026", "31.23.2026"},
    };
    for (const auto& c : casos) {
        const TJanelaDatas j = MontarJanelaDatas(QString::fromLatin1(c.mes), QString::fromLatin1(c.ano));
        EXPECT_EQ(j.inicio.toStdString(), c.inicio);
        EXPECT_EQ(j.fim.toStdString(), c.fim);
    }
    EXPECT_THROW(MontarJanelaDatas(QStringLiteral("XX"), QStringLiteral("2026")), ErroGeracao);
    // An empty year fails the conversion to a number just as letters do.
    EXPECT_THROW(MontarJanelaDatas(QStringLiteral("03"), QString()), ErroGeracao);
}

TEST(RunConditions, LoadTypesAndTheirPrefixes)
{
    struct
    {
        const char* texto;
        const char* prefixo;
        const char* dia;
        const char* mes;
    } casos[] = {
        {"PEÇAS DE PLANEJAMENTO", "Pla-", "", ""},
        {"CARGA INICIAL", "Ini-", "", ""},
        {"CARGA MENSAL", "Mes-", "", ""},
        {"DECRETO LEGISLATIVO", "Dec-", "99", "24"},
        {"CARGA ESPECIAL DE DADIRE DE GOVERNO", "Gov-", "99", "20"},
        {"CARGA ESPECIAL DO PPA", "Ppa-", "99", "21"},
        {"CARGA ESPECIAL DA LDO", "Ldo-", "99", "22"},
        {"CARGA ESPECIAL DA LOA", "Loa-", "99", "23"},
        {"CARGA DE ENVIO IMEDIATO", "Ime-", "", ""},
        {"CONTRATO E CONVENIO", "Con-", "", ""},
        {"PATRIMONIO", "Pat-", "", ""},
        {"ENCERRAMENTO", "Enc-", "", ""},
    };
    // The size equals the number of rows above, so a load type added to the program fails here
    // until it gets its row.
    ASSERT_EQ(TiposCarga::Todos().size(), 12);
    for (const auto& c : casos) {
        // The texts are read as UTF-8 because of the Ç in the planning load; read as Latin-1 it
        // would become two characters and the exact lookup would miss.
        const TTipoCarga* t = TiposCarga::Buscar(QString::fromUtf8(c.texto));
        ASSERT_NE(t, nullptr) << c.texto;
        EXPECT_EQ(t->prefixo.toStdString(), c.prefixo);
        EXPECT_EQ(t->dia.toStdString(), c.dia);
        EXPECT_EQ(t->mes.toStdString(), c.mes);
    }
    // The lookup does not fold case or accents: a lower-case name or a C without its cedilla finds
    // nothing and gives an empty prefix, not an error.
    EXPECT_EQ(TiposCarga::Prefixo(QStringLiteral("carga mensal")), QString());
    EXPECT_EQ(TiposCarga::Prefixo(QStringLiteral("PECAS DE PLANEJAMENTO")), QString());
}

TEST(OptionRecord, FieldsAndFlags)
{
    // The quantities below add up to this 268. The check is an ASSERT because the loop indexes the
    // list by those sums and must not run past its end.
    ASSERT_EQ(TOpcoesGeracao::NomesFlags().size(), 268);
    struct
    {
        const char* prefixo;
        int quantidade;
        const char* primeira;
        const char* ultima;
    } grupos[] = {
        {"Pla-", 36, "DOCUMENTO_DIVERSO", "UNIDADE_ORCAMENTARIA"},
        {"Ini-", 23, "AGENCIA", "RPPS_CONTRIB_PREVID_DEVIDO"},
        {"Mes-", 99, "AGENCIA", "UNIDADE_ORCAMENTARIA"},
        {"Ime-", 32, "CADASTRO_GERAL", "SUBCONTRATACAO_PROC_LICIT"},
        {"Ppa-", 1, "DOCUMENTO_DIVERSO", "DOCUMENTO_DIVERSO"},
        {"Ldo-", 1, "DOCUMENTO_DIVERSO", "DOCUMENTO_DIVERSO"},
        {"Loa-", 1, "DOCUMENTO_DIVERSO", "DOCUMENTO_DIVERSO"},
        {"Dec-", 2, "DECRETO_LEGISLATIVO", "DOCUMENTO_DIVERSO"},
        {"Gov-", 1, "DOCUMENTO_DIVERSO", "DOCUMENTO_DIVERSO"},
        {"Con-", 23, "AGENCIA", "RESCISAO_CONVENIO"},
        {"Pat-", 21, "ADIANTAMENTO", "SOLICITACAO"},
        {"Enc-", 28, "DOCUMENTO_DIVERSO", "RPPS_RN122020_RESULTADOS"},
    };
    // Flags of one prefix are expected side by side, in the order of the groups: "Pla-" takes
    // indexes 0 to 35, "Ini-" 36 to 58, "Mes-" 59 to 157, and so on.
    int inicio = 0;
    for (const auto& g : grupos) {
        const QStringList& f = TOpcoesGeracao::NomesFlags();
        EXPECT_EQ(f.at(inicio), QString::fromLatin1(g.prefixo) + QString::fromLatin1(g.primeira));
        EXPECT_EQ(f.at(inicio + g.quantidade - 1), QString::fromLatin1(g.prefixo) + QString::fromLatin1(g.ultima));
        for (int i = inicio; i < inicio + g.quantidade; ++i)
            EXPECT_TRUE(f.at(i).startsWith(QString::fromLatin1(g.prefixo))) << f.at(i).toStdString();
        inicio += g.quantidade;
    }
    // removeDuplicates changes the list it is called on, hence the copy; it returns how many names
    // it removed, so 0 means no name repeats.
    QStringList copia = TOpcoesGeracao::NomesFlags();
    EXPECT_EQ(copia.removeDuplicates(), 0);

    TOpcoesGeracao o;
    EXPECT_EQ(o.Flag(QStringLiteral("Mes-ORGAO")), std::nullopt); // the other load types' flags stay null
    // Set under a lower-case name and read back under the mixed-case one: flag names are matched
    // without regard to case.
    o.SetFlag(QStringLiteral("mes-orgao"), true);
    EXPECT_EQ(o.Flag(QStringLiteral("Mes-ORGAO")), true);
    // An unknown name raises instead of giving nullopt, so a mistyped flag cannot pass for one
    // that was never set.
    EXPECT_THROW(o.Flag(QStringLiteral("Mes-NAO_EXISTE")), ErroGeracao);
    EXPECT_THROW(o.SetValor(QStringLiteral("NAO_EXISTE"), QString()), ErroGeracao);

    o.SetValor(QStringLiteral("Situacoes"), QStringLiteral("1000000000001"));
    EXPECT_EQ(o.Valor(QStringLiteral("SITUACOES")), QStringLiteral("1000000000001"));
    // a value longer than its field is refused rather than cut
    EXPECT_THROW(o.SetValor(QStringLiteral("ENTIDADE"), QStringLiteral("123456")), ErroGeracao);
    // The two PATHXML calls mark the limit from both sides: 201 characters are refused and 200 are
    // accepted, where an exception would fail the test.
    EXPECT_THROW(o.SetValor(QStringLiteral("PATHXML"), QString(201, QLatin1Char('x'))), ErroGeracao);
    o.SetValor(QStringLiteral("PATHXML"), QString(200, QLatin1Char('x')));
}

} // namespace

} // namespace teste_condicoesrun
