/*
 * Draws a report layout band by band and edits it in a dialog that works on its own copy. Tree
 * rows and the selection hold raw pointers into that copy, so after an element list changes
 * montaArvore must rebuild them. A click in the drawing moves the tree's current row, the row goes
 * to escolhe, and escolhe fills the controls. An edit runs the other way: aplica writes the
 * controls into the chosen band and element, then refreshes the row and the drawing. m_mostrando
 * marks the dialog's own updates so that they aren't taken for edits.
 */
#include "annexes/ui/udesenhalayout.h"

#include "app/relatorio/motor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

using namespace orvek::relatorio;

namespace {

// The group name is used only by the group header and footer. For the other bands the type is
// enough, so a temporary Banda of that type will do as argument.
QString tituloBanda(const Banda& b, const QString& grupo = QString())
{
    switch (b.tipo) {
    case TipoBanda::CabecalhoPagina:
        return QStringLiteral("Cabeçalho da Página");
    case TipoBanda::Titulo:
        return QStringLiteral("Título");
    case TipoBanda::CabecalhoGrupo:
        return QStringLiteral("Cabeçalho do Grupo ") + grupo;
    case TipoBanda::Detalhe:
        return QStringLiteral("Detalhe");
    case TipoBanda::RodapeGrupo:
        return QStringLiteral("Rodapé do Grupo ") + grupo;
    case TipoBanda::Sumario:
        return QStringLiteral("Sumário");
    case TipoBanda::RodapePagina:
        return QStringLiteral("Rodapé da Página");
    }
    return QString();
}

QString nomeTipo(TipoElemento t)
{
    switch (t) {
    case TipoElemento::Rotulo:
        return QStringLiteral("Texto");
    case TipoElemento::Campo:
        return QStringLiteral("Campo");
    case TipoElemento::Memo:
        return QStringLiteral("Memo");
    case TipoElemento::DataHora:
        return QStringLiteral("Data/Hora");
    case TipoElemento::NumeroPagina:
        return QStringLiteral("Número da Página");
    case TipoElemento::Linha:
        return QStringLiteral("Linha");
    case TipoElemento::Moldura:
        return QStringLiteral("Moldura");
    case TipoElemento::Imagem:
        return QStringLiteral("Imagem");
    case TipoElemento::Regiao:
        return QStringLiteral("Região");
    case TipoElemento::Soma:
        return QStringLiteral("Soma");
    case TipoElemento::SubRelatorio:
        return QStringLiteral("Sub-relatório");
    }
    return QString();
}

// What an element shows in the drawing and in the tree: its text, or its field in brackets.
QString conteudo(const Elemento& e)
{
    switch (e.tipo) {
    case TipoElemento::Rotulo:
    case TipoElemento::NumeroPagina:
        return e.texto;
    case TipoElemento::Memo:
        // A memo bound to a field shows the field even when it also has a text: with campo "NOME"
        // it gives "[NOME]".
        return e.campo.isEmpty() ? e.texto : u'[' + e.campo + u']';
    case TipoElemento::Campo:
    case TipoElemento::Soma:
    case TipoElemento::Imagem:
        return u'[' + e.campo + u']';
    case TipoElemento::DataHora:
        return e.formato.isEmpty() ? QStringLiteral("[data/hora]") : e.formato;
    // Lines, frames, regions and sub-reports have no content to show. The empty string makes
    // paintEvent stop after the outline.
    default:
        return QString();
    }
}

bool usaTexto(TipoElemento t)
{
    return t == TipoElemento::Rotulo || t == TipoElemento::Memo || t == TipoElemento::NumeroPagina;
}

// A memo counts here and in usaTexto, so both of its edit boxes are enabled.
bool usaCampo(TipoElemento t)
{
    return t == TipoElemento::Campo || t == TipoElemento::Memo || t == TipoElemento::Soma || t == TipoElemento::Imagem;
}

// Governs the font boxes and the alignment together. An image has a field but no font, so usaCampo
// can't be reused here.
bool usaFonte(TipoElemento t)
{
    return usaTexto(t) || t == TipoElemento::Campo || t == TipoElemento::Soma || t == TipoElemento::DataHora;
}

// Both roles sit on column 0 of each tree row and hold addresses as quintptr.
constexpr int PapelBanda = Qt::UserRole;
constexpr int PapelElemento = Qt::UserRole + 1;

// Reads back an address stored by montaArvore. T must match the role, as nothing checks it. A null
// row gives null, and so does PapelElemento on a band row, where 0 was stored; that is how band
// rows are told from element rows.
template <typename T>
T* ponteiro(const QTreeWidgetItem* i, int papel)
{
    return i ? reinterpret_cast<T*>(i->data(0, papel).value<quintptr>()) : nullptr;
}

QDoubleSpinBox* medida(QWidget* dono, double minimo, double maximo, const QString& sufixo)
{
    auto* s = new QDoubleSpinBox(dono);
    s->setRange(minimo, maximo);
    s->setDecimals(2);
    s->setSingleStep(0.5);
    s->setSuffix(sufixo);
    // The value is reported when the entry is finished and not at each key. Otherwise typing "12"
    // would first apply 1 to the layout, and the refresh after it would rewrite the box in
    // mid-entry.
    s->setKeyboardTracking(false);
    return s;
}

} // namespace

