#pragma once
// The presenter that shows the program's messages on screen: the standard message
// box (QMessageBox, Portuguese button captions) and the HTML message dialog.
#include "app/shared/mensagens.h"

class QMessageBox;
class QWidget;

class ApresentadorMensagens : public MessagePresenter
{
public:
    MsgResultado apresenta(const Mensagem& mensagem) override;

    // The standard box for a message, not shown yet (the caller runs exec()).
    // resultadoDe() maps the button clicked back to a result.
    static QMessageBox* criaCaixa(const Mensagem& mensagem, QWidget* dono);
    static MsgResultado resultadoDe(const QMessageBox& caixa);
};

// Installs the on-screen presenter for the whole program (kept until the end).
void InstalaApresentadorMensagens();

// The standard caption of a button ("&Sim", "&Não", "OK", ...).
QString LegendaPadrao(MsgBotao botao);
