#pragma once
// For the bid tests of the layout years on the families' samples (header-only; the
// libraries do not use it): the opening and allocation cases of rodadafixtureteste.h run
// under the year's value and again with the next year's, each year's expected texts
// passed in by its own suite.
#include "support/moduloalteradoteste.h"
#include "support/rodadafixtureteste.h"

#include <functional>

#include <gtest/gtest.h>

namespace licitacaoanoseguinte {

// Bid 10's opening with its fourth item `item4` (teste2024::AberturaComQuartoItem) by the
// year's `Modulo` (traced `rotuloAno`) holds `doAno`; with `seguinte` applied to the value
// (traced `rotuloSeguinte`) it holds `comSeguinte`.
template <class Modulo, class Alterado>
void ConferirEstimativa(const char* rotuloAno, const char* rotuloSeguinte, const std::function<void(TAnoLayout&)>& seguinte,
                        const char* item4, const char* doAno, const char* comSeguinte)
{
    for (const bool comValorSeguinte : {false, true}) {
        SCOPED_TRACE(comValorSeguinte ? rotuloSeguinte : rotuloAno);
        QString erro;
        const QByteArray r
            = teste2024::AberturaComQuartoItem<Modulo, Alterado>(erro, MudancaSe(comValorSeguinte, seguinte), item4);
        ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
        EXPECT_TRUE(r.contains(comValorSeguinte ? comSeguinte : doAno)) << r.toStdString();
    }
}

// The allocation sample with line 2 without its destination of resources
// (teste2024::AchadosDotacaoSemDestinacao) by the year's `Modulo` (traced `rotuloAno`)
// reports the bids `doAno`; with `seguinte` applied to the value (traced `rotuloSeguinte`)
// `comSeguinte`. Either way the file holds `registro`.
template <class Modulo, class Alterado>
void ConferirDotacaoSemDestinacao(const char* rotuloAno, const char* rotuloSeguinte,
                                  const std::function<void(TAnoLayout&)>& seguinte, const char* doAno,
                                  const char* comSeguinte, const char* registro)
{
    for (const bool comValorSeguinte : {false, true}) {
        SCOPED_TRACE(comValorSeguinte ? rotuloSeguinte : rotuloAno);
        QByteArray d;
        const QString achados
            = teste2024::AchadosDotacaoSemDestinacao<Modulo, Alterado>(d, MudancaSe(comValorSeguinte, seguinte));
        EXPECT_EQ(achados.toStdString(), comValorSeguinte ? comSeguinte : doAno);
        EXPECT_TRUE(d.contains(registro)) << d.toStdString();
    }
}

} // namespace licitacaoanoseguinte
