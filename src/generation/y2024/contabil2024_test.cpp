// The journal, bank and public-debt files of the 2024 layout on real databases
// (testdata/contabil2024): the files whose 2024 bytes differ from 2025 against
// hand-written goldens, the 2024 findings as tables of cases and, for each of the
// layout's switches, the same run with the switch set back to the 2025 value,
// which gives the 2025 line in place of the golden's.
#include "support/bancofbteste.h"
#include "support/fixturasqlteste.h"
#include "support/caminhosteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "app/shared/funcoes.h"
#include "generation/y2024/dmarqs2024.h"
#include "support/rodadafixtureteste.h"
#include "generation/y2025/dmarqs2025.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_contabil2024 {

namespace {

const QString Dados = ORVEK_DADOS_TESTE("/contabil2024/");
const QString Diario = QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE");

using teste2024::ler;
using teste2024::Modulo2024Alterado;

// One fixture's database; each run writes into its own folder.
class Contabil2024 : public ::testing::Test
{
protected:
    void TearDown() override { Modulo2024Alterado::mudanca = nullptr; }

    void carregar(const char* script)
    {
        ASSERT_TRUE(pasta.isValid() && aplicVazia.isValid());
        fb::Attachment att(db.params());
        fbtest::AplicarFixtura(att, Dados + QString::fromLatin1(script), 2024);
    }

    template <class Modulo = TAnoDoValor<Ano2024>>
    void rodar(const QString& tipo, const char* mes, const QStringList& arquivos, const QString& subpasta,
               const QString& aplic = QString())
    {
        rodada.ambiente.pathAplic = aplic.isEmpty() ? aplicVazia.path() + QLatin1Char('/') : aplic;
        rodada.rodar<Modulo>(db.params(), teste2024::PedidoDoExercicio(tipo, mes, arquivos, QStringLiteral("2024")),
                             pasta.path(), subpasta);
        ASSERT_TRUE(rodada.resultado);
    }

    void conferir(const QString& subpasta, const QString& tag) { teste2024::ConferirGabarito(rodada, Dados, subpasta, tag); }
    QStringList achados(const QString& prefixo) const { return teste2024::AchadosComPrefixo(rodada, prefixo); }

