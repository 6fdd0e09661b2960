#pragma once
// "Anexos do ZOV - EV": the court's printed annexes. The user picks one of the 34 items, the
// month (and, for five annexes, an end month), consolidated or one entity, and prints it,
// defines the signatures, opens the entry screen of the annexes kept in supplementary tables,
// or the manager of the stored layouts of the item's report. The main menu opens it as the
// single maximised MDI child.
#include <QStringList>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class TdmAnexos;

namespace orvek::app {
class TClientDataSet;
class TFDConnection;
} // namespace orvek::app

namespace orvek::relatorio {
class TRelatorio;
}

struct ContextoFrmAnexos
{
    TdmAnexos* anexos = nullptr;
    orvek::app::TFDConnection* conexao = nullptr;
    // TDM.VerificaAssinatura: true to print, false when the user chose to define them now.
    std::function<bool(const QString& CodEMP)> verificaAssinatura;
    // The signature packet, on the entity's row after the check (TDM.CdsAssinatura).
    orvek::app::TClientDataSet* assinatura = nullptr;
    // The signature window for an entity code (TFDefineAssina), modal.
    std::function<void(const QString& VarCodEMP, QWidget* dono)> defineAssinaturas;
    // An item's entry screen (annex number, or "VII"/"VIII"); false when it has none.
    std::function<bool(const QString& romano, QWidget* dono)> abreDigitacao;
    // The report-layout manager for an item's report (TFRelatorio), modal.
    std::function<void(orvek::relatorio::TRelatorio& relatorio, QWidget* dono)> gerenciaLayout;
};

ContextoFrmAnexos ContextoFrmAnexosDoTDM();

class TFrmAnexos : public QWidget
{
    Q_OBJECT
public:
    explicit TFrmAnexos(ContextoFrmAnexos contexto, QWidget* parent = nullptr);

    // The captions of the 34 items, in list order.
    static const QStringList& Itens();

    QGroupBox* GroupMES = nullptr;
    QComboBox* EdtMes = nullptr;
    QLabel* LbMesAte = nullptr;
    QComboBox* EdtMesAte = nullptr;
    QGroupBox* RgEntidade = nullptr;
    QRadioButton* RbConsolidado = nullptr;
    QRadioButton* RbEntidade = nullptr;
    QLineEdit* EdtEmpresa = nullptr;
    QPushButton* LocEmpresa = nullptr;
    QLabel* NomeEmpresa = nullptr;
    QCheckBox* CheckSoAnalitica = nullptr;
    QCheckBox* CheckUltimoDia = nullptr;
    QPushButton* btnDigita = nullptr;
    QPushButton* btnAssinaturas = nullptr;
    QPushButton* btnLayout = nullptr;
    QListWidget* CheckAnexos = nullptr;
    QLabel* LabAnexoIX = nullptr;
    QPushButton* btnImprimir = nullptr;
    QPushButton* RzBitBtn3 = nullptr;

    // Filled by "Imprimir".
    QString CodEMP;
    QString MesATU;
    QString MesATE;

    void SelecionaItem(int item);
    void CheckAnexosClickCheck();
    void RgEntidadeClick();
    void EdtEmpresaExit();
    void LocEmpresaClick();
    void btnAssinaturasClick();
    void BtnImprimirClick();
    void BtnDigitaClick();
    // "Layout": the layout manager of the selected item's report.
    void BtnLayoutClick();
    // The report of an item whose print takes the stored default layout; nullptr for the
    // items printed only with their built-in layout (or without the annex module).
    orvek::relatorio::TRelatorio* RelatorioDoItem(int item) const;
    // Runs the print of an item for the gathered options.
    void ExecutaItem(int item);

private:
    int selecionado() const;
    static orvek::relatorio::TRelatorio* relatorioDoItem(TdmAnexos& anexos, int item);

    ContextoFrmAnexos m_ctx;
};

// Registers the annex screens: the main menu's "Anexos" and the justification screen of the
// manual-entry list.
void RegistraTelasAnexos();
