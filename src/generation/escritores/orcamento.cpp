/*
 * Builds the court's budget files: the law's totals, allocations, alterations, products, programme
 * values, planned transfers, impact estimates and the disbursement schedule. An Escritor function
 * returns a TEscritorTabela that joins a field list, a query and a row mapper, and
 * RegistrarEscritoresOrcamento stores functions that build the writer when the file is run and
 * hand it to GerarArquivoTabela. Mappers read the row in hand by column alias, so a query and its
 * mapper must change together. Differences between plan sources go through the table of fontes();
 * differences between years come from TParametrosOrcamento and the module's policy.
 */
#include "generation/escritores/orcamento.h"

#include "generation/escritores/comum.h"
#include "generation/escritores/fonteplano.h"
#include "generation/escritores/receita.h"

#include "app/shared/funcoes.h"
#include "generation/errogeracao.h"
#include "generation/framework/exportaranexo.h"
#include "generation/framework/formatacao.h"
#include "generation/framework/juncoes.h"
#include "generation/framework/tipocarga.h"
#include "platform/decimal.h"

#include <QDate>
#include <QHash>

#include <memory>

namespace {

// DOTACAO and PRODUTO_UNIDADE_MEDIDA ask this, so a load that is not monthly takes their planning
// query. The estimate and programme-category writers test for the planning load instead, so there
// the other loads fall to the month's query.
bool cargaMensal(const TDmArqs& m)
{
    return m.TipoArq_ == TiposCarga::CargaMensal;
}

// What the product and programme-category files read differently from each
// plan source.
struct TFonteOrcamento {
    // PRODUTO_UNIDADE_MEDIDA's rows and the findings on a row's unit and
    // description (product code, unit, description, record).
    QString (*consultaProdutos)(TDmArqs& m, bool mensal, QVariantList& p);
    // Only records findings. The mapper writes the row whatever this finds, so a product without a
    // unit is still in the file.
    void (*achadosProduto)(TDmArqs& m, const QString& produto, const QString& unidade, const QString& descricao,
                           int linha);
    // PROGRAMA_CATEGORIA_ECONOMICA: the planning load's values per programme,
    // category and plan year (EMPRESA, PRG_CODIGO, CTEC_CODIGO, EXERC_COMPET,
    // PRGCTEC_VALOR), and the monthly load's rows.
    QString (*valoresDoPlano)(TDmArqs& m, const QStringList& anos, QVariantList& p);
    // Must give INICIO and FIM besides the codes and PRGCTEC_VALOR, because the mapper reads them
    // from the row. Like the other queries it appends its values to `p` in the order its "?" stand
    // in the text.
    QString (*categoriasDoMes)(TDmArqs& m, const QStringList& anos, QVariantList& p);
};

// Declared ahead because the writers use it, while its table needs the functions defined between
// them; the definition closes the file in the same unnamed namespace.
const TPorFontePlano<TFonteOrcamento>& fontes();

// The court's action number of a budget line: the project/activity's own court
// number when it has one, else 1001 becomes 10001 (PRJ: TABPROJATIV, `linha`: the line).
// A year whose number follows the run's option builds it from the line's code alone.
QString numeroAcaoDaLinha(const TDmArqs& m, const QString& linha)
{
    // This form reads nothing from PRJ, but callers add the join in both cases, so the rest of
    // their query does not depend on the option.
    if (m.Politica().projetoAtividadePelaOpcao)
        return SqlProjetoAtividadePelaOpcao(linha + QStringLiteral(".PROJATIV"), m.CkZeroADireitaNoProjetoAtividade);
    // A line without a PRJ row, or whose row has a null court number, falls to the built form
    // through COALESCE: 2045 gives '2' || '0' || '045' = 20045.
    return QStringLiteral("COALESCE(PRJ.PROJATIV_TCE, SUBSTRING(%1.PROJATIV FROM 1 FOR 1) || '0' || "
                          "SUBSTRING(%1.PROJATIV FROM 2 FOR 3))")
        .arg(linha);
}

// The client row of the exercise (CLI) and the line's project/activity (PRJ),
// both of the line's own partition.
QString juncoesClienteProjeto(TDmArqs& m, const QString& linha, QVariantList& p)
{
    // Binds the year of the join's "?" at once. A caller must therefore call this before it binds
    // anything that stands later in the text, such as the month in the WHERE clause.
    p << m.Ano_.trimmed();
    // Left joins keep a budget line that has no client row or no registered action.
    // ZOVEV_NIVELDETALHA is then null, the test for 'M' fails, and the line is treated as detailed
    // by element.
    return QStringLiteral(" LEFT JOIN CADCLI CLI ON CLI.MEXER = ? AND CLI.DB = %1.DB "
                          "LEFT JOIN TABPROJATIV PRJ ON PRJ.PROJATIV = %1.PROJATIV AND PRJ.DB = %1.DB ")
        .arg(linha);
}

// The positions 1..n of a select, for GROUP BY and ORDER BY.
QString posicoes(int de, int ate)
{
    // posicoes(2, 4) gives "2, 3, 4", which Firebird reads as column positions. Adding, removing
    // or moving a column in a select shifts what the callers' numbers mean, so their bounds must
    // be recounted with it.
    QStringList l;
    for (int i = de; i <= ate; ++i)
        l << QString::number(i);
    return l.join(QStringLiteral(", "));
}

// An amount of the query as an exact decimal ("" is zero).
Decimal decimalDoTexto(const QString& texto)
{
    const QString t = texto.trimmed();
    const std::optional<Decimal> d = Decimal::parse(t.isEmpty() ? QStringLiteral("0") : t);
    // Text that is no number stops the file with the value in the message, rather than passing as
    // zero into a total.
    if (!d)
        throw ErroGeracao(QStringLiteral("Valor \"%1\" não é um número válido.").arg(texto));
    return *d;
}

// For the alteration file, whose amounts are written without a sign.
Decimal absoluto(const Decimal& d)
{
    return d.sign() < 0 ? -d : d;
}

// The source of resources of the row in hand as the year writes it (the use
// indicator when the year has it, group, source code, destination), under
// the file's names.
TCamposLinha fonteDaLinha(const TDmArqs& m, const fonterecurso::TNomesFonte& nomes = {})
{
    // The fields come out in a fixed order and the indicator is missing in years without it. The
    // layout must be built from the same policy and, for the alteration file, the same names;
    // otherwise a row would name fields the file does not have.
    const TFonteRecurso& f = m.Politica().fonteRecurso;
    TCamposLinha c;
    if (f.indicadorUso)
        c.append({QString::fromLatin1(nomes.indicador), fonterecurso::Indicador(texto(m, "DRIDS_CODIGO"))});
    c.append({QString::fromLatin1(nomes.grupo), fonterecurso::Grupo(texto(m, "DRGRP_CODIGO"))});
    c.append({QString::fromLatin1(nomes.especificacao), fonterecurso::Especificacao(f, texto(m, "DRESP_CODIGO"))});
    c.append({QString::fromLatin1(nomes.destinacao), fonterecurso::Destinacao(f, texto(m, "DESTREC_CODIGO"))});
    return c;
}

// The fourteen codes of an allocation as DOTACAO writes them (organ to
// sub-element, then the fund source), from the columns of the row in hand;
// `unidade` is the unit in the court's form.
TCamposLinha codigosDaDotacao(const TDmArqs& m, const QString& unidade)
{
    // Reads the sub-element under the alias DESDOBRO, as the queries of DOTACAO and of the
    // schedule give it. The alteration query calls it SELDE_CODIGO and pads its codes, so it does
    // not go through here.
    return TCamposLinha{{QStringLiteral("ORG_Codigo"), texto(m, "ORG_CODIGO").trimmed()},
            {QStringLiteral("UNOR_Codigo"), unidade},
            {QStringLiteral("FN_Codigo"), texto(m, "FN_CODIGO")},
            {QStringLiteral("SFN_Codigo"), texto(m, "SFN_CODIGO")},
            {QStringLiteral("PRG_Codigo"), texto(m, "PRG_CODIGO")},
            {QStringLiteral("PRAT_Numero"), texto(m, "PRAT_NUMERO")},
            {QStringLiteral("CTEC_Codigo"), texto(m, "CTEC_CODIGO")},
            {QStringLiteral("NDESP_Codigo"), texto(m, "NDESP_CODIGO")},
            {QStringLiteral("MDAP_Codigo"), texto(m, "MDAP_CODIGO")},
            {QStringLiteral("ELDE_Codigo"), texto(m, "ELDE_CODIGO")},
            {QStringLiteral("SELDE_Codigo"), texto(m, "DESDOBRO")}}
           + fonteDaLinha(m);
}

} // namespace

// ---- Layouts and findings --------------------------------------------------

const QList<PacketField>& LayoutLoa()
{
    // Made on the first call and shared by reference from then on, so nothing in it may depend on
    // a run or a year. Layouts that vary take the year's TFonteRecurso and return a list by value.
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
    static const QList<PacketField> campos = {{QStringLiteral("LOA_AnoExercicio"), PacketFieldType::String, 4},
                                              {QStringLiteral("UG_CODIGO"), PacketFieldType::String, 7},
                                              CampoValor("ORCINI_VALORDESPESA"),
                                              CampoValor("ORCINI_VALORRECEITA")};
    return campos;
}

const QList<PacketField>& LayoutLrfEstimativaImpacto()
{
    // The 22 characters of LRFEI_NomeArqPDF appear again in the writer's name check and in the
    // attachment's maximum size; the three must stay equal.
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
    // The list for a default TFonteRecurso, for callers with no year at hand.
    static const QList<PacketField> campos = LayoutDotacao(TFonteRecurso{});
    return campos;
}

QList<PacketField> LayoutDotacao(const TFonteRecurso& fonte)
{
    // The first eleven fields, organ to sub-element, are also cut out by position for the
    // disbursement schedule's layout. A field put among them, or a change of their order, changes
    // that file too.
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
    // The source's fields close the record; which of them exist depends on the year. DESTREC_OUTRO
    // is the name this file gives the free-text destination.
    return campos + fonterecurso::Campos(fonte, {.outro = "DESTREC_OUTRO"});
}

const QList<PacketField>& LayoutProdutoUnidadeMedida()
{
    static const QList<PacketField> campos = {{QStringLiteral("PRUM_Codigo"), PacketFieldType::String, 10},
                                              {QStringLiteral("UNMED_Codigo"), PacketFieldType::String, 2},
                                              {QStringLiteral("PRUM_DescricaoProduto"), PacketFieldType::String, 255}};
    return campos;
}

const QList<PacketField>& LayoutProgramaCategoriaEconomica()
{
    static const QList<PacketField> campos = {{QStringLiteral("PRG_Codigo"), PacketFieldType::String, 4},
                                              {QStringLiteral("CTEC_Codigo"), PacketFieldType::String, 1},
                                              {QStringLiteral("PRGCTEC_AnoReferenciaInicio"), PacketFieldType::String, 4},
                                              {QStringLiteral("PRGCTEC_AnoReferenciaFim"), PacketFieldType::String, 4},
                                              CampoValor("PRGCTEC_Valor")};
    return campos;
}

const QList<PacketField>& LayoutTransferenciaFinanceiraPrvst()
{
    static const QList<PacketField> campos = {{QStringLiteral("TTRF_Tipo"), PacketFieldType::String, 1},
                                              {QStringLiteral("TRFPREV_Cod_Entidade"), PacketFieldType::String, 7},
                                              CampoValor("TRFPREV_Valor")};
    return campos;
}

const QList<PacketField>& LayoutAlteracaoLoa()
{
    static const QList<PacketField> campos = LayoutAlteracaoLoa(TFonteRecurso{});
    return campos;
}

// The names the alteration file gives the source's fields.
static const fonterecurso::TNomesFonte NomesFonteAlteracao = {.indicador = "DRIDS_CODIGO",
                                                       .grupo = "DRGRP_CODIGO",
                                                       .especificacao = "DRESP_CODIGO",
                                                       .destinacao = "DESTREC_CODIGO"};

QList<PacketField> LayoutAlteracaoLoa(const TFonteRecurso& fonte)
{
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
    // The mapper hands the same names to fonteDaLinha; a change to one side alone would leave the
    // row's source fields without a match here.
    return campos + fonterecurso::Campos(fonte, NomesFonteAlteracao);
}

