// The bank files of the 2021 layout on a real database (testdata/bancos2021/bancos.sql, the
// 2021 accounts of partition 3 beside a partition 4 that must never show): March's
// CONTA_BANCARIA against its golden typed by hand from the 2021 field table, which the 2022
// layout of the file fails; the nature of an account's resources as a table of cases; the
// closing documents of one account, all under the default name, not written over each other.
#include "generation/escritores/bancos.h"
#include "support/caminhosteste.h"
#include "support/moduloalteradoteste.h"
#include "support/rodadabancosteste.h"
#include "support/rodadagabaritoteste.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2021/dmarqs2021.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_bancos2021 {

namespace {

using TDmArqs2021Trocado = TModuloAlteradoTeste<&Ano2021>;

const QString Pasta = ORVEK_DADOS_TESTE("/bancos2021/");
constexpr char Script[] = "bancos.sql";
using Rodada = fbtest::RodadaBancosDoAno<2021, Pasta, Script>;

TEST(Bancos2021, MarchsAccountsCarryTheNatureOfTheirResources)
{
    Rodada r;
    r.conferirArquivoDaCarga<TAnoDoValor<Ano2021>>(TiposCarga::CargaMensal, "03", QStringLiteral("CONTA_BANCARIA"),
                                                   QStringLiteral("marco"));

    // The 2022 layout of the file: no nature, the opening date after the CNPJ.
    Rodada r2022;
    TDmArqs2021Trocado::mudanca = [](TAnoLayout& v) { v.familias.bancos.layoutContaBancaria.clear(); };
    r2022.rodar<TDmArqs2021Trocado>(TiposCarga::CargaMensal, "03", {QStringLiteral("CONTA_BANCARIA")});
    TDmArqs2021Trocado::mudanca = nullptr;
    ASSERT_TRUE(r2022.rodada.resultado);
    EXPECT_FALSE(r2022.igualAoGabarito(QStringLiteral("marco"), QStringLiteral("CONTA_BANCARIA")));
    EXPECT_FALSE(r2022.rodada.arquivo(QStringLiteral("CONTA_BANCARIA.XML")).contains("CCBCO_NaturezaRecurso"));
}

TEST(Bancos2021, NatureOfResourcesByCourtAccount)
{
    const struct
    {
        const char* conta;
        int natureza;
    } casos[] = {
        {"11112030301", 1},
        {"11113030301", 1},
        {"11112030302", 2},
        {"11112030303", 2},
        {"11112030304", 2},
        {"11112030399", 2},
        {"11113030302", 2},
        {"11113030303", 2},
        {"11113030304", 2},
        {"11113030399", 2},
        // Prefixes, the first matching line winning: 111120302 and 1111302 before 111120301.
        {"11112030200", 3},
        {"11112030299", 3},
        {"11113020100", 3},
        {"11113029999", 3},
        {"11112030100", 4},
        {"11112030199", 4},
        {"11112010101", 6},
        {"11112010102", 7},
        {"11112010103", 8},
        // Anything else, a near miss or an empty account included.
        {"11112030300", 5},
        {"11112030305", 5},
        {"11113030300", 5},
        {"11112010104", 5},
        {"1111201010", 5},
        {"11111190100", 5},
        {"", 5},
        // The court account as the database keeps it, padded.
        {" 11112010103 ", 8},
    };
    for (const auto& c : casos)
        EXPECT_EQ(NaturezaRecursoConta(QString::fromLatin1(c.conta)), c.natureza) << c.conta;
}

// Account 55 closed in March has three documents, none with a court name: the three rows
// name the default CCBCOID_202103_00055.PDF, the first document is saved under it and the
// other two are not written over it, each reported for the name it lacks.
TEST(Bancos2021, ClosingDocumentsUnderOneDefaultNameAreNotWrittenOverEachOther)
{
    Rodada r;
    r.rodar<TAnoDoValor<Ano2021>>(TiposCarga::CargaMensal, "03", {QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO")});
    ASSERT_TRUE(r.rodada.resultado);
    const QByteArray xml = r.rodada.arquivo(QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO.XML"));
    EXPECT_EQ(xml.count("CCBCOID_NomeArqPDF=\"CCBCOID_202103_00055.PDF\""), 3) << xml.toStdString();
    EXPECT_EQ(r.pdf(QStringLiteral("CCBCOID_202103_00055.PDF")), QByteArray("%PDF-1.4\n% ENCERRAMENTO 55 TIPO 131\n%%EOF\n"));
    EXPECT_TRUE(r.achados(QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO.00004")).isEmpty());
    EXPECT_EQ(r.achados(QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO.00005")).size(), 1);
    EXPECT_EQ(r.achados(QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO.00006")).size(), 1);
}

} // namespace

} // namespace teste_bancos2021
