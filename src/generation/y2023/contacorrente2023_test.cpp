// The current account of the 2023 journal where the layouts differ: the budget
// change types of tags 10, 30, 40, 70 and 83, the act of tag 70 and the movable
// asset of tag 21, each line built with the 2023 value's parameters and with the
// 2026 value's, against keys typed from the 2023 layout's rules (the database
// reads answered by the stand-in).
#include "support/contacorrenteteste.h"
#include "generation/y2023/dmarqs2023.h"
#include "generation/y2026/dmarqs2026.h"

#include <gtest/gtest.h>

#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_contacorrente2023 {

namespace {

using namespace testecontacorrente;

// A line's name, how it is set up, its 2023 key and its 2026 one.
using Caso = CasoAno2026;

// The budget change of DESALD "55" (tags 10 and 83: its TIPO_MS's first two characters).
void alteracaoR1(Cenario& s, const char* tag, const char* tipoMs)
{
    s.l.TAG = QString::fromLatin1(tag);
    s.l.DESALD = QStringLiteral("55");
    s.q.r1["55"].TIPOALTERACAO = QString::fromLatin1(tipoMs);
}

// The budget change of DESALD "60" with its decree (tags 30, 40 and 70 without an act on the line).
void alteracaoR2(Cenario& s, const char* tag, const char* tipoMs)
{
    s.l.TAG = QString::fromLatin1(tag);
    s.l.DESALD = QStringLiteral("60");
    TAlteracaoOrcamentaria& a = s.q.r2["60"];
    a.LEI = QStringLiteral("800");
    a.ANOLEI = QStringLiteral("2022");
    a.DECRETO = QStringLiteral("12");
    a.ANODECRETO = QStringLiteral("2023");
    a.TIPOALTERACAO = QString::fromLatin1(tipoMs);
    a.ALTLOA_TipoRecursos = QStringLiteral("2X");
}

// Tag 70 with its act on the line, of change type `tipo`, the decree's type "9".
void atoNaLinha70(Cenario& s, const char* tipo)
{
    s.l.TAG = QStringLiteral("70");
    s.l.NUMEROATO = QStringLiteral("123/2023");
    s.l.DECRETO = QStringLiteral("45");
    s.l.DECRETO_DATA = QStringLiteral("10/03/2023");
    s.l.TIPO_ALTERACAO_LOA = QString::fromLatin1(tipo);
    s.l.TIPO_RECURSO = QStringLiteral("2");
    s.l.DECRETO_TIPOALT = QStringLiteral("9");
}

#define T(...) [](Cenario& s) { __VA_ARGS__; }

const QString Ato2022 = QStringLiteral("|00800/2022|00012/2023|");
const QString AtoLinha = QStringLiteral("|00123/2023|00045/2023|");

// 2023: a change type is "10" as it is, else its first digit ("11" gives "1"); tag 83 takes
// it from the DESALD entry even when the line has its own; tag 70 sends the act on its line
// as tags 30 and 40 do; tag 21 without asset group sends its MOV_NUMRP. The types "10" and
// "4-" read alike in both layouts: their rows hold the 2023 key beside the types that differ.
const Caso Casos[] = {
    {"Tag10TipoMs11", T(alteracaoR1(s, "10", "11")), Alocacao + "|1", Alocacao + "|11"},
    {"Tag10TipoMs10", T(alteracaoR1(s, "10", "10")), Alocacao + "|10", Alocacao + "|10"},
    {"Tag10TipoMs4", T(alteracaoR1(s, "10", "4-")), Alocacao + "|4", Alocacao + "|4"},
    {"Tag83TipoMs11", T(alteracaoR1(s, "83", "11")), Alocacao + "|1", Alocacao + "|1"},
    {"Tag83TipoMs10", T(alteracaoR1(s, "83", "10")), Alocacao + "|10", Alocacao + "|10"},
    {"Tag83TipoMs4", T(alteracaoR1(s, "83", "4-")), Alocacao + "|4", Alocacao + "|4"},
    {"Tag83TipoAlteracaoLoaDaLinha", T(alteracaoR1(s, "83", "11"); s.l.TIPO_ALTERACAO_LOA = "3"), Alocacao + "|1",
     Alocacao + "|3"},
    {"Tag30TipoMs11", T(alteracaoR2(s, "30", "11")), Alocacao + Ato2022 + "1|2", Alocacao + Ato2022 + "11|2"},
    {"Tag30TipoMs10", T(alteracaoR2(s, "30", "10")), Alocacao + Ato2022 + "10|2", Alocacao + Ato2022 + "10|2"},
    {"Tag40TipoMs11", T(alteracaoR2(s, "40", "11")), Alocacao + Ato2022 + "1|2", Alocacao + Ato2022 + "11|2"},
    {"Tag40TipoMs4", T(alteracaoR2(s, "40", "4-")), Alocacao + Ato2022 + "4|2", Alocacao + Ato2022 + "4|2"},
    {"Tag70TipoMs11", T(alteracaoR2(s, "70", "11")), Alocacao + Ato2022 + "1|2", Alocacao + Ato2022 + "11|2"},
    {"Tag70TipoMs10", T(alteracaoR2(s, "70", "10")), Alocacao + Ato2022 + "10|2", Alocacao + Ato2022 + "10|2"},
    {"Tag70DecretoTipo9", T(atoNaLinha70(s, "1")), Alocacao + AtoLinha + "1|2", Alocacao + AtoLinha + "9|2"},
    // A budget-law type on the line keeps the line's act in 2023; 2026 sends the budget law.
    {"Tag70TipoDaLoaNaLinha", T(atoNaLinha70(s, "6"); s.l.DECRETO_TIPOALT = ""), Alocacao + AtoLinha + "6|2",
     Alocacao + "|01500/2025|00045/2023|6|2"},
    {"Tag21GrupoEmBranco", T(s.l.TAG = "21"; s.l.GRUPO_PAT = ""; s.l.CHAPA_PAT = "8"; s.l.MOV_NUMRP = "8"), "8", ""},
    {"Tag21ChapaEmBranco", T(s.l.TAG = "21"; s.l.GRUPO_PAT = "20"; s.l.CHAPA_PAT = " "; s.l.MOV_NUMRP = "20"), "20", ""},
    // The bank tags at IE 1 send the movement type "102" in both layouts (2025 alone: "101").
    {"Tag45Ie1", T(s.l.TAG = "45"; s.l.IE = "1"; s.l.TIPO_MOV = "103"),
     Banco + "|" + Fonte + "|102|000|0000000000|0000000000000000|0|" + CaudaZero,
     Banco + "|" + Fonte + "|102|000|0000000000|0000000000000000|0|" + CaudaZero},
    {"Tag55Ie1", T(s.l.TAG = "55"; s.l.IE = "1"; s.l.TIPO_MOV = "103"), Banco + "|" + Fonte + "|102|" + Zerada,
     Banco + "|" + Fonte + "|102|" + Zerada},
};

#undef T

ORVEK_CHAVES_DO_ANO_E_DE_2026(ContaCorrente2023, KeyOfThe2023LayoutBesideThe2026One, Ano2023, Casos);

// Tags 78 and 79 without revenue code: the 2023 warning names tags 41 and 42, whose keys
// these tags share; 2026 names the tags themselves. The key is built all the same.
TEST(ContaCorrente2023Receita, TheEmptyRevenueOfTags78And79IsWarnedAsTags41And42)
{
    const QString aviso = QStringLiteral("RECEITA|A|0|Localizar Receita|Cód. Receita está vazio (tag %1)|Verifique lançamentos "
                                         "envolvendo conta contábil: 11111190100");
    struct
    {
        const char* tag;
        QString chave;
        const char* tag2023;
        const char* tag2026;
    } const casos[] = {
        {"78", QStringLiteral("....|1|500|0001500|02"), "41", "78"},
        {"79", QStringLiteral("....|1|500|0001500"), "42", "79"},
    };
    for (const auto& caso : casos) {
        for (const auto& [parametros, tag] : {std::pair{Ano2023().familias.contabil.contaCorrente, caso.tag2023},
                                              std::pair{Ano2026().familias.contabil.contaCorrente, caso.tag2026}}) {
            Cenario s;
            s.l.TAG = QString::fromLatin1(caso.tag);
            s.l.ESPRC_CODIGO.clear();
            s.c.parametros = parametros;
            Achados a;
            TContaCorrente cc(s.c, s.q, a.sink());
            EXPECT_EQ(cc.Montar(s.l), caso.chave) << caso.tag;
            EXPECT_EQ(a.lista, QStringList{aviso.arg(QString::fromLatin1(tag))}) << caso.tag;
        }
    }
}

} // namespace

} // namespace teste_contacorrente2023
