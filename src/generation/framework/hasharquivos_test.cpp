/*
 * Exercises file hashing, the hash list and the reuse of noted hashes on real files in temporary
 * folders. The central test notes a deliberately wrong hash for a file, changes the file in one
 * way per case and sees from the returned hash whether it was read again. The other tests cover
 * the order and line endings of the list, the run without signing and a folder that cannot be
 * written.
 */
#include "generation/framework/errogeracao.h"
#include "generation/framework/hasharquivos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_hasharquivos {

namespace {

// WriteOnly empties an existing file first, keeping the same file system object. The bytes are
// flushed when f is destroyed on return, so callers may hash the file at once. A failed assertion
// leaves this helper only, not the test that called it.
void gravar(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A missing file and an empty one both give an empty array, so compare with non-empty content
// where the difference matters.
QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The folder of `dir` (with its trailing separator) holding the hash file of an earlier run.
QString pastaComHashAnterior(const QTemporaryDir& dir, const QByteArray& anterior)
{
    const QString pasta = QDir(dir.path()).absolutePath() + QLatin1Char('/');
    gravar(pasta + NomeArquivoHash, anterior);
    return pasta;
}

TEST(HashFile, Md5IsUpperCaseHexOfTheBytesOnDisk)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("A.XML"));
    gravar(a, "abc");
    EXPECT_EQ(CalcularHashArquivo(a), QStringLiteral("900150983CD24FB0D6963F7D28E17F72")); // RFC 1321 suite
    // Truncates the file to nothing; the hash expected next is the MD5 of no bytes.
    gravar(a, QByteArray());
    EXPECT_EQ(CalcularHashArquivo(a), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
    EXPECT_THROW(CalcularHashArquivo(dir.filePath(QStringLiteral("NAO_EXISTE.XML"))), ErroGeracao);
}

TEST(HashFile, LinesInTextOrderWithCrLfReplacingAnOlderFile)
{
    QTemporaryDir dir;
    // The older content is there to show that it is replaced and not appended to.
    const QString pasta = pastaComHashAnterior(dir, "linha antiga\r\n");
    TListaHash lista;
    lista.Adicionar(QStringLiteral("LEI_ALTERADA.XML;11111111111111111111111111111111"));
    lista.Adicionar(QStringLiteral("ORGAO.XML;22222222222222222222222222222222"));
    lista.Adicionar(QStringLiteral("LEI.XML;33333333333333333333333333333333"));
    lista.Adicionar(QStringLiteral("AGENCIA.XML;44444444444444444444444444444444"));
    GravarHashArquivos(pasta, lista, true);
    EXPECT_EQ(ler(pasta + NomeArquivoHash), QByteArray("AGENCIA.XML;44444444444444444444444444444444\r\n"
                                                       "LEI.XML;33333333333333333333333333333333\r\n"
                                                       "LEI_ALTERADA.XML;11111111111111111111111111111111\r\n"
                                                       "ORGAO.XML;22222222222222222222222222222222\r\n"));
}

TEST(HashFile, NothingHappensWithoutSigning)
{
    QTemporaryDir dir;
    const QString pasta = pastaComHashAnterior(dir, "antigo");
    TListaHash lista;
    lista.Adicionar(QStringLiteral("ORGAO.XML;22222222222222222222222222222222"));
    // With signing off the lines in the list must not reach the disk, and the earlier hash file
    // must survive unchanged.
    GravarHashArquivos(pasta, lista, false);
    EXPECT_EQ(ler(pasta + NomeArquivoHash), QByteArray("antigo"));
}

// A file the run hashed as it wrote it is taken at that hash while it is that file, even one
// kept wrongly on purpose here (so that a read would show); any change to it since is read.
TEST(HashFile, AFileHashedAsWrittenIsReadAgainOnlyWhenItChanged)
{
#ifndef Q_OS_LINUX
    GTEST_SKIP() << "the file's identity is told only on Linux";
#endif
    namespace fs = std::filesystem;
    // Not the MD5 of "abc", the content noted below. Getting this value back proves that the file
    // was not read, and getting a true MD5 proves that it was.
    const QString anotado = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    const QString md5Xyz = QStringLiteral("D16FB36F0911F878998C136191AF705E");  // "xyz"
    const QString md5Abcd = QStringLiteral("E2FC714C4727EE9395F324CD2E7F331F"); // "abcd"
    struct Caso
    {
        const char* nome;
        // Changes the folder after the file has its final name; each case alters a different part
        // of the identity.
        std::function<void(const QString& pasta, const QString& arquivo)> mudar;
        QString esperado; // empty: the file cannot be read
    };
    const Caso casos[] = {
        {"untouched", [](const QString&, const QString&) {}, anotado},
        {"rewritten in place to the same size, a later time",
         [](const QString&, const QString& a) {
             // The new content has the same three bytes of length, and the object is the same, so
             // only the time can give the change away. It is moved on by two seconds because a
             // quick rewrite could otherwise fall on the same timestamp.
             const auto antes = fs::last_write_time(a.toStdString());
             gravar(a, "xyz");
             fs::last_write_time(a.toStdString(), antes + std::chrono::seconds(2));
         },
         md5Xyz},
        {"replaced by another file of the same size and the very same time",
         [](const QString& pasta, const QString& a) {
             // Here size and time are equal and only the inode differs. Both files exist together
             // before the rename, so they cannot share one.
             const auto antes = fs::last_write_time(a.toStdString());
             const QString outro = pasta + QStringLiteral("outro.tmp");
             gravar(outro, "xyz");
             fs::last_write_time(outro.toStdString(), antes);
             fs::rename(outro.toStdString(), a.toStdString());
         },
         md5Xyz},
        {"grown, its time put back",
         [](const QString&, const QString& a) {
             // With the time restored and the object unchanged, the size going from 3 to 4 is the
             // only sign left.
             const auto antes = fs::last_write_time(a.toStdString());
             gravar(a, "abcd");
             fs::last_write_time(a.toStdString(), antes);
         },
         md5Abcd},
        {"removed", [](const QString&, const QString& a) { QFile::remove(a); }, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir dir;
        const QString pasta = QDir(dir.path()).absolutePath() + QLatin1Char('/');
        // Written beside its name, then put in place, as the run's files are.
        const QString temporario = pasta + QStringLiteral(".ORGAO.XML.tmp");
        const QString arquivo = pasta + QStringLiteral("ORGAO.XML");
        gravar(temporario, "abc");
        THashesConhecidos conhecidos;
        // Noted under the final path but with the identity of the temporary file, so the entry
        // matches only because the rename keeps that identity.
        conhecidos.Anotar(arquivo, temporario, anotado);
        ASSERT_TRUE(QFile::rename(temporario, arquivo));
        c.mudar(pasta, arquivo);
        if (c.esperado.isEmpty()) {
            // A removed file must not be answered from the noted hash: Hash raises, while the
            // folder check reports the file as missing before it tries to hash it.
            EXPECT_THROW(conhecidos.Hash(arquivo), ErroGeracao);
            EXPECT_EQ(DiferencasDaPasta(pasta, QStringLiteral("ORGAO.XML;") + anotado, &conhecidos),
                      QStringList{QStringLiteral("ORGAO.XML não está na pasta")});
            continue;
        }
        // In the untouched case this is the wrong noted hash, and the folder check then finds no
        // difference, because it uses the same entry. In the changed cases both see the hash of
        // the new bytes.
        EXPECT_EQ(conhecidos.Hash(arquivo), c.esperado);
        // The same through the folder's check, a path spelt another way.
        EXPECT_EQ(DiferencasDaPasta(pasta + QStringLiteral("./"), QStringLiteral("ORGAO.XML;") + anotado, &conhecidos),
                  c.esperado == anotado ? QStringList() : QStringList{QStringLiteral("ORGAO.XML foi alterado")});
    }
    // A file never noted, or noted before it existed, is read.
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("A.XML"));
    THashesConhecidos conhecidos;
    // The file does not exist yet, so it has no identity and nothing is kept; the later call reads
    // "abc" and returns its true MD5.
    conhecidos.Anotar(a, a, anotado);
    gravar(a, "abc");
    EXPECT_EQ(conhecidos.Hash(a), QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));
}

TEST(HashFile, AFolderThatCannotBeWrittenFails)
{
    TListaHash lista;
    // There is no older hash file to remove in this folder, so the error comes from writing the
    // new one, even though the list is empty.
    EXPECT_THROW(GravarHashArquivos(QStringLiteral("/proc/nao_existe/"), lista, true), ErroGeracao);
}

} // namespace

} // namespace teste_hasharquivos
