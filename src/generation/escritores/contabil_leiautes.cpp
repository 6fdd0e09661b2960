// The accounting files' layouts: the journal, the account movements (in capitals, or
// in the mixed case of the years that name the fields so) and the account balances.
#include "generation/escritores/contabil.h"

// ---- Layouts -------------------------------------------------------------------

const QList<PacketField>& LayoutLancamentoContabilDiario()
{
    static const TLeiaute campos = {
        CampoTexto("ECTCE_Codigo", 11),       CampoInteiro("LCDTCE_NUMLANCAMENTO"),
        CampoInteiro("LCDTCE_NumSequencial"), CampoData("MCC_Data"),
        CampoTexto("TMC_Codigo", 1),          CampoTexto("LCDTCE_ContaCorrente", 255),
        CampoTexto("LCDTCE_Historico", 255),  CampoValor("LCDTCE_ValorCredito"),
        CampoValor("LCDTCE_ValorDebito"),
    };
    return campos;
}

const QList<PacketField>& LayoutMovimentoContaContabil(bool caixaMista)
{
    static const TLeiaute campos = {CampoTexto("ECTCE_CODIGO", 11), CampoData("MCC_DATA"), CampoTexto("TMC_CODIGO", 1),
                                    CampoValor("MCC_VALORDEBITO"), CampoValor("MCC_VALORCREDITO")};
    static const TLeiaute camposCaixaMista
        = {CampoTexto("ECTCE_Codigo", 11), CampoData("MCC_Data"), CampoTexto("TMC_Codigo", 1), CampoValor("MCC_ValorDebito"),
           CampoValor("MCC_ValorCredito")};
    return caixaMista ? camposCaixaMista : campos;
}

const QList<PacketField>& LayoutSaldoContaContabil()
{
    static const TLeiaute campos = {CampoTexto("ECTCE_CODIGO", 11), CampoTexto("SCC_MESCOMPETENCIA", 2),
                                    CampoValor("SCC_VALORDEBITO"), CampoValor("SCC_VALORCREDITO")};
    return campos;
}
