#pragma once
// 15.03: the miscellaneous documents of the submissions, each with the document's PDF
// (DD_AAAAMM_99999.PDF) and the proof of its publication (DDP_AAAAMM_99999.PDF).
#include "entry/acts/ui/frmproclicitplan.h"

#include <QHash>
#include <QString>

#include <functional>

class QComboBox;
class QLineEdit;
class TdmIntegra;

namespace orvek::entry {

class TFrmDocumentosDiversos : public TFrmCadastroCampos
{
    Q_OBJECT
public:
    TFrmDocumentosDiversos(app::TClientDataSet& cds, app::TFDConnection& conn, std::function<QString()> pastaAplic,
                           TdmIntegra* integra = nullptr, QWidget* parent = nullptr);

    // The three plain lists: document type, place-of-publication type, publication type.
    QComboBox* TipoDocumento() const { return m_tipoDoc; }
    QComboBox* TipoLocalPublicacao() const { return m_tipoLocal; }
    QComboBox* TipoPublicacao() const { return m_tipoPublic; }

    // The handlers of the lists and of the sequential number.
    void ComboTipoChange();
    void ComboTipoPublicChange();
    void DBEdit3Exit();
    // Selects the current row's codes in the three plain lists.
    void mostraListas();
    void Label20Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void carregaListas();
    int codigoTipoDocumento() const;

    std::function<QString()> m_pastaAplicFn;
    QComboBox* m_tipoDoc = nullptr;
    QComboBox* m_tipoLocal = nullptr;
    QComboBox* m_tipoPublic = nullptr;
};

// Registers 15.03 with the manual-entry list.
void RegistraTelaDocumentosDiversos();

} // namespace orvek::entry
