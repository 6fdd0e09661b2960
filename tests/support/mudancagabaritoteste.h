#pragma once
// For the tests of a layout year (header-only; the library does not use it): each
// part of the year's value set back (a switch turned off), the run of its load must
// write its file otherwise than the golden kept for the year, so that the golden
// shows what that part does.
#include "support/rodadafixtureteste.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <functional>

namespace teste2024 {

// A part of the value changed, the load that shows it and the golden it must fail
// (`pasta` + `subpasta` + "/" + `arquivo` + ".XML").
struct CasoMudanca
{
    const char* nome;
    std::function<void(TAnoLayout&)> mudanca;
    const CargaFixture* carga;
    const char* subpasta;
    QString arquivo;
};

// Runs each case's load with `Modulo` (a TModuloAlteradoTeste) on a fresh database
// of the load's script in `pasta`, for the exercise `ano`.
template <class Modulo>
void ConferirMudancasFalhamGabaritos(const QString& ano, const QString& pasta, const QList<CasoMudanca>& casos)
{
    for (const CasoMudanca& c : casos) {
        SCOPED_TRACE(c.nome);
        const QByteArray gabarito
            = ler(pasta + QString::fromLatin1(c.subpasta) + QLatin1Char('/') + c.arquivo + QStringLiteral(".XML"));
        ASSERT_FALSE(gabarito.isEmpty());

        Modulo::mudanca = c.mudanca;
        RodadaFixture r(ano, pasta + QString::fromLatin1(c.carga->script));
        r.template rodar<Modulo>(*c.carga, QString::fromLatin1(c.subpasta));
        Modulo::mudanca = nullptr;
        ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
        EXPECT_NE(r.rodada.arquivo(c.arquivo + QStringLiteral(".XML")).toStdString(), gabarito.toStdString());
    }
}

} // namespace teste2024
