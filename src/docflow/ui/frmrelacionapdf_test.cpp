// The relate-PDF screen on a real database: the names it forms on every page, the rows it keeps,
// and its grids.
#include "docflow/ui/frmrelacionapdf.h"
#include "docflow/ui/anexoui.h"

#include "app/ui/visualizadorpdf.h"
#include "docflow/udmintegra.h"

#include "support/servidorhttpteste.h"

#include <QJsonArray>

#include "app/dataset/clientdataset.h"
#include "app/dataset/fdconnection.h"
#include "support/mensagensteste.h"

#include "platform/fb/transaction.h"

#include "support/bancofbteste.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmrelacionapdf {

using namespace orvek::app;

namespace {

using P = TFrmRelacionarPDF;

// Every test gets its own database, seeded in SetUp, and a real PDF on disk. Tests drive the
// dialog through its public methods, then read the result back by SQL or from the recorded
// messages. The dialogs borrow the fixture's connection and exercise, so each one must be
// destroyed before the fixture is.
class RelacionarPDFTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        att = std::make_unique<fb::Attachment>(db.params());
        conn = std::make_unique<TFDConnection>(*att);
        // The two agreements cover both sides of the five-digit limit: '12' is padded to 00012,
        // while the ten digits of '2024000123' are cut to 20240 and raise a warning. Year and
        // month come from DATA, so 2024-03-05 gives 202403.
        sql("INSERT INTO CADCONV (DB, EMPRESA, CONVENIO, NUMCONV, ANO, DATA, NOME) VALUES (-1, 1, 10, '12', 2024, '2024-03-05', 'REFORMA DA ESCOLA')");
        sql("INSERT INTO CADCONV (DB, EMPRESA, CONVENIO, NUMCONV, ANO, DATA, NOME) VALUES (-1, 1, 11, '2024000123', 2024, '2024-06-20', 'MERENDA')");
        sql("INSERT INTO CADCONVADITAMENTO (DB, CONVENIO, DTLAN, TERMO, VALOR, TIPOHIST) VALUES (-1, 10, '2025-08-15', '3', 1500.25, 'PRAZO')");
        // Of 'P-12/2023' only the digits count: 122023 is six long, so the name takes 12202 and a
        // warning is shown. The 'Decreto' row below exists to be left out of the list.
        sql("INSERT INTO COMISSAO (DB, CODCOMISS, PORTARIA, PORTARIADECRETO, DATA) VALUES (-1, 1, 'P-12/2023', 'Portaria', '2023-01-02')");
        sql("INSERT INTO COMISSAO (DB, CODCOMISS, PORTARIA, PORTARIADECRETO, DATA) VALUES (-1, 2, '7/2023', 'Decreto', '2023-01-02')");
        // Programme 0010 is seeded in two places because the page depends on the exercise: 2025
        // stores in PPA_PROGRAMA, 2026 in PLA_PPAPROG, which reaches the programme's code through
        // key 5 of TABPROGRAMA.
        sql("INSERT INTO PPA_PROGRAMA (DB, CODPROG, PROGRAMA) VALUES (-1, 1, '0010')");
        sql("INSERT INTO TABPROGRAMA (PK_TABPROGRAMA, DB, PROGRAMA, NOME) VALUES (5, -1, '0010', 'EDUCAÇÃO BÁSICA')");
        sql("INSERT INTO PLA_PPAPROG (DB, FK_TABPROGRAMA) VALUES (-1, 5)");
        // Only this account has a closing date, so it alone appears on the closing page; the
        // statements page lists both accounts.
        sql("INSERT INTO DESCON (DB, CONTA, NOME, DATA_ENCERRA) VALUES (-1, '12345-6', 'BANCO A', '2025-05-31')");
        sql("INSERT INTO DESCON (DB, CONTA, NOME) VALUES (-1, '98765-4', 'BANCO B')");
        {
            // The inner block ends the painter and then the writer, which completes the PDF on
            // disk before it is read back below.
            QPdfWriter w(dir.filePath(QStringLiteral("oficio.pdf")));
            QPainter p(&w);
            p.drawText(200, 200, QStringLiteral("ofício"));
        }
        QFile f(dir.filePath(QStringLiteral("oficio.pdf")));
        f.open(QIODevice::ReadOnly);
        pdf = f.readAll();
        // Replaces the file chooser, so EscolherArquivo gets this path without opening a dialog
        // that would block the test. The hook is global and the lambda holds this fixture, so
        // TearDown must put the former one back.
        anexoEscolheArquivo = [this](QWidget*) { return dir.filePath(QStringLiteral("oficio.pdf")); };
    }
    void TearDown() override { anexoEscolheArquivo = anterior; }

    // Commits at once in its own transaction, so the rows are visible to the screen's connection
    // and to later reads.
    void sql(const char* s)
    {
        fb::Transaction tr(*att);
        tr.execute(QString::fromUtf8(s));
        tr.commit();
    }
    // Reads in a new transaction, so what the tests compare is what the screen has committed, not
    // its pending edits.
    fb::Value valor(const char* s)
    {
        fb::Transaction tr(*att);
        return tr.queryValue(QString::fromUtf8(s));
    }

    std::unique_ptr<P> tela()
    {
        // No integration module is given here, so these screens work on the database alone. The
        // exercise is read through the lambda at each use: a test picks the year by setting the
        // member.
        TRelacionarPDFContexto c;
        c.conexao = conn.get();
        c.exercicio = [this] { return exercicio; };
        auto t = std::make_unique<P>(nullptr, c);
        t->show();
        // No page is visible until Buscar has run.
        for (int i = 0; i < t->Abas()->count(); ++i)
            EXPECT_FALSE(t->Abas()->isTabVisible(i));
        return t;
    }
    void busca(P& t, int tipo)
    {
        // The index is that of the kinds' list, not of Pagina. They part after the programmes,
        // where index 3 serves two pages: index 4 is EncerraConta, whose enum value is 5.
        t.CbTipoArquivo()->setCurrentIndex(tipo);
        t.Buscar();
    }
    // The row of the page's list whose field holds the value.
    int linha(P& t, P::Pagina p, const char* campo, const fb::Value& v)
    {
        // Values are compared as text, so one helper serves numeric and character fields. The
        // first match wins, and -1 means no row matched.
        TClientDataSet* l = t.lista(p);
        for (int i = 0; i < l->recordCount(); ++i)
            if (l->valueAt(i, l->fieldIndex(QString::fromLatin1(campo))).toStringOrEmpty() == v.toStringOrEmpty())
                return i;
        return -1;
    }

    // The order of declaration matters: the connection is built on the attachment and the
    // attachment on the database, and members are destroyed in reverse.
    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<TFDConnection> conn;
    MensagemRecorder rec;
    QTemporaryDir dir;
    QByteArray pdf;
    QString exercicio = QStringLiteral("2025");
    // Taken when the fixture is constructed, before SetUp replaces the hook.
    std::function<QString(QWidget*)> anterior = anexoEscolheArquivo;
};

