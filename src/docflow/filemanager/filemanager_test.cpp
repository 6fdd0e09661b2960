/*
 * Runs the document manager and the layers below it against an HTTP stub that hands out prepared
 * answers and logs what was asked. Cases built on the fixture point the shared configuration at
 * the stub, register answers by method and path, call the code, then check both the result and the
 * logged requests. Most managers here are in console mode, with plain objects standing in for
 * upload rows. The last case goes through the window mode instead, using a recording window and a
 * controller whose tables the case fills. Configuration, server object and window factory are
 * shared by the whole process, so a case has to set them up itself and must not leave its own
 * factory behind.
 */
#include "docflow/filemanager/filemanager.h"
#include "docflow/filemanager/filemanagerconfig.h"
#include "docflow/filemanager/filemanagerrequest.h"
#include "docflow/filemanager/functions.h"

#include "docflow/tramova/tramovaconfig.h"
#include "docflow/tramova/tramovaerror.h"

#include "support/servidorhttpteste.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_filemanager {

namespace {

// GoogleTest builds a new fixture object for each case, so the stub and the temporary folder start
// out new every time, while the configuration and TServer outlive the case and are reset in SetUp.
class FileApiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TFileManagerConfig& c = TFileManagerConfig::GetInstance();
        c.reinicia();
        // The base address must end in a slash, since the path is appended without one and the
        // stub's routes begin with "/api/files".
        c.setFileServerURL(stub.baseUrl() + QStringLiteral("api/files"));
        c.setAuthServerURL(stub.baseUrl() + QStringLiteral("api/auth"));
        // Given without a scheme on purpose: requests then carry "bearer velho". The refresh token
        // below has its scheme already and goes out as "Bearer ref", so a case can tell from the
        // header which of the two was used.
        c.setAccessToken(QStringLiteral("velho"));
        c.setRefreshToken(QStringLiteral("Bearer ref"));
        TTramovaConfig::GetInstance().setFallbackAccount(QString(), QString());
        TServer::Libera();
    }
    // Writes a real file and returns its path. The QFile closes as the function returns, so the
    // whole content is on disk before the caller measures or sends it. A second call with the same
    // name overwrites the first file, which is why cases with several rows pass distinct names.
    QString arquivo(const QByteArray& conteudo, const QString& nome = QStringLiteral("ata.pdf"))
    {
        const QString p = dir.filePath(nome);
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(conteudo);
        return p;
    }
    HttpStub stub;
    QTemporaryDir dir;
};

