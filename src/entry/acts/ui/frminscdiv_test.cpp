// The active-debt screens on a real database: the write-off rules, the blocks following the
// selected inscription with their totals, the inscription save and the refused delete of an
// inscription that still has write-offs.
#include "entry/acts/ui/frminscdiv.h"
#include "entry/acts/ui/frminscdiv_locreceita.h"
#include "support/basecadastroteste.h"

#include "app/dataset/clientdataset.h"
#include "app/packet/datapacket.h"
#include "app/packet/packetwriter.h"

#include <QTemporaryDir>
#include <QToolButton>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frminscdiv {

using namespace orvek::app;
using namespace orvek::entry;

namespace {

// Gives the tests a database holding two entities and one law, a folder with the modality table
// and a revenue lookup that picks nothing. The tests then open a real screen, press its buttons by
// object name, and check both the recorded messages and the rows left in the tables.
class DividaTest : public BaseCadastro
{
protected:
    // The base set-up runs first because the inserts below go through the connection it prepares.
    // What is laid down here must exist before a test calls abre(), since the screen is handed the
    // folder and reads the same database.
    void SetUp() override
    {
        BaseCadastro::SetUp();
        ASSERT_TRUE(pasta.isValid());
        // the court's modality table, as the court program ships it
        DataPacket p({PacketField("MBDA_CODIGO", PacketFieldType::String, 2),
                      PacketField("MBDA_DESCRICAO", PacketFieldType::String, 60)});
        // Modalities 1 to 7 are the codes the write-off rules distinguish; the descriptions only
        // need to be present, as the tests type the code itself.
        for (const char* c : {"1", "2", "3", "4", "5", "6", "7"}) {
            const int r = p.appendRow();
            p.setValue(r, "MBDA_CODIGO", QString::fromLatin1(c));
            p.setValue(r, "MBDA_DESCRICAO", QString(QStringLiteral("MODALIDADE ") + QString::fromLatin1(c)));
        }
        savePacketFile(p, pasta.path() + QStringLiteral("/MODALIDADE_BAIXA_DIVIDA_ATIVA.XML"));
        exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (4, 1, 'PREFEITURA')"));
        exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (4, 2, 'CAMARA')"));
        // a law of entity 2 only, registered with leading zeros: a write-off of entity 1 may name it
        exec(QStringLiteral(
            "INSERT INTO ZOVEV_LEI (DB, EMPRESA, CODIGO, LEI_NUMERO, LEI_ANO) VALUES (4, 2, 1, '0015', '2024')"));
        // The lookup is a replaceable function shared by the whole process. It is saved here and
        // swapped for one that returns no row, so that no test waits on a dialog that nobody
        // closes; TearDown() puts the saved one back.
        receitaSalva = PesquisaReceitaDivida();
        PesquisaReceitaDivida() = [](QWidget*) -> LinhaPesquisa { return std::nullopt; };
    }
    void TearDown() override
    {
        PesquisaReceitaDivida() = receitaSalva;
        BaseCadastro::TearDown();
    }
    // Opens a screen of the given kind on the fixture's connection. The folder text ends in a
    // slash and is captured by value, so the function stays valid after this method returns. The
    // screen has no parent, so the returned pointer owns it and destroys it at the end of the
    // test's scope.
    std::unique_ptr<TFrmInscDiv> abre(TipoDivida tipo)
    {
        const QString p = pasta.path() + QLatin1Char('/');
        auto t = std::make_unique<TFrmInscDiv>(tipo, *conn, [p] { return p; });
        t->show();
        return t;
    }
    // Inserts a tax inscription directly, without going through the screen. Only the code varies:
    // entity 1, 10 January 2026, year 2025 and type '2' are fixed, and RegrasDeLeiEMotivoDaBaixa
    // looks for these same values in the write-offs, so a change here must be matched there.
    void inscricaoTrib(int codigo)
    {
        exec(QStringLiteral(
                 "INSERT INTO ZOVEV_INSCDIVTRIB (DB, CODIGO, EMPRESA, DATACADASTRO, DATAINSCRICAO, ANOREF, CODRE, VALOR, TIPO) "
                 "VALUES (4, ?, 1, DATE '2026-01-10', DATE '2026-01-10', '2025', '1112.50.0.1.00.00.00.00', 500.00, '2')"),
             {codigo});
    }
    // Searches the whole widget tree by object name and gives nullptr when nothing matches. Names
    // depend on the kind of screen: the inscription's save button is BtnGrava on the tax screen
    // and BtnGravar on the other one.
    static QPushButton* botao(TFrmInscDiv& t, const char* nome)
    {
        return t.findChild<QPushButton*>(QString::fromLatin1(nome));
    }

