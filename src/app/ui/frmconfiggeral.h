#pragma once
// The general settings screen "Configurações Gerais" (window caption "TCE MT - APLIC"): court
// options of the client row, the court program's folder, the journal date of the initial load,
// the reallocation month and the sequence counters. The main form shows it modally:
//
//   AbreConfiguracoesGerais(this, {});        // the program's connection, client row and folders
#include "app/settings/configgeral.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class TEvDateEdit;

namespace orvek::app::ui {

class TituloGradiente;

class TFrmGeral : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmGeral(const ContextoConfiguracoes& contexto, QWidget* parent = nullptr);
    ~TFrmGeral() override;

    // Handlers, named as the screen's.
    void FormShow();
    void BtnConfirmaClick();
    void BtnAtualizarClick();
    void EdDtTempExit();
    void sbClick();
    void RdNivelDetalhaClick();
    void btnLimpaRemanejClick();
    void BtnFecharClick();

    // Folder dialog "Local do Sistema Aplic": the chosen folder, empty when cancelled. Tests answer it.
    std::function<QString(const QString& inicio)> escolherPasta;

    ConfiguracoesGerais& configuracoes() { return *m_cfg; }

    // Controls.
    TituloGradiente* Titulo = nullptr;
    QTabWidget* Page = nullptr;
    std::array<QButtonGroup*, 6> grupos{}; // RdNivelDetalha, RdNumeroContrato, RdNumeroLicitacao,
                                           // RdComRegistro, RdComAssinatura, RdVerificaRecDes
    QComboBox* ComboDataMov = nullptr;
    QLineEdit* EdAnoInscricao = nullptr;
    QLineEdit* EdtAplic = nullptr;
    QToolButton* sb = nullptr;
    QLabel* LbRemanejamento = nullptr;
    QComboBox* cbMesRemanejamento = nullptr;
    QPushButton* btnLimpaRemanej = nullptr;
    std::array<QCheckBox*, 5> ck{}; // CkContrato, CkPublicacao_Contrato, CkContrato_Fiscal,
    std::array<QLineEdit*, 5> ed{}; // CkContrato_Acompanhamento, CkParticipante and their boxes
    TEvDateEdit* EdDtTemp = nullptr;
    QLineEdit* edSeq = nullptr;
    QPushButton* BtnAtualizar = nullptr;
    QPushButton* BtnConfirma = nullptr;
    QPushButton* BtnFechar = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QWidget* abaOpcoes();
    QWidget* abaSequencias();
    QWidget* abaDiversos();
    OpcoesGerais lidas() const;

    std::unique_ptr<ConfiguracoesGerais> m_cfg;
    bool m_mostrado = false;
};

// Creates the screen for one modal display and frees it afterwards. False when the settings
// cannot be reached (the reason is shown).
bool AbreConfiguracoesGerais(QWidget* dono, const ContextoConfiguracoes& contexto = {});

} // namespace orvek::app::ui
