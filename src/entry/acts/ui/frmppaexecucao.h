#pragma once
// "Lançamento de PPA Execução (Quadrimestral)" (17.01): works out for an entity and a period
// how far each plan action was executed and keeps it in PPAExecucao.XML, where the percents
// may be corrected. Every change rewrites the file at once.
#include "app/packet/datapacket.h"

#include <QDialog>
#include <QList>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace orvek::app {
class TFDConnection;
}

namespace orvek::entry {

class TFrmPPAExecucao : public QDialog
{
    Q_OBJECT
public:
    TFrmPPAExecucao(app::TFDConnection& conn, QWidget* parent = nullptr);
    ~TFrmPPAExecucao() override;

    // The file (RetornaDiretorio("D") + "PPAExecucao.XML" by default).
    std::function<QString()> arquivo;

    QLineEdit* Entidade() const { return m_entidade; }
    QComboBox* ComboPERI() const { return m_periodo; }
    QCheckBox* CheckRefaz() const { return m_refaz; }
    QCheckBox* CheckCriterio() const { return m_criterio; }
    QTableWidget* DBGrid1() const { return m_grade; }
    QPushButton* BtnAltera() const { return m_altera; }
    QPushButton* BtnConfirma() const { return m_confirma; }
    QPushButton* BtnExcluir() const { return m_excluir; }
    QPushButton* BtnFechar() const { return m_fechar; }
    // The edits of the current row: 0..3 codes, 4 value, 5 goal, 6 financial %, 7 physical %.
    QLineEdit* edicao(int i) const { return m_edicoes.at(i); }

    void ComboPERIChange();
    void CheckCriterioClick();
    void BtnAlteraClick();
    void BtnConfirmaClick();
    void BtnExcluirClick();
    void BtnFecharClick();
    // Orders the shown rows by the clicked column's field alone, ascending, and goes to the first.
    void DBGrid1TitleClick(int coluna);

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool protegido(const std::function<void()>& f);
    void mostraLinhas();
    void mostraEdicoes(int linha); // the edits show that shown row
    void FinalizaEdicao();
    // Writes the file and reads it again; the current row stays current (linhaFica: it was not deleted).
    void salva(bool linhaFica = true);
    int linhaAtual() const; // index into the packet; -1 when none

    app::TFDConnection& m_conn;
    DataPacket m_pacote;
    QList<int> m_visiveis; // packet rows of the entity and period shown
    QLineEdit* m_entidade = nullptr;
    QPushButton* m_locEmpresa = nullptr;
    QComboBox* m_periodo = nullptr;
    QCheckBox* m_refaz = nullptr;
    QCheckBox* m_criterio = nullptr;
    QTableWidget* m_grade = nullptr;
    QList<QLineEdit*> m_edicoes;
    QPushButton* m_excluir = nullptr;
    QPushButton* m_altera = nullptr;
    QPushButton* m_confirma = nullptr;
    QPushButton* m_fechar = nullptr;
    bool m_editando = false;
    int m_ordem = -1; // column the rows are ordered by; -1: the file's index fields
};

} // namespace orvek::entry
