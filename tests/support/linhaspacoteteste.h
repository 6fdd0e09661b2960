#pragma once
// The rows of a written packet as the values of some of their fields:
//
//     fbtest::CamposDasLinhas(texto, {"EMP_Numero", "CONV_Numero"})
//         -> {"000015/2026|00000000042/2025", "000016/2026|", ...}
//
// one entry per ROW in the file's order, the values joined by "|", empty where the row
// lacks the field (the packet leaves an empty field out).
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace fbtest {

inline QStringList CamposDasLinhas(const QString& pacote, const QStringList& campos)
{
    static const QRegularExpression linha(QStringLiteral("<ROW ([^>]*)/>"));
    QStringList linhas;
    for (auto it = linha.globalMatch(pacote); it.hasNext();) {
        const QString atributos = QLatin1Char(' ') + it.next().captured(1);
        QStringList valores;
        for (const QString& campo : campos) {
            const QRegularExpression valor(QStringLiteral(" ") + QRegularExpression::escape(campo)
                                           + QStringLiteral("=\"([^\"]*)\""));
            valores << valor.match(atributos).captured(1);
        }
        linhas << valores.join(QLatin1Char('|'));
    }
    return linhas;
}

} // namespace fbtest
