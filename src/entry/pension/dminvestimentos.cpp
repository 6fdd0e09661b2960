/*
 * Builds and opens the two datasets behind the investments report and hands the chosen one to a
 * preview callback. The dialog's texts first become predicates plus named parameters, which are
 * then joined to a fixed SELECT, once for the listing and once for the summary. Each dataset reads
 * through its own query, so both can be open together. The module is created through the start-up
 * registry, which also publishes it in a global pointer and ties the preview to the report
 * layouts.
 */
#include "entry/pension/dminvestimentos.h"

#include "entry/pension/relinvestimentos.h"

#include "app/relatorio/motor.h"

#include "app/basedados.h"
#include "app/ordemcriacao.h"
#include "app/shared/erros.h"

#include <QDate>

namespace orvek::entry {

using namespace orvek::app;

// Null until the registered creator runs, and null again once the instance it points to is
// destroyed.
TDmInvestimentos* DmInvestimentos = nullptr;

namespace {

// A quota text as a number: "." dropped, "," read as the decimal point; an empty text has no
// value (instead of failing the whole query).
QString quota(const QString& coluna)
{
    // For "1.234,56" the dots go first and then the comma becomes the decimal point, giving
    // 1234.56. Swapping the two replacements would strip the decimal point as well and give
    // 123456.
    return QStringLiteral("CAST(NULLIF(REPLACE(REPLACE(TRIM(") + coluna
           + QStringLiteral("), '.', ''), ',', '.'), '') AS DOUBLE PRECISION)");
}

// The order key of a number as the edit shows it: year, then number.
QString chaveNumero(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || t == QLatin1String("/"))
        return QString();
    // "00005/2023" becomes "202300005", which sorts before "202400001" although its number is
    // higher. The cut is made on the untrimmed text because the positions count the blanks of the
    // edit.
    return texto.mid(6, 4) + texto.left(5);
}

std::optional<QDate> dataDoTexto(const QString& texto)
{
    QString t = texto.trimmed();
    QString semSeparador = t;
    semSeparador.remove(QLatin1Char('/')).remove(QLatin1Char(' '));
    // An untouched edit such as "  /  /    " has nothing left once slashes and blanks are removed
    // and counts as no date, while "31/02/2024" goes on to the parse and raises the error.
    if (semSeparador.isEmpty() || t == QLatin1String("30/12/1899"))
        return std::nullopt; // the date edit's empty value
    const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw ErroBancoDados(QStringLiteral("'%1' não é uma data válida.").arg(t));
    return d;
}

// abre fills %1 and %2 with the two quota() expressions. The fund is a LEFT JOIN, so a movement
// whose investment has no matching fund is still listed, with null fund columns.
const char* const kListagem
    = "SELECT E.EMPRESA, E.NOME, I.NUM_INVEST, F.INSMF, CAST(F.NOME AS VARCHAR(50)) AS NOME_INSMF, M.NUMAUTORIZACAO, "
      "CAST(CASE M.TIPOOPERACAO WHEN 1 THEN 'Saldo' WHEN 2 THEN 'Aplicação' WHEN 3 THEN 'Resgate' "
      "WHEN 4 THEN 'Valorização/Desvalorização' ELSE '' END AS VARCHAR(26)) AS TIPO, "
      "M.DATAMOV, M.QTDEQUOTAS, M.VALORQUOTAS, CAST(%1 * %2 AS DECIMAL(18,2)) AS TOTALQUOTAS, "
      "CAST(M.VALORTOTAL AS DECIMAL(18,2)) AS VALORTOTAL, CAST(M.VALORPATRIM AS DECIMAL(18,2)) AS VALORPATRIM "
      "FROM ZOVEV_INVEST_MOV M "
      "JOIN ZOVEV_INVEST I ON I.CODIGO = M.CODIGOINVEST AND I.DB IS NOT DISTINCT FROM M.DB "
      "JOIN TABEMPRESA E ON E.EMPRESA = I.ENTIDADE AND E.DB IS NOT DISTINCT FROM I.DB "
      "LEFT JOIN DESFOR F ON F.CODIF = I.CODIF_FUNDO AND F.DB IS NOT DISTINCT FROM I.DB";

// Per investment and movement date: the balance of the latest "Saldo" on or before the date
// (looking back over every movement), and that date's applications, redemptions and earnings.
const char* const kResumo
    = "SELECT E.NOME, F.INSMF, CAST(F.NOME AS VARCHAR(50)) AS NOMEFUNDO, I.NUM_INVEST, P.DATAMOV, I.PK_ZOVEV_INVEST, "
      "CAST(COALESCE(P.FINAL, 0) - P.APLIC - P.RENTAB + P.RESGAT AS NUMERIC(18,2)) AS VLRINICIAL, "
      "P.APLIC AS VLRAPLIC, P.RESGAT AS VLRRESGAT, P.RENTAB AS VLRRENTAB, "
      "CAST(IIF(COALESCE(P.FINAL, 0) <> 0, P.RENTAB * 100 / P.FINAL, NULL) AS NUMERIC(18,2)) AS PERC, P.FINAL AS VLRFINAL "
      "FROM (SELECT D.PK, D.DATAMOV, "
      "  (SELECT FIRST 1 CAST(%1 * %2 AS NUMERIC(18,2)) FROM ZOVEV_INVEST_MOV S "
      "    WHERE S.FK_ZOVEV_INVEST = D.PK AND S.TIPOOPERACAO = 1 AND S.DATAMOV <= D.DATAMOV "
      "    ORDER BY S.DATAMOV DESC, S.CODIGO DESC) AS FINAL, "
      "  (SELECT COALESCE(SUM(A.VALORTOTAL), 0) FROM ZOVEV_INVEST_MOV A "
      "    WHERE A.FK_ZOVEV_INVEST = D.PK AND A.TIPOOPERACAO = 2 AND A.DATAMOV = D.DATAMOV) AS APLIC, "
      "  (SELECT COALESCE(SUM(A.VALORTOTAL), 0) FROM ZOVEV_INVEST_MOV A "
      "    WHERE A.FK_ZOVEV_INVEST = D.PK AND A.TIPOOPERACAO = 3 AND A.DATAMOV = D.DATAMOV) AS RESGAT, "
      "  (SELECT COALESCE(SUM(A.VALORTOTAL), 0) FROM ZOVEV_INVEST_MOV A "
      "    WHERE A.FK_ZOVEV_INVEST = D.PK AND A.TIPOOPERACAO = 4 AND A.DATAMOV = D.DATAMOV) AS RENTAB "
      "  FROM (SELECT DISTINCT M.FK_ZOVEV_INVEST AS PK, M.DATAMOV FROM ZOVEV_INVEST_MOV M "
      "        JOIN ZOVEV_INVEST X ON X.PK_ZOVEV_INVEST = M.FK_ZOVEV_INVEST) D) P "
      "JOIN ZOVEV_INVEST I ON I.PK_ZOVEV_INVEST = P.PK "
      "JOIN TABEMPRESA E ON E.EMPRESA = I.ENTIDADE AND E.DB IS NOT DISTINCT FROM I.DB "
      "JOIN DESFOR F ON F.PK_DESFOR = I.FK_CODIF_FUNDO";

QString onde(const CondicoesInvestimentos& c)
{
    QStringList p;
    if (!c.numero.isEmpty())
        p << c.numero;
    if (!c.data.isEmpty())
        p << c.data;
    return p.isEmpty() ? QString() : QStringLiteral(" WHERE ") + p.join(QStringLiteral(" AND "));
}

void prepara(TFDQuery& q, TClientDataSet& cds, const QString& sql, const CondicoesInvestimentos& c)
{
    // The dataset is closed before its query is given another statement, and old parameters are
    // cleared so that a range used last time does not linger. Values are bound after the SQL that
    // names them and before the open that needs them.
    cds.close();
    q.clearParams();
    q.setSQL(sql);
    for (auto it = c.parametros.cbegin(); it != c.parametros.cend(); ++it)
        cds.setParam(it.key(), it.value());
    cds.open();
}

} // namespace

