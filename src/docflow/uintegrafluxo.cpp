#include "uintegrafluxo.h"

#include "docflow/tramova/tramova.h"
#include "docflow/tramova/tramovaconfig.h"

#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

#include <stdexcept>

TIntegraFluxo::TIntegraFluxo(const fb::ConnectParams& StringCon, int _DB) : FDB(_DB)
{
    FDConnection.attach(StringCon);
    {
        fb::Transaction tr(FDConnection);
        tr.execute(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO(?, ?)"), {QStringLiteral("_DB"), QString::number(FDB)});
        if (FDB < 0) {
            const qint64 n = tr.queryValue(QStringLiteral("SELECT COUNT(CGC) FROM CADCLI")).toInt64();
            if (n > 1)
                throw std::runtime_error(
                    QStringLiteral("Necessário informar o DB no construtor da classe “TIntegraFluxo” do Projeto!").toStdString());
        }
        tr.commit();
    }
    LTramova = TTramova::New();
    QtdFluxoNaoLido = 0;
    vSiglaSistema = QStringLiteral("ZEVA");
    try {
        fb::Transaction tr(FDConnection, fb::TransactionOptions{fb::Isolation::ReadCommitted, true, 0, true});
        fb::Statement st(tr, QStringLiteral("SELECT CAMPO, VALOR FROM INTEGRACAO WHERE SISTEMA = 'FLUXO' ") + FiltraDB(QString(), QStringLiteral("AND")));
        bindDB(st);
        st.execute();
        QString integrado, urlBase, urlApi;
        bool achouIntegrado = false, achouBase = false, achouApi = false;
        while (st.fetch()) {
            const QString campo = st.value(0).toStringOrEmpty().trimmed().toUpper();
            const QString valor = st.value(1).toStringOrEmpty();
            if (campo == QLatin1String("INTEGRADO") && !achouIntegrado) { integrado = valor; achouIntegrado = true; }
            else if (campo == QLatin1String("URLBASE") && !achouBase) { urlBase = valor; achouBase = true; }
            else if (campo == QLatin1String("URLAPI") && !achouApi) { urlApi = valor; achouApi = true; }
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

QString TIntegraFluxo::FiltraDB(const QString& Alias, const QString& TpFiltro) const
{
    if (FDB < 0)
        return QString();
    QString r = QStringLiteral(" ");
    if (!TpFiltro.trimmed().isEmpty())
        r += QStringLiteral(" ") + TpFiltro.trimmed() + QStringLiteral(" ");
    if (!Alias.trimmed().isEmpty())
        r += Alias.trimmed() + QStringLiteral(".");
    return r + QStringLiteral("DB = :PDB ");
}

void TIntegraFluxo::bindDB(fb::Statement& st) const
{
    if (FDB >= 0)
        st.bind(QStringLiteral("PDB"), FDB);
}

QString TIntegraFluxo::identificaCPF(const QString& pLogin)
{
    const bool comParticao = !FiltraDB(QString(), QString()).isEmpty();
    const QString juncao = comParticao ? QStringLiteral("F.PK_DESFOR = S.FK_DESFOR") : QStringLiteral("F.CODIF = S.CODIF");
    // digits read as big integers; an answer without digits is no CPF (NULL, never 0 = 0)
    const QString digitos = QStringLiteral("CAST(NULLIF((SELECT NUMERO FROM PEGA_NUMERO(%1)), '') AS BIGINT)");
    const QString sql =
        QStringLiteral("SELECT DISTINCT (SELECT NUMERO FROM PEGA_NUMERO(S.CPF)) AS CPF, "
                       "CASE WHEN S.BLOQUEADO = 'F' THEN 'ATIVO' ELSE 'BLOQUEADO' END AS STATUS "
                       "FROM SENHA S LEFT JOIN DESFOR F ON ")
        + juncao + QStringLiteral(" WHERE ((") + digitos.arg(QStringLiteral("COALESCE(S.CPF, F.INSMF, '0')"))
        + QStringLiteral(" = ") + digitos.arg(QStringLiteral("CAST(:CPF AS VARCHAR(255))"))
        + QStringLiteral(" AND ") + digitos.arg(QStringLiteral("COALESCE(S.CPF, F.INSMF, '0')"))
        + QStringLiteral(" <> 0)"
                         " OR (LOWER(TRIM(F.EMAIL)) = LOWER(TRIM(CAST(:EMAIL AS VARCHAR(255)))) AND TRIM(F.EMAIL) <> '')"
                         " OR (LOWER(TRIM(F.EMAIL_PESSOAL)) = LOWER(TRIM(CAST(:EMAIL_PESSOAL AS VARCHAR(255)))) AND TRIM(F.EMAIL_PESSOAL) <> '')"
                         " OR (UPPER(TRIM(S.LOGIN)) = UPPER(TRIM(CAST(:LOGIN AS VARCHAR(255)))) AND TRIM(S.LOGIN) <> ''))"
                         " AND TRIM(S.LOGIN) <> '' ")
        + FiltraDB(QStringLiteral("S"), QStringLiteral("AND"));
    fb::Transaction tr(FDConnection, fb::TransactionOptions{fb::Isolation::ReadCommitted, true, 0, true});
    fb::Statement st(tr, sql);
    QString cpf = pLogin;
    cpf.remove(QLatin1Char('_'));
    // a login whose digits overflow a big integer is no CPF
    QString soDigitos;
    for (const QChar c : cpf)
        if (c.isDigit())
            soDigitos += c;
    st.bind(QStringLiteral("CPF"), soDigitos.size() > 18 ? QString() : cpf);
    st.bind(QStringLiteral("EMAIL"), pLogin);
    st.bind(QStringLiteral("EMAIL_PESSOAL"), pLogin);
    st.bind(QStringLiteral("LOGIN"), pLogin);
    bindDB(st);
    st.execute();
    if (st.fetch()) {
        vCpfUsuario = st.value(0).toStringOrEmpty();
        vStatusUsuario = st.value(1).toStringOrEmpty();
    } else {
        vCpfUsuario.clear();
        vStatusUsuario = QStringLiteral("BLOQUEADO");
    }
    return vCpfUsuario;
}

bool TIntegraFluxo::CPFExiste(const QString& PCpf, QString& pMsg)
{
    try {
        fb::Transaction tr(FDConnection);
        fb::Statement st(tr, QStringLiteral("SELECT FIRST 1 CPF, NOME FROM SENHA WHERE (SELECT NUMERO FROM PEGA_NUMERO(SENHA.CPF)) = CAST(:CPF AS VARCHAR(255)) ")
                                 + FiltraDB(QString(), QStringLiteral("AND")));
        st.bind(QStringLiteral("CPF"), PCpf);
        bindDB(st);
        st.execute();
        if (st.fetch()) {
            pMsg = QStringLiteral("CPF ") + PCpf + QStringLiteral(" já existe para o usuário ") + st.value(1).toStringOrEmpty();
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

void TIntegraFluxo::salvaCPF(const QString& pLogin, const QString& pCpf)
{
    fb::Transaction tr(FDConnection);
    fb::Statement st(tr, QStringLiteral("UPDATE SENHA SET CPF = :CPF WHERE UPPER(LOGIN) = :LOGIN ") + FiltraDB(QString(), QStringLiteral("AND")));
    st.bind(QStringLiteral("CPF"), pCpf);
    st.bind(QStringLiteral("LOGIN"), pLogin.toUpper());
    bindDB(st);
    st.execute();
    tr.commit();
}

void TIntegraFluxo::atualizaSenha(const QString& plogin, const QString& pNovaSenha)
{
    fb::Transaction tr(FDConnection);
    fb::Statement st(tr, QStringLiteral("UPDATE SENHA SET SENHA = :SENHA WHERE UPPER(LOGIN) = :LOGIN ") + FiltraDB(QString(), QStringLiteral("AND")));
    st.bind(QStringLiteral("SENHA"), pNovaSenha);
    st.bind(QStringLiteral("LOGIN"), plogin.toUpper());
    bindDB(st);
    st.execute();
    tr.commit();
}

QString TIntegraFluxo::montaLinkCadastro(const QString& pLogin, const QString& pCpf)
{
    return LTramova->LinkSolicitarAcessoForm(pLogin, pCpf);
}

QString TIntegraFluxo::montaLinkLoginFluxo(const QString& aLoginFlow, const QString& aSenhaFlow)
{
    const QString chave = (aLoginFlow.trimmed().isEmpty() || aSenhaFlow.trimmed().isEmpty())
                              ? LTramova->NovaChave()
                              : LTramova->GerarChave(aLoginFlow, aSenhaFlow);
    return LTramova->LinkInbox(false, chave);
}
