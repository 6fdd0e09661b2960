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

using T = PacketFieldType;

PacketField txt(const char* nome, int largura)
{
    return {QString::fromLatin1(nome), T::String, largura};
}

PacketField num(const char* nome)
{
    return {QString::fromLatin1(nome), T::Integer};
}

// ---- findings -----------------------------------------------------------------
// The family's own findings; the PDF errors and the file-service notice of each
// file with attachments are "<file>.00001" (E) and "<file>.00002" (A), with the
// actuarial result's "RESULTADO_ATUARIAL.0000n" by document (exportaranexo.h).

const QString CodigoCodigoTce = QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO");
const QString CodigoConversao = QStringLiteral("CONVERSAO_CAMPO.00001");

const TTabelaAchados& achados()
{
    static const TTabelaAchados t = {
        {CodigoCodigoTce, QStringLiteral("Código TCE/MT"), QStringLiteral("A"),
         QStringLiteral("Indicar em Quelmar MT > Configurações > Entidades !")},
        {CodigoConversao, QStringLiteral("Valor inválido"), QStringLiteral("E"),
         QStringLiteral("Corrija o valor no cadastro do RPPS.")},
    };
    return t;
}

// ---- values -----------------------------------------------------------------

QString S(const TDmArqs& m, const char* coluna, int tamanho)
{
    return formatado(QStringLiteral("S"), texto(m, coluna), tamanho);
}

QString V(const TDmArqs& m, const char* coluna)
{
    return formatado(QStringLiteral("V"), texto(m, coluna), 2);
}

QString VNA10(const TDmArqs& m, const char* coluna)
{
    return formatado(QStringLiteral("VNA"), texto(m, coluna), 10);
}

QString D(const TDmArqs& m, const char* coluna)
{
    return formatado(QStringLiteral("D"), texto(m, coluna), 0);
}

