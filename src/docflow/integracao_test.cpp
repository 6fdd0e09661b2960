// The document-flow facade and the integration module on a real database and the stand-in service.
#include "docflow/classefluxozeva.h"
#include "docflow/udmintegra.h"
#include "docflow/uintegrafluxo.h"

#include "docflow/filemanager/filemanagerconfig.h"
#include "docflow/tramova/tramovaconfig.h"
#include "docflow/tramova/tramovaerror.h"

#include "app/shared/mensagens_recorder.h"

#include "platform/fb/transaction.h"

#include "support/fbtestdb.h"
#include "support/httpstub.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

QJsonObject comDados(const QJsonArray& d) { return QJsonObject{{"data", d}}; }

class IntegracaoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TTramovaConfig& c = TTramovaConfig::GetInstance();
        c.setAccessToken(QString());
        c.setRefreshToken(QString());
        c.setTramovaApiUrl(QString());
        c.setTramovaUrl(QString());
        TFileManagerConfig::GetInstance().reinicia();
        att = std::make_unique<fb::Attachment>(db.params());
        // the register of the cancellation log: none yet, then created
        stub.on("GET", "/api/files/cadastros", HttpStubResponse::json(200, QJsonArray{}));
        stub.on("POST", "/api/files/cadastros", HttpStubResponse::json(200, QJsonObject{{"cod_cad", 900}, {"cod_pas", 901}}));
    }

    void config(const QString& sistema, const QString& campo, const QString& valor)
    {
        fb::Transaction tr(*att);
        tr.execute(QStringLiteral("INSERT INTO INTEGRACAO (SISTEMA, CAMPO, VALOR, FK_EMPRESA) VALUES (?, ?, ?, -1)"),
                   {sistema, campo, valor});
        tr.commit();
    }
    QString valor(const QString& campo)
    {
        fb::Transaction tr(*att);
        return tr.queryValue(QStringLiteral("SELECT VALOR FROM INTEGRACAO WHERE SISTEMA = 'FLUXO' AND CAMPO = ?"), {campo}).toStringOrEmpty();
    }
    void sql(const QString& s)
    {
        fb::Transaction tr(*att);
        tr.execute(s);
        tr.commit();
    }
    void usuario()
    {
        sql(QStringLiteral("INSERT INTO SENHA (CODIGO, LOGIN, NOME, CPF, BLOQUEADO, CODIF) VALUES ('1', 'maria', 'MARIA', '123.456.789-09', 'F', 5)"));
        sql(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, EMAIL) VALUES (5, 'MARIA', '  Maria@Prefeitura.MT.gov.br ')"));
        sql(QStringLiteral("INSERT INTO SENHA (CODIGO, LOGIN, NOME, CPF, BLOQUEADO) VALUES ('2', 'jose', 'JOSE', '98765432100', 'T')"));
    }
    void servicoDeLogin()
    {
        stub.on("GET", "/api/auth/anonymous", HttpStubResponse::json(200, QJsonObject{}));
        stub.on("GET", "/api/fluxo/pessoas", HttpStubResponse::json(200, comDados({QJsonObject{{"id_pes", 7}, {"documento_pes", "12345678909"}}})));
        stub.on("GET", "/api/auth/users", HttpStubResponse::json(200, comDados({QJsonObject{{"id_usr", 70}, {"login_usr", "maria.flow"}}})));
        stub.on("POST", "/api/auth/login", HttpStubResponse::json(200, QJsonObject{{"bearer", "chave"}}));
        stub.on("GET", "/api/auth/login", HttpStubResponse::json(200, QJsonObject{{"access", "AAA"}, {"refresh", "RRR"}}));
    }
    TFluxoZEVAEntrada entrada(const QString& login = QStringLiteral("maria"))
    {
        TFluxoZEVAEntrada e;
        e.conexao = db.params();
        e.login = login;
        e.senha = QStringLiteral("segredo");
        return e;
    }

    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    HttpStub stub;
    MensagemRecorder rec;
};