    fbtest::TempDatabase db;
    QTemporaryDir pasta, aplicVazia;
    fbtest::RodadaGeracao rodada;
};

// ---- the journal ------------------------------------------------------------------

TEST_F(Contabil2024, JournalOfMarchEqualsTheHandWrittenGolden)
{
    carregar("diario.sql");
    rodar(TiposCarga::CargaMensal, "03", {Diario}, QStringLiteral("mensal"));
    // No court folder: the revenue catalogue's warning, named by the layout year, is the only finding.
    ASSERT_EQ(rodada.log.Registros().size(), 1) << rodada.achados().join(QLatin1Char('\n')).toStdString();
    const TRegistroLog& aviso = rodada.log.Registros().first();
    EXPECT_EQ(aviso.erro, QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE.0000"));
    EXPECT_EQ(aviso.tipo, QStringLiteral("A"));
    EXPECT_EQ(aviso.descricao, QStringLiteral("Tabela de Especificação Receitas 2024"));
    EXPECT_TRUE(aviso.problema.startsWith(
        QStringLiteral("Falha ao carregar/arquivo não encontrado: \"ESPECIFICACAO_RECEITA_2024.XML\", erro: \"")))
        << aviso.problema.toStdString();
    conferir(QStringLiteral("mensal"), Diario);
}

// Each switch set back to 2025's writes the 2025 piece in place of the golden's.
struct Volta
{
    const char* nome;
    std::function<void(TAnoLayout&)> mudanca;
    QList<QByteArray> pedacos2025;
};

void PrintTo(const Volta& v, std::ostream* os)
{
    *os << v.nome;
}

class Contabil2024Volta : public Contabil2024, public ::testing::WithParamInterface<Volta>
{};

TEST_P(Contabil2024Volta, JournalSwitchBreaksItsLine)
{
    carregar("diario.sql");
    Modulo2024Alterado::mudanca = GetParam().mudanca;
    rodar<Modulo2024Alterado>(TiposCarga::CargaMensal, "03", {Diario}, QString::fromLatin1(GetParam().nome));
    const QByteArray arquivo = rodada.arquivo(Diario + QStringLiteral(".XML"));
    EXPECT_NE(arquivo, ler(Dados + QStringLiteral("mensal/") + Diario + QStringLiteral(".XML")));
    for (const QByteArray& pedaco : GetParam().pedacos2025)
        EXPECT_TRUE(arquivo.contains(pedaco)) << pedaco.toStdString() << "\n" << arquivo.toStdString();
}

const QByteArray Alocacao = "02.001.04.122.0001.20001.3.3.90.39.00.1.500.0001500";

INSTANTIATE_TEST_SUITE_P(
    Chaves, Contabil2024Volta,
    ::testing::Values(
        // 2025 keeps "10", "11" and "12" on every budget-change tag.
        Volta{"tiposAlteracao",
              [](TAnoLayout& v) {
                  v.familias.contabil.contaCorrente.tiposAlteracao = Ano2025().familias.contabil.contaCorrente.tiposAlteracao;
              },
              {R"(ECTCE_Codigo="52212010000" LCDTCE_NUMLANCAMENTO="8" LCDTCE_NumSequencial="1" MCC_Data="08/03/2024" TMC_Codigo="2" LCDTCE_ContaCorrente=")"
                   + Alocacao + R"(|11")",
               "LCDTCE_ContaCorrente=\"" + Alocacao + "|01500/2023|00012/2024|11|1\""}},
        // 2025's tag 83 takes the line's own type first.
        Volta{"tag83TipoDaLinhaPrimeiro",
              [](TAnoLayout& v) { v.familias.contabil.contaCorrente.tag83TipoDaLinhaPrimeiro = true; },
              {"LCDTCE_ContaCorrente=\"" + Alocacao + "|3\""}},
        // 2025's tag 70 takes the decree's type 9 and, for a budget-law type, the budget law.
        Volta{"tag70TipoDoDecretoELeiDaLoa",
              [](TAnoLayout& v) { v.familias.contabil.contaCorrente.tag70TipoDoDecretoELeiDaLoa = true; },
              {"LCDTCE_ContaCorrente=\"" + Alocacao + "|01234/2024|00015/2024|9|2\"",
               "LCDTCE_ContaCorrente=\"" + Alocacao + "|00900/2023|00015/2024|6|2\""}},
        // 2025 starts entry 7 at line 1 after the lines without number.
        Volta{"sequencialReiniciaAposLancamentoZero",
              [](TAnoLayout& v) { v.familias.contabil.sequencialReiniciaAposLancamentoZero = true; },
              {R"(ECTCE_Codigo="52219010000" LCDTCE_NUMLANCAMENTO="7" LCDTCE_NumSequencial="1")"}},
        // Without the rule, tag 21 without group has no current account.
        Volta{"bemMovelSemGrupoUsaNumRp",
              [](TAnoLayout& v) { v.familias.contabil.contaCorrente.bemMovelSemGrupoUsaNumRp = false; },
              {R"(TMC_Codigo="2" LCDTCE_Historico="BEM MÓVEL SEM GRUPO")"}}),
    [](const ::testing::TestParamInfo<Volta>& i) { return std::string(i.param.nome); });

// The closing load's journal takes the lines of class 30 and above dated in December:
// the class-31 entry of 30.11 stays out, the one of 31.12 goes (type '4', dated 31.12),
// the closing event 8.13-22 stays out as in every year. With 2025's rule (no date
// window, the case's parameter) the November entry goes too.
class Contabil2024Encerramento : public Contabil2024, public ::testing::WithParamInterface<bool>
{};

