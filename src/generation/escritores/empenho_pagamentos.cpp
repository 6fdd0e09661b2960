// The month's payments of commitments with their documents and the liquidations
// they pay, and the annulments of payments.
#include "generation/escritores/empenho.h"

#include "generation/escritores/comum.h"
#include "generation/escritores/empenho_comum.h"
#include "generation/escritores/empenho_pagamentos_comum.h"

#include "app/shared/funcoes.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/contratos.h"
#include "generation/framework/formatacao.h"
#include "platform/decimal.h"

#include <QDate>
#include <QHash>

#include <algorithm>
#include <memory>
#include <optional>
#include <tuple>

using namespace empenho;

namespace {

enum class TVizinhos {
    Iguais,       // every value the same, type and bytes
    PodemEmpatar, // apart only where the engine may still take them for one (blanks, case)
    Diferentes,
};

TVizinhos compararVizinhos(const QList<QVariant>& a, const QList<QVariant>& b, const QList<int>& colunas)
{
    bool iguais = true;
    for (const int c : colunas) {
        const QVariant &x = a.at(c), &y = b.at(c);
        const bool nx = x.isNull() || !x.isValid(), ny = y.isNull() || !y.isValid();
        if (nx || ny) {
            if (nx != ny)
                return TVizinhos::Diferentes;
            continue;
        }
        if (x.typeId() == y.typeId() && x == y)
            continue;
        iguais = false;
        if (TextoDoValor(x).trimmed().compare(TextoDoValor(y).trimmed(), Qt::CaseInsensitive) != 0)
            return TVizinhos::Diferentes;
    }
    return iguais ? TVizinhos::Iguais : TVizinhos::PodemEmpatar;
}

} // namespace

bool empenho::lerAgrupandoVizinhosIguais(TServicosEscrita& m, const QString& semAgrupar, const QVariantList& p,
                                         const QStringList& ordem, const QString& soma, int escala)
{
    TResultadoConsulta lidas = m.Base().Consultar(semAgrupar, p);
    if (lidas.linhas.isEmpty())
        return false;
    QList<int> colunas;
    for (const QString& nome : ordem)
        colunas << colunaDaConsulta(lidas.colunas, nome);
    const int valor = soma.isEmpty() ? -1 : colunaDaConsulta(lidas.colunas, soma);
    QList<QList<QVariant>> linhas;
    linhas.reserve(lidas.linhas.size());
    // The sum of the group in hand, once it has a second row: NULLs add nothing, as in SUM.
    std::optional<Decimal> total;
    bool somada = false;
    const auto somar = [&](const QVariant& v) {
        if (v.isNull() || !v.isValid())
            return true;
        const std::optional<Decimal> d = decimal(TextoDoValor(v));
        if (!d)
            return false;
        total = total ? *total + *d : *d;
        return true;
    };
    const auto fecharGrupo = [&] {
        if (somada)
            linhas.last()[valor] = total ? QVariant(total->toString(escala)) : QVariant();
        total.reset();
        somada = false;
    };
    for (QList<QVariant>& l : lidas.linhas) {
        if (!linhas.isEmpty()) {
            const TVizinhos v = compararVizinhos(linhas.last(), l, colunas);
            if (v == TVizinhos::PodemEmpatar)
                return false;
            if (v == TVizinhos::Iguais) {
                if (valor >= 0 && ((!somada && !somar(linhas.last().at(valor))) || !somar(l.at(valor))))
                    return false;
                somada = valor >= 0;
                continue;
            }
        }
        if (valor >= 0 && !linhas.isEmpty())
            fecharGrupo();
        linhas.append(std::move(l));
    }
    if (valor >= 0)
        fecharGrupo();
    lidas.linhas = std::move(linhas);
    entregarLinhas(m, std::move(lidas));
    return true;
}

// ---- ANULACAO_PAGAMENTO_EMPENHO -------------------------------------------------------

