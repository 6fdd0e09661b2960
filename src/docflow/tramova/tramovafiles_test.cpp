#include "docflow/tramova/dmimagens.h"
#include "docflow/tramova/tramovaconfig.h"
#include "docflow/tramova/tramovaerror.h"
#include "docflow/tramova/tramovafiles.h"

#include "support/servidorhttpteste.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_tramovafiles {

namespace {

const QString kMsgServidor
    = QStringLiteral("Não foi possível fazer requisições para o servidor de arquivo. Verifique a URL base da API externa.");

class TramovaFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TTramovaConfig& c = TTramovaConfig::GetInstance();
        c.setTramovaApiUrl(stub.baseUrl());
        c.setAccessToken(QStringLiteral("Bearer tok"));
        c.setRefreshToken(QStringLiteral("Bearer ref"));
        c.setFallbackAccount(QStringLiteral("conta-arquivos"), QStringLiteral("s3gredo"));
        ASSERT_TRUE(dir.isValid());
    }

    // A small PDF on disk, described for an upload into folder 9.
    TTramovaFilesArquivo arquivoPdf()
    {
        const QString caminho = dir.filePath(QStringLiteral("Lei 123-2026.pdf"));
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n%\xe2\xe3\xcf\xd3\nconteúdo\n%%EOF\n");
        f.close();
        TTramovaFilesArquivo a;
        a.setArquivo(caminho);
        a.Pasta = 9;
        a.Descricao = QStringLiteral("Lei nº 123/2026");
        return a;
    }

    ITramovaFiles files = TTramovaFiles::New();
    HttpStub stub;
    QTemporaryDir dir;
};

TEST_F(TramovaFilesTest, EnviarArquivoMandaAsDuasPartesEDevolveOId)
{
    stub.on("POST", "/api/files/arquivos", HttpStubResponse::json(201, QJsonObject{{"cod_arq", 42}}));
    EXPECT_EQ(files->EnviarArquivo(arquivoPdf()), 42);

    ASSERT_EQ(stub.count(), 1);
    const HttpStubRequest& got = stub.requests()[0];
    EXPECT_EQ(got.header("Authorization"), "Bearer tok");
    EXPECT_TRUE(got.header("User-Agent").startsWith("Mozilla/5.0 (Windows NT 10.0; Win64; x64)"));
    EXPECT_TRUE(got.header("Content-Type").startsWith("multipart/form-data; boundary="));
    ASSERT_EQ(got.parts.size(), 2);
    const HttpStubPart* file = got.part("file");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->fileName, "Lei 123-2026.pdf");
    EXPECT_EQ(file->contentType, "application/pdf");
    EXPECT_EQ(file->body, QByteArray("%PDF-1.4\n%\xe2\xe3\xcf\xd3\nconteúdo\n%%EOF\n"));
    const HttpStubPart* json = got.part("json");
    ASSERT_NE(json, nullptr);
    EXPECT_EQ(json->contentType, "application/json; charset=utf-8");
    EXPECT_EQ(json->header("Content-Transfer-Encoding"), "8bit");
    const QJsonObject d = QJsonDocument::fromJson(json->body).object();
    EXPECT_EQ(d.value("cod_pas_arq").toInteger(), 9);
    EXPECT_EQ(d.value("descricao_arq").toString(), QStringLiteral("Lei nº 123/2026"));
    EXPECT_EQ(d.value("content_type_arq").toString(), QStringLiteral("application/pdf"));
    EXPECT_EQ(d.value("ocerizar_arq").toString(), QStringLiteral("S"));
    EXPECT_EQ(d.value("assinar_arq").toString(), QStringLiteral("N"));
    EXPECT_FALSE(d.contains("Arquivo"));
    EXPECT_EQ(d.size(), 10);
}

