/*
 * Selects a database partition, caches its CADCLI row and answers queries within it.
 * refreshConnection drives the loading: it opens the connection, announces the partition to the
 * session and, when the row is stale, adds missing columns before reading it. The partition number
 * passes through DB(), which first needs the script level from VERSAO, so statements run through
 * naSessao can trigger that read once. CONFIG_ZEVA parameters are loaded on the first lookup and
 * dropped when the client row is reloaded. Most remaining getters run a one-value query on each
 * call.
 */
#include "app/classecadcli.h"

#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/shared/erros.h"

#include "platform/fb/error.h"

#include <QRegularExpression>
#include <QSet>

namespace orvek::app {

namespace {

// Databases older than this script level have no partitions.
constexpr int kScriptParticionado = 15343;

// One column to add by ALTER TABLE. The table and column names must be in upper case, because they
// are compared with upper-cased names from the system tables; tipo goes into the statement as
// written.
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

// Joins two parts into one lookup key. The separator keeps different pairs apart: without it, "AB"
// with "C" and "A" with "BC" would both give "ABC".
QString chave(const QString& a, const QString& b)
{
    return a + QChar(0x1f) + b;
}

// Checks a column name that has to be pasted into SQL, since a parameter can stand for a value but
// not for an identifier. CICLO_PPA passes; an empty name, "2CID" or "CID = 1" does not.
bool identificadorValido(const QString& nome)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    return re.match(nome).hasMatch();
}

} // namespace

TCadCli::TCadCli(TFDConnection* Conexao, int DB) : FConexao(Conexao), FDB(DB)
{
    // FDB already equals DB here, so the load depends on FAtualizado starting as false. A
    // partition of 0 or more also opens a closed connection, so the constructor can throw a
    // database error.
    refreshConnection(DB);
}

TCadCli::~TCadCli() = default;

bool TCadCli::conectada() const
{
    return FConexao && FConexao->connected();
}