// Each entry holds the finding's code, title, type (E or A) and hint. RegistrarAchado takes a code
// of this table plus the row's own text, and where a hint has %1 the call passes the missing piece
// as its last argument, as the alteration writer does with the decree and the date.
const TTabelaAchados& AchadosOrcamento()
{
    static const QString dicaDotacao = QStringLiteral("Configurações > Dotação");
    static const TTabelaAchados tabela = {
        {QStringLiteral("ALTERACAO_LOA.00001"), QStringLiteral("Tipo de Recurso"), QStringLiteral("E"), dicaDotacao},
        {QStringLiteral("ALTERACAO_LOA.00002"), QStringLiteral("Tipo de Alteração"), QStringLiteral("E"), dicaDotacao},
        // The hint of these two is the row's own (the decree and its date).
        {QStringLiteral("ALTERACAO_LOA.00005"), QStringLiteral("Número da Lei"), QStringLiteral("E"), QStringLiteral("%1")},
        {QStringLiteral("ALTERACAO_LOA.00003"), QStringLiteral("Número da Lei"), QStringLiteral("E"), QStringLiteral("%1")},
        {QStringLiteral("ALTERACAO_LOA.00004"), QStringLiteral("Decreto"), QStringLiteral("E"),
         QStringLiteral("Dadire > Despesa > Manut. Dotação > Lançamento com data %1")},
        {QStringLiteral("LRF_ESTIMATIVA_IMPACTO.00001"), QStringLiteral("LRF_ESTIMATIVA_IMPACTO"), QStringLiteral("E"),
         QStringLiteral("Configurações de Integrações")},
        {QStringLiteral("LRF_ESTIMATIVA_IMPACTO.00002"), QStringLiteral("LRF_ESTIMATIVA_IMPACTO"), QStringLiteral("A"),
         QStringLiteral("Informativo")},
        {QStringLiteral("PRODUTO_UNIDADE_MEDIDA.00001"), QStringLiteral("Cod. da Unidade de Medida"),
         QStringLiteral("E"),
         QStringLiteral("Módulo PPA/LDO > Cadastros Auxiliares > 05 - Unidade de Medida.\rAcionar pesquisa da Unidade "
                        "de Medida TCE > Novo > Completar relacionamento TCE-MT.")},
        {QStringLiteral("PRODUTO_UNIDADE_MEDIDA.00002"), QStringLiteral("Descrição do Produto"), QStringLiteral("E"),
         QStringLiteral("Módulo PPA/LDO > Cadastros Auxiliares > 05 - Unidade de Medida.")},
        {QStringLiteral("TRANSFERENCIA_FINANCEIRA_PRVST.00001"), QStringLiteral("Transferencia Financeira"),
         QStringLiteral("E"), QStringLiteral("Orçamento > Cronograma > Cronograma de Transferencia Financeiras")},
        {QStringLiteral("TRANSFERENCIA_FINANCEIRA_PRVST.00002"), QStringLiteral("Transferência Financeira"),
         QStringLiteral("E"),
         QStringLiteral("Menu Configurações > Entidade > Aba Dados Entidade > Campo Código TCE/MT (Verifique se todas "
                        "as entidades tem o código informado neste campo).")},
    };
    return tabela;
}

// Translates an entity's TIPO into its description; the registration of LOA_UG_DETALHE compares
// the result with "CAMARA MUNICIPAL". An entity that is not a number, is not registered or has an
// unlisted type gives an empty text, which callers must take as not known.
QString DescricaoTipoEntidade(TDmArqs& m, const QString& entidade)
{
    bool ok = false;
    const qint64 codigo = entidade.trimmed().toLongLong(&ok);
    if (!ok)
        return QString();
    const TResultadoConsulta r = m.Base().Consultar(
        QStringLiteral("SELECT FIRST 1 TIPO FROM TABEMPRESA WHERE EMPRESA = ?") + m.FiltraDB(QStringLiteral("TABEMPRESA")),
        {codigo});
    if (r.linhas.isEmpty())
        return QString();
    // The position is the code: TIPO 1 is the first text, TIPO 2 the council, TIPO 11 the
    // consortium that the plan queries leave out with `<> 11`. New texts can only go at the end.
    static const QStringList descricoes = {
        QStringLiteral("PREFEITURA MUNICIPAL"), QStringLiteral("CAMARA MUNICIPAL"),
        QStringLiteral("SECRETARIA MUNICIPAL"), QStringLiteral("FUNDO ESPECIAL"),
        QStringLiteral("AUTARQUIA"), QStringLiteral("FUNDAÇÃO PÚBLICA"),
        QStringLiteral("EMPRESA PÚBLICA"), QStringLiteral("FUNDO/INSTITUTO DE PREVIDÊNCIA"),
        QStringLiteral("SOCIEDADE DE ECONOMIA MISTA"), QStringLiteral("OUTRAS UNIDADES ADMINISTRATIVAS"),
        QStringLiteral("CONSÓRCIO")};
    const int tipo = TextoDoValor(r.linhas.first().value(0)).trimmed().toInt(&ok);
    // TIPO counts from 1 and the list from 0, hence the - 1. A null type reads as empty text,
    // fails the conversion and clears `ok`; 0 and 12 fall outside the range.
    return ok && tipo >= 1 && tipo <= descricoes.size() ? descricoes.at(tipo - 1) : QString();
}

// ---- LOA --------------------------------------------------------------------

TEscritorTabela EscritorLoa(const TDmArqs&, const TParametrosOrcamento& parametros)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("LOA");
    e.campos = LayoutLoa();
    // The query has no EMPRESA column to filter by.
    e.filtroEntidade = false;
    // The budget's totals are those of the exercise database in hand (its partition),
    // all entities together, as the law approves them.
    definirConsulta(e, [](TDmArqs& m, QVariantList&) -> QString {
        // The two totals are subselects rather than joins, so neither sum is multiplied by the
        // rows of the other table, and one row results for each PARAMORC row. FiltraDB is given
        // "WHERE" where it has to open the clause; without that word it continues a clause already
        // open, so a call must fit the text before it.
        return QStringLiteral("SELECT ") + exercicio(m)
               + QStringLiteral(" AS LOA_ANOEXERCICIO, A.PERCE AS LOA_PERCCREDSUP, A.LEI AS LEI_NUMERO, "
                                "EXTRACT(YEAR FROM A.DTLEI) AS ANOLEI, "
                                "(SELECT SUM(D.DOTAC) FROM DESORC D")
               + m.FiltraDB(QStringLiteral("D"), QStringLiteral("WHERE"))
               + QStringLiteral(") AS LOA_TOTALDESPESA, (SELECT SUM(R.TOTOR) FROM RECORC R")
               + m.FiltraDB(QStringLiteral("R"), QStringLiteral("WHERE"))
               + QStringLiteral(") AS LOA_TOTALRECEITA FROM PARAMORC A")
               + m.FiltraDB(QStringLiteral("A"), QStringLiteral("WHERE")) + QStringLiteral(" ORDER BY A.PK_PARAMORC");
    });
    // Copied so that the stored mapper holds a value of its own and not a reference to the
    // caller's parameters.
    const bool receitaZeroEscrita = parametros.loaReceitaZeroEscrita;
    e.mapear = [receitaZeroEscrita](TDmArqs& m, DataPacket& saida) {
        // The checked law number is kept in the module's VarLeiNumero and written from there a few
        // lines below.
        m.VarLeiNumero = m.VerificarLei(QStringLiteral("ORCAMENTO"), texto(m, "LEI_NUMERO"), texto(m, "ANOLEI"),
                                        QString(), QStringLiteral("05"), true);
        // Formatted before the zero test, so that the test sees what the file would show: an
        // amount that comes out as 0.00 counts as no revenue.
        const QString receita = formatado(QStringLiteral("V"), texto(m, "LOA_TOTALRECEITA"), 2);
        const int r = saida.appendRow();
        Definir(saida, r, "LOA_AnoExercicio", texto(m, "LOA_ANOEXERCICIO"));
        Definir(saida, r, "LEI_Numero", m.VarLeiNumero);
        // No column feeds this field; the record carries a constant zero.
        Definir(saida, r, "LOA_PercARO", formatado(QStringLiteral("V"), QStringLiteral("0"), 2));
        Definir(saida, r, "LOA_PercCredSup", formatado(QStringLiteral("V"), texto(m, "LOA_PERCCREDSUP"), 2));
        Definir(saida, r, "LOA_TOTALDESPESA", formatado(QStringLiteral("V"), texto(m, "LOA_TOTALDESPESA"), 2));
        // A budget without revenue leaves the total out, unless the year writes its zero.
        if (receitaZeroEscrita || receita != QLatin1String("0.00"))
            Definir(saida, r, "LOA_TOTALRECEITA", receita);
    };
    return e;
}

// ---- LOA_UG_DETALHE -----------------------------------------------------------

TEscritorTabela EscritorLoaUgDetalhe(const TDmArqs&, const TParametrosOrcamento& parametros)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("LOA_UG_DETALHE");
    e.campos = LayoutLoaUgDetalhe();
    // The rows are the entities themselves, so the file lists the partition's whole set whichever
    // entity is run.
    e.filtroEntidade = false;
    definirConsulta(e, [](TDmArqs& m, QVariantList&) -> QString {
        // Subselects per entity keep an entity without budget lines in the list, and keep its
        // expense and revenue from multiplying each other as a join of DESORC and RECORC would.
        return QStringLiteral("SELECT E.EMPRESA, ") + exercicio(m)
               + QStringLiteral(" AS ANO, E.COD_TCE, (SELECT SUM(D.DOTAC) FROM DESORC D WHERE D.EMPRESA = E.EMPRESA")
               + m.FiltraDB(QStringLiteral("D"))
               + QStringLiteral(") AS DESPESA, (SELECT SUM(R.TOTOR) FROM RECORC R WHERE R.EMPRESA = E.EMPRESA")
               + m.FiltraDB(QStringLiteral("R")) + QStringLiteral(") AS RECEITA FROM TABEMPRESA E")
               + m.FiltraDB(QStringLiteral("E"), QStringLiteral("WHERE")) + QStringLiteral(" ORDER BY E.EMPRESA");
    });
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        const int r = saida.appendRow();
        Definir(saida, r, "LOA_AnoExercicio", texto(m, "ANO"));
        Definir(saida, r, "UG_CODIGO", texto(m, "COD_TCE"));
        Definir(saida, r, "ORCINI_VALORDESPESA", formatado(QStringLiteral("V"), texto(m, "DESPESA"), 2));
        Definir(saida, r, "ORCINI_VALORRECEITA", formatado(QStringLiteral("V"), texto(m, "RECEITA"), 2));
    };
    return e;
}

// ---- LRF_ESTIMATIVA_IMPACTO -------------------------------------------------------

