// The pension-fund files' layouts: the newest layout of each file, the year's own
// layout where its parameters give one, and the older update-and-fine layout.
#include "generation/escritores/previdencia_comum.h"

#include "generation/escritores/comum.h"

#include <QHash>

using previdencia::CampoMesAtualizacao;
using previdencia::CampoMesAtualizacaoContribuicao;
using previdencia::TagAporteUnico;

namespace {

// Keys shared by several files, in the court's spelling of those files.

// The contribution's type, unit, exercise and month: first in the updating and
// annulment files (the due and paid files spell the same fields in capitals).
TLeiaute chaveContribuicao()
{
    // Two layouts start with this key, so a change here alters both the updating and the annulment
    // file. The spelling of CPD_MesCompetencia matters beyond the output, because
    // LayoutAtualizacaoMultaMesDaContribuicao looks that name up as its insertion point. The due
    // and paid layouts cannot reuse the key, and they also differ from each other in the case of
    // the exercise field.
    return {CampoInteiro("TCONTRIB_Codigo"), CampoTexto("UG_Codigo", 7), CampoTexto("CPD_ExercicioContribuicao", 4),
            CampoTexto("CPD_MesCompetencia", 2)};
}

// The instalment agreement's law, number and unit: first in the annulment and
// instalment files.
TLeiaute chaveParcelamento()
{
    // Used by the instalment annulment and movement layouts. RPPS_PARCELAMENTO writes out its own
    // fields because it spells the number PARC_NUMERO. The contribution annulment lists these
    // fields by hand too, since UG_Codigo is already taken by its contribution key and the
    // agreement's unit needs the name UG_Codigo_Parcelamento.
    return {CampoTexto("LEI_Numero", 10), CampoTexto("PARC_Numero", 10), CampoTexto("UG_Codigo", 7)};
}

// The investment's number and type: first in its document and movement files.
TLeiaute chaveInvestimento()
{
    // The order is number, then type. RPPS_INVESTIMENTO and RPPS_INVESTIMENTO_RENTABILIDAD put the
    // type first, so replacing their fields with this key would swap two columns.
    return {CampoTexto("INVS_NumInvestimento", 10), CampoInteiro("TINV_Codigo")};
}

// The bond's purchase authorisation and type: first in every bond file.
TLeiaute chaveTitulo()
{
    // Shared by four layouts: the bond itself, its documents, its movements and its custodian. A
    // field added here shifts the later fields of all four.
    return {CampoTexto("TPUBS_NumAPRCompraTitulo", 10), CampoInteiro("TTPUB_Codigo")};
}

// The periodic contribution's type, exercise and month: first in its two files.
TLeiaute chaveAporte()
{
    // Shared by the periodic inscription and payment layouts. The single contribution under
    // TagAporteUnico has a type and a date of its own instead of an exercise and month, so it does
    // not use this key.
    return {CampoInteiro("RAPI_Tipo"), CampoTexto("RAPI_Exercicio", 4), CampoTexto("RAPI_Competencia", 2)};
}

// Holds the table in a function-local static, so it is built on the first call rather than at
// program start, and does not depend on the order in which static objects of different source
// files are initialised. If several threads make the first call together, one builds the table and
// the others wait for it.
const QHash<QString, TLeiaute>& layouts()
{
    // The list order within each entry is the field order of the layout. Compor puts a shared key
    // in front of the file's own fields: RPPS_APORTE_PERIODICO_INSCRIC gets RAPI_Tipo,
    // RAPI_Exercicio and RAPI_Competencia from chaveAporte, then RAPI_Valor, four fields in all.
    // Tags must be unique, because QHash keeps just one value per key and a repeated tag would
    // silently replace the earlier layout.
    static const QHash<QString, TLeiaute> l = {
        {QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO"),
         {CampoInteiro("TCONTRIB_CODIGO"), CampoTexto("UG_CODIGO", 7), CampoTexto("CPD_ExercicioContribuicao", 4),
          CampoTexto("CPD_MESCOMPETENCIA", 2), CampoValor("CPD_VALOR"), CampoTexto("CPD_ContribuicaoComplementar", 1),
          CampoTexto("CPD_Justificativa", 255)}},
        {QStringLiteral("RPPS_CONTRIB_PREVID_ATUAL_MULT"),
         Compor({chaveContribuicao(),
                 {CampoTexto(CampoMesAtualizacao, 2), CampoValor("CPAM_ValorMulta"), CampoValor("CPAM_ValorJuros")}})},
        {QStringLiteral("RPPS_CONTRIB_PREVID_DEVID_ANUL"),
         Compor({chaveContribuicao(),
                 {CampoTexto("LEI_Numero", 10), CampoTexto("PARC_Numero", 10), CampoTexto("UG_Codigo_Parcelamento", 7),
                  CampoData("CPDA_Data"), CampoTexto("CPDA_Motivo", 255), CampoValor("CPDA_Valor")}})},
        {QStringLiteral("RPPS_CONTRIB_PREVID_PAGO"),
         {CampoInteiro("TCONTRIB_CODIGO"), CampoTexto("UG_CODIGO", 7), CampoTexto("CPD_EXERCICIOCONTRIBUICAO", 4),
          CampoTexto("CPD_MESCOMPETENCIA", 2), CampoValor("CPP_VALORMULTA"), CampoValor("CPP_VALORJUROS"),
          CampoValor("CPP_VALORPRINCIPAL"), CampoData("CPP_DataPagamento")}},
        {QStringLiteral("RPPS_INVESTIMENTO"),
         {CampoInteiro("TINV_Codigo"),
          CampoTexto("INVS_NumInvestimento", 10),
          CampoTexto("INVS_CNPJFundoInstituicao", 20),
          CampoTexto("INVS_CNPJInstituicaoFinan", 20),
          CampoInteiro("INVS_PossuiTaxaIngresso"),
          CampoValor("INVS_TaxaIngresso"),
          CampoInteiro("INVS_PossuiTaxaSaida"),
          CampoValor("INVS_TaxaSaida"),
          CampoInteiro("INVS_PossuiTaxaPerformance"),
          CampoValor("INVS_TaxaPerformance"),
          CampoInteiro("INVS_TipoTaxaAdministracao"),
          CampoValor("INVS_TaxaAdministracao"),
          CampoTexto("INVS_AtivoExterior", 1),
          CampoTexto("INVS_InvestidoresQualificados", 1),
          CampoTexto("INVS_PossuiPrazoCarencia", 1),
          CampoInteiro("INVS_PrazoCarencia"),
          CampoTexto("INVS_ObservacaoCarencia", 100),
          CampoTexto("INVS_PossuiPrazoCotizacao", 1),
          CampoInteiro("INVS_PrazoCotizacao"),
          CampoTexto("INVS_ObservacaoCotizacao", 100)}},
        {QStringLiteral("RPPS_INVESTIMENTO_DOCUMENTO"),
         Compor({chaveInvestimento(),
                 {CampoInteiro("TDD_Codigo"), CampoData("INVDOC_Data"), CampoTexto("INVDOC_NomeArqPDF", 23)}})},
        {QStringLiteral("RPPS_INVESTIMENTO_RENTABTOTAL"),
         {CampoTexto("INVRENTT_Exercicio", 4), CampoValor("INVRENTT_PercMetaPolExercAnt", 6),
          CampoValor("INVRENTT_PercMetaPolExercCorr", 6), CampoValor("INVRENTT_PercRentabilidadeReal", 6)}},
        {QStringLiteral("RPPS_POLITICA_ANUAL_INVEST"),
         {CampoTexto("PAINV_ExercicioReferencia", 4), CampoInteiro("PAINV_TipoDocumento"), CampoData("PAINV_DataDocumento"),
          CampoTexto("PAINV_NomeArqPDF", 22)}},
        {QStringLiteral("RPPS_TITULOS_PUBLICOS"),
         Compor({chaveTitulo(),
                 {CampoTexto("TPUBS_CNPJIntermediaria", 20), CampoInteiro("TPUBS_FormaRealizacaoOperacao"),
                  CampoData("TPUBS_DataEmissao"), CampoData("TPUBS_DataNegociacao"), CampoData("TPUBS_DataVencimento"),
                  CampoTexto("TPUBS_PUReferenciaMercado", 25), CampoTexto("TPUBS_PUCompra", 25),
                  CampoTexto("TPUBS_PUAtual", 25), CampoInteiro("TPUBS_QuantidadeCompra"), CampoValor("TPUBS_TaxaJuros", 6),
                  CampoValor("TPUBS_TaxaJurosOperacao", 6)}})},
        {QStringLiteral("RPPS_TITULOS_PUBL_DOCUMENTO"),
         Compor({chaveTitulo(),
                 {CampoInteiro("TDD_Codigo"), CampoData("TPUBSDOC_Data"), CampoTexto("TPUBSDOC_NomeArqPDF", 25)}})},
        {QStringLiteral("RPPS_TITULOS_PUBL_MOVIMENTACAO"),
         Compor({chaveTitulo(),
                 {CampoTexto("TPARES_NumAPR", 10), CampoInteiro("TPARES_TipoOperacao"), CampoData("TPARES_DataOperacao"),
                  CampoInteiro("TPARES_FormaRealizacaoOperacao"), CampoTexto("TPARES_NumNotaNegociacaoTitulo", 20),
                  CampoTexto("TPARES_PUOperacao", 25), CampoValor("TPARES_PUReferenciaMercado"),
                  CampoInteiro("TPARES_Quantidade"), CampoValor("TPARES_TaxaJurosOperacao", 7),
                  CampoValor("TPARES_ValorTotalOperacao")}})},
        {QStringLiteral("RPPS_DESPESAS_ADMINISTRATIVAS"),
         {CampoInteiro("BCDA_CODIGO"), CampoTexto("DA_EXERCICIO", 4), CampoValor("DA_VALOR"),
          CampoTexto("DA_MESCOMPETENCIA", 2), CampoTexto("DA_PercentualTaxaAdministracao", 6),
          CampoTexto("DA_NomeArqPDF", 19)}},
        {QStringLiteral("RPPS_LIMITE_TAXA_ADMINISTRACAO"),
         {CampoTexto("LTA_Exercicio", 4), CampoInteiro("TBTA_Codigo"), CampoInteiro("PTA_Codigo"),
          CampoTexto("LEI_Numero", 10), CampoValor("LTA_PercentualTaxaPrevista", 6), CampoValor("LTA_ValorBaseDeCalculo"),
          CampoValor("LTA_ValorReservasConstituidas")}},
        {QStringLiteral("RPPS_RN122020_DA_FOLHAPAGAMENTO"),
         {CampoTexto("DAFP_ExercicioReferencia", 4), CampoValor("DAFP_ValorServidoresEstaduais"),
          CampoValor("DAFP_ValorServidoresPrefeitura"), CampoValor("DAFP_ValorServidoresCamara"),
          CampoValor("DAFP_ValorServidoresRPPSAtivos"), CampoValor("DAFP_ValorDemaisServidores"),
          CampoValor("DAFP_ValorAposentaReformaPensao")}},
        {QStringLiteral("RPPS_INVESTIMENTO_MOVIMENTACAO"),
         Compor({chaveInvestimento(),
                 {CampoInteiro("INVAR_TipoOperacao"), CampoData("INVAR_Data"), CampoTexto("INVAR_NumAPR", 10),
                  CampoTexto("INVAR_QtdeQuota", 25), CampoTexto("INVAR_ValorQuota", 25), CampoValor("INVAR_ValorTotal"),
                  CampoValor("INVAR_ValorPatrimLiqdoFundo")}})},
        {QStringLiteral("RPPS_INVESTIMENTO_RENTABILIDAD"),
         {CampoInteiro("TINV_Codigo"), CampoTexto("INVS_NumInvestimento", 10), CampoValor("INVRENT_PercRentabilidade", 6)}},
        {QStringLiteral("RPPS_TITULOS_PUBL_CUSTODIANTE"),
         Compor({chaveTitulo(),
                 {CampoTexto("TPUBSCUST_CNPJ", 20), CampoData("TPUBSCUST_DataInicio"),
                  CampoTexto("TPUBSCUST_NomeArqPDF", 26)}})},
        {QStringLiteral("RPPS_RESPONSAVEL_INVESTIMENTO"),
         {CampoTexto("RESP_IdentificResponsavel", 20), CampoTexto("RESPINV_PossuiCertificacao", 1),
          CampoTexto("RESPINV_CNPJEntidadeCertifica", 20), CampoData("RESPINV_DataValidadeCertifica"),
          CampoTexto("RESPINV_NomeArqPDF", 24)}},
        {QStringLiteral("RPPS_REL_AVALIACAO_INVEST"),
         {CampoTexto("RAINV_ExercicioReferencia", 4), CampoInteiro("RAINV_TipoPeriodo"),
          CampoInteiro("RAINV_PeriodoReferencia"), CampoTexto("RAINV_NomeArqPDF", 22)}},
        {QStringLiteral("RPPS_RESERVAS_CONSTITUIDAS"),
         {CampoTexto("RESC_Exercicio", 4), CampoTexto("RESC_NumAta", 16), CampoValor("RESC_Valor"),
          CampoTexto("RESC_NomeArqPDF", 21)}},
        {QStringLiteral("RPPS_PARCELAMENTO"),
         {CampoTexto("LEI_Numero", 10), CampoTexto("PARC_NUMERO", 10), CampoTexto("UG_Codigo", 7), CampoData("PARC_DataInicio"),
          CampoData("PARC_DataFim"), CampoValor("PARC_ValPrincipalDevido"), CampoValor("PARC_ValEncargosDevido"),
          CampoValor("PARC_TotalDevido"), CampoInteiro("PARC_QtdeParcelas"), CampoTexto("PARC_NomeArqPDF", 21)}},
        {QStringLiteral("RPPS_PARCELAMENTO_ANULACAO"),
         Compor({chaveParcelamento(),
                 {CampoData("PARCA_Data"), CampoTexto("PARCA_Motivo", 255), CampoValor("PARCA_Valor"),
                  CampoTexto("Lei_Numero_Parcelamento", 10), CampoTexto("PARC_Numero_Parcelamento", 10)}})},
        {QStringLiteral("RPPS_PARCELAMENTO_MOVIMENTACAO"),
         Compor({chaveParcelamento(),
                 {CampoInteiro("PARCMOV_NumParcela"), CampoData("PARCMOV_DataPagamento"),
                  CampoValor("PARCMOV_ValParcelaDevida"), CampoValor("PARCMOV_ValAtualizacaoDevida"),
                  CampoValor("PARCMOV_ValMultaJurosDevido"), CampoValor("PARCMOV_ValPago"),
                  CampoValor("PARCMOV_ValAtualizacaoPago"), CampoValor("PARCMOV_ValMultaJurosPago")}})},
        {QStringLiteral("RPPS_APORTE_PERIODICO_INSCRIC"), Compor({chaveAporte(), {CampoValor("RAPI_Valor")}})},
        {TagAporteUnico, {CampoInteiro("AP_Tipo"), CampoData("AP_Data"), CampoValor("AP_Valor")}},
        {QStringLiteral("RPPS_APORTE_PERIODICO_PGTO"),
         Compor({chaveAporte(), {CampoData("RAPP_Data"), CampoValor("RAPP_Valor")}})},
        {QStringLiteral("RPPS_RESULTADO_ATUARIAL"),
         {CampoTexto("RATUA_Exercicio", 4), CampoTexto("RATUA_MesReferencia", 2), CampoValor("RATUA_ValorExercicio"),
          CampoValor("RATUA_ValorExercicioAnt_01"), CampoValor("RATUA_ValorExercicioAnt_02"),
          CampoTexto("RATUA_NomeArqPDFAvaliacao", 22), CampoTexto("RATUA_NomeArqPDFNotaTecnica", 22),
          CampoTexto("RATUA_NomeArqPDFAvaliacaoAtuarial", 22), CampoTexto("RATUA_NomeArqPDFViabilidadeCusteio", 22)}},
    };
    // Returned by reference and never modified after construction, so references to the lists
    // inside it stay valid until the static is destroyed at program exit.
    return l;
}

} // namespace

