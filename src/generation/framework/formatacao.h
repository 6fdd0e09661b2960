#pragma once
// Field formats of the submission files and the small value helpers every
// writer uses. Values arrive as text, as the database row renders them; the
// results are in the court's fixed forms, whatever the regional settings.
#include "app/shared/funcoes.h"

#include <QString>

// Sets `resultado` to `valor` in the form of `tipo`:
//   "D"   date "DD/MM/YYYY" ("00/00/0000" when empty)
//   "V"   amount held with four decimals first, then written with `tamanho`
//         decimals (1, 4 or 10; any other gives 2); "0.00" when empty
//   "VNA" amount rounded straight from its floating value; "0.00" when empty
//   "S"   the first `tamanho` characters
//   "I"   the value as it is ("0" when empty)
// The type is compared upper-cased; any other type leaves `resultado` as it was.
// A value that cannot be read as a date or number raises ErroGeracao.
void FormatarCampo(const QString& tipo, const QString& valor, QString& resultado, int tamanho);

// The integer in decimal, left-filled with "0" and cut to its last `largura` characters.
QString ZerosAEsquerdaNumero(int largura, qint64 numero);
QString CompletarZeros(qint64 numero, int largura);
// Only 0-9, A-Z, a-z and blanks kept, then filled and cut as above.
QString ZerosAEsquerdaAlfanumerico(const QString& texto, int largura);
// The text without NUL characters, filled and cut as above.
QString ZerosAEsquerdaTexto(const QString& texto, int largura);
// Iif and MaiusculasAscii (a-z upper-cased, accented letters unchanged) are the
// shared routines of app/shared/funcoes.h, included above.
// CNPJ/CPF punctuated by the number of digits (14, 12 or 11); else the digits alone.
QString FormatarCnpjCpf(const QString& texto);
// "99999-999" when the text holds exactly eight digits; else the text unchanged.
QString FormatarCep(const QString& texto);
// The number rounded the way the file's text shows it: 18 significant digits,
// then `decimais` decimals, half away from zero.
double ArredondarDecimais(int decimais, double numero);
// The court's revenue code in its dotted form (groups 1,1,1,1,2,1,1,2,2,2).
QString FormatarCodigoReceita(const QString& codigo);
// The court's bank-account type from "class-account" text (0-3114... gives "1").
QString TipoContaBancaria(const QString& texto);

// Exact decimal text of `valor` rounded to `decimais` (half away from zero), a point
// as separator, no grouping. `valor` may use "," or "." and an exponent. Raises
// ErroGeracao when it is not a number. Shared by the "V" format and writers that
// build amounts themselves.
QString FormatarDecimalTexto(const QString& valor, int decimais);
