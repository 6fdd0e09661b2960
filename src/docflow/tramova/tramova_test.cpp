/*
 * Drives the document-flow client through its public calls against a local HTTP stub and checks
 * both what the caller gets back and what went over the wire. The fixture points the process-wide
 * TTramovaConfig at the stub before a case starts, so a case may repoint the address, the token or
 * the callback and the next one still begins from the same state. A case registers answers with
 * stub.on, calls the client and then reads the recorded requests. Registering the same method and
 * path again replaces the earlier answer, which lets one case step through success, refusal and
 * malformed answers.
 */
#include "docflow/tramova/tramova.h"
#include "docflow/tramova/tramovaconfig.h"
#include "docflow/tramova/tramovaerror.h"

#include "support/stubtlsteste.h"
#include "support/servidorhttpteste.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QThread>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_tramova {

namespace {

// Wraps a list in the "data" envelope that the people, users, systems, groups and company lookups
// read. An empty list gives {"data": []}, an answer that found nothing, which the client tells
// apart from an answer with no "data" member.
QJsonObject comDados(const QJsonArray& dados)
{
    return QJsonObject{{"data", dados}};
}

// GoogleTest builds a new fixture object for each test, so client and stub start fresh, but the
// configuration singleton outlives them and has to be reset in SetUp.
class TramovaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TTramovaConfig& c = TTramovaConfig::GetInstance();
        c.setTramovaApiUrl(stub.baseUrl());
        c.setTramovaUrl(QStringLiteral("https://web.tramova.test/"));
        // Both tokens are given with their scheme, the form in which TTramovaConfig keeps them;
        // the login case expects exactly "Bearer tok" in the Authorization header.
        c.setAccessToken(QStringLiteral("Bearer tok"));
        c.setRefreshToken(QStringLiteral("Bearer ref"));
        // Empty values undo what an earlier case may have left in the singleton. LinksDoNavegador
        // sets a callback, for example, which would otherwise show up in links built later in the
        // same process.
        c.setCallbackUrl(QString());
        c.setFallbackAccount(QString(), QString());
        // Default answer for the anonymous login that precedes some calls. Its cookie is the
        // marker by which a case can see that the session is carried into later requests.
        stub.on("GET", "/api/auth/anonymous",
                HttpStubResponse::json(200, QJsonObject{}).withHeader("Set-Cookie", "sessao=anon123; Path=/"));
    }

    // A person with an internal user, as the service answers for document 12345678909.
    void pessoaComUsuario()
    {
        // The id 77 matters beyond this answer: the client must use it to filter the user lookup
        // that follows.
        stub.on("GET", "/api/fluxo/pessoas",
                HttpStubResponse::json(200, comDados({QJsonObject{{"id_pes", 77},
                                                                  {"tipo_pes", 1},
                                                                  {"documento_pes", "12345678909"},
                                                                  {"nome_pes", "Maria Conceição"},
                                                                  {"status_pes", 1}}})));
        stub.on("GET", "/api/auth/users",
                HttpStubResponse::json(200, comDados({QJsonObject{{"id_usr", 501}, {"login_usr", "maria"}}})));
    }

    ITramova tramova = TTramova::New();
    HttpStub stub;
};

// One call makes three requests in a fixed order: the anonymous login, the person by document,
// then the internal user by the person's id. The result merges the last two answers, Id 77 from
// the person and IdUsuario 501 from the user.
TEST_F(TramovaTest, ConsultarDocumentoSobreOLoginAnonimo)
{
    pessoaComUsuario();
    const TTramovaPessoa p = tramova->ConsultarDocumento("12345678909");
    EXPECT_EQ(p.Id, 77);
    EXPECT_EQ(p.Nome, QStringLiteral("Maria Conceição"));
    EXPECT_EQ(p.IdUsuario, 501);
    EXPECT_EQ(p.Login, QStringLiteral("maria"));

    // An ASSERT, because the indexing below needs three recorded requests; with fewer, going on
    // would read past the end of the list.
    ASSERT_EQ(stub.count(), 3);
    const HttpStubRequest& anon = stub.requests()[0];
    const HttpStubRequest& pessoas = stub.requests()[1];
    const HttpStubRequest& usuarios = stub.requests()[2];
    EXPECT_EQ(anon.path, QStringLiteral("/api/auth/anonymous"));
    // The anonymous login must go out without credentials even though the configuration holds an
    // access token at this point.
    EXPECT_FALSE(anon.hasHeader("Authorization"));
    // plain http: "unsecure" from the anonymous login on, until the parameters are cleared
    EXPECT_EQ(anon.queryValue("unsecure"), QStringLiteral("S"));
    EXPECT_EQ(pessoas.queryValue("unsecure"), QStringLiteral("S"));
    EXPECT_EQ(pessoas.queryValue("fields"), QStringLiteral("documento_pes,eq,12345678909"));
    EXPECT_FALSE(usuarios.hasQuery("unsecure"));
    // A condition is written field,operator,value and conditions are joined with ";". The 77 comes
    // from the previous answer, and the second condition restricts the lookup to user type 0.
    EXPECT_EQ(usuarios.queryValue("fields"), QStringLiteral("id_pes_usr,eq,77;tipo_usr,eq,0"));
    // what the anonymous login set up goes with the following calls
    EXPECT_TRUE(pessoas.header("Cookie").contains("sessao=anon123"));
    EXPECT_TRUE(usuarios.header("Cookie").contains("sessao=anon123"));
}

