/*
 * Builds the writers of three output tables: the assets with their values, the month's asset
 * movements, and the month's requests for advances and per diems. RegistrarEscritoresPatrimonio
 * files one factory per table tag, and a factory builds its writer for the current run with the
 * options it was given. A writer pairs a query function, which returns the SQL and fills the list
 * p, with mapear, which turns the current record into at most one output row and records findings
 * on bad values. The question marks in the SQL are positional, so the values in p must follow
 * their order in the text.
 */
#include "generation/escritores/patrimonio.h"

#include "generation/escritores/comum.h"

#include "app/shared/funcoes.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/juncoes.h"

#include <QDate>
#include <QHash>

#include <memory>

namespace {

using T = PacketFieldType;

const QString TagBens = QStringLiteral("RELACAO_BENS_PATRIMONIAIS");
const QString TagMovimentacao = QStringLiteral("RELACAO_BENS_MOVIMENTACAO");
const QString TagSolicitacao = QStringLiteral("SOLICITACAO");
const QString DicaBens = QStringLiteral("Módulo Patrimônio > Menu Patrimônio > Cadastro de Bens");

// Findings are looked up by code, which is the table tag plus a suffix, so a suffix used in a
// mapear function needs its entry here. The list is built on the first call and lives until the
// program ends, which keeps the returned reference valid.
const QList<TAchadoEscritor>& achados()
{
    static const QList<TAchadoEscritor> tabela = {
        {TagBens + QStringLiteral(".00002"), QStringLiteral("Nota Fiscal"), QStringLiteral("E"), DicaBens},
        {TagBens + QStringLiteral(".00003"), QStringLiteral("Valor de Aquisição"), QStringLiteral("A"), DicaBens},
        {TagBens + QStringLiteral(".00004"), QStringLiteral("Valor Residual"), QStringLiteral("A"), DicaBens},
        {TagBens + QStringLiteral(".00005"), QStringLiteral("Valor Líquido Contábil Igual a Zero"), QStringLiteral("A"),
         DicaBens},
        {TagBens + QStringLiteral(".00006"), QStringLiteral("Valor Líquido Contábil"), QStringLiteral("A"), DicaBens},
        {TagSolicitacao + QStringLiteral(".00001"), QStringLiteral("Matrícula do Fornecedor"), QStringLiteral("E"),
         QStringLiteral("Módulo Dadire > Cadastros Auxiliares > Fornecedores > Aba Outras Opções > Matricula")},
        {TagSolicitacao + QStringLiteral(".00002"), QStringLiteral("Descrição da Solicitação"), QStringLiteral("E"),
         QStringLiteral("Módulo Dadire > Empenhos")},
    };
    return tabela;
}

// The layout that reports the opening position names a negative book value .00005.
const QList<TAchadoEscritor>& achadosPosicaoInicial()
{
    // It holds this one code only. The other findings of the same layout still come from
    // achados(), so the caller has to choose the table together with the suffix.
    static const QList<TAchadoEscritor> tabela
        = {{TagBens + QStringLiteral(".00005"), QStringLiteral("Valor Líquido Contábil"), QStringLiteral("A"), DicaBens}};
    return tabela;
}

// The asset kind of an account: 1 for fixed assets ('1231'), 2 for intangible and
// other ('1232' or '124', except '1232106' unless the layout keeps it).
QString tipoBem(const QString& conta, bool com1232106)
{
    // The inserted account expression can be any SQL text, and it is repeated for every test. The
    // brackets around the two prefixes matter: without them the AND NOT would bind to '124' alone
    // and '1232106' would still pass as kind 2. An account outside these prefixes, or a null one,
    // gives NULL, and the movements query drops such rows.
    return QStringLiteral("CASE WHEN %1 STARTING WITH '1231' THEN '1' WHEN (%1 STARTING WITH '1232' OR %1 STARTING "
                          "WITH '124')%2 THEN '2' END")
        .arg(conta, com1232106 ? QString() : QStringLiteral(" AND NOT %1 STARTING WITH '1232106'").arg(conta));
}

} // namespace

// With the option the result is built from fixed parts of 10, 3 and 7 characters, again 20 in all.
// Code 123 of type 1 is first filled to 00000000000000000123, its last six digits 000123 become
// 0000123, and the result is 00000000001030000123.
std::optional<QString> CodigoBemPatrimonial(const QString& codigo, const QString& tipo, bool diferenciado)
{
    // The fill comes before the option is tested because both paths need it: the cut at position
    // 14 below finds the last six digits only in a text of exactly 20 characters.
    const QString t = ZerosAEsquerda(codigo.trimmed(), 20);
    if (!diferenciado)
        return t.left(20);
    static const QHash<QString, QString> prefixos = {{QStringLiteral("1"), QStringLiteral("103")},
                                                     {QStringLiteral("2"), QStringLiteral("104")},
                                                     {QStringLiteral("3"), QStringLiteral("101")},
                                                     {QStringLiteral("4"), QStringLiteral("102")}};
    const auto it = prefixos.constFind(tipo.trimmed());
    // An unknown or blank type yields no value instead of a made-up prefix. The caller still
    // writes the asset's row and leaves its code field unset.
    if (it == prefixos.constEnd())
        return std::nullopt;
    return QStringLiteral("0000000000") + *it + ZerosAEsquerda(t.mid(14, 6), 7);
}

