#pragma once
// Public-debt register (12.01): one row per debt with its law, amounts, instalments and
// counterpart. Which fields a debt needs depends on its court debt-type code: leaving the type
// enables, empties and requires them; the "Contrato/Título" choice does the same for the contract
// and the initial number.
#include "app/ui/cadastro/frmcadastroprev.h"

#include "app/ui/frmpesquisarbase.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class QLineEdit;
class QRadioButton;
class QGroupBox;
class QToolButton;

namespace orvek::app {
class TFDQuery;
}

namespace orvek::entry {

class VinculoCampos;

// The contract lookup: contracts (TipoPesqContrato 1) or the amendments of one contract,
// filtered as the user types by code or object (term or description).
class TFrmLocContrato : public app::TFrmPesquisarBase
{
    Q_OBJECT
public:
    explicit TFrmLocContrato(app::TFDConnection& conn, QWidget* parent = nullptr);
    ~TFrmLocContrato() override;

    int TipoPesqContrato = 1;
    QString CodPesqContrato;
    app::TClientDataSet* CdsContratos = nullptr;
    QLineEdit* EdPesquisa = nullptr;
    // Opens the list of the chosen mode.
    void abre();

private:
    void filtra(const QString& texto);
    std::unique_ptr<app::TFDQuery> m_query;
};

using FuncaoPesquisaContrato = std::function<LinhaPesquisa(QWidget* dono)>;
FuncaoPesquisaContrato& PesquisaContratoDivida();

class TFrmDividaPublica : public TFrmCadastroPrev
{
    Q_OBJECT
public:
    TFrmDividaPublica(app::TClientDataSet& cds, app::TFDConnection& conn, std::function<QString()> pastaAplic,
                      std::function<bool()> dividaIntegrada, QWidget* parent = nullptr);

    // The type in its two forms: blanks removed ("11", "99") and left-filled to two ("1" -> "01").
    static QString TipoSemEspacos(const QString& tipo);
    static QString TipoComZeros(const QString& tipo);

    QLineEdit* edit(const QString& campo) const { return m_edits.value(campo); }
    QRadioButton* opcaoContrato(const QString& valor) const;
    // The type field was left: the reference check and the type rules.
    void saidaTipo();
    void aplicaRegrasTipo();
    void aplicaRegrasContrapartida();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool verifica();
    void habilita(const QString& campo, bool sim, bool esvazia);
    void pesquisaInterna(const QString& titulo, const QString& arquivo, const QString& coluna, const QString& campo);
    // Whether a court table file of the court program's folder holds a code in a column.
    std::function<bool(const QString&)> interna(const QString& arquivo, const QString& coluna) const;

    std::function<QString()> m_pastaAplicFn;
    std::function<bool()> m_integrada;
    QString m_pastaAplic;
    VinculoCampos* m_vinculo = nullptr;
    QHash<QString, QLineEdit*> m_edits;
    QHash<QString, QToolButton*> m_lupas;
    QGroupBox* m_grupo = nullptr;
    QHash<QString, QRadioButton*> m_opcoes;
};

// Registers 12.01 with the manual-entry list.
void RegistraTelaDividaPublica();

} // namespace orvek::entry
