// The active-debt write-off imports on a real database: the accounting product's collections
// ("Baixada") by screen and period, marking and the totals, the checks in their order, the
// import with the row marked last, charges only, a refused import then a good one, and the
// tax product's server ("Cancelada") through the stand-in host.
#include "entry/acts/ui/frmimportarqor.h"
#include "support/basecadastroteste.h"

#include "app/dataset/clientdataset.h"
#include "support/servidormetodosteste.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmimportarqor {

using namespace orvek;
using namespace orvek::app;
using namespace orvek::entry;

namespace {

// Runs the write-off screen against a small set of rows inserted anew for each test. The tests
// drive it through its click handlers, as a user would, then check three places: the grid dataset,
// the recorded messages and the write-off tables. Rows are found by ficha, not by a fixed
// position, wherever the order is not itself being tested.
class ImportarQOR : public BaseCadastro
{
protected:
    void SetUp() override
    {
        BaseCadastro::SetUp();
        // the session in partition 1, the one of the client row and the accounting rows
        DatasetContext::instance().particaoSessao = [] { return 1; };
        // The collections are picked so that each search has rows to leave out. The tax screen
        // must list only fichas 1 and 2: ficha 3 fails on its revenue code, and the April rows of
        // ficha 1 fail on their debt year, 2026 or none. Fichas 4 and 5 carry codes for the
        // non-tax screen. A new RECEIT row here can change the expected lists and totals of
        // several tests.
        for (const char* s :
             {"INSERT INTO CADCLI (DB, MEXER) VALUES (1, '2026')",
              "INSERT INTO ZOVEV_LEI (DB, EMPRESA, CODIGO, LEI_NUMERO, LEI_ANO) VALUES (1, 2, 1, '00123', '2020')",
              "INSERT INTO ZOVEV_INSCDIVTRIB (DB, EMPRESA, CODIGO, DATAINSCRICAO, ANOREF, CODRE, VALOR, TIPO) "
              "VALUES (1, 1, 10, DATE '2024-12-31', '2024', '1112.50.0.3.00', 1000.00, '1')",
              "INSERT INTO ZOVEV_INSCDIVNTRIB (DB, EMPRESA, CODIGO, DATAINSCRICAO, ANOREF, CODRE, VALOR) "
              "VALUES (1, 2, 20, DATE '2023-12-31', '2023', '1922.99.0.3.00', 800.00)",
              "INSERT INTO RECTAB (DB, CODRE, NOMRE) VALUES (1, '1112.50.0.3.00', 'IPTU DIVIDA')",
              "INSERT INTO RECTAB (DB, CODRE, NOMRE) VALUES (1, '1112.50.0.4.00', 'ITBI DIVIDA')",
              "INSERT INTO RECTAB (DB, CODRE, NOMRE) VALUES (1, '1112.50.0.1.00', 'IPTU')",
              "INSERT INTO RECTAB (DB, CODRE, NOMRE) VALUES (1, '1922.99.0.3.00', 'MULTAS DIVIDA')",
              "INSERT INTO RECTAB (DB, CODRE, NOMRE) VALUES (1, '1913.11.0.3.00', 'JUROS DIVIDA')",
              "INSERT INTO RECDIS (DB, FICHA, CODRE, EXTRA) VALUES (1, 1, '1112.50.0.3.00', 'N')",
              "INSERT INTO RECDIS (DB, FICHA, CODRE, EXTRA) VALUES (1, 2, '1112.50.0.4.00', 'N')",
              "INSERT INTO RECDIS (DB, FICHA, CODRE, EXTRA) VALUES (1, 3, '1112.50.0.1.00', 'N')",
              "INSERT INTO RECDIS (DB, FICHA, CODRE, EXTRA) VALUES (1, 4, '1922.99.0.3.00', 'N')",
              "INSERT INTO RECDIS (DB, FICHA, CODRE, EXTRA) VALUES (1, 5, '1913.11.0.3.00', 'N')",
              "INSERT INTO RECEIT (DB, FICHA, DTLAN, ANO_DIVIDA, VAREC, CONTA) VALUES (1, 1, '2026-03-05', '2024', 100.00, '1001')",
              "INSERT INTO RECEIT (DB, FICHA, DTLAN, ANO_DIVIDA, VAREC, CONTA) VALUES (1, 2, '2026-03-20', '2023', 50.00, '1001')",
              // eleventh character 1; the open exercise's debt; no debt year
              "INSERT INTO RECEIT (DB, FICHA, DTLAN, ANO_DIVIDA, VAREC, CONTA) VALUES (1, 3, '2026-03-06', '2024', 70.00, '1001')",
              "INSERT INTO RECEIT (DB, FICHA, DTLAN, ANO_DIVIDA, VAREC, CONTA) VALUES (1, 1, '2026-04-02', '2026', 9.00, '1001')",
              "INSERT INTO RECEIT (DB, FICHA, DTLAN, VAREC, CONTA) VALUES (1, 1, '2026-04-03', 8.00, '1001')",
              "INSERT INTO RECEIT (DB, FICHA, DTLAN, ANO_DIVIDA, VAREC, CONTA) VALUES (1, 4, '2026-03-07', '2022', 40.00, '1001')",
              "INSERT INTO RECEIT (DB, FICHA, DTLAN, ANO_DIVIDA, VAREC, CONTA) VALUES (1, 5, '2026-03-08', '2022', 5.00, '1001')"})
            exec(QString::fromUtf8(s));
    }

