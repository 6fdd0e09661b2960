/*
 * Turns each operation into HTTP requests to the document-flow service and builds links to its web
 * pages. Operations start either from NovaRequisicaoToken or from LoginAnonimo; multi-step ones
 * keep using one request object, changing its resource and clearing its parameters between steps.
 * Addresses, tokens and the callback URL come from the shared TTramovaConfig, and Login replaces
 * the tokens there, which affects later users of that configuration. Some operations report a
 * failed request as false, zero or an empty result, while others throw ETramova, so callers must
 * know which kind they are using. Links are pure text building and send nothing.
 */
#include "tramova.h"

#include "tramovaconfig.h"
#include "tramovaerror.h"
#include "tramovafiles.h"
#include "tramovajson.h"
#include "tramovarequest.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace tramovajson;

namespace {

// Works on the answer r holds at this moment, so call it before r sends its next request.
QString erroOu(const ITramovaRequestContract& r, const QString& padrao)
{
    return erroDoServico(r.RawBytes(), padrao);
}

// The answer's "data" array, raising the given text (or the service's error) when it is missing or empty.
QJsonArray dadosObrigatorios(const ITramovaRequestContract& r, const QString& msgSemDados, const QString& msgVazio)
{
    const QJsonValue valor = r.JSONValue();
    // Two failures get two texts: this one for an answer that is no object or has no "data" list,
    // the next for a list with no rows. A normal return therefore has at least one element, and
    // ConsultarDocumento relies on that when it calls first().
    if (!valor.isObject() || !temLista(valor.toObject(), QStringLiteral("data")))
        throw ETramova(erroOu(r, msgSemDados));
    const QJsonArray dados = lista(valor.toObject(), QStringLiteral("data"));
    if (dados.isEmpty())
        throw ETramova(erroOu(r, msgVazio));
    return dados;
}

// Fills the placeholders of a link template in one pass, so that a value holding a placeholder's
// name is never replaced again.
QString preencher(const QString& modelo, const QList<QPair<QString, QString>>& valores)
{
    QString saida;
    // The loop header has no increment, because each turn either skips a whole placeholder or
    // copies one character. With ":KEY" set to "a:SYS", the template "key=:KEY" gives "key=a:SYS":
    // the scan moves on in the template and never rereads what it wrote to saida.
    for (int i = 0; i < modelo.size();) {
        bool trocou = false;
        if (modelo.at(i) == QLatin1Char(':')) {
            // The first name that matches wins, so if one placeholder name were the start of
            // another, the longer one would have to be listed first. ":id_fluxo" and ":id_folder"
            // differ before either ends, so their order is free.
            for (const auto& v : valores) {
                if (QStringView(modelo).mid(i).startsWith(v.first)) {
                    saida += v.second;
                    i += v.first.size();
                    trocou = true;
                    break;
                }
            }
        }
        if (!trocou)
            saida += modelo.at(i++);
    }
    return saida;
}

QString embed(bool e)
{
    return e ? QStringLiteral("&embed=true") : QString();
}

// The one transport failure that GetQuantidadeNaoLidos and PodeEncaminhar turn into a quiet
// result. They rethrow the other causes.
bool hostNaoEncontrado(const ETramovaTransporte& e)
{
    return e.causa() == ETramovaTransporte::Causa::HostNaoEncontrado;
}

} // namespace

ITramova TTramova::New()
{
    return std::make_shared<TTramova>();
}

// The file client is created once per TTramova, and Files() hands out this same one on each call.
TTramova::TTramova() : FTramovaFiles(TTramovaFiles::New()) {}

// Reads the base address from the configuration on each call, so a changed setting applies from
// the next request on. The resource may be empty when a later step sets it, as in
// DesautorizarUsuario.
ITramovaRequest TTramova::NovaRequisicaoToken(const QString& recurso)
{
    ITramovaRequest r = TTramovaRequest::New(true);
    r->BaseURL(TTramovaConfig::GetInstance().TramovaApiUrl()).Resource(recurso);
    return r;
}