    // The folder and its packet are deleted when the fixture is destroyed, which is after
    // TearDown().
    QTemporaryDir pasta;
    FuncaoPesquisaReceita receitaSalva;
};

// One write-off attempt: what is typed in the four fields that decide the rules, and the outcome.
// An empty string means the field is left blank.
struct CasoBaixa
{
    const char* modalidade;
    const char* lei;
    const char* anoLei;
    const char* motivo;
    const char* mensagem; // the last message shown; nullptr: saved
};

} // namespace

// Runs the table against one inscription in one database, with a new screen for each case. Saved
// write-offs therefore pile up from case to case, and the order of the table matters for the
// running count.
TEST_F(DividaTest, RegrasDeLeiEMotivoDaBaixa)
{
    // Modalities 1, 2 and 3 need law, year and reason, 7 needs only the reason, and 4 and 5 accept
    // none of them. Law is asked for before year: the first case lacks both and gets the law
    // message. Typing 15 finds the law registered as '0015', but only with year 2024, so 15/2023
    // is refused.
    const CasoBaixa casos[] = {
        {"1", "", "", "CANCELAMENTO", "Campo Lei Obrigatório!!!"},
        {"2", "15", "", "REMISSAO", "Campo Ano Lei Obrigatório!!!"},
        {"2", "15", "2023", "REMISSAO", "Campo de LEI e Ano da Lei não existem no cadastro de LEIS!!!"},
        {"2", "15", "2024", "REMISSAO", nullptr}, // the law of another entity passes
        {"3", "15", "2024", "", "Campo Motivo Obrigatório!!!"},
        {"7", "", "", "PRESCRICAO", nullptr},
        {"7", "15", "", "PRESCRICAO",
         "Campo Lei não deve ser preenchido quando as Modalidade da Baixa for diferente de 1, 2 e 3!!!"},
        {"4", "", "2024", "",
         "Campo Ano Lei não deve ser preenchido quando as Modalidade da Baixa for diferente de 1, 2 e 3!!!"},
        {"4", "", "", "PAGAMENTO",
         "Campo Motivo não deve ser preenchido quando a Modalidade da Baixar for diferente de 1, 2, 3 e 7!!!"},
        {"5", "", "", "", nullptr},
    };
    // Must exist before the screens open: a write-off without an inscription is refused for that
    // reason, before any of the rules tested here could show.
    inscricaoTrib(10);
    qint64 gravadas = 0;
    for (const CasoBaixa& c : casos) {
        SCOPED_TRACE(std::string(c.modalidade) + "/" + c.lei + "/" + c.anoLei + "/" + c.motivo);
        // A new recorder for each case keeps the last message from being one left by the case
        // before. Declared ahead of the screen, it is also destroyed after it.
        MensagemRecorder rec;
        auto t = abre(TipoDivida::Tributaria);
        clica(botao(*t, "BtnIncluirBaixa"));
        digita(t->edit(QStringLiteral("Modalidade")), QString::fromLatin1(c.modalidade));
        digita(t->edit(QStringLiteral("ValorPrincipal")), QStringLiteral("100,50"));
        digita(t->edit(QStringLiteral("ValorEncargo")), QStringLiteral("10,25"));
        digita(t->edit(QStringLiteral("Lei")), QString::fromLatin1(c.lei));
        digita(t->edit(QStringLiteral("AnoLei")), QString::fromLatin1(c.anoLei));
        digita(t->edit(QStringLiteral("Motivo")), QString::fromLatin1(c.motivo));
        digita(t->edit(QStringLiteral("DataBaixa")), QStringLiteral("15032026"));
        clica(botao(*t, "BtnGravaBaixa"));
        // Stops here if the save said nothing, because ultima() below needs a recorded message.
        ASSERT_FALSE(rec.vazio());
        if (c.mensagem) {
            EXPECT_EQ(rec.ultima().texto, QString::fromUtf8(c.mensagem));
            // The close button doubles as cancel while a record is being edited, so its caption
            // tells which state the screen is in.
            EXPECT_EQ(t->btnFechar()->text(), QStringLiteral("Cancela&r")); // still editing
        } else {
            EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
            ++gravadas;
        }
        // A refused case must leave the count as it was and a saved one must raise it by one: it
        // is 0 through the third case and 1 after the fourth.
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_BXDIVTRIB WHERE CODINSC = 10")), gravadas);
    }
    // each write-off carries its inscription's entity, date, reference year, revenue and type
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_BXDIVTRIB WHERE EMPRESA = 1 AND DTINSC = '2026-01-10' "
                                   "AND ANOREF = '2025' AND CODRE = '1112.50.0.1.00.00.00.00' AND TIPO = '2'")),
              gravadas);
    // what a saved write-off holds: the inscription's code, exact amounts, the date
    EXPECT_EQ(valor(QStringLiteral("SELECT SUM(VLRPRINCIPAL) FROM ZOVEV_BXDIVTRIB")).toDecimal().toString(2),
              QStringLiteral("301.50"));
    // Three cases are saved (modality 2 with law 15/2024, 7 with a reason, and 5), so 3 x 10,25
    // gives 30.75, just as 3 x 100,50 gives the 301.50 above.
    EXPECT_EQ(valor(QStringLiteral("SELECT SUM(VLRENCARGOS) FROM ZOVEV_BXDIVTRIB")).toDecimal().toString(2),
              QStringLiteral("30.75"));
    // The digits 15032026 are read as day, month and year.
    EXPECT_EQ(valor(QStringLiteral("SELECT MIN(DTBAIXA) FROM ZOVEV_BXDIVTRIB")).toDate(), QDate(2026, 3, 15));
    // Only one case with modality 2 is saved, so the query yields a single row. Comparing as a
    // number holds whether the law is stored as 15 or with leading zeros.
    EXPECT_EQ(valor(QStringLiteral("SELECT LEI_NUMERO FROM ZOVEV_BXDIVTRIB WHERE MODALIDADE = '2'")).toInt(), 15);
}

