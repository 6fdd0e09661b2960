/*
 * Builds a registration window over the dataset its caller passes in, with nearly all the wiring
 * done in the constructor. Each edit is tied to a column through m_vinculo, registered with the
 * base class and, for the required fields, entered in the list of checks. The base calls back
 * through aoEntrarEdicao, which reloads the bound edits and puts the cursor on the entity.
 * controle() finds an edit by its column name.
 */
#include "entry/acts/ui/frmconsorcio.h"

#include "entry/pension/ui/frmrpps_rn.h"
#include "app/ui/cadastro/vinculocampos.h"

#include "app/dataset/datasetmodel.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace orvek::entry {

using namespace orvek::app;

TFrmConsorcio::TFrmConsorcio(TClientDataSet& CdsConsorcio, TFDConnection& conn, QWidget* parent)
    : TFrmCadastroPrev(FamiliaCadastro::A, &CdsConsorcio, &conn, parent)
{
    setObjectName(QStringLiteral("TFrmConsorcio"));
    setTitulo(QStringLiteral("Lançamento Manual de Consórcios"));
    m_vinculo = new VinculoCampos(CdsConsorcio, this);
    modelo()->setColumns({{QStringLiteral("EMPRESA"), {}, {}, false},
                          {QStringLiteral("CODIGOMUNICIPIO"), {}, {}, false},
                          {QStringLiteral("DATAINICIO"), {}, {}, false},
                          {QStringLiteral("DATAFIM"), {}, {}, false}});
    auto* form = new QFormLayout(painelRegistro());
    QLineEdit* empresa = nullptr;
    QPushButton* loc = nullptr;
    // LinhaEntidade hands back the edit and the button through its two pointer arguments, so this
    // call has to come before empresa and loc are used.
    form->addRow(QStringLiteral("Entidade"), LinhaEntidade(painelRegistro(), &empresa, &loc));
    empresa->setObjectName(QStringLiteral("DBEdit4"));
    m_vinculo->texto(empresa, QStringLiteral("EMPRESA"));
    registraControle(empresa);
    adicionaEntidade(empresa, loc, true);
    // Makes one bound row and returns its edit, because the required checks further down need the
    // pointer and the municipality also needs a length limit.
    auto edicao = [this, form](const QString& rotulo, const QString& campo, const char* nome, bool ehData) {
        auto* ed = new QLineEdit(painelRegistro());
        ed->setObjectName(QLatin1String(nome));
        if (ehData)
            m_vinculo->data(ed, campo);
        else
            m_vinculo->texto(ed, campo);
        registraControle(ed);
        form->addRow(rotulo, ed);
        return ed;
    };
    QLineEdit* municipio = edicao(QStringLiteral("Cód. Municipio"), QStringLiteral("CODIGOMUNICIPIO"), "DBEdit1", false);
    municipio->setMaxLength(6);
    QLineEdit* inicio = edicao(QStringLiteral("Data Inicio"), QStringLiteral("DATAINICIO"), "datainicio", true);
    QLineEdit* fim = edicao(QStringLiteral("Data Fim"), QStringLiteral("DATAFIM"), "datafim", true);
    // the checks run in this order although the municipality comes second on the panel
    adicionaObrigatorio(QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), empresa);
    adicionaObrigatorio(QStringLiteral("DATAINICIO"), QStringLiteral("Data Inicio"), inicio);
    adicionaObrigatorio(QStringLiteral("DATAFIM"), QStringLiteral("Data Fim"), fim);
    adicionaObrigatorio(QStringLiteral("CODIGOMUNICIPIO"), QStringLiteral("Código do Municipio"), municipio);
    // empresa is captured by value: it is a local pointer, and the hook runs after the constructor
    // has returned.
    aoEntrarEdicao = [this, empresa](bool) {
        m_vinculo->atualiza();
        empresa->setFocus();
    };
}

QWidget* TFrmConsorcio::controle(const QString& campo) const
{
    return m_vinculo->controle(campo);
}

} // namespace orvek::entry
