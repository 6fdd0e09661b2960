#pragma once
// Display pictures of the report elements, written as the layouts have always written them
// (the "#,0.00;-#,0.00" and dd "de" mmmm "de" yyyy family) and printed with Brazilian
// separators and names: "," in a picture groups thousands and prints ".", "." marks the decimal
// point and prints ",", "$" prints the currency sign "R$".
//
//   FormataNumeroPicture("#,0.00;-#,0.00", Decimal::fromString(u"-1234.5"))  // "-1.234,50"
//   FormataDataPicture("dd \"de\" mmmm \"de\" yyyy\".\"", QDateTime(...))       // "15 de março de 2026."
#include "platform/decimal.h"
#include "platform/fb/value.h"

#include <QDateTime>
#include <QString>

namespace orvek::relatorio {

// Number pictures: sections "positive;negative;zero"; '0' a digit always printed, '#' a digit
// printed when significant, ',' thousands grouping, '.' the decimal point, text in quotes and
// any other character printed as written. Rounded half away from zero to the picture's decimals.
// Without a negative section a negative amount gets a leading "-". An empty picture prints the
// amount with its own decimals.
QString FormataNumeroPicture(const QString& picture, const Decimal& valor);
QString FormataNumeroPicture(const QString& picture, double valor);

// Date and time pictures: d dd ddd dddd, m mm mmm mmmm (minutes right after an hour), yy yyyy,
// h hh, n nn, s ss, z zzz, "/" and ":" as written, text in quotes; month and day names in
// Portuguese (Brazil), lower case.
QString FormataDataPicture(const QString& picture, const QDateTime& valor);

// A field's value after its picture: numbers by the number picture, dates and times by the
// date picture (a date without a picture prints dd/mm/yyyy), a text of digits only by the number
// picture, any other text unchanged; NULL prints empty.
QString FormataValorCampo(const QString& picture, const fb::Value& valor);

} // namespace orvek::relatorio
