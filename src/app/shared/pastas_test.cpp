#include "app/shared/pastas.h"

#include "app/shared/ini.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_pastas {

using namespace orvek::pastas;

namespace {

class Pastas : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        exe = tmp.path() + "/exe/";
        QDir().mkpath(exe);
        usa("/");
    }
    void TearDown() override { restauraAmbiente(); }

    void usa(const QString& separador, const QString& pastaExe = QString())
    {
        Ambiente a;
        a.pastaExecutavel = pastaExe.isEmpty() ? exe : pastaExe;
        a.separadorEstacao = separador;
        a.arquivoExecutavel = exe + "ORVEK9.exe";
        a.variavel = [this](const QString& n) { return env.value(n); };
        a.dominioFabricante = [this] { return dominio; };
        defineAmbiente(a);
    }

    void zeva(const QString& corpo, const QString& pasta = QString())
    {
        QFile f((pasta.isEmpty() ? exe : pasta) + "ZEVA.INI");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(("[ZEVA]\n" + corpo).toUtf8());
    }

    QTemporaryDir tmp;
    QString exe;
    QHash<QString, QString> env;
    QString dominio;
};

struct Caso
{
    const char* codigo;
    const char* esperado;
};

} // namespace

// Server mode with Windows paths on both sides: every code that creates nothing.
TEST_F(Pastas, ServerModeCodes)
{
    usa("\\");
    zeva("Ano=2026\nServidor=srvbd\nCaminho_Base_Dados=E:\\Norvalis\\Zeva_8\\Dados\\\n"
         "Diretorio_Servidor=Z:\\ZEVA_8\\\nServidorFOTOS=srvfotos\nCaminho_Base_Fotos=F:\\Fotos\\\n");
    const Caso casos[] = {
        {"D", "Z:\\ZEVA_8\\ARQ2026\\"},
        {"d", "Z:\\ZEVA_8\\ARQ2026\\"},
        {"DF", "Z:\\ZEVA_8\\FOTOS\\"},
        {"B", "srvbd:E:\\Norvalis\\Zeva_8\\Dados\\ARQ2026\\"},
        {"BF", "srvfotos:F:\\Fotos\\FOTOS\\ZEVAFOTOS.FDB"},
        {"DA", "Z:\\ZEVA_8\\ARQ2025\\"},
        {"da2", "Z:\\ZEVA_8\\ARQ2024\\"},
        {"DS", "Z:\\ZEVA_8\\ARQ2027\\"},
        {"DS2", "Z:\\ZEVA_8\\ARQ2024\\"},
        {"BA", "srvbd:E:\\Norvalis\\Zeva_8\\Dados\\ARQ2025\\"},
        {"BA3", "srvbd:E:\\Norvalis\\Zeva_8\\Dados\\ARQ2023\\"},
        {"BP", "srvbd:E:\\Norvalis\\Zeva_8\\Dados\\ARQ2027\\"},
        {"BP2", "srvbd:E:\\Norvalis\\Zeva_8\\Dados\\ARQ2028\\"},
        {"BS", "srvbd:E:\\Norvalis\\Zeva_8\\Dados\\ARQ2027\\"},
        {"BS1", "srvbd:E:\\Norvalis\\Zeva_8\\Dados\\ARQ2025\\"},
        {"B2A", "srvbd:E:\\Norvalis\\Zeva_8\\Dados\\ARQ2024\\"},
        {"B5A", "srvbd:E:\\Norvalis\\Zeva_8\\Dados\\ARQ2021\\"},
        // TABDEF under the suite root of the database folder (no separator after ZEVA_8)
        {"TB", "srvbd:E:\\Norvalis\\Zeva_8\\TABDEF\\"},
        {"BK", "E:\\Norvalis\\Zeva_8\\Dados\\ARQ2026\\"},
        {"BKF", "F:\\Fotos\\FOTOS\\ZEVAFOTOS.FDB"},
        {"BKA", "E:\\Norvalis\\Zeva_8\\Dados\\ARQ2025\\"},
        {"BKT", "E:\\Norvalis\\Zeva_8\\Dados\\ARQ2026\\TEMP\\"},
        {"AP", "Z:\\ZEVA_8\\"},
        {"EXE", "Z:\\ZEVA_8\\"},
        {"XYZ", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(RetornaDiretorio(c.codigo), QString::fromUtf8(c.esperado)) << c.codigo;
}

TEST_F(Pastas, ServerModeOnLinuxServerAndOwnTabdefKeys)
{
    usa("\\");
    zeva("Ano=2026\nServidor=10.0.0.5/3051\nSO_Servidor=LINUX\nCaminho_Base_Dados=/srv/dados/\n"
         "Diretorio_Servidor=Z:\\ZEVA_8\\\nServidorTABDEF=tabdefsrv\nCaminho_Base_Dados_TABDEF=/srv/defs/\n"
         "Caminho_Base_Fotos=/srv/f/ZEVAFOTOS.fdb\nServidorFOTOS=fotos\n");
    EXPECT_EQ(RetornaDiretorio("B"), "10.0.0.5/3051:/srv/dados/ARQ2026/");
    EXPECT_EQ(RetornaDiretorio("D"), "Z:\\ZEVA_8\\ARQ2026\\") << "workstation side keeps its own separator";
    EXPECT_EQ(RetornaDiretorio("TB"), "tabdefsrv:/srv/defs/TABDEF/");
    EXPECT_EQ(RetornaDiretorio("BF"), "fotos:/srv/f/ZEVAFOTOS.fdb");
    EXPECT_EQ(RetornaDiretorio("BKT"), "/srv/dados/ARQ2026/TEMP/");
}

TEST_F(Pastas, ServerModeWithoutSuiteRootInTheBaseFolder)
{
    usa("\\");
    zeva("Ano=2026\nServidor=srv\nCaminho_Base_Dados=E:\\Bases\\\nDiretorio_Servidor=Z:\\Bases\\\n");
    EXPECT_EQ(RetornaDiretorio("TB"), "srv:E:\\Bases\\TABDEF\\");
    EXPECT_EQ(RetornaDiretorio("EXE"), "Z:\\Bases\\");
}

TEST_F(Pastas, ServerModeFoldersAreCreatedOnTheWorkstation)
{
    const QString dir = tmp.path() + "/rede/Zeva_8/";
    zeva("Ano=2026\nServidor=srv\nSO_Servidor=LINUX\nCaminho_Base_Dados=/srv/zeva_8/\nDiretorio_Servidor=" + dir + "\n");
    EXPECT_EQ(RetornaDiretorio("TD"), dir + "TABDEF/");
    EXPECT_EQ(RetornaDiretorio("RTM"), dir + "RTM/");
    EXPECT_EQ(RetornaDiretorio("TPD"), dir + "ARQ2026/TEMP/");
    EXPECT_EQ(RetornaDiretorio("TPB"), "/srv/zeva_8/ARQ2026/TEMP/");
    EXPECT_EQ(RetornaDiretorio("DE"), dir + "ARQ2026/EXPORTA/");
    EXPECT_EQ(RetornaDiretorio("DI"), dir + "ARQ2026/IMPORTA/");
    EXPECT_EQ(RetornaDiretorio("BKAD"), dir + "ARQ2026/BCK/");
    for (const char* p : {"Zeva_8/TABDEF", "Zeva_8/RTM", "Zeva_8/ARQ2026/TEMP", "Zeva_8/ARQ2026/EXPORTA",
                          "Zeva_8/ARQ2026/IMPORTA", "Zeva_8/ARQ2026/BCK"})
        EXPECT_TRUE(QFileInfo(tmp.path() + "/rede/" + p).isDir()) << p;
}

TEST_F(Pastas, LocalModeCodes)
{
    const QString base = tmp.path() + "/Norvalis/zeva_8/Dados/";
    zeva("Ano=2026\nSO_Servidor=LINUX\nCaminho_Base_Dados=" + base + "\n");
    const QString tabdef = tmp.path() + "/Norvalis/zeva_8/TABDEF/";
    const Caso casos[] = {
        {"B", "ARQ2026/"},   {"D", "ARQ2026/"},   {"BK", "ARQ2026/"},  {"BA", "ARQ2025/"}, {"DA", "ARQ2025/"},
        {"BA2", "ARQ2024/"}, {"B2A", "ARQ2024/"}, {"B4A", "ARQ2022/"}, {"AP", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(RetornaDiretorio(c.codigo), base + c.esperado) << c.codigo;
    // TD, TB and every other code: the TABDEF folder, created by nobody.
    for (const char* c : {"TD", "TB", "DF", "BF", "DS", "BP", "BS", "B5A", "BKF", "BKA", "BKT", "XYZ"})
        EXPECT_EQ(RetornaDiretorio(c), tabdef) << c;
    EXPECT_FALSE(QFileInfo::exists(tabdef));
    EXPECT_EQ(RetornaDiretorio("EXE"), tmp.path() + "/Norvalis/zeva_8/");
    EXPECT_EQ(RetornaDiretorio("RTM"), base + "RTM/");
    EXPECT_EQ(RetornaDiretorio("TPB"), base + "ARQ2026/TEMP/");
    EXPECT_EQ(RetornaDiretorio("BKAB"), base + "ARQ2026/BCK/");
    EXPECT_EQ(RetornaDiretorio("DE"), base + "ARQ2026/EXPORTA/");
    EXPECT_TRUE(QFileInfo(base + "RTM").isDir());
    EXPECT_TRUE(QFileInfo(base + "ARQ2026/EXPORTA").isDir());
}

TEST_F(Pastas, LocalModeWithWindowsSeparator)
{
    usa("\\");
    zeva("Ano=2026\nCaminho_Base_Dados=C:\\ZEVA_8\\\n");
    EXPECT_EQ(RetornaDiretorio("B"), "C:\\ZEVA_8\\ARQ2026\\");
    EXPECT_EQ(RetornaDiretorio("BA"), "C:\\ZEVA_8\\ARQ2025\\");
    EXPECT_EQ(RetornaDiretorio("TB"), "C:\\ZEVA_8\\TABDEF\\");
}

TEST_F(Pastas, ReadsTheFileAgainOnEveryCall)
{
    zeva("Ano=2026\nSO_Servidor=LINUX\nCaminho_Base_Dados=/a/\n");
    EXPECT_EQ(RetornaDiretorio("B"), "/a/ARQ2026/");
    zeva("Ano=2027\nSO_Servidor=LINUX\nCaminho_Base_Dados=/b/\n");
    EXPECT_EQ(RetornaDiretorio("B"), "/b/ARQ2027/");
}

TEST_F(Pastas, FailuresRaiseTheirErrors)
{
    QFile bloqueio(tmp.path() + "/arquivo");
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    zeva("Ano=2026\nSO_Servidor=LINUX\nCaminho_Base_Dados=" + tmp.path() + "/arquivo/\n");
    try {
        RetornaDiretorio("RTM");
        FAIL() << "no error";
    } catch (const ErroDiretorio& e) {
        EXPECT_EQ(e.message(), "Não é possível criar o diretório: " + tmp.path() + "/arquivo/RTM/");
    }
    zeva("Ano=20x6\nSO_Servidor=LINUX\nCaminho_Base_Dados=/a/\n");
    EXPECT_THROW(RetornaDiretorio("BA"), ErroConversao);
    EXPECT_EQ(RetornaDiretorio("B"), "/a/ARQ20x6/") << "the year is only computed when a code needs it";
    zeva("Ano=2026\nSO_Servidor=LINUX\nCaminho_Base_Dados=/a/\n");
    EXPECT_THROW(RetornaDiretorio("DAX"), ErroConversao);
}

TEST_F(Pastas, SettingsFileOutsideTerminalModeIsTheExecutablesWhateverAppdataHolds)
{
    env["APPDATA"] = tmp.path() + "/appdata";
    zeva("Ano=2026\n");
    EXPECT_EQ(LocalizaArquivoINI("ZEVA.INI"), exe);
    EXPECT_FALSE(QFileInfo::exists(tmp.path() + "/appdata"));
    int instalado = 0;
    defineInstalaTratamentoExcecao([&] { ++instalado; });
    LocalizaArquivoINI("ZEVA.INI");
    defineInstalaTratamentoExcecao(nullptr);
    EXPECT_EQ(instalado, 1) << "the exception handler is installed on every call";
}

TEST_F(Pastas, TerminalModeCopiesOnceToThePerUserFolder)
{
    env["APPDATA"] = tmp.path() + "/appdata";
    zeva("TERMINAL_SERVICES= S \nAno=2026\n");
    const QString u = tmp.path() + "/appdata/Norvalis/ZEVA_8/";
    EXPECT_EQ(LocalizaArquivoINI("ZEVA.INI"), u);
    ASSERT_TRUE(QFileInfo::exists(u + "ZEVA.INI"));
    EXPECT_EQ(orvek::ini::readIniString(u + "ZEVA.INI", "ZEVA", "Ano"), "2026");
    // The user's copy is his own from now on.
    ASSERT_TRUE(orvek::ini::writeIniString(u + "ZEVA.INI", "ZEVA", "Ano", "2025"));
    EXPECT_EQ(LocalizaArquivoINI("ZEVA.INI"), u);
    EXPECT_EQ(orvek::ini::readIniString(CaminhoArquivoINI(), "ZEVA", "Ano"), "2025");
}

TEST_F(Pastas, TerminalModeFallsBackToTheExecutablesFolder)
{
    zeva("TERMINAL_SERVICES=S\n");
    EXPECT_EQ(LocalizaArquivoINI("ZEVA.INI"), exe) << "no APPDATA";
    QFile bloqueio(tmp.path() + "/bloqueio");
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    env["APPDATA"] = tmp.path() + "/bloqueio";
    EXPECT_EQ(LocalizaArquivoINI("ZEVA.INI"), exe) << "per-user folder cannot be created";
}

TEST_F(Pastas, TerminalModePerCityFolder)
{
    // C:\Norvalis\CIDADE X\ZEVA_8\ with the city option: C:\U\Norvalis\CIDADE_X\ZEVA_8\ ;
    // here with the workstation's own separator.
    const QString exeCidade = tmp.path() + "/Norvalis/CIDADE X/ZEVA_8/";
    QDir().mkpath(exeCidade);
    usa("/", exeCidade);
    env["APPDATA"] = tmp.path() + "/U";
    zeva("TERMINAL_SERVICES=S\nTERMINAL_SERVICES_INSTALL_NORVALIS_CIDADE_ZEVA_EXES=S\n", exeCidade);
    EXPECT_EQ(LocalizaArquivoINI("ZEVA.INI"), tmp.path() + "/U/Norvalis/CIDADE_X/ZEVA_8/");

    // Without the city option, only users of the maker's domain get the city folder.
    zeva("TERMINAL_SERVICES=S\n", exeCidade);
    QDir(tmp.path() + "/U").removeRecursively();
    EXPECT_EQ(LocalizaArquivoINI("ZEVA.INI"), tmp.path() + "/U/Norvalis/ZEVA_8/");
    dominio = "norvalis";
    env["USERDOMAIN"] = " NORVALIS ";
    EXPECT_EQ(LocalizaArquivoINI("ZEVA.INI"), tmp.path() + "/U/Norvalis/CIDADE_X/ZEVA_8/");
}

TEST_F(Pastas, SettingsFileNameInAnyCase)
{
    QFile f(exe + "zeva.ini");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[zeva]\nano=2026\nso_servidor=LINUX\ncaminho_base_dados=/x/\n");
    f.close();
    EXPECT_EQ(CaminhoArquivoINI(), exe + "zeva.ini");
    EXPECT_EQ(RetornaDiretorio("B"), "/x/ARQ2026/");
}

TEST_F(Pastas, ChecksOfTheSettingsFile)
{
    EXPECT_TRUE(VerificaArquivoINI().startsWith("Arquivo de configuração ZEVA.INI não encontrado: " + exe));
    struct
    {
        const char* corpo;
        const char* trecho;
    } casos[] = {
        {"Servidor=\n", "\"Ano\""},
        {"Ano=26\nCaminho_Base_Dados=/a/\n", "não é um ano válido"},
        {"Ano=dois\nCaminho_Base_Dados=/a/\n", "não é um ano válido"},
        {"Ano=2026\n", "\"Caminho_Base_Dados\""},
        {"Ano=2026\nServidor=srv\nCaminho_Base_Dados=/a/\n", "\"Diretorio_Servidor\""},
    };
    for (const auto& c : casos) {
        zeva(c.corpo);
        const QString m = VerificaArquivoINI();
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.trecho))) << c.corpo << " -> " << m.toStdString();
        EXPECT_TRUE(m.endsWith("O Sistema será finalizado."));
    }
    zeva("Ano=2026\nCaminho_Base_Dados=/a/\n");
    EXPECT_EQ(VerificaArquivoINI(), "");
    QFile::remove(exe + "ZEVA.INI");
    QFile f(exe + "ZEVA.INI");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("sem seção\n");
    f.close();
    EXPECT_TRUE(VerificaArquivoINI().contains("[ZEVA]"));
    QFile::remove(exe + "ZEVA.INI");
    QDir().mkpath(exe + "ZEVA.INI"); // cannot be read
    EXPECT_EQ(VerificaArquivoINI(), "Não foi possível ler o arquivo de configuração ZEVA.INI: " + exe
                                        + "ZEVA.INI !!!\r\rO Sistema será finalizado.");
}

TEST_F(Pastas, ModuleNameAndEnvironment)
{
    EXPECT_EQ(NomeModulo(), "orvek9");
    env["APPDATA"] = "C:\\U";
    EXPECT_EQ(LeVariavelAmbiente("APPDATA"), "C:\\U");
    EXPECT_EQ(LeVariavelAmbiente("NADA"), "");
}

TEST(SuiteRoot, UpToTheFirstZeva8)
{
    EXPECT_EQ(RaizSuite("C:\\Norvalis\\zeva_8\\Dados\\ZEVA_8\\"), "C:\\Norvalis\\zeva_8");
    EXPECT_EQ(RaizSuite("C:\\Bases\\"), "C:\\Bases\\");
    EXPECT_EQ(RaizSuite(""), "");
}

} // namespace teste_pastas