TEscritorTabela EscritorLrfEstimativaImpacto(const TDmArqs& modulo, const TParametrosOrcamento& parametros)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("LRF_ESTIMATIVA_IMPACTO");
    e.campos = LayoutLrfEstimativaImpacto();
    e.filtroEntidade = true;
    // Read when the writer is made, so a writer must be built for the load it will serve.
    const bool planejamento = modulo.TipoArq_ == TiposCarga::PecasPlanejamento;
    definirConsulta(e, [planejamento](TDmArqs& m, QVariantList& p) -> QString {
        // The planning load sends the estimates made before the exercise; any
        // other load those of its month.
        const QString janela = planejamento
                                   ? QStringLiteral("EXTRACT(YEAR FROM A.DATA) < ") + exercicio(m)
                                   : condicaoMes(m, QStringLiteral("A.DATA"), p);
        // The entity as the estimates screen keeps it (ENTIDADE); a row without it
        // is taken by its EMPRESA.
        return QStringLiteral("SELECT A.CODIGO, A.DATA, COALESCE(A.ENTIDADE, A.EMPRESA) AS EMPRESA, A.TIPO, "
                              "A.DECLARACAO, A.ATO, "
                              "A.NOMEARQ AS LRFEI_NOMEARQPDF, A.ID_FX_ARQUIVO FROM ZOVEV_LRF_ESTIMATIVA A WHERE ")
               + janela + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY A.DATA, A.CODIGO");
    });
    // Both flags are copied out of the parameters because the mapper and the closing step outlive
    // this call's view of them.
    const bool nomeDaRodada = parametros.estimativaNomeDaRodada;
    const bool pdfPeloUsuario = parametros.estimativaPdfPeloUsuario;
    // Empties the file-server notices before the first row, so that the closing step does not
    // report those of an earlier file. When the user adds the PDFs by hand nothing is exported,
    // and neither step is set.
    if (!pdfPeloUsuario)
        e.aoAbrir = [](TDmArqs& m) { m.LogInformaFileServer.clear(); };
    e.mapear = [nomeDaRodada, pdfPeloUsuario](TDmArqs& m, DataPacket& saida) {
        // Trimmed once, because the code goes into the file name, the sequence field and the
        // messages.
        const QString codigo = texto(m, "CODIGO").trimmed();
        // The name the estimate keeps, or one after the run and the estimate.
        m.VarArqPDF = nomeDaRodada ? QStringLiteral("LRFEI_") + m.Ano_.trimmed() + m.Mes_.trimmed() + QLatin1Char('_')
                                         + ZerosAEsquerda(codigo, 5) + QStringLiteral(".PDF")
                                   : texto(m, "LRFEI_NOMEARQPDF").trimmed();
        // The row is added before the name is checked, so an estimate with a wrong name or a
        // missing PDF stays in the file with its finding. With the run's own naming, year 2026,
        // month 03 and code 7 give LRFEI_202603_00007.PDF, which is exactly the 22 characters
        // allowed.
        const int r = saida.appendRow();
        Definir(saida, r, "LRFEI_NumSequencial", formatado(QStringLiteral("I"), codigo, 0));
        Definir(saida, r, "LRFEI_Data", formatado(QStringLiteral("D"), texto(m, "DATA"), 10));
        Definir(saida, r, "TIMPLRF_Codigo", formatado(QStringLiteral("I"), texto(m, "TIPO").trimmed(), 0));
        Definir(saida, r, "LRFEI_ExisteDeclaracao", texto(m, "DECLARACAO"));
        Definir(saida, r, "LRFEI_NomeArqPDF", m.VarArqPDF);
        Definir(saida, r, "LRFEI_Ato", texto(m, "ATO"));
        if (pdfPeloUsuario) {
            // A name longer than the record holds names no file the user could add:
            // the record's error, as when the PDF goes beside the files.
            if (const QString problema = ProblemaTamanhoNomeArquivo(m.VarArqPDF, 22); !problema.isEmpty()) {
                m.RegistrarOcorrencia(QStringLiteral("LRF_ESTIMATIVA_IMPACTO.00001"), QStringLiteral("LRF_ESTIMATIVA_IMPACTO"),
                                      QStringLiteral("E"), m.Arq, problema + QStringLiteral(" Sequencial n.º ") + codigo,
                                      DicaNomeArquivoPdf, m.CdsGeral.RecNo());
                // Leaves before the notice, so the user is not asked to add a file whose name the
                // record cannot hold.
                return;
            }
            // Titled by the load, as the other notices of a file to add by hand.
            m.RegistrarOcorrencia(QStringLiteral("LRF_ESTIMATIVA_IMPACTO"), m.TipoArq_, QStringLiteral("A"), m.Arq,
                                  QStringLiteral("Indicativo: Incluir manualmente no pacote, o arquivo ") + m.VarArqPDF
                                      + QStringLiteral(" confome solicitado pelo Aplic"),
                                  QString(), m.CdsGeral.RecNo());
            // The export below is only for runs that fetch the PDF themselves.
            return;
        }
        // The PDF goes under the very name the record gives; a longer name than the
        // field holds is the record's error, never a file of another name.
        TAnexo anexo;
        anexo.nomeArquivo = m.VarArqPDF;
        anexo.tamanhoMaximo = 22;
        // The table, the condition and the key belong together: the single "?" of the condition
        // takes the one value of the key.
        anexo.tabela = QStringLiteral("ZOVEV_LRF_ESTIMATIVA");
        anexo.condicaoChave = QStringLiteral("CODIGO = ?");
        anexo.chave = {m.CdsGeral.Valor(QStringLiteral("CODIGO"))};
        // An estimate without a code has no key to be looked up by, so the guard is false for it.
        anexo.guarda = !codigo.isEmpty();
        anexo.idArquivo = m.CdsGeral.Valor(QStringLiteral("ID_FX_ARQUIVO"));
        anexo.codigoErro = QStringLiteral("LRF_ESTIMATIVA_IMPACTO.00001");
        anexo.titulo = QStringLiteral("LRF_ESTIMATIVA_IMPACTO");
        anexo.textoSemArquivo = QStringLiteral("API. Não retornou o pdf da seq do doc n.º ") + codigo;
        // Closes the messages with the estimate's number, which is how the user finds the record.
        anexo.sufixo = QStringLiteral(" Sequencial n.º ") + codigo;
        ExportarAnexo(m, anexo);
    };
    // The closing notice goes with the emptying done at opening: both are set, or neither.
    if (pdfPeloUsuario)
        return e;
    e.aoTerminar = [](TDmArqs& m) {
        InformarServidorArquivos(m, QStringLiteral("LRF_ESTIMATIVA_IMPACTO.00002"), QStringLiteral("LRF_ESTIMATIVA_IMPACTO"));
    };
    return e;
}

// ---- DOTACAO --------------------------------------------------------------------

TEscritorTabela EscritorDotacao(const TDmArqs& modulo, const TParametrosOrcamento& parametros)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("DOTACAO");
    // Query, layout and mapper all consult the same policy, so that the indicator and the
    // free-text destination are present in all three or in none.
    e.campos = LayoutDotacao(modulo.Politica().fonteRecurso);
    e.filtroEntidade = true;
    const bool mensal = cargaMensal(modulo);
    const bool comValorZero = parametros.dotacaoComValorZero;
    // The monthly load always reads the real sub-element; the planning load does so only when the
    // year asks. With the constant '00' in that column, lines that differ in the sub-element alone
    // fall into one group and their amounts add up; with the real value they stay separate
    // records, told apart by DOT_CodigoResumido.
    const bool resumoComDesdobro = mensal || parametros.dotacaoResumoComDesdobro;
    definirConsulta(e, [mensal, comValorZero, resumoComDesdobro](TDmArqs& m, QVariantList& p) -> QString {
        // The planning load lists the approved budget's lines (DESORC); the monthly
        // load the lines created in the month outside it (DESDIS), at value zero.
        const TFonteRecurso& f = m.Politica().fonteRecurso;
        // Called first because the year's "?" stands in the joins, ahead of the month bound
        // further down for the monthly load.
        QString juncoes = juncoesClienteProjeto(m, QStringLiteral("A"), p);
        if (f.destinacaoOutro)
            juncoes += QStringLiteral("LEFT JOIN FONRO FO ON FO.FONRO = A.FONRO AND FO.DB = A.DB ");
        // Eighteen columns stand before the sum, and the grouping counts on that number.
        // ZOVEV_NIVELDETALHA decides two of them together: 'M' gives element '00' and level 1, any
        // other value or null gives the line's element and level 2.
        QString sql = QStringLiteral("SELECT A.EMPRESA, A.ORGAO AS ORG_CODIGO, A.UNIDADE AS UNOR_CODIGO, "
                                     "A.FUNCAO AS FN_CODIGO, A.SUBFUNCAO AS SFN_CODIGO, A.PROGRAMA AS PRG_CODIGO, ")
                      + numeroAcaoDaLinha(m, QStringLiteral("A"))
                      + QStringLiteral(" AS PRAT_NUMERO, A.CATEGORIA AS CTEC_CODIGO, A.GRUPO AS NDESP_CODIGO, "
                                       "A.MODALIDADE AS MDAP_CODIGO, "
                                       "CASE WHEN CLI.ZOVEV_NIVELDETALHA = 'M' THEN '00' ELSE A.ELEMENTO END AS ELDE_CODIGO, ")
                      + (resumoComDesdobro ? QStringLiteral("A.DESDOBRO") : QStringLiteral("'00'"))
                      + QStringLiteral(" AS DESDOBRO, A.FONGRUPO AS DRGRP_CODIGO, ")
                      + fonterecurso::SqlEspecificacao(f, QStringLiteral("A.FONCODIGO"))
                      + QStringLiteral(" AS DRESP_CODIGO, ") + fonterecurso::SqlDestinacao(f, QStringLiteral("A.FONRO"))
                      + QStringLiteral(" AS DESTREC_CODIGO, "
                                       "CASE WHEN CLI.ZOVEV_NIVELDETALHA = 'M' THEN 1 ELSE 2 END AS DOT_NIVELDETALHAMENTO, "
                                       "A.FONINDUSO AS DRIDS_CODIGO, ")
                      + fonterecurso::SqlDestinacaoOutro(f, QStringLiteral("A.FONRO"), QStringLiteral("FO.DESCRICAO"))
                      + QStringLiteral(" AS DESTREC_OUTRO, SUM(A.DOTAC) AS DOT_VALORORCADO FROM ")
                      + (mensal ? QStringLiteral("DESDIS A") : QStringLiteral("DESORC A")) + juncoes;
        if (!mensal) {
            // "WHERE 1 = 1" selects nothing by itself; it gives FiltraDB an open clause to
            // continue when lines at zero are wanted too.
            sql += (comValorZero ? QStringLiteral("WHERE 1 = 1") : QStringLiteral("WHERE A.DOTAC <> 0"))
                   + m.FiltraDB(QStringLiteral("A"));
        } else {
            // Second value after the join's year, matching the "= ?" at the end of the condition.
            p << m.Mes_.trimmed().toInt();
            // A line belongs to the month of its earliest DESALD entry: one with entries in March
            // and May has minimum 3 and goes with March's load only. A line with no entry has a
            // null minimum, equals no month and is left out.
            sql += QStringLiteral("WHERE A.EXTRA = 'N' AND A.DOTAC = 0 AND NOT EXISTS (SELECT 1 FROM DESORC O "
                                  "WHERE O.FICHA = A.FICHA")
                   + m.FiltraDB(QStringLiteral("O"))
                   + QStringLiteral(") AND (SELECT MIN(EXTRACT(MONTH FROM Y.DTLAN)) FROM DESALD Y WHERE Y.FICHA = A.FICHA")
                   + m.FiltraDB(QStringLiteral("Y")) + QStringLiteral(") = ?") + m.FiltraDB(QStringLiteral("A"));
        }
        // Lines alike in every code and in the source-use indicator add up.
        return sql + QStringLiteral(" GROUP BY ") + posicoes(1, 18) + QStringLiteral(" ORDER BY ") + posicoes(2, 18)
               + QStringLiteral(", 1");
    });
    e.mapear = [mensal](TDmArqs& m, DataPacket& saida) {
        const TFonteRecurso& f = m.Politica().fonteRecurso;
        const QString orgao = texto(m, "ORG_CODIGO").trimmed();
        const QString unidade = UnidadeTce(texto(m, "UNOR_CODIGO").trimmed(), m.CkZeroADireitaNaUnidade);
        // Kept on the module as well as in the row, as the other allocation writers do.
        m.VarUNOR_Codigo = unidade;
        const QString fonte = texto(m, "DRESP_CODIGO");
        const QString destinacao = texto(m, "DESTREC_CODIGO");
        // The order of this list is the order of the parts in DOT_CodigoResumido: organ 02, unit
        // 001 and function 04 begin it as "02.001.04". The sub-element here is the query's, not
        // the "00" written in its own field.
        const QStringList partes = {orgao,
                                    unidade,
                                    texto(m, "FN_CODIGO").trimmed(),
                                    texto(m, "SFN_CODIGO").trimmed(),
                                    texto(m, "PRG_CODIGO").trimmed(),
                                    texto(m, "PRAT_NUMERO").trimmed(),
                                    texto(m, "CTEC_CODIGO").trimmed(),
                                    texto(m, "NDESP_CODIGO").trimmed(),
                                    texto(m, "MDAP_CODIGO").trimmed(),
                                    texto(m, "ELDE_CODIGO").trimmed(),
                                    texto(m, "DESDOBRO").trimmed()};
        // The source closes the code: the use indicator (when the year has it), group, source code, destination.
        QStringList fonteResumo;
        // The indicator has to come first, and only in years that have it; a blank part for the
        // others would add a dot to the code.
        if (f.indicadorUso)
            fonteResumo << fonterecurso::Indicador(texto(m, "DRIDS_CODIGO"));
        fonteResumo << texto(m, "DRGRP_CODIGO").trimmed() << fonte << destinacao;
        // The sub-element goes as "00": the allocation is sent at element level.
        const int r = saida.appendRow();
        DefinirCampos(saida, r, codigosDaDotacao(m, unidade));
        // Must follow DefinirCampos, which has just filled this field from DESDOBRO; the other way
        // round the "00" would be overwritten.
        Definir(saida, r, "SELDE_Codigo", QStringLiteral("00"));
        // Lines of the approved budget have no month of creation and carry "00"; the monthly load
        // gives its own month.
        Definir(saida, r, "DOT_MesCriacao", mensal ? m.Mes_.trimmed() : QStringLiteral("00"));
        Definir(saida, r, "DOT_ValorOrcado", formatado(QStringLiteral("V"), texto(m, "DOT_VALORORCADO"), 2));
        Definir(saida, r, "DOT_CodigoResumido", (partes + fonteResumo).join(QLatin1Char('.')));
        // The layout has this field only when the year's source includes a free-text destination.
        if (f.destinacaoOutro)
            Definir(saida, r, "DESTREC_OUTRO", fonterecurso::DestinacaoOutro(texto(m, "DESTREC_OUTRO")));
        Definir(saida, r, "DOT_NivelDetalhamento", formatado(QStringLiteral("I"), texto(m, "DOT_NIVELDETALHAMENTO"), 0));
    };
    return e;
}

