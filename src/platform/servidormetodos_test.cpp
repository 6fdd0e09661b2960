// The server-method client against the stand-in host: the call as the server receives it, the
// packet returned, a server error, a time-out, a dropped connection, a refused connection, the
// connection kept between calls, and the proxy without a connection.
#include "platform/servidormetodos.h"

#include "support/servidormetodosteste.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_servidormetodos {

using namespace orvek::platform;

namespace {

ConfiguracaoServidorMetodos Cfg(quint16 porta, int tempo = 3000)
{
    ConfiguracaoServidorMetodos c;
    c.porta = porta;
    c.autentica = QStringLiteral("12345678ABCDEFGH");
    c.tempoLimiteMs = tempo;
    return c;
}

// Returns an empty text when f throws nothing, so a comparison with an expected message fails then
// too. Other exceptions pass through to the test framework.
QString Mensagem(const std::function<void()>& f)
{
    try {
        f();
    } catch (const ErroServidorMetodos& e) {
        return e.mensagem();
    }
    return {};
}

TEST(ServidorMetodos, CallsTheMethodWithItsEightTextsOverOneConnection)
{
    ServidorMetodosStub stub;
    stub.responde(RespostaMetodo::pacote("<DATAPACKET Version=\"2.0\"/>"));
    ClienteServidorMetodos c(Cfg(stub.porta()));
    TdtmFinanceiroClient proxy(&c);
    // The blank date "  /  /    " has to reach the server with its spaces, neither trimmed nor
    // turned into an empty text.
    EXPECT_EQ(proxy._ConsultaDividaAtivaManual("1", "", "", "", "01/03/2026", "  /  /    ", "TRIB", "C"),
              QByteArray("<DATAPACKET Version=\"2.0\"/>"));
    // The call leaves the connection open, and the second call goes over it.
    EXPECT_TRUE(c.conectado());
    EXPECT_EQ(proxy._ConsultaDividaAtivaManual("2", "", "", "", "", "", "NTRIB", "C"),
              QByteArray("<DATAPACKET Version=\"2.0\"/>"));
    ASSERT_EQ(stub.chamadas().size(), 2);
    EXPECT_EQ(stub.chamadas().at(0).metodo, QStringLiteral("TdtmFinanceiro._ConsultaDividaAtivaManual"));
    EXPECT_EQ(stub.chamadas().at(0).autentica, QStringLiteral("12345678ABCDEFGH"));
    EXPECT_EQ(stub.chamadas().at(0).parametros, (QStringList{"1", "", "", "", "01/03/2026", "  /  /    ", "TRIB", "C"}));
    // Index 6 is the seventh text, tipoDivida, the one that tells the two kinds of debt apart.
    EXPECT_EQ(stub.chamadas().at(1).parametros.at(6), QStringLiteral("NTRIB"));
}

TEST(ServidorMetodos, FailuresBecomeMessagesThatNeverShowTheAuthentication)
{
    ServidorMetodosStub stub;
    // The three answers are set in the order of the three calls below: a refusal, a late packet
    // and a dropped connection.
    stub.responde(RespostaMetodo::erro(QStringLiteral("empresa inexistente")));
    stub.responde(RespostaMetodo::pacote("<x/>", 1500));
    stub.responde(RespostaMetodo::queda());
    // The limit of 400 ms lies well below the 1500 given with the second answer, so that call runs
    // out of time.
    ClienteServidorMetodos c(Cfg(stub.porta(), 400));
    const QString erro = Mensagem([&] { c.chama(QStringLiteral("M"), {}); });
    EXPECT_EQ(erro, QStringLiteral("O servidor de dados recusou a consulta: empresa inexistente"));
    const QString tempo = Mensagem([&] { c.chama(QStringLiteral("M"), {}); });
    EXPECT_EQ(tempo, QStringLiteral("O servidor de dados em 127.0.0.1:%1 não respondeu no tempo limite.").arg(stub.porta()));
    // The time-out before it made the client close its connection, so this call opens a new one
    // and cannot pick up the late "<x/>". The server's hang-up then has to be told apart from a
    // time-out.
    const QString queda = Mensagem([&] { c.chama(QStringLiteral("M"), {}); });
    EXPECT_EQ(
        queda,
        QStringLiteral("A conexão com o servidor de dados em 127.0.0.1:%1 foi encerrada antes da resposta.").arg(stub.porta()));
    // Looks for the second half of the authentication text, so a message showing only part of it
    // is caught as well.
    for (const QString& m : {erro, tempo, queda})
        EXPECT_FALSE(m.contains(QStringLiteral("ABCDEFGH")));

    // Taken while the stub is still open; once it is closed, nothing listens on that port and the
    // connection is refused.
    const quint16 porta = stub.porta();
    stub.fecha();
    ClienteServidorMetodos fora(Cfg(porta));
    EXPECT_EQ(Mensagem([&] { fora.conecta(); }),
              QStringLiteral("Não foi possível conectar ao servidor de dados em 127.0.0.1:%1: conexão recusada. Verifique se "
                             "o servidor está em execução.")
                  .arg(porta));
    // A failed attempt must leave no half-open socket that passes for a connection.
    EXPECT_FALSE(fora.conectado());
}

TEST(ServidorMetodos, TheProxyNeedsAConnection)
{
    // The constructor itself throws, before any method is called, so no server is needed.
    EXPECT_EQ(Mensagem([] { TdtmFinanceiroClient p(nullptr); }),
              QStringLiteral("Connection cannot be nil.  Make sure the connection has been opened."));
}

} // namespace

} // namespace teste_servidormetodos