TEST_P(Contabil2024Encerramento, ClosingJournalTakesTheDecemberLinesOnly)
{
    const bool regra2025 = GetParam();
    carregar("encerramento.sql");
    Modulo2024Alterado::mudanca = [regra2025](TAnoLayout& v) {
        if (regra2025)
            v.familias.contabil.encerramentoSoDezembro = false;
    };
    rodar<Modulo2024Alterado>(TiposCarga::Encerramento, "13", {Diario}, QStringLiteral("encerramento"));
    const QByteArray arquivo = rodada.arquivo(Diario + QStringLiteral(".XML"));
    EXPECT_EQ(arquivo.count("<ROW "), regra2025 ? 4 : 2) << arquivo.toStdString();
    EXPECT_EQ(arquivo.count(R"(MCC_Data="31/12/2024" TMC_Codigo="4" LCDTCE_Historico="ENCERRAMENTO DE DEZEMBRO")"), 2)
        << arquivo.toStdString();
    EXPECT_EQ(arquivo.contains("ENCERRAMENTO DE NOVEMBRO"), regra2025) << arquivo.toStdString();
    EXPECT_FALSE(arquivo.contains("APURAÇÃO DO RESULTADO")) << arquivo.toStdString();
    EXPECT_FALSE(arquivo.contains("OUTRA PARTIÇÃO")) << arquivo.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Regras, Contabil2024Encerramento, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "regra2025" : "regra2024"; });

// ---- the bank files -----------------------------------------------------------------

const QString Aplic = ORVEK_FONTE("/src/generation/escritores/testdata/bancos_familia/aplic/");

TEST_F(Contabil2024, BankAccountsOpenedInTheRunsMonth)
{
    carregar("bancos.sql");
    // The initial load's month is "00": the file without rows.
    rodar(TiposCarga::CargaInicial, "00", {QStringLiteral("CONTA_BANCARIA")}, QStringLiteral("inicial"), Aplic);
    EXPECT_EQ(rodada.achados(), QStringList());
    conferir(QStringLiteral("inicial"), QStringLiteral("CONTA_BANCARIA"));
    rodar(TiposCarga::CargaMensal, "03", {QStringLiteral("CONTA_BANCARIA")}, QStringLiteral("mensal"), Aplic);
    EXPECT_EQ(rodada.achados(), QStringList());
    conferir(QStringLiteral("mensal"), QStringLiteral("CONTA_BANCARIA"));

    // Without the switch the initial load sends the accounts open on 1 January (13, opened in 2023).
    Modulo2024Alterado::mudanca = [](TAnoLayout& v) { v.familias.bancos.contasAbertasNoMesEmTodaCarga = false; };
    rodar<Modulo2024Alterado>(TiposCarga::CargaInicial, "00", {QStringLiteral("CONTA_BANCARIA")}, QStringLiteral("semChave"),
                              Aplic);
    const QByteArray arquivo = rodada.arquivo(QStringLiteral("CONTA_BANCARIA.XML"));
    EXPECT_TRUE(arquivo.contains(R"(CCBCO_Numero="5555-5")")) << arquivo.toStdString();
}

TEST_F(Contabil2024, DecemberReconciliationNamesOnlyTheDocumentWithItsPdf)
{
    carregar("bancos.sql");
    rodar(TiposCarga::CargaMensal, "12", {QStringLiteral("CONCILIACAO_BANCARIA")}, QStringLiteral("dezembro"), Aplic);
    EXPECT_EQ(rodada.achados(), QStringList());
    conferir(QStringLiteral("dezembro"), QStringLiteral("CONCILIACAO_BANCARIA"));
    // The statement's PDF goes beside the file, as stored; the reconciliation has none to go.
    EXPECT_EQ(rodada.arquivo(QStringLiteral("EXTRATO_7_2024.PDF")), QByteArray("%PDF-1.4\n% EXTRATO DA CONTA 7\n%%EOF\n"));
    EXPECT_EQ(QDir(rodada.saida).entryList({QStringLiteral("*.PDF")}, QDir::Files),
              QStringList{QStringLiteral("EXTRATO_7_2024.PDF")});

    // Without the switch the reconciliation's document is named although no PDF goes with it.
    Modulo2024Alterado::mudanca = [](TAnoLayout& v) { v.familias.bancos.nomeConciliacaoSoComPdf = false; };
    rodar<Modulo2024Alterado>(TiposCarga::CargaMensal, "12", {QStringLiteral("CONCILIACAO_BANCARIA")},
                              QStringLiteral("semChave"), Aplic);
    const QByteArray arquivo = rodada.arquivo(QStringLiteral("CONCILIACAO_BANCARIA.XML"));
    EXPECT_TRUE(arquivo.contains(R"(CNBCO_NomeArqPDFConciliacao="CONCIL_7_2024.PDF")")) << arquivo.toStdString();
    EXPECT_FALSE(QFile::exists(rodada.saida + QStringLiteral("CONCIL_7_2024.PDF")));
}

