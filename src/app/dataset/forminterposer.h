#pragma once
// The form rules every screen of the program gets when it is shown (the ui layer's form class
// calls formShown after the form's own show handler):
// - a page view to the usage telemetry (DatasetContext::pageView), with the class name as title
//   and path, unless the class is on the exclusion list;
// - the first of the edits EDITVINCCOD, EDTVC, EDVINCOD, EDVINCODIGO, EDTVINCODIGO the form
//   has is limited to 4 characters (earmark codes).
// Failures are swallowed: showing a form never fails because of these rules.
#include <QObject>
#include <QString>
#include <QStringList>

namespace orvek::app {

// Class name used for the rules: the form's own, without namespaces, unless given.
void formShown(QObject* form, const QString& className = QString());

// The fixed exclusion list (forms that never report a page view).
const QStringList& formsWithoutPageView();
// Names of the suite's other programs' windows, a deployment setting, added to the list.
void setSiblingFormsWithoutPageView(const QStringList& names);
bool sendsPageView(const QString& className);

} // namespace orvek::app
