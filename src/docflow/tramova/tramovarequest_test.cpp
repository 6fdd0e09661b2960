#include "docflow/tramova/tramovaconfig.h"
#include "docflow/tramova/tramovaerror.h"
#include "docflow/tramova/tramovarequest.h"

#include "support/stubtlsteste.h"
#include "support/servidorhttpteste.h"

#include <QJsonArray>
#include <QTcpServer>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_tramovarequest {

namespace {

class TramovaRequestTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TTramovaConfig& c = TTramovaConfig::GetInstance();
        c.setTramovaApiUrl(stub.baseUrl());
        c.setAccessToken(QStringLiteral("Bearer velho"));
        c.setRefreshToken(QStringLiteral("Bearer renova"));
        c.setFallbackAccount(QString(), QString());
    }

    ITramovaRequest requisicao(const QString& recurso, bool token = true)
    {
        ITramovaRequest r = TTramovaRequest::New(token);
        r->BaseURL(TTramovaConfig::GetInstance().TramovaApiUrl()).Resource(recurso);
        return r;
    }

    HttpStub stub;
};

TEST(TTramovaConfig, EnderecosSempreComBarraFinal)
{
    TTramovaConfig& c = TTramovaConfig::GetInstance();
    c.setTramovaApiUrl(QStringLiteral("https://api.exemplo.test"));
    EXPECT_EQ(c.TramovaApiUrl(), QStringLiteral("https://api.exemplo.test/"));
    c.setTramovaApiUrl(QStringLiteral("https://api.exemplo.test/v1/"));
    EXPECT_EQ(c.TramovaApiUrl(), QStringLiteral("https://api.exemplo.test/v1/"));
    c.setTramovaUrl(QString());
    EXPECT_EQ(c.TramovaUrl(), QStringLiteral("/"));
    c.setCallbackUrl(QStringLiteral("https://volta.test"));
    EXPECT_EQ(c.CallbackUrl(), QStringLiteral("https://volta.test")); // stored unchanged
}

TEST_F(TramovaRequestTest, TokenVaiComoGuardadoESemTokenNaoHaCabecalho)
{
    stub.on("GET", "/api/x", HttpStubResponse::json(200, QJsonObject{}));
    EXPECT_TRUE(requisicao("api/x")->Get());
    TTramovaConfig::GetInstance().setAccessToken(QString());
    EXPECT_TRUE(requisicao("api/x")->Get());
    EXPECT_TRUE(requisicao("api/x", false)->Get());

    ASSERT_EQ(stub.count(), 3);
    EXPECT_EQ(stub.requests()[0].header("Authorization"), "Bearer velho");
    EXPECT_FALSE(stub.requests()[1].hasHeader("Authorization"));
    EXPECT_FALSE(stub.requests()[2].hasHeader("Authorization"));
}

TEST_F(TramovaRequestTest, EnderecoComSufixoSegmentosEParametros)
{
    stub.on("POST", "/api/fluxo/inbox/send/7/itens", HttpStubResponse::json(201, QJsonObject{}));
    ITramovaRequest r = requisicao("api/fluxo/inbox/send/:id_fluxo");
    r->ResourceSuffix("itens")
        .AddParam("id_fluxo", "7", TTramovaParamKind::UrlSegment)
        .AddParam("fields", "descr_pas,eq,Ofício & cia;x,eq,1")
        .AddParam("vazio", "  ")
        .AddHeader("x-system", "ZEVA")
        .AddHeader("x-vazio", "")
        .AddBody(QJsonObject{{"a", 1}});
    EXPECT_TRUE(r->Post());
    ASSERT_EQ(stub.count(), 1);
    const HttpStubRequest& got = stub.requests()[0];
    EXPECT_EQ(got.queryValue("fields"), QStringLiteral("descr_pas,eq,Ofício & cia;x,eq,1"));
    EXPECT_FALSE(got.hasQuery("vazio"));
    EXPECT_EQ(got.header("x-system"), "ZEVA");
    EXPECT_FALSE(got.hasHeader("x-vazio"));
    EXPECT_EQ(got.json().value("a").toInt(), 1);
    EXPECT_TRUE(got.header("Content-Type").startsWith("application/json"));
}

