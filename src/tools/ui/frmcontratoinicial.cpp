#include "tools/ui/frmcontratoinicial.h"

#include "app/basedados.h"
#include "app/classecadcli.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/shared/excecao.h"
#include "app/shared/mensagens.h"
#include "app/ui/frmlancmanualtelas.h"
#include "tools/entidades.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <exception>

namespace orvek::tools {

namespace {

// Information columns on the information background, contract columns on green.
class CoresColunas : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::BackgroundRole)
            return QColor(flags(index).testFlag(Qt::ItemIsEditable) ? QColor(0xC0, 0xFF, 0xC0) : QColor(0xFF, 0xFF, 0xE1));
        if (role == Qt::ForegroundRole)
            return QColor(Qt::black);
        return QIdentityProxyModel::data(index, role);
    }
};

const QStringList ColunasFiltro = {QStringLiteral("A.BALCO"), QStringLiteral("A.CONTRATO"), QStringLiteral("A.CONTRATO_TIPO")};

} // namespace

TFrmContratoInicial::TFrmContratoInicial(ContextoContratoInicial contexto, QWidget* parent)
    : QWidget(parent), m_ctx(std::move(contexto))
{
    setObjectName(QStringLiteral("TFrmContratoInicial"));
    setWindowTitle(QStringLiteral("TCE MT"));
    auto* raiz = new QVBoxLayout(this);
    auto* cabecalho = new QLabel(QStringLiteral("Inicialização de Contratos no Diário"), this);
    QFont fonte = cabecalho->font();
    fonte.setBold(true);
    cabecalho->setFont(fonte);
    raiz->addWidget(cabecalho);

    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Tipo de Entidade"), this));
    ComboTipoENT = new QComboBox(this);
    ComboTipoENT->setEnabled(false);
    linha->addWidget(ComboTipoENT, 1);
    linha->addWidget(new QLabel(QStringLiteral("Filtrar por: "), this));
    CbFiltro = new QComboBox(this);
    CbFiltro->addItems({QStringLiteral("Conta Contábil"), QStringLiteral("Contrato"), QStringLiteral("Tipo")});
    CbFiltro->setCurrentIndex(-1);
    linha->addWidget(CbFiltro);
    linha->addWidget(new QLabel(QStringLiteral("Filtro: "), this));
    EdFiltro = new QLineEdit(this);
    linha->addWidget(EdFiltro);
    auto* filtrar = new QPushButton(QStringLiteral("Filtrar"), this);
    linha->addWidget(filtrar);
    raiz->addLayout(linha);

    raiz->addWidget(new QLabel(QStringLiteral("Listagem do Diario com a Rotina Inicial Processada"), this));
    m_query = std::make_unique<app::TFDQuery>(m_ctx.conexao);
    m_cds = std::make_unique<app::TClientDataSet>(QStringLiteral("CdsDiario"));
    app::ProviderOptions opcoes;
    opcoes.updateMode = app::UpdateMode::WhereAll; // a row changed meanwhile by someone else is refused
    opcoes.updateTable = QStringLiteral("CONDIA_TCE");
    opcoes.refreshAfterUpdate = false;
    m_cds->setProvider(m_query.get(), opcoes);
    m_cds->onReconcileError = [](app::TClientDataSet&, const app::ApplyError& e) {
        TrataErroGravacao(e.message);
        return app::ReconcileAction::Abort;
    };
    m_modelo = std::make_unique<app::DataSetModel>(m_cds.get());
    m_modelo->setColumns({{QStringLiteral("UG"), QStringLiteral("UG"), {}, false},
                          {QStringLiteral("BALCO"), QStringLiteral("Conta Contábil"), {}, false},
                          {QStringLiteral("DEBIT"), QStringLiteral("Vlr.Débito"), QStringLiteral("###,###,##0.00"), false},
                          {QStringLiteral("CREDI"), QStringLiteral("Vlr.Crédito"), QStringLiteral("###,###,##0.00"), false},
                          {QStringLiteral("CONTRATO"), QStringLiteral("Contrato ( 9999/99 ) *")},
                          {QStringLiteral("NUMCONTRATO"), QStringLiteral("Nro Contrato")},
                          {QStringLiteral("ANO_CONTRATO"), QStringLiteral("Ano Contrato *")},
                          {QStringLiteral("CONTRATO_TIPO"), QStringLiteral("Tipo *")},
                          {QStringLiteral("CONTRATO_XML"), QStringLiteral("N.Detalhado do Contrato")}});
    auto* cores = new CoresColunas(this);
    cores->setSourceModel(m_modelo.get());
    Dbxml = new QTableView(this);
    Dbxml->setModel(cores);
    Dbxml->horizontalHeader()->setSectionsClickable(true);
    connect(Dbxml->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int coluna) { m_modelo->sort(coluna); });
    raiz->addWidget(Dbxml, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BtnConfirma = new QPushButton(QStringLiteral("Gravar"), this);
    BtnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    botoes->addWidget(BtnConfirma);
    botoes->addWidget(BtnFechar);
    raiz->addLayout(botoes);
    connect(BtnConfirma, &QPushButton::clicked, this, &TFrmContratoInicial::BtnConfirmaClick);
    connect(BtnFechar, &QPushButton::clicked, this, &QWidget::close);
    connect(filtrar, &QPushButton::clicked, this, &TFrmContratoInicial::Carregar);
    connect(ComboTipoENT, &QComboBox::currentIndexChanged, this, [this] {
        if (m_mostrado)
            Carregar();
    });
    resize(1000, 600);
}

TFrmContratoInicial::~TFrmContratoInicial()
{
    // The model lets go of the dataset before it goes.
    m_modelo.reset();
}

