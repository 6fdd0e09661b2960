#pragma once
// Conditions and windows a run builds once from its option record.
#include <QString>

// The bid-situation condition for the bid writers' queries (alias C is the
// situation table): "AND (C.SITUACAOTCE IN ( '2','5') ) " for "0100100000000";
// empty when no situation is selected.
QString MontarCondicaoSituacoes(const QString& situacoes);

// The run's date window as Firebird date-literal texts: "01.MM.YYYY" and the
// month's last day, "D.MM.YYYY" (months 0 and 12 or more give 31).
struct TJanelaDatas {
    QString inicio;
    QString fim;
};
// Raises ErroGeracao when the month or the year is not a number.
TJanelaDatas MontarJanelaDatas(const QString& mes, const QString& ano);
