#include "app/ui/frmpesquisar.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/packet/datapacket.h"
#include "app/packet/packetwriter.h"
#include "support/mensagensteste.h"
#include "app/ui/frmaguarde.h"
#include "app/ui/frmlocempresa.h"
#include "app/ui/frmlocinterno.h"
#include "components/ui/egauge.h"

#include "support/bancofbteste.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmpesquisar {

using namespace orvek::app;

namespace {

class Pesquisas : public ::testing::Test
{
protected:
    void SetUp() override
    {
        att = std::make_unique<fb::Attachment>(db.params());
        conn = std::make_unique<TFDConnection>(*att);
        TFDQuery q(conn.get());
        q.execSQL("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')");
        q.execSQL("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'XABY FUNDO')");
        q.execSQL("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (12, 'CAMARA')");
        vTipoCampoPesquisa.clear();
    }
    void filtra(TFrmPesquisar& f, const QString& texto)
    {
        f.EdtFiltro->setText(texto);
        f.EdtFiltroChange();
    }
    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<TFDConnection> conn;
};

} // namespace

TEST_F(Pesquisas, FilterFollowsTheChosenColumn)
{
    MensagemRecorder rec;
    TFrmPesquisar f(nullptr, conn.get());
    f.VarPesqSQL = "SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA";
    f.abre();
    ASSERT_EQ(f.CdsPesquisa->recordCount(), 3);
    // The first current cell chose the first column, an integer one.
    EXPECT_EQ(f.VarCampoFiltro, "EMPRESA");
    EXPECT_EQ(vTipoCampoPesquisa, "I");
    EXPECT_EQ(f.LabCampo->text(), "Pesquisando por EMPRESA");
    filtra(f, "12");
    EXPECT_EQ(f.CdsPesquisa->recordCount(), 1);
    filtra(f, "AB");
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_TRUE(rec.at(0).texto.contains("apenas números são permitidos"));
    EXPECT_FALSE(f.CdsPesquisa->filtered());

    // Another column's cell moves the search; text matches anywhere, any case.
    f.grade()->setCurrentIndex(f.modelo()->index(0, 1));
    EXPECT_EQ(f.VarCampoFiltro, "NOME");
    EXPECT_EQ(vTipoCampoPesquisa, "S");
    filtra(f, "ab");
    ASSERT_EQ(f.CdsPesquisa->recordCount(), 1);
    f.CdsPesquisa->first();
    EXPECT_EQ(f.CdsPesquisa->value("NOME").toString(), "XABY FUNDO");
    filtra(f, "a'b"); // a quote is only text
    EXPECT_EQ(f.CdsPesquisa->recordCount(), 0);
    filtra(f, "");
    EXPECT_EQ(f.CdsPesquisa->recordCount(), 3);
    EXPECT_EQ(rec.quantidade(), 1);
}

// A search over a whole row: the key and the partition are not shown (the caller still reads
// them), the other columns carry readable titles, and the search starts on a column a user knows.
TEST_F(Pesquisas, KeysAndThePartitionAreNotShownAndTitlesAreReadable)
{
    TFrmPesquisar f(nullptr, conn.get());
    f.VarPesqSQL = "SELECT 70 + EMPRESA AS PK_ZOVEV_DIVIDAPUBLICA, 4 AS DB, EMPRESA, NOME AS NOME_FANTASIA, "
                   "'00.000.000/0001-91' AS CNPJ_CREDOR, 5 AS FK_ZOVEV_CONSMUNIC FROM TABEMPRESA ORDER BY EMPRESA";
    f.abre();
    ASSERT_EQ(f.modelo()->columnCount(), 3);
    const QStringList titulos = {"Empresa", "Nome Fantasia", "CNPJ Credor"};
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(f.modelo()->headerData(c, Qt::Horizontal).toString(), titulos.at(c));
    EXPECT_EQ(f.LabCampo->text(), "Pesquisando por EMPRESA");
    f.grade()->setCurrentIndex(f.modelo()->index(2, 1));
    EXPECT_EQ(f.VarCampoFiltro, "NOME_FANTASIA");
    EXPECT_EQ(f.CdsPesquisa->value("PK_ZOVEV_DIVIDAPUBLICA").toString(), "82");
    // opened again over the same text: the same columns
    f.abre();
    EXPECT_EQ(f.modelo()->columnCount(), 3);
}

