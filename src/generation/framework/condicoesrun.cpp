/*
 * Turns option texts into pieces of Firebird SQL: a filter on bid situations, a month's first and
 * last day, and a quoted cut-off date. The functions share no state and can be called in any
 * order. Load types are compared exactly, accents and case included.
 */
#include "generation/framework/condicoesrun.h"

#include "generation/framework/errogeracao.h"

#include <QDate>

QString MontarCondicaoSituacoes(const QString& situacoes)
{
    QString condicao;
    // Position i, counted from 1, is the code written into the list; a shorter text selects
    // nothing past its end, and characters after the thirteenth are ignored.
    for (int i = 1; i <= 13 && i <= situacoes.size(); ++i) {
        if (situacoes.at(i - 1) != QLatin1Char('1'))
            continue;
        if (condicao.isEmpty())
            condicao = QStringLiteral("AND (C.SITUACAOTCE IN ( '%1'").arg(i);
        else
            condicao += QStringLiteral(",'%1'").arg(i);
    }
    if (!condicao.isEmpty())
        condicao += QStringLiteral(") ) ");
    return condicao;
}

TJanelaDatas MontarJanelaDatas(const QString& mes, const QString& ano)
{
    bool okMes = false, okAno = false;
    const int m = mes.trimmed().toInt(&okMes);
    const int a = ano.trimmed().toInt(&okAno);
    if (!okMes || !okAno)
        throw ErroGeracao(QStringLiteral("Mês '%1' ou ano '%2' de referência inválido.").arg(mes, ano));
    int ultimoDia = 31;
    // The last day is the one before the next month's first: month 2 of 2028 gives 1 March less a
    // day, 29. Month 12 stays out because QDate has no month 13.
    if (m >= 1 && m < 12)
        ultimoDia = QDate(a, m + 1, 1).addDays(-1).day();
    return {QStringLiteral("01.") + mes + QLatin1Char('.') + ano,
            QString::number(ultimoDia) + QLatin1Char('.') + mes + QLatin1Char('.') + ano};
}

QString DataCorteCarga(const QString& tipoArq, const QString& ano, const QString& dataMovDiario, const QString& atual)
{
    const bool inicial = tipoArq == QStringLiteral("CARGA INICIAL");
    if (!inicial && tipoArq != QStringLiteral("PEÇAS DE PLANEJAMENTO"))
        return atual;
    // The date goes into SQL text: only a checked four-digit year is written into it.
    bool ok = false;
    const int exercicio = ano.trimmed().toInt(&ok);
    if (!ok || exercicio < 1000 || exercicio > 9999)
        throw ErroGeracao(QStringLiteral("Ano de referência inválido: '%1'.").arg(ano));
    if (inicial && dataMovDiario != QLatin1String("INICIAL"))
        return QStringLiteral("'31.12.%1'").arg(exercicio - 1);
    return QStringLiteral("'01.01.%1'").arg(exercicio);
}

QString DataCorteCargaFimAnoAnterior(const QString& tipoArq, const QString& ano, const QString& dataMovDiario,
                                     const QString& atual)
{
    Q_UNUSED(dataMovDiario);
    // An empty setting cannot equal "INICIAL", which forces the initial load to the year before.
    return DataCorteCarga(tipoArq, ano, QString(), atual);
}