namespace {

// Rows of one table of the partition by their integer key columns (the first
// `colunasChave`); a key with a NULL matches nothing, as in SQL. Every row of a key is
// kept: an outer join gives one row per partner.
class TParceiros
{
public:
    void Carregar(IBaseGeracao& base, const QString& sql, int colunasChave)
    {
        m_linhas.clear();
        for (QList<QVariant>& l : base.Consultar(sql).linhas) {
            const QString k = chave(l.mid(0, colunasChave));
            if (!k.isEmpty())
                m_linhas[k].append(std::move(l));
        }
    }
    // The rows of `chave`, or one absent row (null) when there is none, as the outer join gives it.
    QList<const QList<QVariant>*> De(const QVariantList& valores) const
    {
        QList<const QList<QVariant>*> r;
        const QString k = chave(valores);
        if (const auto it = k.isEmpty() ? m_linhas.cend() : m_linhas.constFind(k); it != m_linhas.cend())
            for (const QList<QVariant>& l : *it)
                r.append(&l);
        if (r.isEmpty())
            r.append(nullptr);
        return r;
    }

private:
    static QString chave(const QVariantList& valores)
    {
        QString k;
        for (const QVariant& v : valores) {
            if (v.isNull() || !v.isValid())
                return QString();
            k += QString::number(v.toLongLong()) + QChar(0x1f);
        }
        return k;
    }
    QHash<QString, QList<QList<QVariant>>> m_linhas;
};

QVariant valorDe(const QList<QVariant>* linha, int coluna)
{
    return linha ? linha->at(coluna) : QVariant();
}

QVariant primeiroNaoNulo(std::initializer_list<QVariant> valores)
{
    for (const QVariant& v : valores)
        if (!v.isNull() && v.isValid())
            return v;
    return QVariant();
}

QVariant anoDe(const QVariant& data)
{
    return data.isNull() || !data.isValid() ? QVariant() : QVariant(qint64(data.toDate().year()));
}

bool positivo(const QVariant& v)
{
    return !v.isNull() && v.isValid() && v.toLongLong() > 0;
}

bool orcamentaria(const QVariant& extra)
{
    return !extra.isNull() && extra.isValid() && extra.toString() == QLatin1String("N");
}

// The annulled payments of the month's negative apportionments, joined in memory. The
// annulled payment is found through the sub-commitment the apportionment annuls (its
// payment order E, through the sub-commitment's liquidation D) or through the annulled
// commitment (its payment order l, through the commitment it annuls). Without indexes on
// those keys (ORDPAG.ORDPG, DESSUB and SUBORD by commitment, DESPES.PKEMP) Firebird 3
// reads each of those tables whole per apportionment, as it runs an outer join only as a
// nested loop: so each is read once for the file, and its rows are joined here, every
// partner of a key giving a row as the outer joins gave it, of which each apportionment
// keeps one (`agrupar`). Then the rows are grouped and sorted as the query did (NULL
// first, texts as the database sorts them).
class TAnulacoesDePagamento
{
public:
    void Carregar(TServicosEscrita& m, bool pelaOrdemAnulada)
    {
        m_pelaOrdemAnulada = pelaOrdemAnulada;
        const auto filtro = [&m](const QString& a) { return m.Rodada().FiltraDB(a); };
        m_ordens.Carregar(m.Base(),
                          QStringLiteral("SELECT O.ORDPG, O.DB, O.COMP, O.DTPAG, SUBSTRING(O.PRODU FROM 1 FOR 120), "
                                         "O.ORDPGSEQ FROM ORDPAG O WHERE O.ORDPG IS NOT NULL")
                              + filtro(QStringLiteral("O")),
                          2);
        m_ordensComplementares.Carregar(m.Base(),
                                        QStringLiteral("SELECT O.ORDPG, O.DB, O.COMP, O.DTPAG, "
                                                       "SUBSTRING(O.PRODU FROM 1 FOR 120), O.ORDPGSEQ FROM ORDPAG O "
                                                       "WHERE O.ORDPG IS NOT NULL AND O.COMP = 'S'")
                                            + filtro(QStringLiteral("O")),
                                        2);
        m_subempenhos.Carregar(m.Base(),
                               QStringLiteral("SELECT C.PKEMP, C.NUMSUB, C.DB, C.NUMSUBA FROM DESSUB C "
                                              "WHERE C.PKEMP IS NOT NULL")
                                   + filtro(QStringLiteral("C")),
                               3);
        const QString ordensDosSubempenhos
            = QStringLiteral(" FROM SUBORD D WHERE D.PKEMP IS NOT NULL") + filtro(QStringLiteral("D"));
        m_liquidacoes.Carregar(m.Base(), QStringLiteral("SELECT D.PKEMP, D.NUMSUB, D.DB, D.ORDPG") + ordensDosSubempenhos, 3);
        m_liquidacoesPorEmpenho.Carregar(m.Base(), QStringLiteral("SELECT D.PKEMP, D.DB, D.ORDPG") + ordensDosSubempenhos, 2);
        m_empenhos.Carregar(m.Base(),
                            QStringLiteral("SELECT F.PKEMP, F.DB, F.FICHA, F.PKEMPA FROM DESPES F WHERE F.PKEMP IS NOT NULL")
                                + filtro(QStringLiteral("F")),
                            2);
        m_dotacoes.Carregar(m.Base(),
                            QStringLiteral("SELECT G.FICHA, G.DB, G.EMPRESA, G.EXTRA FROM DESDIS G WHERE G.FICHA IS NOT NULL")
                                + filtro(QStringLiteral("G")),
                            2);
    }

