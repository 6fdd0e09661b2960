#pragma once
// "Lançamento de Conselhos Municipais" (05.01): the councils of every entity (TDM.CdsConselho),
// one window with locking. A new council takes the table's highest code plus one.
#include "entry/acts/conselho.h"
#include "app/ui/cadastro/frmcadastroprev.h"

#include <QHash>
#include <QObject>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

namespace orvek::entry {

class VinculoCampos;

// The council record of the two councils screens, built in a frame's record panel: entity,
// type with its court description, name, nature, law, dates and contacts; the type and law
// lookups; and the checks of Confirmar in their order.
class RegistroConselho : public QObject
{
    Q_OBJECT
public:
    struct Opcoes
    {
        bool mostraCodigo = true;     // the read-only code field
        bool verificaEntidade = true; // leaving the entity field checks it
        QString sqlLeis;              // the law lookup's statement
        QString notaOpcionais;        // a note under the record, "(*)" after the optional labels
    };
    RegistroConselho(TFrmCadastroPrev& tela, app::TFDConnection& conn, const Opcoes& opcoes);

    // The court program's folder (ending in a separator), empty when unknown.
    std::function<QString()> pastaAplic;

    QWidget* controle(const QString& campo) const;
    QLabel* LabTipoConselho() const { return m_labTipo; }
    QLineEdit* entidade() const { return m_empresa; }
    VinculoCampos& vinculo() const { return *m_vinculo; }

    // Reads the court's council types (on show) and shows the current row's.
    void carregaTipos();
    void mostraTipo();
    void LocLEIClick();
    void LoctipoClick();
    void DbTipoConselhoExit();
    // Whether the court's council types hold the code (a table that could not be read holds all:
    // it offers nothing to choose from).
    // The court file takes the first two characters of the stored type ("04 - EDUCAÇÃO" is "04"):
    // those are compared, so a stored council passes unchanged.
    bool tipoNaLista(const QString& codigo) const
    {
        return m_tipos.isEmpty() || m_tipos.contains(CodigoTipoConselho(codigo));
    }

    // Entity, type, nature, start, law number, law year and the law in ZOVEV_LEI (any entity):
    // the first that fails.
    std::optional<FalhaCampo> verifica() const;
    // The failure's message is shown by the caller; this gives its control the focus.
    void foca(const QString& campo) const;
    // A council not yet stored takes the next code: a new row, or one whose save was refused
    // (another station may have stored that code meanwhile). A stored council keeps its code.
    void numeraSeNovo() const;

private:
    TFrmCadastroPrev& m_tela;
    app::TFDConnection& m_conn;
    Opcoes m_opcoes;
    VinculoCampos* m_vinculo = nullptr;
    QLineEdit* m_empresa = nullptr;
    QLabel* m_labTipo = nullptr;
    QHash<QString, QString> m_tipos;
};

class TFrmConselho : public TFrmCadastroPrev
{
    Q_OBJECT
public:
    TFrmConselho(app::TClientDataSet& CdsConselho, app::TFDConnection& conn, QWidget* parent = nullptr);

    // The court program's folder (ending in a separator), empty when unknown.
    std::function<QString()> pastaAplic;

    QWidget* controle(const QString& campo) const { return m_registro->controle(campo); }
    QLabel* LabTipoConselho() const { return m_registro->LabTipoConselho(); }
    void LocLEIClick() { m_registro->LocLEIClick(); }
    void LoctipoClick() { m_registro->LoctipoClick(); }
    void DbTipoConselhoExit() { m_registro->DbTipoConselhoExit(); }

protected:
    void showEvent(QShowEvent* e) override;

private:
    app::TFDConnection& m_conn;
    RegistroConselho* m_registro = nullptr;
};

} // namespace orvek::entry