TEST(FileManagerFunctions, FormatFileSize)
{
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    // The values sit on the edges: 1024 still prints as bytes, while 1025 / 1024 = 1.001 prints as
    // "1 KB" with no decimals. 1536 / 1024 = 1.5 shows the Brazilian comma, and 20000000 / 1048576
    // = 19.07 shows the rounding to two places.
    const struct
    {
        qint64 n;
        const char* texto;
    } casos[] = {
        {0, "0 Bytes"}, {1024, "1024 Bytes"}, {1025, "1 KB"}, {1536, "1,5 KB"}, {20000000, "19,07 MB"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TFunctions::FormatFileSize(c.n, br), QString::fromUtf8(c.texto)) << c.n;
}

TEST(FileManagerConfigTest, TokensGuardamOEsquema)
{
    TFileManagerConfig& c = TFileManagerConfig::GetInstance();
    c.reinicia();
    // A token without a scheme gets "bearer " in front; one that brings its own scheme keeps it,
    // capital letter included.
    c.setAccessToken(QStringLiteral("abc"));
    EXPECT_EQ(c.AccessToken(), QStringLiteral("bearer abc"));
    c.setAccessToken(QStringLiteral("Bearer xyz"));
    EXPECT_EQ(c.AccessToken(), QStringLiteral("Bearer xyz"));
    // A blank token is ignored, so the previous one stays in force.
    c.setAccessToken(QStringLiteral("  "));
    EXPECT_EQ(c.AccessToken(), QStringLiteral("Bearer xyz"));
}

TEST(FileManagerModels, NomeDoArquivo)
{
    TGrArquivo a;
    // The name is lowered, loses its accents and gets underscores for spaces and hyphens, but
    // Extension() keeps the case it was given.
    a.setNome(QStringLiteral("Relatório Anual-Câmara.PDF"));
    EXPECT_EQ(a.Nome(), QStringLiteral("relatorio_anual_camara.pdf"));
    EXPECT_EQ(a.Extension(), QStringLiteral(".PDF"));
    // A name without an extension takes the one remembered from the previous call, unlowered:
    // "contrato" becomes "contrato.PDF".
    a.setNome(QStringLiteral("contrato"));
    EXPECT_EQ(a.Nome(), QStringLiteral("contrato.PDF"));
}

TEST_F(FileApiTest, EnderecoConsultaE404)
{
    stub.on("GET", "/api/files/cadastros/7", HttpStubResponse::json(404, QJsonObject{{"error", "Registro não encontrado"}}));
    IResponse r = TResponse::New();
    TFileManagerRequest req(r);
    req.Resource(QStringLiteral("cadastros/7")).AddQueryParam("a", "1").AddQueryParam("b", "x y");
    // The address is compared with the space still raw; the stub reads the same "x y" back from
    // the query, so the value survives the trip.
    EXPECT_EQ(req.Endereco(), stub.baseUrl() + QStringLiteral("api/files/cadastros/7?a=1&b=x y"));
    // The argument decides what a 404 means: with true it counts as success, with false it is a
    // failure whose message is the "error" text of the body.
    EXPECT_TRUE(req.Get(true));
    EXPECT_TRUE(r->IsSuccess());
    EXPECT_FALSE(req.Get(false));
    EXPECT_EQ(r->GetMensagem(), QStringLiteral("Registro não encontrado"));
    // One request for each Get: unlike a 403, a 404 sets off no token renewal.
    ASSERT_EQ(stub.count(), 2);
    EXPECT_EQ(stub.requests()[0].queryValue("b"), QStringLiteral("x y"));
    EXPECT_EQ(stub.requests()[0].header("Authorization"), QByteArray("bearer velho"));
}

TEST_F(FileApiTest, ErroSemTextoNaoPassaPorSucesso)
{
    // The body is HTML, so there is no "error" field to read. The answer must still be a failure,
    // and its message must at least name the status.
    stub.on("DELETE", "/api/files/cadastros/9", HttpStubResponse::raw(500, "<html>erro</html>", "text/html"));
    IResponse r = TCadastro().DeleteRegister(QStringLiteral("9"));
    EXPECT_TRUE(r->IsNotSuccess());
    EXPECT_TRUE(r->GetMensagem().contains(QStringLiteral("500")));
}

TEST_F(FileApiTest, RenovaOTokenUmaVez)
{
    stub.on("GET", "/api/auth/refresh", HttpStubResponse::json(200, QJsonObject{{"access", "novo"}}));
    // Answers for the same route are served in the order they are registered: the first try gets
    // the 403, the repeat gets the 200.
    stub.on("GET", "/api/files/pastas/5", HttpStubResponse::json(403, QJsonObject{{"error", "expirado"}}));
    stub.on("GET", "/api/files/pastas/5",
            HttpStubResponse::json(200, QJsonObject{{"alterar_pas", "S"}, {"excluir_pas", "N"}}));
    // The mask must equal UPDATE exactly: "S" grants, "N" does not, and permissions absent from
    // the answer add no bit.
    EXPECT_EQ(TPasta().GetFolderPermisions(QStringLiteral("5")), unsigned(TFolderPermission::UPDATE));
    // The three are the refused request, the renewal sent with the refresh token, and the repeat
    // sent with the new access token.
    ASSERT_EQ(stub.count(), 3);
    EXPECT_EQ(stub.requests()[1].header("Authorization"), QByteArray("Bearer ref"));
    EXPECT_EQ(stub.requests()[2].header("Authorization"), QByteArray("bearer novo"));

    // a service that keeps refusing gets one renewal per call, not a loop
    stub.clearLog();
    stub.on("GET", "/api/files/pastas/6", HttpStubResponse::json(403, QJsonObject{{"error", "proibido"}}));
    IResponse r = TResponse::New();
    EXPECT_FALSE(TFileManagerRequest::New(r)->Resource(QStringLiteral("pastas/6")).Get());
    // Two tries and no more: the original and the one after the renewal. The single registered 403
    // serves both, and its text becomes the final message.
    EXPECT_EQ(stub.requestsTo("GET", "/api/files/pastas/6").size(), 2);
    EXPECT_EQ(r->GetMensagem(), QStringLiteral("proibido"));
}

TEST_F(FileApiTest, UploadMultipartELimite)
{
    stub.on("POST", "/api/files/arquivos", HttpStubResponse::json(200, QJsonObject{{"cod_arq", 321}}));
    TFileManager m(true);
    TGrArquivo a = m.NewFile(arquivo("%PDF-1.4 teste"), 44);
    // "%PDF-1.4 teste" is 14 bytes long, so NewFile takes the size from the file on disk.
    EXPECT_EQ(a.Tamanho, 14);
    IResponse r = m.UploadFile(a);
    EXPECT_TRUE(r->IsSuccess()) << r->GetMensagem().toStdString();
    // UploadFile writes the id from the answer's cod_arq into the caller's object, which is why it
    // takes the file by non-const reference.
    EXPECT_EQ(a.Id, 321);
    const HttpStubRequest& req = stub.requests().last();
    ASSERT_NE(req.part("file"), nullptr);
    ASSERT_NE(req.part("json"), nullptr);
    EXPECT_EQ(req.part("file")->body, QByteArray("%PDF-1.4 teste"));
    EXPECT_EQ(QJsonDocument::fromJson(req.part("json")->body).object().value("cod_pas_arq").toInteger(), 44);

    m.SetMaxFileSize(5);
    // The manager multiplies by its own kMegabyte: 5 * 1048577 = 5242885 bytes. The limit lands in
    // the shared server object, not in the manager.
    EXPECT_EQ(TServer::GetInstance()->Arquivo().MaxFileSize(), 5242885);
    // Here the limit is set directly in bytes, with no multiplication, and the manager obeys it on
    // the next upload.
    TServer::GetInstance()->Arquivo().SetMaxFileSize(20000000);
    TGrArquivo grande = a;
    // Only the field grows; the file on disk still has 14 bytes. The check therefore goes by
    // Tamanho: 30000000 is over 20000000, and the message shows the limit as 19,07 MB.
    grande.Tamanho = 30000000;
    stub.clearLog();
    IResponse r2 = m.UploadFile(grande);
    EXPECT_TRUE(r2->GetMensagem().startsWith(QStringLiteral("O tamanho máximo permitido é de 19")));
    // The refusal comes before any request is made.
    EXPECT_EQ(stub.count(), 0);
}

TEST_F(FileApiTest, PastasECadastros)
{
    stub.on("GET", "/api/files/cadastros/3/pastas", HttpStubResponse::json(200, QJsonArray{QJsonObject{{"cod_pas", 30}}}));
    stub.on("GET", "/api/files/pastas/30/relacionamentopastas/31/possuirelacionamento",
            HttpStubResponse::json(200, QJsonObject{}));
    // The father's root folder is looked up first (raiz=S gives 30), then the service is asked
    // whether 30 and 31 are already related. A yes ends in success without a POST, so repeating
    // the call creates no second relation.
    IResponse r = TPasta().MakeRelation(QStringLiteral("3"), QStringLiteral("31"));
    EXPECT_TRUE(r->IsSuccess());
    EXPECT_TRUE(stub.requestsTo("POST", "/api/files/relacionamentopastas").isEmpty());
    EXPECT_EQ(stub.requests().first().queryValue("raiz"), QStringLiteral("S"));

    stub.on("GET", "/api/files/cadastros/4/pastas", HttpStubResponse::json(200, QJsonArray{}));
    // An empty folder list means there is no father folder to relate to, and that becomes an error
    // answer.
    EXPECT_EQ(TPasta().MakeRelation(QStringLiteral("4"), QStringLiteral("31"))->GetMensagem(),
              QStringLiteral("Não foi possível encontrar a pasta pai!"));

    stub.clearLog();
    // A blank id is answered with false on the spot, without asking the service.
    EXPECT_FALSE(TCadastro().RegisterExists(QStringLiteral("  ")));
    EXPECT_EQ(stub.count(), 0);

    stub.on("POST", "/api/files/cadastros/lote", HttpStubResponse::json(400, QJsonObject{{"error", "não"}}));
    QList<TGrCadastro> lote{TFileManagerUtils::GetNewRegister("1", "T", "P")};
    // A refused batch raises nothing and hands back the registers it was given, so the caller
    // can't take a non-empty list as proof of insertion.
    const QList<TGrCadastro> volta = TCadastro().InsertRegisterBatch(lote);
    ASSERT_EQ(volta.size(), 1);
    EXPECT_EQ(volta.first().Origem, QStringLiteral("1"));

    stub.on("POST", "/api/files/cadastros",
            HttpStubResponse::json(200, QJsonObject{{"cod_cad", 8},
                                                    {"cod_pas", 80},
                                                    {"origem_cad", "0"},
                                                    {"tabela_cad", "ZOVEV_PDF"},
                                                    {"descr_pas", "ZOVEV_PDF"}}));
    TGrCadastro c = TFileManagerUtils::GetNewRegister("0", "ZOVEV_PDF", "ZOVEV_PDF");
    TFileManager(true).CreateRegister(c);
    // Both ids come from the answer and are written into the caller's object: cod_cad into the
    // register, cod_pas into its main folder.
    EXPECT_EQ(c.Id, 8);
    EXPECT_EQ(c.MainFolder.Id, 80);
    const QJsonObject enviado = stub.requestsTo("POST", "/api/files/cadastros").last().json();
    // No argument above supplies this value; it is part of what is sent for a register made by
    // GetNewRegister.
    EXPECT_EQ(enviado.value("sistema_cad").toString(), QStringLiteral("ZEVA"));
}

TEST_F(FileApiTest, DownloadsRecusadosNaoViramArquivo)
{
    EXPECT_TRUE(TArquivo::EnderecoDownload(12, true).endsWith(
        QStringLiteral("/api/files/arquivos/12/download?gerar_link_assinatura=S")));
    stub.on("GET", "/api/files/arquivos/12/download", HttpStubResponse::raw(200, "%PDF", "application/pdf"));
    EXPECT_EQ(TFileManager(true).DownloadFile(12, true), QByteArray("%PDF"));
    EXPECT_EQ(stub.requests().last().queryValue("gerar_link_assinatura"), QStringLiteral("S"));

    stub.on("GET", "/api/files/arquivos/13/download", HttpStubResponse::json(500, QJsonObject{{"error", "sem arquivo"}}));
    TGrArquivo a(13, QStringLiteral("x.pdf"));
    a.setExtension(QStringLiteral(".pdf"));
    // The name on disk comes from Descricao plus the extension, not from "x.pdf". Its slash
    // becomes an underscore, so "../fora" ends up as ".._fora.pdf" inside the chosen folder.
    a.Descricao = QStringLiteral("../fora");
    EXPECT_THROW(TArquivo().DownloadFile(a, dir.path()), ETramova);
    // A refused download raises ETramova and leaves no file behind, so the error body is not saved
    // as if it were the document.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    stub.on("GET", "/api/files/arquivos/14/download", HttpStubResponse::raw(200, "%PDF-14", "application/pdf"));
    a.Id = 14;
    TArquivo().DownloadFile(a, dir.path());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral(".._fora.pdf"))));
}

