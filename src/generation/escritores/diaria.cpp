/*
 * Builds the table writers for two files: the per diems liquidated for travel requests, and the
 * annulments and reversals of those liquidations. A writer here is a description, with a tag, a
 * field layout, a function that writes the query and one that maps a source row to an output row,
 * and it runs after the function that built it has returned. Both queries take their FROM and
 * WHERE from origemDiarias, which splits the liquidations by sign. The per-diem writer also has an
 * opening step that loads the table of posts its mapper searches, so it must come before the rows.
 * Findings are reported beside the rows; they do not hold a row back.
 */
#include "generation/escritores/diaria.h"

#include "generation/escritores/comum.h"

#include "app/shared/funcoes.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/basegeracao.h"
#include "generation/framework/formatacao.h"
#include "generation/framework/juncoes.h"

#include <QDate>

namespace {

using T = PacketFieldType;

// The two tags serve as key in the registry, as the writer's own tag and as prefix of the finding
// codes, so a change here reaches the three together.
const QString TagDiaria = QStringLiteral("DIARIA");
const QString TagAnulacao = QStringLiteral("ANULACAO_ESTORNO_DIARIA");
const QString DicaDiarias = QStringLiteral("Módulo Dadire > Liquidação > Diárias");
const QString TituloCampo = QStringLiteral("Conteúdo do Campo");

// What goes with a finding's code: its title, its letter and the hint on where to correct it. The
// calls below build the code again from the tag and a suffix, so a suffix must be spelled alike in
// both places, including ".0000" with its four digits.
const QList<TAchadoEscritor>& achados()
{
    static const QList<TAchadoEscritor> tabela = {
        {TagDiaria + QStringLiteral(".00001"), QStringLiteral("Diária"), QStringLiteral("A"), DicaDiarias},
        {TagDiaria + QStringLiteral(".0000"), QStringLiteral("Tabela de Pessoal Cargos/Funções"), QStringLiteral("A"),
         QStringLiteral("Verificar se respectivo arquivo está na pasta de geração")},
        {TagDiaria + QStringLiteral(".00003"), QStringLiteral("Matrícula do Funcionário"), QStringLiteral("E"), DicaDiarias},
        {TagDiaria + QStringLiteral(".00004"), TituloCampo, QStringLiteral("E"), DicaDiarias},
        {TagDiaria + QStringLiteral(".00005"), TituloCampo, QStringLiteral("E"), DicaDiarias},
        // The unknown post and the trip returning before it left.
        {TagDiaria + QStringLiteral(".00006"), TituloCampo, QStringLiteral("E"), DicaDiarias},
        {TagDiaria + QStringLiteral(".00007"), TituloCampo, QStringLiteral("E"), DicaDiarias},
        {TagDiaria + QStringLiteral(".00008"), TituloCampo, QStringLiteral("E"), DicaDiarias},
        {TagAnulacao + QStringLiteral(".00002"), QStringLiteral("Matrícula do Funcionário"), QStringLiteral("E"), DicaDiarias},
    };
    return tabela;
}

// The commitments paid in the run's month: those with a payment apportionment booked
// then, in the run's partition, each once. Joined to the request's commitment, the
// engine reads the month's apportionments once and matches them by a hash; as
// "B.PKEMP IN (SELECT RT.PKEMP ...)" it read the apportionments again for every row of
// the requests and their liquidations, the whole table where RATEIO_PAGAMENTO has no
// index on PKEMP.
QString pagosNoMes(const TContextoRodada& rod, const QString& empenho, QVariantList& p)
{
    // DISTINCT keeps a commitment with two payments in the month from doubling its liquidations in
    // the outer query. The partition filter has to stand inside the subquery, which gives out
    // PKEMP alone. The arg call binds to the last literal, so it does not touch a percent sign in
    // the conditions before it.
    return QStringLiteral(" INNER JOIN (SELECT DISTINCT RT.PKEMP FROM RATEIO_PAGAMENTO RT WHERE ")
           + condicaoMes(rod, QStringLiteral("RT.DTLAN"), p) + rod.FiltraDB(QStringLiteral("RT"))
           + QStringLiteral(") PG ON PG.PKEMP = %1.PKEMP").arg(empenho);
}

// The request's liquidations of per-diem commitments paid in the month, positive
// (the per diems) or negative (their annulments and reversals); `peloPagamento` off,
// the liquidations dated in the month, whatever their commitment's payments.
QString origemDiarias(const TContextoRodada& rod, QVariantList& p, bool positivas, const QStringList& desdobros36,
                      bool peloPagamento = true)
{
    // The inner join on IDSOLIC leaves out liquidations that name no request; for the per diems,
    // avisarLiquidacoesSemSolicitacao reports those. The values in `p` are matched to the question
    // marks by position, so a condition must be added to the text and to `p` in the same order.
    QString sql = QStringLiteral(" FROM ADIANT_SOLICITACAO A INNER JOIN VIEWLIQ V ON V.IDSOLIC = A.IDSOLIC AND V.DB = A.DB "
                                 "INNER JOIN DESPES B ON B.PKEMP = V.PKEMP AND B.DB = V.DB "
                                 "INNER JOIN DESDIS C ON C.FICHA = B.FICHA AND C.DB = B.DB "
                                 "INNER JOIN DESFOR D ON D.CODIF = B.CODIF AND D.DB = B.DB");
    // The month enters the query once, in one of two places: here, as a join on the commitments
    // paid, or at the end of the WHERE, as the liquidation's own date. With the join, a
    // liquidation of February whose commitment is paid in March belongs to the March run.
    if (peloPagamento)
        sql += pagosNoMes(rod, QStringLiteral("B"), p);
    // Both comparisons are strict, so a liquidation of value zero goes to neither file, and none
    // can go to both.
    sql += QStringLiteral(" WHERE ") + CondicaoEmpenhoDiaria(QStringLiteral("B"), desdobros36)
           + (positivas ? QStringLiteral(" AND V.VADEM > 0") : QStringLiteral(" AND V.VADEM < 0"));
    // Comes after the commitment's condition because the text starts with AND and needs a
    // condition before it.
    if (!peloPagamento)
        sql += QStringLiteral(" AND ") + condicaoMes(rod, QStringLiteral("V.DATAE"), p);
    return sql + rod.FiltraDB(QStringLiteral("A"));
}

// Both mappers number the process here, so an annulment carries the same number as the per diem of
// its commitment. It reads NEMPG and ANO from the current row, and both queries must therefore
// select them; ANO is the year of the commitment's date, not of the run.
QString processo(const TServicosEscrita& m)
{
    return ProcessoSolicitacao(texto(m, "NEMPG"), texto(m, "ANO"));
}

// The month's liquidations of per-diem commitments that name no travel request.
void avisarLiquidacoesSemSolicitacao(TServicosEscrita& m, const QStringList& desdobros36)
{
    // Runs a query of its own on the base, apart from the writer's main query. The aliases differ
    // from those in origemDiarias: the commitment is D here and B there, so a condition cannot be
    // copied between the two without changing them.
    QVariantList p;
    QString sql = QStringLiteral("SELECT D.NEMPG, D.TPEM FROM VIEWLIQ V INNER JOIN DESPES D ON D.PKEMP = V.PKEMP "
                                 "AND D.DB = V.DB INNER JOIN DESDIS B ON B.FICHA = D.FICHA AND B.DB = D.DB WHERE ");
    // The month is tested on the liquidation's date, with no regard to payments, so this can
    // report a commitment that is not yet paid. Its values go into `p` before those of the entity,
    // as their conditions stand in the text.
    sql += condicaoMes(m.Rodada(), QStringLiteral("V.DATAE"), p);
    sql += QStringLiteral(" AND ") + CondicaoEmpenhoDiaria(QStringLiteral("D"), desdobros36)
           + QStringLiteral(" AND V.VADEM > 0 AND V.IDSOLIC IS NULL") + m.Rodada().FiltraDB(QStringLiteral("V"));
    sql += CondicaoEntidadeDaRodada(m.Rodada(), QStringLiteral("B.EMPRESA"), p);
    // The primary key as last term gives liquidations of the same day and commitment a fixed
    // order, so the findings keep their numbers from one run to the next.
    sql += QStringLiteral(" ORDER BY V.DATAE, D.NEMPG, V.PK_VIEWLIQ");
    const TResultadoConsulta r = m.Base().Consultar(sql, p);
    // Numbers the findings from 1 in the order of this query; it is not a row of the output file.
    // The cells are read by position, 0 for the commitment's number and 1 for its type, so the
    // SELECT list must keep that order.
    int linha = 0;
    for (const QVariantList& l : r.linhas)
        RegistrarAchado(m, achados(), TagDiaria + QStringLiteral(".00001"),
                        QStringLiteral("Informações da Diária não informados para o Empenho: ")
                            + TextoDoValor(l.value(0)).trimmed() + QStringLiteral(" Tipo: ")
                            + TextoDoValor(l.value(1)).trimmed(),
                        ++linha);
}

} // namespace

