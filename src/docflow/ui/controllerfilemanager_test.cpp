/*
 * Runs the controller against a local HTTP stub in place of the file server and checks both the
 * requests sent and the tables filled. The configuration and TServer are global, so the fixture
 * resets them before and after each case to keep one case from affecting the next. The last case
 * drives the real window from a timer, because the manager's Start call does not return while the
 * modal window is open.
 */
#include "controllerfilemanager.h"
#include "filecontrol.h"

#include "support/servidorhttpteste.h"

#include "support/mensagensteste.h"
#include "docflow/filemanager/filemanager.h"
#include "docflow/filemanager/filemanagerconfig.h"
#include "docflow/filemanager/fileserver.h"
#include "docflow/tramova/tramovaconfig.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_controllerfilemanager {

namespace {

// googletest builds a new fixture for each case, so every case has its own stub with no routes and
// a request count of zero. The stub is a member and therefore exists before SetUp asks for its
// address.
class ServidorArquivos : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TFileManagerConfig& c = TFileManagerConfig::GetInstance();
        c.reinicia();
        // Both addresses lead to the stub, under different prefixes, so a route has to be
        // registered with its full path, such as /api/files/cadastros/10.
        c.setFileServerURL(stub.baseUrl() + QStringLiteral("api/files"));
        c.setAuthServerURL(stub.baseUrl() + QStringLiteral("api/auth"));
        c.setAccessToken(QStringLiteral("Bearer tok"));
        TServer::Libera();
    }
    void TearDown() override
    {
        // Undoes what a case changed in the global objects, such as the upload limit or the
        // sub-folder setting, even when an ASSERT has ended the case early.
        TServer::Libera();
        TFileManagerConfig::GetInstance().reinicia();
    }
    HttpStub stub;
};

using ControllerTest = ServidorArquivos;

} // namespace

TEST(ControllerPreparaTest, TabelaComErrorGanhaSoOField)
{
    // The table starts with "error" but without "field", so just the second may be added, behind
    // the columns it already has.
    TMemTable t(QStringList{QStringLiteral("cod_pas"), QStringLiteral("error")});
    // The row is there to show that preparing a table also empties it.
    t.append(QJsonObject{{"cod_pas", 1}});
    TFileManagerController::PreparaTabela(t);
    EXPECT_EQ(t.campos(), (QStringList{QStringLiteral("cod_pas"), QStringLiteral("error"), QStringLiteral("field")}));
    EXPECT_TRUE(t.isEmpty());
    TControllerFileManager c;
    // The constructor prepares its tables itself; a count of exactly 1 rules out both a missing
    // and a doubled column.
    for (TMemTable* m : {&c.mtCadastro(), &c.mtPastas(), &c.mtArquivos()}) {
        EXPECT_EQ(m->campos().count(QStringLiteral("error")), 1);
        EXPECT_EQ(m->campos().count(QStringLiteral("field")), 1);
    }
}

// The same 404 is read in two ways: as an error for the register, and as an empty list for the
// files.
TEST_F(ControllerTest, CadastroInexistenteEhErroPastasEArquivosToleram404)
{
    stub.on("GET", "/api/files/cadastros/42", HttpStubResponse::json(404, QJsonObject{{"error", "Cadastro não encontrado"}}));
    stub.on("GET", "/api/files/pastas/9/arquivos", HttpStubResponse::json(404, QJsonObject{{"error", "vazio"}}));
    TControllerFileManager c;
    EXPECT_TRUE(c.GetRegister(QStringLiteral("42"))->IsNotSuccess());
    // A leftover row: the table must be empty afterwards, holding neither this row nor one made
    // from the error body.
    c.mtArquivos().append(QJsonObject{{"cod_arq", 1}});
    const IResponse r = c.GetFiles(QStringLiteral("9"));
    EXPECT_TRUE(r->IsSuccess()) << r->GetMensagem().toStdString();
    EXPECT_TRUE(c.mtArquivos().isEmpty());
}

