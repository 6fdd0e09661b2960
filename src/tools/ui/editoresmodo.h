#pragma once
// The small editors over the main data module's datasets that change rows only in an
// explicit edit mode ("Alterar", then "Confirmar" or "Cancelar"): the court's organ types
// ("Tipo de Órgão"), the laws of the budget units (07.00) and the court document codes of
// the document models (15.01 for bids, 15.02 for contracts).
#include "app/shared/mensagens.h"
#include "tools/ui/editorgrade.h"

#include <QDialog>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace orvek::app {
class DataSetModel;
class TClientDataSet;
class TFDConnection;
} // namespace orvek::app

namespace orvek::tools {

struct DescricaoModo
{
    QString classe{};
    QString banda{};
    QList<ColunaGrade> colunas{};
    QString dicaEdicao{}; // shown only in edit mode
    bool linhasAlternadas = false;
    QString erro{}; // a refused row
    QString tituloErro{};
    MsgTipo tipoErro = MsgTipo::Erro;
    QString sucesso{};
};

class TFrmEditorModo : public QDialog
{
    Q_OBJECT
public:
    TFrmEditorModo(DescricaoModo d, app::TClientDataSet* cds, app::TFDConnection* conexao, QWidget* parent = nullptr);
    ~TFrmEditorModo() override;

    void FormShow();
    void BtnAlteraClick();
    bool BtnConfirmaClick();
    void BtnFecharClick();
    bool emEdicao() const { return m_edicao; }

    app::TClientDataSet* Cds() const { return m_cds; }
    QTableView* DBGrid1 = nullptr;
    QLabel* LabDica = nullptr;
    QPushButton* BtnAltera = nullptr;
    QPushButton* BtnConfirma = nullptr;
    QPushButton* BtnFechar = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    // The screen's own part of a confirmation, before the row is posted.
    virtual void antesDeConfirmar() {}
    // The current row changed (a click or a key on the grid).
    virtual void linhaEscolhida() {}
    // Called at show before and after the dataset opens.
    virtual void antesDeAbrir() {}
    virtual void aposAbrir() {}
    void entraModoVisualizacao();
    QLayout* areaCampos() const { return m_campos; }

private:
    void reabre();

    DescricaoModo m_d;
    app::TClientDataSet* m_cds;
    app::TFDConnection* m_conexao;
    std::unique_ptr<app::DataSetModel> m_modelo;
    QLayout* m_campos = nullptr;
    bool m_edicao = false;
    bool m_mostrado = false;
};

// "Tipo de Órgão" over TDM.CdsTipoOrgao; F3 in edit mode picks the type from the court's
// TIPO_ORGAO.XML (`escolheTipo`: the chosen TORG_CODIGO, none when cancelled).
class TFrmTipoOrgao : public TFrmEditorModo
{
    Q_OBJECT
public:
    TFrmTipoOrgao(app::TClientDataSet* cds, app::TFDConnection* conexao, QString pastaAplic, QWidget* parent = nullptr);
    void teclaF3();
    std::function<std::optional<qint64>(QWidget*)> escolheTipo;
    // The names of the organs (CdsOrgaoNome), opened with the screen.
    app::TClientDataSet* nomes = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void antesDeAbrir() override;

private:
    QString m_pastaAplic;
};

// 07.00 over TDM.CdsUnidOrc.
class TFrmUnidOrc : public TFrmEditorModo
{
    Q_OBJECT
public:
    TFrmUnidOrc(app::TClientDataSet* cds, app::TFDConnection* conexao, QWidget* parent = nullptr);
};

// 15.01 (`contrato` false: bid models and those without a purpose, codes from the court's
// PROC_LICIT_TIPO_DOCUMENTO.XML) and 15.02 (contract models, a fixed list) over TDM.CdsModelo.
class TFrmParamDocumento : public TFrmEditorModo
{
    Q_OBJECT
public:
    TFrmParamDocumento(bool contrato, app::TClientDataSet* cds, app::TFDConnection* conexao, QString pastaAplic,
                       QWidget* parent = nullptr);
    ~TFrmParamDocumento() override;

    QLineEdit* DBEdit4 = nullptr;
    QLineEdit* DBEdit1 = nullptr;
    QComboBox* ComboTipoDoc = nullptr;
    QComboBox* ComboSituacaoTCE = nullptr; // 15.01 only

protected:
    void antesDeConfirmar() override;
    void linhaEscolhida() override;
    void aposAbrir() override;

private:
    bool m_contrato;
    QString m_pastaAplic;
};

// The manual-entry list's 07.00, 15.01 and 15.02 and the main menu's "Tipo de Órgão".
void RegistraEditoresModo();

} // namespace orvek::tools
