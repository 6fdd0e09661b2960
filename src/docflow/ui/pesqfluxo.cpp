#include "pesqfluxo.h"

#include "kit/kitbase.h"

#include "docflow/tramova/tramova.h"

#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {

struct ColunaGrade
{
    const char* campo;
    const char* titulo;
    int largura;
};

// Grid columns in order; the file code shows the process's file identifier.
const ColunaGrade kGrade[] = {
    {"ID_FXO", "Código", 60},
    {"CODIGO_ACESSO_FXO", "Código de acesso", 100},
    {"NUMERO_FXO", "Número", 60},
    {"ANO_FXO", "Ano", 60},
    {"SIGILOSO_FXO", "Sigiloso", 45},
    {"NOME_TFX", "Tipo", 150},
    {"DESCRICAO_ASS", "Assunto", 150},
    {"TITULO_FXO", "Título", 150},
    {"INTERESSADO", "Interessados", 150},
    {"DATATRAMITE_FXO", "Última movimentação", 120},
    {"ID_ARQ_FXO", "Código do arquivo", 100},
};

QVariant valorDoCampo(const QString& campo, const QJsonValue& v)
{
    if (v.isNull() || v.isUndefined())
        return QVariant();
    if (campo == QLatin1String("DATATRAMITE_FXO")) {
        QDateTime dt = QDateTime::fromString(v.toString(), Qt::ISODateWithMs);
        if (!dt.isValid())
            dt = QDateTime::fromString(v.toString(), Qt::ISODate);
        return dt.isValid() ? QVariant(dt) : QVariant(v.toString());
    }
    if (v.isDouble())
        return double(v.toInteger()) == v.toDouble() ? QVariant(v.toInteger()) : QVariant(v.toDouble());
    if (v.isBool())
        return v.toBool();
    if (v.isString())
        return v.toString();
    return QVariant();
}

// Dates of the grid as the program shows them.
class DataHora final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& v, const QLocale& l) const override
    {
        if (v.userType() == QMetaType::QDateTime)
            return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        return QStyledItemDelegate::displayText(v, l);
    }
};

} // namespace

// ---- TdmFluxo ------------------------------------------------------------------------------

const QStringList& TdmFluxo::Campos()
{
    static const QStringList c{"ID_FXO",       "ID_ARQ_FXO",        "NUMERO_FXO",      "ANO_FXO",
                               "SIGILOSO_FXO", "STATUS_FXO",        "DATATRAMITE_FXO", "DESCRICAO_ASS",
                               "NOME_TFX",     "CODIGO_ACESSO_FXO", "INTERESSADO",     "TITULO_FXO"};
    return c;
}

TdmFluxo::TdmFluxo() : FFluxos(0, int(Campos().size()))
{
    FFluxos.setHorizontalHeaderLabels(Campos());
}

int TdmFluxo::Coluna(const QString& ACampo) const
{
    return int(Campos().indexOf(ACampo.toUpper()));
}

void TdmFluxo::ListAll(const TFilters& AFilters)
{
    FFluxos.removeRows(0, FFluxos.rowCount());
    std::optional<QJsonObject> resposta;
    try {
        resposta = TTramova::New()->GetFluxos(AFilters, 50, 0);
    } catch (...) {
        // a failed call leaves the list empty
        return;
    }
    if (!resposta)
        return;
    const QJsonArray dados = resposta->value(QStringLiteral("data")).toArray();
    for (const QJsonValue& v : dados) {
        if (FFluxos.rowCount() >= 50)
            break; // only the first page is ever shown
        if (!v.isObject())
            continue;
        // field names matched in lower case
        QJsonObject o;
        const QJsonObject bruto = v.toObject();
        for (auto it = bruto.begin(); it != bruto.end(); ++it)
            o.insert(it.key().toLower(), it.value());
        QList<QStandardItem*> linha;
        for (const QString& campo : Campos()) {
            auto* item = new QStandardItem;
            item->setData(valorDoCampo(campo, o.value(campo.toLower())), Qt::DisplayRole);
            item->setEditable(false);
            linha << item;
        }
        FFluxos.appendRow(linha);
    }
}

// ---- TFrmPesqFluxo -------------------------------------------------------------------------

