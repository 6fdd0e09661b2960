#pragma once
// The internal-control screens (10.01 to 10.03), one window with locking each:
//   TFrmSci      whether the system is in place, its central organ and its law (number and
//                approval date, looked up in the law register);
//   TFrmCiNormas the norms issued per administrative system;
//   TFrmCiPlano  the plan's completion per administrative system and month.
// Norms and plan take the administrative system from the court's SISTEMA_ADMINISTRATIVO.XML.
#include "app/ui/cadastro/frmcadastroprev.h"

#include <QHash>

#include <functional>

class QButtonGroup;
class QComboBox;
class QGroupBox;

namespace orvek::entry {

class VinculoCampos;

class TFrmSci : public TFrmCadastroPrev
{
    Q_OBJECT
public:
    TFrmSci(app::TClientDataSet& CdsSci, app::TFDConnection& conn, QWidget* parent = nullptr);
    QWidget* controle(const QString& campo) const;
    QGroupBox* grupoOrgao() const { return m_grupo; }
    QButtonGroup* orgao() const { return m_orgao; }
    void DBComboBox1Exit();
    void LocLEIClick();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void mostraOrgao();

    app::TFDConnection& m_conn;
    VinculoCampos* m_vinculo = nullptr;
    QGroupBox* m_grupo = nullptr;
    QButtonGroup* m_orgao = nullptr;
};

// Norms and plan: the administrative-system edit with its court-table lookup and exit check.
class TFrmCiSistema : public TFrmCadastroPrev
{
    Q_OBJECT
public:
    // The court program's folder (ending in a separator), empty when unknown.
    std::function<QString()> pastaAplic;
    QWidget* controle(const QString& campo) const;
    void RzRapidFireButton1Click();
    void DBEdit1Exit();
    // Whether the court's list of administrative systems holds the code (an unread list holds all).
    bool sistemaNaLista(const QString& codigo) const { return m_sistemas.isEmpty() || m_sistemas.contains(codigo); }

protected:
    TFrmCiSistema(app::TClientDataSet& cds, app::TFDConnection& conn, QWidget* parent);
    void showEvent(QShowEvent* e) override;
    // The entity row, then the administrative-system row, into the record panel.
    void montaEntidadeESistema();

    VinculoCampos* m_vinculo = nullptr;
    QHash<QString, QString> m_sistemas;
};

class TFrmCiNormas : public TFrmCiSistema
{
    Q_OBJECT
public:
    TFrmCiNormas(app::TClientDataSet& CdsCiNormas, app::TFDConnection& conn, QWidget* parent = nullptr);
};

class TFrmCiPlano : public TFrmCiSistema
{
    Q_OBJECT
public:
    TFrmCiPlano(app::TClientDataSet& CdsCiPlano, app::TFDConnection& conn, QWidget* parent = nullptr);
};

} // namespace orvek::entry