// Breaks the three-request chain at one step per row and checks the exact message. A non-empty
// "error" text from the service is passed on as it is; otherwise the client's own message is used,
// followed by the document number.
TEST_F(TramovaTest, ConsultarDocumentoFalhasComAsMensagensDoPrograma)
{
    const QString doc = QStringLiteral("12345678909");
    struct Caso
    {
        const char* nome;
        // Answers in the order in which the call asks for them. Steps after the failing one hold a
        // plain 200, so the failure under test is the first one met.
        HttpStubResponse anonimo, pessoas, usuarios;
        QString mensagem;
    };
    // The body has no "data" member, which makes it a useful filler: if the client went on after a
    // refused anonymous login, the people step would fail with "Erro ao extrair pessoas" and the
    // message comparison would catch it.
    const HttpStubResponse ok = HttpStubResponse::json(200, QJsonObject{});
    // The id alone is enough to get past the people step and reach the user lookup.
    const HttpStubResponse pessoa = HttpStubResponse::json(200, comDados({QJsonObject{{"id_pes", 77}}}));
    const QList<Caso> casos{
        {"anônimo recusado sem error", HttpStubResponse::raw(500, "<html/>", "text/html"), ok, ok,
         "Erro ao fazer login anonymous [ConsultarDocumento] " + doc},
        {"anônimo recusado com error", HttpStubResponse::json(401, QJsonObject{{"error", "Sistema bloqueado"}}), ok, ok,
         "Sistema bloqueado"},
        {"pessoas recusado", ok, HttpStubResponse::json(400, QJsonObject{{"x", 1}}), ok,
         "Erro ao localizar pessoa pelo documento [ConsultarDocumento] " + doc},
        {"sem data", ok, HttpStubResponse::raw(200, "texto", "text/plain"), ok,
         "Erro ao extrair pessoas [ConsultarDocumento] " + doc},
        {"nenhuma pessoa", ok, HttpStubResponse::json(200, comDados({})), ok,
         "Nenhuma pessoa localizada com o documento informado [ConsultarDocumento] " + doc},
        {"usuarios recusado", ok, pessoa, HttpStubResponse::json(500, QJsonObject{{"error", "banco fora"}}), "banco fora"},
        {"usuarios sem data", ok, pessoa, HttpStubResponse::json(200, QJsonObject{}),
         "Erro ao extrair usuários [ConsultarDocumento] " + doc},
        {"sem usuário interno", ok, pessoa, HttpStubResponse::json(200, comDados({})),
         "Nenhum usuário interno localizado para a pessoa informada [ConsultarDocumento] " + doc},
    };
    for (const Caso& c : casos) {
        HttpStub s;
        // Each row has its own stub with its own address, so the shared configuration must follow
        // it. The last stub is gone when the loop ends; SetUp of the next test sets a live address
        // again.
        TTramovaConfig::GetInstance().setTramovaApiUrl(s.baseUrl());
        s.on("GET", "/api/auth/anonymous", c.anonimo);
        s.on("GET", "/api/fluxo/pessoas", c.pessoas);
        s.on("GET", "/api/auth/users", c.usuarios);
        try {
            tramova->ConsultarDocumento(doc);
            // ADD_FAILURE records the failure and carries on, so the remaining rows still run;
            // FAIL would return from the whole test here.
            ADD_FAILURE() << c.nome << ": sem exceção";
        } catch (const ETramova& e) {
            EXPECT_EQ(e.mensagem(), c.mensagem) << c.nome;
        }
    }
}

