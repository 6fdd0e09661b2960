// The layouts of the strategic plan's files, of their follow-ups and of the PPA
// execution, fields in file order.
#include "generation/escritores/planoestrategico.h"

#include "generation/framework/leiaute.h"

namespace {

// Text keeps a code's leading zeros: programme "0001" as an integer would come out as 1. The name
// goes through fromLatin1, so it must stay plain Latin-1.
PacketField t(const char* nome, int largura)
{
    return {QString::fromLatin1(nome), PacketFieldType::String, largura};
}

// No width is passed, so the field keeps PacketField's own default.
PacketField inteiro(const char* nome)
{
    return {QString::fromLatin1(nome), PacketFieldType::Integer};
}

} // namespace

// ---- Layouts ----------------------------------------------------------------

const QList<PacketField>& LayoutPlanoEstrategicoPpa()
{
    // Built on the first call and then shared: callers get a reference to one constant list that
    // lives until the program ends. The other layouts work the same way. LEI_Numero holds number
    // and year together, as in "00010/2025", which fills its 10 characters.
    static const QList<PacketField> campos = {t("LEI_Numero", 10), inteiro("PLNEPPA_Tipo")};
    return campos;
}

const QList<PacketField>& LayoutPlanoEstrategicoObjetivo()
{
    static const QList<PacketField> campos = {t("OBJ_Codigo", 4), t("OBJ_Descricao", 255), t("PRG_Codigo", 4)};
    return campos;
}

const QList<PacketField>& LayoutPlanoEstratObjetOrgao()
{
    static const QList<PacketField> campos = {t("OBJ_Codigo", 4), t("ORG_Codigo", 2)};
    return campos;
}

const QList<PacketField>& LayoutPlanoEstrategicoIniciativa()
{
    static const QList<PacketField> campos
        = {t("OBJ_Codigo", 4), t("INIC_Codigo", 4), t("INIC_Descricao", 255), t("PESS_Matricula", 10)};
    return campos;
}

const QList<PacketField>& LayoutIniciativaProjetoAtividade()
{
    // An initiative is named by OBJ_Codigo and INIC_Codigo together, so a link row carries both
    // beside the project's number and programme.
    static const QList<PacketField> campos
        = {t("PRAT_Numero", 5), t("PRG_Codigo", 4), t("OBJ_Codigo", 4), t("INIC_Codigo", 4)};
    return campos;
}

const QList<PacketField>& LayoutPlanoEstrategicoMeta()
{
    static const QList<PacketField> campos
        = {t("OBJ_Codigo", 4),          t("META_Codigo", 4),           t("META_Descricao", 255), CampoData("META_DataFinal"),
           t("META_UnidadeMedida", 60), CampoValor("META_Quantidade"), t("PESS_Matricula", 10)};
    return campos;
}

const QList<PacketField>& LayoutPlanoEstrategicoIndicador()
{
    static const QList<PacketField> campos = {t("PRG_Codigo", 4),
                                              t("IND_Codigo", 4),
                                              t("IND_Descricao", 255),
                                              t("IND_UnidadeMedida", 60),
                                              CampoValor("IND_IndiceInicial"),
                                              CampoValor("IND_IndiceDesejado")};
    return campos;
}

const QList<PacketField>& LayoutPlanoEstratIndicInic()
{
    // Joins two pairs of codes: programme and indicator on one side, objective and initiative on
    // the other.
    static const QList<PacketField> campos = {t("PRG_Codigo", 4), t("IND_Codigo", 4), t("OBJ_Codigo", 4), t("INIC_Codigo", 4)};
    return campos;
}

const QList<PacketField>& LayoutPlanoEstratMetaAcompanham()
{
    static const QList<PacketField> campos
        = {t("OBJ_Codigo", 4), t("META_Codigo", 4), inteiro("PEMA_MesCompetencia"), CampoValor("PEMA_QtdeAtual")};
    return campos;
}

const QList<PacketField>& LayoutPlanoEstratObjetAcompanham()
{
    // The 21 characters include the extension: "PEOA_202612_00001.PDF" fits exactly, while
    // "AVALIACAO_DAS_ESCOLAS.PDF" has 25, so its row is cut to "AVALIACAO_DAS_ESCOLAS" and a
    // finding is recorded.
    static const QList<PacketField> campos = {t("OBJ_Codigo", 4), inteiro("PEOA_MesCompetencia"), t("PEOA_NomeArqPDF", 21)};
    return campos;
}

const QList<PacketField>& LayoutPlanoEstratIndicAcompanham()
{
    static const QList<PacketField> campos
        = {t("PRG_Codigo", 4), t("IND_Codigo", 4), inteiro("PEIA_MesCompetencia"), CampoValor("PEIA_IndiceAtual")};
    return campos;
}

const QList<PacketField>& LayoutPpaExecucao()
{
    // The names must match the keys escreverPpaExecucao fills. PPAEX_Competencia has no column of
    // that name in the exchange file: the writer matches PPA_Competencia as text with the run's
    // month, then writes it as a number, so "08" becomes 8.
    static const QList<PacketField> campos = {t("FN_Codigo", 2),
                                              t("SFN_Codigo", 3),
                                              t("PRG_Codigo", 4),
                                              t("PRAT_Numero", 5),
                                              t("PPA_Exercicio", 4),
                                              inteiro("PPAEX_Competencia"),
                                              CampoValor("PPAEX_PercMetaFinanceira", 6),
                                              CampoValor("PPAEX_PercMetaFisica", 6)};
    return campos;
}
