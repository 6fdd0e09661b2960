// The current account of the 2025 journal where its bank tags differ from 2026:
// at IE 1 tags 45 (and 2), 55 and 80 send the movement type "101", and so do
// tags 55 and 80 below IE 4 without TIPO_MOV (2026: "102"). Each line is built
// with the 2025 value's parameters and with the 2026 value's, against keys
// typed from each layout's rules (the database reads answered by the stand-in).
#include "support/contacorrenteteste.h"
#include "generation/y2025/dmarqs2025.h"
#include "generation/y2026/dmarqs2026.h"

#include <gtest/gtest.h>

#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_contacorrente2025 {

namespace {

using namespace testecontacorrente;

// A line's name, how it is set up, its 2025 key and its 2026 one.
using Caso = CasoAno2026;

#define T(...) [](Cenario& s) { __VA_ARGS__; }

// Tag 45 below IE 4: the counterpart and the last six parts are constant.
const QString Contrapartida = QStringLiteral("|000|0000000000|0000000000000000|0|");
const QString Longa45 = Banco + "|" + Fonte + "|";

const Caso Casos[] = {
    {"Tag45Ie1", T(s.l.TAG = "45"; s.l.IE = "1"; s.l.TIPO_MOV = "103"), Longa45 + "101" + Contrapartida + CaudaZero,
     Longa45 + "102" + Contrapartida + CaudaZero},
    {"Tag2Ie1", T(s.l.TAG = "2"; s.l.IE = "1"; s.l.TIPO_MOV = "103"), Longa45 + "101" + Contrapartida + CaudaZero,
     Longa45 + "102" + Contrapartida + CaudaZero},
    // IE 2 and 3 keep TIPO_MOV in both layouts.
    {"Tag45Ie2", T(s.l.TAG = "45"; s.l.IE = "2"; s.l.TIPO_MOV = "103"), Longa45 + "103" + Contrapartida + CaudaZero,
     Longa45 + "103" + Contrapartida + CaudaZero},
    {"Tag55Ie1", T(s.l.TAG = "55"; s.l.IE = "1"; s.l.TIPO_MOV = "103"), Longa45 + "101|" + Zerada, Longa45 + "102|" + Zerada},
    {"Tag80Ie1", T(s.l.TAG = "80"; s.l.IE = "1"; s.l.TIPO_MOV = "103"), Longa45 + "101|" + Zerada, Longa45 + "102|" + Zerada},
    {"Tag55Ie2SemTipo", T(s.l.TAG = "55"; s.l.IE = "2"), Longa45 + "101|" + Zerada, Longa45 + "102|" + Zerada},
    {"Tag80Ie3SemTipo", T(s.l.TAG = "80"; s.l.IE = "3"), Longa45 + "101|" + Zerada, Longa45 + "102|" + Zerada},
    {"Tag55Ie3", T(s.l.TAG = "55"; s.l.IE = "3"; s.l.TIPO_MOV = "103"), Longa45 + "103|" + Zerada, Longa45 + "103|" + Zerada},
    // From IE 4 on the movement is TIPO_MOV in both.
    {"Tag55Ie5", T(s.l.TAG = "55"; s.l.TIPO_MOV = "103"), Longa45 + "103|" + Zerada, Longa45 + "103|" + Zerada},
};

#undef T

ORVEK_CHAVES_DO_ANO_E_DE_2026(ContaCorrente2025, KeyOfThe2025LayoutBesideThe2026One, Ano2025, Casos);

} // namespace

} // namespace teste_contacorrente2025