ITramovaRequest TTramova::LoginAnonimo(const QString& mensagemPadrao)
{
    const QString api = TTramovaConfig::GetInstance().TramovaApiUrl();
    ITramovaRequest r = TTramovaRequest::New(false);
    r->BaseURL(api).Resource(QStringLiteral("api/auth/anonymous"));
    // Plain http only reaches the service when it is told so.
    if (api.startsWith(QLatin1String("http://")))
        r->AddParam(QStringLiteral("unsecure"), QStringLiteral("S"));
    // Throwing here means callers never receive a request whose login failed, so they need no
    // check of their own.
    if (!r->Get())
        throw ETramova(erroOu(*r, mensagemPadrao));
    return r;
}

// Outcomes differ by step: a failed login throws, a failed company request or an empty list gives
// an empty string, and an answer without "data" throws ETramovaJson. With several companies, the
// first one listed is used.
QString TTramova::GetCNPJPrefeitura()
{
    ITramovaRequest r = LoginAnonimo(QStringLiteral("Erro ao fazer login anonymous [GetCNPJPrefeitura]."));
    r->Resource(QStringLiteral("api/fluxo/empresas"));
    if (!r->Get())
        return {};
    const QJsonObject resposta = objeto(r->JSONValue());
    if (!temLista(resposta, QStringLiteral("data")))
        throw ETramovaJson(QStringLiteral("A resposta do servidor não contém o campo \"data\"."));
    const QJsonArray dados = lista(resposta, QStringLiteral("data"));
    if (dados.isEmpty())
        return {};
    return texto(dados.first().toObject(), QStringLiteral("documento_pes"));
}

// Zero means no unread items, a failed request or an unknown host; the caller cannot tell these
// apart.
int TTramova::GetQuantidadeNaoLidos()
{
    try {
        ITramovaRequest r = NovaRequisicaoToken(QStringLiteral("api/fluxo/inbox/unread"));
        if (!r->Get())
            return 0;
        return int(inteiro(objeto(r->JSONValue()), QStringLiteral("count")));
    } catch (const ETramovaTransporte& e) {
        if (hostNaoEncontrado(e))
            return 0;
        throw;
    }
}

bool TTramova::GetFotoUsuario(QByteArray& AFoto)
{
    // The access token is a JWT, header.payload.signature, so part 1 is the payload. A leading
    // "Bearer " stays in part 0 and does not disturb the split.
    const QStringList partes = TTramovaConfig::GetInstance().AccessToken().split(QLatin1Char('.'));
    if (partes.size() < 2)
        return false;
    QByteArray carga = partes.at(1).toLatin1();
    // JWTs use the URL variant of base64, with "-" and "_" where the standard alphabet has "+" and
    // "/". Without this swap, Qt's default decoding would skip those characters and garble the
    // JSON. Missing "=" padding needs no repair, as fromBase64 accepts it.
    carga.replace('-', '+').replace('_', '/');
    const QJsonObject dados = objeto(QByteArray::fromBase64(carga));
    const QString idFoto = texto(dados, QStringLiteral("id_photo"));
    ITramovaRequest r = TTramovaRequest::New(true);
    r->BaseURL(TTramovaConfig::GetInstance().TramovaApiUrl() + QStringLiteral("api/files/arquivos/%1/download").arg(idFoto));
    // An empty body counts as having no photo. AFoto is assigned only after this check, so it
    // keeps its old content whenever the result is false.
    if (!r->Get() || r->RawBytes().isEmpty())
        return false;
    AFoto = r->RawBytes();
    return true;
}

std::optional<QJsonObject> TTramova::GetFluxo(qint64 AIdFluxo)
{
    ITramovaRequest r = NovaRequisicaoToken(QStringLiteral("api/fluxo/fluxos"));
    r->ResourceSuffix(QString::number(AIdFluxo));
    // A failed request and an answer that is no JSON object both become nullopt.
    if (!r->Get() || !r->JSONValue().isObject())
        return std::nullopt;
    return r->JSONValue().toObject();
}

