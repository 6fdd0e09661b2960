// The month's payments of commitments with their documents and the liquidations
// they pay, and the annulments of payments.
#include "generation/escritores/empenho.h"

#include "generation/escritores/comum.h"
#include "generation/escritores/empenho_comum.h"

#include "app/shared/funcoes.h"
#include "generation/framework/contratos.h"
#include "generation/framework/formatacao.h"
#include "platform/decimal.h"

#include <QHash>

#include <memory>
#include <optional>

using namespace empenho;

// ---- ANULACAO_PAGAMENTO_EMPENHO -------------------------------------------------------

TEscritorTabela EscritorAnulacaoPagamentoEmpenho(const TDmArqs&, const TParametrosEmpenho& parametros)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("ANULACAO_PAGAMENTO_EMPENHO");
    e.campos = LayoutAnulacaoPagamentoEmpenho();
    // The annulment's number: the annulling order's own, or the annulled order's.
    const QString numeroAnulacao = parametros.anulacaoPagamentoPelaOrdemAnulada
                                       ? QStringLiteral("COALESCE(E.ORDPG, l.ORDPG)")
                                       : QStringLiteral("COALESCE(B.ORDPG, E.ORDPG, l.ORDPG)");
    definirConsulta(e, [numeroAnulacao](TDmArqs& m, QVariantList& p) -> QString {
        // The annulled payment is found through the sub-commitment it annuls (E) or
        // through the annulled commitment (l). Movements without a cheque number are
        // annulments too; only the deduction movements stay out.
        return QStringLiteral("SELECT COALESCE(G.EMPRESA, i.EMPRESA) AS EMPRESA, "
                              "COALESCE(E.ORDPGSEQ, l.ORDPGSEQ) AS PGTO_NUMERO, ")
               + numeroAnulacao
               + QStringLiteral(" AS ANUL_NUMNOTAANULACAO, "
                              "COALESCE(EXTRACT(YEAR FROM E.DTPAG), EXTRACT(YEAR FROM l.DTPAG)) AS ANOPAGAMENTO, "
                              "EXTRACT(YEAR FROM A.DTLAN) AS ANOANULACAO, A.DTLAN AS ANUL_DATA, "
                              "SUBSTRING(COALESCE(B.PRODU, l.PRODU) FROM 1 FOR 120) AS ANUL_MOTIVO, "
                              "SUM(A.VALOR) * -1 AS ANUL_VALOR FROM RATEIO_PAGAMENTO A "
                              "LEFT JOIN ORDPAG B ON B.ORDPG = A.ORDPG AND B.DB = A.DB "
                              "LEFT JOIN DESSUB C ON C.PKEMP = A.PKEMP AND C.NUMSUB = A.NUMSUB AND C.DB = A.DB "
                              "LEFT JOIN SUBORD D ON D.PKEMP = C.PKEMP AND D.NUMSUB = COALESCE(C.NUMSUBA, 1) AND D.DB = C.DB "
                              "LEFT JOIN ORDPAG E ON E.ORDPG = D.ORDPG AND E.COMP = 'S' AND E.DB = D.DB "
                              "LEFT JOIN DESPES F ON F.PKEMP = D.PKEMP AND F.DB = D.DB "
                              "LEFT JOIN DESDIS G ON G.FICHA = F.FICHA + 0 AND G.DB = F.DB "
                              "LEFT JOIN DESPES h ON h.PKEMP = A.PKEMP AND h.DB = A.DB "
                              "LEFT JOIN DESDIS i ON i.FICHA = h.FICHA + 0 AND i.DB = h.DB "
                              "LEFT JOIN SUBORD k ON k.PKEMP = h.PKEMPA AND k.DB = h.DB "
                              "LEFT JOIN ORDPAG l ON l.ORDPG = k.ORDPG AND l.DB = k.DB "
                              "WHERE A.VALOR < 0 AND (E.ORDPG > 0 OR l.ORDPG > 0) AND (i.EXTRA = 'N' OR G.EXTRA = 'N') "
                              "AND ")
               + mesDoExercicio(m, QStringLiteral("A.DTLAN"), p)
               + QStringLiteral(" AND (A.CHEQN <> 'DESCONTO' OR A.CHEQN IS NULL)") + m.Rodada().FiltraDB(QStringLiteral("A"))
               + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7 ORDER BY 4, 2, 5, 3, 6, 7, 1");
    });
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        const int r = saida.appendRow();
        Definir(saida, r, QStringLiteral("PGTO_Numero"),
                ZerosAEsquerda(texto(m, "PGTO_NUMERO").trimmed(), 11) + QLatin1Char('/') + texto(m, "ANOPAGAMENTO"));
        Definir(saida, r, QStringLiteral("ANUL_NumNotaAnulacao"),
                numeroAno(m, texto(m, "ANUL_NUMNOTAANULACAO"), texto(m, "ANOANULACAO"), QStringLiteral("anulação de pagamento")));
        Definir(saida, r, QStringLiteral("ANUL_Data"), formatado(m, QStringLiteral("D"), texto(m, "ANUL_DATA"), 0, "ANUL_Data"));
        Definir(saida, r, QStringLiteral("ANUL_Valor"), formatado(m, QStringLiteral("V"), texto(m, "ANUL_VALOR"), 2, "ANUL_Valor"));
        Definir(saida, r, QStringLiteral("ANUL_Motivo"), QStringLiteral("ANULAÇÃO DE PAGAMENTO"));
    };
    return e;
}