TEST_F(IntegracaoTest, EstadosDaFachadaPelasConfiguracoes)
{
    const QString naoConfigurada = QStringLiteral("<b>INTEGRAÇÃO COM API DE ARQUIVOS NÃO CONFIGURADA!</b>");
    {
        TFluxoZEVA f(entrada());
        EXPECT_FALSE(f.Integrado());
        EXPECT_FALSE(f.IntegradoAPIArquivos());
        EXPECT_TRUE(f.MsgErroLogin().startsWith(naoConfigurada));
    }
    config("DB_ANEXOS", "INTEGRADO", "S");
    config("DB_ANEXOS", "URL_API", stub.baseUrl());
    config("DB_ANEXOS", "URL_BASE", QStringLiteral("https://web.tramova.test/"));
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
    stub.clearLog();
    { TFluxoZEVA f(entrada()); }
    EXPECT_TRUE(stub.requestsTo("POST", "/api/files/cadastros").isEmpty());

    // the old sample id counts as not configured
    sql(QStringLiteral("UPDATE INTEGRACAO SET VALOR = '21958' WHERE CAMPO = 'CANCEL_ID_ANEXOS'"));
    stub.on("POST", "/api/files/cadastros", HttpStubResponse::json(200, QJsonObject{{"cod_cad", 910}, {"cod_pas", 911}}));
    { TFluxoZEVA f(entrada()); }
    EXPECT_EQ(valor("CANCEL_ID_ANEXOS"), QStringLiteral("910"));
    EXPECT_EQ(valor("CANCEL_ID_FX_PASTA"), QStringLiteral("911"));

    // the flow switched on: the file API alone no longer counts; "@" users make no request
    config("FLUXO", "INTEGRADO", "S");
    stub.clearLog();
    TFluxoZEVA f(entrada(QStringLiteral("@suporte")));
    EXPECT_EQ(f.Login(), QStringLiteral("-1"));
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
    const struct { const char* login; const char* cpf; const char* status; } casos[] = {
        {"123.456.789-09", "12345678909", "ATIVO"},
        {"123_456_789_09", "12345678909", "ATIVO"},
        {"maria@prefeitura.mt.gov.br", "12345678909", "ATIVO"},
        {"MARIA", "12345678909", "ATIVO"},
        {"987.654.321-00", "98765432100", "BLOQUEADO"},
        {"ninguem", "", "BLOQUEADO"},
        {"' OR 1=1 --", "", "BLOQUEADO"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(id.identificaCPF(QString::fromUtf8(c.login)), QString::fromUtf8(c.cpf)) << c.login;
        EXPECT_EQ(id.statusUsuario(), QString::fromUtf8(c.status)) << c.login;
    }
}

TEST_F(IntegracaoTest, ParticaoObrigatoriaComVariosClientes)
{
    sql(QStringLiteral("INSERT INTO CADCLI (DB, CGC) VALUES (1, '11111111000111')"));
    sql(QStringLiteral("INSERT INTO CADCLI (DB, CGC) VALUES (2, '22222222000122')"));
    try {
        TIntegraFluxo id(db.params(), -1);
        ADD_FAILURE() << "sem exceção";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Necessário informar o DB no construtor da classe “TIntegraFluxo” do Projeto!"));
    }
    // with the flow on, the facade reports it as a failed login, in the dialog
    config("FLUXO", "INTEGRADO", "S");
    config("FLUXO", "URLAPI", stub.baseUrl());
    TFluxoZEVA f(entrada());
    EXPECT_FALSE(f.LoginEfetuado());
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().tipo, MsgTipo::Erro);
    EXPECT_TRUE(rec.ultima().texto.contains(QStringLiteral("FALHA NO LOGIN!")));
    EXPECT_TRUE(rec.ultima().texto.contains(QStringLiteral("Necessário informar o DB")));
}