// Puts the payroll's post code in the form the mapper writes and looks up in the table of posts.
QString CargoDiaria(const QString& cargoFolha)
{
    // Six digits are split four and two: "123456" gives "1234.56", which fills the seven
    // characters of CFPESS_Codigo. Another count of digits comes back without the point, and a
    // code without digits comes back empty, which the mapper reports as a missing post.
    const QString d = RemoveEspacos(SomenteNumeros(cargoFolha));
    return d.size() == 6 ? QString(d.left(4) + QLatin1Char('.') + d.right(2)) : d;
}

// The layout used when the parameters bring none, and the base from which LayoutDiariaSemJornada
// is derived: a field added or renamed here changes that one too.
const QList<PacketField>& LayoutDiaria()
{
    // Some widths follow from how the mapper builds the value: EMP_Numero holds six digits, a
    // slash and a four-digit year, 11 in all, and DIAR_Objetivo has the 120 characters to which
    // the query cuts the text.
    static const QList<PacketField> c = {{QStringLiteral("SOLIC_NumProcesso"), T::String, 16},
                                         {QStringLiteral("DIAR_IdentificBeneficiado"), T::String, 20},
                                         {QStringLiteral("DIAR_IdentificTipo"), T::Integer},
                                         {QStringLiteral("DIAR_CidadeOrigem"), T::String, 50},
                                         CampoData("DIAR_DataSaida"),
                                         {QStringLiteral("DIAR_Destino"), T::String, 50},
                                         CampoData("DIAR_DataRetorno"),
                                         CampoData("DIAR_DataLiquidacao"),
                                         {QStringLiteral("DIAR_Objetivo"), T::String, 120},
                                         CampoValor("DIAR_QtdeDiaria", 6),
                                         CampoValor("DIAR_Valor"),
                                         {QStringLiteral("CFPESS_Codigo"), T::String, 7},
                                         {QStringLiteral("CFPESSUG_Codigo"), T::String, 10},
                                         {QStringLiteral("CFPESSUG_JornadaTrabalho"), T::String, 2},
                                         {QStringLiteral("CFPESSD_NaturezaDiaria"), T::String, 2},
                                         {QStringLiteral("CFPESSD_TipoDiaria"), T::String, 1},
                                         CampoData("CFPESSD_DataDocumentoDiaria"),
                                         {QStringLiteral("ORG_Codigo"), T::String, 2},
                                         {QStringLiteral("UNOR_Codigo"), T::String, 3},
                                         {QStringLiteral("EMP_Numero"), T::String, 11}};
    return c;
}

