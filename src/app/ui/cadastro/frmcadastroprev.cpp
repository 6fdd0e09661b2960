#include "app/ui/cadastro/frmcadastroprev.h"

#include "app/ui/cadastro/valoresdigitados.h"
#include "app/ui/cadastro/vinculocampos.h"

#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/packet/packetreader.h"
#include "app/shared/erros.h"
#include "app/shared/mensagens.h"
#include "app/shared/excecao.h"
#include "app/shared/ordenacao.h"
#include "app/ui/frmlocempresa.h"
#include "app/ui/frmlocinterno.h"
#include "app/ui/frmpesquisar.h"
#include "app/ui/caracteresgravacao.h"
#include "app/ui/modoformulario.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
// the list boxes the Enter/Down handler moves the focus out of
#include <QComboBox>

namespace orvek::entry {

using namespace orvek::app;

namespace {

// The text a field's lookup was cancelled on (the lookup does not open again for it).
constexpr char kPesquisaCancelada[] = "orvekPesquisaCancelada";

QPushButton* botao(const QString& nome, const QString& legenda, QWidget* pai)
{
    auto* b = new QPushButton(legenda, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false); // Enter in a field moves the focus, it never presses a button
    b->setDefault(false);
    return b;
}

// Paints the list rows in the frame's colours.
class PinturaLista : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o(option);
        initStyleOption(&o, index);
        const bool selecionada = o.state & (QStyle::State_Selected | QStyle::State_HasFocus);
        p->fillRect(o.rect, CorListaLinha(index.row(), selecionada));
        o.state &= ~QStyle::State_Selected;
        o.backgroundBrush = Qt::NoBrush;
        o.palette.setColor(QPalette::Text, Qt::black);
        o.palette.setColor(QPalette::HighlightedText, Qt::black);
        QStyledItemDelegate::paint(p, o, index);
    }
};

LinhaPesquisa pesquisaPadrao(const PedidoPesquisa& pedido, QWidget* dono)
{
    if (pedido.dialogo)
        return pedido.dialogo(dono);
    TClientDataSet* cds = nullptr;
    std::unique_ptr<TFrmPesquisarBase> dlg;
    if (!pedido.arquivoXml.isEmpty()) {
        auto* f = new TFrmLocInterno(dono);
        dlg.reset(f);
        f->LTitulo->setText(pedido.titulo);
        f->carrega(pedido.arquivoXml);
        cds = f->CdsXml;
    } else if (pedido.locEmpresa) {
        auto* f = new TFrmLocEmpresa(dono);
        dlg.reset(f);
        f->CdsLocEmpresa->close();
        f->CdsLocEmpresa->setCommandText(pedido.sql);
        f->CdsLocEmpresa->open();
        cds = f->CdsLocEmpresa;
    } else {
        auto* f = new TFrmPesquisar(dono);
        dlg.reset(f);
        f->LabTitulo->setText(pedido.titulo);
        f->VarPesqSQL = pedido.sql;
        for (auto it = pedido.parametros.cbegin(); it != pedido.parametros.cend(); ++it)
            f->CdsPesquisa->setParam(it.key(), it.value());
        cds = f->CdsPesquisa;
    }
    const int r = dlg->exec();
    return LinhaEscolhida(r, *cds);
}

} // namespace

LinhaPesquisa LinhaEscolhida(int resultado, const TClientDataSet& cds)
{
    if (resultado != QDialog::Accepted || !cds.active() || cds.isEmpty())
        return std::nullopt;
    QHash<QString, fb::Value> linha;
    for (int i = 0; i < cds.fieldCount(); ++i)
        linha.insert(cds.field(i).name.toUpper(), cds.value(i));
    return linha;
}

FuncaoPesquisa& PesquisaCadastro()
{
    static FuncaoPesquisa f = pesquisaPadrao;
    return f;
}

