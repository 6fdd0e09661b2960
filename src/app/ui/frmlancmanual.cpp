/*
 * Fills a tree from the fixed menu table and, on a double click, opens what belongs to the chosen
 * leaf. Each tree item carries the address of its table entry, which later icon updates read back.
 * The item's text gives a menu code and the code gives an action: either a message, or a class
 * name whose factory comes from the screen registry. A created screen runs through exibeModal and
 * is deleted as soon as that returns. Changes of the current item expand groups and redraw the
 * icons.
 */
#include "app/ui/frmlancmanual.h"
#include "app/ui/tamanhotela.h"

#include "app/dataset/forminterposer.h"
#include "app/shared/mensagens.h"
#include "app/ui/frmconfigcomum.h"
#include "app/ui/frmlancmanualtelas.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "components/ui/expstyle.h"

namespace orvek::app::ui {

namespace {

// Stored as a quintptr holding the entry's address: preenche writes it and itemDe reads it back.
constexpr int kRoleItem = Qt::UserRole + 1; // index path of the item in the fixed table

// Takes the index given by ImagemItem; an index other than 2 and 4 gets the page picture.
QIcon imagem(int indice)
{
    // the list's five pictures: a page for leaves, a closed and an open folder for groups
    QStyle* s = QApplication::style();
    switch (indice) {
    case 2:
        return s->standardIcon(QStyle::SP_DirClosedIcon);
    case 4:
        return s->standardIcon(QStyle::SP_DirOpenIcon);
    default:
        return s->standardIcon(QStyle::SP_FileIcon);
    }
}

// Gives nullptr for a null item and also for an item without stored data, because an empty
// QVariant converts to 0.
const ItemListaManual* itemDe(const QTreeWidgetItem* w)
{
    return w ? reinterpret_cast<const ItemListaManual*>(w->data(0, kRoleItem).value<quintptr>()) : nullptr;
}

} // namespace

TFrmListaManual::TFrmListaManual(const ContextoListaManual& contexto, QWidget* parent) : QWidget(parent), m_ctx(contexto)
{
    setObjectName(QStringLiteral("FrmListaManual"));
    setWindowTitle(QStringLiteral("Lançamento Manual"));
    // ListaManualDblClick calls this without testing it, so a replacement must be callable; an
    // empty std::function would throw.
    exibeModal = &TFrmListaManual::ExibeModalPadrao;

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    RzPanel1 = new TituloGradiente(QStringLiteral("Lista de Itens para Lançamentos de Registros Manuais Referente ao APLIC"),
                                   this);
    RzPanel1->setObjectName(QStringLiteral("RzPanel1"));
    l->addWidget(RzPanel1);

    ListaManual = new QTreeWidget(this);
    ListaManual->setObjectName(QStringLiteral("ListaManual"));
    ListaManual->setHeaderHidden(true);
    ListaManual->setColumnCount(1);
    ListaManual->setIndentation(19);
    ListaManual->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListaManual->setIconSize(QSize(16, 16));
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(13);
    ListaManual->setFont(f);
    // Done before the signals are connected below, so filling the tree triggers none of the
    // handlers.
    preenche(nullptr, ItensListaManual());
    l->addWidget(ListaManual, 1);

    Panel1 = new QLabel(QStringLiteral("Clique duplo para abrir os itens com uma \">\" seta. Os Itens com 2 setas \">>\", "
                                       "clique simples para abrir mais opções."),
                        this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(24);
    Panel1->setAlignment(Qt::AlignCenter);
    QFont fp(QStringLiteral("Tahoma"));
    fp.setPixelSize(11);
    fp.setBold(true);
    Panel1->setFont(fp);
    QPalette p = Panel1->palette();
    p.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    Panel1->setPalette(p);
    l->addWidget(Panel1);

    // items expand when selected; groups keep their own double-click behaviour
    connect(ListaManual, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* atual, QTreeWidgetItem*) {
        // Becoming current is enough to open a group, whether by mouse, by keyboard or through
        // selecionaCodigo.
        if (atual && atual->childCount() > 0)
            atual->setExpanded(true);
        atualizaImagens();
    });
    connect(ListaManual, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
        // The handler takes no item and works on the current one, so the clicked item has to
        // become current first.
        if (item)
            ListaManual->setCurrentItem(item);
        ListaManualDblClick();
    });
}

// Recurses through the groups, with a null pai meaning top level. The items keep addresses into
// itens, so the list must outlive the tree and must not be reallocated.
void TFrmListaManual::preenche(QTreeWidgetItem* pai, const QList<ItemListaManual>& itens)
{
    for (const ItemListaManual& i : itens) {
        // The parent passed to the constructor both inserts the item and takes ownership of it.
        auto* w = pai ? new QTreeWidgetItem(pai) : new QTreeWidgetItem(ListaManual);
        w->setText(0, i.texto);
        // i has to stay a reference to the list element; with a copy, this would store the address
        // of a loop variable.
        w->setData(0, kRoleItem, QVariant::fromValue(reinterpret_cast<quintptr>(&i)));
        w->setIcon(0, imagem(ImagemItem(i, false)));
        if (i.grupo())
            preenche(w, i.filhos);
    }
}

