#pragma once
// TFrmPesquisaVinculo: the modal search of the earmark codes (group and code) of the partition,
// grouped by their group, narrowed by group, code, description, use and the revenue-earmark
// rule. The caller copies VINGRUPO and VINCODIGO of cdsLocVinculo's current row on OK.
#include "app/ui/frmpesquisarbase.h"

#include "platform/fb/value.h"

#include <QStringList>

#include <memory>

class QCheckBox;
class QLineEdit;
class QStandardItemModel;
class QTreeView;

namespace orvek::app {
class TClientDataSet;
class TFDConnection;
class TFDQuery;
} // namespace orvek::app

namespace orvek::rules {

class TVerificacoesCadastro;

class TFrmPesquisaVinculo : public app::TFrmPesquisarBase
{
    Q_OBJECT
public:
    explicit TFrmPesquisaVinculo(QWidget* parent = nullptr, app::TFDConnection* conexao = nullptr,
                                 TVerificacoesCadastro* validador = nullptr);
    ~TFrmPesquisaVinculo() override;

    QLabel* PnTitulo = nullptr;
    QLineEdit* VinGrupo = nullptr;
    QLineEdit* VinCodigo = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* BTNPROCURA = nullptr;
    QPushButton* BtnIncluir = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* btncancel = nullptr;
    QCheckBox* CHECK = nullptr;
    QCheckBox* CHECK_REGRA = nullptr;
    QTreeView* TableView = nullptr;
    app::TClientDataSet* cdsLocVinculo = nullptr;

    QString vsCategoria;
    QString vFicha;
    bool TemFiltro = false;
    QString FILTRO_RECEITA;
    QString FILTRO;
    QString FILTRO_GRUPO;
    const QStringList* filtrosVinculoReceitaFonte = nullptr;
    QString wGRUPO;
    // Extra SQL text of the calling code (never typed text).
    QString FiltroSQLPre;
    QString AutoLocateFields;
    fb::Value AutoLocateValues;

    void btnprocuraClick();
    // Whether the list has a current code row (a group row or an empty list has none).
    bool temLinhaAtual() const;

protected:
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QString MontaWhereVinculo();
    // The category box is offered to MS entities only, ticked whenever the dialog activates.
    void mostraRegra();
    void preencheArvore();
    void linhaEscolhida();
    void confirma();

    std::unique_ptr<app::TFDQuery> m_query;
    TVerificacoesCadastro* m_validador = nullptr;
    QStandardItemModel* m_arvore = nullptr;
    bool m_mostrado = false;
};

} // namespace orvek::rules
