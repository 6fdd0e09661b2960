/*
 * Shows the rows of a caller's statement in a modal grid and hands back the chosen one as a map of
 * field values. TFrmLocGrade holds the query, dataset, grid and buttons; the two derived dialogs
 * add their titles and columns, and one of them a text hook. Data passes from m_qr to Cds, then
 * through DataSetModel and the TextosGrade proxy to the view. A caller must run abre before exec
 * and read escolhido after acceptance, an order that mostraModal wraps into one function.
 */
#include "entry/acts/ui/frmlocplanejamento.h"

#include "entry/acts/proclicitplan.h"

#include "app/basedados.h"
#include "app/dataset/fdconnection.h"

#include <QHBoxLayout>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace orvek::entry {

using namespace orvek::app;

namespace {

// The grid's texts and the register's row colours.
class TextosGrade : public QIdentityProxyModel
{
public:
    // Keeps a reference to the dialog, not a copy of its hook. The base constructor creates this
    // proxy before a derived constructor assigns texto, and the assignment still takes effect
    // because data reads the hook on each call.
    TextosGrade(TFrmLocGrade& loc, QList<DataSetColumn> colunas, QObject* parent)
        : QIdentityProxyModel(parent), m_loc(loc), m_colunas(std::move(colunas))
    {
    }
    // The dialog's hook gets the first say on displayed text, with the raw dataset value. When it
    // has no answer, the request falls through to the source model's own text.
    QVariant data(const QModelIndex& i, int role) const override
    {
        const TClientDataSet& cds = m_loc.Cds;
        if (role == Qt::DisplayRole && m_loc.texto && i.isValid() && i.row() < cds.recordCount()
            && i.column() < m_colunas.size())
            if (const std::optional<QString> t
                = m_loc.texto(i.column(), cds.valueAt(i.row(), cds.fieldIndex(m_colunas.at(i.column()).field))))
                return *t;
        // The current record gets the selected colour, so the highlight follows Cds.recNo and not
        // the view's selection.
        if (role == Qt::BackgroundRole && i.isValid())
            return CorListaLinha(i.row(), i.row() == cds.recNo());
        if (role == Qt::ForegroundRole && i.isValid())
            return QColor(Qt::black);
        return QIdentityProxyModel::data(i, role);
    }

private:
    TFrmLocGrade& m_loc;
    QList<DataSetColumn> m_colunas;
};

// Makes a lookup function for one dialog class. The connection is read from DM at each call, not
// when the function is made. The dialog lives on the stack and is gone on return, which is why the
// row leaves as a map of values. Cancelling gives nullopt, which callers can tell from a row.
template <typename Dialogo>
FuncaoPesquisa mostraModal()
{
    return [](const PedidoPesquisa& p, QWidget* dono) -> LinhaPesquisa {
        Dialogo loc(DM->Conexao, dono);
        loc.abre(p.sql, p.parametros);
        if (loc.exec() != QDialog::Accepted)
            return std::nullopt;
        return loc.escolhido();
    };
}

} // namespace

TFrmLocGrade::TFrmLocGrade(TFDConnection& conn, const QString& nomeCds, const QString& cabecalho,
                           const QList<DataSetColumn>& colunas, QWidget* parent)
    : QDialog(parent), m_qr(&conn), Cds(nomeCds)
{
    setWindowTitle(QStringLiteral("ZOV - EV"));
    Cds.setProvider(&m_qr);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(cabecalho, this));
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    auto* modelo = new DataSetModel(&Cds, DBGrid1);
    modelo->setColumns(colunas);
    auto* textos = new TextosGrade(*this, colunas, DBGrid1);
    textos->setSourceModel(modelo);
    // The view and its selection work on the proxy. An identity proxy keeps rows and columns
    // unchanged, so row 3 in the grid is still record 3 in Cds.
    DBGrid1->setModel(textos);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // a row chosen by a click or the arrow keys is the one confirmed
    modelo->ligaSelecao(DBGrid1->selectionModel());
    connect(DBGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        Cds.setRecNo(i.row());
        accept();
    });
    raiz->addWidget(DBGrid1, 1);
    auto* hb = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("Confirmar"), this);
    ok->setObjectName(QStringLiteral("BtnConfirma"));
    auto* cancela = new QPushButton(QStringLiteral("Cancelar"), this);
    cancela->setObjectName(QStringLiteral("BtnCancela"));
    ok->setAutoDefault(false);
    cancela->setAutoDefault(false);
    hb->addStretch();
    hb->addWidget(ok);
    hb->addWidget(cancela);
    raiz->addLayout(hb);
    connect(ok, &QPushButton::clicked, this, [this] {
        // nothing listed, nothing chosen
        if (Cds.active() && !Cds.isEmpty())
            accept();
        else
            reject();
    });
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
}

