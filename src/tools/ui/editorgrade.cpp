/*
 * Builds and runs a grid dialog from a description: the constructor lays out the filters, the main
 * grid, an optional detail grid and the buttons, and montaGrade joins each grid to its query,
 * client dataset and model. The first show fills the lists and calls Carregar, which turns the
 * state of the controls into queries and opens the datasets. Edits stay in the client datasets
 * until BtnConfirmaClick posts the pending rows, has aplica write them and loads again. Closures
 * made here keep references into m_d and to the dialog, so the description must stay in place
 * while the dialog lives.
 */
#include "tools/ui/editorgrade.h"

#include "app/basedados.h"
#include "app/dataset/salvar.h"
#include "app/ui/cadastro/valoresdigitados.h"
#include "app/ui/caracteresgravacao.h"
#include "app/classecadcli.h"
#include "app/dataset/escopogravacao.h"
#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/shared/excecao.h"
#include "app/shared/mensagens.h"
#include "app/shared/pastas.h"
#include "generation/partidageracao.h"
#include "tools/entidades.h"
#include "tools/ui/coresgrade.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>

#include <QTableView>
#include <QVBoxLayout>

#include <exception>

namespace orvek::tools {

namespace {

// Sits between the dataset's model and the view and answers just the two colour roles; the rest
// passes through. As an identity proxy it keeps row and column numbers, so they are valid for the
// dataset too.
class CoresDaGrade : public QIdentityProxyModel
{
public:
    using Fundo = std::function<std::optional<QColor>(int linha, int coluna)>;
    CoresDaGrade(CoresGrade cores, Fundo fundo, QObject* parent)
        : QIdentityProxyModel(parent), m_cores(cores), m_fundo(std::move(fundo))
    {
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // The text is black whatever the palette, since a dark theme's light text would be hard to
        // read on the light backgrounds below.
        if (role == Qt::ForegroundRole)
            return QColor(Qt::black);
        if (role != Qt::BackgroundRole)
            return QIdentityProxyModel::data(index, role);
        // The screen's own colour comes first; when it returns none, the cell falls back to the
        // grid's scheme.
        if (m_fundo)
            if (const std::optional<QColor> c = m_fundo(index.row(), index.column()))
                return *c;
        switch (m_cores) {
        case CoresGrade::Colunas:
            // The flags come from the source model, so the colour shows which cells can be edited:
            // green for those, pale yellow for the others.
            return flags(index).testFlag(Qt::ItemIsEditable) ? QColor(0xC0, 0xFF, 0xC0) : QColor(0xFF, 0xFF, 0xE1);
        case CoresGrade::Linhas:
            // Record numbers count from 1: the first row is odd.
            return index.row() % 2 == 0 ? CorBgr(0xE6EFEF) : CorBgr(0xEFF7F7);
        case CoresGrade::LinhasVerdes:
            return index.row() % 2 == 0 ? CorBgr(0xC5DADA) : CorBgr(0xF7F9F9);
        }
        return {};
    }

private:
    CoresGrade m_cores;
    Fundo m_fundo;
};

// Pick lists and masks of the editable columns.
class EditorColunas : public QStyledItemDelegate
{
public:
    EditorColunas(QList<ColunaGrade> colunas, QObject* parent) : QStyledItemDelegate(parent), m_colunas(std::move(colunas))
    {
    }

    // A column with a list gets a combo box. Otherwise the default editor is used, and the mask is
    // set only if that editor is a line edit, because other kinds have no input mask.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const ColunaGrade* c = coluna(index);
        if (c && !c->lista.isEmpty()) {
            auto* combo = new QComboBox(parent);
            combo->addItems(c->lista);
            return combo;
        }
        QWidget* w = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* e = qobject_cast<QLineEdit*>(w); e && c && !c->mascara.isEmpty())
            e->setInputMask(c->mascara);
        return w;
    }