// The names are the keys that mapear passes to Definir, so a renamed field has to change in both
// places. The lengths match what the query and the helpers produce: 20 for the code and 120 for
// the description cut in the SQL.
const QList<PacketField>& LayoutRelacaoBensPatrimoniais()
{
    static const QList<PacketField> c = {{QStringLiteral("RBP_Codigo"), T::String, 20},
                                         {QStringLiteral("RBP_TipoAquisicao"), T::Integer},
                                         CampoData("RBP_DataAquisicao"),
                                         {QStringLiteral("RBP_Descricao"), T::String, 120},
                                         {QStringLiteral("RBP_TipoBemPatrimonial"), T::String, 1},
                                         CampoValor("RBP_ValAquisicao"),
                                         CampoValor("RBP_ValResidual"),
                                         CampoValor("RBP_ValLiquidoContabil"),
                                         {QStringLiteral("RBP_NumNF"), T::String, 10},
                                         {QStringLiteral("DVPB_NumSequencial"), T::Integer}};
    return c;
}

// One row stands for one asset, asset kind and movement type within the month. The first two
// fields share their names with the assets table.
const QList<PacketField>& LayoutRelacaoBensMovimentacao()
{
    static const QList<PacketField> c = {{QStringLiteral("RBP_Codigo"), T::String, 20},
                                         {QStringLiteral("RBP_TipoBemPatrimonial"), T::String, 1},
                                         {QStringLiteral("RBM_MesCompetencia"), T::String, 2},
                                         {QStringLiteral("RBM_TipoMovimentacao"), T::Integer},
                                         CampoValor("RBM_Valor")};
    return c;
}

// The length 16 of the process number is 11 digits, a slash and a four-digit year. The description
// and the registration are cut to 255 and 10 characters in the SQL, matching their fields here.
const QList<PacketField>& LayoutSolicitacao()
{
    static const QList<PacketField> c = {{QStringLiteral("SOLIC_NumProcesso"), T::String, 16},
                                         {QStringLiteral("SOLIC_Tipo"), T::Integer},
                                         CampoData("SOLIC_DataProcesso"),
                                         {QStringLiteral("SOLIC_Descricao"), T::String, 255},
                                         {QStringLiteral("PESS_Matricula"), T::String, 10}};
    return c;
}

// ---- RELACAO_BENS_PATRIMONIAIS -----------------------------------------------------------

