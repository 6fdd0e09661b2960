/*
 * Loads Qt's own translation catalogue from the folder the library reports and installs it on the
 * application, remembering success so that later calls return at once.
 */
#include "app/ui/traducoesqt.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace orvek::app::ui {

QString PastaTraducoesQt()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool CarregaTraducoesQt()
{
    static QTranslator* traducao = nullptr;
    if (traducao)
        return true;
    auto* t = new QTranslator(QCoreApplication::instance());
    // qt_pt_BR gathers the catalogues of every Qt module installed (qtbase and the others)
    if (!t->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qt"), QStringLiteral("_"), PastaTraducoesQt())) {
        qWarning() << "traduções do Qt não encontradas em" << PastaTraducoesQt();
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    // Set only after the install, so a failed load leaves it null and the next call tries again.
    traducao = t;
    return true;
}

} // namespace orvek::app::ui
