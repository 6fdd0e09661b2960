// The document-flow facade and the integration module on a real database and the stand-in service.
#include "docflow/classefluxozeva.h"
#include "support/caminhosteste.h"
#include "docflow/udmintegra.h"
#include "docflow/uintegrafluxo.h"

#include "support/configfluxoteste.h"
#include "docflow/filemanager/filemanagerconfig.h"
#include "docflow/tramova/tramovaconfig.h"
#include "docflow/tramova/tramovaerror.h"

#include "app/permissoes.h"
#include "support/mensagensteste.h"

#include "platform/fb/transaction.h"

#include "support/bancofbteste.h"
#include "support/servidorhttpteste.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_integracao {

namespace {

// The person and user lists answer with their rows under "data", while the file service's lists in
// these cases are bare arrays.
QJsonObject comDados(const QJsonArray& d)
{
    return QJsonObject{{"data", d}};
}

// Base of the cases that need a database, an HTTP stub and a recorder of dialogs. The usual order
// is settings and stub answers first, then the facade, because the facade reads its settings and
// logs in while it is being built.
class IntegracaoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ReiniciaConfigFluxo();
        // The helpers' own connection. The code under test gets db.params() and connects by
        // itself, so the helpers must commit before it can see what they wrote.
        att = std::make_unique<fb::Attachment>(db.params());
        // the register of the cancellation log: none yet, then created
        stub.on("GET", "/api/files/cadastros", HttpStubResponse::json(200, QJsonArray{}));
        // The two ids differ so that a case can tell where each was stored: 900 ends in
        // CANCEL_ID_ANEXOS and 901 in CANCEL_ID_FX_PASTA.
        stub.on("POST", "/api/files/cadastros", HttpStubResponse::json(200, QJsonObject{{"cod_cad", 900}, {"cod_pas", 901}}));
    }

    // Only inserts. To change a setting already stored, use an UPDATE through sql(), as the case
    // of the sample id does.
    void config(const QString& sistema, const QString& campo, const QString& valor)
    {
        fb::Transaction tr(*att);
        tr.execute(QStringLiteral("INSERT INTO INTEGRACAO (SISTEMA, CAMPO, VALOR, FK_EMPRESA) VALUES (?, ?, ?, -1)"),
                   {sistema, campo, valor});
        tr.commit();
    }
    // Looks under SISTEMA 'FLUXO' only, which is also where the cancellation ids are kept when
    // just the attachments are integrated. A setting written for DB_ANEXOS is not found here.
    QString valor(const QString& campo)
    {
        fb::Transaction tr(*att);
        return tr.queryValue(QStringLiteral("SELECT VALOR FROM INTEGRACAO WHERE SISTEMA = 'FLUXO' AND CAMPO = ?"), {campo})
            .toStringOrEmpty();
    }
    void sql(const QString& s)
    {
        fb::Transaction tr(*att);
        tr.execute(s);
        tr.commit();
    }
    // Two users with differences that the lookup must level out. Maria is active, her CPF is
    // stored with punctuation and her e-mail, joined through CODIF 5, has capitals and outer
    // blanks. Jose is blocked, his CPF is plain digits and he has no e-mail row.
    void usuario()
    {
        sql(QStringLiteral(
            "INSERT INTO SENHA (CODIGO, LOGIN, NOME, CPF, BLOQUEADO, CODIF) VALUES ('1', 'maria', 'MARIA', '123.456.789-09', 'F', 5)"));
        sql(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, EMAIL) VALUES (5, 'MARIA', '  Maria@Prefeitura.MT.gov.br ')"));
        sql(QStringLiteral(
            "INSERT INTO SENHA (CODIGO, LOGIN, NOME, CPF, BLOQUEADO) VALUES ('2', 'jose', 'JOSE', '98765432100', 'T')"));
    }
    // Answers for the whole login: the CPF leads to person 7, the person to the user maria.flow,
    // the login to a bearer key and that key to the access and refresh tokens. The service
    // therefore sees maria.flow and not the local login maria.
    void servicoDeLogin()
    {
        stub.on("GET", "/api/auth/anonymous", HttpStubResponse::json(200, QJsonObject{}));
        stub.on("GET", "/api/fluxo/pessoas",
                HttpStubResponse::json(200, comDados({QJsonObject{{"id_pes", 7}, {"documento_pes", "12345678909"}}})));
        stub.on("GET", "/api/auth/users",
                HttpStubResponse::json(200, comDados({QJsonObject{{"id_usr", 70}, {"login_usr", "maria.flow"}}})));
        stub.on("POST", "/api/auth/login", HttpStubResponse::json(200, QJsonObject{{"bearer", "chave"}}));
        stub.on("GET", "/api/auth/login", HttpStubResponse::json(200, QJsonObject{{"access", "AAA"}, {"refresh", "RRR"}}));
    }
    // The file service integrated through the attachments' settings, its web pages at urlBase.
    void integraAnexos(const QString& urlBase)
    {
        config("DB_ANEXOS", "INTEGRADO", "S");
        config("DB_ANEXOS", "URL_API", stub.baseUrl());
        config("DB_ANEXOS", "URL_BASE", urlBase);
    }
    // The document flow integrated, its web pages at urlBase.
    void integraFluxo(const QString& urlBase)
    {
        config("FLUXO", "INTEGRADO", "S");
        config("FLUXO", "URLAPI", stub.baseUrl());
        config("FLUXO", "URLBASE", urlBase);
    }
    // The password "segredo" is looked for by name in later checks: it must be absent from the
    // start-up log and present in the request for a one-time key.
    TFluxoZEVAEntrada entrada(const QString& login = QStringLiteral("maria"))
    {
        TFluxoZEVAEntrada e;
        e.conexao = db.params();
        e.login = login;
        e.senha = QStringLiteral("segredo");
        return e;
    }

    // Declared before the attachment, so it is destroyed after it: the connection closes while its
    // database still exists.
    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    HttpStub stub;
    MensagemRecorder rec;
};

