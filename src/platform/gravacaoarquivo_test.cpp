// Whole-file writes that are complete or leave the target as it was, with the
// failures made real: a file-size limit in a child process and a full tmpfs.
#include "platform/gravacaoarquivo.h"
#include "support/ambienteteste.h"
#include "support/pastacheiateste.h"
#include "support/processofilhoteste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_gravacaoarquivo {

using gravacao::ArquivoAtomico;
using gravacao::GravarArquivo;
using gravacao::LoteGravacao;

namespace {

QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void criar(const QString& caminho, const QByteArray& dados)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(dados), dados.size());
}

// A run's folder with the ORGAO.XML and LEI.XML of an earlier run, the files a batch replaces.
struct PastaAnterior
{
    QTemporaryDir dir;
    const QString orgao = dir.filePath(QStringLiteral("ORGAO.XML"));
    const QString lei = dir.filePath(QStringLiteral("LEI.XML"));
    void criarAnteriores() const
    {
        criar(orgao, "<ORGAO antigo/>");
        criar(lei, "<LEI antiga/>");
    }
};

// Every entry of the folder, hidden ones included: a temporary file left
// behind would show here.
QStringList conteudo(const QString& pasta)
{
    return QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QString mensagem(const QString& caminho, const char* motivo)
{
    return QStringLiteral("Não foi possível gravar o arquivo ") + caminho + QStringLiteral(": ")
           + QString::fromLocal8Bit(motivo);
}

QByteArray padrao(qsizetype tamanho, char semente)
{
    QByteArray b(tamanho, Qt::Uninitialized);
    for (qsizetype i = 0; i < tamanho; ++i)
        b[i] = char(semente + i % 23);
    return b;
}

TEST(GravarArquivo, WritesANewFileAndReplacesAnOldOneExactly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString alvo = dir.filePath(QStringLiteral("ORGAO.XML"));
    const QByteArray casos[]
        = {QByteArray("<primeiro/>"), padrao(3 * 1024 * 1024 + 7, 'a'), QByteArray(), QByteArray("\xEF\xBB\xBFçã\r\n", 9)};
    for (const QByteArray& dados : casos) {
        QString erro = QStringLiteral("intocado");
        ASSERT_TRUE(GravarArquivo(alvo, dados, &erro)) << erro.toStdString();
        EXPECT_EQ(erro, QStringLiteral("intocado")) << "no message on success";
        EXPECT_EQ(ler(alvo), dados);
        EXPECT_EQ(conteudo(dir.path()), QStringList{QStringLiteral("ORGAO.XML")});
    }
}

TEST(GravarArquivo, KeepsTheTargetsPermissionsAndItsLink)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString real = dir.filePath(QStringLiteral("ZEVA.INI"));
    criar(real, "antigo");
    const QFileDevice::Permissions somenteDono
        = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    ASSERT_TRUE(QFile::setPermissions(real, somenteDono));
    const QString link = dir.filePath(QStringLiteral("LINK.INI"));
    const QString linkDoLink = dir.filePath(QStringLiteral("LINK2.INI"));
    ASSERT_TRUE(QFile::link(real, link));
    ASSERT_TRUE(QFile::link(link, linkDoLink));

    ASSERT_TRUE(GravarArquivo(linkDoLink, "novo"));
    EXPECT_TRUE(QFileInfo(link).isSymLink()) << "the links must stay links";
    EXPECT_TRUE(QFileInfo(linkDoLink).isSymLink());
    EXPECT_EQ(ler(real), QByteArray("novo"));
    EXPECT_EQ(QFile::permissions(real), somenteDono);
    EXPECT_EQ(conteudo(dir.path()),
              (QStringList{QStringLiteral("LINK.INI"), QStringLiteral("LINK2.INI"), QStringLiteral("ZEVA.INI")}));
}

