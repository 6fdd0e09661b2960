#pragma once
// The lookups of the bidding-plan screens: a grid over a statement the caller gives, one row
// chosen by Confirmar or a double click (Cancelar and Esc choose nothing).
//   TfrmLocPlanejamento "Pesquisar Planejamento": the plans; the situation shows its item.
//   TFrmLocLicit "Listagem de Licitações": the bids of the accounting product (CADLIC).
//
//   TfrmLocPlanejamento loc(conn, this);
//   loc.abre(sql, parametros);
//   if (loc.exec() == QDialog::Accepted) ... loc.escolhido().value("NUMERO") ...
#include "app/ui/cadastro/frmcadastroprev.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdquery.h"

#include <QDialog>
#include <QHash>
#include <QStringList>

#include <functional>
#include <optional>

class QTableView;

namespace orvek::entry {

class TFrmLocGrade : public QDialog
{
    Q_OBJECT
    app::TFDQuery m_qr; // outlives the dataset it feeds

public:
    TFrmLocGrade(app::TFDConnection& conn, const QString& nomeCds, const QString& cabecalho,
                 const QList<app::DataSetColumn>& colunas, QWidget* parent);

    app::TClientDataSet Cds;
    QTableView* DBGrid1 = nullptr;

    void abre(const QString& sql, const QHash<QString, fb::Value>& parametros);
    // The chosen row's columns by field name.
    QHash<QString, fb::Value> escolhido() const;
    // The text a column shows for a value; nothing: the grid's own text.
    std::function<std::optional<QString>(int coluna, const fb::Value& v)> texto;
};

class TfrmLocPlanejamento : public TFrmLocGrade
{
    Q_OBJECT
public:
    explicit TfrmLocPlanejamento(app::TFDConnection& conn, QWidget* parent = nullptr);
    app::TClientDataSet& CdsLocPlanejamento = Cds;
};

class TFrmLocLicit : public TFrmLocGrade
{
    Q_OBJECT
public:
    explicit TFrmLocLicit(app::TFDConnection& conn, QWidget* parent = nullptr);
    app::TClientDataSet& CdsLicit = Cds;
};

// The lookups the screens open (a test answers them); by default the dialog shown modally over
// the caller with the request's statement and values.
FuncaoPesquisa& PesquisaPlanejamento();
FuncaoPesquisa& PesquisaLicitacao();

} // namespace orvek::entry
