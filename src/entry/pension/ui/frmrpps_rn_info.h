#pragma once
// 30.03: the RN 12/2020 yearly information of an entity, on six inner pages, with the PDF of
// the certificate of regularity.
#include "app/ui/cadastro/frmcadastroprev.h"

class QLineEdit;
class QTabWidget;
class TdmIntegra;

namespace orvek::entry {

class AnexosRN;
class TDMRN;
class VinculoCampos;

class TFrmRPPS_RN_Info : public TFrmCadastroPrev
{
    Q_OBJECT
public:
    TFrmRPPS_RN_Info(TDMRN& rn, app::TFDConnection& conn, QWidget* parent = nullptr, TdmIntegra* integra = nullptr);

    AnexosRN& anexos() const { return *m_anexos; }
    QTabWidget* paginasInternas() const { return m_internas; }
    QLineEdit* edExercicio() const { return m_exercicio; }
    QWidget* controle(const QString& campo) const;
    // CRP_ + the exercise (four digits) + the month of the proof-of-life date + _00000.PDF.
    static QString NomeCRP(const QString& exercicio, const QString& dataProvaVida);

protected:
    void showEvent(QShowEvent* e) override;

private:
    TDMRN& m_rn;
    VinculoCampos* m_vinculo = nullptr;
    AnexosRN* m_anexos = nullptr;
    QTabWidget* m_internas = nullptr;
    QLineEdit* m_exercicio = nullptr;
    QLineEdit* m_provaVida = nullptr;
};

} // namespace orvek::entry