// ---- the public debt ------------------------------------------------------------------

const QStringList ArquivosDivida = {QStringLiteral("DIVIDA_PUBLICA"), QStringLiteral("DIVIDA_PUBLICA_SALDO")};

TEST_F(Contabil2024, PublicDebtFromTheCourtModulesTablesAndItsBalancesInTheInitialLoad)
{
    carregar("dividas.sql");
    rodar(TiposCarga::CargaInicial, "00", ArquivosDivida, QStringLiteral("inicial"));
    conferir(QStringLiteral("inicial"), QStringLiteral("DIVIDA_PUBLICA_SALDO"));
    rodar(TiposCarga::CargaMensal, "03", ArquivosDivida, QStringLiteral("mensal"));
    conferir(QStringLiteral("mensal"), QStringLiteral("DIVIDA_PUBLICA"));
    conferir(QStringLiteral("mensal"), QStringLiteral("DIVIDA_PUBLICA_SALDO"));
    // The monthly load reads no balance at all.
    EXPECT_TRUE(rodada.progresso.sql.filter(QStringLiteral("ZOVEV_DIVIDASALDO"), Qt::CaseInsensitive).isEmpty());
}

TEST_F(Contabil2024, PublicDebtSwitchesSetBackTo2025)
{
    carregar("dividas.sql");
    // Without the switch the parameter DIVIDA_INTEG sends the integrated tables' debt 7.
    Modulo2024Alterado::mudanca = [](TAnoLayout& v) { v.familias.dividas.somenteTabelasModulo = false; };
    rodar<Modulo2024Alterado>(TiposCarga::CargaMensal, "03", ArquivosDivida, QStringLiteral("integrada"));
    QByteArray arquivo = rodada.arquivo(QStringLiteral("DIVIDA_PUBLICA.XML"));
    EXPECT_TRUE(arquivo.contains(R"(DVPB_NumSequencial="7")")) << arquivo.toStdString();
    EXPECT_FALSE(arquivo.contains(R"(DVPB_NumSequencial="1")")) << arquivo.toStdString();

    // Without the other the monthly load sends the balances of the month.
    Modulo2024Alterado::mudanca = [](TAnoLayout& v) { v.familias.dividas.saldoSoNaCargaInicial = false; };
    rodar<Modulo2024Alterado>(TiposCarga::CargaMensal, "03", ArquivosDivida, QStringLiteral("saldoMensal"));
    arquivo = rodada.arquivo(QStringLiteral("DIVIDA_PUBLICA_SALDO.XML"));
    EXPECT_TRUE(arquivo.contains(R"(DVPBS_Saldo="442500.00")")) << arquivo.toStdString();
}

// The month's debt movements reach a liquidation's commitment by its PKEMP and the commitment's
// budget line by its FICHA, so a commitment whose surrogate links were never filled is sent;
// with the links, neither its liquidation nor its payment (no entity) goes.
TEST_F(Contabil2024, DebtMovementsReachTheCommitmentAndItsBudgetLineByTheirNaturalKeys)
{
    carregar("dividas.sql");
    const QStringList arquivos = {QStringLiteral("MOVIMENTO_DIVIDA_PUBLICA")};
    rodar(TiposCarga::CargaMensal, "03", arquivos, QStringLiteral("mensal"));
    conferir(QStringLiteral("mensal"), QStringLiteral("MOVIMENTO_DIVIDA_PUBLICA"));

    Modulo2024Alterado::mudanca = [](TAnoLayout& v) { v.familias.dividas.movimentoModuloPorChaveNatural = false; };
    rodar<Modulo2024Alterado>(TiposCarga::CargaMensal, "03", arquivos, QStringLiteral("porVinculos"));
    const QByteArray arquivo = rodada.arquivo(QStringLiteral("MOVIMENTO_DIVIDA_PUBLICA.XML"));
    EXPECT_TRUE(arquivo.contains("<ROWDATA></ROWDATA>")) << arquivo.toStdString();
}