// Counterpart of the plain http case: over https neither the anonymous login nor the call after it
// may carry the "unsecure" parameter.
TEST_F(TramovaTest, HttpsNaoMandaUnsecure)
{
    // The test certificate is trusted as an authority for this test only (verification stays on).
    TConfiaNoStub confia;
    // Stops here if the test certificate could not be read, since the requests below depend on it
    // being trusted.
    ASSERT_TRUE(confia.lido());

    HttpStub seguro;
    // TLS is switched on before the address is taken, because the client has to be configured with
    // the https address for this case to mean anything.
    ASSERT_TRUE(seguro.useTls(StubCertificado(), StubChave()));
    TTramovaConfig::GetInstance().setTramovaApiUrl(seguro.baseUrl());
    seguro.on("GET", "/api/auth/anonymous", HttpStubResponse::json(200, QJsonObject{}));
    // This endpoint answers with a bare array, without the "data" envelope. Any element means the
    // user is authorised; the empty array registered further down means not authorised.
    seguro.on("GET", "/api/auth/users/9/authorized-systems", HttpStubResponse::json(200, QJsonArray{QJsonObject{{"id", 1}}}));
    EXPECT_TRUE(tramova->IsUsuarioAutorizado("ZEVA", 9));
    // Two requests for one call: the anonymous login first, then the lookup filtered by the
    // system's code.
    ASSERT_EQ(seguro.count(), 2);
    EXPECT_FALSE(seguro.requests()[0].hasQuery("unsecure"));
    EXPECT_FALSE(seguro.requests()[1].hasQuery("unsecure"));
    EXPECT_EQ(seguro.requests()[1].queryValue("fields"), QStringLiteral("sigla_sis,eq,ZEVA"));
    seguro.on("GET", "/api/auth/users/9/authorized-systems", HttpStubResponse::json(200, QJsonArray{}));
    EXPECT_FALSE(tramova->IsUsuarioAutorizado("ZEVA", 9));
}

// The login takes two steps on the same path. A POST with user and password yields a key, then a
// GET sends that key as Authorization and the system in x-system, and answers with the access and
// refresh tokens.
TEST_F(TramovaTest, LoginGuardaOsTokensComOEsquema)
{
    // The key arrives with its scheme and is sent on unchanged, while the two tokens arrive bare
    // and get "Bearer " put in front when stored: "a.b.c" becomes "Bearer a.b.c".
    stub.on("POST", "/api/auth/login", HttpStubResponse::json(200, QJsonObject{{"bearer", "Bearer chave-1"}}));
    stub.on("GET", "/api/auth/login", HttpStubResponse::json(200, QJsonObject{{"access", "a.b.c"}, {"refresh", "r1"}}));

    const TTramovaToken t = tramova->Login("maria", "s3nh@", "ZEVA");
    // The returned token keeps the bare text; the prefix is added for the configuration alone.
    EXPECT_EQ(t.Access(), QStringLiteral("a.b.c"));
    EXPECT_EQ(TTramovaConfig::GetInstance().AccessToken(), QStringLiteral("Bearer a.b.c"));
    EXPECT_EQ(TTramovaConfig::GetInstance().RefreshToken(), QStringLiteral("Bearer r1"));

    ASSERT_EQ(stub.count(), 2);
    const HttpStubRequest& chave = stub.requests()[0];
    EXPECT_EQ(chave.method, "POST");
    EXPECT_EQ(chave.json().value("username").toString(), QStringLiteral("maria"));
    EXPECT_EQ(chave.json().value("password").toString(), QStringLiteral("s3nh@"));
    EXPECT_EQ(chave.header("Authorization"), "Bearer tok");
    const HttpStubRequest& login = stub.requests()[1];
    EXPECT_EQ(login.method, "GET");
    EXPECT_EQ(login.header("x-system"), "ZEVA");
    // The second step must carry the new key, not the "Bearer tok" still held by the
    // configuration.
    EXPECT_EQ(login.header("Authorization"), "Bearer chave-1");
}