// Columns a caller titled keep their titles; a key or the partition among them is still not shown,
// nor searched by.
TEST_F(Pesquisas, ACallersKeyColumnIsNotShownEither)
{
    TFrmPesquisar f(nullptr, conn.get());
    f.VarPesqSQL = "SELECT 70 + EMPRESA AS PK_CONTRATOS, 4 AS DB, EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA";
    f.modelo()->setColumns(
        {{"PK_CONTRATOS", "PK_CONTRATOS", {}, false}, {"DB", "DB", {}, false}, {"NOME", "Entidade", {}, false}});
    f.abre();
    ASSERT_EQ(f.modelo()->columnCount(), 1);
    EXPECT_EQ(f.modelo()->headerData(0, Qt::Horizontal).toString(), "Entidade");
    EXPECT_EQ(f.VarCampoFiltro, "NOME");
    EXPECT_EQ(f.LabCampo->text(), "Pesquisando por NOME");
}

TEST_F(Pesquisas, EntityPickerListsEntitiesAndConfirmsOnDoubleClick)
{
    TFrmLocEmpresa f(nullptr, conn.get());
    f.abre();
    EXPECT_EQ(f.windowTitle(), "ZOV - EV");
    EXPECT_EQ(f.tituloLabel()->text(), "Pesquisa Entidades");
    ASSERT_EQ(f.modelo()->rowCount(), 3);
    EXPECT_EQ(f.modelo()->headerData(0, Qt::Horizontal).toString(), "Entidade");
    f.grade()->setCurrentIndex(f.modelo()->index(2, 1));
    EXPECT_EQ(f.CdsLocEmpresa->value("EMPRESA").toString(), "12");
    Q_EMIT f.grade()->doubleClicked(f.modelo()->index(2, 1));
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

TEST(LocInterno, LoadsACourtTable)
{
    QTemporaryDir tmp;
    DataPacket p({PacketField("MBDA_CODIGO", PacketFieldType::String, 5),
                  PacketField("MBDA_DESCRICAO", PacketFieldType::String, 60)});
    for (const auto& [c, d] : {std::pair{"1", "Pagamento"}, std::pair{"2", "Cancelamento"}}) {
        const int r = p.appendRow();
        p.setValue(r, "MBDA_CODIGO", QString(c));
        p.setValue(r, "MBDA_DESCRICAO", QString(d));
    }
    const QString arquivo = tmp.path() + "/MODALIDADE_BAIXA_DIVIDA_ATIVA.XML";
    savePacketFile(p, arquivo);
    TFrmLocInterno f;
    f.LTitulo->setText("Modalidades");
    f.carrega(arquivo);
    ASSERT_EQ(f.CdsXml->recordCount(), 2);
    f.grade()->setCurrentIndex(f.modelo()->index(1, 0));
    EXPECT_EQ(f.CdsXml->value("MBDA_CODIGO").toString(), "2");
    EXPECT_EQ(f.botaoConfirmar()->property("tag").toInt(), 2);
}

TEST(Aguarde, GaugeOnlyWithARange)
{
    TfrmAguardeVista a;
    a.show();
    EXPECT_FALSE(a.PROGRESS->isVisible());
    EXPECT_EQ(a.lblCaption->text(), "Aguarde...");
    a.hide();
    a.PROGRESS->setMaxValue(10);
    a.show();
    EXPECT_TRUE(a.PROGRESS->isVisible());
    EXPECT_EQ(a.size(), QSize(187, 45));
}

} // namespace teste_frmpesquisar
