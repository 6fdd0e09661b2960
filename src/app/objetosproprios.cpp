#include "app/objetosproprios.h"

#include "app/shared/erros.h"
#include "platform/fb/attachment.h"
#include "platform/fb/error.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

#include <QSet>

namespace orvek::app {

namespace {

// The columns of `tabela` (empty: no such table).
QSet<QString> colunasDe(fb::Attachment& conexao, const QString& tabela)
{
    QSet<QString> r;
    fb::TransactionOptions leitura;
    leitura.readOnly = true;
    fb::Transaction tr(conexao, leitura);
    fb::Statement st(tr, QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = ?"));
    st.bind(0, fb::Value(tabela));
    st.execute();
    while (st.fetch())
        r.insert(st.value(0).toStringOrEmpty().toUpper());
    st.close();
    tr.commit();
    return r;
}

// Adds `coluna` to `tabela` when the table exists without it; true when it was added. A
// login without the right to change the table leaves it as it is; a conflict or a lost
// connection is the caller's.
bool adicionar(fb::Attachment& conexao, const QString& tabela, const QString& coluna, const QString& tipo)
{
    const QSet<QString> colunas = colunasDe(conexao, tabela);
    if (colunas.isEmpty() || colunas.contains(coluna))
        return false;
    try {
        fb::Transaction tr(conexao);
        tr.execute(QStringLiteral("ALTER TABLE %1 ADD %2 %3").arg(tabela, coluna, tipo));
        tr.commit();
        return true;
    } catch (const fb::Error& e) {
        // Added meanwhile by another program.
        if (colunasDe(conexao, tabela).contains(coluna))
            return false;
        if (!ErroConflitoOuConexao(e) && e.has(fb::isc::no_priv))
            return false;
        throw;
    }
}

} // namespace

bool TemColuna(fb::Attachment& conexao, const QString& tabela, const QString& coluna)
{
    return colunasDe(conexao, tabela.toUpper()).contains(coluna.toUpper());
}

void AdicionarColunasDaGeracao(fb::Attachment& conexao)
{
    adicionar(conexao, QStringLiteral("CONDIA_TCE"), QStringLiteral("SEQ_SAGRES_ENVIADO"), QStringLiteral("VARCHAR(10)"));
}

const QList<TabelaAnexoComParticao>& TabelasAnexoComParticao()
{
    static const QList<TabelaAnexoComParticao> tabelas = {
        {"ZOVEV_ANX_VII", "ENTIDADE"},        {"ZOVEV_ANX_VIII", "ENTIDADE"},   {"ZOVEV_ANX_VII_CONFIG", "EMPRESA"},
        {"ZOVEV_ANX_VIII_CONFIG", "EMPRESA"}, {"ZOVEV_ANX_XXIII", "ENTIDADE"},  {"ZOVEV_ANX_XXIV", "ENTIDADE"},
        {"ZOVEV_ANX_XXV", "ENTIDADE"},        {"ZOVEV_ANX_XXIX", "ENTIDADE"},   {"ZOVEV_ANX_XXX", "ENTIDADE"},
        {"ZOVEV_ANX_XXXII", "ENTIDADE"},      {"ZOVEV_ANX_XXXIII", "ENTIDADE"}, {"ZOVEV_ANX_XXXIV", "ENTIDADE"},
        {"ZOVEV_ANX_XLI", "ENTIDADE"},        {"ZOVEV_ANX_XLII", "ENTIDADE"},   {"ZOVEV_NAOENVIO", "EMPRESA"},
        {"ZOVEV_NAOENVIO_ITEM", "EMPRESA"},
    };
    return tabelas;
}

QStringList AdicionarParticaoDosAnexos(fb::Attachment& conexao, int particao)
{
    QStringList adicionadas;
    for (const TabelaAnexoComParticao& t : TabelasAnexoComParticao()) {
        const QString tabela = QString::fromLatin1(t.tabela);
        const QSet<QString> colunas = colunasDe(conexao, tabela);
        if (colunas.isEmpty())
            continue;
        if (!colunas.contains(QStringLiteral("DB"))) {
            if (!adicionar(conexao, tabela, QStringLiteral("DB"), QStringLiteral("INTEGER")))
                continue;
            adicionadas << tabela;
        }
        // Rows without partition are looked for first: a database whose rows all have theirs
        // (every start after the first) is only read.
        {
            fb::TransactionOptions leitura;
            leitura.readOnly = true;
            fb::Transaction tr(conexao, leitura);
            const bool semParticao
                = !tr.queryValue(QStringLiteral("SELECT FIRST 1 1 FROM %1 WHERE DB IS NULL").arg(tabela)).isNull();
            tr.commit();
            if (!semParticao)
                continue;
        }
        try {
            fb::Transaction tr(conexao);
            if (particao < 0) {
                tr.execute(QStringLiteral("UPDATE %1 SET DB = -1 WHERE DB IS NULL").arg(tabela));
            } else {
                // an entity of this partition alone: its rows are this partition's
                tr.execute(QStringLiteral("UPDATE %1 A SET A.DB = ? WHERE A.DB IS NULL "
                                          "AND EXISTS (SELECT 1 FROM TABEMPRESA E WHERE E.EMPRESA = A.%2 AND E.DB = ?) "
                                          "AND NOT EXISTS (SELECT 1 FROM TABEMPRESA E WHERE E.EMPRESA = A.%2 "
                                          "AND E.DB IS DISTINCT FROM ?)")
                               .arg(tabela, QString::fromLatin1(t.entidade)),
                           {fb::Value(particao), fb::Value(particao), fb::Value(particao)});
            }
            tr.commit();
        } catch (const fb::Error& e) {
            // a login that may not change the table reads it as it is
            if (ErroConflitoOuConexao(e) || !e.has(fb::isc::no_priv))
                throw;
        }
    }
    return adicionadas;
}

} // namespace orvek::app
