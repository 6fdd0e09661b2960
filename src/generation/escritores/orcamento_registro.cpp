// The budget files of a layout year and their registration under the year; the
// revenue forecast and targets register with their own family (receita.h).
#include "generation/escritores/orcamento.h"

#include "generation/escritores/comum.h"

void RegistrarEscritoresOrcamento(TRegistroEscritores& registro, int ano, const TParametrosOrcamento& parametros)
{
    registro.Registrar(ano, QStringLiteral("PROGRAMA_CATEGORIA_ECONOMICA"), [parametros](TDmArqs& m) {
        GerarArquivoTabela(m, EscritorProgramaCategoriaEconomica(m.Rodada(), parametros));
    });
    registro.Registrar(ano, QStringLiteral("TRANSFERENCIA_FINANCEIRA_PRVST"),
                       [](TDmArqs& m) { GerarArquivoTabela(m, EscritorTransferenciaFinanceiraPrvst(m.Rodada())); });
    registro.Registrar(ano, QStringLiteral("LOA"),
                       [parametros](TDmArqs& m) { GerarArquivoTabela(m, EscritorLoa(m.Rodada(), parametros)); });
    registro.Registrar(ano, QStringLiteral("LOA_UG_DETALHE"), [parametros](TDmArqs& m) {
        // A council's run sends no breakdown (unless the year lists it there too): no
        // file, not even an empty one, and none of an earlier run left in the folder to
        // pass for this run's.
        if (!parametros.loaUgDetalheNaCamara
            && DescricaoTipoEntidade(m, m.Rodada().entidadeTexto) == QLatin1String("CAMARA MUNICIPAL")) {
            SemArquivoNaRodada(m, QStringLiteral("LOA_UG_DETALHE"));
            return;
        }
        GerarArquivoTabela(m, EscritorLoaUgDetalhe(m.Rodada(), parametros));
    });
    registro.Registrar(ano, QStringLiteral("LRF_ESTIMATIVA_IMPACTO"), [parametros](TDmArqs& m) {
        GerarArquivoTabela(m, EscritorLrfEstimativaImpacto(m.Rodada(), parametros));
    });
    registro.Registrar(ano, QStringLiteral("DOTACAO"),
                       [parametros](TDmArqs& m) { GerarArquivoTabela(m, EscritorDotacao(m.Rodada(), parametros)); });
    registro.Registrar(ano, QStringLiteral("PRODUTO_UNIDADE_MEDIDA"), [parametros](TDmArqs& m) {
        GerarArquivoTabela(m, EscritorProdutoUnidadeMedida(m.Rodada(), parametros));
    });
    registro.Registrar(ano, QStringLiteral("ALTERACAO_LOA"),
                       [parametros](TDmArqs& m) { GerarArquivoTabela(m, EscritorAlteracaoLoa(m.Rodada(), parametros)); });
    registro.Registrar(ano, QStringLiteral("LRF_CRONOGRAMA_DESEMBOLSO"), [parametros](TDmArqs& m) {
        GerarArquivoTabela(m, EscritorLrfCronogramaDesembolso(m.Rodada(), parametros));
    });
}
