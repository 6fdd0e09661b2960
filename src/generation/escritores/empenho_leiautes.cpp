// The field lists of the commitment family's files, each as this program writes it
// now and, where a layout year writes it otherwise, the older lists derived from it.
#include "generation/escritores/empenho.h"

#include "generation/escritores/comum.h"

#include <iterator>

// ---- layouts ----------------------------------------------------------------------

const QList<PacketField>& LayoutEmpenho2026()
{
    // Built once, on the first call, and handed out by reference, so later calls get the same
    // unchangeable list. The older lists start from this one: 2025 is derived from it, 2022 from
    // 2025, and the list without EMP_MDE_ASPS from 2022. A field added, resized or moved here
    // therefore reaches them too. MLIC_Codigo, SELDE_Codigo and DESTREC_CODIGO serve as anchors
    // there, so renaming one means changing those derivations as well.
    static const QList<PacketField> c = Compor({CamposChaveEmpenho(),
                                                {CampoTexto("FN_Codigo", 2),
                                                 CampoTexto("SFN_Codigo", 3),
                                                 CampoTexto("PRG_Codigo", 4),
                                                 CampoTexto("PRAT_Numero", 5),
                                                 CampoTexto("CTEC_Codigo", 1),
                                                 CampoTexto("NDESP_Codigo", 1),
                                                 CampoTexto("MDAP_Codigo", 2),
                                                 CampoTexto("ELDE_Codigo", 2),
                                                 CampoTexto("SELDE_Codigo", 2),
                                                 CampoTexto("DRGRP_Codigo", 1),
                                                 CampoTexto("DRESP_Codigo", 3),
                                                 CampoTexto("DESTREC_CODIGO", 7),
                                                 CampoTexto("CG_Identificacao", 20),
                                                 CampoData("EMP_Data"),
                                                 CampoTexto("EMP_Descricao", 255),
                                                 CampoTexto("EMP_Tipo", 1),
                                                 CampoValor("EMP_Valor"),
                                                 CampoTexto("EMP_BenefAssistenciaSocial", 1),
                                                 CampoInteiro("EMP_InstrumentoContrato"),
                                                 CampoInteiro("EMP_TipoServicoEngenharia"),
                                                 CampoInteiro("EMP_TipoDespesaRPPS"),
                                                 CampoInteiro("EMP_FundamentoCompraDireta"),
                                                 CampoTexto("EMP_CompraDiretaProcesso", 1),
                                                 CampoTexto("PLIC_Numero", 16),
                                                 CampoTexto("MLIC_Codigo", 2),
                                                 CampoTexto("CONV_Numero", 16),
                                                 CampoTexto("CONV_NumAditivo", 16)}});
    return c;
}

// The 2025 layout: the consortium's number and type after the bid.
const QList<PacketField>& LayoutEmpenho2025()
{
    // With MLIC_Codigo as the anchor, the end of the list reads MLIC_Codigo, CONC_Numero,
    // CONC_Tipo, CONV_Numero, CONV_NumAditivo. The 2022 list moves both CONC fields by name, so it
    // has to start from this list and not from the 2026 one.
    static const QList<PacketField> c
        = TDerivacaoLeiaute(LayoutEmpenho2026())
              .InserirApos(QStringLiteral("MLIC_Codigo"), {CampoTexto("CONC_Numero", 16), CampoInteiro("CONC_Tipo")});
    return c;
}