TEST_F(TramovaRequestTest, Um403RenovaOTokenERepeteUmaVez)
{
    stub.on("GET", "/api/x", HttpStubResponse::json(403, QJsonObject{{"error", "expirado"}}));
    stub.on("GET", "/api/x", HttpStubResponse::json(200, QJsonObject{{"ok", true}}));
    stub.on("GET", "/api/auth/refresh", HttpStubResponse::json(200, QJsonObject{{"access", "novo"}}));

    ITramovaRequest r = requisicao("api/x");
    EXPECT_TRUE(r->Get());
    EXPECT_EQ(r->StatusCode(), 200);

    ASSERT_EQ(stub.count(), 3);
    EXPECT_EQ(stub.requests()[0].header("Authorization"), "Bearer velho");
    EXPECT_EQ(stub.requests()[1].path, QStringLiteral("/api/auth/refresh"));
    EXPECT_EQ(stub.requests()[1].header("Authorization"), "Bearer renova");
    EXPECT_EQ(stub.requests()[2].header("Authorization"), "Bearer novo");
    EXPECT_EQ(TTramovaConfig::GetInstance().AccessToken(), QStringLiteral("Bearer novo"));
    EXPECT_EQ(TTramovaConfig::GetInstance().RefreshToken(), QStringLiteral("Bearer renova"));
}

TEST_F(TramovaRequestTest, RenovacaoRecusadaDeixaO403SemSegundaTentativa)
{
    stub.on("GET", "/api/x", HttpStubResponse::json(403, QJsonObject{{"error", "expirado"}}));
    stub.on("GET", "/api/auth/refresh", HttpStubResponse::json(401, QJsonObject{{"error", "refresh expirado"}}));
    ITramovaRequest r = requisicao("api/x");
    EXPECT_FALSE(r->Get());
    EXPECT_EQ(r->StatusCode(), 403);
    EXPECT_EQ(stub.requestsTo("GET", "/api/x").size(), 1);
    EXPECT_EQ(TTramovaConfig::GetInstance().AccessToken(), QStringLiteral("Bearer velho"));
}

TEST_F(TramovaRequestTest, RenovacaoSemAccessContaComoRecusada)
{
    stub.on("GET", "/api/x", HttpStubResponse::json(403, QJsonObject{}));
    stub.on("GET", "/api/auth/refresh", HttpStubResponse::raw(200, "<html>ok</html>", "text/html"));
    EXPECT_FALSE(requisicao("api/x")->Get());
    EXPECT_EQ(stub.requestsTo("GET", "/api/x").size(), 1);
    EXPECT_EQ(TTramovaConfig::GetInstance().AccessToken(), QStringLiteral("Bearer velho"));
}

TEST_F(TramovaRequestTest, Sempre403TerminaComUmaUnicaRepeticao)
{
    stub.on("GET", "/api/x", HttpStubResponse::json(403, QJsonObject{}));
    stub.on("GET", "/api/auth/refresh", HttpStubResponse::json(200, QJsonObject{{"access", "novo"}}));
    EXPECT_FALSE(requisicao("api/x")->Get());
    EXPECT_EQ(stub.requestsTo("GET", "/api/x").size(), 2);
    EXPECT_EQ(stub.requestsTo("GET", "/api/auth/refresh").size(), 1);
}

TEST_F(TramovaRequestTest, RegistrosCarregadosDaResposta)
{
    TTramovaRegistros registros;
    // "data" array: its elements, not the wrapping object
    stub.on("GET", "/api/lista",
            HttpStubResponse::json(
                200, QJsonObject{{"data", QJsonArray{QJsonObject{{"id", 1}}, QJsonObject{{"id", 2}}}}, {"total", 2}}));
    EXPECT_TRUE(requisicao("api/lista")->DataSetAdapter(&registros).Get());
    ASSERT_EQ(registros.size(), 2);
    EXPECT_EQ(registros[1].value("id").toInt(), 2);

    // an error answer with an object is loaded too, as one row
    stub.on("GET", "/api/falta", HttpStubResponse::json(404, QJsonObject{{"error", "não achei"}}));
    ITramovaRequest r = requisicao("api/falta");
    EXPECT_FALSE(r->DataSetAdapter(&registros).Get());
    EXPECT_EQ(r->StatusCode(), 404);
    ASSERT_EQ(registros.size(), 1);
    EXPECT_EQ(registros[0].value("error").toString(), QStringLiteral("não achei"));

    // a plain array
    stub.on("GET", "/api/array", HttpStubResponse::json(200, QJsonArray{QJsonObject{{"a", 1}}}));
    EXPECT_TRUE(requisicao("api/array")->DataSetAdapter(&registros).Get());
    EXPECT_EQ(registros.size(), 1);

    // not JSON: nothing loaded
    stub.on("GET", "/api/html", HttpStubResponse::raw(200, "<html></html>", "text/html"));
    EXPECT_TRUE(requisicao("api/html")->DataSetAdapter(&registros).Get());
    EXPECT_TRUE(registros.isEmpty());
}