// An integer field ("I": "0" when empty). A stored text that is no integer is
// the row's error and leaves the field empty, as the other files do.
QVariant inteiro(TDmArqs& m, const QString& valor, const char* coluna)
{
    const QString v = formatado(QStringLiteral("I"), valor.trimmed(), 0);
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    if (ok && n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
        return int(n);
    RegistrarAchado(m, achados(), CodigoConversao,
              QStringLiteral("O valor \"%1\" do campo %2 não é um número inteiro.").arg(valor, QString::fromLatin1(coluna)),
              m.CdsGeral.RecNo());
    return QVariant();
}

QVariant I(TDmArqs& m, const char* coluna)
{
    return inteiro(m, texto(m, coluna), coluna);
}

// Exercise and month of competence as the files write them ("2026", "03").
QString ano4(const TDmArqs& m, const char* coluna)
{
    return formatado(QStringLiteral("S"), ZerosAEsquerda(texto(m, coluna).trimmed(), 4), 4);
}

QString mes2(const TDmArqs& m, const char* coluna)
{
    return formatado(QStringLiteral("S"), ZerosAEsquerda(texto(m, coluna).trimmed(), 2), 2);
}

// A law as "NNNNN/AAAA" cut to the field's ten characters; no law, no value
// (a lone "00000/" would name a law that does not exist).
QString lei(const TDmArqs& m, const char* numero, const char* ano)
{
    const QString n = texto(m, numero).trimmed();
    const QString a = texto(m, ano).trimmed();
    if (n.isEmpty() && a.isEmpty())
        return QString();
    return formatado(QStringLiteral("S"), ZerosAEsquerda(n, 5) + QLatin1Char('/') + a, 10);
}

void linha(DataPacket& saida, const QVariantList& valores)
{
    const int r = saida.appendRow();
    for (int i = 0; i < valores.size(); ++i)
        saida.setValue(r, i, valores.at(i));
}

// ---- query fragments ----------------------------------------------------------

QVariant entidade(const TDmArqs& m)
{
    const QString e = m.Entidade_.trimmed();
    if (e.isEmpty())
        return QVariant(qint64(0));
    bool ok = false;
    const qint64 n = e.toLongLong(&ok);
    if (!ok)
        throw ErroGeracao(QStringLiteral("'%1' não é um código de entidade válido.").arg(m.Entidade_));
    return QVariant(n);
}

int mesNumero(const TDmArqs& m)
{
    return m.Mes_.trimmed().toInt();
}

// The run's month as the entry screens keep it in text columns ("03").
QString mesTexto(const TDmArqs& m)
{
    return ZerosAEsquerda(QString::number(mesNumero(m)), 2);
}

// The month of the document files: January in the initial load.
QString mesDocumentos(const TDmArqs& m)
{
    return m.TipoArq_ == TiposCarga::CargaInicial ? QStringLiteral("01") : mesTexto(m);
}

QString anoTexto(const TDmArqs& m)
{
    return m.Ano_.trimmed();
}

int anoNumero(const TDmArqs& m)
{
    return m.Ano_.trimmed().toInt();
}

// Rows only for a pension-fund run: the run's entity is of type 8 in the
// partition (entity "0" has no row, so no rows either).
QString somenteFundo(TDmArqs& m, QVariantList& p)
{
    p << entidade(m);
    return QStringLiteral("EXISTS (SELECT 1 FROM TABEMPRESA G WHERE G.EMPRESA = ? AND G.TIPO = 8")
           + m.FiltraDB(QStringLiteral("G")) + QLatin1Char(')');
}

// The unit code of a record: the entity's court code, or its own code without one.
QString ug(const QString& empresa, const QString& registro)
{
    return QStringLiteral("COALESCE(NULLIF(TRIM(%1.COD_TCE), ''), CAST(%2.EMPRESA AS VARCHAR(10)))").arg(empresa, registro);
}

// A date column in the given month of the run's exercise.
QString noMes(const QString& coluna, int mes, const TDmArqs& m, QVariantList& p)
{
    return DentroDoMes(coluna, anoNumero(m), mes, p);
}

// The fund's rows of a table dated in the run's month of the exercise, in the
// partition, each with its entity's unit code (UG_CODIGO, the alias B of TABEMPRESA).
QString doFundoNoMes(TDmArqs& m, QVariantList& p, const QString& colunas, const QString& tabela, const QString& data,
                     const QString& ordem)
{
    QString sql = QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM ") + tabela
                  + QStringLiteral(" A INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA AND B.DB = A.DB WHERE ")
                  + noMes(QStringLiteral("A.") + data, mesNumero(m), m, p) + m.FiltraDB(QStringLiteral("A"))
                  + QStringLiteral(" AND ");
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
    QString chave = QStringLiteral("CODIGO"); // the table's key, the row's CODIGO column
};

void exportarDocumento(TDmArqs& m, const QString& tag, const TDocumentoPdf& d)
{
    const QString rotulo = texto(m, d.rotulo);
    TAnexo a;
    a.nomeArquivo = texto(m, d.nome);
    a.tamanhoMaximo = d.tamanho;
    a.tabela = d.tabela;
    a.condicaoChave = d.chave + QStringLiteral(" = ?");
    a.chave = {m.CdsGeral.Valor(QStringLiteral("CODIGO"))};
    a.idArquivo = m.CdsGeral.Valor(QStringLiteral("ID_FX_ARQUIVO"));
    a.codigoErro = tag + QStringLiteral(".00001");
    a.titulo = tag;
    a.textoSemArquivo = d.semArquivo + rotulo;
    a.sufixo = d.sufixo + rotulo;
    ExportarAnexo(m, a);
}

// A file whose records carry a PDF: the notice is the file's own, once.
void comDocumentos(TEscritorTabela& e, const TDocumentoPdf& d,
                   std::function<void(TDmArqs&, DataPacket&)> registro)
{
    const QString tag = e.tag;
    e.aoAbrir = [](TDmArqs& m) { m.LogInformaFileServer.clear(); };
    e.mapear = [tag, d, registro](TDmArqs& m, DataPacket& saida) {
        registro(m, saida);
        exportarDocumento(m, tag, d);
    };
    e.aoTerminar = [tag](TDmArqs& m) { InformarServidorArquivos(m, tag + QStringLiteral(".00002"), tag); };
}

// ---- layouts ------------------------------------------------------------------

const QHash<QString, QList<PacketField>>& layouts()
{
    static const QHash<QString, QList<PacketField>> l = {
        {QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO"),
         {num("TCONTRIB_CODIGO"), txt("UG_CODIGO", 7), txt("CPD_ExercicioContribuicao", 4), txt("CPD_MESCOMPETENCIA", 2),
          CampoValor("CPD_VALOR"), txt("CPD_ContribuicaoComplementar", 1), txt("CPD_Justificativa", 255)}},
        {QStringLiteral("RPPS_CONTRIB_PREVID_ATUAL_MULT"),
         {num("TCONTRIB_Codigo"), txt("UG_Codigo", 7), txt("CPD_ExercicioContribuicao", 4), txt("CPD_MesCompetencia", 2),
          txt("CPAM_MesAtualizacao", 2), CampoValor("CPAM_ValorMulta"), CampoValor("CPAM_ValorJuros")}},
        {QStringLiteral("RPPS_CONTRIB_PREVID_DEVID_ANUL"),
         {num("TCONTRIB_Codigo"), txt("UG_Codigo", 7), txt("CPD_ExercicioContribuicao", 4), txt("CPD_MesCompetencia", 2),
          txt("LEI_Numero", 10), txt("PARC_Numero", 10), txt("UG_Codigo_Parcelamento", 7), CampoData("CPDA_Data"),
          txt("CPDA_Motivo", 255), CampoValor("CPDA_Valor")}},
        {QStringLiteral("RPPS_CONTRIB_PREVID_PAGO"),
         {num("TCONTRIB_CODIGO"), txt("UG_CODIGO", 7), txt("CPD_EXERCICIOCONTRIBUICAO", 4), txt("CPD_MESCOMPETENCIA", 2),
          CampoValor("CPP_VALORMULTA"), CampoValor("CPP_VALORJUROS"), CampoValor("CPP_VALORPRINCIPAL"),
          CampoData("CPP_DataPagamento")}},
        {QStringLiteral("RPPS_INVESTIMENTO"),
         {num("TINV_Codigo"), txt("INVS_NumInvestimento", 10), txt("INVS_CNPJFundoInstituicao", 20),
          txt("INVS_CNPJInstituicaoFinan", 20), num("INVS_PossuiTaxaIngresso"), CampoValor("INVS_TaxaIngresso"),
          num("INVS_PossuiTaxaSaida"), CampoValor("INVS_TaxaSaida"), num("INVS_PossuiTaxaPerformance"),
          CampoValor("INVS_TaxaPerformance"), num("INVS_TipoTaxaAdministracao"), CampoValor("INVS_TaxaAdministracao"),
          txt("INVS_AtivoExterior", 1), txt("INVS_InvestidoresQualificados", 1), txt("INVS_PossuiPrazoCarencia", 1),
          num("INVS_PrazoCarencia"), txt("INVS_ObservacaoCarencia", 100), txt("INVS_PossuiPrazoCotizacao", 1),
          num("INVS_PrazoCotizacao"), txt("INVS_ObservacaoCotizacao", 100)}},
        {QStringLiteral("RPPS_INVESTIMENTO_DOCUMENTO"),
         {txt("INVS_NumInvestimento", 10), num("TINV_Codigo"), num("TDD_Codigo"), CampoData("INVDOC_Data"),
          txt("INVDOC_NomeArqPDF", 23)}},
        {QStringLiteral("RPPS_INVESTIMENTO_RENTABTOTAL"),
         {txt("INVRENTT_Exercicio", 4), CampoValor("INVRENTT_PercMetaPolExercAnt", 6), CampoValor("INVRENTT_PercMetaPolExercCorr", 6),
          CampoValor("INVRENTT_PercRentabilidadeReal", 6)}},
        {QStringLiteral("RPPS_POLITICA_ANUAL_INVEST"),
         {txt("PAINV_ExercicioReferencia", 4), num("PAINV_TipoDocumento"), CampoData("PAINV_DataDocumento"),
          txt("PAINV_NomeArqPDF", 22)}},
        {QStringLiteral("RPPS_TITULOS_PUBLICOS"),
         {txt("TPUBS_NumAPRCompraTitulo", 10), num("TTPUB_Codigo"), txt("TPUBS_CNPJIntermediaria", 20),
          num("TPUBS_FormaRealizacaoOperacao"), CampoData("TPUBS_DataEmissao"), CampoData("TPUBS_DataNegociacao"),
          CampoData("TPUBS_DataVencimento"), txt("TPUBS_PUReferenciaMercado", 25), txt("TPUBS_PUCompra", 25),
          txt("TPUBS_PUAtual", 25), num("TPUBS_QuantidadeCompra"), CampoValor("TPUBS_TaxaJuros", 6),
          CampoValor("TPUBS_TaxaJurosOperacao", 6)}},
        {QStringLiteral("RPPS_TITULOS_PUBL_DOCUMENTO"),
         {txt("TPUBS_NumAPRCompraTitulo", 10), num("TTPUB_Codigo"), num("TDD_Codigo"), CampoData("TPUBSDOC_Data"),
          txt("TPUBSDOC_NomeArqPDF", 25)}},
        {QStringLiteral("RPPS_TITULOS_PUBL_MOVIMENTACAO"),
         {txt("TPUBS_NumAPRCompraTitulo", 10), num("TTPUB_Codigo"), txt("TPARES_NumAPR", 10), num("TPARES_TipoOperacao"),
          CampoData("TPARES_DataOperacao"), num("TPARES_FormaRealizacaoOperacao"),
          txt("TPARES_NumNotaNegociacaoTitulo", 20), txt("TPARES_PUOperacao", 25), CampoValor("TPARES_PUReferenciaMercado"),
          num("TPARES_Quantidade"), CampoValor("TPARES_TaxaJurosOperacao", 7), CampoValor("TPARES_ValorTotalOperacao")}},
        {QStringLiteral("RPPS_DESPESAS_ADMINISTRATIVAS"),
         {num("BCDA_CODIGO"), txt("DA_EXERCICIO", 4), CampoValor("DA_VALOR"), txt("DA_MESCOMPETENCIA", 2),
          txt("DA_PercentualTaxaAdministracao", 6), txt("DA_NomeArqPDF", 19)}},
        {QStringLiteral("RPPS_LIMITE_TAXA_ADMINISTRACAO"),
         {txt("LTA_Exercicio", 4), num("TBTA_Codigo"), num("PTA_Codigo"), txt("LEI_Numero", 10),
          CampoValor("LTA_PercentualTaxaPrevista", 6), CampoValor("LTA_ValorBaseDeCalculo"),
          CampoValor("LTA_ValorReservasConstituidas")}},
        {QStringLiteral("RPPS_RN122020_DA_FOLHAPAGAMENTO"),
         {txt("DAFP_ExercicioReferencia", 4), CampoValor("DAFP_ValorServidoresEstaduais"),
          CampoValor("DAFP_ValorServidoresPrefeitura"), CampoValor("DAFP_ValorServidoresCamara"),
          CampoValor("DAFP_ValorServidoresRPPSAtivos"), CampoValor("DAFP_ValorDemaisServidores"),
          CampoValor("DAFP_ValorAposentaReformaPensao")}},
        {QStringLiteral("RPPS_INVESTIMENTO_MOVIMENTACAO"),
         {txt("INVS_NumInvestimento", 10), num("TINV_Codigo"), num("INVAR_TipoOperacao"), CampoData("INVAR_Data"),
          txt("INVAR_NumAPR", 10), txt("INVAR_QtdeQuota", 25), txt("INVAR_ValorQuota", 25), CampoValor("INVAR_ValorTotal"),
          CampoValor("INVAR_ValorPatrimLiqdoFundo")}},
        {QStringLiteral("RPPS_INVESTIMENTO_RENTABILIDAD"),
         {num("TINV_Codigo"), txt("INVS_NumInvestimento", 10), CampoValor("INVRENT_PercRentabilidade", 6)}},
        {QStringLiteral("RPPS_TITULOS_PUBL_CUSTODIANTE"),
         {txt("TPUBS_NumAPRCompraTitulo", 10), num("TTPUB_Codigo"), txt("TPUBSCUST_CNPJ", 20),
          CampoData("TPUBSCUST_DataInicio"), txt("TPUBSCUST_NomeArqPDF", 26)}},
        {QStringLiteral("RPPS_RESPONSAVEL_INVESTIMENTO"),
         {txt("RESP_IdentificResponsavel", 20), txt("RESPINV_PossuiCertificacao", 1),
          txt("RESPINV_CNPJEntidadeCertifica", 20), CampoData("RESPINV_DataValidadeCertifica"),
          txt("RESPINV_NomeArqPDF", 24)}},
        {QStringLiteral("RPPS_REL_AVALIACAO_INVEST"),
         {txt("RAINV_ExercicioReferencia", 4), num("RAINV_TipoPeriodo"), num("RAINV_PeriodoReferencia"),
          txt("RAINV_NomeArqPDF", 22)}},
        {QStringLiteral("RPPS_RESERVAS_CONSTITUIDAS"),
         {txt("RESC_Exercicio", 4), txt("RESC_NumAta", 16), CampoValor("RESC_Valor"), txt("RESC_NomeArqPDF", 21)}},
        {QStringLiteral("RPPS_PARCELAMENTO"),
         {txt("LEI_Numero", 10), txt("PARC_NUMERO", 10), txt("UG_Codigo", 7), CampoData("PARC_DataInicio"),
          CampoData("PARC_DataFim"), CampoValor("PARC_ValPrincipalDevido"), CampoValor("PARC_ValEncargosDevido"),
          CampoValor("PARC_TotalDevido"), num("PARC_QtdeParcelas"), txt("PARC_NomeArqPDF", 21)}},
        {QStringLiteral("RPPS_PARCELAMENTO_ANULACAO"),
         {txt("LEI_Numero", 10), txt("PARC_Numero", 10), txt("UG_Codigo", 7), CampoData("PARCA_Data"),
          txt("PARCA_Motivo", 255), CampoValor("PARCA_Valor"), txt("Lei_Numero_Parcelamento", 10),
          txt("PARC_Numero_Parcelamento", 10)}},
        {QStringLiteral("RPPS_PARCELAMENTO_MOVIMENTACAO"),
         {txt("LEI_Numero", 10), txt("PARC_Numero", 10), txt("UG_Codigo", 7), num("PARCMOV_NumParcela"),
          CampoData("PARCMOV_DataPagamento"), CampoValor("PARCMOV_ValParcelaDevida"),
          CampoValor("PARCMOV_ValAtualizacaoDevida"), CampoValor("PARCMOV_ValMultaJurosDevido"), CampoValor("PARCMOV_ValPago"),
          CampoValor("PARCMOV_ValAtualizacaoPago"), CampoValor("PARCMOV_ValMultaJurosPago")}},
        {QStringLiteral("RPPS_APORTE_PERIODICO_INSCRIC"),
         {num("RAPI_Tipo"), txt("RAPI_Exercicio", 4), txt("RAPI_Competencia", 2), CampoValor("RAPI_Valor")}},
        {QStringLiteral("RPPS_APORTE_PERIODICO_PGTO"),
         {num("RAPI_Tipo"), txt("RAPI_Exercicio", 4), txt("RAPI_Competencia", 2), CampoData("RAPP_Data"),
          CampoValor("RAPP_Valor")}},
        {QStringLiteral("RPPS_RESULTADO_ATUARIAL"),
         {txt("RATUA_Exercicio", 4), txt("RATUA_MesReferencia", 2), CampoValor("RATUA_ValorExercicio"),
          CampoValor("RATUA_ValorExercicioAnt_01"), CampoValor("RATUA_ValorExercicioAnt_02"),
          txt("RATUA_NomeArqPDFAvaliacao", 22), txt("RATUA_NomeArqPDFNotaTecnica", 22),
          txt("RATUA_NomeArqPDFAvaliacaoAtuarial", 22), txt("RATUA_NomeArqPDFViabilidadeCusteio", 22)}},
    };
    return l;
}

TEscritorTabela novo(const QString& tag, bool filtroEntidade)
{
    TEscritorTabela e;
    e.tag = tag;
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
    p << anoNumero(m) << mesNumero(m);
    QString c = QStringLiteral(" WHERE A.EXERCICIO = ? AND ");
    if (soMes) {
        c += QStringLiteral("A.MES = ?");
    } else {
        c += QStringLiteral("(A.MES = ? OR A.MESCONTABILIZACAO = ?)");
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
    return QStringLiteral("(SELECT FIRST 1 J.%1 FROM ZOVEV_RPPS_DEVIDO J WHERE J.EMPRESA = A.EMPRESA AND "
                          "J.EXERCICIO = A.EXERCICIO AND J.TIPO_CONTRIBUICAO = A.TIPO_CONTRIBUICAO AND J.MES = A.MES")
               .arg(QString::fromLatin1(coluna))
           + (qualquerLinha ? QString() : QStringLiteral(" AND J.JUSTIFICATIVA IS NOT NULL"))
           + m.FiltraDB(QStringLiteral("J")) + QStringLiteral(" ORDER BY J.PK_ZOVEV_RPPS_DEVIDO)");
}

TEscritorTabela escritorDevido(const TParametrosPrevidencia& par)
{
    TEscritorTabela e = novo(TagDevido, false);
    const bool primeiraLinha = par.complementoDaPrimeiraLinha;
    const bool soMes = par.devidoSemMesContabilizacao;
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
    // Before the rows: every entity of the month without a court code, once.
    e.aoAbrir = [soMes](TDmArqs& m) {
        QVariantList p;
        const QString sql = QStringLiteral("SELECT DISTINCT A.EMPRESA FROM ZOVEV_RPPS_DEVIDO A "
                                           "INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA AND B.DB = A.DB")
                            + condicaoDevido(m, p, soMes)
                            + QStringLiteral(" AND (B.COD_TCE IS NULL OR TRIM(B.COD_TCE) = '') ORDER BY A.EMPRESA");
        for (const QVariantList& r : m.Base().Consultar(sql, p).linhas)
            RegistrarAchado(m, achados(), CodigoCodigoTce,
                      QStringLiteral("O Código TCE/MT não está configurado para a Entidade: ") + TextoDoValor(r.value(0)),
                      0);
    };
    e.mapear = [primeiraLinha](TDmArqs& m, DataPacket& saida) {
        const QString complementar = texto(m, "MESANTERIOR").trimmed();
        const QString flag = primeiraLinha || !complementar.isEmpty() ? S(m, "MESANTERIOR", 1) : QStringLiteral("N");
        linha(saida, {I(m, "TIPO_CONTRIBUICAO"), S(m, "UG_CODIGO", 7), ano4(m, "EXERCICIO"), mes2(m, "MES"),
                      V(m, "VALOR"), flag, S(m, "JUSTIFICATIVA", 255)});
    };
    return e;
}

TEscritorTabela escritorAtualMulta()
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_CONTRIB_PREVID_ATUAL_MULT"), false);
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        // Each update once, whatever number of due rows its contribution has.
        p << mesNumero(m);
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
        return sql + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5 ORDER BY 2, 1, 3, 4, 5");
    });
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        linha(saida, {I(m, "TIPO_CONTRIBUICAO"), S(m, "UG_CODIGO", 7), ano4(m, "EXERCICIO"), mes2(m, "MES"),
                      mes2(m, "MES_ATUALIZACAO"), V(m, "VALOR_MULTA"), V(m, "VALOR_JUROS")});
    };
    return e;
}

