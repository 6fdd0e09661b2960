#pragma once
// The investments report's selection: an investment-number range, a period and the listing or
// the summary. It stays open after printing.
#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace orvek::app {
class TFDConnection;
}

namespace orvek::entry {

class TDmInvestimentos;

class TFrmSelInvestimentos : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmSelInvestimentos(TDmInvestimentos& dm, QWidget* parent = nullptr);

    QLineEdit* edNumDe() const { return m_numDe; }
    QLineEdit* edNumAte() const { return m_numAte; }
    QLineEdit* edDatDe() const { return m_datDe; }
    QLineEdit* edDatAte() const { return m_datAte; }
    QRadioButton* rbResumo() const { return m_resumo; }
    // "Imprimir": the four edits as they show (blank positions as spaces) and "L" or "R".
    void imprimir();
    void pesquisaNumero(QLineEdit* destino);

private:
    TDmInvestimentos& m_dm;
    QLineEdit* m_numDe = nullptr;
    QLineEdit* m_numAte = nullptr;
    QLineEdit* m_datDe = nullptr;
    QLineEdit* m_datAte = nullptr;
    QRadioButton* m_resumo = nullptr;
};

// "Imprimir" of the investment screens: the selection dialog, modal, over the start-up data
// module (or one of its own when the program made none) on the screen's connection.
void AbreRelacaoInvestimentos(app::TFDConnection* conn, QWidget* dono);

} // namespace orvek::entry
