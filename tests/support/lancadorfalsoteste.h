#pragma once
// The suite's main module as far as the launcher's hand-over goes: it listens under its window
// class on the platform's local socket, reads the program's request and answers for the user
// and partition it is given (or does not answer). Header only, for the tests that link the
// application layer.
//
//   fbtest::RespostaLancador r;
//   r.particao = "2";
//   fbtest::LancadorFalso lancador(classe, r);   // then start the program with that class
#include "app/passagem.h"
#include "components/criptokeys.h"
#include "components/ecripto.h"
#include "platform/localsocket.h"

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

namespace fbtest {

namespace lancador {
inline QString hexDe(const QString& plano)
{
    TEvCriptografa c;
    c.setKey(CriptoKeys::handOverKey());
    return c.TextToCriptoHex(plano);
}

inline QString planoDe(const QByteArray& campo)
{
    TEvCriptografa c;
    c.setKey(CriptoKeys::handOverKey());
    return c.CriptoHexToText(QString::fromLatin1(campo));
}
} // namespace lancador

struct RespostaLancador
{
    QString login = "JOSE", senha = "s3nha", nome = "José da Silva", codigo = "0042";
    QString estado = "T", direito = "T", particao = "3";
    bool ecoErrado = false;
    bool responde = true;
};

// The suite's main module as far as the exchange goes: listens under its class, reads the
// request and answers (or not).
class LancadorFalso
{
public:
    LancadorFalso(const QString& classe, RespostaLancador r) : m_classe(classe), m_r(std::move(r))
    {
        m_thread = std::thread([this] { roda(); });
        while (!m_pronto)
            std::this_thread::yield();
    }
    ~LancadorFalso() { m_thread.join(); }

    QString pedidoHandle, pedidoAutenticacao, pedidoModulo;
    int tamanhoPedido = -1;
    quint32 dwData = 99;

private:
    void roda()
    {
        orvek::platform::ServidorCopia s;
        const bool ok = s.escuta(m_classe);
        m_pronto = true;
        if (!ok)
            return;
        std::optional<orvek::platform::RegistroCopia> p = s.aguardaPedido(10000);
        if (!p)
            return;
        dwData = p->dwData;
        tamanhoPedido = int(p->dados.size());
        pedidoHandle = lancador::planoDe(orvek::app::LeCampo(p->dados, 0));
        pedidoAutenticacao = lancador::planoDe(orvek::app::LeCampo(p->dados, 101));
        pedidoModulo = lancador::planoDe(orvek::app::LeCampo(p->dados, 202));
        if (!m_r.responde) {
            s.encerraCliente();
            return;
        }
        QByteArray r(orvek::app::kTamanhoResposta, '\0');
        auto poe = [&](const orvek::app::CampoResposta& c, const QString& t) {
            orvek::app::EscreveCampo(r, c.offset, lancador::hexDe(t).toLatin1());
        };
        poe(orvek::app::resposta::Login, m_r.login);
        poe(orvek::app::resposta::Senha, m_r.senha);
        poe(orvek::app::resposta::Nome, m_r.nome);
        poe(orvek::app::resposta::Codigo, m_r.codigo);
        poe(orvek::app::resposta::CodigoCurto, "1");
        poe(orvek::app::resposta::Eco, m_r.ecoErrado ? QStringLiteral("OUTRO") : pedidoAutenticacao);
        poe(orvek::app::resposta::EstadoLogin, m_r.estado);
        poe(orvek::app::resposta::DireitoModulo, m_r.direito);
        poe(orvek::app::resposta::Particao, m_r.particao);
        orvek::platform::RegistroCopia resp;
        resp.dados = r;
        s.responde(resp, 5000);
        // Let the client read before the socket goes.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }

    QString m_classe;
    RespostaLancador m_r;
    std::atomic<bool> m_pronto{false};
    std::thread m_thread;
};

} // namespace fbtest