TEST_F(TramovaRequestTest, CorpoQueNaoInterpretaSoFalhaAoCarregar)
{
    stub.on("GET", "/api/quebrado", HttpStubResponse::raw(200, "{\"a\": ", "application/json"));
    ITramovaRequest r = requisicao("api/quebrado");
    EXPECT_TRUE(r->Get());
    EXPECT_TRUE(r->JSONValue().isUndefined());
    EXPECT_EQ(r->Content(), QStringLiteral("{\"a\": "));

    TTramovaRegistros registros;
    EXPECT_THROW(requisicao("api/quebrado")->DataSetAdapter(&registros).Get(), ETramovaJson);
}

TEST_F(TramovaRequestTest, Status500DevolveFalsoSemExcecao)
{
    stub.on("DELETE", "/api/x", HttpStubResponse::raw(500, "falhou", "text/plain"));
    ITramovaRequest r = requisicao("api/x");
    EXPECT_FALSE(r->Delete());
    EXPECT_EQ(r->StatusCode(), 500);
    EXPECT_EQ(r->RawBytes(), "falhou");
}

TEST_F(TramovaRequestTest, TempoEsgotadoEFalhaDeTransporte)
{
    stub.on("GET", "/api/lento", HttpStubResponse::json(200, QJsonObject{}).withDelay(2000));
    ITramovaRequest r = requisicao("api/lento");
    r->Timeout(200);
    try {
        r->Get();
        FAIL() << "sem exceção";
    } catch (const ETramovaTransporte& e) {
        EXPECT_EQ(e.causa(), ETramovaTransporte::Causa::TempoEsgotado);
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("tempo de espera esgotado")));
    }

    // a port nobody listens on
    QTcpServer livre;
    ASSERT_TRUE(livre.listen(QHostAddress::LocalHost, 0));
    const quint16 porta = livre.serverPort();
    livre.close();
    ITramovaRequest fechado = TTramovaRequest::New(true);
    fechado->BaseURL(QStringLiteral("http://127.0.0.1:%1/").arg(porta)).Resource("api/x");
    try {
        fechado->Get();
        FAIL() << "sem exceção";
    } catch (const ETramovaTransporte& e) {
        EXPECT_EQ(e.causa(), ETramovaTransporte::Causa::ConexaoRecusada);
        EXPECT_FALSE(e.mensagem().contains(QStringLiteral("velho"))); // no token in messages
    }

    // no address configured
    TTramovaConfig::GetInstance().setTramovaApiUrl(QString());
    try {
        requisicao("api/x")->Get();
        FAIL() << "sem exceção";
    } catch (const ETramovaTransporte& e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Endereço do serviço inválido ou não configurado: \"/api/x\"."));
    }
    TTramovaConfig::GetInstance().setTramovaApiUrl(stub.baseUrl());

    // a redirect to itself ends after a bounded number of hops
    stub.on("GET", "/api/volta", HttpStubResponse::redirect(302, "/api/volta"));
    EXPECT_THROW(requisicao("api/volta")->Get(), ETramovaTransporte);
    EXPECT_EQ(stub.requestsTo("GET", "/api/volta").size(), 11);

    // the connection drops without an answer
    stub.on("GET", "/api/cai", [](const HttpStubRequest&) {
        HttpStubResponse resposta;
        resposta.dropConnection = true;
        return resposta;
    });
    EXPECT_THROW(requisicao("api/cai")->Get(), ETramovaTransporte);
}