TEscritorTabela escritorAnulacaoDevido()
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_CONTRIB_PREVID_DEVID_ANUL"), false);
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        return doFundoNoMes(m, p,
                            QStringLiteral("DISTINCT A.TIPO_CONTRIBUICAO, ") + ug(QStringLiteral("B"), QStringLiteral("A"))
                                + QStringLiteral(" AS UG_CODIGO, A.EXERCICIO, A.MES, A.LEI_NUMERO_PARC, A.LEI_ANO_PARC, "
                                                 "A.NUMERO_PARC, A.DATAANULADO, A.MOTIVO, A.VALORANULADO"),
                            QStringLiteral("ZOVEV_RPPS_DEVIDO_ANUL"), QStringLiteral("DATAANULADO"),
                            QStringLiteral("2, 1, 3, 4, 8, 10"));
    });
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        const QString parcela = texto(m, "NUMERO_PARC").trimmed();
        const QString unidade = texto(m, "UG_CODIGO").trimmed();
        linha(saida, {I(m, "TIPO_CONTRIBUICAO"), S(m, "UG_CODIGO", 7), ano4(m, "EXERCICIO"), mes2(m, "MES"),
                      lei(m, "LEI_NUMERO_PARC", "LEI_ANO_PARC"),
                      parcela.isEmpty() ? QString() : formatado(QStringLiteral("S"), ZerosAEsquerda(parcela, 4), 10),
                      formatado(QStringLiteral("S"), ZerosAEsquerda(unidade, 4), 7), D(m, "DATAANULADO"),
                      S(m, "MOTIVO", 255), V(m, "VALORANULADO")});
    };
    return e;
}

