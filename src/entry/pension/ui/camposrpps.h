#pragma once
// The controls the contribution and agreement screens build alike: an edit bound to its field
// (Enter/Down/Up move on), an edit with its lookup button, a button usable while the row is
// edited, and family A's required-field test.
#include <QString>

class QFormLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace orvek::entry {

class TFrmCadastroPrev;
class VinculoCampos;

QLineEdit* CampoRPPS(TFrmCadastroPrev* tela, VinculoCampos& v, QFormLayout* f, QWidget* pai, const QString& rotulo,
                     const QString& nome, bool data = false, QWidget* linha = nullptr);
QLineEdit* CampoComBotaoRPPS(TFrmCadastroPrev* tela, VinculoCampos& v, QFormLayout* f, QWidget* pai, const QString& rotulo,
                             const QString& nome, QPushButton** b, const QString& nomeBotao);
QPushButton* BotaoRPPS(const QString& nome, const QString& legenda, QWidget* pai);
// No text, or only the separators of the empty date mask.
bool EmBrancoRPPS(QLineEdit* ed);
// The warning dialog with the text and the focus to the control; false, so the check stops.
bool PedeCampoRPPS(const QString& mensagem, QWidget* foco);

} // namespace orvek::entry
