#pragma once
// Small conversions shared by every screen and every year's generator: padding codes
// with zeros, keeping only digits, punctuating documents and amounts, month
// arithmetic, revenue-code masks, the NF-e access key check, file copies and digests.
// Positions in the comments are 1-based, as the court's layouts count them.
// None keeps state. The routines that read a number or date out of a text raise
// ErroConversao (app/shared/erros.h) when the text is not one.
#include "platform/decimal.h"

#include <QDate>
#include <QString>
#include <QVariant>

// --- text -------------------------------------------------------------------

// Texto with "0" in front until it has Tamanho characters; a longer text is
// returned whole (never cut).
QString ZerosAEsquerda(const QString& Texto, int Tamanho);
// The digits of Texto, zero-filled on the left and cut to their last Tamanho
// characters (through Direita, so Tamanho counts modulo 256).
QString FormataNumeroZeros(const QString& Texto, int Tamanho);
// The integer in decimal, zero-filled and cut to its last Tamanho characters.
QString IntZerosAEsquerda(qint64 Numero, int Tamanho);
// Quantidade copies of the character; empty for 0 or less.
QString Replicar(int Quantidade, QChar Caractere);
// The last N characters, or the whole text when it is not longer. N is one byte
// wide: it counts modulo 256.
QString Direita(const QString& Texto, int N);
// True when the text is empty or every character is a blank.
bool EmBranco(const QString& Texto);
QString RemoveEspacos(const QString& Texto);
// Only "0".."9" kept.
QString ApenasDigitos(const QString& Texto);
// Only the characters for which EhNumero holds kept.
QString SomenteNumeros(const QString& Texto);
// True when the (one-character) text occurs in "0123456789".
bool EhNumero(const QString& Caractere);
bool EhNumero(QChar Caractere);
// True when the (one-character) text occurs in " A..Z a..z" (a blank counts as a
// letter; accented letters do not).
bool EhLetra(const QString& Caractere);
bool EhLetra(QChar Caractere);
// Characters that are neither letters nor digits become blanks, digits are
// dropped, one blank is appended.
QString SomenteLetras(const QString& Texto);
// Only 'a'..'z' upper-cased.
QString MaiusculasAscii(const QString& Texto);
// Accented letters to their plain letter (case kept), º ° → o, ª → a, & → E and
// the signs * ? ! @ # $ % ´ ` ¨ ^ ~ " ' to a blank; the length is kept.
QString RemoveAcentos(const QString& Texto);
// Every carriage return and line feed deleted.
QString RemoveQuebrasLinha(const QString& Texto);
QString TrocaCaractere(const QString& Texto, QChar De, QChar Para);
QString TrocaEspacoPorSublinhado(const QString& Texto);
// A carriage-return character.
QString QuebraLinha();
QString Iif(bool Condicao, const QString& SeVerdadeiro, const QString& SeFalso);
QVariant IifVariant(bool Condicao, const QVariant& SeVerdadeiro, const QVariant& SeFalso);

// --- documents and amounts -------------------------------------------------------

// The digits punctuated by their count: 14 → 99.999.999/9999-99,
// 12 → 99.999.99999-99, 11 → 999.999.999-99, any other count unpunctuated.
QString FormataCnpjCpf(const QString& Texto);
// Tipo "FONE" (by the digits), "CPF", "CNPJ", "IE", "RG" (by the length of Valor as
// given); another length returns Valor unchanged, another Tipo an empty text.
QString FormataMascara(const QString& Valor, const QString& Tipo);
// An amount laid out after a picture such as "###.###.##0,00" (Brazilian
// separators), right-aligned with blanks to the picture's width.
QString FormataValorMascara(const QString& Mascara, double Valor);
// The same for an exact amount (money read from NUMERIC columns).
QString FormataValorMascara(const QString& Mascara, const Decimal& Valor);
// Valor rounded to Casas decimals through its fixed-point text (18 significant
// digits, halves away from zero).
double Arredonda(double Valor, int Casas);
double Arredonda2(double Valor);
// Exact amounts: rounded half away from zero to Casas (0..18) decimals.
Decimal Arredonda(const Decimal& Valor, int Casas);
Decimal Arredonda2(const Decimal& Valor);

// --- dates and months ------------------------------------------------------------

// The day before the first day of the following month (Mes 12 or more rolls into
// January of Ano + 1, so 13 gives 31; Mes 0 gives 31).
int UltimoDiaMes(int Mes, int Ano);
// "28".."31" for a month text ("5" and "05" alike); empty for a month outside 1..12.
QString UltimoDiaMesTexto(const QString& Mes, const QString& Ano);
bool AnoBissexto(int Ano);
// Days of the month of a "dd/mm/yyyy", "dd/mm/yy", "mm/yyyy" or "mm/yy" text.
int DiasDoMes(const QString& Data);
// A year of fewer than three digits below 100 is 19yy above 19, else 20yy; true when
// divisible by 4.
bool AnoBissextoTexto(const QString& Ano);
// A month reference ("mm/yyyy", "mm/yy", "yyyymm", "yymm") moved back Meses months
// in the same form.
QString SubtraiMeses(const QString& Competencia, int Meses);
// True for the empty-date forms of the masked edits and of the zero date.
bool DataVazia(const QString& Data);
// "dd de <mês> de yyyy"; empty for a blank text.
QString DataPorExtenso(const QString& Data);

// --- codes, keys and versions ----------------------------------------------------

// d.d.d.d.dd.d.d.dd.dd.dd from the first 14 characters of the code without points,
// zero-filled on the right.
QString FormataCodigoReceita(const QString& Codigo);
// dddd.dd.d.d.dd.dd.dd.dd from the first 16 digits, zero-filled on the right.
QString FormataNaturezaReceita(const QString& Codigo);
// Checks a 44-digit NF-e access key; the first failed check is shown in a box
// captioned "Erro" and false is returned.
bool ValidaChaveNFe(const QString& Chave);
// The running program's version as major.minor.release.build.
QString VersaoExe();
// The four numbers of a file's version written one after the other; "0" when the
// file has no version information.
QString VersaoArquivo(const QString& Arquivo);
// MD5 of the file's bytes, 32 upper-case hexadecimal digits; empty when the file
// cannot be read.
QString MD5Arquivo(const QString& Arquivo);

// --- files -----------------------------------------------------------------------

// Deletes every ordinary file that matches the path mask (wildcards in the file
// name part).
void ApagaArquivos(const QString& Mascara);
// Copies Origem over Destino (its read-only flag cleared first); with ApagaOrigem,
// deletes Origem afterwards. Destino is written under a temporary name and renamed
// into place, so a failed copy leaves the old Destino as it was. False on any failure.
bool CopiaArquivo(const QString& Origem, const QString& Destino, bool ApagaOrigem);
