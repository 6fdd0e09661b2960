#pragma once
// The one data-entry frame of the pension-fund screens (subsystems 8 and 9). Five families:
//   A  one window with locking, "!!!" wording through the standard dialogs, apply without limit;
//   B  two pages, "!" wording, failures only, everything through ExibeMensagem, apply stops at 1;
//   C  one window with locking, "!" wording in the boxes "Atenção"/"Erro", list re-read after a save;
//   D  two pages with the wording of C;
//   E  two pages with locking, the wording of A.
// A screen builds its controls inside painelRegistro(), names its required fields in screen
// order and, where it has them, its own checks. A row the database refused is discarded when
// the user cancels or closes, so no later save of the shared dataset applies it again.
#include "app/dataset/clientdataset.h"
#include "app/dataset/salvar.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

class QPushButton;
class QTabWidget;
class QTableView;
class QLabel;

namespace orvek::app {
class TFDConnection;
class DataSetModel;
}

namespace orvek::entry {

enum class FamiliaCadastro { A, B, C, D, E };

class TFrmCadastroPrev : public QDialog
{
    Q_OBJECT
public:
    TFrmCadastroPrev(FamiliaCadastro familia, app::TClientDataSet* cds, app::TFDConnection* conn, QWidget* parent = nullptr);

    FamiliaCadastro familia() const { return m_familia; }
    bool duasPaginas() const;
    bool comTrava() const; // the lock and unlock routines run on this layout

    QWidget* painelRegistro() const { return m_painelRegistro; }
    void setTitulo(const QString& titulo);
    // Required fields in screen order: field, label, control that gets the focus.
    void adicionaObrigatorio(const QString& campo, const QString& rotulo, QWidget* controle);
    std::function<bool()> validacoes;
    // Makes Enter/Down and Up move the focus through the window's tab order from this control.
    void registraControle(QWidget* controle);

    QPushButton* btnIncluir() const { return m_incluir; }
    QPushButton* btnAlterar() const { return m_alterar; }
    QPushButton* btnExcluir() const { return m_excluir; }
    QPushButton* btnConfirma() const { return m_confirma; }
    // BtnFechar (families A, C, E) or BtnCancelar (B, D).
    QPushButton* btnFechar() const { return m_fechar; }
    QTableView* grade() const { return m_grade; }
    QTabWidget* paginas() const { return m_paginas; }

    // The handlers, as the buttons run them.
    void incluir();
    void alterar();
    void excluir();
    bool confirmar();
    void fechar();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void entraEdicao(bool novo);
    void modoLista();
    void descartaPendentes(bool desfazTransacao);
    void mostraNada(bool alterar);
    app::FamiliaMensagens mensagens() const;
    int tolerancia() const;

    FamiliaCadastro m_familia;
    app::TClientDataSet* m_cds;
    app::TFDConnection* m_conn;
    QList<std::tuple<QString, QString, QWidget*>> m_obrigatorios;
    QLabel* m_titulo = nullptr;
    QWidget* m_painelRegistro = nullptr;
    QTabWidget* m_paginas = nullptr;
    QWidget* m_pgLista = nullptr;
    QWidget* m_pgCadastro = nullptr;
    QTableView* m_grade = nullptr;
    app::DataSetModel* m_modelo = nullptr;
    QPushButton* m_incluir = nullptr;
    QPushButton* m_alterar = nullptr;
    QPushButton* m_excluir = nullptr;
    QPushButton* m_confirma = nullptr;
    QPushButton* m_fechar = nullptr;
};

} // namespace orvek::entry
