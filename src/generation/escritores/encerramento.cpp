#include "generation/escritores/encerramento.h"

#include "generation/escritores/comum.h"

#include "app/shared/funcoes.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/exportaranexo.h"
#include "generation/framework/formatacao.h"

#include <QHash>

namespace {

// How a field takes its value from the source row.
enum class TFormato {
    S,       // "S": the column's first `largura` characters
    Data,    // a date column as DD/MM/YYYY, never cut
    V,       // "V" with the layout's argument: the amount with two decimals
    I,       // "I": the integer column, 0 when empty
    Zeros,   // the column left-filled with "0" to `largura`, then "S"
    Lei,     // the law LEI_NUMERO/LEI_ANO as "NNNNN/AAAA", then "S"
    Unidade, // the budget unit UNIDADE with the "0" the option puts before or after it
    Nenhum,  // left without a value
};

struct TCampo
{
    const char* nome;
    int largura; // text width; 0 for an integer field
    TFormato formato;
    const char* coluna = nullptr;
    int argumento = 0; // the "V" argument of the layout
};

TCampo s(const char* nome, int largura, const char* coluna)
{
    return {nome, largura, TFormato::S, coluna};
}

TCampo d(const char* nome, const char* coluna)
{
    return {nome, 10, TFormato::Data, coluna};
}

TCampo v(const char* nome, const char* coluna, int argumento = 17, int largura = 17)
{
    return {nome, largura, TFormato::V, coluna, argumento};
}

TCampo i(const char* nome, const char* coluna)
{
    return {nome, 0, TFormato::I, coluna};
}

// A PDF of the record: name field, BLOB, file-service identifier and the texts
// of a failed download.
struct TDocumento
{
    const char* nome;
    const char* blob;
    const char* id;
    const char* semArquivo; // "API. Não retornou o pdf ..." followed by the row's `rotulo`
    const char* rotulo;     // the column that names the record in that text
    int sequencia;          // the finding "<file>.0000n"
};

struct TArquivo
{
    QString tag;
    QList<TCampo> campos;
    TMontagemConsultaComLeitura consulta;
    // The table and key column of the PDFs' BLOBs.
    QString tabela{};
    const char* chave = nullptr;
    QList<TDocumento> documentos{};
};

// ---- values ---------------------------------------------------------------------

int ano(const TServicosEscrita& m)
{
    return m.Rodada().Ano();
}

qint64 entidade(const TServicosEscrita& m)
{
    return EntidadeDaRodada(m.Rodada());
}

QVariant inteiro(const TServicosEscrita& m, const char* coluna)
{
    const QString t = texto(m, coluna).trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok)
        throw ErroGeracao(QStringLiteral("O valor \"%1\" do campo %2 do arquivo %3 não é um número inteiro.")
                              .arg(t, QString::fromLatin1(coluna), m.Arquivo().nomeXml));
    return n;
}

QVariant valor(TServicosEscrita& m, const TCampo& c)
{
    switch (c.formato) {
    case TFormato::S:
        return formatado(QStringLiteral("S"), texto(m, c.coluna), c.largura);
    case TFormato::Data:
        return texto(m, c.coluna);
    case TFormato::V:
        return formatado(QStringLiteral("V"), texto(m, c.coluna), c.argumento);
    case TFormato::I:
        return inteiro(m, c.coluna);
    case TFormato::Zeros:
        return formatado(QStringLiteral("S"), ZerosAEsquerda(texto(m, c.coluna).trimmed(), c.largura), c.largura);
    case TFormato::Lei:
        return formatado(QStringLiteral("S"),
                         ZerosAEsquerda(texto(m, "LEI_NUMERO").trimmed(), 5) + QLatin1Char('/') + texto(m, "LEI_ANO").trimmed(),
                         c.largura);
    case TFormato::Unidade:
        return UnidadeDaDotacao(m.Rodada(), m.Arquivo(), texto(m, "UNIDADE"));
    case TFormato::Nenhum:
        break;
    }
    return QVariant();
}

TLeiaute layoutDe(const QList<TCampo>& campos)
{
    TLeiaute l;
    for (const TCampo& c : campos)
        l << (c.formato == TFormato::V      ? CampoValor(c.nome, c.largura)
              : c.formato == TFormato::Data ? CampoData(c.nome)
              : c.largura > 0               ? CampoTexto(c.nome, c.largura)
                                            : CampoInteiro(c.nome));
    return l;
}

// ---- queries --------------------------------------------------------------------
// Every query reads the run's exercise in the open partition; the rows keep the
// order they were keyed in, so that a file reads the same on every run.

// The columns of a table's rows of the exercise (alias A), with the tables
// `juncao` joins to them.
TMontagemConsultaComLeitura doExercicio(const QString& colunas, const QString& tabela, const QString& juncao = QString())
{
    return [colunas, tabela, juncao](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m,
                                     QVariantList& p) -> QString {
        p << ano(m);
        return QStringLiteral("SELECT A.EMPRESA, A.EXERCICIO, ") + colunas + QStringLiteral(" FROM ") + tabela
               + QStringLiteral(" A ") + juncao + QStringLiteral(" WHERE A.EXERCICIO = ?")
               + rod.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY A.PK_") + tabela;
    };
}

