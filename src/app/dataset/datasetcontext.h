#pragma once
// What the dataset and form interposers need to know of the session, filled by start-up:
// developer mode and its "ignorapk" flag, the developer word, where the session's partition is
// read, and the hooks through which they show the developer's required-field report and send
// page views.
#include <QString>

#include <functional>

namespace orvek::app {

struct DatasetContext
{
    bool developerMode = false; // the second command-line parameter is the developer word
    bool ignoraPk = false;      // the third parameter is "ignorapk"
    QString developerWord;      // shown in capitals in the required-field report
    // The session's partition is TDM.CadCli.DB: the main data module points this at it, so the
    // datasets, the screens' own queries, the generator and the annexes read the one value
    // (the hand-over's or developer mode's, -1 in a database without partitions). Unset: -1.
    std::function<int()> particaoSessao;

    // Plain message of the required-field report (developer mode only).
    std::function<void(const QString& text)> showPlainMessage;
    // Page view of a shown form: title and path are the form's class name.
    std::function<void(const QString& title, const QString& path)> pageView;

    // PK_ and DB fields are not required and PK_ fields leave the key, except in developer
    // mode without "ignorapk".
    bool keyFieldsRelaxed() const { return !(developerMode && !ignoraPk); }

    int partition() const { return particaoSessao ? particaoSessao() : -1; }

    // The program-wide context.
    static DatasetContext& instance();
};

} // namespace orvek::app