QString TextoCodigoForaDaLista(const QString& rotulo, const QString& codigo, bool tresExclamacoes)
{
    return QStringLiteral("Campo ") + rotulo + QStringLiteral(": código ") + codigo + QStringLiteral(" não cadastrado")
           + (tresExclamacoes ? QStringLiteral("!!!") : QStringLiteral("!"));
}

QColor CorListaLinha(int linha, bool selecionada)
{
    // $00BBGGRR: $9CDEF7, $E6EFEF (odd record numbers: the first row is record 1), $EFF7F7
    if (selecionada)
        return QColor(0xF7, 0xDE, 0x9C);
    return linha % 2 == 0 ? QColor(0xEF, 0xEF, 0xE6) : QColor(0xF7, 0xF7, 0xEF);
}

TFrmCadastroPrev::TFrmCadastroPrev(FamiliaCadastro familia, TClientDataSet* cds, TFDConnection* conn, QWidget* parent)
    : QDialog(parent), m_familia(familia), m_cds(cds), m_conn(conn)
{
    setWindowTitle(QStringLiteral("ZOV - EV"));
    auto* raiz = new QVBoxLayout(this);

    m_titulo = new QLabel(this);
    m_titulo->setObjectName(QStringLiteral("LabTitulo"));
    raiz->addWidget(m_titulo);

    m_grade = new QTableView(this);
    m_grade->setObjectName(QStringLiteral("DBGrid1"));
    m_modelo = new DataSetModel(m_cds, m_grade);
    m_grade->setModel(m_modelo);
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->setItemDelegate(new PinturaLista(m_grade));
    // The list and the dataset share one current row.
    connect(m_grade->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
        if (i.isValid() && m_cds->state() == DsState::Browse && m_cds->recNo() != i.row())
            m_cds->setRecNo(i.row());
    });
    connect(m_cds, &TClientDataSet::currentChanged, this, [this](int linha) {
        if (linha >= 0 && linha < m_modelo->rowCount() && m_grade->currentIndex().row() != linha)
            m_grade->setCurrentIndex(m_modelo->index(linha, 0));
    });

    m_painelRegistro = new QWidget(this);
    m_painelRegistro->setObjectName(QStringLiteral("PnlRegistro"));

    m_incluir = botao(QStringLiteral("BtnIncluir"), QStringLiteral("Incluir"), this);
    m_alterar = botao(QStringLiteral("BtnAlterar"), QStringLiteral("Alterar"), this);
    m_excluir = botao(QStringLiteral("BtnExcluir"), QStringLiteral("Excluir"), this);
    m_confirma = botao(QStringLiteral("BtnConfirma"), QStringLiteral("Confirmar"), this);
    m_confirma->setProperty("tag", kTagInverso);
    const bool fecharNome = familia == FamiliaCadastro::A || familia == FamiliaCadastro::C || familia == FamiliaCadastro::E;
    m_fechar = botao(fecharNome ? QStringLiteral("BtnFechar") : QStringLiteral("BtnCancelar"),
                     familia == FamiliaCadastro::A || familia == FamiliaCadastro::E ? QStringLiteral("Fecha&r")
                     : familia == FamiliaCadastro::C                                ? QStringLiteral("Fechar")
                                                                                    : QStringLiteral("Cancelar"),
                     this);
    if (familia == FamiliaCadastro::C)
        m_fechar->setProperty("tag", kTagInverso);

    auto* botoesLista = new QHBoxLayout;
    m_botoesLista = botoesLista;
    botoesLista->addWidget(m_incluir);
    botoesLista->addWidget(m_alterar);
    botoesLista->addWidget(m_excluir);
    botoesLista->addStretch();
    auto* botoesRegistro = new QHBoxLayout;
    botoesRegistro->addStretch();
    botoesRegistro->addWidget(m_confirma);
    botoesRegistro->addWidget(m_fechar);

    if (duasPaginas()) {
        m_paginas = new QTabWidget(this);
        m_paginas->setObjectName(QStringLiteral("PageControl1"));
        m_pgLista = new QWidget;
        m_pgLista->setObjectName(QStringLiteral("PgLista"));
        auto* l = new QVBoxLayout(m_pgLista);
        l->addWidget(m_grade);
        l->addLayout(botoesLista);
        m_pgCadastro = new QWidget;
        m_pgCadastro->setObjectName(QStringLiteral("PgCadastro"));
        auto* c = new QVBoxLayout(m_pgCadastro);
        c->addWidget(m_painelRegistro);
        c->addStretch();
        c->addLayout(botoesRegistro);
        m_paginas->addTab(m_pgLista, QStringLiteral("Lista"));
        m_paginas->addTab(m_pgCadastro, QStringLiteral("Cadastro"));
        raiz->addWidget(m_paginas);
    } else {
        raiz->addLayout(botoesLista);
        raiz->addWidget(m_painelRegistro);
        raiz->addWidget(m_grade, 1);
        raiz->addLayout(botoesRegistro);
    }

    connect(m_incluir, &QPushButton::clicked, this, &TFrmCadastroPrev::incluir);
    connect(m_alterar, &QPushButton::clicked, this, &TFrmCadastroPrev::alterar);
    connect(m_excluir, &QPushButton::clicked, this, &TFrmCadastroPrev::excluir);
    connect(m_confirma, &QPushButton::clicked, this, [this] { confirmar(); });
    connect(m_fechar, &QPushButton::clicked, this, &TFrmCadastroPrev::fechar);
}