    // The next opening of the file's query (the month's apportionments: ORDPG, PKEMP,
    // NUMSUB, DB, DTLAN, VALOR) gives the file's rows instead. The partners are read
    // only when the month has an apportionment to annul: most months have none.
    static void Completar(TServicosEscrita& m, std::shared_ptr<TAnulacoesDePagamento> lidos, bool pelaOrdemAnulada)
    {
        m.CompletarConsultaGeral([&m, lidos, pelaOrdemAnulada](std::unique_ptr<ICursorConsulta> cursor) {
            QList<QList<QVariant>> rateios;
            for (QList<QVariant> a; cursor->Proxima(a);)
                rateios.append(a);
            if (!rateios.isEmpty())
                lidos->Carregar(m, pelaOrdemAnulada);
            return CursorDoResultado(lidos->agrupar(rateios));
        });
    }

private:
    enum { OrdemNumero, OrdemDb, OrdemComp, OrdemData, OrdemMotivo, OrdemSequencia };

    // A joined row of one apportionment and the payment order it would annul.
    struct TCandidata
    {
        bool peloSubempenho = false;
        bool pagoAntes = false; // paid on or before the reversal's date
        QDate pago;
        qint64 ordem = 0;
        QList<QVariant> linha;

        // Whether this row is taken before `outra`; the first of equals stays.
        bool Precede(const TCandidata& outra) const
        {
            return std::tie(peloSubempenho, pagoAntes, pago, ordem)
                   > std::tie(outra.peloSubempenho, outra.pagoAntes, outra.pago, outra.ordem);
        }
    };

    TResultadoConsulta agrupar(const QList<QList<QVariant>>& rateios) const
    {
        QList<QList<QVariant>> linhas;
        for (const QList<QVariant>& a : rateios) {
            const QVariant ordem = a.at(0), pkemp = a.at(1), numsub = a.at(2), db = a.at(3), data = a.at(4), valor = a.at(5);
            // The annulled sub-commitment's path: its payment order (E) and allocation (G).
            QList<std::pair<const QList<QVariant>*, const QList<QVariant>*>> peloSubempenho;
            for (const QList<QVariant>* c : m_subempenhos.De({pkemp, numsub, db})) {
                const QVariant numsuba = primeiroNaoNulo({valorDe(c, 3), qint64(1)});
                for (const QList<QVariant>* d : m_liquidacoes.De({valorDe(c, 0), c ? numsuba : QVariant(), valorDe(c, 2)}))
                    for (const QList<QVariant>* e : m_ordensComplementares.De({valorDe(d, 3), valorDe(d, 2)}))
                        for (const QList<QVariant>* f : m_empenhos.De({valorDe(d, 0), valorDe(d, 2)}))
                            for (const QList<QVariant>* g : m_dotacoes.De({valorDe(f, 2), valorDe(f, 1)}))
                                peloSubempenho.emplaceBack(e, g);
            }
            // The annulled commitment's path: its allocation (i) and payment order (l).
            QList<std::pair<const QList<QVariant>*, const QList<QVariant>*>> peloEmpenho;
            for (const QList<QVariant>* h : m_empenhos.De({pkemp, db}))
                for (const QList<QVariant>* i : m_dotacoes.De({valorDe(h, 2), valorDe(h, 1)}))
                    for (const QList<QVariant>* k : m_liquidacoesPorEmpenho.De({valorDe(h, 3), valorDe(h, 1)}))
                        for (const QList<QVariant>* l : m_ordens.De({valorDe(k, 2), valorDe(k, 1)}))
                            peloEmpenho.emplaceBack(i, l);
            // One row per apportionment: the join gives one per partner, so a commitment
            // paid by two orders would send its reversal twice, each with the whole amount,
            // and two order lines of one order would add it up twice. Nothing in the data
            // says which payment a reversal cancels: the annulled sub-commitment's order
            // first, as the columns take it; then the order paid last on or before the
            // reversal's date (a payment is not reversed before it is made), the highest
            // number among those of one date; when none was paid by then, the last one.
            std::optional<TCandidata> escolhida;
            for (const QList<QVariant>* b : m_ordens.De({ordem, db}))
                for (const auto& [e, g] : peloSubempenho)
                    for (const auto& [i, l] : peloEmpenho) {
                        if (!positivo(valorDe(e, OrdemNumero)) && !positivo(valorDe(l, OrdemNumero)))
                            continue;
                        if (!orcamentaria(valorDe(i, 3)) && !orcamentaria(valorDe(g, 3)))
                            continue;
                        const QList<QVariant>* anulada = e ? e : l;
                        const QVariant pagamento = valorDe(anulada, OrdemData);
                        const QDate pago = pagamento.isNull() || !pagamento.isValid() ? QDate() : pagamento.toDate();
                        TCandidata c;
                        c.peloSubempenho = e != nullptr;
                        c.pagoAntes = pago.isValid() && pago <= data.toDate();
                        c.pago = pago;
                        c.ordem = valorDe(anulada, OrdemNumero).toLongLong();
                        if (escolhida && !c.Precede(*escolhida))
                            continue;
                        const QVariant numeroAnulacao
                            = m_pelaOrdemAnulada ? primeiroNaoNulo({valorDe(e, OrdemNumero), valorDe(l, OrdemNumero)})
                                                 : primeiroNaoNulo({valorDe(b, OrdemNumero), valorDe(e, OrdemNumero),
                                                                    valorDe(l, OrdemNumero)});
                        c.linha = {primeiroNaoNulo({valorDe(g, 2), valorDe(i, 2)}),
                                   primeiroNaoNulo({valorDe(e, OrdemSequencia), valorDe(l, OrdemSequencia)}),
                                   numeroAnulacao,
                                   primeiroNaoNulo({anoDe(valorDe(e, OrdemData)), anoDe(valorDe(l, OrdemData))}),
                                   anoDe(data),
                                   data,
                                   primeiroNaoNulo({valorDe(b, OrdemMotivo), valorDe(l, OrdemMotivo)}),
                                   valor};
                        escolhida = std::move(c);
                    }
            if (escolhida)
                linhas.append(std::move(escolhida->linha));
        }
        TResultadoConsulta r;
        r.colunas = QStringList{
            QStringLiteral("EMPRESA"),      QStringLiteral("PGTO_NUMERO"), QStringLiteral("ANUL_NUMNOTAANULACAO"),
            QStringLiteral("ANOPAGAMENTO"), QStringLiteral("ANOANULACAO"), QStringLiteral("ANUL_DATA"),
            QStringLiteral("ANUL_MOTIVO"),  QStringLiteral("ANUL_VALOR")};
        // GROUP BY every column but the amount; ORDER BY ANOPAGAMENTO, PGTO_NUMERO,
        // ANOANULACAO, ANUL_NUMNOTAANULACAO, ANUL_DATA, ANUL_MOTIVO, EMPRESA.
        r.linhas = AgruparComoAConsulta(linhas, 7, {3, 1, 4, 2, 5, 6, 0}, -1, 2);
        return r;
    }