TEST(GravarArquivo, RefusesWhatCannotBeAFileWithAClearMessage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("PASTA")));
    const struct
    {
        QString caminho;
        QString esperado;
    } casos[] = {
        {dir.filePath(QStringLiteral("NAO_HA/A.XML")),
         QStringLiteral("Não foi possível gravar o arquivo %1: a pasta %2 não existe")
             .arg(dir.filePath(QStringLiteral("NAO_HA/A.XML")), dir.filePath(QStringLiteral("NAO_HA")))},
        {dir.filePath(QStringLiteral("PASTA")),
         QStringLiteral("Não foi possível gravar o arquivo %1: já existe uma pasta com esse nome")
             .arg(dir.filePath(QStringLiteral("PASTA")))},
        {QString(), QStringLiteral("Não foi possível gravar o arquivo : o nome do arquivo está vazio")},
    };
    for (const auto& c : casos) {
        QString erro;
        EXPECT_FALSE(GravarArquivo(c.caminho, "x", &erro));
        EXPECT_EQ(erro, c.esperado);
    }
    EXPECT_EQ(conteudo(dir.path()), QStringList{QStringLiteral("PASTA")});
    EXPECT_TRUE(conteudo(dir.filePath(QStringLiteral("PASTA"))).isEmpty());
}

TEST(GravarArquivo, AStreamThatIsNotConcludedLeavesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString alvo = dir.filePath(QStringLiteral("COPIA.PDF"));
    criar(alvo, "anterior");
    {
        ArquivoAtomico a(alvo);
        ASSERT_TRUE(a.Abrir());
        ASSERT_TRUE(a.Escrever("parte 1 "));
        ASSERT_TRUE(a.Escrever("parte 2"));
        EXPECT_EQ(ler(alvo), QByteArray("anterior")) << "the target changes only at the end";
    } // abandoned
    EXPECT_EQ(ler(alvo), QByteArray("anterior"));
    EXPECT_EQ(conteudo(dir.path()), QStringList{QStringLiteral("COPIA.PDF")});

    ArquivoAtomico b(alvo);
    ASSERT_TRUE(b.Abrir());
    ASSERT_TRUE(b.Escrever("parte 1 ") && b.Escrever("parte 2"));
    ASSERT_TRUE(b.Concluir());
    EXPECT_EQ(ler(alvo), QByteArray("parte 1 parte 2"));
    EXPECT_EQ(conteudo(dir.path()), QStringList{QStringLiteral("COPIA.PDF")});
}

// A file-size limit (SIGXFSZ ignored, so writes past it fail with EFBIG) in a
// child process: a write stopped at the limit must not reach the target.
struct CasoLimite
{
    const char* nome;
    qsizetype tamanho; // bytes to write; the limit is 64 KiB
    bool alvoExiste;
    bool emPartes;
};

class GravarArquivoComLimite : public ::testing::TestWithParam<CasoLimite>
{};