// ---- PRODUTO_UNIDADE_MEDIDA ------------------------------------------------------

namespace {

// The products of the plan module of the exercises before 2026: the action's
// indicator and unit are kept on the project or activity (TABPROJATIV), the
// unit's court code in CADUNIMEDIDA. Planning load: every action of the plan;
// monthly load: the actions of lines created outside the budget whose project
// or activity was registered in the month.
QString consultaProdutosPpaCadastro(TDmArqs& m, bool mensal, QVariantList& p)
{
    // FIRST 1 matters because Firebird refuses a subselect in a column that returns more than one
    // row, which two units with the same SIGLA would cause. No match gives null, and the finding
    // on the unit follows from that.
    const QString colunas = QStringLiteral(
        "SELECT DISTINCT A.EMPRESA, A.PROJATIV AS PRUM_CODIGO, "
        "(SELECT FIRST 1 CU.ZOVEV_COD FROM CADUNIMEDIDA CU WHERE CU.SIGLA = B.UNIDADE")
        + m.FiltraDB(QStringLiteral("CU"))
        + QStringLiteral(") AS UNMED_CODIGO, B.INDICADOR AS PRUM_DESCRICAOPRODUTO ");
    // The planning query binds nothing and leaves `p` as it came.
    if (!mensal)
        return colunas
               + QStringLiteral("FROM PPA_ACOES A "
                                "INNER JOIN TABPROJATIV B ON B.PROJATIV = A.PROJATIV AND B.DB = A.DB "
                                "INNER JOIN PPA_PROGRAMA C ON C.CODPROG = A.CODPROG AND C.DB = A.DB")
               + m.FiltraDB(QStringLiteral("A"), QStringLiteral("WHERE")) + QStringLiteral(" ORDER BY 2, 1, 3, 4");
    // DESALD is joined only to require that the line has a movement; a line with several would
    // repeat its product, and DISTINCT folds the repeats.
    return colunas
           + QStringLiteral("FROM DESDIS A "
                            "INNER JOIN TABPROJATIV B ON B.PROJATIV = A.PROJATIV AND B.DB = A.DB "
                            "INNER JOIN DESALD C ON C.FICHA = A.FICHA AND C.DB = A.DB "
                            "WHERE NOT EXISTS (SELECT 1 FROM DESORC O WHERE O.FICHA = A.FICHA")
           + m.FiltraDB(QStringLiteral("O")) + QStringLiteral(") AND ")
           + condicaoMes(m, QStringLiteral("B.DT_INSERIR"), p) + m.FiltraDB(QStringLiteral("A"))
           + QStringLiteral(" ORDER BY 2, 1, 3, 4");
}

// The product's findings as the plan module of the exercises before 2026 names
// them: the unit and the indicator of the project or activity.
void achadosProdutoPpaCadastro(TDmArqs& m, const QString& produto, const QString& unidade, const QString& indicador,
                               int linha)
{
    // Shared by both hints. They and the titles differ from the entries of AchadosOrcamento under
    // the same codes, which is why these findings are recorded directly and not through that
    // table.
    const QString cadastro = QStringLiteral("Módulo PPA/LDO > Tabelas Auxiliares > 06 - Projeto/Atividade/Operação Especial");
    // Tested apart from the indicator, so a product that lacks both gets two findings.
    if (EmBranco(unidade))
        m.RegistrarOcorrencia(QStringLiteral("PRODUTO_UNIDADE_MEDIDA.00001"), QStringLiteral("Unidade de Medida"),
                              QStringLiteral("E"), m.Arq,
                              QStringLiteral("Unidade de Medida do TCE/MT do Indicador da Ação n.º ") + produto
                                  + QStringLiteral(" não Informado"),
                              cadastro
                                  + QStringLiteral(".\rAcionar pesquisa da Unidade de Medida TCE > Novo > Completar "
                                                   "relacionamento TCE-MT."),
                              linha);
    if (EmBranco(indicador))
        m.RegistrarOcorrencia(QStringLiteral("PRODUTO_UNIDADE_MEDIDA.00002"), QStringLiteral("Indicador da Ação"),
                              QStringLiteral("E"), m.Arq,
                              QStringLiteral("Indicador da Ação n.º ") + produto + QStringLiteral(" não Informado"),
                              cadastro, linha);
}

// The products of the plan tables: the planning load those of the plan's
// actions, with the unit of the action's indicator; the monthly load those
// registered in the month for lines created outside the budget.
QString consultaProdutosTabelas(TDmArqs& m, bool mensal, QVariantList& p)
{
    // Inner joins on programme and project mean that an action without either is not listed. The
    // unit is a subselect instead, so an action without an indicator stays in the list and is
    // reported.
    if (!mensal)
        // The products of the plan's actions, with the unit of the action's indicator.
        return QStringLiteral("SELECT DISTINCT PA.EMPRESA, PRJ.PROJATIV AS PRUM_CODIGO, "
                              "(SELECT FIRST 1 U.SIGLA_TCE FROM PLA_PPACADINDICADOR I "
                              "INNER JOIN PPA_CADUNIMEDIDA U ON U.PK_PPA_CADUNIMEDIDA = I.FK_PPA_CADUNIMEDIDA "
                              "WHERE I.PK_PLA_PPACADINDICADOR = PA.FK_PLA_PPACADINDICADOR) AS UNMED_CODIGO, "
                              "PRJ.NOME AS PRUM_DESCRICAOPRODUTO FROM PLA_PPAACOES PA "
                              "INNER JOIN PLA_PPAPROG PP ON PP.PK_PLA_PPAPROG = PA.FK_PLA_PPAPROG "
                              "INNER JOIN TABPROJATIV PRJ ON PRJ.PK_TABPROJATIV = PA.FK_TABPROJATIV")
               + m.FiltraDB(QStringLiteral("PA"), QStringLiteral("WHERE")) + QStringLiteral(" ORDER BY 2, 1, 3, 4");
    // The products registered in the month for lines created outside the budget.
    return QStringLiteral("SELECT DISTINCT A.EMPRESA, A.PROJATIV AS PRUM_CODIGO, "
                          "(SELECT FIRST 1 U.SIGLA_TCE FROM PPA_CADUNIMEDIDA U "
                          "WHERE U.PK_PPA_CADUNIMEDIDA = B.FK_PPA_CADUNIMEDIDA) AS UNMED_CODIGO, "
                          "B.NOME AS PRUM_DESCRICAOPRODUTO FROM DESDIS A "
                          "INNER JOIN TABPROJATIV B ON B.PROJATIV = A.PROJATIV AND B.DB = A.DB "
                          "INNER JOIN DESALD C ON C.FICHA = A.FICHA AND C.DB = A.DB "
                          "WHERE NOT EXISTS (SELECT 1 FROM DESORC O WHERE O.FICHA = A.FICHA")
           + m.FiltraDB(QStringLiteral("O"))
           + QStringLiteral(") AND ") + condicaoMes(m, QStringLiteral("B.DT_INSERIR"), p)
           + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY 2, 1, 3, 4");
}

// The product's findings on the plan tables: the unit's court code and the
// product's description.
void achadosProdutoTabelas(TDmArqs& m, const QString& produto, const QString& unidade, const QString& descricao,
                           int linha)
{
    // A null from the unit's subselect arrives here as blank text. As in the older plan module,
    // the two tests are independent.
    if (EmBranco(unidade))
        RegistrarAchado(m, AchadosOrcamento(), QStringLiteral("PRODUTO_UNIDADE_MEDIDA.00001"),
                        QStringLiteral("Cod. da Unidade de Medida do TCE/MT do Indicador da Ação n.º ") + produto
                            + QStringLiteral(" não Informado"),
                        linha);
    if (EmBranco(descricao))
        RegistrarAchado(m, AchadosOrcamento(), QStringLiteral("PRODUTO_UNIDADE_MEDIDA.00002"),
                        QStringLiteral("Descrição do Produto n.º ") + produto + QStringLiteral(" não Informado"), linha);
}

} // namespace

TEscritorTabela EscritorProdutoUnidadeMedida(const TDmArqs& modulo, const TParametrosOrcamento& parametros)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("PRODUTO_UNIDADE_MEDIDA");
    e.campos = LayoutProdutoUnidadeMedida();
    e.filtroEntidade = true;
    const bool mensal = cargaMensal(modulo);
    // The lambdas keep a reference to this entry. That holds because the table inside fontes() is
    // static and so outlives the writer; an entry built on the spot could not be captured this
    // way.
    const TFonteOrcamento& fonte = fontes().DaRodada(modulo);
    definirConsulta(e, [mensal, &fonte](TDmArqs& m, QVariantList& p) -> QString {
        return fonte.consultaProdutos(m, mensal, p);
    });
    e.mapear = [&fonte](TDmArqs& m, DataPacket& saida) {
        const int linha = m.CdsGeral.RecNo();
        const QString produto = texto(m, "PRUM_CODIGO");
        const QString unidade = texto(m, "UNMED_CODIGO");
        const QString descricao = texto(m, "PRUM_DESCRICAOPRODUTO");
        // Comes before the row is added but does not decide about it: the product is written with
        // its blank unit or description.
        fonte.achadosProduto(m, produto, unidade, descricao, linha);
        const int r = saida.appendRow();
        Definir(saida, r, "PRUM_Codigo", produto);
        Definir(saida, r, "UNMED_Codigo", unidade);
        Definir(saida, r, "PRUM_DescricaoProduto", descricao);
    };
    return e;
}

// ---- PROGRAMA_CATEGORIA_ECONOMICA ------------------------------------------------

namespace {

// The plan's values per programme and category and plan year (tabAux), from
// the plan module of the exercises before 2026: its actions' final values per
// plan year, with the action's category. Consortia do not count.
QString valoresDoPlanoCadastro(TDmArqs& m, const QStringList& anos, QVariantList& p)
{
    // One block per plan year. The k-th year of `anos` goes with the column ANOk_FINAL, so with
    // 2022 to 2025 the third block binds "2024" and sums ANO3_FINAL. The list must hold the plan's
    // years in order and not be empty, since the caller wraps the result in a WITH clause.
    QStringList blocos;
    for (int k = 1; k <= anos.size(); ++k) {
        // Each block has a single "?", so appending in the loop keeps the values in the order of
        // the text.
        p << anos.at(k - 1);
        // The cast gives the bound year a type, which Firebird cannot infer for a bare "?" in a
        // select list. COALESCE on TIPO keeps entities without a type, which a plain `<> 11` would
        // drop because a comparison with null is not true.
        blocos << QStringLiteral("SELECT A.EMPRESA, A.PROGRAMA AS PRG_CODIGO, A.CATEGORIA AS CTEC_CODIGO, "
                                 "CAST(? AS VARCHAR(4)) AS EXERC_COMPET, SUM(A.ANO%1_FINAL) AS PRGCTEC_VALOR "
                                 "FROM PPA_LISTA_ACOES('I', '') A "
                                 "INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA AND B.DB = A.DB "
                                 "WHERE COALESCE(B.TIPO, 0) <> 11")
                      .arg(k)
                  + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" GROUP BY 1, 2, 3, 4");
    }
    return blocos.join(QStringLiteral(" UNION ALL "));
}

