// The headless run end to end on a real database file: arguments, the run, the
// files, the run log, the outcome and its exit code.
#include "support/ambienteteste.h"
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/loginsemddlteste.h"
#include "support/basecomfixturateste.h"
#include "support/opcoesrodadateste.h"
#include "support/pastacheiateste.h"
#include "generation/consultasregistradas.h"
#include "generation/geracaolinhacomando.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/dmarqs.h"
#include "generation/framework/gravadorprogresso.h"
#include "generation/framework/hasharquivos.h"
#include "platform/gravacaoarquivo.h"
#include "generation/framework/tipocarga.h"
#include "generation/partidageracao.h"
#include "platform/fb/script.h"

#include <QDataStream>
#include <QDate>
#include <QDir>
#include <QHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <chrono>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_geracaolinhacomando {

namespace {

class HeadlessRunTest : public fbtest::BaseComFixtura
{
protected:
    void SetUp() override
    {
        // lock triggers that refuse every change: the run must switch them off to mark its bid
        ASSERT_NO_FATAL_FAILURE(carregarFixtura(ORVEK_FONTE("/src/generation/framework/testdata/licitacoes_integracao.sql")));
        fb::Attachment att(db.params());
        fb::Transaction tr(att);
        // a database with partitions (its script level), the rows of partition 3
        tr.execute(QStringLiteral("INSERT INTO VERSAO (VERSAO, NROSCRIPT) VALUES ('8.0.18', 18700)"));
        tr.execute(QStringLiteral("INSERT INTO CADCLI (DB, MEXER, ZOVEV_CONTRATO) VALUES (3, '2026', 'N')"));
        tr.execute(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (3, 1, 'PREFEITURA MUNICIPAL')"));
        tr.execute(QStringLiteral("INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, PROCLIC, DTENVIO_TCE) "
                                  "VALUES (1, 3, 1, 'L1', '2026-03-10')"));
        tr.commit();
        // the attachment ends here: the embedded engine opens a file for one user at a time
    }

    int rodar(QStringList args)
    {
        args.prepend(db.file());
        args.prepend(QStringLiteral("--banco"));
        texto.clear();
        QTextStream s(&texto);
        return ExecutarGeracaoLinhaComando(args, s);
    }

    QString saida() const { return QDir(pasta.path()).absoluteFilePath(QStringLiteral("IMEDIATO")); }

    QString texto;
};

TEST_F(HeadlessRunTest, ImmediateSendRunWritesItsFilesLogAndMarksTheBid)
{
    const QString log = QDir(pasta.path()).absoluteFilePath(QStringLiteral("log.json"));
    const int codigo = rodar({"--ano",      "2026",
                              "--tipo",     "CARGA DE ENVIO IMEDIATO",
                              "--entidade", "1",
                              "--mes",      "00",
                              "--saida",    saida(),
                              "--log",      log,
                              "--dtemp",    "10.03.2026",
                              "--particao", "3",
                              "--opcao",    "GerarAssinatura=S",
                              "--arquivo",  "PROCESSO_LICITATORIO"});
    // the bid file with its one bid, no finding: the run is "OK"
    EXPECT_EQ(codigo, 0) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("PROCESSO_LICITATORIO.XML\t1\t"))) << texto.toStdString();
    EXPECT_TRUE(texto.trimmed().endsWith(QStringLiteral("OK"))) << texto.toStdString();
    EXPECT_TRUE(QFile::exists(QDir(saida()).absoluteFilePath(QStringLiteral("PROCESSO_LICITATORIO.XML"))));
    EXPECT_TRUE(QFile::exists(QDir(saida()).absoluteFilePath(QStringLiteral("HASH_ARQUIVOS_XMLS.TXT"))));

    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QJsonDocument::fromJson(f.readAll()).array().isEmpty());

    fb::Attachment att(db.params());
    fb::Transaction tr(att);
    EXPECT_EQ(tr.queryValue(QStringLiteral("SELECT ENVIOTCE FROM CADLIC WHERE NUMLIC = 1")).toStringOrEmpty(),
              QStringLiteral("S"));
}

// A run that writes no file (none chosen) marks no bid sent: the next run still sends it.
TEST_F(HeadlessRunTest, AnImmediateSendWithNoFileChosenLeavesTheBidToBeSent)
{
    const int codigo = rodar({"--ano", "2026", "--tipo", "CARGA DE ENVIO IMEDIATO", "--entidade", "1", "--mes", "00",
                              "--saida", saida(), "--dtemp", "10.03.2026", "--particao", "3"});
    EXPECT_EQ(codigo, 0) << texto.toStdString();
    EXPECT_FALSE(QFile::exists(QDir(saida()).absoluteFilePath(QStringLiteral("PROCESSO_LICITATORIO.XML"))));
    fb::Attachment att(db.params());
    fb::Transaction tr(att);
    EXPECT_TRUE(tr.queryValue(QStringLiteral("SELECT ENVIOTCE FROM CADLIC WHERE NUMLIC = 1")).isNull());
}

// A database of a script level without partitions has none to filter on: the screens
// store -1 in DB, and the run reads every row, as the form's does, saying so.
TEST_F(HeadlessRunTest, APartitionGivenOnADatabaseWithoutPartitionsReadsEveryRowAsTheFormDoes)
{
    {
        fb::Attachment att(db.params());
        fb::Transaction tr(att);
        tr.execute(QStringLiteral("UPDATE VERSAO SET NROSCRIPT = 15343"));
        tr.execute(QStringLiteral("INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, PROCLIC, DTENVIO_TCE) "
                                  "VALUES (2, -1, 1, 'L2', '2026-03-10')"));
        tr.commit();
    }
    const int codigo
        = rodar({"--ano", "2026", "--tipo", "CARGA DE ENVIO IMEDIATO", "--entidade", "1", "--mes", "00", "--saida", saida(),
                 "--dtemp", "10.03.2026", "--particao", "1", "--arquivo", "PROCESSO_LICITATORIO"});
    EXPECT_EQ(codigo, 0) << texto.toStdString();
    EXPECT_TRUE(texto.startsWith(QStringLiteral("A base de dados não tem partições: a partição 1 informada em "
                                                "--particao foi desconsiderada, e a geração lê todos os registros "
                                                "(partição -1), como a tela de geração.\n")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("PROCESSO_LICITATORIO.XML\t2\t"))) << texto.toStdString();
    fb::Attachment att(db.params());
    fb::Transaction tr(att);
    EXPECT_EQ(tr.queryValue(QStringLiteral("SELECT COUNT(*) FROM CADLIC WHERE ENVIOTCE = 'S'")).toInt64(), 2);
}