// ---------------------------------------------------------------- drawing

TVisaoLayout::TVisaoLayout(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VisaoLayout"));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

// Keeps only the pointer, so the layout must outlive the view or be replaced by another call. The
// designer also calls this after each edit, because a new band height changes the size of the
// drawing.
void TVisaoLayout::defineLayout(const LayoutRelatorio* layout)
{
    m_layout = layout;
    updateGeometry();
    // The scroll area leaves the size of its widget alone by default, so the view has to take its
    // new size itself.
    resize(sizeHint());
    update();
}

// The view compares this address with the elements it draws and never reads through it.
void TVisaoLayout::defineSelecionado(const Elemento* e)
{
    m_selecionado = e;
    update();
}

// Computes the stacked band areas anew on each call, so painting, hit testing and the size hint
// agree with the layout as it stands. Group headers run outwards in and footers inwards out:
// groups A and B give header A, header B, detail, footer B, footer A.
QList<TVisaoLayout::Desenho> TVisaoLayout::desenhos() const
{
    QList<Desenho> r;
    if (!m_layout)
        return r;
    // Non-const access is needed for the band pointers that a click later hands to the designer.
    // Nothing is changed here.
    auto* l = const_cast<LayoutRelatorio*>(m_layout);
    const int largura = qRound(l->tamanhoPaginaMm().width() * PixelsPorMm);
    int y = 0;
    auto poe = [&](Banda* b, const QString& titulo) {
        // A band the layout doesn't have takes no space.
        if (!b)
            return;
        // The title strip is added to the band's own height, so a band of height 0 can still be
        // seen and clicked.
        const int altura = AlturaTituloBanda + qRound(b->altura * PixelsPorMm);
        r.append({b, titulo, QRect(0, y, largura, altura)});
        y += altura;
    };
    poe(l->banda(TipoBanda::CabecalhoPagina), tituloBanda(Banda(TipoBanda::CabecalhoPagina)));
    poe(l->banda(TipoBanda::Titulo), tituloBanda(Banda(TipoBanda::Titulo)));
    for (Grupo& g : l->grupos)
        poe(&g.cabecalho, tituloBanda(g.cabecalho, g.nome));
    poe(l->banda(TipoBanda::Detalhe), tituloBanda(Banda(TipoBanda::Detalhe)));
    for (qsizetype i = l->grupos.size() - 1; i >= 0; --i)
        poe(&l->grupos[i].rodape, tituloBanda(l->grupos[i].rodape, l->grupos[i].nome));
    poe(l->banda(TipoBanda::Sumario), tituloBanda(Banda(TipoBanda::Sumario)));
    poe(l->banda(TipoBanda::RodapePagina), tituloBanda(Banda(TipoBanda::RodapePagina)));
    return r;
}

QSize TVisaoLayout::sizeHint() const
{
    const QList<Desenho> d = desenhos();
    if (d.isEmpty())
        return QSize(200, 100);
    // QRect::bottom() is the last row inside the rectangle, so bands 300 pixels high in total have
    // bottom 299 and give a hint of 301, one spare pixel as in the width. All areas share one
    // width, so the first will do.
    return QSize(d.first().area.width() + 1, d.last().area.bottom() + 2);
}

namespace {

// Elements with their drawn rectangles, depth first (a region's children inside it).
void percorre(QList<Elemento>& lista, const QPointF& origem, const std::function<void(Elemento&, const QRectF&)>& f)
{
    for (Elemento& e : lista) {
        const QRectF r(origem.x() + e.x * TVisaoLayout::PixelsPorMm, origem.y() + e.y * TVisaoLayout::PixelsPorMm,
                       e.largura * TVisaoLayout::PixelsPorMm, e.altura * TVisaoLayout::PixelsPorMm);
        // The element comes before its children. Painting thus puts children on top, and hit
        // testing lets them override the region.
        f(e, r);
        // Children are placed relative to their region: one at x = 5 mm in a region at x = 10 mm
        // is drawn 15 mm from the band's left edge.
        if (e.tipo == TipoElemento::Regiao)
            percorre(e.filhos, r.topLeft(), f);
    }
}

} // namespace

// Finds the band under the point, then tests only that band's elements. Outside the elements the
// band comes back alone, and outside the bands both pointers stay null.
TVisaoLayout::Achado TVisaoLayout::em(const QPoint& ponto) const
{
    Achado a;
    for (const Desenho& d : desenhos()) {
        if (!d.area.contains(ponto))
            continue;
        a.banda = d.banda;
        percorre(d.banda->elementos, QPointF(d.area.left(), d.area.top() + AlturaTituloBanda),
                 [&](Elemento& e, const QRectF& r) {
                     if (r.contains(ponto))
                         a.elemento = &e; // the last drawn, the innermost, wins
                 });
        // The bands are stacked without overlap, so no later one can contain the point.
        break;
    }
    return a;
}

// Looks the element up by address and returns its rectangle rounded to whole pixels, or a null
// QRect if it isn't in the layout.
QRect TVisaoLayout::retanguloDe(const Elemento* alvo) const
{
    QRect achado;
    for (const Desenho& d : desenhos())
        percorre(d.banda->elementos, QPointF(d.area.left(), d.area.top() + AlturaTituloBanda),
                 [&](Elemento& e, const QRectF& r) {
                     if (&e == alvo)
                         achado = r.toRect();
                 });
    return achado;
}

// Uses the same desenhos and percorre as em, with the same origin below the title strip, so an
// element is hit where it is drawn.
void TVisaoLayout::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (const Desenho& d : desenhos()) {
        const QRect faixa(d.area.left(), d.area.top(), d.area.width(), AlturaTituloBanda);
        p.fillRect(faixa, palette().button());
        p.setPen(palette().buttonText().color());
        p.drawText(faixa.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, d.titulo);
        const QRect corpo = d.area.adjusted(0, AlturaTituloBanda, 0, 0);
        p.setPen(QPen(Qt::lightGray, 1, Qt::DotLine));
        // drawRect paints one pixel beyond the width and height it is given, so one is taken off
        // to keep the outline inside the band.
        p.drawRect(corpo.adjusted(0, 0, -1, -1));
        percorre(d.banda->elementos, QPointF(corpo.topLeft()), [&](Elemento& e, const QRectF& r) {
            const bool escolhido = &e == m_selecionado;
            p.setPen(QPen(escolhido ? palette().highlight().color() : QColor(Qt::gray), escolhido ? 2 : 1,
                          escolhido ? Qt::SolidLine : Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            if (e.tipo == TipoElemento::Linha) {
                p.setPen(QPen(Qt::black, 1));
                // A line has no direction of its own; the longer side decides. 50 by 0 mm is drawn
                // across, 0 by 50 mm downwards.
                if (r.width() >= r.height())
                    p.drawLine(r.topLeft(), r.topRight());
                else
                    p.drawLine(r.topLeft(), r.bottomLeft());
                return;
            }
            p.drawRect(r);
            const QString t = conteudo(e);
            if (t.isEmpty())
                return;
            // The report's own font, at the drawing's scale (the font is sized in 1/100 mm).
            p.save();
            p.translate(r.topLeft());
            // From here one unit is 1/100 mm, so an element 30 mm wide spans 3000 units and still
            // covers 30 * PixelsPorMm pixels.
            p.scale(PixelsPorMm / 100.0, PixelsPorMm / 100.0);
            p.setFont(FonteRelatorio(e.fonte));
            p.setPen(Qt::black);
            p.drawText(QRectF(0, 0, e.largura * 100.0, e.altura * 100.0), int(e.alinhamento) | Qt::TextSingleLine, t);
            // Puts back the pixel coordinates, which the next element's rectangle is given in.
            p.restore();
        });
    }
}

void TVisaoLayout::mousePressEvent(QMouseEvent* e)
{
    const Achado a = em(e->position().toPoint());
    // A press outside the bands emits nothing, so the current selection stays.
    if (a.banda)
        Q_EMIT clicado(a.banda, a.elemento);
    QWidget::mousePressEvent(e);
}

// ---------------------------------------------------------------- designer

TFrmDesenhaLayout::TFrmDesenhaLayout(const LayoutRelatorio& layout, const QString& nome, QWidget* parent)
    : QDialog(parent), m_layout(layout)
{
    setObjectName(QStringLiteral("FrmDesenhaLayout"));
    setWindowTitle(QStringLiteral("Layout - ") + nome);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);

    auto* raiz = new QVBoxLayout(this);
    auto* divisor = new QSplitter(this);
    raiz->addWidget(divisor, 1);

    auto* esquerda = new QWidget(divisor);
    auto* le = new QVBoxLayout(esquerda);
    le->setContentsMargins(0, 0, 0, 0);
    Arvore = new QTreeWidget(esquerda);
    Arvore->setObjectName(QStringLiteral("Arvore"));
    Arvore->setHeaderLabels({QStringLiteral("Banda / Elemento"), QStringLiteral("Conteúdo")});
    Arvore->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    le->addWidget(Arvore, 1);

    auto* props = new QFormLayout;
    LbTipo = new QLabel(esquerda);
    CbTipo = new QComboBox(esquerda);
    CbTipo->setObjectName(QStringLiteral("CbTipo"));
    CbTipo->addItems({QStringLiteral("Texto"), QStringLiteral("Campo")});
    auto* linhaTipo = new QHBoxLayout;
    linhaTipo->addWidget(CbTipo);
    linhaTipo->addWidget(LbTipo, 1);
    props->addRow(QStringLiteral("Tipo"), linhaTipo);
    EdTexto = new QLineEdit(esquerda);
    EdTexto->setObjectName(QStringLiteral("EdTexto"));
    props->addRow(QStringLiteral("Texto"), EdTexto);
    EdCampo = new QLineEdit(esquerda);
    EdCampo->setObjectName(QStringLiteral("EdCampo"));
    props->addRow(QStringLiteral("Campo"), EdCampo);
    // The limits the report layer's reader accepts.
    EdX = medida(esquerda, -2000, 2000, QStringLiteral(" mm"));
    EdY = medida(esquerda, -2000, 2000, QStringLiteral(" mm"));
    EdLargura = medida(esquerda, -2000, 2000, QStringLiteral(" mm"));
    EdAltura = medida(esquerda, -2000, 2000, QStringLiteral(" mm"));
    auto* posicao = new QHBoxLayout;
    posicao->addWidget(EdX);
    posicao->addWidget(EdY);
    props->addRow(QStringLiteral("Posição (esquerda, topo)"), posicao);
    auto* tamanho = new QHBoxLayout;
    tamanho->addWidget(EdLargura);
    tamanho->addWidget(EdAltura);
    props->addRow(QStringLiteral("Tamanho (largura, altura)"), tamanho);
    EdFonte = medida(esquerda, 1, 200, QStringLiteral(" pt"));
    CkNegrito = new QCheckBox(QStringLiteral("Negrito"), esquerda);
    CkItalico = new QCheckBox(QStringLiteral("Itálico"), esquerda);
    auto* fonte = new QHBoxLayout;
    fonte->addWidget(EdFonte);
    fonte->addWidget(CkNegrito);
    fonte->addWidget(CkItalico);
    props->addRow(QStringLiteral("Fonte"), fonte);
    CbAlinhamento = new QComboBox(esquerda);
    CbAlinhamento->addItems({QStringLiteral("Esquerda"), QStringLiteral("Centro"), QStringLiteral("Direita")});
    props->addRow(QStringLiteral("Alinhamento"), CbAlinhamento);
    EdAlturaBanda = medida(esquerda, 0, 2000, QStringLiteral(" mm"));
    props->addRow(QStringLiteral("Altura da Banda"), EdAlturaBanda);
    le->addLayout(props);

    auto* botoes = new QHBoxLayout;
    BtnNovoTexto = new QPushButton(QStringLiteral("Novo Texto"), esquerda);
    BtnNovoCampo = new QPushButton(QStringLiteral("Novo Campo"), esquerda);
    BtnExcluir = new QPushButton(QStringLiteral("Excluir Elemento"), esquerda);
    for (QPushButton* b : {BtnNovoTexto, BtnNovoCampo, BtnExcluir}) {
        // In a QDialog, Enter in an edit box presses an auto-default button. With this off, Enter
        // only finishes the entry and can't add or delete an element.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    le->addLayout(botoes);

    auto* rolagem = new QScrollArea(divisor);
    Visao = new TVisaoLayout;
    // The scroll area takes ownership of the view, which is created without a parent.
    rolagem->setWidget(Visao);
    rolagem->setBackgroundRole(QPalette::Dark);
    divisor->setStretchFactor(0, 1);
    divisor->setStretchFactor(1, 2);

    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    BtnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    BtnFechar->setAutoDefault(false);
    rodape->addWidget(BtnFechar);
    raiz->addLayout(rodape);

    connect(Arvore, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* i) {
        // montaArvore and escolhe change the current row themselves. The flag keeps those changes
        // from coming back as a new choice.
        if (!m_mostrando && i)
            escolhe(ponteiro<Banda>(i, PapelBanda), ponteiro<Elemento>(i, PapelElemento));
    });
    // Only moves the tree's current row; the handler above then makes the choice. A click on what
    // is already chosen therefore changes nothing.
    connect(Visao, &TVisaoLayout::clicado, this, [this](Banda* b, Elemento* e) {
        for (QTreeWidgetItemIterator it(Arvore); *it; ++it)
            if (ponteiro<Banda>(*it, PapelBanda) == b && ponteiro<Elemento>(*it, PapelElemento) == e) {
                Arvore->setCurrentItem(*it);
                return;
            }
    });
    // textEdited fires for typing but not for setText. The signals connected below also fire when
    // the program sets a value, so those depend on the m_mostrando test in aplica.
    for (QLineEdit* ed : {EdTexto, EdCampo})
        connect(ed, &QLineEdit::textEdited, this, [this] { aplica(); });
    for (QDoubleSpinBox* s : {EdX, EdY, EdLargura, EdAltura, EdFonte, EdAlturaBanda})
        connect(s, &QDoubleSpinBox::valueChanged, this, [this] { aplica(); });
    for (QCheckBox* c : {CkNegrito, CkItalico})
        connect(c, &QCheckBox::toggled, this, [this] { aplica(); });
    for (QComboBox* c : {CbTipo, CbAlinhamento})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { aplica(); });
    connect(BtnNovoTexto, &QPushButton::clicked, this, [this] { NovoElemento(TipoElemento::Rotulo); });
    connect(BtnNovoCampo, &QPushButton::clicked, this, [this] { NovoElemento(TipoElemento::Campo); });
    connect(BtnExcluir, &QPushButton::clicked, this, [this] { ExcluirElemento(); });
    // Fechar ends with Accepted, whereas Esc or the window's close button ends a QDialog with
    // Rejected.
    connect(BtnFechar, &QPushButton::clicked, this, &QDialog::accept);

    // Runs last because filling the tree and choosing a band touch the view and all the controls
    // created above.
    montaArvore();
    selecionaBanda(0);
    resize(1100, 700);
}

