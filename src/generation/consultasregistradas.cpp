#include "generation/consultasregistradas.h"

#include "generation/framework/errogeracao.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/hasharquivos.h"
#include "platform/fb/attachment.h"
#include "platform/gravacaoarquivo.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>

namespace {

const QByteArray Assinatura = QByteArrayLiteral("ORVEK9-CONSULTAS-5");
// Files of the earlier formats: the same fields without how each statement was sent
// (-4), and without the run's marks either (-3).
const QByteArray AssinaturaSemVia = QByteArrayLiteral("ORVEK9-CONSULTAS-4");
const QByteArray AssinaturaSemMarcas = QByteArrayLiteral("ORVEK9-CONSULTAS-3");
const QString CabecalhoArquivo = QStringLiteral("--############ ");

} // namespace

void SalvarConsultasRegistradas(const QString& caminho, const QList<TConsultaRegistrada>& consultas)
{
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        s.setVersion(QDataStream::Qt_6_4);
        s << Assinatura << qint32(consultas.size());
        for (const TConsultaRegistrada& c : consultas)
            s << c.arquivo << c.sql << c.parametros << qint32(c.auxiliares) << c.principal << c.escrita << c.isolada
              << qint8(c.marca) << qint8(c.via);
    }
    QString erro;
    if (!gravacao::GravarArquivo(caminho, bytes, &erro))
        throw ErroGeracao(erro);
}

QList<TConsultaRegistrada> LerConsultasRegistradas(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw ErroGeracao(QStringLiteral("Não foi possível ler o arquivo de consultas %1.").arg(caminho));
    QDataStream s(&f);
    s.setVersion(QDataStream::Qt_6_4);
    QByteArray assinatura;
    qint32 quantidade = 0;
    s >> assinatura >> quantidade;
    const bool comVia = assinatura == Assinatura;
    const bool comMarcas = comVia || assinatura == AssinaturaSemVia;
    if ((!comMarcas && assinatura != AssinaturaSemMarcas) || quantidade < 0 || s.status() != QDataStream::Ok)
        throw ErroGeracao(QStringLiteral("O arquivo %1 não é um arquivo de consultas de geração.").arg(caminho));
    QList<TConsultaRegistrada> consultas;
    for (qint32 i = 0; i < quantidade; ++i) {
        TConsultaRegistrada c;
        qint32 auxiliares = 0;
        qint8 marca = 0, via = 0;
        s >> c.arquivo >> c.sql >> c.parametros >> auxiliares >> c.principal >> c.escrita >> c.isolada;
        if (comMarcas)
            s >> marca;
        if (comVia)
            s >> via;
        if (s.status() != QDataStream::Ok)
            throw ErroGeracao(QStringLiteral("O arquivo de consultas %1 está incompleto.").arg(caminho));
        if (marca < 0 || marca > qint8(TMarcaRodada::DesfazTransacao) || via < 0
            || via > qint8(TConsultaRegistrada::Via::Percorrer))
            throw ErroGeracao(
                QStringLiteral("O arquivo de consultas %1 está corrompido (registro %2).").arg(caminho).arg(i + 1));
        c.auxiliares = auxiliares;
        c.marca = TMarcaRodada(marca);
        c.via = TConsultaRegistrada::Via(via);
        consultas.append(c);
    }
    return consultas;
}

void TBaseRegistradora::AoIniciarArquivo(const QString& arquivo)
{
    m_base.AguardarEscritasAoLado();
    m_arquivo = arquivo;
    m_auxiliares = 0;
    m_aguardandoPrincipal = false;
}

void TBaseRegistradora::AoAnexarSql(const QString& texto)
{
    m_base.AguardarEscritasAoLado();
    if (texto.startsWith(CabecalhoArquivo))
        m_aguardandoPrincipal = true;
}

