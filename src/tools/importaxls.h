#pragma once
// The maintainers' importer of the court's spreadsheets into reference tables of the court
// program's folder: the 2021 funding-destination tables, the 2026 revenue catalogue and
// the court's 2026 chart of accounts, one table per run from the first sheet; and the merge
// of the 2017 and 2021 destination tables into one table without a year.
//
// A table is built whole in memory and written under a temporary name, then put in place of
// the older table: a failed import leaves the older table as it was.
#include "tools/planilha.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace orvek::tools {

struct CampoTabela
{
    QString nome;
    int largura = 0;
    int coluna = 0; // column of the sheet (A = 1); 0: left empty
    int zeros = 0;  // left-padded with "0" to this length
};

struct TabelaReferencia
{
    QString alvo;      // the target's name in the list ("DESTINACAO_RECURSO_2021.xlsx")
    QString arquivo;   // the table's file ("DESTINACAO_RECURSO_2021.XML")
    QString titulo;    // in the status line ("DESTINACAO_RECURSO_2021", "ELENCO DE DADIRE")
    QString masculino; // "Inicio do" / "Fim do" for the chart, "da" for the others
    QList<CampoTabela> campos;
    int chave = 0;             // the column whose trimmed text ends the rows when empty
    QString codigo, descricao; // the fields the status line shows
    QString unificado;         // the merged table of a destination target
};

// The targets in the list's order.
QStringList AlvosImportacao();
// The table of a target's text (the chart of accounts for any other text, the empty one too).
const TabelaReferencia& TabelaDoAlvo(const QString& alvo);

struct ProgressoImportacao
{
    std::function<void(const QString&)> status; // the label: "Inicio da ...", "Fim da ..."
    std::function<void(const QString&)> linha;  // code + " - " + description of each row
    std::function<void(int feito, int total)> barra;
};

// Reads the sheet's rows (from row 2 to the used rows + 1, until the key is empty) and writes
// the table in the plain packet form into `pasta`. Returns the number of rows written.
// Throws ErroPlanilha (a sheet that cannot be read) or PacketError (the table not written).
int ImportarTabela(const Planilha& planilha, const TabelaReferencia& tabela, const QString& pasta,
                   const ProgressoImportacao& progresso = {});

// The merged table of a destination target from its _2017 and _2021 files in `pasta`; false
// (nothing written) for the other targets. Throws PacketError on a missing source.
bool CriarTabelaUnificada(const QString& alvo, const QString& pasta, const ProgressoImportacao& progresso = {});

} // namespace orvek::tools