TEST_F(RelacionarPDFTest, NomesDoTribunalEmCadaPagina)
{
    struct Caso
    {
        const char* exercicio;
        int tipo; // CbTipoArquivo
        P::Pagina pagina;
        const char* campo; // row of the list to edit
        const char* valor;
        // The bank pages list an account once per document type, so the account number alone does
        // not identify a row.
        int tipodoc; // bank pages: the document type of the row (0: any)
        const char* nome;
        const char* aviso; // beginning of the message shown while choosing, or empty
        const char* consulta;
    };
    // The cases run in order on one database, and each edits a different record. Programmes and
    // bank closings expect month 12 of the exercise: account 12345-6, closed in May 2025, still
    // gives CCBCOID_202512_12345, its first five digits and no warning.
    const Caso casos[] = {
        {"2025", 0, P::Convenio, "CONVENIO", "10", 0, "CONV_202403_00012.PDF", "",
         "SELECT NOME_ARQDIGITAL_TCE FROM CADCONV WHERE CONVENIO = 10"},
        {"2025", 0, P::Convenio, "CONVENIO", "11", 0, "CONV_202406_20240.PDF",
         "Para formar o nome do arquivo PDF, é utilizado o campo Número!\rO tamanho definido no APLIC é de 5 algarismos!\r"
         "Verifique, pois para esse registro o campo NÚMERO está incompatível !",
         "SELECT NOME_ARQDIGITAL_TCE FROM CADCONV WHERE CONVENIO = 11"},
        {"2025", 1, P::ConvenioAditivo, "TERMO", "3", 0, "CONV_202508_00003.PDF", "",
         "SELECT NOME_ARQDIGITAL_TCE FROM CADCONVADITAMENTO"},
        {"2025", 2, P::Comissao, "CODCOMISS", "1", 0, "CMPLIC_202301_12202.PDF",
         "Para formar o nome do arquivo PDF, é utilizado o campo Portaria!\rO tamanho definido no APLIC é de 5 algarismos!\r"
         "Verifique, pois para esse registro o campo PORTARIA está incompatível !",
         "SELECT NOME_ARQDIGITAL_TCE FROM COMISSAO WHERE CODCOMISS = 1"},
        {"2025", 3, P::Programa, "PROGRAMA", "0010", 0, "PEOA_202512_00010.PDF", "",
         "SELECT NOME_ARQDIGITAL_TCE FROM PPA_PROGRAMA"},
        {"2026", 3, P::Programa2026, "PROGRAMA", "0010", 0, "PEOA_202612_00010.PDF", "",
         "SELECT NOME_ARQDIGITAL_TCE FROM PLA_PPAPROG"},
        {"2025", 4, P::EncerraConta, "CONTA", "12345-6", 132, "CCBCOID_202512_12345.PDF", "",
         "SELECT NOME_ARQDIGITAL_TCE FROM ZOVEV_DESCON_DOC WHERE TIPODOC = 132"},
        {"2025", 5, P::ExtratoConta, "CONTA", "98765-4", 900, "CNBCO_202512_00001.PDF", "",
         "SELECT NOME_ARQDIGITAL_TCE FROM ZOVEV_DESCON_DOC WHERE CONTA = '98765-4' AND TIPODOC = 900"},
        {"2025", 5, P::ExtratoConta, "CONTA", "12345-6", 901, "CNBCO_202512_00002.PDF", "",
         "SELECT NOME_ARQDIGITAL_TCE FROM ZOVEV_DESCON_DOC WHERE CONTA = '12345-6' AND TIPODOC = 901"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Must precede Buscar, which chooses the programmes' page by the exercise.
        exercicio = QString::fromLatin1(c.exercicio);
        auto t = tela();
        busca(*t, c.tipo);
        ASSERT_TRUE(t->Abas()->isTabVisible(c.pagina));
        EXPECT_EQ(t->Abas()->tabText(c.pagina),
                  c.pagina == P::Programa2026 ? QStringLiteral("Programa") : t->Abas()->tabText(c.pagina));
        int r = -1;
        TClientDataSet* l = t->lista(c.pagina);
        for (int i = 0; i < l->recordCount(); ++i) {
            const bool conta
                = l->valueAt(i, l->fieldIndex(QString::fromLatin1(c.campo))).toStringOrEmpty() == QString::fromUtf8(c.valor);
            // With tipodoc 0 the test stops at the first operand, so TIPODOC is not looked up on
            // pages that may lack the field.
            const bool tipo = !c.tipodoc || l->valueAt(i, l->fieldIndex(QStringLiteral("TIPODOC"))).toInt() == c.tipodoc;
            if (conta && tipo)
                r = i;
        }
        ASSERT_GE(r, 0);
        t->IniciaEdicao(c.pagina, r);
        ASSERT_TRUE(t->painel(c.pagina)->isVisible());
        // The list is locked while a record is being edited; Confirmar unlocks it again.
        EXPECT_FALSE(t->grade(c.pagina)->isEnabled());
        // Clearing here makes the count below cover only the messages raised while choosing the
        // file.
        rec.limpa();
        t->EscolherArquivo(c.pagina);
        EXPECT_EQ(t->campoNome(c.pagina)->text(), QString::fromUtf8(c.nome));
        if (*c.aviso) {
            ASSERT_EQ(rec.quantidade(), 1);
            // The whole text is compared, including the \r between its lines.
            EXPECT_EQ(rec.ultima().texto, QString::fromUtf8(c.aviso));
        } else {
            EXPECT_TRUE(rec.vazio()) << rec.textos().join('|').toStdString();
        }
        rec.limpa();
        t->Confirmar(c.pagina);
        EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
        EXPECT_FALSE(t->painel(c.pagina)->isVisible());
        EXPECT_TRUE(t->grade(c.pagina)->isEnabled());
        // The name shown in the panel must also be the one stored. Queries without a WHERE rely on
        // the table holding a single row.
        EXPECT_EQ(valor(c.consulta).toStringOrEmpty(), QString::fromUtf8(c.nome));
    }
    // the PDF went to the database, typed by its extension where the page stores only there
    EXPECT_EQ(valor("SELECT ARQDIGITAL FROM COMISSAO WHERE CODCOMISS = 1").toBytes(), pdf);
    EXPECT_EQ(valor("SELECT TPARQDIGITAL FROM COMISSAO WHERE CODCOMISS = 1").toString(), QStringLiteral("PDF"));
    // The 2025 and 2026 cases edited the same programme, yet each table must hold its own copy of
    // the PDF.
    EXPECT_EQ(valor("SELECT ARQDIGITAL FROM PLA_PPAPROG").toBytes(), pdf);
    EXPECT_TRUE(valor("SELECT ARQDIGITAL FROM PPA_PROGRAMA").toBytes() == pdf);
    // the decree-appointed commission is not listed
    exercicio = QStringLiteral("2025");
    auto t = tela();
    busca(*t, 2);
    EXPECT_EQ(t->lista(P::Comissao)->recordCount(), 1);
}

TEST_F(RelacionarPDFTest, ReativacaoExigeDataEExtratoPesquisaPorConta)
{
    auto t = tela();
    busca(*t, 6);
    ASSERT_EQ(t->lista(P::ReativaConta)->recordCount(), 2);
    // Takes the first row listed for the account; the final query expects it to be document type
    // 134.
    t->IniciaEdicao(P::ReativaConta, linha(*t, P::ReativaConta, "CONTA", "12345-6"));
    rec.limpa();
    // Without a reactivation date the choice is refused: one message, and the name stays empty.
    t->EscolherArquivo(P::ReativaConta);
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Informar a Data de Reativação da Conta"));
    EXPECT_TRUE(t->campoNome(P::ReativaConta)->text().isEmpty());
    t->campoDataReativacao()->setFocus();
    t->campoDataReativacao()->setCursorPosition(0);
    // Typed key by key from position 0, as a user would, day first: 10072025 is 10 July 2025. The
    // name then takes 202507 from this date, not month 12 as on the closing page.
    QTest::keyClicks(t->campoDataReativacao(), QStringLiteral("10072025"));
    t->EscolherArquivo(P::ReativaConta);
    EXPECT_EQ(t->campoNome(P::ReativaConta)->text(), QStringLiteral("CCBCOR_202507_12345.PDF"));
    t->Confirmar(P::ReativaConta);
    EXPECT_EQ(valor("SELECT DT_REATIVACAO FROM ZOVEV_DESCON_DOC WHERE TIPODOC = 134").toDate(), QDate(2025, 7, 10));

    // the search field belongs to the statements only
    t->CbTipoArquivo()->setCurrentIndex(5);
    EXPECT_TRUE(t->EdtPesquisa()->isVisible());
    // "876" lies inside 98765-4 and nowhere in 12345-6, so the search must match in the middle of
    // the number.
    t->EdtPesquisa()->setText(QStringLiteral("876"));
    t->Buscar();
    ASSERT_EQ(t->lista(P::ExtratoConta)->recordCount(), 2);
    EXPECT_EQ(t->lista(P::ExtratoConta)->valueAt(0, 0).toString(), QStringLiteral("98765-4"));
    // Leaving the statements hides the field and also empties it, so an old search text cannot
    // linger unseen.
    t->CbTipoArquivo()->setCurrentIndex(4);
    EXPECT_FALSE(t->EdtPesquisa()->isVisible());
    EXPECT_TRUE(t->EdtPesquisa()->text().isEmpty());
}

TEST_F(RelacionarPDFTest, LinhaDaContaNasceNoDuploCliqueEGradeNaoExclui)
{
    auto t = tela();
    busca(*t, 4);
    // one row per closing document type of the closed account only
    ASSERT_EQ(t->lista(P::EncerraConta)->recordCount(), 3);
    QTableView* g = t->grade(P::EncerraConta);
    g->setFocus();
    // Ctrl+Delete on the focused grid must neither remove the row nor leave a pending change in
    // the dataset.
    QTest::keyClick(g, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(t->lista(P::EncerraConta)->recordCount(), 3);
    EXPECT_FALSE(t->lista(P::EncerraConta)->hasChanges());

    // Emits the signal directly, which tests the connection to the edit panel without depending on
    // mouse coordinates.
    Q_EMIT g->doubleClicked(g->model()->index(0, 0));
    ASSERT_TRUE(t->painel(P::EncerraConta)->isVisible());
    t->Cancelar(P::EncerraConta);
    EXPECT_FALSE(t->painel(P::EncerraConta)->isVisible());
    // Opening the panel already inserted the row for this account and type, and Cancelar leaves it
    // there, with its name still null.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZOVEV_DESCON_DOC WHERE CONTA = '12345-6' AND TIPODOC = 131").toInt(), 1);
    EXPECT_TRUE(valor("SELECT NOME_ARQDIGITAL_TCE FROM ZOVEV_DESCON_DOC WHERE TIPODOC = 131").isNull());

    // a title click sorts the list, a second one reverses it
    busca(*t, 0);
    QTableView* gc = t->grade(P::Convenio);
    const int colNum = 2; // "Nro Convênio"
    // The click goes to the header's viewport, five pixels inside the section, at a position that
    // accounts for scrolling.
    QTest::mouseClick(gc->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(gc->horizontalHeader()->sectionViewportPosition(colNum) + 5, 5));
    const QString a = t->lista(P::Convenio)->valueAt(0, t->lista(P::Convenio)->fieldIndex("NUMCONV")).toString();
    QTest::mouseClick(gc->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(gc->horizontalHeader()->sectionViewportPosition(colNum) + 5, 5));
    const QString b = t->lista(P::Convenio)->valueAt(0, t->lista(P::Convenio)->fieldIndex("NUMCONV")).toString();
    // The two agreement numbers differ, so reversing the order must change the first row,
    // whichever direction the first click sorts in.
    EXPECT_NE(a, b);

    // viewing a record without a document
    t->IniciaEdicao(P::Convenio, 0);
    rec.limpa();
    t->Visualizar(P::Convenio);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Nenhum arquivo encontrado para ser visualizado!"));
}

TEST_F(RelacionarPDFTest, IntegradoSoNasPaginasComServicoDeArquivos)
{
    HttpStub stub;
    stub.on("GET", "/api/files/cadastros", HttpStubResponse::json(200, QJsonArray{}));
    stub.on("POST", "/api/files/cadastros", HttpStubResponse::json(200, QJsonObject{{"cod_cad", 900}, {"cod_pas", 901}}));
    // The integration is switched on by these rows, which must exist before the module below is
    // created.
    sql("INSERT INTO INTEGRACAO (SISTEMA, CAMPO, VALOR, FK_EMPRESA) VALUES ('DB_ANEXOS', 'INTEGRADO', 'S', -1)");
    for (const char* campo : {"URL_API", "URL_BASE"}) {
        // Both addresses point to the local stub; they are bound as parameters because its address
        // is known only at run time.
        fb::Transaction tr(*att);
        tr.execute(QStringLiteral("INSERT INTO INTEGRACAO (SISTEMA, CAMPO, VALOR, FK_EMPRESA) VALUES ('DB_ANEXOS', ?, ?, -1)"),
                   {fb::Value(campo), fb::Value(stub.baseUrl())});
        tr.commit();
    }
    TIntegraEntradas e;
    e.entrada = [this] {
        TFluxoZEVAEntrada r;
        r.conexao = db.params();
        r.login = QStringLiteral("maria");
        return r;
    };
    e.exercicio = [] { return QStringLiteral("2026"); };
    TdmIntegra integra(e);
    TRelacionarPDFContexto c;
    c.conexao = conn.get();
    c.integra = &integra;
    c.exercicio = [] { return QStringLiteral("2026"); };
    {
        // The dialog lives in an inner block so that it is gone before the integration module it
        // points to.
        P t(nullptr, c);
        t.show();
        // The title and the anexosAPI flags are checked only after the module's background work
        // has ended.
        integra.aguardaSegundoPlano();
        EXPECT_EQ(t.windowTitle(), QStringLiteral("ZOV - EV (integrado com API de Arquivos)"));
        for (P::Pagina p : {P::Convenio, P::ConvenioAditivo, P::EncerraConta, P::ExtratoConta, P::ReativaConta})
            EXPECT_TRUE(t.anexo(p)->anexosAPI()) << int(p);
        for (P::Pagina p : {P::Comissao, P::Programa, P::Programa2026})
            EXPECT_FALSE(t.anexo(p)->anexosAPI()) << int(p);

        // a commission keeps its PDF in the database even so
        stub.clearLog();
        t.CbTipoArquivo()->setCurrentIndex(2);
        t.Buscar();
        t.IniciaEdicao(P::Comissao, 0);
        t.EscolherArquivo(P::Comissao);
        t.Confirmar(P::Comissao);
        EXPECT_EQ(valor("SELECT ARQDIGITAL FROM COMISSAO WHERE CODCOMISS = 1").toBytes(), pdf);
        // The log was cleared before the edit, so an empty result means that confirming the
        // commission uploaded nothing.
        EXPECT_TRUE(stub.requestsTo("POST", "/api/files/arquivos").isEmpty());
    }
    // Lets remaining background work finish while the module and the stub still exist.
    integra.aguardaSegundoPlano();
}

// Renders the screen to a PNG when ORVEK_CAPTURA names the file (looked at by hand).
TEST_F(RelacionarPDFTest, Captura)
{
    const QString arquivo = qEnvironmentVariable("ORVEK_CAPTURA");
    if (arquivo.isEmpty())
        GTEST_SKIP() << "ORVEK_CAPTURA não definido";
    auto t = tela();
    t->resize(900, 560);
    busca(*t, 0);
    t->grade(P::Convenio)->selectRow(0);
    t->IniciaEdicao(P::Convenio, 0);
    t->EscolherArquivo(P::Convenio);
    // Runs the event loop for a moment so that pending painting is done before the grab.
    QTest::qWait(200);
    EXPECT_TRUE(t->grab().save(arquivo));
    // and the window a downloaded PDF is shown in
    TfrmVisualizarArquivo v(t.get());
    ASSERT_TRUE(v.carrega(dir.filePath(QStringLiteral("oficio.pdf")))) << v.erro().toStdString();
    v.show();
    QTest::qWait(300);
    // replace() changes the string in place, hence the copy. The name must contain ".png" for the
    // second image to get its own file: tela.png gives tela_visualizador.png.
    EXPECT_TRUE(v.grab().save(QString(arquivo).replace(QStringLiteral(".png"), QStringLiteral("_visualizador.png"))));
}

} // namespace

} // namespace teste_frmrelacionapdf