bool TFrmCadastroPrev::duasPaginas() const
{
    return m_familia == FamiliaCadastro::B || m_familia == FamiliaCadastro::D || m_familia == FamiliaCadastro::E;
}

bool TFrmCadastroPrev::comTrava() const
{
    return m_familia == FamiliaCadastro::A || m_familia == FamiliaCadastro::C || m_familia == FamiliaCadastro::E;
}

void TFrmCadastroPrev::setTitulo(const QString& titulo)
{
    m_titulo->setText(titulo);
}

void TFrmCadastroPrev::adicionaObrigatorio(const QString& campo, const QString& rotulo, QWidget* controle)
{
    m_obrigatorios.append({campo, rotulo, controle});
}

void TFrmCadastroPrev::registraControle(QWidget* controle)
{
    controle->installEventFilter(this);
}

FamiliaMensagens TFrmCadastroPrev::mensagens() const
{
    switch (m_familia) {
    case FamiliaCadastro::A:
    case FamiliaCadastro::E:
        return FamiliaMensagens::DialogoPadrao;
    case FamiliaCadastro::B:
        return FamiliaMensagens::Exibe;
    case FamiliaCadastro::C:
    case FamiliaCadastro::D:
        break;
    }
    return FamiliaMensagens::SomenteFalha;
}

int TFrmCadastroPrev::tolerancia() const
{
    return m_familia == FamiliaCadastro::A || m_familia == FamiliaCadastro::E ? -1 : 1;
}

void TFrmCadastroPrev::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    // The lookup buttons beside the fields are for the mouse: Tab goes from a field to the
    // next field, never to its button, so a date typed after a lookup lands in the date box.
    for (QAbstractButton* b : m_painelRegistro->findChildren<QAbstractButton*>())
        if (qobject_cast<QToolButton*>(b) || b->text() == QLatin1String("..."))
            b->setFocusPolicy(Qt::NoFocus);
    if (comTrava()) {
        BloqueiaCampos(this);
        m_fechar->setEnabled(true);
    } else {
        m_confirma->setEnabled(false);
    }
    if (duasPaginas())
        modoLista();
    if (m_familia == FamiliaCadastro::B || m_familia == FamiliaCadastro::D) {
        // The list is opened, not re-read; what a refused save left behind is discarded.
        if (m_cds->active())
            descartaPendentes();
        else
            m_cds->open();
    } else {
        m_cds->close();
        m_cds->open();
    }
}

