#pragma once
// The check a screen with a save of its own makes before it posts and applies, as the shared
// save flow does: a character the exercise database cannot store (an emoji, a Chinese
// character, a combining accent) is named with its field, and nothing is posted or applied, so
// what was typed stays on the screen for the user to correct.
#include "app/dataset/caracteresgravaveis.h"

#include <QList>

namespace orvek::app {

class TClientDataSet;

// True when a row of the dataset (the record being edited as its editors hold it, then every
// row it shows) holds such a character; the message "O caractere … não pode ser gravado …" has
// then been shown. The fields are named by `rotulo` where it gives a name.
bool RecusaCaractereNaoGravavel(TClientDataSet& cds, const RotuloCampo& rotulo = {});
// The same over several datasets saved together, in order.
bool RecusaCaractereNaoGravavel(const QList<TClientDataSet*>& conjuntos, const RotuloCampo& rotulo = {});

} // namespace orvek::app
