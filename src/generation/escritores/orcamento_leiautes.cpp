// The budget files' layouts (with the year's source of resources where a file
// writes one), the family's findings, and the description of an entity's type.
#include "generation/escritores/orcamento.h"

#include "generation/escritores/orcamento_comum.h"

#include "generation/escritores/comum.h"

#include "generation/framework/exportaranexo.h"
#include "generation/framework/tipocarga.h"

#include <QStringList>

using orcamento::NomesFonteAlteracao;

// ---- Layouts and findings --------------------------------------------------

const QList<PacketField>& LayoutLoa()
{
    // The names are the keys by which the LOA mapper fills the record, so a name changed here must
    // be changed there. LOA_TOTALRECEITA stays in the layout even when the mapper leaves it unset.
    // The list is built on the first call and lives until the program ends, which is why a
    // reference can be returned.
    static const QList<PacketField> campos = {{QStringLiteral("LOA_AnoExercicio"), PacketFieldType::String, 4},
                                              {QStringLiteral("LEI_Numero"), PacketFieldType::String, 10},
                                              CampoValor("LOA_PercARO", 6),
                                              CampoValor("LOA_PercCredSup", 6),
                                              CampoValor("LOA_TOTALDESPESA"),
                                              CampoValor("LOA_TOTALRECEITA")};
    return campos;
}

const QList<PacketField>& LayoutLoaUgDetalhe()
{
    // UG_CODIGO has the same seven characters as TRFPREV_Cod_Entidade in the planned transfers;
    // both are filled from TABEMPRESA.COD_TCE, so their widths go together.
    static const QList<PacketField> campos = {{QStringLiteral("LOA_AnoExercicio"), PacketFieldType::String, 4},
                                              {QStringLiteral("UG_CODIGO"), PacketFieldType::String, 7},
                                              CampoValor("ORCINI_VALORDESPESA"),
                                              CampoValor("ORCINI_VALORRECEITA")};
    return campos;
}

const QList<PacketField>& LayoutLrfEstimativaImpacto()
{
    // The 22 of LRFEI_NomeArqPDF is repeated as the limit of the name in the estimates' writer,
    // once for each way of handling the PDF. A new width here has to go there too, or names are
    // accepted or refused by the old one.
    static const QList<PacketField> campos = {{QStringLiteral("LRFEI_NumSequencial"), PacketFieldType::Integer},
                                              CampoData("LRFEI_Data"),
                                              {QStringLiteral("TIMPLRF_Codigo"), PacketFieldType::Integer},
                                              {QStringLiteral("LRFEI_ExisteDeclaracao"), PacketFieldType::String, 1},
                                              {QStringLiteral("LRFEI_NomeArqPDF"), PacketFieldType::String, 22},
                                              {QStringLiteral("LRFEI_Ato"), PacketFieldType::String, 255}};
    return campos;
}

const QList<PacketField>& LayoutDotacao()
{
    // The argument picks the overload below, so this is no recursion. The result has the fields of
    // a default source; a writer that follows the year must call the overload with the policy's
    // source.
    static const QList<PacketField> campos = LayoutDotacao(TFonteRecurso{});
    return campos;
}

QList<PacketField> LayoutDotacao(const TFonteRecurso& fonte)
{
    // The order matters beyond this file: the disbursement schedule takes the first eleven fields,
    // ORG_Codigo to SELDE_Codigo, as its own codes. DOT_CodigoResumido joins those same codes with
    // dots: at full width they take 27 characters and 10 dots, 37 in all, which leaves 14 of the
    // 51 for the parts of the source and the dots before them.
    QList<PacketField> campos = {{QStringLiteral("ORG_Codigo"), PacketFieldType::String, 2},
                                 {QStringLiteral("UNOR_Codigo"), PacketFieldType::String, 3},
                                 {QStringLiteral("FN_Codigo"), PacketFieldType::String, 2},
                                 {QStringLiteral("SFN_Codigo"), PacketFieldType::String, 3},
                                 {QStringLiteral("PRG_Codigo"), PacketFieldType::String, 4},
                                 {QStringLiteral("PRAT_Numero"), PacketFieldType::String, 5},
                                 {QStringLiteral("CTEC_Codigo"), PacketFieldType::String, 1},
                                 {QStringLiteral("NDESP_Codigo"), PacketFieldType::String, 1},
                                 {QStringLiteral("MDAP_Codigo"), PacketFieldType::String, 2},
                                 {QStringLiteral("ELDE_Codigo"), PacketFieldType::String, 2},
                                 {QStringLiteral("SELDE_Codigo"), PacketFieldType::String, 2},
                                 {QStringLiteral("DOT_MesCriacao"), PacketFieldType::String, 2},
                                 CampoValor("DOT_ValorOrcado"),
                                 {QStringLiteral("DOT_CodigoResumido"), PacketFieldType::String, 51},
                                 {QStringLiteral("DOT_NivelDetalhamento"), PacketFieldType::Integer}};
    // The fields of the source close the record and vary with the year. This file names the
    // description of the destination DESTREC_OUTRO, the name under which its mapper writes it; the
    // schedule asks for the source's fields without naming one.
    return campos + fonterecurso::Campos(fonte, {.outro = "DESTREC_OUTRO"});
}

