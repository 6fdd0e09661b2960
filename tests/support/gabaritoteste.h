#pragma once
// For the tests that hold a run's files against the goldens kept beside them (header-only;
// the libraries do not use it).
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace fbtest {

// The run's file `arquivo` ("TAG.XML") is, to the byte, the golden of `pasta` + `subpasta`,
// and the independent reader reads it.
inline void ConferirComGabarito(const RodadaGeracao& rodada, const QString& pasta, const char* subpasta, const QString& arquivo)
{
    SCOPED_TRACE(arquivo.toStdString());
    QFile gabarito(pasta + QString::fromLatin1(subpasta) + QLatin1Char('/') + arquivo);
    const QByteArray esperado = gabarito.open(QIODevice::ReadOnly) ? gabarito.readAll() : QByteArray();
    EXPECT_EQ(rodada.arquivo(arquivo).toStdString(), esperado.toStdString());
    const LeituraIndependente l = lerComLeitorIndependente(rodada.saida + arquivo);
    EXPECT_TRUE(l.ok) << l.erro.toStdString();
}

} // namespace fbtest
