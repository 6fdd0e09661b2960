#pragma once
// The rules the investment screens share: the investment and authorisation numbers
// (nnnnn/yyyy), the quota texts and the list search.
#include <QList>
#include <QLocale>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

namespace fb {
class Value;
}

namespace orvek::app {
class DsRowView;
class TFDConnection;
} // namespace orvek::app

namespace orvek::entry {

struct NumeroInvest
{
    enum Estado { SemDigitos, Valido, Invalido };
    Estado estado = SemDigitos;
    QString numero; // nnnnn/yyyy when valid
};

// The number as the ten positions of its edit hold it ("123__/2024"): without its blanks it
// must be ten characters; the digits before "/" become five (zeros on the left, the last five
// kept), those after it four. "00000" as the first part is refused unless aceitaZeros (the
// authorisation number accepts it).
NumeroInvest ValidaNumeroInvest(const QString& texto, bool aceitaZeros);

// Confirmar's checks of an investment after its entity and month, in the screens' order: the
// number as its edit shows it, then type, fund and institution. The field that fails and its
// message, or nothing.
struct FaltaInvestimento
{
    QString campo;
    QString mensagem;
};
std::optional<FaltaInvestimento> ConfereInvestimento(const QString& numeroMostrado, const QString& tipo,
                                                     const QString& fundo, const QString& financeira);

// A quota as stored: the typed number (in the locale's form, grouping allowed) with ten
// decimals, a comma and no grouping, whatever the user's settings ("1.234,5" and "1,234.5"
// both give "1234,5000000000"). Empty stays empty; nothing when the text is no number.
std::optional<QString> FormataQuota(const QString& texto, const QLocale& local = QLocale());

// The refusal of a quota text that is no number.
QString MensagemQuotaInvalida(const QString& texto);

// A stored quota read back as a number: "." dropped and "," read as the decimal point, as
// every reader of these columns does; nothing for an empty text.
std::optional<double> QuotaNumero(const QString& texto);

// The investments list's search: the entity always, and the typed value on one column ("I":
// equal number, "S": contained text, case ignored). The value is compared, never parsed
// as a filter expression, so quotes and wildcards in it are plain characters.
std::function<bool(const app::DsRowView&)> FiltroInvestimentos(int entidade, const QString& campo, const QString& tipo,
                                                               const QString& valor);

// Brings the stored type names of the public bonds in line with the court's list of types
// (code, description): every bond of a listed code whose name differs takes the description,
// cut to the column's 100 characters. A bond the database refuses keeps its name. Runs in a
// transaction of its own; returns the bonds renamed.
int AtualizaNomesTipoTitulo(app::TFDConnection& conn, const QList<QPair<int, QString>>& tipos);

// Why the investment of this code may not be deleted yet (empty when nothing points to it):
// its movements first, then its documents, as the database holds them now.
QString RecusaExclusaoInvestimento(app::TFDConnection& conn, const fb::Value& codigo);
// The same for a public bond: its custodians, documents and movements.
QString RecusaExclusaoTitulo(app::TFDConnection& conn, const fb::Value& codigo);

} // namespace orvek::entry
