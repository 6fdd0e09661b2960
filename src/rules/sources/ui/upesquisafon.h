#pragma once
// Tfrmpesquisa: the modal search over one code table. For the parts of a fund source (and the
// STN codes) every row is marked valid or invalid for the entity's state and exercise and only a
// valid row can be confirmed; the local units have a search of their own; any other table is a
// plain list searched by description or code. The caller sets query1's command text, TABELA and
// CAMPO, shows it and on OK reads query1's current row.
#include "app/ui/frmpesquisarbase.h"

#include <QHash>

#include <memory>

class QCheckBox;
class QLineEdit;

namespace orvek::app {
class DsRowView;
class TClientDataSet;
class TFDConnection;
class TFDQuery;
} // namespace orvek::app

namespace orvek::rules {

class TVerificacoesCadastro;

class Tfrmpesquisa : public app::TFrmPesquisarBase
{
    Q_OBJECT
public:
    explicit Tfrmpesquisa(QWidget* parent = nullptr, app::TFDConnection* conexao = nullptr,
                          TVerificacoesCadastro* validador = nullptr);
    ~Tfrmpesquisa() override;

    QLabel* PnTitulo = nullptr;
    QLineEdit* editNome = nullptr;
    QLineEdit* editCodigo = nullptr;
    QPushButton* btnProcura = nullptr;
    QCheckBox* CkValidos = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* btncancel = nullptr;
    app::TClientDataSet* query1 = nullptr;

    QString TABELA;
    QString CAMPO;
    QString MostraCampos;
    QString Filtro;
    bool FControleUser = false;
    bool FCampoDataAtribuido = false;

    void btnProcuraClick();
    void CkValidosClick();
    // The local-units search; the code and description go to query1's parameters.
    QString getSQLLocal();
    // The validation mode is set up (rows carry their marks).
    bool validacao() const { return FConfigurouCampoVirtual; }
    // The current row's mark: "1" valid, "0" invalid, empty when not marked.
    QString valido() const;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;
    void celulaAtual(const QModelIndex& atual) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ConfiguraCampoVirtual();
    void ValidaRegistros();
    void AtualizaBotaoConfirmar();
    void PesquisaCampoVirtual();
    void CarregaLocais();
    void confirmaSePuder();
    void primeiraLinha();
    QString colunaValidada() const;
    QString marcaDe(const app::DsRowView& r) const;
    QString campoDescricao() const;
    void limpa();

    std::unique_ptr<app::TFDQuery> m_query;
    TVerificacoesCadastro* m_validador = nullptr;
    bool FirstExec = false;
    QString vSQL;
    QString FComandoSQLBase;
    bool FConfigurouCampoVirtual = false;
    QStringList FTabelasComValidacaoArray;
    QString m_alias;
    // The marks of the fetched rows, by the validated code.
    QHash<QString, bool> m_marcas;
};

} // namespace orvek::rules