const QList<PacketField>& LayoutProdutoUnidadeMedida()
{
    // Nothing here depends on the source of resources, so a single list serves every year and no
    // overload is needed.
    static const QList<PacketField> campos = {{QStringLiteral("PRUM_Codigo"), PacketFieldType::String, 10},
                                              {QStringLiteral("UNMED_Codigo"), PacketFieldType::String, 2},
                                              {QStringLiteral("PRUM_DescricaoProduto"), PacketFieldType::String, 255}};
    return campos;
}

const QList<PacketField>& LayoutProgramaCategoriaEconomica()
{
    // The two reference years are text of four characters, like LOA_AnoExercicio, and not
    // integers.
    static const QList<PacketField> campos = {{QStringLiteral("PRG_Codigo"), PacketFieldType::String, 4},
                                              {QStringLiteral("CTEC_Codigo"), PacketFieldType::String, 1},
                                              {QStringLiteral("PRGCTEC_AnoReferenciaInicio"), PacketFieldType::String, 4},
                                              {QStringLiteral("PRGCTEC_AnoReferenciaFim"), PacketFieldType::String, 4},
                                              CampoValor("PRGCTEC_Valor")};
    return campos;
}

const QList<PacketField>& LayoutTransferenciaFinanceiraPrvst()
{
    // TTRF_Tipo holds the '1' or '2' that the writer's query works out from the status of the
    // transfer.
    static const QList<PacketField> campos = {{QStringLiteral("TTRF_Tipo"), PacketFieldType::String, 1},
                                              {QStringLiteral("TRFPREV_Cod_Entidade"), PacketFieldType::String, 7},
                                              CampoValor("TRFPREV_Valor")};
    return campos;
}

const QList<PacketField>& LayoutAlteracaoLoa()
{
    // As with DOTACAO, the version without arguments is the layout of a default source, built once
    // by the overload below.
    static const QList<PacketField> campos = LayoutAlteracaoLoa(TFonteRecurso{});
    return campos;
}

QList<PacketField> LayoutAlteracaoLoa(const TFonteRecurso& fonte)
{
    // The codes do not follow the order of DOTACAO: project to sub-element come right after the
    // unit, and function, subfunction and program only after them. So the list is written out in
    // full and cannot be cut from LayoutDotacao as the schedule's is.
    QList<PacketField> campos = {{QStringLiteral("LOA_AnoExercicio"), PacketFieldType::String, 4},
                                 {QStringLiteral("ORG_Codigo"), PacketFieldType::String, 2},
                                 {QStringLiteral("UNOR_Codigo"), PacketFieldType::String, 3},
                                 {QStringLiteral("PRAT_Numero"), PacketFieldType::String, 5},
                                 {QStringLiteral("CTEC_Codigo"), PacketFieldType::String, 1},
                                 {QStringLiteral("NDESP_Codigo"), PacketFieldType::String, 1},
                                 {QStringLiteral("MDAP_Codigo"), PacketFieldType::String, 2},
                                 {QStringLiteral("ELDE_Codigo"), PacketFieldType::String, 2},
                                 {QStringLiteral("SELDE_Codigo"), PacketFieldType::String, 2},
                                 {QStringLiteral("FN_Codigo"), PacketFieldType::String, 2},
                                 {QStringLiteral("SFN_Codigo"), PacketFieldType::String, 3},
                                 {QStringLiteral("PRG_Codigo"), PacketFieldType::String, 4},
                                 CampoData("AORC_Data"),
                                 {QStringLiteral("LEI_Numero"), PacketFieldType::String, 10},
                                 {QStringLiteral("DECR_Numero"), PacketFieldType::String, 10},
                                 {QStringLiteral("ALTLOA_TipoAlteracao"), PacketFieldType::Integer},
                                 {QStringLiteral("ALTLOA_TipoRecursos"), PacketFieldType::String, 1},
                                 CampoValor("ALTLOA_Valor")};
    // The source's fields go under the names of the alteration file, so whatever fills this record
    // must use NomesFonteAlteracao as well.
    return campos + fonterecurso::Campos(fonte, NomesFonteAlteracao);
}

