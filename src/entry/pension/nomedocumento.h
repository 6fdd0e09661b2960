#pragma once
// Court file names of the pension-fund documents and the number formats their screens keep.
#include <QString>

namespace orvek::entry {

// prefix + year (four digits, "0000" when empty) + month (two digits, "00" when empty) + "_" +
// the number's digits (five, "00000" when it has none) + ".PDF". Longer parts are kept whole,
// so a document number of six digits gives a longer name (see CabeNoNome).
QString NomeArquivoTribunal(const QString& prefixo, const QString& ano, const QString& mes, const QString& numero);

// The year and month of a date shown as dd/mm/yyyy (characters 7-10 and 4-5), blank when the
// date edit holds no date.
QString AnoDaData(const QString& data);
QString MesDaData(const QString& data);

// Whether a court file name fits the column and the layout field that carry it.
inline bool CabeNoNome(const QString& nome, int largura)
{
    return nome.size() <= largura;
}
// The refusal of a name that does not fit.
QString MensagemNomeLongo(const QString& nome, int largura);

// The minutes number of the board of trustees: eleven digits, "/", four-digit year
// ("123/2024" -> "00000000123/2024"); a text without "/" keeps its digits as the number.
QString FormataNumeroAta(const QString& texto);

// A bond or authorisation number: split at the first "/", the part before padded with zeros
// to five, the part after to four ("123/24" -> "00123/0024"); typed without "/", the digits
// past the fifth are the part after ("123456789" -> "12345/6789").
QString FormataNumeroTitulo(const QString& texto);

} // namespace orvek::entry