// The per-diem layout without the weekly hours and with its fields in another order. Fields are
// set by name in the mapper, so the order can differ without a change there.
const QList<PacketField>& LayoutDiariaSemJornada()
{
    // The moves form a chain: from the second to the one before the last, a move takes as its
    // anchor the field that the previous move has just placed. Swapping or dropping one in the
    // middle therefore shifts those after it. Calling LayoutDiaria() here also makes sure the base
    // list is built first.
    static const QList<PacketField> c
        = TDerivacaoLeiaute(LayoutDiaria())
              .Remover(QStringLiteral("CFPESSUG_JornadaTrabalho"))
              .MoverPara(QStringLiteral("DIAR_DataSaida"), QStringLiteral("DIAR_IdentificTipo"))
              .MoverPara(QStringLiteral("DIAR_DataRetorno"), QStringLiteral("DIAR_DataSaida"))
              .MoverPara(QStringLiteral("DIAR_Valor"), QStringLiteral("DIAR_DataRetorno"))
              .MoverPara(QStringLiteral("DIAR_QtdeDiaria"), QStringLiteral("DIAR_Valor"))
              .MoverPara(QStringLiteral("CFPESSD_TipoDiaria"), QStringLiteral("DIAR_QtdeDiaria"))
              .MoverPara(QStringLiteral("CFPESSD_NaturezaDiaria"), QStringLiteral("CFPESSD_TipoDiaria"))
              .MoverPara(QStringLiteral("CFPESS_Codigo"), QStringLiteral("CFPESSD_NaturezaDiaria"))
              .MoverPara(QStringLiteral("CFPESSD_DataDocumentoDiaria"), QStringLiteral("CFPESS_Codigo"))
              .MoverPara(QStringLiteral("CFPESSUG_Codigo"), QStringLiteral("CFPESSD_DataDocumentoDiaria"))
              .MoverPara(QStringLiteral("DIAR_CidadeOrigem"), QStringLiteral("CFPESSUG_Codigo"))
              .MoverPara(QStringLiteral("DIAR_Destino"), QStringLiteral("DIAR_CidadeOrigem"))
              .MoverPara(QStringLiteral("DIAR_Objetivo"), QStringLiteral("DIAR_Destino"))
              .MoverPara(QStringLiteral("DIAR_DataLiquidacao"), QStringLiteral("EMP_Numero"));
    return c;
}