// The stored tokens may be replaced only once a valid token answer has arrived, so a failed login
// leaves the current session usable.
TEST_F(TramovaTest, LoginRecusadoNaoMexeNosTokens)
{
    // The key step succeeds on purpose, so the refusal below comes from the second step.
    stub.on("POST", "/api/auth/login", HttpStubResponse::json(200, QJsonObject{{"bearer", "k"}}));
    // Without an "error" member the service offers no text of its own, so the client's general
    // login message is expected.
    stub.on("GET", "/api/auth/login", HttpStubResponse::json(401, QJsonObject{{"x", 1}}));
    try {
        tramova->Login("maria", "s", "ZEVA");
        FAIL();
    } catch (const ETramova& e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Não foi possível fazer o login pelo componente do Tramova!"));
    }
    // a 200 that is not a token is no login either
    stub.on("GET", "/api/auth/login", HttpStubResponse::raw(200, "<html>login</html>", "text/html"));
    // EXPECT_THROW also accepts derived types, so an ETramovaJson raised for the unreadable answer
    // satisfies this check.
    EXPECT_THROW(tramova->Login("maria", "s", "ZEVA"), ETramova);
    // Checked after both failures: the token is still the one from SetUp.
    EXPECT_EQ(TTramovaConfig::GetInstance().AccessToken(), QStringLiteral("Bearer tok"));
}

TEST_F(TramovaTest, LoginNumaThreadDeFundo)
{
    // the automatic login runs off the user-interface thread while that thread keeps serving
    stub.on("POST", "/api/auth/login", HttpStubResponse::json(200, QJsonObject{{"bearer", "k"}}));
    // The 50 ms delay keeps the worker waiting for its answer for a while, so the login really
    // overlaps with the event loop running in this thread.
    stub.on("GET", "/api/auth/login",
            HttpStubResponse::json(200, QJsonObject{{"access", "fundo"}, {"refresh", "r"}}).withDelay(50));
    QString erro;
    // The worker creates its own client instead of sharing the fixture's. The exception has to be
    // caught inside the lambda, because one that leaves the thread function ends the process; its
    // text is handed over through erro.
    QThread* t = QThread::create([&erro] {
        try {
            TTramova::New()->Login("maria", "s", "ZEVA");
        } catch (const ETramova& e) {
            erro = e.mensagem();
        }
    });
    QEventLoop loop;
    // Connected before start(): if the thread finished before the connection existed, quit would
    // not be called and exec() would not return.
    QObject::connect(t, &QThread::finished, &loop, &QEventLoop::quit);
    t->start();
    // Runs the event loop instead of blocking in wait(), so this thread goes on handling events
    // while the login is in progress.
    loop.exec();
    // QThread::create leaves ownership with the caller. The object is deleted after finished has
    // been delivered, and erro can be read without a lock because the worker no longer writes it.
    delete t;
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    EXPECT_EQ(TTramovaConfig::GetInstance().AccessToken(), QStringLiteral("Bearer fundo"));
}

// An unresolved host name is treated as "nothing to show": the counter gives 0 and the forwarding
// check gives false. Failures of another kind, such as a refused connection, are raised as
// ETramovaTransporte.
TEST_F(TramovaTest, NomeDoServidorQueNaoResolveNaoDerrubaOContador)
{
    // The .invalid top-level domain is reserved and does not resolve, so the result does not
    // depend on the network's real names.
    TTramovaConfig::GetInstance().setTramovaApiUrl(QStringLiteral("http://servidor-tramova.invalid/"));
    EXPECT_EQ(tramova->GetQuantidadeNaoLidos(), 0);
    EXPECT_FALSE(tramova->PodeEncaminhar("1"));
    // other transport failures reach the caller
    TTramovaConfig::GetInstance().setTramovaApiUrl(QStringLiteral("http://127.0.0.1:1/"));
    EXPECT_THROW(tramova->GetQuantidadeNaoLidos(), ETramovaTransporte);
}