std::optional<QJsonObject> TTramova::GetFluxos(const TFilters& AFilters, int ALimit, int AOffset)
{
    ITramovaRequest r = NovaRequisicaoToken(QStringLiteral("api/fluxo/me/fluxos"));
    r->AddParam(QStringLiteral("limit"), QString::number(ALimit))
        .AddParam(QStringLiteral("all-my-folders"), QStringLiteral("S"))
        .AddParam(QStringLiteral("offset"), QString::number(AOffset));
    // One entry per parameter name, so all conditions on fields travel as a single "fields" value
    // joined by ";". These are added on top of the paging parameters above.
    const QMap<QString, QString> params = AFilters.GetParams();
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        r->AddParam(it.key(), it.value());
    if (!r->Get() || !r->JSONValue().isObject())
        return std::nullopt;
    return r->JSONValue().toObject();
}

qint64 TTramova::CriarFluxo(const QJsonObject& AFluxo)
{
    ITramovaRequest r = NovaRequisicaoToken(QStringLiteral("api/fluxo/fluxos"));
    r->AddBody(AFluxo);
    // Zero stands for "not created"; callers should test for it before using the result as an id.
    if (!r->Post())
        return 0;
    return inteiro(objeto(r->JSONValue()), QStringLiteral("id_fxo"));
}

bool TTramova::IncluirTramite(const TTramovaTramite* ATramite)
{
    if (!ATramite)
        throw ETramova(QStringLiteral("Trâmite não instanciado"));
    // Both checks run before any request exists, so bad input throws, while false can only come
    // from the POST itself.
    if (ATramite->IdFluxo <= 0)
        throw ETramova(QStringLiteral("Identificador de processo inválido"));
    ITramovaRequest r = NovaRequisicaoToken(QStringLiteral("api/fluxo/inbox/fluxos/%1/tramites").arg(ATramite->IdFluxo));
    r->AddBody(ATramite->Dados);
    return r->Post();
}

bool TTramova::AlterarSenha(const QString& ANovaSenha, qint64 AIdUsuario)
{
    ITramovaRequest r = NovaRequisicaoToken(QStringLiteral("api/auth/users"));
    r->ResourceSuffix(QString::number(AIdUsuario)).AddBody(QJsonObject{{QStringLiteral("senha_usr"), ANovaSenha}});
    r->Put();
    // Only status 204 counts as success; the result of Put is not used, so even a 200 would be
    // reported as false.
    return r->StatusCode() == 204;
}

// Runs two requests on the caller's own object and leaves it pointing at the groups resource with
// a "fields" filter set. The caller must set a new resource and clear the parameters before its
// next call.
std::optional<QString> TTramova::IdGrupoDoSistema(ITramovaRequestContract& r, const QString& ASistema)
{
    r.Resource(QStringLiteral("api/auth/systems"));
    r.AddParam(QStringLiteral("fields"), QStringLiteral("sigla_sis,eq,") + ASistema);
    if (!r.Get())
        return std::nullopt;
    QJsonValue valor = r.JSONValue();
    if (!valor.isObject() || !temLista(valor.toObject(), QStringLiteral("data")))
        return std::nullopt;
    QJsonArray dados = lista(valor.toObject(), QStringLiteral("data"));
    // An empty list throws, while a failed request returns nullopt: an unknown system code is
    // reported by name instead of looking like a refused call.
    if (dados.isEmpty())
        throw ETramova(QStringLiteral("Nenhum sistema cadastrado com a sigla ") + ASistema);
    const QString idSistema = texto(dados.first().toObject(), QStringLiteral("id_sis"));

    r.Resource(QStringLiteral("api/auth/groups"));
    // Removes the sigla_sis condition before the group condition goes in under the same parameter
    // name.
    r.ClearParams();
    r.AddParam(QStringLiteral("fields"), QStringLiteral("id_sis_grp,eq,") + idSistema);
    if (!r.Get())
        return std::nullopt;
    valor = r.JSONValue();
    if (!valor.isObject() || !temLista(valor.toObject(), QStringLiteral("data")))
        return std::nullopt;
    dados = lista(valor.toObject(), QStringLiteral("data"));
    if (dados.isEmpty())
        throw ETramova(QStringLiteral("Nenhum grupo de usuário cadastrado para o sistema ") + ASistema);
    return texto(dados.first().toObject(), QStringLiteral("id_grp"));
}