// The same from the plan tables: from the actions detailed by category when the
// partition keeps them, else from the actions with category "0".
QString valoresDoPlanoTabelas(TDmArqs& m, const QStringList& anos, QVariantList& p)
{
    // One row is enough to decide, and it decides for the whole partition: if any action is
    // detailed by category, the programmes without detail are not looked up elsewhere.
    const TResultadoConsulta sonda = m.Base().Consultar(
        QStringLiteral("SELECT FIRST 1 A.EMPRESA FROM PLA_PPA_LISTA_ACOES_DET('I', '') A")
        + m.FiltraDB(QStringLiteral("A"), QStringLiteral("WHERE")));
    const bool detalhado = !sonda.linhas.isEmpty();
    QStringList blocos;
    for (int k = 1; k <= anos.size(); ++k) {
        p << anos.at(k - 1);
        // The two .arg calls bind to the last literal only: k fills the year's column and the
        // second the procedure's name. This source sums ANOk_INICIAL, while the older plan module
        // sums ANOk_FINAL.
        blocos << QStringLiteral("SELECT A.EMPRESA, A.PROGRAMA AS PRG_CODIGO, ")
                      + (detalhado ? QStringLiteral("A.CATEGORIA") : QStringLiteral("'0'"))
                      + QStringLiteral(" AS CTEC_CODIGO, CAST(? AS VARCHAR(4)) AS EXERC_COMPET, SUM(A.ANO%1_INICIAL) AS "
                                       "PRGCTEC_VALOR FROM %2('I', '') A "
                                       "INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA AND B.DB = A.DB "
                                       "WHERE COALESCE(B.TIPO, 0) <> 11")
                            .arg(k)
                            .arg(detalhado ? QStringLiteral("PLA_PPA_LISTA_ACOES_DET") : QStringLiteral("PLA_PPA_LISTA_ACOES"))
                      + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" GROUP BY 1, 2, 3, 4");
    }
    return blocos.join(QStringLiteral(" UNION ALL "));
}

// The month's last day as the plan procedure takes it: "31.05.2026".
QString ultimoDiaDoMes(const TDmArqs& m)
{
    // Text that is not a number converts to 0, and month 0 or 13 makes no valid date; both end in
    // the error below rather than in a wrong limit for the procedure. For month 02 of 2026 the
    // result is "28.02.2026".
    const QDate inicio(m.Ano_.trimmed().toInt(), m.Mes_.trimmed().toInt(), 1);
    if (!inicio.isValid())
        throw ErroGeracao(QStringLiteral("Mês de referência inválido para a carga: %1/%2.").arg(m.Mes_, m.Ano_));
    return QDate(inicio.year(), inicio.month(), inicio.daysInMonth()).toString(QStringLiteral("dd.MM.yyyy"));
}

// The plan module of the exercises before 2026, monthly load: the values the
// month's inclusion laws gave, per programme and category, of the programmes
// whose lines created outside the budget the month's laws touched. The value
// is the exercise's own year of the plan; one entity chosen restricts both the
// programmes and the actions (all entities take every row).
QString programasIncluidosPpaCadastro(TDmArqs& m, const QStringList& anos, QVariantList& p)
{
    // The plan's columns count from 1: in a plan of 2022 to 2025, exercise 2024 has index 2 and
    // reads ANO3. A year outside the plan has index -1 and gives 0, which is refused because there
    // is no such column.
    const int posicao = anos.indexOf(m.Ano_.trimmed()) + 1;
    if (posicao < 1)
        throw ErroGeracao(QStringLiteral("O exercício %1 não é um dos anos do PPA (%2).")
                              .arg(m.Ano_.trimmed(), anos.join(QStringLiteral(", "))));
    const QString entidade = m.Entidade_.trimmed();
    // Both an empty entity and "0" stand for all entities.
    const bool umaEntidade = !entidade.isEmpty() && entidade != QLatin1String("0");
    // The values are bound as the text grows: the month in TABAUX, the entity there, the two
    // reference years, the month of the main select, and the entity again. Moving a piece of SQL
    // means moving its `p <<` with it.
    QString sql = QStringLiteral("WITH TABAUX AS (SELECT DISTINCT DD.PROGRAMA FROM DESDIS DD "
                                 "INNER JOIN TABPROGRAMA TP ON TP.PROGRAMA = DD.PROGRAMA AND TP.DB = DD.DB "
                                 "INNER JOIN PPA_PROGRAMA PP ON PP.PROGRAMA = DD.PROGRAMA AND PP.DB = DD.DB "
                                 "INNER JOIN PPA_CADASTRO PC ON PC.CODLEI = PP.CODLEI AND PC.DB = DD.DB "
                                 "WHERE NOT EXISTS (SELECT 1 FROM DESORC O WHERE O.FICHA = DD.FICHA")
                  + m.FiltraDB(QStringLiteral("O")) + QStringLiteral(") AND ")
                  + condicaoMes(m, QStringLiteral("PC.DTLEI"), p);
    if (umaEntidade) {
        // The entity is tested in both places, here to choose the programmes and below to choose
        // the actions whose values are summed.
        sql += QStringLiteral(" AND DD.EMPRESA = ?");
        p << entidade.toLongLong();
    }
    sql += m.FiltraDB(QStringLiteral("DD"));
    // Twice, for INICIO and FIM: the record refers to the exercise alone.
    p << m.Ano_.trimmed() << m.Ano_.trimmed();
    sql += QStringLiteral(") SELECT A.EMPRESA, D.PROGRAMA AS PRG_CODIGO, A.CATEGORIA AS CTEC_CODIGO, "
                          "CAST(? AS VARCHAR(4)) AS INICIO, CAST(? AS VARCHAR(4)) AS FIM, SUM(A.ANO%1) AS PRGCTEC_VALOR "
                          "FROM PPA_ACOES A "
                          "INNER JOIN PPA_CADASTRO C ON C.CODLEI = A.CODLEI AND C.DB = A.DB "
                          "INNER JOIN PPA_PROGRAMA D ON D.CODPROG = A.CODPROG AND D.DB = A.DB "
                          "WHERE A.TIPO_LANC = 'IN' AND ")
               .arg(posicao)
           + condicaoMes(m, QStringLiteral("C.DTLEI"), p);
    // Repeats the test made in TABAUX, because a programme found there may have actions of other
    // entities.
    if (umaEntidade) {
        sql += QStringLiteral(" AND A.EMPRESA = ?");
        p << entidade.toLongLong();
    }
    // DISTINCT in TABAUX and IN here keep a programme with several new lines from counting its
    // actions more than once.
    return sql + QStringLiteral(" AND D.PROGRAMA IN (SELECT PROGRAMA FROM TABAUX)") + m.FiltraDB(QStringLiteral("A"))
           + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5 ORDER BY 2, 3, 1");
}

// The plan tables, monthly load: the programmes that alteration laws of the
// month brought into the plan, with the first plan year's final values.
QString categoriasDoMesTabelas(TDmArqs& m, const QStringList& anos, QVariantList& p)
{
    // The first year fills both INICIO and FIM, then comes the procedure's date limit, in the
    // order of the three "?" of the text. The month's values are bound by the next line and stand
    // after them. An empty list of years gives an empty text, not a failure.
    p << anos.value(0) << anos.value(0) << ultimoDiaDoMes(m);
    const QString mes = condicaoMes(m, QStringLiteral("H.DTLEI"), p);
    // The innermost condition `X.PROGRAMA IS NOT NULL` is needed: a single null in the list of a
    // NOT IN makes the test never true, and the query would return nothing. That subselect
    // collects the programmes that already belong to the plan by a PPA or LDO law, so only those
    // brought in by other laws remain.
    return QStringLiteral("SELECT A.EMPRESA, A.PROGRAMA AS PRG_CODIGO, A.CATEGORIA AS CTEC_CODIGO, "
                          "SUM(A.ANO1_FINAL) AS PRGCTEC_VALOR, CAST(? AS VARCHAR(4)) AS INICIO, "
                          "CAST(? AS VARCHAR(4)) AS FIM FROM PLA_PPA_LISTA_ACOES_DET('A', ?) A "
                          "INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA AND B.DB = A.DB "
                          "INNER JOIN AUTORCAM H ON H.PK_AUTORCAM = A.FK_AUTORCAM "
                          "WHERE COALESCE(B.TIPO, 0) <> 11 AND ")
           + mes
           // An action moved several times counts once.
           + QStringLiteral(" AND EXISTS (SELECT 1 FROM PLA_PPAACOESDET I "
                            "INNER JOIN PLA_PPAACOESDETMOV J ON J.FK_PLA_PPAACOESDET = I.PK_PLA_PPAACOESDET "
                            "WHERE I.FK_PLA_PPAACOES = A.FK_PLA_PPAACOES AND J.TIPOMOV = 'A') "
                            "AND H.TIPOLEI NOT IN ('PPA', 'LDO') "
                            "AND A.PROGRAMA NOT IN (SELECT X.PROGRAMA FROM PLA_PPAPROG Y "
                            "INNER JOIN TABPROGRAMA X ON X.PK_TABPROGRAMA = Y.FK_TABPROGRAMA "
                            "INNER JOIN AUTORCAM Z ON Z.PK_AUTORCAM = Y.FK_AUTORCAM_LEIPPA "
                            "WHERE Z.TIPOLEI IN ('PPA', 'LDO') AND X.PROGRAMA IS NOT NULL")
           + m.FiltraDB(QStringLiteral("Y")) + QStringLiteral(")") + m.FiltraDB(QStringLiteral("A"))
           + QStringLiteral(" GROUP BY 1, 2, 3 ORDER BY 2, 3, 1");
}

// The approved budget's allocation per programme and economic category, the
// exercise as both reference years. A line counts once, whatever the plan
// registers of its programme.
QString categoriasDoOrcamento(TDmArqs& m, QVariantList& p)
{
    // Bound for INICIO and FIM, which stand after the sum; that is why the grouping below lists
    // columns 5 and 6 and skips 4.
    p << m.Ano_.trimmed() << m.Ano_.trimmed();
    // EXISTS only asks whether the programme is registered, so duplicates in TABPROGRAMA do not
    // multiply the allocation. IS NOT DISTINCT FROM also matches two null partitions, which "="
    // would not.
    return QStringLiteral("SELECT DR.EMPRESA, DR.PROGRAMA AS PRG_CODIGO, DR.CATEGORIA AS CTEC_CODIGO, "
                          "SUM(DR.DOTAC) AS PRGCTEC_VALOR, CAST(? AS VARCHAR(4)) AS INICIO, "
                          "CAST(? AS VARCHAR(4)) AS FIM FROM DESORC DR "
                          "WHERE EXISTS (SELECT 1 FROM TABPROGRAMA TP WHERE TP.PROGRAMA = DR.PROGRAMA "
                          "AND TP.DB IS NOT DISTINCT FROM DR.DB)")
           + m.FiltraDB(QStringLiteral("DR")) + QStringLiteral(" GROUP BY 1, 2, 3, 5, 6 ORDER BY 2, 3, 1");
}

} // namespace

TEscritorTabela EscritorProgramaCategoriaEconomica(const TDmArqs& modulo, const TParametrosOrcamento& parametros)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("PROGRAMA_CATEGORIA_ECONOMICA");
    e.campos = LayoutProgramaCategoriaEconomica();
    e.filtroEntidade = true;
    const bool planejamento = modulo.TipoArq_ == TiposCarga::PecasPlanejamento;
    // A copy, captured by value, because the query is built after this function has returned.
    const QStringList anos = parametros.anosPlano;
    const TFonteOrcamento& fonte = fontes().DaRodada(modulo);
    const bool doOrcamento = parametros.categoriasDoOrcamento;
    definirConsulta(e, [planejamento, anos, &fonte, doOrcamento](TDmArqs& m, QVariantList& p) -> QString {
        // The budget option is looked at only after this, so it has no effect outside the planning
        // load.
        if (!planejamento)
            return fonte.categoriasDoMes(m, anos, p);
        if (doOrcamento)
            return categoriasDoOrcamento(m, p);
        // A programme's reference years are the first and last plan years it has
        // rows in, whatever the category and the entity.
        const QString uniao = fonte.valoresDoPlano(m, anos, p);
        // A programme with rows for 2022 in category 3 and for 2024 in category 4 gets 2022 and
        // 2024 on both of its records. Years compare as text, which works because they have four
        // digits. A year counts when it has a row, even one whose value is zero.
        return QStringLiteral("WITH TABAUX AS (") + uniao
               + QStringLiteral(") SELECT X.EMPRESA, X.PRG_CODIGO, X.CTEC_CODIGO, SUM(X.PRGCTEC_VALOR) AS PRGCTEC_VALOR, "
                                "(SELECT MIN(Y.EXERC_COMPET) FROM TABAUX Y WHERE Y.PRG_CODIGO = X.PRG_CODIGO) AS INICIO, "
                                "(SELECT MAX(Y.EXERC_COMPET) FROM TABAUX Y WHERE Y.PRG_CODIGO = X.PRG_CODIGO) AS FIM "
                                "FROM TABAUX X GROUP BY 1, 2, 3 ORDER BY 2, 3, 1");
    });
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        const QString valor = formatado(QStringLiteral("V"), texto(m, "PRGCTEC_VALOR"), 2);
        // Categories whose value shows as 0.00 give no record. The test is on the formatted text,
        // so it agrees with what would be written.
        if (valor == QLatin1String("0.00"))
            return;
        const int r = saida.appendRow();
        Definir(saida, r, "PRG_Codigo", texto(m, "PRG_CODIGO"));
        Definir(saida, r, "CTEC_Codigo", texto(m, "CTEC_CODIGO"));
        Definir(saida, r, "PRGCTEC_AnoReferenciaInicio", texto(m, "INICIO"));
        Definir(saida, r, "PRGCTEC_AnoReferenciaFim", texto(m, "FIM"));
        Definir(saida, r, "PRGCTEC_Valor", valor);
    };
    return e;
}

