/*
 * Describes the annex entry screens as data and checks the month typed in them. The small helpers
 * each build one field description, and montaMembros combines them into the table of annexes.
 * MembrosDigitacao builds that table once and keeps it, and MembroDigitacaoDe searches it by roman
 * numeral. Whether an annex is monthly is not stored but follows from its having a month field, so
 * the field list is the single source for that.
 */
#include "annexes/membrosdigitacao.h"

namespace orvek::anexos {

namespace {

using T = TipoCampoDigitacao;

// Size 2 matches the two-digit form that MesDigitado returns. The presence of this field is also
// what makes a member monthly.
CampoDigitacao mes()
{
    return {QStringLiteral("Mês"), QStringLiteral("MES"), T::Mes, 2, QStringLiteral("Mês")};
}
CampoDigitacao entidade()
{
    return {QStringLiteral("Entidade"), QStringLiteral("ENTIDADE"), T::Entidade, 4, QStringLiteral("Entidade")};
}
// Labels and messages are read as UTF-8 because they carry accents; column names are plain ASCII,
// for which Latin-1 is enough. Without obrigatorio the message noun stays empty, which marks the
// field as optional.
CampoDigitacao texto(const char* rotulo, const char* coluna, int tamanho, const char* obrigatorio = nullptr)
{
    return {QString::fromUtf8(rotulo), QString::fromLatin1(coluna), T::Texto, tamanho,
            obrigatorio ? QString::fromUtf8(obrigatorio) : QString()};
}
// The size is 0 because an amount's limits come from its kind, not from a character count.
CampoDigitacao valor(const char* rotulo, const char* coluna, const char* obrigatorio = nullptr)
{
    return {QString::fromUtf8(rotulo), QString::fromLatin1(coluna), T::Valor, 0,
            obrigatorio ? QString::fromUtf8(obrigatorio) : QString()};
}
// Unlike texto and valor, the noun has no default, so a date made here is a required field.
CampoDigitacao data(const char* rotulo, const char* coluna, const char* obrigatorio)
{
    return {QString::fromUtf8(rotulo), QString::fromLatin1(coluna), T::Data, 10, QString::fromUtf8(obrigatorio)};
}
QStringList colunas(std::initializer_list<const char*> c)
{
    QStringList r;
    for (const char* s : c)
        r << QString::fromLatin1(s);
    return r;
}

// Each entry follows the member order of MembroDigitacao: numeral, table, read order, fields, list
// columns and, for XLII alone, comCodigo as false; the others keep the default true. The order of
// the fields is the order of the rows on screen. The monthly entries list ANO although they have
// no field for it, since the year is not typed. A new entry needs its list columns to exist in its
// table, whether or not they have a field.
QList<MembroDigitacao> montaMembros()
{
    // Shared by the entries whose rows are read in CODIGO order; XLII gives its own column list
    // instead.
    const QString cod = QStringLiteral("CODIGO");
    return {
        {QStringLiteral("XXIII"),
         QStringLiteral("ZOVEV_ANX_XXIII"),
         cod,
         {mes(), entidade(), texto("Processo", "PROCESSO", 20, "Processo"),
          texto("Nome do Executado", "EXCECUTADO", 255, "Nome do Executado"), valor("Valor R$", "VALOR", "Valor"),
          texto("Situação", "SITUACAO", 100, "Situação")},
         colunas({"ENTIDADE", "MES", "ANO", "PROCESSO", "VALOR"})},
        {QStringLiteral("XXIV"),
         QStringLiteral("ZOVEV_ANX_XXIV"),
         cod,
         {entidade(), texto("Lei", "LEI", 20, "Lei"), data("Data Lei", "DATA", "Data da Lei"),
          data("Vigência", "VIGENCIA", "Vigência"), texto("Segmento", "SEGMENTO", 255, "Segmento"),
          valor("Valor", "VALOR", "Valor"), texto("Tipo Benefício", "TIPOBENEFICIO", 50, "Tipo Benefício"),
          texto("Finalidade", "FINALIDADE", 255, "Finalidade")},
         colunas({"ENTIDADE", "LEI", "DATA", "VIGENCIA", "VALOR"})},
        {QStringLiteral("XXV"),
         QStringLiteral("ZOVEV_ANX_XXV"),
         cod,
         {entidade(), texto("Lei", "LEI", 20, "Lei"), data("Data Lei", "DATA", "Data da Lei"),
          data("Vigência", "VIGENCIA", "Vigência"), texto("Empresa Cadastrada", "EMPRESA", 255, "Entidade")},
         colunas({"ENTIDADE", "LEI", "DATA"})},
        {QStringLiteral("XXIX"),
         QStringLiteral("ZOVEV_ANX_XXIX"),
         cod,
         {entidade(), data("Data Proc.", "DATA", "Data"), texto("Processo", "PROCESSO", 20, "Processo"),
          texto("Responsável", "RESPONSAVEL", 50, "Responsável"), texto("Motivo", "MOTIVO", 255, "Motivo")},
         colunas({"ENTIDADE", "DATA", "PROCESSO", "MOTIVO"})},
        {QStringLiteral("XXX"),
         QStringLiteral("ZOVEV_ANX_XXX"),
         cod,
         {mes(), entidade(), texto("Processo", "PROCESSO", 20, "Processo"),
          texto("Período das Dadire", "PERIODO", 50, "Período das Dadire"), texto("Motivo", "MOTIVO", 100),
          texto("Responsável", "RESPONSAVEL", 100, "Responsável"), texto("CPF", "CPF", 14, "CPF do Responsável"),
          texto("Endereço Responsável", "ENDRESP", 100), valor("Valor", "VALOR"), texto("Processo TCE", "PROCESSO_TCE", 20),
          texto("Conclusão", "CONCLUSAO", 255)},
         colunas({"ENTIDADE", "MES", "ANO", "PROCESSO", "PROCESSO_TCE"})},
        {QStringLiteral("XXXII"),
         QStringLiteral("ZOVEV_ANX_XXXII"),
         cod,
         {mes(), entidade(), valor("Prov./Pensões", "VL_PROV"), valor("Outros Ben.Prev.", "VL_OUTR"),
          valor("Despesa Admin.", "VL_DADM"), valor("Desp.Aplic.Finan.", "VL_DAPL")},
         colunas({"ENTIDADE", "MES", "ANO", "VL_PROV", "VL_OUTR", "VL_DADM", "VL_DAPL"})},
        {QStringLiteral("XXXIII"),
         QStringLiteral("ZOVEV_ANX_XXXIII"),
         cod,
         {mes(), entidade(), valor("Vlr. Prefeitura", "VL_PREF"), valor("Vlr. Câmara", "VL_CAMA"),
          valor("Vlr. Admin. Ind.", "VL_ADMI"), valor("Vlr. Inativos", "VL_INAT")},
         colunas({"ENTIDADE", "MES", "ANO", "VL_PREF", "VL_CAMA", "VL_ADMI", "VL_INAT"})},
        {QStringLiteral("XXXIV"),
         QStringLiteral("ZOVEV_ANX_XXXIV"),
         cod,
         {mes(), entidade(), valor("Alíq. Patronal", "AL_PATRONAL"), valor("Alíq. Servidor", "AL_SERVIDOR"),
          valor("Alíq. Inativos", "AL_INATIVOS"), valor("Alíq. Pensionista", "AL_PENSIONI"),
          texto("Fundamento Legal Patrontal", "FU_PATRONAL", 255), texto("Fundamento Legal Servidores", "FU_SERVIDOR", 255),
          texto("Fundamento Legal Inativos", "FU_INATIVOS", 255), texto("Fundamento Legal Pensionistas", "FU_PENSIONI", 255)},
         colunas({"ENTIDADE", "MES", "ANO", "AL_PATRONAL", "AL_SERVIDOR", "AL_INATIVOS", "AL_PENSIONI"})},
        {QStringLiteral("XLI"),
         QStringLiteral("ZOVEV_ANX_XLI"),
         cod,
         {mes(), entidade(), texto("Identificação da Despesa", "DESCRICAO", 60, "Identificação da Despesa"),
          valor("Valor R$", "VALOR", "Valor")},
         colunas({"ENTIDADE", "MES", "ANO", "DESCRICAO", "VALOR"})},
        // a row is the entity's item of one month and year: no CODIGO
        {QStringLiteral("XLII"),
         QStringLiteral("ZOVEV_ANX_XLII"),
         QStringLiteral("MES, ANO, ENTIDADE"),
         {mes(),
          entidade(),
          {QStringLiteral("Item"), QStringLiteral("N_ITEM"), T::Inteiro, 9, QStringLiteral("Item")},
          texto("Documento", "DOCUMENTO", 255, "Documento"),
          {QStringLiteral("Motivo Ausência"), QStringLiteral("MOTIVO"), T::TextoLongo, 0, QStringLiteral("Motivo")}},
         colunas({"ENTIDADE", "MES", "ANO", "N_ITEM", "DOCUMENTO"}),
         false},
    };
}

} // namespace

// XXIII has a month field and gives true; XXIV has none and gives false. Adding or removing mes()
// in the table therefore changes the answer without any further edit.
bool MembroDigitacao::mensal() const
{
    for (const CampoDigitacao& c : campos)
        if (c.tipo == TipoCampoDigitacao::Mes)
            return true;
    return false;
}

const QList<MembroDigitacao>& MembrosDigitacao()
{
    // Built on the first call and kept until the program ends, so references and pointers into it
    // stay valid between calls.
    static const QList<MembroDigitacao> membros = montaMembros();
    return membros;
}

// The numeral must match exactly, in capitals and without spaces. The pointer refers to the shared
// table, so the caller must not delete it and must test it for nullptr before use.
const MembroDigitacao* MembroDigitacaoDe(const QString& romano)
{
    for (const MembroDigitacao& m : MembrosDigitacao())
        if (m.romano == romano)
            return &m;
    return nullptr;
}

std::optional<QString> MesDigitado(const QString& texto)
{
    // Outer spaces are forgiven, so " 7 " is accepted and gives "07"; the length test below counts
    // what is left.
    const QString t = texto.trimmed();
    if (t.isEmpty() || t.size() > 2)
        return std::nullopt;
    // Checked character by character because toInt alone would also accept a sign, as in "+7".
    for (QChar c : t)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    // At most two ASCII digits remain here, so the conversion cannot fail or overflow; only the
    // range is left to test, which drops "0", "00" and "13".
    const int m = t.toInt();
    if (m < 1 || m > 12)
        return std::nullopt;
    // The fixed width makes text order equal month order: "09" sorts before "10", whereas "9"
    // would sort after it.
    return QString::number(m).rightJustified(2, u'0');
}

} // namespace orvek::anexos
