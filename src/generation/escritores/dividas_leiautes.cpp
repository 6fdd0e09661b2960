// The debt files' layouts: the public debt, its balances and its month's movements, and
// the active debt's inscriptions and collections, tax and non-tax.
#include "generation/escritores/dividas.h"

// The list is built on the first call and kept in a function-local static, so later calls return
// the same object and the reference stays valid until the program ends. The entries keep the order
// written here. DVPB_NumSequencial comes first and is the field that the movement and balance
// layouts repeat to point back to a debt.
const QList<PacketField>& LayoutDividaPublica()
{
    static const TLeiaute campos = {CampoInteiro("DVPB_NumSequencial"),
                                    CampoInteiro("TDVPB_Codigo"),
                                    CampoData("DVPB_Data"),
                                    CampoData("DVPB_DataPrimeiraParcela"),
                                    CampoInteiro("DVPB_QtdeParcela"),
                                    CampoTexto("TMO_Codigo", 1),
                                    CampoValor("DVPB_ValorContratado"),
                                    CampoValor("DVPB_ValorParcela"),
                                    CampoValor("DVPB_ValorAutorizadoLei"),
                                    CampoTexto("DVPB_NumDocumento", 20),
                                    CampoInteiro("DVPB_SeqInscricao"),
                                    CampoTexto("DVPB_ContratoTitulo", 1),
                                    CampoInteiro("CONT_Tipo"),
                                    CampoTexto("CONT_Numero", 16),
                                    CampoTexto("CONT_NumAditivo", 16),
                                    CampoTexto("BCO_Codigo", 3),
                                    CampoTexto("CG_Identificacao", 20),
                                    CampoTexto("LEI_Numero", 10),
                                    CampoTexto("TDVPB_Outro", 50)};
    return campos;
}

// Each row carries two numbers: DVPB_NumSequencial, the debt's field from LayoutDividaPublica, and
// MDVPB_NumSequencial, the movement's own. Renaming the first here alone would break the match of
// names between the layouts.
const QList<PacketField>& LayoutMovimentoDividaPublica()
{
    static const TLeiaute campos
        = {CampoInteiro("DVPB_NumSequencial"),  CampoData("MDVPB_Data"),     CampoInteiro("MDVPB_Tipo"),
           CampoInteiro("MDVPB_NumSequencial"), CampoValor("MDVPB_Valor"),   CampoInteiro("MDVPB_NumParcela"),
           CampoData("MDVPB_DataVencimento"),   CampoTexto("ORG_Codigo", 2), CampoTexto("UNOR_Codigo", 3),
           CampoTexto("EMP_Numero", 11)};
    return campos;
}

// Holds just the debt's number and what remains of it, in value and in instalments; the debt's
// other details stay in LayoutDividaPublica.
const QList<PacketField>& LayoutDividaPublicaSaldo()
{
    static const TLeiaute campos
        = {CampoInteiro("DVPB_NumSequencial"), CampoValor("DVPBS_Saldo"), CampoInteiro("DVPBS_QtdeParcelasRestantes")};
    return campos;
}

// LayoutExecucaoDivAtivaNaoTribut starts from this list, so a field added, renamed or moved here
// changes that layout too.
const QList<PacketField>& LayoutInscricaoDivAtivaNaoTribut()
{
    static const TLeiaute campos = {CampoTexto("CG_Identificacao", 20),
                                    CampoTexto("ESPRC_Codigo", 23),
                                    CampoTexto("TOPR_Codigo", 2),
                                    CampoTexto("IDVATN_AnoInscricao", 4),
                                    CampoTexto("IDVATN_AnoReferencia", 4),
                                    CampoTexto("IDVATN_MesInscricao", 2),
                                    CampoInteiro("IDVATN_NumSequencial"),
                                    CampoTexto("IDVATN_Descricao", 100),
                                    CampoTexto("IDVATN_NumProcessoTCE", 14),
                                    CampoValor("IDVATN_Valor")};
    return campos;
}

// Unlike the non-tax layout, this one has neither CG_Identificacao nor a sequence number.
// LayoutExecucaoDivAtivaTributaria derives from it and uses IDVAT_TipoInscricao and IDVAT_Valor by
// name.
const QList<PacketField>& LayoutInscricaoDivAtivaTribut()
{
    static const TLeiaute campos = {CampoTexto("ESPRC_Codigo", 23),
                                    CampoTexto("TOPR_Codigo", 2),
                                    CampoTexto("IDVAT_AnoInscricao", 4),
                                    CampoTexto("IDVAT_AnoReferencia", 4),
                                    CampoTexto("IDVAT_MesInscricao", 2),
                                    CampoTexto("IDVAT_TipoInscricao", 1),
                                    CampoValor("IDVAT_Valor")};
    return campos;
}

namespace {

// A collection names its inscription as the inscription file does, and then
// the protocol, date, situation and amount of the collection.
TLeiaute camposExecucao(const char* protocolo, const char* data, const char* situacao, const char* valor)
{
    // Both collection layouts share these sizes and this order; only the field names differ. The
    // four parameters have the same type, so names passed in the wrong order would still compile.
    return {CampoTexto(protocolo, 16), CampoData(data), CampoTexto(situacao, 1), CampoValor(valor)};
}

} // namespace

const QList<PacketField>& LayoutExecucaoDivAtivaNaoTribut()
{
    // The inscription layout is fetched by a call, so it is built before the derivation reads it,
    // whichever layout is asked for first. Of its ten fields three are removed, leaving seven that
    // end at IDVATN_NumSequencial; the four collection fields go after it, giving eleven.
    static const TLeiaute campos
        = TDerivacaoLeiaute(LayoutInscricaoDivAtivaNaoTribut())
              .Remover(QStringLiteral("IDVATN_Descricao"))
              .Remover(QStringLiteral("IDVATN_NumProcessoTCE"))
              .Remover(QStringLiteral("IDVATN_Valor"))
              .InserirApos(QStringLiteral("IDVATN_NumSequencial"),
                           camposExecucao("EDANT_NumProtocolo", "EDANT_Data", "EDANT_Situacao", "EDANT_Valor"));
    return campos;
}

const QList<PacketField>& LayoutExecucaoDivAtivaTributaria()
{
    // Seven inscription fields lose IDVAT_Valor, leaving six, and five are inserted after
    // IDVAT_TipoInscricao, giving eleven. CG_Identificacao has to be added because the tax
    // inscription lacks it, so here it is the seventh field, while in the non-tax collection it is
    // inherited as the first.
    static const TLeiaute campos
        = TDerivacaoLeiaute(LayoutInscricaoDivAtivaTribut())
              .Remover(QStringLiteral("IDVAT_Valor"))
              .InserirApos(QStringLiteral("IDVAT_TipoInscricao"),
                           Compor({{CampoTexto("CG_Identificacao", 20)},
                                   camposExecucao("EDAT_NumProtocolo", "EDAT_Data", "EDAT_Situacao", "EDAT_Valor")}));
    return campos;
}
