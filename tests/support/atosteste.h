#pragma once
// For the decree tests of a layout year (header-only; the libraries do not use it): the
// fixtures' PDFs, and the year's DECRETO of March for entity 1 of partition 3 over a fresh
// database of the year's script (and a case's change).
#include "support/bancofbteste.h"
#include "support/rodadageracaoteste.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace atosteste {

// A fixture's PDF: "%PDF-1.4", a line naming the decree, "%%EOF".
inline QByteArray Pdf(const char* decreto)
{
    return QByteArray("%PDF-1.4\n% ") + decreto + "\n%%EOF\n";
}

class Rodada
{
public:
    Rodada(int ano, const QString& script, const char* mudanca = nullptr) : m_ano(QString::number(ano))
    {
        fb::Attachment att(db.params());
        fb::runScriptFile(att, script);
        if (mudanca) {
            fb::Transaction tr(att);
            tr.execute(QString::fromUtf8(mudanca));
            tr.commit();
        }
    }

    // DECRETO of March of the year for entity 1 of partition 3, in the load given.
    template <class Modulo>
    void rodar(const QString& tipo, const QString& subpasta)
    {
        fbtest::PedidoGeracao p{tipo, QStringLiteral("1"), QStringLiteral("03"), {QStringLiteral("DECRETO")}};
        p.ano = m_ano;
        p.dia = QStringLiteral("31");
        rodada.rodar<Modulo>(db.params(), p, pasta.path(), subpasta);
    }

    // The files the last run left in its folder, in character order.
    QStringList escritos() const
    {
        QStringList l = QDir(rodada.saida).entryList(QDir::Files | QDir::Hidden);
        l.sort();
        return l;
    }

    fbtest::TempDatabase db;
    QTemporaryDir pasta;
    fbtest::RodadaGeracao rodada;

private:
    QString m_ano;
};

} // namespace atosteste
