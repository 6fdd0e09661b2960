#include "generation/y2022/dmarqs2022.h"

#include "generation/framework/progressogeracao.h"
#include "generation/y2023/dmarqs2023.h"

TDmArqs_2022::TDmArqs_2022(const TAmbienteGeracao& ambiente, QObject* owner)
    : TDmArqs(Ano().politica, Ano().despacho, ambiente, owner)
{
    RegistrarEscritores(ambiente.registro ? *ambiente.registro : TRegistroEscritores::Global());
}

// The 2023 value with what the 2022 layout does otherwise, one difference a line.
// The dispatch (and so the lists the form offers), the attachments from the BLOB
// columns, the law check, the plan register as the plan's source, the plan
// 2022-2025 and the placeholders are the 2023 ones; the reference tables are
// named by the layout year.
const TAnoLayout& TDmArqs_2022::Ano()
{
    static const TAnoLayout valor = [] {
        TAnoLayout v = TDmArqs_2023::Ano();

        // Year policy.
        TPoliticaAno& p = v.politica;
        p.ano = 2022;
        // A file with errors shows the error image in the form's list, as in the newer layouts.
        p.imagemErroLista = IProgressoGeracao::ImagemErro;
        // The layout joins a row to its parent by the parent's natural key (FICHA,
        // DECRETO, ...) within the partition, not by the surrogate FK_/PK_ link.
        p.juncoesPorChaveNatural = true;

        // Families.
        TParametrosFamilias& f = v.familias;
        // 2022 is the plan's first year: the goals' follow-up is PPA_METAS.ANO1.
        f.planoEstrategico.colunaMetaAcompanhamento = QStringLiteral("ANO1");

        // Expenditure (empenho).
        // EMPENHO in the 2022 order, ending with the MDE/ASPS type of the budget line.
        f.empenho.layoutEmpenho = LayoutEmpenho2022();
        // EMPENHO has no DES35 warning (a commitment without value is an error, as in 2024).
        f.empenho.achadoDes35 = false;
        // A direct purchase on ground 2 or flagged "N" sends no bid number or modality.
        f.empenho.semLicitacaoNaCompraDireta = true;
        // A liquidation whose document names neither invoice nor receipt is of type 4.
        f.empenho.tipoDocumentoHabilOutro = QStringLiteral("4");
        // INSCRICAO_RESTO_PAGAR ends with the MDE/ASPS type.
        f.empenho.layoutInscricaoRestoPagar = LayoutInscricaoRestoPagarMdeAsps();
        // ITEM_LIQUIDACAO_PROC_LICIT has no item sequence (a product's items add up), lists
        // the reversed items too and takes the batch from the bid lookup.
        f.empenho.layoutItemLiquidacaoProcLicit = LayoutItemLiquidacaoProcLicitSemSequencial();
        f.empenho.procLicitComEstornos = true;
        f.empenho.loteProcLicitPelaLicitacao = true;
        // A run over every entity reports every entity's withholdings paid over.
        f.empenho.retencoesDeTodasEntidades = true;
        return v;
    }();
    return valor;
}
