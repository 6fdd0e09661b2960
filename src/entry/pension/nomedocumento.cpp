/*
 * Builds the PDF names and the padded number texts from what a screen holds, as pure string
 * functions that share no state. The year and month cut from a date text serve as the inputs of
 * NomeArquivoTribunal, whose result can outgrow a column; CabeNoNome measures that and
 * MensagemNomeLongo words the refusal.
 */
#include "entry/pension/nomedocumento.h"

#include "app/shared/funcoes.h"

namespace orvek::entry {

QString NomeArquivoTribunal(const QString& prefixo, const QString& ano, const QString& mes, const QString& numero)
{
    const QString a = ano.trimmed();
    const QString m = mes.trimmed();
    const QString n = ApenasDigitos(numero);
    return prefixo + (a.isEmpty() ? QStringLiteral("0000") : ZerosAEsquerda(a, 4))
           + (m.isEmpty() ? QStringLiteral("00") : ZerosAEsquerda(m, 2)) + QStringLiteral("_")
           + (n.isEmpty() ? QStringLiteral("00000") : ZerosAEsquerda(n, 5)) + QStringLiteral(".PDF");
}

QString AnoDaData(const QString& data)
{
    // Position 6 of "05/03/2024" gives "2024"; mid past the end of a shorter text gives an empty
    // string, not an error.
    return data.mid(6, 4).trimmed();
}

QString MesDaData(const QString& data)
{
    return data.mid(3, 2).trimmed();
}

QString MensagemNomeLongo(const QString& nome, int largura)
{
    return QStringLiteral("O nome do documento \"") + nome + QStringLiteral("\" passa de ") + QString::number(largura)
           + QStringLiteral(" caracteres e não pode ser enviado ao TCE! Informe um número de documento de até 5 dígitos.");
}

QString FormataNumeroAta(const QString& texto)
{
    const int barra = texto.indexOf(QLatin1Char('/'));
    const QString numero = RemoveEspacos((barra < 0 ? texto : texto.left(barra)).trimmed());
    const QString ano = barra < 0 ? QString() : RemoveEspacos(texto.mid(barra + 1).trimmed());
    // Only a text with nothing on either side, such as "" or "/", stays empty; "123" goes on with
    // an empty year.
    if (numero.isEmpty() && ano.isEmpty())
        return QString();
    return ZerosAEsquerda(numero, 11) + QStringLiteral("/") + ZerosAEsquerda(ano, 4);
}

QString FormataNumeroTitulo(const QString& texto)
{
    const int barra = texto.indexOf(QLatin1Char('/'));
    QString antes = barra < 0 ? texto : texto.left(barra);
    QString depois = barra < 0 ? QString() : texto.mid(barra + 1);
    antes.remove(QLatin1Char(' '));
    depois.remove(QLatin1Char(' '));
    // typed without the bar, the digits past the fifth are the year's, as the mask 99999/9999 takes them
    if (barra < 0 && antes.size() > 5) {
        // The tail is copied before truncate drops it.
        depois = antes.mid(5);
        antes.truncate(5);
    }
    // rightJustified pads without cutting, so an empty text gives "00000/0000".
    return antes.rightJustified(5, QLatin1Char('0')) + QLatin1Char('/') + depois.rightJustified(4, QLatin1Char('0'));
}

} // namespace orvek::entry