bool TTramova::AutorizarUsuario(const QString& ASistema, qint64 AIdUsuario)
{
    ITramovaRequest r = LoginAnonimo(QStringLiteral("Erro ao fazer login anonymous [AutorizarUsuario]."));
    const std::optional<QString> idGrupo = IdGrupoDoSistema(*r, ASistema);
    if (!idGrupo)
        return false;
    // Moves the request on from the group lookup: new resource, the user's id as suffix, and no
    // leftover group filter.
    r->Resource(QStringLiteral("api/auth/users")).ResourceSuffix(QString::number(AIdUsuario)).ClearParams();
    // The body carries just the link row to add, marked INSERTED, and not the user's full list of
    // groups.
    r->AddBody(QJsonObject{
        {QStringLiteral("grupos"), QJsonArray{QJsonObject{{QStringLiteral("id_grp_gru"), *idGrupo},
                                                          {QStringLiteral("object_state"), QStringLiteral("INSERTED")}}}}});
    return r->Put();
}

bool TTramova::DesautorizarUsuario(const QString& ASistema, qint64 AIdUsuario)
{
    // The resource stays empty because IdGrupoDoSistema sets its own before sending.
    ITramovaRequest r = NovaRequisicaoToken(QString());
    const std::optional<QString> idGrupo = IdGrupoDoSistema(*r, ASistema);
    if (!idGrupo)
        return false;
    r->Resource(QStringLiteral("api/auth/users")).ClearParams().ResourceSuffix(QString::number(AIdUsuario));
    if (!r->Get())
        return false;
    // The user is read first because removal needs the id of the link row, which only the user's
    // record supplies here.
    const QJsonArray grupos = lista(objeto(r->JSONValue()), QStringLiteral("grupos"));
    for (const QJsonValue& g : grupos) {
        const QJsonObject grupo = g.toObject();
        if (texto(grupo, QStringLiteral("id_grp_gru"), QString()) != *idGrupo)
            continue;
        // Two ids are in play: id_grp_gru names the group, id_gru the link between user and group.
        // If link 7 points to group 3, group 3 is what is matched and 7 is what is sent as
        // DELETED.
        const QString idGru = texto(grupo, QStringLiteral("id_gru"));
        r->AddBody(QJsonObject{{QStringLiteral("grupos"),
                                QJsonArray{QJsonObject{{QStringLiteral("id_gru"), idGru},
                                                       {QStringLiteral("object_state"), QStringLiteral("DELETED")}}}}});
        // Ends at the first match, so one call removes one link. The PUT reuses the resource and
        // suffix set for the GET.
        return r->Put();
    }
    // The user has no link to that group. The caller sees the same false as for a failed request.
    return false;
}

// Makes two lookups on one anonymous request: the person by document, then the user by the
// person's id. Each lookup throws when it fails or finds nothing, so a normal return comes from
// both a person row and a user row.
TTramovaPessoa TTramova::ConsultarDocumento(const QString& ADocumento)
{
    // Appended to the error texts so that they show which method failed and for which document.
    const QString sufixo = QStringLiteral(" [ConsultarDocumento] ") + ADocumento;
    ITramovaRequest r = LoginAnonimo(QStringLiteral("Erro ao fazer login anonymous [ConsultarDocumento] ") + ADocumento);

    r->Resource(QStringLiteral("api/fluxo/pessoas"));
    r->AddParam(QStringLiteral("fields"), QStringLiteral("documento_pes,eq,") + ADocumento);
    if (!r->Get())
        throw ETramova(erroOu(*r, QStringLiteral("Erro ao localizar pessoa pelo documento") + sufixo));
    const QJsonArray pessoas
        = dadosObrigatorios(*r, QStringLiteral("Erro ao extrair pessoas") + sufixo,
                            QStringLiteral("Nenhuma pessoa localizada com o documento informado") + sufixo);
    TTramovaPessoa pessoa = TTramovaPessoa::FromJson(pessoas.first().toObject());

    r->Resource(QStringLiteral("api/auth/users"));
    r->ClearParams();
    // Two conditions in one parameter: for person 15 the text is "id_pes_usr,eq,15;tipo_usr,eq,0".
    // When no row matches, the error speaks of an internal user.
    r->AddParam(QStringLiteral("fields"), QStringLiteral("id_pes_usr,eq,%1;tipo_usr,eq,0").arg(pessoa.Id));
    if (!r->Get())
        throw ETramova(erroOu(*r, QStringLiteral("Erro ao localizar usuário pela pessoa") + sufixo));
    const QJsonArray usuarios
        = dadosObrigatorios(*r, QStringLiteral("Erro ao extrair usuários") + sufixo,
                            QStringLiteral("Nenhum usuário interno localizado para a pessoa informada") + sufixo);
    const QJsonObject usuario = usuarios.first().toObject();
    pessoa.IdUsuario = inteiro(usuario, QStringLiteral("id_usr"));
    pessoa.Login = texto(usuario, QStringLiteral("login_usr"));
    return pessoa;
}

