/*
 * Builds the month's pension-fund files for the court. A factory per file returns a
 * TEscritorTabela with its layout, a query function and a row function, and fabricas() ties each
 * tag to its factory for listing, lookup and registration. The query function returns SQL and
 * appends the bound values to a list, which must grow in the order of the question marks. The row
 * function reads the current row from TDmArqs and appends its record to the DataPacket; files with
 * PDFs export them right after, from the same row. Layouts and rules that differ between years
 * come in TParametrosPrevidencia.
 */
#include "generation/escritores/previdencia.h"

#include "generation/escritores/comum.h"

#include "app/shared/funcoes.h"
#include "generation/errogeracao.h"
#include "generation/framework/exportaranexo.h"
#include "generation/framework/formatacao.h"
#include "generation/framework/tipocarga.h"

#include <QHash>

#include <limits>

namespace {

// ---- findings -----------------------------------------------------------------
// The family's own findings; the PDF errors and the file-service notice of each
// file with attachments are "<file>.00001" (E) and "<file>.00002" (A), with the
// actuarial result's "RESULTADO_ATUARIAL.0000n" by document (exportaranexo.h).

const QString CodigoCodigoTce = QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO");
// One code serves the integer fields of all these files: the message itself names the value and
// the column, so the user can tell them apart.
const QString CodigoConversao = QStringLiteral("CONVERSAO_CAMPO.00001");

// Title, severity and hint of the two findings registered directly by this code. inteiro() uses
// the conversion error from inside the row functions, and the due file uses the court-code
// warning.
const TTabelaAchados& achados()
{
    // A local static is built on the first call and kept for the rest of the program, so the
    // returned reference stays valid.
    static const TTabelaAchados t = {
        {CodigoCodigoTce, QStringLiteral("Código TCE/MT"), QStringLiteral("A"),
         QStringLiteral("Indicar em Quelmar MT > Configurações > Entidades !")},
        {CodigoConversao, QStringLiteral("Valor inválido"), QStringLiteral("E"),
         QStringLiteral("Corrija o valor no cadastro do RPPS.")},
    };
    return t;
}

// ---- values -----------------------------------------------------------------

// A unit price with its ten decimals.
QString precoUnitario(const TDmArqs& m, const char* coluna)
{
    // The result is text, so it belongs in the 25-character text fields of the bond files. The
    // market reference price of the movement file is a value field and does not go through here.
    return formatado(QStringLiteral("VNA"), texto(m, coluna), 10);
}

// An integer field ("I": "0" when empty). A stored text that is no integer is
// the row's error and leaves the field empty, as the other files do.
QVariant inteiro(TDmArqs& m, const QString& valor, const char* coluna)
{
    // Blanks around the stored number are dropped before the format is applied, but the message
    // below quotes the value as it was received.
    const QString v = formatado(QStringLiteral("I"), valor.trimmed(), 0);
    bool ok = false;
    // Read as 64 bits first, so that a number too large for an int is still read and can be told
    // apart by its range: 2147483648 parses here and is then refused by the upper limit.
    const qint64 n = v.toLongLong(&ok);
    if (ok && n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
        return int(n);
    // The finding does not stop the record: the caller goes on with the other fields, and the user
    // gets the row number with the value and the column's name.
    RegistrarAchado(m, achados(), CodigoConversao,
              QStringLiteral("O valor \"%1\" do campo %2 não é um número inteiro.").arg(valor, QString::fromLatin1(coluna)),
              m.CdsGeral.RecNo());
    // An invalid QVariant stands for an empty field, which differs from the "0" that an empty
    // column gives.
    return QVariant();
}

// Takes the module as non-const, unlike the other column readers here, because a bad value
// registers a finding on it. Use inteiro() directly when the text must be cut or trimmed before
// the check.
QVariant I(TDmArqs& m, const char* coluna)
{
    return inteiro(m, texto(m, coluna), coluna);
}

// Exercise and month of competence as the files write them ("2026", "03").
QString ano4(const TDmArqs& m, const char* coluna)
{
    // Pads and nothing more: "2026" stays as it is, and a two-digit year would become "0026",
    // since no century is added.
    return ZerosAEsquerda(texto(m, coluna).trimmed(), 4);
}

// The contribution tables are compared with the month as a number, so the column's text for March
// is "3"; the files need "03".
QString mes2(const TDmArqs& m, const char* coluna)
{
    return ZerosAEsquerda(texto(m, coluna).trimmed(), 2);
}

// A law as "NNNNN/AAAA" (the field cuts it to its width); no law, no value
// (a lone "00000/" would name a law that does not exist).
QString lei(const TDmArqs& m, const char* numero, const char* ano)
{
    // Law 1234 of 2019 becomes "01234/2019", which fills exactly the ten characters of the
    // LEI_Numero fields.
    const QString n = texto(m, numero).trimmed();
    const QString a = texto(m, ano).trimmed();
    // Both parts must be missing to leave the field empty. With just the year 2019 the result is
    // "00000/2019".
    if (n.isEmpty() && a.isEmpty())
        return QString();
    return ZerosAEsquerda(n, 5) + QLatin1Char('/') + a;
}

// ---- query fragments ----------------------------------------------------------

QVariant entidade(const TDmArqs& m)
{
    // The entity is bound as a 64-bit number wherever it is compared. A code that is not a number
    // throws while the query is still being built, so no SQL runs with a wrong entity.
    const QString e = m.Entidade_.trimmed();
    // A run without an entity counts as entity 0, the same as a run for every entity.
    if (e.isEmpty())
        return QVariant(qint64(0));
    bool ok = false;
    const qint64 n = e.toLongLong(&ok);
    if (!ok)
        throw ErroGeracao(QStringLiteral("'%1' não é um código de entidade válido.").arg(m.Entidade_));
    return QVariant(n);
}

// toInt gives 0 for a text that is no number, so such a month matches no month from 1 to 12.
int mesNumero(const TDmArqs& m)
{
    return m.Mes_.trimmed().toInt();
}

// The run's month as the entry screens keep it in text columns ("03").
QString mesTexto(const TDmArqs& m)
{
    // Going through the number evens out how the run was asked for: "3", " 3" and "03" all give
    // "03".
    return ZerosAEsquerda(QString::number(mesNumero(m)), 2);
}

// The month of the document files: January in the initial load.
QString mesDocumentos(const TDmArqs& m)
{
    // Used by the investment documents, the annual policy, the bonds and the bonds' documents. The
    // movement files keep to the run's own month through mesTexto or mesNumero, whatever the type
    // of load.
    return m.TipoArq_ == TiposCarga::CargaInicial ? QStringLiteral("01") : mesTexto(m);
}

// The year as text, for the columns compared with text; anoNumero is its counterpart for those
// compared with a number. Choose by what the query's column holds, as the neighbouring queries on
// the same table do.
QString anoTexto(const TDmArqs& m)
{
    return m.Ano_.trimmed();
}

// Gives 0 for a year that is no number, like mesNumero.
int anoNumero(const TDmArqs& m)
{
    return m.Ano_.trimmed().toInt();
}

// Rows only for a pension-fund run: the run's entity is of type 8 in the
// partition (entity "0" has no row, so no rows either).
QString somenteFundo(TDmArqs& m, QVariantList& p)
{
    // Binds the entity at the moment it is called, so call it when its question mark is the next
    // one in the SQL text. The partition filter takes no value list, and so does not shift the
    // order of the bound values.
    p << entidade(m);
    return QStringLiteral("EXISTS (SELECT 1 FROM TABEMPRESA G WHERE G.EMPRESA = ? AND G.TIPO = 8")
           + m.FiltraDB(QStringLiteral("G")) + QLatin1Char(')');
}

// The run's entity in `coluna` ("coluna = ?", the entity bound in `p`); with
// `todas`, a run for every entity ("0") takes the rows of each.
QString daEntidade(const TDmArqs& m, QVariantList& p, const QString& coluna, bool todas)
{
    // Usually the first condition of a WHERE, which is why callers call it before binding their
    // own year or month.
    const QVariant e = entidade(m);
    // The neutral condition keeps the text valid for the AND that callers append, and nothing is
    // bound for it. Without the flag, entity 0 is bound like any other and matches just the rows
    // stored under 0.
    if (todas && e.toLongLong() == 0)
        return QStringLiteral("1 = 1");
    p << e;
    return coluna + QStringLiteral(" = ?");
}

// The unit code of a record: the entity's court code, or its own code without one.
QString ug(const QString& empresa, const QString& registro)
{
    // Takes the aliases of TABEMPRESA and of the record's table. A code made of blanks counts as
    // none: with COD_TCE "  " and entity 7 the unit is "7". Since it is an expression, the queries
    // group and sort by its position in the SELECT list.
    return QStringLiteral("COALESCE(NULLIF(TRIM(%1.COD_TCE), ''), CAST(%2.EMPRESA AS VARCHAR(10)))").arg(empresa, registro);
}

// A date column in the given month of the run's exercise.
QString noMes(const QString& coluna, int mes, const TDmArqs& m, QVariantList& p)
{
    // Also adds to the bound values. C++ does not fix the order in which the operands of a + are
    // evaluated, so two calls that fill the list must not share one expression: take one of them
    // into a variable or a statement of its own first.
    return DentroDoMes(coluna, anoNumero(m), mes, p);
}

// The fund's rows of a table dated in the run's month of the exercise, in the
// partition, each with its entity's unit code (UG_CODIGO, the alias B of TABEMPRESA).
QString doFundoNoMes(TDmArqs& m, QVariantList& p, const QString& colunas, const QString& tabela, const QString& data,
                     const QString& ordem)
{
    // The column list comes from the caller and may begin with DISTINCT; its columns carry the
    // alias A, and the order may use positions. Rows whose date is null are in no month, so the
    // annulment files get just the annulled rows out of the tables they share with other files.
    QString sql = QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM ") + tabela
                  + QStringLiteral(" A INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA AND B.DB = A.DB WHERE ")
                  + noMes(QStringLiteral("A.") + data, mesNumero(m), m, p) + m.FiltraDB(QStringLiteral("A"))
                  + QStringLiteral(" AND ");
    // A separate statement on purpose: the date's values are already in the list, and the fund's
    // entity has to come after them, as its question mark does.
    sql += somenteFundo(m, p);
    return sql + QStringLiteral(" ORDER BY ") + ordem;
}

// ---- attachments --------------------------------------------------------------

// Where a file's PDFs are and how their failures read.
struct TDocumentoPdf {
    QString tabela;        // table of the BLOB, looked up by `chave`
    const char* nome;      // column of the court file name
    const char* rotulo;    // column whose raw value names the record in the texts
    QString semArquivo;    // "API. Não retornou o pdf do ... n.º "
    QString sufixo;        // " ... n.º "
    int tamanho;           // width of the record's name field
    // The expenses file names its primary key here, and its query then selects that key under the
    // alias CODIGO, because the key's value is always read from the column of that name.
    QString chave = QStringLiteral("CODIGO"); // the table's key, the row's CODIGO column
};

// Works on the row the record was just written from. The file's query must therefore select
// CODIGO, ID_FX_ARQUIVO and the two columns named in the description, even when no field of the
// layout needs them.
void exportarDocumento(TDmArqs& m, const QString& tag, const TDocumentoPdf& d)
{
    const QString rotulo = texto(m, d.rotulo);
    TAnexo a;
    a.nomeArquivo = texto(m, d.nome);
    // The same width as the PDF name field in the file's layout, 23 for the investment documents
    // for example. Change both together, or the exported file and the name in the record may be
    // cut differently.
    a.tamanhoMaximo = d.tamanho;
    a.tabela = d.tabela;
    a.condicaoChave = d.chave + QStringLiteral(" = ?");
    // The condition uses the table's own key name, while the value comes from the row's CODIGO
    // column. With ZOVEV_INVEST_DOC this reads "CODIGO = ?" with the document's code.
    a.chave = {m.CdsGeral.Valor(QStringLiteral("CODIGO"))};
    a.idArquivo = m.CdsGeral.Valor(QStringLiteral("ID_FX_ARQUIVO"));
    a.codigoErro = tag + QStringLiteral(".00001");
    a.titulo = tag;
    // The label is joined to the end of both texts, so they have to end where the number goes: for
    // investment 15 the message ends in "do investimento n.º 15".
    a.textoSemArquivo = d.semArquivo + rotulo;
    a.sufixo = d.sufixo + rotulo;
    ExportarAnexo(m, a);
}

// A file whose records carry a PDF: the notice is the file's own, once.
void comDocumentos(TEscritorTabela& e, const TDocumentoPdf& d,
                   std::function<void(TDmArqs&, DataPacket&)> registro)
{
    // Sets the opening, row and closing hooks together, so a writer that uses it must not set them
    // itself before the call: they would be replaced. The tag has to be filled in already, as
    // novo() does. The functions keep copies, because they run after this call has returned.
    const QString tag = e.tag;
    // The list lives on the module, which is shared by the files of a run; clearing it here keeps
    // the notices of an earlier file out of this one's.
    e.aoAbrir = [](TDmArqs& m) { m.LogInformaFileServer.clear(); };
    // The record goes first and its PDF second, both while the dataset still stands on the same
    // row.
    e.mapear = [tag, d, registro](TDmArqs& m, DataPacket& saida) {
        registro(m, saida);
        exportarDocumento(m, tag, d);
    };
    // At the end of the file, the documents gathered during its rows become a single notice
    // instead of one per row.
    e.aoTerminar = [tag](TDmArqs& m) { InformarServidorArquivos(m, tag + QStringLiteral(".00002"), tag); };
}

// ---- layouts ------------------------------------------------------------------

// The periodic contributions in one file, the court's layout without data behind it.
const QString TagAporteUnico = QStringLiteral("RPPS_APORTE_PERIODICO");

// The updating file's month of the update, and its name after the contribution's fields.
const char* const CampoMesAtualizacao = "CPAM_MesAtualizacao";
const char* const CampoMesAtualizacaoContribuicao = "CPD_MesAtualizacao";

// Keys shared by several files, in the court's spelling of those files.

// The contribution's type, unit, exercise and month: first in the updating and
// annulment files (the due and paid files spell the same fields in capitals).
TLeiaute chaveContribuicao()
{
    // escreverChaveContribuicao fills these four fields. A field added here needs its value there,
    // or the files that share the key go out with it empty.
    return {CampoInteiro("TCONTRIB_Codigo"), CampoTexto("UG_Codigo", 7), CampoTexto("CPD_ExercicioContribuicao", 4),
            CampoTexto("CPD_MesCompetencia", 2)};
}

// The instalment agreement's law, number and unit: first in the annulment and
// instalment files.
TLeiaute chaveParcelamento()
{
    // Filled by escreverChaveParcelamento. The annulment file also has Lei_Numero_Parcelamento and
    // PARC_Numero_Parcelamento, which name another agreement and are not part of this key.
    return {CampoTexto("LEI_Numero", 10), CampoTexto("PARC_Numero", 10), CampoTexto("UG_Codigo", 7)};
}

// The investment's number and type: first in its document and movement files.
TLeiaute chaveInvestimento()
{
    // Filled by escreverChaveInvestimento. The investment file itself has the same two fields in
    // the opposite order, and so spells them out in its own layout, as the profitability file
    // does.
    return {CampoTexto("INVS_NumInvestimento", 10), CampoInteiro("TINV_Codigo")};
}

// The bond's purchase authorisation and type: first in every bond file.
TLeiaute chaveTitulo()
{
    // Filled by escreverChaveTitulo for the bond, its documents, its operations and its
    // custodians.
    return {CampoTexto("TPUBS_NumAPRCompraTitulo", 10), CampoInteiro("TTPUB_Codigo")};
}

// The periodic contribution's type, exercise and month: first in its two files.
TLeiaute chaveAporte()
{
    // Filled by escreverChaveAporte. It serves the inscription and the payment files; the one-file
    // layout has neither exercise nor month.
    return {CampoInteiro("RAPI_Tipo"), CampoTexto("RAPI_Exercicio", 4), CampoTexto("RAPI_Competencia", 2)};
}

// The base layout of each file by its tag, used when the year brings none of its own. A new file
// needs an entry here and, if it has data, one in fabricas(). The width of each PDF name field
// must agree with the width given to its attachment.
const QHash<QString, TLeiaute>& layouts()
{
    // Callers keep references into this table, which holds because it is constant and lives until
    // the program ends.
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
         {CampoInteiro("TINV_Codigo"), CampoTexto("INVS_NumInvestimento", 10), CampoTexto("INVS_CNPJFundoInstituicao", 20),
          CampoTexto("INVS_CNPJInstituicaoFinan", 20), CampoInteiro("INVS_PossuiTaxaIngresso"),
          CampoValor("INVS_TaxaIngresso"), CampoInteiro("INVS_PossuiTaxaSaida"), CampoValor("INVS_TaxaSaida"),
          CampoInteiro("INVS_PossuiTaxaPerformance"), CampoValor("INVS_TaxaPerformance"),
          CampoInteiro("INVS_TipoTaxaAdministracao"), CampoValor("INVS_TaxaAdministracao"),
          CampoTexto("INVS_AtivoExterior", 1), CampoTexto("INVS_InvestidoresQualificados", 1),
          CampoTexto("INVS_PossuiPrazoCarencia", 1), CampoInteiro("INVS_PrazoCarencia"),
          CampoTexto("INVS_ObservacaoCarencia", 100), CampoTexto("INVS_PossuiPrazoCotizacao", 1),
          CampoInteiro("INVS_PrazoCotizacao"), CampoTexto("INVS_ObservacaoCotizacao", 100)}},
        {QStringLiteral("RPPS_INVESTIMENTO_DOCUMENTO"),
         Compor({chaveInvestimento(),
                 {CampoInteiro("TDD_Codigo"), CampoData("INVDOC_Data"), CampoTexto("INVDOC_NomeArqPDF", 23)}})},
        {QStringLiteral("RPPS_INVESTIMENTO_RENTABTOTAL"),
         {CampoTexto("INVRENTT_Exercicio", 4), CampoValor("INVRENTT_PercMetaPolExercAnt", 6),
          CampoValor("INVRENTT_PercMetaPolExercCorr", 6), CampoValor("INVRENTT_PercRentabilidadeReal", 6)}},
        {QStringLiteral("RPPS_POLITICA_ANUAL_INVEST"),
         {CampoTexto("PAINV_ExercicioReferencia", 4), CampoInteiro("PAINV_TipoDocumento"),
          CampoData("PAINV_DataDocumento"), CampoTexto("PAINV_NomeArqPDF", 22)}},
        {QStringLiteral("RPPS_TITULOS_PUBLICOS"),
         Compor({chaveTitulo(),
                 {CampoTexto("TPUBS_CNPJIntermediaria", 20), CampoInteiro("TPUBS_FormaRealizacaoOperacao"),
                  CampoData("TPUBS_DataEmissao"), CampoData("TPUBS_DataNegociacao"), CampoData("TPUBS_DataVencimento"),
                  CampoTexto("TPUBS_PUReferenciaMercado", 25), CampoTexto("TPUBS_PUCompra", 25),
                  CampoTexto("TPUBS_PUAtual", 25), CampoInteiro("TPUBS_QuantidadeCompra"),
                  CampoValor("TPUBS_TaxaJuros", 6), CampoValor("TPUBS_TaxaJurosOperacao", 6)}})},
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
         {CampoInteiro("TINV_Codigo"), CampoTexto("INVS_NumInvestimento", 10),
          CampoValor("INVRENT_PercRentabilidade", 6)}},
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
         {CampoTexto("LEI_Numero", 10), CampoTexto("PARC_NUMERO", 10), CampoTexto("UG_Codigo", 7),
          CampoData("PARC_DataInicio"), CampoData("PARC_DataFim"), CampoValor("PARC_ValPrincipalDevido"),
          CampoValor("PARC_ValEncargosDevido"), CampoValor("PARC_TotalDevido"), CampoInteiro("PARC_QtdeParcelas"),
          CampoTexto("PARC_NomeArqPDF", 21)}},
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
    return l;
}