// ---- TRANSFERENCIA_FINANCEIRA_PRVST -------------------------------------------------

TEscritorTabela EscritorTransferenciaFinanceiraPrvst(const TDmArqs&)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("TRANSFERENCIA_FINANCEIRA_PRVST");
    e.campos = LayoutTransferenciaFinanceiraPrvst();
    e.filtroEntidade = false;
    // Filled when the query opens and read for each row. The two lambdas live in the writer after
    // this function returns, so they share ownership of the text instead of pointing at a local.
    auto codigoEntidade = std::make_shared<QString>();
    definirConsulta(e, [](TDmArqs& m, QVariantList&) -> QString {
        // Only the exact status 'À REPASSAR' gives type 1; another text or a null status gives 2.
        // Rows with a null or zero total do not pass the WHERE clause.
        return QStringLiteral("SELECT CASE WHEN A.STATUS = 'À REPASSAR' THEN '1' ELSE '2' END AS TTRF_TIPO, "
                              "B.COD_TCE AS TRFPREV_COD_ENTIDADE, COALESCE(A.TOTAL, 0) AS TRFPREV_VALOR FROM CROTRAN A "
                              "INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA AND B.DB = A.DB WHERE A.TOTAL > 0")
               + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY A.PK_CROTRAN");
    });
    e.aoAbrir = [codigoEntidade](TDmArqs& m) {
        // Cleared first, so that an entity that is no number or is not registered leaves the code
        // empty and no row is taken for the run entity's own.
        codigoEntidade->clear();
        bool ok = false;
        const qint64 entidade = m.Entidade_.trimmed().toLongLong(&ok);
        if (ok) {
            const TResultadoConsulta r = m.Base().Consultar(
                QStringLiteral("SELECT FIRST 1 COALESCE(COD_TCE, '0') FROM TABEMPRESA WHERE EMPRESA = ?")
                    + m.FiltraDB(QStringLiteral("TABEMPRESA")),
                {entidade});
            if (!r.linhas.isEmpty())
                *codigoEntidade = TextoDoValor(r.linhas.first().value(0)).trimmed();
        }
        if (m.CdsGeral.Vazia())
            RegistrarAchado(m, AchadosOrcamento(), QStringLiteral("TRANSFERENCIA_FINANCEIRA_PRVST.00001"),
                                     QStringLiteral("Transferencia Financeira Prevista esta sem lançamento e é necessário."),
                                     0);
    };
    e.mapear = [codigoEntidade](TDmArqs& m, DataPacket& saida) {
        const QString codigo = texto(m, "TRFPREV_COD_ENTIDADE").trimmed();
        const QString tipo = texto(m, "TTRF_TIPO").trimmed();
        // The blank test comes first on purpose: an unknown run entity leaves *codigoEntidade
        // empty, and blank codes would otherwise match it. Such a row is reported and still
        // written; the branch below is the only one that leaves a row out.
        if (EmBranco(codigo))
            RegistrarAchado(m, AchadosOrcamento(), QStringLiteral("TRANSFERENCIA_FINANCEIRA_PRVST.00002"),
                                     QStringLiteral("Necessário parametrizar o Código de Entidade de Acordo com o APLIC."),
                                     m.CdsGeral.RecNo());
        // The run entity's own transfers still to be passed on are not listed.
        else if (codigo == *codigoEntidade && tipo == QLatin1String("1"))
            return;
        const int r = saida.appendRow();
        Definir(saida, r, "TTRF_Tipo", tipo);
        Definir(saida, r, "TRFPREV_Cod_Entidade", codigo);
        Definir(saida, r, "TRFPREV_Valor", formatado(QStringLiteral("V"), texto(m, "TRFPREV_VALOR"), 2));
    };
    return e;
}

// ---- ALTERACAO_LOA ----------------------------------------------------------------

namespace {

// The month's allocation movements, grouped. At the level of the modality one
// block selects the movements that change the credits (reclassifications of
// indicator 9 become types 9 and 10, unless the type is tipo_ms's alone); at the level of the element the
// transpositions (indicators 7 and 8) are split by sign, so that the credit
// taken and the credit given each make their own row.
QString consultaAlteracoes(TDmArqs& m, bool nivelModalidade, bool tipoSoDoTipoMs, bool modalidadeSoCreditos,
                           QVariantList& p)
{
    const TFonteRecurso& f = m.Politica().fonteRecurso;
    // Builds one select and binds its values in the same call, the join's year and then the month.
    // The blocks must therefore be made in the order they are joined; the braced list further down
    // guarantees it, since its elements are evaluated from left to right.
    auto bloco = [&m, &p, &f, nivelModalidade, tipoSoDoTipoMs, modalidadeSoCreditos](const QString& ie,
                                                                                      const QString& condicao) -> QString {
        // With indicator 9, a movement of 100.00 becomes type 9 and one of -100.00 type 10, as
        // long as the decree's TIPOMOV is not 'A'. Other movements, and the element level as a
        // whole, take the first two characters of TIPO_MS.
        const QString tipo =
            nivelModalidade && !tipoSoDoTipoMs
                ? QStringLiteral("CASE WHEN A.IE = '9' AND A.VALOR >= 0 AND COALESCE(B.TIPOMOV, '') <> 'A' THEN '9' "
                                 "WHEN A.IE = '9' AND A.VALOR < 0 AND COALESCE(B.TIPOMOV, '') <> 'A' THEN '10' "
                                 "ELSE SUBSTRING(A.TIPO_MS FROM 1 FOR 2) END")
                : QStringLiteral("SUBSTRING(A.TIPO_MS FROM 1 FOR 2)");
        // At the level of the modality the element is fixed at '00', which also merges lines that
        // differ in nothing else. At the other level the client row can still ask for the same.
        const QString elemento = nivelModalidade
                                     ? QStringLiteral("'00'")
                                     : QStringLiteral("CASE WHEN CLI.ZOVEV_NIVELDETALHA = 'M' THEN '00' ELSE C.ELEMENTO END");
        // The values are bound in the order their "?" appear: the join's year, then the month.
        const QString juncoes = juncoesClienteProjeto(m, QStringLiteral("C"), p);
        const QString mes = condicaoMes(m, QStringLiteral("A.DTLAN"), p);
        // Twenty-six columns stand before the sum, and both the grouping and the sort list below
        // refer to them by number. DOTAC and CREDITO are grouped though the mapper does not read
        // them, so lines with equal codes may come out as separate rows and are put together
        // there. HAVING rounds to cents first, so a group that cancels out gives no row.
        QString sql =
            QStringLiteral("SELECT C.EMPRESA, C.ORGAO AS ORG_CODIGO, C.UNIDADE AS UNOR_CODIGO, ")
            + numeroAcaoDaLinha(m, QStringLiteral("C"))
            + QStringLiteral(" AS PRAT_NUMERO, C.CATEGORIA AS CTEC_CODIGO, C.GRUPO AS NDESP_CODIGO, "
                             "C.MODALIDADE AS MDAP_CODIGO, ")
            + elemento + QStringLiteral(" AS ELDE_CODIGO, ")
            + (nivelModalidade && !modalidadeSoCreditos ? QStringLiteral("'00'") : QStringLiteral("C.DESDOBRO"))
            + QStringLiteral(" AS SELDE_CODIGO, C.FUNCAO AS FN_CODIGO, C.SUBFUNCAO AS SFN_CODIGO, "
                             "C.PROGRAMA AS PRG_CODIGO, C.FONINDUSO AS DRIDS_CODIGO, C.FONGRUPO AS DRGRP_CODIGO, ")
            + fonterecurso::SqlEspecificacao(f, QStringLiteral("C.FONCODIGO")) + QStringLiteral(" AS DRESP_CODIGO, ")
            + fonterecurso::SqlDestinacao(f, QStringLiteral("C.FONRO"))
            + QStringLiteral(" AS DESTREC_CODIGO, A.DTLAN AS AORC_DATA, "
                             "B.LEI AS LEI_NUMERO, EXTRACT(YEAR FROM B.DTLEI) AS ANOLEI, B.DECRETONUM AS DECR_NUMERO, "
                             "EXTRACT(YEAR FROM B.DTLAN) AS ANODECRETO, ")
            + ie + QStringLiteral(" AS IE, ") + tipo
            + QStringLiteral(" AS ALTLOA_TIPOALTERACAO, SUBSTRING(A.TIPO_RECURSO FROM 1 FOR 1) AS ALTLOA_TIPORECURSOS, "
                             "C.DOTAC, C.CREDITO, SUM(A.VALOR) AS ALTLOA_VALOR "
                             "FROM DESALD A INNER JOIN CADDECRETO B ON ")
            + CondicaoJuncao(m.Politica(), juncao::DecretoAlteracao, QStringLiteral("A"), QStringLiteral("B"))
            + QStringLiteral(" INNER JOIN DESDIS C ON ")
            + CondicaoJuncao(m.Politica(), juncao::FichaDespesa, QStringLiteral("A"), QStringLiteral("C"))
            + juncoes + QStringLiteral("WHERE ") + mes + QStringLiteral(" AND ") + condicao
            + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" GROUP BY ") + posicoes(1, 26)
            + QStringLiteral(" HAVING CAST(SUM(A.VALOR) AS NUMERIC(14, 2)) <> 0");
        return sql;
    };
    // Rows in the order every layout gives them: classification up to the
    // subfunction, then the decree's law (columns 1 to 11 and 18); the rest only
    // fixes the order of rows the layout leaves tied.
    const QString ordem = QStringLiteral(" ORDER BY ") + posicoes(1, 11) + QStringLiteral(", 18, 12, 14, 15, 16, 17, 20, 22, 23");
    // Some layouts read at the modality the credits alone, their type written with a dash.
    if (nivelModalidade && modalidadeSoCreditos)
        return bloco(QStringLiteral("COALESCE(A.IE, '0')"),
                     QStringLiteral("SUBSTRING(A.TIPO_MS FROM 1 FOR 2) IN ('1-', '2-', '3-', '4-')"))
               + ordem;
    // Testing the first character lets '11' and '12' through together with '1'. Types 5 and 6
    // count only with indicator 9, and 7 and 8 only with indicator 7, so other changes of detail
    // stay out at this level.
    if (nivelModalidade)
        return bloco(QStringLiteral("COALESCE(A.IE, '0')"),
                     QStringLiteral("(SUBSTRING(A.TIPO_MS FROM 1 FOR 2) = '10' "
                                    "OR SUBSTRING(A.TIPO_MS FROM 1 FOR 1) IN ('1', '2', '3', '4', '9') "
                                    "OR (SUBSTRING(A.TIPO_MS FROM 1 FOR 1) IN ('5', '6') AND A.IE = '9') "
                                    "OR (SUBSTRING(A.TIPO_MS FROM 1 FOR 1) IN ('7', '8') AND A.IE = '7'))"))
               + ordem;
    // A movement without indicator belongs to the first block, not to none.
    const QStringList blocos = {
        bloco(QStringLiteral("COALESCE(A.IE, '0')"), QStringLiteral("COALESCE(A.IE, '0') NOT IN ('7', '8')")),
        bloco(QStringLiteral("'7+'"), QStringLiteral("A.IE = '7' AND A.VALOR > 0")),
        bloco(QStringLiteral("'7-'"), QStringLiteral("A.IE = '7' AND A.VALOR < 0")),
        bloco(QStringLiteral("'8+'"), QStringLiteral("A.IE = '8' AND A.VALOR > 0")),
        bloco(QStringLiteral("'8-'"), QStringLiteral("A.IE = '8' AND A.VALOR < 0"))};
    // The split by sign matters because of the HAVING clause: 500.00 taken and 500.00 given with
    // equal codes would sum to zero in one block and vanish, while '7+' and '7-' give a row each.
    // The sort is added once, after the last block, because it orders the union as a whole.
    return blocos.join(QStringLiteral(" UNION ")) + ordem;
}

