// "Relacionar PDF": attaches the court's PDF to records of the accounting product that have no
// data-entry screen here (agreements, amendments, commissions, programmes and the documents of
// bank accounts). One page per kind, chosen in CbTipoArquivo and listed by "Buscar"; a double
// click on a row opens its edit panel with the attachment field. Opened by the manual-entry
// code "28.00 - Relacionar PDF" (AbreRelacionarPDF), created for one use, modal, freed.
#pragma once

#include "docflow/anexodigital.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class TdmIntegra;

namespace orvek::app {
class DataSetModel;
class TFDConnection;
class TFDQuery;
class TClientDataSet;
} // namespace orvek::app

// Where the screen takes its connection, integration module and exercise from (the main data
// module and the program's integration module by default).
struct TRelacionarPDFContexto
{
    orvek::app::TFDConnection* conexao = nullptr;
    TdmIntegra* integra = nullptr;
    std::function<QString()> exercicio; // MEXER of the partition's client row, read at each use
};

class TFrmRelacionarPDF : public QDialog
{
    Q_OBJECT
public:
    // The pages, in tab order.
    enum Pagina { Convenio, ConvenioAditivo, Comissao, Programa, Programa2026, EncerraConta, ExtratoConta, ReativaConta };

    explicit TFrmRelacionarPDF(QWidget* owner = nullptr, TRelacionarPDFContexto contexto = {});
    ~TFrmRelacionarPDF() override;

    // --- what the user does (also reached by the buttons) ------------------------------------
    void MudaTipo(int indice); // CbTipoArquivo: index of the kinds' list
    void Buscar();
    void IniciaEdicao(Pagina p, int linha);
    void EscolherArquivo(Pagina p);
    void Visualizar(Pagina p);
    void Confirmar(Pagina p);
    void Cancelar(Pagina p);

    // --- for the screen's users and tests -----------------------------------------------------
    QComboBox* CbTipoArquivo() const { return FCbTipoArquivo; }
    QLineEdit* EdtPesquisa() const { return FEdtPesquisa; }
    QTabWidget* Abas() const { return FAbas; }
    QTableView* grade(Pagina p) const;
    QWidget* painel(Pagina p) const;
    QLineEdit* campoNome(Pagina p) const;
    QLineEdit* campoDataReativacao() const;
    orvek::app::TClientDataSet* lista(Pagina p) const;
    orvek::app::TClientDataSet* edicao(Pagina p) const;
    TAnexoDigital* anexo(Pagina p) const;
    // The page "Buscar" shows for the kind (the programmes' page by the exercise).
    Pagina paginaDoTipo(int indice) const;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct Pag;
    Pag& pag(Pagina p) const;
    void criaPagina(Pagina p, const QString& titulo, const QString& sql, const QList<QPair<QString, QString>>& colunas,
                    const QList<QPair<QString, QString>>& identificacao, bool usaServico);
    void regrasDeNome(Pag& g);
    void mostraValores(Pag& g);
    void fechaEdicao(Pag& g);
    void reabreLista(Pag& g);
    bool contaBancaria(Pagina p) const { return p == EncerraConta || p == ExtratoConta || p == ReativaConta; }
    QString exercicio() const;
    void erro(const std::exception& e);

    TRelacionarPDFContexto FContexto;
    QComboBox* FCbTipoArquivo;
    QLabel* FLblPesquisa;
    QLineEdit* FEdtPesquisa;
    QTabWidget* FAbas;
    QString FLegenda;
    std::vector<std::unique_ptr<Pag>> FPaginas;
};

// The manual-entry code of the screen.
inline constexpr const char* kCodigoRelacionarPDF = "28.00";
// Creates the screen for one use, shows it modally and frees it.
void AbreRelacionarPDF(QWidget* owner = nullptr);