CondicoesInvestimentos MontaCondicoesInvestimentos(const QString& datDe, const QString& datAte, const QString& numDe,
                                                   const QString& numAte, const QString& aliasData)
{
    CondicoesInvestimentos c;
    const QString de = chaveNumero(numDe), ate = chaveNumero(numAte);
    // Both ends are required: a lone start or end adds neither predicate nor parameters, so the
    // statement and its bound names stay in step.
    if (!de.isEmpty() && !ate.isEmpty()) {
        // SQL positions start at 1, so FROM 7 FOR 4 and FROM 1 FOR 5 cut the same characters as
        // mid(6, 4) and left(5) in chaveNumero. The two must change together.
        c.numero = QStringLiteral("SUBSTRING(I.NUM_INVEST FROM 7 FOR 4) || SUBSTRING(I.NUM_INVEST FROM 1 FOR 5) "
                                  "BETWEEN :NUMDE AND :NUMATE");
        c.parametros.insert(QStringLiteral("NUMDE"), de);
        c.parametros.insert(QStringLiteral("NUMATE"), ate);
    }
    const std::optional<QDate> dDe = dataDoTexto(datDe), dAte = dataDoTexto(datAte);
    if (dDe && dAte) {
        c.data = aliasData + QStringLiteral(".DATAMOV BETWEEN :DATDE AND :DATATE");
        c.parametros.insert(QStringLiteral("DATDE"), *dDe);
        c.parametros.insert(QStringLiteral("DATATE"), *dAte);
    }
    return c;
}