    bool m_pelaOrdemAnulada = false;
    TParceiros m_ordens, m_ordensComplementares, m_subempenhos, m_liquidacoes, m_liquidacoesPorEmpenho, m_empenhos, m_dotacoes;
};

} // namespace

TEscritorTabela EscritorAnulacaoPagamentoEmpenho(const TServicosEscrita&, const TParametrosEmpenho& parametros)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("ANULACAO_PAGAMENTO_EMPENHO");
    e.campos = LayoutAnulacaoPagamentoEmpenho();
    auto anulacoes = std::make_shared<TAnulacoesDePagamento>();
    // The annulment's number: the annulling order's own, or the annulled order's.
    definirConsulta(
        e,
        [anulacoes, pelaOrdemAnulada = parametros.anulacaoPagamentoPelaOrdemAnulada](
            const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            // Movements without a cheque number are annulments too; only the deduction
            // movements stay out.
            const QString sql = QStringLiteral("SELECT A.ORDPG, A.PKEMP, A.NUMSUB, A.DB, A.DTLAN, A.VALOR "
                                               "FROM RATEIO_PAGAMENTO A WHERE A.VALOR < 0 AND ")
                                + mesDoExercicio(rod, QStringLiteral("A.DTLAN"), p)
                                + QStringLiteral(" AND (A.CHEQN <> 'DESCONTO' OR A.CHEQN IS NULL)")
                                + rod.FiltraDB(QStringLiteral("A"));
            TAnulacoesDePagamento::Completar(m, anulacoes, pelaOrdemAnulada);
            return sql;
        });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const int r = saida.appendRow();
        Definir(saida, r, QStringLiteral("PGTO_Numero"),
                ZerosAEsquerda(texto(m, "PGTO_NUMERO").trimmed(), 11) + QLatin1Char('/') + texto(m, "ANOPAGAMENTO"));
        Definir(saida, r, QStringLiteral("ANUL_NumNotaAnulacao"),
                numeroAno(m, texto(m, "ANUL_NUMNOTAANULACAO"), texto(m, "ANOANULACAO"),
                          QStringLiteral("anulação de pagamento")));
        Definir(saida, r, QStringLiteral("ANUL_Data"),
                formatado(m, QStringLiteral("D"), texto(m, "ANUL_DATA"), 0, "ANUL_Data"));
        Definir(saida, r, QStringLiteral("ANUL_Valor"),
                formatado(m, QStringLiteral("V"), texto(m, "ANUL_VALOR"), 2, "ANUL_Valor"));
        Definir(saida, r, QStringLiteral("ANUL_Motivo"), QStringLiteral("ANULAÇÃO DE PAGAMENTO"));
    };
    return e;
}