// Takes one database through successive settings. Each stage builds a new facade, since a change
// in INTEGRACAO is seen by the next one built.
TEST_F(IntegracaoTest, EstadosDaFachadaPelasConfiguracoes)
{
    const QString naoConfigurada = QStringLiteral("<b>INTEGRAÇÃO COM API DE ARQUIVOS NÃO CONFIGURADA!</b>");
    {
        TFluxoZEVA f(entrada());
        EXPECT_FALSE(f.Integrado());
        EXPECT_FALSE(f.IntegradoAPIArquivos());
        EXPECT_TRUE(f.MsgErroLogin().startsWith(naoConfigurada));
    }
    integraAnexos(QStringLiteral("https://web.tramova.test/"));
    {
        TFluxoZEVA f(entrada());
        EXPECT_FALSE(f.Integrado());
        EXPECT_TRUE(f.IntegradoAPIArquivos());
        EXPECT_EQ(f.ConfUrlAPI(), stub.baseUrl());
        EXPECT_EQ(TTramovaConfig::GetInstance().TramovaApiUrl(), stub.baseUrl());
        // the cancellation log is created once and its ids stored
        EXPECT_EQ(valor("CANCEL_ID_ANEXOS"), QStringLiteral("900"));
        EXPECT_EQ(valor("CANCEL_ID_FX_PASTA"), QStringLiteral("901"));
        EXPECT_TRUE(f.MsgErroLogin().isEmpty()) << f.MsgErroLogin().toStdString();
        EXPECT_FALSE(f.LogInicializacao().contains(QStringLiteral("segredo")));
    }
    // With the log emptied, the next check sees the second construction alone. It finds 900 and
    // 901 stored and must not create another register.
    stub.clearLog();
    {
        TFluxoZEVA f(entrada());
    }
    EXPECT_TRUE(stub.requestsTo("POST", "/api/files/cadastros").isEmpty());

    // the old sample id counts as not configured
    sql(QStringLiteral("UPDATE INTEGRACAO SET VALOR = '21958' WHERE CAMPO = 'CANCEL_ID_ANEXOS'"));
    // New ids, 910 and 911, so that the stored values prove a second creation; with the old
    // answer, 901 would look the same either way.
    stub.on("POST", "/api/files/cadastros", HttpStubResponse::json(200, QJsonObject{{"cod_cad", 910}, {"cod_pas", 911}}));
    {
        TFluxoZEVA f(entrada());
    }
    EXPECT_EQ(valor("CANCEL_ID_ANEXOS"), QStringLiteral("910"));
    EXPECT_EQ(valor("CANCEL_ID_FX_PASTA"), QStringLiteral("911"));

    // the flow switched on: the file API alone no longer counts; "@" users make no request
    config("FLUXO", "INTEGRADO", "S");
    stub.clearLog();
    TFluxoZEVA f(entrada(QStringLiteral("@suporte")));
    EXPECT_EQ(f.Login(), QStringLiteral("-1"));
    // Integrado follows the setting and stays true without a login. Code that needs a working
    // session has to ask LoginEfetuado as well.
    EXPECT_TRUE(f.Integrado());
    EXPECT_FALSE(f.LoginEfetuado());
    EXPECT_FALSE(f.IntegradoAPIArquivos());
    EXPECT_EQ(f.MsgErroLogin(), QStringLiteral("Login inválido!<hr/>") + naoConfigurada
                                    + QStringLiteral("<br><br>Entre em contato com o suporte técnico para verificar a "
                                                     "possibilidade de configurar a integração."));
    EXPECT_EQ(stub.count(), 0);
}

TEST_F(IntegracaoTest, AssinaturaDigitalContaComoApiDeArquivos)
{
    // No INTEGRADO setting is written for either system: the digital signature switch and the two
    // addresses are enough to count the file API as integrated.
    config("FLUXO", "ASSINADIGITAL", "S");
    config("DB_ANEXOS", "URL_API", stub.baseUrl());
    config("DB_ANEXOS", "URL_BASE", stub.baseUrl());
    TFluxoZEVA f(entrada());
    EXPECT_TRUE(f.IntegradoAPIArquivos());
    EXPECT_TRUE(f.AssinarDocumentos());
}

TEST_F(IntegracaoTest, IdentificaCPFPorCpfEmailELogin)
{
    usuario();
    TIntegraFluxo id(db.params(), -1);
    // A CPF comes back as digits only, whatever separators were typed or stored: 123.456.789-09
    // and 123_456_789_09 both give 12345678909. A login that matches nobody gives an empty CPF and
    // counts as BLOQUEADO, so an unknown user is never reported as active.
    const struct
    {
        const char* login;
        const char* cpf;
        const char* status;
    } casos[] = {
        {"123.456.789-09", "12345678909", "ATIVO"},
        {"123_456_789_09", "12345678909", "ATIVO"},
        {"maria@prefeitura.mt.gov.br", "12345678909", "ATIVO"},
        {"MARIA", "12345678909", "ATIVO"},
        {"987.654.321-00", "98765432100", "BLOQUEADO"},
        {"ninguem", "", "BLOQUEADO"},
        {"' OR 1=1 --", "", "BLOQUEADO"},
    };
    // One object serves all the rows in turn, and statusUsuario tells of the latest lookup. The
    // empty CPF of "ninguem" thus also shows that the 98765432100 of the row before was not kept.
    for (const auto& c : casos) {
        EXPECT_EQ(id.identificaCPF(QString::fromUtf8(c.login)), QString::fromUtf8(c.cpf)) << c.login;
        EXPECT_EQ(id.statusUsuario(), QString::fromUtf8(c.status)) << c.login;
    }
}

