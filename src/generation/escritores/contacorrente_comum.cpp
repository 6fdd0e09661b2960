// What the current account's files share (contacorrente_comum.h): the separator of
// the parts, the tail of tag 46 and the small pieces of text every part takes.
#include "generation/escritores/contacorrente_comum.h"

namespace contacorrente {

const QString Separador = QStringLiteral("|");
const QString CaudaTag46 = QStringLiteral("00|000|000000/0000|000000/0000|00000000000/0000");

QString juntar(std::initializer_list<QString> partes)
{
    QString r;
    bool primeiro = true;
    for (const QString& p : partes) {
        if (!primeiro)
            r += Separador;
        r += p;
        primeiro = false;
    }
    return r;
}

// ---- Small pieces -------------------------------------------------------------

bool semValor(const QString& s)
{
    return s.trimmed().isEmpty();
}

// 1-based positions, as the layouts count them.
QString caracteres(const QString& s, int de, int ate)
{
    if (ate < de || de < 1)
        return QString();
    return s.mid(de - 1, ate - de + 1);
}

QString caractere(const QString& s, int posicao)
{
    return caracteres(s, posicao, posicao);
}

} // namespace contacorrente
