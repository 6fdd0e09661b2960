#pragma once
// What a bound edit may hold beyond its column's type, checked on Confirmar before anything is
// written: a box of an amount or a percentage (a numeric or floating-point column) holds a number
// as the user writes it ("1.234,56"), a quantity or a number code (an integer column) a whole
// number, a month box a month 01 to 12 (or the screen's own special value, "99" of an initial
// load), a year box four digits. A text the user changed that breaks its rule is refused naming
// the field by its label, and stays on the screen with the focus on it; the row's own stored
// value shown unchanged always passes.
//
// The kind is the binding's: the screen declares it where it binds the edit, and an edit it
// declares nothing for takes the kind of its column (RegraDaColuna): the type gives amounts and
// whole numbers, and a four-character or integer column named as a year (ANO, EXERCICIO,
// ANOLEI, LEI_ANO ...) or a month (MES) is one. RegraValor::Texto says the box takes any text.
//
//   DefineRegraValor(edMes, RegraValor::Mes, {"99"});
//   DefineRegraValor(edExercicio, RegraValor::Ano);
#include <QString>
#include <QStringList>

#include <optional>

class QLineEdit;
class QWidget;

namespace fb {
class Value;
}
namespace orvek::app {
class TClientDataSet;
struct DsField;
} // namespace orvek::app

namespace orvek::entry {

enum class RegraValor { Mes, Ano, Inteiro, Valor, Texto };

// mensagem: the screen's own words for a text of none of the kind, in place of the frame's.
void DefineRegraValor(QLineEdit* ed, RegraValor regra, const QStringList& especiais = {}, const QString& mensagem = QString());
// Whether the screen declared the edit's kind (an edit declared nothing for answers false).
bool TemRegraValor(const QLineEdit* ed);

// The kind of an edit bound to the field f that the screen declared nothing for.
RegraValor RegraDaColuna(const app::DsField& f);

// Why the text of an edit of the rule, bound to the field f, is none it may hold ("não é um mês
// de 01 a 12"); nothing when it is one. An empty text is no refusal (the required fields are
// another check).
std::optional<QString> MotivoRecusaDoValor(const QString& texto, RegraValor regra, const app::DsField& f,
                                           const QStringList& especiais = {});

// The edit's kind: the one declared, else its column's.
RegraValor RegraDoCampo(const QLineEdit* ed, const app::DsField& f);
// The refusal of what the enabled edit ed, bound to a field of cds, holds ("Campo Mês: 13 não é
// um mês de 01 a 12!!!"); nothing when it holds a value of its kind or the row's stored value.
std::optional<QString> RecusaDoCampo(const QLineEdit* ed, const app::TClientDataSet& cds, bool tresExclamacoes);

// A number as typed: an optional minus, digits with "." between thousands and "," before the
// decimals ("1.234,5", "1234,50", "-3"), or a dot as the decimal point when there is no comma
// ("4215.12"). Nothing when the text is no such number.
std::optional<double> NumeroDigitado(const QString& texto);

// A stored value as a bound edit shows it: an amount with its decimal comma, a floating-point
// number with the shortest digits that give it back ("4215,1234567891", "1,6").
QString TextoDoValor(const fb::Value& v);

// The label the window shows beside the edit (its form row's label, or the label it is the
// buddy of), without a trailing colon; empty when it has none.
QString RotuloDoCampo(const QWidget* ed);

// The first enabled edit of the window bound to a field of cds whose text breaks its rule:
// the text of the refusal ("Campo Mês de Referência: 13 não é um mês de 01 a 12!!!"), with the
// focus on the edit. Nothing when every such edit holds a valid value.
std::optional<QString> ValorDigitadoRecusado(QWidget* janela, const app::TClientDataSet& cds, bool tresExclamacoes);

} // namespace orvek::entry
