#pragma once
// The maintenance services of a Firebird server (service_mgr): backup, restore, validation and
// sweep, users of the security database, the server's folder. The version query itself is the
// Firebird layer's (platform/fb/service.h); these are the tasks only the maintenance utility
// needs. Errors are fb::Error.
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace fbsvc {

struct Login
{
    QString host; // empty: the embedded engine of this process
    int port = 0; // 0: the default port
    QString user;
    QString password;
};

// One action of the service manager with its parameters, in the order given.
struct Acao
{
    struct Item
    {
        enum class Tipo { Tag, Texto, Inteiro } tipo;
        unsigned char tag;
        QString texto;
        unsigned int inteiro = 0;
    };
    unsigned char acao = 0;
    QList<Item> itens;
    Acao& tag(unsigned char t)
    {
        itens.append({Item::Tipo::Tag, t, {}, 0});
        return *this;
    }
    Acao& texto(unsigned char t, const QString& v)
    {
        itens.append({Item::Tipo::Texto, t, v, 0});
        return *this;
    }
    Acao& inteiro(unsigned char t, unsigned int v)
    {
        itens.append({Item::Tipo::Inteiro, t, {}, v});
        return *this;
    }
};

// What one answer of the service manager to "next output line, still running?" says.
struct RespostaLinha
{
    QString linha;              // the output line (empty: none in this answer)
    bool semDadosAinda = false; // the engine said no output is ready yet (not the end)
    int rodando = -1;           // 1 running, 0 ended, -1 the engine did not say
    // The service has ended and its output is exhausted: the action is over.
    bool terminou() const { return linha.isEmpty() && !semDadosAinda && rodando != 1; }
};
// Reads the answer buffer of that query (items in any order, up to isc_info_end).
RespostaLinha leRespostaLinha(const QByteArray& resposta);

class Servico
{
public:
    explicit Servico(const Login& login); // attaches to the service manager
    ~Servico();
    Servico(const Servico&) = delete;
    Servico& operator=(const Servico&) = delete;

    QString versaoServidor();
    QString pastaServidor();
    // Starts the action and hands every output line to `linha`; returns once the engine says the
    // service has ended and its output is exhausted.
    void executa(const Acao& acao, const std::function<void(const QString&)>& linha = {});
    QStringList usuarios();
    void adicionaUsuario(const QString& nome, const QString& senha);

private:
    void inicia(const Acao& acao);
    QByteArray consulta(unsigned char item);
    QByteArray consulta(const QByteArray& envio, const QByteArray& itens);
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace fbsvc
