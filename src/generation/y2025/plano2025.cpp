#include "generation/y2025/grupos2025.h"

#include "generation/escritores/estruturaorcamento.h"
#include "generation/escritores/orcamento.h"
#include "generation/escritores/planejamento.h"
#include "generation/escritores/planoestrategico.h"
#include "generation/framework/registroescritores.h"

#include <QList>

// The plan files of 2025 read the plan module of the exercises before 2026
// (PPA_CADASTRO, PPA_PROGRAMA, PPA_ACOES, PPA_ACAOALT, the procedure
// PPA_LISTA_ACOES): the shared families with that plan source as a parameter.
void RegistrarPlano2025(TRegistroEscritores& familias, QStringList& tags)
{
    const QStringList anosPlano = {QStringLiteral("2022"), QStringLiteral("2023"), QStringLiteral("2024"),
                                   QStringLiteral("2025")};
    TParametrosEstruturaOrcamento estrutura;
    estrutura.anoInicialPpa = 2022;
    estrutura.planoPpaCadastro = true;
    TParametrosOrcamento orcamento{anosPlano};
    orcamento.planoPpaCadastro = true;
    TParametrosPlanejamento planejamento;
    planejamento.anosPlano = anosPlano;
    planejamento.planoPpaCadastro = true;

    // Each family registers all of its files; only these are taken from it here.
    const QList<QPair<QString, TEscritor>> escritores = {
        {QStringLiteral("PRODUTO_UNIDADE_MEDIDA"),
         [orcamento](TDmArqs& m) { GerarArquivoTabela(m, EscritorProdutoUnidadeMedida(m, orcamento)); }},
        {QStringLiteral("PROGRAMA"), [estrutura](TDmArqs& m) { GerarArquivoTabela(m, EscritorPrograma(m, estrutura)); }},
        {QStringLiteral("PROJETO_ATIVIDADE"),
         [estrutura](TDmArqs& m) { GerarArquivoTabela(m, EscritorProjetoAtividade(m, estrutura)); }},
        {QStringLiteral("PROGRAMA_CATEGORIA_ECONOMICA"),
         [orcamento](TDmArqs& m) { GerarArquivoTabela(m, EscritorProgramaCategoriaEconomica(m, orcamento)); }},
        {QStringLiteral("ALTERACAO_LDO"),
         [planejamento](TDmArqs& m) { GerarArquivoTabela(m, EscritorAlteracaoPlano(m, planejamento, false)); }},
        {QStringLiteral("ALTERACAO_PPA"),
         [planejamento](TDmArqs& m) { GerarArquivoTabela(m, EscritorAlteracaoPlano(m, planejamento, true)); }},
    };
    for (const auto& [tag, escritor] : escritores) {
        familias.Registrar(2025, tag, escritor);
        tags << tag;
    }

    // The strategic plan, its December follow-ups and the PPA execution (the
    // exchange file of the data-entry screen, the same in 2025 as in 2026).
    TRegistroEscritores estrategico;
    RegistrarEscritoresPlanoEstrategico(estrategico, 2025, planejamento);
    for (const char* tag : {"PLANO_ESTRATEGICO_PPA", "PLANO_ESTRATEGICO_OBJETIVO", "PLANO_ESTRAT_OBJET_ORGAO",
                            "PLANO_ESTRATEGICO_INICIATIVA", "INICIATIVA_PROJETO_ATIVIDADE", "PLANO_ESTRATEGICO_META",
                            "PLANO_ESTRATEGICO_INDICADOR", "PLANO_ESTRAT_INDIC_INIC", "PLANO_ESTRAT_META_ACOMPANHAM",
                            "PLANO_ESTRAT_OBJET_ACOMPANHAM", "PLANO_ESTRAT_INDIC_ACOMPANHAM", "PPA_EXECUCAO"}) {
        const QString nome = QString::fromLatin1(tag);
        const TEscritor* escritor = estrategico.Buscar(2025, nome);
        Q_ASSERT(escritor);
        if (escritor) {
            familias.Registrar(2025, nome, *escritor);
            tags << nome;
        }
    }
}
