#pragma once
// "20.00 - Tipo de Baixa": the court's type of each asset write-off (PT_CADBAI.CODIGO_TCE_BAI)
// for the write-off types the asset movements use, typed or chosen (F2) from the court's
// modality lists of movable and immovable assets (`TFrmListaZiduze`).
#include "tools/ui/editorgrade.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QTableView;

namespace orvek::app {
class DataSetModel;
class TClientDataSet;
} // namespace orvek::app

namespace orvek::tools {

// The chooser of a court write-off modality: title and status set by the caller, "Móveis" or
// "Imóveis", the court's list of that kind; CODIGO_BAIXA holds the code chosen.
class TFrmListaZiduze : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmListaZiduze(QString pastaAplic, QWidget* parent = nullptr);
    ~TFrmListaZiduze() override;

    void FormShow();
    void ComboBensChange();
    // Double click, Enter and "&OK": the current row's code, closed as confirmed.
    void Escolhe();
    bool listaVazia() const;
    app::TClientDataSet* Cds() const { return m_cds.get(); }

    QString CODIGO_BAIXA;
    QLabel* LabTitulo = nullptr;
    QLabel* LabStatus = nullptr;
    QComboBox* ComboBens = nullptr;
    QTableView* DBGrid1 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    QString campoCodigo() const;

    QString m_pasta;
    std::unique_ptr<app::TClientDataSet> m_cds;
    std::unique_ptr<app::DataSetModel> m_modelo;
    bool m_mostrado = false;
};

// Asks the user for a court write-off modality (title, status); none when cancelled or when
// the list is empty.
using EscolheModalidadeBaixa = std::function<std::optional<QString>(const QString& titulo, const QString& status)>;

// The chooser shown over the dimmed background.
EscolheModalidadeBaixa EscolhaPelaLista(const QString& pastaAplic);

// The write-off types screen: the court's reference table is read from pastaTabelas
// (TCEPR_TIPO_BAIXA_BENS.XML) and F2 asks `escolhe`.
DescricaoGrade DescricaoRelacionarBaixa(const QString& pastaTabelas, EscolheModalidadeBaixa escolhe);

void RegistraRelacionarBaixa();

} // namespace orvek::tools
