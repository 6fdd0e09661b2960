#pragma once
// The bidding-plan screens: the plans (14.03), their situations (14.04), the documents of each
// situation (14.05) and the bids that resulted from a plan (14.06). All four repeat the plan's
// six key fields (entity, number, year, modality, publication date, initial situation).
#include "entry/acts/proclicitplan.h"
#include "app/ui/cadastro/frmcadastroprev.h"

#include "app/dataset/datasetmodel.h"
#include "docflow/anexodigital.h"

#include <QHash>
#include <QString>

#include <functional>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QFormLayout;
class QTableView;
class TdmIntegra;

namespace orvek::entry {

class AnexosRN;
class VinculoCampos;

// What the plan screens and the miscellaneous documents share: fields bound to the row, their
// PDFs, the plan key, warnings that stop a save.
class TFrmCadastroCampos : public TFrmCadastroPrev
{
    Q_OBJECT
public:
    TFrmCadastroCampos(app::TClientDataSet& cds, app::TFDConnection& conn, QWidget* parent);

    QLineEdit* edit(const QString& campo) const { return m_edits.value(campo); }
    QComboBox* combo(const QString& campo) const { return m_combos.value(campo); }
    QAbstractButton* botao(const QString& nome) const { return m_botoes.value(nome); }
    AnexosRN* anexos() const { return m_anexos; }

protected:
    QLineEdit* campoTexto(QFormLayout* f, const QString& campo, const QString& rotulo, bool ehData = false);
    QComboBox* campoLista(QFormLayout* f, const QString& campo, const QString& rotulo, const ListaCodigos& lista);
    // A lookup button beside a field (usable in edit mode only).
    QAbstractButton* botaoLateral(QFormLayout* f, QLineEdit* ed, const QString& rotulo, const QString& nome);
    // The six plan key fields, with the entity lookup; a plan lookup button after Ano when asked.
    void montaChavePlano(QFormLayout* f, bool comPesquisaPlano, const QString& rotuloSituacao);
    // A PDF row: the name edit of config.colunaNome, choose and view buttons, its court name
    // rule. The first one decides the file-service connection (integra) of the screen.
    TAnexoDigital& montaArquivo(QFormLayout* f, const QString& rotulo, TdmIntegra* integra, const TAnexoConfig& config,
                                std::function<QString()> formaNome,
                                const QString& botaoEscolhe = QStringLiteral("sbArqDigital"),
                                const QString& botaoVer = QStringLiteral("vsArqDigital"));
    // The plan's own PDF row (plan, situation): court name prefix + year, month of publication
    // and plan number.
    TAnexoDigital& montaArquivoPlano(QFormLayout* f, const QString& prefixo, TdmIntegra* integra);
    // Name, header, list columns and whether a double-click alters.
    void iniciaTela(const QString& nome, const QString& titulo, bool duploCliqueAltera,
                    const QList<app::DataSetColumn>& colunas);
    // Incluir focuses the entity; Alterar locks the plan key.
    void entraEdicaoChave(bool novoRegistro);
    // The attachment settings of the plan family (folder ZOVEV_PDF, name in NOMEARQ, no size limit).
    static TAnexoConfig anexoPlano(bool usaServico);
    // The plan lookup over the typed entity; copies the six key values.
    void pesquisaPlano(QWidget* focoDepois);
    // Leaving the initial situation: warns when no plan has the key on the screen.
    void testaPlano();

    // A warning that stops the save (focus on the control).
    static bool recusa(const QString& texto, QWidget* foco);
    bool vazio(const QString& campo) const;
    // The row's court PDF name (NOMEARQ) can go to the court: a file name no other row of the
    // table carries in the partition (the run writes the plan documents' PDFs of every entity
    // into one folder); else a warning.
    bool nomePdfAceito(const QString& tabela);
    // Checks 1 to 6 of every plan screen.
    bool checaChavePlano();
    // "Lançamento duplicado!!!": drops the new row and starts a blank one, so that what the user
    // types next cannot land on the stored row the list shows after the drop.
    void recusaDuplicado(QWidget* foco);
    bool novo() const;

    // Shows the caption's integration suffix (screens whose PDFs may go to the service) and
    // the row.
    void showEvent(QShowEvent* e) override;

    QList<QWidget*> m_chaves; // disabled while a row is altered
    VinculoCampos* m_vinculo = nullptr;
    AnexosRN* m_anexos = nullptr;
    QHash<QString, QLineEdit*> m_edits;
    QHash<QString, QComboBox*> m_combos;
    QHash<QString, QAbstractButton*> m_botoes;
    bool m_comServico = false;
};

// 14.03: the plans, one PDF each (PLICP_AAAAMM_99999.PDF).
class TfrmProcLicitPlan : public TFrmCadastroCampos
{
    Q_OBJECT
public:
    TfrmProcLicitPlan(TdmProcLicitPlan& dm, app::TFDConnection& conn, TdmIntegra* integra = nullptr,
                      QWidget* parent = nullptr);
    // Leaving Situação: a plan already stored with the key on the screen is refused.
    void ComboSituacaoExit();

private:
    bool duplicado();
};

// 14.04: the later situations of a plan (PLICPS_AAAAMM_99999.PDF).
class TfrmProcLicitPlanSituacao : public TFrmCadastroCampos
{
    Q_OBJECT
public:
    TfrmProcLicitPlanSituacao(TdmProcLicitPlanSituacao& dm, app::TFDConnection& conn, TdmIntegra* integra = nullptr,
                              QWidget* parent = nullptr);
    // Leaving "Situação - Inicial": warns when the plan is not stored.
    void ComboSituacaoExit();
    // Leaving "Situação - Atual": the duplicate test and the field the situation requires.
    void ComboSitPlanejamentoExit();

private:
    bool duplicado();
    void dependentes(bool focaAtivo);
};

// 14.05: the documents of the situation chosen in the upper grid; PDFs in the database only.
class TfrmProcLicitPlanDocumento : public TFrmCadastroCampos
{
    Q_OBJECT
public:
    TfrmProcLicitPlanDocumento(TdmProcLicitPlanSituacao& dm, app::TFDConnection& conn, std::function<QString()> pastaAplic,
                               QWidget* parent = nullptr);
    QComboBox* TipoDocumento() const { return m_tipo; }
    QTableView* GradeSituacoes() const { return m_gradeSit; }
    // Shows the current document's type in the list.
    void mostraTipo();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void carregaTipos();

    TdmProcLicitPlanSituacao& m_dm;
    std::function<QString()> m_pastaAplicFn;
    QComboBox* m_tipo = nullptr;
    QTableView* m_gradeSit = nullptr;
};

// 14.06: the bids (CADLIC) that resulted from a plan.
class TfrmProcLicitPlanCadLic : public TFrmCadastroCampos
{
    Q_OBJECT
public:
    TfrmProcLicitPlanCadLic(TdmProcLicitPlanCadLic& dm, app::TFDConnection& conn, QWidget* parent = nullptr);
    QLabel* TextoLicitacao() const { return m_licitacao; }
    // The bid test: names the bid of the typed number, or warns.
    void dbNumLicExit();
    void ComboSituacaoExit();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void pesquisaLicitacao();
    QLabel* m_licitacao = nullptr;
};

// Registers 14.03 to 14.06 with the manual-entry list.
void RegistraTelasProcLicitPlan();

} // namespace orvek::entry