// Reorders the 2025 list by a chain of moves and then adds one field. The fields before
// SELDE_Codigo keep their places.
const QList<PacketField>& LayoutEmpenho2022()
{
    // The lambda is called on the spot, so the several steps of the derivation run once, inside
    // the initialisation of the static list.
    static const QList<PacketField> c = [] {
        // From the sub-element on, each field just after the one before it in the 2022
        // order; the source fields stay last, followed by the MDE/ASPS type.
        static const char* const ordem[] = {"SELDE_Codigo",
                                            "EMP_BenefAssistenciaSocial",
                                            "EMP_Data",
                                            "EMP_Tipo",
                                            "EMP_Valor",
                                            "EMP_Descricao",
                                            "EMP_CompraDiretaProcesso",
                                            "CG_Identificacao",
                                            "PLIC_Numero",
                                            "MLIC_Codigo",
                                            "EMP_InstrumentoContrato",
                                            "CONC_Numero",
                                            "CONC_Tipo",
                                            "CONV_Numero",
                                            "CONV_NumAditivo",
                                            "EMP_TipoDespesaRPPS",
                                            "EMP_TipoServicoEngenharia",
                                            "EMP_FundamentoCompraDireta"};
        // The derivation starts from the 2025 list, which is const and stays as it is for its own
        // callers.
        TDerivacaoLeiaute d(LayoutEmpenho2025());
        // Starts at 1 because SELDE_Codigo, the first name, is the fixed anchor. The order must
        // run upwards: a field is placed behind its predecessor, which has to be in its final
        // place already. So EMP_BenefAssistenciaSocial goes after SELDE_Codigo, then EMP_Data
        // after EMP_BenefAssistenciaSocial, and so on for 17 moves. DRGRP_Codigo, DRESP_Codigo and
        // DESTREC_CODIGO are not in the table and end up behind the block, which is how the source
        // fields come last.
        for (size_t i = 1; i < std::size(ordem); ++i)
            d.MoverPara(QString::fromLatin1(ordem[i]), QString::fromLatin1(ordem[i - 1]));
        // After the moves DESTREC_CODIGO is the last field, so this puts EMP_MDE_ASPS at the end
        // of the list. The anchor is spelled as the 2026 list spells it; the lists of
        // LayoutInscricaoRestoPagar and its alphabetical variant write DESTREC_Codigo.
        d.InserirApos(QStringLiteral("DESTREC_CODIGO"), {CampoInteiro("EMP_MDE_ASPS")});
        return d.Leiaute();
    }();
    return c;
}

// The 2022 order without its last field, so this list ends at DESTREC_CODIGO. Changes to the 2022
// order carry over to it.
const QList<PacketField>& LayoutEmpenhoSemMdeAsps()
{
    static const QList<PacketField> c = TDerivacaoLeiaute(LayoutEmpenho2022()).Remover(QStringLiteral("EMP_MDE_ASPS"));
    return c;
}

// Builds one column of a SELECT list, named like the EMP_MDE_ASPS field of the layouts. The alias
// becomes part of the SQL text, so it must be an alias of the caller's own query whose table has
// TIPO_MSC and, with porFonte, FONCODIGO. The text ends without a comma or a blank; the caller
// adds what has to follow.
QString SqlMdeAsps(const QString& alias, bool porFonte)
{
    // The same alias replaces both %1 marks. The blank at the end separates this text from the
    // next WHEN or from ELSE.
    QString sql = QStringLiteral("CASE WHEN %1.TIPO_MSC = 'ED' THEN '1' WHEN %1.TIPO_MSC = 'SD' THEN '2' ").arg(alias);
    // A CASE takes its first true branch, so the source code counts only when TIPO_MSC is neither
    // 'ED' nor 'SD'. A row with TIPO_MSC 'ED' and FONCODIGO '02' gives '1', not '2'; with TIPO_MSC
    // null and FONCODIGO '02' it gives '2'.
    if (porFonte)
        sql += QStringLiteral("WHEN %1.FONCODIGO = '01' THEN '1' WHEN %1.FONCODIGO = '02' THEN '2' ").arg(alias);
    // A null or other value matches no WHEN and falls to '0', so the column is never null. The
    // result is text, while the layouts declare the field with CampoInteiro.
    return sql + QStringLiteral("ELSE '0' END AS EMP_MDE_ASPS");
}

// The commitment's key followed by the annulment's own fields. ANUL_CodigoMotivo and
// ANUL_NumProcessoTCE have no counterpart in the annulments of liquidations and payments.
const QList<PacketField>& LayoutAnulacaoEmpenho()
{
    static const QList<PacketField> c
        = Compor({CamposChaveEmpenho(),
                  {CampoTexto("ANUL_NumNotaAnulacao", 11), CampoData("ANUL_Data"), CampoValor("ANUL_Valor"),
                   CampoTexto("ANUL_Motivo", 120), CampoInteiro("ANUL_CodigoMotivo"), CampoTexto("ANUL_NumProcessoTCE", 14)}});
    return c;
}

