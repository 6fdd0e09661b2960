/*
 * Checks INI reading and writing both in memory, through setText, and on files in temporary
 * folders. File cases write exact bytes, run load, writeString and save, and compare the resulting
 * bytes, so that encoding, line endings and line order are covered along with the values. The last
 * cases cover a missing file and a path that cannot be opened as a file.
 */
#include "app/shared/ini.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_ini {

using orvek::ini::IniFile;

namespace {

QByteArray leBytes(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// The ASSERT returns from this helper alone; the calling test goes on, with the failure recorded.
void gravaBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(Ini, ReadsValuesRawWithCaseInsensitiveSectionsAndKeys)
{
    IniFile ini;
    ini.setText(QStringLiteral("; comentário\r\n[ZEVA]\r\nAno=2026\r\nCaminho_Base_Dados = C:\\ZEVA_8\\Dados\\ \r\n"
                               "Lista=a,b;c %PATH% \"x\"\r\nAno=1999\r\n[Outra]\r\nAno=2000\r\n"));
    EXPECT_EQ(ini.readString("zeva", "ANO"), "2026") << "first occurrence wins, any case";
    // The blanks around the '=' and after the last backslash are dropped, while the backslash
    // itself stays.
    EXPECT_EQ(ini.readString("ZEVA", "caminho_base_dados"), "C:\\ZEVA_8\\Dados\\");
    EXPECT_EQ(ini.readString("ZeVa", "lista"), "a,b;c %PATH% \"x\"");
    EXPECT_EQ(ini.readString("outra", "Ano"), "2000");
    EXPECT_EQ(ini.readString("ZEVA", "Servidor", "padrão"), "padrão");
    EXPECT_EQ(ini.readString("Nenhuma", "Ano", "x"), "x");
    EXPECT_TRUE(ini.hasKey("zeva", "ano"));
    EXPECT_FALSE(ini.hasKey("zeva", "; comentário"));
    EXPECT_EQ(ini.sections(), QStringList({"ZEVA", "Outra"}));
    // keys lists a repeated key as often as it occurs, although readString answers with the first.
    EXPECT_EQ(ini.keys("ZEVA"), QStringList({"Ano", "Caminho_Base_Dados", "Lista", "Ano"}));
}

TEST(Ini, EmptyValueIsNotTheDefault)
{
    IniFile ini;
    ini.setText("[ZEVA]\nServidor=\n");
    // The key exists, so its empty value is returned; the default is for the absent key in the
    // next check.
    EXPECT_EQ(ini.readString("ZEVA", "Servidor", "x"), "");
    EXPECT_EQ(ini.readString("ZEVA", "Outro", "x"), "x");
}

TEST(Ini, WritingKeepsTheRestOfTheFile)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("ZEVA.INI");
    gravaBytes(path, "; suite\r\n[ZEVA]\r\nano=2025\r\nServidor=\r\n\r\n[analytics]\r\ncidade=Cuiabá\r\n");
    IniFile ini(path);
    ASSERT_TRUE(ini.load());
    ini.writeString("ZEVA", "ANO", "2026");           // in place, spelling of the file kept
    ini.writeString("zeva", "DebugDB", "3");          // new key before the blank separator
    ini.writeString("TCE", "CAMINHO", "D:\\Saída\\"); // new section at the end
    ASSERT_TRUE(ini.save());
    // DebugDB lands before the blank row, ano keeps its lower case, and the new section follows
    // the last line directly with the CRLF of the file.
    EXPECT_EQ(leBytes(path), QByteArray("; suite\r\n[ZEVA]\r\nano=2026\r\nServidor=\r\nDebugDB=3\r\n\r\n"
                                        "[analytics]\r\ncidade=Cuiabá\r\n[TCE]\r\nCAMINHO=D:\\Saída\\\r\n"));
    EXPECT_EQ(orvek::ini::readIniString(path, "tce", "caminho"), "D:\\Saída\\");
    // Changes the object in memory; the file keeps the key, as save is not called again.
    ini.removeKey("ZEVA", "debugdb");
    EXPECT_FALSE(ini.hasKey("ZEVA", "DebugDB"));
}

TEST(Ini, WindowsAnsiFileIsReadAndWrittenBackInItsEncoding)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("TCEMTPARAM.INI");
    // "Várzea Grande" and a euro sign in Windows-1252.
    gravaBytes(path, QByteArray("[ZOVEV]\nCIDADE=V\xE1rzea Grande\nMOEDA=\x80\n"));
    IniFile ini(path);
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.readString("ZOVEV", "CIDADE"), QStringLiteral("Várzea Grande"));
    EXPECT_EQ(ini.readString("ZOVEV", "MOEDA"), QStringLiteral("€"));
    ini.writeString("ZOVEV", "CAMINHO", QStringLiteral("C:\\Exportação\\"));
    ASSERT_TRUE(ini.save());
    // The added ç and ã come out as the single bytes E7 and E3, and the euro sign goes back to 80.
    EXPECT_EQ(leBytes(path), QByteArray("[ZOVEV]\nCIDADE=V\xE1rzea Grande\nMOEDA=\x80\nCAMINHO=C:\\Exporta\xE7\xE3o\\\n"));
}

TEST(Ini, MissingFileReadsAsDefaultsAndIsCreatedOnWrite)
{
    QTemporaryDir tmp;
    // The folder "sub" does not exist yet, so the write must create it as well.
    const QString path = tmp.filePath("sub/NOVO.INI");
    IniFile ini(path);
    EXPECT_TRUE(ini.load());
    EXPECT_FALSE(ini.exists());
    EXPECT_EQ(ini.readString("ZEVA", "Ano", "x"), "x");
    EXPECT_EQ(orvek::ini::readIniString(path, "ZEVA", "Ano", "y"), "y");
    ASSERT_TRUE(orvek::ini::writeIniString(path, "ZOVEV", "DATAMOVDIARIO", "INICIAL"));
    EXPECT_EQ(leBytes(path), QByteArray("[ZOVEV]\nDATAMOVDIARIO=INICIAL\n"));
}

TEST(Ini, UnreadableFileIsReported)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("ZEVA.INI");
    // The path exists, so load does not treat it as missing, but opening a folder for reading
    // fails; save cannot replace it either.
    ASSERT_TRUE(QDir().mkpath(path)); // a folder where the file should be
    IniFile ini(path);
    QString erro;
    EXPECT_FALSE(ini.load(&erro));
    EXPECT_TRUE(erro.contains(path));
    EXPECT_FALSE(ini.save(&erro));
}

} // namespace teste_ini