// Covers three ways of getting no key: a refusal with the service's text, a refusal without usable
// text, and a 200 that lacks the key.
TEST_F(TramovaTest, GerarChaveRecusada)
{
    stub.on("POST", "/api/auth/login", HttpStubResponse::json(401, QJsonObject{{"error", "Usuário ou senha inválidos"}}));
    try {
        tramova->GerarChave("maria", "errada");
        FAIL();
    } catch (const ETramova& e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Usuário ou senha inválidos"));
    }
    // A plain text body has no "error" member to extract, so neither the body nor the status 502
    // reaches the message.
    stub.on("POST", "/api/auth/login", HttpStubResponse::raw(502, "Bad gateway", "text/plain"));
    try {
        tramova->GerarChave("maria", "errada");
        FAIL();
    } catch (const ETramova& e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Erro ao gerar a chave com usuário e senha."));
    }
    // a refused login answered 200 without the key
    stub.on("POST", "/api/auth/login", HttpStubResponse::json(200, QJsonObject{}));
    // The derived type is asserted, so this case stays distinct from a refusal: the service
    // accepted the request but its answer lacks the "bearer" member.
    EXPECT_THROW(tramova->GerarChave("maria", "x"), ETramovaJson);
}

TEST_F(TramovaTest, SenhasETokensNuncaVaoParaOLog)
{
    // A Qt message handler is a plain function pointer, so the lambda cannot capture and the list
    // has to be static. That also makes the clear() necessary, as the list survives if the test is
    // run again in the same process.
    static QStringList mensagens;
    mensagens.clear();
    const QtMessageHandler anterior
        = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { mensagens.append(m); });
    // Two failing paths are exercised while messages are being collected: a refusal by the service
    // and, after the address is changed, a connection failure.
    stub.on("POST", "/api/auth/login", HttpStubResponse::json(401, QJsonObject{}));
    EXPECT_THROW(tramova->Login("maria", "senha-secreta", "ZEVA"), ETramova);
    TTramovaConfig::GetInstance().setTramovaApiUrl(QStringLiteral("http://127.0.0.1:1/"));
    EXPECT_THROW(tramova->GerarChave("maria", "senha-secreta"), ETramovaTransporte);
    // The earlier handler goes back before the messages are examined, so other tests log normally
    // again. The checks above are EXPECT rather than ASSERT, so this line is reached even if one
    // of them fails.
    qInstallMessageHandler(anterior);
    for (const QString& m : mensagens) {
        EXPECT_FALSE(m.contains(QStringLiteral("senha-secreta"))) << m.toStdString();
        EXPECT_FALSE(m.contains(QStringLiteral("Bearer tok"))) << m.toStdString();
    }
}

// Runs the smaller calls one after another on the same client, so leftovers of one request, such
// as its body or parameters, could show up in the next.
TEST_F(TramovaTest, ChamadasSimplesEOQueElasMandam)
{
    stub.on("GET", "/api/fluxo/inbox/unread", HttpStubResponse::json(200, QJsonObject{{"count", 5}}));
    EXPECT_EQ(tramova->GetQuantidadeNaoLidos(), 5);
    // The counter distinguishes a refusal from a bad answer: HTTP 500 gives 0, whereas a 200
    // without "count" raises ETramovaJson.
    stub.on("GET", "/api/fluxo/inbox/unread", HttpStubResponse::json(500, QJsonObject{}));
    EXPECT_EQ(tramova->GetQuantidadeNaoLidos(), 0);
    stub.on("GET", "/api/fluxo/inbox/unread", HttpStubResponse::json(200, QJsonObject{}));
    EXPECT_THROW(tramova->GetQuantidadeNaoLidos(), ETramovaJson);

    stub.on("GET", "/api/auth/login/keys/new", HttpStubResponse::json(200, QJsonObject{{"bearer", "k9"}}));
    EXPECT_EQ(tramova->NovaChave(), QStringLiteral("k9"));

    stub.on("GET", "/api/fluxo/inbox/0/fluxos/33/permissoes",
            HttpStubResponse::json(200, QJsonObject{{"permite_encaminhar", true}}));
    EXPECT_TRUE(tramova->PodeEncaminhar("33"));

    stub.on("PUT", "/api/auth/users/8", HttpStubResponse::json(200, QJsonObject{}));
    EXPECT_FALSE(tramova->AlterarSenha("nova", 8)); // only 204 counts
    stub.on("PUT", "/api/auth/users/8", HttpStubResponse::empty(204));
    EXPECT_TRUE(tramova->AlterarSenha("nova", 8));
    // Both attempts are in the log, hence last(). The comparison is on the whole object, so the
    // body may hold the new password and nothing else.
    EXPECT_EQ(stub.requestsTo("PUT", "/api/auth/users/8").last().json(), QJsonObject({{"senha_usr", "nova"}}));

    stub.on("GET", "/api/fluxo/fluxos/12", HttpStubResponse::json(200, QJsonObject{{"id_fxo", 12}}));
    ASSERT_TRUE(tramova->GetFluxo(12).has_value());
    // A refused lookup gives an empty optional here, and the service's "error" text is not raised,
    // unlike in ConsultarDocumento.
    stub.on("GET", "/api/fluxo/fluxos/13", HttpStubResponse::json(404, QJsonObject{{"error", "não existe"}}));
    EXPECT_FALSE(tramova->GetFluxo(13).has_value());

    stub.on("POST", "/api/fluxo/fluxos", HttpStubResponse::json(201, QJsonObject{{"id_fxo", 90}}));
    EXPECT_EQ(tramova->CriarFluxo(QJsonObject{{"assunto_fxo", "Ofício"}}), 90);
    // The accented text also checks that the body survives the trip through JSON without losing
    // characters.
    EXPECT_EQ(stub.requests().last().json().value("assunto_fxo").toString(), QStringLiteral("Ofício"));

    stub.on("POST", "/api/fluxo/inbox/fluxos/90/tramites", HttpStubResponse::json(201, QJsonObject{}));
    // IdFluxo chooses the address, so 90 leads to inbox/fluxos/90/tramites, while Dados is the
    // JSON for the step.
    const TTramovaTramite tramite{90, QJsonObject{{"id_fxo_tra", 90}, {"obs_tra", "ok"}}};
    EXPECT_TRUE(tramova->IncluirTramite(&tramite));
    // A flow id of 0 must be rejected with the client's own message; no answer is registered for
    // such a path.
    const TTramovaTramite semFluxo{0, {}};
    try {
        tramova->IncluirTramite(&semFluxo);
        FAIL();
    } catch (const ETramova& e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Identificador de processo inválido"));
    }
    try {
        tramova->IncluirTramite(nullptr);
        FAIL();
    } catch (const ETramova& e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Trâmite não instanciado"));
    }
}