// ---- PAGAMENTO_EMPENHO, _DOCUMENTO and _LIQUIDACAO ------------------------------------

namespace {

// The month's apportioned payments of the exercise's budget commitments (A the
// apportionment, E/C the commitment, F/D its allocation).
QString condicaoPagamentos(TDmArqs& m, const QString& despes, const QString& desdis, QVariantList& p)
{
    return despes + QStringLiteral(".TPEM NOT IN ") + FiltroTiposPagos + QStringLiteral(" AND ") + desdis
           + QStringLiteral(".EXTRA = 'N' AND ") + entreDatasDoMes(m, QStringLiteral("A.DTLAN"), p)
           + m.Rodada().FiltraDB(QStringLiteral("A"));
}

QString numeroPagamento(TDmArqs& m)
{
    return S(ZerosAEsquerda(texto(m, "PGTO_NUMERO").trimmed(), 11) + QLatin1Char('/') + texto(m, "ANOPAGAMENTO"), 16);
}

const QString SemDesconto = QStringLiteral("(A.CHEQN <> 'DESCONTO' OR A.CHEQN IS NULL)");

} // namespace

TEscritorTabela EscritorPagamentoEmpenho(const TDmArqs&)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("PAGAMENTO_EMPENHO");
    e.campos = LayoutPagamentoEmpenho();
    auto aditivos = std::make_shared<TAditivosVigentes>();
    definirConsulta(e, [aditivos](TDmArqs& m, QVariantList& p) -> QString {
        aditivos->CarregarConvenios(m);
        auto selecao = [&m, &p](const QString& valor, const QString& condicao) -> QString {
            QString s = QStringLiteral("SELECT D.EMPRESA, A.ORDPGSEQ AS PGTO_NUMERO, EXTRACT(YEAR FROM A.DTLAN) AS "
                                       "ANOPAGAMENTO, A.DTLAN AS PGTO_DATA, CV.NUMCONV AS CONV_NUMERO, "
                                       "CV.ANO AS ANOCONVENIO, ");
            s += SqlChaveAditivoConvenio();
            s += valor
                 + QStringLiteral(" AS PGTO_VALOR FROM RATEIO_PAGAMENTO A "
                                  "INNER JOIN DESPES C ON C.PKEMP = A.PKEMP AND C.DB = A.DB "
                                  "INNER JOIN DESDIS D ON D.FICHA = C.FICHA + 0 AND D.DB = C.DB "
                                  "LEFT JOIN CADCONV CV ON CV.CONVENIO = C.CONVENIO AND CV.DB = C.DB WHERE ");
            s += condicaoPagamentos(m, QStringLiteral("C"), QStringLiteral("D"), p) + QStringLiteral(" AND A.VALOR >= 0 AND ")
                 + condicao
                        + QStringLiteral(" GROUP BY D.EMPRESA, A.ORDPGSEQ, EXTRACT(YEAR FROM A.DTLAN), A.DTLAN, "
                                         "CV.NUMCONV, CV.ANO, CV.CONVENIO, CV.DTVENC");
            return s;
        };
        // A payment discounted in full is still reported, with amount 0 unless the
        // first selection gives it one.
        QString sql = QStringLiteral("WITH TABPAGAMENTO AS (") + selecao(QStringLiteral("SUM(A.VALOR)"), SemDesconto);
        sql += QStringLiteral(" UNION ") + selecao(QStringLiteral("CAST(0 AS NUMERIC(18, 2))"), QStringLiteral("A.DESCO = A.VALOR"));
        return sql + QStringLiteral(") SELECT EMPRESA, PGTO_NUMERO, ANOPAGAMENTO, PGTO_DATA, CONV_NUMERO, ANOCONVENIO, ")
               + ColunasChaveAditivoConvenio()
               + QStringLiteral(", SUM(PGTO_VALOR) AS PGTO_VALOR FROM TABPAGAMENTO "
                                "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9 ORDER BY 3, 2, 4, 1, 5, 6, 7, 8, 9");
    });
    e.mapear = [aditivos](TDmArqs& m, DataPacket& saida) {
        m.Arquivo().convNumAditivo = FormatarNumeroConvenio(m, aditivos->Convenio(m), false);
        const int r = saida.appendRow();
        Definir(saida, r, QStringLiteral("PGTO_Numero"), numeroPagamento(m));
        Definir(saida, r, QStringLiteral("PGTO_Data"), formatado(m, QStringLiteral("D"), texto(m, "PGTO_DATA"), 0, "PGTO_Data"));
        Definir(saida, r, QStringLiteral("PGTO_Valor"), formatado(m, QStringLiteral("V"), texto(m, "PGTO_VALOR"), 2, "PGTO_Valor"));
        Definir(saida, r, QStringLiteral("CONV_Numero"), m.Arquivo().convNumero);
        Definir(saida, r, QStringLiteral("CONV_NumAditivo"), m.Arquivo().convNumAditivo);
    };
    return e;
}

