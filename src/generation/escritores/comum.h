#pragma once
// Small pieces every writer family uses: a query built together with its bound
// values, a field in the court's format, a column of the row in hand and the
// exercise year of the open partition as an SQL value.
#include "generation/framework/dmarqs.h"

#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

// The writer's query and its bound values, built together when the file is
// selected: `montar` appends each value to the list as it writes its "?".
void definirConsulta(TEscritorTabela& e, std::function<QString(TDmArqs&, QVariantList&)> montar);

// The value in the court's format (FormatarCampo).
QString formatado(const QString& tipo, const QString& valor, int tamanho);

// The column of the general query's current row, as text.
QString texto(const TDmArqs& m, const char* campo);

// The exercise year (CADCLI.MEXER of the open partition) as an SQL sub-select.
QString exercicio(const TDmArqs& m);

// The month of a date column is the run's month of the exercise (the month bound).
QString condicaoMes(const TDmArqs& m, const QString& coluna, QVariantList& parametros);

// Loads a court reference table into `destino`. On failure the table is left
// closed (the writer goes on without its checks) and the reason is returned, for
// the writer's own ".0000" finding; nothing when it loaded.
std::optional<QString> CarregarTabelaOuMotivo(TDmArqs& m, const QString& tabela, TTabelaReferencia& destino);
