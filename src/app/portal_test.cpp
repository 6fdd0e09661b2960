/*
 * Publishes through a fake report into a temporary database and then looks at the stored rows, the
 * exported paths and the messages shown. The fixture links a client dataset to a query on the test
 * connection, as PublicaPortalTransparencia expects, and MensagemRecorder collects the error
 * texts. The last case covers the right to publish, which depends on the command line, CADCLI and
 * the user's permission text together.
 */
#include "app/portal.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/linhacomando.h"
#include "app/permissoes.h"
#include "support/mensagensteste.h"

#include "support/bancofbteste.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_portal {

using namespace orvek::app;

namespace {

// Stands in for a printed report: it writes a small file at the path it is given and remembers
// each device and path for later checks.
class RelatorioFalso : public RelatorioExportavel
{
public:
    void exporta(const QString& dispositivo, const QString& arquivo, const QString& autor, const QString&) override
    {
        dispositivos << dispositivo;
        arquivos << arquivo;
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly);
        f.write("%PDF-1.4 " + conteudo + " " + autor.toUtf8());
    }
    // Changing this between two publications shows which export ended up in the database.
    QByteArray conteudo = "um";
    QStringList dispositivos;
    QStringList arquivos;
};

class Portal : public ::testing::Test
{
protected:
    void SetUp() override
    {
        att = std::make_unique<fb::Attachment>(db.params());
        conn = std::make_unique<TFDConnection>(*att);
        query = std::make_unique<TFDQuery>(conn.get());
        // The dataset reads through this query, and its connection is the one the publication
        // writes over.
        cds.setProvider(query.get());
        defineLinhaComando({"ORVEK9"}, "tatu");
    }
    void TearDown() override { defineLinhaComando({"ORVEK9"}, "tatu"); }
    void exec(const QString& sql, const QList<fb::Value>& v = {})
    {
        TFDQuery q(conn.get());
        q.execSQL(sql, v);
    }
    // Counts the rows of the whole table, so an unwanted second row shows up whatever its key. The
    // PDF comes from the first row only.
    int linhas(QString* pdf = nullptr)
    {
        TFDQuery q(conn.get());
        q.setSQL("SELECT PDF FROM TAB_TRANSP_WEB");
        q.open();
        if (pdf && !q.isEmpty())
            *pdf = QString::fromLatin1(q.value("PDF").toBytes());
        return q.rowCount();
    }
    // Keeps every key value fixed except the period. The empty file name forces the export into a
    // temporary folder.
    bool publica(RelatorioFalso& r, const QString& periodo)
    {
        return PublicaPortalTransparencia("2026", "1", "LAI12527", "", cds, &r, "", periodo, "Anexo 1", "ANEXO1", "Mensal");
    }
    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<TFDConnection> conn;
    std::unique_ptr<TFDQuery> query;
    // Declared last and therefore destroyed first, before the query that serves as its provider.
    TClientDataSet cds{"CdsTranspWeb"};
};

} // namespace

TEST_F(Portal, RepublicationReplacesThePdf)
{
    MensagemRecorder rec;
    RelatorioFalso r;
    ASSERT_TRUE(publica(r, "01")) << rec.textos().join('\n').toStdString();
    EXPECT_EQ(r.dispositivos, QStringList({"PDF"}));
    r.conteudo = "dois";
    // The second call finds the row stored under period 01 and edits it, so the count stays at 1
    // while the content changes.
    ASSERT_TRUE(publica(r, "01"));
    QString pdf;
    EXPECT_EQ(linhas(&pdf), 1);
    EXPECT_TRUE(pdf.contains("dois"));
    EXPECT_TRUE(rec.vazio());
    // Each export went to a folder of its own (not the program folder, which may be read-only or shared by
    // two users publishing at once), named after the program and the report code, and is gone afterwards.
    ASSERT_EQ(r.arquivos.size(), 2);
    EXPECT_NE(r.arquivos[0], r.arquivos[1]);
    for (const QString& a : r.arquivos) {
        EXPECT_EQ(QFileInfo(a).fileName(), QFileInfo(QCoreApplication::applicationFilePath()).fileName() + "ANEXO1.PDF");
        EXPECT_NE(QFileInfo(a).absolutePath(), QCoreApplication::applicationDirPath());
        EXPECT_FALSE(QFileInfo::exists(a));
        // The folder must vanish along with the file, or each publication would leave an empty one
        // behind.
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(a).absolutePath()));
    }
}

