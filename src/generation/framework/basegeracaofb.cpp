// The generator's Firebird base: its statements, cursors, transactions and writes beside the
// caller. The run's lock and what the database records of its folders are basegeracaofb_trava.cpp.
#include "generation/framework/basegeracaofb.h"

#include "generation/framework/errogeracao.h"

#include "app/objetosproprios.h"
#include "app/shared/ini_programa.h"

#include "platform/fb/attachment.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"
#include "platform/fb/value.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

#include <utility>

namespace {

// "lock time-out on wait transaction" (iberror.h).
constexpr long EsperaEsgotada = 335544510;

// A row another connection holds (past the wait) or changed since the run began.
bool conflitoDeLinha(const fb::Error& e)
{
    return e.has(fb::isc::lock_conflict) || e.has(fb::isc::update_conflict) || e.has(fb::isc::deadlock)
           || e.has(EsperaEsgotada);
}

// The table a statement writes or locks: UPDATE X, INSERT INTO X, DELETE FROM X,
// UPDATE OR INSERT INTO X, MERGE INTO X, SELECT ... FROM X ... WITH LOCK.
QString tabelaDoComando(const QString& sql)
{
    static const QRegularExpression escrita(
        QStringLiteral("^\\s*(?:UPDATE\\s+OR\\s+INSERT\\s+INTO|MERGE\\s+INTO|INSERT\\s+INTO|DELETE\\s+FROM|UPDATE)\\s+"
                       "(\"[^\"]+\"|[A-Za-z0-9_$]+)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression leitura(QStringLiteral("\\bFROM\\s+(\"[^\"]+\"|[A-Za-z0-9_$]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatch m = escrita.match(sql);
    if (!m.hasMatch())
        m = leitura.match(sql);
    if (!m.hasMatch())
        return QString();
    QString t = m.captured(1);
    if (t.startsWith(QLatin1Char('"')))
        return t.mid(1, t.size() - 2);
    return t.toUpper();
}

[[noreturn]] void lancarConflito(const fb::Error& e, const QString& sql, int espera)
{
    const QString tabela = tabelaDoComando(sql);
    const QString nome = tabela.isEmpty() ? QStringLiteral("Um registro que a geração precisa alterar")
                                          : QStringLiteral("A tabela %1").arg(tabela);
    // The engine says the same whether the other connection held the row past the wait or
    // committed a change to it meanwhile.
    const QString motivo = QStringLiteral("%1 está em uso ou foi alterada por outra conexão (outro usuário ou programa) "
                                          "durante a geração, que esperou até %2 segundos por ela.")
                               .arg(nome)
                               .arg(espera);
    qWarning("Geração interrompida por registro em uso (%s): %s", qPrintable(tabela), qPrintable(e.message()));
    throw ErroRegistroBloqueado(motivo
                                    + QStringLiteral(" A geração foi interrompida e nada do que ela alterou na base "
                                                     "de dados foi gravado. Aguarde o término da outra operação e "
                                                     "gere os arquivos novamente."),
                                tabela, e.message());
}

} // namespace

void TBaseGeracaoFb::lancarSeConexaoPerdida(const fb::Error& e)
{
    if (!e.isConnectionLost())
        return;
    qWarning("Conexão com o banco de dados perdida durante a geração: %s", qPrintable(e.message()));
    throw ErroGeracao(QStringLiteral("A conexão com o banco de dados foi perdida.\r\rVerifique a rede e o servidor e "
                                     "tente novamente."));
}

int TBaseGeracaoFb::EsperaTravaConfigurada()
{
    try {
        bool ok = false;
        const int s = orvek::ini::valorConfiguracao(QStringLiteral("EsperaTravaGeracao")).trimmed().toInt(&ok);
        return ok && s > 0 ? s : EsperaTravaPadrao;
    } catch (const std::exception& e) {
        qWarning("%s", e.what());
        return EsperaTravaPadrao;
    }
}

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

QList<QVariant> TBaseGeracaoFb::LinhaAtual(const fb::Statement& st)
{
    QList<QVariant> linha;
    linha.reserve(st.columnCount());
    for (int i = 0; i < st.columnCount(); ++i)
        linha.append(ParaVariant(st.value(i)));
    return linha;
}

// A query's rows fetched from the engine as the caller asks for them.
class TCursorFb final : public ICursorConsulta, public ICursorEmBytes
{
public:
    TCursorFb(TBaseGeracaoFb& base, fb::Transaction* tr, const QString& sql, const QVariantList& parametros,
              const QList<int>& emWin1252 = {})
        : m_base(&base), m_tr(tr)
    {
        if (!m_tr) {
            fb::TransactionOptions opcoes;
            opcoes.readOnly = true;
            m_propria = std::make_unique<fb::Transaction>(base.m_conexao, opcoes);
            m_tr = m_propria.get();
        }
        m_st = std::make_unique<fb::Statement>(*m_tr, sql);
        for (int i = 0; i < parametros.size(); ++i)
            m_st->bind(i, TBaseGeracaoFb::ParaValor(parametros.at(i)));
        m_st->setTextCharset(emWin1252, 53);
        m_st->execute();
        for (const fb::Column& c : m_st->columns())
            m_colunas << c.name;
        base.m_cursores.append(this);
    }

    ~TCursorFb() override
    {
        try {
            soltar();
        } catch (const std::exception& e) {
            qWarning("%s", e.what());
        }
    }

    const QStringList& Colunas() const override { return m_colunas; }

    bool Proxima(QList<QVariant>& linha) override
    {
        if (m_retida) {
            if (m_proximaRetida < m_retidas.size()) {
                linha = std::move(m_retidas[m_proximaRetida++]);
                return true;
            }
            m_retidas.clear();
            m_retida = false;
            return false;
        }
        if (m_desligado)
            throw ErroGeracao(QStringLiteral("A leitura da consulta foi interrompida: a transação em que ela corria "
                                             "foi desfeita."));
        return avancar([&linha](fb::Statement& st) { return st.fetchVariants(linha); });
    }

    ICursorEmBytes* EmBytes() override
    {
        if (!m_st || m_retida || !m_st->readsFromBytes())
            return nullptr;
        m_emBytes = m_st.get();
        return this;
    }

    bool ProximaEmBytes(std::vector<unsigned char>& bytes) override
    {
        // Rows kept in memory for another statement of the connection have no bytes to give:
        // the connection was used during a read that must have it alone.
        if (m_retida || m_desligado)
            throw ErroGeracao(QStringLiteral("A leitura da consulta foi interrompida: outra consulta usou a conexão "
                                             "durante ela."));
        return avancar([&bytes](fb::Statement& st) { return st.fetchBytes(bytes); });
    }

    void LerBytes(const std::vector<unsigned char>& bytes, QList<QVariant>& linha) const override
    {
        m_emBytes->readVariants(bytes, linha);
    }

    fb::Transaction* Transacao() const { return m_st ? m_tr : nullptr; }

    // What the engine has left, into memory; the statement goes.
    void Reter()
    {
        if (!m_st)
            return;
        QList<QList<QVariant>> resto;
        for (QList<QVariant> linha; m_st->fetchVariants(linha); linha = {})
            resto.append(std::move(linha));
        soltar();
        m_retidas = std::move(resto);
        m_proximaRetida = 0;
        m_retida = true;
    }

    // Its transaction or the connection goes: nothing more is fetched, and a
    // further read raises.
    void Desligar()
    {
        if (m_base)
            m_base->m_cursores.removeOne(this);
        m_base = nullptr;
        m_desligado = m_st != nullptr;
        if (m_emBytes && m_st) {
            m_st->close();
            m_lidoEmBytes = std::move(m_st);
        }
        m_st.reset();
        m_propria.reset();
    }

private:
    // One row of the statement by `ler` (values or bytes), after the writes made beside the
    // caller; at the end the statement goes, and a lost connection says so.
    template <typename Ler>
    bool avancar(Ler ler)
    {
        if (!m_st)
            return false;
        if (m_base)
            m_base->aguardarAoLado();
        try {
            if (!ler(*m_st)) {
                soltar();
                return false;
            }
        } catch (const fb::Error& e) {
            TBaseGeracaoFb::lancarSeConexaoPerdida(e);
            throw;
        }
        return true;
    }

    void soltar()
    {
        if (m_base) {
            m_base->aguardarAoLado();
            m_base->m_cursores.removeOne(this);
        }
        m_base = nullptr;
        if (m_st) {
            m_st->close();
            // Read in two halves, the rows fetched may still be read from their bytes: the
            // statement's column layout stays until the cursor goes.
            if (m_emBytes)
                m_lidoEmBytes = std::move(m_st);
            m_st.reset();
        }
        if (m_propria) {
            std::unique_ptr<fb::Transaction> tr = std::move(m_propria);
            tr->commit();
        }
    }

    TBaseGeracaoFb* m_base;
    fb::Transaction* m_tr;
    std::unique_ptr<fb::Transaction> m_propria;
    std::unique_ptr<fb::Statement> m_st;
    // Read in two halves (EmBytes): the statement whose layout reads the bytes, kept after the
    // last row in m_lidoEmBytes.
    const fb::Statement* m_emBytes = nullptr;
    std::unique_ptr<fb::Statement> m_lidoEmBytes;
    QStringList m_colunas;
    QList<QList<QVariant>> m_retidas;
    qsizetype m_proximaRetida = 0;
    bool m_retida = false;
    bool m_desligado = false;
};

TBaseGeracaoFb::TBaseGeracaoFb(fb::Attachment& conexao) : m_conexao(conexao), m_esperaTrava(EsperaTravaConfigurada()) {}

TBaseGeracaoFb::~TBaseGeracaoFb()
{
    aguardarAoLado();
    const QList<TCursorFb*> abertos = m_cursores;
    for (TCursorFb* c : abertos)
        c->Desligar();
    m_comandos.clear();
}

namespace {
// The base whose writes beside the caller this thread is making, if any.
thread_local const TBaseGeracaoFb* t_escrevendoAoLado = nullptr;
} // namespace

void TBaseGeracaoFb::aguardarAoLado()
{
    if (t_escrevendoAoLado != this && m_aoLado.joinable())
        m_aoLado.join();
}

void TBaseGeracaoFb::EscreverAoLado(const std::function<void()>& escritas)
{
    aguardarAoLado();
    m_erroAoLado = nullptr;
    m_aoLado = std::thread([this, escritas] {
        t_escrevendoAoLado = this;
        try {
            escritas();
        } catch (...) {
            m_erroAoLado = std::current_exception();
        }
        t_escrevendoAoLado = nullptr;
    });
}

void TBaseGeracaoFb::ConcluirEscritasAoLado()
{
    aguardarAoLado();
    if (m_erroAoLado)
        std::rethrow_exception(std::exchange(m_erroAoLado, nullptr));
}

bool TBaseGeracaoFb::reconectarForaDaRodada(const fb::Error& e)
{
    if (!e.isConnectionLost() || m_rodada || m_transacao || m_trava || m_travas > 0)
        return false;
    qWarning("Conexão com o banco de dados perdida; nova conexão: %s", qPrintable(e.message()));
    liberarComandos();
    const fb::ConnectParams parametros = m_conexao.params();
    m_conexao.attach(parametros);
    return true;
}

void TBaseGeracaoFb::liberarComandos()
{
    reterCursores();
    m_comandos.clear();
}

void TBaseGeracaoFb::reterCursores(const fb::Transaction* tr)
{
    const QList<TCursorFb*> abertos = m_cursores;
    for (TCursorFb* c : abertos)
        if (!tr || c->Transacao() == tr)
            c->Reter();
}

std::unique_ptr<ICursorConsulta> TBaseGeracaoFb::Percorrer(const QString& sql, const QVariantList& parametros)
{
    aguardarAoLado();
    try {
        return std::make_unique<TCursorFb>(*this, transacaoAtual(), sql, parametros);
    } catch (const fb::Error& e) {
        lancarSeConexaoPerdida(e);
        throw;
    }
}

std::unique_ptr<ICursorConsulta> TBaseGeracaoFb::PercorrerTextosEmWin1252(const QString& sql, const QVariantList& parametros,
                                                                          const QList<int>& emWin1252)
{
    aguardarAoLado();
    try {
        return std::make_unique<TCursorFb>(*this, transacaoAtual(), sql, parametros, emWin1252);
    } catch (const fb::Error& e) {
        lancarSeConexaoPerdida(e);
        throw;
    }
}

void TBaseGeracaoFb::comComando(fb::Transaction& tr, const QString& sql, const std::function<void(fb::Statement&)>& uso)
{
    if (!m_rodada || &tr != m_rodada.get()) {
        fb::Statement st(tr, sql);
        uso(st);
        return;
    }
    std::shared_ptr<fb::Statement> st = m_comandos.value(sql);
    if (!st) {
        st = std::make_shared<fb::Statement>(tr, sql);
        if (st->kind() == fb::StatementKind::Ddl) {
            // Definitions change what the other statements were prepared against.
            liberarComandos();
            uso(*st);
            return;
        }
        // A run reads a few hundred distinct texts; a text built per row would not
        // be reused, and the cache stays bounded.
        if (m_comandos.size() >= 512)
            m_comandos.clear();
        m_comandos.insert(sql, st);
    }
    st->clearBindings();
    uso(*st);
}

fb::Transaction* TBaseGeracaoFb::transacaoAtual() const
{
    if (m_rodada)
        return m_rodada.get();
    return m_transacao.get();
}

TResultadoConsulta TBaseGeracaoFb::Consultar(const QString& sql, const QVariantList& parametros)
{
    aguardarAoLado();
    std::unique_ptr<fb::Transaction> propria;
    fb::Transaction* atual = transacaoAtual();
    if (!atual) {
        fb::TransactionOptions opcoes;
        opcoes.readOnly = true;
        try {
            try {
                propria = std::make_unique<fb::Transaction>(m_conexao, opcoes);
            } catch (const fb::Error& e) {
                // Outside any transaction of the run a connection the server dropped (and may
                // have brought back) is made anew once: the read after the server is back works.
                if (!reconectarForaDaRodada(e))
                    throw;
                propria = std::make_unique<fb::Transaction>(m_conexao, opcoes);
            }
        } catch (const fb::Error& e) {
            lancarSeConexaoPerdida(e);
            throw;
        }
        atual = propria.get();
    }
    TResultadoConsulta r;
    try {
        comComando(*atual, sql, [&](fb::Statement& st) {
            for (int i = 0; i < parametros.size(); ++i)
                st.bind(i, ParaValor(parametros.at(i)));
            st.execute();
            for (const fb::Column& c : st.columns())
                r.colunas << c.name;
            for (QList<QVariant> linha; st.fetchVariants(linha); linha = {})
                r.linhas.append(std::move(linha));
            st.close();
        });
    } catch (const fb::Error& e) {
        if (m_rodada && atual == m_rodada.get() && conflitoDeLinha(e))
            lancarConflito(e, sql, m_esperaTrava);
        lancarSeConexaoPerdida(e);
        throw;
    }
    if (propria)
        propria->commit();
    return r;
}

namespace {

QList<fb::Value> valoresDe(const QVariantList& parametros)
{
    QList<fb::Value> valores;
    for (const QVariant& p : parametros)
        valores.append(TBaseGeracaoFb::ParaValor(p));
    return valores;
}

// A writer's savepoint inside the run's transaction.
const QString PontoArquivo = QStringLiteral("ORVEK_ARQUIVO");
const QString PontoJuntos = QStringLiteral("ORVEK_JUNTOS");
// Writes kept only when they turn out to be needed (ExecutarProvisorio).
const QString PontoProvisorio = QStringLiteral("ORVEK_PROVISORIO");

} // namespace

void TBaseGeracaoFb::ExecutarJuntos(const QList<TComandoSql>& comandos)
{
    aguardarAoLado();
    if (fb::Transaction* atual = transacaoAtual()) {
        // Inside an open transaction the statements join it and land with it;
        // within the run's, a savepoint keeps them all or none.
        if (m_rodada)
            atual->execute(QStringLiteral("SAVEPOINT ") + PontoJuntos);
        try {
            for (const TComandoSql& c : comandos) {
                try {
                    atual->execute(c.sql, valoresDe(c.parametros));
                } catch (const fb::Error& e) {
                    if (m_rodada && conflitoDeLinha(e))
                        lancarConflito(e, c.sql, m_esperaTrava);
                    lancarSeConexaoPerdida(e);
                    throw;
                }
            }
        } catch (...) {
            if (m_rodada) {
                try {
                    atual->execute(QStringLiteral("ROLLBACK TO SAVEPOINT ") + PontoJuntos);
                    atual->execute(QStringLiteral("RELEASE SAVEPOINT ") + PontoJuntos + QStringLiteral(" ONLY"));
                } catch (const std::exception& e) {
                    qWarning("%s", e.what());
                }
            }
            throw;
        }
        if (m_rodada)
            atual->execute(QStringLiteral("RELEASE SAVEPOINT ") + PontoJuntos + QStringLiteral(" ONLY"));
        return;
    }
    // The transaction rolls back when it goes uncommitted (a statement raised).
    fb::Transaction tr(m_conexao);
    for (const TComandoSql& c : comandos)
        tr.execute(c.sql, valoresDe(c.parametros));
    tr.commit();
}

void TBaseGeracaoFb::Executar(const QString& sql, const QVariantList& parametros)
{
    aguardarAoLado();
    if (transacaoAtual())
        ExecutarContando(sql, parametros);
    else
        ExecutarIsolado(sql, parametros);
}

std::optional<qint64> TBaseGeracaoFb::ExecutarContando(const QString& sql, const QVariantList& parametros)
{
    aguardarAoLado();
    if (fb::Transaction* atual = transacaoAtual()) {
        // A failed statement leaves the transaction as it was before it; the
        // caller decides whether the whole transaction goes.
        qint64 linhas = 0;
        try {
            comComando(*atual, sql, [&](fb::Statement& st) {
                for (int i = 0; i < parametros.size(); ++i)
                    st.bind(i, ParaValor(parametros.at(i)));
                st.execute();
                linhas = st.rowsAffected();
            });
        } catch (const fb::Error& e) {
            if (m_rodada && atual == m_rodada.get() && conflitoDeLinha(e))
                lancarConflito(e, sql, m_esperaTrava);
            lancarSeConexaoPerdida(e);
            throw;
        }
        return linhas;
    }
    return executarIsolado(sql, parametros);
}

std::optional<bool> TBaseGeracaoFb::ExecutarProvisorio(const std::function<bool()>& escritas)
{
    aguardarAoLado();
    fb::Transaction* atual = transacaoAtual();
    if (!atual)
        return std::nullopt;
    // One inside the other each has a name of its own: a savepoint of a name already in use
    // takes the place of the earlier one.
    const QString ponto = PontoProvisorio + QString::number(m_provisorios);
    atual->execute(QStringLiteral("SAVEPOINT ") + ponto);
    ++m_provisorios;
    const auto desfazer = [&] {
        atual->execute(QStringLiteral("ROLLBACK TO SAVEPOINT ") + ponto);
        atual->execute(QStringLiteral("RELEASE SAVEPOINT ") + ponto + QStringLiteral(" ONLY"));
    };
    bool manter = false;
    try {
        manter = escritas();
    } catch (...) {
        --m_provisorios;
        try {
            desfazer();
        } catch (const std::exception& e) {
            qWarning("%s", e.what());
        }
        throw;
    }
    --m_provisorios;
    if (manter)
        atual->execute(QStringLiteral("RELEASE SAVEPOINT ") + ponto + QStringLiteral(" ONLY"));
    else
        desfazer();
    return manter;
}

void TBaseGeracaoFb::ExecutarIsolado(const QString& sql, const QVariantList& parametros)
{
    aguardarAoLado();
    executarIsolado(sql, parametros);
}

qint64 TBaseGeracaoFb::executarIsolado(const QString& sql, const QVariantList& parametros)
{
    liberarComandos();
    // During a run it waits for a held row as the run's own statements do.
    fb::TransactionOptions opcoes;
    if (m_rodada)
        opcoes.lockTimeout = m_esperaTrava;
    fb::Transaction tr(m_conexao, opcoes);
    qint64 linhas = 0;
    try {
        linhas = tr.execute(sql, valoresDe(parametros));
    } catch (const fb::Error& e) {
        if (m_rodada && conflitoDeLinha(e))
            lancarConflito(e, sql, m_esperaTrava);
        lancarSeConexaoPerdida(e);
        throw;
    }
    tr.commit();
    return linhas;
}

void TBaseGeracaoFb::IniciarTransacao()
{
    aguardarAoLado();
    if (m_transacao || m_pontoAberto)
        throw ErroGeracao(QStringLiteral("Já existe uma transação aberta na base de dados da geração."));
    if (m_rodada) {
        m_rodada->execute(QStringLiteral("SAVEPOINT ") + PontoArquivo);
        m_pontoAberto = true;
        return;
    }
    m_transacao = std::make_unique<fb::Transaction>(m_conexao);
}

void TBaseGeracaoFb::ConfirmarTransacao()
{
    aguardarAoLado();
    if (m_pontoAberto) {
        // The writer's part stays in the run's transaction and lands with it.
        m_pontoAberto = false;
        m_rodada->execute(QStringLiteral("RELEASE SAVEPOINT ") + PontoArquivo + QStringLiteral(" ONLY"));
        return;
    }
    if (!m_transacao)
        throw ErroGeracao(QStringLiteral("Não há transação aberta para confirmar na base de dados da geração."));
    reterCursores(m_transacao.get());
    // Whatever the commit's outcome, the transaction is over for the caller: a
    // failed commit is rolled back when its object goes.
    std::unique_ptr<fb::Transaction> tr = std::move(m_transacao);
    tr->commit();
}

void TBaseGeracaoFb::DesfazerTransacao()
{
    aguardarAoLado();
    if (m_pontoAberto) {
        m_pontoAberto = false;
        m_rodada->execute(QStringLiteral("ROLLBACK TO SAVEPOINT ") + PontoArquivo);
        m_rodada->execute(QStringLiteral("RELEASE SAVEPOINT ") + PontoArquivo + QStringLiteral(" ONLY"));
        return;
    }
    if (!m_transacao)
        return;
    reterCursores(m_transacao.get());
    std::unique_ptr<fb::Transaction> tr = std::move(m_transacao);
    tr->rollback();
}

void TBaseGeracaoFb::IniciarTransacaoRodada()
{
    aguardarAoLado();
    if (m_rodada || m_transacao)
        throw ErroGeracao(QStringLiteral("Já existe uma transação aberta na base de dados da geração."));
    // The program's own columns the run writes, added before its transaction reads anything.
    orvek::app::AdicionarColunasDaGeracao(m_conexao);
    // A stable view for the whole run: every file reads the database as it was
    // when the run started, and a row changed meanwhile by someone else is a
    // conflict, never a silent overwrite.
    fb::TransactionOptions opcoes;
    opcoes.isolation = fb::Isolation::Snapshot;
    // A row another connection holds is waited for a while, never without end.
    opcoes.lockTimeout = m_esperaTrava;
    m_rodada = std::make_unique<fb::Transaction>(m_conexao, opcoes);
    m_pontoAberto = false;
}

void TBaseGeracaoFb::ConfirmarTransacaoRodada()
{
    aguardarAoLado();
    if (!m_rodada)
        return;
    liberarComandos();
    m_pontoAberto = false;
    std::unique_ptr<fb::Transaction> tr = std::move(m_rodada);
    tr->commit();
}

void TBaseGeracaoFb::DesfazerTransacaoRodada()
{
    aguardarAoLado();
    m_pontoAberto = false;
    // A failed run reads no further: its cursors end without reading the rest.
    const QList<TCursorFb*> abertos = m_cursores;
    for (TCursorFb* c : abertos)
        if (m_rodada && c->Transacao() == m_rodada.get())
            c->Desligar();
    liberarComandos();
    if (!m_rodada)
        return;
    std::unique_ptr<fb::Transaction> tr = std::move(m_rodada);
    try {
        tr->rollback();
    } catch (const std::exception& e) {
        // The engine undoes what a connection leaves open.
        qWarning("%s", e.what());
    }
}