TEST_F(TramovaTest, GetFluxosMandaPaginacaoEFiltros)
{
    stub.on("GET", "/api/fluxo/me/fluxos", HttpStubResponse::json(200, comDados({QJsonObject{{"id_fxo", 1}}})));
    TFilters filtros;
    // The three filters end up in three different places. The first becomes "assunto_fxo,c,obra"
    // in fields, the second has an empty value and is left out, and the one named "order" becomes
    // a query parameter of its own, "dta_inc,eq,desc".
    filtros.AddContenha("assunto_fxo", QStringLiteral("obra"))
        .AddIgual("numero_fxo", QString())
        .AddIgual("order", "dta_inc", QStringLiteral("desc"));
    const std::optional<QJsonObject> r = tramova->GetFluxos(filtros, 50, 0);
    ASSERT_TRUE(r.has_value());
    const HttpStubRequest& got = stub.requests().last();
    EXPECT_EQ(got.queryValue("limit"), QStringLiteral("50"));
    // An offset of 0 is still sent explicitly.
    EXPECT_EQ(got.queryValue("offset"), QStringLiteral("0"));
    EXPECT_EQ(got.queryValue("all-my-folders"), QStringLiteral("S"));
    EXPECT_EQ(got.queryValue("fields"), QStringLiteral("assunto_fxo,c,obra"));
    EXPECT_EQ(got.queryValue("order"), QStringLiteral("dta_inc,eq,desc"));
}

