#include "uintegrafluxo.h"

#include "docflow/tramova/tramova.h"
#include "docflow/tramova/tramovaconfig.h"

#include "app/dataset/escopogravacao.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/permissoes.h"

#include <stdexcept>

TIntegraFluxo::TIntegraFluxo(const fb::ConnectParams& StringCon, int _DB) : FDB(_DB)
{
    FDConnection.attach(StringCon);
    FConexao = std::make_unique<orvek::app::TFDConnection>(FDConnection);
    FConexao->setParticao(FDB);
    FConexao->emTrabalho([this](orvek::app::UnidadeTrabalho& u) {
        u.executa(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO(?, ?)"), {QStringLiteral("_DB"), QString::number(FDB)});
        if (FDB < 0) {
            const qint64 n = u.valor(QStringLiteral("SELECT COUNT(CGC) FROM CADCLI")).toInt64();
            if (n > 1)
                throw std::runtime_error(
                    QStringLiteral("Necessário informar o DB no construtor da classe “TIntegraFluxo” do Projeto!").toStdString());
        }
    });
    LTramova = TTramova::New();
    QtdFluxoNaoLido = 0;
    vSiglaSistema = QStringLiteral("ZEVA");
    try {
        orvek::app::TFDQuery q(FConexao.get());
        q.setSQL(QStringLiteral("SELECT CAMPO, VALOR FROM INTEGRACAO WHERE SISTEMA = 'FLUXO'"));
        q.open();
        QString integrado, urlBase, urlApi;
        bool achouIntegrado = false, achouBase = false, achouApi = false;
        for (q.first(); !q.eof(); q.next()) {
            const QString campo = q.value(QStringLiteral("CAMPO")).toStringOrEmpty().trimmed().toUpper();
            const QString valor = q.value(QStringLiteral("VALOR")).toStringOrEmpty();
            if (campo == QLatin1String("INTEGRADO") && !achouIntegrado) {
                integrado = valor;
                achouIntegrado = true;
            } else if (campo == QLatin1String("URLBASE") && !achouBase) {
                urlBase = valor;
                achouBase = true;
            } else if (campo == QLatin1String("URLAPI") && !achouApi) {
                urlApi = valor;
                achouApi = true;
            }
        }
        VIntegraFluxo = integrado == QLatin1String("S");
        if (VIntegraFluxo) {
            TTramovaConfig::GetInstance().setTramovaUrl(urlBase);
            TTramovaConfig::GetInstance().setTramovaApiUrl(urlApi);
        }
    } catch (const std::exception&) {
        VIntegraFluxo = false;
    }
}

TIntegraFluxo::~TIntegraFluxo() = default;

QString TIntegraFluxo::identificaCPF(const QString& pLogin)
{
    // a partitioned database links the user to the person by key, an older one by code
    const QString juncao = FDB >= 0 ? QStringLiteral("F.PK_DESFOR = S.FK_DESFOR") : QStringLiteral("F.CODIF = S.CODIF");
    // digits read as big integers; an answer without digits is no CPF (NULL, never 0 = 0)
    const QString digitos = QStringLiteral("CAST(NULLIF((SELECT NUMERO FROM PEGA_NUMERO(%1)), '') AS BIGINT)");
    const QString sql
        = QStringLiteral("SELECT DISTINCT (SELECT NUMERO FROM PEGA_NUMERO(S.CPF)) AS CPF, "
                         "CASE WHEN S.BLOQUEADO = 'F' THEN 'ATIVO' ELSE 'BLOQUEADO' END AS STATUS "
                         "FROM SENHA S LEFT JOIN DESFOR F ON ")
          + juncao + QStringLiteral(" WHERE ((") + digitos.arg(QStringLiteral("COALESCE(S.CPF, F.INSMF, '0')"))
          + QStringLiteral(" = ") + digitos.arg(QStringLiteral("CAST(:CPF AS VARCHAR(255))")) + QStringLiteral(" AND ")
          + digitos.arg(QStringLiteral("COALESCE(S.CPF, F.INSMF, '0')"))
          + QStringLiteral(
              " <> 0)"
              " OR (LOWER(TRIM(F.EMAIL)) = LOWER(TRIM(CAST(:EMAIL AS VARCHAR(255)))) AND TRIM(F.EMAIL) <> '')"
              " OR (LOWER(TRIM(F.EMAIL_PESSOAL)) = LOWER(TRIM(CAST(:EMAIL_PESSOAL AS VARCHAR(255)))) AND TRIM(F.EMAIL_PESSOAL) <> '')"
              " OR (UPPER(TRIM(S.LOGIN)) = UPPER(TRIM(CAST(:LOGIN AS VARCHAR(255)))) AND TRIM(S.LOGIN) <> ''))"
              " AND TRIM(S.LOGIN) <> ''");
    orvek::app::TFDQuery q(FConexao.get());
    q.setSQL(sql);
    QString cpf = pLogin;
    cpf.remove(QLatin1Char('_'));
    // a login whose digits overflow a big integer is no CPF
    QString soDigitos;
    for (const QChar c : cpf)
        if (c.isDigit())
            soDigitos += c;
    q.setParam(QStringLiteral("CPF"), soDigitos.size() > 18 ? QString() : cpf);
    q.setParam(QStringLiteral("EMAIL"), pLogin);
    q.setParam(QStringLiteral("EMAIL_PESSOAL"), pLogin);
    q.setParam(QStringLiteral("LOGIN"), pLogin);
    q.open();
    if (!q.isEmpty()) {
        vCpfUsuario = q.value(QStringLiteral("CPF")).toStringOrEmpty();
        vStatusUsuario = q.value(QStringLiteral("STATUS")).toStringOrEmpty();
    } else {
        vCpfUsuario.clear();
        vStatusUsuario = QStringLiteral("BLOQUEADO");
    }
    return vCpfUsuario;
}

bool TIntegraFluxo::ValidaUsuarioZEVA(const QString& pLogin, const QString& PSenha)
{
    try {
        // Compared as bytes, lengths included, so that neither a conversion nor the trailing-pad
        // rule of string comparison can make two different passwords equal.
        const QString senha = QStringLiteral("CAST(:SENHA AS VARCHAR(100) CHARACTER SET OCTETS)");
        orvek::app::TFDQuery q(FConexao.get());
        q.setSQL(QStringLiteral("SELECT LOGIN FROM SENHA WHERE UPPER(LOGIN) = :LOGIN"
                                " AND CAST(SENHA AS VARCHAR(100) CHARACTER SET OCTETS) = ")
                 + senha + QStringLiteral(" AND OCTET_LENGTH(SENHA) = OCTET_LENGTH(") + senha + QStringLiteral(")"));
        q.setParam(QStringLiteral("LOGIN"), pLogin.toUpper());
        q.setParam(QStringLiteral("SENHA"), orvek::app::FormaBinariaBytes(PSenha));
        q.open();
        return !q.isEmpty();
    } catch (...) {
        return false;
    }
}

bool TIntegraFluxo::conexaoServidor(int tempoLimiteMs)
{
    try {
        ITramovaRequest r = TTramovaRequest::New(false);
        r->BaseURL(TTramovaConfig::GetInstance().TramovaApiUrl()).Resource(QStringLiteral("api/auth/ping")).Timeout(tempoLimiteMs);
        r->Get();
        return r->StatusCode() == 200;
    } catch (...) {
        return false;
    }
}

bool TIntegraFluxo::CPFExiste(const QString& PCpf, QString& pMsg)
{
    try {
        orvek::app::TFDQuery q(FConexao.get());
        q.setSQL(QStringLiteral("SELECT FIRST 1 CPF, NOME FROM SENHA WHERE (SELECT NUMERO FROM PEGA_NUMERO(SENHA.CPF)) = "
                                "CAST(:CPF AS VARCHAR(255))"));
        q.setParam(QStringLiteral("CPF"), PCpf);
        q.open();
        if (!q.isEmpty()) {
            pMsg = QStringLiteral("CPF ") + PCpf + QStringLiteral(" já existe para o usuário ")
                   + q.value(QStringLiteral("NOME")).toStringOrEmpty();
            return true;
        }
        pMsg.clear();
        return false;
    } catch (const std::exception& e) {
        pMsg = QStringLiteral("Erro: ") + QString::fromUtf8(e.what());
        return true;
    }
}

void TIntegraFluxo::AtivarUsuarioIdentificadoAPI(const QString& ACpf)
{
    vCpfUsuario = ACpf.trimmed().remove(QLatin1Char('.')).remove(QLatin1Char('-'));
    vStatusUsuario = QStringLiteral("ATIVO");
}

void TIntegraFluxo::grava(const QString& sql, const QList<QPair<QString, fb::Value>>& parametros)
{
    const orvek::app::ResultadoGravacao r = orvek::app::Grava(*FConexao, {}, {.antes = [&](orvek::app::UnidadeTrabalho&) {
        orvek::app::TFDQuery q(FConexao.get());
        q.setSQL(sql);
        for (const auto& [nome, valor] : parametros)
            q.setParam(nome, valor);
        q.execSQL();
        return true;
    }});
    if (r.excecao)
        std::rethrow_exception(r.excecao);
}

void TIntegraFluxo::salvaCPF(const QString& pLogin, const QString& pCpf)
{
    grava(QStringLiteral("UPDATE SENHA SET CPF = :CPF WHERE UPPER(LOGIN) = :LOGIN"),
          {{QStringLiteral("CPF"), fb::Value(pCpf)}, {QStringLiteral("LOGIN"), fb::Value(pLogin.toUpper())}});
}

void TIntegraFluxo::atualizaSenha(const QString& plogin, const QString& pNovaSenha)
{
    // The scrambled form may hold any byte value: it goes in as those bytes, untouched by the
    // character-set conversion that a text parameter would go through.
    QByteArray bytes;
    bytes.reserve(pNovaSenha.size());
    for (const QChar c : pNovaSenha)
        bytes.append(char(c.unicode() & 0xFF));
    grava(QStringLiteral(
              "UPDATE SENHA SET SENHA = CAST(:SENHA AS VARCHAR(100) CHARACTER SET OCTETS) WHERE UPPER(LOGIN) = :LOGIN"),
          {{QStringLiteral("SENHA"), fb::Value(bytes)}, {QStringLiteral("LOGIN"), fb::Value(plogin.toUpper())}});
}

QString TIntegraFluxo::montaLinkCadastro(const QString& pLogin, const QString& pCpf)
{
    return LTramova->LinkSolicitarAcessoForm(pLogin, pCpf);
}

QString TIntegraFluxo::montaLinkCadastro(const QString& pLogin, const QString&, bool envCPF)
{
    return LTramova->LinkSolicitarAcessoForm(pLogin, envCPF ? vCpfUsuario : QString());
}

QString TIntegraFluxo::montaLinkLoginFluxo(const QString& aLoginFlow, const QString& aSenhaFlow)
{
    const QString chave = (aLoginFlow.trimmed().isEmpty() || aSenhaFlow.trimmed().isEmpty())
                              ? LTramova->NovaChave()
                              : LTramova->GerarChave(aLoginFlow, aSenhaFlow);
    return LTramova->LinkInbox(false, chave);
}
