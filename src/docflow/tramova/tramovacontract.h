// Entry point of the document-flow service client: login and tokens, people and users, access to
// systems, document flows and the browser links of the service's web pages.
#pragma once

#include "parameterfilter.h"
#include "tramovafilescontract.h"
#include "tramovapessoa.h"
#include "tramovatoken.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <memory>
#include <optional>

// A step of a document flow: the flow it belongs to and the JSON the service expects for it.
struct TTramovaTramite
{
    qint64 IdFluxo = 0;
    QJsonObject Dados;
};

class ITramovaContract
{
public:
    virtual ~ITramovaContract() = default;

    virtual QString GetCNPJPrefeitura() = 0;
    virtual int GetQuantidadeNaoLidos() = 0;
    // The user's picture into AFoto; false when there is none.
    virtual bool GetFotoUsuario(QByteArray& AFoto) = 0;
    virtual std::optional<QJsonObject> GetFluxo(qint64 AIdFluxo) = 0;
    virtual std::optional<QJsonObject> GetFluxos(const TFilters& AFilters, int ALimit, int AOffset) = 0;
    virtual qint64 CriarFluxo(const QJsonObject& AFluxo) = 0;
    // Raises for a missing step (nullptr) or a flow id of 0 or less.
    virtual bool IncluirTramite(const TTramovaTramite* ATramite) = 0;
    virtual ITramovaFiles Files() = 0;
    virtual bool AlterarSenha(const QString& ANovaSenha, qint64 AIdUsuario) = 0;
    virtual bool DesautorizarUsuario(const QString& ASistema, qint64 AIdUsuario) = 0;
    virtual TTramovaPessoa ConsultarDocumento(const QString& ADocumento) = 0;
    virtual TTramovaToken Login(const QString& ALogin, const QString& ASenha, const QString& ASistema) = 0;
    virtual QString NovaChave() = 0;
    virtual QString GerarChave(const QString& ALogin, const QString& ASenha) = 0;
    virtual bool IsUsuarioAutorizado(const QString& ASistema, qint64 AIdUsuario) = 0;
    virtual bool AutorizarUsuario(const QString& ASistema, qint64 AIdUsuario) = 0;

    // Browser links, built on TTramovaConfig::TramovaUrl. With a login key (non-empty) the link
    // goes through the service's login page, which then opens the target.
    virtual QString LinkInbox(bool AEmbed, const QString& AKey) = 0;
    virtual QString LinkNovoFluxo(bool AEmbed, const QString& AKey, const QString& AIdPasta, bool ACallback) = 0;
    virtual QString LinkAbrirFluxo(const QString& AIdFluxo, bool AEmbed, const QString& AKey) = 0;
    virtual QString LinkEnviarFluxoTipo1(const QString& AIdFluxo, const QString& AIdPasta, bool AEmbed, const QString& AKey)
        = 0;
    virtual QString LinkEnviarFluxoTipo0(const QString& AIdFluxo, const QString& AIdPasta, bool AEmbed, const QString& AKey)
        = 0;
    virtual QString LinkDashboard(int ANumero, const QString& ASistema, const QString& AKey, bool AEmbed) = 0;
    virtual QString LinkDashboardGestor(const QString& ASistema, const QString& AKey, bool AEmbed) = 0;
    virtual QString LinkSolicitarAcessoForm(const QString& AUsuario, const QString& ADocumento) = 0;
    virtual QString LinkGruposUsuario(const QString& ASistema, const QString& AKey, bool AEmbed) = 0;
    virtual QString LinkUsuarios(const QString& ASistema, const QString& AKey, bool AEmbed) = 0;
    virtual QString LinkGraficos(const QString& ASistema, const QString& AKey, bool AEmbed) = 0;
    virtual QString LinkEmail(const QString& ASistema, const QString& AKey, bool AEmbed) = 0;
    virtual bool PodeEncaminhar(const QString& AIdFluxo) = 0;
    virtual QString LinkRecuperarSenha() = 0;
    virtual QString LinkSolicitarAcesso() = 0;
};

using ITramova = std::shared_ptr<ITramovaContract>;