// ---- PAGAMENTO_EMPENHO, _DOCUMENTO and _LIQUIDACAO ------------------------------------

namespace {

// The month's apportioned payments of the exercise's budget commitments (A the
// apportionment, E/C the commitment, F/D its allocation).
QString condicaoPagamentos(const TContextoRodada& rod, const QString& despes, const QString& desdis, QVariantList& p)
{
    return despes + QStringLiteral(".TPEM NOT IN ") + FiltroTiposPagos + QStringLiteral(" AND ") + desdis
           + QStringLiteral(".EXTRA = 'N' AND ") + entreDatasDoMes(rod, QStringLiteral("A.DTLAN"), p)
           + rod.FiltraDB(QStringLiteral("A"));
}

QString numeroPagamento(TServicosEscrita& m)
{
    return S(ZerosAEsquerda(texto(m, "PGTO_NUMERO").trimmed(), 11) + QLatin1Char('/') + texto(m, "ANOPAGAMENTO"), 16);
}

const QString SemDesconto = QStringLiteral("(A.CHEQN <> 'DESCONTO' OR A.CHEQN IS NULL)");

} // namespace

TEscritorTabela EscritorPagamentoEmpenho(const TServicosEscrita&)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("PAGAMENTO_EMPENHO");
    e.campos = LayoutPagamentoEmpenho();
    auto aditivos = std::make_shared<TAditivosVigentes>();
    definirConsulta(
        e, [aditivos](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            aditivos->CarregarConvenios(m);
            // A payment discounted in full (A.DESCO = A.VALOR) is still reported, with the
            // amount of its rows not discounted, or 0 without one. The month's apportionments
            // are read once for both: as a union of the two selections, each read them,
            // their commitments and the agreements again.
            const QString inicio = QStringLiteral("SELECT D.EMPRESA, A.ORDPGSEQ AS PGTO_NUMERO, EXTRACT(YEAR FROM A.DTLAN) AS "
                                                  "ANOPAGAMENTO, A.DTLAN AS PGTO_DATA, ");
            const QString valor
                = QStringLiteral("SUM(CASE WHEN ") + SemDesconto
                  + QStringLiteral(" THEN A.VALOR ELSE CAST(0 AS NUMERIC(18, 2)) END) AS PGTO_VALOR FROM "
                                   "RATEIO_PAGAMENTO A INNER JOIN DESPES C ON C.PKEMP = A.PKEMP AND C.DB = A.DB "
                                   "INNER JOIN DESDIS D ON D.FICHA = C.FICHA + 0 AND D.DB = C.DB");
            const auto condicao = [&rod](QVariantList& q) -> QString {
                return QStringLiteral(" WHERE ") + condicaoPagamentos(rod, QStringLiteral("C"), QStringLiteral("D"), q)
                       + QStringLiteral(" AND A.VALOR >= 0 AND (") + SemDesconto + QStringLiteral(" OR A.DESCO = A.VALOR)");
            };
            // Where no code has two agreements and each payment of an entity and date is one
            // row grouped by its commitment's code (no two tie on the file's order), that row
            // is the file's group of the payment and its one agreement or none, in the file's
            // order: the agreement is found in memory, the join's reads of the register and of
            // the commitments' codes not done. Else the payment is grouped by its agreements.
            auto convenios = std::make_shared<TConveniosPorCodigo>();
            if (convenios->Ler(m)) {
                QVariantList pPorCodigo;
                const QString porCodigo = inicio + QStringLiteral("C.CONVENIO AS CONVENIO_EMPENHO, A.DB AS PGTO_DB, ")
                                          + valor + condicao(pPorCodigo)
                                          + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6 ORDER BY 3, 2, 4, 1, 5, 6");
                if (lerSemAgruparOndeNaoEmpatam(m, porCodigo, pPorCodigo,
                                                {QStringLiteral("ANOPAGAMENTO"), QStringLiteral("PGTO_NUMERO"),
                                                 QStringLiteral("PGTO_DATA"), QStringLiteral("EMPRESA")}))
                    TConveniosPorCodigo::Completar(m, convenios, QStringLiteral("CONVENIO_EMPENHO"),
                                                   QStringLiteral("PGTO_DB"));
            }
            QString sql = inicio + QStringLiteral("CV.NUMCONV AS CONV_NUMERO, CV.ANO AS ANOCONVENIO, ")
                          + SqlChaveAditivoConvenio() + valor
                          + juntarConvenio(rod, QStringLiteral("C"), QStringLiteral("CV"), p);
            sql += condicao(p) + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9 ORDER BY 3, 2, 4, 1, 5, 6, 7, 8, 9");
            return sql;
        });
    e.mapear = [aditivos](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        arq.convNumAditivo = FormatarNumeroConvenio(m, aditivos->Convenio(m), false);
        const int r = saida.appendRow();
        Definir(saida, r, QStringLiteral("PGTO_Numero"), numeroPagamento(m));
        Definir(saida, r, QStringLiteral("PGTO_Data"),
                formatado(m, QStringLiteral("D"), texto(m, "PGTO_DATA"), 0, "PGTO_Data"));
        Definir(saida, r, QStringLiteral("PGTO_Valor"),
                formatado(m, QStringLiteral("V"), texto(m, "PGTO_VALOR"), 2, "PGTO_Valor"));
        Definir(saida, r, QStringLiteral("CONV_Numero"), arq.convNumero);
        Definir(saida, r, QStringLiteral("CONV_NumAditivo"), arq.convNumAditivo);
    };
    return e;
}