namespace {

// Shared by the two plan-module findings at the table's end of the product rows; the first adds
// its instruction after a line break, the second uses the path as it is.
const QString CadastroProjetoAtividadePpa
    = QStringLiteral("Módulo PPA/LDO > Tabelas Auxiliares > 06 - Projeto/Atividade/Operação Especial");

} // namespace

// Each row has a code, a title, a kind and a hint. A code may stand in more than one row, so the
// code alone does not identify a finding: a caller that needs a row other than the first of its
// code has to give the title too, as RegistrarAchadoDeTitulo does. Moving rows of the same code
// around therefore changes which hint the user sees.
const TTabelaAchados& AchadosOrcamento()
{
    // It must stand before the table, whose construction reads it. Being static, it can be used in
    // the lambda without a capture.
    static const QString dicaDotacao = QStringLiteral("Configurações > Dotação");
    // A lambda called on the spot builds the table, because the rows for the load types are
    // appended in a loop after the fixed list. As the table is static, this happens once and later
    // calls return the same object.
    static const TTabelaAchados tabela = [] {
        TTabelaAchados t = {
            {QStringLiteral("ALTERACAO_LOA.00001"), QStringLiteral("Tipo de Recurso"), QStringLiteral("E"), dicaDotacao},
            {QStringLiteral("ALTERACAO_LOA.00002"), QStringLiteral("Tipo de Alteração"), QStringLiteral("E"), dicaDotacao},
            // The hint of these two is the row's own (the decree and its date).
            {QStringLiteral("ALTERACAO_LOA.00005"), QStringLiteral("Número da Lei"), QStringLiteral("E"), QStringLiteral("%1")},
            {QStringLiteral("ALTERACAO_LOA.00003"), QStringLiteral("Número da Lei"), QStringLiteral("E"), QStringLiteral("%1")},
            {QStringLiteral("ALTERACAO_LOA.00004"), QStringLiteral("Decreto"), QStringLiteral("E"),
             QStringLiteral("Dadire > Despesa > Manut. Dotação > Lançamento com data %1")},
            // An estimate's PDF name too long for its record, where the user adds the PDF by hand
            // (raised by its code, so it comes before the next); where the PDF goes beside the files,
            // the export raises the same code with the hint of the row after it.
            {QStringLiteral("LRF_ESTIMATIVA_IMPACTO.00001"), QStringLiteral("LRF_ESTIMATIVA_IMPACTO"), QStringLiteral("E"),
             DicaNomeArquivoPdf},
            {QStringLiteral("LRF_ESTIMATIVA_IMPACTO.00001"), QStringLiteral("LRF_ESTIMATIVA_IMPACTO"), QStringLiteral("E"),
             QStringLiteral("Configurações de Integrações")},
            {QStringLiteral("LRF_ESTIMATIVA_IMPACTO.00002"), QStringLiteral("LRF_ESTIMATIVA_IMPACTO"), QStringLiteral("A"),
             QStringLiteral("Informativo")},
            {QStringLiteral("PRODUTO_UNIDADE_MEDIDA.00001"), QStringLiteral("Cod. da Unidade de Medida"), QStringLiteral("E"),
             QStringLiteral("Módulo PPA/LDO > Cadastros Auxiliares > 05 - Unidade de Medida.\rAcionar pesquisa da Unidade "
                            "de Medida TCE > Novo > Completar relacionamento TCE-MT.")},
            {QStringLiteral("PRODUTO_UNIDADE_MEDIDA.00002"), QStringLiteral("Descrição do Produto"), QStringLiteral("E"),
             QStringLiteral("Módulo PPA/LDO > Cadastros Auxiliares > 05 - Unidade de Medida.")},
            // The same two findings as the plan module of the exercises before 2026 titles them.
            {QStringLiteral("PRODUTO_UNIDADE_MEDIDA.00001"), QStringLiteral("Unidade de Medida"), QStringLiteral("E"),
             CadastroProjetoAtividadePpa
                 + QStringLiteral(".\rAcionar pesquisa da Unidade de Medida TCE > Novo > Completar relacionamento TCE-MT.")},
            {QStringLiteral("PRODUTO_UNIDADE_MEDIDA.00002"), QStringLiteral("Indicador da Ação"), QStringLiteral("E"),
             CadastroProjetoAtividadePpa},
            {QStringLiteral("TRANSFERENCIA_FINANCEIRA_PRVST.00001"), QStringLiteral("Transferencia Financeira"),
             QStringLiteral("E"), QStringLiteral("Orçamento > Cronograma > Cronograma de Transferencia Financeiras")},
            {QStringLiteral("TRANSFERENCIA_FINANCEIRA_PRVST.00002"), QStringLiteral("Transferência Financeira"),
             QStringLiteral("E"),
             QStringLiteral("Menu Configurações > Entidade > Aba Dados Entidade > Campo Código TCE/MT (Verifique se todas "
                            "as entidades tem o código informado neste campo).")},
        };
        // The notice of an estimate's PDF to add to the package by hand is titled by the run's
        // load, as the other notices of a file to add by hand: a row for each load type.
        for (const TTipoCarga& carga : TiposCarga::Todos())
            t.append({QStringLiteral("LRF_ESTIMATIVA_IMPACTO"), carga.texto, QStringLiteral("A"), QString()});
        return t;
    }();
    return tabela;
}

