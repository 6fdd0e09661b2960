// The bank files of the 2026 layout end to end on a real database: the monthly
// and initial loads on the family's fixture (two partitions, two entities) give
// hand-written goldens that the independent reader reads, with the account
// documents exported beside them; variants give the findings each case asks for.
#include "generation/escritores/bancos.h"
#include "support/casopelonometeste.h"
#include "support/familiafixturademoteste.h"
#include "support/caminhosteste.h"

#include "support/servicoarquivosteste.h"
#include "generation/y2026/dmarqs2026.h"
#include "platform/fb/script.h"
#include "support/bancofbteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_bancos {

namespace {

using casopelonome::PrintTo;

const QString Dados = ORVEK_DADOS_TESTE("/bancos_familia/");

using familiabase::Ler;

QByteArray pdf(const char* linha)
{
    return QByteArray("%PDF-1.4\n% ") + linha + "\n%%EOF\n";
}

const QStringList ArquivosMensais
    = {QStringLiteral("AGENCIA"), QStringLiteral("CONTA_BANCARIA"), QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO"),
       QStringLiteral("CONTA_BANCARIA_INATIVA"), QStringLiteral("CONTA_BANCARIA_REATIVADA")};

const QString Conciliacao = QStringLiteral("CONCILIACAO_BANCARIA");

class Bancos2026 : public familiabase::FamiliaComFixtura
{
protected:
    void SetUp() override
    {
        carregarFixtura(Dados, {"bancos.sql", "conciliacao.sql"});
        rodada.ambiente.baixarArquivo = servico.Baixar();
    }

    void usarServidorArquivos()
    {
        executar(QStringLiteral("INSERT INTO INTEGRACAO (DB, SISTEMA, CAMPO, VALOR) "
                                "VALUES (3, 'DB_ANEXOS', 'INTEGRADO', 'S')"));
    }

    QString achados() const { return rodada.achados().join(QLatin1Char('\n')); }