TEST_F(IntegracaoTest, ParticaoObrigatoriaComVariosClientes)
{
    // Two clients with different DB values make partition -1 ambiguous, so the constructor has to
    // refuse it instead of picking one.
    sql(QStringLiteral("INSERT INTO CADCLI (DB, CGC) VALUES (1, '11111111000111')"));
    sql(QStringLiteral("INSERT INTO CADCLI (DB, CGC) VALUES (2, '22222222000122')"));
    try {
        TIntegraFluxo id(db.params(), -1);
        ADD_FAILURE() << "sem exceção";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Necessário informar o DB no construtor da classe “TIntegraFluxo” do Projeto!"));
    }
    // with the flow on, the facade reports it as a failed login, in the dialog
    config("FLUXO", "INTEGRADO", "S");
    config("FLUXO", "URLAPI", stub.baseUrl());
    // Here the same exception must not leave the facade's constructor: the object exists, reports
    // no login and has shown the text in a dialog.
    TFluxoZEVA f(entrada());
    EXPECT_FALSE(f.LoginEfetuado());
    // ASSERT and not EXPECT, so the case stops before ultima() is read with nothing recorded.
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().tipo, MsgTipo::Erro);
    EXPECT_TRUE(rec.ultima().texto.contains(QStringLiteral("FALHA NO LOGIN!")));
    EXPECT_TRUE(rec.ultima().texto.contains(QStringLiteral("Necessário informar o DB")));
}

// A database that cannot be read while the user is looked up is said to be that, not a refused login.
TEST_F(IntegracaoTest, ErroDoBancoNoLoginNaoPareceSenhaErrada)
{
    // Must come before the column is dropped, because the INSERT of both users names CPF.
    usuario();
    servicoDeLogin();
    integraFluxo(QStringLiteral("https://web.tramova.test/"));
    // the user's lookup reads SENHA.CPF: without the column the engine refuses the query
    sql(QStringLiteral("ALTER TABLE SENHA DROP CPF"));
    TFluxoZEVA f(entrada());
    EXPECT_FALSE(f.LoginEfetuado());
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().tipo, MsgTipo::Erro);
    EXPECT_TRUE(rec.ultima().texto.contains(QStringLiteral("FALHA NO BANCO DE DADOS!"))) << rec.ultima().texto.toStdString();
    EXPECT_FALSE(rec.ultima().texto.contains(QStringLiteral("FALHA NO LOGIN!")));
    EXPECT_TRUE(rec.ultima().texto.contains(QStringLiteral("CPF"))) << rec.ultima().texto.toStdString();
    EXPECT_TRUE(f.MsgErroLogin().contains(QStringLiteral("Erro no banco de dados ao identificar o usuário")))
        << f.MsgErroLogin().toStdString();
    // no password went to the service
    EXPECT_TRUE(stub.requestsTo("POST", "/api/auth/login").isEmpty());
}

TEST_F(IntegracaoTest, LoginNoFluxoGuardaOsTokens)
{
    usuario();
    servicoDeLogin();
    integraFluxo(QStringLiteral("https://web.tramova.test/"));
    config("FLUXO", "URLCALLBACK", QStringLiteral("https://retorno.test/"));
    TFluxoZEVA f(entrada());
    EXPECT_TRUE(f.Integrado());
    EXPECT_TRUE(f.LoginEfetuado()) << f.MsgErroLogin().toStdString();
    // A login alone does not permit processes; the permission is set apart from it. TdmIntegra
    // does so for the facades it builds, as the background case below checks.
    EXPECT_FALSE(f.PermiteProcesso());
    f.setPermiteProcesso(true);
    EXPECT_TRUE(f.PermiteProcesso());
    // The service sends the bare token AAA, and the configuration keeps it with the "Bearer "
    // prefix, ready for the Authorization header. Adding the prefix again when sending would spoil
    // the header.
    EXPECT_EQ(TTramovaConfig::GetInstance().AccessToken(), QStringLiteral("Bearer AAA"));
    EXPECT_EQ(TTramovaConfig::GetInstance().RefreshToken(), QStringLiteral("Bearer RRR"));
    EXPECT_EQ(TTramovaConfig::GetInstance().CallbackUrl(), QStringLiteral("https://retorno.test/"));
    // The filter is field, operator and value parted by commas, and the value is the CPF as
    // digits, although SENHA holds it punctuated.
    EXPECT_EQ(stub.requestsTo("GET", "/api/fluxo/pessoas").first().queryValue("fields"),
              QStringLiteral("documento_pes,eq,12345678909"));
    EXPECT_EQ(stub.requestsTo("POST", "/api/auth/login").first().json().value("username").toString(),
              QStringLiteral("maria.flow"));
    EXPECT_TRUE(rec.vazio());
    // the cancellation log went through the logged-in user's token
    EXPECT_EQ(stub.requestsTo("POST", "/api/files/cadastros").first().header("Authorization"), QByteArray("Bearer AAA"));
}