// Granting access goes from the system's code to its id (4), from there to the group (15), and
// then updates the user with a new membership. Revoking looks for the existing membership and
// marks it deleted.
TEST_F(TramovaTest, AutorizarEDesautorizarUsuario)
{
    stub.on("GET", "/api/auth/systems", HttpStubResponse::json(200, comDados({QJsonObject{{"id_sis", 4}}})));
    stub.on("GET", "/api/auth/groups", HttpStubResponse::json(200, comDados({QJsonObject{{"id_grp", 15}}})));
    stub.on("PUT", "/api/auth/users/8", HttpStubResponse::empty(204));
    EXPECT_TRUE(tramova->AutorizarUsuario("ZEVA", 8));
    const HttpStubRequest put = stub.requestsTo("PUT", "/api/auth/users/8").last();
    // The group id arrives as the number 15 but is sent as the string "15"; the object comparison
    // would fail on a number.
    EXPECT_EQ(put.json(),
              (QJsonObject{{"grupos", QJsonArray{QJsonObject{{"id_grp_gru", "15"}, {"object_state", "INSERTED"}}}}}));
    // The group lookup just before used a "fields" filter, which must not leak into the update.
    EXPECT_FALSE(put.hasQuery("fields"));
    EXPECT_EQ(stub.requestsTo("GET", "/api/auth/groups").last().queryValue("fields"), QStringLiteral("id_sis_grp,eq,4"));

    // Empties the log so that the checks below see the revocation alone, including the one that it
    // makes no anonymous login.
    stub.clearLog();
    // The user has two memberships. Only the one whose id_grp_gru is the system's group, 15, may
    // be removed, and it is addressed by its own id_gru: 71, not 15 and not 70.
    stub.on("GET", "/api/auth/users/8",
            HttpStubResponse::json(200, QJsonObject{{"grupos", QJsonArray{QJsonObject{{"id_grp_gru", 3}, {"id_gru", 70}},
                                                                          QJsonObject{{"id_grp_gru", 15}, {"id_gru", 71}}}}}));
    EXPECT_TRUE(tramova->DesautorizarUsuario("ZEVA", 8));
    EXPECT_TRUE(stub.requestsTo("GET", "/api/auth/anonymous").isEmpty());
    EXPECT_EQ(stub.requestsTo("PUT", "/api/auth/users/8").last().json(),
              (QJsonObject{{"grupos", QJsonArray{QJsonObject{{"id_gru", "71"}, {"object_state", "DELETED"}}}}}));

    // An unknown system is an error with its code in the message, while a refused lookup, the 500
    // below, merely gives false.
    stub.on("GET", "/api/auth/systems", HttpStubResponse::json(200, comDados({})));
    try {
        tramova->AutorizarUsuario("XPTO", 8);
        FAIL();
    } catch (const ETramova& e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Nenhum sistema cadastrado com a sigla XPTO"));
    }
    stub.on("GET", "/api/auth/systems", HttpStubResponse::json(500, QJsonObject{}));
    EXPECT_FALSE(tramova->AutorizarUsuario("ZEVA", 8));
}

TEST_F(TramovaTest, CnpjDaPrefeituraEFotoDoUsuario)
{
    stub.on("GET", "/api/fluxo/empresas",
            HttpStubResponse::json(200, comDados({QJsonObject{{"documento_pes", "03507415000144"}}})));
    EXPECT_EQ(tramova->GetCNPJPrefeitura(), QStringLiteral("03507415000144"));
    // No company in the list gives an empty string rather than an exception.
    stub.on("GET", "/api/fluxo/empresas", HttpStubResponse::json(200, comDados({})));
    EXPECT_EQ(tramova->GetCNPJPrefeitura(), QString());

    // The picture's id is read from the access token itself. This builds its middle part as
    // URL-safe base64 of a small JSON object; the other two parts are filler, so the client can
    // depend only on the middle one.
    const QByteArray carga
        = QByteArray(R"({"id_photo":"555"})").toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    TTramovaConfig::GetInstance().setAccessToken(QStringLiteral("Bearer hdr.") + QString::fromLatin1(carga)
                                                 + QStringLiteral(".sig"));
    // The 555 in the path is the id_photo from the token above, so a wrong decoding would miss
    // this answer.
    stub.on("GET", "/api/files/arquivos/555/download", HttpStubResponse::raw(200, "\x89PNG", "image/png"));
    QByteArray foto;
    EXPECT_TRUE(tramova->GetFotoUsuario(foto));
    EXPECT_EQ(foto, "\x89PNG");
    // A 200 with an empty body counts as having no picture.
    stub.on("GET", "/api/files/arquivos/555/download", HttpStubResponse::raw(200, "", "image/png"));
    EXPECT_FALSE(tramova->GetFotoUsuario(foto));
}