TEST_P(GravarArquivoComLimite, FailsWithTheSystemsReasonAndLeavesTheTargetAsItWas)
{
    const CasoLimite& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString alvo = dir.filePath(QStringLiteral("PROGRAMA.XML"));
    const QByteArray antigo = "<antigo completo/>";
    if (c.alvoExiste)
        criar(alvo, antigo);
    const QByteArray dados = padrao(c.tamanho, 'k');

    const fbtest::ResultadoFilho r = fbtest::RodarEmFilho([&]() -> QByteArray {
        const rlimit limite{64 * 1024, 64 * 1024};
        if (::setrlimit(RLIMIT_FSIZE, &limite) != 0)
            return QByteArray("setrlimit falhou");
        std::signal(SIGXFSZ, SIG_IGN);
        QString erro;
        bool ok = false;
        if (c.emPartes) {
            ArquivoAtomico a(alvo);
            ok = a.Abrir(&erro);
            for (qsizetype i = 0; ok && i < dados.size(); i += 10000)
                ok = a.Escrever(dados.mid(i, 10000), &erro);
            ok = ok && a.Concluir(&erro);
        } else {
            ok = GravarArquivo(alvo, dados, &erro);
        }
        return (ok ? QByteArray("OK") : QByteArray("FALHOU")) + '\n' + erro.toUtf8();
    });
    ASSERT_TRUE(r.iniciado);
    ASSERT_EQ(r.codigo, 0) << "signal " << r.sinal;
    EXPECT_EQ(QString::fromUtf8(r.saida), QStringLiteral("FALHOU\n") + mensagem(alvo, std::strerror(EFBIG)));
    if (c.alvoExiste) {
        EXPECT_EQ(ler(alvo), antigo);
        EXPECT_EQ(conteudo(dir.path()), QStringList{QStringLiteral("PROGRAMA.XML")});
    } else {
        EXPECT_TRUE(conteudo(dir.path()).isEmpty()) << conteudo(dir.path()).join(u' ').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, GravarArquivoComLimite,
                         ::testing::Values(CasoLimite{"UmByteAlem", 64 * 1024 + 1, true, false},
                                           CasoLimite{"MuitoAlem", 5 * 1024 * 1024, true, false},
                                           CasoLimite{"ArquivoNovo", 200 * 1024, false, false},
                                           CasoLimite{"EmPartes", 200 * 1024, true, true}),
                         [](const ::testing::TestParamInfo<CasoLimite>& i) { return std::string(i.param.nome); });

TEST(GravarArquivo, UpToTheLimitIsWrittenWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString alvo = dir.filePath(QStringLiteral("PROGRAMA.XML"));
    const QByteArray dados = padrao(64 * 1024, 'z');
    const fbtest::ResultadoFilho r = fbtest::RodarEmFilho([&]() -> QByteArray {
        const rlimit limite{64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limite);
        std::signal(SIGXFSZ, SIG_IGN);
        QString erro;
        return GravarArquivo(alvo, dados, &erro) ? QByteArray("OK") : erro.toUtf8();
    });
    ASSERT_TRUE(r.iniciado);
    EXPECT_EQ(r.saida, QByteArray("OK"));
    EXPECT_EQ(ler(alvo), dados);
}

TEST(GravarArquivo, AFullFileSystemKeepsTheOldFileAndLeavesNoTemporary)
{
    fbtest::PastaCheia cheia;
    if (!cheia.disponivel())
        ORVEK_FALTA_NO_AMBIENTE(std::string("sem tmpfs cheio: ") + cheia.motivo().toStdString());
    const QString velho = cheia.path() + QStringLiteral("/ORGAO.XML");
    const QString novo = cheia.path() + QStringLiteral("/PROGRAMA.XML");
    const QByteArray antigo = "<ORGAO antigo/>";
    criar(velho, antigo);
    ASSERT_TRUE(cheia.Encher());

    const struct
    {
        QString caminho;
        qsizetype tamanho;
        bool emPartes;
    } casos[] = {{velho, 8 * 1024, false}, {velho, 1, false}, {novo, 100 * 1024, false}, {velho, 50 * 1024, true}};
    for (const auto& c : casos) {
        QString erro;
        bool ok = false;
        const QByteArray dados = padrao(c.tamanho, 'f');
        if (c.emPartes) {
            ArquivoAtomico a(c.caminho);
            ok = a.Abrir(&erro);
            for (qsizetype i = 0; ok && i < dados.size(); i += 4096)
                ok = a.Escrever(dados.mid(i, 4096), &erro);
            ok = ok && a.Concluir(&erro);
        } else {
            ok = GravarArquivo(c.caminho, dados, &erro);
        }
        EXPECT_FALSE(ok) << c.tamanho;
        EXPECT_EQ(erro, mensagem(c.caminho, std::strerror(ENOSPC)));
        EXPECT_EQ(ler(velho), antigo);
        EXPECT_EQ(conteudo(cheia.path()), QStringList{QStringLiteral("ORGAO.XML")});
    }
}

// A run's files in one batch: nothing changes under a target's name until the
// batch is published, the pending content is read at its temporary file, a second
// write or a removal of the same target replaces the first, and a batch never
// published leaves the folder as it found it.
TEST(LoteGravacao, TargetsChangeOnlyWhenPublishedAndPendingFilesReadAtTheirTemporary)
{
    const PastaAnterior pasta;
    ASSERT_TRUE(pasta.dir.isValid());
    const QString programa = pasta.dir.filePath(QStringLiteral("PROGRAMA.XML"));
    ASSERT_NO_FATAL_FAILURE(pasta.criarAnteriores());
    {
        LoteGravacao lote;
        ASSERT_TRUE(lote.Gravar(pasta.orgao, "<ORGAO novo/>"));
        ASSERT_TRUE(lote.Gravar(programa, "<PROGRAMA primeiro/>"));
        ASSERT_TRUE(lote.Gravar(programa, "<PROGRAMA segundo/>"));
        EXPECT_EQ(lote.Quantidade(), 2);
        EXPECT_EQ(ler(pasta.orgao), QByteArray("<ORGAO antigo/>"));
        EXPECT_FALSE(QFileInfo::exists(programa));
        EXPECT_EQ(ler(lote.Atual(programa)), QByteArray("<PROGRAMA segundo/>"));
        EXPECT_EQ(lote.Atual(pasta.lei), pasta.lei);
        EXPECT_EQ(lote.PendenteSemCaixa(pasta.dir.path(), QStringLiteral("programa.xml")), programa);
        // The run's folder as the run names it, with its closing separator.
        EXPECT_EQ(lote.PendenteSemCaixa(pasta.dir.path() + QLatin1Char('/'), QStringLiteral("Programa.Xml")), programa);
        EXPECT_TRUE(lote.PendenteSemCaixa(pasta.dir.path(), QStringLiteral("lei.xml")).isEmpty());
        // Dropped before it was published: not written, the old file gone.
        ASSERT_TRUE(lote.Gravar(pasta.lei, "<LEI nova/>"));
        EXPECT_TRUE(lote.Remover(pasta.lei));
        EXPECT_FALSE(lote.Pendente(pasta.lei));
        EXPECT_FALSE(QFileInfo::exists(pasta.lei));
        // Two temporary files beside the old one.
        EXPECT_EQ(conteudo(pasta.dir.path()).size(), 3) << conteudo(pasta.dir.path()).join(u' ').toStdString();
    }
    // Never published: the old file as it was, no temporary left.
    EXPECT_EQ(conteudo(pasta.dir.path()), QStringList{QStringLiteral("ORGAO.XML")});
    EXPECT_EQ(ler(pasta.orgao), QByteArray("<ORGAO antigo/>"));

    LoteGravacao lote;
    ASSERT_TRUE(lote.Gravar(pasta.orgao, "<ORGAO novo/>"));
    ASSERT_TRUE(lote.Gravar(programa, "<PROGRAMA/>"));
    QString erro;
    ASSERT_TRUE(lote.Publicar(&erro)) << erro.toStdString();
    EXPECT_EQ(lote.Quantidade(), 0);
    EXPECT_EQ(ler(pasta.orgao), QByteArray("<ORGAO novo/>"));
    EXPECT_EQ(ler(programa), QByteArray("<PROGRAMA/>"));
    EXPECT_EQ(conteudo(pasta.dir.path()), (QStringList{QStringLiteral("ORGAO.XML"), QStringLiteral("PROGRAMA.XML")}));
}

// A process killed before its batch is published leaves the old files whole and
// only temporary files beside them, which the next writer of the folder removes.
// A pending file found by its folder and its name in any case: the first written of
// the names alike, the next once that one is dropped or rewritten, none once published;
// a name of another folder or with a folder of its own is not one of them.
TEST(LoteGravacao, APendingFileIsFoundByNameWithoutRegardToCase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    const QString maiusculas = QDir(dir.path()).filePath(QStringLiteral("ATA.PDF"));
    const QString minusculas = QDir(dir.path()).filePath(QStringLiteral("ata.pdf"));
    const QString naSubpasta = QDir(dir.path()).filePath(QStringLiteral("sub/ata.pdf"));
    LoteGravacao lote;
    ASSERT_TRUE(lote.Gravar(naSubpasta, "sub"));
    EXPECT_TRUE(lote.PendenteSemCaixa(dir.path(), QStringLiteral("Ata.Pdf")).isEmpty());
    EXPECT_TRUE(lote.PendenteSemCaixa(dir.path(), QStringLiteral("sub/ata.pdf")).isEmpty());
    ASSERT_TRUE(lote.Gravar(maiusculas, "1"));
    ASSERT_TRUE(lote.Gravar(minusculas, "2"));
    EXPECT_EQ(lote.PendenteSemCaixa(dir.path(), QStringLiteral("Ata.Pdf")), maiusculas);
    EXPECT_EQ(lote.PendenteSemCaixa(dir.path() + QStringLiteral("/sub/.."), QStringLiteral("ata.PDF")), maiusculas);
    EXPECT_EQ(lote.PendenteSemCaixa(QDir(dir.path()).filePath(QStringLiteral("sub")), QStringLiteral("ATA.pdf")), naSubpasta);
    // Rewritten, the first goes after the second.
    ASSERT_TRUE(lote.Gravar(maiusculas, "3"));
    EXPECT_EQ(lote.PendenteSemCaixa(dir.path(), QStringLiteral("Ata.Pdf")), minusculas);
    EXPECT_TRUE(lote.Remover(minusculas));
    EXPECT_EQ(lote.PendenteSemCaixa(dir.path(), QStringLiteral("Ata.Pdf")), maiusculas);
    ASSERT_TRUE(lote.Publicar());
    EXPECT_TRUE(lote.PendenteSemCaixa(dir.path(), QStringLiteral("Ata.Pdf")).isEmpty());
    EXPECT_EQ(ler(maiusculas), QByteArray("3"));
    ASSERT_TRUE(lote.Gravar(minusculas, "4"));
    lote.Descartar();
    EXPECT_TRUE(lote.PendenteSemCaixa(dir.path(), QStringLiteral("ata.pdf")).isEmpty());
}

TEST(LoteGravacao, AKilledRunLeavesTheOldFilesWholeAndOnlyTemporaries)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString orgao = dir.filePath(QStringLiteral("ORGAO.XML"));
    criar(orgao, "<ORGAO antigo/>");
    const fbtest::ResultadoFilho r = fbtest::RodarEmFilho([&]() -> QByteArray {
        LoteGravacao lote;
        lote.Gravar(orgao, padrao(300 * 1024, 'n'));
        lote.Gravar(dir.filePath(QStringLiteral("PROGRAMA.XML")), "<PROGRAMA/>");
        ::kill(::getpid(), SIGKILL);
        return QByteArray("not killed");
    });
    ASSERT_TRUE(r.iniciado);
    EXPECT_EQ(r.sinal, SIGKILL);
    EXPECT_EQ(ler(orgao), QByteArray("<ORGAO antigo/>"));
    EXPECT_EQ(conteudo(dir.path()).size(), 3) << conteudo(dir.path()).join(u' ').toStdString();
    EXPECT_EQ(gravacao::RemoverTemporarios(dir.path()), 2);
    EXPECT_EQ(conteudo(dir.path()), QStringList{QStringLiteral("ORGAO.XML")});
}

