#pragma once
// What differs between the layout years in the shared machinery, one value per
// year. Every difference is a field here, read where it matters, so the
// framework is never copied per year.
#include "generation/framework/condicoesrun.h"

#include <QString>

struct TPoliticaAno {
    int ano = 0; // layout year

    // The run's date window from the record's month and year.
    TJanelaDatas (*janelaDatas)(const QString& mes, const QString& ano) = &MontarJanelaDatas;

    // Where attachments come from. The INTEGRACAO row 'DB_ANEXOS'/'INTEGRADO'
    // counts from exercise `anoMinimoDbAnexos` on, the 'FLUXO'/'INTEGRADO' row
    // from `anoMinimoFluxo` on (exercise texts compared as text); an empty text
    // means the row never counts, and a year with both empty reads the
    // database's BLOB columns only.
    QString anoMinimoDbAnexos;
    QString anoMinimoFluxo;

    // Whether the writers restrict their queries to the database partition.
    bool filtraParticao = true;

    // Year in the names of the court's yearly reference tables
    // ("ESPECIFICACAO_RECEITA_<year>"); 0: the layout year.
    int anoTabelasReferencia = 0;

    // The cut-off date of a load (DefinirDataCorteCarga).
    QString (*dataCorteCarga)(const QString& tipoArq, const QString& ano, const QString& dataMovDiario,
                              const QString& atual) = &DataCorteCarga;
};
