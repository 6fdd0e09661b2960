#pragma once
// "Detalhamento da Conta Corrente": per court ledger account of a range and per current account
// (the detail the court asks for each account, chosen by the account's TAG) the balance before
// the period, the period's debits and credits and the final balance, from the court ledger of
// one entity, load type and month.
#include "platform/decimal.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

namespace orvek::app {
class TFDConnection;
}

namespace orvek::anexos {

// The ledger line's columns by upper-case name, as text (NULL is empty).
using ColunasLedger = QHash<QString, QString>;

// The current-account key of a line: the parts of the account's TAG joined by "|"; "--" for a
// TAG without a rule. contratoD: the court option ZOVEV_CONTRATO is "D" (contracts by their
// court number).
QString ChaveDetalhamento(int tag, const QString& balco, const ColunasLedger& linha, bool contratoD);

// The periods of a load type ("CARGA INICIAL", "PEÇAS DE PLANEJAMENTO", else the monthly load).
struct PeriodoDetalhamento
{
    QDate inicio; // the period's first day; what comes before is the initial balance
    QDate fim;
    // SQL conditions on the alias "C" for the entry kinds of each part
    QString kindsInicial;
    QString kindsPeriodo;
};
PeriodoDetalhamento PeriodoDoDetalhamento(const QString& tipoCarga, int mes, int ano);

struct LinhaDetalhamento
{
    QString BALCO, TITCO, D_C, IDENTIFICADOR_SUP_FINAN, CONTACORRENTE;
    int TAG = 0;
    Decimal INICIAL, DEBITO, CREDITO;
    Decimal FINAL() const { return INICIAL + DEBITO - CREDITO; }
};

struct PedidoDetalhamento
{
    QString tipoCarga;
    int mes = 1;
    int ano = 0;
    int entidade = 0;
    QString contaDe, contaAte; // eleven digits
    bool contratoD = false;
};

// By account, then current account.
QList<LinhaDetalhamento> MontaDetalhamento(app::TFDConnection& conexao, const PedidoDetalhamento& p);

} // namespace orvek::anexos