    // Opens the screen as the tests need it. They never call FormShow or choose an inscription, so
    // whatever the search needs at opening must come from construction and the show() below. The
    // default port is for tests that stay on "Baixada"; a "Cancelada" test passes the port of its
    // own stub. The caller owns the screen.
    std::unique_ptr<TFrmImportarQOR> abre(TipoDivida tipo, quint16 porta = 1)
    {
        platform::ConfiguracaoServidorMetodos c;
        c.porta = porta;
        c.autentica = QStringLiteral("12345678ABCDEFGH");
        // Two seconds, so a server that does not answer cannot hold up the test run for long.
        c.tempoLimiteMs = 2000;
        auto f = std::make_unique<TFrmImportarQOR>(
            tipo, *conn, [] { return QString(); }, c);
        f->show();
        return f;
    }

    // Reads one field from every row by row index and keeps the dataset's order, so comparing the
    // result with a list also checks the sorting. An empty grid gives an empty list.
    static QStringList coluna(TClientDataSet* c, const char* campo)
    {
        QStringList r;
        for (int i = 0; i < c->recordCount(); ++i)
            r << c->valueAt(i, c->fieldIndex(QString::fromLatin1(campo))).toStringOrEmpty();
        return r;
    }

    // Gives the first row with this ficha, or -1 when the grid has none. It suits the collection
    // searches, where each ficha is listed once; in the cancelled packet ficha 8 has two rows and
    // only the first would be found.
    static int linhaDaFicha(TFrmImportarQOR& f, int ficha)
    {
        const QStringList fichas = coluna(f.CdsGrade(), "FICHA");
        return int(fichas.indexOf(QString::number(ficha)));
    }

    // Writes all four fields on each call, so an argument left out clears what an earlier call
    // typed. The cases that run one after another on the same screen depend on this.
    static void modalidade(TFrmImportarQOR& f, const char* m, const char* motivo = "", const char* lei = "",
                           const char* ano = "")
    {
        f.EdModalidade->setText(QString::fromUtf8(m));
        f.EdMotivo->setText(QString::fromUtf8(motivo));
        f.EdLei->setText(QString::fromUtf8(lei));
        f.EdAnoLei->setText(QString::fromUtf8(ano));
    }