// Rebuilds the tree from the layout and leaves nothing chosen, so each caller has to select a band
// or an element afterwards. Must run after any change to an element list, because the old rows may
// point to moved or deleted elements.
void TFrmDesenhaLayout::montaArvore()
{
    m_mostrando = true;
    Arvore->clear();
    // Dropped before the rebuild, since the chosen element may already be gone.
    m_banda = nullptr;
    m_elemento = nullptr;
    Visao->defineLayout(&m_layout);
    std::function<void(QTreeWidgetItem*, Banda*, QList<Elemento>&)> elementos
        = [&](QTreeWidgetItem* pai, Banda* b, QList<Elemento>& lista) {
              // Iterating a non-const QList detaches it from a shared copy first, so the addresses
              // taken belong to this dialog's layout.
              for (Elemento& e : lista) {
                  auto* i = new QTreeWidgetItem(pai, {nomeTipo(e.tipo) + QStringLiteral(": ") + e.nome, conteudo(e)});
                  i->setData(0, PapelBanda, QVariant::fromValue(quintptr(b)));
                  i->setData(0, PapelElemento, QVariant::fromValue(quintptr(&e)));
                  // Only regions are entered, the same rule percorre follows. Nested rows keep the
                  // pointer of the band that holds the region.
                  if (e.tipo == TipoElemento::Regiao)
                      elementos(i, b, e.filhos);
              }
          };
    auto banda = [&](Banda* b, const QString& grupo) {
        auto* i = new QTreeWidgetItem(Arvore, {tituloBanda(*b, grupo), QString()});
        i->setData(0, PapelBanda, QVariant::fromValue(quintptr(b)));
        i->setData(0, PapelElemento, QVariant::fromValue(quintptr(0)));
        elementos(i, b, b->elementos);
    };
    // In print order, as the drawing shows them.
    for (TipoBanda t : {TipoBanda::CabecalhoPagina, TipoBanda::Titulo})
        if (Banda* b = m_layout.banda(t))
            banda(b, QString());
    for (Grupo& g : m_layout.grupos)
        banda(&g.cabecalho, g.nome);
    if (Banda* b = m_layout.banda(TipoBanda::Detalhe))
        banda(b, QString());
    // Footers close the groups from the innermost outwards, so the list runs backwards.
    for (qsizetype i = m_layout.grupos.size() - 1; i >= 0; --i)
        banda(&m_layout.grupos[i].rodape, m_layout.grupos[i].nome);
    for (TipoBanda t : {TipoBanda::Sumario, TipoBanda::RodapePagina})
        if (Banda* b = m_layout.banda(t))
            banda(b, QString());
    Arvore->expandAll();
    m_mostrando = false;
}

