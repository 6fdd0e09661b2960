#pragma once
// The report-layout manager: the layouts of one report kept in RB_RELATORIOS (folder 0, the
// owner form and the report component, in name order), a preview of the selected one, and the
// operations on them: add from the built-in layout, edit, delete, rename, copy, choose the
// default, back to the built-in layout, write to and read from a layout file.
//
// "Alterar" opens the layout designer (udesenhalayout.h: the bands and their elements, with the
// page drawn beside them); a layout the report layer's reader refuses is never stored. Layouts delivered with the system (CHAVE_NORVALIS set) cannot be edited,
// renamed or deleted here; their copies can. Every change is saved at once in its own
// transaction (or the one already open); a refused save is rolled back, reported through the
// error translation and stays pending, so "Ok" can send it again.
#include "app/dataset/clientdataset.h"
#include "app/dataset/fdquery.h"
#include "app/relatorio/modelo.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QMenu;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;
class QStatusBar;
class QTableWidget;

namespace orvek::relatorio {
class TRelatorio;
}

class TFRelatorio : public QDialog
{
    Q_OBJECT
public:
    explicit TFRelatorio(orvek::app::TFDConnection* conexao, QWidget* parent = nullptr);
    ~TFRelatorio() override;

    // Set before the window is shown: the owner form in upper case and the live report whose
    // layouts are kept (its built-in layout is the source of "Incluir" and "Original").
    QString Formulario;
    orvek::relatorio::TRelatorio* Relatorio = nullptr;

    QLabel* LbSelecione = nullptr;
    QTableWidget* Lista = nullptr;
    QPrintPreviewWidget* Visualizador = nullptr;
    QPushButton* BtnZoomMais = nullptr;
    QPushButton* BtnZoomMenos = nullptr;
    QStatusBar* Status = nullptr;
    QPushButton* BtnIncluir = nullptr;
    QPushButton* BtnAlterar = nullptr;
    QPushButton* BtnExcluir = nullptr;
    QPushButton* BtnOpcoes = nullptr;
    QMenu* MenuOpcoes = nullptr;
    QPushButton* BtnPadrao = nullptr;
    QPushButton* BtnOriginal = nullptr;
    QPushButton* BtnAjuda = nullptr;
    QPushButton* BtnCancelar = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnSair = nullptr;

    // The dialogs the window asks through; replaceable in tests.
    // A line of text (title, label, initial text, at most `maximo` characters); nothing when cancelled.
    std::function<std::optional<QString>(const QString& titulo, const QString& rotulo, const QString& inicial, int maximo)> pedeTexto;
    // The layout in the designer window; returns the layout as the user left it.
    std::function<orvek::relatorio::LayoutRelatorio(const QString& nome, const orvek::relatorio::LayoutRelatorio& layout)> editaLayout;
    // Save and open dialogs: the file chosen, empty when cancelled.
    std::function<QString(const QString& proposto)> arquivoParaSalvar;
    std::function<QString()> arquivoParaAbrir;
    // The help file's folder (the executable's, with a final separator) and the viewer.
    QString pastaAjuda;
    std::function<void(const QString& arquivo, const QString& topico)> abreAjuda;

    // The list from the store (also on show); no row selected.
    void Carrega();
    // The selected row of the list (-1: none); selecting loads its layout and previews it.
    int selecionado() const;
    void Seleciona(int linha);

    void BtnIncluirClick();
    void BtnAlterarClick();
    void BtnExcluirClick();
    void BtnPadraoClick();
    void BtnOriginalClick();
    void RenomearClick();
    void CopiarClick();
    void SalvarArquivoClick();
    void CarregarArquivoClick();
    void BtnAjudaClick();
    void BtnCancelarClick();
    void BtnOkClick();

    orvek::app::TClientDataSet& dados() { return m_cds; }

    // The file name "Salvar em Arquivo" proposes for a layout name: without , . : / * - ´ " ( )
    // [ ] { } |, followed by ".RTM" ("Anexo I - 2026/03" -> "Anexo I  202603.RTM").
    static QString NomeArquivoProposto(const QString& nome);

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool chaveSistema() const;
    bool recusaComChave(const QString& primeiraLinha);
    std::optional<QString> pedeNome(const QString& rotulo, const QString& inicial);
    bool exigeSelecao();
    // Saves the pending changes (post, transaction, apply; rollback and the error translation on
    // failure). True when saved.
    bool grava();
    void novaLinha(const QString& nome, const QByteArray& layout);
    // PADRAO "S" on the list row `escolhido` and "N" on every other (-1: on all of them).
    void marcaPadrao(int escolhido);
    void preencheLista();
    void limpaVisualizacao(const QString& status = QString());
    void visualiza();
    // Positions the dataset on the list row; false when the list row has no dataset row.
    bool posiciona(int linha);

    orvek::app::TFDConnection* m_conexao;
    orvek::app::TFDQuery m_query;
    orvek::app::TClientDataSet m_cds{QStringLiteral("cdsRelatorios")};
    QPrinter* m_printer = nullptr;
    bool m_mostraPrevia = false;
    bool m_carregado = false;
};

// Opens the manager for a report of a form (modal, freed on return). The report prints with its
// stored default layout afterwards, as before.
void AbreGerenciadorLayout(orvek::app::TFDConnection* conexao, const QString& formulario,
                           orvek::relatorio::TRelatorio& relatorio, QWidget* dono);