TEST_F(IntegracaoTest, AnexosEnviarBaixarERemover)
{
    integraAnexos(stub.baseUrl());
    TFluxoZEVA f(entrada());

    // Set only after the facade is built, because the constructor asks the same address for the
    // cancellation log. Now a register is found, so ids 40 and 41 must come from these answers and
    // not from a new 900.
    stub.on("GET", "/api/files/cadastros", HttpStubResponse::json(200, QJsonArray{QJsonObject{{"cod_cad", 40}}}));
    stub.on("GET", "/api/files/cadastros/40/pastas", HttpStubResponse::json(200, QJsonArray{QJsonObject{{"cod_pas", 41}}}));
    TTramovaFilesPasta pasta;
    pasta.Descricao = QStringLiteral("ZOVEV_PDF");
    const RecordCadPasta r = f.CriarPastaVirtualAnexos(pasta, QStringLiteral("0"), QStringLiteral("ZOVEV_PDF"));
    EXPECT_EQ(r.IdCad, 40);
    EXPECT_EQ(r.IdPasta, 41);

    QString msg;
    // Two failures with different results: -1 when no file object is given, 0 when the service
    // refuses the upload. In the second case the service's own text, "cheio", arrives in msg.
    EXPECT_EQ(f.UploadArquivo(msg, nullptr), -1);
    TTramovaFilesArquivo arq;
    arq.setArquivo(ORVEK_FONTE("/db/schema/400_integracao.sql"));
    stub.on("POST", "/api/files/arquivos", HttpStubResponse::json(500, QJsonObject{{"error", "cheio"}}));
    EXPECT_EQ(f.UploadArquivo(msg, &arq), 0);
    EXPECT_EQ(msg, QStringLiteral("cheio"));

    // Three outcomes to keep apart: a body is returned as it came, an empty body with status 200
    // gives no value, and an error status throws with the address and the service's text.
    stub.on("GET", "/api/files/arquivos/5/download", HttpStubResponse::raw(200, "%PDF-1.7", "application/pdf"));
    stub.on("GET", "/api/files/arquivos/6/download", HttpStubResponse::raw(200, "", "application/pdf"));
    stub.on("GET", "/api/files/arquivos/7/download", HttpStubResponse::json(500, QJsonObject{{"error", "perdido"}}));
    EXPECT_EQ(f.DownloadArquivo(5).value(), QByteArray("%PDF-1.7"));
    EXPECT_FALSE(f.DownloadArquivo(6).has_value());
    try {
        f.DownloadArquivo(7);
        ADD_FAILURE() << "sem exceção";
    } catch (const ETramova& e) {
        EXPECT_EQ(e.mensagem(),
                  QStringLiteral("URL: \"%1api/files/arquivos/7/download\", \r\nerro: \"perdido\"").arg(stub.baseUrl()));
    }

    EXPECT_FALSE(f.RemoverArquivo(msg, 0));
    EXPECT_EQ(msg, QStringLiteral("Id do arquivo inválido (0)!"));
}

class ModuloTest : public IntegracaoTest
{
protected:
    // The module's inputs: this test's database and user, the exercise given.
    TIntegraEntradas entradas(const QString& exercicio)
    {
        TIntegraEntradas e;
        // Holds a pointer to the fixture, so the module must not outlive the case. That is so
        // here, as each TdmIntegra is a local of a test body.
        e.entrada = [this] { return entrada(); };
        e.exercicio = [exercicio] { return exercicio; };
        return e;
    }
};

TEST_F(ModuloTest, CaptionPorExercicioEConfiguracao)
{
    {
        TdmIntegra m(entradas(QStringLiteral("2026")));
        // Until Integrar_File_Server is called there is no facade: the caption is merely empty,
        // but the calls that need one throw ETramova.
        EXPECT_TRUE(m.DEMONSTRA_INTEGRACAO().isEmpty()); // no facade yet
        EXPECT_THROW(m.FluxoZEVAObrigatorio(), ETramova);
        EXPECT_THROW(m.ExcluirPdf(3), ETramova);
    }
    integraAnexos(stub.baseUrl());
    // The same settings apply to the three rows, so only the exercise changes the caption: it is
    // blank for 2024 and shown from 2025 on.
    const struct
    {
        const char* exercicio;
        const char* caption;
    } casos[] = {
        {"2024", ""},
        {"2025", "(integrado com API de Arquivos)"},
        {"2026", "(integrado com API de Arquivos)"},
    };
    for (const auto& c : casos) {
        TdmIntegra m(entradas(QString::fromLatin1(c.exercicio)));
        m.Integrar_File_Server();
        EXPECT_EQ(m.DEMONSTRA_INTEGRACAO(), QString::fromUtf8(c.caption)) << c.exercicio;
        // The module ends with this turn of the loop. Waiting here lets its background work finish
        // before the next module starts on the same database and stub.
        m.aguardaSegundoPlano();
    }
}