TFrmPesqFluxo::TFrmPesqFluxo(QWidget* parent) : QDialog(parent), FDm(std::make_unique<TdmFluxo>())
{
    setObjectName(QStringLiteral("FrmPesqFluxo"));
    setWindowTitle(QStringLiteral("Pesquisa Processo do Tramova"));
    resize(1200, 560);

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);

    auto* titulo = new QLabel(QStringLiteral("   Pesquisa Processo do Tramova"), this);
    titulo->setObjectName(QStringLiteral("pnlTitulo"));
    titulo->setFixedHeight(36);
    titulo->setAutoFillBackground(true);
    QPalette pt = titulo->palette();
    pt.setColor(QPalette::Window, QColor(0x00, 0x60, 0x60));
    pt.setColor(QPalette::WindowText, Qt::white);
    titulo->setPalette(pt);
    QFont ft = titulo->font();
    ft.setPointSize(12);
    ft.setBold(true);
    titulo->setFont(ft);
    raiz->addWidget(titulo);

    auto* criterios = new QWidget(this);
    auto* g = new QGridLayout(criterios);
    g->setContentsMargins(10, 8, 10, 8);
    g->setHorizontalSpacing(10);
    g->setVerticalSpacing(2);
    auto campo = [&](const QString& nome, const QString& rotulo, int linha, int coluna, int span = 1) {
        auto* l = new QLabel(rotulo, criterios);
        auto* e = new QLineEdit(criterios);
        e->setObjectName(nome);
        l->setBuddy(e);
        g->addWidget(l, linha * 2, coluna, 1, span);
        g->addWidget(e, linha * 2 + 1, coluna, 1, span);
        return e;
    };
    edtCodigo = campo(QStringLiteral("edtCodigo"), QStringLiteral("Código"), 0, 0);
    edtNumero = campo(QStringLiteral("edtNumero"), QStringLiteral("Número"), 0, 1);
    edtAno = campo(QStringLiteral("edtAno"), QStringLiteral("Ano"), 0, 2);
    edtCodigoAcesso = campo(QStringLiteral("edtCodigoAcesso"), QStringLiteral("Código de acesso"), 0, 3);
    edtAssunto = campo(QStringLiteral("edtAssunto"), QStringLiteral("Assunto"), 1, 0, 2);
    edtTitulo = campo(QStringLiteral("edtTitulo"), QStringLiteral("Título"), 1, 2, 2);
    edtInteressados = campo(QStringLiteral("edtInteressados"), QStringLiteral("Interessados"), 2, 0, 3);
    btnPesquisar = new QPushButton(QStringLiteral("&Pesquisar"), criterios);
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    btnPesquisar->setAutoDefault(false);
    btnPesquisar->setDefault(true);
    g->addWidget(btnPesquisar, 5, 3);
    raiz->addWidget(criterios);

    grdFluxos = new QTableView(this);
    grdFluxos->setObjectName(QStringLiteral("grdFluxos"));
    grdFluxos->setModel(&FDm->mtFluxos());
    grdFluxos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdFluxos->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdFluxos->setSelectionMode(QAbstractItemView::SingleSelection);
    grdFluxos->setAlternatingRowColors(true);
    grdFluxos->setStyleSheet(QStringLiteral("QTableView{alternate-background-color:#F7F7EF;background:#EFEFE6;"
                                            "selection-background-color:#F7DE9C;selection-color:black;}"));
    grdFluxos->verticalHeader()->setDefaultSectionSize(22);
    QHeaderView* h = grdFluxos->horizontalHeader();
    QList<int> visiveis;
    for (const ColunaGrade& c : kGrade) {
        const int col = FDm->Coluna(QLatin1String(c.campo));
        visiveis << col;
        FDm->mtFluxos().setHeaderData(col, Qt::Horizontal, QString::fromUtf8(c.titulo));
        grdFluxos->setColumnWidth(col, c.largura);
    }
    for (int c = 0; c < FDm->mtFluxos().columnCount(); ++c)
        grdFluxos->setColumnHidden(c, !visiveis.contains(c));
    grdFluxos->setItemDelegateForColumn(FDm->Coluna(QStringLiteral("DATATRAMITE_FXO")), new DataHora(grdFluxos));
    for (int i = 0; i < visiveis.size(); ++i)
        h->moveSection(h->visualIndex(visiveis.at(i)), i);
    raiz->addWidget(grdFluxos, 1);

    auto* rodape = new QWidget(this);
    auto* hr = new QHBoxLayout(rodape);
    hr->setContentsMargins(10, 6, 10, 8);
    auto botao = [&](const QString& nome, const QString& texto, const QString& dica = QString()) {
        return kit::BotaoRodape(rodape, hr, nome, texto, dica);
    };
    btnPrimeiro = botao(QStringLiteral("btnPrimeiro"), QStringLiteral("|<"), QStringLiteral("Primeiro Registro"));
    btnAnterior = botao(QStringLiteral("btnAnterior"), QStringLiteral("<"), QStringLiteral("Registro Anterior"));
    btnProximo = botao(QStringLiteral("btnProximo"), QStringLiteral(">"), QStringLiteral("Próximo Registro"));
    btnUltimo = botao(QStringLiteral("btnUltimo"), QStringLiteral(">|"), QStringLiteral("Último Registro"));
    for (QPushButton* b : {btnPrimeiro, btnAnterior, btnProximo, btnUltimo})
        b->setFixedWidth(34);
    hr->addStretch(1);
    btnNovo = botao(QStringLiteral("btnNovo"), QStringLiteral("&Novo"));
    btnAlterar = botao(QStringLiteral("btnAlterar"), QStringLiteral("&Alterar"));
    btnExcluir = botao(QStringLiteral("btnExcluir"), QStringLiteral("&Excluir"));
    btnConfirmar = botao(QStringLiteral("btnConfirmar"), QStringLiteral("&Confirmar"));
    btnCancelar = botao(QStringLiteral("btnCancelar"), QStringLiteral("Cancela&r"));
    raiz->addWidget(rodape);

    // this window only picks a process
    btnNovo->hide();
    btnAlterar->hide();
    btnExcluir->hide();

    connect(btnPesquisar, &QPushButton::clicked, this, &TFrmPesqFluxo::btnPesquisarClick);
    for (QLineEdit* e : {edtCodigo, edtNumero, edtAno, edtCodigoAcesso, edtAssunto, edtTitulo, edtInteressados})
        connect(e, &QLineEdit::returnPressed, this, &TFrmPesqFluxo::btnPesquisarClick);
    connect(btnConfirmar, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(grdFluxos, &QTableView::doubleClicked, btnConfirmar, &QPushButton::click);
    connect(btnPrimeiro, &QPushButton::clicked, this, [this] { vaiPara(0); });
    connect(btnAnterior, &QPushButton::clicked, this, [this] { vaiPara(qMax(0, RegistroAtual() - 1)); });
    connect(btnProximo, &QPushButton::clicked, this,
            [this] { vaiPara(qMin(FDm->mtFluxos().rowCount() - 1, RegistroAtual() + 1)); });
    connect(btnUltimo, &QPushButton::clicked, this, [this] { vaiPara(FDm->mtFluxos().rowCount() - 1); });
}

