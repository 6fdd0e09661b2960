/*
 * Maps a file name's extension to a picture index through a constant table, giving 20 when there
 * is no extension or the table lacks it.
 */
#include "dmimagens.h"

#include <QFileInfo>
#include <QHash>

int TDMImagens::TipoArquivo(const QString& nomeArquivo)
{
    // Built once, on the first call. Keys carry the dot and are upper case, so the lookup text
    // must have both.
    static const QHash<QString, int> tipos{
        {QStringLiteral(".AI"), 0},    {QStringLiteral(".AVI"), 1},  {QStringLiteral(".CSS"), 2},
        {QStringLiteral(".CSV"), 3},   {QStringLiteral(".DOC"), 4},  {QStringLiteral(".DOCX"), 4},
        {QStringLiteral(".EXE"), 5},   {QStringLiteral(".HTML"), 6}, {QStringLiteral(".ISO"), 7},
        {QStringLiteral(".JPG"), 8},   {QStringLiteral(".JPEG"), 8}, {QStringLiteral(".JS"), 9},
        {QStringLiteral(".JSON"), 10}, {QStringLiteral(".MP3"), 11}, {QStringLiteral(".MP4"), 12},
        {QStringLiteral(".PDF"), 13},  {QStringLiteral(".PNG"), 14}, {QStringLiteral(".PPT"), 15},
        {QStringLiteral(".PPTX"), 15}, {QStringLiteral(".PSD"), 16}, {QStringLiteral(".RTF"), 17},
        {QStringLiteral(".SVG"), 18},  {QStringLiteral(".TXT"), 19}, {QStringLiteral(".XLS"), 21},
        {QStringLiteral(".XLSX"), 21}, {QStringLiteral(".XML"), 22}, {QStringLiteral(".ZIP"), 23},
        {QStringLiteral(".RAR"), 23},
    };
    // Dropping the folders first keeps a dot in one from counting: "v1.2/readme" gives 20, while
    // "a.tar.zip" is looked up as ".ZIP" and gives 23.
    const QString nome = QFileInfo(nomeArquivo).fileName();
    const int ponto = nome.lastIndexOf(QLatin1Char('.'));
    if (ponto < 0)
        return 20;
    return tipos.value(nome.mid(ponto).toUpper(), 20);
}