    // The cell holds the stored form of an item, not its full text, so each item is cut down by
    // guardado before comparing. With guarda 2, a cell holding "03" selects "03 - Aviso". The
    // first match wins, and with no match the combo is left with nothing selected.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const ColunaGrade* c = coluna(index);
        if (auto* combo = qobject_cast<QComboBox*>(editor); combo && c) {
            const QString atual = index.data(Qt::EditRole).toString();
            int i = -1;
            for (int k = 0; k < c->lista.size() && i < 0; ++k)
                if (guardado(*c, c->lista.at(k)) == atual)
                    i = k;
            combo->setCurrentIndex(i);
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const ColunaGrade* c = coluna(index);
        if (auto* combo = qobject_cast<QComboBox*>(editor); combo && c) {
            // With nothing selected the cell is left alone, so opening and leaving the editor does
            // not erase a stored value that is missing from the list.
            if (combo->currentIndex() >= 0)
                model->setData(index, guardado(*c, combo->currentText()), Qt::EditRole);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

    // The part of an item that goes into the field: its first `guarda` characters, or the whole
    // text when guarda is 0.
    static QString guardado(const ColunaGrade& c, const QString& item) { return c.guarda > 0 ? item.left(c.guarda) : item; }

private:
    // The grid's columns have the same order as the description's, because ColunasDoModelo keeps
    // it, so the column number is the index. Outside that range the result is null, which the
    // callers test.
    const ColunaGrade* coluna(const QModelIndex& index) const
    {
        return index.column() >= 0 && index.column() < m_colunas.size() ? &m_colunas.at(index.column()) : nullptr;
    }
    QList<ColunaGrade> m_colunas;
};

// Must give one model column for each described column, in the same order, as the delegate and the
// background colours look columns up by position. A column without a title shows its field name.
QList<app::DataSetColumn> ColunasDoModelo(const QList<ColunaGrade>& colunas)
{
    QList<app::DataSetColumn> r;
    for (const ColunaGrade& c : colunas)
        r.append({c.campo, c.titulo.isEmpty() ? c.campo : c.titulo, c.formato, c.editavel});
    return r;
}

} // namespace

// `primeira` tells whether this is the query's first condition. For the column NOME and the text
// "SA" it adds " WHERE CAST(NOME AS VARCHAR(1024)) LIKE :FILTRO" and binds "%SA%"; with `primeira`
// false it starts with AND. With no column chosen, no text or an empty column the query is left as
// it was.
void AplicaFiltroGrade(const DescricaoGrade& d, const EstadoGrade& e, ConsultaGrade& c, bool primeira)
{
    if (e.filtro < 0 || e.filtro >= d.filtros.size() || e.textoFiltro.isEmpty() || d.filtros.at(e.filtro).second.isEmpty())
        return;
    // The column read as text, the typed text bound: an apostrophe is only a character.
    c.sql += (primeira ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + QStringLiteral("CAST(")
             + d.filtros.at(e.filtro).second + QStringLiteral(" AS VARCHAR(1024)) LIKE :FILTRO");
    c.parametros.append({QStringLiteral("FILTRO"), fb::Value(QLatin1Char('%') + e.textoFiltro + QLatin1Char('%'))});
}

// The parameters are moved into m_d and m_ctx, so from here on the description must be read from
// m_d.
TFrmEditorGrade::TFrmEditorGrade(DescricaoGrade descricao, ContextoGrade contexto, QWidget* parent)
    : QDialog(parent), m_d(std::move(descricao)), m_ctx(std::move(contexto))
{
    setObjectName(m_d.classe);
    setWindowTitle(m_d.legenda);
    auto* raiz = new QVBoxLayout(this);
    if (!m_d.titulo.isEmpty()) {
        auto* cabecalho = new QLabel(m_d.titulo, this);
        cabecalho->setObjectName(QStringLiteral("LabTitulo"));
        QFont fonte = cabecalho->font();
        fonte.setBold(true);
        cabecalho->setFont(fonte);
        raiz->addWidget(cabecalho);
    }
    if (!m_d.dica.isEmpty())
        raiz->addWidget(new QLabel(m_d.dica, this));

    auto* linha = new QHBoxLayout;
    if (m_d.entidade != ListaEntidade::Nenhuma) {
        linha->addWidget(new QLabel(m_d.rotuloEntidade, this));
        ComboTipoENT = new QComboBox(this);
        ComboTipoENT->setObjectName(QStringLiteral("ComboTipoENT"));
        // The list stays disabled until FormShow has filled it.
        ComboTipoENT->setEnabled(false);
        linha->addWidget(ComboTipoENT, 1);
        connect(ComboTipoENT, &QComboBox::currentIndexChanged, this, [this] {
            // Filling the list and setting its first choice also change the index; the two flags
            // keep those changes from starting a load before FormShow is done.
            if (m_mostrado && !m_carregando)
                Carregar();
        });
    }
    if (m_d.listaMes) {
        linha->addWidget(new QLabel(QStringLiteral("Periodo"), this));
        ComboMes = new QComboBox(this);
        ComboMes->setObjectName(QStringLiteral("ComboMes"));
        ComboMes->addItems(PartidaGeracao::Meses());
        ComboMes->setEnabled(false);
        linha->addWidget(ComboMes);
        connect(ComboMes, &QComboBox::currentIndexChanged, this, [this] {
            if (m_mostrado && !m_carregando)
                Carregar();
        });
    }
    if (!m_d.filtros.isEmpty()) {
        const bool pesquisa = !m_d.rotuloPesquisa.isEmpty();
        CbFiltro = new QComboBox(this);
        CbFiltro->setObjectName(QStringLiteral("CbFiltro"));
        for (const auto& [titulo, coluna] : m_d.filtros)
            CbFiltro->addItem(titulo);
        // A search screen works on the first column, with the combo hidden but still there for
        // estado to read. A filter screen starts with no column chosen, so nothing is filtered
        // until the user picks one.
        CbFiltro->setCurrentIndex(pesquisa ? 0 : -1);
        if (pesquisa) {
            CbFiltro->setVisible(false);
            linha->addWidget(new QLabel(m_d.rotuloPesquisa, this));
        } else {
            linha->addWidget(new QLabel(QStringLiteral("Filtrar por: "), this));
            linha->addWidget(CbFiltro);
            linha->addWidget(new QLabel(QStringLiteral("Filtro: "), this));
        }
        EdFiltro = new QLineEdit(this);
        EdFiltro->setObjectName(QStringLiteral("EdFiltro"));
        linha->addWidget(EdFiltro, 1);
        BtFiltrar = new QPushButton(pesquisa ? QStringLiteral("Pesquisar") : QStringLiteral("Filtrar"), this);
        BtFiltrar->setObjectName(QStringLiteral("BtFiltrar"));
        linha->addWidget(BtFiltrar);
        // Carregar shows its own errors and returns, so aposFiltrar also runs after a load that
        // failed.
        connect(BtFiltrar, &QPushButton::clicked, this, [this] {
            Carregar();
            if (m_d.aposFiltrar)
                m_d.aposFiltrar(*this);
        });
    }
    // A layout has no owner until it is added to another, so an unused one must be deleted here.
    if (linha->count() > 0)
        raiz->addLayout(linha);
    else
        delete linha;
    if (!m_d.opcoes.isEmpty()) {
        auto* caixas = new QHBoxLayout;
        for (const QString& o : m_d.opcoes) {
            auto* c = new QCheckBox(o, this);
            // The boxes start checked and have no handler: a change counts from the next load,
            // when estado reads them.
            c->setChecked(true);
            Opcoes.append(c);
            caixas->addWidget(c);
        }
        caixas->addStretch();
        raiz->addLayout(caixas);
    }

    if (!m_d.tituloLista.isEmpty())
        raiz->addWidget(new QLabel(m_d.tituloLista, this));
    montaGrade(m_d.principal, m_query, m_cds, m_modelo, Dbxml);
    Dbxml->setObjectName(QStringLiteral("Dbxml"));
    raiz->addWidget(Dbxml, 2);
    if (m_d.principal.ordenaPorTitulo) {
        Dbxml->horizontalHeader()->setSectionsClickable(true);
        connect(Dbxml->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
            // The model toggles the direction on the same column, then the first row is current.
            m_modelo->sort(coluna);
            if (m_cds->active() && m_cds->recordCount() > 0)
                m_cds->first();
        });
    }
    if (m_d.detalhe) {
        if (!m_d.tituloDetalhe.isEmpty())
            raiz->addWidget(new QLabel(m_d.tituloDetalhe, this));
        montaGrade(*m_d.detalhe, m_queryDet, m_cdsDet, m_modeloDet, GradeDetalhe);
        GradeDetalhe->setObjectName(QStringLiteral("GradeDetalhe"));
        raiz->addWidget(GradeDetalhe, 1);
    }
    if (m_d.detalhe || m_d.aoMudarLinha) {
        // The detail and the labels follow the current row.
        connect(Dbxml->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
            if (m_d.aoMudarLinha && !m_carregando)
                m_d.aoMudarLinha(*this);
        });
    }
    if (m_d.tecla)
        Dbxml->installEventFilter(this);
    LabInfo = new QLabel(this);
    LabInfo->setObjectName(QStringLiteral("LabInfo"));
    raiz->addWidget(LabInfo);
    Progresso = new QProgressBar(this);
    Progresso->setVisible(false);
    raiz->addWidget(Progresso);
    if (!m_d.rodape.isEmpty()) {
        auto* rodape = new QLabel(m_d.rodape, this);
        rodape->setWordWrap(true);
        raiz->addWidget(rodape);
    }

