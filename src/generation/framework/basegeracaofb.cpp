#include "generation/framework/basegeracaofb.h"

#include "generation/errogeracao.h"

#include "platform/fb/attachment.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"
#include "platform/fb/value.h"

QVariant TBaseGeracaoFb::ParaVariant(const fb::Value& v)
{
    switch (v.kind()) {
    case fb::Value::Kind::Null:
        return QVariant();
    case fb::Value::Kind::Integer:
        return QVariant(qint64(v.toInt64()));
    case fb::Value::Kind::Decimal:
        return QVariant(v.toDecimal().toString()); // exact, never through a double
    case fb::Value::Kind::Double:
        return QVariant(v.toDouble());
    case fb::Value::Kind::Text:
        return QVariant(v.toString());
    case fb::Value::Kind::Date:
        return QVariant(v.toDate());
    case fb::Value::Kind::Time:
        return QVariant(v.toTime());
    case fb::Value::Kind::Timestamp:
        return QVariant(v.toDateTime());
    case fb::Value::Kind::Boolean:
        return QVariant(v.toBool());
    case fb::Value::Kind::Bytes:
        return QVariant(v.toBytes());
    }
    return QVariant();
}

fb::Value TBaseGeracaoFb::ParaValor(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return fb::Value();
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Short:
        return fb::Value((long long)v.toLongLong());
    case QMetaType::Double:
        return fb::Value(v.toDouble());
    case QMetaType::Bool:
        return fb::Value(v.toBool());
    case QMetaType::QDate:
        return fb::Value(v.toDate());
    case QMetaType::QTime:
        return fb::Value(v.toTime());
    case QMetaType::QDateTime:
        return fb::Value(v.toDateTime());
    case QMetaType::QByteArray:
        return fb::Value(v.toByteArray());
    default:
        return fb::Value(v.toString());
    }
}

TBaseGeracaoFb::TBaseGeracaoFb(fb::Attachment& conexao) : m_conexao(conexao) {}

TBaseGeracaoFb::~TBaseGeracaoFb() = default;

TResultadoConsulta TBaseGeracaoFb::Consultar(const QString& sql, const QVariantList& parametros)
{
    std::unique_ptr<fb::Transaction> propria;
    if (!m_transacao) {
        fb::TransactionOptions opcoes;
        opcoes.readOnly = true;
        propria = std::make_unique<fb::Transaction>(m_conexao, opcoes);
    }
    fb::Transaction& tr = m_transacao ? *m_transacao : *propria;
    fb::Statement st(tr, sql);
    for (int i = 0; i < parametros.size(); ++i)
        st.bind(i, ParaValor(parametros.at(i)));
    st.execute();
    TResultadoConsulta r;
    for (const fb::Column& c : st.columns())
        r.colunas << c.name;
    while (st.fetch()) {
        QList<QVariant> linha;
        linha.reserve(st.columnCount());
        for (int i = 0; i < st.columnCount(); ++i)
            linha.append(ParaVariant(st.value(i)));
        r.linhas.append(linha);
    }
    st.close();
    if (propria)
        propria->commit();
    return r;
}

void TBaseGeracaoFb::ExecutarJuntos(const QList<TComandoSql>& comandos)
{
    // Inside the writer's open transaction the statements join it and land with it.
    if (m_transacao) {
        for (const TComandoSql& c : comandos)
            Executar(c.sql, c.parametros);
        return;
    }
    // The transaction rolls back when it goes uncommitted (a statement raised).
    fb::Transaction tr(m_conexao);
    for (const TComandoSql& c : comandos) {
        QList<fb::Value> valores;
        for (const QVariant& p : c.parametros)
            valores.append(ParaValor(p));
        tr.execute(c.sql, valores);
    }
    tr.commit();
}

void TBaseGeracaoFb::Executar(const QString& sql, const QVariantList& parametros)
{
    QList<fb::Value> valores;
    for (const QVariant& p : parametros)
        valores.append(ParaValor(p));
    if (m_transacao) {
        // A failed statement leaves the transaction as it was before it; the
        // caller decides whether the whole transaction goes.
        m_transacao->execute(sql, valores);
        return;
    }
    fb::Transaction tr(m_conexao);
    tr.execute(sql, valores);
    tr.commit();
}

void TBaseGeracaoFb::IniciarTransacao()
{
    if (m_transacao)
        throw ErroGeracao(QStringLiteral("Já existe uma transação aberta na base de dados da geração."));
    m_transacao = std::make_unique<fb::Transaction>(m_conexao);
}

void TBaseGeracaoFb::ConfirmarTransacao()
{
    if (!m_transacao)
        throw ErroGeracao(QStringLiteral("Não há transação aberta para confirmar na base de dados da geração."));
    // Whatever the commit's outcome, the transaction is over for the caller: a
    // failed commit is rolled back when its object goes.
    std::unique_ptr<fb::Transaction> tr = std::move(m_transacao);
    tr->commit();
}

void TBaseGeracaoFb::DesfazerTransacao()
{
    if (!m_transacao)
        return;
    std::unique_ptr<fb::Transaction> tr = std::move(m_transacao);
    tr->rollback();
}
