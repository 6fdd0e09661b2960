#include "entry/acts/ui/frmlocplanejamento.h"

#include "entry/acts/proclicitplan.h"

#include "app/basedados.h"
#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdconnection.h"

#include <QHBoxLayout>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace orvek::entry {

using namespace orvek::app;

namespace {

const char* const kCampos[] = {"EMPRESA", "NUMERO", "ANO", "MODALIDADE", "DTPUBLIC", "SITUACAO"};

// The grid's texts: the situation by its item, the modality as stored.
class TextosPlano : public QIdentityProxyModel
{
public:
    TextosPlano(TClientDataSet& cds, QObject* parent) : QIdentityProxyModel(parent), m_cds(cds) {}
    QVariant data(const QModelIndex& i, int role) const override
    {
        if (role == Qt::DisplayRole && (i.column() == 3 || i.column() == 5) && i.row() < m_cds.recordCount()) {
            const fb::Value v = m_cds.valueAt(i.row(), m_cds.fieldIndex(QLatin1String(kCampos[i.column()])));
            return i.column() == 5 ? TextoSituacaoPlano(v) : TextoModalidadePlano(v);
        }
        if (role == Qt::BackgroundRole && i.isValid())
            return CorListaLinha(i.row(), i.row() == m_cds.recNo());
        if (role == Qt::ForegroundRole && i.isValid())
            return QColor(Qt::black);
        return QIdentityProxyModel::data(i, role);
    }

private:
    TClientDataSet& m_cds;
};

} // namespace

TfrmLocPlanejamento::TfrmLocPlanejamento(TFDConnection& conn, QWidget* parent)
    : QDialog(parent), QrLocPlanejamento(&conn), CdsLocPlanejamento(QStringLiteral("CdsLocPlanejamento"))
{
    setObjectName(QStringLiteral("frmLocPlanejamento"));
    setWindowTitle(QStringLiteral("ZOV - EV"));
    CdsLocPlanejamento.setProvider(&QrLocPlanejamento);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(QStringLiteral("Pesquisar Planejamento"), this));
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    auto* modelo = new DataSetModel(&CdsLocPlanejamento, DBGrid1);
    modelo->setColumns({{QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), {}, false},
                        {QStringLiteral("NUMERO"), QStringLiteral("Número"), {}, false},
                        {QStringLiteral("ANO"), QStringLiteral("Ano"), {}, false},
                        {QStringLiteral("MODALIDADE"), QStringLiteral("Modalidade"), {}, false},
                        {QStringLiteral("DTPUBLIC"), QStringLiteral("Publicação"), {}, false},
                        {QStringLiteral("SITUACAO"), QStringLiteral("Situação"), {}, false}});
    auto* textos = new TextosPlano(CdsLocPlanejamento, DBGrid1);
    textos->setSourceModel(modelo);
    DBGrid1->setModel(textos);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex& i) { CdsLocPlanejamento.setRecNo(i.row()); });
    connect(DBGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        CdsLocPlanejamento.setRecNo(i.row());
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
        if (CdsLocPlanejamento.active() && !CdsLocPlanejamento.isEmpty())
            accept();
        else
            reject();
    });
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmLocPlanejamento::abre(const QString& sql, const QHash<QString, fb::Value>& parametros)
{
    CdsLocPlanejamento.close();
    QrLocPlanejamento.setSQL(sql);
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it)
        CdsLocPlanejamento.setParam(it.key(), it.value());
    CdsLocPlanejamento.open();
}

QHash<QString, fb::Value> TfrmLocPlanejamento::escolhido() const
{
    QHash<QString, fb::Value> r;
    for (const char* c : kCampos)
        r.insert(QLatin1String(c), CdsLocPlanejamento.value(QLatin1String(c)));
    return r;
}

FuncaoPesquisa& PesquisaPlanejamento()
{
    static FuncaoPesquisa f = [](const PedidoPesquisa& p, QWidget* dono) -> LinhaPesquisa {
        TfrmLocPlanejamento loc(DM->Conexao, dono);
        loc.abre(p.sql, p.parametros);
        if (loc.exec() != QDialog::Accepted)
            return std::nullopt;
        return loc.escolhido();
    };
    return f;
}

} // namespace orvek::entry
