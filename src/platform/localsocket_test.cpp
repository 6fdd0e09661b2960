/*
 * Runs a real server on a second thread and drives the client, or a bare socket, from the test's
 * own thread. Each test waits for the ready flag before connecting and joins the thread before
 * reading what the server stored, so the plain variables they share need no lock.
 */
#include "platform/localsocket.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocalSocket>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_localsocket {

using namespace orvek::platform;

namespace {

QString classe(const char* nome)
{
    // The process id keeps test runs going on at the same time from meeting on one channel.
    return QStringLiteral("CanalTeste_%1_%2").arg(QString::fromLatin1(nome)).arg(QCoreApplication::applicationPid());
}

// Runs a server on its own thread (the client waits synchronously, as the original's send).
template <typename F>
std::thread servidor(const QString& nome, std::atomic<bool>& pronto, F corpo)
{
    // The name and the body are copied, but pronto is held by reference and has to outlive the
    // thread.
    return std::thread([nome, &pronto, corpo] {
        ServidorCopia s;
        const bool ok = s.escuta(nome);
        // Set even when listening failed, or espera would spin for ever.
        pronto = true;
        if (ok)
            corpo(s);
    });
}

void espera(std::atomic<bool>& pronto)
{
    while (!pronto)
        std::this_thread::yield();
}

} // namespace

TEST(CanalCopia, RoundTripKeepsEveryByte)
{
    const QString nome = classe("ida");
    std::atomic<bool> pronto{false};
    QByteArray recebido;
    std::thread t = servidor(nome, pronto, [&](ServidorCopia& s) {
        std::optional<RegistroCopia> p = s.aguardaPedido(5000);
        if (!p)
            return;
        recebido = p->dados;
        RegistroCopia r;
        r.dwData = 7;
        r.dados = p->dados + QByteArray("\x00\xFF", 2);
        s.responde(r, 5000);
        // Returning destroys the server, whose destructor aborts the connection; the pause gives
        // the client time to read the reply.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    });
    espera(pronto);
    // This probe reaches the same aguardaPedido call that later returns the request, so the server
    // has to skip it.
    EXPECT_TRUE(ClienteCopia::existe(nome));
    RegistroCopia pedido;
    pedido.remetente = 1234;
    // 305 bytes with zeros and values above 0x7F, which text handling would cut short or change.
    // The explicit length 2 keeps the literal's final zero out.
    pedido.dados = QByteArray(303, '\0') + QByteArray("\x80\x81", 2);
    std::optional<RegistroCopia> resp = ClienteCopia::envia(nome, pedido, 5000);
    t.join();
    ASSERT_TRUE(resp);
    EXPECT_EQ(recebido, pedido.dados);
    EXPECT_EQ(resp->dwData, 7u);
    EXPECT_EQ(resp->dados, pedido.dados + QByteArray("\x00\xFF", 2));
}

TEST(CanalCopia, NoServerNoWindow)
{
    EXPECT_FALSE(ClienteCopia::existe(classe("ninguem")));
    QString erro;
    EXPECT_FALSE(ClienteCopia::envia(classe("ninguem"), RegistroCopia{}, 500, &erro));
    EXPECT_FALSE(erro.isEmpty());
}

TEST(CanalCopia, OversizedFrameIsRefusedUnread)
{
    const QString nome = classe("grande");
    std::atomic<bool> pronto{false};
    // Starts as true, so the test passes only if the server's body ran and stored a refusal.
    std::atomic<bool> recebeu{true};
    std::thread t = servidor(nome, pronto, [&](ServidorCopia& s) { recebeu = s.aguardaPedido(2000).has_value(); });
    espera(pronto);
    QLocalSocket sock;
    sock.connectToServer(nomeCanalCopia(nome));
    ASSERT_TRUE(sock.waitForConnected(2000));
    RegistroCopia r;
    r.dados = QByteArray(16, 'x');
    QByteArray frame = codificaRegistro(r);
    // Bytes 4 to 6 are the low bytes of the length: 10 00 00 00 becomes FF FF FF 00, 16777215
    // against a limit of 65536.
    frame[4] = char(0xFF);
    frame[5] = char(0xFF);
    frame[6] = char(0xFF); // announces 16 MB
    sock.write(frame);
    sock.waitForBytesWritten(1000);
    t.join();
    EXPECT_FALSE(recebeu);
}

TEST(CanalCopia, SocketLivesInAUserPrivateFolder)
{
    // Asking for the name already creates the folder, so its permissions can be read without a
    // server.
    const QString caminho = nomeCanalCopia("x");
#ifndef Q_OS_WIN
    const QFileInfo pasta(QFileInfo(caminho).path());
    EXPECT_EQ(pasta.permissions()
                  & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
              QFileDevice::Permissions());
#endif
}

} // namespace teste_localsocket