// On a full file system the write that does not fit fails with the system's
// reason and leaves no temporary; what the batch already holds is published.
TEST(LoteGravacao, AFullFileSystemFailsTheWriteAndKeepsTheRest)
{
    fbtest::PastaCheia cheia;
    if (!cheia.disponivel())
        ORVEK_FALTA_NO_AMBIENTE(std::string("sem tmpfs cheio: ") + cheia.motivo().toStdString());
    const QString pequeno = cheia.path() + QStringLiteral("/ORGAO.XML");
    const QString grande = cheia.path() + QStringLiteral("/PROGRAMA.XML");
    LoteGravacao lote;
    ASSERT_TRUE(lote.Gravar(pequeno, "<ORGAO/>"));
    ASSERT_TRUE(cheia.Encher());
    QString erro;
    EXPECT_FALSE(lote.Gravar(grande, padrao(100 * 1024, 'g'), &erro));
    EXPECT_EQ(erro, mensagem(grande, std::strerror(ENOSPC)));
    EXPECT_EQ(lote.Quantidade(), 1);
    ASSERT_TRUE(lote.Publicar(&erro)) << erro.toStdString();
    EXPECT_EQ(ler(pequeno), QByteArray("<ORGAO/>"));
    EXPECT_EQ(conteudo(cheia.path()).filter(QStringLiteral(".tmp")), QStringList());
    EXPECT_FALSE(QFileInfo::exists(grande));
}

