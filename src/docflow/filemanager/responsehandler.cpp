/*
 * Shows a response's message and moves the focus on the user-interface thread, and returns whether
 * it was a success. Both branches wait for that work to end, so their lambdas can use the locals
 * by reference. A success focuses the first editable control; otherwise a named control goes
 * before a field.
 */
#include "responsehandler.h"

#include "uithread.h"

#include "app/shared/mensagens.h"

IResponseHandler TResponseHandler::New(IResponseOwner* AOwner)
{
    return std::make_shared<TResponseHandler>(AOwner);
}

bool TResponseHandler::HandleResponse(const IResponse& r)
{
    // A null response counts as a failure, with no dialog.
    if (!r)
        return false;
    const QString msg = r->GetMensagem();
    IResponseOwner* owner = FOwner;
    if (r->IsSuccess()) {
        filemanager::executaNaInterface([&] {
            if (!msg.trimmed().isEmpty() && r->GetShowMessageOnSucess())
                MensagemOK(msg, MsgTipo::Informacao);
            if (owner)
                owner->focaPrimeiroEditavel();
        });
        return true;
    }
    filemanager::executaNaInterface([&] {
        if (!msg.trimmed().isEmpty()) {
            const MsgTipo tipo = r->GetTipo() == TResponseType::Error     ? MsgTipo::Erro
                                 : r->GetTipo() == TResponseType::Warning ? MsgTipo::Aviso
                                                                          : MsgTipo::Informacao;
            MensagemOK(msg, tipo);
        }
        if (!owner)
            return;
        if (!r->GetComponenteFocus().trimmed().isEmpty()) {
            owner->focaComponente(r->GetComponenteFocus());
            return;
        }
        if (r->GetFieldFocus().isEmpty())
            return;
        const QString nome = owner->componenteDoCampo(r->GetFieldFocus());
        if (!nome.isEmpty()) {
            // Kept in the response so that a later reader gets the control without another lookup.
            r->SetComponenteFocus(nome);
            owner->focaComponente(nome);
        }
    });
    return false;
}
