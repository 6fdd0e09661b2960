#pragma once
// What the dataset and form interposers need to know of the session, filled by start-up:
// developer mode and its "ignorapk" flag, the developer word, the current partition, and the
// hooks through which they show the developer's required-field report and send page views.
#include <QString>

#include <functional>

namespace orvek::app {

struct DatasetContext
{
    bool developerMode = false;   // the second command-line parameter is the developer word
    bool ignoraPk = false;        // the third parameter is "ignorapk"
    QString developerWord;        // shown in capitals in the required-field report
    int partition = -1;           // TDM.CadCli.DB; -1 in a database without partitions

    // Plain message of the required-field report (developer mode only).
    std::function<void(const QString& text)> showPlainMessage;
    // Page view of a shown form: title and path are the form's class name.
    std::function<void(const QString& title, const QString& path)> pageView;

    // PK_ and DB fields are not required and PK_ fields leave the key, except in developer
    // mode without "ignorapk".
    bool keyFieldsRelaxed() const { return !(developerMode && !ignoraPk); }

    // The program-wide context.
    static DatasetContext& instance();
};

} // namespace orvek::app
