#pragma once
// Characters the exercise database can store. Its texts are in WIN1252: a character
// outside that set (an emoji, a Chinese character, a combining accent) is refused by
// the engine ("Cannot transliterate character between character sets"), and the save
// names it so that the user can take it out, keeping everything else typed.
#include "app/dataset/fdquery.h"

#include <QList>
#include <QString>

#include <functional>

namespace fb {
class Value;
}

namespace orvek::app {

class TClientDataSet;

// Whether the code point has a place in WIN1252.
bool CaractereGravavel(char32_t c);
// Index (in UTF-16 units) of the first character of `texto` that cannot be stored; -1 when none.
qsizetype PrimeiroCaractereNaoGravavel(const QString& texto);
// O caractere "😀" (U+1F600) do campo "Ementa" não pode ser gravado na base de dados ...
QString MensagemCaractereNaoGravavel(const QString& texto, qsizetype posicao, const QString& campo);
// The name a screen shows for a field (its label); empty: the field's own label or name.
using RotuloCampo = std::function<QString(const QString& campo)>;
// Where no label is given (by `rotulo` or the field's own), the name the screen being saved
// shows for the field: the user interface puts the finder here at start (app/ui); none, the
// field's name.
void DefineRotuloDasTelas(RotuloCampo rotulo);
// The message for the first text value of `valores` (of the fields `campos`, in order)
// holding such a character; empty when none does.
QString CaractereNaoGravavelNosValores(const QList<DsField>& campos, const QList<fb::Value>& valores,
                                       const RotuloCampo& rotulo = {});
// The same for the current record of the dataset (its edit buffer while editing).
QString CaractereNaoGravavelNoRegistro(const TClientDataSet& cds, const RotuloCampo& rotulo = {});

// The message for the first such character of the datasets (the record being edited as its
// editors hold it, then every row of a dataset with changes), in order; empty when none.
QString CaractereNaoGravavelNosConjuntos(const QList<TClientDataSet*>& conjuntos, const RotuloCampo& rotulo = {});

} // namespace orvek::app