    auto* botoes = new QHBoxLayout;
    for (const BotaoGrade& b : m_d.botoes) {
        auto* bt = new QPushButton(b.texto, this);
        Botoes.append(bt);
        botoes->addWidget(bt);
        // The action is copied into the closure; a button described without one does nothing.
        connect(bt, &QPushButton::clicked, this, [this, acao = b.acao] {
            if (acao)
                acao(*this);
        });
    }
    botoes->addStretch();
    BtnConfirma = new QPushButton(m_d.textoGravar, this);
    BtnConfirma->setObjectName(QStringLiteral("BtnConfirma"));
    BtnFechar = new QPushButton(m_d.textoFechar, this);
    BtnFechar->setObjectName(QStringLiteral("BtnFechar"));
    botoes->addWidget(BtnConfirma);
    botoes->addWidget(BtnFechar);
    raiz->addLayout(botoes);
    connect(BtnConfirma, &QPushButton::clicked, this, [this] { BtnConfirmaClick(); });
    // Closing posts and writes nothing, so changes not confirmed are dropped with the datasets.
    connect(BtnFechar, &QPushButton::clicked, this, &QDialog::reject);
    resize(1000, 600);
}

TFrmEditorGrade::~TFrmEditorGrade()
{
    // The models let go of their datasets before these go.
    m_modeloDet.reset();
    m_modelo.reset();
    // The detail points to the main dataset as its master, so the link is cut while both still
    // exist.
    if (m_cdsDet)
        m_cdsDet->setMaster(nullptr, {}, app::MasterMode::FieldLink);
}

