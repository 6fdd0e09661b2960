#pragma once
// "Lançamento Manual de Leis" (01.01): the law register ZOVEV_LEI on the two-page frame with
// locking. The screen's own chain reads every law; a row is saved and deleted by CODIGO, which
// the database assigns (RETURNING brings it back). Confirmar checks in the screen's order,
// keeps the PDF (row or file service) and, when asked, publishes the law to the portal.
#include "entry/acts/lei.h"
#include "entry/pension/ui/frmcadastroprev.h"

#include "app/dataset/fdquery.h"

#include <QStringList>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class TdmIntegra;

namespace orvek::entry {

class AnexosRN;
class VinculoCampos;

// The screen's record chain, built before the frame that binds to it.
struct CadeiaLeiManual
{
    explicit CadeiaLeiManual(app::TFDConnection& conn);
    app::TFDQuery QrLei;
    app::TClientDataSet CdsLei;
};

class TFrmLeiManual2 : public TFrmCadastroPrev
{
    Q_OBJECT
public:
    TFrmLeiManual2(app::TFDConnection& conn, QWidget* parent = nullptr, TdmIntegra* integra = nullptr);
    ~TFrmLeiManual2() override;

    // The court program's folder (ending in a separator), empty when there is none; by default
    // the main form's check.
    std::function<QString()> pastaAplic;
    // The session user for the portal (TDM.GET_USUARIO by default).
    std::function<QString()> usuario;
    // The file service's download (the integration's facade by default).
    BaixaArquivo baixaArquivo;

    QWidget* controle(const QString& campo) const;
    QLineEdit* edCodigo() const { return m_edCodigo; }
    QPushButton* btnPesquisa() const { return m_btnPesquisa; }
    QPushButton* btnImportar() const { return m_btnImportar; }
    QCheckBox* cbPublicar() const { return m_publicar; }
    AnexosRN& anexos() { return *m_anexos; }
    QStringList itensNatureza() const { return m_itensNatureza; }

    void btnPesquisaClick();
    void BtnImportarClick();
    void AtualizarSequnciadoArquivo1Click();
    // Exits of "Ano Lei" and "Lei Ano Alt.".
    void dbLEI_ANOExit();
    void dbLEI_ANOALTExit();

protected:
    void showEvent(QShowEvent* e) override;

private:
    TFrmLeiManual2(app::TFDConnection& conn, QWidget* parent, TdmIntegra* integra, std::unique_ptr<CadeiaLeiManual> cadeia);
    void chavePorCodigo();
    bool salvaLei();
    void Ajuste_Publicacao();

    std::unique_ptr<CadeiaLeiManual> m_cadeia;
    app::TFDQuery& QrLei;
    app::TClientDataSet& CdsLei;
    app::TFDConnection& m_conn;
    VinculoCampos* m_vinculo = nullptr;
    AnexosRN* m_anexos = nullptr;
    QLineEdit* m_edCodigo = nullptr;
    QPushButton* m_btnPesquisa = nullptr;
    QPushButton* m_btnImportar = nullptr;
    QCheckBox* m_publicar = nullptr;
    QComboBox* m_natureza = nullptr;
    QStringList m_itensNatureza;
};

// Registers the acts screens of this folder with the manual-entry list.
void RegistraTelasAtos();

} // namespace orvek::entry