    // Collects the messages of the whole test and of all its screens, not just those of the last
    // click. A check on ultima() proves a new message only if the action before it must have shown
    // one.
    MensagemRecorder mensagens;
};

// The period applies only when both dates are filled. With 01/03 alone both rows stay; adding
// 10/03 keeps the collection of 5 March and drops the one of 20 March.
TEST_F(ImportarQOR, CollectionsByScreenAndPeriodWithTheDatesAsValues)
{
    auto f = abre(TipoDivida::Tributaria);
    f->btnPesquisarClick();
    EXPECT_EQ(coluna(f->CdsGrade(), "FICHA"), (QStringList{"1", "2"}));
    EXPECT_EQ(coluna(f->CdsGrade(), "ANODIVIDA"), (QStringList{"2024", "2023"}));
    EXPECT_EQ(coluna(f->CdsGrade(), "Importar"), (QStringList{"N", "N"}));
    f->mkMovimento1->setText(QStringLiteral("01/03/2026"));
    f->btnPesquisarClick();
    EXPECT_EQ(f->CdsGrade()->recordCount(), 2) << "one date alone filters nothing";
    f->mkMovimento2->setText(QStringLiteral("10/03/2026"));
    f->btnPesquisarClick();
    EXPECT_EQ(coluna(f->CdsGrade(), "FICHA"), QStringList{"1"});
    EXPECT_FALSE(f->esperaAberta());

    auto n = abre(TipoDivida::NaoTributaria);
    n->btnPesquisarClick();
    EXPECT_EQ(coluna(n->CdsGrade(), "CODREC"), (QStringList{"1922.99.0.3.00", "1913.11.0.3.00"}));
    // Covers both screens and all four searches, so the search with a single date must also pass
    // without a warning.
    EXPECT_TRUE(mensagens.vazio()) << mensagens.textos().join(QLatin1Char('|')).toStdString();
}

// A click on a row switches its mark and moves the total by that row's value: 50 + 100 = 150, then
// 100 once ficha 2 is clicked again.
TEST_F(ImportarQOR, MarkingAddsToItsTotalAndTheImportTakesTheRowMarkedLast)
{
    auto f = abre(TipoDivida::Tributaria);
    f->btnPesquisarClick();
    // Ficha 2 is marked first on purpose. Its date, 20 March, is the later one, so the expected 5
    // March shows that the write-off date follows the order of marking and not the calendar.
    f->GradeCellClick(linhaDaFicha(*f, 2));
    f->GradeCellClick(linhaDaFicha(*f, 1));
    EXPECT_EQ(f->totalBruto(), Decimal::fromString(u"150.00"));
    EXPECT_EQ(f->dataBaixa(), QDate(2026, 3, 5));
    f->GradeCellClick(linhaDaFicha(*f, 2));
    EXPECT_EQ(f->totalBruto(), Decimal::fromString(u"100.00"));
    // Start and end are checked apart, which leaves the text between the label and the amount
    // free.
    EXPECT_TRUE(f->LabTotalBruto->text().startsWith(QStringLiteral("Total Bruto para Importar: ")));
    EXPECT_TRUE(f->LabTotalBruto->text().endsWith(QStringLiteral("100,00"))) << f->LabTotalBruto->text().toStdString();
    // The row's ficha, date and revenue go to the three fields.
    f->GradeDblClick(linhaDaFicha(*f, 1));
    EXPECT_EQ(f->EdFicha->text(), QStringLiteral("1"));
    EXPECT_EQ(f->EdDataMovim->text(), QStringLiteral("05/03/2026"));
    EXPECT_EQ(f->EdCodRec->text(), QStringLiteral("1112.50.0.3.00"));

    modalidade(*f, "4");
    ASSERT_TRUE(f->btnImportarClick());
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Importação realizada com Sucesso !"));
    // The query fixes what a plain write-off stores: the total of the marked rows as principal,
    // zero charges, a generated code, and NULL, not empty text, for the law and reason left blank.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_BXDIVTRIB WHERE CODINSC = 10 AND VLRPRINCIPAL = 100 "
                                   "AND VLRENCARGOS = 0 AND DTBAIXA = '2026-03-05' AND MODALIDADE = '4' AND CODIGO > 0 "
                                   "AND LEI_NUMERO IS NULL AND MOTIVO IS NULL AND DB = 1")),
              1);
    // The marks stay, the totals go back to zero.
    EXPECT_TRUE(f->totalBruto().isZero());
    EXPECT_EQ(coluna(f->CdsGrade(), "Importar").count(QStringLiteral("S")), 1);
}