TEscritorTabela escritorPago()
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_CONTRIB_PREVID_PAGO"), false);
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        p << mesNumero(m) << anoNumero(m);
        QString sql = QStringLiteral("SELECT ") + ug(QStringLiteral("B"), QStringLiteral("A"))
                      + QStringLiteral(" AS UG_CODIGO, A.TIPO_CONTRIBUICAO, A.EXERCICIO, A.MES, A.MESPAGTO, A.DATAPAGTO, "
                                       "SUM(A.VALORJUROS) AS VALORJUROS, SUM(A.VALORMULTA) AS VALORMULTA, "
                                       "SUM(A.VALORPRINCIPAL) AS VALORPRINCIPAL FROM ZOVEV_RPPS_PAGO A "
                                       "INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA AND B.DB = A.DB "
                                       "WHERE A.MESPAGTO = ? AND EXTRACT(YEAR FROM A.DATAPAGTO) = ?")
                      + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" AND ");
        sql += somenteFundo(m, p);
        return sql + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6 ORDER BY 1, 2, 3, 4, 6");
    });
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        linha(saida, {I(m, "TIPO_CONTRIBUICAO"), S(m, "UG_CODIGO", 7), ano4(m, "EXERCICIO"), mes2(m, "MES"),
                      V(m, "VALORMULTA"), V(m, "VALORJUROS"), V(m, "VALORPRINCIPAL"), D(m, "DATAPAGTO")});
    };
    return e;
}

// ---- investments --------------------------------------------------------------

// A fee is sent unless its indicator says the fund has none ("3").
QVariant taxa(const TDmArqs& m, const QString& indicador, const char* coluna)
{
    if (indicador == QLatin1String("3"))
        return QVariant();
    return V(m, coluna);
}

// Days of a term, unless the fund says there is none ("N").
QVariant prazo(TDmArqs& m, const QString& possui, const char* coluna)
{
    if (possui == QLatin1String("N"))
        return QVariant();
    return I(m, coluna);
}

TEscritorTabela escritorInvestimento()
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_INVESTIMENTO"), true);
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        p << entidade(m) << mesTexto(m);
        return QStringLiteral(
                   "SELECT DISTINCT T.ENTIDADE AS EMPRESA, T.TIPO, T.NUM_INVEST, FUNDO.INSMF AS CNPJ_FUNDO, "
                   "FINAN.INSMF AS CNPJ_FINAN, T.POSSUITAXAINGRESSO, T.TAXAINGRESSO, T.POSSUITAXASAIDA, T.TAXASAIDA, "
                   "T.POSSUITAXAPERFORMANCE, T.TAXAPERFORMANCE, T.TIPOTAXAADM, T.TAXAADM, T.ATIVOEXTERIOR, "
                   "T.INVESTIDORESQUALIFICADOS, T.POSSUIPRAZOCARENCIA, T.PRAZOCARENCIA, T.OBSERVACAOCARENCIA, "
                   "T.POSSUIPRAZOCOTIZACAO, T.PRAZOCOTIZACAO, T.OBSERVACAOCOTIZACAO FROM ZOVEV_INVEST T "
                   "LEFT JOIN DESFOR FUNDO ON FUNDO.CODIF = T.CODIF_FUNDO AND FUNDO.DB = T.DB "
                   "LEFT JOIN DESFOR FINAN ON FINAN.CODIF = T.CODIF_FINAN AND FINAN.DB = T.DB "
                   "WHERE T.ENTIDADE = ? AND T.MES = ?")
               + m.FiltraDB(QStringLiteral("T")) + QStringLiteral(" ORDER BY T.NUM_INVEST, T.TIPO");
    });
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        const QString ingresso = texto(m, "POSSUITAXAINGRESSO").trimmed().left(1);
        const QString saidaTaxa = texto(m, "POSSUITAXASAIDA").trimmed().left(1);
        const QString performance = texto(m, "POSSUITAXAPERFORMANCE").trimmed().left(1);
        const QString carencia = S(m, "POSSUIPRAZOCARENCIA", 1);
        const QString cotizacao = S(m, "POSSUIPRAZOCOTIZACAO", 1);
        linha(saida, {I(m, "TIPO"), S(m, "NUM_INVEST", 10), S(m, "CNPJ_FUNDO", 20), S(m, "CNPJ_FINAN", 20),
                      inteiro(m, ingresso, "POSSUITAXAINGRESSO"), taxa(m, ingresso, "TAXAINGRESSO"),
                      inteiro(m, saidaTaxa, "POSSUITAXASAIDA"), taxa(m, saidaTaxa, "TAXASAIDA"),
                      inteiro(m, performance, "POSSUITAXAPERFORMANCE"), taxa(m, performance, "TAXAPERFORMANCE"),
                      I(m, "TIPOTAXAADM"), V(m, "TAXAADM"), S(m, "ATIVOEXTERIOR", 1), S(m, "INVESTIDORESQUALIFICADOS", 1),
                      carencia, prazo(m, carencia, "PRAZOCARENCIA"), S(m, "OBSERVACAOCARENCIA", 100), cotizacao,
                      prazo(m, cotizacao, "PRAZOCOTIZACAO"), S(m, "OBSERVACAOCOTIZACAO", 100)});
    };
    return e;
}

TEscritorTabela escritorInvestimentoDocumento()
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_INVESTIMENTO_DOCUMENTO"), true);
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        p << entidade(m);
        return QStringLiteral("SELECT A.ENTIDADE AS EMPRESA, A.NUM_INVEST, A.TIPO, B.TIPODOC, B.DATADOC, B.NOMEARQ, "
                              "B.CODIGO, B.ID_FX_ARQUIVO FROM ZOVEV_INVEST A "
                              "INNER JOIN ZOVEV_INVEST_DOC B ON B.CODIGOINVEST = A.CODIGO AND B.DB = A.DB "
                              "WHERE A.ENTIDADE = ? AND ")
               + noMes(QStringLiteral("B.DATADOC"), mesDocumentos(m).toInt(), m, p) + m.FiltraDB(QStringLiteral("A"))
               + QStringLiteral(" ORDER BY A.NUM_INVEST, B.DATADOC, B.CODIGO");
    });
    comDocumentos(e,
                  {QStringLiteral("ZOVEV_INVEST_DOC"), "NOMEARQ", "NUM_INVEST",
                   QStringLiteral("API. Não retornou o pdf do investimento n.º "), QStringLiteral(" Investimento n.º "),
                   23},
                  [](TDmArqs& m, DataPacket& saida) {
                      linha(saida, {S(m, "NUM_INVEST", 10), I(m, "TIPO"), I(m, "TIPODOC"), D(m, "DATADOC"),
                                    S(m, "NOMEARQ", 23)});
                  });
    return e;
}

TEscritorTabela escritorRentabilidadeTotal()
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_INVESTIMENTO_RENTABTOTAL"), true);
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        p << entidade(m) << anoTexto(m);
        return QStringLiteral("SELECT DISTINCT A.EMPRESA, A.EXERCICIO, A.PERCMETA, A.PERCMETALIQ, A.PERCRENTAB "
                              "FROM ZOVEV_RPPS_RENTABTOTAL A WHERE A.EMPRESA = ? AND A.EXERCICIO = ?")
               + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY 2, 3, 4, 5");
    });
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        linha(saida, {S(m, "EXERCICIO", 4), V(m, "PERCMETA"), V(m, "PERCMETALIQ"), V(m, "PERCRENTAB")});
    };
    return e;
}

