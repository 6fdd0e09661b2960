#pragma once
// Conditions and windows a run builds once from its option record.
#include <QString>

// The bid-situation condition for the bid writers' queries (alias C is the
// situation table): "AND (C.SITUACAOTCE IN ( '2','5') ) " for "0100100000000";
// empty when no situation is selected.
QString MontarCondicaoSituacoes(const QString& situacoes);

// The run's date window as Firebird date-literal texts: "01.MM.YYYY" and the
// month's last day, "D.MM.YYYY" (months 0 and 12 or more give 31).
struct TJanelaDatas
{
    QString inicio;
    QString fim;
};
// Raises ErroGeracao when the month or the year is not a number.
TJanelaDatas MontarJanelaDatas(const QString& mes, const QString& ano);

// The cut-off date of the journal and movement files (DataMovimento) as a quoted
// Firebird date literal: the initial load takes '01.01.' + the exercise when the
// settings' DATAMOVDIARIO is "INICIAL", else '31.12.' + the year before; the
// planning load '01.01.' + the exercise; any other load keeps `atual`.
QString DataCorteCarga(const QString& tipoArq, const QString& ano, const QString& dataMovDiario, const QString& atual);
// The same without the setting: the initial load always takes '31.12.' + the
// year before.
QString DataCorteCargaFimAnoAnterior(const QString& tipoArq, const QString& ano, const QString& dataMovDiario,
                                     const QString& atual);