// The rules behind the cases: modality is required; a reason is required for 1, 2, 3 and 7 and
// refused for the others; law and year are required for 1, 2 and 3, must exist as a pair in the
// register, and are refused for the others.
TEST_F(ImportarQOR, ChecksInTheirOrderStopTheImport)
{
    struct Caso
    {
        const char* modalidade;
        const char* motivo;
        const char* lei;
        const char* ano;
        const char* mensagem;
    };
    // Each row breaks one rule and meets the rest, so its message can come only from the check it
    // names. Law 124 of 2020, for example, is complete but not registered, as only 123 is. A new
    // case should keep to one broken rule.
    const Caso casos[] = {
        {"", "", "", "", "Campo Modalidade é Obrigatório !"},
        {"1", "", "123", "2020", "Campo Motivo Obrigatório!!!"},
        {"7", "", "", "", "Campo Motivo Obrigatório!!!"},
        {"5", "ERRO", "", "",
         "Campo Motivo não deve ser preenchido quando a Modalidade da Baixar for diferente de 1, 2, 3 e 7!!!"},
        {"2", "REMISSAO", "", "2020", "Campo Lei Obrigatório, quando a Modalidade da Baixa igual a 1, 2 ou 3 !"},
        {"3", "REMISSAO", "123", "", "Campo Ano Lei Obrigatório, quando a Modalidade da Baixa igual a 1, 2 ou 3 !"},
        {"1", "REMISSAO", "124", "2020", "Campo de LEI e Ano da Lei não existem no cadastro de LEIS !"},
        {"7", "PRESCRICAO", "123", "",
         "Campo Lei não deve ser preenchido quando as Modalidade da Baixa for diferente de 1, 2 e 3!!!"},
        {"4", "", "", "2020",
         "Campo Ano Lei não deve ser preenchido quando as Modalidade da Baixa for diferente de 1, 2 e 3!!!"},
    };
    auto f = abre(TipoDivida::Tributaria);
    f->btnPesquisarClick();
    // Marked once for all the cases. The import at the end succeeds without another click, so a
    // refused check must leave the mark and the totals as they were.
    f->GradeCellClick(0);
    for (const Caso& c : casos) {
        modalidade(*f, c.modalidade, c.motivo, c.lei, c.ano);
        EXPECT_FALSE(f->btnImportarClick()) << c.mensagem;
        EXPECT_EQ(mensagens.ultima().texto, QString::fromUtf8(c.mensagem));
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_BXDIVTRIB")), 0);
    // A law of another entity with the register's leading zeros passes.
    modalidade(*f, "1", "REMISSAO", "123", "2020");
    EXPECT_TRUE(f->btnImportarClick());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_BXDIVTRIB WHERE LEI_NUMERO = 123 AND ANOLEI = '2020'")), 1);
}

// Charges are totalled apart from the principal and cannot be written off alone. The 5.00 of ficha
// 5 gives "Nenhum dado importado !" but stays in the totals and goes in with the principal of
// ficha 4 later on.
TEST_F(ImportarQOR, ChargesAloneImportNothingAndARefusedImportIsNotRepeated)
{
    auto n = abre(TipoDivida::NaoTributaria);
    n->btnPesquisarClick();
    n->GradeCellClick(linhaDaFicha(*n, 5));
    EXPECT_EQ(n->totalEncargos(), Decimal::fromString(u"5.00"));
    modalidade(*n, "4");
    EXPECT_FALSE(n->btnImportarClick());
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Nenhum dado importado !"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_BXDIVNTRIB")), 0);

    exec(QStringLiteral("CREATE EXCEPTION E_TESTE 'baixa recusada'"));
    // Refuses modality 9 only. That value passes the screen's own checks, so the failure comes
    // from the database, and the retry with 4 succeeds with the trigger still in place.
    exec(QStringLiteral("CREATE TRIGGER T_TESTE FOR ZOVEV_BXDIVNTRIB BEFORE INSERT AS BEGIN "
                        "IF (NEW.MODALIDADE = '9') THEN EXCEPTION E_TESTE; END"));
    n->GradeCellClick(linhaDaFicha(*n, 4));
    modalidade(*n, "9");
    EXPECT_FALSE(n->btnImportarClick());
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Erro ao Importar os Registros !"));
    modalidade(*n, "4");
    ASSERT_TRUE(n->btnImportarClick());
    // One write-off, with the non-tax copies of the inscription's data.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_BXDIVNTRIB")), 1);
    // Principal 40 and charges 5 show that neither failed attempt cleared the totals; only the
    // successful import does. The date is that of ficha 4, the row marked last.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_BXDIVNTRIB WHERE CODINSC = 20 AND EMPRESA = 2 "
                                   "AND VLRPRINCIPAL = 40 AND VLRENCARGOS = 5 AND DTBAIXA = '2026-03-07' "
                                   "AND DTINSC = '2026-03-07' AND ANOREF = '2026' AND CODRE = '1922.99.0.3.00'")),
              1);
}

