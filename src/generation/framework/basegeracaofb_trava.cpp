// The run's lock on its exercise database and what the database records of its folders: the
// owner row, the seal of a run's output, the packet a folder was vouched for and the pending
// swaps of its files. The rest of the generator's Firebird base is basegeracaofb.cpp.
#include "generation/framework/basegeracaofb.h"

#include "generation/framework/errogeracao.h"

#include "app/objetosproprios.h"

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

// What a run vouches for, beside the owner row: the folder, the hash file's content and
// the bids it marked. UTF8, so any folder name fits.
const QString ColunasSelo = QStringLiteral("SELO_PASTA VARCHAR(2000) CHARACTER SET UTF8, "
                                           "SELO_HASH BLOB SUB_TYPE TEXT CHARACTER SET UTF8, "
                                           "SELO_LICITACOES BLOB SUB_TYPE TEXT CHARACTER SET UTF8");
// Every file the run put in the folder (the PDFs too), added after the first three.
const QString ColunaSeloArquivos = QStringLiteral("SELO_ARQUIVOS BLOB SUB_TYPE TEXT CHARACTER SET UTF8");
// The load a folder's packet is the packet of (load type, entity, month or send date,
// partition), added after SELO_ARQUIVOS: one load's record never vouches for another's.
const QString ColunaSeloCarga = QStringLiteral("SELO_CARGA VARCHAR(1000) CHARACTER SET UTF8");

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
                       + ColunasSelo + QStringLiteral(", ") + ColunaSeloArquivos + QStringLiteral(", ") + ColunaSeloCarga
                       + QLatin1Char(')'));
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
    acrescentar("SELO_CARGA", ColunaSeloCarga);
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

std::optional<TPacoteRegistrado> TBaseGeracaoFb::PacoteDaPasta(const QString& pasta, const QString& carga)
{
    aguardarAoLado();
    if (carga.isEmpty())
        return std::nullopt;
    const TResultadoConsulta r = Consultar(
        QStringLiteral("SELECT FIRST 1 SELO_ARQUIVOS, SELO_HASH, SELO_CARGA FROM ") + TabelaTrava
            + QStringLiteral(" WHERE ID >= 10 AND SELO_PASTA = ? AND SELO_CARGA = ? AND SELO_ARQUIVOS IS NOT NULL ORDER BY ID"),
        {ChavePasta(pasta), carga});
    if (r.linhas.isEmpty())
        return std::nullopt;
    const QList<QVariant>& l = r.linhas.first();
    return TPacoteRegistrado{l.value(0).toString(), l.value(1).toString(), l.value(2).toString()};
}

QList<TPacoteRegistrado> TBaseGeracaoFb::PacotesDaPasta(const QString& pasta)
{
    aguardarAoLado();
    const TResultadoConsulta r
        = Consultar(QStringLiteral("SELECT SELO_ARQUIVOS, SELO_HASH, SELO_CARGA FROM ") + TabelaTrava
                        + QStringLiteral(" WHERE ID >= 10 AND SELO_PASTA = ? AND SELO_ARQUIVOS IS NOT NULL ORDER BY ID"),
                    {ChavePasta(pasta)});
    QList<TPacoteRegistrado> pacotes;
    for (const QList<QVariant>& l : r.linhas)
        pacotes.append(TPacoteRegistrado{l.value(0).toString(), l.value(1).toString(), l.value(2).toString()});
    return pacotes;
}

void TBaseGeracaoFb::RegistrarPacoteDaPasta(const QString& pasta, const TPacoteRegistrado& pacote)
{
    aguardarAoLado();
    if (!m_rodada)
        throw ErroGeracao(QStringLiteral("O registro do pacote de uma pasta só pode ser gravado na transação da geração."));
    if (pacote.carga.isEmpty())
        throw ErroGeracao(QStringLiteral("O registro do pacote de uma pasta precisa da carga de que ele é o pacote."));
    const QString chave = ChavePasta(pasta);
    // A record of an earlier version, keyed by the folder alone, vouches for no load: it goes
    // with the first signed run there.
    m_rodada->execute(QStringLiteral("DELETE FROM ") + TabelaTrava
                          + QStringLiteral(" WHERE ID >= 10 AND SELO_PASTA = ? AND SELO_CARGA IS NULL"),
                      {fb::Value(chave)});
    // Only a run writes these rows, one run at a time (the lock): no other writer races for an ID.
    const qint64 alteradas = m_rodada->execute(
        QStringLiteral("UPDATE ") + TabelaTrava
            + QStringLiteral(" SET SELO_ARQUIVOS = ?, SELO_HASH = ?, INICIO = CURRENT_TIMESTAMP WHERE ID >= 10 AND "
                             "SELO_PASTA = ? AND SELO_CARGA = ?"),
        {fb::Value(pacote.arquivos), fb::Value(pacote.hash), fb::Value(chave), fb::Value(pacote.carga)});
    if (alteradas > 0)
        return;
    m_rodada->execute(QStringLiteral("INSERT INTO ") + TabelaTrava
                          + QStringLiteral(" (ID, SELO_PASTA, SELO_CARGA, SELO_ARQUIVOS, SELO_HASH, INICIO) SELECT "
                                           "COALESCE(MAX(ID), 9) + 1, ?, ?, ?, ?, CURRENT_TIMESTAMP FROM ")
                          + TabelaTrava + QStringLiteral(" WHERE ID >= 10"),
                      {fb::Value(chave), fb::Value(pacote.carga), fb::Value(pacote.arquivos), fb::Value(pacote.hash)});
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