// Compares the links character by character, including which parts are percent-encoded and which
// are not. No request is involved; the links depend on the arguments and the configuration.
TEST_F(TramovaTest, LinksDoNavegador)
{
    // Set without the final slash on purpose: the configuration adds it, and the expected texts
    // start with the address that has it.
    TTramovaConfig::GetInstance().setTramovaUrl(QStringLiteral("https://web.tramova.test"));
    const QString b = QStringLiteral("https://web.tramova.test/");
    struct Caso
    {
        QString obtido, esperado;
    };
    // The links are built while this list is filled, so they all use the configuration as it is
    // now, without a callback. Without a key most lead straight to the page; with one they pass
    // through the login page with the target in continueTo. The manager dashboard takes that route
    // even with an empty key. The user name is sent as base64 of its UTF-8 bytes, so "ana" becomes
    // "YW5h", and an empty document drops its parameter.
    const QList<Caso> casos{
        {tramova->LinkInbox(false, ""), b + "admin/inbox"},
        {tramova->LinkInbox(true, "k1"), b + "credentials/login?key=k1&sys=KDW&continueTo=%2Fadmin%2Finbox&embed=true"},
        {tramova->LinkNovoFluxo(false, "", "44", true), b + "admin/inbox/send?folderId=44"},
        {tramova->LinkNovoFluxo(true, "k", "", false),
         b + "credentials/login?key=k&sys=KDW&continueTo=%2Fadmin%2Finbox%2Fsend%3F&embed=true"},
        {tramova->LinkAbrirFluxo("12", false, ""), b + "admin/inbox?openFlux=12"},
        {tramova->LinkAbrirFluxo("12", false, "k"),
         b + "credentials/login?key=k&sys=KDW&continueTo=%2Fadmin%2Finbox%3FopenFlux%3D12"},
        {tramova->LinkEnviarFluxoTipo1("12", "44", false, ""), b + "admin/inbox/send/12?type=1&folderId=44"},
        {tramova->LinkEnviarFluxoTipo0("12", "44", true, "k"),
         b + "credentials/login?key=k&sys=KDW&continueTo=%2Fadmin%2Finbox%2Fsend/%2F12%3Ftype=0%26folderId=44&embed=true"},
        {tramova->LinkDashboard(0, "ZEVA", "", false), b + "admin/dashboard"},
        {tramova->LinkDashboard(7, "ZEVA", "k", true),
         b + "credentials/login?key=k&sys=ZEVA&continueTo=%2Fadmin%2Fdashboard%2F7&embed=true"},
        {tramova->LinkDashboard(7, "ZEVA", "", false), b + "admin/dashboard%2F7"},
        {tramova->LinkDashboardGestor("ZEVA", "", false),
         b + "credentials/login?key=&sys=ZEVA&continueTo=%2Fadmin%2Fdashboard-manager"},
        {tramova->LinkGruposUsuario("ZEVA", "k", false),
         b + "credentials/login?key=k&sys=ZEVA&continueTo=%2Fadmin%2Fgrupos-usuario"},
        {tramova->LinkUsuarios("ZEVA", "k", false), b + "credentials/login?key=k&sys=ZEVA&continueTo=%2Fadmin%2Fusuarios"},
        {tramova->LinkGraficos("ZEVA", "k", true),
         b + "credentials/login?key=k&sys=ZEVA&continueTo=%2Fadmin%2Fgraficos&embed=true"},
        {tramova->LinkEmail("ZEVA", "k", false), b + "credentials/login?key=k&sys=ZEVA&continueTo=%2Fadmin%2Femail"},
        {tramova->LinkSolicitarAcessoForm("joão", "12345678909"),
         b + "credentials/solicitar-acesso-form?internal=S&user=am/Do28=&document=12345678909"},
        {tramova->LinkSolicitarAcessoForm("ana", ""), b + "credentials/solicitar-acesso-form?internal=S&user=YW5h"},
        {tramova->LinkRecuperarSenha(), b + "credentials/recover"},
        {tramova->LinkSolicitarAcesso(), b + "credentials/solicitar-acesso?internal=S"},
        // a key that holds a placeholder's name is inserted as it is
        {tramova->LinkDashboard(0, "ZEVA", "x:SYS", false),
         b + "credentials/login?key=x:SYS&sys=ZEVA&continueTo=%2Fadmin%2Fdashboard"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(c.obtido, c.esperado);

    EXPECT_EQ(tramova->LinkNovoFluxo(false, "", "", true), b + "admin/inbox/send?"); // no callback address set
    TTramovaConfig::GetInstance().setCallbackUrl(QStringLiteral("https://volta.test/x"));
    // With a callback configured, it follows the folder as a second parameter and is inserted
    // without percent-encoding.
    EXPECT_EQ(tramova->LinkNovoFluxo(false, "", "5", true), b + "admin/inbox/send?folderId=5&callback=https://volta.test/x");
}

} // namespace

} // namespace teste_tramova