// Ficha 8 has a principal row and a charges row, and the second has the earlier date, so list
// order and date order give different write-off dates. Ficha 9 is there to show that marking by
// ficha leaves other rows alone.
const char* PacoteCancelados
    = R"(<?xml version="1.0" standalone="yes"?><DATAPACKET Version="2.0"><METADATA><FIELDS>)"
      R"(<FIELD attrname="DATAMOVIM" fieldtype="date"/><FIELD attrname="INSCRICAO_DIV" fieldtype="i4"/>)"
      R"(<FIELD attrname="ANODIVIDA" fieldtype="i4"/><FIELD attrname="FICHA" fieldtype="i4"/>)"
      R"(<FIELD attrname="CODREC" fieldtype="string" WIDTH="20"/><FIELD attrname="NOMEREC" fieldtype="string" WIDTH="50"/>)"
      R"(<FIELD attrname="CONTA" fieldtype="string" WIDTH="20"/><FIELD attrname="TOTALBRUTO" fieldtype="r8" SUBTYPE="Money"/>)"
      R"(</FIELDS><PARAMS/></METADATA><ROWDATA>)"
      R"(<ROW DATAMOVIM="20260210" INSCRICAO_DIV="77" ANODIVIDA="2021" FICHA="8" CODREC="1112.50.0.3.00" NOMEREC="IPTU" CONTA="1001" TOTALBRUTO="30.5"/>)"
      R"(<ROW DATAMOVIM="20260201" INSCRICAO_DIV="78" ANODIVIDA="2021" FICHA="8" CODREC="1913.11.0.3.00" NOMEREC="JUROS" CONTA="1001" TOTALBRUTO="2.25"/>)"
      R"(<ROW DATAMOVIM="20260215" INSCRICAO_DIV="79" ANODIVIDA="2022" FICHA="9" CODREC="1112.50.0.4.00" NOMEREC="ITBI" CONTA="1001" TOTALBRUTO="10"/>)"
      R"(</ROWDATA></DATAPACKET>)";