// May be called again on the same dialog: the dataset is closed before its statement changes, and
// the values are bound once the new statement is in place.
void TFrmLocGrade::abre(const QString& sql, const QHash<QString, fb::Value>& parametros)
{
    Cds.close();
    m_qr.setSQL(sql);
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it)
        Cds.setParam(it.key(), it.value());
    Cds.open();
}

// Keys are upper-cased, so callers look up "NUMERO" however the driver spells the name. All the
// dataset's fields are included, also those without a grid column. A closed or empty dataset gives
// an empty map.
QHash<QString, fb::Value> TFrmLocGrade::escolhido() const
{
    QHash<QString, fb::Value> r;
    if (!Cds.active() || Cds.isEmpty())
        return r;
    for (int i = 0; i < Cds.fieldCount(); ++i)
        r.insert(Cds.field(i).name.toUpper(), Cds.value(i));
    return r;
}

TfrmLocPlanejamento::TfrmLocPlanejamento(TFDConnection& conn, QWidget* parent)
    : TFrmLocGrade(conn, QStringLiteral("CdsLocPlanejamento"), QStringLiteral("Pesquisar Planejamento"),
                   {{QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), {}, false},
                    {QStringLiteral("NUMERO"), QStringLiteral("Número"), {}, false},
                    {QStringLiteral("ANO"), QStringLiteral("Ano"), {}, false},
                    {QStringLiteral("MODALIDADE"), QStringLiteral("Modalidade"), {}, false},
                    {QStringLiteral("DTPUBLIC"), QStringLiteral("Publicação"), {}, false},
                    {QStringLiteral("SITUACAO"), QStringLiteral("Situação"), {}, false}},
                   parent)
{
    setObjectName(QStringLiteral("frmLocPlanejamento"));
    // The numbers are positions in the column list above: 3 is MODALIDADE and 5 is SITUACAO.
    // Inserting or moving a column means changing them too, or the codes would be translated in
    // the wrong column.
    texto = [](int coluna, const fb::Value& v) -> std::optional<QString> {
        if (coluna == 5)
            return TextoSituacaoPlano(v);
        if (coluna == 3)
            return TextoModalidadePlano(v);
        return std::nullopt;
    };
}

TFrmLocLicit::TFrmLocLicit(TFDConnection& conn, QWidget* parent)
    : TFrmLocGrade(conn, QStringLiteral("CdsLicit"), QStringLiteral("Listagem de Licitações"),
                   {{QStringLiteral("PROCLIC"), QStringLiteral("Num.Licit."), {}, false},
                    {QStringLiteral("LICIT"), QStringLiteral("Modalidade"), {}, false},
                    {QStringLiteral("DATAE"), QStringLiteral("Data"), {}, false},
                    {QStringLiteral("DISCR"), QStringLiteral("Objeto"), {}, false}},
                   parent)
{
    setObjectName(QStringLiteral("FrmLocLicit"));
}

// Returns a reference to the stored function, so assigning to the result replaces the lookup for
// later callers. The default is built on the first call.
FuncaoPesquisa& PesquisaPlanejamento()
{
    static FuncaoPesquisa f = mostraModal<TfrmLocPlanejamento>();
    return f;
}

FuncaoPesquisa& PesquisaLicitacao()
{
    static FuncaoPesquisa f = mostraModal<TFrmLocLicit>();
    return f;
}

} // namespace orvek::entry