TEST_F(ModuloTest, FachadaDoSegundoPlanoSoEntraCompleta)
{
    usuario();
    servicoDeLogin();
    integraFluxo(stub.baseUrl());
    TdmIntegra m(entradas(QStringLiteral("2025")));

    // the background login is slow: the module keeps the facade of the call meanwhile
    stub.on("GET", "/api/fluxo/pessoas", HttpStubResponse::json(200, comDados({QJsonObject{{"id_pes", 7}}})).withDelay(300));
    m.Integrar_File_Server();
    // Keeping this pointer has two uses: it plays the caller that still works with the old facade,
    // and it keeps that object's address taken, so the comparison with the final one cannot be
    // fooled by reused memory.
    std::shared_ptr<TFluxoZEVA> primeira = m.FluxoZEVA();
    ASSERT_TRUE(primeira);
    EXPECT_TRUE(primeira->LoginEfetuado());
    EXPECT_TRUE(primeira->PermiteProcesso());
    m.Integrar_File_Server();
    // Either facade may be in place at this moment, depending on the background work. The check
    // therefore asks only what holds for both: there is one, and it is complete enough to give the
    // caption.
    ASSERT_TRUE(m.FluxoZEVA());
    EXPECT_EQ(m.DEMONSTRA_INTEGRACAO(), QStringLiteral("(integrado ao Tramova)"));
    m.aguardaSegundoPlano();
    std::shared_ptr<TFluxoZEVA> final = m.FluxoZEVA();
    ASSERT_TRUE(final);
    EXPECT_NE(final, primeira);
    EXPECT_TRUE(final->LoginEfetuado());
    EXPECT_TRUE(final->PermiteProcesso());
    // the replaced facade is still whole for whoever holds it
    EXPECT_TRUE(primeira->Integrado());
}

TEST_F(ModuloTest, FalhaDoLoginSoApareceUmaVez)
{
    usuario();
    integraFluxo(stub.baseUrl());
    stub.on("GET", "/api/auth/anonymous", HttpStubResponse::json(401, QJsonObject{{"error", "401 recusado"}}));
    TdmIntegra m(entradas(QStringLiteral("2026")));
    m.Integrar_File_Server();
    // Waiting before the count matters: a second dialog raised by the background work would
    // otherwise come too late to be noticed.
    m.aguardaSegundoPlano();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_TRUE(rec.ultima().texto.contains(QStringLiteral("<b>NÂO AUTORIZADO!</b>401 recusado")));
    // A refused login still leaves a facade in the module, so a non-null FluxoZEVA() does not mean
    // that the user is logged in.
    EXPECT_FALSE(m.FluxoZEVA()->LoginEfetuado());
}

TEST_F(ModuloTest, ExcluirPdfToleraRegistroNaoEncontrado)
{
    integraAnexos(stub.baseUrl());
    TdmIntegra m(entradas(QStringLiteral("2026")));
    m.Integrar_File_Server();
    m.aguardaSegundoPlano();
    // A file the service no longer has is as good as deleted, so id 11 must pass like the plain
    // 204 of id 13. The 500 of id 12 is a real refusal and must reach the caller with the id and
    // the service's text.
    stub.on("DELETE", "/api/files/arquivos/11",
            HttpStubResponse::json(404, QJsonObject{{"error", "Registro não encontrado"}}));
    stub.on("DELETE", "/api/files/arquivos/12", HttpStubResponse::json(500, QJsonObject{{"error", "bloqueado"}}));
    stub.on("DELETE", "/api/files/arquivos/13", HttpStubResponse::empty(204));
    EXPECT_NO_THROW(m.ExcluirPdf(11));
    EXPECT_NO_THROW(m.ExcluirPdf(13));
    // each delete reached the service, once
    EXPECT_EQ(stub.requestsTo("DELETE", "/api/files/arquivos/11").size(), 1);
    EXPECT_EQ(stub.requestsTo("DELETE", "/api/files/arquivos/13").size(), 1);
    try {
        m.ExcluirPdf(12);
        ADD_FAILURE() << "sem exceção";
    } catch (const ETramova& e) {
        EXPECT_EQ(e.mensagem(),
                  QStringLiteral("Tratamento de exceção reportou: arquivo de id 12 não foi excluído, erro interno: bloqueado"));
    }
    EXPECT_EQ(stub.requestsTo("DELETE", "/api/files/arquivos/12").size(), 1);
}

// SENHA keeps passwords in the scrambler's binary form; these bytes are the ones a text
// parameter would mangle (undefined in WIN1252, C1 range, NUL, a quote, 0xFF).
const QByteArray kSenhaGravada("\x81\x9d\x00\x27\xff\x80\x41", 7);

// Adds one user, in partition 1, whose password is the bytes above. Their length is given as 7
// because the third byte is NUL: without it the literal would end after two bytes.
class ValidaUsuarioTest : public IntegracaoTest
{
protected:
    void SetUp() override
    {
        // Must run first, since it opens the connection that the INSERT uses.
        IntegracaoTest::SetUp();
        fb::Transaction tr(*att);
        // The cast to OCTETS hands the bytes over without a character set, so none is converted or
        // refused on the way in. senhaGravada() reads them back with the same cast.
        tr.execute(QStringLiteral("INSERT INTO SENHA (CODIGO, LOGIN, NOME, SENHA, DB) "
                                  "VALUES ('1', 'Maria', 'MARIA', CAST(? AS VARCHAR(100) CHARACTER SET OCTETS), 1)"),
                   {kSenhaGravada});
        tr.commit();
    }
    QByteArray senhaGravada()
    {
        fb::Transaction tr(*att);
        return tr
            .queryValue(QStringLiteral("SELECT CAST(SENHA AS VARCHAR(100) CHARACTER SET OCTETS) FROM SENHA WHERE CODIGO = '1'"))
            .toBytes();
    }
    // The plain password whose binary form is these bytes.
    static QString senha(const QByteArray& gravada) { return orvek::app::TextoDeFormaBinaria(gravada); }
};

