#pragma once
// Three of the court's consistency rules worked out on the court ledger (CONDIA_TCE)
// of one entity and period, line by line, so that the user finds the entries that make
// the court refuse the journal file. Reads only.
//   ATI08-1  tax active debt: control (83231) against the assets;
//   CON75-7  financial accounts of class 2 against the source-control accounts 82;
//   CON86    DDR used (72 minus 82114/82115) against the financial assets of class 1.
#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

class IBaseGeracao;

namespace orvek::tools {

inline const QStringList RegrasValidacao = {QStringLiteral("ATI08-1"), QStringLiteral("CON75-7"), QStringLiteral("CON86")};

// The rule's text as the window shows it; empty for an unknown code.
QString TextoDaRegra(const QString& regra);

struct PedidoValidacao
{
    QString regra;
    QDate inicio, fim;
    qint64 entidade = 0;
    QChar separadorDecimal = QChar(u',');
};

// The result lines of the rule (none for an unknown code). Each line goes to
// `linha` as soon as it is known, so that what was worked out stays shown when a
// later statement fails (the failure is raised).
void CalcularRegra(IBaseGeracao& base, const PedidoValidacao& pedido,
                   const std::function<QString(const QString& alias)>& particao,
                   const std::function<void(const QString&)>& linha);

} // namespace orvek::tools
