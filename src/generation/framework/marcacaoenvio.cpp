/*
 * Marks the bids of a send date as sent and can put the former marks back. Both operations run
 * their updates through one helper, which switches the blocking triggers off, runs the update and
 * switches them on again. The list returned by the marking is the input of the undoing, so the
 * line format written by one must stay the one read by the other.
 */
#include "generation/framework/marcacaoenvio.h"

#include "generation/framework/errogeracao.h"

#include <QDate>
#include <QDebug>

#include <exception>

TGatilhosLicitacaoDesligados::~TGatilhosLicitacaoDesligados()
{
    // Empty after a complete Religar(), so the normal path does not switch the triggers twice.
    if (m_desligados.isEmpty())
        return;
    // An exception leaving a destructor would end the program, so a failure here is only logged.
    try {
        Religar();
    } catch (const std::exception& e) {
        qCritical("%s", e.what());
    }
}

void TGatilhosLicitacaoDesligados::Desligar()
{
    for (const QString& gatilho : GatilhosBloqueioLicitacao) {
        try {
            m_base.ExecutarIsolado(QStringLiteral("ALTER TRIGGER %1 INACTIVE").arg(gatilho));
        } catch (const std::exception& e) {
            // Those already off go on again when this object goes; the bids are not touched.
            throw ErroGeracao(QStringLiteral("Não foi possível desativar o gatilho %1 da tabela CADLIC; nenhuma "
                                             "licitação foi alterada: %2")
                                  .arg(gatilho, QString::fromUtf8(e.what())));
        }
        // Noted only once the switch has succeeded: if the second trigger fails, the list holds
        // just the first, and only that one is switched on again.
        m_desligados.append(gatilho);
    }
}

void TGatilhosLicitacaoDesligados::Religar()
{
    QStringList falhas;
    QString detalhe;
    // Works on a copy because the loop removes names from m_desligados.
    const QStringList pendentes = m_desligados;
    for (const QString& gatilho : pendentes) {
        try {
            m_base.ExecutarIsolado(QStringLiteral("ALTER TRIGGER %1 ACTIVE").arg(gatilho));
            m_desligados.removeAll(gatilho);
        } catch (const std::exception& e) {
            // Goes on to the next trigger, so one failure does not keep the others off. The failed
            // name stays in m_desligados and the destructor tries it once more; detalhe keeps the
            // text of the last failure.
            falhas.append(gatilho);
            detalhe = QString::fromUtf8(e.what());
        }
    }
    if (!falhas.isEmpty())
        throw ErroGeracao(QStringLiteral("Não foi possível reativar os gatilhos %1 da tabela CADLIC: %2")
                              .arg(falhas.join(QStringLiteral(", ")), detalhe));
}

namespace {

// Runs `acao` with the bid triggers off and turns them on again, also when it fails. A
// failure is "<erro>: <its text>", with the triggers' own failure to go on again after it;
// a row held by another connection keeps its own text, which names the table.
void comGatilhosDesligados(IBaseGeracao& base, const QString& erro, const std::function<void()>& acao)
{
    TGatilhosLicitacaoDesligados gatilhos(base);
    // Outside the try, so a failure to switch off keeps its own message without the prefix in
    // erro.
    gatilhos.Desligar();
    try {
        acao();
    } catch (const std::exception& e) {
        const QString falha = QString::fromUtf8(e.what());
        // The triggers go on before the error is passed up, so that a failure to do so can be
        // added to the text.
        try {
            gatilhos.Religar();
        } catch (const ErroGeracao& r) {
            throw ErroGeracao(QStringLiteral("%1: %2\r%3").arg(erro, falha, r.mensagem()));
        }
        // The bare throw keeps the exception's type for callers that tell a locked row from other
        // errors.
        if (dynamic_cast<const ErroRegistroBloqueado*>(&e))
            throw;
        throw ErroGeracao(QStringLiteral("%1: %2").arg(erro, falha));
    }
    gatilhos.Religar();
}

} // namespace

QStringList MarcarLicitacoesEnviadas(IBaseGeracao& base, const QString& entidade, const QString& dataEnvio,
                                     const QString& filtroParticao, const std::function<void(const QString& ponto)>& aoPonto)
{
    // A date the calendar lacks, such as 31.02.2024, is refused before any query runs.
    const QDate data = QDate::fromString(dataEnvio.trimmed(), QStringLiteral("dd.MM.yyyy"));
    if (!data.isValid())
        throw ErroGeracao(QStringLiteral("Data de envio '%1' inválida para marcar as licitações enviadas.").arg(dataEnvio));
    // A run for every entity ("0") sent every entity's bids of the date: all of them are marked.
    const QString codigo = entidade.trimmed();
    const bool todas = codigo.isEmpty() || codigo == QLatin1String("0");
    // The values are bound by position, so the entity must come before the date, as in the
    // condition below.
    QVariantList parametros;
    if (!todas)
        parametros << entidade;
    parametros << data;
    // The SELECT and the UPDATE share this condition, so the list describes the rows to be marked.
    // NULL is tested apart because a comparison with NULL is not true in SQL. filtroParticao is
    // appended as it stands and must bring its own leading AND.
    const QString condicao = (todas ? QString() : QStringLiteral("EMPRESA = ? AND "))
                             + QStringLiteral("DTENVIO_TCE = ? AND (ENVIOTCE IS NULL OR ENVIOTCE <> 'S')") + filtroParticao;
    // Read before the update, after which the old marks would be gone.
    QStringList marcadas;
    for (const QList<QVariant>& l :
         base.Consultar(QStringLiteral("SELECT NUMLIC, EMPRESA, ENVIOTCE FROM CADLIC WHERE ") + condicao, parametros).linhas)
        marcadas << TextoDoValor(l.value(0)) + QLatin1Char(';') + TextoDoValor(l.value(1)) + QLatin1Char(';')
                        + TextoDoValor(l.value(2)).trimmed();
    comGatilhosDesligados(base, QStringLiteral("Erro ao marcar as licitações enviadas"), [&] {
        if (aoPonto)
            aoPonto(QStringLiteral("gatilhos desligados"));
        base.Executar(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = 'S' WHERE ") + condicao, parametros);
    });
    return marcadas;
}

void DesmarcarLicitacoes(IBaseGeracao& base, const QStringList& marcadas, const QString& filtroParticao)
{
    QList<TComandoSql> comandos;
    for (const QString& linha : marcadas) {
        const QStringList partes = linha.split(QLatin1Char(';'));
        bool ok = false;
        const qint64 numlic = partes.value(0).toLongLong(&ok);
        // "1234;5;" splits into three parts, the last one empty, and is accepted; "1234;5" or a
        // number that does not parse is skipped.
        if (!ok || partes.size() < 3)
            continue;
        const QString anterior = partes.value(2).trimmed();
        // An empty former mark goes back as NULL. The test for 'S' leaves alone a bid whose mark
        // has changed since.
        comandos << TComandoSql{QStringLiteral("UPDATE CADLIC SET ENVIOTCE = ? WHERE NUMLIC = ? AND EMPRESA = ? "
                                               "AND ENVIOTCE = 'S'")
                                    + filtroParticao,
                                {anterior.isEmpty() ? QVariant() : QVariant(anterior), numlic, partes.value(1)}};
    }
    // With nothing to restore, the triggers are not touched.
    if (comandos.isEmpty())
        return;
    comGatilhosDesligados(base, QStringLiteral("Erro ao desfazer as marcas de envio das licitações"), [&] {
        for (const TComandoSql& c : comandos)
            base.Executar(c.sql, c.parametros);
    });
}