// The shared keys from the row's columns (a field named as any of the files spells it).
void escreverChaveContribuicao(TDmArqs& m, DataPacket& saida, int r)
{
    // The query must give TIPO_CONTRIBUICAO, UG_CODIGO, EXERCICIO and MES under these names. Call
    // it after appendRow, with the index that returned.
    Definir(saida, r, "TCONTRIB_Codigo", I(m, "TIPO_CONTRIBUICAO"));
    Definir(saida, r, "UG_Codigo", texto(m, "UG_CODIGO"));
    Definir(saida, r, "CPD_ExercicioContribuicao", ano4(m, "EXERCICIO"));
    Definir(saida, r, "CPD_MesCompetencia", mes2(m, "MES"));
}

// Expects LEI_NUMERO, LEI_ANO, PARC_NUMERO and UG_CODIGO in the row. The law is joined and padded,
// while the agreement's number goes as it is stored.
void escreverChaveParcelamento(TDmArqs& m, DataPacket& saida, int r)
{
    Definir(saida, r, "LEI_Numero", lei(m, "LEI_NUMERO", "LEI_ANO"));
    Definir(saida, r, "PARC_Numero", texto(m, "PARC_NUMERO"));
    Definir(saida, r, "UG_Codigo", texto(m, "UG_CODIGO"));
}

// Both columns come from ZOVEV_INVEST, so the document and movement queries join that table even
// though their own rows are in another one.
void escreverChaveInvestimento(TDmArqs& m, DataPacket& saida, int r)
{
    Definir(saida, r, "INVS_NumInvestimento", texto(m, "NUM_INVEST"));
    Definir(saida, r, "TINV_Codigo", I(m, "TIPO"));
}

// Reads the columns of ZOVEV_RPPS_TITULO, which the document, operation and custodian queries join
// for them. A type that is no integer leaves its field empty and adds a finding for each row that
// carries it.
void escreverChaveTitulo(TDmArqs& m, DataPacket& saida, int r)
{
    Definir(saida, r, "TPUBS_NumAPRCompraTitulo", texto(m, "NUMTITULO"));
    Definir(saida, r, "TTPUB_Codigo", I(m, "TIPOTITULO"));
}

// Exercise and month go without padding: these tables are compared with the run's month as text,
// so the stored value is already in the form "03".
void escreverChaveAporte(TDmArqs& m, DataPacket& saida, int r)
{
    Definir(saida, r, "RAPI_Tipo", I(m, "TIPO_APORTE"));
    Definir(saida, r, "RAPI_Exercicio", texto(m, "EXERCICIO"));
    Definir(saida, r, "RAPI_Competencia", texto(m, "MES"));
}

// The common start of every writer: the tag, the base layout and the entity flag. Each writer that
// passes true also selects an EMPRESA column. The due contributions select one too but pass false,
// because the fund sends the rows of every entity.
TEscritorTabela novo(const QString& tag, bool filtroEntidade)
{
    TEscritorTabela e;
    e.tag = tag;
    // The base layout. A writer whose file has a layout by year replaces it right after with the
    // one chosen from the parameters.
    e.campos = LayoutPrevidencia(tag);
    e.filtroEntidade = filtroEntidade;
    return e;
}

// ---- contributions (every entity's, sent by the fund) ---------------------------

const QString TagDevido = QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO");

// The contributions due of the month: recorded for it or accounted in it (only
// recorded for it with `soMes`).
QString condicaoDevido(TDmArqs& m, QVariantList& p, bool soMes)
{
    // Shared by the due file's query and by its search for entities without a court code, so that
    // both look at the same rows. The values go in as year, month, the month again unless soMes,
    // and then the entity: 2026, 3, 3 and the entity for March of 2026.
    p << anoNumero(m) << mesNumero(m);
    QString c = QStringLiteral(" WHERE A.EXERCICIO = ? AND ");
    if (soMes) {
        c += QStringLiteral("A.MES = ?");
    } else {
        // A contribution for January accounted in March is sent in March's file, still under its
        // own month, 01.
        c += QStringLiteral("(A.MES = ? OR A.MESCONTABILIZACAO = ?)");
        // The second month is bound here, before the fund's entity is added below, to match its
        // question mark.
        p << mesNumero(m);
    }
    c += m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" AND ");
    c += somenteFundo(m, p);
    return c;
}

// The first row of the contribution (by entity, exercise, type and month, in
// the order the rows were keyed) gives the group's flag and text: the first with a
// justification, or (`qualquerLinha`) the first whatever it holds.
QString doPrimeiroJustificado(const TDmArqs& m, const char* coluna, bool qualquerLinha)
{
    // The flag and the justification are read by two calls with the same filter and order, so they
    // come from the same row and belong together. Nothing is bound, which lets the subquery stand
    // in the SELECT list ahead of the WHERE's values. When no row has a justification the result
    // is null, and the row function turns the flag into "N".
    return QStringLiteral("(SELECT FIRST 1 J.%1 FROM ZOVEV_RPPS_DEVIDO J WHERE J.EMPRESA = A.EMPRESA AND "
                          "J.EXERCICIO = A.EXERCICIO AND J.TIPO_CONTRIBUICAO = A.TIPO_CONTRIBUICAO AND J.MES = A.MES")
               .arg(QString::fromLatin1(coluna))
           + (qualquerLinha ? QString() : QStringLiteral(" AND J.JUSTIFICATIVA IS NOT NULL"))
           + m.FiltraDB(QStringLiteral("J")) + QStringLiteral(" ORDER BY J.PK_ZOVEV_RPPS_DEVIDO)");
}

