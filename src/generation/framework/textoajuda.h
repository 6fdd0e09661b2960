#pragma once
// The criteria text of one layout file in TCE_AJUDA (state "MT", empty type, the file name):
// one row per file, rewritten by deleting and inserting in one transaction, so a refused
// insert leaves the previous text in place.
#include "generation/framework/basegeracao.h"

#include <QDate>
#include <QString>

// The text as it is stored: line breaks as CR LF, its first 2000 characters, trimmed.
QString TextoAjudaParaGravar(const QString& texto);
// Number of characters of the text as the window counts them (a line break counts two).
int CaracteresAjuda(const QString& texto);
// Replaces the file's row: deletes it and, when the text is not empty (blanks count), inserts
// the stored form of the text dated `data`.
void GravarTextoAjuda(IBaseGeracao& base, const QString& arquivo, const QString& texto, const QDate& data);