void TFrmCadastroPrev::modoLista()
{
    m_paginas->setTabVisible(0, true);
    m_paginas->setCurrentIndex(0);
    m_paginas->setTabVisible(1, false);
}

void TFrmCadastroPrev::mostraNada(bool alterar)
{
    switch (m_familia) {
    case FamiliaCadastro::A:
    case FamiliaCadastro::E:
        MostraCaixa(alterar ? QStringLiteral("Não existem registros para alterar!!!")
                            : QStringLiteral("Não existem registros para excluir!!!"),
                    QStringLiteral("Informação"), MsgTipo::Informacao, MsgBotao::OK, true);
        break;
    case FamiliaCadastro::B:
        ExibeMensagem(alterar ? QStringLiteral("Não há Registros para Alterar!")
                              : QStringLiteral("Não há Registros para Excluir!"),
                      MsgTipo::Informacao);
        break;
    case FamiliaCadastro::C:
    case FamiliaCadastro::D:
        MostraCaixa(alterar ? QStringLiteral("Não há Registros para Alterar!")
                            : QStringLiteral("Não há Registros para Excluir!"),
                    QStringLiteral("Atenção"), MsgTipo::Aviso);
        break;
    }
}

void TFrmCadastroPrev::incluir()
{
    entraEdicao(true);
}

void TFrmCadastroPrev::alterar()
{
    if (m_cds->isEmpty()) {
        mostraNada(true);
        return;
    }
    entraEdicao(false);
}

void TFrmCadastroPrev::entraEdicao(bool novo)
{
    // a lookup cancelled on an earlier record opens again for the same text on this one
    for (QLineEdit* ed : findChildren<QLineEdit*>())
        ed->setProperty(kPesquisaCancelada, QVariant());
    if (comTrava())
        LiberaCampos(this);
    if (novo)
        m_cds->append();
    else
        m_cds->edit();
    if (duasPaginas()) {
        m_paginas->setTabVisible(1, true);
        m_paginas->setCurrentIndex(1);
        m_paginas->setTabVisible(0, false);
    }
    m_confirma->setEnabled(true);
    m_fechar->setEnabled(true);
    m_fechar->setText(m_familia == FamiliaCadastro::A || m_familia == FamiliaCadastro::E ? QStringLiteral("Cancela&r")
                                                                                         : QStringLiteral("Cancelar"));
    QWidget* antes = QApplication::focusWidget();
    if (aoEntrarEdicao)
        aoEntrarEdicao(novo);
    // unless the screen placed the focus itself, the record panel's first field that takes typing
    // in the window's tab order: a field placed in its row after it was built sits later in the
    // chain than the panel, a row's label takes no typing, and a box left focused from the last
    // record is no choice of the screen's
    // a data control: neither a page control or its tabs nor a push or lookup button
    const auto recebeDigitacao = [this](QWidget* w) {
        return w && m_painelRegistro->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(this)
               && w->isEnabled() && !qobject_cast<QTabBar*>(w) && !qobject_cast<QTabWidget*>(w)
               && !qobject_cast<QPushButton*>(w) && !qobject_cast<QToolButton*>(w);
    };
    QWidget* atual = QApplication::focusWidget();
    if (atual && atual != antes && recebeDigitacao(atual))
        return;
    QWidget* primeiro = nullptr;
    for (QWidget* w = nextInFocusChain(); w && w != this && !primeiro; w = w->nextInFocusChain())
        if (recebeDigitacao(w))
            primeiro = w;
    if (primeiro)
        primeiro->setFocus();
}