TEscritorTabela EscritorRelacaoBensPatrimoniais(const TContextoRodada& rodada, const TParametrosPatrimonio& parametros)
{
    // The writer has three modes, chosen by two options: the stock held at the end of the month,
    // the assets incorporated in the month, and the latter with an opening position in January.
    // The query and mapear both depend on the mode, so a change to one usually needs a look at the
    // other.
    TEscritorTabela e = escritorTabela(TagBens, LayoutRelacaoBensPatrimoniais());
    const bool incorporados = parametros.bensIncorporadosNoMes;
    // The opening position counts only together with the incorporated mode. The filter on stock
    // dates further down relies on this: it tests the incorporated flag alone and so never touches
    // the opening query.
    const bool posicaoInicial = parametros.bensIncorporadosNoMes && parametros.posicaoInicialEmJaneiro;
    // The asset's class account: the level-6 account of its movement's account, or that
    // account's own row in the chart.
    const QString classe = parametros.contaClasseDoNivelSeis ? QStringLiteral("T.N6") : QStringLiteral("T2.BALCO");
    // Used for an asset of origin 'O' whose class account is not found. With a class account the
    // type is 8 for '1231' and 9 for anything else, whatever this option says.
    const QString outrosSemConta = parametros.outrosSemContaTipoNove ? QStringLiteral("9") : QStringLiteral("1");
    // The options are captured by value because the writer runs the function after this method has
    // returned, when the parameters may be gone.
    definirConsulta(
        e,
        [incorporados, posicaoInicial, classe, outrosSemConta](const TContextoRodada& rod, const TContextoArquivo& arq,
                                                               QVariantList& p) -> QString {
            const auto [inicio, fim] = DiasDoMesDaRodada(rod);
            // The assets (H: key, partition, the account of the latest acquisition or
            // transfer up to the end of the month and, for the stock, its book value then).
            QString sql
                = QStringLiteral(
                      "SELECT PT.EMPRESA_PAT AS EMPRESA, COALESCE(PT.SEQ_TCE, PT.CODIGO_GRU_PAT || PT.CHAPA_PAT) AS RBP_CODIGO, "
                      "SUBSTRING('GRUPO: ' || COALESCE(PT.CODIGO_GRU_PAT, '') || ' - CHAPA: ' || COALESCE(PT.CHAPA_PAT, '') "
                      "FROM 1 FOR 40) AS CODIGO, "
                      "CASE PT.ORIG_PAT WHEN 'C' THEN 1 WHEN 'D' THEN 2 WHEN 'F' THEN 3 WHEN 'I' THEN 4 WHEN 'P' THEN 5 "
                      "WHEN 'O' THEN CASE WHEN %1 STARTING WITH '1231' THEN 8 WHEN %1 IS NOT NULL THEN 9 ELSE %2 END "
                      "ELSE 1 END AS RBP_TIPOAQUISICAO, PT.DATAE_PAT, "
                      "CASE WHEN COALESCE(%1, PT.CODIGO_CPL_PAT) STARTING WITH '1231' THEN '1' ELSE '2' END "
                      "AS RBP_TIPOBEMPATRIMONIAL, PT.VALAQU_PAT, PT.VALRES_PAT, PT.NOTA_PAT, PT.CODIGO_TIP_PAT, "
                      "SUBSTRING(PT.DISCR_PAT FROM 1 FOR 120) AS RBP_DESCRICAO, ")
                      .arg(classe, outrosSemConta);
            // The account of an asset's latest acquisition or transfer booked up to the date
            // (`ate`: "<=" up to and including it, "<" before it).
            const auto contaDoBem = [&rod, &arq](const char* ate) -> QString {
                // The text holds one question mark, so each use takes one date from p at the place
                // where it stands in the SELECT list, ahead of the dates in the WHERE clause.
                // Movements of the same day are settled by the higher CODIGO_MOV. The arg call
                // fills only the last literal, so the join condition is not searched for markers.
                return QStringLiteral("(SELECT FIRST 1 M2.CODIGO_CPL_MOV FROM PT_MOVBEM M2 WHERE ")
                       + CondicaoJuncao(rod.Politica(), juncao::MovimentoBem, QStringLiteral("M2"), QStringLiteral("P"))
                       + QStringLiteral(" AND M2.DB = P.DB AND M2.DT_CONTABIL %1 ? AND M2.TIPO_MOV IN ('A', 'P') "
                                        "ORDER BY M2.DT_CONTABIL DESC, M2.CODIGO_MOV DESC) AS CODIGO_CPL_MOV")
                             .arg(QString::fromLatin1(ate));
            };
            // Each branch first puts its dates in p and then completes the SELECT list with its
            // own book value and the derived table H. The common start of the statement has no
            // question marks, so these are the first values of p.
            if (posicaoInicial && rod.mesTexto.trimmed() == QLatin1String("01")) {
                // January: the opening position (assets acquired before the 1st and not written
                // off before it, valued by their movements booked before it), then the month's
                // acquisitions at their acquisition value; an asset may be in both.
                p << inicio << inicio << inicio << inicio << fim << inicio << fim << fim;
                // The first four dates belong to the opening half: one for the account, one for
                // the movements, one for the acquisition and one for the write-off. The other four
                // belong to the month's half. An asset with earlier movements of 1000.00 and
                // -200.00 opens at 800.00. One written off on the 1st itself still counts as held,
                // because the test is "on or after". SELECAO marks the halves, 1 and 2, for the
                // sort.
                sql += QStringLiteral("H.VALOR_LIQUIDO AS RBP_VALLIQUIDOCONTABIL FROM (SELECT P.PK_PT_CADPAT, P.DB, ")
                       + contaDoBem("<")
                       + QStringLiteral(", G.VALOR_LIQUIDO, 1 AS SELECAO FROM (SELECT P.PK_PT_CADPAT, SUM(M.VALOR_MOV) "
                                        "AS VALOR_LIQUIDO FROM PT_CADPAT P INNER JOIN PT_MOVBEM M ON ")
                       + CondicaoJuncao(rod.Politica(), juncao::MovimentoBem, QStringLiteral("M"), QStringLiteral("P"))
                       + QStringLiteral(" AND M.DB = P.DB WHERE M.TIPO_MOV IN ('A', 'P', 'R') AND M.DT_CONTABIL < ? "
                                        "AND P.DATAE_PAT < ? AND (P.DTPAG_PAT IS NULL OR P.DTPAG_PAT >= ?)")
                       + rod.FiltraDB(QStringLiteral("P"))
                       + QStringLiteral(" GROUP BY P.PK_PT_CADPAT) G INNER JOIN PT_CADPAT P ON P.PK_PT_CADPAT = "
                                        "G.PK_PT_CADPAT UNION ALL SELECT DISTINCT P.PK_PT_CADPAT, P.DB, ")
                       + contaDoBem("<=")
                       + QStringLiteral(", P.VALAQU_PAT, 2 FROM PT_MOVBEM M INNER JOIN PT_CADPAT P ON P.CODIGO_PAT = "
                                        "M.CODIGO_PAT_MOV AND P.DB = M.DB WHERE M.TIPO_MOV = 'A' AND M.DT_CONTABIL "
                                        "BETWEEN ? AND ? AND P.DATAE_PAT <= ?")
                       + rod.FiltraDB(QStringLiteral("M"));
            } else if (incorporados) {
                // Each asset with an acquisition booked in the month, acquired by its end, once.
                p << fim << inicio << fim << fim;
                // DISTINCT is needed because the rows come from movements: an asset with two
                // acquisitions booked in the month would otherwise be listed twice. The book value
                // here is simply the acquisition value, a fact the checks in mapear build on.
                sql += QStringLiteral("PT.VALAQU_PAT AS RBP_VALLIQUIDOCONTABIL FROM (SELECT DISTINCT P.PK_PT_CADPAT, P.DB, ")
                       + contaDoBem("<=")
                       + QStringLiteral(
                           " FROM PT_MOVBEM M INNER JOIN PT_CADPAT P ON P.CODIGO_PAT = M.CODIGO_PAT_MOV AND P.DB = M.DB "
                           "WHERE M.TIPO_MOV = 'A' AND M.DT_CONTABIL BETWEEN ? AND ? AND P.DATAE_PAT <= ?")
                       + rod.FiltraDB(QStringLiteral("M"));
            } else {
                // The assets held at the end of the month (booked, not written off).
                p << fim << fim << fim << fim;
                // The four dates serve, in order, the account, the sum of movements, the booking
                // of the asset and its write-off. An asset written off on the last day of the
                // month is no longer held, since the write-off date must lie after it. Among the
                // movements booked by then, the account comes from the one with the latest
                // DATA_MOV, not the latest booking date.
                sql += QStringLiteral(
                           "H.VALOR_ATUALIZADO AS RBP_VALLIQUIDOCONTABIL FROM (SELECT P.PK_PT_CADPAT, P.DB, "
                           "(SELECT FIRST 1 M2.CODIGO_CPL_MOV FROM PT_MOVBEM M2 WHERE M2.FK_PT_CADPAT = P.PK_PT_CADPAT "
                           "AND M2.DT_CONTABIL <= ? AND M2.TIPO_MOV IN ('A', 'P') ORDER BY M2.DATA_MOV DESC, M2.CODIGO_MOV DESC) "
                           "AS CODIGO_CPL_MOV, "
                           "(SELECT SUM(M.VALOR_MOV) FROM PT_MOVBEM M WHERE M.FK_PT_CADPAT = P.PK_PT_CADPAT AND M.DT_CONTABIL <= ? "
                           "AND M.TIPO_MOV IN ('A', 'P', 'R')) AS VALOR_ATUALIZADO "
                           "FROM PT_CADPAT P WHERE P.DT_CONTABIL <= ? AND (P.DTPAG_PAT IS NULL OR P.DTPAG_PAT > ?)")
                       + rod.FiltraDB(QStringLiteral("P"));
            }
            // T is the chart row of the movement's account and T2 the row of that row's level-6
            // account. Both joins are outer, so an asset without a match stays in the list with a
            // null class and takes its kind from its own CODIGO_CPL_PAT. The two choices of class
            // differ when a level-6 account has no row of its own: T.N6 still holds it, T2.BALCO
            // is null.
            sql += QStringLiteral(") H INNER JOIN PT_CADPAT PT ON PT.PK_PT_CADPAT = H.PK_PT_CADPAT "
                                  "LEFT JOIN CONPLA_TCE T ON T.BALCO = H.CODIGO_CPL_MOV AND T.DB = H.DB "
                                  "LEFT JOIN CONPLA_TCE T2 ON T2.BALCO = T.N6 AND T2.DB = T.DB");
            // This clause stands after the derived table, so its dates must be appended to p after
            // the four of the stock. The incorporated queries already limit the acquisition date
            // inside H and add nothing here.
            if (!incorporados) {
                // January lists the whole stock acquired until its end; later months their own.
                if (rod.mesTexto.trimmed() == QLatin1String("01")) {
                    sql += QStringLiteral(" WHERE PT.DATAE_PAT <= ?");
                    p << fim;
                } else {
                    sql += QStringLiteral(" WHERE PT.DATAE_PAT BETWEEN ? AND ?");
                    p << inicio << fim;
                }
            }
            // The opening rows come first, then the month's acquisitions. The 2 is the position of
            // RBP_CODIGO in the SELECT list, so a column put before it would change the sort. The
            // primary key settles ties and keeps the order the same from run to run.
            if (posicaoInicial && rod.mesTexto.trimmed() == QLatin1String("01"))
                return sql + QStringLiteral(" ORDER BY H.SELECAO, %1, 2, PT.PK_PT_CADPAT").arg(classe);
            return sql + QStringLiteral(" ORDER BY %1, 2, PT.PK_PT_CADPAT").arg(classe);
        });
    // The order of the checks decides which finding an asset gets: the first refusal ends the
    // method, so an asset with several bad values is reported once and writes no row.
    e.mapear = [incorporados, posicaoInicial](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m,
                                              DataPacket& saida) {
        const QString codigo = texto(m, "CODIGO");
        // The checks below work on the converted text: a leading minus sign means negative, and
        // zero is recognised only as exactly 0.00. The same texts go into the row, so what is
        // checked is what is written.
        const QString aquisicao = V(texto(m, "VALAQU_PAT"));
        const QString residual = V(texto(m, "VALRES_PAT"));
        const QString liquido = V(texto(m, "RBP_VALLIQUIDOCONTABIL"));
        // The finding names the asset by group and plate, not by its output code, for example
        // "Valor Residual Menor que Zero (GRUPO: 01 - CHAPA: 00123) Valor: -5.00".
        const QString doBem = QStringLiteral(" (") + codigo + QStringLiteral(") Valor: ");
        // The finding `sufixo` of the asset's refused value, with its text.
        const auto recusado = [&m, &doBem](const QList<TAchadoEscritor>& tabela, const char* sufixo,
                                           const QString& descricao, const QString& valor) {
            RegistrarAchado(m, tabela, TagBens + QLatin1String(sufixo), descricao + doBem + valor, m.Geral().RecNo());
        };
        // 1-4: values the court refuses leave the asset out
        if (aquisicao.startsWith(QLatin1Char('-')))
            return recusado(achados(), ".00003", QStringLiteral("Valor de Aquisição Menor que Zero"), aquisicao);
        if (residual.startsWith(QLatin1Char('-')))
            return recusado(achados(), ".00004", QStringLiteral("Valor Residual Menor que Zero"), residual);
        // An incorporated asset is valued at its acquisition: one worth nothing is
        // no asset to report.
        if (incorporados && liquido == QLatin1String("0.00"))
            return;
        // Reached in the stock mode only, since the incorporated modes left silently on zero just
        // above. That leaves the suffix .00005 free for the negative value in the layout with the
        // opening position.
        if (liquido == QLatin1String("0.00"))
            return recusado(achados(), ".00005", QStringLiteral("Valor Líquido Contábil Igual a Zero"), liquido);
        // In the incorporated mode the book value is the acquisition value, so a negative one was
        // already refused as .00003. A negative value here is therefore a sum of movements, from
        // the stock or from January's opening position.
        if (liquido.startsWith(QLatin1Char('-')))
            return recusado(posicaoInicial ? achadosPosicaoInicial() : achados(), posicaoInicial ? ".00005" : ".00006",
                            QStringLiteral("Valor Líquido Contábil Menor que Zero"), liquido);
        // 5: the invoice of a purchase from 2020 on (the year of the date itself)
        const QString tipoAquisicao = formatado(QStringLiteral("I"), texto(m, "RBP_TIPOAQUISICAO").trimmed(), 0);
        // Taken as a date value and not as text, so the year does not depend on how a date is
        // formatted. A null date skips the invoice check.
        const QVariant data = m.Geral().Valor(QStringLiteral("DATAE_PAT"));
        QString nota;
        // Type 1 also covers origins the query does not know, through its ELSE branch. For other
        // types and earlier years the invoice stays blank in the row even if the asset has one: a
        // purchase of 31 December 2019 is written without its number.
        if (!data.isNull() && tipoAquisicao == QLatin1String("1") && data.toDate().year() >= 2020) {
            nota = texto(m, "NOTA_PAT");
            // Unlike the refused values above, a missing invoice is only recorded; the asset is
            // still written, with a blank number.
            if (EmBranco(nota))
                RegistrarAchado(m, achados(), TagBens + QStringLiteral(".00002"),
                                QStringLiteral("Campo Nota Fiscal não pode ser vazio (") + codigo + QLatin1Char(')'),
                                m.Geral().RecNo());
        }
        // 6: the row
        const std::optional<QString> rbp
            = CodigoBemPatrimonial(texto(m, "RBP_CODIGO"), texto(m, "CODIGO_TIP_PAT"), rod.numeroBemMovelDiferenciado);
        // Appended only after all the checks, so a refused asset leaves no half-filled row behind.
        const int r = saida.appendRow();
        if (rbp)
            Definir(saida, r, "RBP_Codigo", *rbp);
        Definir(saida, r, "RBP_TipoAquisicao", I(tipoAquisicao));
        Definir(saida, r, "RBP_DataAquisicao", formatado(QStringLiteral("D"), texto(m, "DATAE_PAT"), 0));
        Definir(saida, r, "RBP_Descricao", texto(m, "RBP_DESCRICAO"));
        Definir(saida, r, "RBP_TipoBemPatrimonial", texto(m, "RBP_TIPOBEMPATRIMONIAL"));
        Definir(saida, r, "RBP_ValAquisicao", aquisicao);
        Definir(saida, r, "RBP_ValResidual", residual);
        Definir(saida, r, "RBP_ValLiquidoContabil", liquido);
        Definir(saida, r, "RBP_NumNF", nota);
    };
    return e;
}