TFrmPesqFluxo::~TFrmPesqFluxo()
{
    grdFluxos->setModel(nullptr);
}

TFilters TFrmPesqFluxo::MontaFiltros() const
{
    TFilters f;
    f.Add(TFilter::New(QStringLiteral("id_fxo"), TCondicaoFiltro::IGUAL, edtCodigo->text()));
    f.Add(TFilter::New(QStringLiteral("numero_fxo"), TCondicaoFiltro::IGUAL, edtNumero->text()));
    f.Add(TFilter::New(QStringLiteral("ano_fxo"), TCondicaoFiltro::IGUAL, edtAno->text()));
    f.Add(TFilter::New(QStringLiteral("codigo_acesso_fxo"), TCondicaoFiltro::IGUAL, edtCodigoAcesso->text()));
    f.Add(TFilter::New(QStringLiteral("descricao_ass"), TCondicaoFiltro::CONTENHA, edtAssunto->text()));
    f.Add(TFilter::New(QStringLiteral("titulo_fxo"), TCondicaoFiltro::CONTENHA, edtTitulo->text()));
    f.Add(TFilter::New(QStringLiteral("exists"), QStringLiteral("interessado"), TCondicaoFiltro::CONTENHA,
                       edtInteressados->text()));
    return f;
}

void TFrmPesqFluxo::btnPesquisarClick()
{
    FDm->ListAll(MontaFiltros());
    if (FDm->mtFluxos().rowCount() > 0)
        vaiPara(0);
}

int TFrmPesqFluxo::RegistroAtual() const
{
    const QModelIndex i = grdFluxos->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void TFrmPesqFluxo::vaiPara(int linha)
{
    if (linha < 0 || linha >= FDm->mtFluxos().rowCount())
        return;
    const int coluna = grdFluxos->horizontalHeader()->logicalIndex(0);
    grdFluxos->setCurrentIndex(FDm->mtFluxos().index(linha, coluna));
}
