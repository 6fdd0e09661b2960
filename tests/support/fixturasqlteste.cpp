#include "support/fixturasqlteste.h"

#include "support/caminhosteste.h"

#include "platform/fb/script.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <stdexcept>

namespace fbtest {

QString PreencherAno(QString texto, int ano)
{
    // The longer name first: @ANO@ is not a prefix of it, but keep the order plain.
    texto.replace(QStringLiteral("@ANO_ANTERIOR@"), QString::number(ano - 1));
    texto.replace(QStringLiteral("@ANO@"), QString::number(ano));
    return texto;
}

void AplicarFixtura(fb::Attachment& att, const QString& caminho, int ano)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QString(u"cannot read " + caminho).toStdString());
    const QString nome = QFileInfo(caminho).fileName();
    const QStringList linhas = PreencherAno(QString::fromUtf8(f.readAll()), ano).split(QLatin1Char('\n'));

    static const QRegularExpression input(QStringLiteral(R"(^\s*INPUT\s+'([^']+)'\s*;\s*$)"),
                                          QRegularExpression::CaseInsensitiveOption);
    // The lines already run stay as empty lines, so the next part's errors keep the file's
    // line numbers.
    QStringList parte;
    bool temTexto = false;
    const auto rodarParte = [&] {
        if (temTexto)
            fb::runScript(att, parte.join(QLatin1Char('\n')), nome);
        for (QString& l : parte)
            l.clear();
        temTexto = false;
    };
    for (const QString& linha : linhas) {
        const QRegularExpressionMatch m = input.match(linha);
        if (m.hasMatch()) {
            rodarParte();
            parte << QString();
            AplicarFixtura(att, raizFonte() + QLatin1Char('/') + m.captured(1), ano);
            continue;
        }
        parte << linha;
        temTexto = temTexto || !linha.trimmed().isEmpty();
    }
    rodarParte();
}

} // namespace fbtest
