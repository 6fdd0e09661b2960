#pragma once
// The generator module of a layout year: the shared machinery over the year's
// value, which it keeps, with the writer table built from that value when the
// module is made (every family's files with the value's parameters, the year's
// own writers, none for the files not written yet). The factory makes one for
// the exercise's year; a test makes one from a value it changed.
#include "generation/escritores/anolayout.h"
#include "generation/framework/dmarqs.h"

class TModuloAno : public TDmArqs
{
    Q_OBJECT
public:
    TModuloAno(const TAnoLayout& ano, const TAmbienteGeracao& ambiente, QObject* owner = nullptr);

    // The value the module was made from.
    const TAnoLayout& AnoLayout() const { return m_ano; }

private:
    TAnoLayout m_ano;
};

// The writers of a layout year's value, by (year, tag).
TRegistroEscritores EscritoresDoAno(const TAnoLayout& ano);