namespace {

// A read the floor may run again on its own: a SELECT that moves no generator (a run
// draws the journal's entry numbers through GEN_ID, and some statements that write
// return rows).
bool leituraPura(const QString& sql)
{
    const QString t = sql.trimmed();
    return (t.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive)
            || t.startsWith(QLatin1String("WITH"), Qt::CaseInsensitive))
           && !t.contains(QLatin1String("GEN_ID"), Qt::CaseInsensitive);
}

} // namespace

TResultadoConsulta TBaseRegistradora::Consultar(const QString& sql, const QVariantList& parametros)
{
    registrar(sql, parametros, TConsultaRegistrada::Via::Consultar);
    return m_base.Consultar(sql, parametros);
}

std::unique_ptr<ICursorConsulta> TBaseRegistradora::Percorrer(const QString& sql, const QVariantList& parametros)
{
    registrar(sql, parametros, TConsultaRegistrada::Via::Percorrer);
    return m_base.Percorrer(sql, parametros);
}

std::unique_ptr<ICursorConsulta>
TBaseRegistradora::PercorrerTextosEmWin1252(const QString& sql, const QVariantList& parametros, const QList<int>& emWin1252)
{
    registrar(sql, parametros, TConsultaRegistrada::Via::Percorrer);
    return m_base.PercorrerTextosEmWin1252(sql, parametros, emWin1252);
}

void TBaseRegistradora::registrarEscrita(const QString& sql, const QVariantList& parametros, bool isolada,
                                         TConsultaRegistrada::Via via)
{
    m_base.AguardarEscritasAoLado();
    TConsultaRegistrada c{m_arquivo, sql, parametros, 0, false};
    c.escrita = true;
    c.isolada = isolada;
    c.via = via;
    m_consultas.append(c);
}

void TBaseRegistradora::marcar(TMarcaRodada marca)
{
    m_base.AguardarEscritasAoLado();
    TConsultaRegistrada c{m_arquivo, QString(), {}, 0, false};
    c.escrita = true;
    c.marca = marca;
    m_consultas.append(c);
}

void TBaseRegistradora::registrar(const QString& sql, const QVariantList& parametros, TConsultaRegistrada::Via via)
{
    m_base.AguardarEscritasAoLado();
    if (!leituraPura(sql)) {
        // A statement that writes and returns rows, or draws a counter: a write.
        registrarEscrita(sql, parametros, false, via);
        return;
    }
    TConsultaRegistrada c{m_arquivo, sql, parametros, 0, false};
    c.via = via;
    if (m_aguardandoPrincipal) {
        m_aguardandoPrincipal = false;
        m_principal = m_consultas.size();
        c.auxiliares = m_auxiliares;
        c.principal = true;
        m_auxiliares = 0;
    } else {
        if (m_principal >= 0 && m_consultas.at(m_principal).arquivo == m_arquivo)
            ++m_consultas[m_principal].auxiliares;
        else
            ++m_auxiliares;
    }
    m_consultas.append(c);
}

int ExecutarSobreConsultas(const QStringList& argumentos, const QString& opcao, QTextStream& saida,
                           const std::function<int(const QList<TConsultaRegistrada>&, fb::Attachment&)>& corpo)
{
    QHash<QString, QString> valores;
    for (int i = 0; i < argumentos.size(); ++i) {
        const QString& arg = argumentos.at(i);
        if ((arg == opcao || arg == QLatin1String("--banco") || arg == QLatin1String("--usuario"))
            && i + 1 < argumentos.size()) {
            valores.insert(arg, argumentos.at(++i));
            continue;
        }
        saida << QStringLiteral("Argumento desconhecido ou sem valor: %1").arg(arg) << '\n';
        return 3;
    }
    if (valores.value(opcao).isEmpty() || valores.value(QStringLiteral("--banco")).isEmpty()) {
        saida << QStringLiteral("Informe %1 e --banco.").arg(opcao) << '\n';
        return 3;
    }
    fb::ConnectParams parametros;
    parametros.database = valores.value(QStringLiteral("--banco"));
    parametros.user = valores.value(QStringLiteral("--usuario"));
    parametros.password = qEnvironmentVariable("ORVEK_FB_PASSWORD");
    try {
        const QList<TConsultaRegistrada> consultas = LerConsultasRegistradas(valores.value(opcao));
        fb::Attachment conexao(parametros);
        const int codigo = corpo(consultas, conexao);
        saida.flush();
        return codigo;
    } catch (const ErroGeracao& e) {
        saida << QStringLiteral("FALHA: ") << e.mensagem() << '\n';
    } catch (const std::exception& e) {
        saida << QStringLiteral("FALHA: ") << QString::fromUtf8(e.what()) << '\n';
    }
    saida.flush();
    return 2;
}

