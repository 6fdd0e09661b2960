#pragma once
// The simple screens of menu 30 (RN 12/2020): two pages, one table of TDMRN each, one
// required-field test and the lookups of a supplier, servant, bank account or budget
// allocation. One screen class serves all twelve; each is a row of TelasRN().
#include "app/ui/cadastro/frmcadastroprev.h"

#include "app/dataset/datasetmodel.h"

#include <QList>
#include <QString>
#include <QStringList>

class QLineEdit;
class QPushButton;

namespace orvek::entry {

class TDMRN;
class VinculoCampos;

enum class ControleRN { Texto, Data, Lista, Memo, Exibe };
// The key a screen's lookup button fills, besides the entity.
enum class BuscaRN { Nenhuma, Fornecedor, Servidor, Conta, Dotacao };

struct CampoRN
{
    QString rotulo;
    QString campo;
    ControleRN tipo = ControleRN::Texto;
    QStringList itens{};   // drop-down lists: the texts shown
    QStringList valores{}; // and the values stored
    QString dica{};
};

struct TelaRN
{
    QString classe;
    QString menu;
    QString titulo;
    QStringList layouts;   // the court files its rows feed, shown on the list page
    QString cds;           // the TDMRN chain
    bool exercicio = true; // the exercise edit and its required test
    QList<CampoRN> campos; // record page, after the entity and the exercise
    QList<app::DataSetColumn> colunas;
    BuscaRN busca = BuscaRN::Nenhuma;
    bool entidadeComCodTce = false; // the entity lookup also fills UG_CODIGO
};

// The twelve screens, in menu order.
const QList<TelaRN>& TelasRN();
const TelaRN* TelaRNPorClasse(const QString& classe);

class TFrmRPPS_RN : public TFrmCadastroPrev
{
    Q_OBJECT
public:
    TFrmRPPS_RN(const TelaRN& tela, TDMRN& rn, app::TFDConnection& conn, QWidget* parent = nullptr);

    const TelaRN& tela() const { return m_tela; }
    QLineEdit* edEmpresa() const { return m_empresa; }
    QLineEdit* edExercicio() const { return m_exercicio; }
    QPushButton* locEmpresa() const { return m_locEmpresa; }
    QPushButton* locBusca() const { return m_locBusca; }
    QWidget* controle(const QString& campo) const;
    void pesquisaBusca();

protected:
    void showEvent(QShowEvent* e) override;

private:
    TelaRN m_tela;
    TDMRN& m_rn;
    VinculoCampos* m_vinculo = nullptr;
    QLineEdit* m_empresa = nullptr;
    QLineEdit* m_exercicio = nullptr;
    QPushButton* m_locEmpresa = nullptr;
    QPushButton* m_locBusca = nullptr;
};

// Builds and lays out the entity edit with its lookup button on a record page.
QWidget* LinhaEntidade(QWidget* pai, QLineEdit** ed, QPushButton** loc);

// Registers the screens of menu 30 with the manual-entry list.
void RegistraTelasRN();

} // namespace orvek::entry
