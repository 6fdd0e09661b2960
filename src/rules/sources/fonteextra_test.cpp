// The extra-budget fund source of São Paulo over a real exercise database (the parameter in
// CONFIG_ZEVA of the partition).
#include "rules/sources/verificacoescadastro.h"

#include "platform/fb/transaction.h"
#include "support/bancofbteste.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_fonteextra {

using namespace orvek;
using namespace orvek::rules;

namespace {

// Runs the extra-source rules against a temporary database seeded for a given state, exercise and
// parameter value. Base commits the rows and only then creates the validator, so each test starts
// with no parameter value kept from another. Two parameterized suites cover the verdicts with
// their messages and the expected values by part, while the single tests cover what happens
// between calls on one validator. Those change the stored parameter behind the validator's back
// through defineParametro.
class Base
{
public:
    Base(const QString& uf, const QString& ano, const QString& parametro, int db = 1)
    {
        fb::Attachment att(banco.params());
        fb::Transaction tr(att);
        tr.execute("INSERT INTO CADCLI (DB, EST, MEXER) VALUES (?, ?, ?)", {db, uf, ano});
        // Another partition always demands the extra source: it must not leak into this one.
        tr.execute("INSERT INTO CONFIG_ZEVA (DB, MODULO, PARAMETRO, VALOR) VALUES (?, 'DADIRE', 'CONTROLE_EXTRA', 'S')",
                   {db + 1});
        // Null and empty differ here: a null parameter leaves the partition without a row, while
        // "" inserts a row with an empty value that defineParametro can later update.
        if (!parametro.isNull())
            tr.execute("INSERT INTO CONFIG_ZEVA (DB, MODULO, PARAMETRO, VALOR) VALUES (?, 'DADIRE', 'CONTROLE_EXTRA', ?)",
                       {db, parametro});
        tr.commit();
        v = std::make_unique<TVerificacoesCadastro>(nullptr, QString(), banco.file(), QString(), false, db);
    }
    // Writes over a separate connection and commits, so the validator can notice the change only
    // by querying again. The filter is fixed to partition 1, the constructor's default; for a Base
    // built with another db it would not touch that partition's parameter.
    void defineParametro(const QString& valor)
    {
        fb::Attachment att(banco.params());
        fb::Transaction tr(att);
        tr.execute("UPDATE CONFIG_ZEVA SET VALOR = ? WHERE DB = 1", {valor});
        tr.commit();
    }
    // Declared before the validator so that it is destroyed after it, as the validator works on
    // this database's file.
    fbtest::TempDatabase banco;
    std::unique_ptr<TVerificacoesCadastro> v;
};

// One row of the rule table: the database to seed, the rule to call, its arguments, and the
// expected verdict and text.
struct CasoExtra
{
    // Becomes part of the GoogleTest name, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    QString nome;
    QString uf;
    QString ano;
    QString parametro; // null: no row for the partition
    char regra;        // 'E' Valida_Fonte_Extra, 'O' Valida_Fonte_Orcam
    QString fongrupo;
    QString vingrupo;
    QString vincodigo;
    QString tipo;
    bool esperado;
    // Compared as a whole, line break included; empty when the rule passes or the kind has no
    // texts.
    QString mensagem;
};

// GoogleTest finds this overload by argument type and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const CasoExtra& c, std::ostream* os)
{
    *os << c.nome.toStdString();
}

class FonteExtra : public ::testing::TestWithParam<CasoExtra>
{};

TEST_P(FonteExtra, Regra)
{
    const CasoExtra& c = GetParam();
    Base b(c.uf, c.ano, c.parametro);
    // Starts with leftover text to prove that both rules clear the message, even when they return
    // true at once.
    QString msg = QStringLiteral("restos de outra chamada");
    const bool r = c.regra == 'E'
                       ? b.v->Valida_Fonte_Extra("1", c.fongrupo, "00", "000000", c.vingrupo, c.vincodigo, c.tipo, msg)
                       : b.v->Valida_Fonte_Orcam("1", c.fongrupo, "00", "000000", c.vingrupo, c.vincodigo, c.tipo, msg);
    EXPECT_EQ(r, c.esperado);
    EXPECT_EQ(msg, c.mensagem);
}

const QString S; // null: no parameter row

// The cases sit on either side of each condition: 2020 against 2021, MT against SP, "s" against
// "S", and a missing row. Cases meant to reach the application code in the budget rule use group
// 18, since 19 would already be refused at the group. The kind "receita" in lower case must still
// find its text, while "OUTRO" and "" are refused without one.
INSTANTIATE_TEST_SUITE_P(
    Casos, FonteExtra,
    ::testing::Values(
        CasoExtra{"SP2021_extra_190000", "SP", "2021", "S", 'E', "19", "190", "000", "FICHA", true, ""},
        CasoExtra{"SP2021_extra_190001", "SP", "2021", "S", 'E', "19", "190", "001", "FICHA", false,
                  "Conforme parametrizado, nas fichas extras deve ser informado o Código de Aplicação Extra!\r"
                  "C.A.Grupo Extra: 190 e C.A.Código Extra: 000"},
        CasoExtra{"SP2021_extra_grupo_receita", "SP", "2021", "S", 'E', "18", "190", "000", "receita", false,
                  "Conforme parametrizado, lançamento de receita extra deve ser realizado em conta bancária com o "
                  "Grupo da Fonte de Recurso Extra!\rF.R.Grupo Extra: 19"},
        CasoExtra{"SP2021_extra_aplicacao_pagamento", "SP", "2021", "S", 'E', "19", "191", "000", "PAGAMENTO", false,
                  "Conforme parametrizado, pagamento de empenho extra deve ser realizado em conta bancária com o "
                  "Código de Aplicação Extra!\rC.A.Grupo Extra: 190 e C.A.Código Extra: 000"},
        CasoExtra{"SP2021_extra_outro_tipo", "SP", "2021", "S", 'E', "18", "190", "000", "OUTRO", false, ""},
        CasoExtra{"SP2021_extra_parametro_minusculo", "SP", "2021", "s", 'E', "18", "180", "000", "FICHA", true, ""},
        CasoExtra{"SP2021_extra_sem_parametro", "SP", "2021", S, 'E', "18", "180", "000", "FICHA", true, ""},
        CasoExtra{"SP2020_extra", "SP", "2020", "S", 'E', "18", "180", "000", "FICHA", true, ""},
        CasoExtra{"MT2025_extra", "MT", "2025", "S", 'E', "18", "180", "000", "FICHA", true, ""},
        CasoExtra{"SP2021_orcam_grupo_ficha", "SP", "2021", "S", 'O', "19", "190", "000", "FICHA", false,
                  "Não é permitido cadastrar ficha orçamentária com Grupo da Fonte de Recurso Extra! \r"
                  "F.R.Grupo Extra: 19"},
        CasoExtra{"SP2021_orcam_grupo_sem_parametro", "SP", "2021", S, 'O', "19", "100", "000", "RECEITA", false,
                  "Não é permitido lançar receita orçamentária em conta bancária com Grupo da Fonte de Recurso Extra! "
                  "\rF.R.Grupo Extra: 19"},
        CasoExtra{"SP2021_orcam_aplicacao_pagamento", "SP", "2021", "S", 'O', "18", "190", "001", "PAGAMENTO", false,
                  "Não é permitido realizar pagamento de empenho orçamentário ou restos em conta bancária com Grupo "
                  "do Código de Aplicação Extra! \rC.A.Grupo Extra: 190"},
        CasoExtra{"SP2021_orcam_aplicacao_ficha", "SP", "2021", "S", 'O', "18", "190", "001", "FICHA", false,
                  "Não é permitido cadastrar ficha orçamentária com Grupo do Código de Aplicação Extra! \r"
                  "C.A.Grupo Extra: 190"},
        CasoExtra{"SP2021_orcam_outro_tipo", "SP", "2021", "S", 'O', "19", "190", "000", "", false, ""},
        CasoExtra{"SP2021_orcam_valido", "SP", "2021", "S", 'O', "18", "180", "000", "FICHA", true, ""},
        CasoExtra{"SP2020_orcam", "SP", "2020", "S", 'O', "19", "190", "000", "FICHA", true, ""},
        CasoExtra{"MT2025_orcam", "MT", "2025", "S", 'O', "19", "190", "000", "FICHA", true, ""}),
    [](const ::testing::TestParamInfo<CasoExtra>& i) { return i.param.nome.toStdString(); });

// The row says "N" by the second call, yet the answer stays true because the "S" already read is
// reused.
TEST(FonteExtraParametro, FicaGuardadoDepoisDaPrimeiraLeitura)
{
    Base b("SP", "2021", "S");
    EXPECT_TRUE(b.v->Obriga_fonte_extra_tce());
    b.defineParametro("N");
    EXPECT_TRUE(b.v->Obriga_fonte_extra_tce()) << "kept for the object's life";
}

// An empty value is not kept, so the second call queries again and sees the "S".
TEST(FonteExtraParametro, VazioEPerguntadoDeNovo)
{
    Base b("SP", "2021", "");
    EXPECT_FALSE(b.v->Obriga_fonte_extra_tce());
    b.defineParametro("S");
    EXPECT_TRUE(b.v->Obriga_fonte_extra_tce());
}

// Partition 2 holds an "S" and partition 1 has no row. Nothing is demanded of partition 1, so even
// group 18 is accepted as the extra source.
TEST(FonteExtraParametro, OutraParticaoNaoConta)
{
    Base b("SP", "2021", S);
    EXPECT_FALSE(b.v->Obriga_fonte_extra_tce());
    EXPECT_TRUE(b.v->Fonte_Extra_Valida("FONGRUPO", "18"));
}

struct CasoValor
{
    QString uf;
    QString ano;
    QString parte;
    QString valor;
};

void PrintTo(const CasoValor& c, std::ostream* os)
{
    *os << c.uf.toStdString() << c.ano.toStdString() << " " << c.parte.toStdString();
}

class ValorExtra : public ::testing::TestWithParam<CasoValor>
{};

TEST_P(ValorExtra, DaParte)
{
    const CasoValor& c = GetParam();
    // No parameter row is seeded, because the expected values depend on state and year alone and
    // not on whether the requirement is on.
    Base b(c.uf, c.ano, S);
    EXPECT_EQ(b.v->Retorna_Fonte_Extra(c.parte), c.valor);
    EXPECT_EQ(b.v->Existe_Fonte_Extra(), c.uf == "SP" && c.ano.toInt() >= 2021);
}

// Covers a lower-case part name, a later year to show that the rule has no end date, and FONRO, a
// part without an extra value.
INSTANTIATE_TEST_SUITE_P(Casos, ValorExtra,
                         ::testing::Values(CasoValor{"SP", "2021", "FONGRUPO", "19"},
                                           CasoValor{"SP", "2021", "vingrupo", "190"},
                                           CasoValor{"SP", "2026", "VINCODIGO", "000"},
                                           CasoValor{"SP", "2021", "VINGRUPOVINCODIGO", "190000"},
                                           CasoValor{"SP", "2021", "FONRO", ""}, CasoValor{"SP", "2020", "FONGRUPO", ""},
                                           CasoValor{"MT", "2025", "FONGRUPO", ""}));

TEST(FonteExtraParametro, ExigidoComparaExatamente)
{
    Base b("SP", "2022", "S");
    EXPECT_TRUE(b.v->Fonte_Extra_Valida("FONGRUPO", "19"));
    EXPECT_FALSE(b.v->Fonte_Extra_Valida("FONGRUPO", "18"));
    // Case is ignored in the part name only; the value itself is compared exactly.
    EXPECT_TRUE(b.v->Fonte_Extra_Valida("vincodigo", "000"));
    EXPECT_TRUE(b.v->VALIDA_FUNCAOSUBFUNCAO("99", "999"));
}

} // namespace

} // namespace teste_fonteextra
