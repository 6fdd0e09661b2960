/*
 * Gives the 2026 exercise its own values on top of the shared module: a policy, a table of the
 * files each load type carries, and the registration of the writers that produce those files. On
 * construction the policy and the table go to the TDmArqs base first, and the writer families are
 * then entered in a registry under the year 2026. The table names files by tag only, so a tag
 * added there also needs a writer from one of the registered families, unless it is a placeholder.
 * Policy and table are each built once, on first use, and shared by later callers as constants.
 */
#include "generation/y2026/dmarqs2026.h"

#include "generation/escritores/adiantamento.h"
#include "generation/escritores/atos.h"
#include "generation/escritores/bancos.h"
#include "generation/escritores/cadastro.h"
#include "generation/escritores/conselhos.h"
#include "generation/escritores/contabil.h"
#include "generation/escritores/contratos.h"
#include "generation/escritores/diaria.h"
#include "generation/escritores/prestacao.h"
#include "generation/escritores/dividas.h"
#include "generation/escritores/empenho.h"
#include "generation/escritores/encerramento.h"
#include "generation/escritores/estruturaorcamento.h"
#include "generation/escritores/licitacao.h"
#include "generation/escritores/orcamento.h"
#include "generation/escritores/patrimonio.h"
#include "generation/escritores/planejamento.h"
#include "generation/escritores/planoestrategico.h"
#include "generation/escritores/previdencia.h"
#include "generation/framework/tipocarga.h"

#include <QSet>

// Both functions run while the base is still being built, so they must not read anything of this
// object. They can be called this early because each returns a reference to a static local, which
// also outlives the module. The writers have to wait for the body, when the base is complete.
TDmArqs_2026::TDmArqs_2026(const TAmbienteGeracao& ambiente, QObject* owner)
    : TDmArqs(Politica2026(), Despacho2026(), ambiente, owner)
{
    // A registry given in the environment takes precedence, and a null pointer falls back to the
    // global one. The choice yields the registry itself and not a copy, so the entries stay
    // visible to whoever owns it. This runs on each construction, so two modules built on the same
    // registry register the same families twice.
    RegistrarEscritores(ambiente.registro ? *ambiente.registro : TRegistroEscritores::Global());
}

const TPoliticaAno& TDmArqs_2026::Politica2026()
{
    // The lambda is called on the spot so that the policy can be filled field by field and still
    // be a constant. C++ runs this initialisation once, even when several threads arrive together.
    static const TPoliticaAno politica = [] {
        // Fields of the policy that are not assigned below keep whatever the type itself gives
        // them, so a field added to TPoliticaAno needs a look here.
        TPoliticaAno p;
        p.ano = 2026;
        // Held as a function pointer, so the base can work out a load's dates without knowing the
        // year's rule. For month 02 of 2026 the window ends on 28.02.2026.
        p.janelaDatas = &MontarJanelaDatas;
        // The two minimum years are kept apart on purpose of value: this one is 2026 and the next
        // is 2025. They are text, not numbers like ano, so a change of year has to touch each of
        // them separately.
        p.anoMinimoDbAnexos = QStringLiteral("2026");
        p.anoMinimoFluxo = QStringLiteral("2025");
        p.filtraParticao = true;
        return p;
    }();
    // The reference stays valid until the program ends, so callers may keep it without copying.
    return politica;
}

