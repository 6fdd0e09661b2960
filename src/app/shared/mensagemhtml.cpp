/*
 * Estimates how many lines an HTML message takes from counts of its tags and style fragments,
 * turns that number into a window size and wraps the text in a page. Show runs these steps, packs
 * the results into a Mensagem and sends it through Apresenta. AjustaATela stays outside that path
 * because it needs the frame and work area heights, which its caller supplies. No state is kept
 * between calls.
 */
#include "app/shared/mensagemhtml.h"

#include <cmath>

namespace {

// Non-overlapping, case-sensitive occurrences.
int conta(const QString& texto, QLatin1String alvo)
{
    int n = 0;
    qsizetype pos = 0;
    while ((pos = texto.indexOf(alvo, pos, Qt::CaseSensitive)) >= 0) {
        ++n;
        pos += alvo.size();
    }
    return n;
}

// Rounds to the nearest integer, halves to even.
int arredondaPar(double v)
{
    // nearbyint follows the current floating-point rounding mode; halves go to even under the
    // default one, so 0.5 gives 0 and 1.5 gives 2.
    return static_cast<int>(std::nearbyint(v));
}

} // namespace

int TZEVAMsgDlgHTMLUtil::EstimaLinhas(const QString& h)
{
    int n = conta(h, QLatin1String("<br/>")) + conta(h, QLatin1String("<br>")) + conta(h, QLatin1String("</tr>"));
    n += 2
         * (conta(h, QLatin1String("<hr/>")) + conta(h, QLatin1String("<hr>")) + conta(h, QLatin1String("</ul>"))
            + conta(h, QLatin1String("</ol>")) + conta(h, QLatin1String("</p>")) + conta(h, QLatin1String("</table>")));
    // Each weighted count is rounded by itself before it is added. One "padding-top:" and one
    // "padding-bottom:" therefore give 0 + 0, where rounding their sum would give 1.
    n += arredondaPar(0.5 * conta(h, QLatin1String("</li>")));
    n += arredondaPar(0.5 * conta(h, QLatin1String("padding: 5")));
    n += arredondaPar(0.5 * conta(h, QLatin1String("padding-top:")));
    n += arredondaPar(0.5 * conta(h, QLatin1String("padding-bottom:")));
    n += arredondaPar(1.0 * conta(h, QLatin1String("padding: 10")));
    n += arredondaPar(5.0 * conta(h, QLatin1String("</h1>")));
    n += arredondaPar(3.2 * conta(h, QLatin1String("</h2>")));
    n += arredondaPar(3.0 * conta(h, QLatin1String("</h3>")));
    n += arredondaPar(2.2 * conta(h, QLatin1String("</h4>")));
    n += arredondaPar(2.0 * conta(h, QLatin1String("</h5>")));
    return n;
}

QString TZEVAMsgDlgHTMLUtil::MontaDocumento(const QString& html)
{
    if (html.contains(QLatin1String("<body>")))
        return html;
    static const char* const cabecalho[] = {
        "<!DOCTYPE html>",
        "<html lang=\"pt-br\">",
        "<head>",
        "    <meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\">",
        "    <meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">",
        "    <title>Mensagem</title>",
        "    <style>",
        "        * {",
        "            font-family: 'Segoe UI', Tahoma, Geneva, Verdana, sans-serif;",
        "            font-size: small",
        "        }",
        "    </style>",
        "</head>",
        "<body>",
    };
    const QLatin1String fim("\r\n");
    QString doc;
    for (const char* linha : cabecalho)
        doc += QLatin1String(linha) + fim;
    doc += html + fim;
    doc += QLatin1String("</body>") + fim;
    doc += QLatin1String("</html>") + fim;
    return doc;
}

QSize TZEVAMsgDlgHTMLUtil::TamanhoCliente(int n)
{
    // The floor of 150 holds up to 4 lines (4 * 25 + 50 = 150); 5 lines give 175.
    const int altura = qMax(n * 25 + 50, 150);
    int largura = 470;
    // Tested from the largest threshold down, so the first match wins; the reverse order would
    // stop at 520.
    if (n >= 10)
        largura = 700;
    else if (n >= 6)
        largura = 570;
    else if (n >= 4)
        largura = 520;
    return QSize(largura, altura);
}

QSize TZEVAMsgDlgHTMLUtil::AjustaATela(QSize cliente, int alturaMoldura, int alturaAreaTrabalho)
{
    const int limite = alturaAreaTrabalho - 50;
    if (cliente.height() + alturaMoldura > limite)
        return QSize(900, qMax(limite - alturaMoldura, 0));
    return cliente;
}

void TZEVAMsgDlgHTMLUtil::Show(const QString& ACorpoMsg, MsgTipo ATipo)
{
    Mensagem m;
    m.forma = Mensagem::Forma::Html;
    m.texto = ACorpoMsg;
    m.tipo = ATipo;
    m.botoes = MsgBotao::OK;
    m.titulo = TituloPadraoDoTipo(ATipo);
    m.linhas = EstimaLinhas(ACorpoMsg);
    m.documentoHtml = MontaDocumento(ACorpoMsg);
    // Needs m.linhas, so the estimate must be stored first.
    m.tamanhoCliente = TamanhoCliente(m.linhas);
    Apresenta(m);
}
