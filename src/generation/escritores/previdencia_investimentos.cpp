// The fund's investments: its funds' register, documents, movements and yields, the
// annual investment policy, the officials in charge, evaluation reports and reserves;
// and its public bonds with their documents, operations and custodians.
#include "generation/escritores/previdencia_comum.h"

#include "generation/escritores/comum.h"

#include "app/shared/funcoes.h"
#include "generation/framework/formatacao.h"
#include "generation/framework/tipocarga.h"

#include <QSet>

#include <functional>
#include <memory>
#include <optional>

namespace previdencia {

namespace {

// A unit price with its ten decimals.
QString precoUnitario(const TServicosEscrita& m, const char* coluna)
{
    return formatado(QStringLiteral("VNA"), texto(m, coluna), 10);
}

// The month of the document files: January in the initial load.
QString mesDocumentos(const TContextoRodada& rod)
{
    // Only the initial load is pinned to "01"; in other loads the month is the run's own. The bond
    // register, the bond documents, the annual policy and the investment documents take their
    // month from here, so a change moves all four together, while movements, custodians, officials
    // and evaluation reports keep to the run's month.
    return rod.tipoCarga == TiposCarga::CargaInicial ? QStringLiteral("01") : mesTexto(rod);
}

// Row `r` must already have been appended to `saida`, and the query must select NUM_INVEST and
// TIPO under those names. The document and movement files share this key; the register and the
// yield file set the same two fields themselves, so a change to the key has to be made there as
// well.
void escreverChaveInvestimento(TServicosEscrita& m, DataPacket& saida, int r)
{
    Definir(saida, r, "INVS_NumInvestimento", texto(m, "NUM_INVEST"));
    Definir(saida, r, "TINV_Codigo", I(m, "TIPO"));
}

// The four bond files write this key, so their rows can be matched by number and type. In the
// custodian, document and operation files both columns come from the joined bond (B), not from the
// child table; the query must select them as NUMTITULO and TIPOTITULO.
void escreverChaveTitulo(TServicosEscrita& m, DataPacket& saida, int r)
{
    Definir(saida, r, "TPUBS_NumAPRCompraTitulo", texto(m, "NUMTITULO"));
    Definir(saida, r, "TTPUB_Codigo", I(m, "TIPOTITULO"));
}

// A fee is sent unless its indicator says the fund has none ("3").
QVariant taxa(const TServicosEscrita& m, const QString& indicador, const char* coluna)
{
    // The comparison is exact, so callers pass the indicator already trimmed and cut to one
    // character. With "3" a null value goes out whatever the column holds; with another indicator,
    // an empty one included, the column's value is sent.
    if (indicador == QLatin1String("3"))
        return QVariant();
    return V(texto(m, coluna));
}

// Days of a term, unless the fund says there is none ("N").
QVariant prazo(TServicosEscrita& m, const QString& possui, const char* coluna)
{
    // Only a capital "N" suppresses the term. An empty indicator does not, so the column's days
    // are still sent then.
    if (possui == QLatin1String("N"))
        return QVariant();
    return I(m, coluna);
}

// The fund's suppliers (funds, institutions, certifiers, intermediaries) read once for the
// run's fund files, which follow one another (LidaDaRodada): DESFOR keeps no index on the
// code, so an outer join to it reads it whole for every row. Each supplier's tax number by
// code and partition, in key order.
std::shared_ptr<const TLinhasPorChave> cnpjsDosFornecedores(TServicosEscrita& m)
{
    // The result is a shared pointer to constant rows, so the look-ups of several files can hold
    // the same reading without copying it, and a cursor still being read keeps the rows alive by
    // itself.
    return m.LidaDaRodada<std::shared_ptr<const TLinhasPorChave>>(
        QStringLiteral("previdencia.cnpjsDosFornecedores"), [&m](std::shared_ptr<const TLinhasPorChave>& lidas) {
            // The order of the selected columns matters: code and partition come first as the key,
            // and comFornecedores takes INSMF by its position, 2. Rows with a null code or
            // partition are left out because a join on equality never matches them. The order by
            // primary key fixes the sequence in which suppliers sharing a code come out.
            lidas = LerLinhasPorChave(
                m.Base(),
                QStringLiteral("SELECT F.CODIF, F.DB, F.INSMF FROM DESFOR F WHERE F.CODIF IS NOT NULL AND F.DB IS NOT NULL")
                    + m.Rodada().FiltraDB(QStringLiteral("F")) + QStringLiteral(" ORDER BY F.PK_DESFOR"));
        });
}

// A supplier a fund file's query names: the columns of its code and partition (as the
// join compared them) and the column its tax number goes to.
struct TFornecedorDaLinha
{
    // These are column names of the file's own result, not of DESFOR. The query has to select them
    // even though no output field uses them, as the look-up key is built from them.
    QString codigo;
    QString db;
    // The query reserves this column with a CAST(NULL AS VARCHAR(20)) under the same name; the
    // look-up only overwrites an existing column and cannot add one.
    QString cnpj;
};

// The rows of `cursor` as outer joins to DESFOR give them (CursorDasBuscas), the first
// look-up outermost, each supplier's tax number in its column. With `distintos` (SELECT
// DISTINCT) a row that repeats an earlier one, the code and partition columns apart, is
// left out: texts are compared as the engine compares them, without their trailing blanks.
std::unique_ptr<ICursorConsulta> comFornecedores(std::unique_ptr<ICursorConsulta> cursor,
                                                 std::shared_ptr<const TLinhasPorChave> cnpjs,
                                                 const QList<TFornecedorDaLinha>& fornecedores, bool distintos)
{
    // The column positions are worked out here, before the cursor is moved into CursorDasBuscas.
    // After that only the captured indexes are used, never names.
    const QStringList& colunas = cursor->Colunas();
    QList<TBuscaEmMemoria> buscas;
    // The entry at position i of `destinos` belongs to look-up i of `buscas`: both are appended in
    // the same pass or skipped together, and the callback relies on it. `chaves` gets two entries
    // per look-up and may hold one twice, as when fund and institution share DB_FORNECEDOR; that
    // does no harm, since it is only tested for membership.
    QList<int> destinos, chaves;
    // A look-up whose columns the rows lack (a stand-in's) leaves them as they are.
    for (const TFornecedorDaLinha& f : fornecedores) {
        const int codigo = IndiceDaColuna(colunas, f.codigo), db = IndiceDaColuna(colunas, f.db),
                  cnpj = IndiceDaColuna(colunas, f.cnpj);
        if (codigo < 0 || db < 0 || cnpj < 0)
            continue;
        // The key is built from the row's own code and partition, and the rows found by earlier
        // look-ups are ignored: no supplier here depends on another. The indexes are captured by
        // value because they are locals of the loop.
        buscas.append({cnpjs, [codigo, db](const QList<QVariant>& l, const QList<QList<QVariant>>&) {
                           return ChaveDeJuncao(l.value(codigo), l.value(db));
                       }});
        destinos << cnpj;
        chaves << codigo << db;
    }
    // The set of rows already seen has to outlive this function and be the same one in every call
    // of the callback, hence the shared pointer: a copy of the lambda would still point to the
    // same set. It grows by one text for each distinct row, until the cursor's callback is
    // released.
    auto vistas = std::make_shared<QSet<QString>>();
    return CursorDasBuscas(std::move(cursor), {}, buscas,
                           [destinos, chaves, distintos, vistas](const QStringList&, QList<QVariant>& linha,
                                                                 const QList<QList<QVariant>>& achadas) {
                               // Position 2 is INSMF in the query of cnpjsDosFornecedores. `value`
                               // gives a null variant when the found row is shorter than that, so
                               // a row whose look-up yields an empty list keeps an empty tax
                               // number instead of failing.
                               for (qsizetype i = 0; i < destinos.size(); ++i)
                                   linha[destinos.at(i)] = achadas.at(i).value(2);
                               // The tax numbers are filled in before the rows are compared, so
                               // they count in the comparison. If code 12 is registered twice with
                               // the same tax number, the second row equals the first and is
                               // dropped; with two different numbers both rows stay.
                               if (!distintos)
                                   return true;
                               QStringList valores;
                               for (int i = 0; i < linha.size(); ++i) {
                                   // Code and partition are in the row only to feed the look-ups.
                                   // If they counted, two rows with supplier codes 10 and 25 that
                                   // share one tax number and agree in everything else would both
                                   // pass, though they come out identical in the file.
                                   if (chaves.contains(i))
                                       continue;
                                   // A null gets a marker of its own so that it does not equal an
                                   // empty text, just as DISTINCT tells the two apart. A text made
                                   // only of blanks, on the other hand, shrinks to the empty text
                                   // and equals it.
                                   QString t = linha.at(i).isNull() ? QStringLiteral("\x01") : TextoDoValor(linha.at(i));
                                   while (t.endsWith(QLatin1Char(' ')))
                                       t.chop(1);
                                   valores << t;
                               }
                               // The separator keeps neighbouring values apart: "1" and "23" would
                               // otherwise give the same text as "12" and "3", and a row that
                               // differs would be lost.
                               const QString k = valores.join(QChar(0x1f));
                               // The first of several equal rows is the one kept, so the rows that
                               // remain still follow the query's ORDER BY.
                               if (vistas->contains(k))
                                   return false;
                               vistas->insert(k);
                               return true;
                           });
}

// A file of the fund: its query is `select` (up to its WHERE) for the run's entity in
// `colunaEntidade` (with `todas`, every entity's rows in a run for all), then the conditions
// `periodo` gives (binding their values after the entity's), the partition of `alias` and
// `ordem`; `registro` writes a row, and with `documento` each row's PDF is exported. The
// suppliers in `fornecedores` are looked up in memory (comFornecedores), `distintos`
// when the query is a SELECT DISTINCT.
struct TArquivoDoFundo
{
    QString tag;
    bool todas;
    // The text ends in "WHERE " because the entity's condition is attached directly behind it. The
    // pieces that follow start with their own AND, so no condition may be put after that WHERE
    // here.
    QString select;
    QString colunaEntidade;
    // It may be null, as for the yields, and then no period condition is added. Otherwise its text
    // starts with " AND " and its values must be appended in the order of its question marks.
    TMontagemConsultaComLeitura periodo;
    // The partition is filtered on this one table only; where a query joins a second table, the
    // join itself compares the DB columns, so the other side follows.
    QString alias;
    // It starts with a blank, since it is attached directly to the text before it.
    QString ordem;
    // The type is taken from the writer's own member, so a row function given here always fits
    // `mapear`.
    decltype(TEscritorTabela::mapear) registro;
    // The members from here on have defaults, so a file without PDF or suppliers can end its list
    // at `registro`. The files are described by position: moving or inserting a member changes
    // what each of those lists means.
    std::optional<TDocumentoPdf> documento = std::nullopt;
    QList<TFornecedorDaLinha> fornecedores = {};
    // It takes effect only through comFornecedores, so it does nothing when `fornecedores` is
    // empty. The total yields and the custodians are SELECT DISTINCT too, but leave the work to
    // the database and do not set it.
    bool distintos = false;
};

// Turns the description into a writer: the query is put together when the file is run, while the
// row function is fixed here, either directly or through the PDF export. Nothing is read from the
// database at this point.
TEscritorTabela escritorDoFundo(const TArquivoDoFundo& a)
{
    TEscritorTabela e = novo(a.tag, true);
    // The description is captured by value because callers pass a temporary, which is gone by the
    // time the query is built.
    definirConsulta(
        e, [a](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            // The suppliers are read while the query is being built, and the step that completes
            // its rows is registered before the SQL text is returned. Files that name no supplier
            // do not trigger the reading.
            if (!a.fornecedores.isEmpty())
                m.CompletarConsultaGeral([a, cnpjs = cnpjsDosFornecedores(m)](
                                             std::unique_ptr<ICursorConsulta> cursor) -> std::unique_ptr<ICursorConsulta> {
                    return comFornecedores(std::move(cursor), cnpjs, a.fornecedores, a.distintos);
                });
            // This has to be a statement of its own, ahead of the return. Placeholders are
            // positional and both daEntidade and `periodo` append to `p`; inside one chain of +
            // the order in which they are called would not be guaranteed, and the year could be
            // bound where the entity belongs.
            const QString daRodada = daEntidade(m, p, a.colunaEntidade, a.todas);
            return a.select + daRodada + (a.periodo ? a.periodo(rod, arq, m, p) : QString()) + rod.FiltraDB(a.alias) + a.ordem;
        });
    // comDocumentos is given the row function along with the PDF's description, so `mapear` is set
    // directly only for files without one.
    if (a.documento)
        comDocumentos(e, *a.documento, a.registro);
    else
        e.mapear = a.registro;
    return e;
}

// The condition of the run's year in the column `coluna`.
TMontagemConsultaComLeitura doAno(const QString& coluna)
{
    // The column is captured by copy, as the caller's string is usually a temporary. Its name goes
    // into the SQL as it is and must therefore be a constant of the code; the year itself is
    // bound, as text.
    return [coluna](const TContextoRodada& rod, const TContextoArquivo&, TServicosEscrita&, QVariantList& p) -> QString {
        p << anoTexto(rod);
        return QStringLiteral(" AND ") + coluna + QStringLiteral(" = ?");
    };
}

// The conditions of the run's year in `colunaAno` and of a month in `colunaMes`: the run's
// month, or the one `mes` gives (the document files' month).
TMontagemConsultaComLeitura doAnoEMes(const QString& colunaAno, const QString& colunaMes,
                                      QString (*mes)(const TContextoRodada&) = mesTexto)
{
    // `mes` is a plain function called when the query is built, not a month already worked out,
    // because the run is not known when the writer is created.
    return [colunaAno, colunaMes, mes](const TContextoRodada& rod, const TContextoArquivo&, TServicosEscrita&,
                                       QVariantList& p) -> QString {
        // Year first, then month, in the order of the two question marks below. In an initial load
        // with mesDocumentos the second value is "01" whatever the run's month.
        p << anoTexto(rod) << mes(rod);
        return QStringLiteral(" AND ") + colunaAno + QStringLiteral(" = ? AND ") + colunaMes + QStringLiteral(" = ?");
    };
}

// The condition of the date column `coluna` in the month `mes` gives (noMes).
TMontagemConsultaComLeitura comDataNoMes(const QString& coluna, int (*mes)(const TContextoRodada&))
{
    // noMes is handed the binding list itself, so it must be called at this point, after the
    // entity's values are in. The month is a number here, unlike the text doAnoEMes binds.
    return [coluna, mes](const TContextoRodada& rod, const TContextoArquivo&, TServicosEscrita&,
                         QVariantList& p) -> QString { return QStringLiteral(" AND ") + noMes(coluna, mes(rod), rod, p); };
}

// The PDF a bond's custodian or document exports: none in a year whose bond files only
// name their PDF (titulosSemAnexo).
std::optional<TDocumentoPdf> documentoDoTitulo(const TParametrosPrevidencia& par, const TDocumentoPdf& documento)
{
    // Without a description escritorDoFundo sets the row function directly. The rows are the same
    // either way, the PDF's name included; only the export falls away.
    if (par.titulosSemAnexo)
        return std::nullopt;
    return documento;
}

// The document files' month as a number.
int mesDocumentosNumero(const TContextoRodada& rod)
{
    // It exists because comDataNoMes takes a function that returns a number: "01" becomes 1.
    return mesDocumentos(rod).toInt();
}

} // namespace

TEscritorTabela escritorInvestimento(const TParametrosPrevidencia& par)
{
    // Repeated rows are removed in two stages. The database's DISTINCT still sees the supplier
    // codes, so rows that differ only in them get through; comFornecedores compares again once the
    // tax numbers are in and the codes no longer count. Fund and institution are looked up
    // separately but with the same partition column.
    return escritorDoFundo(
        {QStringLiteral("RPPS_INVESTIMENTO"),
         par.entidadeZeroTodas,
         // the fund's and the institution's tax numbers from the suppliers read once
         QStringLiteral("SELECT DISTINCT T.ENTIDADE AS EMPRESA, T.TIPO, T.NUM_INVEST, CAST(NULL AS VARCHAR(20)) AS "
                        "CNPJ_FUNDO, CAST(NULL AS VARCHAR(20)) AS CNPJ_FINAN, T.CODIF_FUNDO, T.CODIF_FINAN, "
                        "T.DB AS DB_FORNECEDOR, T.POSSUITAXAINGRESSO, T.TAXAINGRESSO, T.POSSUITAXASAIDA, T.TAXASAIDA, "
                        "T.POSSUITAXAPERFORMANCE, T.TAXAPERFORMANCE, T.TIPOTAXAADM, T.TAXAADM, T.ATIVOEXTERIOR, "
                        "T.INVESTIDORESQUALIFICADOS, T.POSSUIPRAZOCARENCIA, T.PRAZOCARENCIA, T.OBSERVACAOCARENCIA, "
                        "T.POSSUIPRAZOCOTIZACAO, T.PRAZOCOTIZACAO, T.OBSERVACAOCOTIZACAO FROM ZOVEV_INVEST T "
                        "WHERE "),
         QStringLiteral("T.ENTIDADE"),
         [](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita&, QVariantList& p) -> QString {
             p << mesTexto(rod);
             return QStringLiteral(" AND T.MES = ?");
         },
         QStringLiteral("T"),
         QStringLiteral(" ORDER BY T.NUM_INVEST, T.TIPO"),
         [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
             // Each fee's indicator is reduced to one character once and then used twice: as the
             // number sent and as the switch for the fee. A column holding " 3 " becomes "3", so
             // the indicator goes out and the fee stays null.
             const QString ingresso = texto(m, "POSSUITAXAINGRESSO").trimmed().left(1);
             const QString saidaTaxa = texto(m, "POSSUITAXASAIDA").trimmed().left(1);
             const QString performance = texto(m, "POSSUITAXAPERFORMANCE").trimmed().left(1);
             // The two term indicators are letters, so they are sent as text and not through
             // `inteiro`. The same single character decides in `prazo` whether the days go out;
             // the remark beside them is sent in either case.
             const QString carencia = texto(m, "POSSUIPRAZOCARENCIA").left(1);
             const QString cotizacao = texto(m, "POSSUIPRAZOCOTIZACAO").left(1);
             const int r = saida.appendRow();
             Definir(saida, r, "TINV_Codigo", I(m, "TIPO"));
             Definir(saida, r, "INVS_NumInvestimento", texto(m, "NUM_INVEST"));
             Definir(saida, r, "INVS_CNPJFundoInstituicao", texto(m, "CNPJ_FUNDO"));
             Definir(saida, r, "INVS_CNPJInstituicaoFinan", texto(m, "CNPJ_FINAN"));
             Definir(saida, r, "INVS_PossuiTaxaIngresso", inteiro(m, ingresso, "POSSUITAXAINGRESSO"));
             Definir(saida, r, "INVS_TaxaIngresso", taxa(m, ingresso, "TAXAINGRESSO"));
             Definir(saida, r, "INVS_PossuiTaxaSaida", inteiro(m, saidaTaxa, "POSSUITAXASAIDA"));
             Definir(saida, r, "INVS_TaxaSaida", taxa(m, saidaTaxa, "TAXASAIDA"));
             Definir(saida, r, "INVS_PossuiTaxaPerformance", inteiro(m, performance, "POSSUITAXAPERFORMANCE"));
             Definir(saida, r, "INVS_TaxaPerformance", taxa(m, performance, "TAXAPERFORMANCE"));
             Definir(saida, r, "INVS_TipoTaxaAdministracao", I(m, "TIPOTAXAADM"));
             // The administration fee has a type but no indicator that could suppress it, so its
             // value is sent for every investment.
             Definir(saida, r, "INVS_TaxaAdministracao", V(texto(m, "TAXAADM")));
             Definir(saida, r, "INVS_AtivoExterior", texto(m, "ATIVOEXTERIOR"));
             Definir(saida, r, "INVS_InvestidoresQualificados", texto(m, "INVESTIDORESQUALIFICADOS"));
             Definir(saida, r, "INVS_PossuiPrazoCarencia", carencia);
             Definir(saida, r, "INVS_PrazoCarencia", prazo(m, carencia, "PRAZOCARENCIA"));
             Definir(saida, r, "INVS_ObservacaoCarencia", texto(m, "OBSERVACAOCARENCIA"));
             Definir(saida, r, "INVS_PossuiPrazoCotizacao", cotizacao);
             Definir(saida, r, "INVS_PrazoCotizacao", prazo(m, cotizacao, "PRAZOCOTIZACAO"));
             Definir(saida, r, "INVS_ObservacaoCotizacao", texto(m, "OBSERVACAOCOTIZACAO"));
         },
         std::nullopt,
         {{QStringLiteral("CODIF_FUNDO"), QStringLiteral("DB_FORNECEDOR"), QStringLiteral("CNPJ_FUNDO")},
          {QStringLiteral("CODIF_FINAN"), QStringLiteral("DB_FORNECEDOR"), QStringLiteral("CNPJ_FINAN")}},
         true});
}

TEscritorTabela escritorInvestimentoDocumento(const TParametrosPrevidencia& par)
{
    // The documents are chosen by their own date, not by the investment's month, and the inner
    // join leaves out investments without any. CODIGO and ID_FX_ARQUIVO are not written to the
    // row; each query here that describes a PDF selects both beside NOMEARQ, from the table that
    // description names.
    return escritorDoFundo({QStringLiteral("RPPS_INVESTIMENTO_DOCUMENTO"), par.entidadeZeroTodas,
                            QStringLiteral("SELECT A.ENTIDADE AS EMPRESA, A.NUM_INVEST, A.TIPO, B.TIPODOC, B.DATADOC, B.NOMEARQ, "
                                           "B.CODIGO, B.ID_FX_ARQUIVO FROM ZOVEV_INVEST A "
                                           "INNER JOIN ZOVEV_INVEST_DOC B ON B.CODIGOINVEST = A.CODIGO AND B.DB = A.DB "
                                           "WHERE "),
                            QStringLiteral("A.ENTIDADE"), comDataNoMes(QStringLiteral("B.DATADOC"), mesDocumentosNumero),
                            QStringLiteral("A"), QStringLiteral(" ORDER BY A.NUM_INVEST, B.DATADOC, B.CODIGO"),
                            [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
                                const int r = saida.appendRow();
                                escreverChaveInvestimento(m, saida, r);
                                Definir(saida, r, "TDD_Codigo", I(m, "TIPODOC"));
                                Definir(saida, r, "INVDOC_Data", D(texto(m, "DATADOC")));
                                Definir(saida, r, "INVDOC_NomeArqPDF", texto(m, "NOMEARQ"));
                            },
                            TDocumentoPdf{QStringLiteral("ZOVEV_INVEST_DOC"), "NOMEARQ", "NUM_INVEST",
                                          QStringLiteral("API. Não retornou o pdf do investimento n.º "),
                                          QStringLiteral(" Investimento n.º "), 23}});
}

TEscritorTabela escritorRentabilidadeTotal(const TParametrosPrevidencia& par)
{
    // The ORDER BY goes by position: 2 to 5 are the year and the three percentages. Reordering or
    // inserting a column in the SELECT changes the sort without any error. Sorting by all of them
    // makes the order of the distinct rows repeatable.
    return escritorDoFundo({QStringLiteral("RPPS_INVESTIMENTO_RENTABTOTAL"), par.entidadeZeroTodas,
                            QStringLiteral("SELECT DISTINCT A.EMPRESA, A.EXERCICIO, A.PERCMETA, A.PERCMETALIQ, A.PERCRENTAB "
                                           "FROM ZOVEV_RPPS_RENTABTOTAL A WHERE "),
                            QStringLiteral("A.EMPRESA"), doAno(QStringLiteral("A.EXERCICIO")), QStringLiteral("A"),
                            QStringLiteral(" ORDER BY 2, 3, 4, 5"),
                            [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
                                const int r = saida.appendRow();
                                Definir(saida, r, "INVRENTT_Exercicio", texto(m, "EXERCICIO"));
                                Definir(saida, r, "INVRENTT_PercMetaPolExercAnt", V(texto(m, "PERCMETA")));
                                Definir(saida, r, "INVRENTT_PercMetaPolExercCorr", V(texto(m, "PERCMETALIQ")));
                                Definir(saida, r, "INVRENTT_PercRentabilidadeReal", V(texto(m, "PERCRENTAB")));
                            }});
}

TEscritorTabela escritorPolitica(const TParametrosPrevidencia& par)
{
    return escritorDoFundo(
        {QStringLiteral("RPPS_POLITICA_ANUAL_INVEST"), par.entidadeZeroTodas,
         QStringLiteral("SELECT A.ENTIDADE AS EMPRESA, A.ANO, A.TIPODOC, A.DATADOC, A.NOMEARQ, A.CODIGO, "
                        "A.ID_FX_ARQUIVO FROM ZOVEV_RPPS_POL A "
                        "WHERE "),
         QStringLiteral("A.ENTIDADE"),
         [](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita&, QVariantList& p) -> QString {
             // The year is compared with ANO, the policy's own year, and the month with the
             // document's date, whose year is not compared. EXTRACT yields a number, so the month
             // is bound as one, not as the text "01".
             p << anoTexto(rod) << mesDocumentos(rod).toInt();
             return QStringLiteral(" AND A.ANO = ? AND EXTRACT(MONTH FROM A.DATADOC) = ?");
         },
         QStringLiteral("A"), QStringLiteral(" ORDER BY A.DATADOC, A.TIPODOC, A.CODIGO"),
         [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
             const int r = saida.appendRow();
             Definir(saida, r, "PAINV_ExercicioReferencia", texto(m, "ANO"));
             Definir(saida, r, "PAINV_TipoDocumento", I(m, "TIPODOC"));
             Definir(saida, r, "PAINV_DataDocumento", D(texto(m, "DATADOC")));
             Definir(saida, r, "PAINV_NomeArqPDF", texto(m, "NOMEARQ"));
         },
         TDocumentoPdf{QStringLiteral("ZOVEV_RPPS_POL"), "NOMEARQ", "TIPODOC",
                       QStringLiteral("API. Não retornou o pdf do tipo n.º "), QStringLiteral(" Tipo n.º "), 22}});
}

namespace {

// Quotas as stored, every decimal kept, with a point.
QVariant quota(const TServicosEscrita& m, const char* coluna)
{
    // The text is passed on without going through a number, so nothing is rounded: "12,3456789"
    // becomes "12.3456789". Beyond 25 characters it is cut, and an empty column gives an empty
    // text, not a null.
    QString v = texto(m, coluna).trimmed();
    v.replace(QLatin1Char(','), QLatin1Char('.'));
    return v.left(25);
}

} // namespace

TEscritorTabela escritorInvestimentoMovimentacao(const TParametrosPrevidencia& par)
{
    // Movements take the month from mesNumero and not from mesDocumentosNumero, so the initial
    // load's January does not apply to them. The movement's primary key comes last in the order,
    // to settle movements of one investment on the same date.
    return escritorDoFundo({QStringLiteral("RPPS_INVESTIMENTO_MOVIMENTACAO"), par.entidadeZeroTodas,
                            QStringLiteral("SELECT A.ENTIDADE AS EMPRESA, A.NUM_INVEST, A.TIPO, B.TIPOOPERACAO, B.DATAMOV, "
                                           "B.NUMAUTORIZACAO, B.QTDEQUOTAS, B.VALORQUOTAS, B.VALORTOTAL, B.VALORPATRIM "
                                           "FROM ZOVEV_INVEST A "
                                           "INNER JOIN ZOVEV_INVEST_MOV B ON B.CODIGOINVEST = A.CODIGO AND B.DB = A.DB "
                                           "WHERE "),
                            QStringLiteral("A.ENTIDADE"), comDataNoMes(QStringLiteral("B.DATAMOV"), mesNumero),
                            QStringLiteral("A"), QStringLiteral(" ORDER BY B.DATAMOV, A.NUM_INVEST, B.PK_ZOVEV_INVEST_MOV"),
                            [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
                                const int r = saida.appendRow();
                                escreverChaveInvestimento(m, saida, r);
                                Definir(saida, r, "INVAR_TipoOperacao", I(m, "TIPOOPERACAO"));
                                Definir(saida, r, "INVAR_Data", D(texto(m, "DATAMOV")));
                                Definir(saida, r, "INVAR_NumAPR", texto(m, "NUMAUTORIZACAO"));
                                Definir(saida, r, "INVAR_QtdeQuota", quota(m, "QTDEQUOTAS"));
                                Definir(saida, r, "INVAR_ValorQuota", quota(m, "VALORQUOTAS"));
                                Definir(saida, r, "INVAR_ValorTotal", V(texto(m, "VALORTOTAL")));
                                Definir(saida, r, "INVAR_ValorPatrimLiqdoFundo", V(texto(m, "VALORPATRIM")));
                            }});
}

TEscritorTabela escritorRentabilidade(const TParametrosPrevidencia& par)
{
    // A second parameter can open this file alone to all entities. No period condition is given,
    // so neither year nor month limits the yields. The entity is taken from the investment (B),
    // while the partition is filtered on the yield (A), which the join ties together.
    return escritorDoFundo(
        {QStringLiteral("RPPS_INVESTIMENTO_RENTABILIDAD"), par.entidadeZeroTodas || par.rentabilidadeDeTodasNaEntidadeZero,
         QStringLiteral("SELECT B.ENTIDADE AS EMPRESA, B.TIPO, B.NUM_INVEST, A.PERCRENTAB FROM ZOVEV_INVEST_RENTAB A "
                        "INNER JOIN ZOVEV_INVEST B ON B.CODIGO = A.CODIGO AND B.DB = A.DB WHERE "),
         QStringLiteral("B.ENTIDADE"), nullptr, QStringLiteral("A"),
         QStringLiteral(" ORDER BY B.NUM_INVEST, A.PK_ZOVEV_INVEST_RENTAB"),
         [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
             const int r = saida.appendRow();
             // The type is cut to its first four characters before it is turned into a number
             // ("12345" would give 1234); the other investment files convert the column as it
             // stands.
             Definir(saida, r, "TINV_Codigo", inteiro(m, texto(m, "TIPO").left(4), "TIPO"));
             Definir(saida, r, "INVS_NumInvestimento", texto(m, "NUM_INVEST"));
             Definir(saida, r, "INVRENT_PercRentabilidade", V(texto(m, "PERCRENTAB")));
         }});
}

TEscritorTabela escritorCustodiante(const TParametrosPrevidencia& par)
{
    // The supplier comes from an inner join here and not from the look-up in memory: a custody
    // whose custodian is not in DESFOR yields no row, whereas the files with look-ups keep the row
    // and leave the tax number empty. Year and month are those of the custody, not of the bond.
    return escritorDoFundo(
        {QStringLiteral("RPPS_TITULOS_PUBL_CUSTODIANTE"), par.entidadeZeroTodas,
         // DISTINCT: a custodian registered twice under its code with one tax number is one
         // custodian, its custody (A.CODIGO) one record; other tax numbers give a row each.
         QStringLiteral("SELECT DISTINCT B.ENTIDADE AS EMPRESA, B.NUMTITULO, B.TIPOTITULO, C.INSMF, A.DATAINICIO, "
                        "A.NOMEARQ, A.CODIGO, A.ID_FX_ARQUIVO FROM ZOVEV_RPPS_TITULO_CUSTO A "
                        "INNER JOIN ZOVEV_RPPS_TITULO B ON B.CODIGO = A.CODIGOTITULO AND B.DB = A.DB "
                        "INNER JOIN DESFOR C ON C.CODIF = A.CODIF AND C.DB = A.DB "
                        "WHERE "),
         QStringLiteral("B.ENTIDADE"), doAnoEMes(QStringLiteral("A.ANO"), QStringLiteral("A.MES")), QStringLiteral("A"),
         QStringLiteral(" ORDER BY B.NUMTITULO, A.DATAINICIO, A.CODIGO"),
         [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
             const int r = saida.appendRow();
             escreverChaveTitulo(m, saida, r);
             Definir(saida, r, "TPUBSCUST_CNPJ", texto(m, "INSMF"));
             Definir(saida, r, "TPUBSCUST_DataInicio", D(texto(m, "DATAINICIO")));
             Definir(saida, r, "TPUBSCUST_NomeArqPDF", texto(m, "NOMEARQ"));
         },
         documentoDoTitulo(par,
                           {QStringLiteral("ZOVEV_RPPS_TITULO_CUSTO"), "NOMEARQ", "NUMTITULO",
                            QStringLiteral("API. Não retornou o pdf do titulo n.º "), QStringLiteral(" Titulo n.º "), 26})});
}

TEscritorTabela escritorResponsavel(const TParametrosPrevidencia& par)
{
    // The certifier is looked up in memory, so an official without one still gets a row, with the
    // certifier's tax number empty.
    return escritorDoFundo(
        {QStringLiteral("RPPS_RESPONSAVEL_INVESTIMENTO"),
         par.entidadeZeroTodas,
         // the certifier's tax number from the suppliers read once
         QStringLiteral("SELECT A.ENTIDADE AS EMPRESA, A.PESS_MATRICULA, A.POSSUICERT, CAST(NULL AS VARCHAR(20)) AS INSMF, "
                        "A.DATAVALCERT, A.NOMEARQ, A.CODIGO, A.ID_FX_ARQUIVO, A.CODIF, A.DB AS DB_FORNECEDOR "
                        "FROM ZOVEV_RPPS_RESP A WHERE "),
         QStringLiteral("A.ENTIDADE"),
         doAnoEMes(QStringLiteral("A.ANO"), QStringLiteral("A.MES")),
         QStringLiteral("A"),
         QStringLiteral(" ORDER BY A.PESS_MATRICULA, A.CODIGO"),
         [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
             const int r = saida.appendRow();
             // The registration number's first ten characters, though the field holds twenty.
             Definir(saida, r, "RESP_IdentificResponsavel", texto(m, "PESS_MATRICULA").left(10));
             Definir(saida, r, "RESPINV_PossuiCertificacao", texto(m, "POSSUICERT"));
             Definir(saida, r, "RESPINV_CNPJEntidadeCertifica", texto(m, "INSMF"));
             Definir(saida, r, "RESPINV_DataValidadeCertifica", D(texto(m, "DATAVALCERT")));
             Definir(saida, r, "RESPINV_NomeArqPDF", texto(m, "NOMEARQ"));
         },
         TDocumentoPdf{QStringLiteral("ZOVEV_RPPS_RESP"), "NOMEARQ", "PESS_MATRICULA",
                       QStringLiteral("API. Não retornou o pdf do responsavel n.º "), QStringLiteral(" Responsavel n.º "), 24},
         // a certifier registered twice under its code with one tax number is one: each
         // official (A.CODIGO) once; other tax numbers give a row each
         {{QStringLiteral("CODIF"), QStringLiteral("DB_FORNECEDOR"), QStringLiteral("INSMF")}},
         true});
}

TEscritorTabela escritorAvaliacao(const TParametrosPrevidencia& par)
{
    // Year and month pick the reports by the columns of the report's own record. The month only
    // selects: what the row states is the year together with the kind of period and its number.
    return escritorDoFundo(
        {QStringLiteral("RPPS_REL_AVALIACAO_INVEST"), par.entidadeZeroTodas,
         QStringLiteral("SELECT A.ENTIDADE AS EMPRESA, A.ANO, A.TIPOPER, A.PERREF, A.NOMEARQ, A.CODIGO, "
                        "A.ID_FX_ARQUIVO FROM ZOVEV_RPPS_AVAL A WHERE "),
         QStringLiteral("A.ENTIDADE"), doAnoEMes(QStringLiteral("A.ANO"), QStringLiteral("A.MES")), QStringLiteral("A"),
         QStringLiteral(" ORDER BY A.TIPOPER, A.PERREF, A.CODIGO"),
         [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
             const int r = saida.appendRow();
             Definir(saida, r, "RAINV_ExercicioReferencia", texto(m, "ANO"));
             Definir(saida, r, "RAINV_TipoPeriodo", I(m, "TIPOPER"));
             Definir(saida, r, "RAINV_PeriodoReferencia", I(m, "PERREF"));
             Definir(saida, r, "RAINV_NomeArqPDF", texto(m, "NOMEARQ"));
         },
         TDocumentoPdf{QStringLiteral("ZOVEV_RPPS_AVAL"), "NOMEARQ", "PERREF",
                       QStringLiteral("API. Não retornou o pdf do período n.º "), QStringLiteral(" Periodo n.º "), 22}});
}

// Only the year selects the reserves, so runs for different months of one year give the same rows
// as long as the table does not change.
TEscritorTabela escritorReservas(const TParametrosPrevidencia& par)
{
    // The export needs the file's name (the attachment's own guard), never only the key.
    return escritorDoFundo(
        {QStringLiteral("RPPS_RESERVAS_CONSTITUIDAS"), par.entidadeZeroTodas,
         QStringLiteral("SELECT A.ENTIDADE AS EMPRESA, A.ANORESERVA, A.NUMATA, A.VALORRESERVA, A.NOMEARQ, A.CODIGO, "
                        "A.ID_FX_ARQUIVO FROM ZOVEV_RPPS_RESERVA A WHERE "),
         QStringLiteral("A.ENTIDADE"), doAno(QStringLiteral("A.ANORESERVA")), QStringLiteral("A"),
         QStringLiteral(" ORDER BY A.NUMATA, A.CODIGO"),
         [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
             const int r = saida.appendRow();
             Definir(saida, r, "RESC_Exercicio", texto(m, "ANORESERVA"));
             Definir(saida, r, "RESC_NumAta", texto(m, "NUMATA"));
             Definir(saida, r, "RESC_Valor", V(texto(m, "VALORRESERVA")));
             Definir(saida, r, "RESC_NomeArqPDF", texto(m, "NOMEARQ"));
         },
         TDocumentoPdf{QStringLiteral("ZOVEV_RPPS_RESERVA"), "NOMEARQ", "NUMATA",
                       QStringLiteral("API. Não retornou o pdf do codigo n.º "), QStringLiteral(" Ata n.º "), 21}});
}

// ---- public bonds -------------------------------------------------------------

TEscritorTabela escritorTitulos(const TParametrosPrevidencia& par)
{
    // The bond's type is its court code here as in the document and operation files.
    return escritorDoFundo(
        {QStringLiteral("RPPS_TITULOS_PUBLICOS"),
         par.entidadeZeroTodas,
         // the intermediary's tax number from the suppliers read once
         QStringLiteral("SELECT A.ENTIDADE AS EMPRESA, A.NUMTITULO, A.TIPOTITULO, CAST(NULL AS VARCHAR(20)) AS INSMF, "
                        "A.TIPOOPE, A.DATAEMISSAO, A.DATANEG, A.DATAVCTO, A.PRECO_REFERENCIA, A.PRECO_COMPRA, "
                        "A.PRECO_ATUAL, A.QTDCOMPRA, A.TAXAJURO, A.TAXAJUROOPE, A.CODIGO, A.CODIF, "
                        "A.DB AS DB_FORNECEDOR FROM ZOVEV_RPPS_TITULO A WHERE "),
         QStringLiteral("A.ENTIDADE"),
         doAnoEMes(QStringLiteral("A.ANO"), QStringLiteral("A.MES"), mesDocumentos),
         QStringLiteral("A"),
         QStringLiteral(" ORDER BY A.NUMTITULO, A.CODIGO"),
         [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
             const int r = saida.appendRow();
             escreverChaveTitulo(m, saida, r);
             // It is filled from the look-up by CODIF and partition; a bond whose intermediary is
             // not found keeps its row with this field empty.
             Definir(saida, r, "TPUBS_CNPJIntermediaria", texto(m, "INSMF"));
             Definir(saida, r, "TPUBS_FormaRealizacaoOperacao", I(m, "TIPOOPE"));
             Definir(saida, r, "TPUBS_DataEmissao", D(texto(m, "DATAEMISSAO")));
             Definir(saida, r, "TPUBS_DataNegociacao", D(texto(m, "DATANEG")));
             Definir(saida, r, "TPUBS_DataVencimento", D(texto(m, "DATAVCTO")));
             // The three unit prices go through precoUnitario, so they come out with a fixed
             // number of decimals, while the interest rates below use the general value
             // conversion.
             Definir(saida, r, "TPUBS_PUReferenciaMercado", precoUnitario(m, "PRECO_REFERENCIA"));
             Definir(saida, r, "TPUBS_PUCompra", precoUnitario(m, "PRECO_COMPRA"));
             Definir(saida, r, "TPUBS_PUAtual", precoUnitario(m, "PRECO_ATUAL"));
             Definir(saida, r, "TPUBS_QuantidadeCompra", I(m, "QTDCOMPRA"));
             Definir(saida, r, "TPUBS_TaxaJuros", V(texto(m, "TAXAJURO")));
             Definir(saida, r, "TPUBS_TaxaJurosOperacao", V(texto(m, "TAXAJUROOPE")));
         },
         std::nullopt,
         // an intermediary registered twice under its code with one tax number is one: each
         // bond (A.CODIGO) once; other tax numbers give a row each
         {{QStringLiteral("CODIF"), QStringLiteral("DB_FORNECEDOR"), QStringLiteral("INSMF")}},
         true});
}

TEscritorTabela escritorTitulosDocumento(const TParametrosPrevidencia& par)
{
    // Only the month's column changes; the year is the bond's in both cases. For a bond of month
    // 03 with a document of month 05, the document goes out in the May run, or in the March run
    // when the parameter is set. An initial load looks for "01" in whichever column was chosen.
    const QString mes = par.documentosTituloPeloMesDoTitulo ? QStringLiteral("B.MES") : QStringLiteral("A.MES");
    return escritorDoFundo(
        {QStringLiteral("RPPS_TITULOS_PUBL_DOCUMENTO"), par.entidadeZeroTodas,
         QStringLiteral("SELECT B.ENTIDADE AS EMPRESA, B.NUMTITULO, B.TIPOTITULO, A.TIPODOC, A.DATADOC, A.NOMEARQ, "
                        "A.CODIGO, A.ID_FX_ARQUIVO FROM ZOVEV_RPPS_TITULO_DOC A "
                        "INNER JOIN ZOVEV_RPPS_TITULO B ON B.CODIGO = A.CODIGOTITULO AND B.DB = A.DB "
                        "WHERE "),
         QStringLiteral("B.ENTIDADE"), doAnoEMes(QStringLiteral("B.ANO"), mes, mesDocumentos), QStringLiteral("A"),
         QStringLiteral(" ORDER BY B.NUMTITULO, A.DATADOC, A.CODIGO"),
         [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
             const int r = saida.appendRow();
             escreverChaveTitulo(m, saida, r);
             Definir(saida, r, "TDD_Codigo", I(m, "TIPODOC"));
             Definir(saida, r, "TPUBSDOC_Data", D(texto(m, "DATADOC")));
             Definir(saida, r, "TPUBSDOC_NomeArqPDF", texto(m, "NOMEARQ"));
         },
         documentoDoTitulo(par, {QStringLiteral("ZOVEV_RPPS_TITULO_DOC"), "NOMEARQ", "NUMTITULO",
                                 QStringLiteral("API. Não retornou o pdf do doc n.º "), QStringLiteral(" Doc n.º "), 25})});
}

TEscritorTabela escritorTitulosMovimentacao(const TParametrosPrevidencia& par)
{
    // Year and month switch together between the operation (A) and the bond (B), unlike in the
    // document file. The month is the run's own even in an initial load, and the partition filter
    // stays on the operation's table.
    const QString periodo = par.movimentacaoTituloPeloMesDoTitulo ? QStringLiteral("B") : QStringLiteral("A");
    // Each kind of operation carries its own fields; the others stay empty.
    return escritorDoFundo(
        {QStringLiteral("RPPS_TITULOS_PUBL_MOVIMENTACAO"), par.entidadeZeroTodas,
         QStringLiteral("SELECT B.ENTIDADE AS EMPRESA, B.NUMTITULO, B.TIPOTITULO, A.NUMAUT, A.TIPOOPE, A.DATAOPE, "
                        "A.FORMAREA, A.NUMNOTA, A.PRECOUNITARIO, A.PRECOREFERENCIA, A.QTD, A.TAXAJURO, A.VALORTOTAL "
                        "FROM ZOVEV_RPPS_TITULO_MOV A "
                        "INNER JOIN ZOVEV_RPPS_TITULO B ON B.CODIGO = A.CODIGOTITULO AND B.DB = A.DB "
                        "WHERE "),
         QStringLiteral("B.ENTIDADE"), doAnoEMes(periodo + QStringLiteral(".ANO"), periodo + QStringLiteral(".MES")),
         QStringLiteral("A"), QStringLiteral(" ORDER BY A.DATAOPE, B.NUMTITULO, A.CODIGO"),
         [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
             // The code decides which fields are filled. "1": unit price and quantity. "2": those
             // and also the form, note number, reference price and rate. "3": unit price, quantity
             // and note number. "4": the total alone. An unknown code gets just the key,
             // authorisation number, type and date.
             const QString t = texto(m, "TIPOOPE").trimmed();
             const bool compraVenda = t == QLatin1String("1") || t == QLatin1String("2") || t == QLatin1String("3");
             const bool negociada = t == QLatin1String("2");
             const bool comNota = negociada || t == QLatin1String("3");
             // For codes "1" and "4" only the part from the seventh character on is kept, four
             // characters long: "00012/2024" becomes "00000/2024". A number of six characters or
             // fewer gives "00000/". The explicit QString gives both branches one type even where
             // + yields a string builder expression.
             const QString apr = (t == QLatin1String("1") || t == QLatin1String("4"))
                                     ? QString(QStringLiteral("00000/") + texto(m, "NUMAUT").mid(6, 4))
                                     : texto(m, "NUMAUT");
             const int r = saida.appendRow();
             escreverChaveTitulo(m, saida, r);
             Definir(saida, r, "TPARES_NumAPR", apr);
             // The trimmed code is what gets converted, the same text the choices above were made
             // on, so the type sent and the fields filled cannot disagree.
             Definir(saida, r, "TPARES_TipoOperacao", inteiro(m, t, "TIPOOPE"));
             // The date's text as the column gives it, not the date format: an operation
             // without date goes without one (never "00/00/0000").
             Definir(saida, r, "TPARES_DataOperacao", texto(m, "DATAOPE").left(10));
             // In this and the following fields an empty QVariant stands for a field that does not
             // belong to the operation. The values are wrapped in QVariant where needed because
             // both sides of the conditional must have one type.
             Definir(saida, r, "TPARES_FormaRealizacaoOperacao", negociada ? I(m, "FORMAREA") : QVariant());
             Definir(saida, r, "TPARES_NumNotaNegociacaoTitulo", comNota ? QVariant(texto(m, "NUMNOTA")) : QVariant());
             Definir(saida, r, "TPARES_PUOperacao", compraVenda ? QVariant(precoUnitario(m, "PRECOUNITARIO")) : QVariant());
             // The reference price goes through the general value conversion here, not through
             // precoUnitario as the operation's own price and the bond register's prices do.
             Definir(saida, r, "TPARES_PUReferenciaMercado",
                     negociada ? QVariant(V(texto(m, "PRECOREFERENCIA"))) : QVariant());
             Definir(saida, r, "TPARES_Quantidade", compraVenda ? I(m, "QTD") : QVariant());
             Definir(saida, r, "TPARES_TaxaJurosOperacao", negociada ? QVariant(V(texto(m, "TAXAJURO"))) : QVariant());
             Definir(saida, r, "TPARES_ValorTotalOperacao",
                     t == QLatin1String("4") ? QVariant(V(texto(m, "VALORTOTAL"))) : QVariant());
         }});
}

} // namespace previdencia