// The yearly information row (capitalisation, census, certificate, plans, policy).
TMontagemConsultaComLeitura daInformacao(const QString& colunas)
{
    return doExercicio(colunas, QStringLiteral("ZOVEV_RPPS_RN_INFO"));
}

// Planned ("P") or realised ("R") asset contributions dated in the exercise.
TMontagemConsultaComLeitura aportes(const char* tipo)
{
    const QString t = QString::fromLatin1(tipo);
    return [t](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
        p << ano(m) << t;
        return QStringLiteral("SELECT A.EMPRESA, A.DT_APORTE, A.VLR_APORTE FROM ZOVEV_RPPS_RN_APORTES A "
                              "WHERE EXTRACT(YEAR FROM A.DT_APORTE) = ? AND A.TIPO_APORTE = ?")
               + rod.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY A.PK_ZOVEV_RPPS_RN_APORTES");
    };
}

QString sqlAliquotas(const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p)
{
    // The only file that asks for the entity in its query: a run for every
    // entity ("0") finds the rates of entity 0 only.
    p << entidade(m) << ano(m);
    return QStringLiteral("SELECT A.EMPRESA, A.EXERCICIO, A.MES, A.PERCALIQSERV, A.PERCALIQPATR, A.PERCALIQSUPL "
                          "FROM ZOVEV_RPPS_RN_ALIQUOTAS A WHERE A.EMPRESA = ? AND A.EXERCICIO = ?")
           + rod.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY A.PK_ZOVEV_RPPS_RN_ALIQUOTAS");
}

// The person or supplier of the row (DESFOR, alias B).
const QString ComFornecedor = QStringLiteral("INNER JOIN DESFOR B ON B.PK_DESFOR = A.FK_DESFOR");

QString sqlDespesas(const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p)
{
    // Each expense with the exercise's allocation it points to. The detail level
    // is the open partition's own CADCLI row: one row per expense, whatever the
    // number of partitions. Only the exercise's expenses: the rows the screen keeps
    // for other exercises are not this year's.
    p << rod.anoTexto.trimmed() << ano(m);
    return QStringLiteral("SELECT A.EMPRESA, A.ORGAO, A.UNIDADE, A.FUNCAO, A.SUBFUNCAO, A.PROGRAMA, "
                          "COALESCE(PRJ.PROJATIV_TCE, SUBSTRING(A.PROJATIV FROM 1 FOR 1) || '0' || "
                          "SUBSTRING(A.PROJATIV FROM 2 FOR 3)) AS PRAT_NUMERO, A.CATEGORIA, A.GRUPO, A.MODALIDADE, "
                          "CASE WHEN CLI.ZOVEV_NIVELDETALHA = 'M' THEN '00' ELSE A.ELEMENTO END AS ELDE_CODIGO, "
                          "'00' AS SELDE_CODIGO, A.FONGRUPO, LPAD(COALESCE(A.FONCODIGO, '0'), 3, '0') AS DRESP_CODIGO, "
                          "LPAD(COALESCE(A.FONRO, '0'), 7, '0') AS DESTREC_CODIGO, T.TCDA_CODIGO, T.RNDA_VALORTOTAL "
                          "FROM ZOVEV_RPPS_RN_DESPESA T INNER JOIN DESDIS A ON A.PK_DESDIS = T.FK_DESDIS "
                          "LEFT JOIN CADCLI CLI ON CLI.MEXER = ?")
           + rod.FiltraDB(QStringLiteral("CLI"))
           + QStringLiteral(" LEFT JOIN TABPROJATIV PRJ ON PRJ.PROJATIV = A.PROJATIV AND PRJ.DB = A.DB "
                            "WHERE A.EXTRA = 'N' AND T.EXERCICIO = ?")
           + rod.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY T.PK_ZOVEV_RPPS_RN_DESPESA");
}

// The exercise's agreements with their law (P, L): the columns the agreement and its
// instalments share (the debtor, the law and the periods), then `colunas`; `juncao` joins
// what else the file reads, the partition of `particao`, in the order `ordem`.
QString sqlDosParcelamentos(const TContextoRodada& rod, TServicosEscrita& m, QVariantList& p, const QString& colunas,
                            const QString& juncao, const QString& particao, const QString& ordem)
{
    p << ano(m);
    return QStringLiteral("SELECT P.EMPRESA, P.EXERCICIO, P.UG_CODIGO, L.LEI_NUMERO, L.LEI_ANO, P.RP_PERIODOINICIAL, "
                          "P.RP_PERIODOFINAL, ")
           + colunas + QStringLiteral(" FROM ZOVEV_RPPS_RN_PARC P INNER JOIN ZOVEV_LEI L ON L.PK_ZOVEV_LEI = P.FK_ZOVEV_LEI")
           + juncao + QStringLiteral(" WHERE P.EXERCICIO = ?") + rod.FiltraDB(particao) + QStringLiteral(" ORDER BY ") + ordem;
}

