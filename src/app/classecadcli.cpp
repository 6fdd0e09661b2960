#include "app/classecadcli.h"

#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/shared/erros.h"

#include "platform/fb/error.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

#include <QRegularExpression>
#include <QSet>

namespace orvek::app {

namespace {

// Databases older than this script level have no partitions.
constexpr int kScriptParticionado = 15343;

struct ColunaFaltante
{
    const char* tabela;
    const char* coluna;
    const char* tipo;
};

// Columns the program needs and older databases lack, added in this order.
constexpr ColunaFaltante kColunas[] = {
    {"CADCLI", "EST", "VARCHAR(2)"},
    {"CADCLI", "MEXER", "VARCHAR(4)"},
    {"CADCLI", "CGC", "VARCHAR(18)"},
    {"CADCLI", "CLNT1", "VARCHAR(80)"},
    {"CADCLI", "CONTROLE_RESERVA", "VARCHAR(1)"},
    {"CADCLI", "CID", "VARCHAR(30)"},
    {"CADCLI", "SEMXML", "VARCHAR(1)"},
    {"CADCLI", "CICLO_PPA", "INTEGER"},
    {"CADCLI", "PCASP", "VARCHAR(1)"},
    {"CADCLI", "CIDADE_IBGE", "VARCHAR(7)"},
    {"CADCLI", "CARREGA_XML", "VARCHAR(1)"},
    {"CADCLI", "EMPRESA", "INTEGER"},
    {"TABEMPRESA", "TIPO", "INTEGER"},
};

QString chave(const QString& a, const QString& b)
{
    return a + QChar(0x1f) + b;
}

bool identificadorValido(const QString& nome)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    return re.match(nome).hasMatch();
}

} // namespace

TCadCli::TCadCli(TFDConnection* Conexao, int DB) : FConexao(Conexao), FDB(DB)
{
    refreshConnection(DB);
}

TCadCli::~TCadCli() = default;

bool TCadCli::conectada() const
{
    return FConexao && FConexao->connected();
}

void TCadCli::refreshConnection(int DB)
{
    if (DB != FDB)
        FAtualizado = false;
    FDB = DB;
    if (DB < 0) {
        vNROSCRIPT = -1;
    } else if (FConexao && !FConexao->connected()) {
        FConexao->open();
    }
    if (conectada()) {
        setContextoDB(FConexao);
        if (!FAtualizado)
            carregaCliente();
    }
}

bool TCadCli::EstruturaDB()
{
    if (!conectada() || vNROSCRIPT >= 0)
        return FEstruturaDB;
    fb::Transaction tr(FConexao->attachment());
    fb::Statement st(tr, QStringLiteral("SELECT NROSCRIPT FROM VERSAO"));
    st.execute();
    if (st.fetch()) {
        vNROSCRIPT = int(st.value(0).optInt64().value_or(0));
        FEstruturaDB = ScriptComParticoes(vNROSCRIPT);
    }
    st.close();
    tr.commit();
    return FEstruturaDB;
}

bool TCadCli::ScriptComParticoes(int nroScript)
{
    return nroScript > kScriptParticionado;
}

int TCadCli::DB()
{
    return EstruturaDB() ? FDB : -1;
}

QString TCadCli::FiltraDB(const QString& Alias, const QString& TpFiltro)
{
    const int db = DB();
    if (db < 0)
        return QString();
    QString r = QStringLiteral(" ");
    if (!TpFiltro.trimmed().isEmpty())
        r += QLatin1Char(' ') + TpFiltro.trimmed() + QLatin1Char(' ');
    if (!Alias.trimmed().isEmpty())
        r += Alias.trimmed() + QLatin1Char('.');
    r += QStringLiteral("DB = ") + QString::number(db) + QLatin1Char(' ');
    return r;
}

