/*
 * Runs single SQL statements through one process-wide executor and turns search text into LIKE
 * conditions. ExecutaSQL converts whatever the executor throws into false plus a reason, and
 * GravaSQL builds on it to show that reason. Both filter builders take their patterns from
 * padroesLike and differ in how a pattern reaches the SQL: as a quoted literal or as a named
 * parameter. The executor and the MSC question are globals that must be installed before use.
 */
#include "app/shared/funcoesdb.h"

#include "app/shared/erros.h"
#include "app/shared/excecao.h"
#include "app/shared/mensagens.h"
#include "app/dataset/fdconnection.h"

#include <QStringList>

namespace {

ExecutorSQL g_executor;
std::function<bool()> g_utilizaMSC;

// Terms of the search text: each trimmed except the last, upper-cased; the first
// a prefix pattern, the others infix.
QStringList padroesLike(const QString& texto)
{
    // An empty text still splits into one empty term, so the result is the single pattern "%".
    QStringList termos = texto.split(u';');
    QStringList padroes;
    for (qsizetype i = 0; i < termos.size(); ++i) {
        QString t = i + 1 < termos.size() ? termos.at(i).trimmed() : termos.at(i);
        t = t.toUpper();
        padroes << (i == 0 ? QString(t + u'%') : QString(u'%' + t + u'%'));
    }
    return padroes;
}

} // namespace

void DefineExecutorSQL(ExecutorSQL executor)
{
    g_executor = std::move(executor);
}

ExecutorSQL ExecutorDaConexao(orvek::app::TFDConnection& conexao)
{
    // The lambda holds the connection by reference: the connection must outlive the installed
    // executor, which has to be replaced or cleared first.
    return [&conexao](const QString& sql, const QList<fb::Value>& parametros) -> qint64 {
        return conexao.emTrabalho([&](orvek::app::UnidadeTrabalho& u) { return u.executa(sql, parametros); });
    };
}

bool ExecutaSQL(const QString& SQL, const QList<fb::Value>& Parametros, QString* Motivo)
{
    if (!g_executor) {
        if (Motivo)
            *Motivo = QStringLiteral("Não há conexão com o banco de dados para gravar.");
        return false;
    }
    try {
        g_executor(SQL, Parametros);
        return true;
    } catch (const std::exception& e) {
        if (Motivo)
            *Motivo = QString::fromUtf8(e.what());
        return false;
    } catch (...) {
        if (Motivo)
            *Motivo = QStringLiteral("Erro desconhecido ao gravar.");
        return false;
    }
}

void GravaSQL(const QString& SQL, const QList<fb::Value>& Parametros)
{
    QString motivo;
    if (!ExecutaSQL(SQL, Parametros, &motivo)) {
        // The engine's reason, translated, first; then the request to try again.
        TrataErroGravacao(motivo);
        MostraCaixa(QStringLiteral("Erro no processo de gravação do registro.\rTente Novamente!"), QStringLiteral("Atenção"),
                    MsgTipo::Erro);
    }
}

QString MontaFiltroLike(const QString& Campo, const QString& Texto)
{
    QStringList partes;
    for (QString p : padroesLike(Texto)) {
        // Doubling the quote keeps it inside the SQL literal: d'avila arrives here as D'AVILA% and
        // leaves as D''AVILA%.
        p.replace(u'\'', QLatin1String("''"));
        partes << QStringLiteral(" (Upper(") + Campo + QStringLiteral(") like '") + p + QStringLiteral("')");
    }
    return partes.join(QLatin1String(" AND "));
}

FiltroLike MontaFiltroLikeParametros(const QString& Campo, const QString& Texto, const QString& prefixo)
{
    FiltroLike f;
    QStringList partes;
    int n = 0;
    for (const QString& p : padroesLike(Texto)) {
        // Numbering starts at 1, and a different prefix per filter keeps names distinct when one
        // statement carries two filters.
        const QString nome = prefixo + QString::number(++n);
        partes << QStringLiteral(" (Upper(") + Campo + QStringLiteral(") like :") + nome + u')';
        f.parametros.append({nome, fb::Value(p)});
    }
    f.sql = partes.join(QLatin1String(" AND "));
    return f;
}

void DefineUtilizaMSC(std::function<bool()> consulta)
{
    g_utilizaMSC = std::move(consulta);
}

bool UtilizaMSC()
{
    // Calling an empty std::function would throw std::bad_function_call; this check gives callers
    // a database error with a readable text instead.
    if (!g_utilizaMSC)
        throw ErroBancoDados(QStringLiteral("As regras do plano de contas ainda não foram carregadas."));
    return g_utilizaMSC();
}