void TCadCli::refreshConnection(int DB)
{
    // Only a change of partition makes the loaded row stale. Calling again with the same number
    // announces the partition again but keeps the row already read.
    if (DB != FDB)
        FAtualizado = false;
    FDB = DB;
    if (DB < 0) {
        // Forgetting the script level makes the next EstruturaDB call read VERSAO again. This
        // branch does not open a closed connection, though one already open still goes through the
        // steps below.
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
    // A level of 0 or more has already been read and is not queried again. While the connection is
    // closed the last known answer is returned, which is false before the first read.
    if (!conectada() || vNROSCRIPT >= 0)
        return FEstruturaDB;
    // the script level says whether there are partitions at all: read before any partition is
    // known (the session's partition is this object's, which asks this)
    const QList<QList<fb::Value>> linhas = FConexao->emTrabalhoNaParticao(
        -1, [](UnidadeTrabalho& u) { return u.linhas(QStringLiteral("SELECT NROSCRIPT FROM VERSAO")); });
    // A NULL level counts as 0, meaning no partitions, and is remembered. An empty VERSAO leaves
    // the level at -1, so the next call queries again.
    if (!linhas.isEmpty()) {
        vNROSCRIPT = int(linhas.first().value(0).optInt64().value_or(0));
        FEstruturaDB = ScriptComParticoes(vNROSCRIPT);
    }
    return FEstruturaDB;
}

bool TCadCli::ScriptComParticoes(int nroScript)
{
    // The comparison is strict: level 15343 itself has no partitions, 15344 has.
    return nroScript > kScriptParticionado;
}

// The partition to filter by, or -1 when the database has none, whatever number was selected. FDB
// keeps the selected number in both cases. The first call may query the database.
int TCadCli::DB()
{
    return EstruturaDB() ? FDB : -1;
}

QString TCadCli::FiltraDB(const QString& Alias, const QString& TpFiltro)
{
    return CondicaoDaParticao(DB(), Alias, TpFiltro);
}

QString TCadCli::CondicaoDaParticao(int db, const QString& Alias, const QString& TpFiltro)
{
    // The introducing keyword disappears together with the condition, so a caller must not count
    // on a WHERE being present. Partition 0 is a real partition and gets a condition.
    if (db < 0)
        return QString();
    // Spaces surround the text so that it can be joined to a query without running into its
    // neighbours. For db 3, alias "A" and "WHERE" the result is "  WHERE A.DB = 3 "; with alias
    // and keyword blank it is " DB = 3 ".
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
        // Sends FDB rather than DB(), so the script level is not needed first and -1 is announced
        // as the text "-1". The partition is this object's even when another connection is passed
        // in.
        Conexao->emTrabalho([this](UnidadeTrabalho& u) {
            u.executa(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO('_DB', ?)"), {fb::Value(QString::number(FDB).trimmed())});
        });
    } catch (const std::exception& e) {
        // Databases without the session-context procedure simply do without it.
        if (!ErroObjetoAusente(e))
            throw;
    }
}

void TCadCli::adicionaColunas()
{
    try {
        // The columns the two tables have, read once through the system index on the relation
        // name (a comparison of an expression of the name would read every column of the
        // database, once per column looked for).
        QSet<QString> existentes;
        {
            QStringList tabelas;
            // Each table is listed once, already quoted for the IN list: 'CADCLI', 'TABEMPRESA'.
            for (const ColunaFaltante& c : kColunas) {
                const QString t = QStringLiteral("'%1'").arg(QLatin1String(c.tabela));
                if (!tabelas.contains(t))
                    tabelas << t;
            }
            const QList<QList<fb::Value>> linhas = FConexao->emTrabalho([&](UnidadeTrabalho& u) {
                return u.linhas(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME), TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS "
                                               "WHERE RDB$RELATION_NAME IN (%1)")
                                    .arg(tabelas.join(QStringLiteral(", "))));
            });
            // The system columns are trimmed and upper-cased so that the keys match those built
            // from kColunas.
            for (const QList<fb::Value>& l : linhas)
                existentes.insert(chave(l.at(0).toStringOrEmpty().toUpper(), l.at(1).toStringOrEmpty().toUpper()));
        }
        for (const ColunaFaltante& c : kColunas) {
            if (existentes.contains(chave(QString::fromLatin1(c.tabela), QString::fromLatin1(c.coluna))))
                continue;
            // Each column is added in its own unit of work. The try surrounds the whole loop, so
            // the first ALTER that fails ends it and later columns are not attempted.
            FConexao->emTrabalho([&c](UnidadeTrabalho& u) {
                u.executa(QStringLiteral("ALTER TABLE %1 ADD %2 %3")
                              .arg(QLatin1String(c.tabela), QLatin1String(c.coluna), QLatin1String(c.tipo)));
            });
        }
    } catch (const std::exception& e) {
        // A database whose user may not change its tables (or that lacks the table) is read as
        // it is; a lock conflict or a lost connection is reported.
        const auto* f = dynamic_cast<const fb::Error*>(&e);
        // An error that is not an fb::Error can be tolerated only through ErroObjetoAusente. A
        // missing privilege is tolerated only while the connection is alive.
        if (!ErroObjetoAusente(e) && !(f && !f->isConnectionLost() && f->has(fb::isc::no_priv)))
            throw;
    }
}

