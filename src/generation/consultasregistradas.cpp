#include "generation/consultasregistradas.h"

#include "generation/errogeracao.h"
#include "generation/framework/basegeracaofb.h"
#include "platform/fb/attachment.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"
#include "platform/gravacaoarquivo.h"

#include <QBuffer>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QTextStream>

#include <algorithm>
#include <exception>
#include <memory>

namespace {

const QByteArray Assinatura = QByteArrayLiteral("ORVEK9-CONSULTAS-3");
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
            s << c.arquivo << c.sql << c.parametros << qint32(c.auxiliares) << c.principal << c.escrita << c.isolada;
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
    if (assinatura != Assinatura || quantidade < 0 || s.status() != QDataStream::Ok)
        throw ErroGeracao(QStringLiteral("O arquivo %1 não é um arquivo de consultas de geração.").arg(caminho));
    QList<TConsultaRegistrada> consultas;
    for (qint32 i = 0; i < quantidade; ++i) {
        TConsultaRegistrada c;
        qint32 auxiliares = 0;
        s >> c.arquivo >> c.sql >> c.parametros >> auxiliares >> c.principal >> c.escrita >> c.isolada;
        if (s.status() != QDataStream::Ok)
            throw ErroGeracao(QStringLiteral("O arquivo de consultas %1 está incompleto.").arg(caminho));
        c.auxiliares = auxiliares;
        consultas.append(c);
    }
    return consultas;
}

void TBaseRegistradora::AoIniciarArquivo(const QString& arquivo)
{
    m_arquivo = arquivo;
    m_auxiliares = 0;
    m_aguardandoPrincipal = false;
}

void TBaseRegistradora::AoAnexarSql(const QString& texto)
{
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
    return (t.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) || t.startsWith(QLatin1String("WITH"), Qt::CaseInsensitive))
           && !t.contains(QLatin1String("GEN_ID"), Qt::CaseInsensitive);
}

} // namespace

TResultadoConsulta TBaseRegistradora::Consultar(const QString& sql, const QVariantList& parametros)
{
    registrar(sql, parametros);
    return m_base.Consultar(sql, parametros);
}

std::unique_ptr<ICursorConsulta> TBaseRegistradora::Percorrer(const QString& sql, const QVariantList& parametros)
{
    registrar(sql, parametros);
    return m_base.Percorrer(sql, parametros);
}

void TBaseRegistradora::registrarEscrita(const QString& sql, const QVariantList& parametros, bool isolada)
{
    TConsultaRegistrada c{m_arquivo, sql, parametros, 0, false};
    c.escrita = true;
    c.isolada = isolada;
    m_consultas.append(c);
}