bool TFrmCadastroPrev::confirmar()
{
    if (!m_confirma->isEnabled())
        return false;
    // the dates typed and not yet written count for the screen's own checks too
    if (!protegido([this] {
            for (VinculoCampos* v : findChildren<VinculoCampos*>())
                v->gravaDatas();
        }))
        return false;
    OpcoesSalvar o;
    for (const auto& [campo, rotulo, controle] : m_obrigatorios)
        o.obrigatorios.append({campo, rotulo});
    // an amount, month or year typed that is none is refused by name first: the row kept its
    // value as read meanwhile, so neither a required-field message nor a screen's check would
    // name what the box holds
    if (!confereTipos())
        return false;
    o.validacoes = [this] { return confereCodigosDaLista() && (!validacoes || validacoes()); };
    o.familia = mensagens();
    o.tolerancia = m_toleranciaGravacao.value_or(tolerancia());
    o.aoFaltar = [this](const QString& campo) {
        for (const auto& [c, rotulo, controle] : m_obrigatorios)
            if (c == campo && controle)
                controle->setFocus();
    };
    bool gravou = false;
    protegido([&] {
        auto salva = [&] { return SalvaRegistro(*m_cds, *m_conn, o); };
        gravou = gravacao ? gravacao(salva) : salva();
    });
    if (!gravou) {
        // The screen stays in its edit state; a row the database refused goes back into edit so
        // that the user corrects it (or cancels, which discards it).
        if (m_cds->state() == DsState::Browse && m_cds->hasChanges())
            m_cds->edit();
        return false;
    }
    switch (m_familia) {
    case FamiliaCadastro::A:
    case FamiliaCadastro::E:
        fechar();
        break;
    case FamiliaCadastro::C:
        BloqueiaCampos(this);
        m_fechar->setEnabled(true);
        m_fechar->setText(QStringLiteral("Fechar"));
        m_cds->close();
        m_cds->open();
        break;
    case FamiliaCadastro::B:
    case FamiliaCadastro::D:
        m_confirma->setEnabled(false);
        m_fechar->setText(QStringLiteral("Fechar"));
        modoLista();
        break;
    }
    if (aposGravar)
        aposGravar();
    return true;
}

void TFrmCadastroPrev::excluir()
{
    if (m_cds->isEmpty()) {
        mostraNada(false);
        return;
    }
    if (antesExcluir && !antesExcluir())
        return;
    const OpcoesExcluir o{.familia = mensagens(), .tolerancia = tolerancia(), .padraoNao = true, .descartaRecusada = true};
    bool excluiu = false;
    protegido([&] { excluiu = ExcluiRegistro(*m_cds, *m_conn, o); });
    if (!excluiu)
        return;
    if (aposExcluir)
        aposExcluir();
    if (m_familia == FamiliaCadastro::C) {
        BloqueiaCampos(this);
        m_fechar->setEnabled(true);
        m_fechar->setText(QStringLiteral("Fechar"));
        m_cds->close();
        m_cds->open();
    }
}

void TFrmCadastroPrev::descartaPendentes()
{
    if (m_cds->state() == DsState::Insert || m_cds->state() == DsState::Edit)
        m_cds->cancel();
    if (m_cds->hasChanges())
        m_cds->cancelUpdates();
}

void TFrmCadastroPrev::fechar()
{
    switch (m_familia) {
    case FamiliaCadastro::A:
    case FamiliaCadastro::E:
        if (!m_confirma->isEnabled()) {
            if (m_familia == FamiliaCadastro::E && m_paginas->isTabVisible(1))
                modoLista();
            else
                reject();
            return;
        }
        BloqueiaCampos(this);
        descartaPendentes();
        m_fechar->setEnabled(true);
        m_fechar->setText(QStringLiteral("Fecha&r"));
        if (m_familia == FamiliaCadastro::E)
            modoLista();
        break;
    case FamiliaCadastro::C:
        if (m_incluir->isEnabled()) {
            reject();
            return;
        }
        // locked first: the lock would grey the button the user needs next
        BloqueiaCampos(this);
        m_fechar->setEnabled(true);
        m_fechar->setText(QStringLiteral("Fechar"));
        descartaPendentes();
        break;
    case FamiliaCadastro::B:
    case FamiliaCadastro::D:
        descartaPendentes();
        if (m_fechar->text() != QStringLiteral("Fechar")) {
            m_confirma->setEnabled(false);
            m_fechar->setText(QStringLiteral("Fechar"));
            if (aposCancelar)
                aposCancelar(false);
        } else {
            modoLista();
            if (aposCancelar)
                aposCancelar(true);
        }
        break;
    }
}