// Creates the objects in the members passed by reference, once for each grid. `g` must be a part
// of m_d and not a copy, because the background closure keeps a reference to it after this call
// ends.
void TFrmEditorGrade::montaGrade(const GradeDados& g, std::unique_ptr<app::TFDQuery>& q,
                                 std::unique_ptr<app::TClientDataSet>& cds, std::unique_ptr<app::DataSetModel>& modelo,
                                 QTableView*& vista)
{
    q = std::make_unique<app::TFDQuery>(m_ctx.conexao);
    cds = std::make_unique<app::TClientDataSet>(g.nome);
    app::ProviderOptions opcoes;
    // Without key fields a row can be found again only by comparing all its columns; with them the
    // key is enough. The keys themselves are marked in abre, once the fields exist.
    opcoes.updateMode = g.chaves.isEmpty() ? app::UpdateMode::WhereAll : app::UpdateMode::WhereKeyOnly;
    opcoes.updateTable = g.tabela;
    // Rows are not read back one by one after an update, since a successful confirmation loads
    // everything again.
    opcoes.refreshAfterUpdate = false;
    cds->setProvider(q.get(), opcoes);
    // By default the first refused row is reported and stops the writing. In screens with
    // erroComDetalhe, aplica puts another handler in its place for the length of the write.
    cds->onReconcileError = [](app::TClientDataSet&, const app::ApplyError& e) {
        TrataErroGravacao(e.message);
        return app::ReconcileAction::Abort;
    };
    // Returning false refuses the insertion, so such a grid can change existing rows but not add
    // new ones.
    if (!g.insereLinhas)
        cds->beforeInsert = [](app::TClientDataSet&) { return false; };
    modelo = std::make_unique<app::DataSetModel>(cds.get());
    modelo->setColumns(ColunasDoModelo(g.colunas));
    // a cell takes a value of its column's kind or says why not, naming the column; it keeps
    // its value either way
    QHash<QString, entry::RegraValor> regras;
    for (const ColunaGrade& c : g.colunas)
        if (c.regra)
            regras.insert(c.campo.toUpper(), *c.regra);
    // The column's own rule wins; without one, the rule is derived from the field's definition.
    modelo->recusaTexto = [regras](const app::DsField& f, const QString& t) {
        return entry::MotivoRecusaDoValor(t, regras.value(f.name.toUpper(), entry::RegraDaColuna(f)), f);
    };
    connect(modelo.get(), &app::DataSetModel::textoRecusado, this,
            [m = modelo.get()](const QModelIndex& i, const QString& texto, const QString& motivo) {
                // A reason that starts with "não é" is the end of a sentence and needs the column
                // and the text before it: "abc" in the column Ano gives "Campo Ano: abc não é
                // ...!". Other reasons are complete messages and are shown through
                // TrataErroGravacao.
                if (!motivo.startsWith(QStringLiteral("não é"))) {
                    TrataErroGravacao(motivo);
                    return;
                }
                MostraCaixa(QStringLiteral("Campo ") + m->headerData(i.column(), Qt::Horizontal).toString()
                                + QStringLiteral(": ") + texto + QLatin1Char(' ') + motivo + QLatin1Char('!'),
                            QStringLiteral("Atenção"), MsgTipo::Aviso);
            });
    CoresDaGrade::Fundo fundo;
    // The main grid is recognised by its address, so the detail grid keeps the plain scheme.
    if (m_d.fundo && &g == &m_d.principal)
        fundo = [this, &g](int linha, int coluna) -> std::optional<QColor> {
            // The view may ask for colours while the dataset is closed or holds fewer rows, so
            // both positions are checked before the screen's function sees them.
            if (!m_cds->active() || linha >= m_cds->recordCount() || coluna < 0 || coluna >= g.colunas.size())
                return std::nullopt;
            return m_d.fundo(*m_cds, linha, g.colunas.at(coluna).campo);
        };
    auto* cores = new CoresDaGrade(m_d.cores, std::move(fundo), this);
    cores->setSourceModel(modelo.get());
    vista = new QTableView(this);
    vista->setModel(cores);
    vista->setItemDelegate(new EditorColunas(g.colunas, vista));
    // the grid's row is the dataset's current record (a key's lookup fills the row chosen)
    modelo->ligaSelecao(vista->selectionModel());
    if (m_d.cores != CoresGrade::Colunas)
        CorSelecao(vista, m_d.cores == CoresGrade::Linhas ? 0x9CDEF7 : 0x6CB6FF);
}