// Finds the newest layout by exact, case-sensitive tag. An unknown tag is not reported as an
// error: it yields an empty list, so a caller that needs a layout has to test for emptiness. The
// reference points into static storage and can be kept without copying.
const QList<PacketField>& LayoutPrevidencia(const QString& tag)
{
    // Static because a reference to it is returned; an ordinary local would be gone by the time
    // the caller read it.
    static const QList<PacketField> nenhum;
    // constFind gives access to the stored list itself, whereas value() would return a temporary
    // copy that could not be returned by reference. Comparing with constEnd() from a second
    // layouts() call is valid because both calls return the same table.
    const auto it = layouts().constFind(tag);
    // Both branches must be lists of the same type, so that the expression refers to an existing
    // object. A conversion in either branch would create a temporary and leave the returned
    // reference dangling.
    return it == layouts().constEnd() ? nenhum : *it;
}

// Derives the older layout from the newest one, so later changes to the other fields carry over.
// The newest has CampoMesAtualizacao fifth, right after CPD_MesCompetencia; removing it and
// inserting CampoMesAtualizacaoContribuicao after CPD_MesCompetencia puts the new name in that
// same fifth place, and the layout still has seven fields.
QList<PacketField> LayoutAtualizacaoMultaMesDaContribuicao()
{
    // Starts from the one-argument lookup, so a layout given by the year's parameters has no
    // influence here. Both names must match the table's spelling exactly, including the mixed case
    // of CPD_MesCompetencia.
    return TDerivacaoLeiaute(LayoutPrevidencia(QStringLiteral("RPPS_CONTRIB_PREVID_ATUAL_MULT")))
        .Remover(QString::fromLatin1(CampoMesAtualizacao))
        .InserirApos(QStringLiteral("CPD_MesCompetencia"), {CampoTexto(CampoMesAtualizacaoContribuicao, 2)});
}