void TFrmCadastroPrev::done(int r)
{
    // Closing the screen in any way leaves nothing of it pending in a shared dataset.
    descartaPendentes();
    QDialog::done(r);
}

void TFrmCadastroPrev::setDuploCliqueAltera(bool sim)
{
    disconnect(m_grade, &QTableView::doubleClicked, this, nullptr);
    if (sim)
        connect(m_grade, &QTableView::doubleClicked, this, [this] { alterar(); });
}

void TFrmCadastroPrev::setOrdenaPorTitulo(bool sim)
{
    QHeaderView* h = m_grade->horizontalHeader();
    disconnect(h, &QHeaderView::sectionClicked, this, nullptr);
    h->setSectionsClickable(sim);
    if (!sim)
        return;
    connect(h, &QHeaderView::sectionClicked, this, [this](int c) {
        // a row being typed keeps its place: the list is sorted only while browsing
        if (m_cds->state() != DsState::Browse || c < 0 || c >= m_modelo->columns().size())
            return;
        OrdenaColunaGrid(m_cds, m_modelo->columns().at(c).field);
    });
}

bool TFrmCadastroPrev::protegido(const std::function<void()>& f)
{
    try {
        f();
        return true;
    } catch (...) {
        // as the application's handler shows what escapes an event handler
        const DecisaoExcecao d = DecideExcecao(ClassificaExcecao(std::current_exception()));
        for (const CaixaErro& c : d.caixas)
            MostraCaixa(c.texto, c.titulo, c.tipo, MsgBotao::OK, c.semDono);
        return false;
    }
}

void TFrmCadastroPrev::adicionaEntidade(QLineEdit* ed, QPushButton* loc, bool verificaSaida, const QString& sql,
                                        std::function<void(const QHash<QString, fb::Value>&)> aoEscolher)
{
    m_entidade = ed;
    m_locEntidade = loc;
    m_aoEscolherEntidade = std::move(aoEscolher);
    const bool familiaA = m_familia == FamiliaCadastro::A || m_familia == FamiliaCadastro::E;
    m_sqlEntidade = !sql.isEmpty() ? sql
                    : familiaA     ? QStringLiteral("SELECT EMPRESA,NOME FROM TABEMPRESA ORDER BY EMPRESA")
                                   : QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA");
    if (ed)
        ed->setToolTip(QStringLiteral("Informe o Código da Entidade"));
    if (loc)
        connect(loc, &QPushButton::clicked, this, [this] { protegido([this] { pesquisaEntidade(); }); });
    if (ed && verificaSaida) {
        connect(ed, &QLineEdit::editingFinished, this, [this] { confereEntidadeNaSaida(); });
        adicionaCodigoDaLista(ed, QString(), [this](const QString& t) { return entidadeExiste(t); });
    }
}

void TFrmCadastroPrev::adicionaCodigoDaLista(QLineEdit* ed, const QString& rotulo,
                                             std::function<bool(const QString& codigo)> existe, std::function<void()> pesquisa)
{
    m_codigosDaLista.append({ed, rotulo, existe});
    if (!pesquisa)
        return;
    connect(ed, &QLineEdit::editingFinished, this, [this, ed, existe, pesquisa] {
        protegido([&] {
            const QString t = ed->text().trimmed();
            if (!t.isEmpty() && ed->isEnabled() && !existe(t))
                pesquisaNaSaida(ed, pesquisa);
        });
    });
}

void TFrmCadastroPrev::pesquisaNaSaida(QLineEdit* ed, const std::function<void()>& pesquisa)
{
    // Confirmar refuses the code naming the field; Cancelar leaves the edit, nothing written
    PesquisaNaSaida(ed, {m_confirma, m_fechar}, pesquisa);
}