QString sqlParcelamentos(const TContextoRodada& rod, const TContextoArquivo&, TServicosEscrita& m, QVariantList& p)
{
    return sqlDosParcelamentos(rod, m, p,
                               QStringLiteral("P.RP_VALORPRINCIPAL, P.RP_VALORMULTAJUROS, P.RP_VALORTOTALPARCELADO, "
                                              "P.RP_QTDEPARCELAS, P.PK_ZOVEV_RPPS_RN_PARC, P.RP_NOMEARQPDFTERMO, "
                                              "P.RP_NOMEARQPDFDEMONSTRATIVO, P.ID_FX_ARQUIVO_TERMO, "
                                              "P.ID_FX_ARQUIVO_DEMONSTRATIVO"),
                               QString(), QStringLiteral("P"), QStringLiteral("P.PK_ZOVEV_RPPS_RN_PARC"));
}

QString sqlMovimentos(const TContextoRodada& rod, const TContextoArquivo&, TServicosEscrita& m, QVariantList& p)
{
    return sqlDosParcelamentos(
        rod, m, p,
        QStringLiteral("M.RPM_NUMEROPARCELA, M.RPM_DATAPAGAMENTO, M.RPM_VALORDEVIDOPARCELA, M.RPM_VALORPAGOPARCELA, "
                       "M.RPM_VALORMULTAJUROSDEVIDOS, M.RPM_VALORMULTAJUROSPAGOS, M.PK_ZOVEV_RPPS_RN_PARC_MOV"),
        QStringLiteral(" INNER JOIN ZOVEV_RPPS_RN_PARC_MOV M ON M.FK_ZOVEV_RPPS_RN_PARC = P.PK_ZOVEV_RPPS_RN_PARC"),
        QStringLiteral("M"), QStringLiteral("P.PK_ZOVEV_RPPS_RN_PARC, M.PK_ZOVEV_RPPS_RN_PARC_MOV"));
}

// ---- the files ---------------------------------------------------------------------

const QString TagDemonstrativo = QStringLiteral("DEMONSTRATIVO_COMPLEMENTAR_INVESTIMENTOS");
const QString TagDecisoes = QStringLiteral("RPPS_RN122020_DECISOESTCE");

const QList<PacketField>& layoutDemonstrativo()
{
    static const TLeiaute l = {CampoInteiro("TDC_Codigo"), CampoValor("DAINV_ValorRendaFixa"),
                               CampoValor("DAINV_ValorRendaVariavel"), CampoValor("DAINV_ValorImoveis")};
    return l;
}

const QList<PacketField>& layoutDecisoes()
{
    static const TLeiaute l = {CampoTexto("DTCE_NumeroAcordaoTCE", 20), CampoTexto("DTCE_Determinacao", 255),
                               CampoTexto("DTCE_Recomendacao", 255), CampoTexto("DTCE_Providencias", 255)};
    return l;
}