// EMPOP_Tipo stands before the commitment's key, which is why the list is composed of three
// groups.
const QList<PacketField>& LayoutEmpenhoObraProjeto()
{
    static const QList<PacketField> c
        = Compor({{CampoInteiro("EMPOP_Tipo")}, CamposChaveEmpenho(), {CampoTexto("EMPOP_Codigo", 20)}});
    return c;
}

// Written out field by field because the organ and unit stand between EMP_Numero and LIQ_Numero,
// and the amendment comes before the agreement number, the reverse of the commitment list.
// escreverLiquidacao fills the row by these names, so a renamed field must be renamed there too.
// Both registrations are ten characters wide, the width to which that function pads them with
// zeros.
const QList<PacketField>& LayoutLiquidacaoEmpenho()
{
    static const QList<PacketField> c = {
        CampoTexto("EMP_Numero", 11),          CampoTexto("ORG_Codigo", 2),      CampoTexto("UNOR_Codigo", 3),
        CampoTexto("LIQ_Numero", 11),          CampoTexto("PESS_Matricula", 10), CampoData("LIQ_Data"),
        CampoData("LIQ_DataAtesto"),           CampoValor("LIQ_Valor"),          CampoTexto("PESS_MatriculaRespAtesto", 10),
        CampoTexto("CONV_NumAditivo", 16),     CampoTexto("CONV_Numero", 16),    CampoData("LIQ_DataExigibilidade"),
        CampoInteiro("LIQ_TipoDocumentoHabil")};
    return c;
}

// The writer does not fill this list alike for every row. When DELDE_Codigo is "00" it leaves
// ILIQ_Quantidade unset and writes "99" as the unit. ILIQ_TipoServicoEngenharia is set only for
// element 51 or for the pairs 3606, 3622, 3905, 3916 and 3921, and only when the work's type is
// not blank.
const QList<PacketField>& LayoutItemLiquidacaoEmpenho()
{
    static const QList<PacketField> c = Compor(
        {CamposChaveLiquidacao(),
         {CampoTexto("ELDE_Codigo", 2), CampoTexto("SELDE_Codigo", 2), CampoTexto("DELDE_Codigo", 2),
          CampoTexto("ILIQ_TipoLancamento", 1), CampoData("ILIQ_Data"), CampoValor("ILIQ_Quantidade", 13),
          CampoTexto("ILIQ_UnidadeMedida", 2), CampoValor("ILIQ_Valor"), CampoInteiro("ILIQ_TipoServicoEngenharia")}});
    return c;
}

// The list EscritorItemLiquidacaoProcLicit falls back on when its parameters bring none. ILIQ_Data
// precedes ILIQ_TipoLancamento here, the reverse of the plain item list. The unit value is
// computed from the total and the quantity: 10.00 over 3.0000 is written as 3.3333.
const QList<PacketField>& LayoutItemLiquidacaoProcLicit()
{
    static const QList<PacketField> c = Compor(
        {CamposChaveLiquidacao(),
         {CampoTexto("ELDE_Codigo", 2), CampoTexto("SELDE_Codigo", 2), CampoTexto("DELDE_Codigo", 2), CampoData("ILIQ_Data"),
          CampoTexto("ILIQ_TipoLancamento", 1), CampoInteiro("ILIQPLIC_NumSequencial"), CampoTexto("PLIC_Numero", 16),
          CampoTexto("MLIC_Codigo", 2), CampoInteiro("PLICLOTE_NumeroLote"), CampoInteiro("IPLIC_NumeroItem"),
          CampoTexto("TIPL_Codigo", 12), CampoInteiro("UNDFRN_Codigo"), CampoValor("ILIQPLIC_Quantidade", 15),
          CampoValor("ILIQPLIC_ValorUnitario", 19), CampoValor("ILIQPLIC_ValorTotal")}});
    return c;
}