// Exchanges user name and password for the key that Login then sends as its Authorization header.
// It stores nothing in the configuration.
QString TTramova::GerarChave(const QString& ALogin, const QString& ASenha)
{
    ITramovaRequest r = NovaRequisicaoToken(QStringLiteral("api/auth/login"));
    r->AddBody(QJsonObject{{QStringLiteral("username"), ALogin}, {QStringLiteral("password"), ASenha}});
    if (!r->Post())
        throw ETramova(erroOu(*r, QStringLiteral("Erro ao gerar a chave com usuário e senha.")));
    return texto(objeto(r->JSONValue()), QStringLiteral("bearer"));
}

TTramovaToken TTramova::Login(const QString& ALogin, const QString& ASenha, const QString& ASistema)
{
    const QString msgPadrao = QStringLiteral("Não foi possível fazer o login pelo componente do Tramova!");
    ITramovaRequest r = NovaRequisicaoToken(QStringLiteral("api/auth/login"));
    r->AddHeader(QStringLiteral("x-system"), ASistema);
    // GerarChave runs its own request here, and its exception passes straight through, so a wrong
    // password ends Login before this GET is sent. The key is sent exactly as received, with no
    // scheme word added.
    r->AddHeader(QStringLiteral("Authorization"), GerarChave(ALogin, ASenha));
    if (!r->Get())
        throw ETramova(erroOu(*r, msgPadrao));
    const QJsonValue valor = r->JSONValue();
    // An answer without an access token is no login: keep the tokens held so far.
    if (!valor.isObject() || texto(valor.toObject(), QStringLiteral("access"), QString()).trimmed().isEmpty())
        throw ETramova(msgPadrao);
    const TTramovaToken token = TTramovaToken::FromJson(valor.toObject());
    TTramovaConfig& config = TTramovaConfig::GetInstance();
    // The scheme word is stored together with the token, so readers of the configuration get
    // "Bearer " in front and must not add it again. The returned TTramovaToken is the one parsed
    // from the answer, without that addition.
    config.setAccessToken(QStringLiteral("Bearer ") + token.Access());
    config.setRefreshToken(QStringLiteral("Bearer ") + token.Refresh());
    return token;
}

QString TTramova::NovaChave()
{
    ITramovaRequest r = NovaRequisicaoToken(QStringLiteral("api/auth/login/keys/new"));
    // Returns an empty string on failure, unlike GerarChave, which throws.
    if (!r->Get())
        return {};
    return texto(objeto(r->JSONValue()), QStringLiteral("bearer"));
}

bool TTramova::IsUsuarioAutorizado(const QString& ASistema, qint64 AIdUsuario)
{
    ITramovaRequest r = LoginAnonimo(QStringLiteral("Erro ao fazer login anonymous [IsUsuarioAutorizado]."));
    r->Resource(QStringLiteral("api/auth/users/%1/authorized-systems").arg(AIdUsuario));
    r->AddParam(QStringLiteral("fields"), QStringLiteral("sigla_sis,eq,") + ASistema);
    if (!r->Get())
        return false;
    // This answer is read as a bare JSON array, not as an object with "data". The filter already
    // limits it to the one system, so any element at all means the user is authorized.
    return !lista(r->RawBytes()).isEmpty();
}

// False covers a denied permission, a failed request and an unknown host alike.
bool TTramova::PodeEncaminhar(const QString& AIdFluxo)
{
    try {
        ITramovaRequest r
            = NovaRequisicaoToken(QStringLiteral("api/fluxo/inbox/0/fluxos/") + AIdFluxo + QStringLiteral("/permissoes"));
        if (!r->Get())
            return false;
        return logico(objeto(r->JSONValue()), QStringLiteral("permite_encaminhar"));
    } catch (const ETramovaTransporte& e) {
        if (hostNaoEncontrado(e))
            return false;
        throw;
    }
}