// Prefers the year's layout and falls back to the newest one. An empty list in the parameters
// means that the year defines no layout of its own. The result is returned by value, so it does
// not depend on the lifetime of parametros, and Qt's implicit sharing keeps the copy cheap.
QList<PacketField> LayoutPrevidencia(const QString& tag, const TParametrosPrevidencia& parametros)
{
    // Pairs each tag that can vary by year with its member in parametros. The pointers avoid
    // copying six lists, and they belong to this call's argument, so the array must not become
    // static. A further year-dependent layout needs a row here, otherwise its parameter is
    // ignored.
    const std::pair<const char*, const QList<PacketField>*> doAno[] = {
        {"RPPS_CONTRIB_PREVID_ATUAL_MULT", &parametros.layoutAtualizacaoMulta},
        {"RPPS_CONTRIB_PREVID_DEVIDO", &parametros.layoutDevido},
        {"RPPS_CONTRIB_PREVID_DEVID_ANUL", &parametros.layoutAnulacaoDevido},
        {"RPPS_CONTRIB_PREVID_PAGO", &parametros.layoutPago},
        {"RPPS_DESPESAS_ADMINISTRATIVAS", &parametros.layoutDespesasAdministrativas},
        {"RPPS_PARCELAMENTO_ANULACAO", &parametros.layoutParcelamentoAnulacao},
    };
    // A match on the tag is not enough; the list must also have fields. For
    // RPPS_CONTRIB_PREVID_DEVIDO with layoutDevido empty, the second row matches by name but is
    // passed over, no later row has that tag, and the loop ends without returning.
    for (const auto& [arquivo, layout] : doAno)
        if (tag == QLatin1String(arquivo) && !layout->isEmpty())
            return *layout;
    // Calls the one-argument overload, so this is not recursion. It serves tags without a row
    // above as well as rows whose list was empty, and an unknown tag still comes back as an empty
    // list.
    return LayoutPrevidencia(tag);
}
