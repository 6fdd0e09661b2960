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
// "Entidade" (dbEMPRESA) with its lookup button (locempresa), bound to EMPRESA; with
// verificaSaida an entity TABEMPRESA lacks opens the lookup when the edit is left.
QLineEdit* EntidadeRPPS(TFrmCadastroPrev* tela, VinculoCampos& v, QFormLayout* f, QWidget* pai, bool verificaSaida);
// The RPPS-control panel pnControleRpps: "Data de Inscrição" and the debit (1136...) and
// credit (4211...) accounts of the court chart with their lookups; with verificaConta an
// account the chart lacks is refused when its edit is left.
QWidget* PainelControleRPPS(TFrmCadastroPrev* tela, VinculoCampos& v, QWidget* pai, bool verificaConta);

} // namespace orvek::entry