void TCadCli::carregaCliente()
{
    // Parameters read for an earlier partition must not answer lookups for the new one.
    FECHA_CDS_PARAMETRO();
    // Has to run before the SELECT below, which names the columns it may add.
    adicionaColunas();
    const QString sql
        = QStringLiteral("SELECT CC.EST, CC.MEXER, CC.CGC, CC.SEMXML, CC.CLNT1, CC.CICLO_PPA, CC.CONTROLE_RESERVA, "
                         "CC.CID, CC.CGC, CC.ENDERE, CC.PCASP, CC.CIDADE_IBGE, CC.CARREGA_XML, CC.EMPRESA, CC.ORDCRE "
                         "FROM CADCLI CC");
    const QList<QList<fb::Value>> linhas = naSessao([&](UnidadeTrabalho& u) { return u.linhas(sql); });
    // Set only after the query succeeds, so a failed read is tried again by the next
    // refreshConnection. A result without rows also counts as loaded.
    FAtualizado = true;
    const bool temLinha = !linhas.isEmpty();
    // The indexes follow the order of the SELECT list, so a column inserted in the middle shifts
    // those after it. Without a row the texts become empty, the flags false and the number 0,
    // replacing values of the previous partition.
    auto texto = [&](int i) { return temLinha ? linhas.first().value(i).toStringOrEmpty() : QString(); };
    // Only a capital "S" means yes; NULL, empty or "s" reads as false.
    auto sim = [&](int i) { return texto(i) == QLatin1String("S"); };
    FEstado = texto(0);
    FExercicio = texto(1);
    FCNPJ = texto(2);
    FSEMXML = sim(3);
    FCLNT1 = texto(4);
    FCicloPPA = temLinha ? int(linhas.first().value(5).optInt64().value_or(0)) : 0;
    FCONTROLE_RESERVA = sim(6);
    FCidade = texto(7);
    FENDERECO = texto(9);
    FPCASP = sim(10);
    FCidade_IBGE = texto(11);
    FCarregaXML = sim(12);
    FOrdcre = sim(14);
}

QString TCadCli::RETORNA_PARAMETRO(const QString& modulo, const QString& parametro)
{
    if (!conectada())
        return QString();
    // The flag is raised only at the end of the load. If a query throws, the next call starts
    // again and clears what was partly filled.
    if (!FParametrosAbertos) {
        FCdsConfig_ZEVA.clear();
        FCdsConfig_ZEVA_Empresa.clear();
        FPorEmpresa = true;
        const auto linhas = [this](const char* sql) {
            return naSessao([sql](UnidadeTrabalho& u) { return u.linhas(QString::fromLatin1(sql)); });
        };
        try {
            for (const QList<fb::Value>& l :
                 linhas("SELECT A.PK_CONFIG_ZEVA, A.MODULO, A.PARAMETRO, A.VALOR FROM CONFIG_ZEVA A")) {
                const QString k = chave(l.at(1).toStringOrEmpty(), l.at(2).toStringOrEmpty());
                // The first row read wins when a module and parameter pair is repeated. Keys are
                // compared exactly, including case.
                if (!FCdsConfig_ZEVA.contains(k))
                    FCdsConfig_ZEVA.insert(k, {l.at(0).optInt64(), l.at(3).toStringOrEmpty()});
            }
        } catch (const fb::Error& e) {
            // A database without the key column: general values only.
            if (!ErroObjetoAusente(e))
                throw;
            FPorEmpresa = false;
            FCdsConfig_ZEVA.clear();
            // This retry runs inside the handler, so an error here, such as the table itself being
            // absent, goes to the caller.
            for (const QList<fb::Value>& l : linhas("SELECT A.MODULO, A.PARAMETRO, A.VALOR FROM CONFIG_ZEVA A")) {
                const QString k = chave(l.at(0).toStringOrEmpty(), l.at(1).toStringOrEmpty());
                if (!FCdsConfig_ZEVA.contains(k))
                    FCdsConfig_ZEVA.insert(k, {std::nullopt, l.at(2).toStringOrEmpty()});
            }
        }
        if (FPorEmpresa) {
            try {
                for (const QList<fb::Value>& l :
                     linhas("SELECT A.PK_CONFIG_ZEVA_EMPRESA, A.FK_CONFIG_ZEVA, A.EMPRESA, A.VALOR FROM CONFIG_ZEVA_EMPRESA A "
                            "INNER JOIN CONFIG_ZEVA B ON B.PK_CONFIG_ZEVA = A.FK_CONFIG_ZEVA "
                            "WHERE (COALESCE(B.PARAMETROPOR, '') = 'E')")) {
                    const QString k = chave(l.at(1).toStringOrEmpty(), l.at(2).toStringOrEmpty());
                    if (!FCdsConfig_ZEVA_Empresa.contains(k))
                        FCdsConfig_ZEVA_Empresa.insert(k, l.at(3).toStringOrEmpty());
                }
            } catch (const fb::Error& e) {
                // without the per-entity table: general values only
                if (!ErroObjetoAusente(e))
                    throw;
                FPorEmpresa = false;
                // Only the per-entity values are dropped; the general ones loaded above stay
                // usable.
                FCdsConfig_ZEVA_Empresa.clear();
            }
        }
        FParametrosAbertos = true;
    }
    const auto it = FCdsConfig_ZEVA.constFind(chave(modulo, parametro));
    // An unknown parameter and one with a blank value both give an empty text, so the caller
    // cannot tell them apart.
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
    return naSessao([&campo](UnidadeTrabalho& u) {
        // Selecting all columns keeps the requested name out of the SQL; it is matched against the
        // result's column names, ignoring case. An unknown name therefore raises the error below
        // even when the table has no rows.
        Comando st = u.comando(QStringLiteral("select * from cadcli"));
        st.executa();
        int i = -1;
        for (int c = 0; c < st.quantasColunas() && i < 0; ++c)
            if (st.colunas().at(c).name.compare(campo, Qt::CaseInsensitive) == 0)
                i = c;
        if (i < 0) {
            throw ErroBancoDados(QStringLiteral("Campo: ") + campo + QStringLiteral(" não encontrado na tabela cadcli.")
                                 + QStringLiteral("\r\n")
                                 + QStringLiteral("Por favor atualizar o sistema ou entra em contato com o nosso suporte"));
        }
        return st.proxima() ? st.valor(i).toStringOrEmpty() : QString();
    });
}