const QList<PacketField>& LayoutAnulacaoEstornoDiaria()
{
    // AEDIAR_Motivo has the same 120 characters to which the annulment query cuts the
    // liquidation's text.
    static const QList<PacketField> c = {{QStringLiteral("SOLIC_NumProcesso"), T::String, 16},
                                         {QStringLiteral("DIAR_IdentificBeneficiado"), T::String, 20},
                                         CampoData("AEDIAR_Data"),
                                         CampoValor("AEDIAR_Valor"),
                                         {QStringLiteral("AEDIAR_Motivo"), T::String, 120}};
    return c;
}

// Describes the per-diem file; no data is read until the functions stored in the description are
// called.
TEscritorTabela EscritorDiaria(const TContextoRodada& rodada, const TParametrosDiaria& parametros)
{
    TEscritorTabela e;
    e.tag = TagDiaria;
    // An empty list in the parameters means the default layout, not a file without fields.
    e.campos = parametros.layoutDiaria.isEmpty() ? LayoutDiaria() : parametros.layoutDiaria;
    // Copied so that the functions below can hold it by value: `parametros` is a reference and may
    // be gone when they run.
    const QStringList desdobros = parametros.desdobrosDiaria36;
    // COALESCE matters here: in SQL a null type compared with 'AN' is neither true nor false, and
    // the lines without a type would drop out of the sums along with the annulled ones. The text
    // starts with AND because it is put at the end of a subquery's WHERE.
    const QString semAnuladas
        = parametros.diariaSemLinhasAnuladas ? QStringLiteral("AND COALESCE(S.TIPOSOLIC, '') <> 'AN'") : QString();
    definirConsulta(
        e, [desdobros, semAnuladas](const TContextoRodada& rod, const TContextoArquivo& arq, QVariantList& p) -> QString {
            // Picks a single column from a single leg of the trip; %1 is the column, %2 the order
            // that decides the leg and %3 the alias. The key at the end settles ties, so two
            // columns asked with the same order come from the same leg.
            const QString viagem = QStringLiteral("(SELECT FIRST 1 X.%1 FROM ADIANT_SOLIC_VIAGEM X WHERE X.IDSOLIC = A.IDSOLIC "
                                                  "AND X.DB = A.DB ORDER BY %2, X.PK_ADIANT_SOLIC_VIAGEM) AS %3, ");
            // The origin and the leaving date come from the leg that leaves first, the destination
            // and the return date from the one that arrives last. With legs from the 3rd to the
            // 4th and from the 5th to the 6th, the trip leaves on the 3rd and returns on the 6th.
            const QString ida = QStringLiteral("X.DTSAIDA, X.HRSAIDA");
            const QString volta = QStringLiteral("X.DTCHEGADA DESC, X.HRCHEGADA DESC");
            // Reads a value from the request's expense lines. %3 stands after the WHERE
            // conditions, so it can take a further AND, as the sums do, or an ORDER BY, as the
            // codes do. The four texts are replaced in a single call, so a percent mark inside one
            // of them is not replaced again.
            const QString linhas = QStringLiteral("(SELECT %1 FROM ADIANT_SOLIC_DESPESA S %2 WHERE S.IDSOLIC = A.IDSOLIC "
                                                  "AND S.DB = A.DB %3) AS %4, ");
            // A left join, so a first expense line without a matching rate gives a null code
            // instead of passing the choice to the next line. The join to DIARIA_TIPO goes through
            // DV and must be written after this one.
            const QString valor = QStringLiteral("LEFT JOIN DIARIA_VALOR DV ON ")
                                  + CondicaoJuncao(juncao::ValorDiaria, QStringLiteral("S"), QStringLiteral("DV"))
                                  + QLatin1Char(' ');
            // Quantity and value are sums over the request's lines, not the liquidated value, so
            // DISTINCT merges two liquidations of the same request and commitment on the same day
            // into one row. The mapper reads the columns by these names, and an alias changed here
            // must be changed there.
            QString sql
                = QStringLiteral("SELECT DISTINCT C.EMPRESA, D.INSMF, B.NEMPG, EXTRACT(YEAR FROM B.DATAE) AS ANO, "
                                 "A.MATRICULAFOLHA, ")
                  + viagem.arg(QStringLiteral("ORIGEM"), ida, QStringLiteral("DIAR_CIDADEORIGEM"))
                  + viagem.arg(QStringLiteral("DTSAIDA"), ida, QStringLiteral("DIAR_DATASAIDA"))
                  + viagem.arg(QStringLiteral("DESTINO"), volta, QStringLiteral("DIAR_DESTINO"))
                  + viagem.arg(QStringLiteral("DTCHEGADA"), volta, QStringLiteral("DIAR_DATARETORNO"))
                  + linhas.arg(QStringLiteral("SUM(S.QUANT)"), QString(), semAnuladas, QStringLiteral("DIAR_QTDEDIARIA"))
                  + linhas.arg(QStringLiteral("SUM(S.VLRLIBER)"), QString(), semAnuladas, QStringLiteral("DIAR_VALOR"))
                  + linhas.arg(QStringLiteral("FIRST 1 DV.CODIGO_TCE"), valor,
                               QStringLiteral("ORDER BY S.PK_ADIANT_SOLIC_DESPESA"), QStringLiteral("CFPESSD_NATUREZADIARIA"))
                  + linhas.arg(QStringLiteral("FIRST 1 DT.CODIGO_TCE"),
                               valor + QStringLiteral("LEFT JOIN DIARIA_TIPO DT ON ")
                                   + CondicaoJuncao(juncao::TipoDiaria, QStringLiteral("DV"), QStringLiteral("DT")),
                               QStringLiteral("ORDER BY S.PK_ADIANT_SOLIC_DESPESA"), QStringLiteral("CFPESSD_TIPODIARIA"))
                  + QStringLiteral("A.CARGOCODFOLHA, A.CARGODTLEI, A.CARGOLEI, V.DATAE AS DIAR_DATALIQUIDACAO, "
                                   "SUBSTRING(A.FINALIDADE FROM 1 FOR 120) AS DIAR_OBJETIVO, C.ORGAO, C.UNIDADE, A.HORASEMANAL, "
                                   "A.IDSOLIC");
            sql += origemDiarias(rod, p, true, desdobros);
            // The 3 is a position in the SELECT list, now B.NEMPG; a column inserted before it
            // would silently change the order of the file.
            return sql + QStringLiteral(" ORDER BY DIAR_DATALIQUIDACAO, 3, A.IDSOLIC");
        });
    e.aoAbrir = [desdobros](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) {
        // This check has its own query and does not need the table of posts, so its findings are
        // reported even when the load below fails.
        avisarLiquidacoesSemSolicitacao(m, desdobros);
        if (const std::optional<QString> motivo = CarregarTabelaOuMotivo(m, TabelasAplic::CargoFuncaoPessoal))
            RegistrarAchado(m, achados(), TagDiaria + QStringLiteral(".0000"),
                            QStringLiteral("Falha ao carregar/arquivo não encontrado: \"CARGO_FUNCAO_PESSOAL.XML\", erro: \"")
                                + *motivo + QLatin1Char('"'),
                            0);
    };
    // Turns the current source row into one output row, after reporting what is wrong with it. The
    // checks change nothing in the data, so a row with findings is written with the values it has.
    e.mapear = [parametros](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const int linha = m.Geral().RecNo();
        const QString empenho = texto(m, "NEMPG").trimmed();
        const TBeneficiarioDiaria b
            = BeneficiarioDiaria(texto(m, "MATRICULAFOLHA"), texto(m, "INSMF"), parametros.cpfSemDigitos);
        // The row is still written, with the beneficiary's field empty.
        if (b.identificador.isEmpty())
            RegistrarAchado(m, achados(), TagDiaria + QStringLiteral(".00003"),
                            QStringLiteral("A Matrícula ou CPF do Funcionário não pode ser vazio (CPF: ") + texto(m, "INSMF")
                                + QStringLiteral(") Nº Empenho: ") + empenho,
                            linha);
        // Kept as a local function because the parameters decide whether it runs before or after
        // the checks of the post. That changes the order of the findings, not which ones are
        // reported.
        const auto objetivo = [&] {
            if (EmBranco(texto(m, "DIAR_OBJETIVO")))
                RegistrarAchado(m, achados(), TagDiaria + QStringLiteral(".00004"),
                                QStringLiteral("O conteúdo do campo \"DIAR_Objetivo\" (\"\") é obrigatório e deve estar "
                                               "preenchido com um valor válido, Nº Empenho: ")
                                    + empenho,
                                linha);
        };
        if (parametros.objetivoAntesDoCargo)
            objetivo();
        // Worked out for each row, but checked and written for type 1 alone, the servant according
        // to the message below.
        const QString cargo = CargoDiaria(texto(m, "CARGOCODFOLHA"));
        if (b.tipo == 1) {
            // An empty post gets .00005 and is not searched in the table, so it does not get
            // .00006 as well. The search uses the code with its point, "1234.56"; with
            // cargoInvalidoComoGuardado on, the message shows the code as the payroll keeps it,
            // but the search is the same.
            if (cargo.isEmpty())
                RegistrarAchado(m, achados(), TagDiaria + QStringLiteral(".00005"),
                                QStringLiteral("O conteúdo do campo \"Codigo do Cargo\" (\"\") é obrigatório quando a diária for "
                                               "concedida a servidor (Nº Empenho: ")
                                    + empenho,
                                linha);
            // Without the court's table (already reported) the post is not checked.
            else if (m.Referencia(TabelasAplic::CargoFuncaoPessoal).Aberta()
                     && m.Referencia(TabelasAplic::CargoFuncaoPessoal).Localizar({QStringLiteral("CFPESS_CODIGO")}, {cargo})
                            < 0)
                RegistrarAchado(m, achados(), TagDiaria + QStringLiteral(".00006"),
                                QStringLiteral("O conteúdo do campo \"Codigo do Cargo\" (\"")
                                    + (parametros.cargoInvalidoComoGuardado ? texto(m, "CARGOCODFOLHA") : cargo)
                                    + QStringLiteral("\") não é um valor válido. Nº Empenho: ") + empenho,
                                linha);
        }
        if (!parametros.objetivoAntesDoCargo)
            objetivo();
        // Taken as values and not as text, to tell a null and to compare as dates: as day-first
        // text, "10/03/2026" would come after "09/04/2026". A missing date gets its own finding
        // and skips the comparison, and a return on the day of leaving is accepted.
        const QVariant saida_ = m.Geral().Valor(QStringLiteral("DIAR_DATASAIDA"));
        const QVariant retorno = m.Geral().Valor(QStringLiteral("DIAR_DATARETORNO"));
        if (retorno.isNull())
            RegistrarAchado(m, achados(), TagDiaria + QStringLiteral(".00007"),
                            QStringLiteral("O conteúdo do campo Data de Retorno \"\" está em branco!\""), linha);
        if (saida_.isNull())
            RegistrarAchado(m, achados(), TagDiaria + QStringLiteral(".00008"),
                            QStringLiteral("O conteúdo do campo Data de Saída \"\" está em branco!\""), linha);
        // The dates themselves are compared, whatever the workstation's date format.
        if (!saida_.isNull() && !retorno.isNull() && saida_.toDate() > retorno.toDate())
            RegistrarAchado(m, achados(), TagDiaria + QStringLiteral(".00006"),
                            QStringLiteral("O conteúdo do campo Data de Retorno \"") + texto(m, "DIAR_DATARETORNO")
                                + QStringLiteral("\" não pode ser menor que o conteúdo do campo Data de Saida \"")
                                + texto(m, "DIAR_DATASAIDA") + QStringLiteral("\" - Nº Empenho: ") + empenho,
                            linha);
        // Appended once the checks are done; the index returned is the row that the calls below
        // fill.
        const int r = saida.appendRow();
        Definir(saida, r, "SOLIC_NumProcesso", processo(m));
        Definir(saida, r, "DIAR_IdentificBeneficiado", b.identificador);
        Definir(saida, r, "DIAR_IdentificTipo", b.tipo);
        Definir(saida, r, "DIAR_CidadeOrigem", texto(m, "DIAR_CIDADEORIGEM"));
        Definir(saida, r, "DIAR_DataSaida", D(texto(m, "DIAR_DATASAIDA")));
        Definir(saida, r, "DIAR_Destino", texto(m, "DIAR_DESTINO"));
        Definir(saida, r, "DIAR_DataRetorno", D(texto(m, "DIAR_DATARETORNO")));
        Definir(saida, r, "DIAR_DataLiquidacao", D(texto(m, "DIAR_DATALIQUIDACAO")));
        Definir(saida, r, "DIAR_Objetivo", texto(m, "DIAR_OBJETIVO"));
        Definir(saida, r, "DIAR_QtdeDiaria", formatado(QStringLiteral("V"), texto(m, "DIAR_QTDEDIARIA").trimmed(), 1));
        Definir(saida, r, "DIAR_Valor", formatado(QStringLiteral("V"), texto(m, "DIAR_VALOR").trimmed(), 2));
        // For another type of beneficiary these six fields are left unset, even when the request
        // has a post.
        if (b.tipo == 1) {
            const QString natureza = texto(m, "CFPESSD_NATUREZADIARIA").trimmed();
            Definir(saida, r, "CFPESS_Codigo", cargo);
            Definir(saida, r, "CFPESSUG_Codigo", SomenteNumeros(texto(m, "CARGOLEI")));
            // The layout may come from the parameters and lack this column, as
            // LayoutDiariaSemJornada does, while this mapper serves both layouts.
            DefinirSeHouver(saida, r, "CFPESSUG_JornadaTrabalho", texto(m, "HORASEMANAL"));
            // Filled with zeros to two as the layout asks, also a request without a rate's court code ("00").
            Definir(saida, r, "CFPESSD_NaturezaDiaria", S(ZerosAEsquerda(natureza, 2), 2));
            Definir(saida, r, "CFPESSD_TipoDiaria", texto(m, "CFPESSD_TIPODIARIA"));
            Definir(saida, r, "CFPESSD_DataDocumentoDiaria", D(texto(m, "CARGODTLEI")));
        }
        Definir(saida, r, "ORG_Codigo", texto(m, "ORGAO"));
        Definir(saida, r, "UNOR_Codigo", UnidadeDaDotacao(rod, arq, texto(m, "UNIDADE")));
        // Commitment 123 of 2026 gives "000123/2026". The year is that of the commitment, so one
        // from an earlier year keeps its own in this run.
        Definir(saida, r, "EMP_Numero", ZerosAEsquerda(empenho, 6) + QLatin1Char('/') + texto(m, "ANO").trimmed());
    };
    return e;
}

