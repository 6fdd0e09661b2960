#pragma once
// Active debt, tax (09.01) and non-tax (09.02): the inscriptions of debt with, for the selected
// inscription, its write-offs ("baixa") and its executions. One window with locking and the
// "!!!" wording; three blocks, each with its own Incluir, Alterar, Excluir and Gravar, only one
// of them edited at a time; BtnFechar closes the window or cancels the block being edited.
// The two screens differ in a few columns, checks and texts, carried by TipoDivida.
#include "app/ui/cadastro/frmcadastroprev.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/fdquery.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QVBoxLayout;

namespace orvek::app {
class TFDConnection;
}

namespace orvek::entry {

class VinculoCampos;

// The revenue lookup (TFrmLocReceita) and the court code-table lookup (TFrmLocInterno over a
// file of the court program's folder), program-wide so that tests answer them; by default they
// show their dialogs modally.
using FuncaoPesquisaReceita = std::function<LinhaPesquisa(QWidget* dono)>;
FuncaoPesquisaReceita& PesquisaReceitaDivida();
using FuncaoPesquisaInterna = std::function<LinhaPesquisa(const QString& titulo, const QString& arquivo, QWidget* dono)>;
FuncaoPesquisaInterna& PesquisaInternaDivida();

enum class TipoDivida { Tributaria, NaoTributaria };

class TFrmInscDiv : public QDialog
{
    Q_OBJECT
public:
    // pastaAplic: the court program's folder (TFrmPrincipalOV8.VerSeTemProgAplic), asked on show.
    TFrmInscDiv(TipoDivida tipo, app::TFDConnection& conn, std::function<QString()> pastaAplic, QWidget* parent = nullptr);
    ~TFrmInscDiv() override;

    TipoDivida tipo() const { return m_tipo; }
    bool tributaria() const { return m_tipo == TipoDivida::Tributaria; }

    // One record block: its dataset, its buttons and the controls its editing unlocks.
    struct Bloco
    {
        std::unique_ptr<app::TFDQuery> query;
        std::unique_ptr<app::TClientDataSet> cds;
        VinculoCampos* vinculo = nullptr;
        QTableView* grade = nullptr;
        QPushButton* incluir = nullptr;
        QPushButton* alterar = nullptr;
        QPushButton* excluir = nullptr;
        QPushButton* grava = nullptr;
        QLineEdit* codigo = nullptr; // the disabled code edit
        QWidget* primeiro = nullptr; // focused on Incluir and Alterar
        QList<QWidget*> travados;    // what the editing of another block locks
        QString nadaAlterar;         // "Não existem registros de ... para alterar!!!"
        QString nadaExcluir;
        QString perguntaExcluir;
        QString falhaExcluir;
        QString sucessoExcluir;
    };
    enum QualBloco { Inscricao = 0, Baixa = 1, Execucao = 2 };
    Bloco& bloco(QualBloco b) { return m_blocos[b]; }
    app::TClientDataSet& inscricoes() { return *m_blocos[Inscricao].cds; }
    app::TClientDataSet& baixas() { return *m_blocos[Baixa].cds; }
    app::TClientDataSet& execucoes() { return *m_blocos[Execucao].cds; }
    app::TClientDataSet* totaisBaixa() { return m_totBaixa.get(); }
    app::TClientDataSet* totaisExecucao() { return m_totExec.get(); }

    // The controls by their names on the form (tests drive them).
    QLineEdit* edit(const QString& nome) const;
    QComboBox* combo(const QString& nome) const;
    QPushButton* btnFechar() const { return m_fechar; }
    // Where leaving a code field opens no lookup: each block's Gravar (which refuses the code)
    // and Fechar.
    QList<const QWidget*> saidasSemPesquisa() const;
    QTabWidget* paginas() const { return m_paginas; }
    // The four total labels of the tax screen ("Total Principal: " ...), empty when absent.
    QString textoTotal(const QString& nome) const;

