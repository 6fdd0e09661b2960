/*
 * Runs SQL inside a unit of work's transaction while holding each command to the session's
 * partition. Comando may rewrite the text, supplies the DB parameter itself and, just before
 * executing, checks the values bound where the statement gives a partition. Callers number
 * parameters without counting DB, so binding by place goes through a translation list. The order
 * is bind, executa, then proxima before reading values; the helpers of UnidadeTrabalho wrap that
 * sequence for one-off commands.
 */
#include "app/dataset/unidadetrabalho.h"

#include "app/dataset/fdconnection.h"
#include "app/dataset/particaosql.h"
#include "app/shared/erros.h"

#include "platform/fb/transaction.h"

namespace orvek::app {

namespace {

const QString kDB = QStringLiteral("DB");

} // namespace

// The partition is read once, here. When it is negative the text is prepared as written and no
// places are recorded, which leaves executa nothing to check.
Comando::Comando(TFDConnection& conexao, fb::Transaction& tr, const QString& sql, bool naParticao)
    : m_original(sql), m_particao(conexao.particao()), m_naParticao(naParticao)
{
    QString texto = sql;
    if (naParticao && m_particao >= 0) {
        const SqlNaParticaoResultado r = ReescreveNaParticao(
            sql, [&conexao](const QString& t) { return conexao.hasPartitionColumn(t); }, m_particao);
        texto = r.sql;
        m_lugaresDB = r.parametrosDB;
    }
    m_st.prepare(tr, texto);
    // Maps the caller's places to the statement's. With parameters K, DB, NOME at 0, 1, 2 the list
    // is {0, 2}, so liga(1, v) binds place 2.
    for (int i = 0; i < m_st.paramCount(); ++i)
        if (!naParticao || m_st.paramName(i) != kDB)
            m_lugaresDoChamador << i;
    if (naParticao && m_st.paramNames().contains(kDB))
        m_st.bind(kDB, fb::Value(m_particao));
}

Comando::Comando(Comando&&) noexcept = default;
Comando& Comando::operator=(Comando&&) noexcept = default;
Comando::~Comando() = default;

// DB is left out so that ligaTodos pairs values only with names the caller may bind.
QStringList Comando::parametros() const
{
    QStringList r = m_st.paramNames();
    if (m_naParticao)
        r.removeAll(kDB);
    return r;
}

void Comando::liga(int lugar, const fb::Value& valor)
{
    // Places count from zero but the message counts from one: liga(2, v) on a command with two
    // places reports parameter 3.
    if (lugar < 0 || lugar >= m_lugaresDoChamador.size())
        throw ErroBancoDados(
            QStringLiteral("O comando não tem o parâmetro %1: %2").arg(QString::number(lugar + 1), m_original.simplified()));
    const int i = m_lugaresDoChamador.at(lugar);
    m_st.bind(i, valor);
    // Keyed by the statement's place, not the caller's, because executa looks values up by the
    // former.
    m_ligados.insert(i, valor);
}

void Comando::liga(const QString& nome, const fb::Value& valor)
{
    const QString n = nome.toUpper();
    // Without this refusal a caller could overwrite the partition bound by the constructor.
    if (n == kDB && m_naParticao)
        throw ErroBancoDados(
            QStringLiteral("O parâmetro DB é a partição da sessão, dado pela camada de dados: %1").arg(m_original.simplified()));
    m_st.bind(n, valor);
    // One name can stand in several places; the value is noted at each, so executa finds it at
    // whichever place it checks.
    for (int i = 0; i < m_st.paramCount(); ++i)
        if (m_st.paramName(i) == n)
            m_ligados.insert(i, valor);
}

// Named parameters take one value per name, the others one per place. Surplus values are ignored,
// and missing ones raise no error here.
void Comando::ligaTodos(const QList<fb::Value>& valores)
{
    const QStringList nomes = parametros();
    if (!nomes.isEmpty()) {
        for (int i = 0; i < nomes.size() && i < valores.size(); ++i)
            liga(nomes.at(i), valores.at(i));
        return;
    }
    for (int i = 0; i < valores.size() && i < m_lugaresDoChamador.size(); ++i)
        liga(i, valores.at(i));
}

void Comando::executa()
{
    for (int lugar : m_lugaresDB) {
        // Places named DB already hold the session's partition from the constructor.
        if (lugar >= m_st.paramCount() || m_st.paramName(lugar) == kDB)
            continue;
        const fb::Value v = m_ligados.value(lugar);
        bool daParticao = false;
        try {
            // In partition 3 a bound 3 passes, while 4, NULL or a value that toInt64 rejects by
            // throwing is refused before the statement is executed.
            daParticao = !v.isNull() && v.toInt64() == m_particao;
        } catch (...) {
            daParticao = false;
        }
        if (!daParticao) {
            const QString nome = m_st.paramName(lugar);
            throw ErroBancoDados(
                QStringLiteral("Comando recusado: o parâmetro %1 dá DB = %2, que não é a partição da sessão (%3); um "
                               "comando não grava, move nem lê registro de outra partição: %4")
                    .arg(nome.isEmpty() ? QString::number(m_lugaresDoChamador.indexOf(lugar) + 1) : QLatin1Char(':') + nome,
                         v.isNull() ? QStringLiteral("NULL") : v.toString(), QString::number(m_particao),
                         m_original.simplified()));
        }
    }
    m_st.execute();
}

bool Comando::proxima()
{
    return m_st.fetch();
}

void Comando::fecha()
{
    m_st.close();
}

int Comando::quantasColunas() const
{
    return m_st.columnCount();
}

const QList<fb::Column>& Comando::colunas() const
{
    return m_st.columns();
}

int Comando::indiceColuna(const QString& coluna) const
{
    return m_st.columnIndex(coluna);
}

// Returns a reference, not a copy; take a copy of a value needed after the next proxima or after
// the Comando is gone.
const fb::Value& Comando::valor(int coluna) const
{
    return m_st.value(coluna);
}

const fb::Value& Comando::valor(const QString& coluna) const
{
    return m_st.value(coluna);
}

QList<fb::Value> Comando::linha() const
{
    return m_st.row();
}

qint64 Comando::linhasAfetadas() const
{
    return m_st.rowsAffected();
}

QString Comando::sql() const
{
    return m_st.sql();
}

int UnidadeTrabalho::particao() const
{
    return m_conexao.particao();
}

// The last argument is fixed to true, so callers of a unit of work cannot bind :DB themselves.
Comando UnidadeTrabalho::comando(const QString& sql)
{
    m_conexao.touch();
    return Comando(m_conexao, m_tr, sql, true);
}

qint64 UnidadeTrabalho::executa(const QString& sql, const QList<fb::Value>& valores)
{
    Comando c = comando(sql);
    c.ligaTodos(valores);
    c.executa();
    return c.linhasAfetadas();
}

// Reads at most one row and returns its first column by value, as the command ends with the call.
// No row gives a default Value.
fb::Value UnidadeTrabalho::valor(const QString& sql, const QList<fb::Value>& valores)
{
    Comando c = comando(sql);
    c.ligaTodos(valores);
    c.executa();
    return c.proxima() && c.quantasColunas() > 0 ? c.valor(0) : fb::Value();
}

// Loads the whole result into memory; no rows give an empty list. For large results, comando with
// proxima reads row by row.
QList<QList<fb::Value>> UnidadeTrabalho::linhas(const QString& sql, const QList<fb::Value>& valores)
{
    Comando c = comando(sql);
    c.ligaTodos(valores);
    c.executa();
    QList<QList<fb::Value>> r;
    while (c.proxima())
        r << c.linha();
    return r;
}

} // namespace orvek::app
