#pragma once
// The annex data-entry tables kept by one screen family: annexes XXIII, XXIV, XXV, XXIX, XXX,
// XXXII, XXXIII, XXXIV, XLI and XLII. Each member is its table, its read order, its rows in screen
// order (label, column, kind, required message) and its list columns; the screen is built from
// it. The monthly members store MES as "01".."12" and ANO as the open exercise.
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvek::anexos {

enum class TipoCampoDigitacao {
    Mes,      // text 2, digits only, 01 to 12
    Entidade, // integer entity code with the lookup
    Texto,    // text up to `tamanho` characters
    Valor,    // amount, 15 digits with 2 decimals
    Data,
    Inteiro,    // integer, digits only
    TextoLongo, // text blob in a multi-line box
};

struct CampoDigitacao
{
    QString rotulo;
    QString coluna;
    TipoCampoDigitacao tipo = TipoCampoDigitacao::Texto;
    int tamanho = 0;
    // The noun of "Campo <noun> Obrigatório!"; empty when the field may stay blank.
    QString obrigatorio;
};

struct MembroDigitacao
{
    QString romano; // "XXIII"
    QString tabela; // "ZOVEV_ANX_XXIII"
    QString ordem;  // "CODIGO"
    QList<CampoDigitacao> campos;
    QStringList lista;     // list columns
    bool comCodigo = true; // keyed by CODIGO (0 for a new row, the real key from the database)
    bool mensal() const;
    QString titulo() const { return QStringLiteral("Digitação do Anexo ") + romano; }
};

const QList<MembroDigitacao>& MembrosDigitacao();
// The member of an annex number ("XXIII"); nullptr for an annex without an entry screen.
const MembroDigitacao* MembroDigitacaoDe(const QString& romano);

// A typed month as stored: digits only, 1 to 12, written with two digits ("7" -> "07");
// nothing for anything else ("13", "00", "1a", "").
std::optional<QString> MesDigitado(const QString& texto);

// The message of a month outside 01 to 12.
inline QString MensagemMesInvalido()
{
    return QStringLiteral("Mês inválido! Informe um mês de 01 a 12.");
}

} // namespace orvek::anexos