TEST_F(TramovaFilesTest, EnviarArquivoRecusadoOuInalcancavel)
{
    struct Caso
    {
        const char* nome;
        HttpStubResponse resposta;
        QString mensagem;
    };
    const QList<Caso> casos{
        {"lista de erros",
         HttpStubResponse::json(
             400, QJsonArray{QJsonObject{{"error", "Pasta inexistente"}}, QJsonObject{{"error", "Arquivo duplicado"}}}),
         QStringLiteral("Pasta inexistente\r\nArquivo duplicado")},
        {"objeto de erro", HttpStubResponse::json(413, QJsonObject{{"error", "Arquivo grande demais"}}),
         QStringLiteral("Arquivo grande demais")},
        {"página html", HttpStubResponse::raw(502, "<html>proxy</html>", "text/html"),
         QStringLiteral("HTTP/1.1 502 Bad Gateway")},
        {"json sem error", HttpStubResponse::json(500, QJsonObject{{"x", 1}}),
         QStringLiteral("HTTP/1.1 500 Internal Server Error")},
        {"tempo esgotado", HttpStubResponse::json(201, QJsonObject{{"cod_arq", 1}}).withDelay(2000), kMsgServidor},
    };
    auto* f = static_cast<TTramovaFiles*>(files.get());
    f->setTempoLimiteArquivos(300);
    for (const Caso& c : casos) {
        stub.on("POST", "/api/files/arquivos", c.resposta);
        try {
            files->EnviarArquivo(arquivoPdf());
            ADD_FAILURE() << c.nome << ": sem exceção";
        } catch (const ETramova& e) {
            EXPECT_EQ(e.mensagem(), c.mensagem) << c.nome;
        }
    }

    // an arquivo that does not exist, and an address where nobody listens
    TTramovaFilesArquivo sumido;
    sumido.setArquivo(dir.filePath(QStringLiteral("nao-existe.pdf")));
    try {
        files->EnviarArquivo(sumido);
        FAIL();
    } catch (const ETramova& e) {
        EXPECT_EQ(e.mensagem(), kMsgServidor);
    }
    QTcpServer livre;
    ASSERT_TRUE(livre.listen(QHostAddress::LocalHost, 0));
    TTramovaConfig::GetInstance().setTramovaApiUrl(QStringLiteral("http://127.0.0.1:%1").arg(livre.serverPort()));
    livre.close();
    try {
        files->EnviarArquivo(arquivoPdf());
        FAIL();
    } catch (const ETramova& e) {
        EXPECT_EQ(e.mensagem(), kMsgServidor);
    }

    // accepted, but the answer is not the expected JSON
    TTramovaConfig::GetInstance().setTramovaApiUrl(stub.baseUrl());
    stub.on("POST", "/api/files/arquivos", HttpStubResponse::raw(201, "criado", "text/plain"));
    EXPECT_THROW(files->EnviarArquivo(arquivoPdf()), ETramovaJson);
    stub.on("POST", "/api/files/arquivos", HttpStubResponse::json(201, QJsonObject{{"id", 1}}));
    EXPECT_THROW(files->EnviarArquivo(arquivoPdf()), ETramovaJson);
}

TEST_F(TramovaFilesTest, SemTokenUsaAContaReservaEmBasic)
{
    TTramovaConfig::GetInstance().setAccessToken(QString());
    stub.on("POST", "/api/files/cadastros", HttpStubResponse::json(201, QJsonObject{{"cod_cad", 3}}));
    stub.on("GET", "/api/files/arquivos/5/download", HttpStubResponse::raw(200, "%PDF", "application/pdf"));
    TTramovaFilesCadastro cad;
    cad.Tabela = QStringLiteral("ZOVEV_PDF");
    EXPECT_EQ(files->CriarCadastro(cad), 3);
    EXPECT_EQ(files->Download(5), "%PDF");
    const QByteArray basic = "Basic " + QByteArray("conta-arquivos:s3gredo").toBase64();
    ASSERT_EQ(stub.count(), 2);
    for (const HttpStubRequest& r : stub.requests())
        EXPECT_EQ(r.header("Authorization"), basic) << r.path.toStdString();
    EXPECT_EQ(stub.requests()[0].json(),
              (QJsonObject{{"tabela_cad", "ZOVEV_PDF"}, {"sistema_cad", "KDW"}, {"origem_cad", ""}}));
}