bool TFrmEditorGrade::eventFilter(QObject* alvo, QEvent* e)
{
    // The event type is tested before the cast, which is valid for key events only. A key the
    // screen does not handle goes on to the grid as usual.
    if (alvo == Dbxml && e->type() == QEvent::KeyPress && m_d.tecla && m_d.tecla(*this, static_cast<QKeyEvent*>(e)))
        return true;
    return QDialog::eventFilter(alvo, e);
}

void TFrmEditorGrade::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A dialog hidden and shown again keeps its data and choices; FormShow sets m_mostrado and so
    // runs from here just once.
    if (m_mostrado)
        return;
    FormShow();
}

// Takes one snapshot of the controls, which both grids' queries and the transaction hooks receive.
// A control the screen does not have leaves its field at the default.
EstadoGrade TFrmEditorGrade::estado() const
{
    EstadoGrade e;
    // The code is read from the first four characters of the item, so "0012" at its start gives
    // 12. A blank item counts as no choice.
    if (ComboTipoENT && ComboTipoENT->currentIndex() >= 0 && !ComboTipoENT->currentText().trimmed().isEmpty())
        e.entidade = ComboTipoENT->currentText().left(4).toLongLong();
    // The first two characters are the month's number, so an item that starts with "03" gives 3; 0
    // means that none is chosen.
    if (ComboMes)
        e.mes = ComboMes->currentIndex() < 0 ? 0 : ComboMes->currentText().left(2).toInt();
    if (CbFiltro) {
        e.filtro = CbFiltro->currentIndex();
        e.textoFiltro = EdFiltro->text();
    }
    for (QCheckBox* c : Opcoes)
        e.opcoes.append(c->isChecked());
    return e;
}