TEscritorTabela escritorPolitica()
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_POLITICA_ANUAL_INVEST"), true);
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        p << entidade(m) << anoTexto(m) << mesDocumentos(m).toInt();
        return QStringLiteral("SELECT A.ENTIDADE AS EMPRESA, A.ANO, A.TIPODOC, A.DATADOC, A.NOMEARQ, A.CODIGO, "
                              "A.ID_FX_ARQUIVO FROM ZOVEV_RPPS_POL A "
                              "WHERE A.ENTIDADE = ? AND A.ANO = ? AND EXTRACT(MONTH FROM A.DATADOC) = ?")
               + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY A.DATADOC, A.TIPODOC, A.CODIGO");
    });
    comDocumentos(e,
                  {QStringLiteral("ZOVEV_RPPS_POL"), "NOMEARQ", "TIPODOC",
                   QStringLiteral("API. Não retornou o pdf do tipo n.º "), QStringLiteral(" Tipo n.º "), 22},
                  [](TDmArqs& m, DataPacket& saida) {
                      linha(saida, {S(m, "ANO", 4), I(m, "TIPODOC"), D(m, "DATADOC"), S(m, "NOMEARQ", 22)});
                  });
    return e;
}

// Quotas as stored, every decimal kept, with a point.
QVariant quota(const TDmArqs& m, const char* coluna)
{
    QString v = texto(m, coluna).trimmed();
    v.replace(QLatin1Char(','), QLatin1Char('.'));
    return v.left(25);
}

TEscritorTabela escritorInvestimentoMovimentacao()
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_INVESTIMENTO_MOVIMENTACAO"), true);
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        p << entidade(m);
        return QStringLiteral("SELECT A.ENTIDADE AS EMPRESA, A.NUM_INVEST, A.TIPO, B.TIPOOPERACAO, B.DATAMOV, "
                              "B.NUMAUTORIZACAO, B.QTDEQUOTAS, B.VALORQUOTAS, B.VALORTOTAL, B.VALORPATRIM "
                              "FROM ZOVEV_INVEST A "
                              "INNER JOIN ZOVEV_INVEST_MOV B ON B.CODIGOINVEST = A.CODIGO AND B.DB = A.DB "
                              "WHERE A.ENTIDADE = ? AND ")
               + noMes(QStringLiteral("B.DATAMOV"), mesNumero(m), m, p) + m.FiltraDB(QStringLiteral("A"))
               + QStringLiteral(" ORDER BY B.DATAMOV, A.NUM_INVEST, B.PK_ZOVEV_INVEST_MOV");
    });
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        linha(saida, {S(m, "NUM_INVEST", 10), I(m, "TIPO"), I(m, "TIPOOPERACAO"), D(m, "DATAMOV"),
                      S(m, "NUMAUTORIZACAO", 10), quota(m, "QTDEQUOTAS"), quota(m, "VALORQUOTAS"), V(m, "VALORTOTAL"),
                      V(m, "VALORPATRIM")});
    };
    return e;
}

TEscritorTabela escritorRentabilidade()
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_INVESTIMENTO_RENTABILIDAD"), true);
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        p << entidade(m);
        return QStringLiteral("SELECT B.ENTIDADE AS EMPRESA, B.TIPO, B.NUM_INVEST, A.PERCRENTAB FROM ZOVEV_INVEST_RENTAB A "
                              "INNER JOIN ZOVEV_INVEST B ON B.CODIGO = A.CODIGO AND B.DB = A.DB WHERE B.ENTIDADE = ?")
               + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY B.NUM_INVEST, A.PK_ZOVEV_INVEST_RENTAB");
    });
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        linha(saida, {inteiro(m, S(m, "TIPO", 4), "TIPO"), S(m, "NUM_INVEST", 10), V(m, "PERCRENTAB")});
    };
    return e;
}

TEscritorTabela escritorCustodiante()
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_TITULOS_PUBL_CUSTODIANTE"), true);
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        p << entidade(m) << anoTexto(m) << mesTexto(m);
        return QStringLiteral("SELECT B.ENTIDADE AS EMPRESA, B.NUMTITULO, B.TIPOTITULO, C.INSMF, A.DATAINICIO, A.NOMEARQ, "
                              "A.CODIGO, A.ID_FX_ARQUIVO FROM ZOVEV_RPPS_TITULO_CUSTO A "
                              "INNER JOIN ZOVEV_RPPS_TITULO B ON B.CODIGO = A.CODIGOTITULO AND B.DB = A.DB "
                              "INNER JOIN DESFOR C ON C.CODIF = A.CODIF AND C.DB = A.DB "
                              "WHERE B.ENTIDADE = ? AND A.ANO = ? AND A.MES = ?")
               + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY B.NUMTITULO, A.DATAINICIO, A.CODIGO");
    });
    comDocumentos(e,
                  {QStringLiteral("ZOVEV_RPPS_TITULO_CUSTO"), "NOMEARQ", "NUMTITULO",
                   QStringLiteral("API. Não retornou o pdf do titulo n.º "), QStringLiteral(" Titulo n.º "), 26},
                  [](TDmArqs& m, DataPacket& saida) {
                      linha(saida, {S(m, "NUMTITULO", 10), I(m, "TIPOTITULO"), S(m, "INSMF", 20), D(m, "DATAINICIO"),
                                    S(m, "NOMEARQ", 26)});
                  });
    return e;
}

TEscritorTabela escritorResponsavel()
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_RESPONSAVEL_INVESTIMENTO"), true);
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        p << entidade(m) << anoTexto(m) << mesTexto(m);
        return QStringLiteral("SELECT A.ENTIDADE AS EMPRESA, A.PESS_MATRICULA, A.POSSUICERT, B.INSMF, A.DATAVALCERT, "
                              "A.NOMEARQ, A.CODIGO, A.ID_FX_ARQUIVO FROM ZOVEV_RPPS_RESP A "
                              "LEFT JOIN DESFOR B ON B.CODIF = A.CODIF AND B.DB = A.DB "
                              "WHERE A.ENTIDADE = ? AND A.ANO = ? AND A.MES = ?")
               + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY A.PESS_MATRICULA, A.CODIGO");
    });
    comDocumentos(e,
                  {QStringLiteral("ZOVEV_RPPS_RESP"), "NOMEARQ", "PESS_MATRICULA",
                   QStringLiteral("API. Não retornou o pdf do responsavel n.º "), QStringLiteral(" Responsavel n.º "),
                   24},
                  [](TDmArqs& m, DataPacket& saida) {
                      linha(saida, {S(m, "PESS_MATRICULA", 10), S(m, "POSSUICERT", 1), S(m, "INSMF", 20),
                                    D(m, "DATAVALCERT"), S(m, "NOMEARQ", 24)});
                  });
    return e;
}

TEscritorTabela escritorAvaliacao()
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_REL_AVALIACAO_INVEST"), true);
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        p << entidade(m) << anoTexto(m) << mesTexto(m);
        return QStringLiteral("SELECT A.ENTIDADE AS EMPRESA, A.ANO, A.TIPOPER, A.PERREF, A.NOMEARQ, A.CODIGO, "
                              "A.ID_FX_ARQUIVO FROM ZOVEV_RPPS_AVAL A WHERE A.ENTIDADE = ? AND A.ANO = ? AND A.MES = ?")
               + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY A.TIPOPER, A.PERREF, A.CODIGO");
    });
    comDocumentos(e,
                  {QStringLiteral("ZOVEV_RPPS_AVAL"), "NOMEARQ", "PERREF",
                   QStringLiteral("API. Não retornou o pdf do período n.º "), QStringLiteral(" Periodo n.º "), 22},
                  [](TDmArqs& m, DataPacket& saida) {
                      linha(saida, {S(m, "ANO", 4), I(m, "TIPOPER"), I(m, "PERREF"), S(m, "NOMEARQ", 22)});
                  });
    return e;
}