// Upload row without a screen: it counts the start and end calls and keeps the texts it is given.
// The list of removed names belongs to the case and is shared by its rows, which shows the order
// of removal; it must outlive them.
class Linha : public IFrameFileUpload
{
public:
    Linha(const TGrArquivo& a, QList<QString>* removidos) : arquivo(a), rem(removidos) {}
    TGrArquivo& File() override { return arquivo; }
    QString NomeExibido() const override { return arquivo.Nome(); }
    void StartUpload() override { ++inicios; }
    void EndUpload(bool) override { ++fins; }
    void SetErro(const QString& m) override { erro = m; }
    bool Comprimido() const override { return comprimido; }
    void SetComprimido(bool v) override { comprimido = v; }
    void SetTamanho(const QString& t) override { tamanho = t; }
    void Remover() override { rem->append(arquivo.Nome()); }
    TGrArquivo arquivo;
    QList<QString>* rem;
    int inicios = 0, fins = 0;
    QString erro, tamanho;
    bool comprimido = false;
};

TEST_F(FileApiTest, EnvioEsperandoTodosRemoveTodasAsLinhas)
{
    QList<QString> removidos;
    TFileManager m(true);
    EXPECT_EQ(m.UploadFiles(QList<IFrameFileUpload*>{}, true)->GetMensagem(),
              QStringLiteral("Não existe nenhum anexo para enviar"));

    // Answers go out in order, so a.pdf is accepted and b.pdf refused.
    stub.on("POST", "/api/files/arquivos", HttpStubResponse::json(200, QJsonObject{{"cod_arq", 1}}));
    stub.on("POST", "/api/files/arquivos", HttpStubResponse::json(400, QJsonObject{{"error", "duplicado"}}));
    Linha a(m.NewFile(arquivo("a", "a.pdf"), 1), &removidos), b(m.NewFile(arquivo("b", "b.pdf"), 1), &removidos);
    IResponse r = m.UploadFiles(QList<IFrameFileUpload*>{&a, &b}, true);
    EXPECT_EQ(r->GetMensagem(), QStringLiteral("O arquivo b.pdf não foi enviado. Motivo: duplicado"));
    // Both rows are removed, the refused one too, so after a waiting upload the returned message
    // is where the failure can be read.
    EXPECT_EQ(removidos, (QList<QString>{"a.pdf", "b.pdf"}));
}

