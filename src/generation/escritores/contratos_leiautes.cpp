// The layouts of the contracts-load files (the certificates' are beside their
// writers, in contratos_certidoes.cpp).
#include "generation/escritores/contratos_comum.h"

#include "generation/escritores/comum.h"
#include "generation/framework/fonterecurso.h"

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. The other layouts returned by reference work the same way and must not depend on
// the run's year or options.
const QList<PacketField>& LayoutContratado()
{
    static const QList<PacketField> c = {CampoTexto("CONT_Numero", 16), CampoTexto("CONT_NumAditivo", 16),
                                         CampoInteiro("CONT_Tipo"), CampoTexto("CG_Identificacao", 20)};
    return c;
}

const QList<PacketField>& LayoutContrato()
{
    // The order here is the order of the fields, and the variant with the legal officer is derived
    // from this list. A change here reaches both layouts.
    static const QList<PacketField> c = {CampoInteiro("CONT_Tipo"),         CampoTexto("CONT_Numero", 16),
                                         CampoTexto("CONT_NumAditivo", 16), CampoTexto("CONT_Natureza", 1),
                                         CampoTexto("CONT_Objetivo", 255),  CampoTexto("TMO_Codigo", 1),
                                         CampoValor("CONT_Valor"),          CampoValor("CONT_PercCaucao", 6),
                                         CampoData("CONT_DataAssinatura"),  CampoTexto("CONT_PossuiDataVencimento", 1),
                                         CampoData("CONT_DataVencimento"),  CampoTexto("CONV_Numero", 16),
                                         CampoTexto("CONV_NumAditivo", 16), CampoTexto("PLIC_Numero", 16),
                                         CampoTexto("MLIC_Codigo", 2),      CampoTexto("CONT_NomeArqPDFFundamento", 21),
                                         CampoTexto("CONT_NomeArqRTF", 21)};
    return c;
}

const QList<PacketField>& LayoutContratoComResponsavelJuridico()
{
    // The four fields go in after the eleventh, CONT_DataVencimento, so CONV_Numero moves from
    // place 12 to 16 and the 17 fields become 21. The base list is const and stays unchanged.
    // Renaming the due date there requires renaming the anchor here.
    static const QList<PacketField> c
        = TDerivacaoLeiaute(LayoutContrato())
              .InserirApos("CONT_DataVencimento", {CampoTexto("CONT_NomeRespJuridico", 50), CampoTexto("CONT_NumOAB", 10),
                                                   CampoTexto("CONC_Numero", 16), CampoInteiro("CONC_Tipo")});
    return c;
}

const QList<PacketField>& LayoutContratoApostilamento()
{
    // The writer fills the CONTA_ fields by these names. CONTA_Numero has exactly the 16
    // characters its query builds: six zeros, five of the term, a slash and four of the year.
    static const QList<PacketField> c
        = {CampoTexto("CONT_Numero", 16),  CampoTexto("CONT_NumAditivo", 16), CampoInteiro("CONT_Tipo"),
           CampoTexto("CONTA_Numero", 16), CampoData("CONTA_Data"),           CampoTexto("CONTA_NomeArqPDF", 22),
           CampoValor("CONTA_Valor")};
    return c;
}

const QList<PacketField>& LayoutContratoDotacao()
{
    // The variant for callers without a year's source, built with a default TFonteRecurso. The
    // overload returns by value, so the static copy is what keeps the returned reference alive.
    static const QList<PacketField> c = LayoutContratoDotacao(TFonteRecurso{});
    return c;
}

QList<PacketField> LayoutContratoDotacao(const TFonteRecurso& fonte)
{
    // Returned by value and not kept in a static, because the columns depend on the source passed
    // in: a static would freeze those of the first call. The 16 fixed fields come first and the
    // source's fields follow, so they can vary without moving the others. UNOR_Codigo has 3
    // characters for a two-digit unit plus the added zero.
    return Compor(
        {{CampoTexto("CONT_Numero", 16), CampoTexto("CONT_NumAditivo", 16), CampoInteiro("CONT_Tipo"),
          CampoTexto("ORG_Codigo", 2), CampoTexto("UNOR_Codigo", 3), CampoTexto("FN_Codigo", 2), CampoTexto("SFN_Codigo", 3),
          CampoTexto("PRG_Codigo", 4), CampoTexto("PRAT_Numero", 5), CampoTexto("CTEC_Codigo", 1),
          CampoTexto("NDESP_Codigo", 1), CampoTexto("MDAP_Codigo", 2), CampoTexto("ELDE_Codigo", 2),
          CampoTexto("SELDE_Codigo", 2), CampoTexto("CONTD_NaturezaValor", 1), CampoValor("CONTD_Valor")},
         fonterecurso::Campos(fonte)});
}

const QList<PacketField>& LayoutContratoEmpenho()
{
    // The contract's three fields are followed by the shared key of a commitment. The writer sets
    // ORG_Codigo, UNOR_Codigo and EMP_Numero by name, so the shared list has to keep those names.
    static const QList<PacketField> c = Compor(
        {{CampoTexto("CONT_Numero", 16), CampoTexto("CONT_NumAditivo", 16), CampoInteiro("CONT_Tipo")}, CamposChaveEmpenho()});
    return c;
}

