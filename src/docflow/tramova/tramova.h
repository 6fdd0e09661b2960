// Client of the document-flow service (auth and flow APIs, browser links); hands out the file
// service client. Every call is synchronous and made on the caller's thread.
#pragma once

#include "tramovacontract.h"
#include "tramovarequestcontract.h"

class TTramova final : public ITramovaContract
{
public:
    static ITramova New();
    TTramova();

    QString GetCNPJPrefeitura() override;
    int GetQuantidadeNaoLidos() override;
    bool GetFotoUsuario(QByteArray& AFoto) override;
    std::optional<QJsonObject> GetFluxo(qint64 AIdFluxo) override;
    std::optional<QJsonObject> GetFluxos(const TFilters& AFilters, int ALimit, int AOffset) override;
    qint64 CriarFluxo(const QJsonObject& AFluxo) override;
    bool IncluirTramite(const TTramovaTramite* ATramite) override;
    ITramovaFiles Files() override { return FTramovaFiles; }
    bool AlterarSenha(const QString& ANovaSenha, qint64 AIdUsuario) override;
    bool DesautorizarUsuario(const QString& ASistema, qint64 AIdUsuario) override;
    TTramovaPessoa ConsultarDocumento(const QString& ADocumento) override;
    TTramovaToken Login(const QString& ALogin, const QString& ASenha, const QString& ASistema) override;
    QString NovaChave() override;
    QString GerarChave(const QString& ALogin, const QString& ASenha) override;
    bool IsUsuarioAutorizado(const QString& ASistema, qint64 AIdUsuario) override;
    bool AutorizarUsuario(const QString& ASistema, qint64 AIdUsuario) override;

    QString LinkInbox(bool AEmbed, const QString& AKey) override;
    QString LinkNovoFluxo(bool AEmbed, const QString& AKey, const QString& AIdPasta, bool ACallback) override;
    QString LinkAbrirFluxo(const QString& AIdFluxo, bool AEmbed, const QString& AKey) override;
    QString LinkEnviarFluxoTipo1(const QString& AIdFluxo, const QString& AIdPasta, bool AEmbed, const QString& AKey) override;
    QString LinkEnviarFluxoTipo0(const QString& AIdFluxo, const QString& AIdPasta, bool AEmbed, const QString& AKey) override;
    QString LinkDashboard(int ANumero, const QString& ASistema, const QString& AKey, bool AEmbed) override;
    QString LinkDashboardGestor(const QString& ASistema, const QString& AKey, bool AEmbed) override;
    QString LinkSolicitarAcessoForm(const QString& AUsuario, const QString& ADocumento) override;
    QString LinkGruposUsuario(const QString& ASistema, const QString& AKey, bool AEmbed) override;
    QString LinkUsuarios(const QString& ASistema, const QString& AKey, bool AEmbed) override;
    QString LinkGraficos(const QString& ASistema, const QString& AKey, bool AEmbed) override;
    QString LinkEmail(const QString& ASistema, const QString& AKey, bool AEmbed) override;
    bool PodeEncaminhar(const QString& AIdFluxo) override;
    QString LinkRecuperarSenha() override;
    QString LinkSolicitarAcesso() override;

private:
    static ITramovaRequest NovaRequisicaoToken(const QString& recurso);
    // Anonymous login on a new request, whose later calls then carry what the service set up.
    static ITramovaRequest LoginAnonimo(const QString& mensagemPadrao);
    // Steps shared by AutorizarUsuario and DesautorizarUsuario: the system's id, then its first
    // group's id; nullopt when a step's GET fails or its answer has no "data".
    static std::optional<QString> IdGrupoDoSistema(ITramovaRequestContract& r, const QString& ASistema);

    ITramovaFiles FTramovaFiles;
};
