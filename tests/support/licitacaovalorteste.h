#pragma once
// For the bid tests of a layout year that run one load with the year's value and again
// with part of it turned back (header-only; the libraries do not use it): the year's
// fixture of licitacaoteste.h with that run.
//
//   class Licitacao2022 : public licitacaoteste::FixtureValor<TAnoDoValor<Ano2022>> {
//   protected:
//       Licitacao2022() : FixtureValor(ORVEK_DADOS_TESTE("/licitacao2022/"), 2022, "10.03.2022") {}
//   };
#include "support/licitacaoteste.h"

#include <functional>

namespace licitacaoteste {

template <class Modulo>
class FixtureValor : public Fixture<Modulo>
{
protected:
    using Fixture<Modulo>::Fixture;

    // The load of `arquivos` into `subpasta` by the year's module, or, when `mudanca` is
    // set, by the year's module over its value with that change. The run must end well
    // (call it under ASSERT_NO_FATAL_FAILURE); the bids' sent marks are cleared after it.
    void rodarComValor(fbtest::RodadaGeracao& rodada, const QStringList& arquivos, const QString& subpasta,
                       const std::function<void(TAnoLayout&)>& mudanca)
    {
        using TAlterado = typename Fixture<Modulo>::Alterado;
        if (mudanca) {
            TAlterado::mudanca = mudanca;
            this->template rodar<TAlterado>(rodada, arquivos, subpasta);
            TAlterado::mudanca = nullptr;
        } else {
            this->rodar(rodada, arquivos, subpasta);
        }
        ASSERT_TRUE(rodada.resultado);
        this->executar(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = NULL"));
    }
};

} // namespace licitacaoteste