// The one place where the selection changes: members, drawing, controls and tree row are brought
// to the same element. A null element means that the band itself is chosen, and two nulls clear
// the selection.
void TFrmDesenhaLayout::escolhe(Banda* banda, Elemento* elemento)
{
    m_banda = banda;
    m_elemento = elemento;
    Visao->defineSelecionado(elemento);
    mostraPropriedades();
    for (QTreeWidgetItemIterator it(Arvore); *it; ++it)
        if (ponteiro<Banda>(*it, PapelBanda) == banda && ponteiro<Elemento>(*it, PapelElemento) == elemento) {
            // A choice that came from the tree already has its row current. For the others the row
            // is moved with the flag up, so this method isn't entered again.
            if (Arvore->currentItem() != *it) {
                m_mostrando = true;
                Arvore->setCurrentItem(*it);
                m_mostrando = false;
            }
            break;
        }
}

// Takes the first match in tree order, ignoring case. If the name isn't found, the current
// selection is left alone.
bool TFrmDesenhaLayout::selecionaElemento(const QString& nome)
{
    for (QTreeWidgetItemIterator it(Arvore); *it; ++it)
        if (const Elemento* e = ponteiro<Elemento>(*it, PapelElemento); e && e->nome.compare(nome, Qt::CaseInsensitive) == 0) {
            escolhe(ponteiro<Banda>(*it, PapelBanda), ponteiro<Elemento>(*it, PapelElemento));
            return true;
        }
    return false;
}