void TFrmEditorGrade::FormShow()
{
    m_carregando = true;
    if (ComboTipoENT) {
        ComboTipoENT->clear();
        try {
            for (const auto& [codigo, nome] : EntidadesDaParticao(*m_ctx.conexao))
                ComboTipoENT->addItem(ItemEntidade(codigo, nome));
        } catch (const std::exception& e) {
            // A failure here is shown but does not stop the screen: it goes on with the entities
            // read so far, possibly none.
            MostraCaixa(QString::fromUtf8(e.what()), QStringLiteral("Erro"), MsgTipo::Erro);
        }
        int inicial = -1;
        // A starting position outside the list becomes no choice: position 3 with two entities
        // gives -1. The same goes for the month below.
        if (m_d.entidade == ListaEntidade::Primeira)
            inicial = ComboTipoENT->count() > 0 ? 0 : -1;
        else if (m_d.entidade == ListaEntidade::Posicao)
            inicial = m_d.entidadeInicial >= 0 && m_d.entidadeInicial < ComboTipoENT->count() ? m_d.entidadeInicial : -1;
        ComboTipoENT->setCurrentIndex(inicial);
        ComboTipoENT->setEnabled(true);
    }
    if (ComboMes) {
        ComboMes->setCurrentIndex(m_d.mesInicial >= 0 && m_d.mesInicial < ComboMes->count() ? m_d.mesInicial : -1);
        ComboMes->setEnabled(true);
    }
    // Must be cleared before the call to Carregar, which returns at once while it is set.
    m_carregando = false;
    m_mostrado = true;
    Carregar();
}

// The order matters: the dataset is closed before its SQL changes, the parameters are set on the
// new text, and the field definitions are adjusted after opening, when the result's fields are
// known.
void TFrmEditorGrade::abre(const GradeDados& g, app::TClientDataSet& cds, app::TFDQuery& q, const EstadoGrade& e)
{
    const ConsultaGrade c = g.consulta(e);
    cds.close();
    q.setSQL(c.sql);
    for (const auto& [nome, valor] : c.parametros)
        cds.setParam(nome, valor);
    cds.open();
    // These marks are what the key-only update mode uses to find the row. A key that the query
    // does not return is passed over.
    for (const QString& chave : g.chaves)
        if (cds.fieldIndex(chave) >= 0)
            cds.fieldDef(chave).inKey = true;
    // Only the court-code columns can change.
    QSet<QString> editaveis;
    for (const ColunaGrade& col : g.colunas)
        if (col.editavel)
            editaveis.insert(col.campo.toUpper());
    for (int i = 0; i < cds.fieldCount(); ++i) {
        app::DsField& f = cds.fieldDef(cds.field(i).name);
        // Most columns may be closed to editing, so a required one that is empty could not be
        // filled in here; the requirement is lifted for all fields.
        f.required = false;
        f.readOnly = !editaveis.contains(f.name.toUpper());
    }
}