// A load of the capital's size writes thousands of files in one batch: each is found
// by its path and by its name, a second write of one puts it last in the batch (the
// renames go in the order written), and a removal leaves the others as they were.
TEST(LoteGravacao, ThousandsOfPendingFilesKeepTheirContentOrderAndNames)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const int n = 2000;
    auto caminho = [&](int i) { return dir.filePath(QStringLiteral("DOC_%1.PDF").arg(i)); };
    LoteGravacao lote;
    for (int i = 0; i < n; ++i)
        ASSERT_TRUE(lote.Gravar(caminho(i), QByteArray::number(i)));
    // Every third one written again, every seventh dropped.
    for (int i = 0; i < n; i += 3)
        ASSERT_TRUE(lote.Gravar(caminho(i), "de novo " + QByteArray::number(i)));
    for (int i = 0; i < n; i += 7)
        ASSERT_TRUE(lote.Remover(caminho(i)));
    int esperados = 0;
    for (int i = 0; i < n; ++i) {
        const bool removido = i % 7 == 0;
        esperados += removido ? 0 : 1;
        ASSERT_EQ(lote.Pendente(caminho(i)), !removido) << i;
        ASSERT_EQ(lote.PendenteSemCaixa(dir.path(), QStringLiteral("doc_%1.pdf").arg(i)).isEmpty(), removido) << i;
        if (!removido) {
            ASSERT_EQ(ler(lote.Atual(caminho(i))), (i % 3 == 0 ? "de novo " : "") + QByteArray::number(i)) << i;
        }
    }
    EXPECT_EQ(lote.Quantidade(), esperados);

    // The renames in the order written: a folder in the way of file 1999, the last one
    // written only once, stops the publishing there. Those written once before it are in
    // place; those written again (3, 1998) come after it and are not yet.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("DOC_1999.PDF/ocupado")));
    QString erro;
    EXPECT_FALSE(lote.Publicar(&erro));
    EXPECT_TRUE(erro.contains(QStringLiteral("DOC_1999.PDF"))) << erro.toStdString();
    EXPECT_EQ(ler(caminho(1)), QByteArray("1"));
    EXPECT_EQ(ler(caminho(1997)), QByteArray("1997"));
    EXPECT_FALSE(QFileInfo::exists(caminho(3)));
    EXPECT_FALSE(QFileInfo::exists(caminho(1998)));
    EXPECT_TRUE(lote.Pendente(caminho(3)));
    EXPECT_FALSE(lote.Pendente(caminho(1)));
    ASSERT_TRUE(QDir(caminho(1999)).removeRecursively());
    ASSERT_TRUE(lote.Publicar(&erro)) << erro.toStdString();
    EXPECT_EQ(lote.Quantidade(), 0);
    for (int i = 0; i < n; ++i) {
        if (i % 7 == 0) {
            ASSERT_FALSE(QFileInfo::exists(caminho(i))) << i;
        } else {
            ASSERT_EQ(ler(caminho(i)), (i % 3 == 0 ? "de novo " : "") + QByteArray::number(i)) << i;
        }
    }
    EXPECT_EQ(conteudo(dir.path()).filter(QStringLiteral(".tmp")), QStringList());
}