    // The handlers, as the buttons run them.
    void incluir(QualBloco b);
    void alterar(QualBloco b);
    void excluir(QualBloco b);
    bool grava(QualBloco b);
    void fechar();

    // The revenue code holds no digit (only the mask's points, or nothing).
    static bool ReceitaEmBranco(const QString& codre);

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void montaInscricao(QWidget* painel);
    QVBoxLayout* cabecalhoBloco(QWidget* pagina, Bloco& b, const QString& titulo, const QString& sufixo);
    void montaBaixa(QWidget* pagina);
    void montaExecucao(QWidget* pagina);
    void ligaBotoes(QualBloco b);
    void entraEdicao(QualBloco b, bool novo);
    bool salva(QualBloco b);
    bool validaInscricao();
    bool validaBaixa();
    bool validaExecucao();
    bool inscricaoSelecionadaValida();
    bool falta(bool faltando, const QString& texto, QWidget* foco);
    void atualizaTotais();
    void reabreTotais();
    void descartaTudo();
    bool protegido(const std::function<void()>& f);
    // Lookups and exit checks.
    void pesquisaEntidade();
    void pesquisaReceita();
    void pesquisaModalidade();
    void pesquisaLei();
    void pesquisaPessoa();
    void saidaReceita();
    void saidaModalidade();
    void saidaPessoa();
    // Whether the list the lookup of each code field offers holds the code (in the partition).
    bool entidadeExiste(const QString& codigo);
    bool receitaExiste(const QString& codigo);
    bool modalidadeExiste(const QString& codigo);
    bool pessoaExiste(const QString& codigo);
    // Confirmar on an enabled field holding a code its list lacks: said naming the field, the
    // focus on it, the text left as typed.
    bool foraDaLista(QLineEdit* ed, const QString& rotulo, bool (TFrmInscDiv::*existe)(const QString&));
    void exigeEdicao(app::TClientDataSet& cds);

    TipoDivida m_tipo;
    app::TFDConnection& m_conn;
    std::function<QString()> m_pastaAplicFn;
    QString m_pastaAplic;
    Bloco m_blocos[3];
    // The texts of the edits when Alterar began (none on Incluir).
    QHash<const QLineEdit*, QString> m_textosDaLinha;
    std::unique_ptr<app::TFDQuery> m_qrRec;
    std::unique_ptr<app::TClientDataSet> m_rec;
    std::unique_ptr<app::TFDQuery> m_qrTotBaixa;
    std::unique_ptr<app::TClientDataSet> m_totBaixa;
    std::unique_ptr<app::TFDQuery> m_qrTotExec;
    std::unique_ptr<app::TClientDataSet> m_totExec;
    QLabel* m_descricaoReceita = nullptr;
    QLabel* m_totPrincipal = nullptr;
    QLabel* m_totEncargos = nullptr;
    QLabel* m_totGeral = nullptr;
    QLabel* m_totExecucao = nullptr;
    QTabWidget* m_paginas = nullptr;
    QPushButton* m_fechar = nullptr;
    bool m_mostrado = false;
};

class TFrmInscDivTrib : public TFrmInscDiv
{
    Q_OBJECT
public:
    TFrmInscDivTrib(app::TFDConnection& conn, std::function<QString()> pastaAplic, QWidget* parent = nullptr)
        : TFrmInscDiv(TipoDivida::Tributaria, conn, std::move(pastaAplic), parent)
    {
    }
};

class TFrmInscDivNTrib : public TFrmInscDiv
{
    Q_OBJECT
public:
    TFrmInscDivNTrib(app::TFDConnection& conn, std::function<QString()> pastaAplic, QWidget* parent = nullptr)
        : TFrmInscDiv(TipoDivida::NaoTributaria, conn, std::move(pastaAplic), parent)
    {
    }
};

// The court program's folder as the main form knows it (TFrmPrincipalOV8.VerSeTemProgAplic);
// empty when it has no main form or no folder.
QString PastaAplicDoPrograma();

// Registers 09.01 and 09.02 with the manual-entry list.
void RegistraTelasDivida();

} // namespace orvek::entry
