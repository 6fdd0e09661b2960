#pragma once
// "Configurar Rúbricas de Receita do Sistema": the court columns of the accounting product's
// revenue tables — the court code of each deduction breakdown row, the court code, validity,
// type and levels of every revenue code, the collection each negative collection annuls, and
// the court discount type of each revenue sheet — with the two searches it opens: the court's
// revenue catalogue (F3) and the exercise's positive collections (F4).
#include "tools/ui/editorgrade.h"

#include "app/packet/datapacket.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;

namespace orvek::app {
class DataSetModel;
class TClientDataSet;
class TFDConnection;
class TFDQuery;
} // namespace orvek::app

namespace orvek::tools {

// The court's revenue catalogue ESPECIFICACAO_RECEITA_<year>.xml of the court program's folder.
class TFrmPesqReceitasTCE : public QDialog
{
    Q_OBJECT
public:
    TFrmPesqReceitasTCE(QString pastaAplic, int ano, QWidget* parent = nullptr);
    ~TFrmPesqReceitasTCE() override;

    // Loads the catalogue and applies the search; throws when the file cannot be read.
    void FormShow();
    void BtnPesquisarClick();
    // Enter or a double click: a synthetic account is refused and the dialog stays.
    void Transfere();
    app::TClientDataSet* Cds() const { return m_cds.get(); }
    QString codigoEscolhido() const; // ESPRC_CODIGO of the current row

    QString CodigoPesquisa;
    QString FiltroRecDeduz; // an extra filter in the packet viewer's language
    int AnoAtu = 0;
    QLineEdit* EdPesquisa = nullptr;
    QTableView* DBGrid1 = nullptr;

protected:
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    QString m_pasta;
    DataPacket m_catalogo;
    std::unique_ptr<app::TClientDataSet> m_cds;
    std::unique_ptr<app::DataSetModel> m_modelo;
};

// The exercise's positive collections on budgetary sheets into bank accounts.
class TFrmPesqArrecadacao : public QDialog
{
    Q_OBJECT
public:
    TFrmPesqArrecadacao(app::TFDConnection* conexao, int ano, QWidget* parent = nullptr);
    ~TFrmPesqArrecadacao() override;

    void Carregar();
    void Escolhe(); // Enter or a double click
    app::TClientDataSet* Cds() const { return m_cds.get(); }
    std::optional<int> escolhido() const { return m_escolhido; }

    QTableView* DBGrid1 = nullptr;

protected:
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    app::TFDConnection* m_conexao;
    int m_ano;
    std::unique_ptr<app::TFDQuery> m_q;
    std::unique_ptr<app::TClientDataSet> m_cds;
    std::unique_ptr<app::DataSetModel> m_modelo;
    std::optional<int> m_escolhido;
};

// How the screen asks for a court revenue (the search text) and for a collection; none when
// nothing was chosen. By default the two dialogs above, shown modally.
struct PesquisasReceita
{
    std::function<std::optional<QString>(const QString& codigoPesquisa)> receitaTribunal;
    std::function<std::optional<int>()> arrecadacao;
};

class TFrmConfigReceita : public QDialog
{
    Q_OBJECT
public:
    TFrmConfigReceita(ContextoGrade contexto, PesquisasReceita pesquisas, QWidget* parent = nullptr);
    ~TFrmConfigReceita() override;

    void FormShow();
    // The keys of the first three grids: F3, F4 and DELETE act on their own page only.
    bool Tecla(int pagina, int tecla);
    bool BtnConfirmarClick();
    void BtnFecharClick();

    app::TClientDataSet* CdsDeducoes() const { return m_ds[0].cds.get(); }
    app::TClientDataSet* CdsReceitas() const { return m_ds[1].cds.get(); }
    app::TClientDataSet* CdsAnulacoes() const { return m_ds[2].cds.get(); }
    app::TClientDataSet* CdsDescontos() const { return m_ds[3].cds.get(); }
    QTableView* Grade(int pagina) const { return m_ds[pagina].grade; }

    QTabWidget* Paginas = nullptr;
    QLabel* LabDeducoes = nullptr; // the first page's header
    QLabel* LabAjuda1 = nullptr;
    QLabel* LabAjuda2 = nullptr;

    // The discount types offered for TIPO_DESC_MT, in list order.
    static QStringList TiposDesconto();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    struct Lista
    {
        std::unique_ptr<app::TFDQuery> q;
        std::unique_ptr<app::TClientDataSet> cds;
        std::unique_ptr<app::DataSetModel> modelo;
        QTableView* grade = nullptr;
    };
    void abre(Lista& l, const QString& sql, const QStringList& chaves, const QStringList& editaveis);
    void mostraAjuda();

    ContextoGrade m_ctx;
    PesquisasReceita m_pesquisas;
    Lista m_ds[4];
    bool m_mostrado = false;
};

// The exercise (MEXER of CADCLI) of the open partition; 0 when none.
int ExercicioAberto(app::TFDConnection& conexao);

// The dialogs' default use over the court program's folder and the exercise.
PesquisasReceita PesquisasPadrao(const QString& pastaAplic, app::TFDConnection* conexao, int ano, QWidget* dono);

void RegistraConfigReceita();

} // namespace orvek::tools
