// The bank and public-debt files of the 2023 layout on a real database: the
// bank and debt fixtures that 2024 has too, for the exercise 2023, with the 2023
// cases of testdata/contabil2023 (contabil2023.sql loads them first), against goldens typed from the
// 2023 field tables (testdata/contabil2023/gabaritos.py), and the findings of
// these files as tables of cases.
#include "support/bancofbteste.h"
#include "support/fixturasqlteste.h"
#include "support/caminhosteste.h"
#include "support/rodadageracaoteste.h"
#include "app/shared/funcoes.h"
#include "generation/y2023/dmarqs2023.h"
#include "support/rodadafixtureteste.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_contabil2023 {

namespace {

const QString Dados = ORVEK_DADOS_TESTE("/contabil2023/");
const QString Aplic = ORVEK_FONTE("/src/generation/escritores/testdata/bancos_familia/aplic/");

class Contabil2023 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid() && aplicVazia.isValid());
        fb::Attachment att(db.params());
        fbtest::AplicarFixtura(att, Dados + QStringLiteral("contabil2023.sql"), 2023);
    }

    void rodar(const QString& tipo, const char* mes, const QStringList& arquivos, const QString& subpasta,
               const QString& aplic = QString())
    {
        rodada.ambiente.pathAplic = aplic.isEmpty() ? aplicVazia.path() + QLatin1Char('/') : aplic;
        rodada.rodar<TAnoDoValor<Ano2023>>(
            db.params(), teste2024::PedidoDoExercicio(tipo, mes, arquivos, QStringLiteral("2023")), pasta.path(), subpasta);
        ASSERT_TRUE(rodada.resultado);
    }

    void conferir(const QString& subpasta, const QStringList& tags)
    {
        for (const QString& tag : tags)
            teste2024::ConferirGabarito(rodada, Dados, subpasta, tag);
    }

    fbtest::TempDatabase db;
    QTemporaryDir pasta, aplicVazia;
    fbtest::RodadaGeracao rodada;
};

// ---- the bank files ---------------------------------------------------------------------