namespace {

struct TOpcoesPiso
{
    bool confirmar = false; // the writes kept where the run kept them, the lock taken
    QString pastaArquivos;  // the run's output folder, whose files are written again; empty: none
};

struct TContagemPiso
{
    qint64 linhas = 0, linhasPrincipais = 0, msEscritas = 0, msArquivos = 0, bytesArquivos = 0;
    int auxiliares = 0, principais = 0, leituras = 0, escritas = 0, falhas = 0, confirmadas = 0, travas = 0, arquivos = 0;
};

// A recorded run done again, mark by mark and statement by statement, through the run's
// own database adapter: its transactions, savepoints, prepared statements and lock are
// the run's.
class TPiso
{
public:
    TPiso(fb::Attachment& conexao, const TOpcoesPiso& opcoes, TContagemPiso& n) : m_base(conexao), m_opcoes(opcoes), m_n(n)
    {
        if (m_opcoes.pastaArquivos.isEmpty())
            return;
        // The run's files in a stable order, the hash file among them by its name.
        const QDir pasta(m_opcoes.pastaArquivos);
        QDirIterator it(pasta.absolutePath(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            m_arquivos << pasta.relativeFilePath(it.next());
        std::sort(m_arquivos.begin(), m_arquivos.end());
    }

    // Whatever the recording left open (or a failure left) is undone; the lock goes.
    ~TPiso()
    {
        try {
            if (m_base.EmTransacao())
                m_base.DesfazerTransacao();
        } catch (const std::exception& e) {
            // The run's transaction below undoes it with everything else.
            qWarning("%s", e.what());
        }
        m_base.DesfazerTransacaoRodada();
        if (m_travada)
            m_base.LiberarRodada();
    }

    void Executar(const QList<TConsultaRegistrada>& consultas, QMap<QString, qint64>& tempoPorArquivo)
    {
        // A recording without the run's transaction (saved before the marks were kept) is
        // taken whole for it.
        const bool semRodada = std::none_of(consultas.cbegin(), consultas.cend(), [](const TConsultaRegistrada& c) {
            return c.marca == TMarcaRodada::IniciaRodada;
        });
        if (semRodada)
            iniciarRodada();
        for (const TConsultaRegistrada& c : consultas) {
            QElapsedTimer relogio;
            relogio.start();
            const qint64 msArquivosAntes = m_n.msArquivos;
            if (c.EhMarca()) {
                marcar(c.marca);
                m_n.msEscritas += relogio.elapsed() - (m_n.msArquivos - msArquivosAntes);
                continue;
            }
            if (c.escrita) {
                escrever(c);
                m_n.msEscritas += relogio.elapsed();
            } else {
                ler(c);
            }
            tempoPorArquivo[c.arquivo] += relogio.elapsed();
        }
        QElapsedTimer relogio;
        relogio.start();
        const qint64 msArquivosAntes = m_n.msArquivos;
        if (m_base.EmTransacao())
            desfazerTransacao();
        // The run's transaction the recording opened and never closed is undone.
        if (m_base.EmTransacaoRodada())
            fecharRodada(semRodada && m_opcoes.confirmar, semRodada);
        if (m_travada) {
            m_travada = false;
            m_base.LiberarRodada();
        }
        m_n.msEscritas += relogio.elapsed() - (m_n.msArquivos - msArquivosAntes);
    }

private:
    void contar(const TConsultaRegistrada& c, qint64 linhas)
    {
        m_n.linhas += linhas;
        if (c.principal)
            m_n.linhasPrincipais += linhas;
    }

    void ler(const TConsultaRegistrada& c)
    {
        ++m_n.leituras;
        if (c.via == TConsultaRegistrada::Via::Consultar) {
            contar(c, m_base.Consultar(c.sql, c.parametros).linhas.size());
        } else {
            std::unique_ptr<ICursorConsulta> cursor = m_base.Percorrer(c.sql, c.parametros);
            QList<QVariant> linha;
            qint64 linhas = 0;
            while (cursor->Proxima(linha))
                ++linhas;
            contar(c, linhas);
        }
        if (c.principal) {
            ++m_n.principais;
            m_n.auxiliares += c.auxiliares;
        }
    }

    // A write the run made with Consultar or Percorrer (one that returns rows or draws a
    // counter; in a file of the earlier format, one that reads as a SELECT) is made so
    // again, its rows read: a counter moves only as its row is fetched.
    static bool comLinhas(const TConsultaRegistrada& c)
    {
        if (c.via != TConsultaRegistrada::Via::Desconhecida)
            return c.via != TConsultaRegistrada::Via::Executar;
        const QString t = c.sql.trimmed();
        return t.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive)
               || t.startsWith(QLatin1String("WITH"), Qt::CaseInsensitive);
    }

    void escrever(const TConsultaRegistrada& c)
    {
        ++m_n.escritas;
        // A failed statement is undone alone, as in the run, which may have met the same
        // failure and gone on.
        try {
            if (c.isolada) {
                m_base.ExecutarIsolado(c.sql, c.parametros);
                ++m_n.confirmadas;
            } else if (m_base.EmTransacaoRodada() || m_base.EmTransacao()) {
                if (comLinhas(c))
                    m_base.Consultar(c.sql, c.parametros);
                else
                    m_base.Executar(c.sql, c.parametros);
                ++(m_base.EmTransacao() && !m_base.EmTransacaoRodada() ? m_pendentesTransacao : m_pendentesRodada);
            } else if (comLinhas(c)) {
                m_base.Consultar(c.sql, c.parametros);
            } else if (m_opcoes.confirmar) {
                // Outside every transaction the run keeps a statement at once.
                m_base.Executar(c.sql, c.parametros);
                ++m_n.confirmadas;
            } else {
                TTransacaoGeracao desfeita(m_base);
                m_base.Executar(c.sql, c.parametros);
            }
        } catch (const std::exception&) {
            ++m_n.falhas;
        }
    }

    void iniciarRodada()
    {
        m_base.IniciarTransacaoRodada();
        m_pendentesRodada = 0;
    }

    // The run's transaction kept (`manter`) or undone; with `comArquivos`, the run's files
    // go to disk before and its hash file after, as the run does.
    void fecharRodada(bool manter, bool comArquivos)
    {
        if (comArquivos)
            publicar(false);
        if (manter) {
            m_base.ConfirmarTransacaoRodada();
            m_n.confirmadas += m_pendentesRodada;
        } else {
            m_base.DesfazerTransacaoRodada();
        }
        m_pendentesRodada = 0;
        if (comArquivos)
            publicar(true);
    }

    void desfazerTransacao()
    {
        m_base.DesfazerTransacao();
        if (m_base.EmTransacaoRodada())
            m_pendentesRodada = m_pendentesPonto;
        m_pendentesTransacao = 0;
    }

    void marcar(TMarcaRodada marca)
    {
        switch (marca) {
        case TMarcaRodada::Nenhuma:
            break;
        case TMarcaRodada::Trava:
            // The lock's own commits (its owner row written and cleared) are the run's too.
            if (m_opcoes.confirmar && !m_travada) {
                m_base.TravarRodada();
                m_travada = true;
                ++m_n.travas;
            }
            break;
        case TMarcaRodada::Libera:
            if (m_travada) {
                m_travada = false;
                m_base.LiberarRodada();
            }
            break;
        case TMarcaRodada::IniciaRodada:
            iniciarRodada();
            break;
        case TMarcaRodada::ConfirmaRodada:
            fecharRodada(m_opcoes.confirmar, true);
            break;
        case TMarcaRodada::DesfazRodada:
            fecharRodada(false, false);
            break;
        case TMarcaRodada::IniciaTransacao:
            m_base.IniciarTransacao();
            m_pendentesPonto = m_pendentesRodada;
            m_pendentesTransacao = 0;
            break;
        case TMarcaRodada::ConfirmaTransacao:
            // Inside the run's transaction the writer's part stays in it; outside it is
            // kept only when asked.
            if (m_base.EmTransacaoRodada() || m_opcoes.confirmar) {
                m_base.ConfirmarTransacao();
                m_n.confirmadas += m_pendentesTransacao;
                m_pendentesTransacao = 0;
            } else {
                desfazerTransacao();
            }
            break;
        case TMarcaRodada::DesfazTransacao:
            desfazerTransacao();
            break;
        }
    }

    // The run's files (`selo`: its hash file) written again into the floor's own folder
    // and put on disk as the run puts them (gravacao::LoteGravacao: one sync pass, the
    // renames, the folders synced).
    void publicar(bool selo)
    {
        if (m_opcoes.pastaArquivos.isEmpty())
            return;
        QElapsedTimer relogio;
        relogio.start();
        const QDir origem(m_opcoes.pastaArquivos);
        if (!m_rascunho) {
            // Beside the run's folder, on its file system, so that the syncs are the run's.
            const QString modelo = QFileInfo(origem.absolutePath()).absolutePath() + QStringLiteral("/.orvek-piso-XXXXXX");
            m_rascunho = std::make_unique<QTemporaryDir>(modelo);
            if (!m_rascunho->isValid())
                throw ErroGeracao(QStringLiteral("Não foi possível criar a pasta %1 para gravar os arquivos da geração: %2")
                                      .arg(QDir::toNativeSeparators(modelo), m_rascunho->errorString()));
        }
        const QDir destino(m_rascunho->path());
        gravacao::LoteGravacao lote;
        for (const QString& nome : m_arquivos) {
            if ((nome == NomeArquivoHash) != selo)
                continue;
            const QString caminho = destino.absoluteFilePath(nome);
            if (!QDir().mkpath(QFileInfo(caminho).absolutePath()))
                throw ErroGeracao(QStringLiteral("Não foi possível criar a pasta %1.")
                                      .arg(QDir::toNativeSeparators(QFileInfo(caminho).absolutePath())));
            QString erro;
            if (!lote.Copiar(origem.absoluteFilePath(nome), caminho, &erro))
                throw ErroGeracao(erro);
            ++m_n.arquivos;
            m_n.bytesArquivos += QFileInfo(origem.absoluteFilePath(nome)).size();
        }
        QString erro;
        if (!lote.Publicar(&erro))
            throw ErroGeracao(erro);
        m_n.msArquivos += relogio.elapsed();
    }

    TBaseGeracaoFb m_base;
    const TOpcoesPiso& m_opcoes;
    TContagemPiso& m_n;
    QStringList m_arquivos;                    // the run's files, relative to its folder
    std::unique_ptr<QTemporaryDir> m_rascunho; // removed with the floor
    bool m_travada = false;
    // Writes done and not yet kept: in the run's transaction, there when the writer's
    // savepoint opened, in a writer's transaction outside the run's.
    int m_pendentesRodada = 0, m_pendentesPonto = 0, m_pendentesTransacao = 0;
};

} // namespace

int ExecutarPisoConsultas(const QStringList& argumentos, QTextStream& saida)
{
    // The floor's own options; the rest are those of every command over a recording.
    TOpcoesPiso opcoes;
    QStringList restantes;
    for (int i = 0; i < argumentos.size(); ++i) {
        const QString& arg = argumentos.at(i);
        if (arg == QLatin1String("--confirmar")) {
            opcoes.confirmar = true;
        } else if (arg == QLatin1String("--arquivos")) {
            if (i + 1 >= argumentos.size() || argumentos.at(i + 1).isEmpty()) {
                saida << QStringLiteral("Argumento desconhecido ou sem valor: %1").arg(arg) << '\n';
                saida.flush();
                return 3;
            }
            opcoes.pastaArquivos = argumentos.at(++i);
            if (!QFileInfo(opcoes.pastaArquivos).isDir()) {
                saida << QStringLiteral("A pasta dos arquivos da geração não existe: %1")
                             .arg(QDir::toNativeSeparators(opcoes.pastaArquivos))
                      << '\n';
                saida.flush();
                return 3;
            }
        } else {
            restantes << arg;
        }
    }
    return ExecutarSobreConsultas(
        restantes, QStringLiteral("--piso"), saida,
        [&saida, &opcoes](const QList<TConsultaRegistrada>& consultas, fb::Attachment& conexao) {
            QElapsedTimer relogio;
            relogio.start();
            TContagemPiso n;
            QMap<QString, qint64> tempoPorArquivo; // a file's reads and writes together
            qint64 ms = 0;
            {
                TPiso piso(conexao, opcoes, n);
                piso.Executar(consultas, tempoPorArquivo);
                ms = relogio.elapsed();
                // the floor's folder of files goes here, outside the time
            }
            QList<QPair<qint64, QString>> porArquivo; // milliseconds, file
            for (auto it = tempoPorArquivo.cbegin(); it != tempoPorArquivo.cend(); ++it)
                porArquivo.append({it.value(), it.key()});
            // The slowest files first: where a run's time goes.
            std::stable_sort(porArquivo.begin(), porArquivo.end(),
                             [](const auto& a, const auto& b) { return a.first > b.first; });
            saida << "CONSULTAS\t" << n.leituras << '\n'
                  << "PRINCIPAIS\t" << n.principais << '\n'
                  << "LINHAS\t" << n.linhas << '\n'
                  << "LINHAS_PRINCIPAIS\t" << n.linhasPrincipais << '\n'
                  << "AUXILIARES\t" << n.auxiliares << '\n'
                  << "ESCRITAS\t" << n.escritas << '\n'
                  << "ESCRITAS_FALHAS\t" << n.falhas << '\n'
                  << "MS_ESCRITAS\t" << n.msEscritas << '\n'
                  << "ESCRITAS_CONFIRMADAS\t" << n.confirmadas << '\n'
                  << "TRAVAS\t" << n.travas << '\n'
                  << "ARQUIVOS\t" << n.arquivos << '\n'
                  << "BYTES_ARQUIVOS\t" << n.bytesArquivos << '\n'
                  << "MS_ARQUIVOS\t" << n.msArquivos << '\n'
                  << "MS\t" << ms << '\n';
            for (qsizetype i = 0; i < qMin<qsizetype>(porArquivo.size(), 10); ++i)
                saida << "LENTA\t" << porArquivo.at(i).second << '\t' << porArquivo.at(i).first << '\n';
            // The files that read most besides their main query (a look-up per row shows here).
            QList<TConsultaRegistrada> comAuxiliares;
            for (const TConsultaRegistrada& c : consultas)
                if (c.principal && !c.escrita)
                    comAuxiliares.append(c);
            std::stable_sort(
                comAuxiliares.begin(), comAuxiliares.end(),
                [](const TConsultaRegistrada& a, const TConsultaRegistrada& b) { return a.auxiliares > b.auxiliares; });
            for (qsizetype i = 0; i < qMin<qsizetype>(comAuxiliares.size(), 10) && comAuxiliares.at(i).auxiliares > 0; ++i)
                saida << "AUXILIAR\t" << comAuxiliares.at(i).arquivo << '\t' << comAuxiliares.at(i).auxiliares << '\n';
            return 0;
        });
}
