/*
 * Brings a database up to what the program needs on top of the accounting tables: extra columns,
 * extra indexes and a partition number (DB) on the rows of the annex tables. Each change starts
 * from a fresh read of the catalogue, so a repeated run finds its earlier work and skips it, and a
 * refusal for want of rights is told apart from conflicts and lost connections by
 * ErroSemDireitoDeAlterarTabelas. For the annexes the order matters: AdicionarParticaoDosAnexos
 * first gives rows the partition that can be decided, then ContaLinhasAnexoSemDono counts what is
 * left, and TomarLinhasAnexoSemDono takes those rows. The Mensagem functions only build the texts,
 * with \r as line break.
 */
#include "app/objetosproprios.h"

#include "app/shared/erros.h"
#include "app/shared/pastas.h"
#include "platform/fb/attachment.h"
#include "platform/fb/error.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>

namespace orvek::app {

namespace {

// An annex row (alias A) without partition: DB null (the column just added); in a partitioned
// database also -1, a row given "no partition" while the database had none, or by the column's
// default where an administrator added it with the schema file.
QString semParticao(int particao)
{
    // The parentheses matter because callers append further AND conditions: without them the OR
    // would let a row with DB null pass whatever follows. Partition 0 counts as a real partition;
    // only negative values mean a database without partitions.
    return particao < 0 ? QStringLiteral("A.DB IS NULL") : QStringLiteral("(A.DB IS NULL OR A.DB = -1)");
}

// "There is no privilege for this operation": a CREATE the login may not make (the ALTER of
// another owner's table is no_priv).
constexpr long SemPrivilegioDDL = 335545094;
// "Object ... is in use": a table another session holds while its index would be created.
constexpr long ObjetoEmUso = 335544453;

// The columns of `tabela` (empty: no such table).
QSet<QString> colunasDe(fb::Attachment& conexao, const QString& tabela)
{
    // The name is compared exactly, so the caller passes it in upper case, as the catalogue holds
    // unquoted names. TRIM drops the padding of the catalogue's fixed-length names, which would
    // otherwise make every look-up in the set fail.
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
    // A false return covers several cases: no such table, column already there, column added by
    // another program in between, or login refused. A caller that must know which one reads the
    // catalogue again, as AdicionarParticaoDosAnexos does.
    const QSet<QString> colunas = colunasDe(conexao, tabela);
    if (colunas.isEmpty() || colunas.contains(coluna))
        return false;
    // The commit is inside the try so that an error raised only at commit gets the same treatment
    // as one from the ALTER itself. The transaction has left scope when the handler runs, and the
    // handler's look at the catalogue uses a new one.
    try {
        fb::Transaction tr(conexao);
        tr.execute(QStringLiteral("ALTER TABLE %1 ADD %2 %3").arg(tabela, coluna, tipo));
        tr.commit();
        return true;
    } catch (const fb::Error& e) {
        // Added meanwhile by another program.
        if (colunasDe(conexao, tabela).contains(coluna))
            return false;
        // The order of the checks matters: a column that exists by now settles the matter whatever
        // the error was, and only then is the refusal considered. Anything else is thrown on.
        if (ErroSemDireitoDeAlterarTabelas(e))
            return false;
        throw;
    }
}

} // namespace

bool TemColuna(fb::Attachment& conexao, const QString& tabela, const QString& coluna)
{
    // Each call reads the table's whole column list in a transaction of its own, so a caller with
    // several columns to test pays for each. A table that does not exist gives false.
    return colunasDe(conexao, tabela.toUpper()).contains(coluna.toUpper());
}

void AdicionarColunasDaGeracao(fb::Attachment& conexao)
{
    // The result is dropped, so a missing table, a column already present and a refused login all
    // pass silently; a conflict or a lost connection still reaches the caller.
    adicionar(conexao, QStringLiteral("CONDIA_TCE"), QStringLiteral("SEQ_SAGRES_ENVIADO"), QStringLiteral("VARCHAR(10)"));
}

const QList<IndiceDoPrograma>& IndicesDoPrograma()
{
    // The order of the columns is part of each definition: it goes into the CREATE INDEX and is
    // compared segment by segment with the existing indexes. Names and columns are pasted into the
    // SQL as they stand, so they must be plain upper-case identifiers.
    static const QList<IndiceDoPrograma> indices = {
        {"IX_ORVEK_DOCUMENTOS_RTF_NUMLIC", "DOCUMENTOS_RTF", {QStringLiteral("NUMLIC")}},
        {"IX_ORVEK_CADLIC_CARONA", "CADLIC", {QStringLiteral("CODIF_ORGAO_CARONA")}},
        {"IX_ORVEK_CONDIA_TCE_SEQ_SAGRES",
         "CONDIA_TCE",
         {QStringLiteral("SEQ_SAGRES"), QStringLiteral("UG"), QStringLiteral("DATAE")}},
    };
    return indices;
}

namespace {

// The columns of each index of `tabela`, in segment order.
QList<QStringList> indicesDe(fb::Attachment& conexao, const QString& tabela)
{
    // Rows arrive one per segment and are gathered under their index name; the ordering by
    // RDB$FIELD_POSITION is what makes each list follow the segment order. An inactive index is
    // left out, since it serves no query, and a null flag counts as active. An index on an
    // expression has no segments, so the join drops it.
    QMap<QString, QStringList> porNome;
    fb::TransactionOptions leitura;
    leitura.readOnly = true;
    fb::Transaction tr(conexao, leitura);
    fb::Statement st(tr, QStringLiteral("SELECT TRIM(I.RDB$INDEX_NAME), TRIM(S.RDB$FIELD_NAME) FROM RDB$INDICES I "
                                        "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
                                        "WHERE I.RDB$RELATION_NAME = ? AND COALESCE(I.RDB$INDEX_INACTIVE, 0) = 0 "
                                        "ORDER BY I.RDB$INDEX_NAME, S.RDB$FIELD_POSITION"));
    st.bind(0, fb::Value(tabela));
    st.execute();
    while (st.fetch())
        porNome[st.value(0).toStringOrEmpty()] << st.value(1).toStringOrEmpty().toUpper();
    st.close();
    tr.commit();
    return porNome.values();
}

bool comecaCom(const QStringList& colunas, const QStringList& inicio)
{
    // An index on (SEQ_SAGRES, UG, DATAE, X) begins with (SEQ_SAGRES, UG, DATAE) and serves the
    // same look-ups; one on (UG, SEQ_SAGRES, DATAE) has the same columns in another order and does
    // not count.
    return colunas.size() >= inicio.size() && colunas.mid(0, inicio.size()) == inicio;
}

} // namespace

QStringList CriarIndicesDoPrograma(fb::Attachment& conexao)
{
    QStringList criados;
    for (const IndiceDoPrograma& i : IndicesDoPrograma()) {
        const QString tabela = QString::fromLatin1(i.tabela);
        const QSet<QString> colunas = colunasDe(conexao, tabela);
        // The set test asks for every column of the index at once, so one missing column is enough
        // to pass over it without an error.
        if (colunas.isEmpty() || !colunas.contains(QSet<QString>(i.colunas.begin(), i.colunas.end())))
            continue;
        // Asked twice: before the CREATE, and again in the handler, where it reads the catalogue
        // anew and so sees an index that another program committed in the meantime.
        const auto existe = [&] {
            for (const QStringList& segmentos : indicesDe(conexao, tabela))
                if (comecaCom(segmentos, i.colunas))
                    return true;
            return false;
        };
        if (existe())
            continue;
        try {
            // Without waiting: a table another session is changing gets its index at a later
            // start, and this start does not wait for that session's work.
            fb::TransactionOptions semEspera;
            semEspera.wait = false;
            fb::Transaction tr(conexao, semEspera);
            tr.execute(QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                           .arg(QString::fromLatin1(i.nome), tabela, i.colunas.join(QStringLiteral(", "))));
            // Firebird does the building of the index at commit, so a table in use may be reported
            // here rather than by the CREATE; both must stay within the try. The name is added to
            // the result only after the commit succeeded.
            tr.commit();
            criados << QString::fromLatin1(i.nome);
        } catch (const fb::Error& e) {
            // Created meanwhile by another program, a login that may not create it, or the
            // table in use by another session.
            if (existe() || ErroSemDireitoDeAlterarTabelas(e) || e.has(fb::isc::lock_conflict) || e.has(fb::isc::deadlock)
                || e.has(ObjetoEmUso))
                continue;
            // Any other error ends the whole round. Indexes committed in earlier turns of the loop
            // stay in the database, although their names are not returned.
            throw;
        }
    }
    return criados;
}

const QList<TabelaAnexoComParticao>& TabelasAnexoComParticao()
{
    // The second name is the column compared with TABEMPRESA.EMPRESA, and it differs between
    // tables: ENTIDADE in some, EMPRESA in others. A wrong one makes the statements built from it
    // fail. Every function here that goes through the annex tables uses this list, so a table
    // added here takes part in the migration, the count and the taking.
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

QStringList AdicionarParticaoDosAnexos(fb::Attachment& conexao, int particao, QStringList* semDireito)
{
    QStringList adicionadas;
    for (const TabelaAnexoComParticao& t : TabelasAnexoComParticao()) {
        const QString tabela = QString::fromLatin1(t.tabela);
        const QSet<QString> colunas = colunasDe(conexao, tabela);
        if (colunas.isEmpty())
            continue;
        // The column is committed before the rows are looked at, because the statements below name
        // DB.
        if (!colunas.contains(QStringLiteral("DB"))) {
            if (!adicionar(conexao, tabela, QStringLiteral("DB"), QStringLiteral("INTEGER"))) {
                // refused for want of the right (any other failure is thrown)
                if (semDireito && !colunasDe(conexao, tabela).contains(QStringLiteral("DB")))
                    *semDireito << tabela;
                // Reached when the column was refused or when another program added it in between;
                // the second look at the catalogue tells them apart, and only the refused table is
                // reported. In both cases this call leaves the table's rows alone.
                continue;
            }
            adicionadas << tabela;
        }
        // Rows without partition are looked for first: a database whose rows all have theirs
        // (every start after the first) is only read.
        {
            fb::TransactionOptions leitura;
            leitura.readOnly = true;
            fb::Transaction tr(conexao, leitura);
            // FIRST 1 stops at the first match, and a null value means no row was found. In a
            // partitioned database, rows whose entity several partitions hold keep matching, so
            // for them the UPDATE below runs at each call and changes nothing.
            const bool algumaSemParticao
                = !tr.queryValue(QStringLiteral("SELECT FIRST 1 1 FROM %1 A WHERE ").arg(tabela) + semParticao(particao)).isNull();
            tr.commit();
            if (!algumaSemParticao)
                continue;
        }
        try {
            fb::Transaction tr(conexao);
            // Without partitions there is nothing to decide, so each null becomes -1. With them,
            // take partition 2: if TABEMPRESA has entity 5 only with DB 2, its rows get 2; if it
            // has entity 5 with DB 2 and DB 3, the NOT EXISTS fails and the rows stay as they are.
            // IS DISTINCT FROM also counts a null DB in TABEMPRESA as another holder, where a
            // plain <> would overlook it.
            if (particao < 0) {
                tr.execute(QStringLiteral("UPDATE %1 SET DB = -1 WHERE DB IS NULL").arg(tabela));
            } else {
                // an entity of this partition alone: its rows are this partition's
                tr.execute(QStringLiteral("UPDATE %1 A SET A.DB = ? WHERE (A.DB IS NULL OR A.DB = -1) "
                                          "AND EXISTS (SELECT 1 FROM TABEMPRESA E WHERE E.EMPRESA = A.%2 AND E.DB = ?) "
                                          "AND NOT EXISTS (SELECT 1 FROM TABEMPRESA E WHERE E.EMPRESA = A.%2 "
                                          "AND E.DB IS DISTINCT FROM ?)")
                               .arg(tabela, QString::fromLatin1(t.entidade)),
                           {fb::Value(particao), fb::Value(particao), fb::Value(particao)});
            }
            // Each table is committed on its own, so a failure in a later table keeps the work
            // done on the earlier ones.
            tr.commit();
        } catch (const fb::Error& e) {
            // a login that may not change the table reads it as it is
            if (!ErroSemDireitoDeAlterarTabelas(e))
                throw;
        }
    }
    return adicionadas;
}

namespace {

// A row (alias A) without partition whose entity the partition bound as the parameter holds.
QString semDonoDaParticao(const TabelaAnexoComParticao& t)
{
    // This asks only that the partition holds the entity, not that it is the only one. The rows
    // mean "shared with another partition" only because AdicionarParticaoDosAnexos has already
    // given the exclusively held ones their number. It leaves one parameter open, the partition,
    // which must be bound last.
    return semParticao(0)
           + QStringLiteral(" AND EXISTS (SELECT 1 FROM TABEMPRESA E WHERE E.EMPRESA = A.%1 AND E.DB = ?)")
                 .arg(QString::fromLatin1(t.entidade));
}

// The annex tables that have their partition column.
QList<TabelaAnexoComParticao> tabelasComParticao(fb::Attachment& conexao)
{
    QList<TabelaAnexoComParticao> r;
    // The statements built on semDonoDaParticao name A.DB and would fail on a table whose column
    // could not be added, so such tables are left out here.
    for (const TabelaAnexoComParticao& t : TabelasAnexoComParticao())
        if (colunasDe(conexao, QString::fromLatin1(t.tabela)).contains(QStringLiteral("DB")))
            r << t;
    return r;
}

} // namespace

QList<LinhasAnexoSemDono> ContaLinhasAnexoSemDono(fb::Attachment& conexao, int particao)
{
    QList<LinhasAnexoSemDono> r;
    // Without partitions no row can be disputed between them, so the answer is an empty list,
    // which in turn gives an empty message.
    if (particao < 0)
        return r;
    const QList<TabelaAnexoComParticao> tabelas = tabelasComParticao(conexao);
    fb::TransactionOptions leitura;
    leitura.readOnly = true;
    fb::Transaction tr(conexao, leitura);
    for (const TabelaAnexoComParticao& t : tabelas) {
        // One result line per table and entity: three rows of entity 5 and one of entity 8 in the
        // same table give two entries, with counts 3 and 1.
        fb::Statement st(tr, QStringLiteral("SELECT A.%1, COUNT(*) FROM %2 A WHERE ")
                                     .arg(QString::fromLatin1(t.entidade), QString::fromLatin1(t.tabela))
                                 + semDonoDaParticao(t) + QStringLiteral(" GROUP BY 1 ORDER BY 1"));
        st.bind(0, fb::Value(particao));
        st.execute();
        while (st.fetch())
            r.append({QString::fromLatin1(t.tabela), st.value(0).toInt(), st.value(1).toInt64()});
        st.close();
    }
    tr.commit();
    return r;
}

QString MensagemLinhasAnexoSemDono(const QList<LinhasAnexoSemDono>& linhas, int particao)
{
    if (linhas.isEmpty())
        return QString();
    QString texto = QStringLiteral("Os anexos desta base de dados têm registros sem partição de entidades que esta partição "
                                   "(%1) e outras têm com o mesmo código. Nenhuma partição os mostra nas telas, nem os usa "
                                   "no preenchimento automático e na impressão dos anexos:\r")
                        .arg(particao);
    // A count of 1 takes the singular, as in "ZOVEV_ANX_VII, entidade 5: 1 registro"; any other
    // takes "registros".
    for (const LinhasAnexoSemDono& l : linhas)
        texto += QStringLiteral("\r%1, entidade %2: %3 %4")
                     .arg(l.tabela)
                     .arg(l.entidade)
                     .arg(l.quantidade)
                     .arg(l.quantidade == 1 ? QStringLiteral("registro") : QStringLiteral("registros"));
    texto += QStringLiteral("\r\rSe esses registros são desta partição, responda Sim para trazê-los para ela: passam a ser "
                            "mostrados, preenchidos e impressos só nesta partição. Responda Não para deixá-los como "
                            "estão (a pergunta volta no próximo início).\r\rTrazer os registros para a partição %1?")
                 .arg(particao);
    return texto;
}

qint64 TomarLinhasAnexoSemDono(fb::Attachment& conexao, int particao)
{
    if (particao < 0)
        return 0;
    // The column check opens transactions of its own, so it is done before the one that writes.
    const QList<TabelaAnexoComParticao> tabelas = tabelasComParticao(conexao);
    qint64 n = 0;
    fb::Transaction tr(conexao);
    // The condition is the same as in ContaLinhasAnexoSemDono, so what is taken is what the
    // question listed, unless the data changed in between. The first value is the new DB, the
    // second the partition tested in TABEMPRESA. An error in any table leaves before the commit,
    // and refusals are not swallowed here: they reach the caller.
    for (const TabelaAnexoComParticao& t : tabelas)
        n += tr.execute(QStringLiteral("UPDATE %1 A SET A.DB = ? WHERE ").arg(QString::fromLatin1(t.tabela))
                            + semDonoDaParticao(t),
                        {fb::Value(particao), fb::Value(particao)});
    tr.commit();
    return n;
}

bool ErroSemDireitoDeAlterarTabelas(const std::exception& e)
{
    const auto* f = dynamic_cast<const fb::Error*>(&e);
    // One error can carry several codes, so conflict and lost connection are ruled out first: they
    // may pass on a later try, while a refusal needs an administrator. An exception that is not an
    // fb::Error gives false.
    return f && !ErroConflitoOuConexao(e) && (f->has(fb::isc::no_priv) || f->has(SemPrivilegioDDL));
}

QString MensagemSemDireitoDeLer(const std::exception& e, const QString& usuario)
{
    const auto* f = dynamic_cast<const fb::Error*>(&e);
    // Only no_priv counts here; the code for a refused CREATE has nothing to do with reading. The
    // empty string tells the caller to handle the error in some other way.
    if (!f || ErroConflitoOuConexao(e) || !f->has(fb::isc::no_priv))
        return QString();
    static const QRegularExpression tabela(QStringLiteral("access to (?:TABLE|VIEW)\\s+\"?([A-Za-z0-9_$]+)\"?"),
                                           QRegularExpression::CaseInsensitiveOption);
    // From "no permission for SELECT access to TABLE CADLIC" the capture is CADLIC and the text
    // reads "ler a tabela CADLIC". When the engine's wording does not match, it falls back to "ler
    // as tabelas". Both variants carry their own leading space because the sentence has none
    // before the marker.
    const QRegularExpressionMatch m = tabela.match(f->message());
    const QString nome
        = m.hasMatch() ? QStringLiteral(" a tabela %1").arg(m.captured(1).toUpper()) : QStringLiteral(" as tabelas");
    qWarning("Leitura recusada pela base de dados: %s", qPrintable(f->message()));
    return QStringLiteral("O usuário %1 não tem permissão para ler%2 desta base de dados.\r\rPeça ao administrador da "
                          "base de dados que conceda a esse usuário os direitos de leitura e gravação (SELECT, INSERT, "
                          "UPDATE e DELETE) nas tabelas do exercício e abra o programa novamente.")
        .arg(usuario.trimmed().isEmpty() ? QStringLiteral("SYSDBA") : usuario.trimmed().toUpper(), nome);
}

QStringList ArquivosEsquemaDoPrograma()
{
    const QString exe = pastas::ambiente().pastaExecutavel;
    // The folder is joined to "esquema" without a separator, so pastaExecutavel must end in one;
    // its last character decides which kind follows. A folder ending in a backslash gives
    // backslashes throughout, anything else a slash.
    const QString sep = exe.endsWith(QLatin1Char('\\')) ? QStringLiteral("\\") : QStringLiteral("/");
    QStringList r;
    // The order is the one in which the administrator runs them:
    // MensagemSemDireitoDeAlterarTabelas says so and refers to the first file as the one that
    // creates ZOVEV_GERACAO_TRAVA.
    for (const char* nome : {"910_programa_trava.sql", "950_programa_colunas.sql"})
        r << exe + QStringLiteral("esquema") + sep + QString::fromLatin1(nome);
    return r;
}

QString MensagemSemDireitoDeAlterarTabelas(const QStringList& faltam, const QString& usuario)
{
    QString texto = QStringLiteral("O usuário desta base de dados não tem permissão para criar ou alterar tabelas, e faltam "
                                   "nela objetos próprios do ORVEK9:\r");
    for (const QString& f : faltam)
        texto += QStringLiteral("\r- ") + f;
    texto += QStringLiteral("\r\rPeça ao administrador da base de dados que execute uma vez, com o usuário dono da base "
                            "(ou SYSDBA), os arquivos de esquema do programa, nesta ordem:\r");
    for (const QString& a : ArquivosEsquemaDoPrograma())
        texto += QStringLiteral("\r") + a;
    // The arg call applies to this last literal alone, so a percent sign in a line of faltam or in
    // a path is not taken for a marker. A blank user name is shown as SYSDBA.
    texto += QStringLiteral("\r\re que conceda ao usuário %1 na tabela %2, que o primeiro deles cria, os direitos que ele "
                            "tem nas demais (SELECT, INSERT, UPDATE e DELETE). Os comandos de um objeto que a base já "
                            "tiver terminam em erro sem alterar nada.\r\rDepois disso, abra o programa novamente.")
                 .arg(usuario.trimmed().isEmpty() ? QStringLiteral("SYSDBA") : usuario.trimmed().toUpper(),
                      QStringLiteral("ZOVEV_GERACAO_TRAVA"));
    return texto;
}

QString FaltaParticaoDosAnexos(const QStringList& tabelas)
{
    // Returns a clause without capital or full stop, since it is meant as one "- " item in the
    // list of MensagemSemDireitoDeAlterarTabelas. The tables are those AdicionarParticaoDosAnexos
    // reports through semDireito; the caller leaves the line out when there are none, as an empty
    // list would still yield the text.
    return QStringLiteral("a coluna DB (partição) das tabelas %1: até lá, as telas, o preenchimento e a impressão desses "
                          "anexos leem os registros de todas as partições, pela entidade")
        .arg(tabelas.join(QStringLiteral(", ")));
}

} // namespace orvek::app
