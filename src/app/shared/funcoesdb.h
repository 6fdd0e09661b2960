#pragma once
// Shared routines that reach the database: one statement on the main connection,
// the search-box filter, the MSC question. The main data module (and the
// chart-of-accounts module for UtilizaMSC) install what these routines run on;
// until then ExecutaSQL fails.
#include "platform/fb/value.h"

#include <QList>
#include <QPair>
#include <QString>
#include <functional>

namespace orvek::app {
class TFDConnection;
}

// Runs one statement with its values bound, on the main connection (opening it
// when closed) and returns the rows affected; throws on failure.
using ExecutorSQL = std::function<qint64(const QString& sql, const QList<fb::Value>& parametros)>;
void DefineExecutorSQL(ExecutorSQL executor);
// An executor over a connection: each statement in a unit of work of its own (kept to the
// connection's partition), committed when it succeeds.
ExecutorSQL ExecutorDaConexao(orvek::app::TFDConnection& conexao);

// Runs the statement; true when it ran, false on any failure (no message; the
// engine's reason goes to Motivo when given). Values go as bound parameters ('?' by position).
bool ExecutaSQL(const QString& SQL, const QList<fb::Value>& Parametros = {}, QString* Motivo = nullptr);
// As ExecutaSQL; a failure shows the error translation of the engine's reason
// (TrataErroGravacao), then "Erro no processo de gravação do registro.\rTente
// Novamente!" captioned "Atenção" with the error icon.
void GravaSQL(const QString& SQL, const QList<fb::Value>& Parametros = {});

// Search-box condition: Texto split at ";" into terms, the first a prefix and the
// others infix patterns, upper-cased, joined with " AND ":
//   " (Upper(NOME) like 'JOAO%') AND  (Upper(NOME) like '%SILVA%')"
// The patterns are string literals with their quotes doubled, for callers that
// hand a filter text on (the search dialog's SQL text).
QString MontaFiltroLike(const QString& Campo, const QString& Texto);
// The same condition with the patterns as named parameters (:<prefixo>1, ...),
// for callers that run the statement themselves.
struct FiltroLike
{
    QString sql;
    QList<QPair<QString, fb::Value>> parametros; // name (without ':'), pattern
};
FiltroLike MontaFiltroLikeParametros(const QString& Campo, const QString& Texto,
                                     const QString& prefixo = QStringLiteral("FILTROLIKE"));

// Whether the MSC matrix is in force, as the chart-of-accounts rules answer it.
// Throws ErroBancoDados when the rules object does not exist yet.
void DefineUtilizaMSC(std::function<bool()> consulta);
bool UtilizaMSC();