TEST_F(ValidaUsuarioTest, SenhaComparadaComoBytesNaParticao)
{
    // Both are preconditions of the table below: the bytes were stored unharmed, and the plain
    // password converts back to exactly these bytes. If either failed, the expected results would
    // prove nothing.
    ASSERT_EQ(senhaGravada(), kSenhaGravada); // stored as sent
    ASSERT_EQ(orvek::app::FormaBinariaBytes(senha(kSenhaGravada)), kSenhaGravada);
    const QString certa = senha(kSenhaGravada);
    // The login is compared without regard to case, the password byte for byte. Partition -1 finds
    // the user and 2 does not, since the row has DB 1. The shorter password checks that a matching
    // beginning is not enough, and the 150 characters that a database error ends as false and not
    // as an exception.
    const struct
    {
        const char* caso;
        QString login;
        QString senha;
        int particao;
        bool esperado;
    } casos[] = {
        {"login como gravado", QStringLiteral("Maria"), certa, 1, true},
        {"login em minúsculas", QStringLiteral("maria"), certa, 1, true},
        {"login em maiúsculas", QStringLiteral("MARIA"), certa, 1, true},
        {"sem partição", QStringLiteral("maria"), certa, -1, true},
        {"outra partição", QStringLiteral("maria"), certa, 2, false},
        {"senha errada", QStringLiteral("maria"), QStringLiteral("segredo"), 1, false},
        {"senha vazia", QStringLiteral("maria"), QString(), 1, false},
        // one more character in front scrambles to one more byte at the end: the pad bytes of a
        // string comparison must not make it equal
        {"byte NUL a mais", QStringLiteral("maria"), senha(kSenhaGravada + QByteArray(1, '\0')), 1, false},
        {"espaço a mais", QStringLiteral("maria"), senha(kSenhaGravada + ' '), 1, false},
        {"senha mais curta", QStringLiteral("maria"), senha(kSenhaGravada.left(6)), 1, false},
        {"login injetado", QStringLiteral("' OR 1=1 --"), certa, 1, false},
        {"senha longa demais (erro do banco)", QStringLiteral("maria"), QString(150, QLatin1Char('x')), 1, false},
    };
    for (const auto& c : casos) {
        TIntegraFluxo id(db.params(), c.particao);
        EXPECT_EQ(id.ValidaUsuarioZEVA(c.login, c.senha), c.esperado) << c.caso;
    }
}

TEST_F(ValidaUsuarioTest, SenhaNovaGravadaEmFormaBinariaValeNaValidacao)
{
    TIntegraFluxo id(db.params(), 1);
    const QByteArray nova("\x90\x8d\x8f\x01\xe3", 5);
    QString forma;
    // Makes one character of each byte, with the byte's value as its code. The cast to uchar is
    // needed where char is signed: 0x90 would otherwise widen to 0xFF90 instead of 0x0090.
    for (const char b : nova)
        forma += QChar(char16_t(uchar(b)));
    // Takes the binary form, not the plain password; ValidaUsuarioZEVA takes the plain one and
    // compares its binary form.
    id.atualizaSenha(QStringLiteral("maria"), forma);
    EXPECT_EQ(senhaGravada(), nova);
    EXPECT_TRUE(id.ValidaUsuarioZEVA(QStringLiteral("MARIA"), senha(nova)));
    // The former password must stop working, which shows that the new one replaced it.
    EXPECT_FALSE(id.ValidaUsuarioZEVA(QStringLiteral("MARIA"), senha(kSenhaGravada)));
}

TEST_F(IntegracaoTest, ConexaoServidorSoComRespostaOk)
{
    TIntegraFluxo id(db.params(), -1);
    // No facade is built here, so the address is put by hand into the configuration that
    // conexaoServidor reads.
    TTramovaConfig::GetInstance().setTramovaApiUrl(stub.baseUrl());
    stub.on("GET", "/api/auth/ping", HttpStubResponse::json(200, QJsonObject{{"ok", true}}));
    EXPECT_TRUE(id.conexaoServidor());
    ASSERT_EQ(stub.count(), 1);
    EXPECT_EQ(stub.requests().first().rawTarget, QByteArray("/api/auth/ping"));
    // The ping goes out without a token, so it can be used before any login.
    EXPECT_FALSE(stub.requests().first().hasHeader("Authorization"));

    stub.on("GET", "/api/auth/ping", HttpStubResponse::json(503, QJsonObject{{"error", "manutenção"}}));
    EXPECT_FALSE(id.conexaoServidor());
    // A success status is not enough: 204 brings no answer body and counts as no connection.
    stub.on("GET", "/api/auth/ping", HttpStubResponse::empty(204));
    EXPECT_FALSE(id.conexaoServidor());
    HttpStubResponse caiu = HttpStubResponse::empty(200);
    caiu.dropConnection = true;
    stub.on("GET", "/api/auth/ping", caiu);
    EXPECT_FALSE(id.conexaoServidor());

    // a service that never answers is given up at the time-out, not waited for
    stub.on("GET", "/api/auth/ping", HttpStubResponse::json(200, QJsonObject{}).withDelay(3000));
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(id.conexaoServidor(300));
    EXPECT_LT(t.elapsed(), 2500);

    // With no address configured the result is false, and no exception may come out.
    TTramovaConfig::GetInstance().setTramovaApiUrl(QString());
    EXPECT_FALSE(id.conexaoServidor());
}