// The files with records, in the load's order (the two empty files apart).
const QList<TArquivo>& arquivos()
{
    static const QList<TArquivo> a = {
        {QStringLiteral("RPPS_RN122020_ALIQUOTASCONTRIBPREVID"),
         {{"ACP_MesInicio", 2, TFormato::Zeros, "MES"},
          v("ACP_PercAliquotaServidor", "PERCALIQSERV", 2, 6),
          v("ACP_PercAliquotaPatronal", "PERCALIQPATR", 2, 6),
          v("ACP_PercAliquotaSuplementar", "PERCALIQSUPL", 2, 6)},
         &sqlAliquotas},
        {QStringLiteral("RPPS_RN122020_APORTESPREVISTOS"),
         {d("APPREV_Data", "DT_APORTE"), v("APPREV_ValorAporte", "VLR_APORTE", 2)},
         aportes("P")},
        {QStringLiteral("RPPS_RN122020_APORTESREALIZADOS"),
         {d("APREAL_Data", "DT_APORTE"), v("APREAL_ValorAporte", "VLR_APORTE", 2)},
         aportes("R")},
        {QStringLiteral("RPPS_RN122020_CAPITALIZACAORECURSOS"),
         {s("CAPREC_Exercicio", 4, "EXERCICIO"), v("CAPREC_SaldoAnterior", "CAPREC_SALDOANTERIOR"),
          v("CAPREC_SaldoAtual", "CAPREC_SALDOATUAL"), s("CAPREC_Manifestacao", 255, "CAPREC_MANIFESTACAO"),
          s("CAPREC_OutrosAspectos", 255, "CAPREC_OUTROSASPECTOS")},
         daInformacao(QStringLiteral("A.CAPREC_SALDOANTERIOR, A.CAPREC_SALDOATUAL, A.CAPREC_MANIFESTACAO, "
                                     "A.CAPREC_OUTROSASPECTOS"))},
        {QStringLiteral("RPPS_RN122020_CENSORECADPROVAVIDA"),
         {s("CRP_Exercicio", 4, "EXERCICIO"), d("CRP_DataCenso", "CRP_DATACENSO"),
          d("CRP_DataRecadastramento", "CRP_DATARECADASTRAMENTO"), d("CRP_DataProvaVida", "CRP_DATAPROVAVIDA"),
          s("CRP_NomeArqPDF", 21, "CRP_NOMEARQPDF")},
         daInformacao(QStringLiteral("A.CRP_DATACENSO, A.CRP_DATARECADASTRAMENTO, A.CRP_DATAPROVAVIDA, "
                                     "A.CRP_NOMEARQPDF, A.PK_ZOVEV_RPPS_RN_INFO, A.ID_FX_ARQUIVO_CRP")),
         QStringLiteral("ZOVEV_RPPS_RN_INFO"),
         "PK_ZOVEV_RPPS_RN_INFO",
         {{"CRP_NOMEARQPDF", "ARQDIGITAL__CRP", "ID_FX_ARQUIVO_CRP", "API. Não retornou o pdf do exercício n.º ",
           "EXERCICIO", 1}}},
        {QStringLiteral("RPPS_RN122020_CERTREGULARIDADEPREV"),
         {s("CRP_Exercicio", 4, "EXERCICIO"), i("CRP_Situacao", "CRP_SITUACAO"), i("CRP_Tipo", "CRP_TIPO"),
          d("CRP_DataVigencia", "CRP_DATAVIGENCIA"), s("CRP_Irregularidades", 255, "CRP_IRREGULARIDADES"),
          s("CRP_Providencias", 255, "CRP_PROVIDENCIAS")},
         daInformacao(QStringLiteral("A.CRP_SITUACAO, A.CRP_TIPO, A.CRP_DATAVIGENCIA, A.CRP_IRREGULARIDADES, "
                                     "A.CRP_PROVIDENCIAS"))},
        {QStringLiteral("RPPS_RN122020_COMPENSACAOPREV"),
         {s("PESS_Matricula", 10, "PESS_MATRICULA"), d("RCPREV_DataRequerimento", "RCPREV_DATAREQUERIMENTO")},
         doExercicio(QStringLiteral("B.MATRICULA AS PESS_MATRICULA, A.RCPREV_DATAREQUERIMENTO"),
                     QStringLiteral("ZOVEV_RPPS_RN_PREVID"), ComFornecedor)},
        {QStringLiteral("RPPS_RN122020_CONSULTORIA"),
         {s("CG_Identificacao", 20, "CG_IDENTIFICACAO"), s("CONSULT_DescricaoServico", 255, "CONSULT_SERVICO"),
          v("CONSULT_ValorPago", "CONSULT_VALORPAGO")},
         doExercicio(QStringLiteral("B.INSMF AS CG_IDENTIFICACAO, A.CONSULT_SERVICO, A.CONSULT_VALORPAGO"),
                     QStringLiteral("ZOVEV_RPPS_RN_CONSULT"), ComFornecedor)},
        {QStringLiteral("RPPS_RN122020_CONTABANCARIA"),
         {s("BCO_Codigo", 3, "BCO_CODIGO"), s("AGN_Codigo", 10, "AGN_CODIGO"), s("CCBCO_Numero", 16, "CCBCO_NUMERO"),
          s("CCBCO_Tipo", 1, "CCBCO_TIPO"), v("RNCB_SaldoAnterior", "RNCB_SALDOANTERIOR", 175),
          v("RNCB_SaldoAtual", "RNCB_SALDOATUAL")},
         // The account type by the ledger account's first four digits.
         doExercicio(QStringLiteral("B.BANCO AS BCO_CODIGO, COALESCE(C.AGENCIA_XML, B.AGENCIA) AS AGN_CODIGO, "
                                    "B.CONTAC AS CCBCO_NUMERO, CASE SUBSTRING(B.BALCO FROM 1 FOR 4) "
                                    "WHEN '3114' THEN '1' WHEN '3112' THEN '3' WHEN '3113' THEN '3' "
                                    "WHEN '3121' THEN '4' ELSE '3' END AS CCBCO_TIPO, A.RNCB_SALDOANTERIOR, "
                                    "A.RNCB_SALDOATUAL"),
                     QStringLiteral("ZOVEV_RPPS_RN_CONTA"),
                     QStringLiteral("INNER JOIN DESCON B ON B.PK_DESCON = A.FK_DESCON "
                                    "LEFT JOIN AGENCIA C ON C.PK_AGENCIA = B.FK_AGENCIA"))},
        // The month of competence is kept as a number: written with two digits ("03"),
        // as the other contribution files write it.
        {QStringLiteral("RPPS_RN122020_CONTRIB_PREVIDENCIARIAS"),
         {i("TCONTRIB_Codigo", "TCONTRIB_CODIGO"),
          {"RNCP_MesCompetencia", 2, TFormato::Zeros, "RNCP_MESCOMPETENCIA"},
          d("RNCP_DataPagamentos", "RNCP_DATAPAGAMENTOS"),
          v("RNCP_ValorBaseCalculo", "RNCP_VALORBASECALCULO"),
          v("RNCP_ValorDevido", "RNCP_VALORDEVIDO"),
          v("RNCP_ValorPago", "RNCP_VALORPAGO"),
          v("RNCP_ValorMultaJurosDevidos", "RNCP_VALORMULTADEVIDOS"),
          v("RNCP_ValorMultaJurosPagos", "RNCP_VALORMULTAPAGOS"),
          v("RNCP_ValorSaldoDevedor", "RNCP_VALORDEVEDOR")},
         doExercicio(QStringLiteral("A.TCONTRIB_CODIGO, A.RNCP_MESCOMPETENCIA, A.RNCP_DATAPAGAMENTOS, "
                                    "A.RNCP_VALORBASECALCULO, A.RNCP_VALORDEVIDO, A.RNCP_VALORPAGO, "
                                    "A.RNCP_VALORMULTADEVIDOS, A.RNCP_VALORMULTAPAGOS, A.RNCP_VALORDEVEDOR"),
                     QStringLiteral("ZOVEV_RPPS_RN_CONTRIBPREV"))},
        {QStringLiteral("RPPS_RN122020_DEBITOSRPPS"),
         {s("UG_Codigo", 7, "UG_CODIGO"), s("RND_MesCompetencia", 2, "RND_MESCOMPETENCIA"),
          s("RND_Exercicio", 4, "EXERCICIO"), v("RND_ValorDevido", "RND_VALORDEVIDO")},
         doExercicio(QStringLiteral("A.PK_ZOVEV_RPPS_RN_DEBITOS, A.UG_CODIGO, A.RND_MESCOMPETENCIA, A.RND_VALORDEVIDO"),
                     QStringLiteral("ZOVEV_RPPS_RN_DEBITOS"))},
        {QStringLiteral("RPPS_RN122020_DESPESAS_ADMINISTRATIVAS"),
         {s("ORG_Codigo", 2, "ORGAO"),
          {"UNOR_Codigo", 3, TFormato::Unidade},
          s("FN_Codigo", 2, "FUNCAO"),
          s("SFN_Codigo", 3, "SUBFUNCAO"),
          s("PRG_Codigo", 4, "PROGRAMA"),
          s("PRAT_Numero", 5, "PRAT_NUMERO"),
          s("CTEC_Codigo", 1, "CATEGORIA"),
          s("NDESP_Codigo", 1, "GRUPO"),
          s("MDAP_Codigo", 2, "MODALIDADE"),
          s("ELDE_Codigo", 2, "ELDE_CODIGO"),
          s("SELDE_Codigo", 2, "SELDE_CODIGO"),
          {"DRGRP_Codigo", 1, TFormato::Zeros, "FONGRUPO"},
          s("DRESP_Codigo", 3, "DRESP_CODIGO"),
          s("DESTREC_Codigo", 7, "DESTREC_CODIGO"),
          i("TCDA_Codigo", "TCDA_CODIGO"),
          v("RNDA_ValorTotal", "RNDA_VALORTOTAL")},
         &sqlDespesas},
        {QStringLiteral("RPPS_RN122020_LOTACIONOGRAMA"),
         {s("LOT_Exercicio", 4, "EXERCICIO"), i("TENTL_Codigo", "TENTL_CODIGO"),
          i("LOT_QtdeServidorEfetivo", "LOT_QTDESERVIDOREFETIVO"), i("LOT_QtdeComissionado", "LOT_QTDECOMISSIONADO"),
          i("LOT_QtdeContratoTemporario", "LOT_QTDECONTRATOTEMP")},
         doExercicio(QStringLiteral("A.TENTL_CODIGO, A.LOT_QTDESERVIDOREFETIVO, A.LOT_QTDECOMISSIONADO, "
                                    "A.LOT_QTDECONTRATOTEMP"),
                     QStringLiteral("ZOVEV_RPPS_RN_LOTAC"))},
        {QStringLiteral("RPPS_RN122020_MANIFESTACAO"),
         {i("TMNF_Codigo", "TMNF_CODIGO"), s("MNF_Manifestacao", 255, "MNF_MANIFESTACAO")},
         doExercicio(QStringLiteral("A.TMNF_CODIGO, A.MNF_MANIFESTACAO"), QStringLiteral("ZOVEV_RPPS_RN_MANIF"))},
        {QStringLiteral("RPPS_RN122020_PARCELAMENTOSVIGENTES"),
         {s("UG_Codigo", 7, "UG_CODIGO"),
          {"LEI_Numero", 10, TFormato::Lei},
          s("RP_PeriodoInicial", 7, "RP_PERIODOINICIAL"),
          s("RP_PeriodoFinal", 7, "RP_PERIODOFINAL"),
          v("RP_ValorPrincipal", "RP_VALORPRINCIPAL"),
          v("RP_ValorMultaJuros", "RP_VALORMULTAJUROS"),
          v("RP_ValorTotalParcelado", "RP_VALORTOTALPARCELADO"),
          i("RP_QtdeParcelas", "RP_QTDEPARCELAS"),
          s("RP_NomeArqPDFTermo", 19, "RP_NOMEARQPDFTERMO"),
          s("RP_NomeArqPDFDemonstrativo", 19, "RP_NOMEARQPDFDEMONSTRATIVO")},
         &sqlParcelamentos,
         QStringLiteral("ZOVEV_RPPS_RN_PARC"),
         "PK_ZOVEV_RPPS_RN_PARC",
         {{"RP_NOMEARQPDFTERMO", "ARQDIGITAL_TERMO", "ID_FX_ARQUIVO_TERMO", "API. Não retornou o pdf do Parcelamento de ",
           "UG_CODIGO", 1},
          {"RP_NOMEARQPDFDEMONSTRATIVO", "ARQDIGITAL_DEMONSTRATIVO", "ID_FX_ARQUIVO_DEMONSTRATIVO",
           "API. Não retornou o pdf do Parcelamento de ", "UG_CODIGO", 2}}},
        {QStringLiteral("RPPS_RN122020_PARCELAMENTOSVIGENTESMOV"),
         {s("UG_Codigo", 7, "UG_CODIGO"),
          {"LEI_Numero", 10, TFormato::Lei},
          s("RP_PeriodoInicial", 7, "RP_PERIODOINICIAL"),
          s("RP_PeriodoFinal", 7, "RP_PERIODOFINAL"),
          i("RPM_NumeroParcela", "RPM_NUMEROPARCELA"),
          {"RPM_ValorMontanteParcelado", 17, TFormato::Nenhum},
          d("RPM_DataPagamento", "RPM_DATAPAGAMENTO"),
          v("RPM_ValorDevidoParcela", "RPM_VALORDEVIDOPARCELA"),
          v("RPM_ValorPagoParcela", "RPM_VALORPAGOPARCELA"),
          v("RPM_ValorMultaJurosDevidos", "RPM_VALORMULTAJUROSDEVIDOS"),
          v("RPM_ValorMultaJurosPagos", "RPM_VALORMULTAJUROSPAGOS")},
         &sqlMovimentos},
        {QStringLiteral("RPPS_RN122020_PLANOFINANCEIRO"),
         {s("PLFINAN_Exercicio", 4, "EXERCICIO"), i("PLFINAN_QtdeAposentaPensao", "PLFINAN_QTDEAPOSENTAPENSAO"),
          v("PLFINAN_ValorReceitaContrib", "PLFINAN_VALORRECEITACONTRIB"),
          v("PLFINAN_ValorDespesaBneFPrevid", "PLFINAN_VALORDESPESABNEFPREVID"),
          v("PLFINAN_ValorCobertura", "PLFINAN_VALORCOBERTURA")},
         daInformacao(QStringLiteral("A.PLFINAN_QTDEAPOSENTAPENSAO, A.PLFINAN_VALORRECEITACONTRIB, "
                                     "A.PLFINAN_VALORDESPESABNEFPREVID, A.PLFINAN_VALORCOBERTURA"))},
        {QStringLiteral("RPPS_RN122020_PLANOPREVIDENCIARIO"),
         {s("PLPREVID_Exercicio", 4, "EXERCICIO"), i("PLPREVID_QtdeAposentaPensao", "PLPREVID_QTDEAPOSENTAPENSAO"),
          v("PLPREVID_ValorReceitaContrib", "PLPREVID_VALORRECEITACONTRIB"),
          v("PLPREVID_ValorDespesaBnefPrevid", "PLPREVID_VALORDESPESABNEFPREVID"),
          v("PLPREVID_ValorCobertura", "PLPREVID_VALORCOBERTURA")},
         daInformacao(QStringLiteral("A.PLPREVID_QTDEAPOSENTAPENSAO, A.PLPREVID_VALORRECEITACONTRIB, "
                                     "A.PLPREVID_VALORDESPESABNEFPREVID, A.PLPREVID_VALORCOBERTURA"))},
        {QStringLiteral("RPPS_RN122020_POLITICAINVESTIMENTO"),
         {s("PINVEST_Exercicio", 4, "EXERCICIO"), s("PINVEST_IndiceUtilizado", 30, "PINVEST_INDICEUTILIZADO"),
          s("PINVEST_MetaPrevista", 30, "PINVEST_METAPREVISTA"),
          v("PINVEST_PercRentabilidadeBruta", "PINVEST_PERCRENTABILIDADEBRUTA", 5, 6),
          s("PINVEST_OutrosAspectos", 255, "PINVEST_OUTROSASPECTOS")},
         daInformacao(QStringLiteral("A.PINVEST_INDICEUTILIZADO, A.PINVEST_METAPREVISTA, "
                                     "A.PINVEST_PERCRENTABILIDADEBRUTA, A.PINVEST_OUTROSASPECTOS"))},
        {QStringLiteral("RPPS_RN122020_QUESTIONARIO"),
         {s("QEST_Exercicio", 4, "EXERCICIO"), i("QP_codigo", "QP_CODIGO"), i("QR_Codigo", "QR_CODIGO"),
          s("QEST_ProvidenciasAdotadas", 255, "QEST_PROVIDENCIAS_ADOT"),
          s("QEST_ProvidenciasControleInterno", 255, "QEST_PROVIDENCIAS_INTERNO"),
          s("QEST_ObsContribParcelamento", 255, "QEST_OBS_CONTRIB"),
          s("QEST_ManifestacaoEstudoViabilidade", 255, "QEST_MANIF_VIABILIDADE"),
          s("QEST_ManifestacaoAliquota", 255, "QEST_MANIF_ALIQ"),
          s("QEST_NomeArqPDFNotificParcel", 22, "QEST_NOMEARQPDF_PARCEL"),
          s("QEST_NomeArqPDFNotificContrib", 22, "QEST_NOMEARQPDF_CONTRIB"),
          s("QEST_NomeArqPDFAtoNormativo", 22, "QEST_NOMEARQPDF_NORMAT"),
          s("QEST_NomeArqPDFEstudo", 22, "QEST_NOMEARQPDF_ESTUDO"),
          s("QEST_NomeArqPDFLeiAlteraRemuneracao", 22, "QEST_NOMEARQPDF_REMUN"),
          s("QEST_NomeArqPDFLeiPlanoAmortiza", 22, "QEST_NOMEARQPDF_AMORT"),
          s("QEST_NomeArqPDFEstudoViabilidade", 22, "QEST_NOMEARQPDF_VIAB")},
         [](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
             // The entity in the query as well as in the rows' filter.
             p << entidade(m) << ano(m);
             QString sql = QStringLiteral("SELECT A.EMPRESA, A.EXERCICIO, A.QP_CODIGO, A.QR_CODIGO, "
                                          "A.QEST_PROVIDENCIAS_ADOT, A.QEST_PROVIDENCIAS_INTERNO, A.QEST_OBS_CONTRIB, "
                                          "A.QEST_MANIF_VIABILIDADE, A.QEST_MANIF_ALIQ, A.PK_ZOVEV_RPPS_RN_QUEST");
             for (const char* d : {"PARCEL", "CONTRIB", "NORMAT", "ESTUDO", "REMUN", "AMORT", "VIAB"})
                 sql += QStringLiteral(", A.QEST_NOMEARQPDF_%1, A.ID_FX_ARQUIVO_%1").arg(QString::fromLatin1(d));
             return sql + QStringLiteral(" FROM ZOVEV_RPPS_RN_QUEST A WHERE A.EMPRESA = ? AND A.EXERCICIO = ?")
                    + rod.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY A.PK_ZOVEV_RPPS_RN_QUEST");
         },
         QStringLiteral("ZOVEV_RPPS_RN_QUEST"),
         "PK_ZOVEV_RPPS_RN_QUEST",
         {{"QEST_NOMEARQPDF_PARCEL", "ARQDIGITAL_PARCEL", "ID_FX_ARQUIVO_PARCEL",
           "API. Não retornou o pdf da Notificação da Parcela. Quest: n.º ", "QP_CODIGO", 1},
          {"QEST_NOMEARQPDF_CONTRIB", "ARQDIGITAL_CONTRIB", "ID_FX_ARQUIVO_CONTRIB",
           "API. Não retornou o pdf da Inadimplência de Contribuições. Quest: n.º ", "QP_CODIGO", 2},
          {"QEST_NOMEARQPDF_NORMAT", "ARQDIGITAL_NORMAT", "ID_FX_ARQUIVO_NORMAT",
           "API. Não retornou o pdf do Ato Normativo. Quest: n.º ", "QP_CODIGO", 3},
          {"QEST_NOMEARQPDF_ESTUDO", "ARQDIGITAL_ESTUDO", "ID_FX_ARQUIVO_ESTUDO",
           "API. Não retornou o pdf do Estudo do Impacto. Quest: n.º ", "QP_CODIGO", 4},
          {"QEST_NOMEARQPDF_REMUN", "ARQDIGITAL_REMUN", "ID_FX_ARQUIVO_REMUN",
           "API. Não retornou o pdf da Lei da Remuneração. Quest: n.º ", "QP_CODIGO", 5},
          {"QEST_NOMEARQPDF_AMORT", "ARQDIGITAL_AMORT", "ID_FX_ARQUIVO_AMORT",
           "API. Não retornou o pdf da Lei do Plano de Amortização. Quest: n.º ", "QP_CODIGO", 6},
          // The feasibility study goes beside the file like the other six: the
          // record names it, so the court expects to find it.
          {"QEST_NOMEARQPDF_VIAB", "ARQDIGITAL_VIAB", "ID_FX_ARQUIVO_VIAB",
           "API. Não retornou o pdf do Estudo de Viabilidade. Quest: n.º ", "QP_CODIGO", 7}}},
        {QStringLiteral("RPPS_RN122020_RESULTADOS"),
         {s("RF_Exercicio", 4, "EXERCICIO"), i("TRF_Codigo", "TRF_CODIGO"),
          v("RF_ValorExercicioAnterior", "RF_VALOREXERCICIOANTERIOR"), v("RF_ValorExercicioAtual", "RF_VALOREXERCICIOATUAL"),
          s("RF_Manifestacao", 255, "RF_MANIFESTACAO")},
         doExercicio(QStringLiteral("A.TRF_CODIGO, A.RF_VALOREXERCICIOANTERIOR, A.RF_VALOREXERCICIOATUAL, "
                                    "A.RF_MANIFESTACAO"),
                     QStringLiteral("ZOVEV_RPPS_RN_RESULT"))},
    };
    return a;
}

