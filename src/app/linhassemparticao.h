#pragma once
// Rows of the supplementary tables (ZOVEV_*) that a partitioned database holds without a
// partition (DB = -1): rows typed while no partition was chosen. No generation or screen of a
// partition reads them, and the program cannot tell whose they are, so it leaves them as they
// are and tells the user once per session which tables hold them. Counting them reads across
// the partitions: one of the program's cross-partition works, named in
// app/dataset/entreparticoes.h.
#include <QList>
#include <QString>

namespace orvek::app {

class TFDConnection;

struct LinhasSemParticao
{
    QString tabela;
    qint64 quantidade = 0;
};

// The ZOVEV_* tables with a DB column and their rows with DB = -1, by table name; only the
// tables that have some. The annex entry tables are left to their own question
// (objetosproprios.h, ContaLinhasAnexoSemDono).
QList<LinhasSemParticao> ContaLinhasSemParticao(TFDConnection& conexao);

// The warning that names them; empty when there are none.
QString MensagemLinhasSemParticao(const QList<LinhasSemParticao>& linhas);

} // namespace orvek::app