// ---- RELACAO_BENS_MOVIMENTACAO -----------------------------------------------------------

TEscritorTabela EscritorRelacaoBensMovimentacao(const TContextoRodada& rodada, const TParametrosPatrimonio& parametros)
{
    // All the sorting into types and the summing is done in the SQL; mapear only formats the
    // result and adds the month.
    TEscritorTabela e = escritorTabela(TagMovimentacao, LayoutRelacaoBensMovimentacao());
    // Decides which month a movement falls in. One with DATA_MOV on 31 January that is booked on 1
    // February is reported in January with this option and in February without it.
    const bool pelaDataDoMovimento = parametros.movimentacaoPelaDataDoMovimento;
    const bool com1232106 = parametros.movimentacaoComConta1232106;
    // Kind by kind, movable before immovable, or asset by asset.
    const QString ordem = parametros.movimentacaoNaOrdemDosGrupos ? QStringLiteral("4, 3, 1, 2") : QStringLiteral("2, 3, 4");
    // The orders are column positions of the outer SELECT: 1 entity, 2 asset code, 3 asset kind, 4
    // movement type. Both GROUP BY and ORDER BY use them, so a column added or moved there means
    // adjusting both.
    definirConsulta(
        e,
        [pelaDataDoMovimento, com1232106, ordem](const TContextoRodada& rod, const TContextoArquivo& arq,
                                                 TServicosEscrita& m, QVariantList& p) -> QString {
            const auto [inicio, fim] = DiasDoMesDaRodada(rod);
            // Building the query also leaves the month's first and last day as text in the file's
            // context, a side effect to keep if this function is rearranged.
            m.Arquivo().datIni = inicio.toString(QStringLiteral("dd.MM.yyyy"));
            m.Arquivo().datFim = fim.toString(QStringLiteral("dd.MM.yyyy"));
            // The sign is dropped before summing, so depreciations of -10.00 and -15.50 on one
            // asset give one row of type 2 with 25.50. A movement that fits none of the four
            // types, such as a zero value or a positive depreciation, gets a null type and is
            // filtered out by the outer WHERE. The classification sits in an inner query so that
            // the outer one can filter and group by it.
            p << inicio << fim;
            // Write-offs (1), depreciations (2), revaluations (3) and reductions (4) of
            // each asset by kind; the entity need only exist, once per partition or not.
            return QStringLiteral("SELECT X.EMPRESA, X.RBP_CODIGO, X.RBP_TIPOBEMPATRIMONIAL, X.RBM_TIPOMOVIMENTACAO, "
                                  "SUM(X.VALOR) AS RBM_VALOR FROM (SELECT C.EMPRESA_PAT AS EMPRESA, "
                                  "COALESCE(C.SEQ_TCE, C.CODIGO_GRU_PAT || C.CHAPA_PAT) AS RBP_CODIGO, ")
                   + tipoBem(QStringLiteral("C.CODIGO_CPL_PAT"), com1232106)
                   + QStringLiteral(
                         " AS RBP_TIPOBEMPATRIMONIAL, CASE "
                         "WHEN B.TIPO_MOV = 'B' AND B.VALOR_MOV < 0 THEN 1 "
                         "WHEN B.TIPO_MOV = 'R' AND B.VALOR_MOV < 0 AND COALESCE(B.DEPRECIACAO_MOV, 'N') = 'S' THEN 2 "
                         "WHEN B.TIPO_MOV = 'R' AND B.VALOR_MOV > 0 AND COALESCE(B.DEPRECIACAO_MOV, 'N') = 'N' THEN 3 "
                         "WHEN B.TIPO_MOV = 'R' AND B.VALOR_MOV < 0 AND COALESCE(B.DEPRECIACAO_MOV, 'N') = 'N' THEN 4 "
                         "END AS RBM_TIPOMOVIMENTACAO, ABS(B.VALOR_MOV) AS VALOR FROM PT_MOVBEM B "
                         "INNER JOIN PT_CADPAT C ON C.CODIGO_PAT = B.CODIGO_PAT_MOV AND C.DB = B.DB "
                         "WHERE EXISTS (SELECT 1 FROM TABEMPRESA D WHERE D.EMPRESA = C.EMPRESA_PAT) "
                         "AND B.%1 BETWEEN ? AND ?")
                         .arg(pelaDataDoMovimento ? QStringLiteral("DATA_MOV") : QStringLiteral("DT_CONTABIL"))
                   + rod.FiltraDB(QStringLiteral("B"))
                   + QStringLiteral(") X WHERE X.RBP_TIPOBEMPATRIMONIAL IS NOT NULL AND X.RBM_TIPOMOVIMENTACAO IS NOT NULL "
                                    "GROUP BY 1, 2, 3, 4 ORDER BY ")
                   + ordem;
        });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const int r = saida.appendRow();
        Definir(saida, r, "RBP_Codigo", ZerosAEsquerda(texto(m, "RBP_CODIGO").trimmed(), 20));
        Definir(saida, r, "RBP_TipoBemPatrimonial", texto(m, "RBP_TIPOBEMPATRIMONIAL"));
        // The month comes from the run because the query returns no month column; its date filter
        // already limits the movements to that month.
        Definir(saida, r, "RBM_MesCompetencia", rod.mesTexto);
        Definir(saida, r, "RBM_TipoMovimentacao", I(texto(m, "RBM_TIPOMOVIMENTACAO")));
        Definir(saida, r, "RBM_Valor", V(texto(m, "RBM_VALOR")));
    };
    return e;
}