// Enters every writer family for the year. Each call carries the literal 2026, which must agree
// with the policy's ano, since nothing here derives one from the other. No load type is passed: a
// family is registered once even when its files appear in several loads, as CADASTRO_GERAL does.
void TDmArqs_2026::RegistrarEscritores(TRegistroEscritores& registro)
{
    // The writers of the 2026 files register here as they are written.
    TParametrosEstruturaOrcamento estrutura;
    // Must be set before the call below receives the struct. It has to name the same plan as
    // anosPlano further down, whose first entry is this year and whose last is 2026 + 3 = 2029.
    estrutura.anoInicialPpa = 2026; // the plan 2026-2029
    RegistrarEscritoresEstruturaOrcamento(registro, 2026, estrutura);
    // The accounting parameters are obtained from a function of the year, so the year appears
    // twice in this call and both must change together.
    RegistrarEscritoresContabil(registro, 2026, ParametrosContabilDoAno(2026));
    // A default-built struct: 2026 sets nothing of its own for this family.
    RegistrarEscritoresEmpenho(registro, 2026, TParametrosEmpenho());
    // Families without a parameter struct, like this one, take just the registry and the year.
    RegistrarEscritoresAtos(registro, 2026);
    RegistrarEscritoresContratos(registro, 2026);
    TParametrosPlanejamento planejamento;
    // The four years of the plan as text, in ascending order. The list is filled before the three
    // families that use it are registered; moved below them, they would receive an empty list.
    planejamento.anosPlano = {QStringLiteral("2026"), QStringLiteral("2027"), QStringLiteral("2028"),
                              QStringLiteral("2029")};
    RegistrarEscritoresPlanejamento(registro, 2026, planejamento);
    // Receives the same struct as the planning family, so the plan's files and the strategic
    // plan's files cover the same four years.
    RegistrarEscritoresPlanoEstrategico(registro, 2026, planejamento);
    RegistrarEscritoresPrevidencia(registro, 2026);
    // Reuses the plan's years instead of listing them again. The braces fill TParametrosOrcamento
    // by position, so a member placed ahead of the years would change what this list is assigned
    // to.
    RegistrarEscritoresOrcamento(registro, 2026, TParametrosOrcamento{planejamento.anosPlano});
    RegistrarEscritoresBancos(registro, 2026);
    RegistrarEscritoresDividas(registro, 2026);
    RegistrarEscritoresLicitacao(registro, 2026);
    RegistrarEscritoresCadastro(registro, 2026);
    RegistrarEscritoresConselhos(registro, 2026);
    RegistrarEscritoresPatrimonio(registro, 2026);
    RegistrarEscritoresAdiantamento(registro, 2026);
    RegistrarEscritoresDiaria(registro, 2026);
    RegistrarEscritoresPrestacao(registro, 2026);
    RegistrarEscritoresEncerramento(registro, 2026);
}