// With no inscription in the database there is nothing for a write-off or an execution to belong
// to, and both blocks must refuse to save on either kind of screen.
TEST_F(DividaTest, BaixaEExecucaoSemInscricaoNaoGravam)
{
    for (TipoDivida tipo : {TipoDivida::Tributaria, TipoDivida::NaoTributaria}) {
        MensagemRecorder rec;
        auto t = abre(tipo);
        clica(botao(*t, "BtnIncluirBaixa"));
        // Modality 5 needs neither law nor reason, so the missing inscription is what the message
        // is about.
        digita(t->edit(QStringLiteral("Modalidade")), QStringLiteral("5"));
        digita(t->edit(QStringLiteral("ValorPrincipal")), QStringLiteral("1,00"));
        clica(botao(*t, "BtnGravaBaixa"));
        ASSERT_FALSE(rec.vazio());
        EXPECT_EQ(rec.ultima().texto, QStringLiteral("Dados da Inscrição da Divida são Obrigatórios!!!"));
        // The refused write-off is still being edited. It has to be cancelled before the execution
        // block can start a record of its own.
        clica(t->btnFechar()); // cancels
        clica(botao(*t, "BtnIncluirExec"));
        digita(t->edit(QStringLiteral("ValorExec")), QStringLiteral("1,00"));
        clica(botao(*t, "BtnGravaExec"));
        EXPECT_EQ(rec.ultima().texto, QStringLiteral("Dados da Inscrição da Divida são Obrigatórios!!!"));
    }
    // Counts cannot be negative, so a sum of zero proves that each of the four tables is empty.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_BXDIVTRIB"))
                  + conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_BXDIVNTRIB"))
                  + conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_EXECDIVTRIB"))
                  + conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_EXECDIVNTRIB")),
              0);
}