TEST_F(ImportarQOR, CancelledDebtFromTheTaxProductsServer)
{
    // Created before the screen, because the screen takes the stub's port when it is constructed.
    ServidorMetodosStub stub;
    stub.responde(RespostaMetodo::pacote(PacoteCancelados));
    auto f = abre(TipoDivida::Tributaria, stub.porta());
    f->comboSituacao->setCurrentIndex(1);
    f->mkMovimento1->setText(QStringLiteral("01/02/2026"));
    f->btnPesquisarClick();
    ASSERT_EQ(stub.chamadas().size(), 1);
    EXPECT_EQ(stub.chamadas().at(0).metodo, QStringLiteral("TdtmFinanceiro._ConsultaDividaAtivaManual"));
    // Unlike the search in the local tables, a single date is sent on to the server, and the empty
    // one goes as the bare input mask with its blanks.
    EXPECT_EQ(stub.chamadas().at(0).parametros, (QStringList{"1", "", "", "", "01/02/2026", "  /  /    ", "TRIB", "C"}));
    EXPECT_EQ(stub.chamadas().at(0).autentica, QStringLiteral("12345678ABCDEFGH"));
    EXPECT_EQ(coluna(f->CdsGrade(), "INSCRICAO_DIV"), (QStringList{"77", "78", "79"}));

    // Ficha 8 marked twice counts once; the charges apart; unmarked back to zero.
    f->EdFicha->setText(QStringLiteral("8"));
    // Marks every row of the ficha typed in EdFicha. The second call must skip rows already
    // marked; otherwise the totals would double to 61.00 and 4.50.
    f->btMarcarClick();
    f->btMarcarClick();
    EXPECT_EQ(f->totalBruto(), Decimal::fromString(u"30.50"));
    EXPECT_EQ(f->totalEncargos(), Decimal::fromString(u"2.25"));
    EXPECT_EQ(f->dataBaixa(), QDate(2026, 2, 1)); // the last of the ficha's rows in list order
    f->btDesmarcarClick();
    EXPECT_TRUE(f->totalBruto().isZero());
    EXPECT_TRUE(f->totalEncargos().isZero());
    EXPECT_TRUE(f->conexaoServidor()->conectado()) << "kept open until the screen closes";

    // The server goes away: the error is shown, the wait window closed, the rows kept.
    stub.fecha();
    // Drops the connection kept from the first search, so that the next one has to connect again
    // and is refused.
    f->conexaoServidor()->desconecta();
    // Messages accumulate, so the count taken here proves that the failed search added one of its
    // own.
    const qsizetype antes = mensagens.quantidade();
    f->btnPesquisarClick();
    EXPECT_GT(mensagens.quantidade(), antes);
    EXPECT_TRUE(mensagens.ultima().texto.contains(QStringLiteral("conexão recusada")))
        << mensagens.ultima().texto.toStdString();
    // The error shown to the user must not carry the authentication key.
    EXPECT_FALSE(mensagens.ultima().texto.contains(QStringLiteral("ABCDEFGH")));
    EXPECT_FALSE(f->esperaAberta());
    EXPECT_EQ(f->CdsGrade()->recordCount(), 3);
}

TEST_F(ImportarQOR, NoInscriptionStopsSearchAndImport)
{
    // Deleted before the screen opens, so that it starts with no inscription to select.
    exec(QStringLiteral("DELETE FROM ZOVEV_INSCDIVTRIB"));
    auto f = abre(TipoDivida::Tributaria);
    f->btnPesquisarClick();
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Entidade não definida ou referência da Dívida Ativa não indicada!"));
    // The modality has not been filled in either, yet the message asks for the inscription, so
    // that check comes before the ones on the fields.
    EXPECT_FALSE(f->btnImportarClick());
    EXPECT_EQ(mensagens.ultima().texto,
              QStringLiteral("Indique a referência da Inscrição da Dívida Ativa que deseja importar os dados !"));
}

} // namespace

} // namespace teste_frmimportarqor
