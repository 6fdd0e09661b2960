#include "fbservico.h"

#include "platform/fb/error.h"

#include <firebird/Interface.h>
#include <ibase.h>

#include <vector>

using namespace Firebird;

namespace fbsvc {

namespace {

IMaster* master()
{
    return fb_get_master_interface();
}

fb::Error paraErro(const IStatus* status)
{
    std::vector<long> codes;
    const intptr_t* v = status->getErrors();
    for (int i = 0; v && v[i] != isc_arg_end;) {
        const intptr_t tag = v[i];
        if (tag == isc_arg_gds)
            codes.push_back(long(v[i + 1]));
        i += (tag == isc_arg_cstring) ? 3 : 2;
    }
    char buf[2048] = {0};
    master()->getUtilInterface()->formatStatus(buf, sizeof(buf) - 1, const_cast<IStatus*>(status));
    const int sqlCode = v ? int(isc_sqlcode(reinterpret_cast<const ISC_STATUS*>(v))) : 0;
    return fb::Error(std::move(codes), sqlCode, QString::fromUtf8(buf).trimmed());
}

template <typename F>
auto chama(F&& f)
{
    IStatus* st = master()->getStatus();
    ThrowStatusWrapper status(st);
    try {
        if constexpr (std::is_void_v<decltype(f(&status))>) {
            f(&status);
            st->dispose();
        } else {
            auto r = f(&status);
            st->dispose();
            return r;
        }
    } catch (const FbException& e) {
        fb::Error erro = paraErro(e.getStatus());
        st->dispose();
        throw erro;
    }
}

int inteiro2(const unsigned char* p)
{
    return int(isc_portable_integer(p, 2));
}

} // namespace

struct Servico::Impl
{
    IService* svc = nullptr;
};

Servico::Servico(const Login& login) : d(std::make_unique<Impl>())
{
    QString nome = QStringLiteral("service_mgr");
    if (!login.host.trimmed().isEmpty())
        nome = login.host.trimmed() + (login.port > 0 ? QLatin1Char('/') + QString::number(login.port) : QString())
               + QStringLiteral(":service_mgr");
    d->svc = chama([&](ThrowStatusWrapper* s) {
        IXpbBuilder* spb = master()->getUtilInterface()->getXpbBuilder(s, IXpbBuilder::SPB_ATTACH, nullptr, 0);
        if (!login.user.isEmpty())
            spb->insertString(s, isc_spb_user_name, login.user.toUtf8().constData());
        if (!login.password.isEmpty())
            spb->insertString(s, isc_spb_password, login.password.toUtf8().constData());
        spb->insertTag(s, isc_spb_utf8_filename);
        IService* svc = nullptr;
        try {
            svc = master()->getDispatcher()->attachServiceManager(s, nome.toUtf8().constData(), spb->getBufferLength(s),
                                                                  spb->getBuffer(s));
        } catch (...) {
            spb->dispose();
            throw;
        }
        spb->dispose();
        return svc;
    });
}

Servico::~Servico()
{
    if (d->svc) {
        IStatus* st = master()->getStatus();
        CheckStatusWrapper status(st);
        d->svc->detach(&status);
        if (status.getState() & IStatus::STATE_ERRORS)
            d->svc->release();
        st->dispose();
    }
}

QByteArray Servico::consulta(unsigned char item)
{
    return consulta(QByteArray(), QByteArray(1, char(item)));
}

QByteArray Servico::consulta(const QByteArray& envio, const QByteArray& itens)
{
    std::vector<unsigned char> buf(65000);
    chama([&](ThrowStatusWrapper* s) {
        d->svc->query(s, unsigned(envio.size()), reinterpret_cast<const unsigned char*>(envio.constData()),
                      unsigned(itens.size()), reinterpret_cast<const unsigned char*>(itens.constData()),
                      unsigned(buf.size()), buf.data());
    });
    return QByteArray(reinterpret_cast<const char*>(buf.data()), int(buf.size()));
}

RespostaLinha leRespostaLinha(const QByteArray& resposta)
{
    RespostaLinha r;
    const auto* p = reinterpret_cast<const unsigned char*>(resposta.constData());
    const auto* fim = p + resposta.size();
    while (p < fim) {
        const unsigned char item = *p++;
        switch (item) {
        case isc_info_svc_line: {
            if (fim - p < 2)
                return r;
            const int len = qMin(inteiro2(p), int(fim - p - 2));
            r.linha = QString::fromUtf8(reinterpret_cast<const char*>(p + 2), len);
            p += 2 + len;
            break;
        }
        case isc_info_svc_running:
            // A bare 4-byte number, no length before it.
            if (fim - p < 4)
                return r;
            r.rodando = isc_portable_integer(p, 4) != 0 ? 1 : 0;
            p += 4;
            break;
        case isc_info_data_not_ready:
        case isc_info_svc_timeout:
            r.semDadosAinda = true;
            break;
        case isc_info_truncated:
            // The line did not fit: the rest comes in the next answer.
            r.semDadosAinda = true;
            break;
        default: // isc_info_end or an item this query did not ask for
            return r;
        }
    }
    return r;
}

static QString textoDe(const QByteArray& r, unsigned char item)
{
    const auto* p = reinterpret_cast<const unsigned char*>(r.constData());
    if (r.size() < 3 || p[0] != item)
        return QString();
    const int len = inteiro2(p + 1);
    return QString::fromUtf8(r.constData() + 3, qMin(len, int(r.size()) - 3));
}

QString Servico::versaoServidor()
{
    return textoDe(consulta(isc_info_svc_server_version), isc_info_svc_server_version);
}

QString Servico::pastaServidor()
{
    return textoDe(consulta(isc_info_svc_get_env), isc_info_svc_get_env);
}

void Servico::inicia(const Acao& acao)
{
    chama([&](ThrowStatusWrapper* s) {
        IXpbBuilder* spb = master()->getUtilInterface()->getXpbBuilder(s, IXpbBuilder::SPB_START, nullptr, 0);
        try {
            spb->insertTag(s, acao.acao);
            for (const Acao::Item& it : acao.itens) {
                switch (it.tipo) {
                case Acao::Item::Tipo::Tag:
                    spb->insertTag(s, it.tag);
                    break;
                case Acao::Item::Tipo::Texto:
                    spb->insertString(s, it.tag, it.texto.toUtf8().constData());
                    break;
                case Acao::Item::Tipo::Inteiro:
                    spb->insertInt(s, it.tag, int(it.inteiro));
                    break;
                }
            }
            d->svc->start(s, spb->getBufferLength(s), spb->getBuffer(s));
        } catch (...) {
            spb->dispose();
            throw;
        }
        spb->dispose();
    });
}

void Servico::executa(const Acao& acao, const std::function<void(const QString&)>& linha)
{
    inicia(acao);
    // The next output line and, read after it, whether the service is still running: an empty
    // line alone is no proof of the end. The engine waits for output before it answers; if it
    // ever answers empty while the service runs, the next question asks it to wait up to a
    // second, so the loop never spins.
    const QByteArray itens = QByteArray(1, char(isc_info_svc_line)) + char(isc_info_svc_running);
    static const QByteArray espera = [] {
        QByteArray e(1, char(isc_info_svc_timeout));
        e += char(4);
        e += char(0);
        e += QByteArray("\x01\x00\x00\x00", 4); // one second, little-endian
        return e;
    }();
    bool esperar = false;
    for (;;) {
        const RespostaLinha r = leRespostaLinha(consulta(esperar ? espera : QByteArray(), itens));
        if (r.terminou())
            break;
        if (!r.linha.isEmpty() && linha)
            linha(r.linha);
        esperar = r.linha.isEmpty();
    }
}

QStringList Servico::usuarios()
{
    inicia(Acao{isc_action_svc_display_user, {}});
    QStringList nomes;
    const QByteArray r = consulta(isc_info_svc_get_users);
    const auto* p = reinterpret_cast<const unsigned char*>(r.constData());
    const auto* fim = p + r.size();
    if (r.size() < 3 || p[0] != isc_info_svc_get_users)
        return nomes;
    const int total = inteiro2(p + 1);
    p += 3;
    const auto* limite = qMin(fim, p + total);
    while (p < limite) {
        const unsigned char tag = *p++;
        switch (tag) {
        case isc_spb_sec_username:
        case isc_spb_sec_firstname:
        case isc_spb_sec_middlename:
        case isc_spb_sec_lastname:
        case isc_spb_sec_groupname: {
            if (p + 2 > limite)
                return nomes;
            const int len = inteiro2(p);
            p += 2;
            if (tag == isc_spb_sec_username)
                nomes << QString::fromUtf8(reinterpret_cast<const char*>(p), qMin(len, int(limite - p)));
            p += len;
            break;
        }
        case isc_spb_sec_userid:
        case isc_spb_sec_groupid:
        case isc_spb_sec_admin:
            p += 4;
            break;
        default:
            return nomes; // end or truncated
        }
    }
    return nomes;
}

void Servico::adicionaUsuario(const QString& nome, const QString& senha)
{
    executa(Acao{isc_action_svc_add_user, {}}
                .texto(isc_spb_sec_username, nome)
                .texto(isc_spb_sec_password, senha)
                .texto(isc_spb_sec_firstname, QString())
                .texto(isc_spb_sec_middlename, QString())
                .texto(isc_spb_sec_lastname, QString()));
}

} // namespace fbsvc