TEscritorTabela escritorDevido(const TParametrosPrevidencia& par)
{
    TEscritorTabela e = novo(TagDevido, false);
    // The year's layout has to be in place before the file runs, because the optional fields below
    // are written according to it.
    e.campos = LayoutPrevidencia(e.tag, par);
    const bool primeiraLinha = par.complementoDaPrimeiraLinha;
    const bool soMes = par.devidoSemMesContabilizacao;
    // The flags are captured by value, since this function runs after the parameters' reference is
    // gone. Position 2 in the GROUP BY is the unit code expression, which has no plain column to
    // name. condicaoDevido is the sole source of bound values in this text.
    definirConsulta(e, [primeiraLinha, soMes](TDmArqs& m, QVariantList& p) -> QString {
        return QStringLiteral("SELECT A.EMPRESA, ") + ug(QStringLiteral("B"), QStringLiteral("A"))
               + QStringLiteral(" AS UG_CODIGO, A.EXERCICIO, A.TIPO_CONTRIBUICAO, A.MES, SUM(A.VALOR) AS VALOR, ")
               + doPrimeiroJustificado(m, "MESANTERIOR", primeiraLinha) + QStringLiteral(" AS MESANTERIOR, ")
               + doPrimeiroJustificado(m, "JUSTIFICATIVA", primeiraLinha)
               + QStringLiteral(" AS JUSTIFICATIVA FROM ZOVEV_RPPS_DEVIDO A "
                                "INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA AND B.DB = A.DB")
               + condicaoDevido(m, p, soMes)
               + QStringLiteral(" GROUP BY A.EMPRESA, 2, A.EXERCICIO, A.TIPO_CONTRIBUICAO, A.MES "
                                "ORDER BY 2, A.EXERCICIO, A.TIPO_CONTRIBUICAO, A.MES");
    });
    // Before the rows: every entity of the month without a court code, once (without
    // the notice such rows go under the entity's code without a word).
    const bool semAviso = par.devidoSemAvisoCodigoTce;
    // There are three ways to treat a missing court code: no notice, one notice per entity before
    // the rows, or one per record. Silence wins when both flags are set.
    const bool avisoPorRegistro = !semAviso && par.avisoCodigoTcePorRegistro;
    if (!semAviso && !avisoPorRegistro) {
        // Runs when the file opens. It asks the database for the entities, with DISTINCT, so an
        // entity with fifty due rows is reported once.
        e.aoAbrir = [soMes](TDmArqs& m) {
            QVariantList p;
            const QString sql = QStringLiteral("SELECT DISTINCT A.EMPRESA FROM ZOVEV_RPPS_DEVIDO A "
                                               "INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA AND B.DB = A.DB")
                                + condicaoDevido(m, p, soMes)
                                + QStringLiteral(" AND (B.COD_TCE IS NULL OR TRIM(B.COD_TCE) = '') ORDER BY A.EMPRESA");
            // The record number is 0 because the finding is about the entity's configuration and
            // no record has been written yet.
            for (const QVariantList& r : m.Base().Consultar(sql, p).linhas)
                RegistrarAchado(m, achados(), CodigoCodigoTce,
                                QStringLiteral("O Código TCE/MT não está configurado para a Entidade: ")
                                    + TextoDoValor(r.value(0)),
                                0);
        };
    }
    const bool soComplementar = par.justificativaSoComplementar;
    // Reads all it needs from the row first and writes the record afterwards, so a warning about
    // the unit comes before the record's own findings.
    e.mapear = [primeiraLinha, soComplementar, avisoPorRegistro](TDmArqs& m, DataPacket& saida) {
        // The entity without a court code of its own goes under its entity code, each record warned.
        const QString unidade = texto(m, "UG_CODIGO").trimmed();
        const QString entidade = texto(m, "EMPRESA").trimmed();
        // The query has already put the entity's code in place of a blank court code, so the
        // missing code shows here as a unit equal to the entity.
        if (avisoPorRegistro && (unidade.isEmpty() || unidade == entidade))
            RegistrarAchado(m, achados(), CodigoCodigoTce,
                            QStringLiteral("O Código TCE/MT não está configurado para a Entidade: ") + entidade, 0);
        const QString complementar = texto(m, "MESANTERIOR").trimmed();
        // When the first row counts whatever it holds, its flag goes as stored, even empty.
        // Otherwise an empty flag means that no row had a justification, and "N" is sent.
        const QString flag = primeiraLinha || !complementar.isEmpty() ? texto(m, "MESANTERIOR") : QStringLiteral("N");
        // With soComplementar a text is sent just for the flag "S"; under "N" the field stays
        // empty even if the database holds a justification.
        const bool comJustificativa = !soComplementar || flag.trimmed() == QLatin1String("S");
        const int r = saida.appendRow();
        escreverChaveContribuicao(m, saida, r);
        Definir(saida, r, "CPD_VALOR", V(texto(m, "VALOR")));
        // These two fields are optional because a year's layout may leave them out; the amount and
        // the key are in every layout of this file.
        DefinirSeHouver(saida, r, "CPD_ContribuicaoComplementar", flag);
        DefinirSeHouver(saida, r, "CPD_Justificativa", comJustificativa ? texto(m, "JUSTIFICATIVA") : QString());
    };
    return e;
}

// The fines and interest added to contributions already due. The month compared is that of the
// update, so a file for June can carry contributions of January and March.
TEscritorTabela escritorAtualMulta(const TParametrosPrevidencia& par)
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_CONTRIB_PREVID_ATUAL_MULT"), false);
    e.campos = LayoutPrevidencia(e.tag, par);
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        // Each update once, whatever number of due rows its contribution has.
        p << mesNumero(m);
        // EXISTS is used instead of a join because the amounts are summed: with two due rows for
        // one contribution, a join would count a fine of 10.00 twice and send 20.00.
        QString sql = QStringLiteral("SELECT A.TIPO_CONTRIBUICAO, ") + ug(QStringLiteral("C"), QStringLiteral("A"))
                      + QStringLiteral(" AS UG_CODIGO, A.EXERCICIO, A.MES, A.MES_ATUALIZACAO, "
                                       "SUM(A.VALOR_MULTA) AS VALOR_MULTA, SUM(A.VALOR_JUROS) AS VALOR_JUROS "
                                       "FROM ZOVEV_RPPS_DEVIDO_ATUAL A "
                                       "INNER JOIN TABEMPRESA C ON C.EMPRESA = A.EMPRESA AND C.DB = A.DB "
                                       "WHERE A.MES_ATUALIZACAO = ? AND EXISTS (SELECT 1 FROM ZOVEV_RPPS_DEVIDO B "
                                       "WHERE B.EMPRESA = A.EMPRESA AND B.EXERCICIO = A.EXERCICIO AND B.MES = A.MES "
                                       "AND B.TIPO_CONTRIBUICAO = A.TIPO_CONTRIBUICAO AND B.DB = A.DB)")
                      + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" AND ");
        sql += somenteFundo(m, p);
        // The positions are type, unit, exercise, month and update month. They group the rows, and
        // the order starts from the unit.
        return sql + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5 ORDER BY 2, 1, 3, 4, 5");
    });
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        const int r = saida.appendRow();
        escreverChaveContribuicao(m, saida, r);
        // The update month under the name the year's layout gives it.
        DefinirSeHouver(saida, r, CampoMesAtualizacao, mes2(m, "MES_ATUALIZACAO"));
        // A layout has one of the two names for the month, so one of these two writes takes effect
        // and the other finds no field.
        DefinirSeHouver(saida, r, CampoMesAtualizacaoContribuicao, mes2(m, "MES_ATUALIZACAO"));
        Definir(saida, r, "CPAM_ValorMulta", V(texto(m, "VALOR_MULTA")));
        Definir(saida, r, "CPAM_ValorJuros", V(texto(m, "VALOR_JUROS")));
    };
    return e;
}

// The annulment kept on the due row: its date and reason, each contribution once
// (no amount is sent, so equal rows are one annulment).
TEscritorTabela escritorAnulacaoNoDevido(TEscritorTabela e)
{
    // Takes a writer that already has its tag and the year's layout, and gives it a query and row
    // function for the years in which the annulment is recorded on ZOVEV_RPPS_DEVIDO itself.
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        // The order by position is unit, type, exercise, month, date and reason, which covers all
        // the selected columns, so the result comes out the same on each run.
        return doFundoNoMes(m, p,
                            QStringLiteral("DISTINCT A.TIPO_CONTRIBUICAO, ") + ug(QStringLiteral("B"), QStringLiteral("A"))
                                + QStringLiteral(" AS UG_CODIGO, A.EXERCICIO, A.MES, A.DATAANULACAO, A.MOTIVOANULACAO"),
                            QStringLiteral("ZOVEV_RPPS_DEVIDO"), QStringLiteral("DATAANULACAO"),
                            QStringLiteral("2, 1, 3, 4, 5, 6"));
    });
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        const int r = saida.appendRow();
        escreverChaveContribuicao(m, saida, r);
        Definir(saida, r, "CPDA_Data", D(texto(m, "DATAANULACAO")));
        Definir(saida, r, "CPDA_Motivo", texto(m, "MOTIVOANULACAO"));
    };
    return e;
}

// The annulments come from one of two places, as the year's parameters say: the due row itself or
// a table of their own. Both use the same tag and key, but the table also has the amount and the
// instalment agreement that replaced the debt.
TEscritorTabela escritorAnulacaoDevido(const TParametrosPrevidencia& par)
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_CONTRIB_PREVID_DEVID_ANUL"), false);
    e.campos = LayoutPrevidencia(e.tag, par);
    if (par.anulacaoNoProprioDevido)
        return escritorAnulacaoNoDevido(e);
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        // DISTINCT compares the amount too, so two annulments of one contribution on the same day
        // stay two records if their amounts differ. The positions order by unit, type, exercise,
        // month, date and amount.
        return doFundoNoMes(m, p,
                            QStringLiteral("DISTINCT A.TIPO_CONTRIBUICAO, ") + ug(QStringLiteral("B"), QStringLiteral("A"))
                                + QStringLiteral(" AS UG_CODIGO, A.EXERCICIO, A.MES, A.LEI_NUMERO_PARC, A.LEI_ANO_PARC, "
                                                 "A.NUMERO_PARC, A.DATAANULADO, A.MOTIVO, A.VALORANULADO"),
                            QStringLiteral("ZOVEV_RPPS_DEVIDO_ANUL"), QStringLiteral("DATAANULADO"),
                            QStringLiteral("2, 1, 3, 4, 8, 10"));
    });
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        // This is the number of the agreement, not of an instalment, as the field it fills shows.
        const QString parcela = texto(m, "NUMERO_PARC").trimmed();
        const QString unidade = texto(m, "UG_CODIGO").trimmed();
        const int r = saida.appendRow();
        escreverChaveContribuicao(m, saida, r);
        // The agreement and the amount, which an older layout lacks.
        DefinirSeHouver(saida, r, "LEI_Numero", [&m] { return lei(m, "LEI_NUMERO_PARC", "LEI_ANO_PARC"); });
        // "12" goes as "0012". An annulment without an agreement must leave the field empty, which
        // padding would turn into zeros.
        DefinirSeHouver(saida, r, "PARC_Numero", parcela.isEmpty() ? QString() : ZerosAEsquerda(parcela, 4));
        // The same unit as in the key, but padded here to four digits: unit 7 goes as "7" in
        // UG_Codigo and as "0007" in this field.
        DefinirSeHouver(saida, r, "UG_Codigo_Parcelamento", ZerosAEsquerda(unidade, 4));
        Definir(saida, r, "CPDA_Data", D(texto(m, "DATAANULADO")));
        Definir(saida, r, "CPDA_Motivo", texto(m, "MOTIVO"));
        DefinirSeHouver(saida, r, "CPDA_Valor", V(texto(m, "VALORANULADO")));
    };
    return e;
}

// The payments of the month, where the layout decides how fine the rows are. Payments of one
// contribution on the 5th and on the 20th of March are one summed record in a layout by month, and
// two in a layout with the date.
TEscritorTabela escritorPago(const TParametrosPrevidencia& par)
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_CONTRIB_PREVID_PAGO"), false);
    e.campos = LayoutPrevidencia(e.tag, par);
    // By month of payment (a layout without the date) the payments of a contribution
    // in that month are one row; by date, one row a day.
    const bool porMes = !TemCampo(e.campos, QStringLiteral("CPP_DataPagamento"));
    definirConsulta(e, [porMes](TDmArqs& m, QVariantList& p) -> QString {
        // Month first and then year, as their question marks stand in the WHERE; somenteFundo adds
        // the entity last. The year is the payment's, so a contribution of December paid in
        // January is in January's file of the next exercise.
        p << mesNumero(m) << anoNumero(m);
        QString sql = QStringLiteral("SELECT ") + ug(QStringLiteral("B"), QStringLiteral("A"))
                      + QStringLiteral(" AS UG_CODIGO, A.TIPO_CONTRIBUICAO, A.EXERCICIO, A.MES, A.MESPAGTO, ")
                      + (porMes ? QString() : QStringLiteral("A.DATAPAGTO, "))
                      + QStringLiteral("SUM(A.VALORJUROS) AS VALORJUROS, SUM(A.VALORMULTA) AS VALORMULTA, "
                                       "SUM(A.VALORPRINCIPAL) AS VALORPRINCIPAL FROM ZOVEV_RPPS_PAGO A "
                                       "INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA AND B.DB = A.DB "
                                       "WHERE A.MESPAGTO = ? AND EXTRACT(YEAR FROM A.DATAPAGTO) = ?")
                      + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" AND ");
        sql += somenteFundo(m, p);
        // Position 5 is the payment month, which is the same in all the rows and so is left out of
        // the order. Position 6 is the payment date, selected just when the layout has it; the two
        // lists have to follow the SELECT above.
        return sql + (porMes ? QStringLiteral(" GROUP BY 1, 2, 3, 4, 5 ORDER BY 1, 2, 3, 4")
                             : QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6 ORDER BY 1, 2, 3, 4, 6"));
    });
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        const int r = saida.appendRow();
        escreverChaveContribuicao(m, saida, r);
        // The month of payment belongs to the layouts without a payment date, and a layout that
        // lacks the field goes without it.
        DefinirSeHouver(saida, r, "CPP_MESPAGAMENTO", [&m] { return mes2(m, "MESPAGTO"); });
        Definir(saida, r, "CPP_VALORMULTA", V(texto(m, "VALORMULTA")));
        Definir(saida, r, "CPP_VALORJUROS", V(texto(m, "VALORJUROS")));
        Definir(saida, r, "CPP_VALORPRINCIPAL", V(texto(m, "VALORPRINCIPAL")));
        // Handed over as a function instead of a value: by month, the query does not select
        // DATAPAGTO, and there would be no such column to read.
        DefinirSeHouver(saida, r, "CPP_DataPagamento", [&m] { return D(texto(m, "DATAPAGTO")); });
    };
    return e;
}

// ---- investments --------------------------------------------------------------

// A fee is sent unless its indicator says the fund has none ("3").
QVariant taxa(const TDmArqs& m, const QString& indicador, const char* coluna)
{
    // Only "3" suppresses the fee. An empty indicator still sends what the column holds.
    if (indicador == QLatin1String("3"))
        return QVariant();
    return V(texto(m, coluna));
}

// Days of a term, unless the fund says there is none ("N").
QVariant prazo(TDmArqs& m, const QString& possui, const char* coluna)
{
    // "N" leaves the field empty. For anything else the number goes through the integer check, so
    // a term that exists but has no days recorded is sent as 0.
    if (possui == QLatin1String("N"))
        return QVariant();
    return I(m, coluna);
}

