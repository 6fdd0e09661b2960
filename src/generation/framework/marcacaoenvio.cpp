#include "generation/framework/marcacaoenvio.h"

#include "generation/errogeracao.h"

#include <QDate>
#include <QDebug>

#include <exception>

TGatilhosLicitacaoDesligados::~TGatilhosLicitacaoDesligados()
{
    if (m_desligados.isEmpty())
        return;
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
        m_desligados.append(gatilho);
    }
}

void TGatilhosLicitacaoDesligados::Religar()
{
    QStringList falhas;
    QString detalhe;
    const QStringList pendentes = m_desligados;
    for (const QString& gatilho : pendentes) {
        try {
            m_base.ExecutarIsolado(QStringLiteral("ALTER TRIGGER %1 ACTIVE").arg(gatilho));
            m_desligados.removeAll(gatilho);
        } catch (const std::exception& e) {
            falhas.append(gatilho);
            detalhe = QString::fromUtf8(e.what());
        }
    }
    if (!falhas.isEmpty())
        throw ErroGeracao(QStringLiteral("Não foi possível reativar os gatilhos %1 da tabela CADLIC: %2")
                              .arg(falhas.join(QStringLiteral(", ")), detalhe));
}

void MarcarLicitacoesEnviadas(IBaseGeracao& base, const QString& entidade, const QString& dataEnvio,
                              const QString& filtroParticao, const std::function<void(const QString& ponto)>& aoPonto)
{
    const QDate data = QDate::fromString(dataEnvio.trimmed(), QStringLiteral("dd.MM.yyyy"));
    if (!data.isValid())
        throw ErroGeracao(QStringLiteral("Data de envio '%1' inválida para marcar as licitações enviadas.")
                              .arg(dataEnvio));
    TGatilhosLicitacaoDesligados gatilhos(base);
    gatilhos.Desligar();
    try {
        if (aoPonto)
            aoPonto(QStringLiteral("gatilhos desligados"));
        // A run for every entity ("0") sent every entity's bids of the date: all of them are marked.
        const QString e = entidade.trimmed();
        const bool todas = e.isEmpty() || e == QLatin1String("0");
        QVariantList parametros;
        if (!todas)
            parametros << entidade;
        parametros << data;
        base.Executar(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = 'S' WHERE ")
                          + (todas ? QString() : QStringLiteral("EMPRESA = ? AND "))
                          + QStringLiteral("DTENVIO_TCE = ? AND (ENVIOTCE IS NULL OR ENVIOTCE <> 'S')") + filtroParticao,
                      parametros);
    } catch (const std::exception& e) {
        const QString falha = QString::fromUtf8(e.what());
        try {
            gatilhos.Religar();
        } catch (const ErroGeracao& r) {
            throw ErroGeracao(QStringLiteral("Erro ao marcar as licitações enviadas: %1\r%2").arg(falha, r.mensagem()));
        }
        throw ErroGeracao(QStringLiteral("Erro ao marcar as licitações enviadas: %1").arg(falha));
    }
    gatilhos.Religar();
}