TEscritorTabela EscritorPagamentoEmpenhoDocumento(const TServicosEscrita&)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("PAGAMENTO_EMPENHO_DOCUMENTO");
    e.campos = LayoutPagamentoEmpenhoDocumento();
    // The file's query, its two selections grouped by every column but the amount or, without
    // `agrupar`, each apportionment row its own, its amount alone (NUMERIC(18, 2), the type
    // of its sum).
    const auto consulta = [](const TContextoRodada& rod, QVariantList& p, bool agrupar) -> QString {
        const QString semNumero = QStringLiteral("A.CHEQN IS NULL OR SUBSTRING(A.CHEQN FROM 1 FOR 1) = ''");
        const QString inicio = QStringLiteral(", A.ORDPGSEQ AS PGTO_NUMERO, EXTRACT(YEAR FROM A.DTLAN) AS ANOPAGAMENTO, ");
        const QString deRateio = QStringLiteral(" FROM RATEIO_PAGAMENTO A ");
        const QString despesa = QStringLiteral("INNER JOIN DESPES E ON E.PKEMP = A.PKEMP AND E.DB = A.DB "
                                               "INNER JOIN DESDIS F ON F.FICHA = E.FICHA + 0 AND F.DB = E.DB ");
        const QString semBanco = QStringLiteral("CAST(NULL AS VARCHAR(3)), CAST(NULL AS VARCHAR(10)), "
                                                "CAST(NULL AS VARCHAR(10)), CAST(NULL AS VARCHAR(20)), ");
        const QString grupo = agrupar ? QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10") : QString();
        // Each document goes with the entity of its apportionment rows. The cash accounts
        // (3111) pay in cash: the document "DINHEIRO" of type 3, without a bank. An account
        // detail without ledger code is no cash account, so its payments go by bank. Both
        // kinds come from one read of the month's apportionments (as two selections of a
        // union each read them, their commitments and allocations).
        const QString caixa = QStringLiteral("CD.BALCO_ZEVA LIKE '3111%'");
        const auto doBanco = [&caixa](const QString& tipo, const QString& coluna) -> QString {
            return QStringLiteral("CASE WHEN ") + caixa + QStringLiteral(" THEN CAST(NULL AS ") + tipo
                   + QStringLiteral(") ELSE ") + coluna + QStringLiteral(" END AS ");
        };
        QString sql
            = QStringLiteral("SELECT A.EMPRESA, CASE WHEN ") + caixa + QStringLiteral(" THEN 'DINHEIRO' WHEN ") + semNumero
              + QStringLiteral(" THEN CAST(A.ORDPG AS VARCHAR(20)) ELSE A.CHEQN END AS PGTODOC_NUMDOCUMENTO, "
                               "CASE WHEN ")
              + caixa + QStringLiteral(" THEN '3' WHEN ") + semNumero
              + QStringLiteral(" THEN '5' ELSE '1' END AS PGTODOC_TIPODOCUMENTO") + inicio
              + doBanco(QStringLiteral("VARCHAR(3)"), QStringLiteral("C.BANCO")) + QStringLiteral("BCO_CODIGO, ")
              + doBanco(QStringLiteral("VARCHAR(10)"), QStringLiteral("C.AGENCIA")) + QStringLiteral("AGN_CODIGO, ")
              + doBanco(QStringLiteral("VARCHAR(10)"), QStringLiteral("C.AGENCIA_XML")) + QStringLiteral("AGENCIA_XML, ")
              + doBanco(QStringLiteral("VARCHAR(20)"), QStringLiteral("C.CONTAC"))
              + QStringLiteral("CCBCO_NUMERO, COALESCE(C.CLASSPI, 0) || '-' || "
                               "SUBSTRING(CD.BALCO_ZEVA FROM 1 FOR 4) AS CCBCO_TIPO, ")
              + (agrupar ? QStringLiteral("SUM(A.VALOR)") : QStringLiteral("A.VALOR")) + QStringLiteral(" AS PGTODOC_VALOR")
              + deRateio
              + QStringLiteral("INNER JOIN DESCON_DETALHE CD ON CD.CONTA = A.CONTA AND CD.CONTAD = A.CONTAD "
                               "AND CD.DB = A.DB INNER JOIN ")
              + contasComAgencia(QStringLiteral("C")) + QStringLiteral(" ON C.CONTA = A.CONTA AND C.DB = A.DB ") + despesa
              + QStringLiteral("WHERE ") + condicaoPagamentos(rod, QStringLiteral("E"), QStringLiteral("F"), p)
              + QStringLiteral(" AND A.VALOR > 0 AND ") + SemDesconto + grupo;
        sql += QStringLiteral(" UNION ALL SELECT A.EMPRESA, 'DINHEIRO', '3'") + inicio + semBanco
               + QStringLiteral("COALESCE(C.CLASSPI, 0) || '-' || SUBSTRING(C.BALCO FROM 1 FOR 4), CAST(0 AS NUMERIC(18, 2))")
               + deRateio + QStringLiteral("INNER JOIN DESCON C ON C.CONTA = A.CONTA AND C.DB = A.DB ")
               + despesa
               // The payment orders of no value, read in one pass and joined, not looked up per row.
               + QStringLiteral("INNER JOIN (SELECT DISTINCT O.ORDPG, O.DB FROM ORDPAG O WHERE O.VALOR = 0")
               + rod.FiltraDB(QStringLiteral("O")) + QStringLiteral(") O ON O.ORDPG = A.ORDPG AND O.DB = A.DB WHERE ")
               + condicaoPagamentos(rod, QStringLiteral("E"), QStringLiteral("F"), p)
               + QStringLiteral(" AND A.VALOR > 0 AND A.DESCO = A.VALOR") + grupo
               + QStringLiteral(" ORDER BY 5, 4, 3, 2, 1, 6, 7, 8, 9, 10");
        return sql;
    };
    definirConsulta(
        e, [consulta](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            // The order names every column the selections group by: where no two of the month's
            // rows tie on it, each group is one row, in the one order the rows have, and the
            // two groupings' sorts are not done.
            QVariantList pSemAgrupar;
            lerAgrupandoVizinhosIguais(m, consulta(rod, pSemAgrupar, false), pSemAgrupar,
                                       {QStringLiteral("ANOPAGAMENTO"), QStringLiteral("PGTO_NUMERO"),
                                        QStringLiteral("PGTODOC_TIPODOCUMENTO"), QStringLiteral("PGTODOC_NUMDOCUMENTO"),
                                        QStringLiteral("EMPRESA"), QStringLiteral("BCO_CODIGO"),
                                        QStringLiteral("AGN_CODIGO"), QStringLiteral("AGENCIA_XML"),
                                        QStringLiteral("CCBCO_NUMERO"), QStringLiteral("CCBCO_TIPO")},
                                       QStringLiteral("PGTODOC_VALOR"));
            return consulta(rod, p, true);
        });
    // One record per document, type and payment: amounts of the same document are
    // added as exact decimals kept beside the record, and the field is formatted from
    // that sum, never read back from its text.
    struct Documentos
    {
        QHash<QString, int> linhas;
        QHash<QString, Decimal> somas;
    };
    auto documentos = std::make_shared<Documentos>();
    e.aoAbrir
        = [documentos](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita&) { *documentos = Documentos(); };
    e.mapear = [documentos](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        arq.ccbcoTipo = TipoContaBancaria(texto(m, "CCBCO_TIPO"));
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
            RegistrarAchado(
                m, AchadosEmpenho(), CodigoConversao,
                QStringLiteral("O valor \"%1\" do campo PGTODOC_Valor não pôde ser convertido.").arg(texto(m, "PGTODOC_VALOR")),
                m.Geral().RecNo());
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
        const TContaBancaria c = contaBancaria(rod, texto(m, "BCO_CODIGO"), texto(m, "AGN_CODIGO"), texto(m, "AGENCIA_XML"),
                                               texto(m, "CCBCO_NUMERO"), arq.ccbcoTipo);
        Definir(saida, r, QStringLiteral("BCO_Codigo"), c.banco);
        Definir(saida, r, QStringLiteral("AGN_Codigo"), c.agencia);
        Definir(saida, r, QStringLiteral("CCBCO_Numero"), c.conta);
        Definir(saida, r, QStringLiteral("CCBCO_Tipo"), c.tipo);
    };
    return e;
}