TEscritorTabela escritorReservas()
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_RESERVAS_CONSTITUIDAS"), true);
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        p << entidade(m) << anoTexto(m);
        return QStringLiteral("SELECT A.ENTIDADE AS EMPRESA, A.ANORESERVA, A.NUMATA, A.VALORRESERVA, A.NOMEARQ, A.CODIGO, "
                              "A.ID_FX_ARQUIVO FROM ZOVEV_RPPS_RESERVA A WHERE A.ENTIDADE = ? AND A.ANORESERVA = ?")
               + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY A.NUMATA, A.CODIGO");
    });
    // The export needs the file's name (the attachment's own guard), never only the key.
    comDocumentos(e,
                  {QStringLiteral("ZOVEV_RPPS_RESERVA"), "NOMEARQ", "NUMATA",
                   QStringLiteral("API. Não retornou o pdf do codigo n.º "), QStringLiteral(" Ata n.º "), 21},
                  [](TDmArqs& m, DataPacket& saida) {
                      linha(saida, {S(m, "ANORESERVA", 4), S(m, "NUMATA", 16), V(m, "VALORRESERVA"), S(m, "NOMEARQ", 21)});
                  });
    return e;
}

// ---- public bonds -------------------------------------------------------------

TEscritorTabela escritorTitulos()
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_TITULOS_PUBLICOS"), true);
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        p << entidade(m) << anoTexto(m) << mesDocumentos(m);
        return QStringLiteral("SELECT A.ENTIDADE AS EMPRESA, A.NUMTITULO, A.TIPOTITULO, B.INSMF, A.TIPOOPE, A.DATAEMISSAO, "
                              "A.DATANEG, A.DATAVCTO, A.PRECO_REFERENCIA, A.PRECO_COMPRA, A.PRECO_ATUAL, A.QTDCOMPRA, "
                              "A.TAXAJURO, A.TAXAJUROOPE FROM ZOVEV_RPPS_TITULO A "
                              "LEFT JOIN DESFOR B ON B.CODIF = A.CODIF AND B.DB = A.DB "
                              "WHERE A.ENTIDADE = ? AND A.ANO = ? AND A.MES = ?")
               + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY A.NUMTITULO, A.CODIGO");
    });
    // The bond's type is its court code here as in the document and operation files.
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        linha(saida, {S(m, "NUMTITULO", 10), I(m, "TIPOTITULO"), S(m, "INSMF", 20), I(m, "TIPOOPE"),
                      D(m, "DATAEMISSAO"), D(m, "DATANEG"), D(m, "DATAVCTO"), VNA10(m, "PRECO_REFERENCIA"),
                      VNA10(m, "PRECO_COMPRA"), VNA10(m, "PRECO_ATUAL"), I(m, "QTDCOMPRA"), V(m, "TAXAJURO"),
                      V(m, "TAXAJUROOPE")});
    };
    return e;
}

TEscritorTabela escritorTitulosDocumento()
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_TITULOS_PUBL_DOCUMENTO"), true);
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        p << entidade(m) << anoTexto(m) << mesDocumentos(m);
        return QStringLiteral("SELECT B.ENTIDADE AS EMPRESA, B.NUMTITULO, B.TIPOTITULO, A.TIPODOC, A.DATADOC, A.NOMEARQ, "
                              "A.CODIGO, A.ID_FX_ARQUIVO FROM ZOVEV_RPPS_TITULO_DOC A "
                              "INNER JOIN ZOVEV_RPPS_TITULO B ON B.CODIGO = A.CODIGOTITULO AND B.DB = A.DB "
                              "WHERE B.ENTIDADE = ? AND B.ANO = ? AND A.MES = ?")
               + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY B.NUMTITULO, A.DATADOC, A.CODIGO");
    });
    comDocumentos(e,
                  {QStringLiteral("ZOVEV_RPPS_TITULO_DOC"), "NOMEARQ", "NUMTITULO",
                   QStringLiteral("API. Não retornou o pdf do doc n.º "), QStringLiteral(" Doc n.º "), 25},
                  [](TDmArqs& m, DataPacket& saida) {
                      linha(saida, {S(m, "NUMTITULO", 10), I(m, "TIPOTITULO"), I(m, "TIPODOC"), D(m, "DATADOC"),
                                    S(m, "NOMEARQ", 25)});
                  });
    return e;
}

TEscritorTabela escritorTitulosMovimentacao()
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_TITULOS_PUBL_MOVIMENTACAO"), true);
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        p << entidade(m) << anoTexto(m) << mesTexto(m);
        return QStringLiteral("SELECT B.ENTIDADE AS EMPRESA, B.NUMTITULO, B.TIPOTITULO, A.NUMAUT, A.TIPOOPE, A.DATAOPE, "
                              "A.FORMAREA, A.NUMNOTA, A.PRECOUNITARIO, A.PRECOREFERENCIA, A.QTD, A.TAXAJURO, A.VALORTOTAL "
                              "FROM ZOVEV_RPPS_TITULO_MOV A "
                              "INNER JOIN ZOVEV_RPPS_TITULO B ON B.CODIGO = A.CODIGOTITULO AND B.DB = A.DB "
                              "WHERE B.ENTIDADE = ? AND A.ANO = ? AND A.MES = ?")
               + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY A.DATAOPE, B.NUMTITULO, A.CODIGO");
    });
    // Each kind of operation carries its own fields; the others stay empty.
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        const QString t = texto(m, "TIPOOPE").trimmed();
        const bool compraVenda = t == QLatin1String("1") || t == QLatin1String("2") || t == QLatin1String("3");
        const bool negociada = t == QLatin1String("2");
        const bool comNota = negociada || t == QLatin1String("3");
        const QString apr = (t == QLatin1String("1") || t == QLatin1String("4"))
                                ? QString(QStringLiteral("00000/") + texto(m, "NUMAUT").mid(6, 4))
                                : texto(m, "NUMAUT");
        linha(saida, {S(m, "NUMTITULO", 10), I(m, "TIPOTITULO"), formatado(QStringLiteral("S"), apr, 10),
                      inteiro(m, t, "TIPOOPE"), D(m, "DATAOPE"), negociada ? I(m, "FORMAREA") : QVariant(),
                      comNota ? QVariant(S(m, "NUMNOTA", 20)) : QVariant(),
                      compraVenda ? QVariant(VNA10(m, "PRECOUNITARIO")) : QVariant(),
                      negociada ? QVariant(V(m, "PRECOREFERENCIA")) : QVariant(),
                      compraVenda ? I(m, "QTD") : QVariant(), negociada ? QVariant(V(m, "TAXAJURO")) : QVariant(),
                      t == QLatin1String("4") ? QVariant(V(m, "VALORTOTAL")) : QVariant()});
    };
    return e;
}

// ---- administration -----------------------------------------------------------

TEscritorTabela escritorDespesasAdministrativas(const TParametrosPrevidencia& par)
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_DESPESAS_ADMINISTRATIVAS"), true);
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        p << entidade(m) << anoNumero(m);
        QString sql = QStringLiteral("SELECT A.EMPRESA, A.PK_ZOVEV_RPPS_DESPESAS_ADM AS CODIGO, A.BASE_CALCULO, A.EXERCICIO, "
                                     "A.VALOR, A.MES, A.TAXAADM, A.NOMEARQ, A.ID_FX_ARQUIVO FROM ZOVEV_RPPS_DESPESAS_ADM A "
                                     "WHERE A.EMPRESA = ? AND A.EXERCICIO = ?");
        // The monthly load sends the month's expenses; the initial load the exercise's.
        if (m.TipoArq_ == TiposCarga::CargaMensal) {
            sql += QStringLiteral(" AND A.MES = ?");
            p << mesNumero(m);
        }
        return sql + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY A.MES, A.BASE_CALCULO, 2");
    });
    // The fee is a floating value: its shortest text, with a point whatever the locale.
    const auto registro = [](TDmArqs& m, DataPacket& saida) {
        linha(saida, {I(m, "BASE_CALCULO"), S(m, "EXERCICIO", 4), V(m, "VALOR"), S(m, "MES", 2), S(m, "TAXAADM", 6),
                      S(m, "NOMEARQ", 19)});
    };
    if (par.despesasSemAnexo)
        e.mapear = registro;
    else
        comDocumentos(e,
                      {QStringLiteral("ZOVEV_RPPS_DESPESAS_ADM"), "NOMEARQ", "BASE_CALCULO",
                       QStringLiteral("API. Não retornou o pdf do codigo n.º "), QStringLiteral(" Codigo n.º "), 19,
                       QStringLiteral("PK_ZOVEV_RPPS_DESPESAS_ADM")},
                      registro);
    return e;
}