void TFrmEditorGrade::Carregar()
{
    if (m_carregando)
        return;
    const EstadoGrade e = estado();
    try {
        // The detail is unlinked and closed first, so it does not follow the main dataset while
        // that one closes and opens again. It is linked once both are open.
        if (m_cdsDet) {
            m_cdsDet->setMaster(nullptr, {}, app::MasterMode::FieldLink);
            m_cdsDet->close();
        }
        abre(m_d.principal, *m_cds, *m_query, e);
        if (m_cdsDet) {
            abre(*m_d.detalhe, *m_cdsDet, *m_queryDet, e);
            // Without link fields the detail keeps all the rows of its own query.
            if (!m_d.ligacao.isEmpty())
                m_cdsDet->setMaster(m_cds.get(), m_d.ligacao, app::MasterMode::FieldLink);
        }
        if (m_cds->recordCount() > 0) {
            m_cds->first();
            Dbxml->setCurrentIndex(Dbxml->model()->index(0, 0));
        }
    } catch (const std::exception& ex) {
        // After a failed load the screen's callbacks are skipped, as they would work on datasets
        // that may be closed.
        MostraCaixa(QString::fromUtf8(ex.what()), QStringLiteral("Erro"), MsgTipo::Erro);
        return;
    }
    if (m_d.aposCarregar)
        m_d.aposCarregar(*this);
    // Called here as well as on row changes, because an empty result selects no row and the labels
    // must still be brought up to date. The callback must therefore accept an empty dataset and
    // being run twice for one load.
    if (m_d.aoMudarLinha)
        m_d.aoMudarLinha(*this);
}

void TFrmEditorGrade::PostaPendente()
{
    for (QTableView* v : {Dbxml, GradeDetalhe})
        if (v && v->currentIndex().isValid())
            v->setCurrentIndex(v->currentIndex());
    // A row still being edited or inserted is not yet among the changes to apply, so it is posted
    // first. A refused post throws, and BtnConfirmaClick catches it.
    for (app::TClientDataSet* c : {m_cds.get(), m_cdsDet.get()})
        if (c && (c->state() == app::DsState::Edit || c->state() == app::DsState::Insert))
            c->post();
}

bool TFrmEditorGrade::aplica(const QList<app::TClientDataSet*>& conjuntos, const QString& erro)
{
    // a character the database cannot store, named under its column's title: nothing is
    // applied and the grid keeps the user's changes
    QHash<QString, QString> titulos;
    for (const GradeDados* g : {&m_d.principal, m_d.detalhe ? &*m_d.detalhe : nullptr})
        if (g)
            for (const ColunaGrade& col : g->colunas)
                if (!col.titulo.isEmpty())
                    titulos.insert(col.campo.toUpper(), col.titulo);
    app::TFDConnection& c = *m_ctx.conexao;
    const EstadoGrade e = estado();
    const bool detalhe = !m_d.erroComDetalhe.isEmpty();
    QString motivo;
    // The screens that name the database's text collect it instead of translating it.
    QList<std::function<app::ReconcileAction(app::TClientDataSet&, const app::ApplyError&)>> antes;
    if (detalhe)
        for (app::TClientDataSet* ds : conjuntos) {
            antes.append(ds->onReconcileError);
            // Keeps the first message only and skips the row, so the reason can be shown once,
            // under the screen's own text, after the write has ended.
            ds->onReconcileError = [&motivo](app::TClientDataSet&, const app::ApplyError& er) {
                if (motivo.isEmpty())
                    motivo = er.message;
                return app::ReconcileAction::Skip;
            };
        }
    // Makes the two hooks of the write: naTransacao is called with false before the datasets are
    // applied and with true after them, with the state read at the start.
    const auto naTransacao = [this, &c, e](bool depois) {
        return [this, &c, e, depois](orvek::app::UnidadeTrabalho&) {
            if (m_d.naTransacao)
                m_d.naTransacao(c, e, depois);
            return true;
        };
    };
    const app::ResultadoGravacao r
        = app::Grava(c, conjuntos,
                     {.tolerancia = m_d.coletaErros ? -1 : 0,
                      .todosOsConjuntos = m_d.coletaErros,
                      .rotulo = [&titulos](const QString& campo) { return titulos.value(campo.toUpper()); },
                      .antes = naTransacao(false),
                      .depois = naTransacao(true)});
    // With detail, the exception's text joins the final message; otherwise it is shown at once and
    // the screen's general message follows.
    if (r.excecao) {
        if (detalhe)
            motivo = r.motivo;
        else
            TrataErroGravacao(r.motivo);
    }
    // The handlers must be put back before returning, because the temporary ones refer to the
    // local `motivo`. The two lists match by position, and without detail `antes` is empty and
    // nothing changes.
    for (int i = 0; i < antes.size(); ++i)
        conjuntos.at(i)->onReconcileError = antes.at(i);
    if (r.caractere) {
        app::MostraMotivoGravacao(r); // named under its column's title
        return false;
    }
    if (!r.ok) {
        // the grid keeps the user's changes
        MostraCaixa(detalhe ? m_d.erroComDetalhe + QStringLiteral("\r\n") + motivo : erro, QStringLiteral("Erro"),
                    MsgTipo::Erro);
        return false;
    }
    return true;
}