void PesquisaNaSaida(QLineEdit* ed, const QList<const QWidget*>& semPesquisa, const std::function<void()>& pesquisa)
{
    QWidget* destino = QApplication::focusWidget();
    if (!ed) {
        pesquisa();
        return;
    }
    if (destino && semPesquisa.contains(destino))
        return;
    const QString texto = ed->text();
    if (ed->property(kPesquisaCancelada).toString() == texto)
        return;
    pesquisa();
    // nothing chosen: the text stays, and leaving the field again does not reopen the lookup
    ed->setProperty(kPesquisaCancelada, ed->text() == texto ? QVariant(texto) : QVariant());
}

bool TFrmCadastroPrev::existeNaConsulta(const QString& sql, const QString& parametro, const QString& codigo) const
{
    TFDQuery q(m_conn);
    q.setSQL(sql);
    bool ok = false;
    const qlonglong n = codigo.toLongLong(&ok);
    q.setParam(parametro, ok ? fb::Value(n) : fb::Value(codigo));
    q.open();
    return !q.eof();
}

bool TFrmCadastroPrev::entidadeExiste(const QString& codigo) const
{
    return existeNaConsulta(QStringLiteral("SELECT EMPRESA FROM TABEMPRESA WHERE EMPRESA = :EMPRESA"),
                            QStringLiteral("EMPRESA"), codigo);
}

bool TFrmCadastroPrev::existeNoXml(const QString& arquivo, const QString& coluna, const QString& codigo)
{
    TClientDataSet xml;
    xml.loadFromPacket(loadPacketFile(arquivo));
    if (!xml.active())
        xml.open();
    return xml.locate(coluna, fb::Value(codigo));
}

bool TFrmCadastroPrev::confereCodigosDaLista()
{
    // a masked field filled in part is named first: its field holds nothing the list could hold
    if (!confereMascaras())
        return false;
    for (const CodigoDaLista& c : m_codigosDaLista) {
        if (!c.ed || !c.ed->isEnabled())
            continue;
        const QString t = c.ed->text().trimmed();
        if (t.isEmpty() || c.existe(t))
            continue;
        // a code no list holds reaches no court file: said before anything is written
        const QString rotulo = c.rotulo.isEmpty() ? m_rotuloEntidade : c.rotulo;
        const QString texto
            = TextoCodigoForaDaLista(rotulo, t, m_familia == FamiliaCadastro::A || m_familia == FamiliaCadastro::E);
        MostraNaFamilia(mensagens(), texto, QStringLiteral("Atenção"), MsgTipo::Aviso);
        focaCampo(c.ed);
        return false;
    }
    return true;
}

void TFrmCadastroPrev::focaCampo(QWidget* campo)
{
    // a field on a page of its own (the fund source, say) is shown before it gets the focus
    for (QWidget* w = campo; w && w != this; w = w->parentWidget())
        if (auto* abas = w->parentWidget() ? qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()) : nullptr)
            if (const int i = abas->indexOf(w); i >= 0 && abas->isTabVisible(i))
                abas->setCurrentIndex(i);
    campo->setFocus();
}

QString TextoCampoIncompleto(const QString& rotulo, bool tresExclamacoes)
{
    return QStringLiteral("Campo ") + rotulo + QStringLiteral(" incompleto")
           + (tresExclamacoes ? QStringLiteral("!!!") : QStringLiteral("!"));
}

bool TFrmCadastroPrev::confereMascaras()
{
    for (VinculoCampos* v : findChildren<VinculoCampos*>()) {
        QWidget* w = v->mascaraIncompleta();
        if (!w)
            continue;
        const QString campo = w->property(kPropriedadeCampo).toString();
        const QString rotulo = RotuloNaJanela(this, campo);
        MostraNaFamilia(mensagens(),
                        TextoCampoIncompleto(rotulo.isEmpty() ? campo : rotulo,
                                             m_familia == FamiliaCadastro::A || m_familia == FamiliaCadastro::E),
                        QStringLiteral("Atenção"), MsgTipo::Aviso);
        focaCampo(w);
        return false;
    }
    return true;
}