TEST_F(FileApiTest, CompressaoSoDePdfsAindaNaoComprimidos)
{
    QList<QString> removidos;
    TFileManager m(true);
    stub.on("POST", "/api/files/arquivos/pdf/compress", HttpStubResponse::raw(200, "PDFMENOR", "application/pdf"));
    Linha pdf(m.NewFile(arquivo("%PDF grande", "Ata.PDF"), 1), &removidos);
    Linha pdfx(m.NewFile(arquivo("%PDF", "b.pdfx"), 1), &removidos);
    Linha docx(m.NewFile(arquivo("doc", "c.docx"), 1), &removidos);
    Linha feito(m.NewFile(arquivo("%PDF", "d.pdf"), 1), &removidos);
    // Marks the row as compressed before the call, for the case where there is nothing left to do.
    feito.comprimido = true;
    IResponse r = m.CompressFiles(QList<IFrameFileUpload*>{&pdf, &pdfx, &docx, &feito}, true);
    EXPECT_TRUE(r->IsSuccess()) << r->GetMensagem().toStdString();
    // Two of the four rows reach the service. The count alone doesn't say which; the size checked
    // next confirms Ata.PDF as one of them, upper-case extension and all.
    EXPECT_EQ(stub.requestsTo("POST", "/api/files/arquivos/pdf/compress").size(), 2);
    // 8 is the length of "PDFMENOR": the row now describes the compressed content instead of the
    // original 11 bytes.
    EXPECT_EQ(pdf.arquivo.Tamanho, 8);

    // a refused compression keeps the original file
    stub.on("POST", "/api/files/arquivos/pdf/compress", HttpStubResponse::json(500, QJsonObject{{"error", "falhou"}}));
    Linha outro(m.NewFile(arquivo("%PDF original", "e.pdf"), 1), &removidos);
    // Copied before the call, because the row is passed by pointer and compression may change its
    // file.
    const QString caminho = outro.arquivo.Path;
    r = m.CompressFiles(QList<IFrameFileUpload*>{&outro}, true);
    EXPECT_EQ(r->GetMensagem(), QStringLiteral("O arquivo e.pdf não foi comprimido. Motivo: falhou"));
    EXPECT_EQ(outro.arquivo.Path, caminho);
}