// Dropping the field changes more than the columns: the writer looks for ILIQPLIC_NumSequencial in
// its list and, without it, selects a null in place of the item's sequence. Two items of one
// liquidation that agree in product, batch and the other grouped columns then become one row, so
// quantities 2 and 3 are written as 5.
const QList<PacketField>& LayoutItemLiquidacaoProcLicitSemSequencial()
{
    static const QList<PacketField> c
        = TDerivacaoLeiaute(LayoutItemLiquidacaoProcLicit()).Remover(QStringLiteral("ILIQPLIC_NumSequencial"));
    return c;
}

// LIQ_Numero in the key is the liquidation being annulled, and ANUL_NumNotaAnulacao the number of
// the annulment itself. The query cuts the reason to the 120 characters declared here, so the two
// limits have to change together.
const QList<PacketField>& LayoutAnulacaoLiquidacaoEmpenho()
{
    static const QList<PacketField> c = Compor({CamposChaveLiquidacao(),
                                                {CampoTexto("ANUL_NumNotaAnulacao", 11), CampoData("ANUL_Data"),
                                                 CampoValor("ANUL_Valor"), CampoTexto("ANUL_Motivo", 120)}});
    return c;
}

// The key fields are in an order of their own, both numbers before organ and unit, so the list is
// spelled out. TDBG_Outro holds 255 characters here but 50 in the discounts of receipts.
const QList<PacketField>& LayoutDescontoLiquidado()
{
    static const QList<PacketField> c
        = {CampoTexto("EMP_Numero", 11), CampoTexto("LIQ_Numero", 11), CampoTexto("ORG_Codigo", 2),
           CampoTexto("UNOR_Codigo", 3), CampoInteiro("TDBG_Codigo"),  CampoTexto("DLIQ_OrigemDesconto", 1),
           CampoValor("DLIQ_Valor"),     CampoTexto("TDBG_Outro", 255)};
    return c;
}

// Six identifying fields in alphabetical order, then the reason and the amount. They are the
// fields that open LayoutDescontoLiquidadoPago, in the same order.
const QList<PacketField>& LayoutAnulacaoEstornoDescLiquidad()
{
    static const QList<PacketField> c
        = {CampoTexto("DLIQ_OrigemDesconto", 1), CampoTexto("EMP_Numero", 11), CampoTexto("LIQ_Numero", 11),
           CampoTexto("ORG_Codigo", 2),          CampoInteiro("TDBG_Codigo"),  CampoTexto("UNOR_Codigo", 3),
           CampoTexto("AEDLIQ_Motivo", 255),     CampoValor("AEDLIQ_Valor")};
    return c;
}

// DLP_NumSequencial follows the six fields that identify the discount, and
// LayoutAnulacaoEstornoDescLiqPago repeats it to point at this row. The account at the end gives
// the agency before the bank, while the payment documents give the bank first.
const QList<PacketField>& LayoutDescontoLiquidadoPago()
{
    static const QList<PacketField> c = {CampoTexto("DLIQ_OrigemDesconto", 1),
                                         CampoTexto("EMP_Numero", 11),
                                         CampoTexto("LIQ_Numero", 11),
                                         CampoTexto("ORG_Codigo", 2),
                                         CampoInteiro("TDBG_Codigo"),
                                         CampoTexto("UNOR_Codigo", 3),
                                         CampoInteiro("DLP_NumSequencial"),
                                         CampoData("DLP_Data"),
                                         CampoTexto("DLP_ExercicioReferencia", 4),
                                         CampoTexto("DLP_MesReferencia", 2),
                                         CampoTexto("DLP_TipoDocumento", 1),
                                         CampoValor("DLP_Valor"),
                                         CampoTexto("AGN_Codigo", 10),
                                         CampoTexto("BCO_Codigo", 3),
                                         CampoTexto("CCBCO_Numero", 16),
                                         CampoTexto("CCBCO_Tipo", 1)};
    return c;
}

// DLP_NumSequencial stands second, in its alphabetical place, and not after the unit as in the
// list of paid discounts. The two lists therefore cannot share a common beginning.
const QList<PacketField>& LayoutAnulacaoEstornoDescLiqPago()
{
    static const QList<PacketField> c
        = {CampoTexto("DLIQ_OrigemDesconto", 1), CampoInteiro("DLP_NumSequencial"), CampoTexto("EMP_Numero", 11),
           CampoTexto("LIQ_Numero", 11),         CampoTexto("ORG_Codigo", 2),       CampoInteiro("TDBG_Codigo"),
           CampoTexto("UNOR_Codigo", 3),         CampoTexto("AEDLP_Motivo", 255),   CampoValor("AEDLP_Valor")};
    return c;
}