// Moves between two inscriptions and checks that the write-off list, the execution list and the
// totals follow the cursor, also after a save.
TEST_F(DividaTest, OutraInscricaoTrocaListasETotais)
{
    inscricaoTrib(10);
    inscricaoTrib(11);
    exec(QStringLiteral("INSERT INTO ZOVEV_BXDIVTRIB (DB, CODINSC, MODALIDADE, VLRPRINCIPAL, VLRENCARGOS, DTBAIXA) "
                        "VALUES (4, 10, '5', 1000.10, 100.01, DATE '2026-02-01')"));
    // The second write-off makes the totals real sums: principal 1000.10 + 234.40 = 1234.50,
    // charges 100.01 + 0.99 = 101.00.
    exec(QStringLiteral("INSERT INTO ZOVEV_BXDIVTRIB (DB, CODINSC, MODALIDADE, VLRPRINCIPAL, VLRENCARGOS, DTBAIXA) "
                        "VALUES (4, 10, '6', 234.40, 0.99, DATE '2026-02-02')"));
    exec(QStringLiteral("INSERT INTO ZOVEV_EXECDIVTRIB (DB, CODINSC, CODIF, VALOREXEC, DATAEXEC, SITUACAO) "
                        "VALUES (4, 10, 7, 300.00, DATE '2026-02-03', '1')"));
    // another municipality's inscription 10 with its write-off and execution: neither listed
    // nor summed here
    exec(QStringLiteral("INSERT INTO ZOVEV_INSCDIVTRIB (DB, EMPRESA, CODIGO, VALOR, TIPO) VALUES (5, 1, 10, 50.00, 2)"));
    // The same inscription code in partition 5 is the trap: if this row were counted, the
    // principal would read 2.233,50 instead of 1.234,50.
    exec(QStringLiteral("INSERT INTO ZOVEV_BXDIVTRIB (DB, CODINSC, MODALIDADE, VLRPRINCIPAL, VLRENCARGOS, DTBAIXA) "
                        "VALUES (5, 10, '5', 999.00, 9.00, DATE '2026-02-01')"));
    // Likewise, the execution total would become 855,00 instead of 300,00.
    exec(QStringLiteral("INSERT INTO ZOVEV_EXECDIVTRIB (DB, CODINSC, CODIF, VALOREXEC, DATAEXEC, SITUACAO) "
                        "VALUES (5, 10, 7, 555.00, DATE '2026-02-03', '1')"));
    MensagemRecorder rec;
    auto t = abre(TipoDivida::Tributaria);
    EXPECT_EQ(t->inscricoes().recordCount(), 2);
    // newest first: 11 is shown first, without write-offs or executions
    ASSERT_EQ(t->inscricoes().value(QStringLiteral("CODIGO")).toInt(), 11);
    EXPECT_EQ(t->baixas().recordCount(), 0);
    EXPECT_EQ(t->execucoes().recordCount(), 0);
    // With no rows the label stops after the colon; it does not show a zero.
    EXPECT_EQ(t->textoTotal(QStringLiteral("LabTotPrincipal")), QStringLiteral("Total Principal: "));
    EXPECT_EQ(t->textoTotal(QStringLiteral("LabTotExecucao")), QStringLiteral("Total Execução: "));

    // Moving the cursor is all that is done here: the lists and labels below must have followed by
    // themselves.
    t->inscricoes().next();
    ASSERT_EQ(t->inscricoes().value(QStringLiteral("CODIGO")).toInt(), 10);
    EXPECT_EQ(t->baixas().recordCount(), 2);
    EXPECT_EQ(t->execucoes().recordCount(), 1);
    EXPECT_EQ(t->textoTotal(QStringLiteral("LabTotPrincipal")), QStringLiteral("Total Principal: 1.234,50"));
    EXPECT_EQ(t->textoTotal(QStringLiteral("LabTotEncargos")), QStringLiteral("Total Encargos: 101,00"));
    // Principal plus charges: 1.234,50 + 101,00.
    EXPECT_EQ(t->textoTotal(QStringLiteral("LabTotGeral")), QStringLiteral("Total Geral: 1.335,50"));
    EXPECT_EQ(t->textoTotal(QStringLiteral("LabTotExecucao")), QStringLiteral("Total Execução: 300,00"));
    EXPECT_EQ(t->edit(QStringLiteral("CodInscr"))->text(), QStringLiteral("10"));

    // a write-off saved for 10 is in its list and totals at once
    clica(botao(*t, "BtnIncluirBaixa"));
    digita(t->edit(QStringLiteral("Modalidade")), QStringLiteral("5"));
    digita(t->edit(QStringLiteral("ValorPrincipal")), QStringLiteral("0,50"));
    digita(t->edit(QStringLiteral("ValorEncargo")), QStringLiteral("0"));
    digita(t->edit(QStringLiteral("DataBaixa")), QStringLiteral("01032026"));
    clica(botao(*t, "BtnGravaBaixa"));
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
    // The cursor has to stay on 10 after the save. Had the screen gone back to its first row, 11,
    // the two checks that follow would read the wrong inscription's list.
    EXPECT_EQ(t->inscricoes().value(QStringLiteral("CODIGO")).toInt(), 10);
    EXPECT_EQ(t->baixas().recordCount(), 3);
    // 1.234,50 plus the 0,50 just saved.
    EXPECT_EQ(t->textoTotal(QStringLiteral("LabTotPrincipal")), QStringLiteral("Total Principal: 1.235,00"));
    // The new row must carry the session's partition: 4 goes from two rows to three, while 5 keeps
    // its single one.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_BXDIVTRIB WHERE CODINSC = 10 AND DB = 4")), 3);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_BXDIVTRIB WHERE CODINSC = 10 AND DB = 5")), 1);
}

