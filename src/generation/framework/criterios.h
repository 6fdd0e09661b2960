#pragma once
// The selection criteria of the layout files: which records each file takes and what the
// user must register for a record to appear. The built-in texts are data (criterios.json,
// compiled in); the user's own texts live in TCE_AJUDA, one row per file (state "MT", empty
// type, the file name), and take the place of the built-in ones once stored.
#include "generation/framework/basegeracao.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace criterios {

// The files that have a built-in text, in name order.
QStringList ArquivosComTexto();
// The built-in lines of a file ("AGENCIA.XML"), empty lines included; none for a file
// without a text. The name is compared exactly.
QStringList LinhasPadrao(const QString& arquivo);

// The files of the yearly modules' fixed tables (the same keys every year).
QStringList ArquivosDaTabelaAnual();
// The lines the yearly module of `ano` (2021 to 2023) shows for a file: the built-in lines
// of one of the table's files, or the year's own text where that year worded it otherwise;
// none for a name outside the table (compared exactly, letter case included).
QStringList LinhasDoAno(int ano, const QString& arquivo);

// The text to show for a file, read from and kept in TCE_AJUDA:
//  - the stale texts of CADASTRO_GERAL_SOCIO.XML (the former one-line text), LDO.XML and
//    PROC_LICIT_ATA_REGISTRO_PRECO.XML (fewer than 3 characters) are deleted first;
//  - the stored text when the file has a row; otherwise the built-in lines, stored as the
//    file's row (dated `hoje`) unless they are blank;
//  - a row whose text is blank is deleted, so the next display seeds the built-in text.
// Line breaks come back as "\n". A database error (a missing table, a lost connection)
// is raised, not hidden.
QString PrepararTexto(IBaseGeracao& base, const QString& arquivo, const QDate& hoje);

// What the criteria window shows.
struct TJanela
{
    QString titulo;               // "Critérios para " + the file name
    QString texto;                // lines separated by "\n"
    QString opcao;                // the file whose row the window's "Alterar" rewrites
    bool somenteLeitura = false;  // no "Alterar": the text is only read
    IBaseGeracao* base = nullptr; // where "Alterar" writes (with opcao)
};
// The window is the annexes' observation window; the program installs it at start-up.
// Without one nothing is shown (the text is still prepared, and its errors raised).
using MostrarJanelaFn = std::function<void(const TJanela&)>;
void InstalarJanela(MostrarJanelaFn mostrar);
void MostrarJanela(const TJanela& janela);

QString Titulo(const QString& arquivo);

// The criteria of a file as the generation form shows them for every exercise: the text of
// PrepararTexto in the editable window keyed by the file.
void Demonstrar(IBaseGeracao& base, const QString& arquivo, const QDate& hoje);
// A yearly module's fixed table, read-only, touching no table.
void DemonstrarDoAno(int ano, const QString& arquivo);

} // namespace criterios