    TServicoArquivosTeste servico;
};

// ---- Goldens ------------------------------------------------------------------

using familiabase::Carga;

class Bancos2026Carga : public Bancos2026, public ::testing::WithParamInterface<Carga>
{};

TEST_P(Bancos2026Carga, WritesTheGoldenFiles)
{
    const Carga& c = GetParam();
    rodar(c.nome, c.tipo, "1", c.mes, c.arquivos);
    conferirCarga(c, Dados);
}

INSTANTIATE_TEST_SUITE_P(
    Cargas, Bancos2026Carga,
    ::testing::Values(
        // March: branch 7777 and account 60 of a bank the table lacks; account
        // 123 closed, 4567890 reactivated twice; the cash account 902 nowhere.
        // Reconciliation: account 123's two statement balances and two reconciled
        // balances folded, December's cheque dated 01/03; account 7 (opened in
        // March) with all its lines, a deposit without number, a ledger that differs.
        Carga{"mensal",
              TiposCarga::CargaMensal,
              "03",
              ArquivosMensais + QStringList{Conciliacao},
              {"AGENCIA.0002|E|AGENCIA|1|Codigo do Banco não encontrado nas Tabela de Bancos do Aplic - Agência:7777",
               "CONCILIACAO_BANCARIA.0002|E|CONCILIACAO_BANCARIA|8|O Número do Documento referente a Conciliação "
               "Bancária de data \"20/03/2026\" e Conta \"600123-9\" não foi Informado e é Necessário para Tipos de "
               "Ocorrências 2,3,4,5.",
               "CONCILIACAO_BANCARIA.0003|A|CONCILIACAO_BANCARIA|0|Verifique Conta: '7'",
               "CONTA_BANCARIA.00003|E|CONTA_BANCARIA|1|Código do Banco não encontrado nas Tabela de Bancos do Aplic"}},
        // December: the statement and reconciliation names of account 7's own documents.
        Carga{"dezembro",
              TiposCarga::CargaMensal,
              "12",
              {Conciliacao},
              {"CONCILIACAO_BANCARIA.0003|A|CONCILIACAO_BANCARIA|0|Verifique Conta: '7'"}},
        // 1 January: the branches registered until then that accounts use, and
        // the one account open on that day.
        Carga{"inicial",
              TiposCarga::CargaInicial,
              "00",
              {QStringLiteral("AGENCIA"), Conciliacao, QStringLiteral("CONTA_BANCARIA")},
              {}}),
    familiabase::PeloNome());

// A branch code that another bank also keeps in the register (0099 of bank 104 besides bank
// 001's, 0123-4 of bank 001 besides bank 104's): each account is written once with its own
// bank's branch, its reconciliation amounts once, so the March files are the goldens.
TEST_F(Bancos2026, ABranchCodeOfAnotherBankChangesNothing)
{
    executar(QStringLiteral("INSERT INTO AGENCIA (DB, AGENCIA, BANCO, AGENCIA_XML, NOMEAGENCIA, DT_INSERIR) "
                            "VALUES (3, '0099', '104', '4321', 'OUTRO BANCO', NULL)"));
    executar(QStringLiteral("INSERT INTO AGENCIA (DB, AGENCIA, BANCO, AGENCIA_XML, NOMEAGENCIA, DT_INSERIR) "
                            "VALUES (3, '0123-4', '001', '5678', 'OUTRO BANCO', NULL)"));
    const Carga c{"mensal",
                  TiposCarga::CargaMensal,
                  "03",
                  ArquivosMensais + QStringList{Conciliacao},
                  {"AGENCIA.0002|E|AGENCIA|1|Codigo do Banco não encontrado nas Tabela de Bancos do Aplic - Agência:7777",
                   "CONCILIACAO_BANCARIA.0002|E|CONCILIACAO_BANCARIA|8|O Número do Documento referente a Conciliação "
                   "Bancária de data \"20/03/2026\" e Conta \"600123-9\" não foi Informado e é Necessário para Tipos "
                   "de Ocorrências 2,3,4,5.",
                   "CONCILIACAO_BANCARIA.0003|A|CONCILIACAO_BANCARIA|0|Verifique Conta: '7'",
                   "CONTA_BANCARIA.00003|E|CONTA_BANCARIA|1|Código do Banco não encontrado nas Tabela de Bancos do Aplic"}};
    rodar("outroBanco", c.tipo, "1", c.mes, c.arquivos);
    conferirCarga(c, Dados);
}

// Each document's own PDF, from its own row and partition: the two reactivations
// of one month get their two PDFs; the closed account's first 131 and 132.
TEST_F(Bancos2026, ExportsEachDocumentsOwnPdf)
{
    rodar("pdfs", TiposCarga::CargaMensal, "1", "03", ArquivosMensais);
    EXPECT_EQ(Ler(saida + QStringLiteral("CCBCOID_202603_00123.PDF")), pdf("ENCERRAMENTO 123 TIPO 131"));
    EXPECT_EQ(Ler(saida + QStringLiteral("EXTRATO_ENC_123.PDF")), pdf("ENCERRAMENTO 123 TIPO 132"));
    EXPECT_EQ(Ler(saida + QStringLiteral("REATIV_A.PDF")), pdf("REATIVACAO A"));
    EXPECT_EQ(Ler(saida + QStringLiteral("REATIV_B.PDF")), pdf("REATIVACAO B"));
    QStringList pdfs = QDir(saida).entryList({QStringLiteral("*.PDF")}, QDir::Files, QDir::Name);
    EXPECT_EQ(pdfs.join(QLatin1Char(' ')).toStdString(),
              "CCBCOID_202603_00123.PDF EXTRATO_ENC_123.PDF REATIV_A.PDF REATIV_B.PDF");
}

// December: the account's own statement and reconciliation, never those of
// another account with the same number or of another partition.
TEST_F(Bancos2026, DecemberExportsTheAccountsOwnDocuments)
{
    rodar("dezembroPdfs", TiposCarga::CargaMensal, "1", "12", {Conciliacao});
    EXPECT_EQ(Ler(saida + QStringLiteral("EXTRATO_7_2026.PDF")), pdf("EXTRATO DA CONTA 7"));
    EXPECT_EQ(Ler(saida + QStringLiteral("CONCIL_7_2026.PDF")), pdf("CONCILIACAO DA CONTA 7"));
    EXPECT_EQ(QDir(saida).entryList({QStringLiteral("*.PDF")}, QDir::Files).size(), 2);
    // The balances of the ledger warning, in its hint.
    ASSERT_EQ(rodada.log.Registros().size(), 1);
    EXPECT_EQ(rodada.log.Registros().first().descricao.toStdString(), "(Validacao ATI17-02) Diferença entre Saldos");
    EXPECT_EQ(rodada.log.Registros().first().solucao.toStdString(),
              " Com Saldo Contábil: '500.00' Saldo Conciliado: '800.00'");
}

// A reconciliation document with a PDF and no court name: nothing saved, the row
// keeps an empty name and the run says why.
TEST_F(Bancos2026, DecemberDocumentWithoutNameIsReported)
{
    executar(QStringLiteral("UPDATE ZOVEV_DESCON_DOC SET NOME_ARQDIGITAL_TCE = NULL WHERE TIPODOC = 901 AND DB = 3"));
    rodar("dezembroSemNome", TiposCarga::CargaMensal, "1", "12", {Conciliacao});
    EXPECT_EQ(achados().toStdString(),
              "CONCILIACAO_BANCARIA.0005|E|CONCILIACAO_BANCARIA|2|O documento da conciliação da conta n.º 600123-9 não "
              "tem o nome do arquivo PDF do Tribunal: o PDF não foi exportado.\n"
              "CONCILIACAO_BANCARIA.0003|A|CONCILIACAO_BANCARIA|0|Verifique Conta: '7'");
    const QByteArray xml = Ler(saida + QStringLiteral("CONCILIACAO_BANCARIA.XML"));
    EXPECT_FALSE(xml.contains("CNBCO_NomeArqPDFConciliacao=")) << xml.toStdString();
    EXPECT_EQ(QDir(saida).entryList(QDir::Files).join(QLatin1Char(' ')).toStdString(),
              "CONCILIACAO_BANCARIA.XML EXTRATO_7_2026.PDF");
}

// With the file service: the statement and reconciliation downloads, their
// errors and the file's notice once.
TEST_F(Bancos2026, DecemberDocumentsFromTheService)
{
    usarServidorArquivos();
    servico.SemArquivo(701);
    servico.Falha(702, QStringLiteral("tempo esgotado"));
    rodar("dezembroServico", TiposCarga::CargaMensal, "1", "12", {Conciliacao});
    EXPECT_EQ(achados().toStdString(),
              "CONCILIACAO_BANCARIA.00009|E|CONCILIACAO_BANCARIA|1|API. Não retornou o pdf do documento da conta n.º "
              "600123-9 Conta n.º 600123-9\n"
              "CONCILIACAO_BANCARIA.00010|E|CONCILIACAO_BANCARIA|2|API. Falha ao recuperar o pdf: \"tempo esgotado\"! "
              "Conta n.º 600123-9\n"
              "CONCILIACAO_BANCARIA.0003|A|CONCILIACAO_BANCARIA|0|Verifique Conta: '7'\n"
              "CONCILIACAO_BANCARIA.0004|A|CONCILIACAO_BANCARIA|2|CONCILIACAO_BANCARIA.XML - Utilizando Servidor de "
              "Arquivos");
    EXPECT_EQ(Ler(saida + QStringLiteral("CONCILIACAO_BANCARIA.XML")),
              Ler(Dados + QStringLiteral("dezembro/CONCILIACAO_BANCARIA.XML")));
    EXPECT_TRUE(QDir(saida).entryList({QStringLiteral("*.PDF")}, QDir::Files).isEmpty());
}

// ---- The ledger check of the reconciliation --------------------------------------------

// The ledger's side of the check (CONCILIACAO_BANCARIA.0003) sums the entity's lines of
// its partition on the chart's tag-55 codes from the start of the year to the month's
// end, by account; an account with no reconciled balance is not compared. Account 7
// (opened in March, no movement after it): 600.00 - 100.00 = 500.00 in the ledger,
// 480.00 reconciled on 31 March and 800.00 on 31 December.
struct SaldoContabil
{
    const char* nome;
    const char* sql;
    const char* mes;
    QStringList dicas; // the hint of each warning, in order
};

class Bancos2026Saldo : public Bancos2026, public ::testing::WithParamInterface<SaldoContabil>
{};

TEST_P(Bancos2026Saldo, ComparesTheLedgerOfTheYearToTheMonthsEnd)
{
    const SaldoContabil& v = GetParam();
    alterar(v.sql);
    rodar(v.nome, TiposCarga::CargaMensal, "1", v.mes, {Conciliacao});
    QStringList dicas;
    for (const TRegistroLog& r : rodada.log.Registros())
        if (r.erro == QLatin1String("CONCILIACAO_BANCARIA.0003"))
            dicas << r.solucao;
    EXPECT_EQ(dicas.join(QLatin1Char('\n')).toStdString(), v.dicas.join(QLatin1Char('\n')).toStdString());
}

const QString Dezembro500 = QStringLiteral(" Com Saldo Contábil: '500.00' Saldo Conciliado: '800.00'");

INSTANTIATE_TEST_SUITE_P(
    Casos, Bancos2026Saldo,
    ::testing::Values(
        SaldoContabil{"december", nullptr, "12", {Dezembro500}},
        // Account 123 agrees (1,600.00 - 285.50 against 1,214.50 + 100.00: partition 4's
        // 5.00 left out); a line of 1 April is after the month.
        SaldoContabil{"marchEnd",
                      "INSERT INTO CONDIA_TCE (DB, UG, DATAE, BALCO, CONTA, DEBIT, CREDI) "
                      "VALUES (3, 1, DATE '2026-04-01', '11111190200', '7', 20.00, 0)",
                      "03",
                      {QStringLiteral(" Com Saldo Contábil: '500.00' Saldo Conciliado: '480.00'")}},
        // The last day of the month counts: 500.00 + 300.00 agrees.
        SaldoContabil{"lastDayCounts",
                      "INSERT INTO CONDIA_TCE (DB, UG, DATAE, BALCO, CONTA, DEBIT, CREDI) "
                      "VALUES (3, 1, DATE '2026-12-31', '11111190200', '7', 300.00, 0)",
                      "12",
                      {}},
        // Another entity's line, another partition's, and one on a code out of tag 55.
        SaldoContabil{"othersLeftOut",
                      "EXECUTE BLOCK AS BEGIN "
                      "INSERT INTO CONDIA_TCE (DB, UG, DATAE, BALCO, CONTA, DEBIT, CREDI) "
                      "VALUES (3, 2, DATE '2026-11-10', '11111190200', '7', 999.00, 0); "
                      "INSERT INTO CONDIA_TCE (DB, UG, DATAE, BALCO, CONTA, DEBIT, CREDI) "
                      "VALUES (4, 1, DATE '2026-11-10', '11111190200', '7', 888.00, 0); "
                      "INSERT INTO CONPLA_TCE (DB, BALCO, NOME, TAG) VALUES (4, '11111190200', 'OUTRA PARTICAO', '55'); "
                      "INSERT INTO CONDIA_TCE (DB, UG, DATAE, BALCO, CONTA, DEBIT, CREDI) "
                      "VALUES (3, 1, DATE '2026-11-10', '11111190300', '7', 77.00, 0); END",
                      "12",
                      {Dezembro500}},
        // Each account against its own reconciled balance, in the accounts' order: 123 reconciled
        // at 1,000.00 on 31 December against its 1,600.00 - 285.50 of the ledger.
        SaldoContabil{"eachAccountItsOwn",
                      "INSERT INTO CONCILIA_LINHA (DB, DATAREF, CONTA, DTLAN, GRUPO, SALDO, NOME, SALDOCONTABIL) "
                      "VALUES (3, DATE '2026-12-31', '123', DATE '2026-12-31', 5, 1000.00, 'SALDO CONCILIADO', 1000.00)",
                      "12",
                      {QStringLiteral(" Com Saldo Contábil: '1314.50' Saldo Conciliado: '1000.00'"), Dezembro500}},
        // The reconciled balance of another entity's account (55, of entity 2) is not this
        // entity's, though the entity's journal has lines on that account.
        SaldoContabil{"anotherEntitysAccount",
                      "EXECUTE BLOCK AS BEGIN "
                      "INSERT INTO CONCILIA_LINHA (DB, DATAREF, CONTA, DTLAN, GRUPO, SALDO, NOME, SALDOCONTABIL) "
                      "VALUES (3, DATE '2026-12-31', '55', DATE '2026-12-31', 5, 10.00, 'SALDO CONCILIADO', 10.00); "
                      "INSERT INTO CONDIA_TCE (DB, UG, DATAE, BALCO, CONTA, DEBIT, CREDI) "
                      "VALUES (3, 1, DATE '2026-11-10', '11111190200', '55', 99.00, 0); END",
                      "12",
                      {Dezembro500}},
        // The reconciliation names account 7 with a trailing blank: the same account, as the
        // engine compares codes.
        SaldoContabil{"codeWithTrailingBlank",
                      "UPDATE CONCILIA_LINHA SET CONTA = '7 ' WHERE DATAREF = DATE '2026-12-31' AND GRUPO = 5",
                      "12",
                      {Dezembro500}},
        // No reconciled balance on 31 December, or one without the ledger's amount: nothing compared.
        SaldoContabil{
            "noReconciledBalance", "DELETE FROM CONCILIA_LINHA WHERE DATAREF = DATE '2026-12-31' AND GRUPO = 5", "12", {}},
        SaldoContabil{"reconciledWithoutAmount",
                      "UPDATE CONCILIA_LINHA SET SALDOCONTABIL = NULL WHERE DATAREF = DATE '2026-12-31' AND GRUPO = 5",
                      "12",
                      {}},
        // Seventeen tag-55 codes: the chart joined to the lines, the same sum.
        SaldoContabil{"manyCodes",
                      "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 15) DO BEGIN "
                      "INSERT INTO CONPLA_TCE (DB, BALCO, NOME, TAG) VALUES (3, '1111119' || (1000 + :I), 'OUTRA', '55'); "
                      "I = I + 1; END END",
                      "12",
                      {Dezembro500}},
        // The code twice in the chart is one code: the account's lines count once (a join of
        // the chart's rows to the lines doubled the ledger's balance), with few codes or many.
        SaldoContabil{"codeTwice",
                      "INSERT INTO CONPLA_TCE (DB, BALCO, NOME, TAG) VALUES (3, '11111190200', 'COPIA', '55')",
                      "12",
                      {Dezembro500}},
        SaldoContabil{"codeTwiceAmongMany",
                      "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 15) DO BEGIN "
                      "INSERT INTO CONPLA_TCE (DB, BALCO, NOME, TAG) VALUES (3, '1111119' || (1000 + :I), 'OUTRA', '55'); "
                      "I = I + 1; END "
                      "INSERT INTO CONPLA_TCE (DB, BALCO, NOME, TAG) VALUES (3, '11111190200', 'COPIA', '55'); END",
                      "12",
                      {Dezembro500}}),
    familiabase::PeloNome());

// ---- Agency and account rule -----------------------------------------------------

// The branch and the account as the file writes them.
struct AgenciaContaEscritas
{
    const char* agencia;
    const char* conta;
};

struct CasoAgenciaConta
{
    const char* agencia;
    const char* agenciaXml;
    const char* contac;
    const char* opcao;
    AgenciaContaEscritas escritas;
};

TEST(AgenciaContaBancaria, WritesBranchAndAccountByTheOption)
{
    const CasoAgenciaConta casos[] = {
        {"0099", "1234", "12345-6", "S", {"0000000099", "00000000012345-6"}},
        {"0099", "1234", "12345-6", "N", {"1234", "12345-6"}},
        {"0123-4", "", "12345-6", "S", {"0000001234", "00000000012345-6"}},
        {"0123-4", "", "600123-9", "N", {"0123-4", "600123-9"}},
        // the option unset behaves as "N"
        {"0099", "1234", "1", "", {"1234", "1"}},
        // longer values are cut to the fields, their first characters kept
        {"12345678901", "", "12345678901234567", "N", {"1234567890", "1234567890123456"}},
        // with "S" a longer account keeps its last 16 characters, then drops the first
        {"1", "", "12345678901234567", "S", {"0000000001", "34567890123456-7"}},
        {"", "", "", "S", {"0000000000", "00000000000000-0"}},
    };
    for (const CasoAgenciaConta& c : casos) {
        SCOPED_TRACE(std::string(c.agencia) + "/" + c.contac + "/" + c.opcao);
        const TAgenciaConta r = AgenciaContaBancaria(QString::fromUtf8(c.agencia), QString::fromUtf8(c.agenciaXml),
                                                     QString::fromUtf8(c.contac), QString::fromUtf8(c.opcao));
        EXPECT_EQ(r.agencia.toStdString(), c.escritas.agencia);
        EXPECT_EQ(r.conta.toStdString(), c.escritas.conta);
    }
}

// ---- Variants ----------------------------------------------------------------------

struct Variante
{
    const char* nome;
    const char* sql; // change to the fixture before the run (or nullptr)
    QString tipo;
    const char* entidade;
    const char* mes;
    QStringList arquivos;
    QMap<QString, QString> valores;
    bool semTabelaBancos;
    QStringList contem;  // "FILE|text the file holds"
    QStringList achados; // as the run log gives them
};

class Bancos2026Variante : public Bancos2026, public ::testing::WithParamInterface<Variante>
{};

TEST_P(Bancos2026Variante, WritesWhatTheCaseAsks)
{
    const Variante& v = GetParam();
    if (v.semTabelaBancos)
        rodada.ambiente.pathAplic.clear();
    alterar(v.sql);
    rodar(v.nome, v.tipo, v.entidade, v.mes, v.arquivos, v.valores);
    conferirTrechos(v.contem);
    EXPECT_EQ(achados().toStdString(), v.achados.join(QLatin1Char('\n')).toStdString());
}

// No court program folder: the load's own reason inside the warning.
const QString Tabela = QStringLiteral("Falha ao carregar/arquivo não encontrado: \"BANCO.XML\", erro: \"A pasta do "
                                      "programa do APLIC não foi informada: a tabela \"banco\" não pode ser carregada. "
                                      "Informe a pasta do APLIC nas Configurações Gerais.\"");

INSTANTIATE_TEST_SUITE_P(
    Casos, Bancos2026Variante,
    ::testing::Values(
        // With the zero-fill option: the branch's own code, not its court code.
        Variante{"zeroAEsquerda",
                 nullptr,
                 TiposCarga::CargaInicial,
                 "1",
                 "00",
                 {QStringLiteral("AGENCIA"), QStringLiteral("CONTA_BANCARIA")},
                 {{QStringLiteral("ZeroAEsquerdaNaContaBancaria"), QStringLiteral("S")}},
                 false,
                 {"AGENCIA|AGN_Codigo=\"0000000099\" AGN_Nome=\"CENTRO CUIABÁ\"",
                  "AGENCIA|AGN_Codigo=\"0000001234\" AGN_Nome=\"VÁRZEA GRANDE\"",
                  "CONTA_BANCARIA|AGN_Codigo=\"0000000099\" CCBCO_Numero=\"00000000012345-6\""},
                 {}},
        // The council: no CNPJ, blank bank and branch.
        Variante{"councilBlanks",
                 nullptr,
                 TiposCarga::CargaMensal,
                 "2",
                 "03",
                 {QStringLiteral("AGENCIA"), QStringLiteral("CONTA_BANCARIA")},
                 {},
                 false,
                 {"CONTA_BANCARIA|CCBCO_Numero=\"1-1\" CCBCO_Tipo=\"1\" CB_ContaUG=\"S\" CCBCO_DataAbertura"},
                 {"AGENCIA.0001|E|AGENCIA|1|Código do Banco não pode ser vazio",
                  "AGENCIA.0003|E|AGENCIA|1|Código da Agência não pode ser vazio",
                  "CONTA_BANCARIA.00001|E|CONTA_BANCARIA|1|CNPJ da Entidade não pode ser vazio (Conta: 1-1)",
                  "CONTA_BANCARIA.00002|E|CONTA_BANCARIA|1|Código do Banco não pode ser vazio (Conta: 1-1)",
                  "CONTA_BANCARIA.00004|E|CONTA_BANCARIA|1|Codigo da Agência não pode ser vazio (Conta: 1-1)"}},
        // An account without ledger code (BALCO null) is no cash account: still sent.
        Variante{"accountWithoutLedger",
                 "UPDATE DESCON SET BALCO = NULL WHERE DB = 3 AND CONTA = '60'",
                 TiposCarga::CargaMensal,
                 "1",
                 "03",
                 {QStringLiteral("CONTA_BANCARIA")},
                 {},
                 false,
                 {"CONTA_BANCARIA|CCBCO_Numero=\"4321\"", "CONTA_BANCARIA|CCBCO_Numero=\"600123-9\""},
                 {"CONTA_BANCARIA.00003|E|CONTA_BANCARIA|1|Código do Banco não encontrado nas Tabela de Bancos do Aplic"}},
        // Without the court's bank table: one warning per file, no existence check, rows written.
        Variante{"noBankTable",
                 nullptr,
                 TiposCarga::CargaMensal,
                 "1",
                 "03",
                 ArquivosMensais,
                 {},
                 true,
                 {"AGENCIA|BCO_Codigo=\"999\"", "CONTA_BANCARIA|BCO_Codigo=\"999\"",
                  "CONTA_BANCARIA_INATIVA|CCBCO_Numero=\"12345-6\"", "CONTA_BANCARIA_REATIVADA|REATIV_B.PDF",
                  "CONTA_BANCARIA_INAT_DOCUMENTO|TDD_Codigo=\"133\""},
                 {"AGENCIA.0000|A|AGENCIA|0|" + Tabela, "CONTA_BANCARIA.0000|A|CONTA_BANCARIA|0|" + Tabela,
                  "CONTA_BANCARIA_INAT_DOCUMENTO.0000|A|CONTA_BANCARIA_INAT_DOCUMENTO|0|" + Tabela,
                  "CONTA_BANCARIA_INATIVA.0000|A|CONTA_BANCARIA_INATIVA|0|" + Tabela,
                  "CONTA_BANCARIA_REATIVADA.0000|A|CONTA_BANCARIA_REATIVADA|0|" + Tabela}},
        // Closed account checks, on account 123 moved to bank 999 with a blank branch.
        Variante{"closedAccountChecks",
                 "UPDATE DESCON SET BANCO = '999', AGENCIA = ' ' WHERE CONTA = '123' AND DB = 3",
                 TiposCarga::CargaMensal,
                 "1",
                 "03",
                 {QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO"), QStringLiteral("CONTA_BANCARIA_INATIVA")},
                 {},
                 false,
                 {"CONTA_BANCARIA_INATIVA|BCO_Codigo=\"999\" AGN_Codigo=\" \""},
                 {"CONTA_BANCARIA_INAT_DOCUMENTO.00002|E|CONTA_BANCARIA_INAT_DOCUMENTO|1|Código do Banco não encontrado "
                  "nas Tabela de Bancos do Aplic",
                  "CONTA_BANCARIA_INAT_DOCUMENTO.00003|E|CONTA_BANCARIA_INAT_DOCUMENTO|1|Codigo da Agência não pode ser "
                  "vazio (Conta: 12345-6)",
                  "CONTA_BANCARIA_INATIVA.00002|E|CONTA_BANCARIA_INATIVA|1|Código do Banco não encontrado nas Tabela de "
                  "Bancos do Aplic",
                  "CONTA_BANCARIA_INATIVA.00003|E|CONTA_BANCARIA_INATIVA|1|Codigo da Agência não pode ser vazio (Conta: "
                  "12345-6)"}},
        // In the monthly load a balance from before the exercise is dated 31 January of the year
        // before (not 1 January): the statement balance of 31.12.2025 stays a line of its own
        // before the movement of 1 January with the same description, so account 123's lines are
        // eight, not seven, and its cheque is the fifth (the balances folded: 5 + 7 + 30 + 1000).
        Variante{"balanceBeforeTheExercise",
                 "EXECUTE BLOCK AS BEGIN "
                 "INSERT INTO CONCILIA_LINHA (DB, DATAREF, CONTA, DTLAN, GRUPO, SALDO, NOME) "
                 "VALUES (3, DATE '2026-03-31', '123', DATE '2025-12-31', 0, 5.00, 'SALDO EXTRATO'); "
                 "INSERT INTO CONCILIA_LINHA (DB, DATAREF, CONTA, DTLAN, GRUPO, DEBIT, CREDI, SALDO, NOME) "
                 "VALUES (3, DATE '2026-03-31', '123', DATE '2026-01-01', 0, 7.00, 0, 0, 'SALDO EXTRATO'); END",
                 TiposCarga::CargaMensal,
                 "1",
                 "03",
                 {Conciliacao},
                 {},
                 false,
                 {"CONCILIACAO_BANCARIA|CNBCO_Sequencial=\"10003\" CNBCO_Data=\"31/03/2026\" CNBCO_TipoOcorrencia=\"1\" "
                  "BCO_Codigo=\"001\" AGN_Codigo=\"1234\" CCBCO_Numero=\"12345-6\" CCBCO_Tipo=\"2\" "
                  "CNBCO_Descricao=\"SALDO EXTRATO\" CNBCO_Valor=\"1042.00\"",
                  "CONCILIACAO_BANCARIA|CNBCO_Sequencial=\"50003\" CNBCO_Data=\"01/03/2026\" CNBCO_TipoOcorrencia=\"2\""},
                 {"CONCILIACAO_BANCARIA.0002|E|CONCILIACAO_BANCARIA|10|O Número do Documento referente a Conciliação "
                  "Bancária de data \"20/03/2026\" e Conta \"600123-9\" não foi Informado e é Necessário para Tipos de "
                  "Ocorrências 2,3,4,5.",
                  "CONCILIACAO_BANCARIA.0003|A|CONCILIACAO_BANCARIA|0|Verifique Conta: '7'"}},
        // A registered name on 133 only changes the third row; a short code is zero-filled, a long one cut.
        Variante{"documentNames",
                 "EXECUTE BLOCK AS BEGIN "
                 "INSERT INTO ZOVEV_DESCON_DOC (DB, CONTA, TIPODOC, NOME_ARQDIGITAL_TCE) VALUES (3, '123', 133, 'T133.PDF'); "
                 "UPDATE DESCON SET DATA_ENCERRA = DATE '2026-03-02' WHERE CONTA IN ('7', '4567890') AND DB = 3; END",
                 TiposCarga::CargaMensal,
                 "1",
                 "03",
                 {QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO")},
                 {},
                 false,
                 {"CONTA_BANCARIA_INAT_DOCUMENTO|TDD_Codigo=\"133\" CCBCOID_NomeArqPDF=\"T133.PDF\"",
                  "CONTA_BANCARIA_INAT_DOCUMENTO|TDD_Codigo=\"131\" CCBCOID_NomeArqPDF=\"CCBCOID_202603_45678.PDF\"",
                  "CONTA_BANCARIA_INAT_DOCUMENTO|TDD_Codigo=\"132\" CCBCOID_NomeArqPDF=\"CCBCOID_202603_00007.PDF\""},
                 {}},
        // Account classes: class 2 with ledger 3112 is "2"; class 0 with 3121 is "4";
        // class null with 3114 is "1" (March's account 7).
        Variante{"accountTypes",
                 "UPDATE DESCON SET CLASSPI = '0', BALCO = '3121' WHERE CONTA = '60' AND DB = 3",
                 TiposCarga::CargaMensal,
                 "1",
                 "03",
                 {QStringLiteral("CONTA_BANCARIA")},
                 {},
                 false,
                 {"CONTA_BANCARIA|CCBCO_Numero=\"4321\" CCBCO_Tipo=\"4\"",
                  "CONTA_BANCARIA|CCBCO_Numero=\"600123-9\" CCBCO_Tipo=\"1\""},
                 {"CONTA_BANCARIA.00003|E|CONTA_BANCARIA|1|Código do Banco não encontrado nas Tabela de Bancos do "
                  "Aplic"}}),
    familiabase::PeloNome());

// Every finding of the bank files carries its title and hint.
TEST_F(Bancos2026, FindingsCarryTheirTitlesAndHints)
{
    rodar("dicas", TiposCarga::CargaMensal, "2", "03", {QStringLiteral("AGENCIA"), QStringLiteral("CONTA_BANCARIA")});
    const QString m = QStringLiteral("Módulo Dadire > Conta Corrente > Manutenção");
    EXPECT_EQ(familiabase::TitulosDosAchados(rodada),
              QStringList({"AGENCIA.0001|Código do Banco|" + m, "AGENCIA.0003|Código da Agência|" + m,
                           "CONTA_BANCARIA.00001|CNPJ|" + m, "CONTA_BANCARIA.00002|Banco|" + m,
                           "CONTA_BANCARIA.00004|Agência|" + m})
                  .join(QLatin1Char('\n'))
                  .toStdString());
    // The account file's "bank not found" hint names the account.
    rodar("dicas2", TiposCarga::CargaMensal, "1", "03", {QStringLiteral("CONTA_BANCARIA")});
    ASSERT_EQ(rodada.log.Registros().size(), 1);
    EXPECT_EQ(rodada.log.Registros().first().descricao.toStdString(), "Banco");
    EXPECT_EQ(rodada.log.Registros().first().solucao.toStdString(),
              QString(m + QStringLiteral(" (Conta: 4321)")).toStdString());
}

// ---- File service ----------------------------------------------------------------

const QString Aviso = QStringLiteral("INAT_DOCUMENTO.00007|A|CONTA_BANCARIA_INAT_DOCUMENTO|1|"
                                     "CONTA_BANCARIA_INAT_DOCUMENTO.XML - Utilizando Servidor de Arquivos");
const QString FalhaReativada = QStringLiteral("CONTA_BANCARIA_REATIVADA.00004|E|CONTA_BANCARIA_REATIVADA|2|"
                                              "API. Falha ao recuperar o pdf: \"conexão recusada\"! Conta n.º 4567890");

struct CasoServico
{
    const char* nome;
    int resposta; // for identifier 501 (type 132): 0 the file, 1 no file, 2 a failure
    QStringList achados;
};

class Bancos2026Servico : public Bancos2026, public ::testing::WithParamInterface<CasoServico>
{};

// With the file service on, a document with an identifier comes from it (its
// BLOB is not read) and one without comes from the database; failures are the
// row's errors and the rows stay; the notice is the closed-account file's, once.
TEST_P(Bancos2026Servico, TakesTheDocumentsFromTheService)
{
    const CasoServico& c = GetParam();
    usarServidorArquivos();
    if (c.resposta == 0)
        servico.Arquivo(501, pdf("SERVICO 501"));
    else if (c.resposta == 1)
        servico.SemArquivo(501);
    else
        servico.Falha(501, QStringLiteral("tempo esgotado"));
    servico.Arquivo(601, pdf("SERVICO 601"));
    servico.Falha(602, QStringLiteral("conexão recusada"));
    rodar(c.nome, TiposCarga::CargaMensal, "1", "03",
          {QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO"), QStringLiteral("CONTA_BANCARIA_REATIVADA")});
    EXPECT_EQ(achados().toStdString(), c.achados.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(Ler(saida + QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO.XML")).count("<ROW "), 3);
    EXPECT_EQ(Ler(saida + QStringLiteral("CONTA_BANCARIA_REATIVADA.XML")).count("<ROW "), 2);
    EXPECT_EQ(Ler(saida + QStringLiteral("CCBCOID_202603_00123.PDF")), pdf("ENCERRAMENTO 123 TIPO 131"));
    EXPECT_EQ(Ler(saida + QStringLiteral("EXTRATO_ENC_123.PDF")), c.resposta == 0 ? pdf("SERVICO 501") : QByteArray());
    EXPECT_EQ(Ler(saida + QStringLiteral("REATIV_A.PDF")), pdf("SERVICO 601"));
    EXPECT_FALSE(QFile::exists(saida + QStringLiteral("REATIV_B.PDF")));
    EXPECT_EQ(servico.Pedidos(), (QList<qint64>{501, 601, 602}));
}

INSTANTIATE_TEST_SUITE_P(
    Respostas, Bancos2026Servico,
    ::testing::Values(CasoServico{"success", 0, {Aviso, FalhaReativada}},
                      CasoServico{"noFile",
                                  1,
                                  {"CONTA_BANCARIA_INAT_DOCUMENTO.00005|E|CONTA_BANCARIA_INAT_DOCUMENTO|1|API. Não retornou o pdf do "
                                   "documento da conta n.º 123 Conta n.º 123",
                                   Aviso, FalhaReativada}},
                      CasoServico{"failure",
                                  2,
                                  {"CONTA_BANCARIA_INAT_DOCUMENTO.00005|E|CONTA_BANCARIA_INAT_DOCUMENTO|1|API. Falha ao recuperar o "
                                   "pdf: \"tempo esgotado\"! Conta n.º 123",
                                   Aviso, FalhaReativada}}),
    familiabase::PeloNome());

// The demo exercise: its monthly and initial loads write every bank file with rows.
using Bancos2026Demo = familiabase::Demo2026;

TEST_F(Bancos2026Demo, MonthlyAndInitialLoadsWriteTheBankFilesWithRows)
{
    fbtest::PedidoGeracao mensal = pedido(TiposCarga::CargaMensal, "1", "03", ArquivosMensais + QStringList{Conciliacao});
    mensal.dia = QStringLiteral("31");
    fbtest::PedidoGeracao inicial = pedido(TiposCarga::CargaInicial, "1", "00",
                                           {QStringLiteral("AGENCIA"), Conciliacao, QStringLiteral("CONTA_BANCARIA")});
    inicial.dia = QStringLiteral("00");
    for (const familiabase::CargaDemo& c :
         {familiabase::CargaDemo{"mensal", mensal}, familiabase::CargaDemo{"inicial", inicial}}) {
        SCOPED_TRACE(c.nome);
        fbtest::RodadaGeracao rodadaCarga;
        rodadaCarga.ambiente.pathAplic = Dados + QStringLiteral("aplic/");
        familiabase::RodarCargaDemoComLinhas(rodadaCarga, db, pasta.path(), c);
        for (const QString& f : QDir(rodadaCarga.saida).entryList({QStringLiteral("*.PDF")}, QDir::Files))
            EXPECT_TRUE(rodadaCarga.arquivo(f).startsWith("%PDF-1.4")) << f.toStdString();
    }
}

// The reconciliation of a month leaves out an account closed before its first day, in whatever
// month of an earlier year it was closed (December 2025 is month 12, after March): the closing
// date counts, not its month alone. Closed in the run's month it is still reconciled.
TEST_F(Bancos2026, AnAccountClosedBeforeTheMonthIsNotReconciled)
{
    struct
    {
        const char* nome;
        const char* encerramento;
        bool conciliada;
    } casos[] = {{"closedInDecemberBefore", "2025-12-15", false},
                 {"closedOnTheMonthsFirstDay", "2026-03-01", true},
                 {"closedTheDayBefore", "2026-02-28", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(QStringLiteral("UPDATE DESCON SET DATA_ENCERRA = DATE '%1' WHERE CONTA = '123' AND DB = 3")
                     .arg(QString::fromLatin1(c.encerramento)));
        rodar(c.nome, TiposCarga::CargaMensal, "1", "03", {Conciliacao});
        const QByteArray xml = conteudo(Conciliacao);
        EXPECT_TRUE(xml.contains("CCBCO_Numero=\"600123-9\"")) << xml.toStdString();
        EXPECT_EQ(xml.contains("CCBCO_Numero=\"12345-6\""), c.conciliada) << xml.toStdString();
    }
}

} // namespace

} // namespace teste_bancos