// The width of the field that carries the column (the PDF's name field).
int larguraDaColuna(const TArquivo& a, const char* coluna)
{
    for (const TCampo& c : a.campos)
        if (c.coluna && qstrcmp(c.coluna, coluna) == 0)
            return c.largura;
    return 0;
}

// Each PDF of the record, in the layout's order; a failed download is the
// record's error and the record is written all the same.
void exportarDocumentos(TServicosEscrita& m, const TArquivo& a)
{
    for (const TDocumento& d : a.documentos) {
        TAnexo x;
        x.nomeArquivo = texto(m, d.nome);
        x.tamanhoMaximo = larguraDaColuna(a, d.nome);
        x.tabela = a.tabela;
        x.colunaBlob = QString::fromLatin1(d.blob);
        x.condicaoChave = QString::fromLatin1(a.chave) + QStringLiteral(" = ?");
        x.chave = {m.Geral().Valor(QString::fromLatin1(a.chave))};
        x.guarda = !x.nomeArquivo.trimmed().isEmpty();
        x.idArquivo = m.Geral().Valor(QString::fromLatin1(d.id));
        x.codigoErro = a.tag + QStringLiteral(".0000") + QString::number(d.sequencia);
        x.titulo = a.tag;
        x.textoSemArquivo = QString::fromUtf8(d.semArquivo) + texto(m, d.rotulo);
        x.sufixo = QStringLiteral(" Exercício n.º ") + texto(m, "EXERCICIO");
        ExportarAnexo(m, x);
    }
}