const QList<PacketField>& LayoutContratoFiscal()
{
    // CONTF_TipoPeriodo is an integer, 1 for the start and 2 for the end of a period, and
    // CONTF_Data holds the date of that event. The PDF field is in capitals here and in the
    // writer; change both together.
    static const QList<PacketField> c
        = {CampoTexto("CONT_Numero", 16),      CampoTexto("CONT_NumAditivo", 16), CampoInteiro("CONT_Tipo"),
           CampoTexto("CG_Identificacao", 20), CampoInteiro("CONTF_TipoPeriodo"), CampoData("CONTF_Data"),
           CampoTexto("CONTF_NOMEARQPDF", 22)};
    return c;
}

const QList<PacketField>& LayoutConvenio()
{
    // The four CONV_Partic fields are texts of 6 characters, while the participants' layout
    // declares its percentage as a value. Data moved between the two needs converting.
    static const QList<PacketField> c = {CampoTexto("CONV_Numero", 16),
                                         CampoTexto("CONV_NumAditivo", 16),
                                         CampoTexto("CONV_Natureza", 1),
                                         CampoTexto("CONV_Tipo", 1),
                                         CampoTexto("CONV_Modalidade", 1),
                                         CampoTexto("CONV_ParticFederal", 6),
                                         CampoTexto("CONV_ParticEstadual", 6),
                                         CampoTexto("CONV_ParticMunicipal", 6),
                                         CampoTexto("CONV_ParticNaoGovernamental", 6),
                                         CampoTexto("TMO_Codigo", 1),
                                         CampoData("CONV_DataAssinatura"),
                                         CampoData("CONV_DataVencimento"),
                                         CampoTexto("CONV_Objetivo", 255),
                                         CampoData("CONV_DataPublicacao"),
                                         CampoTexto("CONV_TipoAditivoValor", 1),
                                         CampoValor("CONV_Valor"),
                                         CampoInteiro("CONV_NumParcela"),
                                         CampoTexto("CONV_TipoPrestacaoZiduze", 2),
                                         CampoTexto("CONV_NomeArqPDF", 21),
                                         CampoTexto("BCO_Codigo", 3),
                                         CampoTexto("AGN_Codigo", 10),
                                         CampoTexto("CCBCO_Numero", 16),
                                         CampoTexto("CCBCO_Tipo", 1),
                                         CampoTexto("LEI_Numero", 10),
                                         CampoTexto("CONV_Obra", 1),
                                         CampoTexto("CONV_AreaAplicacao", 2)};
    return c;
}

const QList<PacketField>& LayoutPublicacaoContrato()
{
    // Starts with the contract's number, amendment and type, the key that ties these rows to the
    // contract layouts. Their sizes must stay equal to those in LayoutContrato.
    static const QList<PacketField> c
        = {CampoTexto("CONT_Numero", 16),     CampoTexto("CONT_NumAditivo", 16), CampoInteiro("CONT_Tipo"),
           CampoData("PCONT_Data"),           CampoTexto("PCONT_Tipo", 1),       CampoTexto("PCONT_VeicComunicacao", 255),
           CampoTexto("PCONT_NomeArqPDF", 22)};
    return c;
}

const QList<PacketField>& LayoutContratoAcompanhamento()
{
    // The PDF name is one character longer than in the publication layout. In these layouts the
    // file name fields measure their prefix plus 16: CONTAC_ gives 7 + 16 = 23, PCONT_ gives 6 +
    // 16 = 22.
    static const QList<PacketField> c
        = {CampoTexto("CONT_Numero", 16), CampoTexto("CONT_NumAditivo", 16), CampoInteiro("CONT_Tipo"),
           CampoData("CONTAC_DataRelatorio"), CampoTexto("CONTAC_NomeArqPDF", 23)};
    return c;
}

const QList<PacketField>& LayoutParalisacaoRescisaoContrato()
{
    // PRCONT_Prazo is a text of 10 characters, not a number or a date, so it takes the term as
    // written.
    static const QList<PacketField> c
        = {CampoTexto("CONT_Numero", 16), CampoTexto("CONT_NumAditivo", 16), CampoInteiro("CONT_Tipo"),
           CampoData("PRCONT_Data"),      CampoTexto("PRCONT_Tipo", 1),      CampoTexto("PRCONT_Motivo", 120),
           CampoTexto("PRCONT_Prazo", 10)};
    return c;
}

const QList<PacketField>& LayoutParticipanteConvenio()
{
    // The key is the agreement's number and amendment, without a type field, plus the participant,
    // so an agreement can have several rows.
    static const QList<PacketField> c
        = {CampoTexto("CONV_Numero", 16), CampoTexto("CONV_NumAditivo", 16), CampoTexto("CG_Identificacao", 20),
           CampoValor("PCONV_PercParticip", 6), CampoValor("PCONV_ValorParticip")};
    return c;
}

const QList<PacketField>& LayoutPublicacaoConvenio()
{
    // Unlike the publication of contracts, it has neither a type in the key nor a PDF name.
    static const QList<PacketField> c
        = {CampoTexto("CONV_Numero", 16), CampoTexto("CONV_NumAditivo", 16), CampoData("PCONV_Data"),
           CampoTexto("PCONV_Tipo", 1), CampoTexto("PCONV_VeicComunicacao", 255)};
    return c;
}

const QList<PacketField>& LayoutRescisaoConvenio()
{
    // The names are all in capitals, the key included, where the other agreement layouts use
    // CONV_Numero. Code that fills or compares these fields should use this spelling.
    static const QList<PacketField> c
        = {CampoTexto("CONV_NUMERO", 16), CampoTexto("CONV_NUMADITIVO", 16), CampoData("RCONV_DATA"),
           CampoTexto("RCONV_MOTIVO", 120), CampoData("RCONV_DATAPUBLICACAO")};
    return c;
}