TEscritorTabela escritorLimiteTaxa()
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_LIMITE_TAXA_ADMINISTRACAO"), false);
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        QString sql = QStringLiteral("SELECT A.LTA_EXERCICIO, A.TBTA_CODIGO, A.PTA_CODIGO, L.LEI_NUMERO, L.LEI_ANO, "
                                     "A.LTA_PERCENTUALTAXAPREVISTA, A.LTA_VALORBASEDECALCULO, "
                                     "A.LTA_VALORRESERVASCONSTITUIDAS FROM ZOVEV_RPPS_LIM_TAXA_ADM A "
                                     "INNER JOIN ZOVEV_LEI L ON L.PK_ZOVEV_LEI = A.FK_ZOVEV_LEI WHERE ");
        sql += somenteFundo(m, p);
        return sql + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY A.LTA_EXERCICIO, A.PK_ZOVEV_RPPS_LIM_TAXA_ADM");
    });
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        m.VarLeiNumero =
            m.VerificarLei(QStringLiteral("LEI"), texto(m, "LEI_NUMERO"), texto(m, "LEI_ANO"), QString(), QString(), true);
        linha(saida, {S(m, "LTA_EXERCICIO", 4), I(m, "TBTA_CODIGO"), I(m, "PTA_CODIGO"),
                      formatado(QStringLiteral("S"), m.VarLeiNumero, 10), V(m, "LTA_PERCENTUALTAXAPREVISTA"),
                      V(m, "LTA_VALORBASEDECALCULO"), V(m, "LTA_VALORRESERVASCONSTITUIDAS")});
    };
    return e;
}

TEscritorTabela escritorFolha()
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_RN122020_DA_FOLHAPAGAMENTO"), false);
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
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
        linha(saida, {S(m, "EXERCICIO", 4), V(m, "DAFP_VALORSERVIDORESESTADUAIS"), V(m, "DAFP_VALORSERVIDORESPREFEITURA"),
                      V(m, "DAFP_VALORSERVIDORESCAMARA"), V(m, "DAFP_VALORSERVIDORESRPPSATIVOS"),
                      V(m, "DAFP_VALORDEMAISSERVIDORES"), V(m, "DAFP_VALORAPOSENTAREFORMAPENSAO")});
    };
    return e;
}

// ---- instalment agreements, periodic contributions, actuarial result -------------

TEscritorTabela escritorParcelamento()
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_PARCELAMENTO"), true);
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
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
        linha(saida, {lei(m, "LEI_NUMERO", "LEI_ANO"), S(m, "PARC_NUMERO", 10), S(m, "UG_CODIGO", 7),
                      D(m, "PARC_DATAINICIO"), D(m, "PARC_DATAFIM"), V(m, "PARC_VALPRINCIPALDEVIDO"),
                      V(m, "PARC_VALENCARGOSDEVIDO"), V(m, "PARC_TOTALDEVIDO"), I(m, "PARC_QTDEPARCELAS"),
                      S(m, "NOMEARQ", 21)});
        // The agreement's PDF is kept only in the database (the file service is not asked).
        TAnexo a;
        a.nomeArquivo = texto(m, "NOMEARQ");
        a.tamanhoMaximo = 21;
        a.tabela = QStringLiteral("ZOVEV_RPPS_PARC");
        a.condicaoChave = QStringLiteral("PK_ZOVEV_RPPS_PARC = ?");
        a.chave = {m.CdsGeral.Valor(QStringLiteral("CODIGO"))};
        a.codigoErro = QStringLiteral("RPPS_PARCELAMENTO.00001");
        a.titulo = QStringLiteral("RPPS_PARCELAMENTO");
        a.sufixo = QStringLiteral(" Parcelamento n.º ") + texto(m, "PARC_NUMERO");
        ExportarAnexo(m, a);
    };
    return e;
}

TEscritorTabela escritorParcelamentoAnulacao()
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_PARCELAMENTO_ANULACAO"), false);
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        return doFundoNoMes(m, p,
                            QStringLiteral("DISTINCT ") + ug(QStringLiteral("B"), QStringLiteral("A"))
                                + QStringLiteral(" AS UG_CODIGO, A.LEI_NUMERO, A.LEI_ANO, A.PARC_NUMERO, A.DATAANULACAO, "
                                                 "A.VALORANULACAO, A.LEI_NUMERO_PARC, A.LEI_ANO_PARC, A.PARC_NUMERO_PARC, "
                                                 "A.MOTIVOANULACAO"),
                            QStringLiteral("ZOVEV_RPPS_PARC"), QStringLiteral("DATAANULACAO"),
                            QStringLiteral("1, 5, 3, 2, 4"));
    });
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        linha(saida, {lei(m, "LEI_NUMERO", "LEI_ANO"), S(m, "PARC_NUMERO", 10), S(m, "UG_CODIGO", 7),
                      D(m, "DATAANULACAO"), S(m, "MOTIVOANULACAO", 255), V(m, "VALORANULACAO"),
                      lei(m, "LEI_NUMERO_PARC", "LEI_ANO_PARC"), S(m, "PARC_NUMERO_PARC", 10)});
    };
    return e;
}

TEscritorTabela escritorParcelamentoMovimentacao()
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_PARCELAMENTO_MOVIMENTACAO"), false);
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        return doFundoNoMes(m, p,
                            QStringLiteral("DISTINCT ") + ug(QStringLiteral("B"), QStringLiteral("A"))
                                + QStringLiteral(" AS UG_CODIGO, A.LEI_NUMERO, A.LEI_ANO, A.PARC_NUMERO, A.NUMPARCELA, "
                                                 "A.DATAPAGAMENTO, A.VALPARCELADEVIDA, A.VALATUALIZACAODEVIDA, "
                                                 "A.VALMULTAJUROSDEVIDO, A.VALPAGO, A.VALATUALIZACAOPAGO, A.VALMULTAJUROSPAGO"),
                            QStringLiteral("ZOVEV_RPPS_PARC_MOV"), QStringLiteral("DATAPAGAMENTO"),
                            QStringLiteral("1, 3, 2, 4, 5, 6"));
    });
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        linha(saida, {lei(m, "LEI_NUMERO", "LEI_ANO"), S(m, "PARC_NUMERO", 10), S(m, "UG_CODIGO", 7),
                      I(m, "NUMPARCELA"), D(m, "DATAPAGAMENTO"), V(m, "VALPARCELADEVIDA"), V(m, "VALATUALIZACAODEVIDA"),
                      V(m, "VALMULTAJUROSDEVIDO"), V(m, "VALPAGO"), V(m, "VALATUALIZACAOPAGO"), V(m, "VALMULTAJUROSPAGO")});
    };
    return e;
}

TEscritorTabela escritorAporteInscricao(const TParametrosPrevidencia& par)
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_APORTE_PERIODICO_INSCRIC"), true);
    const bool anteriores = par.aporteInicialExerciciosAnteriores;
    definirConsulta(e, [anteriores](TDmArqs& m, QVariantList& p) -> QString {
        p << entidade(m) << anoTexto(m);
        QString sql = QStringLiteral("SELECT A.EMPRESA, A.EXERCICIO, A.MES, A.TIPO_APORTE, A.VALOR FROM ZOVEV_RPPS_APORTE A "
                                     "WHERE A.EMPRESA = ? AND ");
        // The initial load: what the earlier exercises inscribed.
        if (anteriores && m.TipoArq_ == TiposCarga::CargaInicial) {
            sql += QStringLiteral("A.EXERCICIO < ?");
        } else {
            sql += QStringLiteral("A.EXERCICIO = ? AND A.MES = ?");
            p << mesTexto(m);
        }
        return sql + m.FiltraDB(QStringLiteral("A"))
               + QStringLiteral(" ORDER BY A.EXERCICIO, A.MES, A.TIPO_APORTE, A.PK_ZOVEV_RPPS_APORTE");
    });
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        linha(saida, {I(m, "TIPO_APORTE"), S(m, "EXERCICIO", 4), S(m, "MES", 2), V(m, "VALOR")});
    };
    return e;
}