// A run's batch that keeps what it replaces: a removal waits for the publishing (the
// file is still there, the batch counts it gone); the publishing removes first, then
// renames; undone, every file is as before (the new one gone, the replaced and the
// removed back); confirmed, nothing of the earlier contents is left beside them.
TEST(LoteGravacao, WhatAPublishingReplacesIsKeptUntilConfirmedAndComesBackWhenUndone)
{
    const PastaAnterior pasta;
    ASSERT_TRUE(pasta.dir.isValid());
    const QString hash = pasta.dir.filePath(QStringLiteral("HASH_ARQUIVOS_XMLS.TXT"));
    const QString novo = pasta.dir.filePath(QStringLiteral("ANEXO_00001.PDF"));
    ASSERT_NO_FATAL_FAILURE(pasta.criarAnteriores());
    criar(hash, "ORGAO.XML;X\r\n");
    const QStringList antes = conteudo(pasta.dir.path());
    for (const bool confirmar : {false, true}) {
        SCOPED_TRACE(confirmar ? "confirmed" : "undone");
        LoteGravacao lote;
        lote.GuardarAnteriores();
        lote.RemoverAoPublicar(hash);
        ASSERT_TRUE(lote.Gravar(pasta.orgao, "<ORGAO novo/>"));
        ASSERT_TRUE(lote.Gravar(novo, "%PDF novo"));
        ASSERT_TRUE(lote.Gravar(pasta.lei, "<LEI nova/>"));
        lote.RemoverAoPublicar(pasta.lei); // dropped by the run after all
        EXPECT_TRUE(lote.Removido(pasta.lei));
        EXPECT_TRUE(lote.Atual(pasta.lei).isEmpty());
        EXPECT_EQ(ler(pasta.lei), QByteArray("<LEI antiga/>")) << "still there until the publishing";
        EXPECT_EQ(lote.Pendentes(), (QStringList{pasta.orgao, novo}));
        QString erro;
        ASSERT_TRUE(lote.Publicar(&erro)) << erro.toStdString();
        EXPECT_EQ(ler(pasta.orgao), QByteArray("<ORGAO novo/>"));
        EXPECT_EQ(ler(novo), QByteArray("%PDF novo"));
        EXPECT_FALSE(QFileInfo::exists(hash));
        EXPECT_FALSE(QFileInfo::exists(pasta.lei));
        EXPECT_EQ(lote.Publicados(), (QStringList{pasta.orgao, novo}));
        if (confirmar) {
            lote.ConfirmarPublicacao();
            EXPECT_EQ(conteudo(pasta.dir.path()),
                      (QStringList{QStringLiteral("ANEXO_00001.PDF"), QStringLiteral("ORGAO.XML")}));
        } else {
            EXPECT_TRUE(lote.DesfazerPublicacao(&erro)) << erro.toStdString();
            EXPECT_EQ(conteudo(pasta.dir.path()), antes);
            EXPECT_EQ(ler(pasta.orgao), QByteArray("<ORGAO antigo/>"));
            EXPECT_EQ(ler(hash), QByteArray("ORGAO.XML;X\r\n"));
            EXPECT_EQ(ler(pasta.lei), QByteArray("<LEI antiga/>"));
            EXPECT_TRUE(lote.Publicados().isEmpty());
        }
    }
}

