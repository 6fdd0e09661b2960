#pragma once
// The check a screen with a save of its own makes before it posts and applies, as the shared
// save flow does: a character the exercise database cannot store (an emoji, a Chinese
// character, a combining accent) is named with its field, and nothing is posted or applied, so
// what was typed stays on the screen for the user to correct.
#include "app/dataset/caracteresgravaveis.h"

#include <QList>

class QWidget;

namespace orvek::app {

class TClientDataSet;

// The name a window shows for a field: the label of the control bound to it (its form row's
// label or the label it is the buddy of), else the title of a grid column showing it; empty
// when the window shows neither. Accelerator marks, a closing colon and the "(*)" of an
// optional field are left out.
QString RotuloNaJanela(const QWidget* janela, const QString& campo);
// Puts RotuloNaJanela of the window being saved from (the modal one, else the active one) in
// the storable-character check, for every screen.
void InstalaRotulosDasTelas();

// True when a row of the dataset (the record being edited as its editors hold it, then every
// row it shows) holds such a character; the message "O caractere … não pode ser gravado …" has
// then been shown. The fields are named by `rotulo` where it gives a name.
bool RecusaCaractereNaoGravavel(TClientDataSet& cds, const RotuloCampo& rotulo = {});
// The same over several datasets saved together, in order.
bool RecusaCaractereNaoGravavel(const QList<TClientDataSet*>& conjuntos, const RotuloCampo& rotulo = {});

} // namespace orvek::app
