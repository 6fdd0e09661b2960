#include "generation/framework/basegeracao.h"

#include "generation/errogeracao.h"

#include <QDate>
#include <QDebug>
#include <QDateTime>
#include <QTime>

int TResultadoConsulta::Indice(const QString& coluna) const
{
    for (int i = 0; i < colunas.size(); ++i)
        if (colunas.at(i).compare(coluna, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString TextoDoValor(const QVariant& valor)
{
    if (valor.isNull() || !valor.isValid())
        return QString();
    switch (valor.typeId()) {
    case QMetaType::QDate:
        return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime:
        return valor.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    case QMetaType::QTime:
        return valor.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::Double:
        return QString::number(valor.toDouble(), 'g', 15);
    default:
        return valor.toString();
    }
}

QString ChaveDeJuncao(const QVariant& valor, const QVariant& db)
{
    if (valor.isNull() || db.isNull())
        return QString();
    QString t = TextoDoValor(valor);
    while (t.endsWith(QLatin1Char(' ')))
        t.chop(1);
    return t + QLatin1Char('\x1f') + TextoDoValor(db);
}

namespace {

class TCursorMemoria : public ICursorConsulta {
public:
    explicit TCursorMemoria(TResultadoConsulta r) : m_r(std::move(r)) {}
    const QStringList& Colunas() const override { return m_r.colunas; }
    bool Proxima(QList<QVariant>& linha) override
    {
        if (m_proxima >= m_r.linhas.size())
            return false;
        linha = std::move(m_r.linhas[m_proxima++]);
        return true;
    }

private:
    TResultadoConsulta m_r;
    qsizetype m_proxima = 0;
};

} // namespace

std::unique_ptr<ICursorConsulta> CursorDoResultado(TResultadoConsulta resultado)
{
    return std::make_unique<TCursorMemoria>(std::move(resultado));
}

namespace {

class TCursorCompletado : public ICursorConsulta {
public:
    TCursorCompletado(std::unique_ptr<ICursorConsulta> cursor, const QStringList& novas,
                      std::function<bool(const QStringList&, QList<QVariant>&)> completar)
        : m_cursor(std::move(cursor)), m_colunas(m_cursor->Colunas() + novas), m_novas(int(novas.size())),
          m_completar(std::move(completar))
    {
    }
    const QStringList& Colunas() const override { return m_colunas; }
    bool Proxima(QList<QVariant>& linha) override
    {
        while (m_cursor->Proxima(linha)) {
            for (int i = 0; i < m_novas; ++i)
                linha.append(QVariant());
            if (m_completar(m_colunas, linha))
                return true;
        }
        return false;
    }

private:
    std::unique_ptr<ICursorConsulta> m_cursor;
    QStringList m_colunas;
    int m_novas = 0;
    std::function<bool(const QStringList&, QList<QVariant>&)> m_completar;
};

} // namespace

std::unique_ptr<ICursorConsulta> CursorCompletado(
    std::unique_ptr<ICursorConsulta> cursor, const QStringList& novas,
    std::function<bool(const QStringList& colunas, QList<QVariant>& linha)> completar)
{
    return std::make_unique<TCursorCompletado>(std::move(cursor), novas, std::move(completar));
}

std::unique_ptr<ICursorConsulta> IBaseGeracao::Percorrer(const QString& sql, const QVariantList& parametros)
{
    return CursorDoResultado(Consultar(sql, parametros));
}

void IBaseGeracao::IniciarTransacao()
{
    throw ErroGeracao(QStringLiteral("A base de dados desta geração não mantém transações: a gravação foi recusada."));
}

void IBaseGeracao::ConfirmarTransacao()
{
    throw ErroGeracao(QStringLiteral("Não há transação aberta para confirmar na base de dados da geração."));
}

void IBaseGeracao::DesfazerTransacao() {}

TTransacaoGeracao::TTransacaoGeracao(IBaseGeracao& base) : m_base(base)
{
    m_base.IniciarTransacao();
    m_aberta = true;
}

TTransacaoGeracao::~TTransacaoGeracao()
{
    if (!m_aberta)
        return;
    try {
        m_base.DesfazerTransacao();
    } catch (const std::exception& e) {
        // Unwinding already: the engine rolls back what its connection leaves open.
        qCritical("%s", e.what());
    }
}

void TTransacaoGeracao::Confirmar()
{
    m_aberta = false;
    m_base.ConfirmarTransacao();
}

void TTransacaoGeracao::Desfazer()
{
    m_aberta = false;
    m_base.DesfazerTransacao();
}