TEST_F(TramovaFilesTest, Downloads)
{
    stub.on("GET", "/api/files/arquivos/5/download", HttpStubResponse::raw(200, "%PDF-1.7 dados", "application/pdf"));
    stub.on("GET", "/api/files/arquivos/5/download/pades", HttpStubResponse::raw(200, "%PDF assinado", "application/pdf"));
    stub.on("GET", "/api/files/arquivos/6/download", HttpStubResponse::raw(200, "", "application/pdf"));
    stub.on("GET", "/api/files/arquivos/7/download", HttpStubResponse::raw(404, "<html>não</html>", "text/html"));
    stub.on("GET", "/api/files/arquivos/8/download",
            HttpStubResponse::json(403, QJsonObject{{"error", "Sem permissão para baixar o arquivo"}}));

    EXPECT_EQ(files->Download(5), "%PDF-1.7 dados");
    EXPECT_EQ(stub.requests().last().header("Content-Type"), "application/octet-stream");
    EXPECT_EQ(files->DownloadPades(5), "%PDF assinado");
    EXPECT_TRUE(files->Download(6).isEmpty()); // an empty file is no error here
    try {
        files->Download(7);
        FAIL();
    } catch (const ETramova& e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("HTTP/1.1 404 Not Found"));
    }
    try {
        files->Download(8);
        FAIL();
    } catch (const ETramova& e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Sem permissão para baixar o arquivo"));
    }
    EXPECT_EQ(stub.requestsTo("GET", "/api/files/arquivos/8/download").size(), 1); // no renewal on file transfers
}

TEST_F(TramovaFilesTest, BuscarCadastroMontaOFiltro)
{
    stub.on("GET", "/api/files/cadastros", HttpStubResponse::json(200, QJsonArray{QJsonObject{{"cod_cad", 31}}}));
    TTramovaFilesCadastro cad;
    cad.Tabela = QStringLiteral("ZOVEV_PDF");
    EXPECT_EQ(files->BuscarCadastro(cad), 31);
    EXPECT_EQ(stub.requests().last().queryValue("fields"), QStringLiteral("tabela_cad,eq,ZOVEV_PDF;sistema_cad,eq,KDW"));

    cad.Origem = QStringLiteral("0");
    cad.Sistema = QStringLiteral("ZEVA");
    stub.on("GET", "/api/files/cadastros", HttpStubResponse::json(200, QJsonArray{}));
    EXPECT_EQ(files->BuscarCadastro(cad), 0);
    EXPECT_EQ(stub.requests().last().queryValue("fields"),
              QStringLiteral("origem_cad,eq,0;tabela_cad,eq,ZOVEV_PDF;sistema_cad,eq,ZEVA"));

    stub.on("GET", "/api/files/cadastros",
            HttpStubResponse::json(200, QJsonArray{QJsonObject{{"cod_cad", 1}}, QJsonObject{{"cod_cad", 2}}}));
    try {
        files->BuscarCadastro(cad);
        FAIL();
    } catch (const ETramova& e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("A consulta retornou mais de 1 cadastro!"));
    }
    stub.on("GET", "/api/files/cadastros", HttpStubResponse::json(500, QJsonObject{{"error", "x"}}));
    EXPECT_EQ(files->BuscarCadastro(cad), 0);

    TTramovaFilesCadastro vazio;
    vazio.Sistema.clear();
    files->BuscarCadastro(vazio);
    EXPECT_FALSE(stub.requests().last().hasQuery("fields"));
}