TEscritorTabela EscritorPagamentoEmpenhoDocumento(const TDmArqs&)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("PAGAMENTO_EMPENHO_DOCUMENTO");
    e.campos = LayoutPagamentoEmpenhoDocumento();
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        const QString semNumero = QStringLiteral("A.CHEQN IS NULL OR SUBSTRING(A.CHEQN FROM 1 FOR 1) = ''");
        const QString inicio = QStringLiteral(", A.ORDPGSEQ AS PGTO_NUMERO, EXTRACT(YEAR FROM A.DTLAN) AS ANOPAGAMENTO, ");
        const QString deRateio = QStringLiteral(" FROM RATEIO_PAGAMENTO A ");
        const QString despesa = QStringLiteral("INNER JOIN DESPES E ON E.PKEMP = A.PKEMP AND E.DB = A.DB "
                                               "INNER JOIN DESDIS F ON F.FICHA = E.FICHA + 0 AND F.DB = E.DB ");
        const QString detalhe = QStringLiteral("INNER JOIN DESCON_DETALHE CD ON CD.CONTA = A.CONTA AND CD.CONTAD = A.CONTAD "
                                               "AND CD.DB = A.DB INNER JOIN DESCON C ON C.CONTA = A.CONTA AND C.DB = A.DB ");
        const QString semBanco = QStringLiteral("CAST(NULL AS VARCHAR(3)), CAST(NULL AS VARCHAR(10)), "
                                                "CAST(NULL AS VARCHAR(10)), CAST(NULL AS VARCHAR(20)), ");
        const QString grupo = QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10");
        // The cash accounts (3111) pay in cash; an account detail without ledger code is
        // no cash account, so its payments go by bank.
        QString sql = QStringLiteral("SELECT F.EMPRESA, CASE WHEN ") + semNumero
                      + QStringLiteral(" THEN CAST(A.ORDPG AS VARCHAR(20)) ELSE A.CHEQN END AS PGTODOC_NUMDOCUMENTO, "
                                       "CASE WHEN ")
                      + semNumero + QStringLiteral(" THEN '5' ELSE '1' END AS PGTODOC_TIPODOCUMENTO") + inicio
                      + QStringLiteral("C.BANCO AS BCO_CODIGO, C.AGENCIA AS AGN_CODIGO, G.AGENCIA_XML, "
                                       "C.CONTAC AS CCBCO_NUMERO, COALESCE(C.CLASSPI, 0) || '-' || "
                                       "SUBSTRING(CD.BALCO_ZEVA FROM 1 FOR 4) AS CCBCO_TIPO, SUM(A.VALOR) AS PGTODOC_VALOR")
                      + deRateio + detalhe + QStringLiteral("LEFT JOIN AGENCIA G ON G.AGENCIA = C.AGENCIA AND G.DB = C.DB ")
                      + despesa + QStringLiteral("WHERE ") + condicaoPagamentos(m, QStringLiteral("E"), QStringLiteral("F"), p)
                      + QStringLiteral(" AND A.VALOR > 0 AND COALESCE(CD.BALCO_ZEVA, '') NOT LIKE '3111%' AND ") + SemDesconto + grupo;
        sql += QStringLiteral(" UNION ALL SELECT F.EMPRESA, 'DINHEIRO', '3'") + inicio + semBanco
               + QStringLiteral("COALESCE(C.CLASSPI, 0) || '-' || SUBSTRING(CD.BALCO_ZEVA FROM 1 FOR 4), SUM(A.VALOR)")
               + deRateio + detalhe + despesa + QStringLiteral("WHERE ")
               + condicaoPagamentos(m, QStringLiteral("E"), QStringLiteral("F"), p)
               + QStringLiteral(" AND A.VALOR > 0 AND CD.BALCO_ZEVA LIKE '3111%' AND ") + SemDesconto + grupo;
        sql += QStringLiteral(" UNION ALL SELECT F.EMPRESA, 'DINHEIRO', '3'") + inicio + semBanco
               + QStringLiteral("COALESCE(C.CLASSPI, 0) || '-' || SUBSTRING(C.BALCO FROM 1 FOR 4), CAST(0 AS NUMERIC(18, 2))")
               + deRateio + QStringLiteral("INNER JOIN DESCON C ON C.CONTA = A.CONTA AND C.DB = A.DB ") + despesa
               // The payment orders of no value, read in one pass and joined, not looked up per row.
               + QStringLiteral("INNER JOIN (SELECT DISTINCT O.ORDPG, O.DB FROM ORDPAG O WHERE O.VALOR = 0")
               + m.Rodada().FiltraDB(QStringLiteral("O"))
               + QStringLiteral(") O ON O.ORDPG = A.ORDPG AND O.DB = A.DB WHERE ")
               + condicaoPagamentos(m, QStringLiteral("E"), QStringLiteral("F"), p)
               + QStringLiteral(" AND A.VALOR > 0 AND A.DESCO = A.VALOR")
               + grupo + QStringLiteral(" ORDER BY 5, 4, 3, 2, 1, 6, 7, 8, 9, 10");
        return sql;
    });
    // One record per document, type and payment: amounts of the same document are
    // added as exact decimals kept beside the record, and the field is formatted from
    // that sum, never read back from its text.
    struct Documentos {
        QHash<QString, int> linhas;
        QHash<QString, Decimal> somas;
    };
    auto documentos = std::make_shared<Documentos>();
    e.aoAbrir = [documentos](TDmArqs&) { *documentos = Documentos(); };
    e.mapear = [documentos](TDmArqs& m, DataPacket& saida) {
        m.Arquivo().ccbcoTipo = TipoContaBancaria(texto(m, "CCBCO_TIPO"));
        const QString bruto = texto(m, "PGTODOC_NUMDOCUMENTO");
        QString numero, tipo;
        if (!bruto.trimmed().isEmpty()) {
            numero = S(bruto, 20);
            tipo = S(texto(m, "PGTODOC_TIPODOCUMENTO"), 1);
        } else {
            numero = S(texto(m, "PGTO_NUMERO"), 20);
            tipo = QStringLiteral("5");
        }
        const QString pagamento = numeroPagamento(m);
        const std::optional<Decimal> valor = decimal(texto(m, "PGTODOC_VALOR"));
        if (!valor) {
            RegistrarAchado(m, AchadosEmpenho(), CodigoConversao,
                      QStringLiteral("O valor \"%1\" do campo PGTODOC_Valor não pôde ser convertido.")
                          .arg(texto(m, "PGTODOC_VALOR")),
                      m.CdsGeral.RecNo());
            return;
        }
        const QString k = chave({numero, tipo, pagamento});
        if (const auto it = documentos->linhas.constFind(k); it != documentos->linhas.constEnd()) {
            Decimal& soma = documentos->somas[k];
            soma += *valor;
            Definir(saida, *it, QStringLiteral("PGTODOC_Valor"), formatado(m, QStringLiteral("V"), soma.toString(), 2));
            return;
        }
        const int r = saida.appendRow();
        documentos->linhas.insert(k, r);
        documentos->somas.insert(k, *valor);
        Definir(saida, r, QStringLiteral("PGTODOC_NumDocumento"), numero);
        Definir(saida, r, QStringLiteral("PGTODOC_TipoDocumento"), tipo);
        Definir(saida, r, QStringLiteral("PGTO_Numero"), pagamento);
        Definir(saida, r, QStringLiteral("PGTODOC_Valor"), formatado(m, QStringLiteral("V"), valor->toString(), 2));
        if (tipo == QLatin1String("3"))
            return;
        const TContaBancaria c = contaBancaria(m, texto(m, "BCO_CODIGO"), texto(m, "AGN_CODIGO"), texto(m, "AGENCIA_XML"),
                                               texto(m, "CCBCO_NUMERO"), m.Arquivo().ccbcoTipo);
        Definir(saida, r, QStringLiteral("BCO_Codigo"), c.banco);
        Definir(saida, r, QStringLiteral("AGN_Codigo"), c.agencia);
        Definir(saida, r, QStringLiteral("CCBCO_Numero"), c.conta);
        Definir(saida, r, QStringLiteral("CCBCO_Tipo"), c.tipo);
    };
    return e;
}