TEscritorTabela escritor(const TArquivo& a)
{
    TEscritorTabela e;
    e.tag = a.tag;
    e.campos = layoutDe(a.campos);
    e.filtroEntidade = true;
    definirConsulta(e, a.consulta);
    e.mapear = [a](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const int r = saida.appendRow();
        for (const TCampo& c : a.campos)
            Definir(saida, r, c.nome, valor(m, c));
        exportarDocumentos(m, a);
    };
    return e;
}

// The two files the court receives without records. A pension fund's run
// (entity of type 8) steps through the partition's CADCLI rows for the
// progress display only; any other entity reads nothing.
TDescricaoArquivo descricaoSemRegistros(const QString& tag, const QList<PacketField>& campos)
{
    TDescricaoArquivo d;
    d.tag = tag;
    d.campos = campos;
    d.revisaLinhasGravadas = true;
    d.antes = [](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& m, DataPacket&) {
        const TResultadoConsulta tipo
            = m.Base().Consultar(QStringLiteral("SELECT FIRST 1 E.TIPO FROM TABEMPRESA E WHERE E.EMPRESA = ?")
                                     + m.Rodada().FiltraDB(QStringLiteral("E")),
                                 {entidade(m)});
        m.Geral().Fechar();
        if (!tipo.linhas.isEmpty() && tipo.linhas.first().value(0).toInt() == 8)
            return TSeguimentoArquivo::Seguir;
        return TSeguimentoArquivo::Concluir;
    };
    TConsultaArquivo cadastro;
    cadastro.sql = [](const TContextoRodada& rod, const TContextoArquivo&) -> QString {
        return QStringLiteral("SELECT * FROM CADCLI C") + rod.FiltraDB(QStringLiteral("C"), QStringLiteral("WHERE"));
    };
    cadastro.filtroEntidade = false;
    // Its rows are only stepped through.
    cadastro.mapear = [](const TContextoRodada&, TContextoArquivo&, TServicosEscrita&, DataPacket&) {};
    d.consultas = {cadastro};
    return d;
}

} // namespace

