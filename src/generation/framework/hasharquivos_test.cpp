#include "generation/framework/errogeracao.h"
#include "generation/framework/hasharquivos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_hasharquivos {

namespace {

void gravar(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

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
    gravar(a, QByteArray());
    EXPECT_EQ(CalcularHashArquivo(a), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
    EXPECT_THROW(CalcularHashArquivo(dir.filePath(QStringLiteral("NAO_EXISTE.XML"))), ErroGeracao);
}

TEST(HashFile, LinesInTextOrderWithCrLfReplacingAnOlderFile)
{
    QTemporaryDir dir;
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
    GravarHashArquivos(pasta, lista, false);
    EXPECT_EQ(ler(pasta + NomeArquivoHash), QByteArray("antigo"));
}

TEST(HashFile, AFolderThatCannotBeWrittenFails)
{
    TListaHash lista;
    EXPECT_THROW(GravarHashArquivos(QStringLiteral("/proc/nao_existe/"), lista, true), ErroGeracao);
}

} // namespace

} // namespace teste_hasharquivos