bool TFrmCadastroPrev::confereValoresDigitados()
{
    // a date typed that is no real date is refused the way leaving its edit refuses it
    if (!protegido([this] {
            for (VinculoCampos* v : findChildren<VinculoCampos*>())
                v->gravaDatas();
        }))
        return false;
    return confereTipos() && confereMascaras();
}

bool TFrmCadastroPrev::confereTipos()
{
    const auto recusa
        = ValorDigitadoRecusado(this, *m_cds, m_familia == FamiliaCadastro::A || m_familia == FamiliaCadastro::E);
    if (recusa)
        MostraNaFamilia(mensagens(), *recusa, QStringLiteral("Atenção"), MsgTipo::Aviso);
    return !recusa;
}

TFrmCadastroPrev::~TFrmCadastroPrev()
{
    // The fields lose the focus once more while the window itself is destroyed, when the screen
    // above its QWidget part is gone: their exit handlers must not run then.
    for (QObject* filho : findChildren<QObject*>())
        disconnect(filho, nullptr, this, nullptr);
}

QPushButton* TFrmCadastroPrev::adicionaBotao(const QString& nome, const QString& legenda)
{
    QPushButton* b = botao(nome, legenda, this);
    m_botoesLista->insertWidget(m_botoesLista->indexOf(m_excluir) + 1, b);
    return b;
}

void TFrmCadastroPrev::confereEntidadeNaSaida()
{
    if (!m_entidade)
        return;
    const QString t = m_entidade->text().trimmed();
    if (t.isEmpty())
        return;
    protegido([&] {
        if (!entidadeExiste(t))
            pesquisaNaSaida(m_entidade, [this] { pesquisaEntidade(); });
    });
}

void TFrmCadastroPrev::exigeEdicao() const
{
    if (m_cds->state() != DsState::Insert && m_cds->state() != DsState::Edit)
        throw ErroBancoDados(QStringLiteral("Dataset not in edit or insert mode"));
}

void TFrmCadastroPrev::pesquisaEntidade()
{
    PedidoPesquisa p;
    p.titulo = QStringLiteral("Pesquisar Entidades");
    p.sql = m_sqlEntidade;
    p.locEmpresa = m_familia == FamiliaCadastro::A || m_familia == FamiliaCadastro::E;
    const LinhaPesquisa linha = PesquisaCadastro()(p, this);
    if (linha) {
        exigeEdicao();
        // the chosen entity goes into the table's EMPRESA; a table that names its entity
        // otherwise (ENTIDADE) takes it through the screen's own handler
        if (m_cds->fieldIndex(QStringLiteral("EMPRESA")) >= 0 || !m_aoEscolherEntidade)
            m_cds->setValue(QStringLiteral("EMPRESA"), linha->value(QStringLiteral("EMPRESA")).toStringOrEmpty());
        if (m_aoEscolherEntidade)
            m_aoEscolherEntidade(*linha);
    }
    if (m_entidade && m_entidade->isEnabled())
        m_entidade->setFocus();
}

bool TFrmCadastroPrev::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(e);
        const int k = tecla->key();
        const bool proximo = k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Down;
        if (!proximo && k != Qt::Key_Up)
            return QDialog::eventFilter(o, e);
        // Alt+Down opens a list box's items, as it does everywhere
        if (qobject_cast<QComboBox*>(o) && (tecla->modifiers() & Qt::AltModifier))
            return QDialog::eventFilter(o, e);
        if (proximo)
            focusNextChild();
        else
            focusPreviousChild();
        // a list box left with the key keeps its item: the key that moves the focus does not
        // also pick the next (or previous) item
        if (qobject_cast<QComboBox*>(o))
            return true;
    }
    return QDialog::eventFilter(o, e); // the key itself goes on
}

} // namespace orvek::entry