// The investments recorded for the run's month, one record each. The fund and the financial
// institution are both looked up in DESFOR through left joins, so an investment without one of
// them is still sent, with that CNPJ empty.
TEscritorTabela escritorInvestimento(const TParametrosPrevidencia& par)
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_INVESTIMENTO"), true);
    const bool todas = par.entidadeZeroTodas;
    definirConsulta(e, [todas](TDmArqs& m, QVariantList& p) -> QString {
        // Taken before the month is bound, and kept in a variable so that its question mark and
        // its value hold the same place. The other writers with daRodada follow the same order.
        const QString daRodada = daEntidade(m, p, QStringLiteral("T.ENTIDADE"), todas);
        p << mesTexto(m);
        // DISTINCT keeps an investment to one record when a supplier's code is registered twice in
        // DESFOR with the same CNPJ; two different CNPJs under one code would give two records.
        return QStringLiteral(
                   "SELECT DISTINCT T.ENTIDADE AS EMPRESA, T.TIPO, T.NUM_INVEST, FUNDO.INSMF AS CNPJ_FUNDO, "
                   "FINAN.INSMF AS CNPJ_FINAN, T.POSSUITAXAINGRESSO, T.TAXAINGRESSO, T.POSSUITAXASAIDA, T.TAXASAIDA, "
                   "T.POSSUITAXAPERFORMANCE, T.TAXAPERFORMANCE, T.TIPOTAXAADM, T.TAXAADM, T.ATIVOEXTERIOR, "
                   "T.INVESTIDORESQUALIFICADOS, T.POSSUIPRAZOCARENCIA, T.PRAZOCARENCIA, T.OBSERVACAOCARENCIA, "
                   "T.POSSUIPRAZOCOTIZACAO, T.PRAZOCOTIZACAO, T.OBSERVACAOCOTIZACAO FROM ZOVEV_INVEST T "
                   "LEFT JOIN DESFOR FUNDO ON FUNDO.CODIF = T.CODIF_FUNDO AND FUNDO.DB = T.DB "
                   "LEFT JOIN DESFOR FINAN ON FINAN.CODIF = T.CODIF_FINAN AND FINAN.DB = T.DB "
                   "WHERE ") + daRodada + QStringLiteral(" AND T.MES = ?")
               + m.FiltraDB(QStringLiteral("T")) + QStringLiteral(" ORDER BY T.NUM_INVEST, T.TIPO");
    });
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        // The indicators count by their first character. The same cut text is sent in the field
        // and tested by taxa(), so the field and the rule for the fee cannot disagree.
        const QString ingresso = texto(m, "POSSUITAXAINGRESSO").trimmed().left(1);
        const QString saidaTaxa = texto(m, "POSSUITAXASAIDA").trimmed().left(1);
        const QString performance = texto(m, "POSSUITAXAPERFORMANCE").trimmed().left(1);
        const QString carencia = texto(m, "POSSUIPRAZOCARENCIA").left(1);
        const QString cotizacao = texto(m, "POSSUIPRAZOCOTIZACAO").left(1);
        const int r = saida.appendRow();
        Definir(saida, r, "TINV_Codigo", I(m, "TIPO"));
        Definir(saida, r, "INVS_NumInvestimento", texto(m, "NUM_INVEST"));
        Definir(saida, r, "INVS_CNPJFundoInstituicao", texto(m, "CNPJ_FUNDO"));
        Definir(saida, r, "INVS_CNPJInstituicaoFinan", texto(m, "CNPJ_FINAN"));
        // The text was already cut above; the column's name is passed just for the message of a
        // value that is no integer.
        Definir(saida, r, "INVS_PossuiTaxaIngresso", inteiro(m, ingresso, "POSSUITAXAINGRESSO"));
        Definir(saida, r, "INVS_TaxaIngresso", taxa(m, ingresso, "TAXAINGRESSO"));
        Definir(saida, r, "INVS_PossuiTaxaSaida", inteiro(m, saidaTaxa, "POSSUITAXASAIDA"));
        Definir(saida, r, "INVS_TaxaSaida", taxa(m, saidaTaxa, "TAXASAIDA"));
        Definir(saida, r, "INVS_PossuiTaxaPerformance", inteiro(m, performance, "POSSUITAXAPERFORMANCE"));
        Definir(saida, r, "INVS_TaxaPerformance", taxa(m, performance, "TAXAPERFORMANCE"));
        Definir(saida, r, "INVS_TipoTaxaAdministracao", I(m, "TIPOTAXAADM"));
        // The administration fee has a type in place of a yes-or-no indicator, so it goes without
        // the rule for "3".
        Definir(saida, r, "INVS_TaxaAdministracao", V(texto(m, "TAXAADM")));
        Definir(saida, r, "INVS_AtivoExterior", texto(m, "ATIVOEXTERIOR"));
        Definir(saida, r, "INVS_InvestidoresQualificados", texto(m, "INVESTIDORESQUALIFICADOS"));
        Definir(saida, r, "INVS_PossuiPrazoCarencia", carencia);
        // The term depends on the same indicator that the field before it carries: "N" with 30
        // days stored sends no days.
        Definir(saida, r, "INVS_PrazoCarencia", prazo(m, carencia, "PRAZOCARENCIA"));
        Definir(saida, r, "INVS_ObservacaoCarencia", texto(m, "OBSERVACAOCARENCIA"));
        Definir(saida, r, "INVS_PossuiPrazoCotizacao", cotizacao);
        Definir(saida, r, "INVS_PrazoCotizacao", prazo(m, cotizacao, "PRAZOCOTIZACAO"));
        Definir(saida, r, "INVS_ObservacaoCotizacao", texto(m, "OBSERVACAOCOTIZACAO"));
    };
    return e;
}

// One record and one PDF for each document of an investment dated in the month. In the initial
// load that is January of the run's exercise, through mesDocumentos.
TEscritorTabela escritorInvestimentoDocumento(const TParametrosPrevidencia& par)
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_INVESTIMENTO_DOCUMENTO"), true);
    const bool todas = par.entidadeZeroTodas;
    definirConsulta(e, [todas](TDmArqs& m, QVariantList& p) -> QString {
        // The entity's value must be in the list before noMes adds the date's values, which is why
        // it is not written straight into the expression below.
        const QString daRodada = daEntidade(m, p, QStringLiteral("A.ENTIDADE"), todas);
        return QStringLiteral("SELECT A.ENTIDADE AS EMPRESA, A.NUM_INVEST, A.TIPO, B.TIPODOC, B.DATADOC, B.NOMEARQ, "
                              "B.CODIGO, B.ID_FX_ARQUIVO FROM ZOVEV_INVEST A "
                              "INNER JOIN ZOVEV_INVEST_DOC B ON B.CODIGOINVEST = A.CODIGO AND B.DB = A.DB "
                              "WHERE ") + daRodada + QStringLiteral(" AND ")
               + noMes(QStringLiteral("B.DATADOC"), mesDocumentos(m).toInt(), m, p) + m.FiltraDB(QStringLiteral("A"))
               + QStringLiteral(" ORDER BY A.NUM_INVEST, B.DATADOC, B.CODIGO");
    });
    // The CODIGO selected is the document's, not the investment's, since the BLOB is looked up in
    // ZOVEV_INVEST_DOC. The messages name the investment's number, which the user can find on the
    // screen.
    comDocumentos(e,
                  {QStringLiteral("ZOVEV_INVEST_DOC"), "NOMEARQ", "NUM_INVEST",
                   QStringLiteral("API. Não retornou o pdf do investimento n.º "), QStringLiteral(" Investimento n.º "),
                   23},
                  [](TDmArqs& m, DataPacket& saida) {
                      const int r = saida.appendRow();
                      escreverChaveInvestimento(m, saida, r);
                      Definir(saida, r, "TDD_Codigo", I(m, "TIPODOC"));
                      Definir(saida, r, "INVDOC_Data", D(texto(m, "DATADOC")));
                      Definir(saida, r, "INVDOC_NomeArqPDF", texto(m, "NOMEARQ"));
                  });
    return e;
}

// The portfolio's result for the whole exercise. The month plays no part, so each run of the same
// exercise sends the same records.
TEscritorTabela escritorRentabilidadeTotal(const TParametrosPrevidencia& par)
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_INVESTIMENTO_RENTABTOTAL"), true);
    const bool todas = par.entidadeZeroTodas;
    definirConsulta(e, [todas](TDmArqs& m, QVariantList& p) -> QString {
        const QString daRodada = daEntidade(m, p, QStringLiteral("A.EMPRESA"), todas);
        p << anoTexto(m);
        // DISTINCT makes identical rows one record. The order runs over the exercise and the three
        // percentages, the columns that are sent.
        return QStringLiteral("SELECT DISTINCT A.EMPRESA, A.EXERCICIO, A.PERCMETA, A.PERCMETALIQ, A.PERCRENTAB "
                              "FROM ZOVEV_RPPS_RENTABTOTAL A WHERE ") + daRodada + QStringLiteral(" AND A.EXERCICIO = ?")
               + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY 2, 3, 4, 5");
    });
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        const int r = saida.appendRow();
        Definir(saida, r, "INVRENTT_Exercicio", texto(m, "EXERCICIO"));
        // PERCMETA fills the goal of the earlier exercise and PERCMETALIQ that of the current one.
        // The column names do not say so; keep the pairs as they are.
        Definir(saida, r, "INVRENTT_PercMetaPolExercAnt", V(texto(m, "PERCMETA")));
        Definir(saida, r, "INVRENTT_PercMetaPolExercCorr", V(texto(m, "PERCMETALIQ")));
        Definir(saida, r, "INVRENTT_PercRentabilidadeReal", V(texto(m, "PERCRENTAB")));
    };
    return e;
}

// The annual investment policy documents. The exercise is matched against the record's own ANO and
// the month against the document's date.
TEscritorTabela escritorPolitica(const TParametrosPrevidencia& par)
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_POLITICA_ANUAL_INVEST"), true);
    const bool todas = par.entidadeZeroTodas;
    definirConsulta(e, [todas](TDmArqs& m, QVariantList& p) -> QString {
        const QString daRodada = daEntidade(m, p, QStringLiteral("A.ENTIDADE"), todas);
        // The year is bound as text and the month as a number, because EXTRACT returns a number;
        // mesDocumentos gives "01" or "06", and toInt makes it 1 or 6.
        p << anoTexto(m) << mesDocumentos(m).toInt();
        return QStringLiteral("SELECT A.ENTIDADE AS EMPRESA, A.ANO, A.TIPODOC, A.DATADOC, A.NOMEARQ, A.CODIGO, "
                              "A.ID_FX_ARQUIVO FROM ZOVEV_RPPS_POL A "
                              "WHERE ") + daRodada + QStringLiteral(" AND A.ANO = ? AND EXTRACT(MONTH FROM A.DATADOC) = ?")
               + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY A.DATADOC, A.TIPODOC, A.CODIGO");
    });
    // The messages name the document by its type, having no number to show. The width 22 is that
    // of PAINV_NomeArqPDF.
    comDocumentos(e,
                  {QStringLiteral("ZOVEV_RPPS_POL"), "NOMEARQ", "TIPODOC",
                   QStringLiteral("API. Não retornou o pdf do tipo n.º "), QStringLiteral(" Tipo n.º "), 22},
                  [](TDmArqs& m, DataPacket& saida) {
                      const int r = saida.appendRow();
                      Definir(saida, r, "PAINV_ExercicioReferencia", texto(m, "ANO"));
                      Definir(saida, r, "PAINV_TipoDocumento", I(m, "TIPODOC"));
                      Definir(saida, r, "PAINV_DataDocumento", D(texto(m, "DATADOC")));
                      Definir(saida, r, "PAINV_NomeArqPDF", texto(m, "NOMEARQ"));
                  });
    return e;
}

// Quotas as stored, every decimal kept, with a point.
QVariant quota(const TDmArqs& m, const char* coluna)
{
    // "1234,567890" becomes "1234.567890": the text is neither parsed nor rounded, since the
    // quotas can have more decimals than a value field would keep.
    QString v = texto(m, coluna).trimmed();
    v.replace(QLatin1Char(','), QLatin1Char('.'));
    // 25 is the width of the two quota fields in the layout.
    return v.left(25);
}

// Applications, redemptions and other movements of the investments dated in the run's month, one
// record per movement. It uses the run's month in the initial load as well, unlike the documents.
TEscritorTabela escritorInvestimentoMovimentacao(const TParametrosPrevidencia& par)
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_INVESTIMENTO_MOVIMENTACAO"), true);
    const bool todas = par.entidadeZeroTodas;
    definirConsulta(e, [todas](TDmArqs& m, QVariantList& p) -> QString {
        const QString daRodada = daEntidade(m, p, QStringLiteral("A.ENTIDADE"), todas);
        // The number and type come from the investment and the rest from the movement. The
        // movement's primary key closes the order, so two movements of one investment on the same
        // day keep a fixed sequence.
        return QStringLiteral("SELECT A.ENTIDADE AS EMPRESA, A.NUM_INVEST, A.TIPO, B.TIPOOPERACAO, B.DATAMOV, "
                              "B.NUMAUTORIZACAO, B.QTDEQUOTAS, B.VALORQUOTAS, B.VALORTOTAL, B.VALORPATRIM "
                              "FROM ZOVEV_INVEST A "
                              "INNER JOIN ZOVEV_INVEST_MOV B ON B.CODIGOINVEST = A.CODIGO AND B.DB = A.DB "
                              "WHERE ") + daRodada + QStringLiteral(" AND ")
               + noMes(QStringLiteral("B.DATAMOV"), mesNumero(m), m, p) + m.FiltraDB(QStringLiteral("A"))
               + QStringLiteral(" ORDER BY B.DATAMOV, A.NUM_INVEST, B.PK_ZOVEV_INVEST_MOV");
    });
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        const int r = saida.appendRow();
        escreverChaveInvestimento(m, saida, r);
        Definir(saida, r, "INVAR_TipoOperacao", I(m, "TIPOOPERACAO"));
        Definir(saida, r, "INVAR_Data", D(texto(m, "DATAMOV")));
        Definir(saida, r, "INVAR_NumAPR", texto(m, "NUMAUTORIZACAO"));
        Definir(saida, r, "INVAR_QtdeQuota", quota(m, "QTDEQUOTAS"));
        Definir(saida, r, "INVAR_ValorQuota", quota(m, "VALORQUOTAS"));
        Definir(saida, r, "INVAR_ValorTotal", V(texto(m, "VALORTOTAL")));
        Definir(saida, r, "INVAR_ValorPatrimLiqdoFundo", V(texto(m, "VALORPATRIM")));
    };
    return e;
}