void TCadCli::SetCampo(const QString& campo, const QString& valor)
{
    if (!conectada())
        return;
    // The column name is part of the statement: only a plain identifier is accepted.
    if (!identificadorValido(campo))
        throw ErroBancoDados(QStringLiteral("Campo: ") + campo + QStringLiteral(" não encontrado na tabela cadcli."));
    // The statement has no WHERE of its own: naSessao supplies the restriction to the partition.
    // An empty value writes NULL as a literal, so the parameter list below must be empty in
    // exactly that case.
    const QString sql = QStringLiteral("UPDATE CADCLI SET ") + campo
                        + (valor.isEmpty() ? QStringLiteral(" = NULL") : QStringLiteral(" = ?"));
    // A write joins the transaction a screen has open, like every other write of the program.
    naSessao([&](UnidadeTrabalho& u) {
        u.executa(sql, valor.isEmpty() ? QList<fb::Value>{} : QList<fb::Value>{fb::Value(valor)});
    });
}

QString TCadCli::primeiroValor(const QString& sql)
{
    // Checked before naSessao, which uses the connection pointer without testing it.
    if (!conectada())
        return QString();
    return naSessao([&sql](UnidadeTrabalho& u) { return u.valor(sql).toStringOrEmpty(); });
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
    // NULL and an empty orcamento both become 'IMPLANTADO' and give true. Any other stored text
    // gives false, as does a missing row, which reads as an empty text.
    return primeiroValor(QStringLiteral("select coalesce(NULLIF(orcamento,''), 'IMPLANTADO') as orcamento from cadcli"))
           == QLatin1String("IMPLANTADO");
}

// Both arguments are pasted into the SQL, so they must be fixed texts from the code, as in the
// callers below. There is no ORDER BY: if several laws match, the database decides which comes
// first.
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
    // The coalesce lets laws with a NULL tipolei match; NULL compared by NOT IN would exclude
    // them.
    return leiInicial(QStringLiteral("LEI"), QStringLiteral("coalesce(tipolei, '') not in ('PPA', 'LDO')"));
}

QString TCadCli::TRAVA()
{
    // A non-blank value is kept after the first read, while a blank one is queried again on every
    // call.
    if (FTRAVA.trimmed().isEmpty())
        FTRAVA = primeiroValor(QStringLiteral("select TRAVA FROM CADCLI"));
    return FTRAVA;
}

void TCadCli::setTRAVA(const QString& valor)
{
    // The write goes first, so if it throws the remembered value stays as it was.
    SetCampo(QStringLiteral("TRAVA"), valor);
    FTRAVA = valor;
}

QString TCadCli::TRAVADIARIO()
{
    // Remembered in the same way as TRAVA: only a non-blank value spares the next query.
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
