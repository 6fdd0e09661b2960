#pragma once
// The HTML message dialog: a message written in HTML (lists, tables, headings,
// bold text) is shown rendered, in a window sized from its markup. The sizing and
// the document are worked out here; the widgets target only draws them.
#include "app/shared/mensagens.h"

#include <QSize>
#include <QString>

class TZEVAMsgDlgHTMLUtil
{
public:
    // Shows the HTML dialog modally (caption and icon of the kind, OK alone).
    static void Show(const QString& ACorpoMsg, MsgTipo ATipo);

    // Number of text lines the markup is expected to take.
    static int EstimaLinhas(const QString& html);
    // The document loaded into the browser: the text wrapped in a page of its
    // own unless it already has "<body>".
    static QString MontaDocumento(const QString& html);
    // Client size for n estimated lines.
    static QSize TamanhoCliente(int linhas);
    // Fits the client size to the screen: when the window (client plus frame
    // height) would be taller than the work area less 50, the client becomes
    // 900 wide and the window as tall as the work area less 50.
    static QSize AjustaATela(QSize cliente, int alturaMoldura, int alturaAreaTrabalho);
};