TEST_F(HeadlessRunTest, MainQueriesAreKeptWithTheirValuesAndTimedAgainAlone)
{
    const QString consultas = QDir(pasta.path()).absoluteFilePath(QStringLiteral("consultas.bin"));
    // the database as the run finds it: the run marks its bid as sent
    const QString antes = QDir(pasta.path()).absoluteFilePath(QStringLiteral("antes.fdb"));
    ASSERT_TRUE(QFile::copy(db.file(), antes));
    const int codigo
        = rodar({"--ano", "2026", "--tipo", "CARGA DE ENVIO IMEDIATO", "--entidade", "1", "--mes", "00", "--saida", saida(),
                 "--dtemp", "10.03.2026", "--particao", "3", "--arquivo", "PROCESSO_LICITATORIO", "--consultas", consultas});
    // keeping the queries changes nothing of the run
    EXPECT_EQ(codigo, 0) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("PROCESSO_LICITATORIO.XML\t1\t"))) << texto.toStdString();

    // every read of the run is kept; one of them is the file's main query; and every
    // write, the bid marked sent among them, in the run's transaction
    const QList<TConsultaRegistrada> registradas = LerConsultasRegistradas(consultas);
    QList<TConsultaRegistrada> principais, lidas;
    QStringList marcas;
    QList<TMarcaRodada> pontos; // where the run took its lock and kept its transaction
    int escritas = 0, isoladas = 0;
    for (const TConsultaRegistrada& c : registradas) {
        if (c.EhMarca()) {
            EXPECT_TRUE(c.escrita && c.sql.isEmpty() && c.parametros.isEmpty()) << int(c.marca);
            pontos.append(c.marca);
            continue;
        }
        // how the run sent each statement, for the floor to send it so again
        EXPECT_NE(c.via, TConsultaRegistrada::Via::Desconhecida) << c.sql.toStdString();
        if (c.escrita) {
            ++escritas;
            isoladas += c.isolada ? 1 : 0;
            EXPECT_EQ(c.via, c.sql.contains(QStringLiteral("GEN_ID")) ? TConsultaRegistrada::Via::Consultar
                                                                      : TConsultaRegistrada::Via::Executar)
                << c.sql.toStdString();
            EXPECT_FALSE(c.principal) << c.sql.toStdString();
            if (c.sql.startsWith(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = 'S'")))
                marcas << (c.isolada ? QStringLiteral("isolada ") : QStringLiteral("rodada "))
                              + c.parametros.value(1).toDate().toString(Qt::ISODate);
            continue;
        }
        lidas.append(c);
        if (c.principal)
            principais.append(c);
        EXPECT_TRUE(c.sql.trimmed().startsWith(QStringLiteral("SELECT"), Qt::CaseInsensitive)
                    || c.sql.trimmed().startsWith(QStringLiteral("WITH"), Qt::CaseInsensitive))
            << c.sql.toStdString();
    }
    EXPECT_EQ(marcas, QStringList{QStringLiteral("rodada 2026-03-10")});
    EXPECT_GT(escritas, 1); // the bid triggers switched off and on around the mark
    EXPECT_EQ(isoladas, 4); // each of the two bid triggers switched off and on, at once
    EXPECT_EQ(pontos, (QList<TMarcaRodada>{TMarcaRodada::Trava, TMarcaRodada::IniciaRodada, TMarcaRodada::ConfirmaRodada,
                                           TMarcaRodada::Libera}));
    EXPECT_GT(lidas.size(), 1);
    ASSERT_EQ(principais.size(), 1);
    EXPECT_EQ(principais.first().arquivo, QStringLiteral("PROCESSO_LICITATORIO.XML"));
    EXPECT_TRUE(principais.first().sql.contains(QStringLiteral("CADLIC"), Qt::CaseInsensitive))
        << principais.first().sql.toStdString();
    // the send date goes with the query as a date, not as text
    EXPECT_TRUE(principais.first().parametros.contains(QVariant(QDate(2026, 3, 10)))) << principais.first().sql.toStdString();

    // the same reads alone, on the database as the run found it: the one bid of the
    // send date; the run's writes made again and undone (the bid is still unsent there)
    QString piso;
    QTextStream s(&piso);
    EXPECT_EQ(ExecutarPisoConsultas({"--piso", consultas, "--banco", antes}, s), 0) << piso.toStdString();
    EXPECT_TRUE(piso.startsWith(QStringLiteral("CONSULTAS\t%1\nPRINCIPAIS\t1\nLINHAS\t").arg(lidas.size())))
        << piso.toStdString();
    EXPECT_TRUE(piso.contains(QStringLiteral("\nLINHAS_PRINCIPAIS\t1\n"))) << piso.toStdString();
    EXPECT_TRUE(piso.contains(QStringLiteral("\nESCRITAS\t%1\nESCRITAS_FALHAS\t0\nMS_ESCRITAS\t").arg(escritas)))
        << piso.toStdString();
    // only the four trigger switches kept, no lock taken, no file written
    EXPECT_TRUE(piso.contains(QStringLiteral("\nESCRITAS_CONFIRMADAS\t4\nTRAVAS\t0\nARQUIVOS\t0\nBYTES_ARQUIVOS\t0\n")))
        << piso.toStdString();
    {
        fb::ConnectParams p = db.params();
        p.database = antes;
        fb::Attachment att(p);
        fb::Transaction tr(att);
        EXPECT_EQ(tr.queryValue(QStringLiteral("SELECT COUNT(*) FROM CADLIC WHERE ENVIOTCE = 'S'")).toInt(), 0);
    }

    // Asked to keep them (a throw-away copy), on another copy as the run found it: the
    // writes kept, the bid sent; the lock taken and let go as the run did; the run's one
    // file written again beside its folder and gone, the run's folder as it was.
    const QString copia = QDir(pasta.path()).absoluteFilePath(QStringLiteral("copia.fdb"));
    ASSERT_TRUE(QFile::copy(antes, copia));
    const QString xml = QDir(saida()).absoluteFilePath(QStringLiteral("PROCESSO_LICITATORIO.XML"));
    QFile arquivoRodada(xml);
    ASSERT_TRUE(arquivoRodada.open(QIODevice::ReadOnly));
    const QByteArray bytesRodada = arquivoRodada.readAll();
    arquivoRodada.close();
    const QStringList pastaAntes = QDir(pasta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    piso.clear();
    EXPECT_EQ(ExecutarPisoConsultas({"--piso", consultas, "--banco", copia, "--confirmar", "--arquivos", saida()}, s), 0)
        << piso.toStdString();
    EXPECT_TRUE(piso.contains(QStringLiteral("\nESCRITAS_CONFIRMADAS\t%1\nTRAVAS\t1\nARQUIVOS\t1\nBYTES_ARQUIVOS\t%2\n")
                                  .arg(escritas)
                                  .arg(bytesRodada.size())))
        << piso.toStdString();
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), pastaAntes);
    EXPECT_EQ(QDir(saida()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("PROCESSO_LICITATORIO.XML")});
    ASSERT_TRUE(arquivoRodada.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivoRodada.readAll(), bytesRodada);
    {
        fb::ConnectParams p = db.params();
        p.database = copia;
        fb::Attachment att(p);
        fb::Transaction tr(att);
        EXPECT_EQ(tr.queryValue(QStringLiteral("SELECT COUNT(*) FROM CADLIC WHERE ENVIOTCE = 'S'")).toInt(), 1);
        // the lock's owner row cleared again: the next run finds no run cut short
        EXPECT_EQ(
            tr.queryValue(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_GERACAO_TRAVA WHERE TRANSACAO IS NOT NULL")).toInt(), 0);
    }

    struct
    {
        QStringList args;
        int codigo;
        const char* texto;
    } erros[] = {
        {{"--piso", pasta.filePath(QStringLiteral("nada.bin")), "--banco", db.file()}, 2, "Não foi possível ler"},
        {{"--piso", saida() + QStringLiteral("/PROCESSO_LICITATORIO.XML"), "--banco", db.file()},
         2,
         "não é um arquivo de consultas"},
        {{"--piso", consultas}, 3, "Informe --piso e --banco."},
        {{"--piso", consultas, "--banco"}, 3, "sem valor: --banco"},
        {{"--piso", consultas, "--banco", db.file(), "--arquivos"}, 3, "sem valor: --arquivos"},
        {{"--piso", consultas, "--banco", db.file(), "--arquivos", pasta.filePath(QStringLiteral("nada"))},
         3,
         "A pasta dos arquivos da geração não existe:"},
    };
    for (const auto& e : erros) {
        piso.clear();
        EXPECT_EQ(ExecutarPisoConsultas(e.args, s), e.codigo) << piso.toStdString();
        EXPECT_TRUE(piso.contains(QString::fromUtf8(e.texto))) << piso.toStdString();
    }
}

// The floor makes the run's writes again in their order: those of the run's transaction
// undone at the end, one in a transaction of its own kept, as the run kept it; a write
// that fails (as it may have in the run) is counted and the rest go on.
TEST_F(HeadlessRunTest, TheFloorMakesTheRunsWritesAgainAndUndoesThoseOfTheRunsTransaction)
{
    const QString consultas = QDir(pasta.path()).absoluteFilePath(QStringLiteral("escritas.bin"));
    auto escrita = [](const char* sql, const QVariantList& p, bool isolada) {
        TConsultaRegistrada c{QStringLiteral("PROCESSO_LICITATORIO.XML"), QString::fromLatin1(sql), p, 0, false};
        c.escrita = true;
        c.isolada = isolada;
        return c;
    };
    SalvarConsultasRegistradas(
        consultas,
        {{QStringLiteral("PROCESSO_LICITATORIO.XML"), QStringLiteral("SELECT NUMLIC FROM CADLIC WHERE DB = ?"), {3}, 0, true},
         escrita("UPDATE TABEMPRESA SET NOME = 'OUTRO NOME' WHERE EMPRESA = ?", {1}, false),
         escrita("UPDATE CADLIC SET SEM_COLUNA = 1", {}, false),
         escrita("SELECT GEN_ID(GEN_CONPLA_SAGRES_ID, 1) FROM RDB$DATABASE", {}, false),
         escrita("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (3, ?, 'CAMARA MUNICIPAL')", {2}, true)});
    QString piso;
    QTextStream s(&piso);
    EXPECT_EQ(ExecutarPisoConsultas({"--piso", consultas, "--banco", db.file()}, s), 0) << piso.toStdString();
    EXPECT_TRUE(piso.startsWith(QStringLiteral("CONSULTAS\t1\nPRINCIPAIS\t1\nLINHAS\t1\nLINHAS_PRINCIPAIS\t1\n"
                                               "AUXILIARES\t0\nESCRITAS\t4\nESCRITAS_FALHAS\t1\nMS_ESCRITAS\t")))
        << piso.toStdString();
    fb::Attachment att(db.params());
    fb::Transaction tr(att);
    EXPECT_EQ(tr.queryValue(QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 1")).toStringOrEmpty(),
              QStringLiteral("PREFEITURA MUNICIPAL"));
    EXPECT_EQ(tr.queryValue(QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA WHERE EMPRESA = 2")).toInt(), 1);
}

// The run's query capture keeps the writes made beside the run (the journal's sent marks)
// with the run's own statements, each once and in the file they were made for: the writes
// before the read that waited for them, and their error still from ConcluirEscritasAoLado.
TEST_F(HeadlessRunTest, TheCaptureKeepsTheWritesBesideTheRunBeforeTheReadThatWaitedForThem)
{
    fb::Attachment att(db.params());
    TBaseGeracaoFb fb(att);
    TBaseRegistradora base(fb);
    base.AoIniciarArquivo(QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE.XML"));
    base.IniciarTransacaoRodada();
    base.EscreverAoLado([&base] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        base.Executar(QStringLiteral("INSERT INTO TABDB (DB, NOME) VALUES (?, 'OUTRA')"), {7});
        base.Executar(QStringLiteral("INSERT INTO TABDB (DB, NOME) VALUES (?, 'DE NOVO')"), {7});
    });
    EXPECT_EQ(base.Consultar(QStringLiteral("SELECT COUNT(*) FROM TABDB WHERE DB = 7")).linhas.value(0).value(0),
              QVariant(1LL));
    EXPECT_THROW(base.ConcluirEscritasAoLado(), fb::Error);
    base.DesfazerTransacaoRodada();
    QStringList feitas;
    for (const TConsultaRegistrada& c : base.Consultas()) {
        EXPECT_EQ(c.arquivo, QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE.XML"));
        feitas << (c.EhMarca() ? QStringLiteral("marca %1").arg(int(c.marca)) : c.sql);
    }
    EXPECT_EQ(feitas, (QStringList{QStringLiteral("marca %1").arg(int(TMarcaRodada::IniciaRodada)),
                                   QStringLiteral("INSERT INTO TABDB (DB, NOME) VALUES (?, 'OUTRA')"),
                                   QStringLiteral("INSERT INTO TABDB (DB, NOME) VALUES (?, 'DE NOVO')"),
                                   QStringLiteral("SELECT COUNT(*) FROM TABDB WHERE DB = 7"),
                                   QStringLiteral("marca %1").arg(int(TMarcaRodada::DesfazRodada))}));
}

// The floor with the run's marks: the writer's part undone in the run (its savepoint)
// stays undone; the run's transaction kept only when asked, with the run's files
// written again and gone; the lock taken only then, and refused while a run holds it.
// A recording saved before the marks were kept is read too, whole in one transaction.
TEST_F(HeadlessRunTest, TheFloorKeepsTheRunsWritesOnlyWhenAskedAndWritesTheRunsFilesAgain)
{
    const QDir raiz(pasta.path());
    auto escrita = [](const char* sql, const QVariantList& p, bool isolada) {
        TConsultaRegistrada c{QStringLiteral("PROCESSO_LICITATORIO.XML"), QString::fromLatin1(sql), p, 0, false};
        c.escrita = true;
        c.isolada = isolada;
        return c;
    };
    auto marca = [](TMarcaRodada m) {
        TConsultaRegistrada c;
        c.escrita = true;
        c.principal = false;
        c.marca = m;
        return c;
    };
    const TConsultaRegistrada leitura{
        QStringLiteral("PROCESSO_LICITATORIO.XML"), QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE DB = ?"), {3}, 0, true};
    const QString comMarcas = raiz.absoluteFilePath(QStringLiteral("marcas.bin"));
    SalvarConsultasRegistradas(
        comMarcas, {marca(TMarcaRodada::Trava), marca(TMarcaRodada::IniciaRodada), leitura,
                    escrita("UPDATE TABEMPRESA SET NOME = 'OUTRO NOME' WHERE EMPRESA = ?", {1}, false),
                    marca(TMarcaRodada::IniciaTransacao),
                    escrita("UPDATE TABEMPRESA SET NOME = 'DESFEITO' WHERE EMPRESA = ?", {1}, false),
                    marca(TMarcaRodada::DesfazTransacao), marca(TMarcaRodada::IniciaTransacao),
                    escrita("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (3, ?, 'CAMARA MUNICIPAL')", {2}, false),
                    marca(TMarcaRodada::ConfirmaTransacao),
                    escrita("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (3, ?, 'FUNDO MUNICIPAL')", {3}, true),
                    marca(TMarcaRodada::ConfirmaRodada), marca(TMarcaRodada::Libera)});
    // the same statements as a file of the format before the marks (no mark field, no marks)
    const QString semMarcas = raiz.absoluteFilePath(QStringLiteral("antigo.bin"));
    {
        QFile f(semMarcas);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QDataStream d(&f);
        d.setVersion(QDataStream::Qt_6_4);
        d << QByteArrayLiteral("ORVEK9-CONSULTAS-3") << qint32(3);
        d << leitura.arquivo << leitura.sql << leitura.parametros << qint32(0) << true << false << false;
        d << leitura.arquivo << QStringLiteral("UPDATE TABEMPRESA SET NOME = 'OUTRO NOME' WHERE EMPRESA = ?")
          << QVariantList{1} << qint32(0) << false << true << false;
        d << leitura.arquivo << QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (3, ?, 'FUNDO MUNICIPAL')")
          << QVariantList{3} << qint32(0) << false << true << true;
    }
    // the run's folder: two files, one in a subfolder, and the hash file (3 + 5 + 6 bytes)
    ASSERT_TRUE(raiz.mkpath(QStringLiteral("rodada/xml/ANEXOS")));
    const QString xml = raiz.absoluteFilePath(QStringLiteral("rodada/xml"));
    const QList<QPair<QString, QByteArray>> arquivosRodada
        = {{QStringLiteral("A.XML"), QByteArrayLiteral("abc")},
           {QStringLiteral("ANEXOS/B.PDF"), QByteArrayLiteral("12345")},
           {QStringLiteral("HASH_ARQUIVOS_XMLS.TXT"), QByteArrayLiteral("A;1\r\n\n")}};
    for (const auto& [nome, bytes] : arquivosRodada) {
        QFile f(QDir(xml).absoluteFilePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    struct
    {
        const char* nome;
        QString consultas;
        bool confirmar, arquivos;
        const char* nomeDepois; // of the entity 1
        int empresas;           // entities after the floor
        const char* contagens;  // kept writes, locks taken, files and bytes written
    } casos[] = {
        {"marks, kept", comMarcas, true, true, "OUTRO NOME", 3,
         "ESCRITAS\t4\nESCRITAS_FALHAS\t0\n|ESCRITAS_CONFIRMADAS\t3\nTRAVAS\t1\nARQUIVOS\t3\nBYTES_ARQUIVOS\t14\n"},
        {"marks, undone", comMarcas, false, false, "PREFEITURA MUNICIPAL", 2,
         "ESCRITAS\t4\nESCRITAS_FALHAS\t0\n|ESCRITAS_CONFIRMADAS\t1\nTRAVAS\t0\nARQUIVOS\t0\nBYTES_ARQUIVOS\t0\n"},
        {"marks, undone, files", comMarcas, false, true, "PREFEITURA MUNICIPAL", 2,
         "ESCRITAS\t4\nESCRITAS_FALHAS\t0\n|ESCRITAS_CONFIRMADAS\t1\nTRAVAS\t0\nARQUIVOS\t3\nBYTES_ARQUIVOS\t14\n"},
        {"old file, kept", semMarcas, true, true, "OUTRO NOME", 2,
         "ESCRITAS\t2\nESCRITAS_FALHAS\t0\n|ESCRITAS_CONFIRMADAS\t2\nTRAVAS\t0\nARQUIVOS\t3\nBYTES_ARQUIVOS\t14\n"},
        {"old file, undone", semMarcas, false, false, "PREFEITURA MUNICIPAL", 2,
         "ESCRITAS\t2\nESCRITAS_FALHAS\t0\n|ESCRITAS_CONFIRMADAS\t1\nTRAVAS\t0\nARQUIVOS\t0\nBYTES_ARQUIVOS\t0\n"},
    };
    QStringList entradas = raiz.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    int n = 0;
    for (const auto& c : casos) {
        const QString copia = raiz.absoluteFilePath(QStringLiteral("caso%1.fdb").arg(++n));
        ASSERT_TRUE(QFile::copy(db.file(), copia)) << c.nome;
        QStringList args{"--piso", c.consultas, "--banco", copia};
        if (c.confirmar)
            args << QStringLiteral("--confirmar");
        if (c.arquivos)
            args << QStringLiteral("--arquivos") << xml;
        QString piso;
        QTextStream s(&piso);
        EXPECT_EQ(ExecutarPisoConsultas(args, s), 0) << c.nome << piso.toStdString();
        EXPECT_TRUE(piso.startsWith(QStringLiteral("CONSULTAS\t1\nPRINCIPAIS\t1\nLINHAS\t1\nLINHAS_PRINCIPAIS\t1\n")))
            << c.nome << piso.toStdString();
        for (const QString& parte : QString::fromUtf8(c.contagens).split(QLatin1Char('|')))
            EXPECT_TRUE(piso.contains(QLatin1Char('\n') + parte))
                << c.nome << " " << parte.toStdString() << piso.toStdString();
        // the floor's folder of files gone (only the case's copy is new), the run's files as they were
        entradas << QStringLiteral("caso%1.fdb").arg(n);
        entradas.sort();
        EXPECT_EQ(raiz.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name), entradas) << c.nome;
        for (const auto& [nome, bytes] : arquivosRodada) {
            QFile f(QDir(xml).absoluteFilePath(nome));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), bytes) << c.nome;
        }
        fb::ConnectParams p = db.params();
        p.database = copia;
        fb::Attachment att(p);
        fb::Transaction tr(att);
        EXPECT_EQ(tr.queryValue(QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 1")).toStringOrEmpty(),
                  QString::fromUtf8(c.nomeDepois))
            << c.nome;
        EXPECT_EQ(tr.queryValue(QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA")).toInt(), c.empresas) << c.nome;
    }

    // While a run holds the database's lock the floor that keeps its writes is refused
    // before it writes anything; the one that keeps none takes no lock and goes on.
    const QString copia = raiz.absoluteFilePath(QStringLiteral("travada.fdb"));
    ASSERT_TRUE(QFile::copy(db.file(), copia));
    fb::ConnectParams p = db.params();
    p.database = copia;
    fb::Attachment outra(p);
    TBaseGeracaoFb rodada(outra);
    rodada.TravarRodada();
    QString piso;
    QTextStream s(&piso);
    EXPECT_EQ(ExecutarPisoConsultas({"--piso", comMarcas, "--banco", copia, "--confirmar"}, s), 2) << piso.toStdString();
    EXPECT_TRUE(piso.startsWith(QStringLiteral("FALHA: Já existe uma geração de arquivos em andamento nesta base de dados")))
        << piso.toStdString();
    piso.clear();
    EXPECT_EQ(ExecutarPisoConsultas({"--piso", comMarcas, "--banco", copia}, s), 0) << piso.toStdString();
    rodada.LiberarRodada();
    fb::Transaction tr(outra);
    EXPECT_EQ(tr.queryValue(QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 1")).toStringOrEmpty(),
              QStringLiteral("PREFEITURA MUNICIPAL"));
    // only the second floor's write of a transaction of its own
    EXPECT_EQ(tr.queryValue(QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA")).toInt(), 2);
}

TEST_F(HeadlessRunTest, NothingSelectedFinishesOk)
{
    EXPECT_EQ(rodar({"--ano", "2026", "--tipo", "CARGA MENSAL", "--entidade", "1", "--mes", "03", "--saida", saida()}), 0)
        << texto.toStdString();
    EXPECT_TRUE(texto.trimmed().endsWith(QStringLiteral("OK")));
}

TEST_F(HeadlessRunTest, BadArgumentsAndFailuresHaveTheirOwnExitCodes)
{
    struct
    {
        QStringList args;
        int codigo;
        const char* texto;
    } casos[] = {
        {{"--ano", "2026", "--tipo", "CARGA MENSAL", "--mes", "03", "--saida", saida()}, 3, "Informe --entidade."},
        {{"--ano", "2026", "--tipo", "CARGA MENSAL", "--entidade", "1", "--mes", "03", "--saida", saida(), "--arquivo",
          "PROCESSO_LICITATORIO"},
         3,
         "não é oferecido"},
        {{"--ano", "2026", "--tipo", "CARGA MENSAL", "--entidade", "123456", "--mes", "03", "--saida", saida()}, 3, "excede"},
        {{"--ano", "2027", "--tipo", "CARGA MENSAL", "--entidade", "1", "--mes", "03", "--saida", saida()},
         2,
         "FALHA: Não há gerador de arquivos para o exercício 2027."},
        {{"--ano", "2026", "--tipo", "CARGA MENSAL", "--entidade", "1", "--mes", "XX", "--saida", saida()},
         3,
         "Mês de referência 'XX' inválido para a carga CARGA MENSAL: use de 01 a 12."},
        {{"--ano", "2026", "--tipo", "CARGA MENSAL", "--entidade", "1", "--mes", "03", "--saida", saida(), "--nada", "1"},
         3,
         "Argumento desconhecido"},
        {{"--ano", "2026", "--tipo", "CARGA MENSAL", "--entidade", "1", "--mes", "03", "--saida", saida(), "--aplic",
          saida() + QStringLiteral("/nao-existe")},
         3,
         "A pasta de --aplic não existe: "},
        // only what the form lets the user choose: its constant options and the day are not arguments
        {{"--ano", "2026", "--tipo", "CARGA MENSAL", "--entidade", "1", "--mes", "03", "--saida", saida(), "--opcao",
          "TratarEmpenhoGlobal=S"},
         3,
         "A opção TratarEmpenhoGlobal não é uma escolha da geração: use GerarSemRegistros, GerarAssinatura, "
         "DtEdital, Situacoes."},
        {{"--ano", "2026", "--tipo", "CARGA MENSAL", "--entidade", "1", "--mes", "03", "--saida", saida(), "--opcao",
          "GerarAssinatura=s"},
         3,
         "Valor inválido para a opção GerarAssinatura: s (use S ou N)."},
        {{"--ano", "2026", "--tipo", "CARGA MENSAL", "--entidade", "1", "--mes", "03", "--saida", saida(), "--situacoes",
          "0101"},
         3,
         "Situações inválidas: 0101 (informe 13 algarismos 0 ou 1, um por situação)."},
        {{"--ano", "2026", "--tipo", "CARGA MENSAL", "--entidade", "1", "--mes", "03", "--dia", "31", "--saida", saida()},
         3,
         "Argumento desconhecido: --dia"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(rodar(c.args), c.codigo) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c.texto))) << texto.toStdString();
        EXPECT_FALSE(texto.contains(QStringLiteral("\nOK\n")));
    }
}

// --help, alone or among a run's arguments, prints the usage of every form of the tool and
// runs nothing: exit 0, no folder.
TEST_F(HeadlessRunTest, HelpPrintsTheUsageAndRunsNothing)
{
    const QStringList casos[] = {
        {"--help"},
        {"-h"},
        {"--ano", "2026", "--tipo", "CARGA MENSAL", "--entidade", "1", "--mes", "03", "--saida", saida(), "--todos", "--help"},
    };
    for (const QStringList& args : casos) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        texto.clear();
        QTextStream s(&texto);
        EXPECT_EQ(ExecutarGeracaoLinhaComando(args, s), 0) << texto.toStdString();
        EXPECT_TRUE(texto.startsWith(QStringLiteral("Uso:\n  orvek_gerar --banco ARQUIVO.FDB|host[/porta]:caminho --ano AAAA")))
            << texto.toStdString();
        for (const char* forma : {"  orvek_gerar --valor-ano AAAA\n", "  orvek_gerar --piso CONSULTAS --banco ARQUIVO.FDB",
                                  "  orvek_gerar --planos CONSULTAS --banco ARQUIVO.FDB", "ORVEK_FB_PASSWORD",
                                  "GerarAssinatura=S|N (o arquivo\n      HASH_ARQUIVOS_XMLS.TXT só é gravado com "
                                  "GerarAssinatura=S)"})
            EXPECT_TRUE(texto.contains(QString::fromUtf8(forma))) << forma;
        EXPECT_FALSE(texto.contains(QStringLiteral("Falta o valor")));
        EXPECT_FALSE(QDir(saida()).exists());
    }
}

// Arguments the form would never pass, or that the database does not hold, are
// refused before anything is written: exit code 3, the reason, no folder.
TEST_F(HeadlessRunTest, ArgumentsAreCheckedAgainstTheLoadTypeAndTheDatabaseBeforeAnythingIsWritten)
{
    {
        fb::Attachment att(db.params());
        fb::Transaction tr(att);
        tr.execute(QStringLiteral("INSERT INTO CADCLI (DB, MEXER, ZOVEV_CONTRATO) VALUES (4, '2025', 'N')"));
        tr.execute(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (4, 2, 'CAMARA MUNICIPAL')"));
        tr.commit();
    }
    struct
    {
        const char* tipo;
        const char* mes;
        const char* entidade;
        const char* particao;
        const char* ano;
        const char* texto;
    } casos[] = {
        {"ENCERRAMENTO", "12", "1", "3", "2026", "Mês de referência '12' inválido para a carga ENCERRAMENTO: use 13."},
        {"ENCERRAMENTO", "00", "1", "3", "2026", "Mês de referência '00' inválido para a carga ENCERRAMENTO: use 13."},
        {"CARGA MENSAL", "13", "1", "3", "2026", "Mês de referência '13' inválido para a carga CARGA MENSAL: use de 01 a 12."},
        {"CARGA MENSAL", "00", "1", "3", "2026", "Mês de referência '00' inválido para a carga CARGA MENSAL: use de 01 a 12."},
        {"CARGA MENSAL", "3", "1", "3", "2026", "Mês de referência '3' inválido para a carga CARGA MENSAL: use de 01 a 12."},
        {"PATRIMONIO", "13", "1", "3", "2026", "Mês de referência '13' inválido para a carga PATRIMONIO: use de 01 a 12."},
        {"CARGA INICIAL", "03", "1", "3", "2026", "Mês de referência '03' inválido para a carga CARGA INICIAL: use 00."},
        {"CARGA DE ENVIO IMEDIATO", "13", "1", "3", "2026",
         "Mês de referência '13' inválido para a carga CARGA DE ENVIO IMEDIATO: use 00."},
        {"CARGA MENSAL", "03", "7", "3", "2026",
         "A entidade 7 não existe na partição 3 desta base de dados (tabela TABEMPRESA)."},
        {"CARGA MENSAL", "03", "2", "3", "2026",
         "A entidade 2 não existe na partição 3 desta base de dados (tabela TABEMPRESA)."},
        // entity 0 (all entities) is a code like any other: refused only because TABEMPRESA lacks it
        {"CARGA MENSAL", "03", "0", "3", "2026",
         "A entidade 0 não existe na partição 3 desta base de dados (tabela TABEMPRESA)."},
        {"CARGA MENSAL", "03", "-1", "3", "2026", "'-1' não é um código de entidade válido."},
        {"CARGA MENSAL", "03", "1", "9", "2026", "A partição 9 não existe nesta base de dados (tabela CADCLI)."},
        {"CARGA MENSAL", "03", "1", "-2", "2026", "Partição inválida: -2 (informe o número da partição)."},
        {"CARGA MENSAL", "03", "2", "4", "2026",
         "A base de dados é do exercício 2025, e a geração foi pedida para o exercício 2026. Abra a base de dados do "
         "exercício 2026."},
        {"CARGA MENSAL", "03", "1", "3", "2025",
         "A base de dados é do exercício 2026, e a geração foi pedida para o exercício 2025. Abra a base de dados do "
         "exercício 2025."},
    };
    for (const auto& c : casos) {
        const int codigo = rodar({"--ano", c.ano, "--tipo", QString::fromUtf8(c.tipo), "--entidade", c.entidade, "--mes",
                                  c.mes, "--particao", c.particao, "--saida", saida(), "--todos"});
        EXPECT_EQ(codigo, 3) << c.tipo << ' ' << c.mes << ": " << texto.toStdString();
        EXPECT_EQ(texto, QString::fromUtf8(c.texto) + QLatin1Char('\n')) << c.tipo << ' ' << c.mes;
        EXPECT_FALSE(QDir(saida()).exists()) << "nothing written: " << c.texto;
    }
    // The months the form offers pass.
    for (const auto& [tipo, mes] :
         {std::pair{"ENCERRAMENTO", "13"}, std::pair{"CARGA MENSAL", "12"}, std::pair{"CARGA INICIAL", "00"}}) {
        EXPECT_EQ(rodar({"--ano", "2026", "--tipo", QString::fromUtf8(tipo), "--entidade", "1", "--mes", mes, "--particao",
                         "3", "--saida", saida()}),
                  0)
            << tipo << ": " << texto.toStdString();
    }
    // Entity 0 runs once the partition's TABEMPRESA holds it.
    {
        fb::Attachment att(db.params());
        fb::Transaction tr(att);
        tr.execute(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (3, 0, 'TODAS AS ENTIDADES')"));
        tr.commit();
    }
    EXPECT_EQ(rodar({"--ano", "2026", "--tipo", "CARGA MENSAL", "--entidade", "0", "--mes", "03", "--particao", "3",
                     "--saida", saida()}),
              0)
        << texto.toStdString();
}

// The send date of an immediate-send load is checked with the other arguments:
// a run refused for it leaves the folder of the complete run before it as it was,
// its hash file included.
TEST_F(HeadlessRunTest, AMissingOrImpossibleSendDateIsRefusedBeforeTheFolderOfACompleteRunIsTouched)
{
    const QStringList base = {"--ano",      "2026",
                              "--tipo",     "CARGA DE ENVIO IMEDIATO",
                              "--entidade", "1",
                              "--mes",      "00",
                              "--saida",    saida(),
                              "--particao", "3",
                              "--opcao",    "GerarAssinatura=S",
                              "--arquivo",  "PROCESSO_LICITATORIO"};
    ASSERT_EQ(rodar(base + QStringList{"--dtemp", "10.03.2026"}), 0) << texto.toStdString();
    const auto ler = [this](const char* nome) {
        QFile f(QDir(saida()).absoluteFilePath(QString::fromLatin1(nome)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray hash = ler("HASH_ARQUIVOS_XMLS.TXT");
    const QByteArray pacote = ler("PROCESSO_LICITATORIO.XML");
    ASSERT_FALSE(hash.isEmpty());
    ASSERT_FALSE(pacote.isEmpty());
    const QStringList antes = QDir(saida()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    struct
    {
        QStringList data;
        const char* texto;
    } casos[] = {
        {{"--dtemp", "31.02.2026"}, "Data de envio \"31.02.2026\" inválida para a Carga de Envio Imediato."},
        {{"--dtemp", "2026-03-10"}, "Data de envio \"2026-03-10\" inválida para a Carga de Envio Imediato."},
        {{}, "Para Carga de Envio Imediato, necessário indicar a data de envio das licitações (DD.MM.AAAA)."},
        {{"--dtemp", ".."}, "Para Carga de Envio Imediato, necessário indicar a data de envio das licitações (DD.MM.AAAA)."},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(rodar(base + c.data), 3) << texto.toStdString();
        EXPECT_EQ(texto, QString::fromUtf8(c.texto) + QLatin1Char('\n'));
        EXPECT_EQ(ler("HASH_ARQUIVOS_XMLS.TXT"), hash) << c.texto;
        EXPECT_EQ(ler("PROCESSO_LICITATORIO.XML"), pacote) << c.texto;
        EXPECT_EQ(QDir(saida()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), antes) << c.texto;
    }
}

// A year that is no year, and a file the year's load does not offer (it would be
// answered as if written), are bad arguments: exit 3, the reason, no folder.
TEST_F(HeadlessRunTest, AYearThatIsNoYearAndAFileTheLoadDoesNotOfferAreRefusedBeforeAnythingIsWritten)
{
    struct
    {
        QStringList args;
        const char* texto;
    } casos[] = {
        {{"--ano", "abc", "--tipo", "CARGA MENSAL", "--mes", "03"},
         "Exercício inválido: abc (informe o ano com quatro algarismos, por exemplo 2026)."},
        {{"--ano", "20261", "--tipo", "CARGA MENSAL", "--mes", "03"},
         "Exercício inválido: 20261 (informe o ano com quatro algarismos, por exemplo 2026)."},
        {{"--ano", "2026", "--tipo", "CONTRATO E CONVENIO", "--mes", "03", "--arquivo", "CONTRATO", "--arquivo",
          "CAUCAO_CONTRATO"},
         "O arquivo CAUCAO_CONTRATO não é oferecido para a carga CONTRATO E CONVENIO no exercício 2026. Arquivos da "
         "carga: AGENCIA, CADASTRO_GERAL, CONTA_BANCARIA, CONTRATADO, CONTRATO, CONTRATO_ACOMPANHAMENTO, "
         "CONTRATO_APOSTILAMENTO, CONTRATO_DOTACAO, CONTRATO_EMPENHO, CONTRATO_FISCAL, CONVENIO, LEI, LEI_ALTERADA, "
         "PARALISACAO_RESCISAO_CONTRATO, PARTICIPANTE_CONVENIO, PUBLICACAO_CONTRATO, PUBLICACAO_CONVENIO, "
         "RESCISAO_CONVENIO."},
        {{"--ano", "2026", "--tipo", "CARGA ESPECIAL DO PPA", "--mes", "00", "--arquivo", "ORGAO"},
         "O arquivo ORGAO não é oferecido para a carga CARGA ESPECIAL DO PPA no exercício 2026. Arquivos da carga: "
         "DOCUMENTO_DIVERSO."},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(rodar(c.args + QStringList{"--entidade", "1", "--particao", "3", "--saida", saida()}), 3)
            << texto.toStdString();
        EXPECT_EQ(texto, QString::fromUtf8(c.texto) + QLatin1Char('\n'));
        EXPECT_FALSE(QDir(saida()).exists()) << c.texto;
    }
}

// One generation at a time on the database, whoever runs it: the second is
// refused at once and writes nothing; the first's marks stay.
TEST_F(HeadlessRunTest, ARunWhileAnotherHoldsTheDatabaseIsRefusedAndWritesNothing)
{
    fb::Attachment outra(db.params());
    TBaseGeracaoFb primeira(outra);
    primeira.TravarRodada();
    const int codigo = rodar({"--ano", "2026", "--tipo", "CARGA DE ENVIO IMEDIATO", "--entidade", "1", "--mes", "00",
                              "--saida", saida(), "--dtemp", "10.03.2026", "--particao", "3", "--todos"});
    EXPECT_EQ(codigo, 2) << texto.toStdString();
    EXPECT_TRUE(texto.startsWith(QStringLiteral("FALHA: Já existe uma geração de arquivos em andamento nesta base de "
                                                "dados (usuário SYSDBA, ")))
        << texto.toStdString();
    EXPECT_FALSE(QDir(saida()).exists());
    primeira.LiberarRodada();
    fb::Transaction tr(outra);
    EXPECT_EQ(tr.queryValue(QStringLiteral("SELECT COUNT(*) FROM CADLIC WHERE ENVIOTCE = 'S'")).toInt(), 0);
}

// A login that may read and write every table but not create one, on a database without the
// run lock: the run is refused with the message that names what an administrator runs, on the
// output's last line, and writes nothing.
TEST_F(HeadlessRunTest, ALoginThatMayNotCreateTheRunLockIsToldWhatToRunAndWritesNothing)
{
    {
        fb::Attachment dono(db.params());
        fb::runScript(dono, QStringLiteral("DROP TABLE ZOVEV_GERACAO_TRAVA; COMMIT;"));
        fbtest::ConcedeSoDados(dono);
    }
    const int codigo
        = rodar({"--usuario", fbtest::kLoginSoDados, "--ano", "2026", "--tipo", "CARGA DE ENVIO IMEDIATO", "--entidade", "1",
                 "--mes", "00", "--saida", saida(), "--dtemp", "10.03.2026", "--particao", "3", "--todos"});
    EXPECT_EQ(codigo, 2) << texto.toStdString();
    const QStringList linhas = texto.trimmed().split(QLatin1Char('\n'));
    EXPECT_TRUE(linhas.last().startsWith(
        QStringLiteral("FALHA: O usuário desta base de dados não tem permissão para criar ou alterar tabelas, e faltam nela "
                       "objetos próprios do ORVEK9: - a tabela ZOVEV_GERACAO_TRAVA, que deixa uma só geração de arquivos "
                       "por vez nesta base de dados: até lá, nenhuma geração é feita Peça ao administrador")))
        << texto.toStdString();
    EXPECT_TRUE(linhas.last().contains(QStringLiteral("esquema/910_programa_trava.sql"))) << texto.toStdString();
    EXPECT_TRUE(linhas.last().contains(QStringLiteral("ao usuário CONTADOR_DML na tabela ZOVEV_GERACAO_TRAVA")))
        << texto.toStdString();
    EXPECT_FALSE(QDir(saida()).exists());
    fb::Attachment att(db.params());
    fb::Transaction tr(att);
    EXPECT_EQ(tr.queryValue(QStringLiteral("SELECT COUNT(*) FROM CADLIC WHERE ENVIOTCE = 'S'")).toInt(), 0);
    EXPECT_TRUE(
        tr.queryValue(QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'ZOVEV_GERACAO_TRAVA'")).isNull());
}

// A login without the right to read the exercise's tables: the run stops at its first read,
// saying so in one line, with no line before it about partitions it could not read.
TEST_F(HeadlessRunTest, ALoginThatMayNotReadTheTablesIsToldSoAndNothingElse)
{
    const QStringList comum{"--usuario",  "SEM_LEITURA", "--ano", "2026", "--tipo",  "CARGA DE ENVIO IMEDIATO",
                            "--entidade", "1",           "--mes", "00",   "--dtemp", "10.03.2026",
                            "--todos"};
    const struct
    {
        const char* nome;
        QStringList extra;
    } casos[] = {{"with a partition", {"--particao", "3"}}, {"without a partition", {}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const int codigo = rodar(comum + c.extra + QStringList{"--saida", saida()});
        EXPECT_EQ(codigo, 2) << texto.toStdString();
        EXPECT_EQ(texto, QStringLiteral("FALHA: O usuário SEM_LEITURA não tem permissão para ler a tabela %1 desta base de "
                                        "dados. Peça ao administrador da base de dados que conceda a esse usuário os "
                                        "direitos de leitura e gravação (SELECT, INSERT, UPDATE e DELETE) nas tabelas do "
                                        "exercício e abra o programa novamente.\n")
                             .arg(c.extra.isEmpty() ? QStringLiteral("CADCLI") : QStringLiteral("VERSAO")));
        EXPECT_FALSE(QDir(saida()).exists());
    }
}

// The same login on a lock table an earlier version made, without the column that records every
// file a run vouches for: the run is refused with the statement that adds it, and writes nothing.
TEST_F(HeadlessRunTest, ALoginThatMayNotAddTheRunLocksNewColumnIsToldTheStatementAndWritesNothing)
{
    {
        fb::Attachment dono(db.params());
        fb::runScript(dono, QStringLiteral("DROP TABLE ZOVEV_GERACAO_TRAVA; COMMIT; "
                                           "CREATE TABLE ZOVEV_GERACAO_TRAVA (ID INTEGER NOT NULL PRIMARY KEY, "
                                           "USUARIO VARCHAR(63), MAQUINA VARCHAR(255), PROGRAMA VARCHAR(255), PID INTEGER, "
                                           "INICIO TIMESTAMP, TRANSACAO BIGINT, SELO_PASTA VARCHAR(2000) CHARACTER SET "
                                           "UTF8, SELO_HASH BLOB SUB_TYPE TEXT CHARACTER SET UTF8, SELO_LICITACOES BLOB "
                                           "SUB_TYPE TEXT CHARACTER SET UTF8); COMMIT; "
                                           "INSERT INTO ZOVEV_GERACAO_TRAVA (ID) VALUES (1); "
                                           "INSERT INTO ZOVEV_GERACAO_TRAVA (ID) VALUES (2); COMMIT;"));
        fbtest::ConcedeSoDados(dono);
    }
    const int codigo
        = rodar({"--usuario", fbtest::kLoginSoDados, "--ano", "2026", "--tipo", "CARGA DE ENVIO IMEDIATO", "--entidade", "1",
                 "--mes", "00", "--saida", saida(), "--dtemp", "10.03.2026", "--particao", "3", "--todos"});
    EXPECT_EQ(codigo, 2) << texto.toStdString();
    const QString ultima = texto.trimmed().split(QLatin1Char('\n')).last();
    EXPECT_TRUE(ultima.startsWith(
        QStringLiteral("FALHA: O usuário desta base de dados não tem permissão para criar ou alterar tabelas, e faltam nela "
                       "objetos próprios do ORVEK9: - colunas da tabela ZOVEV_GERACAO_TRAVA, criada por uma versão anterior "
                       "do programa (o comando que as acrescenta: ALTER TABLE ZOVEV_GERACAO_TRAVA ADD SELO_ARQUIVOS BLOB "
                       "SUB_TYPE TEXT CHARACTER SET UTF8): até lá, nenhuma geração é feita Peça ao administrador")))
        << texto.toStdString();
    EXPECT_FALSE(QDir(saida()).exists());
    fb::Attachment att(db.params());
    fb::Transaction tr(att);
    EXPECT_EQ(tr.queryValue(QStringLiteral("SELECT COUNT(*) FROM CADLIC WHERE ENVIOTCE = 'S'")).toInt(), 0);
}

// The demo exercise as scripts/demo-db.sh builds it (the shared schema and the
// demo rows the immediate-send load reads), with the schema's own bid locks.
class HeadlessDemoRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        fb::Attachment att(db.params());
        for (const char* nome : {"000_exercicio.sql", "100_estrutura_orcamento.sql", "110_deducoes_receita.sql",
                                 "200_licitacoes.sql", "220_licitacao_processo.sql", "222_licitacao_itens.sql"}) {
            QFile f(ORVEK_FONTE("/db/demo/exercicio/") + QString::fromLatin1(nome));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
            fb::runScript(att, QString::fromUtf8(f.readAll()).replace(QStringLiteral("@ANO@"), QStringLiteral("2026")),
                          QString::fromLatin1(nome));
        }
    }

    fbtest::TempDatabase db;
    QTemporaryDir pasta;
};

TEST_F(HeadlessDemoRunTest, ImmediateSendOfTheCityHallMarksItsBidWithoutDatabaseErrors)
{
    QString texto;
    QTextStream s(&texto);
    const QString log = pasta.filePath(QStringLiteral("log.json"));
    const int codigo = ExecutarGeracaoLinhaComando({"--banco", db.file(), "--ano", "2026", "--tipo",
                                                    "CARGA DE ENVIO IMEDIATO", "--entidade", "1", "--mes", "00", "--saida",
                                                    pasta.filePath(QStringLiteral("IMEDIATO")), "--log", log, "--dtemp",
                                                    "10.03.2026", "--particao", "1", "--todos"},
                                                   s);
    // the run finishes without errors: every file of the load has its writer (the
    // files written may warn, as the bid documents do without the court's tables)
    EXPECT_EQ(codigo, 0) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("FALHA"))) << texto.toStdString();
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonArray registros = QJsonDocument::fromJson(f.readAll()).array();
    ASSERT_FALSE(registros.isEmpty());
    for (const QJsonValue& r : registros)
        EXPECT_TRUE(r.toObject().value(QStringLiteral("erro")).toString() == QLatin1String("GERACAO.00001")
                    || r.toObject().value(QStringLiteral("tipo")).toString() == QLatin1String("A"))
            << QJsonDocument(r.toObject()).toJson().toStdString();

    // the bid of the send date is marked; the sent one and the unsent one stay as they were
    fb::Attachment att(db.params());
    fb::Transaction tr(att);
    const struct
    {
        int numlic;
        const char* enviotce;
    } licitacoes[] = {{1, "S"}, {2, "S"}, {3, ""}};
    for (const auto& l : licitacoes)
        EXPECT_EQ(tr.queryValue(QStringLiteral("SELECT ENVIOTCE FROM CADLIC WHERE NUMLIC = ?"), {l.numlic}).toStringOrEmpty(),
                  QString::fromLatin1(l.enviotce))
            << l.numlic;
    EXPECT_EQ(tr.queryValue(QStringLiteral("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME STARTING WITH "
                                           "'TBU_CADLIC' AND COALESCE(RDB$TRIGGER_INACTIVE, 0) = 0"))
                  .toInt(),
              4);
}

// With the demo's court folder the run reads the court's reference tables, as the
// form does with its general settings: none of the "table not loaded" warnings of a
// run without it is left.
TEST_F(HeadlessDemoRunTest, TheCourtFolderGivesTheRunItsReferenceTables)
{
    auto avisosDeTabela = [&](const QStringList& extra) {
        QString texto;
        QTextStream s(&texto);
        const QString saida = pasta.filePath(QStringLiteral("IMEDIATO%1").arg(extra.size()));
        const QString log = saida + QStringLiteral(".json");
        const int codigo = ExecutarGeracaoLinhaComando(
            QStringList{"--banco", db.file(), "--ano", "2026", "--tipo", "CARGA DE ENVIO IMEDIATO", "--entidade", "1",
                        "--mes", "00", "--saida", saida, "--log", log, "--dtemp", "10.03.2026", "--particao", "1", "--todos"}
                + extra,
            s);
        // 0 or 1: this fixture holds only the bids, so a file may report what it lacks
        EXPECT_LE(codigo, 1) << texto.toStdString();
        QFile f(log);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        int avisos = 0;
        for (const QJsonValue& r : QJsonDocument::fromJson(f.readAll()).array())
            if (r.toObject().value(QStringLiteral("problema")).toString().startsWith(QStringLiteral("Falha ao carregar")))
                ++avisos;
        return avisos;
    };
    EXPECT_GT(avisosDeTabela({}), 0);
    EXPECT_EQ(avisosDeTabela({"--aplic", ORVEK_FONTE("/db/demo/aplic")}), 0);
}

// The headless tool asks nothing: a second immediate send of the same date into the folder
// of the first, vouched for by its hash file, says the packet is there and writes nothing
// (the bids are sent, their files would be empty); the folder byte for byte as it was.
TEST_F(HeadlessDemoRunTest, ASecondImmediateSendOfTheSameDateLeavesTheCompletePacketAsItIs)
{
    const QString saida = pasta.filePath(QStringLiteral("IMEDIATO"));
    auto rodar = [&](QString& texto) {
        QTextStream s(&texto);
        return ExecutarGeracaoLinhaComando({"--banco", db.file(), "--ano", "2026", "--tipo", "CARGA DE ENVIO IMEDIATO",
                                            "--entidade", "1", "--mes", "00", "--saida", saida, "--dtemp", "10.03.2026",
                                            "--particao", "1", "--todos", "--opcao", "GerarAssinatura=S"},
                                           s);
    };
    auto bytes = [&saida] {
        QStringList r;
        for (const QFileInfo& i : QDir(saida).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
            QFile f(i.filePath());
            r << i.fileName() + QLatin1Char('=')
                     + QString::fromLatin1(f.open(QIODevice::ReadOnly) ? f.readAll().toHex() : "?");
        }
        return r;
    };
    QString primeira;
    EXPECT_LE(rodar(primeira), 1) << primeira.toStdString();
    const QStringList antes = bytes();
    {
        // The folder is exactly the packet the database recorded for it.
        fb::Attachment att(db.params());
        TBaseGeracaoFb base(att);
        const std::optional<TPacoteRegistrado> pacote = base.PacoteDaPasta(
            saida + QLatin1Char('/'), QStringLiteral("CARGA DE ENVIO IMEDIATO|1|00|2026|10.03.2026|AND P.DB = 1"));
        ASSERT_TRUE(pacote.has_value()) << primeira.toStdString();
        ASSERT_EQ(DiferencasDoPacote(saida + QLatin1Char('/'), *pacote), QStringList()) << primeira.toStdString();
    }
    ASSERT_TRUE(antes.filter(QStringLiteral("PROCESSO_LICITATORIO.XML=")).size() == 1) << primeira.toStdString();
    QString segunda;
    EXPECT_EQ(rodar(segunda), 0) << segunda.toStdString();
    EXPECT_TRUE(segunda.contains(QStringLiteral("A\tGERACAO.00007\t"))) << segunda.toStdString();
    EXPECT_TRUE(segunda.endsWith(QStringLiteral("Advertências: 1 advertência(s).\n"))) << segunda.toStdString();
    EXPECT_EQ(bytes(), antes) << "nothing written over the complete send";

    // The folder changed by hand, one way at a time: the send of that date again is never told
    // sendable; it fails naming what differs and writes nothing, the bids' marks as they were.
    const QString pdf = QDir(saida).entryList({QStringLiteral("*.PDF")}, QDir::Files, QDir::Name).value(0);
    ASSERT_FALSE(pdf.isEmpty()) << antes.join(u' ').toStdString();
    QHash<QString, QByteArray> pacote;
    for (const QFileInfo& i : QDir(saida).entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile f(i.filePath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        pacote.insert(i.fileName(), f.readAll());
    }
    auto marcadas = [this] {
        fb::Attachment att(db.params());
        fb::Transaction tr(att);
        return tr.queryValue(QStringLiteral("SELECT COUNT(*) FROM CADLIC WHERE ENVIOTCE = 'S'")).toInt64();
    };
    const qint64 marcadasAntes = marcadas();
    const QString comoRefazer = QStringLiteral("Para gerá-las de novo, indique \"N\" na coluna \"Processada\" das "
                                               "licitações dessa data (botão \"Licitações\") e inicie a geração "
                                               "novamente.");
    const QString foraDoPacote = QStringLiteral("Retire da pasta os arquivos que não fazem parte do pacote: ela fica então "
                                                "com o pacote completo dessa data.");
    const struct
    {
        const char* nome;
        QString arquivo;
        int acao; // 0 removed, 1 a byte appended, 2 created
        QString diferenca;
        QString conselho;
    } casos[] = {
        {"PDF deleted", pdf, 0, pdf + QStringLiteral(" não está na pasta"), comoRefazer},
        {"PDF changed", pdf, 1, pdf + QStringLiteral(" foi alterado"), comoRefazer},
        {"XML added", QStringLiteral("LEI.XML"), 2, QStringLiteral("LEI.XML não faz parte do pacote"), foraDoPacote},
        {"PDF added", QStringLiteral("OUTRO.PDF"), 2, QStringLiteral("OUTRO.PDF não faz parte do pacote"), foraDoPacote},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString alvo = saida + QLatin1Char('/') + c.arquivo;
        if (c.acao == 0) {
            ASSERT_TRUE(QFile::remove(alvo));
        } else {
            QFile f(alvo);
            ASSERT_TRUE(f.open(QIODevice::Append));
            f.write("x");
        }
        const QStringList mexida = bytes();
        QString texto;
        EXPECT_EQ(rodar(texto), 2) << texto.toStdString();
        EXPECT_TRUE(texto.endsWith(
            QStringLiteral("FALHA: As licitações da data de envio 10.03.2026 já estão marcadas como enviadas ao TCE, e a "
                           "pasta %1 não guarda exatamente o pacote dessa data validado pelo arquivo "
                           "HASH_ARQUIVOS_XMLS.TXT (%2): ela não pode ser enviada assim, e nada foi gerado. %3\n")
                .arg(QDir::toNativeSeparators(saida + QLatin1Char('/')), c.diferenca, c.conselho)))
            << texto.toStdString();
        EXPECT_FALSE(texto.contains(QStringLiteral("pode ser enviado ao TCE"))) << texto.toStdString();
        EXPECT_EQ(bytes(), mexida) << "nothing written";
        EXPECT_EQ(marcadas(), marcadasAntes);
        // The folder as the send left it again, for the next case.
        QFile::remove(alvo);
        if (pacote.contains(c.arquivo)) {
            ASSERT_TRUE(gravacao::GravarArquivo(alvo, pacote.value(c.arquivo)));
        }
        ASSERT_EQ(bytes(), antes);
    }
}

// Every entry of a folder, hidden ones included (a temporary file left behind shows).
QStringList conteudo(const QString& pasta)
{
    return QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Runs into a folder of a full file system: what cannot be written fails the
// run, is listed with its error and leaves no file behind.
class HeadlessFullDiskTest : public HeadlessDemoRunTest
{
protected:
    void SetUp() override
    {
        HeadlessDemoRunTest::SetUp();
        if (!cheia.disponivel())
            ORVEK_FALTA_NO_AMBIENTE(std::string("sem tmpfs cheio para esta prova: ") + cheia.motivo().toStdString());
        saida = cheia.path() + QStringLiteral("/PLANEJAMENTO");
        ASSERT_TRUE(QDir().mkpath(saida));
    }

    int rodar(const QStringList& extra, const QString& tipo = QStringLiteral("PEÇAS DE PLANEJAMENTO"))
    {
        texto.clear();
        QTextStream s(&texto);
        QStringList args
            = {"--banco", db.file(), "--ano", "2026", "--tipo", tipo, "--entidade", "1", "--mes", "00", "--particao", "1"};
        return ExecutarGeracaoLinhaComando(args + extra, s);
    }

    static QString semEspaco(const QString& caminho)
    {
        return QStringLiteral("Não foi possível gravar o arquivo ") + caminho + QStringLiteral(": No space left on device");
    }

    fbtest::PastaCheia cheia;
    QString saida;
    QString texto;
};

TEST_F(HeadlessFullDiskTest, APacketThatCannotBeWrittenFailsTheRunAndIsListedWithItsError)
{
    ASSERT_TRUE(cheia.Encher());
    const QString log = pasta.filePath(QStringLiteral("log.json"));
    const int codigo = rodar(
        {"--saida", saida, "--log", log, "--opcao", "GerarAssinatura=S", "--arquivo", "ORGAO", "--arquivo", "PROGRAMA"});
    const QString erro = semEspaco(saida + QStringLiteral("/ORGAO.XML"));
    EXPECT_EQ(codigo, 2) << texto.toStdString();
    const QStringList linhas = texto.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(linhas.isEmpty());
    // the file's row carries the error; the run stops there and says so
    const QStringList orgao = linhas.filter(QRegularExpression(QStringLiteral("^ORGAO\\.XML\t")));
    ASSERT_EQ(orgao.size(), 1) << texto.toStdString();
    EXPECT_TRUE(orgao.first().endsWith(QLatin1Char('\t') + erro)) << orgao.first().toStdString();
    EXPECT_EQ(linhas.last(), QStringLiteral("FALHA: ") + erro);
    EXPECT_FALSE(linhas.contains(QStringLiteral("OK"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("PROGRAMA.XML")));
    // no packet, no hash file, no temporary file
    EXPECT_TRUE(conteudo(saida).isEmpty()) << conteudo(saida).join(u' ').toStdString();
    EXPECT_TRUE(QFile::exists(log)) << "the log goes where there is room";
}

TEST_F(HeadlessFullDiskTest, AHashFileThatCannotBeWrittenFailsTheRun)
{
    // room for one small file: the packet fits, its hash file does not
    ASSERT_TRUE(cheia.Encher(1));
    const int codigo = rodar({"--saida", saida, "--opcao", "GerarAssinatura=S", "--arquivo", "ORGAO"});
    EXPECT_EQ(codigo, 2) << texto.toStdString();
    const QStringList linhas = texto.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_EQ(linhas.last(), QStringLiteral("FALHA: ") + semEspaco(saida + QStringLiteral("/HASH_ARQUIVOS_XMLS.TXT")));
    EXPECT_FALSE(linhas.contains(QStringLiteral("OK"))) << texto.toStdString();
    // The packet had been put in place and went again with the failure: the folder as the run found it.
    EXPECT_TRUE(conteudo(saida).isEmpty()) << conteudo(saida).join(u' ').toStdString();
}

TEST_F(HeadlessFullDiskTest, AnImmediateSendWhoseHashFileFailsLeavesItsBidUnsent)
{
    ASSERT_TRUE(cheia.Encher(1));
    const int codigo = rodar({"--saida", saida, "--dtemp", "10.03.2026", "--opcao", "GerarAssinatura=S", "--arquivo", "ORGAO"},
                             QStringLiteral("CARGA DE ENVIO IMEDIATO"));
    EXPECT_EQ(codigo, 2) << texto.toStdString();
    EXPECT_TRUE(texto.trimmed().endsWith(semEspaco(saida + QStringLiteral("/HASH_ARQUIVOS_XMLS.TXT")))) << texto.toStdString();
    // the bid of the send date (2) keeps its unsent state: the submission is not complete
    fb::Attachment att(db.params());
    fb::Transaction tr(att);
    EXPECT_EQ(tr.queryValue(QStringLiteral("SELECT ENVIOTCE FROM CADLIC WHERE NUMLIC = 2")).toStringOrEmpty(), QString());
}

// The run's outcome is its own: an immediate send that wrote its packet, vouched for it and
// marked its bid ends as it ended, its exit code and last line unchanged, the log or the queries'
// file that could not be written said just above that line.
TEST_F(HeadlessFullDiskTest, ARunLogOrQueriesFileThatCannotBeWrittenIsAWarningBesideTheRunsOutcome)
{
    const struct
    {
        const char* opcao;
        const char* aviso;
    } casos[] = {
        {"--log", "AVISO: o registro da geração (--log) não foi gravado, e a geração terminou como diz a linha seguinte: "},
        {"--consultas", "AVISO: as consultas da geração (--consultas) não foram gravadas, e a geração terminou como diz "
                        "a linha seguinte: "},
    };
    ASSERT_TRUE(cheia.Encher());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.opcao);
        const QString arquivo = cheia.path() + QStringLiteral("/arquivo.dados");
        const QString envio
            = pasta.filePath(QStringLiteral("IMEDIATO_%1").arg(QString::fromLatin1(c.opcao).mid(2))) + QLatin1Char('/');
        // each case on a database whose bid of the date is still to be sent
        {
            fb::Attachment limpa(db.params());
            fb::Transaction tr(limpa);
            tr.execute(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = NULL WHERE NUMLIC = 2"));
            tr.commit();
        }
        const int codigo = rodar({"--saida", envio, QString::fromLatin1(c.opcao), arquivo, "--dtemp", "10.03.2026",
                                  "--opcao", "GerarAssinatura=S", "--arquivo", "ORGAO"},
                                 QStringLiteral("CARGA DE ENVIO IMEDIATO"));
        EXPECT_EQ(codigo, 0) << texto.toStdString();
        const QStringList linhas = texto.split(u'\n', Qt::SkipEmptyParts);
        ASSERT_GE(linhas.size(), 2) << texto.toStdString();
        EXPECT_EQ(linhas.last(), QStringLiteral("OK"));
        EXPECT_EQ(linhas.at(linhas.size() - 2), QString::fromUtf8(c.aviso) + semEspaco(arquivo));
        EXPECT_FALSE(QFile::exists(arquivo));
        EXPECT_EQ(conteudo(cheia.path()), QStringList{QStringLiteral("PLANEJAMENTO")});
        // The packet in place, exactly as the database recorded it, and the bid of the date marked sent.
        EXPECT_EQ(QDir(envio).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                  (QStringList{QStringLiteral("HASH_ARQUIVOS_XMLS.TXT"), QStringLiteral("ORGAO.XML")}));
        fb::Attachment att(db.params());
        TBaseGeracaoFb base(att);
        const std::optional<TPacoteRegistrado> pacote
            = base.PacoteDaPasta(envio, QStringLiteral("CARGA DE ENVIO IMEDIATO|1|00|2026|10.03.2026|AND P.DB = 1"));
        ASSERT_TRUE(pacote.has_value());
        EXPECT_EQ(DiferencasDoPacote(envio, *pacote), QStringList());
        fb::Transaction tr(att);
        EXPECT_EQ(tr.queryValue(QStringLiteral("SELECT ENVIOTCE FROM CADLIC WHERE NUMLIC = 2")).toStringOrEmpty(),
                  QStringLiteral("S"));
    }
}

// A server that goes away in the middle of a run, met by a file's read (whole or row by row)
// or write: the run ends, and the user reads what happened in the program's Portuguese alone
// (the engine's words go to the log).
TEST(RunFailureText, AServerLostMidRunIsToldInPortugueseOnly)
{
    const struct
    {
        const char* nome;
        std::function<void(IBaseGeracao&)> uso;
    } casos[] = {
        {"read", [](IBaseGeracao& b) { b.Consultar(QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA")); }},
        {"rows",
         [](IBaseGeracao& b) {
             QList<QVariant> linha;
             b.Percorrer(QStringLiteral("SELECT EMPRESA FROM TABEMPRESA"))->Proxima(linha);
         }},
        {"write", [](IBaseGeracao& b) { b.Executar(QStringLiteral("UPDATE TABEMPRESA SET NOME = NOME")); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        fbtest::TempDatabase db(fbtest::Path::Server);
        QTemporaryDir pasta;
        {
            fb::Attachment att(db.params());
            fb::Transaction tr(att);
            tr.execute(QStringLiteral("INSERT INTO CADCLI (DB, MEXER, ZOVEV_CONTRATO) VALUES (3, '2026', 'N')"));
            tr.commit();
        }
        const int ano = 9997;
        fb::Attachment att(db.params());
        TBaseGeracaoFb base(att);
        TPoliticaAno politica;
        politica.ano = ano;
        TTabelaDespacho despacho;
        despacho.insert(TiposCarga::CargaMensal, {TItemDespacho{QStringLiteral("ORGAO"), false}});
        TRegistroEscritores registro;
        // The file's step finds the server gone.
        bool parar = true;
        registro.Registrar(QStringLiteral("ORGAO"), [&c, &parar](TServicosEscrita& m) {
            if (parar)
                fbtest::TestServer::instance().stop();
            c.uso(m.Base());
            // A file that finds nothing to write, once the read or write went through.
            TDescricaoArquivo d;
            d.tag = QStringLiteral("ORGAO");
            d.antes = [](const TContextoRodada&, TContextoArquivo&, TServicosEscrita&, DataPacket&) {
                return TSeguimentoArquivo::SemLugar;
            };
            return d;
        });
        TGravadorProgresso progresso;
        TLogGeracao log;
        TListaHash hash;
        TAmbienteGeracao ambiente;
        rodadateste::LigarAmbiente(ambiente, base, progresso, log, hash, registro);
        TOpcoesGeracao o
            = rodadateste::OpcoesDaRodada(TiposCarga::CargaMensal, QDir(pasta.path()).absolutePath() + QLatin1Char('/'),
                                          QStringLiteral("31"), QStringLiteral("03"));
        o.SetFlag(QStringLiteral("Mes-ORGAO"), true);
        TDmArqs modulo(politica, despacho, ambiente);
        QString texto;
        try {
            modulo.Gera_Arquivos(o);
            ADD_FAILURE() << "the run must fail";
        } catch (const std::exception& e) {
            texto = PartidaGeracao::TextoFalhaGeracao(e);
        }
        EXPECT_EQ(texto, QStringLiteral("A conexão com o banco de dados foi perdida.\r\rVerifique a rede e o servidor e "
                                        "tente novamente."));
        EXPECT_FALSE(modulo.PastaProntaParaEnvio());

        // The server back at its address: the next run on the same connection reconnects by itself.
        fbtest::TestServer::startAgain();
        parar = false;
        TDmArqs seguinte(politica, despacho, ambiente);
        EXPECT_NO_THROW(seguinte.Gera_Arquivos(o));
        EXPECT_EQ(seguinte.GetQuantidadeErrosGeral(), 0);
    }
}

// The headless run says it the same way, on its one result line.
TEST(HeadlessRun, AServerThatIsGoneFailsTheRunInPortuguese)
{
    fbtest::TempDatabase db(fbtest::Path::Server);
    QTemporaryDir pasta;
    const fb::ConnectParams p = db.params();
    fbtest::TestServer::instance().stop();
    QString texto;
    QTextStream s(&texto);
    const int codigo
        = ExecutarGeracaoLinhaComando({"--banco", p.database, "--usuario", p.user, "--ano", "2026", "--tipo", "CARGA MENSAL",
                                       "--entidade", "1", "--mes", "03", "--saida", pasta.filePath(QStringLiteral("saida"))},
                                      s);
    EXPECT_EQ(codigo, 2);
    EXPECT_EQ(texto, QStringLiteral("FALHA: A conexão com o banco de dados foi perdida. Verifique a rede e o servidor e "
                                    "tente novamente.\n"));
    EXPECT_FALSE(QDir(pasta.filePath(QStringLiteral("saida"))).exists());
}

TEST(HeadlessRun, AMissingDatabaseFailsTheRun)
{
    QTemporaryDir pasta;
    QString texto;
    QTextStream s(&texto);
    const int codigo = ExecutarGeracaoLinhaComando({"--banco", pasta.filePath(QStringLiteral("NAO_EXISTE.FDB")), "--ano",
                                                    "2026", "--tipo", "CARGA MENSAL", "--entidade", "1", "--mes", "03",
                                                    "--saida", pasta.filePath(QStringLiteral("saida"))},
                                                   s);
    EXPECT_EQ(codigo, 2);
    EXPECT_TRUE(texto.contains(QStringLiteral("FALHA: "))) << texto.toStdString();
}

} // namespace

} // namespace teste_geracaolinhacomando