void TBaseRegistradora::registrar(const QString& sql, const QVariantList& parametros)
{
    if (!leituraPura(sql)) {
        // A statement that writes and returns rows, or draws a counter: a write.
        registrarEscrita(sql, parametros, false);
        return;
    }
    if (m_aguardandoPrincipal) {
        m_aguardandoPrincipal = false;
        m_principal = m_consultas.size();
        m_consultas.append({m_arquivo, sql, parametros, m_auxiliares, true});
        m_auxiliares = 0;
    } else {
        if (m_principal >= 0 && m_consultas.at(m_principal).arquivo == m_arquivo)
            ++m_consultas[m_principal].auxiliares;
        else
            ++m_auxiliares;
        m_consultas.append({m_arquivo, sql, parametros, 0, false});
    }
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

int ExecutarPisoConsultas(const QStringList& argumentos, QTextStream& saida)
{
    return ExecutarSobreConsultas(
        argumentos, QStringLiteral("--piso"), saida,
        [&saida](const QList<TConsultaRegistrada>& consultas, fb::Attachment& conexao) {

            QElapsedTimer relogio;
            relogio.start();
            qint64 linhas = 0, linhasPrincipais = 0, msEscritas = 0;
            int auxiliares = 0, principais = 0, leituras = 0, escritas = 0, falhas = 0;
            // The run's writes in one transaction, as the run made them; undone at the end,
            // so the database stays as the run found it.
            std::unique_ptr<fb::Transaction> transacaoEscritas;
            auto escrever = [&](fb::Transaction& tr, const TConsultaRegistrada& c) {
                try {
                    fb::Statement st(tr, c.sql);
                    for (int i = 0; i < c.parametros.size(); ++i)
                        st.bind(i, TBaseGeracaoFb::ParaValor(c.parametros.at(i)));
                    st.execute();
                    if (st.columnCount() > 0)
                        while (st.fetch()) {
                        }
                    st.close();
                } catch (const std::exception&) {
                    // The engine undoes the failed statement alone, as in the run, which may
                    // have met the same failure and gone on.
                    ++falhas;
                }
            };
            QList<QPair<qint64, QString>> porArquivo; // milliseconds, file
            QMap<QString, qint64> tempoPorArquivo;    // a file's reads together
            for (const TConsultaRegistrada& c : consultas) {
                QElapsedTimer relogioConsulta;
                relogioConsulta.start();
                if (c.escrita) {
                    ++escritas;
                    if (c.isolada) {
                        fb::Transaction tr(conexao);
                        escrever(tr, c);
                        tr.commit();
                    } else {
                        if (!transacaoEscritas)
                            transacaoEscritas = std::make_unique<fb::Transaction>(conexao);
                        escrever(*transacaoEscritas, c);
                    }
                    const qint64 ms = relogioConsulta.elapsed();
                    msEscritas += ms;
                    tempoPorArquivo[c.arquivo] += ms;
                    continue;
                }
                ++leituras;
                // Read as the run reads: a read-only transaction per query.
                fb::TransactionOptions opcoes;
                opcoes.readOnly = true;
                fb::Transaction tr(conexao, opcoes);
                fb::Statement st(tr, c.sql);
                for (int i = 0; i < c.parametros.size(); ++i)
                    st.bind(i, TBaseGeracaoFb::ParaValor(c.parametros.at(i)));
                st.execute();
                const int colunas = st.columnCount();
                while (st.fetch()) {
                    for (int i = 0; i < colunas; ++i)
                        (void)TBaseGeracaoFb::ParaVariant(st.value(i));
                    ++linhas;
                    if (c.principal)
                        ++linhasPrincipais;
                }
                st.close();
                tr.commit();
                if (c.principal) {
                    ++principais;
                    auxiliares += c.auxiliares;
                }
                tempoPorArquivo[c.arquivo] += relogioConsulta.elapsed();
            }
            for (auto it = tempoPorArquivo.cbegin(); it != tempoPorArquivo.cend(); ++it)
                porArquivo.append({it.value(), it.key()});
            const qint64 ms = relogio.elapsed();
            if (transacaoEscritas)
                transacaoEscritas->rollback();
            // The slowest reads first: where a run's time goes.
            std::stable_sort(porArquivo.begin(), porArquivo.end(),
                             [](const auto& a, const auto& b) { return a.first > b.first; });
            saida << "CONSULTAS\t" << leituras << '\n'
                  << "PRINCIPAIS\t" << principais << '\n'
                  << "LINHAS\t" << linhas << '\n'
                  << "LINHAS_PRINCIPAIS\t" << linhasPrincipais << '\n'
                  << "AUXILIARES\t" << auxiliares << '\n'
                  << "ESCRITAS\t" << escritas << '\n'
                  << "ESCRITAS_FALHAS\t" << falhas << '\n'
                  << "MS_ESCRITAS\t" << msEscritas << '\n'
                  << "MS\t" << ms << '\n';
            for (qsizetype i = 0; i < qMin<qsizetype>(porArquivo.size(), 10); ++i)
                saida << "LENTA\t" << porArquivo.at(i).second << '\t' << porArquivo.at(i).first << '\n';
            // The files that read most besides their main query (a look-up per row shows here).
            QList<TConsultaRegistrada> comAuxiliares;
            for (const TConsultaRegistrada& c : consultas)
                if (c.principal && !c.escrita)
                    comAuxiliares.append(c);
            std::stable_sort(comAuxiliares.begin(), comAuxiliares.end(),
                             [](const TConsultaRegistrada& a, const TConsultaRegistrada& b) { return a.auxiliares > b.auxiliares; });
            for (qsizetype i = 0; i < qMin<qsizetype>(comAuxiliares.size(), 10) && comAuxiliares.at(i).auxiliares > 0; ++i)
                saida << "AUXILIAR\t" << comAuxiliares.at(i).arquivo << '\t' << comAuxiliares.at(i).auxiliares << '\n';
            return 0;
        });
}
