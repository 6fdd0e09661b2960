#pragma once
// The program's own columns in the user's tables. The accounting product's tables and the
// supplementary ZOVEV_* tables are the user's, as the accounting product made them; what the
// program keeps in them beyond their columns is its own (db/schema/9xx_programa_*.sql) and
// added here to a database that lacks it: the probe reads the catalogue once, the missing
// column is added in a transaction of its own and committed before anything reads it.
#include <QString>
#include <QStringList>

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

// The annex data-entry tables (ZOVEV_ANX_*, the justifications of annex XLV) with the
// partition column DB the program keeps in them (each municipality of a partitioned database
// sees its own rows). Each one that lacks it gets it; then, at every start, its rows without
// partition (DB null) that the session can attribute get the session's: in a database without
// partitions (`particao` -1) every such row gets -1; in a partitioned one, the rows of an
// entity that only the session's partition holds (TABEMPRESA). The other rows (an entity code
// several partitions hold, or none) stay without partition, shown by no partition and never
// deleted. Returns the tables the column was added to.
QStringList AdicionarParticaoDosAnexos(fb::Attachment& conexao, int particao);

// The tables of AdicionarParticaoDosAnexos, with the column of each that names the entity.
struct TabelaAnexoComParticao
{
    const char* tabela;
    const char* entidade;
};
const QList<TabelaAnexoComParticao>& TabelasAnexoComParticao();

} // namespace orvek::app
