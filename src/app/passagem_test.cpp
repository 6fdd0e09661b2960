#include "app/passagem.h"

#include "app/linhacomando.h"
#include "support/mensagensteste.h"
#include "components/criptokeys.h"
#include "components/ecripto.h"
#include "platform/localsocket.h"
#include "support/lancadorfalsoteste.h"

#include <QCoreApplication>

#include <atomic>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_passagem {

using namespace orvek::app;
namespace platform = orvek::platform;

namespace {

const QString kSomentePrincipal
    = QStringLiteral("Este Módulo só poderá ser aberto pelo Módulo Principal!!!\rOperação Cancelada!!!");
const QString kSemPermissao = QStringLiteral("Usuário não tem permissão para abrir o Módulo!!!");
const QString kAtualize = QStringLiteral("Efetue a atualização do Módulo Principal para a Versão 8.21.14.418 ou superior!!!");
const QString kEntre = QStringLiteral("Entre com o Usuário e Senha no Módulo Principal!!!\rOperação Cancelada!!!");

using Resposta = fbtest::RespostaLancador;
using fbtest::LancadorFalso;

ConfiguracaoPassagem configuracao(const QString& classe)
{
    ConfiguracaoPassagem c;
    c.classeLancador = classe;
    c.palavraLancadorAlternativo = "ALTERNATIVO";
    c.classeLancadorAlternativo = classe + "_alt";
    c.textoAutenticacao = "ABCDEFGHIJ12345678";
    return c;
}

QString classeUnica(const char* nome)
{
    return QStringLiteral("LancadorTeste_%1_%2").arg(QString::fromLatin1(nome)).arg(QCoreApplication::applicationPid());
}

class Passagem : public ::testing::Test
{
protected:
    void SetUp() override { defineLinhaComando({"ORVEK9"}, "tatu"); }
    void TearDown() override { defineLinhaComando({"ORVEK9"}, "tatu"); }
};

} // namespace

TEST_F(Passagem, DeveloperModeNeedsNoLauncher)
{
    defineLinhaComando({"ORVEK9", "", "tatu"}, "tatu");
    MensagemRecorder rec;
    TfrmQTRModulo f;
    f.setConfiguracao(configuracao(classeUnica("nenhum")));
    f.setParticaoDesenvolvedor([] { return QStringLiteral("7"); });
    EXPECT_TRUE(f.MODULO_LIBERADO());
    EXPECT_TRUE(rec.vazio());
    EXPECT_EQ(f.resultado().login, "MASTER");
    EXPECT_EQ(f.resultado().nome, "MASTER");
    EXPECT_EQ(f.resultado().particao, "7");
    EXPECT_EQ(f.resultado().texto902, "-1");
    EXPECT_TRUE(f.resultado().direitoModulo && f.resultado().logado && f.resultado().aceito);
}

TEST_F(Passagem, NoLauncherWindow)
{
    MensagemRecorder rec;
    TfrmQTRModulo f;
    f.setConfiguracao(configuracao(classeUnica("ausente")));
    EXPECT_FALSE(f.MODULO_LIBERADO());
    EXPECT_EQ(rec.textos(), QStringList({kSomentePrincipal, kSemPermissao}));
    EXPECT_EQ(rec.at(0).titulo, "Atenção");
}

struct CasoPassagem
{
    const char* nome;
    Resposta resposta;
    bool liberado;
    QStringList mensagens;
};

class PassagemCasos : public Passagem, public ::testing::WithParamInterface<CasoPassagem>
{};

TEST_P(PassagemCasos, MessageSequence)
{
    const CasoPassagem& c = GetParam();
    const QString classe = classeUnica(c.nome);
    MensagemRecorder rec;
    LancadorFalso lancador(classe, c.resposta);
    TfrmQTRModulo f;
    f.setConfiguracao(configuracao(classe));
    f.setCanal(CanalPassagemSocket(3000));
    EXPECT_EQ(f.MODULO_LIBERADO(), c.liberado);
    EXPECT_EQ(rec.textos(), c.mensagens);
    if (c.liberado) {
        EXPECT_EQ(f.resultado().login, "JOSE");
        EXPECT_EQ(f.resultado().nome, "José da Silva");
        EXPECT_EQ(f.resultado().senha, "s3nha");
        EXPECT_EQ(f.resultado().codigoUsuario, "0042");
        EXPECT_EQ(f.resultado().particao, "3");
    }
}

