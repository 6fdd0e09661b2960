#pragma once
// Two small screens of the officials group: the remuneration fixed by law for each type of
// official (11.02) and the debt balances declared for an activity period (11.05).
#include "app/ui/cadastro/frmcadastroprev.h"

#include <QHash>
#include <QString>

#include <functional>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class TdmIntegra;

namespace orvek::entry {

class AnexosRN;
class VinculoCampos;

class TFrmRemResp : public TFrmCadastroPrev
{
    Q_OBJECT
public:
    TFrmRemResp(app::TClientDataSet& cds, app::TFDConnection& conn, std::function<QString()> pastaAplic,
                QWidget* parent = nullptr);
    QLineEdit* edit(const QString& campo) const { return m_edits.value(campo); }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void pesquisaTipo();

    std::function<QString()> m_pastaAplicFn;
    QString m_pastaAplic;
    VinculoCampos* m_vinculo = nullptr;
    QHash<QString, QLineEdit*> m_edits;
};

class TFrmRespDiv : public TFrmCadastroPrev
{
    Q_OBJECT
public:
    TFrmRespDiv(app::TClientDataSet& cds, app::TFDConnection& conn, QWidget* parent = nullptr);
    QLineEdit* edit(const QString& campo) const { return m_edits.value(campo); }

private:
    void pesquisaAtividade();

    VinculoCampos* m_vinculo = nullptr;
    QHash<QString, QLineEdit*> m_edits;
};

// 11.03: when an official starts, ends or stays in a function in an organ, whether he or she
// authorises expenditure, and the act's PDF (RESPPA_AAAAMM_00000.PDF).
class TFrmRespAtiv : public TFrmCadastroPrev
{
    Q_OBJECT
public:
    TFrmRespAtiv(app::TClientDataSet& cds, app::TFDConnection& conn, std::function<QString()> pastaAplic,
                 QWidget* parent = nullptr, TdmIntegra* integra = nullptr);
    QLineEdit* edit(const QString& campo) const { return m_edits.value(campo); }
    QGroupBox* GrupoAtividade() const { return m_grupo; }
    QList<QRadioButton*> TiposAtividade() const { return m_tipos; }
    QComboBox* Ordenador() const { return m_ordenador; }
    AnexosRN* anexos() const { return m_anexos; }
    // "RESPPA_" + year and month of the date as typed ("0000"/"00" when empty) + "_00000.PDF".
    static QString NomeArquivo(const QString& dataDigitada);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void pesquisaResponsavel();
    void pesquisaTipo();
    void pesquisaOrgao();
    void mostraTipo();

    std::function<QString()> m_pastaAplicFn;
    QString m_pastaAplic;
    VinculoCampos* m_vinculo = nullptr;
    AnexosRN* m_anexos = nullptr;
    QHash<QString, QLineEdit*> m_edits;
    QGroupBox* m_grupo = nullptr;
    QList<QRadioButton*> m_tipos;
    QComboBox* m_ordenador = nullptr;
};

// Registers 11.02, 11.03 and 11.05 with the manual-entry list.
void RegistraTelasRemResp();

} // namespace orvek::entry