// The order of the calls matters: GetMainFolder takes code 10 from the register loaded just
// before, and without it the request would miss the /cadastros/10/pastas route.
TEST_F(ControllerTest, PastaRaizDoCadastroCarregadoESubpastas)
{
    stub.on("GET", "/api/files/cadastros/10",
            HttpStubResponse::json(200, QJsonObject{{"cod_cad", 10}, {"tabela_cad", "ZOVEV_LEI"}}));
    stub.on("GET", "/api/files/cadastros/10/pastas",
            HttpStubResponse::json(200, QJsonArray{QJsonObject{{"cod_pas", 100}, {"descr_pas", "Leis"}, {"raiz_pas", "S"}}}));
    stub.on("GET", "/api/files/pastas/100/subpastas",
            HttpStubResponse::json(200, QJsonArray{QJsonObject{{"cod_pas", 101}}, QJsonObject{{"cod_pas", 102}}}));
    TControllerFileManager c;
    ASSERT_TRUE(c.GetRegister(QStringLiteral("10"))->IsSuccess());
    // Asked for in capitals although the server sent tabela_cad, so this also checks that field
    // names are found regardless of case.
    EXPECT_EQ(c.mtCadastro().texto(0, QStringLiteral("TABELA_CAD")), QStringLiteral("ZOVEV_LEI"));
    ASSERT_TRUE(c.GetMainFolder()->IsSuccess());
    EXPECT_EQ(stub.requests().last().queryValue("raiz"), QStringLiteral("S"));
    EXPECT_EQ(c.mtPastas().texto(0, QStringLiteral("cod_pas")), QStringLiteral("100"));
    ASSERT_TRUE(c.GetSubFolders(QStringLiteral("100"))->IsSuccess());
    // Two rows and not three: the sub-folders replace the root folder loaded before them.
    EXPECT_EQ(c.mtPastas().recordCount(), 2);

    TFileManagerConfig::GetInstance().setShowSubPastas(false);
    // The count taken before the call is compared with the one after it, because an empty table
    // alone would not show that no request went out.
    const int antes = stub.count();
    const IResponse r = c.GetSubFolders(QStringLiteral("100"));
    EXPECT_TRUE(r->IsSuccess());
    EXPECT_TRUE(c.mtPastas().isEmpty());
    EXPECT_EQ(stub.count(), antes) << "nothing is sent";
}

TEST_F(ControllerTest, NovaPastaLevaLimiteEPermissoes)
{
    stub.on("POST", "/api/files/pastas/100",
            HttpStubResponse::json(200, QJsonObject{{"cod_pas", 555}, {"descr_pas", "Anexos"}, {"abrir_pas", "S"}}));
    // Five bytes more than 5 * 1048576, so the value 5 expected below also checks that the
    // remainder is dropped.
    TServer::GetInstance()->Arquivo().SetMaxFileSize(5242885);
    TControllerFileManager c;
    // Put in by hand to stand for a loaded register; CreateFolder takes cod_cad_pas from it.
    c.mtCadastro().append(QJsonObject{{"cod_cad", 10}});
    // Two permissions are given, so the other three have to arrive as "N".
    const IResponse r = c.CreateFolder(QStringLiteral("100"), QStringLiteral("Anexos"),
                                       unsigned(TFolderPermission::OPEN) | unsigned(TFolderPermission::UPLOAD));
    ASSERT_TRUE(r->IsSuccess()) << r->GetMensagem().toStdString();
    const QJsonObject enviado = stub.requestsTo("POST", "/api/files/pastas/100").last().json();
    EXPECT_EQ(enviado.value("file_size_pas").toInt(), 5);
    EXPECT_EQ(enviado.value("descr_pas").toString(), QStringLiteral("Anexos"));
    EXPECT_EQ(enviado.value("cod_cad_pas").toInteger(), 10);
    EXPECT_EQ(enviado.value("abrir_pas").toString(), QStringLiteral("S"));
    EXPECT_EQ(enviado.value("upload_pas").toString(), QStringLiteral("S"));
    EXPECT_EQ(enviado.value("alterar_pas").toString(), QStringLiteral("N"));
    EXPECT_EQ(enviado.value("excluir_pas").toString(), QStringLiteral("N"));
    EXPECT_EQ(enviado.value("criar_pas").toString(), QStringLiteral("N"));
    // One row with code 555: the server's answer has taken the place of the row that CreateFolder
    // added before sending.
    ASSERT_EQ(c.mtPastas().recordCount(), 1);
    EXPECT_EQ(c.mtPastas().texto(0, QStringLiteral("cod_pas")), QStringLiteral("555"));
}