// The index counts the tree's top rows, that is, the bands present in print order. An index out of
// range, as in a layout without bands, clears the selection.
void TFrmDesenhaLayout::selecionaBanda(int indice)
{
    QTreeWidgetItem* i = Arvore->topLevelItem(indice);
    if (i)
        escolhe(ponteiro<Banda>(i, PapelBanda), nullptr);
    else
        escolhe(nullptr, nullptr);
}

// Copies the selection into the controls and enables those its type uses. Without an element they
// get neutral values such as 0 mm and 8 pt, so nothing of the previous element stays visible.
void TFrmDesenhaLayout::mostraPropriedades()
{
    m_mostrando = true;
    const Elemento* e = m_elemento;
    const TipoElemento t = e ? e->tipo : TipoElemento::Rotulo;
    // Only text and field elements can be turned into each other. The other types show their name
    // in the label beside the disabled combo.
    const bool textoOuCampo = e && (t == TipoElemento::Rotulo || t == TipoElemento::Campo);
    CbTipo->setEnabled(textoOuCampo);
    CbTipo->setCurrentIndex(t == TipoElemento::Campo ? 1 : 0);
    LbTipo->setText(e && !textoOuCampo ? nomeTipo(t) : QString());
    EdTexto->setEnabled(e && usaTexto(t));
    EdTexto->setText(e ? e->texto : QString());
    EdCampo->setEnabled(e && usaCampo(t));
    EdCampo->setText(e ? e->campo : QString());
    for (QDoubleSpinBox* s : {EdX, EdY, EdLargura, EdAltura})
        s->setEnabled(e);
    EdX->setValue(e ? e->x : 0);
    EdY->setValue(e ? e->y : 0);
    EdLargura->setValue(e ? e->largura : 0);
    EdAltura->setValue(e ? e->altura : 0);
    const bool fonte = e && usaFonte(t);
    for (QWidget* w : {static_cast<QWidget*>(EdFonte), static_cast<QWidget*>(CkNegrito), static_cast<QWidget*>(CkItalico),
                       static_cast<QWidget*>(CbAlinhamento)})
        w->setEnabled(fonte);
    EdFonte->setValue(e ? e->fonte.tamanho : 8);
    CkNegrito->setChecked(e && e->fonte.negrito);
    CkItalico->setChecked(e && e->fonte.italico);
    // The alignment also holds vertical bits, masked off here: right plus vertically centred
    // leaves AlignRight, which selects index 2.
    const Qt::Alignment h = e ? (e->alinhamento & Qt::AlignHorizontal_Mask) : Qt::AlignLeft;
    CbAlinhamento->setCurrentIndex(h & Qt::AlignHCenter ? 1 : (h & Qt::AlignRight ? 2 : 0));
    EdAlturaBanda->setEnabled(m_banda);
    EdAlturaBanda->setValue(m_banda ? m_banda->altura : 0);
    BtnNovoTexto->setEnabled(m_banda);
    BtnNovoCampo->setEnabled(m_banda);
    BtnExcluir->setEnabled(e);
    // Lowered outright and not restored to its earlier value, so a caller that needs the flag
    // after this call has to raise it again, as escolhe does.
    m_mostrando = false;
}

