#pragma once
// The HTML message dialog: the kind's icon on a white strip at the left, the
// rendered message, and one "&OK" button centred at the bottom.
#include "app/shared/mensagens.h"

#include <QDialog>

class QTextBrowser;
class QPushButton;

class TFrmMensagemHtml : public QDialog
{
    Q_OBJECT
public:
    TFrmMensagemHtml(const Mensagem& mensagem, QWidget* parent = nullptr);

    QTextBrowser* navegador() const { return m_navegador; }
    QPushButton* botaoOK() const { return m_ok; }
    // Client size chosen for the message on this screen.
    QSize tamanhoCliente() const { return m_tamanho; }

private:
    QTextBrowser* m_navegador = nullptr;
    QPushButton* m_ok = nullptr;
    QSize m_tamanho;
};