// The payment is identified by PGTO_Numero alone, with no commitment or liquidation key. The four
// ANUL fields have the order and widths of the liquidation annulments.
const QList<PacketField>& LayoutAnulacaoPagamentoEmpenho()
{
    static const QList<PacketField> c = {CampoTexto("PGTO_Numero", 16), CampoTexto("ANUL_NumNotaAnulacao", 11),
                                         CampoData("ANUL_Data"), CampoValor("ANUL_Valor"), CampoTexto("ANUL_Motivo", 120)};
    return c;
}

// Carries no commitment or liquidation; LayoutPagamentoEmpenhoLiquidacao ties the two together
// through PGTO_Numero. That number is 16 characters wide in every payment list here, and a
// different width in one of them could cut the number so that the rows no longer match.
const QList<PacketField>& LayoutPagamentoEmpenho()
{
    static const QList<PacketField> c = {CampoTexto("PGTO_Numero", 16), CampoData("PGTO_Data"), CampoValor("PGTO_Valor"),
                                         CampoTexto("CONV_Numero", 16), CampoTexto("CONV_NumAditivo", 16)};
    return c;
}

// Two bank accounts in one row: the plain names first, then the same four fields with the suffix
// Credor. The widths agree pair by pair (3, 10, 16 and 1), so a change to one account's field
// normally concerns its twin.
const QList<PacketField>& LayoutPagamentoEmpenhoDocumento()
{
    static const QList<PacketField> c = {CampoTexto("PGTODOC_NumDocumento", 20),
                                         CampoTexto("PGTODOC_TipoDocumento", 1),
                                         CampoTexto("PGTO_Numero", 16),
                                         CampoValor("PGTODOC_Valor"),
                                         CampoTexto("BCO_Codigo", 3),
                                         CampoTexto("AGN_Codigo", 10),
                                         CampoTexto("CCBCO_Numero", 16),
                                         CampoTexto("CCBCO_Tipo", 1),
                                         CampoTexto("BCO_CodigoCredor", 3),
                                         CampoTexto("AGN_CodigoCredor", 10),
                                         CampoTexto("CCBCO_NumeroCredor", 16),
                                         CampoTexto("CCBCO_TipoCredor", 1)};
    return c;
}

// Links a liquidation to a payment: the whole liquidation key comes first, then the payment
// number.
const QList<PacketField>& LayoutPagamentoEmpenhoLiquidacao()
{
    static const QList<PacketField> c
        = Compor({CamposChaveLiquidacao(), {CampoTexto("PGTO_Numero", 16), CampoTexto("PGTO_JustificativaForaOrdem", 255)}});
    return c;
}

// Some classification fields are written in capitals here (CTEC_CODIGO, NDESP_CODIGO, MDAP_CODIGO,
// ELDE_CODIGO) but not in the commitment list, and DESTREC_Codigo is the other way round. Fields
// are addressed by name, so take the spelling from this list when filling or deriving from it.
const QList<PacketField>& LayoutInscricaoRestoPagar()
{
    static const QList<PacketField> c = Compor(
        {CamposChaveEmpenho(),
         {CampoTexto("IRP_Tipo", 1), CampoTexto("CG_Identificacao", 20), CampoTexto("FN_Codigo", 2),
          CampoTexto("SFN_Codigo", 3), CampoTexto("CTEC_CODIGO", 1), CampoTexto("NDESP_CODIGO", 1),
          CampoTexto("MDAP_CODIGO", 2), CampoTexto("ELDE_CODIGO", 2), CampoTexto("SELDE_Codigo", 2),
          CampoTexto("DRGRP_Codigo", 1), CampoTexto("DRESP_Codigo", 3), CampoTexto("DESTREC_Codigo", 7),
          CampoData("IRP_Data"), CampoData("IRP_DataExigibilidade"), CampoValor("IRP_Valor"),
          CampoTexto("IRP_DescricaoEmpenho", 255), CampoTexto("CONV_Numero", 16), CampoTexto("CONV_NumAditivo", 16)}});
    return c;
}

