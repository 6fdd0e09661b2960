#pragma once
// The program's own columns in the user's tables. The accounting product's tables and the
// supplementary ZOVEV_* tables are the user's, as the accounting product made them; what the
// program keeps in them beyond their columns is its own (db/schema/9xx_programa_*.sql) and
// added here to a database that lacks it: the probe reads the catalogue once, the missing
// column is added in a transaction of its own and committed before anything reads it. The
// migration that gives rows their partition spans every partition on the attachment it is
// given: one of the program's cross-partition works, named in app/dataset/entreparticoes.h.
#include <QList>
#include <QString>
#include <QStringList>

#include <exception>

namespace fb {
class Attachment;
}

namespace orvek::app {

// Whether `tabela` has the column `coluna` (names as the catalogue keeps them, upper case).
bool TemColuna(fb::Attachment& conexao, const QString& tabela, const QString& coluna);

// The generation's own column: the ledger line's sent number (CONDIA_TCE.SEQ_SAGRES_ENVIADO),
// added before a run where the ledger lacks it. A database without the ledger table, or whose
// login may not change it, is left as it is (the journal then tells its entries apart by their
// lines alone).
void AdicionarColunasDaGeracao(fb::Attachment& conexao);

// The program's own indexes (db/schema/960_programa_indices.sql): the look-ups of its screens and
// tools that the accounting product's indexes do not serve.
struct IndiceDoPrograma
{
    const char* nome;
    const char* tabela;
    QStringList colunas;
};
const QList<IndiceDoPrograma>& IndicesDoPrograma();
// Creates each of them where the table has every column and no index (of any name) begins with
// the same columns, each in a transaction of its own. A login that may not create it, or a table
// another session is using at that moment, leaves it out until a later start (the statement
// that would use it reads the table instead). Returns the names created.
QStringList CriarIndicesDoPrograma(fb::Attachment& conexao);

// The annex data-entry tables (ZOVEV_ANX_*, the justifications of annex XLV) with the
// partition column DB the program keeps in them (each municipality of a partitioned database
// sees its own rows). Each one that lacks it gets it; then, at every start, its rows without
// partition (DB null) that the session can attribute get the session's: in a database without
// partitions (`particao` -1) every such row gets -1; in a partitioned one (where -1 is no
// partition too: a row of the time the database had none), the rows of an entity that only
// the session's partition holds (TABEMPRESA). The other rows (an entity code
// several partitions hold, or none) stay without partition, shown by no partition and never
// deleted: the start names those of the session's entities (LinhasAnexoSemDono) and lets the
// session take them. Returns the tables the column was added to; `semDireito` gets the tables
// that lack it and that the login may not change (they are read as they are, by entity).
QStringList AdicionarParticaoDosAnexos(fb::Attachment& conexao, int particao, QStringList* semDireito = nullptr);

// Rows of an annex table without partition whose entity code the session's partition holds,
// and another partition too (the start cannot tell whose they are).
struct LinhasAnexoSemDono
{
    QString tabela;
    int entidade = 0;
    qint64 quantidade = 0;
};
QList<LinhasAnexoSemDono> ContaLinhasAnexoSemDono(fb::Attachment& conexao, int particao);
// The start's question that names them; empty when there are none.
QString MensagemLinhasAnexoSemDono(const QList<LinhasAnexoSemDono>& linhas, int particao);
// Gives those rows the session's partition, every table in one transaction (all or none).
// Returns how many rows were taken.
qint64 TomarLinhasAnexoSemDono(fb::Attachment& conexao, int particao);

// Whether an error is the engine's refusal to create or change a table for a login without
// that right (and not a conflict or a lost connection).
bool ErroSemDireitoDeAlterarTabelas(const std::exception& e);
// The program's own schema files, shipped in the folder "esquema" beside the program: what an
// administrator runs once on a database whose users may not create or change tables.
QStringList ArquivosEsquemaDoPrograma();
// The one message for a login (`usuario`) that may not create or change tables: what is
// missing (each line of `faltam`), and what an administrator runs once.
QString MensagemSemDireitoDeAlterarTabelas(const QStringList& faltam, const QString& usuario);
// A login (`usuario`) that may not read a table of the exercise: the table the engine named (in
// its "... access to TABLE X"), and what an administrator grants; empty when `e` is no such
// refusal (a conflict or a lost connection is not).
QString MensagemSemDireitoDeLer(const std::exception& e, const QString& usuario);
// The line of that message for the annex tables without their partition column.
QString FaltaParticaoDosAnexos(const QStringList& tabelas);

// The tables of AdicionarParticaoDosAnexos, with the column of each that names the entity.
struct TabelaAnexoComParticao
{
    const char* tabela;
    const char* entidade;
};
const QList<TabelaAnexoComParticao>& TabelasAnexoComParticao();

} // namespace orvek::app
