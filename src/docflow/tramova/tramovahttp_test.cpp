// The file service's forms as they reach the server.
#include "docflow/tramova/tramovaerror.h"
#include "docflow/tramova/tramovahttp.h"

#include "support/servidorhttpteste.h"

#include <QDir>
#include <QFile>
#include <QHttpMultiPart>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_tramovahttp {

namespace {

TEST(TramovaFormArquivoTest, EnvioLevaArquivoEJsonCompressaoSoOArquivo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString caminho = dir.filePath(QStringLiteral("Ata 12-2026.pdf"));
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 ata");
    }
    HttpStub stub;
    stub.on("POST", "/api/x", HttpStubResponse::json(200, QJsonObject{}));

    const struct
    {
        const char* caso;
        bool comJson;
    } casos[] = {{"envio", true}, {"compressão", false}};
    for (const auto& c : casos) {
        stub.clearLog();
        TTramovaHttpPedido pedido;
        pedido.verbo = "POST";
        pedido.url = QUrl(stub.baseUrl() + QStringLiteral("api/x"));
        if (c.comJson)
            pedido.multipart = [caminho] { return TramovaFormArquivo(caminho, R"({"cod_pas_arq":9})"); };
        else
            pedido.multipart = [caminho] { return TramovaFormArquivo(caminho); };
        TTramovaHttp http;
        EXPECT_EQ(http.executar(pedido).status, 200) << c.caso;

        ASSERT_EQ(stub.count(), 1) << c.caso;
        const HttpStubRequest& got = stub.requests()[0];
        ASSERT_EQ(got.parts.size(), c.comJson ? 2 : 1) << c.caso;
        const HttpStubPart* file = got.part("file");
        ASSERT_NE(file, nullptr) << c.caso;
        EXPECT_EQ(QString::fromUtf8(file->fileName), QStringLiteral("Ata 12-2026.pdf")) << c.caso;
        EXPECT_EQ(file->contentType, "application/pdf") << c.caso;
        EXPECT_EQ(file->body, QByteArray("%PDF-1.4 ata")) << c.caso;
        if (c.comJson) {
            const HttpStubPart* json = got.part("json");
            ASSERT_NE(json, nullptr);
            EXPECT_EQ(json->contentType, "application/json; charset=utf-8");
            EXPECT_EQ(json->header("Content-Transfer-Encoding"), "8bit");
            EXPECT_EQ(json->body, QByteArray(R"({"cod_pas_arq":9})"));
        }
    }
}

TEST(TramovaFormArquivoTest, ArquivoIlegivelOuSemNomeNaoMontaOFormulario)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sumido = dir.filePath(QStringLiteral("sumido.pdf"));
    for (const QString& caminho : {sumido, QString()}) {
        try {
            delete TramovaFormArquivo(caminho);
            ADD_FAILURE() << "sem exceção: " << caminho.toStdString();
        } catch (const ETramova& e) {
            EXPECT_EQ(e.mensagem(), QStringLiteral("Não foi possível ler o arquivo \"%1\".").arg(caminho));
        }
    }
}

} // namespace

} // namespace teste_tramovahttp
