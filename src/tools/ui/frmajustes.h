#pragma once
// "Aplic - TCE MT" — " Atualizações para o LANCAMENTO_CONTABIL_DIARIO_TCE.XML": the
// corrections of the court ledger of one entity and period before the journal file is
// generated, and the court's rule checks after them. Opened modally by the main
// menu's "Atualizar Lcto Contábil".
#include "tools/ajustesdiario.h"

#include <QDialog>

#include <functional>
#include <memory>

class IBaseGeracao;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fb {
class Attachment;
}
namespace orvek::app {
class TDM;
}

namespace orvek::tools {

struct ContextoAjustes
{
    fb::Attachment* conexao = nullptr;                     // the exercise database
    std::function<QString()> exercicio;                    // CADCLI.MEXER, re-read at each run
    std::function<QString(const QString& alias)> particao; // " AND A.DB = 1 "; none when empty
    // Opens a rule window (rule, first and last day "DD.MM.YYYY", entity, its text);
    // the program's own TFrmValidacoes when empty.
    std::function<void(const QString&, const QString&, const QString&, const QString&, const QString&)> abreValidacao;
};

class TFrmAjustes : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmAjustes(ContextoAjustes contexto, QWidget* parent = nullptr);
    ~TFrmAjustes() override;

    void FormShow();
    void ComboTIPOChange();
    // The generator's current value into EdSequencia.
    void SEQ_SAGRES_ATUAL();
    void BtnConfirmaClick();

    QComboBox* ComboTipoENT = nullptr;
    QComboBox* ComboTIPO = nullptr;
    QComboBox* CbMes = nullptr;
    QCheckBox *CkCon90 = nullptr, *CkEvento5R006 = nullptr, *CkIndep = nullptr, *CkDivergentes = nullptr,
              *CkInscricao = nullptr, *CkTipoContrato = nullptr, *Ck12_03 = nullptr, *CkDecreto = nullptr,
              *CkCon70 = nullptr, *CkCon71 = nullptr, *CkAti081 = nullptr, *CkCon757 = nullptr, *CkCon86 = nullptr;
    QLabel* LbNumero = nullptr;
    QLineEdit* EdNumero = nullptr;
    QLabel* LbSequencia = nullptr;
    QLineEdit* EdSequencia = nullptr;
    QPushButton* btnConfirma = nullptr;
    QPushButton* btnFechar = nullptr;
    qint64 viSequenciaAtual = 0;

protected:
    void showEvent(QShowEvent* e) override;

private:
    ContextoAjustes m_ctx;
    std::unique_ptr<IBaseGeracao> m_base;
    bool m_mostrado = false;
};

// The screen over the program's main data module.
void AbreAjustesDoPrograma(app::TDM* dm, QWidget* pai);

} // namespace orvek::tools