// Browser links ---------------------------------------------------------------------------------

namespace {

// The page to open after the key login is itself a value of continueTo, so its own separators are
// written encoded: %2F for "/", %3F for "?", %3D for "=". Left plain, "?" and "&" could be taken
// as part of the outer address. This form has a fixed sys value; the next one takes it from the
// caller.
const QString kLoginComChave = QStringLiteral("credentials/login?key=:KEY&sys=KDW&continueTo=");
const QString kLoginComChaveSistema = QStringLiteral("credentials/login?key=:KEY&sys=:SYS&continueTo=");

// Joins the base address and the filled template with nothing between them. The templates do not
// start with "/", so the configured address has to supply it.
QString link(const QString& modelo, const QList<QPair<QString, QString>>& valores)
{
    return TTramovaConfig::GetInstance().TramovaUrl() + preencher(modelo, valores);
}

} // namespace

QString TTramova::LinkInbox(bool AEmbed, const QString& AKey)
{
    // Without a key the template has no ":KEY", and the pair passed below simply matches nothing.
    const QString modelo
        = AKey.isEmpty() ? QStringLiteral("admin/inbox") : kLoginComChave + QStringLiteral("%2Fadmin%2Finbox");
    return link(modelo, {{QStringLiteral(":KEY"), AKey}}) + embed(AEmbed);
}

QString TTramova::LinkNovoFluxo(bool AEmbed, const QString& AKey, const QString& AIdPasta, bool ACallback)
{
    // Both forms end with the question mark, plain or encoded, so that the folder can follow
    // directly: folder 8 without a key gives "admin/inbox/send?folderId=8".
    const QString modelo = AKey.isEmpty() ? QStringLiteral("admin/inbox/send?")
                                          : kLoginComChave + QStringLiteral("%2Fadmin%2Finbox%2Fsend%3F");
    QString l = link(modelo, {{QStringLiteral(":KEY"), AKey}});
    if (!AIdPasta.isEmpty())
        l += QStringLiteral("folderId=") + AIdPasta;
    l += embed(AEmbed);
    const QString callback = TTramovaConfig::GetInstance().CallbackUrl();
    // The callback needs both the caller's flag and a configured address; if either is missing it
    // is left out without an error.
    if (ACallback && !callback.isEmpty())
        l += QStringLiteral("&callback=") + callback;
    return l;
}

QString TTramova::LinkAbrirFluxo(const QString& AIdFluxo, bool AEmbed, const QString& AKey)
{
    // For flow 12 the plain form becomes "admin/inbox?openFlux=12", and the key form ends in
    // "%3FopenFlux%3D12".
    const QString modelo = AKey.isEmpty() ? QStringLiteral("admin/inbox?openFlux=:id_fluxo")
                                          : kLoginComChave + QStringLiteral("%2Fadmin%2Finbox%3FopenFlux%3D:id_fluxo");
    return link(modelo, {{QStringLiteral(":KEY"), AKey}, {QStringLiteral(":id_fluxo"), AIdFluxo}}) + embed(AEmbed);
}

// Shared by the two public variants, which differ only in tipo. Type 1, flow 12 and folder 8
// without a key give "admin/inbox/send/12?type=1&folderId=8".
static QString linkEnviarFluxo(const QString& tipo, const QString& AIdFluxo, const QString& AIdPasta, bool AEmbed,
                               const QString& AKey)
{
    // The explicit QString on both branches gives the conditional one common type, even where Qt
    // builds string sums as QStringBuilder expressions, whose types differ with their parts.
    const QString modelo
        = AKey.isEmpty()
              ? QString(QStringLiteral("admin/inbox/send/:id_fluxo?type=") + tipo + QStringLiteral("&folderId=:id_folder"))
              : QString(kLoginComChave + QStringLiteral("%2Fadmin%2Finbox%2Fsend/%2F:id_fluxo%3Ftype=") + tipo
                        + QStringLiteral("%26folderId=:id_folder"));
    return link(modelo, {{QStringLiteral(":KEY"), AKey},
                         {QStringLiteral(":id_fluxo"), AIdFluxo},
                         {QStringLiteral(":id_folder"), AIdPasta}})
           + embed(AEmbed);
}