// The profitability rows of the run's entity, joined to the investment for its number and type.
// The query has no condition on year or month, so all the stored rows are sent.
TEscritorTabela escritorRentabilidade(const TParametrosPrevidencia& par)
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_INVESTIMENTO_RENTABILIDAD"), true);
    // Either flag lets a run for entity 0 take all entities: the first applies to the investment
    // and bond files in general, the second to this file alone.
    const bool todas = par.entidadeZeroTodas || par.rentabilidadeDeTodasNaEntidadeZero;
    definirConsulta(e, [todas](TDmArqs& m, QVariantList& p) -> QString {
        const QString daRodada = daEntidade(m, p, QStringLiteral("B.ENTIDADE"), todas);
        return QStringLiteral("SELECT B.ENTIDADE AS EMPRESA, B.TIPO, B.NUM_INVEST, A.PERCRENTAB FROM ZOVEV_INVEST_RENTAB A "
                              "INNER JOIN ZOVEV_INVEST B ON B.CODIGO = A.CODIGO AND B.DB = A.DB WHERE ") + daRodada
               + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY B.NUM_INVEST, A.PK_ZOVEV_INVEST_RENTAB");
    });
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        const int r = saida.appendRow();
        // The type is cut to four characters before the integer check, which is why the shared
        // investment key is not used here.
        Definir(saida, r, "TINV_Codigo", inteiro(m, texto(m, "TIPO").left(4), "TIPO"));
        Definir(saida, r, "INVS_NumInvestimento", texto(m, "NUM_INVEST"));
        Definir(saida, r, "INVRENT_PercRentabilidade", V(texto(m, "PERCRENTAB")));
    };
    return e;
}

// The custodians of the bonds, with their contract PDFs. Year and month are those of the custody
// record, not of the bond or of the start date.
TEscritorTabela escritorCustodiante(const TParametrosPrevidencia& par)
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_TITULOS_PUBL_CUSTODIANTE"), true);
    const bool todas = par.entidadeZeroTodas;
    definirConsulta(e, [todas](TDmArqs& m, QVariantList& p) -> QString {
        const QString daRodada = daEntidade(m, p, QStringLiteral("B.ENTIDADE"), todas);
        p << anoTexto(m) << mesTexto(m);
        // An inner join with DESFOR: a custody record whose supplier is not registered is not
        // sent, while the bond and person files use a left join and send the record with an empty
        // CNPJ.
        return QStringLiteral("SELECT B.ENTIDADE AS EMPRESA, B.NUMTITULO, B.TIPOTITULO, C.INSMF, A.DATAINICIO, A.NOMEARQ, "
                              "A.CODIGO, A.ID_FX_ARQUIVO FROM ZOVEV_RPPS_TITULO_CUSTO A "
                              "INNER JOIN ZOVEV_RPPS_TITULO B ON B.CODIGO = A.CODIGOTITULO AND B.DB = A.DB "
                              "INNER JOIN DESFOR C ON C.CODIF = A.CODIF AND C.DB = A.DB "
                              "WHERE ") + daRodada + QStringLiteral(" AND A.ANO = ? AND A.MES = ?")
               + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY B.NUMTITULO, A.DATAINICIO, A.CODIGO");
    });
    // The PDF is looked up by the custody record's CODIGO, but the messages give the bond's
    // number. Two custodians of one bond therefore produce the same wording for different files.
    comDocumentos(e,
                  {QStringLiteral("ZOVEV_RPPS_TITULO_CUSTO"), "NOMEARQ", "NUMTITULO",
                   QStringLiteral("API. Não retornou o pdf do titulo n.º "), QStringLiteral(" Titulo n.º "), 26},
                  [](TDmArqs& m, DataPacket& saida) {
                      const int r = saida.appendRow();
                      escreverChaveTitulo(m, saida, r);
                      Definir(saida, r, "TPUBSCUST_CNPJ", texto(m, "INSMF"));
                      Definir(saida, r, "TPUBSCUST_DataInicio", D(texto(m, "DATAINICIO")));
                      Definir(saida, r, "TPUBSCUST_NomeArqPDF", texto(m, "NOMEARQ"));
                  });
    return e;
}

// The people in charge of the investments in the month, with the proof of their certification. The
// supplier joined is the certifying entity, whose CNPJ goes in its own field; a person without one
// is still sent, through the left join.
TEscritorTabela escritorResponsavel(const TParametrosPrevidencia& par)
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_RESPONSAVEL_INVESTIMENTO"), true);
    const bool todas = par.entidadeZeroTodas;
    definirConsulta(e, [todas](TDmArqs& m, QVariantList& p) -> QString {
        const QString daRodada = daEntidade(m, p, QStringLiteral("A.ENTIDADE"), todas);
        p << anoTexto(m) << mesTexto(m);
        return QStringLiteral("SELECT A.ENTIDADE AS EMPRESA, A.PESS_MATRICULA, A.POSSUICERT, B.INSMF, A.DATAVALCERT, "
                              "A.NOMEARQ, A.CODIGO, A.ID_FX_ARQUIVO FROM ZOVEV_RPPS_RESP A "
                              "LEFT JOIN DESFOR B ON B.CODIF = A.CODIF AND B.DB = A.DB "
                              "WHERE ") + daRodada + QStringLiteral(" AND A.ANO = ? AND A.MES = ?")
               + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY A.PESS_MATRICULA, A.CODIGO");
    });
    // The width 24 matches RESPINV_NomeArqPDF, and the messages use the registration number in
    // full, not the ten characters sent in the record.
    comDocumentos(e,
                  {QStringLiteral("ZOVEV_RPPS_RESP"), "NOMEARQ", "PESS_MATRICULA",
                   QStringLiteral("API. Não retornou o pdf do responsavel n.º "), QStringLiteral(" Responsavel n.º "),
                   24},
                  [](TDmArqs& m, DataPacket& saida) {
                      const int r = saida.appendRow();
                      // The registration number's first ten characters, though the field holds twenty.
                      Definir(saida, r, "RESP_IdentificResponsavel", texto(m, "PESS_MATRICULA").left(10));
                      Definir(saida, r, "RESPINV_PossuiCertificacao", texto(m, "POSSUICERT"));
                      Definir(saida, r, "RESPINV_CNPJEntidadeCertifica", texto(m, "INSMF"));
                      Definir(saida, r, "RESPINV_DataValidadeCertifica", D(texto(m, "DATAVALCERT")));
                      Definir(saida, r, "RESPINV_NomeArqPDF", texto(m, "NOMEARQ"));
                  });
    return e;
}

// The investment evaluation reports, each with its PDF, chosen by the exercise and month they were
// recorded for. The period they refer to is data of the record and does not filter.
TEscritorTabela escritorAvaliacao(const TParametrosPrevidencia& par)
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_REL_AVALIACAO_INVEST"), true);
    const bool todas = par.entidadeZeroTodas;
    definirConsulta(e, [todas](TDmArqs& m, QVariantList& p) -> QString {
        const QString daRodada = daEntidade(m, p, QStringLiteral("A.ENTIDADE"), todas);
        p << anoTexto(m) << mesTexto(m);
        return QStringLiteral("SELECT A.ENTIDADE AS EMPRESA, A.ANO, A.TIPOPER, A.PERREF, A.NOMEARQ, A.CODIGO, "
                              "A.ID_FX_ARQUIVO FROM ZOVEV_RPPS_AVAL A WHERE ") + daRodada + QStringLiteral(" AND A.ANO = ? AND A.MES = ?")
               + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY A.TIPOPER, A.PERREF, A.CODIGO");
    });
    // The messages show the reference period alone, without its type, so a second month and a
    // second quarter read the same.
    comDocumentos(e,
                  {QStringLiteral("ZOVEV_RPPS_AVAL"), "NOMEARQ", "PERREF",
                   QStringLiteral("API. Não retornou o pdf do período n.º "), QStringLiteral(" Periodo n.º "), 22},
                  [](TDmArqs& m, DataPacket& saida) {
                      const int r = saida.appendRow();
                      Definir(saida, r, "RAINV_ExercicioReferencia", texto(m, "ANO"));
                      Definir(saida, r, "RAINV_TipoPeriodo", I(m, "TIPOPER"));
                      Definir(saida, r, "RAINV_PeriodoReferencia", I(m, "PERREF"));
                      Definir(saida, r, "RAINV_NomeArqPDF", texto(m, "NOMEARQ"));
                  });
    return e;
}

// The reserves constituted in the exercise, each with the PDF of its minutes. There is no month in
// the condition: a run of any month of 2026 sends all the reserves of 2026.
TEscritorTabela escritorReservas(const TParametrosPrevidencia& par)
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_RESERVAS_CONSTITUIDAS"), true);
    const bool todas = par.entidadeZeroTodas;
    definirConsulta(e, [todas](TDmArqs& m, QVariantList& p) -> QString {
        const QString daRodada = daEntidade(m, p, QStringLiteral("A.ENTIDADE"), todas);
        // Bound as text, like the other year columns that go out unformatted.
        p << anoTexto(m);
        return QStringLiteral("SELECT A.ENTIDADE AS EMPRESA, A.ANORESERVA, A.NUMATA, A.VALORRESERVA, A.NOMEARQ, A.CODIGO, "
                              "A.ID_FX_ARQUIVO FROM ZOVEV_RPPS_RESERVA A WHERE ") + daRodada + QStringLiteral(" AND A.ANORESERVA = ?")
               + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY A.NUMATA, A.CODIGO");
    });
    // The export needs the file's name (the attachment's own guard), never only the key.
    comDocumentos(e,
                  {QStringLiteral("ZOVEV_RPPS_RESERVA"), "NOMEARQ", "NUMATA",
                   QStringLiteral("API. Não retornou o pdf do codigo n.º "), QStringLiteral(" Ata n.º "), 21},
                  [](TDmArqs& m, DataPacket& saida) {
                      const int r = saida.appendRow();
                      Definir(saida, r, "RESC_Exercicio", texto(m, "ANORESERVA"));
                      Definir(saida, r, "RESC_NumAta", texto(m, "NUMATA"));
                      Definir(saida, r, "RESC_Valor", V(texto(m, "VALORRESERVA")));
                      Definir(saida, r, "RESC_NomeArqPDF", texto(m, "NOMEARQ"));
                  });
    return e;
}

// ---- public bonds -------------------------------------------------------------

TEscritorTabela escritorTitulos(const TParametrosPrevidencia& par)
{
    // The bonds recorded for the run's month, or for January in the initial load, as with the
    // documents. The intermediary comes through a left join, so a bond without one is sent with
    // its CNPJ empty.
    TEscritorTabela e = novo(QStringLiteral("RPPS_TITULOS_PUBLICOS"), true);
    const bool todas = par.entidadeZeroTodas;
    definirConsulta(e, [todas](TDmArqs& m, QVariantList& p) -> QString {
        const QString daRodada = daEntidade(m, p, QStringLiteral("A.ENTIDADE"), todas);
        // mesDocumentos as text, since MES is a text column here; the bond documents below bind it
        // the same way, so that in the initial load both files speak of the same month.
        p << anoTexto(m) << mesDocumentos(m);
        return QStringLiteral("SELECT A.ENTIDADE AS EMPRESA, A.NUMTITULO, A.TIPOTITULO, B.INSMF, A.TIPOOPE, A.DATAEMISSAO, "
                              "A.DATANEG, A.DATAVCTO, A.PRECO_REFERENCIA, A.PRECO_COMPRA, A.PRECO_ATUAL, A.QTDCOMPRA, "
                              "A.TAXAJURO, A.TAXAJUROOPE FROM ZOVEV_RPPS_TITULO A "
                              "LEFT JOIN DESFOR B ON B.CODIF = A.CODIF AND B.DB = A.DB "
                              "WHERE ") + daRodada + QStringLiteral(" AND A.ANO = ? AND A.MES = ?")
               + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY A.NUMTITULO, A.CODIGO");
    });
    // The bond's type is its court code here as in the document and operation files.
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        const int r = saida.appendRow();
        escreverChaveTitulo(m, saida, r);
        Definir(saida, r, "TPUBS_CNPJIntermediaria", texto(m, "INSMF"));
        Definir(saida, r, "TPUBS_FormaRealizacaoOperacao", I(m, "TIPOOPE"));
        Definir(saida, r, "TPUBS_DataEmissao", D(texto(m, "DATAEMISSAO")));
        Definir(saida, r, "TPUBS_DataNegociacao", D(texto(m, "DATANEG")));
        Definir(saida, r, "TPUBS_DataVencimento", D(texto(m, "DATAVCTO")));
        // The three unit prices are text fields with ten decimals, while the two rates below are
        // value fields whose decimals the layout sets.
        Definir(saida, r, "TPUBS_PUReferenciaMercado", precoUnitario(m, "PRECO_REFERENCIA"));
        Definir(saida, r, "TPUBS_PUCompra", precoUnitario(m, "PRECO_COMPRA"));
        Definir(saida, r, "TPUBS_PUAtual", precoUnitario(m, "PRECO_ATUAL"));
        Definir(saida, r, "TPUBS_QuantidadeCompra", I(m, "QTDCOMPRA"));
        Definir(saida, r, "TPUBS_TaxaJuros", V(texto(m, "TAXAJURO")));
        Definir(saida, r, "TPUBS_TaxaJurosOperacao", V(texto(m, "TAXAJUROOPE")));
    };
    return e;
}