TEST_F(Portal, StoredRowWithoutPeriodServesAnyPeriod)
{
    MensagemRecorder rec;
    RelatorioFalso r;
    ASSERT_TRUE(publica(r, ""));
    r.conteudo = "tres";
    // The first call stored a null period, which the lookup accepts for 05 as well, so this call
    // replaces the PDF instead of adding a row.
    ASSERT_TRUE(publica(r, "05"));
    QString pdf;
    EXPECT_EQ(linhas(&pdf), 1);
    EXPECT_TRUE(pdf.contains("tres"));
}

TEST_F(Portal, AMissingReportFileIsAFailedPublication)
{
    MensagemRecorder rec;
    EXPECT_FALSE(PublicaPortalTransparencia("2026", "1", "LAI12527", "", cds, nullptr, "/nao/existe.pdf", "", "T", "X", "S"));
    // The file is checked before the dataset is touched, so a failure at that point leaves no row.
    EXPECT_EQ(linhas(), 0);
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("O seguinte erro ocorreu:O arquivo do relatório não foi encontrado: ")
                                      + QDir::toNativeSeparators("/nao/existe.pdf"));
    // a report that printed nothing is no publication either
    rec.limpa();
    // With neither a file nor a report, the temporary folder is created but stays empty, and the
    // same file check rejects the publication.
    EXPECT_FALSE(PublicaPortalTransparencia("2026", "1", "LAI12527", "", cds, nullptr, "", "", "T", "X", "S"));
    EXPECT_EQ(linhas(), 0);
    EXPECT_EQ(rec.quantidade(), 1);
}

TEST_F(Portal, PublicationRight)
{
    // Developer mode: always.
    defineLinhaComando({"ORVEK9", "", "tatu"}, "tatu");
    EXPECT_TRUE(PortalTransparenciaLiberado(*conn));
    // A user code in the second parameter: CADCLI must allow it and the user hold character 20.
    defineLinhaComando({"ORVEK9", "", "00%2042"}, "tatu");
    exec("INSERT INTO CADCLI (DB, MEXER, TRANSP_WEB) VALUES (-1, '2026', 'S')");
    exec("INSERT INTO SENHA (CODIGO, PERMISSAO) VALUES (CAST(? AS VARCHAR(40) CHARACTER SET OCTETS), CAST(? AS VARCHAR(200) CHARACTER SET OCTETS))",
         {FormaBinariaBytes("00 42"), FormaBinariaBytes("SNNNNNNNNNNNNNNNNNNS")});
    EXPECT_TRUE(PortalTransparenciaLiberado(*conn));
    // The user still holds the right here, so the refusal comes from CADCLI alone.
    exec("UPDATE CADCLI SET TRANSP_WEB = 'N'");
    EXPECT_FALSE(PortalTransparenciaLiberado(*conn));
    // CADCLI is set back to S so that the last check can fail only because of the shortened
    // permission text.
    exec("UPDATE CADCLI SET TRANSP_WEB = 'S'");
    exec("UPDATE SENHA SET PERMISSAO = CAST(? AS VARCHAR(200) CHARACTER SET OCTETS)",
         {FormaBinariaBytes("SNNNNNNNNNNNNNNNNNN")});
    EXPECT_FALSE(PortalTransparenciaLiberado(*conn)); // 19 characters: no right
}

} // namespace teste_portal