void TFrmContratoInicial::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (m_mostrado)
        return;
    FormShow();
    m_mostrado = true;
}

qint64 TFrmContratoInicial::entidade() const
{
    return ComboTipoENT->currentIndex() < 0 ? 0 : ComboTipoENT->currentText().left(4).toLongLong();
}

void TFrmContratoInicial::FormShow()
{
    ComboTipoENT->clear();
    try {
        for (const auto& [codigo, nome] : EntidadesDaParticao(m_ctx.conexao->attachment(), m_ctx.particao))
            ComboTipoENT->addItem(ItemEntidade(codigo, nome));
    } catch (const std::exception& e) {
        MostraCaixa(QString::fromUtf8(e.what()), QStringLiteral("Erro"), MsgTipo::Erro);
    }
    ComboTipoENT->setEnabled(true);
    // The first entity of the list, not every entity.
    ComboTipoENT->setCurrentIndex(ComboTipoENT->count() > 0 ? 0 : -1);
    Carregar();
}

void TFrmContratoInicial::Carregar()
{
    QString sql = QStringLiteral(
        "SELECT A.SEQUENCIA, A.UG, A.BALCO, A.DEBIT, A.CREDI, A.CONTRATO, A.NUMCONTRATO, A.ANO_CONTRATO, "
        "A.CONTRATO_TIPO, A.CONTRATO_XML FROM CONDIA_TCE A WHERE A.IE = '1' AND A.BALCO IN "
        "(SELECT B.BALCO FROM CONPLA_TCE B WHERE B.TAG = '16'");
    if (m_ctx.particao)
        sql += m_ctx.particao(QStringLiteral("B"));
    sql += QStringLiteral(") AND A.UG = :UG");
    if (m_ctx.particao)
        sql += m_ctx.particao(QStringLiteral("A"));
    const int filtro = CbFiltro->currentIndex();
    const bool filtrar = filtro >= 0 && !EdFiltro->text().isEmpty();
    if (filtrar)
        sql += QStringLiteral(" AND ") + ColunasFiltro.at(filtro) + QStringLiteral(" LIKE CAST(:FILTRO AS VARCHAR(200))");
    sql += QStringLiteral(" ORDER BY A.BALCO");
    try {
        m_cds->close();
        m_query->setSQL(sql);
        m_cds->setParam(QStringLiteral("UG"), fb::Value(entidade()));
        if (filtrar)
            m_cds->setParam(QStringLiteral("FILTRO"), fb::Value(QLatin1Char('%') + EdFiltro->text() + QLatin1Char('%')));
        m_cds->open();
        m_cds->fieldDef(QStringLiteral("SEQUENCIA")).required = true;
    } catch (const std::exception& e) {
        MostraCaixa(QString::fromUtf8(e.what()), QStringLiteral("Erro"), MsgTipo::Erro);
    }
}

void TFrmContratoInicial::BtnConfirmaClick()
{
    // A value still in the grid's editor reaches the dataset first.
    if (Dbxml->currentIndex().isValid())
        Dbxml->setCurrentIndex(Dbxml->currentIndex());
    app::TFDConnection& c = *m_ctx.conexao;
    bool ok = false;
    try {
        if (m_cds->state() == app::DsState::Edit || m_cds->state() == app::DsState::Insert)
            m_cds->post();
        if (!c.inTransaction())
            c.startTransaction();
        const fb::Value ug(entidade());
        const QString pt = m_ctx.particao ? m_ctx.particao(QStringLiteral("TABEMPRESA")) : QString();
        // The entity's lock, lifted and put back inside this transaction.
        app::TFDQuery q(&c);
        q.setSQL(QStringLiteral("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = :UG") + pt);
        q.setParam(QStringLiteral("UG"), ug);
        q.open();
        const fb::Value trava = q.isEmpty() ? fb::Value() : q.value(QStringLiteral("TRAVADIARIO"));
        if (!trava.isNull())
            q.execSQL(QStringLiteral("UPDATE TABEMPRESA SET TRAVADIARIO = NULL WHERE EMPRESA = ?") + pt, {ug});
        int erros = 0;
        if (m_cds->hasChanges())
            erros = m_cds->applyUpdates(0);
        if (!trava.isNull())
            q.execSQL(QStringLiteral("UPDATE TABEMPRESA SET TRAVADIARIO = ? WHERE EMPRESA = ?") + pt, {trava, ug});
        ok = erros == 0;
    } catch (const std::exception& e) {
        TrataErroGravacao(QString::fromUtf8(e.what()));
        ok = false;
    }
    if (!ok) {
        if (c.inTransaction())
            c.rollback(); // also undoes the lock's movements; the grid keeps the user's changes
        MostraCaixa(QStringLiteral("Erro ao Gravar o Registro!"), QStringLiteral("Erro"), MsgTipo::Erro);
        return;
    }
    c.commit();
    MostraCaixa(QStringLiteral("Salvo com sucesso!"), QString(), MsgTipo::Informacao);
    Carregar();
}

void RegistraContratoInicial()
{
    app::ui::RegistraTelaManual(QStringLiteral("TFrmContratoInicial"), [](QWidget* dono) -> QWidget* {
        app::TDM* dm = app::DM;
        if (!dm) {
            MostraCaixa(QStringLiteral("A base de dados do exercício não está aberta."), QStringLiteral("Atenção"),
                        MsgTipo::Aviso);
            return nullptr;
        }
        ContextoContratoInicial c;
        c.conexao = &dm->Conexao;
        c.particao = [dm](const QString& alias) -> QString {
            return dm->CadCli() ? dm->CadCli()->FiltraDB(alias, QStringLiteral("AND")) : QString();
        };
        return new TFrmContratoInicial(c, dono);
    });
}

} // namespace orvek::tools
