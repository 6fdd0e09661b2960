// The budget files of a layout year and their registration under the year; the
// revenue forecast and targets register with their own family (receita.h).
#include "generation/escritores/orcamento.h"

#include "generation/escritores/comum.h"

void RegistrarEscritoresOrcamento(TRegistroEscritores& registro, const TParametrosOrcamento& parametros)
{
    registro.Registrar(QStringLiteral("PROGRAMA_CATEGORIA_ECONOMICA"), [parametros](TServicosEscrita& m) {
        return EscritorProgramaCategoriaEconomica(m.Rodada(), parametros);
    });
    registro.Registrar(QStringLiteral("TRANSFERENCIA_FINANCEIRA_PRVST"),
                       [](TServicosEscrita& m) { return EscritorTransferenciaFinanceiraPrvst(m.Rodada()); });
    registro.Registrar(QStringLiteral("LOA"),
                       [parametros](TServicosEscrita& m) { return EscritorLoa(m.Rodada(), parametros); });
    registro.Registrar(QStringLiteral("LOA_UG_DETALHE"), [parametros](TServicosEscrita& m) -> TDescricaoArquivo {
        // A council's run sends no breakdown (unless the year lists it there too): no
        // file, not even an empty one, and none of an earlier run left in the folder to
        // pass for this run's.
        if (!parametros.loaUgDetalheNaCamara
            && DescricaoTipoEntidade(m, m.Rodada().entidadeTexto) == QLatin1String("CAMARA MUNICIPAL"))
            return DescricaoSemLugarNaRodada(QStringLiteral("LOA_UG_DETALHE"));
        return EscritorLoaUgDetalhe(m.Rodada(), parametros);
    });
    registro.Registrar(QStringLiteral("LRF_ESTIMATIVA_IMPACTO"),
                       [parametros](TServicosEscrita& m) { return EscritorLrfEstimativaImpacto(m.Rodada(), parametros); });
    registro.Registrar(QStringLiteral("DOTACAO"),
                       [parametros](TServicosEscrita& m) { return EscritorDotacao(m.Rodada(), parametros); });
    registro.Registrar(QStringLiteral("PRODUTO_UNIDADE_MEDIDA"),
                       [parametros](TServicosEscrita& m) { return EscritorProdutoUnidadeMedida(m.Rodada(), parametros); });
    registro.Registrar(QStringLiteral("ALTERACAO_LOA"),
                       [parametros](TServicosEscrita& m) { return EscritorAlteracaoLoa(m.Rodada(), parametros); });
    registro.Registrar(QStringLiteral("LRF_CRONOGRAMA_DESEMBOLSO"),
                       [parametros](TServicosEscrita& m) { return EscritorLrfCronogramaDesembolso(m.Rodada(), parametros); });
}
