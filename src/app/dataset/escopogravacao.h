#pragma once
// The one save of the dataset layer: every screen, tool and service that writes what a user
// changed goes through it, so the rules of a save hold in one place.
//   1. the storable-character check over the datasets (the record being edited, then every
//      changed row): a character the database cannot store is named with its field and
//      nothing starts;
//   2. a transaction of its own when the connection has none, else it joins the open one at a
//      savepoint of its own;
//   3. the work the caller does inside it (`antes`), the datasets applied in order, the work
//      after them (`depois`);
//   4. on success it commits its own transaction (a joined one stays open, for its owner to
//      commit); on any failure (a refused row, an exception, the commit) it rolls back its
//      own transaction, or a joined one to its savepoint, so nothing of it stays in the
//      database and the outer work before it is kept; the rows of the failed save stay
//      pending as they were, and the result gives the engine's (or the dataset layer's)
//      reason.
// It shows nothing: the screen's save (SalvaRegistro, salvar.h) or the caller says it.
//
//   const ResultadoGravacao r = Grava(conn, {&cdsLei, &cdsItens}, {.rotulo = rotulos});
//   if (!r.ok) MostraCaixa(r.caractere ? r.motivo : "Erro ao Gravar o Registro!!!", ...);
#include "app/dataset/caracteresgravaveis.h"
#include "app/dataset/unidadetrabalho.h"

#include <QList>
#include <QString>

#include <exception>
#include <functional>

namespace orvek::app {

class TClientDataSet;
class TFDConnection;
class UnidadeTrabalho;

struct OpcoesGravacao
{
    // Refused rows after which a dataset's apply stops (-1: every row is tried). Any refused
    // row fails the save.
    int tolerancia = 0;
    // The datasets after one that refused rows are applied too, to collect every refusal;
    // off, the save stops at that dataset.
    bool todosOsConjuntos = false;
    // The names the character message gives the fields (the screen's labels).
    RotuloCampo rotulo{};
    // Off for a caller that made the check itself, before something it could not take back.
    bool verificaCaracteres = true;
    // Work inside the transaction before the datasets are applied and after they were
    // applied without refusal, through the save's unit of work (its statements kept to the
    // partition); false (the caller knows why) or an exception fails the save.
    std::function<bool(UnidadeTrabalho&)> antes{};
    std::function<bool(UnidadeTrabalho&)> depois{};
};

struct ResultadoGravacao
{
    bool ok = false;
    // A character the database cannot store refused the save before it started (motivo is
    // then the message naming it and its field).
    bool caractere = false;
    // Rows the datasets refused; 1 for a failure that was no row's (an exception).
    int erros = 0;
    // The engine's (or the dataset layer's) reason of the failure: the first refused row's
    // message or the exception's text; empty on success.
    QString motivo;
    // The index in the list of the dataset whose row was refused first (-1: none).
    int conjunto = -1;
    // The exception that failed the save, for a caller that passes it on as it was raised.
    std::exception_ptr excecao{};
    // The commit itself failed (everything was applied).
    bool confirmacao = false;
};

ResultadoGravacao Grava(TFDConnection& conn, const QList<TClientDataSet*>& conjuntos, const OpcoesGravacao& opcoes = {});

} // namespace orvek::app