// ---- SOLICITACAO ---------------------------------------------------------------------------

namespace {

// The supplier of each request, as "LEFT JOIN DESFOR D ON D.CODIF = B.CODIF AND D.DB =
// B.DB" gave it: DESFOR has no index on CODIF, and the outer join (a nested loop) read
// it whole for every commitment of the month. The run's suppliers are read once and
// each request takes its supplier's registration and code (NULL without one); of the
// suppliers of one code and partition, the first by its key counts.
void completarComFornecedores(TServicosEscrita& m)
{
    // Shared ownership keeps the table alive after this method returns, since the functions that
    // complete the rows run later, while the cursor is being read.
    auto fornecedores = std::make_shared<QHash<QPair<qint64, qint64>, QList<QVariant>>>();
    const TResultadoConsulta r
        = m.Base().Consultar(QStringLiteral("SELECT D.CODIF, D.DB, SUBSTRING(D.MATRICULA FROM 1 FOR 10) FROM DESFOR D "
                                            "WHERE D.CODIF IS NOT NULL AND D.DB IS NOT NULL")
                             + m.Rodada().FiltraDB(QStringLiteral("D")) + QStringLiteral(" ORDER BY D.PK_DESFOR"));
    for (const QList<QVariant>& f : r.linhas) {
        const QPair<qint64, qint64> chave{f.value(0).toLongLong(), f.value(1).toLongLong()};
        // The rows arrive ordered by key, so keeping the first entry and ignoring later ones makes
        // the lowest PK_DESFOR win. A plain insert would let the last one replace it.
        if (!fornecedores->contains(chave))
            fornecedores->insert(chave, {f.value(2), f.value(0)});
    }
    m.CompletarConsultaGeral([fornecedores](std::unique_ptr<ICursorConsulta> cursor) {
        // The two names are appended to the record in this order, and the code below fills them by
        // their distance from the end. The names, the stored pair and the two assignments must
        // stay in the same order.
        return CursorCompletado(std::move(cursor), {QStringLiteral("MATRICULA"), QStringLiteral("CODIF")},
                                [fornecedores, codif = -1, db = -1](const QStringList& colunas, QList<QVariant>& linha) mutable {
                                    // The column positions are looked up on the first row and kept
                                    // in the function's own state for the following ones. A new
                                    // cursor gets a new copy that starts at -1, so positions are
                                    // not carried over from another query.
                                    if (codif < 0) {
                                        codif = int(colunas.indexOf(QStringLiteral("CODIF_DESPESA")));
                                        db = int(colunas.indexOf(QStringLiteral("DB_DESPESA")));
                                    }
                                    const QVariant& c = linha.at(codif);
                                    const QVariant& d = linha.at(db);
                                    // A null converted to a number would become 0 and could match
                                    // a supplier with code 0. In SQL a null never matches in a
                                    // join, and this test keeps that behaviour.
                                    if (c.isNull() || d.isNull())
                                        return true;
                                    const auto it = fornecedores->constFind({c.toLongLong(), d.toLongLong()});
                                    // Without a match the two columns stay as they came and the
                                    // commitment goes on like any other, so mapear can report the
                                    // missing registration.
                                    if (it != fornecedores->cend()) {
                                        linha[linha.size() - 2] = it->value(0);
                                        linha[linha.size() - 1] = it->value(1);
                                    }
                                    return true;
                                });
    });
}

} // namespace