TEST_F(IntegracaoTest, LoginNoFluxoGuardaOsTokens)
{
    usuario();
    servicoDeLogin();
    config("FLUXO", "INTEGRADO", "S");
    config("FLUXO", "URLAPI", stub.baseUrl());
    config("FLUXO", "URLBASE", QStringLiteral("https://web.tramova.test/"));
    config("FLUXO", "URLCALLBACK", QStringLiteral("https://retorno.test/"));
    TFluxoZEVA f(entrada());
    EXPECT_TRUE(f.Integrado());
    EXPECT_TRUE(f.LoginEfetuado()) << f.MsgErroLogin().toStdString();
    EXPECT_FALSE(f.PermiteProcesso());
    f.setPermiteProcesso(true);
    EXPECT_TRUE(f.PermiteProcesso());
    EXPECT_EQ(TTramovaConfig::GetInstance().AccessToken(), QStringLiteral("Bearer AAA"));
    EXPECT_EQ(TTramovaConfig::GetInstance().RefreshToken(), QStringLiteral("Bearer RRR"));
    EXPECT_EQ(TTramovaConfig::GetInstance().CallbackUrl(), QStringLiteral("https://retorno.test/"));
    EXPECT_EQ(stub.requestsTo("GET", "/api/fluxo/pessoas").first().queryValue("fields"), QStringLiteral("documento_pes,eq,12345678909"));
    EXPECT_EQ(stub.requestsTo("POST", "/api/auth/login").first().json().value("username").toString(), QStringLiteral("maria.flow"));
    EXPECT_TRUE(rec.vazio());
    // the cancellation log went through the logged-in user's token
    EXPECT_EQ(stub.requestsTo("POST", "/api/files/cadastros").first().header("Authorization"), QByteArray("Bearer AAA"));
}

TEST_F(IntegracaoTest, AnexosEnviarBaixarERemover)
{
    config("DB_ANEXOS", "INTEGRADO", "S");
    config("DB_ANEXOS", "URL_API", stub.baseUrl());
    config("DB_ANEXOS", "URL_BASE", stub.baseUrl());
    TFluxoZEVA f(entrada());

    stub.on("GET", "/api/files/cadastros", HttpStubResponse::json(200, QJsonArray{QJsonObject{{"cod_cad", 40}}}));
    stub.on("GET", "/api/files/cadastros/40/pastas", HttpStubResponse::json(200, QJsonArray{QJsonObject{{"cod_pas", 41}}}));
    TTramovaFilesPasta pasta;
    pasta.Descricao = QStringLiteral("ZOVEV_PDF");
    const RecordCadPasta r = f.CriarPastaVirtualAnexos(pasta, QStringLiteral("0"), QStringLiteral("ZOVEV_PDF"));
    EXPECT_EQ(r.IdCad, 40);
    EXPECT_EQ(r.IdPasta, 41);

    QString msg;
    EXPECT_EQ(f.UploadArquivo(msg, nullptr), -1);
    TTramovaFilesArquivo arq;
    arq.setArquivo(QStringLiteral(ORVEK_SOURCE_DIR "/db/schema/400_integracao.sql"));
    stub.on("POST", "/api/files/arquivos", HttpStubResponse::json(500, QJsonObject{{"error", "cheio"}}));
    EXPECT_EQ(f.UploadArquivo(msg, &arq), 0);
    EXPECT_EQ(msg, QStringLiteral("cheio"));

    stub.on("GET", "/api/files/arquivos/5/download", HttpStubResponse::raw(200, "%PDF-1.7", "application/pdf"));
    stub.on("GET", "/api/files/arquivos/6/download", HttpStubResponse::raw(200, "", "application/pdf"));
    stub.on("GET", "/api/files/arquivos/7/download", HttpStubResponse::json(500, QJsonObject{{"error", "perdido"}}));
    EXPECT_EQ(f.DownloadArquivo(5).value(), QByteArray("%PDF-1.7"));
    EXPECT_FALSE(f.DownloadArquivo(6).has_value());
    try {
        f.DownloadArquivo(7);
        ADD_FAILURE() << "sem exceção";
    } catch (const ETramova& e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("URL: \"%1api/files/arquivos/7/download\", \r\nerro: \"perdido\"").arg(stub.baseUrl()));
    }

    EXPECT_FALSE(f.RemoverArquivo(msg, 0));
    EXPECT_EQ(msg, QStringLiteral("Id do arquivo inválido (0)!"));
}

class ModuloTest : public IntegracaoTest
{
};

