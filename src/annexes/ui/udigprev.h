#pragma once
// "Digitação do Anexo VII - RPPS" and "Digitação do Anexo VIII - RGPS INSS": per entity and month
// the employer's and the employees' contributions of four groups. The opening balances are
// typed for January only; values 4 and 8 follow 1 + 2 - 3 and 5 + 6 - 7; after a save the
// balances of the entity's year are carried forward; "Preencher Valores Automaticamente" fills
// the month from the ledger. The configuration screen keeps the withholding accounts.
#include "app/ui/cadastro/frmcadastroprev.h"

#include <QDialog>
#include <QHash>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TdmAnexos;

namespace orvek::entry {
class VinculoCampos;
}

class TFrmDigPrev : public orvek::entry::TFrmCadastroPrev
{
    Q_OBJECT
public:
    // tipo "VII" or "VIII".
    TFrmDigPrev(const QString& tipo, TdmAnexos* anexos, QWidget* parent = nullptr);

    const QString& tipo() const { return m_tipo; }
    QLineEdit* DBMES = nullptr;
    QLineEdit* DBEdit2 = nullptr;
    QLabel* LABELEMPRESA = nullptr;
    QPushButton* btnPreencheAuto = nullptr;
    QPushButton* btnConfig = nullptr;
    QPushButton* RzBitBtn1 = nullptr;
    // The value edits by column ("ED_VALOR1").
    QLineEdit* valor(const QString& coluna) const { return m_valores.value(coluna); }

    void DBMESExit();
    // Leaving value n of a group: 1-3 recompute 4, 5-7 recompute 8 (annex VIII: also leaving
    // value 4 of Demais Segurados).
    void ValorExit(int grupo, int n);
    void btnPreencheAutoClick();
    // The criteria lines of the automatic fill, as the observation window shows them.
    QStringList LinhasCriterios() const;
    void RzBitBtn1Click();
    void btnConfigClick();

private:
    bool verificaMes();
    void rolaSaldos();
    void entidadeSaida();

    QString m_tipo;
    TdmAnexos* m_anexos;
    orvek::entry::VinculoCampos* m_vinculo = nullptr;
    QHash<QString, QLineEdit*> m_valores;
};

class TFrmDigPrevConfig : public QDialog
{
    Q_OBJECT
public:
    TFrmDigPrevConfig(const QString& tipo, TdmAnexos* anexos, QWidget* parent = nullptr);
    ~TFrmDigPrevConfig() override;

    QLineEdit* EdEntidade = nullptr;
    QPushButton* LocEntidade = nullptr;
    QLabel* LbEntidade = nullptr;
    QComboBox* CbTipo = nullptr;
    QLineEdit* EdExtra = nullptr;
    QPushButton* LocExtra = nullptr;
    QLabel* LbExtra = nullptr;
    QPushButton* BtnConfirma = nullptr;
    QPushButton* BtnFechar = nullptr;
    QTableView* DBGrid1 = nullptr;

    void FormShow();
    void EdEntidadeExit();
    void LocEntidadeClick();
    void EdExtraExit();
    // "Pesquisar Ficha Extra": the entity's extra-budget accounts 9000 to 9999.
    void LocExtraClick();
    // Copies the list's current row into the edits; the table is not changed.
    void DBGrid1DblClick();
    void BtnConfirmaClick();
    // Deletes the list's current row (the grid's Ctrl+Delete).
    void ExcluiLinha();
    orvek::app::TClientDataSet& dataSet();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct Cadeia;
    QString m_tipo;
    TdmAnexos* m_anexos;
    std::unique_ptr<Cadeia> m_cadeia;
};