TEST_F(IntegracaoTest, LinkDeCadastroLevaOCpfSoQuandoPedido)
{
    usuario();
    TIntegraFluxo id(db.params(), -1);
    TTramovaConfig::GetInstance().setTramovaUrl(QStringLiteral("https://web.tramova.test/"));
    // Has to come before the links are built: montaLinkCadastro is given no CPF and takes the one
    // this lookup found. The password is passed to it, but is no part of the expected address.
    id.identificaCPF(QStringLiteral("maria"));
    const QString base = QStringLiteral("https://web.tramova.test/credentials/solicitar-acesso-form?internal=S&user=bWFyaWE=");
    EXPECT_EQ(id.montaLinkCadastro(QStringLiteral("maria"), QStringLiteral("segredo"), true),
              base + QStringLiteral("&document=12345678909"));
    EXPECT_EQ(id.montaLinkCadastro(QStringLiteral("maria"), QStringLiteral("segredo"), false), base);
}

class ProcessoTest : public IntegracaoTest
{
protected:
    void SetUp() override
    {
        IntegracaoTest::SetUp();
        usuario();
        servicoDeLogin();
        integraFluxo(QStringLiteral("https://web.tramova.test/"));
        fachada = std::make_unique<TFluxoZEVA>(entrada());
        ASSERT_TRUE(fachada->LoginEfetuado()) << fachada->MsgErroLogin().toStdString();
        // Drops the requests of the login, so the cases count only those that Processo makes.
        stub.clearLog();
        // The opener is shared by all facades, and this one points to the fixture. TearDown must
        // therefore put the former one back, or a later case would call into an object that is
        // gone.
        anterior = TFluxoZEVA::setAbreEndereco([this](const QUrl& u) {
            abertos.append(u);
            return true;
        });
        // These replace the login's answers, so they must come after the facade is built. Each
        // step has its own id to follow: register 55, its first folder 60, the process folder 61
        // inside it and file 70.
        stub.on("POST", "/api/files/cadastros", HttpStubResponse::json(200, QJsonObject{{"cod_cad", 55}}));
        stub.on("GET", "/api/files/cadastros/*", HttpStubResponse::json(200, QJsonArray{QJsonObject{{"cod_pas", 60}}}));
        stub.on("POST", "/api/files/pastas/60", HttpStubResponse::json(200, QJsonObject{{"cod_pas", 61}}));
        stub.on("POST", "/api/files/arquivos", HttpStubResponse::json(200, QJsonObject{{"cod_arq", 70}}));
        // a key with characters that mean something in an address
        stub.on("POST", "/api/auth/login", HttpStubResponse::json(200, QJsonObject{{"bearer", "k&y+1=/?#%"}}));
        arquivo = dir.filePath(QStringLiteral("Ofício 12.pdf"));
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly);
        f.write("%PDF-1.7 ofício");
    }
    void TearDown() override { TFluxoZEVA::setAbreEndereco(anterior); }

    std::unique_ptr<TFluxoZEVA> fachada;
    TFluxoZEVA::TAbreEndereco anterior;
    QList<QUrl> abertos;
    QTemporaryDir dir;
    QString arquivo;
};

// Follows the ids through the chain: 55 must appear in the folder request, and 61 in both the
// upload and the address opened at the end.
TEST_F(ProcessoTest, NovoProcessoCriaCadastroPastaEnviaEAbreOFluxo)
{
    fachada->Processo(arquivo, 0, true, QString(), 0);

    const auto cadastros = stub.requestsTo("POST", "/api/files/cadastros");
    ASSERT_EQ(cadastros.size(), 1);
    EXPECT_EQ(cadastros.first().json().value("tabela_cad").toString(), QStringLiteral("doc_fluxo"));
    EXPECT_EQ(cadastros.first().json().value("origem_cad").toString().size(), 16);
    EXPECT_EQ(stub.requestsTo("POST", "/api/files/pastas/60").first().json().value("cod_cad_pas").toInteger(), 55);
    const auto envios = stub.requestsTo("POST", "/api/files/arquivos");
    ASSERT_EQ(envios.size(), 1);
    const QJsonObject json = QJsonDocument::fromJson(envios.first().part("json")->body).object();
    EXPECT_EQ(json.value("cod_pas_arq").toInteger(), 61);
    EXPECT_EQ(json.value("descricao_arq").toString(), QStringLiteral("Ofício 12.pdf"));
    EXPECT_EQ(envios.first().part("file")->body, QByteArray("%PDF-1.7 ofício"));
    // the one-time key is asked with the flow login and the session password
    const auto chaves = stub.requestsTo("POST", "/api/auth/login");
    ASSERT_FALSE(chaves.isEmpty());
    EXPECT_EQ(chaves.last().json().value("username").toString(), QStringLiteral("maria.flow"));
    EXPECT_EQ(chaves.last().json().value("password").toString(), QStringLiteral("segredo"));

    ASSERT_EQ(abertos.size(), 1);
    // Each special character of the key must be encoded: a bare "&" would end the value and "+"
    // could be read as a blank. With "&" as %26 and "+" as %2B the address keeps exactly three
    // parameters, as the count below confirms.
    EXPECT_EQ(abertos.first().toString(QUrl::FullyEncoded),
              QStringLiteral("https://web.tramova.test/credentials/login?sys=KDW&key=k%26y%2B1%3D%2F%3F%23%25"
                             "&continueTo=%2Fadmin%2Finbox%2Fsend%3FfolderId%3D61"));
    const QUrlQuery q(abertos.first());
    EXPECT_EQ(q.queryItems().size(), 3);
    EXPECT_EQ(q.queryItemValue("key", QUrl::FullyDecoded), QStringLiteral("k&y+1=/?#%"));
    EXPECT_EQ(q.queryItemValue("continueTo", QUrl::FullyDecoded), QStringLiteral("/admin/inbox/send?folderId=61"));
    // Processo removes the local file once it has been sent, so callers must pass a copy they can
    // lose.
    EXPECT_FALSE(QFile::exists(arquivo));
}

