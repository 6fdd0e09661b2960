#pragma once
// For the planning tests of a layout year on a real database (header-only; the libraries
// do not use it): a load as a request, and the run over the year's fixture
// (testdata/plano<year>/plano.sql, a case's changes applied on top) as entity 1 of
// partition 3 (or the request's entity), by the year's module or by the module over the
// year's value with one change.
//
//   class Rodada : public planoteste::Rodada<TDmArqs_2022> {
//   public:
//       explicit Rodada(const QStringList& mudancas = {})
//           : planoteste::Rodada<TDmArqs_2022>(ORVEK_DADOS_TESTE("/plano2022/"), 2022, mudancas) {}
//   };
#include "support/moduloalteradoteste.h"
#include "support/rodadagabarito.h"
#include "generation/framework/tipocarga.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace planoteste {

struct Pedido {
    QString tipo;
    const char* mes;
    QStringList arquivos;
    const char* entidade = "1";
};

inline Pedido planejamento(const QStringList& arquivos)
{
    return {TiposCarga::PecasPlanejamento, "00", arquivos};
}

inline Pedido mensal(const char* mes, const QStringList& arquivos)
{
    return {TiposCarga::CargaMensal, mes, arquivos};
}

// A fresh database with the fixture of `pasta` (".../plano<year>/") and the case's changes.
template <class ModuloAno>
class Rodada : public fbtest::RodadaGabarito {
public:
    // The year's module with one change of its value.
    using Alterado = TModuloAlteradoTeste<&ModuloAno::Ano>;

    Rodada(const QString& pasta, int ano, const QStringList& mudancas)
        : RodadaGabarito(pasta + QStringLiteral("plano.sql"), pasta, ano, mudancas)
    {
    }

    template <class Modulo = ModuloAno>
    void rodar(const Pedido& pedido)
    {
        RodadaGabarito::rodar<Modulo>(pedido.tipo, pedido.mes, pedido.arquivos, QString(),
                                      QString::fromLatin1(pedido.entidade));
    }

    // The request by the year's module over its value changed by `troca`.
    void rodarTrocado(const Pedido& pedido, const std::function<void(TAnoLayout&)>& troca)
    {
        Alterado::mudanca = troca;
        rodar<Alterado>(pedido);
        Alterado::mudanca = nullptr;
    }
};

} // namespace planoteste
