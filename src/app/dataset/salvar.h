#pragma once
// The save and delete flow every data-entry screen shares:
//   required fields in screen order -> screen checks -> the storable-character check of the
//   record -> post -> the save scope (escopogravacao.h: its own transaction or the open one,
//   apply, commit) -> on any failure the rows stay pending, the engine's reason goes through
//   the error translation (TrataErroGravacao) and then the family's message is shown, else
//   the success message where the family has one, and the after-save action.
//
//   SalvaRegistro(cds, conn, {.obrigatorios = {{"NUMERO", "Número"}, {"DATA", "Data"}},
//                             .familia = FamiliaMensagens::ComSucesso,
//                             .aposGravar = [&] { grid.refresh(); }});
#include "app/dataset/clientdataset.h"
#include "app/dataset/escopogravacao.h"
#include "app/shared/mensagens.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

namespace orvek::app {

class TFDConnection;
class UnidadeTrabalho;

enum class FamiliaMensagens {
    ComSucesso,   // "Registro Gravado com Sucesso!!!" / "Erro ao Gravar o Registro!!!"
    SomenteFalha, // only "Erro ao Gravar o Registro!" titled "Erro"
    // Two more message routines of the pension-fund frame:
    DialogoPadrao, // "!!!" wording through the platform's standard dialogs (warning, error, information)
    Exibe,         // "!" wording, failures only, every message through ExibeMensagem (information kind)
};

struct OpcoesSalvar
{
    QList<QPair<QString, QString>> obrigatorios{}; // (field, label) in screen order
    std::function<bool()> validacoes{};            // the screen's own checks; false stops the save
    FamiliaMensagens familia = FamiliaMensagens::ComSucesso;
    std::function<void()> aposGravar{};
    // Refused rows after which the apply stops (-1: never early). Any refused row rolls back.
    int tolerancia = 0;
    // Called with the field of the first missing required field (to focus its control).
    std::function<void(const QString& campo)> aoFaltar{};
};

struct OpcoesExcluir
{
    FamiliaMensagens familia = FamiliaMensagens::ComSucesso;
    int tolerancia = 0;
    bool padraoNao = false; // the question's default button is Não, and it has no icon
    // A refused deletion is taken back (the row shows again and is not applied by a later save).
    bool descartaRecusada = false;
    // A screen's own question and result texts (the family's when empty).
    QString pergunta{};
    QString textoFalha{};
    QString textoSucesso{};
    // Work in the deletion's transaction before the row is deleted there (the rows that go
    // with it); false or an exception fails the deletion, and nothing of it stays.
    std::function<bool(UnidadeTrabalho&)> antes{};
};

// A message through the family's routine: the platform's standard dialog of its kind, ExibeMensagem
// (always of the information kind), or a box titled `titulo`.
void MostraNaFamilia(FamiliaMensagens familia, const QString& texto, const QString& titulo, MsgTipo tipo);

// What a failed save of the scope (Grava) says before the screen's own message: a character
// the database cannot store named in its box, else the engine's reason through the error
// translation (TrataErroGravacao). Says nothing for a save that succeeded. Returns r.ok.
bool MostraMotivoGravacao(const ResultadoGravacao& r);

// Returns true when the record was saved. `erroApply` receives the apply's error count
// (vErroApply of the main data module).
bool SalvaRegistro(TClientDataSet& cds, TFDConnection& conn, const OpcoesSalvar& opcoes, int* erroApply = nullptr);

// Asks "Deseja realmente Excluir o Registro?", deletes the current row and applies the deletion
// the same way. Returns true when it was deleted.
bool ExcluiRegistro(TClientDataSet& cds, TFDConnection& conn, FamiliaMensagens familia = FamiliaMensagens::ComSucesso,
                    int* erroApply = nullptr);
bool ExcluiRegistro(TClientDataSet& cds, TFDConnection& conn, const OpcoesExcluir& opcoes, int* erroApply = nullptr);

} // namespace orvek::app
