#pragma once
// For the expenditure tests of a layout year on a real database (header-only; the
// libraries do not use it): the run over the year's fixture (testdata/despesa<year>/
// despesa<year>.sql, a case's changes applied on top) by the year's module, and the case
// that turns one difference of the year's value back to the newer year's; each year's
// suite keeps its rows.
#include "support/rodadagabarito.h"
#include "generation/escritores/anolayout.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>

#include <gtest/gtest.h>

namespace despesateste {

// A fresh database of `script` (goldens in `pasta`, the fixture put in `anoFixtura`, by
// default the exercise) of the exercise `ano`, with `mudancas`; every run must end well.
template <class ModuloAno>
class Rodada : public fbtest::RodadaGabarito {
public:
    Rodada(const QString& script, const QString& pasta, int ano, const QStringList& mudancas, int anoFixtura = 0)
        : RodadaGabarito(script, pasta, ano, mudancas, anoFixtura)
    {
    }

    template <class Modulo = ModuloAno>
    void rodar(const QString& tipo, const char* mes, const QStringList& arquivos, const QString& subpasta,
               const QString& entidade = QStringLiteral("1"))
    {
        RodadaGabarito::rodar<Modulo>(tipo, mes, arquivos, subpasta, entidade);
        ASSERT_TRUE(rodada.resultado);
    }

    QString arquivo(const QString& tag) const { return QString::fromUtf8(rodada.arquivo(tag + QStringLiteral(".XML"))); }
};

// One difference of the year's value: `texto` is in the year's file `arquivo` and absent
// once `mudanca` turns the value back (present once turned back when `soNoAnoAusente`).
struct CasoDiferenca {
    const char* nome;
    std::function<void(TAnoLayout&)> mudanca;
    QString tipo;
    const char* mes;
    QString arquivo;
    QString texto;
    bool soNoAnoAusente = false;
};

inline void PrintTo(const CasoDiferenca& c, std::ostream* os)
{
    *os << c.nome;
}

// The case run by the year's module into `ano`/ and by `Mudado` (the year's module over a
// changed value) into mudado/, on one database of `R`.
template <class R, class Mudado>
void ConferirDiferenca(const CasoDiferenca& c, const QString& ano)
{
    R r;
    r.rodar(c.tipo, c.mes, {c.arquivo}, ano);
    EXPECT_EQ(r.arquivo(c.arquivo).contains(c.texto), !c.soNoAnoAusente) << r.arquivo(c.arquivo).toStdString();
    Mudado::mudanca = c.mudanca;
    r.template rodar<Mudado>(c.tipo, c.mes, {c.arquivo}, QStringLiteral("mudado"));
    Mudado::mudanca = nullptr;
    EXPECT_EQ(r.arquivo(c.arquivo).contains(c.texto), c.soNoAnoAusente) << r.arquivo(c.arquivo).toStdString();
}

} // namespace despesateste