TEscritorTabela EscritorPagamentoEmpenhoLiquidacao(const TServicosEscrita&, const TParametrosEmpenho& parametros)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("PAGAMENTO_EMPENHO_LIQUIDACAO");
    e.campos = LayoutPagamentoEmpenhoLiquidacao();
    auto justificativas = std::make_shared<QHash<QString, QString>>();
    definirConsulta(
        e,
        [justificativas, comJustificativa = parametros.justificativaForaOrdem,
         substitutas = parametros.pagamentoLiquidacaoPelasChavesSubstitutas](
            const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            // The month's payments lead, each finding its sub-commitment by key ("+ 0": with the
            // keys indexed the engine read the partition's sub-commitments whole and looked each
            // one's payments up, most of them of other months: 104 ms at the capital's size, 86 ms
            // so); the liquidation by the payment's commitment, the sub-commitment's own (by
            // "+ 0" too: read without the grouping, the engine began at the partition's
            // liquidations and looked each one's payments up, 190 ms against 80).
            const QString origem
                = QStringLiteral(" FROM RATEIO_PAGAMENTO A "
                                 "INNER JOIN DESSUB F ON F.PKEMP = A.PKEMP + 0 AND F.NUMSUB = A.NUMSUB AND F.DB = A.DB "
                                 "INNER JOIN VIEWLIQ E ON E.PKEMP = A.PKEMP + 0 AND E.NUMSUB = F.NUMLIQ AND E.DB = F.DB")
                  + juntarEmpenhoEDotacao(rod, QStringLiteral("E"), QStringLiteral("C"), QStringLiteral("D"), substitutas)
                  + QStringLiteral("WHERE ");
            // The justifications of the partition's sub-commitments, read once: the first of
            // each, looked up by the paid sub-commitment of each row below. Kept to the month's
            // paid sub-commitments by a join, they read the month's payments, liquidations and
            // commitments a second time for the few sub-commitments the register justifies.
            justificativas->clear();
            if (comJustificativa) {
                const QString sqlJust
                    = QStringLiteral("SELECT J.FK_DESSUB, CAST(SUBSTRING(K.JUSTIFICATIVA FROM 1 FOR 255) AS VARCHAR(255)) "
                                     "FROM DESSUB_JUST_EMP J INNER JOIN DESSUB_JUST K ON K.PK_DESSUB_JUST = J.FK_DESSUB_JUST")
                      + rod.FiltraDB(QStringLiteral("J"), QStringLiteral("WHERE"))
                      + QStringLiteral(" ORDER BY J.FK_DESSUB, J.PK_DESSUB_JUST_EMP");
                for (const auto& l : m.Base().Consultar(sqlJust).linhas) {
                    const QString k = TextoDoValor(l.at(0)).trimmed();
                    if (!justificativas->contains(k))
                        justificativas->insert(k, TextoDoValor(l.at(1)));
                }
            }
            // With the justification each paid sub-commitment is a record of its own (its
            // justification is its own); without it, one record per payment and liquidation,
            // however many sub-commitments of the liquidation the payment pays. The order names
            // every column of the grouping: where no two of the month's rows tie on it, each is
            // its group, in the one order the rows have, and the grouping's sort is not done.
            const auto consulta = [&](QVariantList& q, bool agrupar) -> QString {
                return QStringLiteral("SELECT D.EMPRESA, D.ORGAO AS ORG_CODIGO, D.UNIDADE AS UNOR_CODIGO, "
                                      "C.NEMPG AS EMP_NUMERO, EXTRACT(YEAR FROM C.DATAE) AS ANOEMPENHO, "
                                      "E.NUMSUB AS LIQ_NUMERO, EXTRACT(YEAR FROM E.DATAE) AS ANOLIQUIDACAO, "
                                      "A.ORDPGSEQ AS PGTO_NUMERO, EXTRACT(YEAR FROM A.DTLAN) AS ANOPAGAMENTO")
                       + (comJustificativa ? QStringLiteral(", F.PK_DESSUB") : QString()) + origem
                       + condicaoPagamentos(rod, QStringLiteral("C"), QStringLiteral("D"), q)
                       + QStringLiteral(" AND A.VALOR > 0")
                       + (!agrupar           ? QString()
                          : comJustificativa ? QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10")
                                             : QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9"))
                       + QStringLiteral(" ORDER BY 9, 8, 5, 4, 7, 6, 1, 2, 3")
                       + (comJustificativa ? QStringLiteral(", 10") : QString());
            };
            QStringList ordem
                = {QStringLiteral("ANOPAGAMENTO"), QStringLiteral("PGTO_NUMERO"),   QStringLiteral("ANOEMPENHO"),
                   QStringLiteral("EMP_NUMERO"),   QStringLiteral("ANOLIQUIDACAO"), QStringLiteral("LIQ_NUMERO"),
                   QStringLiteral("EMPRESA"),      QStringLiteral("ORG_CODIGO"),    QStringLiteral("UNOR_CODIGO")};
            if (comJustificativa)
                ordem << QStringLiteral("PK_DESSUB");
            QVariantList pSemAgrupar;
            lerAgrupandoVizinhosIguais(m, consulta(pSemAgrupar, false), pSemAgrupar, ordem);
            return consulta(p, true);
        });
    e.mapear = [justificativas, comJustificativa = parametros.justificativaForaOrdem](
                   const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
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
