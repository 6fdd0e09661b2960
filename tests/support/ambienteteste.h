#pragma once
// What a test may take from the machine it runs on, and what it must not.
//
// - A case that needs something the machine may lack (the independent packet
//   reader, a small tmpfs to fill, the definitions folder) skips on a
//   developer's machine but fails in CI (CI=true): the test command installs
//   everything the tests need there, so a skip in CI means a missing install
//   step, not a machine without the tool.
//
//     if (leitor.isEmpty())
//         ORVEK_FALTA_NO_AMBIENTE("independent packet reader not built");
//
// - LocalPadraoTeste sets the default locale for one scope and puts the one
//   before back whatever way the scope is left (a failed ASSERT included), so
//   no later case of the same process sees another case's locale.
//
// - FusoHorarioTeste runs one scope as if the machine were in another time zone
//   (TZ), for the cases that show a date or time must not move with the zone.
//
// - DrenarEventos() runs the work a screen queued for the event loop (zero
//   timers, queued calls, the posted events those post in turn), so a case
//   checks what the queued work did without waiting a fixed time for it.
#include <QByteArray>
#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

namespace fbtest {

// True when the tests run under CI (the CI variable set to anything but "", "0" or "false").
bool emCI();

// Processes the events queued now and those they queue, up to `rodadas` generations
// deep, without waiting on timers that are not yet due.
void DrenarEventos(int rodadas = 20);

class LocalPadraoTeste
{
public:
    explicit LocalPadraoTeste(const QLocale& local) : m_anterior(QLocale()) { QLocale::setDefault(local); }
    ~LocalPadraoTeste() { QLocale::setDefault(m_anterior); }
    LocalPadraoTeste(const LocalPadraoTeste&) = delete;
    LocalPadraoTeste& operator=(const LocalPadraoTeste&) = delete;

private:
    QLocale m_anterior;
};

// The zone is an IANA name ("Asia/Kathmandu"); disponivel() is false when this machine has no
// such zone in its time-zone database.
class FusoHorarioTeste
{
public:
    explicit FusoHorarioTeste(const QByteArray& zona);
    ~FusoHorarioTeste();
    FusoHorarioTeste(const FusoHorarioTeste&) = delete;
    FusoHorarioTeste& operator=(const FusoHorarioTeste&) = delete;
    bool disponivel() const { return m_disponivel; }

private:
    QByteArray m_anterior;
    bool m_tinha = false;
    bool m_disponivel = false;
};

} // namespace fbtest

// Skips the case, or fails it in CI, naming what the machine lacks. Usable where GTEST_SKIP is.
#define ORVEK_FALTA_NO_AMBIENTE(motivo)                                                                                     \
    do {                                                                                                                    \
        if (::fbtest::emCI())                                                                                               \
            GTEST_FAIL() << "em CI o comando de testes instala o que os testes usam; falta: " << (motivo);                  \
        else                                                                                                                \
            GTEST_SKIP() << (motivo);                                                                                       \
    } while (0)