void TCadCli::setContextoDB(TFDConnection* Conexao)
{
    if (!Conexao || !Conexao->connected())
        return;
    try {
        fb::Transaction tr(Conexao->attachment());
        fb::Statement st(tr, QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO('_DB', ?)"));
        st.bind(0, fb::Value(QString::number(FDB).trimmed()));
        st.execute();
        tr.commit();
    } catch (const std::exception& e) {
        // Databases without the session-context procedure simply do without it.
        if (!ErroObjetoAusente(e))
            throw;
    }
}

void TCadCli::adicionaColunas()
{
    try {
        fb::Attachment& a = FConexao->attachment();
        // The columns the two tables have, read once through the system index on the relation
        // name (a comparison of an expression of the name would read every column of the
        // database, once per column looked for).
        QSet<QString> existentes;
        {
            QStringList tabelas;
            for (const ColunaFaltante& c : kColunas) {
                const QString t = QStringLiteral("'%1'").arg(QLatin1String(c.tabela));
                if (!tabelas.contains(t))
                    tabelas << t;
            }
            fb::Transaction tr(a);
            fb::Statement st(tr, QStringLiteral("SELECT TRIM(RDB$RELATION_NAME), TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS "
                                                "WHERE RDB$RELATION_NAME IN (%1)")
                                     .arg(tabelas.join(QStringLiteral(", "))));
            st.execute();
            while (st.fetch())
                existentes.insert(chave(st.value(0).toStringOrEmpty().toUpper(), st.value(1).toStringOrEmpty().toUpper()));
            st.close();
            tr.commit();
        }
        for (const ColunaFaltante& c : kColunas) {
            if (existentes.contains(chave(QString::fromLatin1(c.tabela), QString::fromLatin1(c.coluna))))
                continue;
            fb::Transaction tr(a);
            tr.execute(QStringLiteral("ALTER TABLE %1 ADD %2 %3")
                           .arg(QLatin1String(c.tabela), QLatin1String(c.coluna), QLatin1String(c.tipo)));
            tr.commit();
        }
    } catch (const std::exception& e) {
        // A database whose user may not change its tables (or that lacks the table) is read as
        // it is; a lock conflict or a lost connection is reported.
        const auto* f = dynamic_cast<const fb::Error*>(&e);
        if (!ErroObjetoAusente(e) && !(f && !f->isConnectionLost() && f->has(fb::isc::no_priv)))
            throw;
    }
}

void TCadCli::carregaCliente()
{
    FECHA_CDS_PARAMETRO();
    adicionaColunas();
    const QString sql
        = QStringLiteral("SELECT CC.EST, CC.MEXER, CC.CGC, CC.SEMXML, CC.CLNT1, CC.CICLO_PPA, CC.CONTROLE_RESERVA, "
                         "CC.CID, CC.CGC, CC.ENDERE, CC.PCASP, CC.CIDADE_IBGE, CC.CARREGA_XML, CC.EMPRESA, CC.ORDCRE "
                         "FROM CADCLI CC");
    fb::Transaction tr(FConexao->attachment());
    fb::Statement st(tr, naParticao(sql));
    LigaParticao(st, DB());
    st.execute();
    FAtualizado = true;
    const bool temLinha = st.fetch();
    auto texto = [&](int i) { return temLinha ? st.value(i).toStringOrEmpty() : QString(); };
    auto sim = [&](int i) { return texto(i) == QLatin1String("S"); };
    FEstado = texto(0);
    FExercicio = texto(1);
    FCNPJ = texto(2);
    FSEMXML = sim(3);
    FCLNT1 = texto(4);
    FCicloPPA = temLinha ? int(st.value(5).optInt64().value_or(0)) : 0;
    FCONTROLE_RESERVA = sim(6);
    FCidade = texto(7);
    FENDERECO = texto(9);
    FPCASP = sim(10);
    FCidade_IBGE = texto(11);
    FCarregaXML = sim(12);
    FOrdcre = sim(14);
    st.close();
    tr.commit();
}

QString TCadCli::RETORNA_PARAMETRO(const QString& modulo, const QString& parametro)
{
    if (!conectada())
        return QString();
    if (!FParametrosAbertos) {
        FCdsConfig_ZEVA.clear();
        FCdsConfig_ZEVA_Empresa.clear();
        fb::Attachment& a = FConexao->attachment();
        FPorEmpresa = true;
        try {
            fb::Transaction tr(a);
            fb::Statement st(tr, naParticao(QStringLiteral("SELECT A.PK_CONFIG_ZEVA, A.MODULO, A.PARAMETRO, A.VALOR "
                                                           "FROM CONFIG_ZEVA A")));
            LigaParticao(st, DB());
            st.execute();
            while (st.fetch()) {
                const QString k = chave(st.value(1).toStringOrEmpty(), st.value(2).toStringOrEmpty());
                if (!FCdsConfig_ZEVA.contains(k))
                    FCdsConfig_ZEVA.insert(k, {st.value(0).optInt64(), st.value(3).toStringOrEmpty()});
            }
            tr.commit();
        } catch (const fb::Error& e) {
            // A database without the key column: general values only.
            if (!ErroObjetoAusente(e))
                throw;
            FPorEmpresa = false;
            FCdsConfig_ZEVA.clear();
            fb::Transaction tr(a);
            fb::Statement st(tr, naParticao(QStringLiteral("SELECT A.MODULO, A.PARAMETRO, A.VALOR FROM CONFIG_ZEVA A")));
            LigaParticao(st, DB());
            st.execute();
            while (st.fetch()) {
                const QString k = chave(st.value(0).toStringOrEmpty(), st.value(1).toStringOrEmpty());
                if (!FCdsConfig_ZEVA.contains(k))
                    FCdsConfig_ZEVA.insert(k, {std::nullopt, st.value(2).toStringOrEmpty()});
            }
            tr.commit();
        }
        if (FPorEmpresa) {
            try {
                fb::Transaction tr(a);
                fb::Statement st(
                    tr, naParticao(QStringLiteral("SELECT A.PK_CONFIG_ZEVA_EMPRESA, A.FK_CONFIG_ZEVA, A.EMPRESA, A.VALOR "
                                                  "FROM CONFIG_ZEVA_EMPRESA A INNER JOIN CONFIG_ZEVA B ON B.PK_CONFIG_ZEVA = "
                                                  "A.FK_CONFIG_ZEVA WHERE (COALESCE(B.PARAMETROPOR, '') = 'E')")));
                LigaParticao(st, DB());
                st.execute();
                while (st.fetch()) {
                    const QString k = chave(st.value(1).toStringOrEmpty(), st.value(2).toStringOrEmpty());
                    if (!FCdsConfig_ZEVA_Empresa.contains(k))
                        FCdsConfig_ZEVA_Empresa.insert(k, st.value(3).toStringOrEmpty());
                }
                tr.commit();
            } catch (const fb::Error& e) {
                // without the per-entity table: general values only
                if (!ErroObjetoAusente(e))
                    throw;
                FPorEmpresa = false;
                FCdsConfig_ZEVA_Empresa.clear();
            }
        }
        FParametrosAbertos = true;
    }
    const auto it = FCdsConfig_ZEVA.constFind(chave(modulo, parametro));
    if (it == FCdsConfig_ZEVA.constEnd())
        return QString();
    // No caller of this program passes an entity, so the general value is the answer.
    return it->valor.trimmed();
}

void TCadCli::FECHA_CDS_PARAMETRO()
{
    FParametrosAbertos = false;
    FCdsConfig_ZEVA.clear();
    FCdsConfig_ZEVA_Empresa.clear();
}

QString TCadCli::GetCampo(const QString& campo)
{
    if (!conectada())
        return QString();
    fb::Transaction tr(FConexao->attachment());
    fb::Statement st(tr, naParticao(QStringLiteral("select * from cadcli")));
    LigaParticao(st, DB());
    st.execute();
    const int i = st.columnIndex(campo);
    if (i < 0) {
        throw ErroBancoDados(QStringLiteral("Campo: ") + campo + QStringLiteral(" não encontrado na tabela cadcli.")
                             + QStringLiteral("\r\n")
                             + QStringLiteral("Por favor atualizar o sistema ou entra em contato com o nosso suporte"));
    }
    const QString r = st.fetch() ? st.value(i).toStringOrEmpty() : QString();
    st.close();
    tr.commit();
    return r;
}

void TCadCli::SetCampo(const QString& campo, const QString& valor)
{
    if (!conectada())
        return;
    // The column name is part of the statement: only a plain identifier is accepted.
    if (!identificadorValido(campo))
        throw ErroBancoDados(QStringLiteral("Campo: ") + campo + QStringLiteral(" não encontrado na tabela cadcli."));
    const QString sql = naParticao(QStringLiteral("UPDATE CADCLI SET ") + campo
                                   + (valor.isEmpty() ? QStringLiteral(" = NULL") : QStringLiteral(" = ?")));
    const int db = DB();
    // A write joins the transaction a screen has open, like every other write of the program.
    FConexao->emTrabalho([&](fb::Transaction& tr) {
        fb::Statement st(tr, sql);
        if (!valor.isEmpty())
            LigaPosicionais(st, {fb::Value(valor)});
        LigaParticao(st, db);
        st.execute();
    });
}

QString TCadCli::naParticao(const QString& sql)
{
    return SqlDaParticao(*FConexao, sql, DB());
}

QString TCadCli::primeiroValor(const QString& sql)
{
    if (!conectada())
        return QString();
    fb::Transaction tr(FConexao->attachment());
    fb::Statement st(tr, naParticao(sql));
    LigaParticao(st, DB());
    st.execute();
    const QString r = st.fetch() ? st.value(0).toStringOrEmpty() : QString();
    st.close();
    tr.commit();
    return r;
}

QString TCadCli::Empresa()
{
    return primeiroValor(QStringLiteral("select empresa from cadcli"));
}

QString TCadCli::EmpresaTipo()
{
    return primeiroValor(QStringLiteral("select a.tipo from tabempresa a inner join cadcli b on b.empresa = a.empresa"));
}

QString TCadCli::CHAVE()
{
    return primeiroValor(QStringLiteral("select CHAVE FROM CADCLI"));
}

bool TCadCli::Implantado()
{
    if (!conectada())
        return false;
    return primeiroValor(QStringLiteral("select coalesce(NULLIF(orcamento,''), 'IMPLANTADO') as orcamento from cadcli"))
           == QLatin1String("IMPLANTADO");
}

QString TCadCli::leiInicial(const QString& coluna, const QString& condicaoTipo)
{
    if (!conectada())
        return QString();
    return primeiroValor(QStringLiteral("select ") + coluna + QStringLiteral(" from AUTORCAM WHERE ") + condicaoTipo);
}

QString TCadCli::PKLeiPPAInicial()
{
    return leiInicial(QStringLiteral("PK_AUTORCAM"), QStringLiteral("tipolei = 'PPA'"));
}
QString TCadCli::PKLeiLDOInicial()
{
    return leiInicial(QStringLiteral("PK_AUTORCAM"), QStringLiteral("tipolei = 'LDO'"));
}
QString TCadCli::LeiPPAInicial()
{
    return leiInicial(QStringLiteral("LEI"), QStringLiteral("tipolei = 'PPA'"));
}
QString TCadCli::LeiLDOInicial()
{
    return leiInicial(QStringLiteral("LEI"), QStringLiteral("tipolei = 'LDO'"));
}

// The budget law is the law that is neither the PPA nor the LDO.
QString TCadCli::LeiLOAInicial()
{
    return leiInicial(QStringLiteral("LEI"), QStringLiteral("coalesce(tipolei, '') not in ('PPA', 'LDO')"));
}

QString TCadCli::TRAVA()
{
    if (FTRAVA.trimmed().isEmpty())
        FTRAVA = primeiroValor(QStringLiteral("select TRAVA FROM CADCLI"));
    return FTRAVA;
}

void TCadCli::setTRAVA(const QString& valor)
{
    SetCampo(QStringLiteral("TRAVA"), valor);
    FTRAVA = valor;
}

QString TCadCli::TRAVADIARIO()
{
    if (FTRAVADIARIO.trimmed().isEmpty())
        FTRAVADIARIO = primeiroValor(QStringLiteral("select TRAVADIARIO FROM CADCLI"));
    return FTRAVADIARIO;
}

void TCadCli::setTRAVADIARIO(const QString& valor)
{
    SetCampo(QStringLiteral("TRAVADIARIO"), valor);
    FTRAVADIARIO = valor;
}

} // namespace orvek::app
