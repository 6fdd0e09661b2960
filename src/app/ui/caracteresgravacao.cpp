/*
 * Finds the caption a window gives a dataset field and refuses a save whose data holds a character
 * that cannot be stored. The lookup tries bound controls first, then grid columns, and cleans each
 * caption before accepting it. InstalaRotulosDasTelas registers that lookup as a callback, so the
 * window is chosen when a name is asked for, not at installation. The refusal functions leave the
 * scan to CaractereNaoGravavelNosConjuntos and treat an empty text as nothing to refuse.
 */
#include "app/ui/caracteresgravacao.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetmodel.h"
#include "app/shared/mensagens.h"
#include "app/ui/modoformulario.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QTableView>

namespace orvek::app {

namespace {

QString LimpaRotulo(QString t)
{
    t.remove(QLatin1Char('&'));
    t = t.trimmed();
    if (t.endsWith(QLatin1String("(*)")))
        t.chop(3);
    // Trims again so that a colon before the mark ends the text: "Nome: (*)" becomes "Nome: ",
    // then "Nome:", then "Nome".
    t = t.trimmed();
    while (t.endsWith(QLatin1Char(':')))
        t.chop(1);
    return t.trimmed();
}

// The label of a form row holding `w` (itself or a container of it).
QString RotuloDoFormulario(const QWidget* w, const QWidget* janela)
{
    // Climbs from the control towards the window, since a form knows only the widget placed in its
    // row, which may be a container around `w`.
    for (const QWidget* c = w; c && c != janela; c = c->parentWidget()) {
        const QWidget* pai = c->parentWidget();
        if (!pai)
            break;
        // the forms laid out on the parent, nested ones too
        for (QFormLayout* f : pai->findChildren<QFormLayout*>())
            if (auto* l = qobject_cast<QLabel*>(f->labelForField(const_cast<QWidget*>(c))))
                return l->text();
    }
    return QString();
}

const DataSetModel* ModeloDaGrade(const QAbstractItemModel* m)
{
    // Unwraps stacked proxies down to the dataset model; any other model ends the loop with
    // nullptr.
    while (m) {
        if (const auto* d = qobject_cast<const DataSetModel*>(m))
            return d;
        const auto* p = qobject_cast<const QAbstractProxyModel*>(m);
        m = p ? p->sourceModel() : nullptr;
    }
    return nullptr;
}

} // namespace

QString RotuloNaJanela(const QWidget* janela, const QString& campo)
{
    // An empty name must stop here: a widget without the property reads as an empty string and
    // would match it.
    if (!janela || campo.isEmpty())
        return QString();
    for (const QWidget* w : janela->findChildren<QWidget*>()) {
        if (w->property(kPropriedadeCampo).toString().compare(campo, Qt::CaseInsensitive) != 0)
            continue;
        for (const QLabel* l : janela->findChildren<QLabel*>())
            if (l->buddy() == w)
                if (const QString t = LimpaRotulo(l->text()); !t.isEmpty())
                    return t;
        // Reached when no buddy label leaves text after cleaning; if this is empty too, the next
        // matching control is tried.
        if (const QString t = LimpaRotulo(RotuloDoFormulario(w, janela)); !t.isEmpty())
            return t;
    }
    for (const QTableView* v : janela->findChildren<QTableView*>()) {
        const DataSetModel* m = ModeloDaGrade(v->model());
        if (!m)
            continue;
        for (int c = 0; c < m->columns().size(); ++c)
            if (m->columns().at(c).field.compare(campo, Qt::CaseInsensitive) == 0)
                if (const QString t = LimpaRotulo(m->headerData(c, Qt::Horizontal).toString()); !t.isEmpty())
                    return t;
    }
    return QString();
}

void InstalaRotulosDasTelas()
{
    DefineRotuloDasTelas([](const QString& campo) {
        const QWidget* janela = QApplication::activeModalWidget();
        if (!janela)
            janela = QApplication::activeWindow();
        if (!janela && QApplication::focusWidget())
            janela = QApplication::focusWidget()->window();
        return RotuloNaJanela(janela, campo);
    });
}

bool RecusaCaractereNaoGravavel(const QList<TClientDataSet*>& conjuntos, const RotuloCampo& rotulo)
{
    const QString c = CaractereNaoGravavelNosConjuntos(conjuntos, rotulo);
    if (c.isEmpty())
        return false;
    MostraCaixa(c, QStringLiteral("Atenção"), MsgTipo::Aviso);
    return true;
}

bool RecusaCaractereNaoGravavel(TClientDataSet& cds, const RotuloCampo& rotulo)
{
    return RecusaCaractereNaoGravavel(QList<TClientDataSet*>{&cds}, rotulo);
}

} // namespace orvek::app
