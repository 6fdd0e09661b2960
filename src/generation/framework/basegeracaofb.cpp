#include "generation/framework/basegeracaofb.h"

#include "generation/framework/errogeracao.h"

#include "app/objetosproprios.h"
#include "app/shared/ini_programa.h"

#include "platform/fb/attachment.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"
#include "platform/fb/value.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QSysInfo>
#include <QThread>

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

// A connection the server dropped, met by any read or write of the run: said in the program's
// words (the engine's go to the log), so that the step of a file that meets it, and the run's
// failure, tell the user what happened. Anything else goes on as it was raised.
void lancarSeConexaoPerdida(const fb::Error& e)
{
    if (!e.isConnectionLost())
        return;
    qWarning("Conexão com o banco de dados perdida durante a geração: %s", qPrintable(e.message()));
    throw ErroGeracao(QStringLiteral("A conexão com o banco de dados foi perdida.\r\rVerifique a rede e o servidor e "
                                     "tente novamente."));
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
            lancarSeConexaoPerdida(e);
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

// ---- Run lock ----

namespace {

// What a run vouches for, beside the owner row: the folder, the hash file's content and
// the bids it marked. UTF8, so any folder name fits.
const QString ColunasSelo = QStringLiteral("SELO_PASTA VARCHAR(2000) CHARACTER SET UTF8, "
                                           "SELO_HASH BLOB SUB_TYPE TEXT CHARACTER SET UTF8, "
                                           "SELO_LICITACOES BLOB SUB_TYPE TEXT CHARACTER SET UTF8");
// Every file the run put in the folder (the PDFs too), added after the first three.
const QString ColunaSeloArquivos = QStringLiteral("SELO_ARQUIVOS BLOB SUB_TYPE TEXT CHARACTER SET UTF8");

// "concurrent transaction number is N": the transaction that holds the record a
// conflict met (iberror.h).
constexpr long ConflitoComTransacao = 335544878;

bool conflitoDeTrava(const fb::Error& e)
{
    return e.has(fb::isc::lock_conflict) || e.has(fb::isc::update_conflict) || e.has(fb::isc::deadlock);
}

// The number of the transaction that holds the lock a conflict met, from the
// status line of that code (one line per code); 0 when the engine did not say.
qint64 transacaoDoConflito(const fb::Error& e)
{
    const std::vector<long>& codigos = e.codes();
    const QStringList linhas = e.message().split(QLatin1Char('\n'));
    static const QRegularExpression numero(QStringLiteral("(\\d+)\\s*$"));
    for (size_t i = 0; i < codigos.size(); ++i) {
        if (codigos[i] != ConflitoComTransacao || qsizetype(i) >= linhas.size())
            continue;
        const QRegularExpressionMatch m = numero.match(linhas.at(qsizetype(i)));
        if (m.hasMatch())
            return m.captured(1).toLongLong();
    }
    return 0;
}

QString textoCampo(const fb::Value& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

// "usuário X, máquina Y, programa Z, processo N, iniciada em ..." of an owner row
// read as USUARIO, MAQUINA, PROGRAMA, PID, INICIO.
QString descreverDono(const fb::Statement& st)
{
    QStringList partes;
    if (const QString u = textoCampo(st.value(0)); !u.isEmpty())
        partes << QStringLiteral("usuário %1").arg(u);
    if (const QString m = textoCampo(st.value(1)); !m.isEmpty())
        partes << QStringLiteral("máquina %1").arg(m);
    if (const QString p = textoCampo(st.value(2)); !p.isEmpty())
        partes << QStringLiteral("programa %1").arg(p);
    if (!st.value(3).isNull() && st.value(3).toInt64() > 0)
        partes << QStringLiteral("processo %1").arg(st.value(3).toInt64());
    if (!st.value(4).isNull())
        partes << QStringLiteral("iniciada em %1").arg(st.value(4).toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    return partes.join(QStringLiteral(", "));
}

} // namespace

void TBaseGeracaoFb::prepararTabelaTrava()
{
    auto consulta = [this](const QString& sql, const QList<fb::Value>& valores) {
        fb::TransactionOptions leitura;
        leitura.readOnly = true;
        fb::Transaction tr(m_conexao, leitura);
        const bool sim = !tr.queryValue(sql, valores).isNull();
        tr.commit();
        return sim;
    };
    // Databases that never ran this version lack the table: it is created once.
    auto existe = [&] {
        return consulta(QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"), {fb::Value(TabelaTrava)});
    };
    if (!existe()) {
        try {
            fb::Transaction tr(m_conexao);
            tr.execute(QStringLiteral("CREATE TABLE ") + TabelaTrava
                       + QStringLiteral(" (ID INTEGER NOT NULL PRIMARY KEY, USUARIO VARCHAR(63), "
                                        "MAQUINA VARCHAR(255), PROGRAMA VARCHAR(255), PID INTEGER, INICIO TIMESTAMP, "
                                        "TRANSACAO BIGINT, ")
                       + ColunasSelo + QStringLiteral(", ") + ColunaSeloArquivos + QLatin1Char(')'));
            tr.commit();
        } catch (const fb::Error& e) {
            if (!existe()) { // another program created it meanwhile, or the creation failed
                // Without the table nothing keeps a second run from writing at the same time, nor
                // records what a run vouches for: the run is refused before it writes anything.
                if (orvek::app::ErroSemDireitoDeAlterarTabelas(e))
                    throw ErroGeracao(orvek::app::MensagemSemDireitoDeAlterarTabelas(
                        {QStringLiteral("a tabela %1, que deixa uma só geração de arquivos por vez nesta base de "
                                        "dados: até lá, nenhuma geração é feita")
                             .arg(TabelaTrava)},
                        m_conexao.params().user));
                throw;
            }
        }
    }
    // Columns a table made by an earlier version lacks, added when the first of them is
    // missing. Without the owner row's transaction the lock still holds, and only the
    // refusal of a second run names nobody; without what a run vouches for, a run that
    // dies after its commit is told as one that did not finish.
    auto acrescentar = [&](const char* primeira, const QString& colunas) {
        auto tem = [&] {
            return consulta(QStringLiteral("SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = ? "
                                           "AND RDB$FIELD_NAME = ?"),
                            {fb::Value(TabelaTrava), fb::Value(QString::fromLatin1(primeira))});
        };
        if (tem())
            return;
        try {
            fb::Transaction tr(m_conexao);
            tr.execute(QStringLiteral("ALTER TABLE ") + TabelaTrava + QStringLiteral(" ADD ")
                       + QString(colunas).replace(QStringLiteral(", "), QStringLiteral(", ADD ")));
            tr.commit();
        } catch (const fb::Error& e) {
            if (tem())
                return;
            // A table of an earlier version that this login may not change: without the columns
            // the run could not record what it vouches for, so it is refused before it writes.
            if (orvek::app::ErroSemDireitoDeAlterarTabelas(e)) {
                const QString alter = QStringLiteral("ALTER TABLE ") + TabelaTrava + QStringLiteral(" ADD ")
                                      + QString(colunas).replace(QStringLiteral(", "), QStringLiteral(", ADD "));
                throw ErroGeracao(orvek::app::MensagemSemDireitoDeAlterarTabelas(
                    {QStringLiteral("colunas da tabela %1, criada por uma versão anterior do programa (o comando que "
                                    "as acrescenta: %2): até lá, nenhuma geração é feita")
                         .arg(TabelaTrava, alter)},
                    m_conexao.params().user));
            }
            qWarning("%s", e.what());
        }
    };
    acrescentar("TRANSACAO", QStringLiteral("TRANSACAO BIGINT"));
    acrescentar("SELO_PASTA", ColunasSelo);
    acrescentar("SELO_ARQUIVOS", ColunaSeloArquivos);
    // The two rows are there after the first run: their check is a read, where the
    // insert-if-missing is a write transaction whose commit the engine forces to disk.
    if (consulta(QStringLiteral("SELECT 1 FROM RDB$DATABASE WHERE (SELECT COUNT(*) FROM ") + TabelaTrava
                     + QStringLiteral(" WHERE ID IN (1, 2, 3, 4)) = 4"),
                 {}))
        return;
    // Without waiting: a row another first run is inserting, or the lock row another
    // run holds, is there already; waiting on it would wait for that whole run.
    fb::TransactionOptions semEspera;
    semEspera.wait = false;
    for (int id : {1, 2, 3, 4}) {
        try {
            fb::Transaction tr(m_conexao, semEspera);
            tr.execute(QStringLiteral("INSERT INTO ") + TabelaTrava
                           + QStringLiteral(" (ID) SELECT CAST(? AS INTEGER) FROM RDB$DATABASE WHERE NOT EXISTS "
                                            "(SELECT 1 FROM ")
                           + TabelaTrava + QStringLiteral(" WHERE ID = ?)"),
                       {fb::Value((long long)id), fb::Value((long long)id)});
            tr.commit();
        } catch (const fb::Error& e) {
            // Inserted at the same moment by another run: the row is there.
            if (!e.has(fb::isc::unique_key_violation) && !e.has(fb::isc::no_dup) && !conflitoDeTrava(e))
                throw;
        }
    }
}

void TBaseGeracaoFb::registrarDonoTrava()
{
    // What the engine knows of this connection; the embedded engine knows no
    // address nor program, so this process names itself.
    fb::TransactionOptions leitura;
    leitura.readOnly = true;
    fb::Transaction le(m_conexao, leitura);
    fb::Statement st(le, QStringLiteral("SELECT MON$USER, MON$REMOTE_ADDRESS, MON$REMOTE_PROCESS, MON$REMOTE_PID "
                                        "FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION"));
    st.execute();
    QString usuario, maquina, programa;
    qint64 pid = 0;
    if (st.fetch()) {
        usuario = textoCampo(st.value(0));
        maquina = textoCampo(st.value(1));
        programa = textoCampo(st.value(2));
        pid = st.value(3).isNull() ? 0 : st.value(3).toInt64();
    }
    st.close();
    le.commit();
    // The server gives "address/port"; the port is only the connection's.
    maquina = maquina.section(QLatin1Char('/'), 0, 0);
    if (maquina.isEmpty())
        maquina = QSysInfo::machineHostName();
    if (programa.isEmpty())
        programa = QCoreApplication::applicationFilePath();
    if (pid == 0)
        pid = QCoreApplication::applicationPid();

    // The lock is ours: the owner row still naming a run is one that ended without
    // letting go of it (killed, its machine or connection gone).
    fb::Transaction tr(m_conexao);
    {
        fb::Statement anterior(tr, QStringLiteral("SELECT USUARIO, MAQUINA, PROGRAMA, PID, INICIO, TRANSACAO FROM ")
                                       + TabelaTrava + QStringLiteral(" WHERE ID = 2 AND TRANSACAO IS NOT NULL"));
        anterior.execute();
        if (anterior.fetch()) {
            m_rodadaInterrompida = descreverDono(anterior);
            for (int i = 0; i < 6; ++i)
                m_donoInterrompido << anterior.value(i);
        }
        anterior.close();
        // A run that committed and died before its hash file was in place.
        try {
            fb::Statement selo(tr, QStringLiteral("SELECT SELO_PASTA, SELO_HASH, SELO_LICITACOES, SELO_ARQUIVOS FROM ")
                                       + TabelaTrava + QStringLiteral(" WHERE ID = 2 AND SELO_PASTA IS NOT NULL"));
            selo.execute();
            if (selo.fetch())
                m_seloPendente
                    = TSeloRodada{textoCampo(selo.value(0)), selo.value(1).toStringOrEmpty(),
                                  selo.value(2).toStringOrEmpty(), m_rodadaInterrompida, selo.value(3).toStringOrEmpty()};
            selo.close();
        } catch (const fb::Error& e) {
            qWarning("%s", e.what()); // a table without the columns: nothing recorded
        }
    }
    // The owner row carries the number of the lock's transaction, which the engine
    // tells a refused run: a refused run names the owner only when the two agree.
    tr.execute(QStringLiteral("UPDATE ") + TabelaTrava
                   + QStringLiteral(" SET USUARIO = ?, MAQUINA = ?, PROGRAMA = ?, PID = ?, INICIO = CURRENT_TIMESTAMP, "
                                    "TRANSACAO = ? WHERE ID = 2"),
               {fb::Value(usuario.left(63)), fb::Value(maquina.left(255)), fb::Value(programa.right(255)),
                fb::Value((long long)pid), fb::Value((long long)m_transacaoTrava)});
    tr.commit();
}

QString TBaseGeracaoFb::descreverDonoTrava(qint64 transacaoDona)
{
    // The holder writes its row right after taking the lock: a run refused in
    // between waits a moment for it rather than name whoever ran before.
    if (transacaoDona <= 0)
        return QString();
    QElapsedTimer espera;
    espera.start();
    do {
        try {
            fb::TransactionOptions leitura;
            leitura.readOnly = true;
            fb::Transaction tr(m_conexao, leitura);
            fb::Statement st(tr, QStringLiteral("SELECT USUARIO, MAQUINA, PROGRAMA, PID, INICIO FROM ") + TabelaTrava
                                     + QStringLiteral(" WHERE ID = 2 AND TRANSACAO = ?"));
            st.bind(0, fb::Value((long long)transacaoDona));
            st.execute();
            QString dono;
            if (st.fetch())
                dono = descreverDono(st);
            st.close();
            tr.commit();
            if (!dono.isEmpty())
                return dono;
        } catch (const std::exception& e) {
            qWarning("%s", e.what());
            return QString();
        }
        QThread::msleep(50);
    } while (espera.elapsed() < 1500);
    return QString();
}

QString TBaseGeracaoFb::GeracaoAnteriorInterrompida()
{
    aguardarAoLado();
    if (m_travas == 0)
        return QString();
    m_avisoTomado = true;
    return m_rodadaInterrompida;
}

void TBaseGeracaoFb::TravarRodada()
{
    aguardarAoLado();
    if (m_travas > 0) {
        ++m_travas;
        return;
    }
    try {
        prepararTabelaTrava();
    } catch (const fb::Error& e) {
        // A connection the server dropped before this run: made anew once, then the run goes on.
        if (!reconectarForaDaRodada(e)) {
            lancarSeConexaoPerdida(e);
            throw;
        }
        try {
            prepararTabelaTrava();
        } catch (const fb::Error& outra) {
            lancarSeConexaoPerdida(outra);
            throw;
        }
    }
    fb::TransactionOptions opcoes;
    opcoes.wait = false;
    auto trava = std::make_unique<fb::Transaction>(m_conexao, opcoes);
    auto recusar = [](const QString& dono) {
        return ErroGeracao(QStringLiteral("Já existe uma geração de arquivos em andamento nesta base de dados%1. "
                                          "Aguarde o término dela e inicie a geração novamente.")
                               .arg(dono.isEmpty() ? QString() : QStringLiteral(" (") + dono + QLatin1Char(')')));
    };
    qint64 tomadas = 0;
    try {
        tomadas = trava->execute(QStringLiteral("UPDATE ") + TabelaTrava
                                 + QStringLiteral(" SET INICIO = CURRENT_TIMESTAMP WHERE ID = 1"));
    } catch (const fb::Error& e) {
        if (!conflitoDeTrava(e))
            throw;
        throw recusar(descreverDonoTrava(transacaoDoConflito(e)));
    }
    // The lock row not yet committed by the first run on a database that never ran,
    // which is preparing the table at this moment: that run goes on, this one does not.
    if (tomadas != 1)
        throw recusar(QString());
    m_transacaoTrava = trava->queryValue(QStringLiteral("SELECT CURRENT_TRANSACTION FROM RDB$DATABASE")).toInt64();
    m_trava = std::move(trava);
    m_travas = 1;
    m_rodadaInterrompida.clear();
    m_donoInterrompido.clear();
    m_seloPendente.reset();
    m_avisoTomado = false;
    try {
        registrarDonoTrava();
    } catch (const std::exception& e) {
        // Only the refusal's text of a second run lacks it: the lock holds.
        qWarning("%s", e.what());
    }
}

void TBaseGeracaoFb::RegistrarSeloRodada(const TSeloRodada& selo)
{
    aguardarAoLado();
    if (!m_rodada)
        throw ErroGeracao(QStringLiteral("O registro do que a geração validou só pode ser gravado na transação da "
                                         "geração."));
    m_rodada->execute(QStringLiteral("UPDATE ") + TabelaTrava
                          + QStringLiteral(" SET SELO_PASTA = ?, SELO_HASH = ?, SELO_LICITACOES = ?, SELO_ARQUIVOS = ? "
                                           "WHERE ID = 2"),
                      {fb::Value(selo.pasta), fb::Value(selo.hash), fb::Value(selo.licitacoes), fb::Value(selo.arquivos)});
}

void TBaseGeracaoFb::DescartarSeloRodada()
{
    aguardarAoLado();
    const QString sql = QStringLiteral("UPDATE ") + TabelaTrava
                        + QStringLiteral(" SET SELO_PASTA = NULL, SELO_HASH = NULL, SELO_LICITACOES = NULL, "
                                         "SELO_ARQUIVOS = NULL WHERE ID = 2");
    if (m_rodada)
        m_rodada->execute(sql);
    else {
        fb::Transaction tr(m_conexao);
        tr.execute(sql);
        tr.commit();
    }
    m_seloPendente.reset();
}

QString TBaseGeracaoFb::ChavePasta(const QString& pasta)
{
    return QDir::cleanPath(QFileInfo(pasta).absoluteFilePath());
}

std::optional<TPacoteRegistrado> TBaseGeracaoFb::PacoteDaPasta(const QString& pasta)
{
    aguardarAoLado();
    const TResultadoConsulta r
        = Consultar(QStringLiteral("SELECT FIRST 1 SELO_ARQUIVOS, SELO_HASH FROM ") + TabelaTrava
                        + QStringLiteral(" WHERE ID >= 10 AND SELO_PASTA = ? AND SELO_ARQUIVOS IS NOT NULL ORDER BY ID"),
                    {ChavePasta(pasta)});
    if (r.linhas.isEmpty())
        return std::nullopt;
    return TPacoteRegistrado{r.linhas.first().value(0).toString(), r.linhas.first().value(1).toString()};
}

void TBaseGeracaoFb::RegistrarPacoteDaPasta(const QString& pasta, const std::optional<TPacoteRegistrado>& pacote)
{
    aguardarAoLado();
    if (!m_rodada)
        throw ErroGeracao(QStringLiteral("O registro do pacote de uma pasta só pode ser gravado na transação da geração."));
    const QString chave = ChavePasta(pasta);
    if (!pacote) {
        m_rodada->execute(QStringLiteral("DELETE FROM ") + TabelaTrava + QStringLiteral(" WHERE ID >= 10 AND SELO_PASTA = ?"),
                          {fb::Value(chave)});
        return;
    }
    // Only a run writes these rows, one run at a time (the lock): no other writer races for an ID.
    const qint64 alteradas = m_rodada->execute(
        QStringLiteral("UPDATE ") + TabelaTrava
            + QStringLiteral(" SET SELO_ARQUIVOS = ?, SELO_HASH = ?, INICIO = CURRENT_TIMESTAMP WHERE ID >= 10 AND "
                             "SELO_PASTA = ?"),
        {fb::Value(pacote->arquivos), fb::Value(pacote->hash), fb::Value(chave)});
    if (alteradas > 0)
        return;
    m_rodada->execute(QStringLiteral("INSERT INTO ") + TabelaTrava
                          + QStringLiteral(" (ID, SELO_PASTA, SELO_ARQUIVOS, SELO_HASH, INICIO) SELECT COALESCE(MAX(ID), 9) "
                                           "+ 1, ?, ?, ?, CURRENT_TIMESTAMP FROM ")
                          + TabelaTrava + QStringLiteral(" WHERE ID >= 10"),
                      {fb::Value(chave), fb::Value(pacote->arquivos), fb::Value(pacote->hash)});
}

void TBaseGeracaoFb::RegistrarTrocas(const QString& pasta, const QString& trocas)
{
    aguardarAoLado();
    ExecutarIsolado(QStringLiteral("UPDATE ") + TabelaTrava
                        + QStringLiteral(" SET TRANSACAO = ?, SELO_PASTA = ?, SELO_ARQUIVOS = ? WHERE ID = 3"),
                    {m_transacaoTrava, ChavePasta(pasta), trocas});
}

void TBaseGeracaoFb::ConfirmarTrocasNaRodada()
{
    aguardarAoLado();
    if (!m_rodada)
        throw ErroGeracao(QStringLiteral("A confirmação dos arquivos da geração só pode ser gravada na transação da "
                                         "geração."));
    m_rodada->execute(QStringLiteral("UPDATE ") + TabelaTrava + QStringLiteral(" SET TRANSACAO = ? WHERE ID = 4"),
                      {fb::Value((long long)m_transacaoTrava)});
}

void TBaseGeracaoFb::EncerrarTrocas()
{
    aguardarAoLado();
    ExecutarIsolado(QStringLiteral("UPDATE ") + TabelaTrava
                    + QStringLiteral(" SET TRANSACAO = NULL, SELO_PASTA = NULL, SELO_ARQUIVOS = NULL WHERE ID = 3"));
}

std::optional<TTrocasPendentes> TBaseGeracaoFb::TrocasPendentes()
{
    aguardarAoLado();
    if (m_travas == 0)
        return std::nullopt;
    const TResultadoConsulta r
        = Consultar(QStringLiteral("SELECT T.SELO_PASTA, T.SELO_ARQUIVOS, (SELECT COUNT(*) FROM ") + TabelaTrava
                        + QStringLiteral(" C WHERE C.ID = 4 AND C.TRANSACAO = T.TRANSACAO) FROM ") + TabelaTrava
                        + QStringLiteral(" T WHERE T.ID = 3 AND T.TRANSACAO IS NOT NULL AND T.TRANSACAO <> ?"),
                    {m_transacaoTrava});
    if (r.linhas.isEmpty())
        return std::nullopt;
    const QList<QVariant>& l = r.linhas.first();
    return TTrocasPendentes{l.value(0).toString(), l.value(1).toString(), l.value(2).toLongLong() > 0};
}

void TBaseGeracaoFb::LiberarRodada()
{
    aguardarAoLado();
    if (m_travas == 0 || --m_travas > 0)
        return;
    // The owner row is cleared while the lock is still held, so that no later run
    // finds it and takes this one for a run that did not finish; the row of a run
    // that did not finish, when nobody was told of it, is put back for the next.
    try {
        QList<fb::Value> valores{fb::Value(), fb::Value(), fb::Value(), fb::Value(), fb::Value(), fb::Value()};
        if (!m_avisoTomado && m_donoInterrompido.size() == 6)
            valores = m_donoInterrompido;
        valores << fb::Value((long long)m_transacaoTrava);
        fb::Transaction tr(m_conexao);
        tr.execute(QStringLiteral("UPDATE ") + TabelaTrava
                       + QStringLiteral(" SET USUARIO = ?, MAQUINA = ?, PROGRAMA = ?, PID = ?, INICIO = ?, TRANSACAO = ? "
                                        "WHERE ID = 2 AND TRANSACAO = ?"),
                   valores);
        tr.commit();
    } catch (const std::exception& e) {
        qWarning("%s", e.what());
    }
    std::unique_ptr<fb::Transaction> trava = std::move(m_trava);
    m_transacaoTrava = 0;
    try {
        trava->rollback();
    } catch (const std::exception& e) {
        qWarning("%s", e.what());
    }
}