TEST_F(TramovaFilesTest, PastasERelacionamentos)
{
    stub.on("GET", "/api/files/cadastros/31/pastas", HttpStubResponse::json(200, QJsonArray{}));
    stub.on("POST", "/api/files/pastas/0", HttpStubResponse::json(201, QJsonObject{{"cod_pas", 600}}));
    TTramovaFilesPasta pasta;
    pasta.Cadastro = 31;
    pasta.Descricao = QStringLiteral("ZOVEV_PDF");
    EXPECT_EQ(files->GetPastaRaiz(31), 0);
    EXPECT_EQ(stub.requests().last().queryValue("fields"), QStringLiteral("raiz_pas,eq,S"));
    EXPECT_EQ(files->CriarPastaNaRaiz(pasta), 600);
    const QJsonObject corpo = stub.requests().last().json();
    EXPECT_EQ(corpo.value("descr_pas").toString(), QStringLiteral("ZOVEV_PDF"));
    EXPECT_EQ(corpo.value("cod_cad_pas").toInteger(), 31);
    EXPECT_EQ(corpo.value("raiz_pas").toString(), QStringLiteral("N"));
    EXPECT_EQ(corpo.value("upload_pas").toString(), QStringLiteral("S"));

    stub.on("GET", "/api/files/cadastros/31/pastas", HttpStubResponse::json(200, QJsonArray{QJsonObject{{"cod_pas", "77"}}}));
    EXPECT_EQ(files->GetPastaRaiz(31), 77);
    EXPECT_EQ(files->GetPastaPorDescricao(QStringLiteral("Atas 2026"), 31), 77);
    EXPECT_EQ(stub.requests().last().queryValue("fields"), QStringLiteral("descr_pas,eq,Atas 2026"));
    stub.on("POST", "/api/files/pastas/77", HttpStubResponse::json(400, QJsonObject{{"error", "x"}}));
    EXPECT_EQ(files->CriarPasta(pasta, 77), 0);

    stub.on("POST", "/api/files/relacionamentopastas", HttpStubResponse::json(201, QJsonObject{}));
    EXPECT_TRUE(files->RelacionarPastas("10", "11"));
    EXPECT_EQ(stub.requests().last().json(), (QJsonObject{{"pai_pas_rep", "10"}, {"filho_pas_rep", "11"}}));

    const TTramovaFilesPasta padrao;
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} - \\d\\d:\\d\\d:\\d\\d$")).match(padrao.Descricao).hasMatch())
        << padrao.Descricao.toStdString();
}

TEST_F(TramovaFilesTest, SubstituirEAlterarArquivo)
{
    TTramovaFilesArquivo a = arquivoPdf();
    a.Id = 42;
    stub.on("PATCH", "/api/files/arquivos/42", HttpStubResponse::raw(500, "erro", "text/plain"));
    EXPECT_FALSE(files->SubstituirArquivo(a));
    ASSERT_EQ(stub.requests().last().parts.size(), 2);
    EXPECT_EQ(QJsonDocument::fromJson(stub.requests().last().part("json")->body).object().value("id_arq").toInteger(), 42);
    stub.on("PATCH", "/api/files/arquivos/42", HttpStubResponse::empty(204));
    EXPECT_TRUE(files->SubstituirArquivo(a));

    stub.clearLog();
    files->SolicitarAssinatura(42);
    files->OcultarArquivo(42);
    files->MoverArquivo(42, 600);
    ASSERT_EQ(stub.count(), 3);
    EXPECT_EQ(stub.requests()[0].json(), QJsonObject({{"assinar_arq", "S"}}));
    EXPECT_EQ(stub.requests()[1].json(), QJsonObject({{"oculto_arq", "S"}}));
    EXPECT_EQ(stub.requests()[2].json(), QJsonObject({{"cod_pas_arq", 600}}));
    EXPECT_TRUE(stub.requests()[2].json().value("cod_pas_arq").isDouble()); // a number, not a text

    stub.on("PATCH", "/api/files/arquivos/43", HttpStubResponse::raw(409, "Arquivo bloqueado para edição", "text/plain"));
    try {
        files->OcultarArquivo(43);
        FAIL();
    } catch (const ETramova& e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Arquivo bloqueado para edição"));
    }
}