// CONV_NumAditivo is the last field of the base list, so the new field closes this one. A field
// added to the end of the base would come after EMP_MDE_ASPS here, unless the anchor is changed as
// well.
const QList<PacketField>& LayoutInscricaoRestoPagarMdeAsps()
{
    static const QList<PacketField> c = TDerivacaoLeiaute(LayoutInscricaoRestoPagar())
                                            .InserirApos(QStringLiteral("CONV_NumAditivo"), {CampoInteiro("EMP_MDE_ASPS")});
    return c;
}

// Four identifying fields first, the rest in alphabetical order. It is not derived from
// LayoutInscricaoRestoPagar because the fields differ too: DESTREC_Codigo has 6 characters instead
// of 7, DRESP_Codigo 2 instead of 3, IRP_DataExigibilidade is text of 10 instead of a date,
// DESTREC_OUTRO and DRIDS_Codigo are added, and SELDE_Codigo is absent. A change to the other list
// has to be weighed here by hand.
const QList<PacketField>& LayoutInscricaoRestoPagarAlfabetica()
{
    static const QList<PacketField> c = {CampoTexto("EMP_Numero", 11),
                                         CampoTexto("IRP_Tipo", 1),
                                         CampoTexto("ORG_Codigo", 2),
                                         CampoTexto("UNOR_Codigo", 3),
                                         CampoTexto("CG_Identificacao", 20),
                                         CampoTexto("CONV_NumAditivo", 16),
                                         CampoTexto("CONV_Numero", 16),
                                         CampoTexto("CTEC_CODIGO", 1),
                                         CampoTexto("DESTREC_Codigo", 6),
                                         CampoTexto("DESTREC_OUTRO", 60),
                                         CampoTexto("DRESP_Codigo", 2),
                                         CampoTexto("DRGRP_Codigo", 1),
                                         CampoTexto("DRIDS_Codigo", 1),
                                         CampoTexto("ELDE_CODIGO", 2),
                                         CampoTexto("FN_Codigo", 2),
                                         CampoData("IRP_Data"),
                                         CampoTexto("IRP_DataExigibilidade", 10),
                                         CampoTexto("IRP_DescricaoEmpenho", 255),
                                         CampoValor("IRP_Valor"),
                                         CampoTexto("MDAP_CODIGO", 2),
                                         CampoTexto("NDESP_CODIGO", 1),
                                         CampoTexto("SFN_Codigo", 3)};
    return c;
}

// After the commitment's key come the same three fields as in LayoutMovimentoRestoPagar: type,
// date and kind of movement. IRP_Quantidade is a text field here, whereas the quantity of a
// liquidation item is declared with CampoValor.
const QList<PacketField>& LayoutItemRestoPagarNaoProcessad()
{
    static const QList<PacketField> c
        = Compor({CamposChaveEmpenho(),
                  {CampoTexto("IRP_Tipo", 1), CampoData("MOVRP_Data"), CampoInteiro("TMOVRP_ModalidadeMovimento"),
                   CampoTexto("ELDE_Codigo", 2), CampoTexto("SELDE_Codigo", 2), CampoTexto("DELDE_Codigo", 2),
                   CampoTexto("IRP_Quantidade", 13), CampoTexto("IRP_UnidadeMedida", 2), CampoValor("IRP_Valor")}});
    return c;
}

// The three fields after the key repeat those of LayoutItemRestoPagarNaoProcessad, so their names
// and sizes should stay alike in both.
const QList<PacketField>& LayoutMovimentoRestoPagar()
{
    static const QList<PacketField> c = Compor(
        {CamposChaveEmpenho(),
         {CampoTexto("IRP_Tipo", 1), CampoData("MOVRP_Data"), CampoInteiro("TMOVRP_ModalidadeMovimento"),
          CampoValor("MOVRP_Valor"), CampoTexto("MOVRP_MotivoCancelamento", 120),
          CampoTexto("MOVRP_JustificativaForaOrdem", 255), CampoTexto("LEI_Numero", 10), CampoTexto("DECR_Numero", 10)}});
    return c;
}