// The court's alteration type of a movement type text: "10", "11", "12" as
// they are (only "10" with `soDez`), else its first digit; empty when it begins
// with neither.
QString tipoAlteracao(const QString& tipo, bool soDez)
{
    // "10-" gives "10" in both modes. "11" stays "11" normally, but with `soDez` it goes on to the
    // next test and becomes "1".
    const QString dois = tipo.trimmed().left(2);
    if (dois == QLatin1String("10") || (!soDez && (dois == QLatin1String("11") || dois == QLatin1String("12"))))
        return dois;
    // Reached by one-digit types such as "4-", which gives "4". A text that begins with 0, a
    // letter or nothing gives the empty result the mapper reports.
    if (!dois.isEmpty() && dois.at(0) >= QLatin1Char('1') && dois.at(0) <= QLatin1Char('9'))
        return dois.left(1);
    return QString();
}

// What the opening step and the row mapper of the alteration file share. The row numbers kept here
// stay right only while rows are appended to the output and none is removed or moved.
struct TEstadoAlteracao {
    // Used to build the merge key, so that values are compared in the form the fields give them.
    QList<PacketField> leiaute;            // the year's fields
    // Read once at opening; both stay empty when PARAMORC has no row.
    QString leiOrcamento, anoLeiOrcamento; // the budget law (PARAMORC)
    QHash<QString, int> linhas;            // merge key -> output row
    // Kept as exact decimals, so that adding to a row does not mean reading its text back.
    QHash<int, Decimal> somas;             // output row -> amount so far
};

} // namespace

TEscritorTabela EscritorAlteracaoLoa(const TDmArqs& modulo, const TParametrosOrcamento& parametros)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("ALTERACAO_LOA");
    e.campos = LayoutAlteracaoLoa(modulo.Politica().fonteRecurso);
    e.filtroEntidade = true;
    // A fresh state for each writer. The opening step does not empty the two tables, so a writer
    // serves one run; a second run with it would look for rows of the first output.
    auto estado = std::make_shared<TEstadoAlteracao>();
    estado->leiaute = e.campos;
    const bool tipoSoDoTipoMs = parametros.tipoAlteracaoSoDoTipoMs;
    const bool modalidadeSoCreditos = parametros.alteracaoModalidadeSoCreditos;
    const QString naturezas = parametros.naturezasLeiAlteracao;
    // Which of the three decree tests applies, or none, is the year's choice.
    const TDecretoAlteracaoLoa verificaDecreto = parametros.decretoAlteracaoLoa;
    // The last type that stands on the budget law (types 5 up to it).
    const int ultimoTipoNaLeiOrcamento = parametros.transposicaoNaLeiOrcamento ? 10 : 8;
    definirConsulta(e, [tipoSoDoTipoMs, modalidadeSoCreditos](TDmArqs& m, QVariantList& p) -> QString {
        const TResultadoConsulta nivel = m.Base().Consultar(
            QStringLiteral("SELECT FIRST 1 ZOVEV_NIVELDETALHA FROM CADCLI") + m.FiltraDB(QStringLiteral("CADCLI"), QStringLiteral("WHERE")));
        // Without a client row, or with a value other than "M", the movements are read at the
        // level of the element.
        const bool modalidade =
            !nivel.linhas.isEmpty() && TextoDoValor(nivel.linhas.first().value(0)).trimmed() == QLatin1String("M");
        return consultaAlteracoes(m, modalidade, tipoSoDoTipoMs, modalidadeSoCreditos, p);
    });
    // Runs before the first row, since types that stand on the budget law take their number from
    // what is read here.
    e.aoAbrir = [estado](TDmArqs& m) {
        const TResultadoConsulta r = m.Base().Consultar(
            QStringLiteral("SELECT FIRST 1 LEI, DTLEI FROM PARAMORC") + m.FiltraDB(QStringLiteral("PARAMORC"), QStringLiteral("WHERE"))
            + QStringLiteral(" ORDER BY PK_PARAMORC"));
        if (!r.linhas.isEmpty()) {
            estado->leiOrcamento = TextoDoValor(r.linhas.first().value(0)).trimmed();
            // Relies on the date's text having the year from the seventh character on:
            // "05/12/2025" gives "2025".
            estado->anoLeiOrcamento = TextoDoValor(r.linhas.first().value(1)).mid(6, 4);
        }
    };
    const bool semTipoEnviada = parametros.alteracaoSemTipoEnviada;
    e.mapear = [estado, tipoSoDoTipoMs, verificaDecreto, ultimoTipoNaLeiOrcamento, naturezas,
                semTipoEnviada](TDmArqs& m, DataPacket& saida) {
        const int linha = m.CdsGeral.RecNo();
        // The module keeps this between rows. Without clearing it, a row with no type would
        // inherit the law of the row before instead of the "00000/0000" given below.
        m.VarLeiNumero.clear();
        QString decreto;
        const QString tipo = tipoAlteracao(texto(m, "ALTLOA_TIPOALTERACAO"), tipoSoDoTipoMs);
        // The sign goes before rows are merged, so -500.00 and 200.00 under one key add up to
        // 700.00.
        const Decimal valor = absoluto(decimalDoTexto(texto(m, "ALTLOA_VALOR")));
        const QString data = texto(m, "AORC_DATA");
        const QString numeroDecreto = texto(m, "DECR_NUMERO");
        // Reported here, while the decision to leave the row out is taken further down, so a row
        // can gather several findings first.
        if (EmBranco(texto(m, "ALTLOA_TIPORECURSOS")))
            RegistrarAchado(m, AchadosOrcamento(), QStringLiteral("ALTERACAO_LOA.00001"),
                                     QStringLiteral("Tipo de Recurso do Registro de Dotação com data \"") + data
                                         + QStringLiteral("\" e IE: ") + texto(m, "IE")
                                         + QStringLiteral(" não foi informado e é necessário."),
                                     linha);
        if (tipo.isEmpty())
            RegistrarAchado(m, AchadosOrcamento(), QStringLiteral("ALTERACAO_LOA.00002"),
                                     QStringLiteral("Tipo de Alteração do Registro de Dotação com data \"") + data
                                         + QStringLiteral("\" não foi informado e é necessário."),
                                     linha);
        // Both findings on the law share this hint, which names the decree and the date to look
        // for.
        const QString dicaLei = QStringLiteral("Dadire > Despesa > Manut. Dotação > Lançamento do Decreto: \"")
                                + numeroDecreto + QStringLiteral("\" com data \"") + data + QLatin1Char('"');
        // An empty type converts to 0 and enters neither branch below, so such a row gets no law
        // and no check of its decree.
        const int numeroTipo = tipo.toInt();
        if (!tipo.isEmpty())
            decreto = ZerosAEsquerda(numeroDecreto.trimmed(), 5) + QLatin1Char('/') + texto(m, "ANODECRETO").trimmed();
        // With the limit at 8, types 5 to 8 take the budget law and 9 and 10 go through the check
        // of their own law; with the limit at 10 those two take it as well. Law 1234 of 2025 is
        // written "01234/2025".
        if (numeroTipo >= 5 && numeroTipo <= ultimoTipoNaLeiOrcamento) {
            // Changes of detail and of source (and, in some layouts, the
            // transpositions) stand on the budget law itself.
            m.VarLeiNumero = ZerosAEsquerda(estado->leiOrcamento, 5) + QLatin1Char('/') + estado->anoLeiOrcamento;
        } else if (!tipo.isEmpty()) {
            if (EmBranco(texto(m, "LEI_NUMERO")) || EmBranco(texto(m, "ANOLEI")))
                RegistrarAchado(m, AchadosOrcamento(), QStringLiteral("ALTERACAO_LOA.00005"),
                                         QStringLiteral("Número da Lei está em branco"), linha, dicaLei);
            // The result, not the column, is what goes into the file and into the next test. A row
            // may therefore get .00005 for blank columns and .00003 for a result without digits.
            m.VarLeiNumero = m.VerificarLei(QStringLiteral("DADIRE DOTACAO"), texto(m, "LEI_NUMERO"), texto(m, "ANOLEI"),
                                            texto(m, "EMPRESA"), naturezas, true);
            if (SomenteNumeros(RemoveEspacos(m.VarLeiNumero)).isEmpty())
                RegistrarAchado(m, AchadosOrcamento(), QStringLiteral("ALTERACAO_LOA.00003"),
                                         QStringLiteral("Número da Lei não pode ser vazio quando "
                                                        "ALTLOA_TipoAlteracao = 1,2,3 ou 4"),
                                         linha, dicaLei);
            bool semDecreto = false;
            // The variants differ on texts such as "S/N": SemDigito reports it, EmBranco accepts
            // it because it is not blank. ReferenciaSemDigito looks at the finished number and
            // year, where the digits of the year count too.
            switch (verificaDecreto) {
            case TDecretoAlteracaoLoa::NaoVerificado:
                break;
            case TDecretoAlteracaoLoa::SemDigito:
                semDecreto = SomenteNumeros(numeroDecreto).isEmpty();
                break;
            case TDecretoAlteracaoLoa::EmBranco:
                semDecreto = EmBranco(numeroDecreto);
                break;
            case TDecretoAlteracaoLoa::ReferenciaSemDigito:
                semDecreto = SomenteNumeros(decreto).isEmpty();
                break;
            }
            if (semDecreto)
                RegistrarAchado(m, AchadosOrcamento(), QStringLiteral("ALTERACAO_LOA.00004"),
                                QStringLiteral("Decreto não pode ser vazio quando ALTLOA_TipoAlteracao = 1,2,3 ou 4"),
                                linha, QLatin1Char('"') + data + QLatin1Char('"'));
        }
        const QString recursos = formatado(QStringLiteral("S"), texto(m, "ALTLOA_TIPORECURSOS").trimmed(), 1);
        // A row without type or resource is left out after its findings are recorded, unless the
        // year sends it. When it is sent, the type goes as a null value and not as 0.
        if (!semTipoEnviada && (tipo.isEmpty() || recursos.isEmpty()))
            return;

        // Cut to the three characters the field holds.
        const QString unidade = UnidadeTce(texto(m, "UNOR_CODIGO").trimmed(), m.CkZeroADireitaNaUnidade).left(3);
        m.VarUNOR_Codigo = unidade;
        // Pads the codes to the width of their fields, so "7" in a field of two becomes "07".
        auto z = [&m](const char* campo, int largura) -> QString {
            return ZerosAEsquerda(texto(m, campo).trimmed(), largura);
        };
        // A law that stayed empty is written as zeros, so the field is not left blank.
        const QString lei = m.VarLeiNumero.isEmpty() ? QStringLiteral("00000/0000") : m.VarLeiNumero;
        // The fields but the amount, which is set apart.
        const TCamposLinha campos = TCamposLinha{{QStringLiteral("LOA_AnoExercicio"), m.Ano_.trimmed()},
                                     {QStringLiteral("ORG_Codigo"), z("ORG_CODIGO", 2)},
                                     {QStringLiteral("UNOR_Codigo"), unidade},
                                     {QStringLiteral("PRAT_Numero"), z("PRAT_NUMERO", 5)},
                                     {QStringLiteral("CTEC_Codigo"), z("CTEC_CODIGO", 1)},
                                     {QStringLiteral("NDESP_Codigo"), z("NDESP_CODIGO", 1)},
                                     {QStringLiteral("MDAP_Codigo"), z("MDAP_CODIGO", 2)},
                                     {QStringLiteral("ELDE_Codigo"), z("ELDE_CODIGO", 2)},
                                     {QStringLiteral("SELDE_Codigo"), z("SELDE_CODIGO", 2)},
                                     {QStringLiteral("FN_Codigo"), z("FN_CODIGO", 2)},
                                     {QStringLiteral("SFN_Codigo"), z("SFN_CODIGO", 3)},
                                     {QStringLiteral("PRG_Codigo"), z("PRG_CODIGO", 4)},
                                     {QStringLiteral("AORC_Data"), formatado(QStringLiteral("D"), data, 0)},
                                     {QStringLiteral("LEI_Numero"), lei},
                                     {QStringLiteral("DECR_Numero"), decreto},
                                     {QStringLiteral("ALTLOA_TipoAlteracao"), tipo.isEmpty() ? QVariant() : QVariant(tipo.toInt())},
                                     {QStringLiteral("ALTLOA_TipoRecursos"), recursos}}
                                    + fonteDaLinha(m, NomesFonteAlteracao);
        // Rows equal in every field but the amount (as the fields keep them) are
        // one alteration: their amounts add up.
        const QString textoChave = ChaveDosCampos(estado->leiaute, campos);
        const auto achado = estado->linhas.constFind(textoChave);
        if (achado != estado->linhas.constEnd()) {
            // The reference into the table is good only until the next insertion, and none happens
            // before the return. Amounts of 100.00 and 50.25 under one key leave a single row
            // rewritten to 150.25.
            Decimal& soma = estado->somas[*achado];
            soma += valor;
            Definir(saida, *achado, "ALTLOA_Valor", soma.toString(2));
            return;
        }
        // First row with this key: its number and amount are remembered so that later equal rows
        // find it. Both tables have to be filled together, since the branch above reads the sum by
        // the number found.
        const int r = saida.appendRow();
        DefinirCampos(saida, r, campos);
        Definir(saida, r, "ALTLOA_Valor", valor.toString(2));
        estado->linhas.insert(textoChave, r);
        estado->somas.insert(r, valor);
    };
    return e;
}