TEscritorTabela escritorAportePagamento()
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_APORTE_PERIODICO_PGTO"), true);
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        p << entidade(m);
        return QStringLiteral("SELECT A.EMPRESA, A.EXERCICIO, A.MES, A.TIPO_APORTE, A.DATAPAGAMENTO, A.VALOR "
                              "FROM ZOVEV_RPPS_APORTE_PAGO A WHERE A.EMPRESA = ? AND ")
               + noMes(QStringLiteral("A.DATAPAGAMENTO"), mesNumero(m), m, p) + m.FiltraDB(QStringLiteral("A"))
               + QStringLiteral(" ORDER BY A.DATAPAGAMENTO, A.TIPO_APORTE, A.PK_ZOVEV_RPPS_APORTE_PAGO");
    });
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        linha(saida, {I(m, "TIPO_APORTE"), S(m, "EXERCICIO", 4), S(m, "MES", 2), D(m, "DATAPAGAMENTO"), V(m, "VALOR")});
    };
    return e;
}

struct TDocumentoAtuarial {
    const char* nome;
    const char* blob;
    const char* id;
    const char* codigo;
};

const TDocumentoAtuarial DocumentosAtuariais[] = {
    {"NOMEARQPDFAVALIACAO", "ARQDIGITAL_AVAL", "ID_FX_ARQUIVO_AVAL", "RESULTADO_ATUARIAL.00001"},
    {"NOMEARQPDFNOTATECNICA", "ARQDIGITAL_TECN", "ID_FX_ARQUIVO_TECN", "RESULTADO_ATUARIAL.00002"},
    {"NOMEARQPDFCUSTEIO", "ARQDIGITAL_CUST", "ID_FX_ARQUIVO_CUST", "RESULTADO_ATUARIAL.00003"},
    {"NOMEARQPDFATUARIAL", "ARQDIGITAL_ATUA", "ID_FX_ARQUIVO_ATUA", "RESULTADO_ATUARIAL.00004"},
};

TEscritorTabela escritorResultadoAtuarial()
{
    TEscritorTabela e = novo(QStringLiteral("RPPS_RESULTADO_ATUARIAL"), true);
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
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
        linha(saida, {S(m, "EXERCICIO", 4), S(m, "MESREFERENCIA", 2), V(m, "VALOREXERCICIO"),
                      V(m, "VALOREXERCICIOANT_01"), V(m, "VALOREXERCICIOANT_02"), S(m, "NOMEARQPDFAVALIACAO", 22),
                      S(m, "NOMEARQPDFNOTATECNICA", 22), S(m, "NOMEARQPDFATUARIAL", 22), S(m, "NOMEARQPDFCUSTEIO", 22)});
        const QString periodo = texto(m, "EXERCICIO") + QLatin1Char('/') + texto(m, "MESREFERENCIA");
        for (int k = 0; k < 4; ++k) {
            const TDocumentoAtuarial& d = DocumentosAtuariais[k];
            TAnexo a;
            a.nomeArquivo = texto(m, d.nome).trimmed();
            // A document without a name gets one of its own: the row's four documents
            // numbered apart, so that none overwrites another.
            if (a.nomeArquivo.isEmpty())
                a.nomeArquivo = QStringLiteral("RATUA_") + m.Ano_.trimmed() + mesTexto(m) + QLatin1Char('_')
                                + ZerosAEsquerdaNumero(5, qint64(m.CdsGeral.RecNo() - 1) * 4 + k + 1)
                                + QStringLiteral(".PDF");
            a.tamanhoMaximo = 22;
            a.tabela = QStringLiteral("ZOVEV_RPPS_RESULTADO_ATUARIAL");
            a.colunaBlob = QString::fromLatin1(d.blob);
            a.condicaoChave = QStringLiteral("PK_ZOVEV_RPPS_RESULTADO_ATUARIA = ?");
            a.chave = {m.CdsGeral.Valor(QStringLiteral("CODIGO"))};
            a.idArquivo = m.CdsGeral.Valor(QString::fromLatin1(d.id));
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
    return F();
}

const QList<QPair<QString, TFabrica>>& fabricas()
{
    static const QList<QPair<QString, TFabrica>> f = {
        {QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO"), &escritorDevido},
        {QStringLiteral("RPPS_CONTRIB_PREVID_ATUAL_MULT"), &comum<&escritorAtualMulta>},
        {QStringLiteral("RPPS_CONTRIB_PREVID_DEVID_ANUL"), &comum<&escritorAnulacaoDevido>},
        {QStringLiteral("RPPS_CONTRIB_PREVID_PAGO"), &comum<&escritorPago>},
        {QStringLiteral("RPPS_INVESTIMENTO"), &comum<&escritorInvestimento>},
        {QStringLiteral("RPPS_INVESTIMENTO_DOCUMENTO"), &comum<&escritorInvestimentoDocumento>},
        {QStringLiteral("RPPS_INVESTIMENTO_RENTABTOTAL"), &comum<&escritorRentabilidadeTotal>},
        {QStringLiteral("RPPS_POLITICA_ANUAL_INVEST"), &comum<&escritorPolitica>},
        {QStringLiteral("RPPS_TITULOS_PUBLICOS"), &comum<&escritorTitulos>},
        {QStringLiteral("RPPS_TITULOS_PUBL_DOCUMENTO"), &comum<&escritorTitulosDocumento>},
        {QStringLiteral("RPPS_TITULOS_PUBL_MOVIMENTACAO"), &comum<&escritorTitulosMovimentacao>},
        {QStringLiteral("RPPS_DESPESAS_ADMINISTRATIVAS"), &escritorDespesasAdministrativas},
        {QStringLiteral("RPPS_LIMITE_TAXA_ADMINISTRACAO"), &comum<&escritorLimiteTaxa>},
        {QStringLiteral("RPPS_RN122020_DA_FOLHAPAGAMENTO"), &comum<&escritorFolha>},
        {QStringLiteral("RPPS_INVESTIMENTO_MOVIMENTACAO"), &comum<&escritorInvestimentoMovimentacao>},
        {QStringLiteral("RPPS_INVESTIMENTO_RENTABILIDAD"), &comum<&escritorRentabilidade>},
        {QStringLiteral("RPPS_TITULOS_PUBL_CUSTODIANTE"), &comum<&escritorCustodiante>},
        {QStringLiteral("RPPS_RESPONSAVEL_INVESTIMENTO"), &comum<&escritorResponsavel>},
        {QStringLiteral("RPPS_REL_AVALIACAO_INVEST"), &comum<&escritorAvaliacao>},
        {QStringLiteral("RPPS_RESERVAS_CONSTITUIDAS"), &comum<&escritorReservas>},
        {QStringLiteral("RPPS_PARCELAMENTO"), &comum<&escritorParcelamento>},
        {QStringLiteral("RPPS_PARCELAMENTO_ANULACAO"), &comum<&escritorParcelamentoAnulacao>},
        {QStringLiteral("RPPS_PARCELAMENTO_MOVIMENTACAO"), &comum<&escritorParcelamentoMovimentacao>},
        {QStringLiteral("RPPS_APORTE_PERIODICO_INSCRIC"), &escritorAporteInscricao},
        {QStringLiteral("RPPS_APORTE_PERIODICO_PGTO"), &comum<&escritorAportePagamento>},
        {QStringLiteral("RPPS_RESULTADO_ATUARIAL"), &comum<&escritorResultadoAtuarial>},
    };
    return f;
}

} // namespace

const QList<PacketField>& LayoutPrevidencia(const QString& tag)
{
    static const QList<PacketField> nenhum;
    const auto it = layouts().constFind(tag);
    return it == layouts().constEnd() ? nenhum : *it;
}

TEscritorTabela EscritorPrevidencia(const TDmArqs&, const QString& tag, const TParametrosPrevidencia& parametros)
{
    for (const auto& f : fabricas())
        if (f.first == tag)
            return f.second(parametros);
    throw ErroGeracao(QStringLiteral("O arquivo \"%1\" não pertence aos arquivos do RPPS.").arg(tag));
}

void RegistrarEscritoresPrevidencia(TRegistroEscritores& registro, int ano, const TParametrosPrevidencia& parametros)
{
    for (const auto& f : fabricas()) {
        const TFabrica fabrica = f.second;
        registro.Registrar(ano, f.first,
                           [fabrica, parametros](TDmArqs& m) { GerarArquivoTabela(m, fabrica(parametros)); });
    }
}