// Walks the whole tree rather than the two items involved, so the item just left gets its normal
// picture back in the same pass.
void TFrmListaManual::atualizaImagens()
{
    QTreeWidgetItemIterator it(ListaManual);
    for (; *it; ++it)
        if (const ItemListaManual* i = itemDe(*it))
            (*it)->setIcon(0, imagem(ImagemItem(*i, (*it)->isSelected() || *it == ListaManual->currentItem())));
}

// Takes the first match in tree order and returns true. Without a match it returns false and
// leaves the current item as it was.
bool TFrmListaManual::selecionaCodigo(const QString& codigo)
{
    QTreeWidgetItemIterator it(ListaManual);
    for (; *it; ++it)
        if (CodigoMenu((*it)->text(0)) == codigo) {
            ListaManual->setCurrentItem(*it);
            return true;
        }
    return false;
}

// The checks run in a fixed order: no current item, a group, the folder check, then the action. A
// group returns before the folder check, so opening a branch never triggers that check's message.
void TFrmListaManual::ListaManualDblClick()
{
    QTreeWidgetItem* atual = ListaManual->currentItem();
    if (!atual) {
        MostraCaixa(QString::fromUtf16(kMensagemSemSelecao), QStringLiteral("Atenção"), MsgTipo::Personalizado);
        ListaManual->setFocus();
        return;
    }
    if (atual->childCount() > 0)
        return;
    // An unset check is skipped; an empty answer ends the double click without a further message
    // here.
    if (m_ctx.verSeTemProgAplic && m_ctx.verSeTemProgAplic().isEmpty())
        return;

    const QString texto = atual->text(0);
    const AcaoListaManual acao = AcaoDoCodigo(CodigoMenu(texto));
    switch (acao.tipo) {
    case AcaoListaManual::Tipo::Tela: {
        // An unregistered class yields an empty std::function, which tests false and leads to the
        // notice below.
        const FabricaTela fabrica = FabricaTelaManual(acao.classe);
        if (!fabrica) {
            MostraCaixa(MensagemTelaIndisponivel(texto), QStringLiteral("Atenção"), MsgTipo::Aviso);
            ListaManual->setFocus();
            return;
        }
        // The screen can be destroyed while it is shown, for instance if it deletes itself on
        // close. The QPointer then turns null and the delete below does nothing; a raw pointer
        // would be deleted twice.
        QPointer<QWidget> tela = fabrica(this);
        if (!tela)
            return;
        exibeModal(tela);
        delete tela.data();
        return;
    }
    case AcaoListaManual::Tipo::Mensagem:
        // The flag only chooses which message function shows the text; the kind is the same in
        // both.
        if (acao.mensagemPlataforma)
            MensagemOK(acao.texto, MsgTipo::Personalizado);
        else
            MostraCaixa(acao.texto, QStringLiteral("Atenção"), MsgTipo::Personalizado);
        break;
    case AcaoListaManual::Tipo::NaoEncontrado:
        MostraCaixa(acao.texto, QStringLiteral("Atenção"), MsgTipo::Personalizado);
        break;
    }
    // Reached after a message, so the keyboard goes back to the tree.
    ListaManual->setFocus();
}

// Blocks until the screen is closed or hidden, which the caller relies on because it deletes the
// screen right afterwards.
void TFrmListaManual::ExibeModalPadrao(QWidget* tela)
{
    AjustaTamanhoDeAbertura(tela);
    if (auto* d = qobject_cast<QDialog*>(tela)) {
        d->exec();
        return;
    }
    // a screen built as a plain widget: a modal window of its owner until it is closed
    tela->setWindowFlags(Qt::Dialog);
    // The screen was created as a child of the list, so the window flag set above makes it a
    // window of its own. Modality is set before show() because it has no effect on a window
    // already visible.
    tela->setWindowModality(Qt::ApplicationModal);
    // The screen must survive its own closing: the event filter is removed from it after the loop,
    // and the caller does the deleting.
    tela->setAttribute(Qt::WA_DeleteOnClose, false);
    QEventLoop loop;
    struct Fecha : QObject
    {
        QEventLoop* l;
        explicit Fecha(QEventLoop* loop) : l(loop) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            // Hide is watched as well, since a screen can vanish through hide() without a close
            // event. Returning false lets the screen handle the event itself.
            if (e->type() == QEvent::Close || e->type() == QEvent::Hide)
                l->quit();
            return false;
        }
    } fecha(&loop);
    tela->installEventFilter(&fecha);
    tela->show();
    // A screen that closes itself while being shown has already called quit(), which has no effect
    // on a loop not yet running; entering exec() then would wait forever.
    if (tela->isVisible())
        loop.exec();
    tela->removeEventFilter(&fecha);
}

void TFrmListaManual::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Show events come again each time the list is shown anew, but formShown must run just once
    // per instance.
    if (!m_mostrado) {
        m_mostrado = true;
        formShown(this, QStringLiteral("TFrmListaManual"));
    }
}

TFrmListaManual* CriaFrmListaManual(const ContextoListaManual& contexto, QWidget* parent)
{
    auto* f = new TFrmListaManual(contexto, parent);
    // The object is gone once closed, so a caller that keeps the pointer has to guard it.
    f->setAttribute(Qt::WA_DeleteOnClose);
    return f;
}

} // namespace orvek::app::ui