QString DescricaoTipoEntidade(TServicosEscrita& m, const QString& entidade)
{
    // An entity text that is not a whole number gives an empty description without touching the
    // database.
    bool ok = false;
    const qint64 codigo = entidade.trimmed().toLongLong(&ok);
    if (!ok)
        return QString();
    // The entity is bound as a number, and the partition filter continues the condition already
    // opened. FIRST 1 is enough because only one type is used.
    const TResultadoConsulta r = m.Base().Consultar(QStringLiteral("SELECT FIRST 1 TIPO FROM TABEMPRESA WHERE EMPRESA = ?")
                                                        + m.Rodada().FiltraDB(QStringLiteral("TABEMPRESA")),
                                                    {codigo});
    if (r.linhas.isEmpty())
        return QString();
    // The position in the list is the meaning of TIPO: type 1 is the first text and type 11 the
    // last. A text inserted or moved in the middle would rename the types after it; a new one
    // belongs at the end, and the range test below follows the size by itself.
    static const QStringList descricoes = {QStringLiteral("PREFEITURA MUNICIPAL"),
                                           QStringLiteral("CAMARA MUNICIPAL"),
                                           QStringLiteral("SECRETARIA MUNICIPAL"),
                                           QStringLiteral("FUNDO ESPECIAL"),
                                           QStringLiteral("AUTARQUIA"),
                                           QStringLiteral("FUNDAÇÃO PÚBLICA"),
                                           QStringLiteral("EMPRESA PÚBLICA"),
                                           QStringLiteral("FUNDO/INSTITUTO DE PREVIDÊNCIA"),
                                           QStringLiteral("SOCIEDADE DE ECONOMIA MISTA"),
                                           QStringLiteral("OUTRAS UNIDADES ADMINISTRATIVAS"),
                                           QStringLiteral("CONSÓRCIO")};
    // This reuses `ok`, which now tells whether TIPO itself is a number.
    const int tipo = TextoDoValor(r.linhas.first().value(0)).trimmed().toInt(&ok);
    // Types count from 1 and the list from 0: type 1 reads position 0, PREFEITURA MUNICIPAL, and
    // type 8 position 7, FUNDO/INSTITUTO DE PREVIDÊNCIA. Types 0 and 12 fail the range test, and
    // so does a text that is no number, so `at` is not reached with an index outside the list and
    // the caller gets an empty text.
    return ok && tipo >= 1 && tipo <= descricoes.size() ? descricoes.at(tipo - 1) : QString();
}
