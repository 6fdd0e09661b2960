/*
 * Builds the rows of LDO.XML from the plan tables. GerarLdo2025 first asks AnoLdoNoPlano which of
 * the plan's four years applies, then has AcoesDoPlano collect and merge the actions, keeps those
 * of the run's entity and writes one row per action. That year index (0-3) picks the value, and
 * the index plus 4 picks the goal, in the same array. The kind of load travels as a date: an
 * invalid one stands for the planning load, a valid one for the month's last day.
 */
#include "generation/y2025/ldo2025.h"

#include "app/shared/funcoes.h"
#include "generation/errogeracao.h"
#include "generation/escritores/comum.h"
#include "generation/escritores/planejamento.h"
#include "generation/framework/formatacao.h"
#include "generation/framework/tipocarga.h"

#include <QDate>

#include <algorithm>

#include <array>

namespace {

// One action of the plan as the file counts it: its key and the plan's four
// yearly values (0-3) and goals (4-7).
struct AcaoPlano {
    QString projativ, codlei, codprog, programa, empresa, funcao, subfuncao;
    std::array<double, 8> valores{};

    bool mesmaChave(const AcaoPlano& o) const
    {
        // The action's own code and its TIPO_LANC are not part of the key, so rows that differ
        // only in those count as one action.
        return projativ == o.projativ && codlei == o.codlei && codprog == o.codprog && programa == o.programa
               && empresa == o.empresa && funcao == o.funcao && subfuncao == o.subfuncao;
    }
};

double numero(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

} // namespace

int AnoLdoNoPlano(TDmArqs& m, QString* exercicioLdo)
{
    // The partition's registrations only: another partition's plan is not this one's.
    const TResultadoConsulta ldo = m.Base().Consultar(
        QStringLiteral("SELECT FIRST 1 ANOINI FROM PPA_CADASTRO WHERE TIPO_LANC = 'NV' AND MODULO = 'LDO'")
        + m.FiltraDB(QStringLiteral("PPA_CADASTRO")) + QStringLiteral(" ORDER BY PK_PPA_CADASTRO"));
    // The plan in force (ANOFIM '2099') before any other registration of a plan.
    const TResultadoConsulta ppa = m.Base().Consultar(
        QStringLiteral("SELECT FIRST 1 ANOINI FROM PPA_CADASTRO WHERE TIPO_LANC = 'NV' AND MODULO = 'PPA'")
        + m.FiltraDB(QStringLiteral("PPA_CADASTRO"))
        + QStringLiteral(" ORDER BY CASE WHEN ANOFIM = '2099' THEN 0 ELSE 1 END, PK_PPA_CADASTRO"));
    // The 1900 used without an LDO row lies before the start of a real plan, so the subtraction
    // below goes negative and the result is -1.
    const int anoLdo = ldo.linhas.isEmpty() ? 1900 : TextoDoValor(ldo.linhas.first().value(0)).trimmed().toInt();
    // Filled before the plan is looked up, so the caller can name the year in its message even
    // when the result is -1.
    if (exercicioLdo)
        *exercicioLdo = QString::number(anoLdo);
    if (ppa.linhas.isEmpty())
        return -1;
    const int inicioPpa = TextoDoValor(ppa.linhas.first().value(0)).trimmed().toInt();
    // For a plan that starts in 2022, an LDO of 2025 gives 3, the fourth year; 2026 gives 4 and
    // 2021 gives -1, both outside the plan and returned as -1.
    const int k = anoLdo - inicioPpa;
    return k >= 0 && k < 4 ? k : -1;
}

namespace {

// The plan's actions of the programmes the LDO takes up (PPA_PROGRAMA.LDO 'S')
// of the partition, summed per action key. Planning load (no date): the
// actions as first registered, without those whose LDO year has neither value
// nor goal. Monthly load (`ate`, the month's last day): the actions included or
// altered by the plan's laws in force by then, less those a law in force
// excluded; their values are not sent.
QList<AcaoPlano> AcoesDoPlano(TDmArqs& m, const QDate& ate, int anoLdo)
{
    const bool planejamento = m.TipoArq_ == TiposCarga::PecasPlanejamento;
    // Without an LDO registration in the partition there are no actions, so the file is finished
    // with no rows and the caller's error about the year is not raised.
    if (m.Base()
            .Consultar(QStringLiteral("SELECT FIRST 1 1 FROM PPA_CADASTRO WHERE MODULO = 'LDO'")
                       + m.FiltraDB(QStringLiteral("PPA_CADASTRO")))
            .linhas.isEmpty())
        return {};
    QVariantList p;
    // The loop below reads the columns by position: 0 to 8 are the grouped ones, 9 to 12 the
    // yearly values, 13 to 16 the goals. An action without a row in TABPROJATIV gets a zero after
    // its first digit, so 1234 becomes 10234, the five characters the file takes.
    QString sql = QStringLiteral(
        "SELECT A.CODLEI, A.CODACAO, A.CODPROG, B.PROGRAMA, A.EMPRESA, A.FUNCAO, A.SUBFUNCAO, A.TIPO_LANC, "
        "COALESCE(PRJ.PROJATIV_TCE, SUBSTRING(A.PROJATIV FROM 1 FOR 1) || '0' || SUBSTRING(A.PROJATIV FROM 2 FOR 3)) "
        "AS PROJATIV, "
        "COALESCE(SUM(A.ANO1), 0), COALESCE(SUM(A.ANO2), 0), COALESCE(SUM(A.ANO3), 0), COALESCE(SUM(A.ANO4), 0), "
        "COALESCE(SUM(A.META1), 0), COALESCE(SUM(A.META2), 0), COALESCE(SUM(A.META3), 0), COALESCE(SUM(A.META4), 0) "
        "FROM PPA_ACOES A "
        "INNER JOIN PPA_PROGRAMA B ON B.CODPROG = A.CODPROG AND B.DB = A.DB "
        "LEFT JOIN TABPROJATIV PRJ ON PRJ.PROJATIV = A.PROJATIV AND PRJ.DB = A.DB "
        "WHERE B.LDO = 'S'");
    if (!ate.isValid()) {
        sql += QStringLiteral(" AND A.TIPO_LANC = 'NV'");
    } else {
        // This branch adds the only placeholder of the query, so the date is bound here and the
        // planning load runs with an empty parameter list.
        sql += QStringLiteral(" AND A.TIPO_LANC IN ('IN', 'AL') AND NOT EXISTS ("
                              "SELECT 1 FROM PPA_ACAOALT X "
                              "INNER JOIN PPA_CADASTRO Y ON Y.CODLEI = X.CODLEI AND Y.DB = X.DB "
                              "WHERE X.CODACAO = A.CODACAO AND X.DB = A.DB AND X.SITUACAO = 'EX' AND Y.DTINIALT <= ?")
               + m.FiltraDB(QStringLiteral("X")) + QLatin1Char(')');
        p << ate;
    }
    // The numbers are column positions and must follow any change to the select list. The order
    // also decides the order of the file's rows, since actions are appended as they first appear.
    sql += m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9 ORDER BY 1, 2, 3, 4, 5, 6, 7, 9");
    const TResultadoConsulta r = m.Base().Consultar(sql, p);

    m.Progresso().ProgParcialIniciar(int(r.linhas.size()) + 1);
    m.Progresso().LabParcial(QStringLiteral("Gerando Acoes => ") + m.ArqXML);
    QList<AcaoPlano> acoes;
    for (const QList<QVariant>& linha : r.linhas) {
        AcaoPlano a;
        a.codlei = TextoDoValor(linha.value(0));
        a.codprog = TextoDoValor(linha.value(2));
        a.programa = TextoDoValor(linha.value(3));
        a.empresa = TextoDoValor(linha.value(4));
        a.funcao = TextoDoValor(linha.value(5));
        a.subfuncao = TextoDoValor(linha.value(6));
        a.projativ = TextoDoValor(linha.value(8));
        for (int i = 0; i < 8; ++i)
            a.valores[size_t(i)] = numero(linha.value(9 + i));
        bool manter = true;
        // An inclusion counts once its law is in force.
        if (TextoDoValor(linha.value(7)) == QLatin1String("IN") && ate.isValid())
            manter = !m.Base()
                          .Consultar(QStringLiteral("SELECT FIRST 1 1 FROM PPA_CADASTRO WHERE CODLEI = ? AND DTINIALT <= ?")
                                         + m.FiltraDB(QStringLiteral("PPA_CADASTRO")),
                                     {linha.value(0), ate})
                          .linhas.isEmpty();
        // With index 2, a row stays if valores[2] or valores[6] is not zero. A dropped row would
        // have added nothing to that year's sums. With index -1 the test is skipped, which avoids
        // a bad subscript and leaves the rows for the caller to raise its error on.
        if (manter && planejamento && anoLdo >= 0)
            manter = a.valores[size_t(anoLdo)] != 0.0 || a.valores[size_t(anoLdo + 4)] != 0.0;
        if (manter) {
            // Two action codes with equal keys and values of 100 and 50 become one entry of 150,
            // at the place of the first.
            auto it = std::find_if(acoes.begin(), acoes.end(), [&a](const AcaoPlano& o) { return o.mesmaChave(a); });
            if (it == acoes.end()) {
                acoes.append(a);
            } else {
                for (size_t i = 0; i < 8; ++i)
                    it->valores[i] += a.valores[i];
            }
        }
        m.Progresso().ProgParcialAvancar();
        m.Progresso().ProcessarEventos();
    }
    return acoes;
}

} // namespace

void GerarLdo2025(TDmArqs& m)
{
    m.ArqXML = QStringLiteral("LDO.XML");
    m.VarChavePrimaria.clear();
    if (!m.PrepararArquivo(QStringLiteral("LDO")))
        return;
    const bool planejamento = m.TipoArq_ == TiposCarga::PecasPlanejamento;
    DataPacket saida(LayoutLdo());
    QString exercicioLdo;
    const int anoLdo = AnoLdoNoPlano(m, &exercicioLdo);
    QDate ate;
    if (!planejamento) {
        // The month's last day (the run's window ends on it).
        ate = QDate::fromString(m.DatFim_.trimmed(), QStringLiteral("d.M.yyyy"));
        // Text such as 31.13.2025 is no calendar date. Stopping here matters, because AcoesDoPlano
        // would take an invalid date for the planning load.
        if (!ate.isValid())
            throw ErroGeracao(QStringLiteral("Mês de referência inválido para o arquivo LDO.XML: %1.").arg(m.DatFim_));
    }
    QList<AcaoPlano> acoes = AcoesDoPlano(m, ate, anoLdo);
    // Only the run's entity; a run for all entities sends none.
    const QString entidade = m.Entidade_.trimmed();
    // The entity is part of the merge key, so no sum mixes two entities and filtering after the
    // merge is exact.
    acoes.removeIf([&entidade](const AcaoPlano& a) { return a.empresa.trimmed() != entidade; });

    m.AbrirConsultaGeral(QStringLiteral("SELECT LEI AS LEI_NUMERO, EXTRACT(YEAR FROM DTLEI) AS ANOLEI FROM PPA_CADASTRO "
                                        "WHERE MODULO = 'LDO' AND TIPO_LANC = 'NV'")
                             + m.FiltraDB(QStringLiteral("PPA_CADASTRO")),
                         false);
    // Obtained once, even when no action is left, and repeated on each row.
    m.VarLeiNumero = LeiLdoVerificada(m);
    m.Progresso().ProgParcialIniciar(int(acoes.size()) + 1);
    m.Progresso().LabParcial(QStringLiteral("Gerando => ") + m.ArqXML);
    for (const AcaoPlano& a : acoes) {
        // Checked inside the loop, so a planning load without actions passes. The monthly load
        // needs no index, as it writes fixed zeros.
        if (planejamento && anoLdo < 0)
            throw ErroGeracao(QStringLiteral("O ano da LDO (%1) não é um dos quatro anos do PPA: não há metas a enviar "
                                             "no arquivo LDO.XML. Verifique em PPA > Lei do PPA o ano inicial do PPA "
                                             "e o da LDO.")
                                  .arg(exercicioLdo));
        const int r = saida.appendRow();
        saida.setValue(r, 0, formatado(QStringLiteral("S"), ZerosAEsquerda(a.programa.trimmed(), 4), 4));
        saida.setValue(r, 1, formatado(QStringLiteral("S"), a.funcao, 2));
        saida.setValue(r, 2, formatado(QStringLiteral("S"), a.subfuncao, 3));
        saida.setValue(r, 3, formatado(QStringLiteral("S"), a.projativ, 5));
        // Fixed notation keeps large amounts out of exponent form: 1234.5 is handed over as
        // 1234.5000.
        saida.setValue(r, 4, planejamento ? formatado(QStringLiteral("V"), QString::number(a.valores[size_t(anoLdo)], 'f', 4), 2)
                                          : QStringLiteral("0.00"));
        saida.setValue(r, 5, planejamento ? formatado(QStringLiteral("V"), QString::number(a.valores[size_t(anoLdo + 4)], 'f', 4), 2)
                                          : QStringLiteral("0.00"));
        saida.setValue(r, 6, formatado(QStringLiteral("S"), m.VarLeiNumero, 10));
        m.Progresso().ProgParcialAvancar();
        m.Progresso().ProcessarEventos();
    }
    // Also reached with zero rows.
    m.FinalizarArquivo(saida.rowCount(), saida);
}
