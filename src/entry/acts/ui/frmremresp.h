#pragma once
// Two small screens of the officials group: the remuneration fixed by law for each type of
// official (11.02) and the debt balances declared for an activity period (11.05).
#include "entry/pension/ui/frmcadastroprev.h"

#include <QHash>
#include <QString>

#include <functional>

class QLineEdit;

namespace orvek::entry {

class VinculoCampos;

class TFrmRemResp : public TFrmCadastroPrev
{
    Q_OBJECT
public:
    TFrmRemResp(app::TClientDataSet& cds, app::TFDConnection& conn, std::function<QString()> pastaAplic, QWidget* parent = nullptr);
    QLineEdit* edit(const QString& campo) const { return m_edits.value(campo); }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void pesquisaTipo();

    std::function<QString()> m_pastaAplicFn;
    QString m_pastaAplic;
    VinculoCampos* m_vinculo = nullptr;
    QHash<QString, QLineEdit*> m_edits;
};

class TFrmRespDiv : public TFrmCadastroPrev
{
    Q_OBJECT
public:
    TFrmRespDiv(app::TClientDataSet& cds, app::TFDConnection& conn, QWidget* parent = nullptr);
    QLineEdit* edit(const QString& campo) const { return m_edits.value(campo); }

private:
    void pesquisaAtividade();

    VinculoCampos* m_vinculo = nullptr;
    QHash<QString, QLineEdit*> m_edits;
};

// Registers 11.02 and 11.05 with the manual-entry list.
void RegistraTelasRemResp();

} // namespace orvek::entry