// The documents of the bonds with their PDFs. The exercise is always the bond's; the month can be
// that of the document's record or that of the bond, as the parameters say.
TEscritorTabela escritorTitulosDocumento(const TParametrosPrevidencia& par)
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_TITULOS_PUBL_DOCUMENTO"), true);
    const bool todas = par.entidadeZeroTodas;
    // Only a column name chosen between two fixed texts goes into the SQL; the month itself is
    // still bound.
    const QString mes = par.documentosTituloPeloMesDoTitulo ? QStringLiteral("B.MES") : QStringLiteral("A.MES");
    definirConsulta(e, [todas, mes](TDmArqs& m, QVariantList& p) -> QString {
        const QString daRodada = daEntidade(m, p, QStringLiteral("B.ENTIDADE"), todas);
        p << anoTexto(m) << mesDocumentos(m);
        // The .arg call applies just to the last literal, before the pieces are joined, so a
        // percent sign elsewhere in the text is not touched.
        return QStringLiteral("SELECT B.ENTIDADE AS EMPRESA, B.NUMTITULO, B.TIPOTITULO, A.TIPODOC, A.DATADOC, A.NOMEARQ, "
                              "A.CODIGO, A.ID_FX_ARQUIVO FROM ZOVEV_RPPS_TITULO_DOC A "
                              "INNER JOIN ZOVEV_RPPS_TITULO B ON B.CODIGO = A.CODIGOTITULO AND B.DB = A.DB "
                              "WHERE ") + daRodada + QStringLiteral(" AND B.ANO = ? AND %1 = ?").arg(mes)
               + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY B.NUMTITULO, A.DATADOC, A.CODIGO");
    });
    // The code is that of the document's row, and the width 25 is that of TPUBSDOC_NomeArqPDF.
    comDocumentos(e,
                  {QStringLiteral("ZOVEV_RPPS_TITULO_DOC"), "NOMEARQ", "NUMTITULO",
                   QStringLiteral("API. Não retornou o pdf do doc n.º "), QStringLiteral(" Doc n.º "), 25},
                  [](TDmArqs& m, DataPacket& saida) {
                      const int r = saida.appendRow();
                      escreverChaveTitulo(m, saida, r);
                      Definir(saida, r, "TDD_Codigo", I(m, "TIPODOC"));
                      Definir(saida, r, "TPUBSDOC_Data", D(texto(m, "DATADOC")));
                      Definir(saida, r, "TPUBSDOC_NomeArqPDF", texto(m, "NOMEARQ"));
                  });
    return e;
}

// The operations on the bonds, one record each. Unlike in the document file, both the exercise and
// the month come from the same record, the operation or the bond.
TEscritorTabela escritorTitulosMovimentacao(const TParametrosPrevidencia& par)
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_TITULOS_PUBL_MOVIMENTACAO"), true);
    const bool todas = par.entidadeZeroTodas;
    // The alias stands for both columns: "%1" appears twice in the condition, and one .arg
    // replaces both, giving "A.ANO = ? AND A.MES = ?" or the same with B.
    const QString periodo = par.movimentacaoTituloPeloMesDoTitulo ? QStringLiteral("B") : QStringLiteral("A");
    definirConsulta(e, [todas, periodo](TDmArqs& m, QVariantList& p) -> QString {
        const QString daRodada = daEntidade(m, p, QStringLiteral("B.ENTIDADE"), todas);
        p << anoTexto(m) << mesTexto(m);
        return QStringLiteral("SELECT B.ENTIDADE AS EMPRESA, B.NUMTITULO, B.TIPOTITULO, A.NUMAUT, A.TIPOOPE, A.DATAOPE, "
                              "A.FORMAREA, A.NUMNOTA, A.PRECOUNITARIO, A.PRECOREFERENCIA, A.QTD, A.TAXAJURO, A.VALORTOTAL "
                              "FROM ZOVEV_RPPS_TITULO_MOV A "
                              "INNER JOIN ZOVEV_RPPS_TITULO B ON B.CODIGO = A.CODIGOTITULO AND B.DB = A.DB "
                              "WHERE ") + daRodada + QStringLiteral(" AND %1.ANO = ? AND %1.MES = ?").arg(periodo)
               + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY A.DATAOPE, B.NUMTITULO, A.CODIGO");
    });
    // Each kind of operation carries its own fields; the others stay empty.
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        const QString t = texto(m, "TIPOOPE").trimmed();
        // The groups overlap by type. Type 1 sends price and quantity; type 3 adds the note's
        // number; type 2 adds to that the form, the market price and the rate; type 4 sends the
        // total alone. A new type needs a place in these three flags, or it goes with none of
        // these fields.
        const bool compraVenda = t == QLatin1String("1") || t == QLatin1String("2") || t == QLatin1String("3");
        const bool negociada = t == QLatin1String("2");
        const bool comNota = negociada || t == QLatin1String("3");
        // Types 1 and 4 send the authorisation without its number, keeping the year: "00123/2026"
        // has the year from position 6 on and becomes "00000/2026". This relies on the number
        // being stored with five digits and a bar.
        const QString apr = (t == QLatin1String("1") || t == QLatin1String("4"))
                                ? QString(QStringLiteral("00000/") + texto(m, "NUMAUT").mid(6, 4))
                                : texto(m, "NUMAUT");
        const int r = saida.appendRow();
        escreverChaveTitulo(m, saida, r);
        Definir(saida, r, "TPARES_NumAPR", apr);
        // The type was trimmed above for the comparisons, and the same text is checked as an
        // integer here, so the field agrees with the choices made from it.
        Definir(saida, r, "TPARES_TipoOperacao", inteiro(m, t, "TIPOOPE"));
        // The date's text as the column gives it, not the date format: an operation
        // without date goes without one (never "00/00/0000").
        Definir(saida, r, "TPARES_DataOperacao", texto(m, "DATAOPE").left(10));
        // An empty QVariant leaves the field without a value. Calling I() for all the types would
        // send "0" where the column is empty, and would register findings for fields the operation
        // does not have.
        Definir(saida, r, "TPARES_FormaRealizacaoOperacao", negociada ? I(m, "FORMAREA") : QVariant());
        Definir(saida, r, "TPARES_NumNotaNegociacaoTitulo", comNota ? QVariant(texto(m, "NUMNOTA")) : QVariant());
        // Both sides of the choice have to be a QVariant, hence the explicit conversion of the
        // text.
        Definir(saida, r, "TPARES_PUOperacao", compraVenda ? QVariant(precoUnitario(m, "PRECOUNITARIO")) : QVariant());
        Definir(saida, r, "TPARES_PUReferenciaMercado", negociada ? QVariant(V(texto(m, "PRECOREFERENCIA"))) : QVariant());
        Definir(saida, r, "TPARES_Quantidade", compraVenda ? I(m, "QTD") : QVariant());
        Definir(saida, r, "TPARES_TaxaJurosOperacao", negociada ? QVariant(V(texto(m, "TAXAJURO"))) : QVariant());
        // The total is sent for type 4 alone, the one type that has neither price nor quantity.
        Definir(saida, r, "TPARES_ValorTotalOperacao", t == QLatin1String("4") ? QVariant(V(texto(m, "VALORTOTAL"))) : QVariant());
    };
    return e;
}

// ---- administration -----------------------------------------------------------

TEscritorTabela escritorDespesasAdministrativas(const TParametrosPrevidencia& par)
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_DESPESAS_ADMINISTRATIVAS"), true);
    // Chosen before the test further down, which looks for the PDF's field in this very layout.
    e.campos = LayoutPrevidencia(e.tag, par);
    const bool todas = par.entidadeZeroTodas;
    definirConsulta(e, [todas](TDmArqs& m, QVariantList& p) -> QString {
        const QString daRodada = daEntidade(m, p, QStringLiteral("A.EMPRESA"), todas);
        p << anoNumero(m);
        // The primary key is selected as CODIGO because exportarDocumento reads the key's value
        // from a column of that name. It is also position 2 in the order, which settles expenses
        // of equal month and base.
        QString sql = QStringLiteral("SELECT A.EMPRESA, A.PK_ZOVEV_RPPS_DESPESAS_ADM AS CODIGO, A.BASE_CALCULO, A.EXERCICIO, "
                                     "A.VALOR, A.MES, A.TAXAADM, A.NOMEARQ, A.ID_FX_ARQUIVO FROM ZOVEV_RPPS_DESPESAS_ADM A "
                                     "WHERE ") + daRodada + QStringLiteral(" AND A.EXERCICIO = ?");
        // The monthly load sends the month's expenses; the initial load the exercise's.
        if (m.TipoArq_ == TiposCarga::CargaMensal) {
            // The text and the value are added together, so the list matches the question marks in
            // both types of load.
            sql += QStringLiteral(" AND A.MES = ?");
            p << mesNumero(m);
        }
        return sql + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY A.MES, A.BASE_CALCULO, 2");
    });
    // The fee is a floating value: its shortest text, with a point whatever the locale.
    const auto registro = [](TDmArqs& m, DataPacket& saida) {
        // Nothing from the function around it is captured, so the same object can be the row
        // function directly or be handed to comDocumentos.
        const int r = saida.appendRow();
        Definir(saida, r, "BCDA_CODIGO", I(m, "BASE_CALCULO"));
        Definir(saida, r, "DA_EXERCICIO", texto(m, "EXERCICIO"));
        Definir(saida, r, "DA_VALOR", V(texto(m, "VALOR")));
        // The month, the rate and the PDF's name may be missing from a year's layout. In the
        // initial load the month tells apart the expenses of the different months.
        DefinirSeHouver(saida, r, "DA_MESCOMPETENCIA", texto(m, "MES"));
        DefinirSeHouver(saida, r, "DA_PercentualTaxaAdministracao", texto(m, "TAXAADM"));
        DefinirSeHouver(saida, r, "DA_NomeArqPDF", texto(m, "NOMEARQ"));
    };
    // A layout that names no PDF exports none.
    if (par.despesasSemAnexo || !TemCampo(e.campos, QStringLiteral("DA_NomeArqPDF")))
        e.mapear = registro;
    else
        comDocumentos(e,
                      {QStringLiteral("ZOVEV_RPPS_DESPESAS_ADM"), "NOMEARQ", "BASE_CALCULO",
                       QStringLiteral("API. Não retornou o pdf do codigo n.º "), QStringLiteral(" Codigo n.º "), 19,
                       QStringLiteral("PK_ZOVEV_RPPS_DESPESAS_ADM")},
                      registro);
    return e;
}

// The limits of the administration fee and the law that sets them. There is no condition on the
// exercise, so each run sends all the limits of the partition. The inner join with ZOVEV_LEI
// leaves out a limit without a law.
TEscritorTabela escritorLimiteTaxa()
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_LIMITE_TAXA_ADMINISTRACAO"), false);
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        QString sql = QStringLiteral("SELECT A.LTA_EXERCICIO, A.TBTA_CODIGO, A.PTA_CODIGO, L.LEI_NUMERO, L.LEI_ANO, "
                                     "A.LTA_PERCENTUALTAXAPREVISTA, A.LTA_VALORBASEDECALCULO, "
                                     "A.LTA_VALORRESERVASCONSTITUIDAS FROM ZOVEV_RPPS_LIM_TAXA_ADM A "
                                     "INNER JOIN ZOVEV_LEI L ON L.PK_ZOVEV_LEI = A.FK_ZOVEV_LEI WHERE ");
        // The fund's condition opens the WHERE because the partition filter that follows brings
        // its own AND.
        sql += somenteFundo(m, p);
        return sql + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY A.LTA_EXERCICIO, A.PK_ZOVEV_RPPS_LIM_TAXA_ADM");
    });
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        // The law's number is not joined by lei() as in the other files: VerificarLei provides it.
        // It is kept on the module and read a few lines below, so nothing in between may check
        // another law.
        m.VarLeiNumero =
            m.VerificarLei(QStringLiteral("LEI"), texto(m, "LEI_NUMERO"), texto(m, "LEI_ANO"), QString(), QString(), true);
        const int r = saida.appendRow();
        Definir(saida, r, "LTA_Exercicio", texto(m, "LTA_EXERCICIO"));
        Definir(saida, r, "TBTA_Codigo", I(m, "TBTA_CODIGO"));
        Definir(saida, r, "PTA_Codigo", I(m, "PTA_CODIGO"));
        Definir(saida, r, "LEI_Numero", m.VarLeiNumero);
        Definir(saida, r, "LTA_PercentualTaxaPrevista", V(texto(m, "LTA_PERCENTUALTAXAPREVISTA")));
        Definir(saida, r, "LTA_ValorBaseDeCalculo", V(texto(m, "LTA_VALORBASEDECALCULO")));
        Definir(saida, r, "LTA_ValorReservasConstituidas", V(texto(m, "LTA_VALORRESERVASCONSTITUIDAS")));
    };
    return e;
}

