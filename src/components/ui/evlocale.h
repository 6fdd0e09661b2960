#pragma once
// Locale and clock of the edits: the program speaks Brazilian Portuguese whatever the
// machine's locale, and tests pin "today".
#include <QChar>
#include <QDate>
#include <QLocale>

namespace EvLocale {

QLocale locale(); // pt-BR unless changed
void setLocale(const QLocale& l);
QChar dateSeparator();
QChar decimalSeparator();

QDate today();                 // the system date unless pinned
void setToday(const QDate& d); // an invalid date unpins

} // namespace EvLocale