const QStringList& ArquivosEncerramento()
{
    static const QStringList l = [] {
        QStringList t = {TagDemonstrativo};
        for (const TArquivo& a : arquivos()) {
            t << a.tag;
            if (a.tag == QLatin1String("RPPS_RN122020_DEBITOSRPPS"))
                t << TagDecisoes;
        }
        return t;
    }();
    return l;
}

const QList<PacketField>& LayoutEncerramento(const QString& tag)
{
    static const QHash<QString, QList<PacketField>> l = [] {
        QHash<QString, QList<PacketField>> h;
        for (const TArquivo& a : arquivos())
            h.insert(a.tag, layoutDe(a.campos));
        h.insert(TagDemonstrativo, layoutDemonstrativo());
        h.insert(TagDecisoes, layoutDecisoes());
        return h;
    }();
    static const QList<PacketField> nenhum;
    const auto it = l.constFind(tag);
    return it == l.constEnd() ? nenhum : *it;
}

void RegistrarEscritoresEncerramento(TRegistroEscritores& registro)
{
    registro.Registrar(TagDemonstrativo, descricaoSemRegistros(TagDemonstrativo, layoutDemonstrativo()));
    registro.Registrar(TagDecisoes, descricaoSemRegistros(TagDecisoes, layoutDecisoes()));
    for (const TArquivo& a : arquivos())
        registro.Registrar(a.tag, [a](TServicosEscrita&) { return escritor(a); });
}