TEST_F(FileApiTest, EnvioEmSegundoPlanoVoltaPelaInterface)
{
    QList<QString> removidos;
    // No shared_ptr owns this manager, so a weak pointer taken from it is empty. The row must be
    // told of its end all the same.
    TFileManager m(true);
    stub.on("POST", "/api/files/arquivos", HttpStubResponse::json(400, QJsonObject{{"error", "recusado"}}));
    Linha a(m.NewFile(arquivo("a", "a.pdf"), 1), &removidos);
    // Without waiting, success only means that the sending was started; the service's refusal
    // reaches the row later.
    EXPECT_TRUE(m.UploadFiles(QList<IFrameFileUpload*>{&a}, false)->IsSuccess());
    QElapsedTimer t;
    t.start();
    // The end of the upload is delivered through the event loop, so events have to be pumped here.
    // The ten-second limit turns a lost callback into a failed check instead of an endless wait.
    while (a.fins == 0 && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(a.inicios, 1);
    EXPECT_EQ(a.fins, 1);
    EXPECT_EQ(a.erro, QStringLiteral("recusado"));
    // In contrast to the waiting upload, the refused row stays and carries its own error.
    EXPECT_TRUE(removidos.isEmpty());
}

// A window and a controller standing in for the real ones.
class Caminho : public IPathControl
{
public:
    void Next(const QString& id, const QString&) override { pilha.append(id); }
    bool Previous() override
    {
        // The first folder is never popped: with one entry left the call returns false and
        // Current() stays the same.
        if (pilha.size() < 2)
            return false;
        pilha.removeLast();
        return true;
    }
    QString Current() const override { return pilha.isEmpty() ? QString() : pilha.last(); }
    QStringList pilha;
};

// Window that records instead of drawing: rows are kept as text, "P:" for folders and "A:" for
// files, in the order they are added. ShowModal only counts and returns at once, so Start comes
// back to the case without a user.
class Janela : public IFileControlWindow
{
public:
    QString componenteDoCampo(const QString&) override { return {}; }
    void focaComponente(const QString&) override {}
    void focaPrimeiroEditavel() override {}
    void SetCallbacks(const TFileControlCallbacks& c) override { cb = c; }
    IPathControl& PathControl() override { return caminho; }
    void ClearFileList() override { linhas.clear(); }
    void AddFolderRow(const QString& n, int, const QJsonObject&, const TFolderRowCallbacks&) override
    {
        linhas.append("P:" + n);
    }
    void AddFileRow(const QString& n, int, const TGrArquivo& a, const TFileRowCallbacks&) override
    {
        linhas.append("A:" + a.Nome());
    }
    void RemoveRow(const QString& n) override { linhas.removeAll(n); }
    void SetUploadVisible(bool v) override { upload = v; }
    void SetNovaPastaVisible(bool v) override { novaPasta = v; }
    void SetRefreshFlag() override {}
    void SetUploadWaitAll(bool) override {}
    void SetUploadFileViewMode(TViewMode) override {}
    void ShowModal(TFilePermissions) override { ++mostrada; }
    bool PerguntaNomePasta(QString&) override { return false; }
    bool Confirma(const QString&) override { return true; }
    void Aguarde(const QString&, const std::function<void()>& f) override
    {
        // Runs the work at once on the same thread and keeps the message of an ETramova, so a
        // failing Start shows up in erro rather than as an exception. Other exception types pass
        // through.
        try {
            f();
        } catch (const ETramova& e) {
            erro = e.mensagem();
        }
    }
    TFileControlCallbacks cb;
    Caminho caminho;
    QStringList linhas;
    bool upload = false, novaPasta = false;
    int mostrada = 0;
    QString erro;
};

// Controller that asks no service: its calls return new answers and the case loads the tables by
// hand.
class Controlador : public IControllerFileManager
{
public:
    TMemTable& mtCadastro() override { return cad; }
    TMemTable& mtPastas() override { return pastas; }
    TMemTable& mtArquivos() override { return arquivos; }
    IResponse GetRegister(const QString&) override { return TResponse::New(); }
    IResponse GetMainFolder() override { return TResponse::New(); }
    IResponse GetSubFolders(const QString&) override
    {
        // Emptied on each call, so no folder rows appear in the list.
        pastas.clear();
        return TResponse::New();
    }
    // Leaves the table as the case loaded it, files of other folders included, so picking out the
    // current folder's files falls to the manager.
    IResponse GetFiles(const QString&) override { return TResponse::New(); }
    IResponse CreateRegister(std::unique_ptr<TGrCadastro>) override { return TResponse::New(); }
    IResponse CreateFolder(const QString&, const QString&, TFolderPermissions) override { return TResponse::New(); }
    IResponse DownloadFile(const QString&) override { return TResponse::New(); }
    TMemTable cad, pastas, arquivos;
};

TEST_F(FileApiTest, JanelaAbreAPastaEMostraSoOsArquivosDela)
{
    RegistraFabricaFileManager(nullptr);
    // With no factory registered, window mode can't be built and raises, while console mode
    // doesn't need one.
    EXPECT_THROW(TFileManager::New(false), ETramova);
    EXPECT_NO_THROW(TFileManager::New(true));

    auto janela = std::make_shared<Janela>();
    auto ctl = std::make_shared<Controlador>();
    // The lambda holds references to this case's local variables, so the factory must be
    // unregistered before they go out of scope. The case keeps its own shared pointers to inspect
    // both objects afterwards.
    RegistraFabricaFileManager([&] { return TFileManagerParts{janela, ctl}; });
    IFileManager m = TFileManager::New(false);
    // The counter starts at zero and grows before use, giving a new name on each call.
    EXPECT_EQ(m->GetNewFrameName(), QStringLiteral("Frame_1"));
    EXPECT_EQ(m->GetNewFrameName(), QStringLiteral("Frame_2"));

    // no root folder: the register's id is in the message
    m->Start(QStringLiteral("77"), QString());
    EXPECT_EQ(janela->erro, QStringLiteral("Não foi possível encontrar a pasta raiz do cadastro 77"));

    stub.on("GET", "/api/files/pastas/50", HttpStubResponse::json(200, QJsonObject{{"upload_pas", "S"}, {"criar_pas", "N"}}));
    ctl->arquivos.carrega(QJsonArray{QJsonObject{{"cod_arq", 1}, {"cod_pas_arq", 50}, {"nome_arq", "um.pdf"}},
                                     QJsonObject{{"cod_arq", 2}, {"cod_pas_arq", 51}, {"nome_arq", "outro.pdf"}}});
    m->Start(QStringLiteral("77"), QStringLiteral("50"));
    // File 2 belongs to folder 51 and is left out, though it sits in the same table.
    EXPECT_EQ(janela->linhas, QStringList{"A:um.pdf"});
    // Upload follows upload_pas "S" and the new-folder button follows criar_pas "N", both read
    // from folder 50.
    EXPECT_TRUE(janela->upload);
    EXPECT_FALSE(janela->novaPasta);
    // Two because the first Start, which found no root folder, showed the window as well.
    EXPECT_EQ(janela->mostrada, 2);
    EXPECT_EQ(m->GetRegister(), QStringLiteral("77"));
    RegistraFabricaFileManager(nullptr);
}

} // namespace

} // namespace teste_filemanager