// Fills in a new inscription one field at a time, saving after each, so that the order of the
// required-field messages is tested as well. It then covers the revenue's registration and the
// stored values.
TEST_F(DividaTest, NovaInscricaoTributariaGravaComTipo1)
{
    MensagemRecorder rec;
    auto t = abre(TipoDivida::Tributaria);
    clica(botao(*t, "BtnIncluir"));
    EXPECT_EQ(t->combo(QStringLiteral("ComboTipo"))->currentText(),
              QStringLiteral("1 - Tributária de Contribuição de Melhoria"));
    // the other blocks are locked while the inscription is edited
    EXPECT_FALSE(botao(*t, "BtnGravaBaixa")->isEnabled());
    EXPECT_FALSE(t->edit(QStringLiteral("Modalidade"))->isEnabled());
    EXPECT_TRUE(botao(*t, "BtnGrava")->isEnabled());

    // required fields in the screen's order
    const std::pair<const char*, const char*> passos[] = {
        {"DbEntidade", "Campo Data de Cadastro Obrigatório!!!"},
        {"DataCadastro", "Campo Data de Inscrição Obrigatório!!!"},
        {"DataInsc", "Campo Ano de Referência Obrigatório!!!"},
        {"AnoRef", "Campo Receita Obrigatório!!!"},
        {"CodRec", "Campo Valor Obrigatório!!!"},
    };
    // Paired with passos by index: valores[i] is typed into the field passos[i].first, and the
    // message beside it is the one for the next field still empty. Typing the entity, for example,
    // makes the screen ask for the registration date. The 16 digits of the revenue come out masked
    // as 1112.50.0.1.00.00.00.00.
    const QString valores[] = {QStringLiteral("1"), QStringLiteral("05012026"), QStringLiteral("04012026"),
                               QStringLiteral("2025"), QStringLiteral("1112500100000000")};
    // The first save is made with nothing typed, which gives the entity message that the table
    // does not hold.
    clica(botao(*t, "BtnGrava"));
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Entidade Obrigatório!!!"));
    for (int i = 0; i < 5; ++i) {
        digita(t->edit(QString::fromLatin1(passos[i].first)), valores[i]);
        clica(botao(*t, "BtnGrava"));
        EXPECT_EQ(rec.ultima().texto, QString::fromUtf8(passos[i].second)) << passos[i].first;
    }
    // None of the six refused saves may have written a row.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_INSCDIVTRIB")), 0);
    digita(t->edit(QStringLiteral("DbValor")), QStringLiteral("1234,56"));
    // a revenue the partition's list lacks (the other partition has it) is refused, as typed
    exec(QStringLiteral(
        "INSERT INTO RECTAB (DB, CODRE, CODRENUMERO, NOMRE, TIPO) VALUES (5, '1112.50.0.1.00.00.00.00', '11125001', 'IPTU', 'A')"));
    clica(botao(*t, "BtnGrava"));
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Receita: código 1112.50.0.1.00.00.00.00 não cadastrado!!!"));
    // The refused code stays in the box, so the user can correct it instead of typing it again.
    EXPECT_EQ(t->edit(QStringLiteral("CodRec"))->text(), QStringLiteral("1112.50.0.1.00.00.00.00"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_INSCDIVTRIB")), 0);
    exec(QStringLiteral(
        "INSERT INTO RECTAB (DB, CODRE, CODRENUMERO, NOMRE, TIPO) VALUES (4, '1112.50.0.1.00.00.00.00', '11125001', 'IPTU', 'A')"));
    // The same click now succeeds on the same open screen, which shows that the revenue is looked
    // up in the database at the time of saving.
    clica(botao(*t, "BtnGrava"));
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
    EXPECT_EQ(t->btnFechar()->text(), QStringLiteral("Fecha&r"));
    ASSERT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_INSCDIVTRIB")), 1);
    // The type was never chosen in this test; it comes from the item the combo shows when the
    // inscription is started.
    EXPECT_EQ(valor(QStringLiteral("SELECT TIPO FROM ZOVEV_INSCDIVTRIB")).toString(), QStringLiteral("1"));
    EXPECT_EQ(valor(QStringLiteral("SELECT CODRE FROM ZOVEV_INSCDIVTRIB")).toString(),
              QStringLiteral("1112.50.0.1.00.00.00.00"));
    EXPECT_EQ(valor(QStringLiteral("SELECT VALOR FROM ZOVEV_INSCDIVTRIB")).toDecimal().toString(2), QStringLiteral("1234.56"));
    // Registration is 5 January and inscription 4 January, so a mix-up of the two dates would show
    // here.
    EXPECT_EQ(valor(QStringLiteral("SELECT DATACADASTRO FROM ZOVEV_INSCDIVTRIB")).toDate(), QDate(2026, 1, 5));
    EXPECT_GT(valor(QStringLiteral("SELECT CODIGO FROM ZOVEV_INSCDIVTRIB")).toInt(), 0); // numbered by the database
}

// An inscription with a write-off must survive a confirmed delete, both in the table and in the
// screen's list, while one without any is really removed.
TEST_F(DividaTest, InscricaoComBaixaNaoEhExcluida)
{
    inscricaoTrib(10);
    inscricaoTrib(11);
    exec(QStringLiteral("INSERT INTO ZOVEV_BXDIVTRIB (DB, CODINSC, MODALIDADE, VLRPRINCIPAL, VLRENCARGOS, DTBAIXA) "
                        "VALUES (4, 10, '5', 10.00, 0, DATE '2026-02-01')"));
    MensagemRecorder rec;
    auto t = abre(TipoDivida::Tributaria);
    t->inscricoes().next(); // 10
    // The answer is set before the click, because the confirmation is asked while the click is
    // being handled.
    rec.responde(MsgResultado::Sim);
    clica(botao(*t, "BtnExcluir"));
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Erro ao Excluir o Registro!!!"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_INSCDIVTRIB WHERE CODIGO = 10")), 1);
    EXPECT_EQ(t->inscricoes().recordCount(), 2); // the refused deletion is taken back

    // one without write-offs or executions goes
    t->inscricoes().first(); // 11
    rec.responde(MsgResultado::Sim);
    clica(botao(*t, "BtnExcluir"));
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Excluído com Sucesso!!!"));
    // Only 10 is left, the one that still has its write-off.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_INSCDIVTRIB")), 1);

    // the write-off block has its own words
    t->inscricoes().first();
    // With 11 gone the first row is 10, so its write-off is the one offered for deletion next.
    ASSERT_EQ(t->baixas().recordCount(), 1);
    // After a "no" nothing more is said, so the question itself is the last message and its
    // wording can be checked.
    rec.responde(MsgResultado::Nao);
    clica(botao(*t, "BtnExcluirBaixa"));
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Deseja realmente Excluir este Registro de Baixa?"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_BXDIVTRIB")), 1);
}