TEST_F(ProcessoTest, FluxoExistenteUsaOCadastroEAPaginaDeEnvio)
{
    // The id is encoded twice, once for the inner page and once as part of continueTo: "&" becomes
    // %26 and then %2526. Decoding continueTo once gives 9%26key%3Dx, so the inner page still
    // reads a single id and no extra key parameter.
    const struct
    {
        const char* fluxo;
        const char* noEndereco;
        const char* continueTo;
    } casos[] = {
        {"123", "%2F123%3Fsys", "/admin/inbox/send//123?sys=KDW&type=1&folderId=61"},
        // an id cannot add parameters, neither to the address nor to the page it continues to
        {"9&key=x", "%2F9%2526key%253Dx%3Fsys", "/admin/inbox/send//9%26key%3Dx?sys=KDW&type=1&folderId=61"},
    };
    for (const auto& c : casos) {
        abertos.clear();
        stub.clearLog();
        // Written anew in each turn, because the Processo call of the turn before deleted it.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF");
        f.close();
        fachada->Processo(arquivo, 0, false, QString::fromUtf8(c.fluxo), 55);
        // With register 55 given, no new one may be created; its folders are asked for instead.
        EXPECT_TRUE(stub.requestsTo("POST", "/api/files/cadastros").isEmpty()) << c.fluxo;
        EXPECT_EQ(stub.requestsTo("GET", "/api/files/cadastros/55/pastas").size(), 1) << c.fluxo;
        ASSERT_EQ(abertos.size(), 1) << c.fluxo;
        const QString e = abertos.first().toString(QUrl::FullyEncoded);
        EXPECT_TRUE(e.startsWith(QStringLiteral("https://web.tramova.test/credentials/login?sys=KDW&key=k%26y%2B1%3D%2F%3F%23%25"
                                                "&continueTo=%2Fadmin%2Finbox%2Fsend/%2F")))
            << e.toStdString();
        EXPECT_TRUE(e.contains(QString::fromUtf8(c.noEndereco))) << e.toStdString();
        EXPECT_TRUE(e.endsWith(QStringLiteral("%3Fsys%3DKDW%26type%3D1%26folderId%3D61"))) << e.toStdString();
        const QUrlQuery q(abertos.first());
        EXPECT_EQ(q.queryItems().size(), 3) << c.fluxo;
        EXPECT_EQ(q.queryItemValue("continueTo", QUrl::FullyDecoded), QString::fromUtf8(c.continueTo));
        EXPECT_FALSE(QFile::exists(arquivo)) << c.fluxo;
    }
}

TEST_F(ProcessoTest, FalhaNaoAbreONavegadorEApagaOArquivo)
{
    // each case adds its refusal to those before it, in the order the steps run backwards
    const struct
    {
        const char* caso;
        std::function<void()> prepara;
        const char* mensagem;
    } casos[] = {
        {"envio recusado",
         [this] {
             // The upload's refusal reaches the caller in the service's own words. For the folder
             // and the register the service's "x" is replaced by a fixed text naming the step that
             // failed.
             stub.on("POST", "/api/files/arquivos", HttpStubResponse::json(500, QJsonObject{{"error", "arquivo recusado"}}));
         },
         "arquivo recusado"},
        {"pasta recusada",
         [this] {
             stub.on("POST", "/api/files/pastas/60", HttpStubResponse::json(500, QJsonObject{{"error", "x"}}));
         },
         "Falha na integração com Tramova: pasta do processo não foi criada"},
        {"cadastro recusado",
         [this] {
             stub.on("POST", "/api/files/cadastros", HttpStubResponse::json(500, QJsonObject{{"error", "x"}}));
         },
         "Falha na integração com Tramova: cadastro do processo não foi criado"},
        {"sem login no fluxo",
         [this] {
             fachada = std::make_unique<TFluxoZEVA>(entrada(QStringLiteral("@suporte")));
             // Also drops the requests of the earlier cases, so the final count of zero speaks for
             // this case alone. It has to stay the last row.
             stub.clearLog();
         },
         "Falha na integração com Tramova: o login do usuário não foi efetuado."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF");
        f.close();
        c.prepara();
        try {
            fachada->Processo(arquivo, 0, true, QString(), 0);
            ADD_FAILURE() << "sem exceção";
        } catch (const ETramova& e) {
            EXPECT_EQ(e.mensagem(), QString::fromUtf8(c.mensagem));
        }
        EXPECT_TRUE(abertos.isEmpty());
        // The file goes on failure too, even when nothing was sent, so a caller cannot repeat the
        // call with the same path.
        EXPECT_FALSE(QFile::exists(arquivo));
    }
    // without a login nothing went to the service
    EXPECT_EQ(stub.count(), 0);
}

TEST_F(ProcessoTest, NomeEmBrancoNaoFazNada)
{
    // The blank name is tested after trimming, and the call returns without an exception, a
    // request or a page. The fixture's file is not the one named, so it must still be there.
    fachada->Processo(QStringLiteral("  "), 0, true, QString(), 0);
    EXPECT_EQ(stub.count(), 0);
    EXPECT_TRUE(abertos.isEmpty());
    EXPECT_TRUE(QFile::exists(arquivo));
}

} // namespace

} // namespace teste_integracao