TEscritorTabela EscritorSolicitacao(const TContextoRodada& rodada, const QStringList& desdobrosDiaria36)
{
    TEscritorTabela e = escritorTabela(TagSolicitacao, LayoutSolicitacao());
    definirConsulta(e,
                    [desdobrosDiaria36](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m,
                                        QVariantList& p) -> QString {
                        // Both halves of the union share this text, which keeps their columns
                        // aligned. The commitment's code is renamed to CODIF_DESPESA so that it
                        // does not clash with the supplier's CODIF added later. Each call hands p
                        // to condicaoMes, so the blocks must be built in the order in which they
                        // appear in the statement.
                        const auto bloco = [&rod, &arq, &p](const char* tipo, const QString& condicao) -> QString {
                            return QStringLiteral("SELECT C.EMPRESA, B.NEMPG, EXTRACT(YEAR FROM B.DATAE) AS ANO, B.DATAE, "
                                                  "'%1' AS SOLIC_TIPO, SUBSTRING(B.PRODU FROM 1 FOR 255) AS PRODU, B.PK_DESPES, "
                                                  "B.CODIF AS CODIF_DESPESA, B.DB AS DB_DESPESA FROM DESPES B "
                                                  "INNER JOIN DESDIS C ON C.FICHA = B.FICHA AND C.DB = B.DB WHERE ")
                                       .arg(QString::fromLatin1(tipo))
                                   + condicao + QStringLiteral(" AND ") + condicaoMes(rod, QStringLiteral("B.DATAE"), p)
                                   + rod.FiltraDB(QStringLiteral("B"));
                        };
                        // The condition is placed directly after a NOT and before an AND, so it
                        // must be a single self-contained expression, or the negation would cover
                        // only its first part.
                        const QString diaria = CondicaoEmpenhoDiaria(QStringLiteral("B"), desdobrosDiaria36);
                        // A commitment of type 'AD' that is also a per diem is left out here and
                        // comes only from the second block, as type 1. The two blocks therefore do
                        // not overlap, and UNION ALL adds no duplicates.
                        QString sql = bloco("2", QStringLiteral("B.TPEM = 'AD' AND NOT ") + diaria);
                        sql += QStringLiteral(" UNION ALL ") + bloco("1", diaria);
                        // The statement has no supplier columns of its own; MATRICULA and CODIF,
                        // which mapear reads, exist only through this call.
                        completarComFornecedores(m);
                        // Sorted by date, commitment number and primary key, given as positions 4,
                        // 2 and 7 of the shared SELECT list.
                        return sql + QStringLiteral(" ORDER BY 4, 2, 7");
                    });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const QString empenho = texto(m, "NEMPG").trimmed();
        const QString matricula = texto(m, "MATRICULA");
        // The finding does not hold the request back: its row is still written below. The code
        // shown in the text is the supplier's, so it is blank when no supplier was matched.
        if (EmBranco(matricula))
            RegistrarAchado(m, achados(), TagSolicitacao + QStringLiteral(".00001"),
                            QStringLiteral("Matrícula do Fornecedor/Servidor não pode ser vazia (Empenho n.º ") + empenho
                                + QStringLiteral(") Forn: ") + texto(m, "CODIF").trimmed(),
                            m.Geral().RecNo());
        if (EmBranco(texto(m, "PRODU")))
            RegistrarAchado(m, achados(), TagSolicitacao + QStringLiteral(".00002"),
                            QStringLiteral("Descrição da Solicitação não pode ser vazia (Empenho n.º ") + empenho
                                + QLatin1Char(')'),
                            m.Geral().RecNo());
        const int r = saida.appendRow();
        // Commitment 123 of 2024 becomes 00000000123/2024, which fills the 16 characters of the
        // field.
        Definir(saida, r, "SOLIC_NumProcesso", ZerosAEsquerda(empenho, 11) + QLatin1Char('/') + texto(m, "ANO").trimmed());
        Definir(saida, r, "SOLIC_Tipo", I(S(texto(m, "SOLIC_TIPO"), 1)));
        Definir(saida, r, "SOLIC_DataProcesso", formatado(QStringLiteral("D"), texto(m, "DATAE"), 0));
        Definir(saida, r, "SOLIC_Descricao", texto(m, "PRODU"));
        // A blank registration is left unset, because filling it with zeros would produce ten
        // zeros that look like a real number.
        if (!EmBranco(matricula))
            Definir(saida, r, "PESS_Matricula", ZerosAEsquerda(matricula.trimmed(), 10));
    };
    return e;
}

// Only factories are stored here; no query is built yet. Each one copies its options, so the
// caller's objects need not outlive this call, and the run is taken from the services passed in
// when the writer is created.
void RegistrarEscritoresPatrimonio(TRegistroEscritores& registro, const TParametrosPatrimonio& parametros,
                                   const QStringList& desdobrosDiaria36)
{
    registro.Registrar(TagBens,
                       [parametros](TServicosEscrita& m) { return EscritorRelacaoBensPatrimoniais(m.Rodada(), parametros); });
    registro.Registrar(TagMovimentacao,
                       [parametros](TServicosEscrita& m) { return EscritorRelacaoBensMovimentacao(m.Rodada(), parametros); });
    registro.Registrar(TagSolicitacao, [desdobrosDiaria36](TServicosEscrita& m) {
        return EscritorSolicitacao(m.Rodada(), desdobrosDiaria36);
    });
}
