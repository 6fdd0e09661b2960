#pragma once
// The save and delete flow every data-entry screen shares:
//   required fields in screen order -> screen checks -> post -> a transaction if none is open
//   -> apply -> on any error (or an exception) roll back, show the engine's reason through the
//   error translation (TrataErroGravacao) and then the family's message, else
//   commit, show the success message where the family has one, and run the after-save action.
//
//   SalvaRegistro(cds, conn, {.obrigatorios = {{"NUMERO", "Número"}, {"DATA", "Data"}},
//                             .familia = FamiliaMensagens::ComSucesso,
//                             .aposGravar = [&] { grid.refresh(); }});
#include "app/dataset/clientdataset.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

namespace orvek::app {

class TFDConnection;

enum class FamiliaMensagens {
    ComSucesso,   // "Registro Gravado com Sucesso!!!" / "Erro ao Gravar o Registro!!!"
    SomenteFalha, // only "Erro ao Gravar o Registro!" titled "Erro"
};

struct OpcoesSalvar
{
    QList<QPair<QString, QString>> obrigatorios;   // (field, label) in screen order
    std::function<bool()> validacoes;              // the screen's own checks; false stops the save
    FamiliaMensagens familia = FamiliaMensagens::ComSucesso;
    std::function<void()> aposGravar;
};

// Returns true when the record was saved. `erroApply` receives the apply's error count
// (vErroApply of the main data module).
bool SalvaRegistro(TClientDataSet& cds, TFDConnection& conn, const OpcoesSalvar& opcoes, int* erroApply = nullptr);

// Asks "Deseja realmente Excluir o Registro?", deletes the current row and applies the deletion
// the same way. Returns true when it was deleted.
bool ExcluiRegistro(TClientDataSet& cds, TFDConnection& conn, FamiliaMensagens familia = FamiliaMensagens::ComSucesso,
                    int* erroApply = nullptr);

} // namespace orvek::app
