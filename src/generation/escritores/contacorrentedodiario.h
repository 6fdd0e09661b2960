#pragma once
// What the journal asks of the current account (LCDTCE_ContaCorrente of
// LANCAMENTO_CONTABIL_DIARIO_TCE): the columns its main query gives the current
// account, and the builder of each row's current account for one run. The journal
// includes this header, not the current account's own.
#include "generation/escritores/parametros_contacorrentedodiario.h"
#include "generation/framework/registroescritores.h"
#include "generation/framework/fonterecurso.h"

#include <QString>

#include <functional>
#include <optional>

// ---- Columns of the journal's main query ----------------------------------------

// The journal's query gives the current account these, each as the year reads it
// (`a` is the ledger's alias in the query, "A"):
//   DOT_CODIGORESUMIDO ends with SqlFonteDotacao (the source after the nature);
//   DRIDS_CODIGO is SqlIndicadorUsoLinha;
//   DESPESA_MDE_ASPS is SqlDespesaMdeAsps.
// The defaults give the query of the years without use indicator.
QString SqlFonteDotacao(const TFonteRecurso& fonte, const QString& a);
QString SqlIndicadorUsoLinha(const QString& a);
// `exercicio`: the run's year.
QString SqlDespesaMdeAsps(const TParametrosContaCorrente& parametros, const QString& a, int exercicio);

// ---- The current account of each row ---------------------------------------------

// The current account of the current row of the journal's main query (the columns
// above and those of ColunasLinhaContaCorrente, by their names).
using TMontadorContaCorrente = std::function<QString(const TConsultaGeral& linha)>;
// One builder per run, after the journal's own per-run reads: the budget law LEI/DTLEI
// of PARAMORC, the entity's CNPJ of CADCLI, whether commitments carry an earlier
// category and whether the load's revenue codes differ from the court's; the revenue
// table of the tables' year is loaded (or left closed). Its reads answer for the line's own
// entity (UG) and the open partition, each key once a run; its findings go to the run
// log under m.Arquivo().tag, and none stops the line or the file.
TMontadorContaCorrente MontadorContaCorrenteDoDiario(TServicosEscrita& modulo, const QString& lei, const QString& dtLei,
                                                     const QString& cnpjEntidade, bool flagCategoriasAnteriores,
                                                     bool flagReceitasATraduzir, const TParametrosContaCorrente& parametros);

// ---- The commitments the lines read by key ---------------------------------------

// The columns of a journal line (by the main query's names, texts as the row renders them)
// that tell whether its current account reads the organ and unit of its commitment by the
// commitment's key: a payment's bank movement (tags 45 and 2) and tag 48.
struct TLinhaDoEmpenho
{
    QString TAG, IE, TIPO_MOV, ANO_DOC, PKEMP, ORG_CODIGO, UNOR_CODIGO, ENT_CODIGO, EMPRESA;
};
// The rule of the line's tag that may read its commitment by key (45: a payment's bank movement,
// tags 45 and 2; 48), or 0 where the tag's rule reads none whatever the rest of the line holds.
int RegraDoEmpenhoPorChave(const QString& tag, const TParametrosContaCorrente& parametros);
// The entity whose commitments the line's current account reads by key (all of them at
// once, at its first key); none where the line reads none.
std::optional<QString> EntidadeDoEmpenhoPorChave(const TLinhaDoEmpenho& linha, const TParametrosContaCorrente& parametros);
// The read of the entity's commitments (`entidade` as the line gives it) for the current
// account of the file in hand, to run where the writes beside the file run, before them
// (IBaseGeracao::EscreverAoLado): a line that asks waits for that read alone and takes what it
// read. None for an entity that is not a number, or already asked in the file. A read that
// fails, or never runs, leaves the line that asks to read again, where it fails as it always did.
std::function<void()> EmpenhosDaContaCorrenteAoLado(TServicosEscrita& modulo, const QString& entidade, TLocalEmpenho local);