// Every field typed below is filled so that only the debtor is missing. The names are those of
// this screen, such as CodEmp, AnoREF and Valor, and differ from the tax screen's.
TEST_F(DividaTest, DevedorObrigatorioNaNaoTributaria)
{
    MensagemRecorder rec;
    auto t = abre(TipoDivida::NaoTributaria);
    clica(botao(*t, "BtnIncluir"));
    EXPECT_EQ(t->combo(QStringLiteral("ComboTipo")), nullptr); // no inscription type here
    digita(t->edit(QStringLiteral("CodEmp")), QStringLiteral("1"));
    digita(t->edit(QStringLiteral("DataCadastro")), QStringLiteral("05012026"));
    digita(t->edit(QStringLiteral("DataInsc")), QStringLiteral("04012026"));
    digita(t->edit(QStringLiteral("AnoREF")), QStringLiteral("2025"));
    digita(t->edit(QStringLiteral("CodRec")), QStringLiteral("1911010100000000"));
    digita(t->edit(QStringLiteral("Valor")), QStringLiteral("80"));
    clica(botao(*t, "BtnGravar"));
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Devedor Obrigatório!!!"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_INSCDIVNTRIB")), 0);
}

// The three rows differ in type and in the eighth character of CODRENUMERO: IPTU is analytic with
// 3, IMPOSTOS is synthetic with 0, and MULTA D'AGUA is analytic with 1. Each list the lookup can
// show therefore has its own result.
TEST_F(DividaTest, PesquisaDeReceitaPorParametro)
{
    exec(QStringLiteral(
        "INSERT INTO RECTAB (DB, CODRE, CODRENUMERO, NOMRE, TIPO) VALUES (4, '1112.50.0.1.00.00.00.00', '11125003', 'IPTU', 'A')"));
    exec(QStringLiteral(
        "INSERT INTO RECTAB (DB, CODRE, CODRENUMERO, NOMRE, TIPO) VALUES (4, '1112.00.0.0.00.00.00.00', '11120000', 'IMPOSTOS', 'S')"));
    exec(QStringLiteral(
        "INSERT INTO RECTAB (DB, CODRE, CODRENUMERO, NOMRE, TIPO) VALUES (4, '1911.01.0.1.00.00.00.00', '19110101', 'MULTA D''AGUA', 'A')"));
    TFrmLocReceita dlg(*conn);
    // Needed before any typing: the lookup ignores changes of the text until this call has
    // switched its filter mode on, and it also sets the box's length limit.
    dlg.abreInicial();
    EXPECT_EQ(dlg.CdsLoc->recordCount(), 1);             // analytic with 3, 4, 7 or 8 in the eighth place: IPTU
    // Each key runs a new search. The row found was not in the start list, since the typed search
    // does not filter on the eighth character.
    QTest::keyClicks(dlg.Edit1, QStringLiteral("D'AG")); // a quote is a value, not SQL
    ASSERT_EQ(dlg.CdsLoc->recordCount(), 1);
    EXPECT_EQ(dlg.CdsLoc->value(QStringLiteral("NOMRE")).toString(), QStringLiteral("MULTA D'AGUA"));
    dlg.Edit1->clear(); // every row, synthetic ones too
    EXPECT_EQ(dlg.CdsLoc->recordCount(), 3);
    // Both 1112.50 and 1112.00 contain the text, but the second is synthetic and typed searches
    // leave it out.
    QTest::keyClicks(dlg.Edit1, QStringLiteral("1112"));
    EXPECT_EQ(dlg.CdsLoc->recordCount(), 1); // analytic only
    // A name longer than the code column (30) is found by name; the box takes no more
    // than the name column holds (100).
    exec(QStringLiteral("INSERT INTO RECTAB (DB, CODRE, CODRENUMERO, NOMRE, TIPO) VALUES (4, '1112.50.0.2.00.00.00.00', "
                        "'11125004', 'IMPOSTO SOBRE A PROPRIEDADE PREDIAL E TERRITORIAL URBANA', 'A')"));
    EXPECT_EQ(dlg.Edit1->maxLength(), 100);
    // keyClicks() adds to what is in the box, so the 1112 has to go first.
    dlg.Edit1->clear();
    // These 33 characters would not fit a parameter sized for the 30 of the code column. The row
    // was inserted after the list was opened and is found because each search runs the query
    // again.
    QTest::keyClicks(dlg.Edit1, QStringLiteral("PROPRIEDADE PREDIAL E TERRITORIAL"));
    ASSERT_EQ(dlg.CdsLoc->recordCount(), 1);
    EXPECT_EQ(dlg.CdsLoc->value(QStringLiteral("CODRENUMERO")).toString(), QStringLiteral("11125004"));
}

