#pragma once
// The monthly social-security screens of the older layouts (menu 06.01-06.05): one window with
// locking, one ZOVEV_PREV* table of the main data module each, the required fields in the
// screen's order and, on the benefit and contribution screens, the law looked up in ZOVEV_LEI.
// One screen class serves the five; each is a row of TelasPrev().
#include "app/ui/cadastro/frmcadastroprev.h"

#include "app/dataset/datasetmodel.h"

#include <QList>
#include <QString>
#include <QStringList>

class QLineEdit;
class QPushButton;

namespace orvek::entry {

class VinculoCampos;

enum class ControlePrev { Texto, Data, Lista, Lei };

struct CampoPrev
{
    QString rotulo;
    QString campo;
    ControlePrev tipo = ControlePrev::Texto;
    QStringList itens;   // drop-down lists store the whole item text
    QString nome;        // the control's name
    QString obrigatorio; // the label of its required-field message; empty: not tested
    int ordemTeste = 0;  // position among the tests (the screens test in their own order)
};

struct TelaPrev
{
    QString classe;
    QString menu;
    QString legenda;
    QString titulo;
    QString cds;             // the chain of the main data module
    QList<CampoPrev> campos; // in tab order, after the entity
    QList<app::DataSetColumn> colunas;
    bool temLei = false;
    bool leiAntesDe = false; // the law check runs before the last required field (contributions)
};

const QList<TelaPrev>& TelasPrev();
const TelaPrev* TelaPrevPorClasse(const QString& classe);

// Whether ZOVEV_LEI holds the law, its number and year compared as numbers ("00012" is 12),
// whatever its entity, in the session's partition.
bool LeiCadastrada(app::TFDConnection& conn, const QString& numero, const QString& ano);

class TFrmPrev : public TFrmCadastroPrev
{
    Q_OBJECT
public:
    TFrmPrev(const TelaPrev& tela, app::TClientDataSet& cds, app::TFDConnection& conn, QWidget* parent = nullptr);

    const TelaPrev& tela() const { return m_tela; }
    QLineEdit* edEmpresa() const { return m_empresa; }
    QWidget* controle(const QString& campo) const;
    void pesquisaLei();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool testa();

    TelaPrev m_tela;
    VinculoCampos* m_vinculo = nullptr;
    QLineEdit* m_empresa = nullptr;
};

// Registers the five screens with the manual-entry list.
void RegistraTelasPrev();

} // namespace orvek::entry
