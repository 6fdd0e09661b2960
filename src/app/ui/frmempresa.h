#pragma once
// The entity settings screen "Configurações da Entidade": the court data of each entity of
// TABEMPRESA (address, court code and the persons the court asks about). Browse mode: the grid
// chooses the entity, the boxes are locked; "Alterar" unlocks them; "Confirmar" saves,
// "Cancelar" drops the changes. The main form hosts it as its single maximised MDI child:
//
//   if (auto* f = CriaFrmEntidade(ctx)) mdi->addSubWindow(f)->showMaximized();
#include "app/settings/entidade.h"

#include <QHash>
#include <QWidget>

#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class TEvCheckAssociate;
class TEvCheckBase;

namespace orvek::app {
class DataSetModel;
}

namespace orvek::app::ui {

class TituloGradiente;

class TFrmEntidade : public QWidget
{
    Q_OBJECT
public:
    explicit TFrmEntidade(const ContextoConfiguracoes& contexto, QWidget* parent = nullptr);
    ~TFrmEntidade() override;

    void FormShow();
    void BtnAlterarClick();
    void BtnConfirmaClick();
    void BtnFecharClick();

    ConfiguracoesEntidade& entidades() { return *m_ent; }
    // The box of a column (QLineEdit or, for UF_CRC_CONT, QComboBox).
    QWidget* caixa(const QString& coluna) const { return m_caixas.value(coluna.toUpper()); }

    TituloGradiente* Titulo = nullptr;
    QPushButton* BtnAlterar = nullptr;
    QTabWidget* Page = nullptr;
    QTableView* DBGrid1 = nullptr;
    QPushButton* BtnConfirma = nullptr;
    QPushButton* BtnFechar = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void carregaCaixas();
    void gravaCaixa(const QString& coluna, const QString& texto);
    void bloqueiaCampos();
    void liberaCampos();
    void associaVerificacao(QLineEdit* box, TEvCheckBase* verificador, const QString& mensagem);

    std::unique_ptr<ConfiguracoesEntidade> m_ent;
    std::unique_ptr<DataSetModel> m_modelo;
    QHash<QString, QWidget*> m_caixas;
    bool m_carregando = false;
    bool m_mostrado = false;
};

// The screen as the main form hosts it (frees itself when closed); nullptr after showing why
// the entities cannot be reached.
TFrmEntidade* CriaFrmEntidade(const ContextoConfiguracoes& contexto = {}, QWidget* parent = nullptr);

} // namespace orvek::app::ui
