/*
 * Builds two yearly pension-fund screens, the administration fee limit and the payroll totals,
 * from one class driven by a table. Each table entry names the dataset, the year field, the form's
 * fields and the list's columns, and the constructor turns each field into a law combo, a
 * fixed-choice combo or a text edit. Text edits and fixed choices are bound to the dataset through
 * m_vinculo. The law combo is handled here by hand: it is filled when the screen is shown, writes
 * the chosen law's key to the row, and is set again from the row whenever the dataset moves or
 * changes state.
 */
#include "entry/pension/ui/frmrppstaxa.h"

#include "app/ui/cadastro/valoresdigitados.h"
#include "app/ui/cadastro/vinculocampos.h"

#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/shared/mensagens.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QShowEvent>

namespace orvek::entry {

using namespace orvek::app;

namespace {

// Used by the list's money columns; the other columns, the percentage included, pass an empty
// format.
const QString kMoeda = QStringLiteral("###,###,##0.00");

// The leading number of each item ("1-Porte ..." is 1).
QStringList numeros(const QStringList& itens)
{
    // The result runs parallel to the items, one number per item in the same order. Only the text
    // before the first hyphen counts, so later hyphens in a description do no harm, and an item
    // without a hyphen would give its whole text.
    QStringList v;
    for (const QString& i : itens)
        v << i.section(QLatin1Char('-'), 0, 0).trimmed();
    return v;
}

} // namespace

// The table is built once, on the first call, and lives until the program ends, so references to
// its entries stay valid. A new field needs just an entry here: a list of items makes a
// fixed-choice combo, the final true makes the law combo, and neither makes a text edit. Each item
// must begin with its number and a hyphen, because that number is taken as the item's value.
const QList<TelaTaxa>& TelasTaxaFolha()
{
    static const QList<TelaTaxa> telas{
        {QStringLiteral("TFrmRPPSTaxa"),
         QStringLiteral("RPPS - Limite Taxa Administração"),
         QStringLiteral("CdsRppsTaxa"),
         QStringLiteral("LTA_EXERCICIO"),
         {{QStringLiteral("Tipo Base Taxa Administração"),
           QStringLiteral("TBTA_CODIGO"),
           {QStringLiteral("1-Base de cálculo das contribuições dos servidores"),
            QStringLiteral("2-Base de cálculo do somatório das remunerações brutas dos servidores, aposentados e pensionistas")}},
          {QStringLiteral("Classificação dos Regimes Próprios de Previdência"),
           QStringLiteral("PTA_CODIGO"),
           {QStringLiteral("1-Porte Especial \u2013 até 2,0% (Portaria nº 1467/2022, art. 84, inciso II, alínea \"a\")"),
            QStringLiteral("2-Grande Porte \u2013 até 2,4% (Portaria nº 1467/2022, Art 84 Inciso II: alínea \"b\")"),
            QStringLiteral("3-Médio Porte \u2013 até 3% (Portaria nº 1467/2022, Art 84 Inciso II: alínea \"c\")"),
            QStringLiteral("4-Pequeno Porte \u2013 até 3,6% (Portaria nº 1467/2022, Art 84 Inciso II: alínea \"d\")"),
            QStringLiteral("5-Porte Especial \u2013 até 1,3% (Portaria nº 1467/2022, Art 84 Inciso II: alínea \"a\")"),
            QStringLiteral("6-Grande Porte \u2013 até 1,7% (Portaria nº 1467/2022, Art 84 Inciso II: alínea \"b\")"),
            QStringLiteral("7-Médio Porte \u2013 até 2,3% (Portaria nº 1467/2022, Art 84 Inciso II: alínea \"c\")"),
            QStringLiteral("8-Pequeno Porte \u2013 até 2,7% (Portaria nº 1467/2022, Art 84 Inciso II: alínea \"d\")")}},
          {QStringLiteral("Núm.da Lei Municipal que define a Taxa Prevista"), QStringLiteral("FK_ZOVEV_LEI"), {}, true},
          {QStringLiteral("Percentual da Taxa Prevista na Lei Municipal"), QStringLiteral("LTA_PERCENTUALTAXAPREVISTA")},
          {QStringLiteral("Valor Base de Cálculo"), QStringLiteral("LTA_VALORBASEDECALCULO")},
          {QStringLiteral("Valor das Sobras do Custeio Administrativo"), QStringLiteral("LTA_VALORRESERVASCONSTITUIDAS")}},
         {{QStringLiteral("LTA_EXERCICIO"), QStringLiteral("Exercício"), {}, false},
          {QStringLiteral("TBTA_CODIGO"), QStringLiteral("Tipo Taxa"), {}, false},
          {QStringLiteral("PTA_CODIGO"), QStringLiteral("Classif"), {}, false},
          {QStringLiteral("LTA_PERCENTUALTAXAPREVISTA"), QStringLiteral("Perc.Taxa"), {}, false},
          {QStringLiteral("LTA_VALORBASEDECALCULO"), QStringLiteral("Base de Calc"), kMoeda, false},
          {QStringLiteral("LTA_VALORRESERVASCONSTITUIDAS"), QStringLiteral("Vlr Sobras"), kMoeda, false}}},
        {QStringLiteral("TFrmRPPSFolha"),
         QStringLiteral("RPPS - Folha de Pagamento"),
         QStringLiteral("CdsRppsFolha"),
         QStringLiteral("EXERCICIO"),
         {{QStringLiteral("Valor da Folha de Pagamento dos Servidores Estaduais"),
           QStringLiteral("DAFP_VALORSERVIDORESESTADUAIS")},
          {QStringLiteral("Valor da Folha de Pagamento dos Servidores da Prefeitura Municipal"),
           QStringLiteral("DAFP_VALORSERVIDORESPREFEITURA")},
          {QStringLiteral("Valor da Folha de Pagamento dos Servidores da Câmara Municipal"),
           QStringLiteral("DAFP_VALORSERVIDORESCAMARA")},
          {QStringLiteral("Valor da Folha de Pagamento dos Servidores do RPPS - Ativos"),
           QStringLiteral("DAFP_VALORSERVIDORESRPPSATIVOS")},
          {QStringLiteral("Valor da Folha de Pagamento dos Demais Servidores Ativos de Outros Órgãos"),
           QStringLiteral("DAFP_VALORDEMAISSERVIDORES")},
          {QStringLiteral("Valor da Folha de Pagamento referente a Aposentadorias, Reformas e Pensões"),
           QStringLiteral("DAFP_VALORAPOSENTAREFORMAPENSAO")}},
         {{QStringLiteral("EXERCICIO"), QStringLiteral("Exercício"), {}, false},
          {QStringLiteral("DAFP_VALORSERVIDORESESTADUAIS"), QStringLiteral("Vlr.Serv.Estaduais"), kMoeda, false},
          {QStringLiteral("DAFP_VALORSERVIDORESPREFEITURA"), QStringLiteral("Vlr.Serv.Prefeitura"), kMoeda, false},
          {QStringLiteral("DAFP_VALORSERVIDORESCAMARA"), QStringLiteral("Vlr.Serv.Câmara"), kMoeda, false},
          {QStringLiteral("DAFP_VALORSERVIDORESRPPSATIVOS"), QStringLiteral("Vlr.Serv.RPPS Ativos"), kMoeda, false},
          {QStringLiteral("DAFP_VALORDEMAISSERVIDORES"), QStringLiteral("Vlr.Demais Servidores"), kMoeda, false},
          {QStringLiteral("DAFP_VALORAPOSENTAREFORMAPENSAO"), QStringLiteral("Vlr.Aposentadorias"), kMoeda, false}}},
    };
    return telas;
}

// The year field is created first and apart from the others, since both screens have it and the
// validation needs it. The remaining rows follow the order of the table.
TFrmRPPSTaxa::TFrmRPPSTaxa(const TelaTaxa& tela, TClientDataSet& cds, TFDConnection& conn, QWidget* parent)
    : TFrmCadastroPrev(FamiliaCadastro::D, &cds, &conn, parent), m_tela(tela)
{
    setObjectName(tela.classe);
    setTitulo(tela.titulo);
    m_vinculo = new VinculoCampos(cds, this);
    modelo()->setColumns(tela.colunas);
    setDuploCliqueAltera(true);
    auto* form = new QFormLayout(painelRegistro());
    auto* exercicio = new QLineEdit(painelRegistro());
    // The prefix db plus the field name is the key by which controle() finds a control later, so
    // it must stay the same in both places.
    exercicio->setObjectName(QStringLiteral("db") + tela.campoExercicio);
    m_vinculo->texto(exercicio, tela.campoExercicio);
    DefineRegraValor(exercicio, RegraValor::Ano);
    registraControle(exercicio);
    form->addRow(QStringLiteral("Exercício de Referência"), exercicio);
    for (const CampoTaxa& c : tela.campos) {
        QWidget* w = nullptr;
        // The law test comes first because a law field has no items and would otherwise become a
        // plain text edit.
        if (c.lei) {
            // There is a single m_lei, and the code that reads and writes it names FK_ZOVEV_LEI
            // directly, so a screen can have one law field at most and it must be that column.
            m_lei = new QComboBox(painelRegistro());
            // the law chosen is kept by its key, shown by its number and year
            connect(m_lei, &QComboBox::activated, this, [this](int i) {
                // The activated signal comes from a user's choice and not from setCurrentIndex, so
                // showing a row's law does not write it back. Edit state is requested before the
                // value is set.
                protegido([&] {
                    exigeEdicao();
                    dataSet()->setValue(QStringLiteral("FK_ZOVEV_LEI"), fb::Value(qint64(m_lei->itemData(i).toLongLong())));
                });
            });
            // The law combo is not bound through m_vinculo, so these two signals keep it in step:
            // one for a move to another row, the other for a change of state such as starting or
            // leaving an edit.
            connect(dataSet(), &TClientDataSet::currentChanged, this, [this] { mostraLei(); });
            connect(dataSet(), &TClientDataSet::stateChanged, this, [this] { mostraLei(); });
            w = m_lei;
        } else if (!c.itens.isEmpty()) {
            auto* cb = new QComboBox(painelRegistro());
            // The combo shows the full text, while the number list gives the value for each item:
            // "3-Médio Porte" goes with 3.
            m_vinculo->lista(cb, c.campo, c.itens, numeros(c.itens));
            w = cb;
        } else {
            auto* ed = new QLineEdit(painelRegistro());
            m_vinculo->texto(ed, c.campo);
            w = ed;
        }
        w->setObjectName(QStringLiteral("db") + c.campo);
        registraControle(w);
        form->addRow(c.rotulo, w);
    }
    // The year is the one field required here. A blank or spaces-only year shows the warning, puts
    // the cursor back in the field and returns false.
    validacoes = [this, exercicio] {
        if (!exercicio->text().trimmed().isEmpty())
            return true;
        MostraCaixa(QStringLiteral("Campo Exercício de Referência Obrigatório!"), QStringLiteral("Atenção"), MsgTipo::Aviso);
        exercicio->setFocus();
        return false;
    };
}

// Takes the dataset's field name without the prefix and returns null when the screen has no
// control for it.
QWidget* TFrmRPPSTaxa::controle(const QString& campo) const
{
    return findChild<QWidget*>(QStringLiteral("db") + campo);
}

void TFrmRPPSTaxa::showEvent(QShowEvent* e)
{
    TFrmCadastroPrev::showEvent(e);
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored, and do not reload the laws. Each show made by the program reads them again, so
    // laws registered in the meantime appear. The payroll screen has no law field and skips this.
    if (!e->spontaneous() && m_lei) {
        protegido([this] {
            // Clearing and refilling changes the current index, and blocking the signals keeps
            // listeners from seeing those passing values.
            const QSignalBlocker b(m_lei);
            m_lei->clear();
            TFDQuery q(conexao());
            q.setSQL(QStringLiteral("SELECT PK_ZOVEV_LEI, LEI_NUMERO, LEI_ANO FROM ZOVEV_LEI ORDER BY LEI_ANO, LEI_NUMERO"));
            q.open();
            // Each entry shows number and year, such as "1234 / 2023", and carries the law's key
            // as its data. The key is stored as qlonglong, the type mostraLei() searches with.
            for (q.first(); !q.eof(); q.next())
                m_lei->addItem(q.value(QStringLiteral("LEI_NUMERO")).toStringOrEmpty().trimmed() + QStringLiteral(" / ")
                                   + q.value(QStringLiteral("LEI_ANO")).toStringOrEmpty().trimmed(),
                               qlonglong(q.value(QStringLiteral("PK_ZOVEV_LEI")).toInt64()));
        });
        // Must follow the filling: the first item added to an empty combo becomes the current one,
        // so the row would seem to have the first law until the index is set from its key.
        mostraLei();
    }
    m_vinculo->atualiza();
}

// Sets the combo from the row's key without changing the row. A closed dataset, an empty key or a
// key that is not in the list gives index -1, which shows no law. Before the first show the list
// is still empty, so nothing is selected until showEvent() fills it.
void TFrmRPPSTaxa::mostraLei()
{
    if (!m_lei)
        return;
    const fb::Value v = dataSet()->active() ? dataSet()->value(QStringLiteral("FK_ZOVEV_LEI")) : fb::Value();
    const QSignalBlocker b(m_lei);
    m_lei->setCurrentIndex(v.isNull() ? -1 : m_lei->findData(qlonglong(v.toInt64())));
}

} // namespace orvek::entry