// Returns true only when everything was written. On any failure it leaves before the reload, which
// would replace the user's changes with the stored rows.
bool TFrmEditorGrade::BtnConfirmaClick()
{
    try {
        PostaPendente();
    } catch (const std::exception& ex) {
        TrataErroGravacao(QString::fromUtf8(ex.what()));
        return false;
    }
    QList<app::TClientDataSet*> mestre;
    // A grid without a table to update is there for reading and takes no part in the write.
    if (!m_d.principal.tabela.isEmpty())
        mestre.append(m_cds.get());
    // Normally the detail goes in the same write as the main rows; with detalheDepoisDoMestre it
    // gets a second one, below.
    if (m_cdsDet && !m_d.detalhe->tabela.isEmpty() && !m_d.detalheDepoisDoMestre)
        mestre.append(m_cdsDet.get());
    if (!aplica(mestre, m_d.erroMestre))
        return false;
    if (m_cdsDet && m_d.detalheDepoisDoMestre) {
        // The contracts stay committed whatever happens to their addenda.
        m_cdsDet->setMaster(nullptr, {}, app::MasterMode::FieldLink);
        const bool ok = aplica({m_cdsDet.get()}, QStringLiteral("Erro ao Gravar o Registro!"));
        // The link is restored before the result is tested, so a failed write also leaves the
        // detail following the main grid.
        m_cdsDet->setMaster(m_cds.get(), m_d.ligacao, app::MasterMode::FieldLink);
        if (!ok)
            return false;
    }
    if (m_d.tipoSucesso == MsgTipo::Personalizado)
        MensagemOK(m_d.sucesso, MsgTipo::Personalizado);
    else
        MostraCaixa(m_d.sucesso, QString(), m_d.tipoSucesso);
    // The new load shows what is now stored and starts again with no pending changes.
    Carregar();
    return true;
}

// A slash is added only where one is missing: "C:/dados" becomes "C:/dados/". An empty folder
// stays empty, as a slash alone would point to the root.
QString ArquivoDaPasta(const QString& pasta, const QString& nome)
{
    const bool separada = pasta.isEmpty() || pasta.endsWith(QLatin1Char('/')) || pasta.endsWith(QLatin1Char('\\'));
    return pastas::arquivoNaPasta(separada ? pasta : pasta + QLatin1Char('/'), nome);
}

// Fills in the connection alone and returns false, after a message, when no data module is open;
// the caller must then not create the dialog. The pointer is to a member of the data module, so it
// is valid only while that module exists.
bool ContextoDoPrograma(ContextoGrade& c)
{
    app::TDM* dm = app::DM;
    if (!dm) {
        MostraCaixa(QStringLiteral("A base de dados do exercício não está aberta."), QStringLiteral("Atenção"),
                    MsgTipo::Aviso);
        return false;
    }
    c.conexao = &dm->Conexao;
    return true;
}

} // namespace orvek::tools
