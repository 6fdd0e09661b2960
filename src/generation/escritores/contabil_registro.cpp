// What the accounting files of a layout year take (the year's reference tables and
// the journal's defaults) and their registration under the year.
#include "generation/escritores/contabil_comum.h"
#include "generation/escritores/contabil_movimentosdodiario.h"

#include "generation/framework/tabelareferencia.h"
#include "generation/framework/tipocarga.h"

using contabil::ArquivoDiario;
using contabil::ArquivoMovimento;
using contabil::ArquivoSaldo;

const QStringList& CargasRenumeradasPadrao()
{
    static const QStringList cargas = {TiposCarga::CargaInicial, TiposCarga::Encerramento};
    return cargas;
}

const QStringList& EventosEncerramentoPadrao()
{
    static const QStringList eventos = {QStringLiteral("8.13-22"), QStringLiteral("8.13-23"), QStringLiteral("8.13-24")};
    return eventos;
}

TParametrosContabil ParametrosContabilDoAno(int ano)
{
    TParametrosContabil p;
    p.tabelaEspecificacaoReceita = TabelasAplic::EspecificacaoReceita(ano);
    p.tituloEspecificacaoReceita = TabelasAplic::TituloEspecificacaoReceita(ano);
    p.tabelaElenco = TabelasAplic::Elenco(ano);
    p.tituloElenco = TabelasAplic::TituloElenco(ano);
    p.exercicioElenco = QString::number(ano);
    return p;
}

void RegistrarEscritoresContabil(TRegistroEscritores& registro, const TParametrosContabil& parametros)
{
    // The journal's and the movements' descriptions keep the steps of one file: made afresh for each.
    // The journal keeps its lines for the movements of its run.
    registro.Registrar(ArquivoDiario, [parametros](TServicosEscrita&) {
        TDescricaoArquivo d = DescricaoDiario(parametros);
        contabil::AcompanharLinhasDoDiario(d);
        return d;
    });
    registro.Registrar(ArquivoMovimento,
                       [parametros](TServicosEscrita&) { return DescricaoMovimentoContaContabil(parametros); });
    registro.Registrar(ArquivoSaldo, [parametros](TServicosEscrita&) { return DescricaoSaldoContaContabil(parametros); });
}