// Describes the file of annulments. Unlike the per diems it has a fixed layout and no opening
// step, as its mapper does not look up the post.
TEscritorTabela EscritorAnulacaoEstornoDiaria(const TContextoRodada& rodada, const TParametrosDiaria& parametros)
{
    TEscritorTabela e;
    e.tag = TagAnulacao;
    e.campos = LayoutAnulacaoEstornoDiaria();
    const QStringList desdobros = parametros.desdobrosDiaria36;
    // On, an annulment is chosen by the payments its commitment had in the month; off, by its own
    // date.
    const bool peloPagamento = parametros.anulacaoPeloPagamento;
    definirConsulta(
        e, [desdobros, peloPagamento](const TContextoRodada& rod, const TContextoArquivo& arq, QVariantList& p) -> QString {
            // The amount is that of the liquidation itself, and ABS turns its negative value
            // positive: -150.00 is written as 150.00. PK_VIEWLIQ is selected so that DISTINCT
            // keeps apart two annulments equal in date, value and reason.
            QString sql = QStringLiteral("SELECT DISTINCT C.EMPRESA, D.INSMF, B.NEMPG, EXTRACT(YEAR FROM B.DATAE) AS ANO, "
                                         "A.MATRICULAFOLHA, V.DATAE AS AEDIAR_DATA, ABS(V.VADEM) AS AEDIAR_VALOR, "
                                         "SUBSTRING(V.PRODU FROM 1 FOR 120) AS AEDIAR_MOTIVO, V.PK_VIEWLIQ");
            sql += origemDiarias(rod, p, false, desdobros, peloPagamento);
            // Here too the 3 stands for B.NEMPG by its position in the SELECT list.
            return sql + QStringLiteral(" ORDER BY AEDIAR_DATA, 3, V.PK_VIEWLIQ");
        });
    e.mapear = [parametros](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        // The beneficiary is identified by the same call and parameter as in the per-diem file, so
        // that the same registration and CPF give the same identifier in both.
        const TBeneficiarioDiaria b
            = BeneficiarioDiaria(texto(m, "MATRICULAFOLHA"), texto(m, "INSMF"), parametros.cpfSemDigitos);
        if (b.identificador.isEmpty())
            RegistrarAchado(m, achados(), TagAnulacao + QStringLiteral(".00002"),
                            QStringLiteral("A Matrícula ou CPF do Funcionário não pode ser vazio (CPF: ") + texto(m, "INSMF")
                                + QStringLiteral(") Nº Empenho: ") + texto(m, "NEMPG").trimmed(),
                            m.Geral().RecNo());
        // Reached also when the identifier is empty: the finding above does not drop the
        // annulment.
        const int r = saida.appendRow();
        Definir(saida, r, "SOLIC_NumProcesso", processo(m));
        Definir(saida, r, "DIAR_IdentificBeneficiado", b.identificador);
        Definir(saida, r, "AEDIAR_Data", D(texto(m, "AEDIAR_DATA")));
        Definir(saida, r, "AEDIAR_Valor", formatado(QStringLiteral("V"), texto(m, "AEDIAR_VALOR").trimmed(), 2));
        Definir(saida, r, "AEDIAR_Motivo", texto(m, "AEDIAR_MOTIVO"));
    };
    return e;
}

// Puts both writers in the registry as functions that build the description when the file is to be
// generated, with the run in hand at that moment.
void RegistrarEscritoresDiaria(TRegistroEscritores& registro, const TParametrosDiaria& parametros)
{
    // The parameters are captured by value because the registry keeps these functions after this
    // call ends, when the caller's object may no longer exist.
    registro.Registrar(TagDiaria, [parametros](TServicosEscrita& m) { return EscritorDiaria(m.Rodada(), parametros); });
    registro.Registrar(TagAnulacao,
                       [parametros](TServicosEscrita& m) { return EscritorAnulacaoEstornoDiaria(m.Rodada(), parametros); });
}