TEST_F(TramovaFilesTest, ExclusoesLevantamOErroDoServico)
{
    stub.on("DELETE", "/api/files/arquivos/42", HttpStubResponse::empty(204));
    stub.on("DELETE", "/api/files/pastas/600", HttpStubResponse::json(400, QJsonObject{{"error", "Pasta com arquivos"}}));
    stub.on("DELETE", "/api/files/cadastros/31", HttpStubResponse::empty(500));
    stub.on("DELETE", "/api/files/relacionamentopastas/pastas/10/11", HttpStubResponse::empty(204));

    EXPECT_NO_THROW(files->ExcluirArquivo(42));
    EXPECT_NO_THROW(files->ExcluirRelacionamento(10, 11));
    try {
        files->ExcluirPasta(600);
        FAIL();
    } catch (const ETramova& e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Pasta com arquivos"));
    }
    try {
        files->ExcluirCadastro(31);
        FAIL();
    } catch (const ETramova& e) {
        EXPECT_FALSE(e.mensagem().isEmpty()); // an empty answer still gets a message
    }
}

TEST_F(TramovaFilesTest, AssinarArquivoEAlterarCadastro)
{
    const QByteArray certificado = QByteArray(3000, '\x7f') + "fim";
    stub.on("POST", "/api/files/arquivos/42/assinar", HttpStubResponse::json(200, QJsonObject{}));
    files->AssinarArquivo(certificado, QStringLiteral("senha-do-certificado"), 42);
    const QJsonObject corpo = stub.requests().last().json();
    EXPECT_EQ(corpo.value("senha").toString(), QStringLiteral("senha-do-certificado"));
    EXPECT_EQ(corpo.value("certificado").toString().toLatin1(), certificado.toBase64());
    EXPECT_FALSE(corpo.value("certificado").toString().contains(QLatin1Char('\n')));

    stub.on("POST", "/api/files/arquivos/42/assinar", HttpStubResponse::raw(422, "Certificado vencido", "text/plain"));
    try {
        files->AssinarArquivo(certificado, QStringLiteral("x"), 42);
        FAIL();
    } catch (const ETramova& e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Certificado vencido"));
    }

    TTramovaFilesCadastro cad;
    cad.Id = 31;
    cad.Tabela = QStringLiteral("ZOVEV_LEI");
    stub.on("PUT", "/api/files/cadastros/31", HttpStubResponse::json(200, QJsonObject{}));
    EXPECT_TRUE(files->AlterarCadastro(cad));
    EXPECT_FALSE(stub.requests().last().json().contains("Id"));
}

TEST(TDMImagens, TipoDoArquivoPelaExtensao)
{
    const QList<QPair<QString, int>> casos{
        {"ata.pdf", 13},    {"ATA.PDF", 13},           {"foto.JPEG", 8},    {"foto.jpeg", 8},
        {"foto.JpEg", 8},   {"foto.jpg", 8},           {"semextensao", 20}, {"planilha.xlsx", 21},
        {"a.tar.gz", 20},   {"pasta.v2/arquivo", 20},  {"dados.json", 10},  {"texto.txt", 19},
        {"pacote.rar", 23}, {"apresentacao.pptx", 15}, {"x.ai", 0},         {"C:\\docs\\lei.xml", 22},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TDMImagens::TipoArquivo(c.first), c.second) << c.first.toStdString();
}

TEST(TTramovaFilesArquivo, TipoDeConteudoPelaExtensao)
{
    TTramovaFilesArquivo a;
    EXPECT_EQ(a.ContentType, QStringLiteral("application/pdf"));
    a.setArquivo(QStringLiteral("/tmp/foto.png"));
    EXPECT_EQ(a.ContentType, QStringLiteral("image/png"));
    EXPECT_EQ(a.Arquivo(), QStringLiteral("/tmp/foto.png"));
}

} // namespace

} // namespace teste_tramovafiles
