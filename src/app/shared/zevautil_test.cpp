#include "app/shared/zevautil.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_zevautil {

namespace {

TEST(TZEVAUtil, TextosCurtos)
{
    EXPECT_EQ(TZEVAUtil::FormatarUnitMetodoErro("uLei", "Gravar", "falhou"), "[uLei] Gravar: falhou");
    EXPECT_EQ(TZEVAUtil::FormatarUnitMetodoErro(" ", "Gravar", " "), "Gravar");
    EXPECT_EQ(TZEVAUtil::FormatarUnitMetodoErro("", "", "falhou"), "falhou");
    EXPECT_EQ(TZEVAUtil::FormatarUnitMetodoErro("uLei", "", ""), "[uLei] ");

    EXPECT_EQ(TZEVAUtil::RemoverZerosEsquerda("000120"), "120");
    EXPECT_EQ(TZEVAUtil::RemoverZerosEsquerda("000"), "");
    EXPECT_EQ(TZEVAUtil::RemoverZerosEsquerda(""), "");

    EXPECT_EQ(TZEVAUtil::NormalizarNomeArquivo(" a  b\t\"c*d+e/f:g<h>i?j\\k|l.pdf "), "_a__b__c_d_e_f_g_h_i_j_k_l.pdf_");
    EXPECT_EQ(TZEVAUtil::NormalizarNomeArquivo("Contrato  01.pdf"), "Contrato__01.pdf");
}

TEST(TZEVAUtil, GUIDComESemChaves)
{
    const QString g = TZEVAUtil::GerarGUID(false);
    EXPECT_TRUE(QRegularExpression("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$").match(g).hasMatch())
        << g.toStdString();
    const QString s = TZEVAUtil::GerarGUID(true);
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$").match(s).hasMatch());
    EXPECT_NE(TZEVAUtil::GerarGUID(true), TZEVAUtil::GerarGUID(true));
}

TEST(TZEVAUtil, CodigoDeRetornoDaExecucao)
{
    EXPECT_EQ(TZEVAUtil::AnalisarCodigoRetornoShellExecute(42), "");
    EXPECT_EQ(TZEVAUtil::AnalisarCodigoRetornoShellExecute(2),
              QString::fromUtf8("Código do erro (2): Arquivo especificado não foi encontrado"));
    EXPECT_EQ(TZEVAUtil::AnalisarCodigoRetornoShellExecute(33), "");
    EXPECT_EQ(TZEVAUtil::AnalisarCodigoRetornoShellExecute(7), QString::fromUtf8("Código do erro (7): não documentado"));
    EXPECT_EQ(TZEVAUtil::AnalisarCodigoRetornoShellExecute(15),
              QString::fromUtf8("Código do erro (15): Tentativa de carregar um programa \"real-mode\""));
}

TEST(TZEVAUtil, DataPeloFormato)
{
    struct
    {
        const char* data;
        const char* formato;
        QDate esperada;
    } casos[] = {
        {"311299", "DDMMYY", QDate(1999, 12, 31)},
        {"010150", "DDMMYY", QDate(2050, 1, 1)},
        {"010151", "ddmmyy", QDate(1951, 1, 1)},
        {"20250315", "YYYYMMDD", QDate(2025, 3, 15)},
        {"15/03/2025", "DD/MM/YYYY", QDate(2025, 3, 15)},
        {"310225", "DDMMYY", QDate()}, // 31 February
        {"3112", "DDMMYY", QDate()},   // lengths differ
        {"AB1299", "DDMMYY", QDate()},
        {"311299", "XXXXXX", QDate()},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TZEVAUtil::StrToDateTimeFmt(c.data, c.formato), c.esperada) << c.data << " " << c.formato;
}

TEST(TZEVAUtil, MD5DeArquivoEDeFluxo)
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a.bin");
    {
        QFile f(a);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("abc");
    }
    EXPECT_EQ(TZEVAUtil::MD5(a), "900150983CD24FB0D6963F7D28E17F72");
    QByteArray dados("xxabc");
    QBuffer b(&dados);
    b.open(QIODevice::ReadOnly);
    b.seek(2); // from the current position to the end
    EXPECT_EQ(TZEVAUtil::MD5(&b), "900150983CD24FB0D6963F7D28E17F72");
}

QStandardItemModel* tabela(QObject* dono)
{
    auto* m = new QStandardItemModel(0, 4, dono);
    const char* nomes[] = {"CODIGO", "NOME", "ICONX", "FOTO"};
    for (int c = 0; c < 4; ++c)
        m->setHeaderData(c, Qt::Horizontal, nomes[c]);
    m->appendRow({new QStandardItem("1"), new QStandardItem("Lei; do\r\nano"), new QStandardItem("i"),
                  new QStandardItem("<img src=x>")});
    m->appendRow(
        {new QStandardItem("2"), new QStandardItem("linha\nsó LF"), new QStandardItem("i"), new QStandardItem("sem foto")});
    return m;
}

TEST(TZEVAUtil, CSVDeUmaTabela)
{
    QObject dono;
    FonteCSVModelo fonte(tabela(&dono));
    // ICONX always out; FOTO out of the header (its current value is a picture) and
    // out of the first row, kept in the second
    EXPECT_EQ(TZEVAUtil::DataSetToCSV(&fonte),
              QString::fromUtf8("CODIGO;NOME;\r\n1;Lei do ano;\r\n2;linha\nsó LF;sem foto;\r\n"));

    const QHash<QString, QString> legendas{{"NOME", "Descrição"}};
    EXPECT_EQ(TZEVAUtil::DataSetToCSV(&fonte, &legendas), QString::fromUtf8("DESCRIÇÃO;\r\nLei do ano;\r\nlinha\nsó LF;\r\n"));

    QStandardItemModel vazio(0, 2);
    FonteCSVModelo fonteVazia(&vazio);
    EXPECT_EQ(TZEVAUtil::DataSetToCSV(&fonteVazia), "");
    EXPECT_EQ(TZEVAUtil::DataSetToCSV(nullptr), "");
}

TEST(TZEVAUtil, ExportaCSVEmUTF8CriandoAPasta)
{
    QObject dono;
    FonteCSVModelo fonte(tabela(&dono));
    QTemporaryDir dir;
    const QString caminho = dir.filePath("sub/pasta/lista.csv");
    ASSERT_TRUE(TZEVAUtil::ExportarDataSetToCSV(&fonte, caminho));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"
                                 "CODIGO;NOME;\r\n"));
    EXPECT_TRUE(bytes.contains("s\xC3\xB3 LF"));
}

} // namespace

} // namespace teste_zevautil