QString TTramova::LinkEnviarFluxoTipo1(const QString& AIdFluxo, const QString& AIdPasta, bool AEmbed, const QString& AKey)
{
    return linkEnviarFluxo(QStringLiteral("1"), AIdFluxo, AIdPasta, AEmbed, AKey);
}

QString TTramova::LinkEnviarFluxoTipo0(const QString& AIdFluxo, const QString& AIdPasta, bool AEmbed, const QString& AKey)
{
    return linkEnviarFluxo(QStringLiteral("0"), AIdFluxo, AIdPasta, AEmbed, AKey);
}

QString TTramova::LinkDashboard(int ANumero, const QString& ASistema, const QString& AKey, bool AEmbed)
{
    const QString modelo = AKey.isEmpty() ? QStringLiteral("admin/dashboard")
                                          : kLoginComChaveSistema + QStringLiteral("%2Fadmin%2Fdashboard");
    QString l = link(modelo, {{QStringLiteral(":KEY"), AKey}, {QStringLiteral(":SYS"), ASistema}});
    // Zero or a negative number opens the dashboard without naming one. With a key, number 3 makes
    // the target "%2Fadmin%2Fdashboard%2F3".
    if (ANumero > 0)
        l += QStringLiteral("%2F") + QString::number(ANumero);
    return l + embed(AEmbed);
}

// Has no branch for an empty key: these pages are always reached through the key login. Since
// destino lands inside continueTo, it must arrive already encoded and start with %2F.
static QString linkAdminComChave(const QString& destino, const QString& ASistema, const QString& AKey, bool AEmbed)
{
    return link(kLoginComChaveSistema + destino, {{QStringLiteral(":KEY"), AKey}, {QStringLiteral(":SYS"), ASistema}})
           + embed(AEmbed);
}

QString TTramova::LinkDashboardGestor(const QString& ASistema, const QString& AKey, bool AEmbed)
{
    return linkAdminComChave(QStringLiteral("%2Fadmin%2Fdashboard-manager"), ASistema, AKey, AEmbed);
}

QString TTramova::LinkGruposUsuario(const QString& ASistema, const QString& AKey, bool AEmbed)
{
    return linkAdminComChave(QStringLiteral("%2Fadmin%2Fgrupos-usuario"), ASistema, AKey, AEmbed);
}

QString TTramova::LinkUsuarios(const QString& ASistema, const QString& AKey, bool AEmbed)
{
    return linkAdminComChave(QStringLiteral("%2Fadmin%2Fusuarios"), ASistema, AKey, AEmbed);
}

QString TTramova::LinkGraficos(const QString& ASistema, const QString& AKey, bool AEmbed)
{
    return linkAdminComChave(QStringLiteral("%2Fadmin%2Fgraficos"), ASistema, AKey, AEmbed);
}

QString TTramova::LinkEmail(const QString& ASistema, const QString& AKey, bool AEmbed)
{
    return linkAdminComChave(QStringLiteral("%2Fadmin%2Femail"), ASistema, AKey, AEmbed);
}

QString TTramova::LinkSolicitarAcessoForm(const QString& AUsuario, const QString& ADocumento)
{
    // The login and the document only; never a password.
    QString l = TTramovaConfig::GetInstance().TramovaUrl()
                + QStringLiteral("credentials/solicitar-acesso-form?internal=S&user=")
                + QString::fromLatin1(AUsuario.toUtf8().toBase64());
    // The login travels as base64 of its UTF-8 bytes, so "ana" becomes "YW5h", while the document
    // is appended as given and left out when empty.
    if (!ADocumento.isEmpty())
        l += QStringLiteral("&document=") + ADocumento;
    return l;
}

// Takes no key and no embed flag; only the configured base address varies.
QString TTramova::LinkRecuperarSenha()
{
    return TTramovaConfig::GetInstance().TramovaUrl() + QStringLiteral("credentials/recover");
}

QString TTramova::LinkSolicitarAcesso()
{
    return TTramovaConfig::GetInstance().TramovaUrl() + QStringLiteral("credentials/solicitar-acesso?internal=S");
}