// Maps the text of a load type to the files it carries. The key must match TTipoCarga's texto
// letter by letter, accents included, because the lookup is by that text. Each tag, joined to the
// load's prefix, must also be a known selection flag: DIVIDA_PUBLICA under the prefix "Ini-" needs
// "Ini-DIVIDA_PUBLICA". A tag may stand in several loads, with one flag for each.
const TTabelaDespacho& TDmArqs_2026::Despacho2026()
{
    // The order inside a list is the order of the run, whatever order the files were selected in:
    // with UNIDADE_ORCAMENTARIA requested before PROGRAMA, the planning run still lists PROGRAMA
    // first, as here. Entries made with marcador are placeholders that keep a file's position and
    // selection flag; there are six such tags, and PESSOAL stands in three loads. Adding or
    // removing an entry changes the counts the year's test expects, for example 36 for planning
    // and 21 for the initial load.
    static const TTabelaDespacho tabela = {
    {QStringLiteral("PEÇAS DE PLANEJAMENTO"), {
        escritor("DOCUMENTO_DIVERSO"),
        escritor("DOTACAO"),
        escritor("INICIATIVA_PROJETO_ATIVIDADE"),
        escritor("LANCAMENTO_CONTABIL_DIARIO_TCE"),
        escritor("LDO"),
        escritor("LDO_AMF_META_FISCAL"),
        escritor("LDO_AMF_RENUNCIA_REC_AUMEN_DES"),
        escritor("LDO_AMF_COMPENSACAO"),
        escritor("LDO_ARF_PASSIVO_RISCOS"),
        escritor("LEI"),
        escritor("LEI_ALTERADA"),
        escritor("LOA"),
        escritor("LOA_UG_DETALHE"),
        escritor("LRF_ESTIMATIVA_IMPACTO"),
        escritor("MOVIMENTO_CONTA_CONTABIL_ZOVEV"),
        escritor("ORGAO"),
        escritor("ORGAO_TIPO"),
        marcador("PESSOAL"),
        escritor("PLANO_ESTRAT_INDIC_ACOMPANHAM"),
        escritor("PLANO_ESTRAT_INDIC_INIC"),
        escritor("PLANO_ESTRATEGICO_META"),
        escritor("PLANO_ESTRAT_META_ACOMPANHAM"),
        escritor("PLANO_ESTRAT_OBJET_ACOMPANHAM"),
        escritor("PLANO_ESTRAT_OBJET_ORGAO"),
        escritor("PLANO_ESTRATEGICO_INDICADOR"),
        escritor("PLANO_ESTRATEGICO_INICIATIVA"),
        escritor("PLANO_ESTRATEGICO_OBJETIVO"),
        escritor("PLANO_ESTRATEGICO_PPA"),
        escritor("PPA"),
        escritor("PREVISAO_RECEITA"),
        escritor("PRODUTO_UNIDADE_MEDIDA"),
        escritor("PROGRAMA"),
        escritor("PROGRAMA_CATEGORIA_ECONOMICA"),
        escritor("PROJETO_ATIVIDADE"),
        escritor("TRANSFERENCIA_FINANCEIRA_PRVST"),
        escritor("UNIDADE_ORCAMENTARIA"),
    }},
    {QStringLiteral("CARGA INICIAL"), {
        escritor("AGENCIA"),
        escritor("CADASTRO_GERAL"),
        escritor("CONCILIACAO_BANCARIA"),
        escritor("CONTA_BANCARIA"),
        escritor("DIVIDA_PUBLICA"),
        escritor("DIVIDA_PUBLICA_SALDO"),
        escritor("DOCUMENTO_DIVERSO"),
        escritor("INSCRICAO_DIV_ATIVA_NAO_TRIBUT"),
        escritor("INSCRICAO_DIV_ATIVA_TRIBUT"),
        escritor("INSCRICAO_RESTO_PAGAR"),
        escritor("LANCAMENTO_CONTABIL_DIARIO_TCE"),
        escritor("LEI"),
        escritor("MOVIMENTO_CONTA_CONTABIL_ZOVEV"),
        escritor("RPPS_CONTRIB_PREVID_ATUAL_MULT"),
        escritor("RPPS_DESPESAS_ADMINISTRATIVAS"),
        escritor("RPPS_INVESTIMENTO_RENTABILIDAD"),
        escritor("RPPS_INVESTIMENTO_RENTABTOTAL"),
        escritor("RPPS_LIMITE_TAXA_ADMINISTRACAO"),
        escritor("RPPS_POLITICA_ANUAL_INVEST"),
        escritor("RPPS_RESERVAS_CONSTITUIDAS"),
        escritor("RPPS_RN122020_DA_FOLHAPAGAMENTO"),
    }},
    {QStringLiteral("CARGA MENSAL"), {
        escritor("AGENCIA"),
        escritor("ALTERACAO_LDO"),
        escritor("ALTERACAO_LOA"),
        escritor("ALTERACAO_PPA"),
        escritor("ANULACAO_EMPENHO"),
        escritor("ANULACAO_ESTORNO_DESC_LIQ_PAGO"),
        escritor("ANULACAO_ESTORNO_DESC_LIQUIDAD"),
        escritor("ANULACAO_LIQUIDACAO_EMPENHO"),
        escritor("ANULACAO_PAGAMENTO_EMPENHO"),
        escritor("EMPENHO"),
        escritor("CADASTRO_GERAL"),
        escritor("CONCILIACAO_BANCARIA"),
        escritor("CONTA_BANCARIA"),
        escritor("CONTA_BANCARIA_INAT_DOCUMENTO"),
        escritor("CONTA_BANCARIA_INATIVA"),
        escritor("CONTA_BANCARIA_REATIVADA"),
        escritor("DECRETO"),
        escritor("DESCONTO_LIQUIDADO"),
        escritor("DESCONTO_LIQUIDADO_PAGO"),
        marcador("DESCONTO_RECIBO_PAGTO"),
        escritor("DESCONTO_RECIBO_PAGTO_EVENTUAL"),
        escritor("DIVIDA_PUBLICA"),
        escritor("DIVIDA_PUBLICA_SALDO"),
        escritor("DOTACAO"),
        escritor("EMPENHO_OBRA_PROJETO"),
        escritor("EXECUCAO_DIV_ATIVA_NAO_TRIBUT"),
        escritor("EXECUCAO_DIV_ATIVA_TRIBUTARIA"),
        escritor("INICIATIVA_PROJETO_ATIVIDADE"),
        escritor("INSCRICAO_DIV_ATIVA_NAO_TRIBUT"),
        escritor("INSCRICAO_DIV_ATIVA_TRIBUT"),
        escritor("INSCRICAO_RESTO_PAGAR"),
        escritor("ITEM_LIQUIDACAO_EMPENHO"),
        escritor("ITEM_LIQUIDACAO_PROC_LICIT"),
        escritor("ITEM_RESTO_PAGAR_NAO_PROCESSAD"),
        escritor("LANCAMENTO_CONTABIL_DIARIO_TCE"),
        escritor("LDO"),
        escritor("LEI"),
        escritor("LEI_ALTERADA"),
        escritor("LIQUIDACAO_EMPENHO"),
        escritor("LRF_CRONOGRAMA_DESEMBOLSO"),
        escritor("LRF_ESTIMATIVA_IMPACTO"),
        escritor("LRF_META_ARRECADACAO"),
        escritor("MOVIMENTO_CONTA_CONTABIL_ZOVEV"),
        escritor("MOVIMENTO_DIVIDA_PUBLICA"),
        escritor("MOVIMENTO_RESTO_PAGAR"),
        escritor("NOTA_FISCAL"),
        escritor("ORGAO"),
        escritor("ORGAO_TIPO"),
        escritor("PAGAMENTO_EMPENHO"),
        escritor("PAGAMENTO_EMPENHO_DOCUMENTO"),
        escritor("PAGAMENTO_EMPENHO_LIQUIDACAO"),
        marcador("PESSOAL"),
        escritor("PLANO_ESTRAT_INDIC_ACOMPANHAM"),
        escritor("PLANO_ESTRAT_INDIC_INIC"),
        escritor("PLANO_ESTRATEGICO_META"),
        escritor("PLANO_ESTRAT_META_ACOMPANHAM"),
        escritor("PLANO_ESTRAT_OBJET_ACOMPANHAM"),
        escritor("PLANO_ESTRAT_OBJET_ORGAO"),
        escritor("PLANO_ESTRATEGICO_INDICADOR"),
        escritor("PLANO_ESTRATEGICO_INICIATIVA"),
        escritor("PLANO_ESTRATEGICO_OBJETIVO"),
        escritor("PPA"),
        escritor("PPA_EXECUCAO"),
        marcador("PREVIDENCIA_SEGURADO_CONTRIB"),
        escritor("PREVISAO_RECEITA"),
        escritor("PROCESSO_LICITATORIO_LIMITES"),
        escritor("PRODUTO_UNIDADE_MEDIDA"),
        escritor("PROGRAMA"),
        escritor("PROGRAMA_CATEGORIA_ECONOMICA"),
        escritor("PROJETO_ATIVIDADE"),
        marcador("RECIBO_PAGTO"),
        escritor("RECIBO_PAGTO_EVENTUAL"),
        escritor("RPPS_CONTRIB_PREVID_ATUAL_MULT"),
        escritor("RPPS_CONTRIB_PREVID_DEVID_ANUL"),
        escritor("RPPS_CONTRIB_PREVID_DEVIDO"),
        escritor("RPPS_CONTRIB_PREVID_PAGO"),
        escritor("RPPS_DESPESAS_ADMINISTRATIVAS"),
        escritor("RPPS_INVESTIMENTO"),
        escritor("RPPS_INVESTIMENTO_DOCUMENTO"),
        escritor("RPPS_INVESTIMENTO_MOVIMENTACAO"),
        escritor("RPPS_INVESTIMENTO_RENTABTOTAL"),
        escritor("RPPS_PARCELAMENTO"),
        escritor("RPPS_PARCELAMENTO_ANULACAO"),
        escritor("RPPS_PARCELAMENTO_MOVIMENTACAO"),
        escritor("RPPS_POLITICA_ANUAL_INVEST"),
        escritor("RPPS_REL_AVALIACAO_INVEST"),
        escritor("RPPS_RESPONSAVEL_INVESTIMENTO"),
        escritor("RPPS_TITULOS_PUBL_CUSTODIANTE"),
        escritor("RPPS_TITULOS_PUBL_DOCUMENTO"),
        escritor("RPPS_TITULOS_PUBL_MOVIMENTACAO"),
        escritor("RPPS_TITULOS_PUBLICOS"),
        escritor("SALDO_CONTA_CONTABIL_ZOVEV"),
        escritor("UNIDADE_ORCAMENTARIA"),
        escritor("RPPS_APORTE_PERIODICO_INSCRIC"),
        escritor("RPPS_APORTE_PERIODICO_PGTO"),
        escritor("RPPS_RESULTADO_ATUARIAL"),
        escritor("DOCUMENTO_DIVERSO"),
        escritor("DOCUMENTO_DIVERSO_PUBLICACAO"),
    }},
    {QStringLiteral("CARGA ESPECIAL DO PPA"), {
        escritor("DOCUMENTO_DIVERSO"),
    }},
    {QStringLiteral("CARGA ESPECIAL DA LDO"), {
        escritor("DOCUMENTO_DIVERSO"),
    }},
    {QStringLiteral("CARGA ESPECIAL DA LOA"), {
        escritor("DOCUMENTO_DIVERSO"),
    }},
    {QStringLiteral("CARGA ESPECIAL DE DADIRE DE GOVERNO"), {
        escritor("DOCUMENTO_DIVERSO"),
    }},
    {QStringLiteral("DECRETO LEGISLATIVO"), {
        escritor("DECRETO_LEGISLATIVO"),
        escritor("DOCUMENTO_DIVERSO"),
    }},
    {QStringLiteral("CARGA DE ENVIO IMEDIATO"), {
        escritor("CADASTRO_GERAL"),
        escritor("CADASTRO_GERAL_SOCIO"),
        escritor("CANCELAMENTO_ITEM_PROC_LICIT"),
        escritor("CANCELAMENTO_PROC_LICIT_LOTE"),
        escritor("COMISSAO_PROC_LICIT"),
        escritor("CONVIDADO_PROC_LICIT"),
        escritor("MEMBRO_COMISSAO_PROC_LICIT"),
        escritor("ORGAO"),
        escritor("ORGAO_TIPO"),
        escritor("PARTICIP_ATA_REG_PRECO_ITEM"),
        escritor("PROCESSO_LICITATORIO"),
        escritor("PARTICIPANTE_PROC_LICIT"),
        escritor("PARTICIPACAO_PROC_LICIT_ITEM"),
        escritor("PARTICIPACAO_PROC_LICIT_LOTE"),
        escritor("PARTICIPANTE_PROC_LICIT_CERTID"),
        escritor("PROC_LICIT_ABERTURA_RETIFIC"),
        escritor("PROC_LICIT_ATA_REG_PRECO_ITEM"),
        escritor("PROC_LICIT_ATA_REGISTRO_PRECO"),
        escritor("PROC_LICIT_FORNECEDOR_COTACAO"),
        escritor("PROC_LICIT_LOTE"),
        escritor("PROC_LICIT_LOTE_ITEM_HOMOLOG"),
        escritor("PROC_LICIT_ORGAO_DEMANDANTE"),
        escritor("PROC_LICIT_PLANEJAMENTO"),
        escritor("PROC_LICIT_PLANEJAMENTO_DOCUMENTO"),
        escritor("PROC_LICIT_PLANEJAMENTO_SITUACAO"),
        escritor("PROCESSO_LICITATORIO_SITUACAO"),
        escritor("PROCESSO_LICITATORIO_DOCUMENTO"),
        escritor("PROCESSO_LICITATORIO_DOTACAO"),
        escritor("SUBCONTRATACAO_PROC_LICIT"),
        escritor("ITEM_PROC_LICIT_ADESAO"),
        escritor("ITEM_PROC_LICIT"),
        escritor("ITEM_PROC_LICIT_SITUACAO"),
    }},
    {QStringLiteral("CONTRATO E CONVENIO"), {
        escritor("AGENCIA"),
        escritor("CADASTRO_GERAL"),
        escritor("CONTA_BANCARIA"),
        escritor("CONTRATADO"),
        escritor("CONTRATO"),
        escritor("CONTRATO_ACOMPANHAMENTO"),
        escritor("CONTRATO_APOSTILAMENTO"),
        escritor("CONTRATO_DOTACAO"),
        escritor("CONTRATO_EMPENHO"),
        escritor("CONTRATO_FISCAL"),
        escritor("CONVENIO"),
        escritor("LEI"),
        escritor("LEI_ALTERADA"),
        escritor("PARALISACAO_RESCISAO_CONTRATO"),
        escritor("PARTICIPANTE_CONVENIO"),
        escritor("PUBLICACAO_CONTRATO"),
        escritor("PUBLICACAO_CONVENIO"),
        escritor("RESCISAO_CONVENIO"),
    }},
    {QStringLiteral("PATRIMONIO"), {
        escritor("ADIANTAMENTO"),
        escritor("ANULACAO_ESTORNO_DIARIA"),
        escritor("CADASTRO_GERAL"),
        marcador("CARGO_FUNCAO_PESSOAL_DIARIA"),
        marcador("CARGO_FUNCAO_PESSOAL_UG"),
        escritor("CONSELHO_MUNICIPAL"),
        escritor("DECRETO"),
        escritor("DEVOLUCAO_ADIANTAMENTO"),
        escritor("DIARIA"),
        escritor("DOCUMENTO_DIVERSO"),
        escritor("DOCUMENTO_DIVERSO_PUBLICACAO"),
        escritor("LEI"),
        escritor("MEMBRO_CONSELHO_MUNICIPAL"),
        marcador("PESSOAL"),
        escritor("PRESTACAO_ZIDUZE_ADIANT_DOC"),
        escritor("PRESTACAO_ZIDUZE_ADIANTAMENTO"),
        escritor("PRESTACAO_ZIDUZE_DIARIA"),
        escritor("RELACAO_BENS_MOVIMENTACAO"),
        escritor("RELACAO_BENS_PATRIMONIAIS"),
        escritor("REUNIAO_CONSELHO_MUNICIPAL"),
        escritor("SOLICITACAO"),
    }},
    {QStringLiteral("ENCERRAMENTO"), {
        escritor("DOCUMENTO_DIVERSO"),
        escritor("DOCUMENTO_DIVERSO_PUBLICACAO"),
        escritor("LANCAMENTO_CONTABIL_DIARIO_TCE"),
        escritor("MOVIMENTO_CONTA_CONTABIL_ZOVEV"),
        escritor("SALDO_CONTA_CONTABIL_ZOVEV"),
        escritor("DEMONSTRATIVO_COMPLEMENTAR_INVESTIMENTOS"),
        escritor("RPPS_RN122020_ALIQUOTASCONTRIBPREVID"),
        escritor("RPPS_RN122020_APORTESPREVISTOS"),
        escritor("RPPS_RN122020_APORTESREALIZADOS"),
        escritor("RPPS_RN122020_CAPITALIZACAORECURSOS"),
        escritor("RPPS_RN122020_CENSORECADPROVAVIDA"),
        escritor("RPPS_RN122020_CERTREGULARIDADEPREV"),
        escritor("RPPS_RN122020_COMPENSACAOPREV"),
        escritor("RPPS_RN122020_CONSULTORIA"),
        escritor("RPPS_RN122020_CONTABANCARIA"),
        escritor("RPPS_RN122020_CONTRIB_PREVIDENCIARIAS"),
        escritor("RPPS_RN122020_DEBITOSRPPS"),
        escritor("RPPS_RN122020_DECISOESTCE"),
        escritor("RPPS_RN122020_DESPESAS_ADMINISTRATIVAS"),
        escritor("RPPS_RN122020_LOTACIONOGRAMA"),
        escritor("RPPS_RN122020_MANIFESTACAO"),
        escritor("RPPS_RN122020_PARCELAMENTOSVIGENTES"),
        escritor("RPPS_RN122020_PARCELAMENTOSVIGENTESMOV"),
        escritor("RPPS_RN122020_PLANOFINANCEIRO"),
        escritor("RPPS_RN122020_PLANOPREVIDENCIARIO"),
        escritor("RPPS_RN122020_POLITICAINVESTIMENTO"),
        escritor("RPPS_RN122020_QUESTIONARIO"),
        escritor("RPPS_RN122020_RESULTADOS"),
    }},
    };
    // Hands out the one shared table, so it must stay unchanged after it is built; modules of this
    // year all read the same lists.
    return tabela;
}
