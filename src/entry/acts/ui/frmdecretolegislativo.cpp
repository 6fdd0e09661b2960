/*
 * Builds the window for one decree record: an entity with a lookup, two coded drop-downs, a year
 * and a date, bound by column name through m_vinculo to the dataset the caller owns. The
 * constructor also fills the list of required fields and sets the hook that refreshes the controls
 * and focuses the entity when editing starts. The controls are refreshed again on each show.
 */
#include "entry/acts/ui/frmdecretolegislativo.h"

#include "entry/pension/ui/frmrpps_rn.h"
#include "app/ui/cadastro/vinculocampos.h"

#include "app/dataset/datasetmodel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace orvek::entry {

using namespace orvek::app;

TFrmDecretoLegislativo::TFrmDecretoLegislativo(TClientDataSet& CdsDecLeg, TFDConnection& conn, QWidget* parent)
    : TFrmCadastroPrev(FamiliaCadastro::A, &CdsDecLeg, &conn, parent)
{
    setObjectName(QStringLiteral("TFrmDecretoLegislativo"));
    setTitulo(QStringLiteral("Lançamento de Decreto Legislativo"));
    m_vinculo = new VinculoCampos(CdsDecLeg, this);
    // The grid has its own column order, with the date second and the year last, while the panel
    // below asks for the year before the date.
    modelo()->setColumns({{QStringLiteral("ENTIDADE"), QStringLiteral("Entidade"), {}, false},
                          {QStringLiteral("DATA"), QStringLiteral("Data Julgamento"), {}, false},
                          {QStringLiteral("COD_DECISAO"), QStringLiteral("Dec. Camara"), {}, false},
                          {QStringLiteral("COD_JULGAMENTO"), QStringLiteral("Julgam. Legislat."), {}, false},
                          {QStringLiteral("ANO"), QStringLiteral("Exercicio"), {}, false}});

    auto* form = new QFormLayout(painelRegistro());
    QLineEdit* entidade = nullptr;
    QPushButton* loc = nullptr;
    form->addRow(QStringLiteral("Entidade"), LinhaEntidade(painelRegistro(), &entidade, &loc));
    entidade->setObjectName(QStringLiteral("CodEnt"));
    m_vinculo->texto(entidade, QStringLiteral("ENTIDADE"));
    registraControle(entidade);
    // the court reads ENTIDADE; the lookup's choice goes there
    adicionaEntidade(entidade, loc, true, QString(), [this](const QHash<QString, fb::Value>& linha) {
        // The lookup row carries the entity under EMPRESA, but this dataset keeps it in ENTIDADE.
        // A chosen row with EMPRESA 3 therefore leaves ENTIDADE at 3.
        dataSet()->setValue(QStringLiteral("ENTIDADE"), linha.value(QStringLiteral("EMPRESA")));
        // The value was written to the dataset and not to the edit, so the bound controls are
        // refreshed to show it.
        m_vinculo->atualiza();
    });
    // Checks run in the order they are added, so the place of each adicionaObrigatorio call
    // decides which message the user meets first: entity, decision, judgement, year, date.
    adicionaObrigatorio(QStringLiteral("ENTIDADE"), QStringLiteral("Entidade"), entidade);

    auto* decisao = new QComboBox(painelRegistro());
    decisao->setObjectName(QStringLiteral("dbCOD_DECISAO"));
    // The two lists are matched by position: the first holds the texts shown, the second the codes
    // stored. Picking the second item stores \"2\" in COD_DECISAO, so both lists must keep the
    // same length and order.
    m_vinculo->lista(
        decisao, QStringLiteral("COD_DECISAO"),
        {QStringLiteral("1 - Decisão contrária a decisão do TCE"), QStringLiteral("2 - Decisão favorável a decisão do TCE")},
        {QStringLiteral("1"), QStringLiteral("2")});
    form->addRow(QStringLiteral("Decisão da Camara"), decisao);
    adicionaObrigatorio(QStringLiteral("COD_DECISAO"), QStringLiteral("Tipo de Decisão"), decisao);

    auto* julgamento = new QComboBox(painelRegistro());
    julgamento->setObjectName(QStringLiteral("dbCOD_JULGAMENTO"));
    m_vinculo->lista(julgamento, QStringLiteral("COD_JULGAMENTO"),
                     {QStringLiteral("1 - Dadire Reprovadas"), QStringLiteral("2 - Dadire Aprovadas")},
                     {QStringLiteral("1"), QStringLiteral("2")});
    form->addRow(QStringLiteral("Julgamento Legislativo"), julgamento);
    adicionaObrigatorio(QStringLiteral("COD_JULGAMENTO"), QStringLiteral("Julgamento"), julgamento);

    auto* ano = new QLineEdit(painelRegistro());
    ano->setObjectName(QStringLiteral("dbANO"));
    ano->setMaxLength(4);
    m_vinculo->texto(ano, QStringLiteral("ANO"));
    registraControle(ano);
    form->addRow(QStringLiteral("Exercicio"), ano);
    adicionaObrigatorio(QStringLiteral("ANO"), QStringLiteral("Exercicio"), ano);

    auto* edData = new QLineEdit(painelRegistro());
    edData->setObjectName(QStringLiteral("dbDATA"));
    m_vinculo->data(edData, QStringLiteral("DATA"));
    registraControle(edData);
    form->addRow(QStringLiteral("Data"), edData);
    // a date edit without a digit holds no date: the field is empty
    adicionaObrigatorio(QStringLiteral("DATA"), QStringLiteral("Data"), edData);

    aoEntrarEdicao = [this, entidade](bool) {
        m_vinculo->atualiza();
        entidade->setFocus();
    };
}

QWidget* TFrmDecretoLegislativo::controle(const QString& campo) const
{
    return m_vinculo->controle(campo);
}

// The base handles the event first; the refresh comes after it, so the controls show the dataset
// as it stands once the base is done.
void TFrmDecretoLegislativo::showEvent(QShowEvent* e)
{
    TFrmCadastroPrev::showEvent(e);
    m_vinculo->atualiza();
}

} // namespace orvek::entry