TEST_F(ControllerTest, DownloadDeArquivoForaDaListaNaoBaixaNada)
{
    TControllerFileManager c;
    c.mtArquivos().append(QJsonObject{{"cod_arq", 5}, {"nome_arq", "a.pdf"}});
    // The table holds code 5 and code 6 is asked for, so the search ends without a match; that
    // counts as success, and the stub must have seen no request.
    const IResponse r = c.DownloadFile(QStringLiteral("6"));
    EXPECT_TRUE(r->IsSuccess());
    EXPECT_EQ(stub.count(), 0);
}

TEST_F(ControllerTest, DownloadRecusadoViraErroNaResposta)
{
    // The 500 comes back from TServer as an exception, since DownloadFile adds errors to its
    // response nowhere but in its catch blocks. The test checks that it ends there and does not
    // reach the caller.
    stub.on("GET", "*", HttpStubResponse::json(500, QJsonObject{{"error", "indisponível"}}));
    TControllerFileManager c;
    c.mtArquivos().append(QJsonObject{{"cod_arq", 5}, {"nome_arq", "a.pdf"}, {"descricao_arq", "A"}});
    const IResponse r = c.DownloadFile(QStringLiteral("5"));
    EXPECT_TRUE(r->IsNotSuccess());
    EXPECT_FALSE(r->GetMensagem().isEmpty());
}