TEST_F(Contabil2023, BankAccountsOpenedClosedAndReconciled)
{
    const QString conta = QStringLiteral("CONTA_BANCARIA");
    rodar(TiposCarga::CargaInicial, "00", {conta}, QStringLiteral("inicial"), Aplic);
    EXPECT_EQ(rodada.achados(), QStringList());
    conferir(QStringLiteral("inicial"), {conta});

    const QStringList mensais
        = {conta, QStringLiteral("CONTA_BANCARIA_INATIVA"), QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO")};
    rodar(TiposCarga::CargaMensal, "03", mensais, QStringLiteral("mensal"), Aplic);
    conferir(QStringLiteral("mensal"), mensais);
    // Account 14's request and statement share the default name: the request's PDF is the
    // one in the folder, the statement is reported; the term goes by its own name.
    const QString padrao = QStringLiteral("CCBCOID_202303_00014.PDF");
    EXPECT_TRUE(rodada.arquivo(padrao).contains("CONTA 14 - SOLICITACAO"));
    EXPECT_TRUE(rodada.arquivo(QStringLiteral("CCBCOID_14_TERMO.PDF")).contains("CONTA 14 - TERMO"));
    const QStringList achados = rodada.achados();
    ASSERT_EQ(achados.size(), 1) << achados.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(achados.first().startsWith(QLatin1String("CONTA_BANCARIA_INAT_DOCUMENTO.00005|E|")))
        << achados.first().toStdString();
    EXPECT_TRUE(achados.first().contains(padrao)) << achados.first().toStdString();

    // December: only the statement, whose PDF is stored, is named and goes beside the file.
    rodar(TiposCarga::CargaMensal, "12", {QStringLiteral("CONCILIACAO_BANCARIA")}, QStringLiteral("dezembro"), Aplic);
    EXPECT_EQ(rodada.achados(), QStringList());
    conferir(QStringLiteral("dezembro"), {QStringLiteral("CONCILIACAO_BANCARIA")});
    EXPECT_EQ(QDir(rodada.saida).entryList({QStringLiteral("*.PDF")}, QDir::Files),
              QStringList{QStringLiteral("EXTRATO_7_2023.PDF")});
}

// ---- the account movements ---------------------------------------------------------------

// March's movements by court account level, date and type; the 2023 list of accounts
// (ELENCO_ZIDUZE_ZOVEV_2023 in the program's folder) leaves out a level code it lacks.
TEST_F(Contabil2023, AccountMovementsOfTheMonthOnThe2023ListOfAccounts)
{
    fb::Attachment att(db.params());
    fbtest::AplicarFixtura(att, Dados + QStringLiteral("movimento2023.sql"), 2023);
    const QString movimento = QStringLiteral("MOVIMENTO_CONTA_CONTABIL_ZOVEV");
    rodar(TiposCarga::CargaMensal, "03", {movimento}, QStringLiteral("movimento"), Dados + QStringLiteral("aplic/"));
    EXPECT_EQ(rodada.achados(), QStringList());
    conferir(QStringLiteral("movimento"), {movimento});
}

// ---- the public debt ----------------------------------------------------------------------

TEST_F(Contabil2023, PublicDebtItsBalancesInTheInitialLoadAndTheMonthsMovements)
{
    const QStringList arquivos = {QStringLiteral("DIVIDA_PUBLICA"), QStringLiteral("DIVIDA_PUBLICA_SALDO"),
                                  QStringLiteral("MOVIMENTO_DIVIDA_PUBLICA")};
    rodar(TiposCarga::CargaInicial, "00", {QStringLiteral("DIVIDA_PUBLICA_SALDO")}, QStringLiteral("inicial"));
    conferir(QStringLiteral("inicial"), {QStringLiteral("DIVIDA_PUBLICA_SALDO")});
    rodar(TiposCarga::CargaMensal, "03", arquivos, QStringLiteral("mensal"));
    conferir(QStringLiteral("mensal"), arquivos);
    // The monthly load reads no balance at all.
    EXPECT_TRUE(rodada.progresso.sql.filter(QStringLiteral("ZOVEV_DIVIDASALDO"), Qt::CaseInsensitive).isEmpty());
}

// Only the whole type "11" is a precatory: the stored types "1" and "01" have their law
// checked and their authorised value required. Each debt's findings, in run order.
TEST_F(Contabil2023, DebtFindingsByType)
{
    rodar(TiposCarga::CargaMensal, "03", {QStringLiteral("DIVIDA_PUBLICA")}, QStringLiteral("achados"));
    const QStringList achados = rodada.achados();
    const struct
    {
        const char* divida;
        QStringList achados;
    } casos[] = {
        {"1", {}},
        {"2", {}},
        {"3",
         {"DIVIDA_PUBLICA.0002|E|DIVIDA_PUBLICA|3|A Lei da Dívida Pública não pode ser vazio. Código: \"3\"",
          "DIVIDA_PUBLICA.0005|E|DIVIDA_PUBLICA|3|O Valor Autorizado por Lei não foi Informado. Código: \"3\""}},
        {"4", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.divida);
        EXPECT_EQ(achados.filter(QStringLiteral("Código: \"%1\"").arg(QLatin1String(c.divida))), c.achados);
    }
    // Debt 3's law, empty, is the law check's own error.
    EXPECT_EQ(achados.filter(QStringLiteral("VERIF.LEI.00010|E|")).size(), 1) << achados.join('\n').toStdString();
}

// Without the court's tables in the program's folder, each file that reads one warns
// once, titled with the 2023 table, and the run goes on.
TEST_F(Contabil2023, MissingReferenceTablesGiveThe2023Titles)
{
    const QStringList arquivos = {QStringLiteral("INSCRICAO_DIV_ATIVA_NAO_TRIBUT"),
                                  QStringLiteral("INSCRICAO_DIV_ATIVA_TRIBUT"),
                                  QStringLiteral("EXECUCAO_DIV_ATIVA_NAO_TRIBUT"),
                                  QStringLiteral("EXECUCAO_DIV_ATIVA_TRIBUTARIA"),
                                  QStringLiteral("CONTA_BANCARIA"),
                                  QStringLiteral("CONTA_BANCARIA_INATIVA")};
    rodar(TiposCarga::CargaMensal, "03", arquivos, QStringLiteral("titulos"));
    QMap<QString, QString> titulos;
    for (const TRegistroLog& r : rodada.log.Registros())
        if (r.erro.endsWith(QLatin1String(".0000"))) {
            EXPECT_FALSE(titulos.contains(r.erro)) << r.erro.toStdString();
            EXPECT_EQ(r.tipo, QStringLiteral("A"));
            titulos.insert(r.erro, r.descricao);
        }
    const QString receitas = QStringLiteral("Tabela de Especificação Receitas 2023");
    EXPECT_EQ(titulos, (QMap<QString, QString>{{"INSCRICAO_DIV_ATIVA_NAO_TRIBUT.0000", receitas},
                                               {"INSCRICAO_DIV_ATIVA_TRIBUT.0000", receitas},
                                               {"EXECUCAO_DIV_ATIVA_NAO_TRIBUT.0000", receitas},
                                               {"EXECUCAO_DIV_ATIVA_TRIBUTARIA.0000", receitas},
                                               {"CONTA_BANCARIA.0000", "Tabela de Bancos"},
                                               {"CONTA_BANCARIA_INATIVA.0000", "Tabela de Bancos"}}));
    for (const QString& a : arquivos)
        EXPECT_TRUE(QFileInfo::exists(rodada.saida + a + QStringLiteral(".XML"))) << a.toStdString();
}

} // namespace

} // namespace teste_contabil2023