TEST_F(ModuloTest, CaptionPorExercicioEConfiguracao)
{
    {
        TIntegraEntradas e;
        e.entrada = [this] { return entrada(); };
        e.exercicio = [] { return QStringLiteral("2026"); };
        TdmIntegra m(e);
        EXPECT_TRUE(m.DEMONSTRA_INTEGRACAO().isEmpty()); // no facade yet
        EXPECT_THROW(m.FluxoZEVAObrigatorio(), ETramova);
        EXPECT_THROW(m.ExcluirPdf(3), ETramova);
    }
    config("DB_ANEXOS", "INTEGRADO", "S");
    config("DB_ANEXOS", "URL_API", stub.baseUrl());
    config("DB_ANEXOS", "URL_BASE", stub.baseUrl());
    const struct { const char* exercicio; const char* caption; } casos[] = {
        {"2024", ""}, {"2025", "(integrado com API de Arquivos)"}, {"2026", "(integrado com API de Arquivos)"},
    };
    for (const auto& c : casos) {
        TIntegraEntradas e;
        e.entrada = [this] { return entrada(); };
        e.exercicio = [c] { return QString::fromLatin1(c.exercicio); };
        TdmIntegra m(e);
        m.Integrar_File_Server();
        EXPECT_EQ(m.DEMONSTRA_INTEGRACAO(), QString::fromUtf8(c.caption)) << c.exercicio;
        m.aguardaSegundoPlano();
    }
}

TEST_F(ModuloTest, FachadaDoSegundoPlanoSoEntraCompleta)
{
    usuario();
    servicoDeLogin();
    config("FLUXO", "INTEGRADO", "S");
    config("FLUXO", "URLAPI", stub.baseUrl());
    config("FLUXO", "URLBASE", stub.baseUrl());
    TIntegraEntradas e;
    e.entrada = [this] { return entrada(); };
    e.exercicio = [] { return QStringLiteral("2025"); };
    TdmIntegra m(e);

    // the background login is slow: the module keeps the facade of the call meanwhile
    stub.on("GET", "/api/fluxo/pessoas", HttpStubResponse::json(200, comDados({QJsonObject{{"id_pes", 7}}})).withDelay(300));
    m.Integrar_File_Server();
    std::shared_ptr<TFluxoZEVA> primeira = m.FluxoZEVA();
    ASSERT_TRUE(primeira);
    EXPECT_TRUE(primeira->LoginEfetuado());
    EXPECT_TRUE(primeira->PermiteProcesso());
    m.Integrar_File_Server();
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
    config("FLUXO", "INTEGRADO", "S");
    config("FLUXO", "URLAPI", stub.baseUrl());
    config("FLUXO", "URLBASE", stub.baseUrl());
    stub.on("GET", "/api/auth/anonymous", HttpStubResponse::json(401, QJsonObject{{"error", "401 recusado"}}));
    TIntegraEntradas e;
    e.entrada = [this] { return entrada(); };
    e.exercicio = [] { return QStringLiteral("2026"); };
    TdmIntegra m(e);
    m.Integrar_File_Server();
    m.aguardaSegundoPlano();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_TRUE(rec.ultima().texto.contains(QStringLiteral("<b>NÂO AUTORIZADO!</b>401 recusado")));
    EXPECT_FALSE(m.FluxoZEVA()->LoginEfetuado());
}

TEST_F(ModuloTest, ExcluirPdfToleraRegistroNaoEncontrado)
{
    config("DB_ANEXOS", "INTEGRADO", "S");
    config("DB_ANEXOS", "URL_API", stub.baseUrl());
    config("DB_ANEXOS", "URL_BASE", stub.baseUrl());
    TIntegraEntradas e;
    e.entrada = [this] { return entrada(); };
    e.exercicio = [] { return QStringLiteral("2026"); };
    TdmIntegra m(e);
    m.Integrar_File_Server();
    m.aguardaSegundoPlano();
    stub.on("DELETE", "/api/files/arquivos/11", HttpStubResponse::json(404, QJsonObject{{"error", "Registro não encontrado"}}));
    stub.on("DELETE", "/api/files/arquivos/12", HttpStubResponse::json(500, QJsonObject{{"error", "bloqueado"}}));
    stub.on("DELETE", "/api/files/arquivos/13", HttpStubResponse::empty(204));
    EXPECT_NO_THROW(m.ExcluirPdf(11));
    EXPECT_NO_THROW(m.ExcluirPdf(13));
    try {
        m.ExcluirPdf(12);
        ADD_FAILURE() << "sem exceção";
    } catch (const ETramova& e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Tratamento de exceção reportou: arquivo de id 12 não foi excluído, erro interno: bloqueado"));
    }
}

} // namespace