// The whole window path: the manager opens the register behind the wait window, the window
// lists the root folder, and a click on a folder row opens it.
TEST_F(ServidorArquivos, JanelaAbreOCadastroENavegaPelasPastas)
{
    // Records the message boxes, so that the check near the end can fail the case if one came up
    // and print its text.
    MensagemRecorder rec;
    InstalaFileManagerUi();
    stub.on("GET", "/api/files/cadastros/10", HttpStubResponse::json(200, QJsonObject{{"cod_cad", 10}}));
    stub.on("GET", "/api/files/cadastros/10/pastas",
            HttpStubResponse::json(200, QJsonArray{QJsonObject{{"cod_pas", 100}, {"descr_pas", "Raiz"}}}));
    // The root folder grants every permission, while folder 101 further down grants opening alone.
    // That difference is what the check on the upload button relies on.
    const QJsonObject todas{{"cod_pas", 100},   {"alterar_pas", "S"}, {"excluir_pas", "S"},
                            {"abrir_pas", "S"}, {"criar_pas", "S"},   {"upload_pas", "S"}};
    stub.on("GET", "/api/files/pastas/100", HttpStubResponse::json(200, todas));
    stub.on(
        "GET", "/api/files/pastas/100/subpastas",
        HttpStubResponse::json(
            200, QJsonArray{QJsonObject{
                     {"cod_pas", 101}, {"descr_pas", "Leis"}, {"abrir_pas", "S"}, {"dta_inc_pas", "2026-01-10T09:00:00"}}}));
    // The second file names folder 999 as its own although it comes in the list of folder 100; the
    // window has to leave it out, so primeiraLista holds just the first.
    stub.on("GET", "/api/files/pastas/100/arquivos",
            HttpStubResponse::json(200, QJsonArray{QJsonObject{{"cod_arq", 5},
                                                               {"cod_pas_arq", 100},
                                                               {"nome_arq", "lei.pdf"},
                                                               {"descricao_arq", "Lei municipal 1.234"},
                                                               {"tamanho_arq", 20480},
                                                               {"download_arq", "S"},
                                                               {"alterar_arq", "S"},
                                                               {"excluir_arq", "S"},
                                                               {"dta_inc_arq", "2026-02-03T10:00:00.000"}},
                                                   QJsonObject{{"cod_arq", 6},
                                                               {"cod_pas_arq", 999},
                                                               {"nome_arq", "outra.pdf"},
                                                               {"descricao_arq", "De outra pasta"}}}));
    stub.on("GET", "/api/files/pastas/101", HttpStubResponse::json(200, QJsonObject{{"cod_pas", 101}, {"abrir_pas", "S"}}));
    stub.on("GET", "/api/files/pastas/101/subpastas", HttpStubResponse::json(200, QJsonArray{}));
    stub.on("GET", "/api/files/pastas/101/arquivos", HttpStubResponse::json(200, QJsonArray{}));

    QStringList primeiraLista;
    QString caminhoRaiz, caminhoLeis;
    // Starts as true so that the final check fails if the timer code never got to read the button.
    bool uploadVisivelNaSubpasta = true;
    // Start blocks until the window closes, so the steps of the user are prepared beforehand. The
    // modal window runs its own event loop, in which this timer fires every 20 ms.
    auto* t = new QTimer;
    t->setInterval(20);
    QObject::connect(t, &QTimer::timeout, [&, t] {
        // While no modal window is open, or another one such as the wait window is in front, the
        // cast gives null and the next tick tries again.
        auto* w = qobject_cast<TFrmFileControl*>(QApplication::activeModalWidget());
        if (!w)
            return;
        // Stopped before anything else: qWaitFor below runs the event loop, and a timer still
        // running would enter this code a second time.
        t->stop();
        t->deleteLater();
        caminhoRaiz = w->lblCurrentPath->text();
        for (TFrameFileManagerBase* f : w->Linhas()) {
            if (auto* p = qobject_cast<TFramePasta*>(f))
                primeiraLista << QStringLiteral("pasta:") + p->lblFolderName->text();
            if (auto* a = qobject_cast<TFrameArquivo*>(f))
                primeiraLista << QStringLiteral("arquivo:") + a->lblFileName->text();
        }
        // A real mouse click on the first row, so the path from the row's label to opening the
        // folder is covered as well.
        if (auto* p = qobject_cast<TFramePasta*>(w->Linhas().value(0)))
            QTest::mouseClick(p->lblFolderName, Qt::LeftButton);
        // checked below through the path read right after
        (void)QTest::qWaitFor([&] { return w->lblCurrentPath->text().endsWith(QStringLiteral("Leis")); }, 5000);
        // Read before the window is closed, because w must not be used once Start has returned.
        caminhoLeis = w->lblCurrentPath->text();
        uploadVisivelNaSubpasta = !w->btnUpload->isHidden();
        // Closes the window and lets Start return; without it the case would hang.
        w->reject();
    });
    t->start();

    {
        IFileManager m = TFileManagerUtils::GetNew(5, false);
        // Set again after GetNew, so that these are the address and token in force when Start
        // sends its first request.
        TFileManagerConfig::GetInstance().setFileServerURL(stub.baseUrl() + QStringLiteral("api/files"));
        TFileManagerConfig::GetInstance().setAccessToken(QStringLiteral("Bearer tok"));
        m->Start(QStringLiteral("10"), QString());
        // The manager reports the folder that was open when the window closed, not the root it
        // started from.
        EXPECT_EQ(m->GetCurrentFolder(), QStringLiteral("101"));
    }
    EXPECT_EQ(caminhoRaiz, QStringLiteral("Arquivos"));
    // Compares the order too: folders come before files. The file row shows its description, not
    // its name lei.pdf.
    EXPECT_EQ(primeiraLista, (QStringList{QStringLiteral("pasta:Leis"), QStringLiteral("arquivo:Lei municipal 1.234")}));
    EXPECT_EQ(caminhoLeis, QStringLiteral("Arquivos > Leis"));
    EXPECT_FALSE(uploadVisivelNaSubpasta) << "the sub-folder does not allow uploads";
    EXPECT_EQ(rec.quantidade(), 0) << (rec.quantidade() ? rec.ultima().texto.toStdString() : std::string());
    // Takes the window factory out again, since it is registered globally and would stay in place
    // for later cases.
    RegistraFabricaFileManager(nullptr);
}

} // namespace teste_controllerfilemanager
