#pragma once
// "Pesquisar Planejamento": the plans a caller lists (its statement and bound values), one
// chosen by Confirmar or a double click. The situation shows its item, the modality its code.
//
//   TfrmLocPlanejamento loc(conn, this);
//   loc.abre(sql, parametros);
//   if (loc.exec() == QDialog::Accepted) ... loc.CdsLocPlanejamento.value("NUMERO") ...
#include "entry/pension/ui/frmcadastroprev.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/fdquery.h"

#include <QDialog>
#include <QHash>

class QTableView;

namespace orvek::entry {

class TfrmLocPlanejamento : public QDialog
{
    Q_OBJECT
    app::TFDQuery QrLocPlanejamento; // outlives the dataset it feeds

public:
    explicit TfrmLocPlanejamento(app::TFDConnection& conn, QWidget* parent = nullptr);

    app::TClientDataSet CdsLocPlanejamento;
    QTableView* DBGrid1 = nullptr;

    void abre(const QString& sql, const QHash<QString, fb::Value>& parametros);
    // The chosen plan's six key values by field name.
    QHash<QString, fb::Value> escolhido() const;
};

// The plan lookup the screens open (a test answers it); by default TfrmLocPlanejamento shown
// modally over the caller.
FuncaoPesquisa& PesquisaPlanejamento();

} // namespace orvek::entry