TEST_F(TramovaRequestTest, RedirecionamentoMantemAutorizacaoSoNaMesmaOrigem)
{
    HttpStub outro;
    outro.on("GET", "/destino", HttpStubResponse::json(200, QJsonObject{{"onde", "outro"}}));
    stub.on("GET", "/api/aqui", HttpStubResponse::redirect(302, "/api/final"));
    stub.on("GET", "/api/final", HttpStubResponse::json(200, QJsonObject{{"onde", "aqui"}}));
    stub.on("GET", "/api/fora", HttpStubResponse::redirect(307, (outro.baseUrl() + "destino").toUtf8()));

    ITramovaRequest r = requisicao("api/aqui");
    EXPECT_TRUE(r->Get());
    EXPECT_EQ(r->JSONValue().toObject().value("onde").toString(), QStringLiteral("aqui"));
    ASSERT_EQ(stub.requestsTo("GET", "/api/final").size(), 1);
    EXPECT_EQ(stub.requestsTo("GET", "/api/final")[0].header("Authorization"), "Bearer velho");

    ITramovaRequest f = requisicao("api/fora");
    EXPECT_TRUE(f->Get());
    EXPECT_EQ(f->JSONValue().toObject().value("onde").toString(), QStringLiteral("outro"));
    ASSERT_EQ(outro.count(), 1);
    EXPECT_FALSE(outro.requests()[0].hasHeader("Authorization"));
}

TEST_F(TramovaRequestTest, CertificadoNaoConfiavelERecusado)
{
    HttpStub seguro;
    ASSERT_TRUE(seguro.useTls(StubCertificado(), StubChave()));
    seguro.on("GET", "/api/x", HttpStubResponse::json(200, QJsonObject{}));
    ITramovaRequest r = TTramovaRequest::New(true);
    r->BaseURL(seguro.baseUrl()).Resource("api/x");
    try {
        r->Get();
        FAIL() << "um certificado autoassinado foi aceito";
    } catch (const ETramovaTransporte& e) {
        EXPECT_EQ(e.causa(), ETramovaTransporte::Causa::ConexaoSegura) << e.mensagem().toStdString();
    }
    EXPECT_EQ(seguro.count(), 0); // the token never reached the server
}

TEST_F(TramovaRequestTest, RedirecionamentoDeHttpsParaHttpERecusado)
{
    EXPECT_FALSE(TTramovaHttp::mesmaOrigem(QUrl("https://a.test/x"), QUrl("http://a.test/x")));
    EXPECT_FALSE(TTramovaHttp::mesmaOrigem(QUrl("https://a.test/x"), QUrl("https://a.test:8443/x")));
    EXPECT_TRUE(TTramovaHttp::mesmaOrigem(QUrl("https://A.test/x"), QUrl("https://a.test:443/y")));

    // Trust the test certificate as an authority for this test only (verification stays on).
    TConfiaNoStub confia;
    ASSERT_TRUE(confia.lido());

    HttpStub seguro;
    ASSERT_TRUE(seguro.useTls(StubCertificado(), StubChave()));
    seguro.on("GET", "/api/ok", HttpStubResponse::json(200, QJsonObject{{"tls", true}}));
    seguro.on("GET", "/api/desce", HttpStubResponse::redirect(302, (stub.baseUrl() + "api/x").toUtf8()));
    stub.on("GET", "/api/x", HttpStubResponse::json(200, QJsonObject{}));

    ITramovaRequest ok = TTramovaRequest::New(true);
    ok->BaseURL(seguro.baseUrl()).Resource("api/ok");
    EXPECT_TRUE(ok->Get());
    EXPECT_EQ(seguro.requests().value(0).header("Authorization"), "Bearer velho");

    ITramovaRequest desce = TTramovaRequest::New(true);
    desce->BaseURL(seguro.baseUrl()).Resource("api/desce");
    try {
        desce->Get();
        FAIL() << "redirecionamento para http seguido";
    } catch (const ETramovaTransporte& e) {
        EXPECT_EQ(e.causa(), ETramovaTransporte::Causa::Redirecionamento);
    }
    EXPECT_EQ(stub.count(), 0);
}

} // namespace

} // namespace teste_tramovarequest