TDmInvestimentos::TDmInvestimentos(TFDConnection* conn, QObject* parent)
    : QObject(parent), m_qrListagem(conn), m_qrResumo(conn), m_listagem(QStringLiteral("cdsInvestimentos")),
      m_resumo(QStringLiteral("cdsResumo"))
{
    setObjectName(QStringLiteral("TDmInvestimentos"));
    m_listagem.setProvider(&m_qrListagem);
    m_resumo.setProvider(&m_qrResumo);
}

TDmInvestimentos::~TDmInvestimentos()
{
    // Checked first so that destroying another instance does not clear the pointer to the
    // registered one.
    if (DmInvestimentos == this)
        DmInvestimentos = nullptr;
}

void TDmInvestimentos::abre(const QString& datDe, const QString& datAte, const QString& numDe, const QString& numAte)
{
    const CondicoesInvestimentos lista = MontaCondicoesInvestimentos(datDe, datAte, numDe, numAte, QStringLiteral("M"));
    prepara(m_qrListagem, m_listagem,
            QString::fromUtf8(kListagem).arg(quota(QStringLiteral("M.QTDEQUOTAS")), quota(QStringLiteral("M.VALORQUOTAS")))
                + onde(lista) + QStringLiteral(" ORDER BY E.EMPRESA, I.NUM_INVEST, M.DATAMOV, M.CODIGO"),
            lista);
    // The period filters alias P, outside the subqueries, so a "Saldo" older than the period can
    // still supply the final balance. The opening value is worked backwards: final 1100, applied
    // 200, earnings 55 and redeemed 155 give 1100 - 200 - 55 + 155 = 1000. The percentage is taken
    // on the final balance, 55 * 100 / 1100 = 5, and is null when that balance is 0 or absent.
    const CondicoesInvestimentos resumo = MontaCondicoesInvestimentos(datDe, datAte, numDe, numAte, QStringLiteral("P"));
    prepara(m_qrResumo, m_resumo,
            QString::fromUtf8(kResumo).arg(quota(QStringLiteral("S.QTDEQUOTAS")), quota(QStringLiteral("S.VALORQUOTAS")))
                + onde(resumo) + QStringLiteral(" ORDER BY E.NOME, F.INSMF, F.NOME, I.NUM_INVEST, P.DATAMOV"),
            resumo);
}

void TDmInvestimentos::Imprimir(const QString& datDe, const QString& datAte, const QString& numDe, const QString& numAte,
                                const QString& opcao)
{
    abre(datDe, datAte, numDe, numAte);
    // Both datasets are open by now whichever report is wanted. Any option other than "R" shows
    // the listing, and with no callback set nothing is shown.
    const bool resumo = opcao == QLatin1String("R");
    if (mostraRelatorio)
        mostraRelatorio(resumo ? m_resumo : m_listagem, resumo);
}

void MostraRelatorioInvestimentos(TClientDataSet& dados, bool resumo,
                                  const std::function<void(relatorio::TRelatorio&)>& visualiza)
{
    relatorio::LayoutRelatorio layout = resumo ? LayoutRelResumo() : LayoutRelInvestimentos();
    // The report lives on this stack frame, so visualiza must be done with it before returning.
    relatorio::TRelatorio rel(layout.nome, layout);
    rel.definePipeline(layout.pipeline, &dados);
    visualiza(rel);
}

void registraTDmInvestimentos(std::function<void(relatorio::TRelatorio&)> visualiza)
{
    // The callback is copied into the closures because they outlive this call. DM is dereferenced
    // when the creator runs, so the main data module must exist by then.
    OrdemCriacao::instancia().registra(QStringLiteral("TDmInvestimentos"), [visualiza] {
        auto* m = new TDmInvestimentos(&DM->Conexao);
        m->mostraRelatorio
            = [visualiza](TClientDataSet& dados, bool resumo) { MostraRelatorioInvestimentos(dados, resumo, visualiza); };
        DmInvestimentos = m;
        return m;
    });
}

} // namespace orvek::entry
