// Gives an attachment controller the widgets of its screen: the open-file dialog, the
// court-name field and the two PDF windows (owned by the screen, modal, freed after use).
#pragma once

#include "docflow/anexodigital.h"

#include <functional>

class QLineEdit;
class QWidget;

// The open-file dialog used by every attachment field (tests replace it).
extern std::function<QString(QWidget* owner)> anexoEscolheArquivo;

void ConectaAnexoTela(TAnexoDigital& anexo, QWidget* tela, QLineEdit* campoNome);