INSTANTIATE_TEST_SUITE_P(Launcher, PassagemCasos,
                         ::testing::Values(CasoPassagem{"aceito", Resposta{}, true, {}},
                                           CasoPassagem{"estadoVazio",
                                                        [] {
                                                            Resposta r;
                                                            r.estado = "";
                                                            return r;
                                                        }(),
                                                        true,
                                                        {}},
                                           CasoPassagem{"semResposta",
                                                        [] {
                                                            Resposta r;
                                                            r.responde = false;
                                                            return r;
                                                        }(),
                                                        false,
                                                        {kAtualize}},
                                           CasoPassagem{"ecoErrado",
                                                        [] {
                                                            Resposta r;
                                                            r.ecoErrado = true;
                                                            return r;
                                                        }(),
                                                        false,
                                                        {kSomentePrincipal, kSemPermissao}},
                                           CasoPassagem{"naoLogado",
                                                        [] {
                                                            Resposta r;
                                                            r.estado = "F";
                                                            return r;
                                                        }(),
                                                        false,
                                                        {kEntre, kSemPermissao}},
                                           CasoPassagem{"semDireito",
                                                        [] {
                                                            Resposta r;
                                                            r.direito = "F";
                                                            return r;
                                                        }(),
                                                        false,
                                                        {kSemPermissao}}),
                         [](const ::testing::TestParamInfo<CasoPassagem>& i) { return std::string(i.param.nome); });

TEST_F(Passagem, RequestRecordCarriesHandleAuthenticationAndModule)
{
    const QString classe = classeUnica("pedido");
    MensagemRecorder rec;
    LancadorFalso lancador(classe, Resposta{});
    {
        TfrmQTRModulo f;
        f.setConfiguracao(configuracao(classe));
        f.setCanal(CanalPassagemSocket(3000));
        ASSERT_TRUE(f.MODULO_LIBERADO());
        EXPECT_EQ(lancador.pedidoHandle, QString::number(f.handle()));
    }
    EXPECT_EQ(lancador.tamanhoPedido, kTamanhoPedido);
    EXPECT_EQ(lancador.dwData, 0u);
    EXPECT_EQ(lancador.pedidoAutenticacao, "ABCDEFGHIJ12345678" + QString::number(QCoreApplication::applicationPid()));
    EXPECT_EQ(lancador.pedidoModulo, "0");
}

TEST_F(Passagem, AlternativeLauncherChosenByFirstParameter)
{
    defineLinhaComando({"ORVEK9", "ALTERNATIVO"}, "tatu");
    const QString classe = classeUnica("alt");
    MensagemRecorder rec;
    LancadorFalso lancador(classe + "_alt", Resposta{});
    TfrmQTRModulo f;
    f.setConfiguracao(configuracao(classe));
    f.setCanal(CanalPassagemSocket(3000));
    EXPECT_TRUE(f.MODULO_LIBERADO());
    EXPECT_TRUE(rec.vazio());
}

TEST_F(Passagem, FieldsAreReadWithinTheRecordOnly)
{
    // A short reply: fields beyond its end read as empty, a length byte beyond the end is cut.
    QByteArray r(10, '\0');
    r[0] = char(200);
    r[1] = 'A';
    EXPECT_EQ(LeCampo(r, 0), QByteArray("A") + QByteArray(8, '\0'));
    EXPECT_TRUE(LeCampo(r, 646).isEmpty());
    MensagemRecorder rec;
    TfrmQTRModulo f;
    f.WMCopyData(r);
    EXPECT_TRUE(f.resultado().respostaRecebida);
    EXPECT_FALSE(f.resultado().aceito);
    EXPECT_EQ(rec.textos(), QStringList({kSomentePrincipal}));
}

} // namespace teste_passagem