// The controls into the chosen element and band; the tree's row and the drawing follow.
void TFrmDesenhaLayout::aplica()
{
    if (m_mostrando)
        return;
    // The height box belongs to the band even while an element is chosen, so it is written in both
    // cases.
    if (m_banda)
        m_banda->altura = EdAlturaBanda->value();
    if (Elemento* e = m_elemento) {
        // For a memo or an image the combo is disabled and shows index 0. Reading it then would
        // turn the element into a text.
        if (CbTipo->isEnabled())
            e->tipo = CbTipo->currentIndex() == 1 ? TipoElemento::Campo : TipoElemento::Rotulo;
        e->texto = EdTexto->text();
        e->campo = EdCampo->text().trimmed();
        e->x = EdX->value();
        e->y = EdY->value();
        e->largura = EdLargura->value();
        e->altura = EdAltura->value();
        e->fonte.tamanho = EdFonte->value();
        e->fonte.negrito = CkNegrito->isChecked();
        e->fonte.italico = CkItalico->isChecked();
        const Qt::Alignment h[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
        // Replaces the horizontal bits and keeps the vertical ones. The bound keeps a combo
        // without a current entry, index -1, inside the array.
        e->alinhamento = (e->alinhamento & ~Qt::AlignHorizontal_Mask) | h[qBound(0, CbAlinhamento->currentIndex(), 2)];
        if (QTreeWidgetItem* i = Arvore->currentItem()) {
            i->setText(0, nomeTipo(e->tipo) + QStringLiteral(": ") + e->nome);
            i->setText(1, conteudo(*e));
        }
    }
    // A changed type enables other controls: text to field swaps the text box for the field box.
    mostraPropriedades();
    Visao->defineLayout(&m_layout);
}

// Tries numbers from 1 until the layout has no element of that name, so gaps are filled: with
// Campo1 and Campo3 present the result is Campo2.
QString TFrmDesenhaLayout::nomeNovo(const QString& base) const
{
    auto& l = const_cast<LayoutRelatorio&>(m_layout);
    for (int n = 1;; ++n) {
        const QString nome = base + QString::number(n);
        if (!l.elemento(nome))
            return nome;
    }
}

void TFrmDesenhaLayout::NovoElemento(TipoElemento tipo)
{
    if (!m_banda)
        return;
    Elemento e;
    e.tipo = tipo;
    e.nome = nomeNovo(tipo == TipoElemento::Campo ? QStringLiteral("Campo") : QStringLiteral("Texto"));
    e.largura = 30;
    // The height follows the band between 1 and 5 mm: a band of 3 mm gives 3, one of 12 gives 5
    // and one of 0 gives 1.
    e.altura = qBound(1.0, m_banda->altura, 5.0);
    if (tipo == TipoElemento::Rotulo)
        e.texto = QStringLiteral("Texto");
    const QString nome = e.nome;
    // The element goes into the band's own list even when the current choice lies inside a region.
    // Appending may move the list's storage, which makes the pointers in the tree stale until the
    // rebuild below.
    m_banda->elementos.append(e);
    montaArvore();
    // Found by name, because the list holds a copy whose address isn't known here.
    selecionaElemento(nome);
}

// Removes the chosen element, along with its children if it has any, and then selects its band.
void TFrmDesenhaLayout::ExcluirElemento()
{
    if (!m_elemento || !m_banda)
        return;
    const Elemento* alvo = m_elemento;
    // Compares addresses and not names, and goes down through the children, since the element may
    // sit in a region at any depth.
    std::function<bool(QList<Elemento>&)> remove = [&](QList<Elemento>& lista) {
        for (qsizetype i = 0; i < lista.size(); ++i) {
            if (&lista[i] == alvo) {
                lista.removeAt(i);
                return true;
            }
            if (remove(lista[i].filhos))
                return true;
        }
        return false;
    };
    // Kept because montaArvore clears m_banda. The band stays where it is, as only element lists
    // change, so the pointer still finds its new row.
    Banda* banda = m_banda;
    remove(banda->elementos);
    montaArvore();
    for (QTreeWidgetItemIterator it(Arvore); *it; ++it)
        if (ponteiro<Banda>(*it, PapelBanda) == banda && !ponteiro<Elemento>(*it, PapelElemento)) {
            escolhe(banda, nullptr);
            break;
        }
}