// The yearly totals of the payroll by group of servants, the basis for the administration fee. The
// rows carry no entity of their own; the fund condition alone decides whether the run sends them.
TEscritorTabela escritorFolha()
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_RN122020_DA_FOLHAPAGAMENTO"), false);
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        // The payroll is that of the exercise before the run's: a run of 2026 binds "2025", as
        // text, and the record shows 2025 as its reference.
        p << QString::number(anoNumero(m) - 1);
        QString sql = QStringLiteral("SELECT A.EXERCICIO, A.DAFP_VALORSERVIDORESESTADUAIS, A.DAFP_VALORSERVIDORESPREFEITURA, "
                                     "A.DAFP_VALORSERVIDORESCAMARA, A.DAFP_VALORSERVIDORESRPPSATIVOS, "
                                     "A.DAFP_VALORDEMAISSERVIDORES, A.DAFP_VALORAPOSENTAREFORMAPENSAO "
                                     "FROM ZOVEV_FOLHAPAGAMENTO A WHERE A.EXERCICIO = ?")
                      + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" AND ");
        sql += somenteFundo(m, p);
        return sql + QStringLiteral(" ORDER BY A.PK_ZOVEV_FOLHAPAGAMENTO");
    });
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        const int r = saida.appendRow();
        Definir(saida, r, "DAFP_ExercicioReferencia", texto(m, "EXERCICIO"));
        Definir(saida, r, "DAFP_ValorServidoresEstaduais", V(texto(m, "DAFP_VALORSERVIDORESESTADUAIS")));
        Definir(saida, r, "DAFP_ValorServidoresPrefeitura", V(texto(m, "DAFP_VALORSERVIDORESPREFEITURA")));
        Definir(saida, r, "DAFP_ValorServidoresCamara", V(texto(m, "DAFP_VALORSERVIDORESCAMARA")));
        Definir(saida, r, "DAFP_ValorServidoresRPPSAtivos", V(texto(m, "DAFP_VALORSERVIDORESRPPSATIVOS")));
        Definir(saida, r, "DAFP_ValorDemaisServidores", V(texto(m, "DAFP_VALORDEMAISSERVIDORES")));
        Definir(saida, r, "DAFP_ValorAposentaReformaPensao", V(texto(m, "DAFP_VALORAPOSENTAREFORMAPENSAO")));
    };
    return e;
}

// ---- instalment agreements, periodic contributions, actuarial result -------------

TEscritorTabela escritorParcelamento()
{
    // The agreements that start in the run's month, of every entity, sent by the fund. It does not
    // use comDocumentos, since that would read the file service's id and add the notice at the
    // end.
    TEscritorTabela e = novo(QStringLiteral("RPPS_PARCELAMENTO"), true);
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        // Without DISTINCT, because each row has its own primary key. The key is selected as
        // CODIGO for the PDF's lookup and closes the order as position 1.
        return doFundoNoMes(m, p,
                            QStringLiteral("A.PK_ZOVEV_RPPS_PARC AS CODIGO, A.EMPRESA, ")
                                + ug(QStringLiteral("B"), QStringLiteral("A"))
                                + QStringLiteral(" AS UG_CODIGO, A.LEI_NUMERO, A.LEI_ANO, A.PARC_NUMERO, A.PARC_DATAINICIO, "
                                                 "A.PARC_DATAFIM, A.PARC_VALPRINCIPALDEVIDO, A.PARC_VALENCARGOSDEVIDO, "
                                                 "A.PARC_TOTALDEVIDO, A.PARC_QTDEPARCELAS, A.NOMEARQ"),
                            QStringLiteral("ZOVEV_RPPS_PARC"), QStringLiteral("PARC_DATAINICIO"),
                            QStringLiteral("A.PARC_DATAINICIO, A.LEI_ANO, A.LEI_NUMERO, A.PARC_NUMERO, 1"));
    });
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        const int r = saida.appendRow();
        escreverChaveParcelamento(m, saida, r);
        Definir(saida, r, "PARC_DataInicio", D(texto(m, "PARC_DATAINICIO")));
        Definir(saida, r, "PARC_DataFim", D(texto(m, "PARC_DATAFIM")));
        Definir(saida, r, "PARC_ValPrincipalDevido", V(texto(m, "PARC_VALPRINCIPALDEVIDO")));
        Definir(saida, r, "PARC_ValEncargosDevido", V(texto(m, "PARC_VALENCARGOSDEVIDO")));
        Definir(saida, r, "PARC_TotalDevido", V(texto(m, "PARC_TOTALDEVIDO")));
        Definir(saida, r, "PARC_QtdeParcelas", I(m, "PARC_QTDEPARCELAS"));
        Definir(saida, r, "PARC_NomeArqPDF", texto(m, "NOMEARQ"));
        // The agreement's PDF is kept only in the database (the file service is not asked).
        TAnexo a;
        // The exported file takes the name sent in the record above, and the limit of 21 is the
        // width of that field.
        a.nomeArquivo = texto(m, "NOMEARQ");
        a.tamanhoMaximo = 21;
        a.tabela = QStringLiteral("ZOVEV_RPPS_PARC");
        a.condicaoChave = QStringLiteral("PK_ZOVEV_RPPS_PARC = ?");
        a.chave = {m.CdsGeral.Valor(QStringLiteral("CODIGO"))};
        a.codigoErro = QStringLiteral("RPPS_PARCELAMENTO.00001");
        a.titulo = QStringLiteral("RPPS_PARCELAMENTO");
        // Ends the error text with the agreement's number as stored, which is how the user finds
        // it: " Parcelamento n.º 12".
        a.sufixo = QStringLiteral(" Parcelamento n.º ") + texto(m, "PARC_NUMERO");
        ExportarAnexo(m, a);
    };
    return e;
}

// Reads the same table as the agreements, but by the date of annulment. An agreement begun in
// January and annulled in June is in January's file of agreements and in June's file of
// annulments.
TEscritorTabela escritorParcelamentoAnulacao(const TParametrosPrevidencia& par)
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_PARCELAMENTO_ANULACAO"), false);
    e.campos = LayoutPrevidencia(e.tag, par);
    // The fund sends the annulments of every entity's agreements.
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        // The positions order by unit, annulment date, law year, law number and agreement number.
        // They count from the unit code, since DISTINCT is no column.
        return doFundoNoMes(m, p,
                            QStringLiteral("DISTINCT ") + ug(QStringLiteral("B"), QStringLiteral("A"))
                                + QStringLiteral(" AS UG_CODIGO, A.LEI_NUMERO, A.LEI_ANO, A.PARC_NUMERO, A.DATAANULACAO, "
                                                 "A.VALORANULACAO, A.LEI_NUMERO_PARC, A.LEI_ANO_PARC, A.PARC_NUMERO_PARC, "
                                                 "A.MOTIVOANULACAO"),
                            QStringLiteral("ZOVEV_RPPS_PARC"), QStringLiteral("DATAANULACAO"),
                            QStringLiteral("1, 5, 3, 2, 4"));
    });
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        const int r = saida.appendRow();
        escreverChaveParcelamento(m, saida, r);
        Definir(saida, r, "PARCA_Data", D(texto(m, "DATAANULACAO")));
        Definir(saida, r, "PARCA_Motivo", texto(m, "MOTIVOANULACAO"));
        // The amount and the replacing agreement, which an older layout lacks.
        DefinirSeHouver(saida, r, "PARCA_Valor", V(texto(m, "VALORANULACAO")));
        DefinirSeHouver(saida, r, "Lei_Numero_Parcelamento", [&m] { return lei(m, "LEI_NUMERO_PARC", "LEI_ANO_PARC"); });
        DefinirSeHouver(saida, r, "PARC_Numero_Parcelamento", texto(m, "PARC_NUMERO_PARC"));
    };
    return e;
}

// The instalments paid in the month, with what was due and what was paid side by side. The month
// is that of the payment, so an instalment not yet paid, with no date, is not sent.
TEscritorTabela escritorParcelamentoMovimentacao()
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_PARCELAMENTO_MOVIMENTACAO"), false);
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        // DISTINCT compares all the selected columns, so two rows alike in every amount and date
        // are one payment. The order is unit, law year, law number, agreement, instalment and
        // date.
        return doFundoNoMes(m, p,
                            QStringLiteral("DISTINCT ") + ug(QStringLiteral("B"), QStringLiteral("A"))
                                + QStringLiteral(" AS UG_CODIGO, A.LEI_NUMERO, A.LEI_ANO, A.PARC_NUMERO, A.NUMPARCELA, "
                                                 "A.DATAPAGAMENTO, A.VALPARCELADEVIDA, A.VALATUALIZACAODEVIDA, "
                                                 "A.VALMULTAJUROSDEVIDO, A.VALPAGO, A.VALATUALIZACAOPAGO, A.VALMULTAJUROSPAGO"),
                            QStringLiteral("ZOVEV_RPPS_PARC_MOV"), QStringLiteral("DATAPAGAMENTO"),
                            QStringLiteral("1, 3, 2, 4, 5, 6"));
    });
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        const int r = saida.appendRow();
        escreverChaveParcelamento(m, saida, r);
        Definir(saida, r, "PARCMOV_NumParcela", I(m, "NUMPARCELA"));
        Definir(saida, r, "PARCMOV_DataPagamento", D(texto(m, "DATAPAGAMENTO")));
        Definir(saida, r, "PARCMOV_ValParcelaDevida", V(texto(m, "VALPARCELADEVIDA")));
        Definir(saida, r, "PARCMOV_ValAtualizacaoDevida", V(texto(m, "VALATUALIZACAODEVIDA")));
        Definir(saida, r, "PARCMOV_ValMultaJurosDevido", V(texto(m, "VALMULTAJUROSDEVIDO")));
        Definir(saida, r, "PARCMOV_ValPago", V(texto(m, "VALPAGO")));
        Definir(saida, r, "PARCMOV_ValAtualizacaoPago", V(texto(m, "VALATUALIZACAOPAGO")));
        Definir(saida, r, "PARCMOV_ValMultaJurosPago", V(texto(m, "VALMULTAJUROSPAGO")));
    };
    return e;
}

// The periodic contributions inscribed, each under its own exercise and month. A normal run takes
// the run's month; with the parameter set, the initial load takes the earlier exercises instead.
TEscritorTabela escritorAporteInscricao(const TParametrosPrevidencia& par)
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_APORTE_PERIODICO_INSCRIC"), true);
    const bool anteriores = par.aporteInicialExerciciosAnteriores;
    definirConsulta(e, [anteriores](TDmArqs& m, QVariantList& p) -> QString {
        // A run for every entity ("0") sends each entity's contributions.
        QString sql = QStringLiteral("SELECT A.EMPRESA, A.EXERCICIO, A.MES, A.TIPO_APORTE, A.VALOR FROM ZOVEV_RPPS_APORTE A "
                                     "WHERE ")
                      + daEntidade(m, p, QStringLiteral("A.EMPRESA"), true) + QStringLiteral(" AND ");
        // Bound before the choice because both branches begin with the exercise; the month is
        // added in the branch that asks for it. For entity 0 nothing was bound before this value.
        p << anoTexto(m);
        // The initial load: what the earlier exercises inscribed.
        if (anteriores && m.TipoArq_ == TiposCarga::CargaInicial) {
            // Both sides are texts, and years of four digits sort as texts in the same order as
            // numbers: "2025" comes before "2026".
            sql += QStringLiteral("A.EXERCICIO < ?");
        } else {
            sql += QStringLiteral("A.EXERCICIO = ? AND A.MES = ?");
            p << mesTexto(m);
        }
        return sql + m.FiltraDB(QStringLiteral("A"))
               + QStringLiteral(" ORDER BY A.EXERCICIO, A.MES, A.TIPO_APORTE, A.PK_ZOVEV_RPPS_APORTE");
    });
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        const int r = saida.appendRow();
        escreverChaveAporte(m, saida, r);
        Definir(saida, r, "RAPI_Valor", V(texto(m, "VALOR")));
    };
    return e;
}

// The payments of the periodic contributions, chosen by the date of payment. The key in the record
// is still that of the contribution: one of December paid in January is sent in January under
// month 12.
TEscritorTabela escritorAportePagamento()
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_APORTE_PERIODICO_PGTO"), true);
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        // A run for every entity ("0") sends each entity's payments.
        const QString daRodada = daEntidade(m, p, QStringLiteral("A.EMPRESA"), true);
        return QStringLiteral("SELECT A.EMPRESA, A.EXERCICIO, A.MES, A.TIPO_APORTE, A.DATAPAGAMENTO, A.VALOR "
                              "FROM ZOVEV_RPPS_APORTE_PAGO A WHERE ")
               + daRodada + QStringLiteral(" AND ") + noMes(QStringLiteral("A.DATAPAGAMENTO"), mesNumero(m), m, p) + m.FiltraDB(QStringLiteral("A"))
               + QStringLiteral(" ORDER BY A.DATAPAGAMENTO, A.TIPO_APORTE, A.PK_ZOVEV_RPPS_APORTE_PAGO");
    });
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        const int r = saida.appendRow();
        escreverChaveAporte(m, saida, r);
        Definir(saida, r, "RAPP_Data", D(texto(m, "DATAPAGAMENTO")));
        Definir(saida, r, "RAPP_Valor", V(texto(m, "VALOR")));
    };
    return e;
}

// The columns of one of the four documents that share a row of the actuarial result, and the code
// of its error.
struct TDocumentoAtuarial {
    // Column of the file's name.
    const char* nome;
    // Column of the BLOB. It has to be given because the four documents are in the same table
    // under the same key.
    const char* blob;
    // Column of the document's id in the file service, one per document.
    const char* id;
    // Code of the error, so that the user can tell which of the four documents failed.
    const char* codigo;
};

// The order matters: a document's place gives the number in the name made for a file without one.
// The loop in the row function goes up to 4, so a fifth entry needs both that limit and the
// multiplier in the name changed.
const TDocumentoAtuarial DocumentosAtuariais[] = {
    {"NOMEARQPDFAVALIACAO", "ARQDIGITAL_AVAL", "ID_FX_ARQUIVO_AVAL", "RESULTADO_ATUARIAL.00001"},
    {"NOMEARQPDFNOTATECNICA", "ARQDIGITAL_TECN", "ID_FX_ARQUIVO_TECN", "RESULTADO_ATUARIAL.00002"},
    {"NOMEARQPDFCUSTEIO", "ARQDIGITAL_CUST", "ID_FX_ARQUIVO_CUST", "RESULTADO_ATUARIAL.00003"},
    {"NOMEARQPDFATUARIAL", "ARQDIGITAL_ATUA", "ID_FX_ARQUIVO_ATUA", "RESULTADO_ATUARIAL.00004"},
};