// The base of the 2025 list, which moves several of these fields by name. One of its anchors,
// LIQ_Numero, comes from CamposChaveLiquidacao and not from the fields written out here.
const QList<PacketField>& LayoutNotaFiscal()
{
    static const QList<PacketField> c
        = Compor({{CampoTexto("CG_Identificacao", 20)},
                  CamposChaveLiquidacao(),
                  {CampoTexto("NTFSC_Numero", 13), CampoTexto("NTFSC_Serie", 3), CampoInteiro("NTFSC_Modelo"),
                   CampoTexto("NTFSC_NumeroNFE", 44), CampoTexto("NTFSC_NumComprovanteSEFAZMT", 9),
                   CampoTexto("NTFSC_CodVerificacaoNFISS", 20), CampoData("NTFSC_DataNota"), CampoTexto("NTFSC_Objeto", 255),
                   CampoValor("NTFSC_ValorDesconto"), CampoValor("NTFSC_ValorNota"), CampoValor("NTFSC_ValorLiquido"),
                   CampoTexto("NTFSC_NomeArqPDF", 22)}});
    return c;
}

// The 2025 layout: the keys first, the creditor and the series before the number
// of ten characters, the amounts before the object and the verification code.
const QList<PacketField>& LayoutNotaFiscal2025()
{
    // The order of the steps matters, as most anchors are fields that an earlier step has just
    // placed. The series goes after the creditor, so the creditor must have left the front first;
    // otherwise the series would land before the keys. The amounts are chained the same way:
    // ValorNota after DataNota, ValorLiquido after ValorNota, ValorDesconto after ValorLiquido.
    // Alterar narrows the number from 13 to 10 characters. From the date on the result is
    // DataNota, ValorNota, ValorLiquido, ValorDesconto, Objeto, CodVerificacaoNFISS, NomeArqPDF.
    static const QList<PacketField> c
        = TDerivacaoLeiaute(LayoutNotaFiscal())
              .MoverPara(QStringLiteral("CG_Identificacao"), QStringLiteral("LIQ_Numero"))
              .MoverPara(QStringLiteral("NTFSC_Serie"), QStringLiteral("CG_Identificacao"))
              .Alterar(CampoTexto("NTFSC_Numero", 10))
              .MoverPara(QStringLiteral("NTFSC_ValorNota"), QStringLiteral("NTFSC_DataNota"))
              .MoverPara(QStringLiteral("NTFSC_ValorLiquido"), QStringLiteral("NTFSC_ValorNota"))
              .MoverPara(QStringLiteral("NTFSC_ValorDesconto"), QStringLiteral("NTFSC_ValorLiquido"))
              .MoverPara(QStringLiteral("NTFSC_CodVerificacaoNFISS"), QStringLiteral("NTFSC_Objeto"));
    return c;
}

// The receipt's number and its creditor precede the liquidation key;
// LayoutDescontoReciboPagtoEventual uses that pair to refer to the receipt.
const QList<PacketField>& LayoutReciboPagtoEventual()
{
    static const QList<PacketField> c = Compor({{CampoTexto("RPGPS_Numero", 10), CampoTexto("CG_Identificacao", 20)},
                                                CamposChaveLiquidacao(),
                                                {CampoData("RCPGTOEV_DataEmissao"), CampoTexto("RCPGTOEV_Descricao", 120),
                                                 CampoValor("RCPGTOEV_ValorBruto"), CampoValor("RCPGTOEV_ValorLiquido")}});
    return c;
}

// Refers to the receipt by creditor and number, in the reverse of the receipt's own order, and has
// no liquidation key. Both widths, 20 and 10, must stay equal to those of
// LayoutReciboPagtoEventual for the rows to match.
const QList<PacketField>& LayoutDescontoReciboPagtoEventual()
{
    static const QList<PacketField> c
        = {CampoTexto("CG_Identificacao", 20), CampoTexto("RPGPS_Numero", 10), CampoInteiro("TDBG_Codigo"),
           CampoTexto("TDBG_Outro", 50), CampoValor("DRPGPS_Valor")};
    return c;
}
