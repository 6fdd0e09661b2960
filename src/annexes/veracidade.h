#pragma once
// "Declaração de Veracidade": the pension contributions due in the exercise up to the reference
// month with their payments, fines and interest and what is still owed, and below them the debts
// of earlier exercises.
#include "app/relatorio/modelo.h"
#include "platform/decimal.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace orvek::app {
class TFDConnection;
}

namespace orvek::anexos {

// A line of the exercise's statement.
struct LinhaVeracidade
{
    int TIPO = 0;
    int EMPRESA = 0, EXERCICIO = 0, MES = 0, TIPO_CONTRIBUICAO = 0, SEQ = 0;
    QString MESEXTENSO, TIPOCONTRIB, NOME_EMPRESA;
    std::optional<Decimal> VALOR_BASE_CALCULO;
    Decimal VALOR_DEVIDO;
    std::optional<Decimal> VALOR_PAGO;
    QDate DATAPAGTO;
    Decimal MULTAJUROS_DEVIDO, MULTAJUROS_PAGO, SALDO;
};

// A line of the earlier exercises' debts. VALOR_DEVIDO_UNICO is the due amount on the first line
// of each contribution and 0 on the lines its payments and updates add.
struct LinhaVeracidadeAnterior
{
    int TIPO = 0;
    int EMPRESA = 0, EXERCICIO = 0, MES = 0, TIPO_CONTRIBUICAO = 0;
    QString MESEXTENSO, TIPOCONTRIB, NOME_EMPRESA;
    Decimal VALOR_DEVIDO, VALOR_DEVIDO_UNICO;
    std::optional<Decimal> VALOR_PAGO;
    QDate DATAPAGTO;
    Decimal MULTAJUROS_DEVIDO, MULTAJUROS_PAGO, SALDO;
};

struct Veracidade
{
    QList<LinhaVeracidade> atuais;
    QList<LinhaVeracidadeAnterior> anteriores;
};

struct PedidoVeracidade
{
    int mes = 1;         // reference month 1..13
    int ano = 0;         // the exercise
    bool decimo = false; // "Imprimir DÉC.TERC."
};

// Reads and folds the statement: a contribution paid in instalments keeps its due amount and
// balance on its first line, each later payment lowering that balance (never below 0), and its
// other lines carry 0.
Veracidade MontaVeracidade(app::TFDConnection& conexao, const PedidoVeracidade& pedido);

// "JANEIRO" .. "DEZEMBRO", "DEC.TERC." for 1..13; "SEGURADO", "PATRONAL", "SUPLEMENTAR" for 1..3.
QString MesVeracidade(int mes);
QString TipoContribuicaoVeracidade(int tipo);

// The built-in layout (landscape): the statement over the pipeline "cdsVeracidadeNew" and the
// earlier exercises' sub-report over "CdsVeracidade2".
relatorio::LayoutRelatorio LayoutVeracidade();

} // namespace orvek::anexos