TEscritorTabela EscritorPagamentoEmpenhoLiquidacao(const TDmArqs&, const TParametrosEmpenho& parametros)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("PAGAMENTO_EMPENHO_LIQUIDACAO");
    e.campos = LayoutPagamentoEmpenhoLiquidacao();
    auto justificativas = std::make_shared<QHash<QString, QString>>();
    definirConsulta(e, [justificativas, comJustificativa = parametros.justificativaForaOrdem,
                        substitutas = parametros.pagamentoLiquidacaoPelasChavesSubstitutas](TDmArqs& m,
                                                                                         QVariantList& p) -> QString {
        const QString origem =
            QStringLiteral(" FROM RATEIO_PAGAMENTO A "
                           "INNER JOIN DESSUB F ON F.PKEMP = A.PKEMP AND F.NUMSUB = A.NUMSUB AND F.DB = A.DB "
                           "INNER JOIN VIEWLIQ E ON E.PKEMP = F.PKEMP AND E.NUMSUB = F.NUMLIQ AND E.DB = F.DB")
            + juntarEmpenhoEDotacao(m, QStringLiteral("E"), QStringLiteral("C"), QStringLiteral("D"), substitutas)
            + QStringLiteral("WHERE ");
        // The justifications of the month's paid sub-commitments, read once: the first of each.
        justificativas->clear();
        if (comJustificativa) {
            QVariantList pj;
            const QString sqlJust =
                QStringLiteral("SELECT J.FK_DESSUB, CAST(SUBSTRING(K.JUSTIFICATIVA FROM 1 FOR 255) AS VARCHAR(255)) "
                               "FROM DESSUB_JUST_EMP J INNER JOIN DESSUB_JUST K ON K.PK_DESSUB_JUST = J.FK_DESSUB_JUST "
                               "INNER JOIN (SELECT DISTINCT F.PK_DESSUB")
                + origem + condicaoPagamentos(m, QStringLiteral("C"), QStringLiteral("D"), pj)
                + QStringLiteral(") X ON X.PK_DESSUB = J.FK_DESSUB") + m.Rodada().FiltraDB(QStringLiteral("J"), QStringLiteral("WHERE"))
                + QStringLiteral(" ORDER BY J.FK_DESSUB, J.PK_DESSUB_JUST_EMP");
            for (const auto& l : m.Base().Consultar(sqlJust, pj).linhas) {
                const QString k = TextoDoValor(l.at(0)).trimmed();
                if (!justificativas->contains(k))
                    justificativas->insert(k, TextoDoValor(l.at(1)));
            }
        }
        // With the justification each paid sub-commitment is a record of its own (its
        // justification is its own); without it, one record per payment and liquidation,
        // however many sub-commitments of the liquidation the payment pays.
        return QStringLiteral("SELECT D.EMPRESA, D.ORGAO AS ORG_CODIGO, D.UNIDADE AS UNOR_CODIGO, C.NEMPG AS EMP_NUMERO, "
                              "EXTRACT(YEAR FROM C.DATAE) AS ANOEMPENHO, E.NUMSUB AS LIQ_NUMERO, "
                              "EXTRACT(YEAR FROM E.DATAE) AS ANOLIQUIDACAO, A.ORDPGSEQ AS PGTO_NUMERO, "
                              "EXTRACT(YEAR FROM A.DTLAN) AS ANOPAGAMENTO")
               + (comJustificativa ? QStringLiteral(", F.PK_DESSUB") : QString())
               + origem + condicaoPagamentos(m, QStringLiteral("C"), QStringLiteral("D"), p)
               + (comJustificativa ? QStringLiteral(" AND A.VALOR > 0 GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 "
                                                    "ORDER BY 9, 8, 5, 4, 7, 6, 1, 2, 3, 10")
                                   : QStringLiteral(" AND A.VALOR > 0 GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9 "
                                                    "ORDER BY 9, 8, 5, 4, 7, 6, 1, 2, 3"));
    });
    e.mapear = [justificativas, comJustificativa = parametros.justificativaForaOrdem](TDmArqs& m, DataPacket& saida) {
        const int r = saida.appendRow();
        Definir(saida, r, QStringLiteral("ORG_Codigo"), texto(m, "ORG_CODIGO"));
        Definir(saida, r, QStringLiteral("UNOR_Codigo"), unidade(m, texto(m, "UNOR_CODIGO")));
        Definir(saida, r, QStringLiteral("EMP_Numero"), empenhoDesconto(m));
        Definir(saida, r, QStringLiteral("LIQ_Numero"), liquidacaoDesconto(m));
        Definir(saida, r, QStringLiteral("PGTO_Numero"), numeroPagamento(m));
        Definir(saida, r, QStringLiteral("PGTO_JustificativaForaOrdem"),
                comJustificativa ? justificativas->value(texto(m, "PK_DESSUB").trimmed()) : QString());
    };
    return e;
}
