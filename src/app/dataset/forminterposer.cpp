/*
 * Applies two independent steps to a form just shown: it reports the class name to the pageView
 * hook unless a list excludes it, then limits one edit of the form. The exclusion joins a fixed
 * list with a replaceable one held for the whole process.
 */
#include "app/dataset/forminterposer.h"

#include "app/dataset/datasetcontext.h"

#include <QMetaProperty>

namespace orvek::app {

namespace {

QStringList& siblings()
{
    static QStringList names;
    return names;
}

} // namespace

const QStringList& formsWithoutPageView()
{
    static const QStringList names = {
        QStringLiteral("TfrmAguardeVista"), QStringLiteral("TFrmFundo"),
        QStringLiteral("TFrmFundo2"),       QStringLiteral("TFrmFundo3"),
        QStringLiteral("TFrmFundo4"),       QStringLiteral("TFrmFundo5"),
        QStringLiteral("TFrmAguarde"),      QStringLiteral("TFrmPesquisaEmpresa"),
        QStringLiteral("TFrmEspera"),       QStringLiteral("TFrmSelecionaEntidade"),
        QStringLiteral("TFrmSelEntidade"),  QStringLiteral("TfrmCarregando"),
        QStringLiteral("TFrmConectando"),   QStringLiteral("TFrmAtuModulo"),
        QStringLiteral("TFrmDiretorio"),    QStringLiteral("TFrmSenha"),
        QStringLiteral("TForm1"),
    };
    return names;
}

void setSiblingFormsWithoutPageView(const QStringList& names)
{
    // Replaces the earlier names instead of adding to them; an empty list clears them.
    siblings() = names;
}

bool sendsPageView(const QString& className)
{
    // exact, case-sensitive comparison, as the names are written
    return !formsWithoutPageView().contains(className) && !siblings().contains(className);
}

void formShown(QObject* form, const QString& className)
{
    if (!form)
        return;
    QString name = className;
    if (name.isEmpty()) {
        name = QString::fromLatin1(form->metaObject()->className());
        // Keeps what follows the last separator: in orvek::app::TFrmX it is at 10, so mid(12)
        // gives TFrmX.
        const qsizetype sep = name.lastIndexOf(QLatin1String("::"));
        if (sep >= 0)
            name = name.mid(sep + 2);
    }
    // Each step has its own try, so a page view that throws still lets the edit be limited.
    try {
        const auto& hook = DatasetContext::instance().pageView;
        if (hook && sendsPageView(name))
            hook(name, name);
    } catch (...) {
    }
    try {
        // The order of this list decides, not the order of the children: with EDVINCODIGO created
        // before EDTVC, EDTVC is the one taken.
        for (const char* edit : {"EDITVINCCOD", "EDTVC", "EDVINCOD", "EDVINCODIGO", "EDTVINCODIGO"}) {
            QObject* found = nullptr;
            const QList<QObject*> all = form->findChildren<QObject*>();
            for (QObject* o : all)
                if (o->objectName().compare(QLatin1String(edit), Qt::CaseInsensitive) == 0) {
                    found = o;
                    break;
                }
            if (!found)
                continue;
            const QMetaObject* mo = found->metaObject();
            // Going through the meta-object needs no widget class here; an edit without a writable
            // maxLength is left as it is.
            for (int i = 0; i < mo->propertyCount(); ++i) {
                const QMetaProperty p = mo->property(i);
                if (QString::fromLatin1(p.name()).compare(QLatin1String("maxLength"), Qt::CaseInsensitive) == 0
                    && p.isWritable()) {
                    p.write(found, 4);
                    break;
                }
            }
            break; // only the first edit found
        }
    } catch (...) {
    }
}

} // namespace orvek::app