// One record with the result of the actuarial study and up to four PDFs from the same row. The
// documents are exported in a loop of their own, because comDocumentos handles one PDF per record.
TEscritorTabela escritorResultadoAtuarial()
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_RESULTADO_ATUARIAL"), true);
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        // The entity is bound twice in this query: here for the record's own entity, and again by
        // somenteFundo at the end. A run for entity 0 gets no rows.
        p << entidade(m) << anoTexto(m) << mesTexto(m);
        QString sql = QStringLiteral("SELECT A.PK_ZOVEV_RPPS_RESULTADO_ATUARIA AS CODIGO, A.EMPRESA, A.EXERCICIO, "
                                     "A.MESREFERENCIA, A.VALOREXERCICIO, A.VALOREXERCICIOANT_01, A.VALOREXERCICIOANT_02, "
                                     "A.NOMEARQPDFAVALIACAO, A.NOMEARQPDFNOTATECNICA, A.NOMEARQPDFCUSTEIO, "
                                     "A.NOMEARQPDFATUARIAL, A.ID_FX_ARQUIVO_AVAL, A.ID_FX_ARQUIVO_TECN, "
                                     "A.ID_FX_ARQUIVO_CUST, A.ID_FX_ARQUIVO_ATUA FROM ZOVEV_RPPS_RESULTADO_ATUARIAL A "
                                     "WHERE A.EMPRESA = ? AND A.EXERCICIO = ? AND A.MESREFERENCIA = ?")
                      + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" AND ");
        sql += somenteFundo(m, p);
        return sql + QStringLiteral(" ORDER BY 1");
    });
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        const int r = saida.appendRow();
        Definir(saida, r, "RATUA_Exercicio", texto(m, "EXERCICIO"));
        Definir(saida, r, "RATUA_MesReferencia", texto(m, "MESREFERENCIA"));
        Definir(saida, r, "RATUA_ValorExercicio", V(texto(m, "VALOREXERCICIO")));
        Definir(saida, r, "RATUA_ValorExercicioAnt_01", V(texto(m, "VALOREXERCICIOANT_01")));
        Definir(saida, r, "RATUA_ValorExercicioAnt_02", V(texto(m, "VALOREXERCICIOANT_02")));
        Definir(saida, r, "RATUA_NomeArqPDFAvaliacao", texto(m, "NOMEARQPDFAVALIACAO"));
        Definir(saida, r, "RATUA_NomeArqPDFNotaTecnica", texto(m, "NOMEARQPDFNOTATECNICA"));
        // The layout puts this document before the costing one, and DocumentosAtuariais lists them
        // the other way round; the pairing goes by the column's name, not by position.
        Definir(saida, r, "RATUA_NomeArqPDFAvaliacaoAtuarial", texto(m, "NOMEARQPDFATUARIAL"));
        Definir(saida, r, "RATUA_NomeArqPDFViabilidadeCusteio", texto(m, "NOMEARQPDFCUSTEIO"));
        // Names the record in the messages of the four documents, as "2026/03".
        const QString periodo = texto(m, "EXERCICIO") + QLatin1Char('/') + texto(m, "MESREFERENCIA");
        for (int k = 0; k < 4; ++k) {
            const TDocumentoAtuarial& d = DocumentosAtuariais[k];
            TAnexo a;
            // Trimmed, so that a name of blanks counts as none and gets one made below.
            a.nomeArquivo = texto(m, d.nome).trimmed();
            // A document without a name gets one of its own: the row's four documents
            // numbered apart, so that none overwrites another.
            if (a.nomeArquivo.isEmpty())
                a.nomeArquivo = QStringLiteral("RATUA_") + m.Ano_.trimmed() + mesTexto(m) + QLatin1Char('_')
                                + ZerosAEsquerdaNumero(5, qint64(m.CdsGeral.RecNo() - 1) * 4 + k + 1)
                                + QStringLiteral(".PDF");
            // A made name is exactly this long. For the second document of the second record in
            // March of 2026 the number is (2 - 1) * 4 + 1 + 1 = 6, which gives
            // "RATUA_202603_00006.PDF", 22 characters. Records start at 1, so the first has 1 to 4
            // and the second 5 to 8.
            a.tamanhoMaximo = 22;
            a.tabela = QStringLiteral("ZOVEV_RPPS_RESULTADO_ATUARIAL");
            a.colunaBlob = QString::fromLatin1(d.blob);
            a.condicaoChave = QStringLiteral("PK_ZOVEV_RPPS_RESULTADO_ATUARIA = ?");
            a.chave = {m.CdsGeral.Valor(QStringLiteral("CODIGO"))};
            a.idArquivo = m.CdsGeral.Valor(QString::fromLatin1(d.id));
            // The code changes with the document while the title below stays the same, so the four
            // errors appear under one title but can be told apart.
            a.codigoErro = QString::fromLatin1(d.codigo);
            a.titulo = QStringLiteral("Resultado Atuarial");
            a.textoSemArquivo = QStringLiteral("API. Não retornou o pdf do Resultado Atuarial: ") + periodo;
            a.sufixo = QStringLiteral(" Resultado Atuarial ") + periodo;
            ExportarAnexo(m, a);
        }
    };
    return e;
}

using TFabrica = TEscritorTabela (*)(const TParametrosPrevidencia&);

// A writer the layouts agree on.
template <TEscritorTabela (*F)()>
TEscritorTabela comum(const TParametrosPrevidencia&)
{
    // Gives a factory without parameters the signature that the table expects. The factory is a
    // template argument, so each one yields a plain function whose address fits TFabrica, with no
    // state to carry.
    return F();
}

// The files that have data, in the order in which they are listed and registered; a list is used
// because a hash would not keep that order. Each tag must be the one its factory passes to novo(),
// or the file would be asked for under one name and written under another.
const QList<QPair<QString, TFabrica>>& fabricas()
{
    static const QList<QPair<QString, TFabrica>> f = {
        {QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO"), &escritorDevido},
        {QStringLiteral("RPPS_CONTRIB_PREVID_ATUAL_MULT"), &escritorAtualMulta},
        {QStringLiteral("RPPS_CONTRIB_PREVID_DEVID_ANUL"), &escritorAnulacaoDevido},
        {QStringLiteral("RPPS_CONTRIB_PREVID_PAGO"), &escritorPago},
        {QStringLiteral("RPPS_INVESTIMENTO"), &escritorInvestimento},
        {QStringLiteral("RPPS_INVESTIMENTO_DOCUMENTO"), &escritorInvestimentoDocumento},
        {QStringLiteral("RPPS_INVESTIMENTO_RENTABTOTAL"), &escritorRentabilidadeTotal},
        {QStringLiteral("RPPS_POLITICA_ANUAL_INVEST"), &escritorPolitica},
        {QStringLiteral("RPPS_TITULOS_PUBLICOS"), &escritorTitulos},
        {QStringLiteral("RPPS_TITULOS_PUBL_DOCUMENTO"), &escritorTitulosDocumento},
        {QStringLiteral("RPPS_TITULOS_PUBL_MOVIMENTACAO"), &escritorTitulosMovimentacao},
        {QStringLiteral("RPPS_DESPESAS_ADMINISTRATIVAS"), &escritorDespesasAdministrativas},
        {QStringLiteral("RPPS_LIMITE_TAXA_ADMINISTRACAO"), &comum<&escritorLimiteTaxa>},
        {QStringLiteral("RPPS_RN122020_DA_FOLHAPAGAMENTO"), &comum<&escritorFolha>},
        {QStringLiteral("RPPS_INVESTIMENTO_MOVIMENTACAO"), &escritorInvestimentoMovimentacao},
        {QStringLiteral("RPPS_INVESTIMENTO_RENTABILIDAD"), &escritorRentabilidade},
        {QStringLiteral("RPPS_TITULOS_PUBL_CUSTODIANTE"), &escritorCustodiante},
        {QStringLiteral("RPPS_RESPONSAVEL_INVESTIMENTO"), &escritorResponsavel},
        {QStringLiteral("RPPS_REL_AVALIACAO_INVEST"), &escritorAvaliacao},
        {QStringLiteral("RPPS_RESERVAS_CONSTITUIDAS"), &escritorReservas},
        {QStringLiteral("RPPS_PARCELAMENTO"), &comum<&escritorParcelamento>},
        {QStringLiteral("RPPS_PARCELAMENTO_ANULACAO"), &escritorParcelamentoAnulacao},
        {QStringLiteral("RPPS_PARCELAMENTO_MOVIMENTACAO"), &comum<&escritorParcelamentoMovimentacao>},
        {QStringLiteral("RPPS_APORTE_PERIODICO_INSCRIC"), &escritorAporteInscricao},
        {QStringLiteral("RPPS_APORTE_PERIODICO_PGTO"), &comum<&escritorAportePagamento>},
        {QStringLiteral("RPPS_RESULTADO_ATUARIAL"), &comum<&escritorResultadoAtuarial>},
    };
    return f;
}

// The one-file periodic contributions: the layout is the court's, but nothing
// keeps its data, so the file goes without rows (written only when the run asks
// for files without rows).
void gerarAporteUnico(TDmArqs& m)
{
    // Has the signature the registry calls, and so is registered directly. There is no
    // TEscritorTabela behind it, which is why the tag is not in fabricas().
    GerarArquivoSemRegistros(m, TagAporteUnico, LayoutPrevidencia(TagAporteUnico));
}

} // namespace

// All the tags of the family: those with a writer in their table's order and, last, the one-file
// periodic contributions, which have to be added by hand.
QStringList ArquivosPrevidencia()
{
    QStringList tags;
    for (const auto& f : fabricas())
        tags << f.first;
    return tags << TagAporteUnico;
}

// The base layout of a tag, by reference to the shared table. It does not know the year; the
// version with the parameters does.
const QList<PacketField>& LayoutPrevidencia(const QString& tag)
{
    // An unknown tag gets this empty list instead of an error. It is static so that the reference
    // returned for it stays valid too.
    static const QList<PacketField> nenhum;
    const auto it = layouts().constFind(tag);
    return it == layouts().constEnd() ? nenhum : *it;
}

// The variant for the years that name the update month among the contribution's fields. The old
// field was right after CPD_MesCompetencia and the new one goes in the same place, so the order
// and the width stay and just the name changes.
QList<PacketField> LayoutAtualizacaoMultaMesDaContribuicao()
{
    return TDerivacaoLeiaute(LayoutPrevidencia(QStringLiteral("RPPS_CONTRIB_PREVID_ATUAL_MULT")))
        .Remover(QString::fromLatin1(CampoMesAtualizacao))
        .InserirApos(QStringLiteral("CPD_MesCompetencia"), {CampoTexto(CampoMesAtualizacaoContribuicao, 2)});
}

// The layout a year uses: its own when the parameters bring one, else the base. Returned by value,
// since the list may belong to parameters that do not outlive the caller.
QList<PacketField> LayoutPrevidencia(const QString& tag, const TParametrosPrevidencia& parametros)
{
    // The six files whose layout can change with the year. Their writers are the ones that replace
    // novo()'s layout by calling this version; a seventh needs both the line here and that call.
    // Pointers avoid copying the lists just to compare tags.
    const std::pair<const char*, const QList<PacketField>*> doAno[] = {
        {"RPPS_CONTRIB_PREVID_ATUAL_MULT", &parametros.layoutAtualizacaoMulta},
        {"RPPS_CONTRIB_PREVID_DEVIDO", &parametros.layoutDevido},
        {"RPPS_CONTRIB_PREVID_DEVID_ANUL", &parametros.layoutAnulacaoDevido},
        {"RPPS_CONTRIB_PREVID_PAGO", &parametros.layoutPago},
        {"RPPS_DESPESAS_ADMINISTRATIVAS", &parametros.layoutDespesasAdministrativas},
        {"RPPS_PARCELAMENTO_ANULACAO", &parametros.layoutParcelamentoAnulacao},
    };
    for (const auto& [arquivo, layout] : doAno)
        if (tag == QLatin1String(arquivo) && !layout->isEmpty())
            return *layout;
    // An empty list in the parameters means that the year has no layout of its own, not that the
    // file has no fields.
    return LayoutPrevidencia(tag);
}

// The writer of one file, built but not run. The module is accepted without being used: what
// depends on the run is read when the query function is called.
TEscritorTabela EscritorPrevidencia(const TDmArqs&, const QString& tag, const TParametrosPrevidencia& parametros)
{
    for (const auto& f : fabricas())
        if (f.first == tag)
            return f.second(parametros);
    // The one-file periodic contributions end up here too, although ArquivosPrevidencia lists
    // them, because they have no writer to return.
    throw ErroGeracao(QStringLiteral("O arquivo \"%1\" não pertence aos arquivos do RPPS.").arg(tag));
}

// Registers the family for one exercise. Call it once per year with that year's parameters, which
// is how the same factories serve different layouts.
void RegistrarEscritoresPrevidencia(TRegistroEscritores& registro, int ano, const TParametrosPrevidencia& parametros)
{
    for (const auto& f : fabricas()) {
        // The pointer and the parameters are copied into the function kept by the registry, since
        // it runs long after this call. The writer is built anew each time the file is generated,
        // so no state passes from one run to the next.
        const TFabrica fabrica = f.second;
        registro.Registrar(ano, f.first,
                           [fabrica, parametros](TDmArqs& m) { GerarArquivoTabela(m, fabrica(parametros)); });
    }
    // Apart from the loop because it has no factory; without this line the tag would be listed but
    // have nothing registered by this function.
    registro.Registrar(ano, TagAporteUnico, &gerarAporteUnico);
}