// A process that dies while publishing, or after it and before confirming, leaves its folder
// with the swaps it had made. The swaps it was about to make, told before any of them and kept
// as text, put the folder back as it was: the replaced and the removed files with their earlier
// bytes, the new files gone, a swap never reached left alone. Here the publishing stops where a
// folder stands in the way of a target (what a death there leaves), or after its last swap.
TEST(LoteGravacao, TheSwapsToldBeforePublishingPutTheFolderBackAfterADeathAtAnyStep)
{
    struct Caso
    {
        const char* nome;
        bool pastaNoCaminho; // LEI.XML is a folder: the publishing stops there
    };
    for (const Caso& c : {Caso{"stopped at the last target", true}, Caso{"every swap made", false}}) {
        SCOPED_TRACE(c.nome);
        const PastaAnterior pasta;
        ASSERT_TRUE(pasta.dir.isValid());
        const QString hash = pasta.dir.filePath(QStringLiteral("HASH_ARQUIVOS_XMLS.TXT"));
        const QString novo = pasta.dir.filePath(QStringLiteral("ANEXO_00002.PDF"));
        criar(pasta.orgao, "<ORGAO antigo/>");
        criar(hash, "ORGAO.XML;X\r\n");
        if (!c.pastaNoCaminho)
            criar(pasta.lei, "<LEI antiga/>");
        QStringList antes = conteudo(pasta.dir.path());
        // The publishing in a child that dies once it is done, as a killed run does; it left the
        // swaps' text, as the run records it, outside the folder.
        QTemporaryDir fora;
        const QString registro = fora.filePath(QStringLiteral("trocas.txt"));
        const fbtest::ResultadoFilho filho = fbtest::RodarEmFilho([&]() -> QByteArray {
            LoteGravacao lote;
            lote.GuardarAnteriores();
            lote.AntesDeTrocar([&](const QList<gravacao::Troca>& trocas, QString*) {
                return GravarArquivo(registro, gravacao::TextoTrocas(trocas).toUtf8());
            });
            lote.RemoverAoPublicar(hash);
            if (!lote.Gravar(pasta.orgao, "<ORGAO novo/>") || !lote.Gravar(novo, "%PDF novo")
                || !lote.Gravar(pasta.lei, "<LEI nova/>"))
                return "falhou";
            // A folder that comes in the way of the last target: the publishing stops there.
            if (c.pastaNoCaminho && !(QDir().mkpath(pasta.lei) && GravarArquivo(pasta.lei + QStringLiteral("/dentro"), "x")))
                return "sem pasta";
            lote.Publicar();
            ::kill(::getpid(), SIGKILL);
            return "viva";
        });
        ASSERT_TRUE(filho.iniciado);
        ASSERT_EQ(filho.sinal, SIGKILL) << filho.codigo << " " << filho.saida.toStdString();
        EXPECT_EQ(ler(pasta.orgao), QByteArray("<ORGAO novo/>"));
        EXPECT_EQ(ler(novo), QByteArray("%PDF novo"));
        EXPECT_FALSE(QFileInfo::exists(hash));
        const QString texto = QString::fromUtf8(ler(registro));
        const QList<gravacao::Troca> trocas = gravacao::TrocasDoTexto(texto);
        ASSERT_EQ(trocas.size(), 4) << texto.toStdString();
        EXPECT_EQ(trocas.at(0).destino, hash);
        EXPECT_TRUE(trocas.at(0).removido);
        EXPECT_EQ(trocas.at(2).destino, novo);
        EXPECT_TRUE(trocas.at(2).copia.isEmpty()) << "a new file had no earlier content";

        EXPECT_EQ(gravacao::RestaurarTrocas(trocas), QStringList());
        gravacao::RemoverTemporarios(pasta.dir.path());
        // The folder in the way was never swapped: it stays, beside what was there before.
        if (c.pastaNoCaminho) {
            antes << QStringLiteral("LEI.XML");
            antes.sort();
        }
        EXPECT_EQ(conteudo(pasta.dir.path()), antes);
        EXPECT_EQ(ler(pasta.orgao), QByteArray("<ORGAO antigo/>"));
        EXPECT_EQ(ler(hash), QByteArray("ORGAO.XML;X\r\n"));
        if (c.pastaNoCaminho)
            EXPECT_EQ(ler(pasta.lei + QStringLiteral("/dentro")), QByteArray("x"));
        else
            EXPECT_EQ(ler(pasta.lei), QByteArray("<LEI antiga/>"));
    }
}

} // namespace

} // namespace teste_gravacaoarquivo