// Checks the screen against the demo data instead of rows made by the test, so a change to the
// demo scripts can alter the figures expected here.
TEST_F(DividaTest, DemoMostraAsBaixasDaInscricao)
{
    fbtest::applyDemoScripts(*att, 2026);
    // Has to be set before the screen opens: the fixture's own rows are in partition 4, and the
    // lists show only the session's partition.
    DatasetContext::instance().particaoSessao = [] { return 1; }; // the demo's partition
    MensagemRecorder rec;
    auto t = abre(TipoDivida::Tributaria);
    ASSERT_TRUE(t->inscricoes().locate(QStringLiteral("CODIGO"), fb::Value(3511)));
    EXPECT_EQ(t->baixas().recordCount(), 2);
    EXPECT_EQ(t->execucoes().recordCount(), 1);
    EXPECT_EQ(t->textoTotal(QStringLiteral("LabTotPrincipal")), QStringLiteral("Total Principal: 7.250,00"));
    // The total exceeds the principal by the charges of the two write-offs: 7.662,37 - 7.250,00 =
    // 412,37.
    EXPECT_EQ(t->textoTotal(QStringLiteral("LabTotGeral")), QStringLiteral("Total Geral: 7.662,37"));
    EXPECT_EQ(t->textoTotal(QStringLiteral("LabTotExecucao")), QStringLiteral("Total Execução: 18.750,35"));
}

} // namespace teste_frminscdiv