// ---- LRF_CRONOGRAMA_DESEMBOLSO ------------------------------------------------------

const QList<PacketField>& LayoutLrfCronogramaDesembolso()
{
    static const QList<PacketField> campos = LayoutLrfCronogramaDesembolso(TFonteRecurso{});
    return campos;
}

QList<PacketField> LayoutLrfCronogramaDesembolso(const TFonteRecurso& fonte)
{
    // DOTACAO's codes up to the sub-element, then its source, and the month with its share.
    const QList<PacketField> dotacao = LayoutDotacao();
    // Organ to sub-element, the first eleven fields of DOTACAO, taken by position.
    const QList<PacketField> codigos = dotacao.mid(0, 11);
    const QList<PacketField> fonteCampos = fonterecurso::Campos(fonte);
    const QList<PacketField> mes = {PacketField{QStringLiteral("LRFCD_MesReferencia"), PacketFieldType::String, 2},
                                    CampoValor("LRFCD_Valor")};
    return codigos + fonteCampos + mes;
}

TEscritorTabela EscritorLrfCronogramaDesembolso(const TDmArqs& modulo, const TParametrosOrcamento& parametros)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("LRF_CRONOGRAMA_DESEMBOLSO");
    // A layout given by the year replaces the standard one whole. The mapper does not change with
    // it, so the field names must remain those set below.
    e.campos = parametros.layoutCronogramaDesembolso.isEmpty()
                   ? LayoutLrfCronogramaDesembolso(modulo.Politica().fonteRecurso)
                   : parametros.layoutCronogramaDesembolso;
    e.filtroEntidade = true;
    // The group can come from the current line (C, DESDIS) or from the approved one (A, DESORC);
    // the other parts of the source come from C in both cases.
    const QString grupo = parametros.cronogramaGrupoDaDotacaoAtual ? QStringLiteral("C.FONGRUPO") : QStringLiteral("A.FONGRUPO");
    definirConsulta(e, [grupo](TDmArqs& m, QVariantList& p) -> QString {
        // The schedule is the budget's, sent once, with January's load.
        const bool janeiro = m.Mes_.trimmed() == QLatin1String("01");
        const TFonteRecurso& f = m.Politica().fonteRecurso;
        // The join's year is the one value this query binds.
        const QString juncoes = juncoesClienteProjeto(m, QStringLiteral("A"), p);
        // DESDIS is a left join, so an approved line without a current one keeps its total, with
        // null source codes. Sixteen columns stand before the total, which is the count used by
        // the grouping and the sort. Each amount is cast to two decimals before the sum.
        return QStringLiteral("SELECT A.EMPRESA, A.ORGAO AS ORG_CODIGO, A.UNIDADE AS UNOR_CODIGO, "
                              "A.FUNCAO AS FN_CODIGO, A.SUBFUNCAO AS SFN_CODIGO, A.PROGRAMA AS PRG_CODIGO, ")
               + numeroAcaoDaLinha(m, QStringLiteral("A"))
               + QStringLiteral(" AS PRAT_NUMERO, A.CATEGORIA AS CTEC_CODIGO, A.GRUPO AS NDESP_CODIGO, "
                                "A.MODALIDADE AS MDAP_CODIGO, "
                                "CASE WHEN CLI.ZOVEV_NIVELDETALHA = 'M' THEN '00' ELSE A.ELEMENTO END AS ELDE_CODIGO, "
                                "A.DESDOBRO AS DESDOBRO, ")
               + grupo + QStringLiteral(" AS DRGRP_CODIGO, ")
               + fonterecurso::SqlEspecificacao(f, QStringLiteral("C.FONCODIGO")) + QStringLiteral(" AS DRESP_CODIGO, ")
               + fonterecurso::SqlDestinacao(f, QStringLiteral("C.FONRO"))
               + QStringLiteral(" AS DESTREC_CODIGO, C.FONINDUSO AS DRIDS_CODIGO, "
                                "SUM(CAST(A.DOTAC AS NUMERIC(18, 2))) AS TOTAL FROM DESORC A "
                                "LEFT JOIN DESDIS C ON C.FICHA = A.FICHA AND C.DB = A.DB")
               + juncoes + QStringLiteral("WHERE ") + (janeiro ? QStringLiteral("1 = 1") : QStringLiteral("1 = 0"))
               + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" GROUP BY ") + posicoes(1, 16)
               + QStringLiteral(" ORDER BY ") + posicoes(2, 16) + QStringLiteral(", 1");
    });
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        // The total in cents spread evenly: each month the twelfth cut to the
        // cent, December the rest, so that the twelve add up to the total.
        const QString total = decimalDoTexto(texto(m, "TOTAL")).toString(2);
        // The text always has two decimals, so dropping the point turns it into cents: "1000.00"
        // becomes 100000.
        const qint64 centavos = QString(total).remove(QLatin1Char('.')).toLongLong();
        // 100000 cents give 8333 a month; eleven months make 91663, and December gets 8337, or
        // 83.37. Integer division cuts towards zero, so a negative total is spread the same way.
        const qint64 mensal = centavos / 12;
        // The sign is written apart because dividing would lose it for small amounts: -5 cents
        // have 0 whole units and must still give "-0.05". The cents are padded to two digits, so
        // 8305 gives "83.05".
        auto emReais = [](qint64 c) -> QString {
            const qint64 a = c < 0 ? -c : c;
            return (c < 0 ? QStringLiteral("-") : QString()) + QString::number(a / 100) + QLatin1Char('.')
                   + QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
        };
        // Twelve records come from one query row, so the codes are the same in all of them and
        // only the month and the amount change. Unlike DOTACAO, the sub-element keeps the line's
        // own value.
        for (int mes = 1; mes <= 12; ++mes) {
            m.VarUNOR_Codigo = UnidadeTce(texto(m, "UNOR_CODIGO").trimmed(), m.CkZeroADireitaNaUnidade);
            const int r = saida.appendRow();
            DefinirCampos(saida, r, codigosDaDotacao(m, m.VarUNOR_Codigo));
            Definir(saida, r, "LRFCD_MesReferencia", ZerosAEsquerdaNumero(2, mes));
            // December is computed from the total and not from the twelfth, which is what makes
            // the sum exact.
            Definir(saida, r, "LRFCD_Valor", emReais(mes == 12 ? centavos - 11 * mensal : mensal));
        }
    };
    return e;
}

// Only stores functions under the year and the file's tag; nothing is queried until one is called.
// The module is a parameter of those functions because the writers read its load type, policy and
// entity when they are built.
void RegistrarEscritoresOrcamento(TRegistroEscritores& registro, int ano, const TParametrosOrcamento& parametros)
{
    // The parameters are captured by copy, since the function runs after the caller's object may
    // be gone.
    registro.Registrar(ano, QStringLiteral("PROGRAMA_CATEGORIA_ECONOMICA"), [parametros](TDmArqs& m) {
        GerarArquivoTabela(m, EscritorProgramaCategoriaEconomica(m, parametros));
    });
    registro.Registrar(ano, QStringLiteral("TRANSFERENCIA_FINANCEIRA_PRVST"),
                       [](TDmArqs& m) { GerarArquivoTabela(m, EscritorTransferenciaFinanceiraPrvst(m)); });
    registro.Registrar(ano, QStringLiteral("LOA"),
                       [parametros](TDmArqs& m) { GerarArquivoTabela(m, EscritorLoa(m, parametros)); });
    // The entity's type is asked at run time, because the same registration serves any entity. The
    // year's flag is tested first and spares the query when the council's file is wanted too. An
    // entity of unknown type gives an empty description and gets its file.
    registro.Registrar(ano, QStringLiteral("LOA_UG_DETALHE"), [parametros](TDmArqs& m) {
        // A council's run sends no breakdown (unless the year lists it there too): no
        // file, not even an empty one, and none of an earlier run left in the folder to
        // pass for this run's.
        if (!parametros.loaUgDetalheNaCamara
            && DescricaoTipoEntidade(m, m.Entidade_) == QLatin1String("CAMARA MUNICIPAL")) {
            SemArquivoNaRodada(m, QStringLiteral("LOA_UG_DETALHE"));
            return;
        }
        GerarArquivoTabela(m, EscritorLoaUgDetalhe(m, parametros));
    });
    registro.Registrar(ano, QStringLiteral("LRF_ESTIMATIVA_IMPACTO"),
                       [parametros](TDmArqs& m) { GerarArquivoTabela(m, EscritorLrfEstimativaImpacto(m, parametros)); });
    registro.Registrar(ano, QStringLiteral("DOTACAO"),
                       [parametros](TDmArqs& m) { GerarArquivoTabela(m, EscritorDotacao(m, parametros)); });
    registro.Registrar(ano, QStringLiteral("PRODUTO_UNIDADE_MEDIDA"),
                       [parametros](TDmArqs& m) { GerarArquivoTabela(m, EscritorProdutoUnidadeMedida(m, parametros)); });
    registro.Registrar(ano, QStringLiteral("ALTERACAO_LOA"),
                       [parametros](TDmArqs& m) { GerarArquivoTabela(m, EscritorAlteracaoLoa(m, parametros)); });
    // This file and the revenue target are produced whole by the functions of the revenue unit,
    // without a TEscritorTabela built here.
    registro.Registrar(ano, QStringLiteral("PREVISAO_RECEITA"),
                       [parametros](TDmArqs& m) { GerarPrevisaoReceita(m, parametros); });
    registro.Registrar(ano, QStringLiteral("LRF_META_ARRECADACAO"),
                       [parametros](TDmArqs& m) { GerarLrfMetaArrecadacao(m, parametros); });
    registro.Registrar(ano, QStringLiteral("LRF_CRONOGRAMA_DESEMBOLSO"), [parametros](TDmArqs& m) {
        GerarArquivoTabela(m, EscritorLrfCronogramaDesembolso(m, parametros));
    });
}

namespace {

// One entry per plan source, made on first use and kept for the rest of the program, which the
// writers rely on when they hold a reference to an entry. A new member of TFonteOrcamento has to
// be filled in both entries; one left out would be a null pointer, called without a check.
const TPorFontePlano<TFonteOrcamento>& fontes()
{
    static const TPorFontePlano<TFonteOrcamento> f{
        .tabelasPlano = {.consultaProdutos = consultaProdutosTabelas,
                         .achadosProduto = achadosProdutoTabelas,
                         .valoresDoPlano = valoresDoPlanoTabelas,
                         .categoriasDoMes = categoriasDoMesTabelas},
        .cadastroPpa = {.consultaProdutos = consultaProdutosPpaCadastro,
                        .achadosProduto = achadosProdutoPpaCadastro,
                        .valoresDoPlano = valoresDoPlanoCadastro,
                        .categoriasDoMes = programasIncluidosPpaCadastro},
    };
    return f;
}

} // namespace
