#pragma once
// "Lançamento Manual de Leis" (01.01): the law register ZOVEV_LEI. Besides the shared acts
// screen: the natures from the court table, the altered-law check, the bidding-limit code, the
// sequence reset of the pop-up menu, and a publication made once per law.
#include "entry/acts/ui/frmleibase.h"

namespace orvek::entry {

class TFrmLeiManual2 : public TFrmLeiDecretoBase
{
    Q_OBJECT
public:
    TFrmLeiManual2(app::TFDConnection& conn, QWidget* parent = nullptr, TdmIntegra* integra = nullptr);

    // The court program's folder (ending in a separator), empty when there is none; by default
    // the main form's check.
    std::function<QString()> pastaAplic;
    QStringList itensNatureza() const { return m_itensNatureza; }

    void BtnImportarClick();
    void AtualizarSequnciadoArquivo1Click();
    void dbLEI_ANOALTExit();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Ajuste_Publicacao();

    QComboBox* m_natureza = nullptr;
    QStringList m_itensNatureza;
};

// Registers the acts screens of this folder with the manual-entry list.
void RegistraTelasAtos();

} // namespace orvek::entry