// Only the whole type "11" is a precatory: a debt of type 1 has its law checked, its
// authorised value required and no inscription sequence sent.
TEST_F(Contabil2024, OnlyTheWholeType11SkipsTheLawAndTheAuthorisedValue)
{
    carregar("dividas.sql");
    rodar(TiposCarga::CargaMensal, "03", {QStringLiteral("DIVIDA_PUBLICA")}, QStringLiteral("regraA"));
    const QStringList achados = this->achados(QStringLiteral("DIVIDA_PUBLICA."));
    const QByteArray arquivo = rodada.arquivo(QStringLiteral("DIVIDA_PUBLICA.XML"));
    struct Caso
    {
        const char* divida;
        QStringList achados; // the debt's DIVIDA_PUBLICA findings, in order
        bool sequencia;      // DVPB_SeqInscricao sent
    };
    const QList<Caso> casos = {
        // type 1 complete: its law and value found, its precatory sequence 5 not sent
        {"1", {}, false},
        // type 11 without law nor value: nothing asked, its sequence 7 sent
        {"2", {}, true},
        // type 1 without law nor value: both reported, its sequence 9 not sent
        {"3",
         {"DIVIDA_PUBLICA.0002|E|DIVIDA_PUBLICA|3|A Lei da Dívida Pública não pode ser vazio. Código: \"3\"",
          "DIVIDA_PUBLICA.0005|E|DIVIDA_PUBLICA|3|O Valor Autorizado por Lei não foi Informado. Código: \"3\""},
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.divida);
        EXPECT_EQ(achados.filter(QStringLiteral("Código: \"%1\"").arg(QLatin1String(c.divida))), c.achados);
    }
    EXPECT_FALSE(arquivo.contains(R"(DVPB_SeqInscricao="5")"));
    EXPECT_TRUE(arquivo.contains(R"(DVPB_SeqInscricao="7")"));
    EXPECT_FALSE(arquivo.contains(R"(DVPB_SeqInscricao="9")"));
}

// The active-debt files without the court's revenue table: each file's warning, titled by
// the layout year whole.
TEST_F(Contabil2024, RevenueTableWarningsNameThe2024Table)
{
    carregar("dividas.sql");
    const QStringList arquivos
        = {QStringLiteral("INSCRICAO_DIV_ATIVA_NAO_TRIBUT"), QStringLiteral("INSCRICAO_DIV_ATIVA_TRIBUT"),
           QStringLiteral("EXECUCAO_DIV_ATIVA_NAO_TRIBUT"), QStringLiteral("EXECUCAO_DIV_ATIVA_TRIBUTARIA")};
    rodar(TiposCarga::CargaMensal, "03", arquivos, QStringLiteral("titulos"));
    QStringList codigos;
    for (const TRegistroLog& r : rodada.log.Registros()) {
        SCOPED_TRACE(r.erro.toStdString());
        codigos << r.erro;
        EXPECT_EQ(r.descricao, QStringLiteral("Tabela de Especificação Receitas 2024"));
        EXPECT_EQ(r.tipo, QStringLiteral("A"));
        EXPECT_TRUE(r.problema.startsWith(
            QStringLiteral("Falha ao carregar/arquivo não encontrado: \"ESPECIFICACAO_RECEITA_2024.XML\", erro: \"")))
            << r.problema.toStdString();
    }
    codigos.sort();
    QStringList esperados;
    for (const QString& a : arquivos)
        esperados << a + QStringLiteral(".0000");
    esperados.sort();
    EXPECT_EQ(codigos, esperados);
}

} // namespace

} // namespace teste_contabil2024
