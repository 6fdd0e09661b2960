#pragma once
// "Termo de Verificação de Saldo": the cash, bank and total balances of the month's last day,
// in figures and in words, written into the statement's text where its tags stand.
#include "platform/decimal.h"

#include <QDate>
#include <QString>

namespace orvek::app {
class TFDConnection;
}

namespace orvek::anexos {

// The statement's text as the term prints it, with its tags.
QString ModeloTermo();
QString ModeloTermoTesoureiro();

struct SaldosTermo
{
    Decimal caixa;    // cash accounts (ledger account beginning with 3111)
    Decimal corrente; // every other account
    Decimal total() const { return caixa + corrente; }
};

// Credits less debits of the movements up to `ate` inclusive; entidade 0 adds every entity;
// the connection's partition only.
SaldosTermo LerSaldosTermo(app::TFDConnection& conexao, const QDate& ate, int entidade);

// "R$1.234,56 (um mil, ... centavos)"; a negative amount "-R$...".
QString ValorPorExtensoTermo(const Decimal& valor);

struct TagsTermo
{
    QString ano;
    QString mes; // the month written out
    SaldosTermo saldos;
};

// Replaces <ano>, <mes>, <saldocaixa>, <saldocorrente> and <saldototal> (case-sensitive); any
// other tag is dropped. A "<" never closed is kept as text with what follows it.
QString SubstituiTagsTermo(const QString& modelo, const TagsTermo& tags);

} // namespace orvek::anexos
