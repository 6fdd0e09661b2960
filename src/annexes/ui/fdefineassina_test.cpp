// The signature window and the report preview on the offscreen platform, over the demo exercise.
#include "annexes/ui/fdefineassina.h"
#include "app/ui/visualizarelatorio.h"

#include "annexes/assinaturas.h"
#include "app/relatorio/motor.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetcontext.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/xmldb.h"
#include "support/mensagensteste.h"
#include "support/bancofbteste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_fdefineassina {

using namespace orvek;

namespace {

// Gives each test a temporary database filled with the demo scripts, a connection over it and an
// in-memory packet that starts empty. The members depend on their order: they are destroyed in
// reverse, so the connection goes before the attachment it was built on, and the attachment before
// the database.
class JanelaAssinaturas : public ::testing::Test
{
protected:
    void SetUp() override
    {
        att = std::make_unique<fb::Attachment>(db.params());
        fbtest::applyDemoScripts(*att, 2026);
        // The two positions get known texts that the role test expects back. The update is
        // committed at once, because the window reads through transactions of its own.
        fb::Transaction tr(*att);
        tr.execute(QStringLiteral("UPDATE TABEMPRESA SET CARGO_CONTADOR = 'CONTADORA', CARGO_TESOU = 'TESOUREIRO' "
                                  "WHERE EMPRESA = 1"));
        tr.commit();
        conn = std::make_unique<app::TFDConnection>(*att);
        // DatasetContext is a single object shared by the whole process, so this answer outlives
        // the fixture unless TearDown clears it.
        app::DatasetContext::instance().particaoSessao = [] { return 1; };
    }
    void TearDown() override { app::DatasetContext::instance().particaoSessao = nullptr; }

    // The context holds plain pointers to the fixture's members, so a window built from it must
    // not outlive the test. The folder ends in a separator, as pastaD requires.
    ContextoDefineAssina contexto()
    {
        ContextoDefineAssina c;
        c.conexao = conn.get();
        c.cdsAssinatura = &cds;
        c.pastaD = QStringLiteral("/dados/");
        return c;
    }

    // Counts in a fresh transaction, so only rows that the window has committed are seen.
    int pacotesGravados()
    {
        fb::Transaction tr(*att);
        return int(tr.queryValue(QStringLiteral("SELECT COUNT(*) FROM XMLFORFILES")).toInt64());
    }

    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<app::TFDConnection> conn;
    app::TClientDataSet cds{QStringLiteral("CdsAssinatura")};
};

} // namespace

TEST_F(JanelaAssinaturas, PrimeiroUsoSemPacoteAbreMarcadoENadaGrava)
{
    TFDefineAssina j(contexto());
    j.VarCodEMP = QStringLiteral("0001");
    j.show();
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Definições de Assinaturas para os Relatórios"));
    // Showing the window normalises the code: "0001" becomes "1", the form under which the
    // entity's row is looked up and stored.
    EXPECT_EQ(j.VarCodEMP, QStringLiteral("1"));
    EXPECT_EQ(j.LabEMP->text(), QStringLiteral(" Empresa: 1 - PREFEITURA MUNICIPAL DE CHAPADA DOS GUIMARÃES"));
    for (int l = 0; l < anexos::kLadosAssinatura; ++l) {
        EXPECT_TRUE(j.Check[l]->isChecked());
        EXPECT_EQ(j.Check[l]->text(), QStringLiteral("Mostrar Assinatura no Relatorio"));
        EXPECT_TRUE(j.EdtNome[l]->text().isEmpty());
        EXPECT_EQ(j.ComboTipo[l]->currentIndex(), 0);
        EXPECT_EQ(j.ComboTipo[l]->count(), 6);
    }
    j.close();
    // Opening and closing alone must leave the table empty; only the confirm button stores a
    // packet.
    EXPECT_EQ(pacotesGravados(), 0);
}

TEST_F(JanelaAssinaturas, PapeisPreenchemDaEntidadeEConfirmarGrava)
{
    MensagemRecorder rec;
    TFDefineAssina j(contexto());
    j.VarCodEMP = QStringLiteral("1");
    j.show();
    // CONTADOR takes its position from CARGO_CONTADOR, TESOUREIRO from CARGO_TESOU
    j.ComboTipo[0]->setCurrentIndex(2);
    // The handler is called directly after the index is set, so the check does not depend on which
    // combo box signal triggers it.
    j.ComboTipoChange(0);
    EXPECT_EQ(j.EdtNome[0]->text(), QStringLiteral("MARIA APARECIDA COSTA"));
    EXPECT_EQ(j.EdtCargo[0]->text(), QStringLiteral("CONTADORA"));
    EXPECT_EQ(j.EdtCpf[0]->text(), QStringLiteral("529.982.247-25"));
    j.ComboTipo[2]->setCurrentIndex(3);
    j.ComboTipoChange(2);
    EXPECT_EQ(j.EdtCargo[2]->text(), QStringLiteral("TESOUREIRO"));
    j.Check[1]->setChecked(false);
    j.BtnConfirma->click();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Salvo com Sucesso!"));
    EXPECT_TRUE(j.isVisible()); // the window stays open

    // Reads the packet back through the store into a separate dataset, so the checks below cover
    // what reached the database and not what the window still holds in memory.
    app::XmlDb store(conn.get());
    app::TClientDataSet lido(QStringLiteral("lido"));
    store.LOAD_XML_DB(lido, QStringLiteral("ASSINATURA_RELATORIO.XML"));
    anexos::LinhaAssinatura r;
    ASSERT_TRUE(anexos::LeAssinaturaEntidade(lido, QStringLiteral("1"), r));
    EXPECT_EQ(r.blocos[0].cargo, QStringLiteral("CONTADORA"));
    EXPECT_EQ(r.blocos[0].tipo, 2);
    // Index 1 is the centre block, unticked above; 0 is the left and 2 the right.
    EXPECT_FALSE(r.blocos[1].faz);

    // opened again, the window shows what was stored, role lists included
    TFDefineAssina k(contexto());
    k.VarCodEMP = QStringLiteral("1");
    k.show();
    EXPECT_EQ(k.EdtNome[0]->text(), QStringLiteral("MARIA APARECIDA COSTA"));
    EXPECT_EQ(k.ComboTipo[0]->currentIndex(), 2);
    EXPECT_FALSE(k.Check[1]->isChecked());
    // the blank role puts the stored texts back
    k.EdtNome[0]->setText(QStringLiteral("OUTRO"));
    k.ComboTipo[0]->setCurrentIndex(0);
    k.ComboTipoChange(0);
    EXPECT_EQ(k.EdtNome[0]->text(), QStringLiteral("MARIA APARECIDA COSTA"));
}

TEST_F(JanelaAssinaturas, ConsolidadoECodigoLongoNaoCortado)
{
    // An empty code reads as 0. The five digits of "12345" would show any cut to a four-digit
    // width, and as no entity has that code the caption is the consolidated one.
    for (const auto& [codigo, legenda] :
         {std::pair{"", " Empresa: 0 - Consolidado. "}, {"12345", " Empresa: 12345 - Consolidado. "}}) {
        TFDefineAssina j(contexto());
        j.VarCodEMP = QString::fromLatin1(codigo);
        j.show();
        EXPECT_EQ(j.LabEMP->text(), QString::fromUtf8(legenda));
        // a role for an entity without a TABEMPRESA row refills from the stored row
        j.ComboTipo[0]->setCurrentIndex(1);
        j.ComboTipoChange(0);
        EXPECT_TRUE(j.EdtNome[0]->text().isEmpty());
    }
}

TEST_F(JanelaAssinaturas, GravacaoRecusadaMostraErroENaoSucesso)
{
    {
        fb::Transaction tr(*att);
        // The exception is committed in a transaction of its own before the trigger that names it
        // is created. The trigger then refuses every insert into the packet table, which forces
        // the store to fail.
        tr.execute(QStringLiteral("CREATE EXCEPTION E_RECUSA 'gravação recusada'"));
        tr.commit();
        fb::Transaction tr2(*att);
        tr2.execute(QStringLiteral("CREATE TRIGGER XMLFORFILES_RECUSA FOR XMLFORFILES BEFORE INSERT AS BEGIN "
                                   "EXCEPTION E_RECUSA; END"));
        tr2.commit();
    }
    MensagemRecorder rec;
    TFDefineAssina j(contexto());
    j.VarCodEMP = QStringLiteral("1");
    j.show();
    j.EdtNome[0]->setText(QStringLiteral("FULANO"));
    j.BtnConfirma->click();
    // Exactly one message: the error must not be followed by the success text.
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_TRUE(rec.ultima().texto.startsWith(QStringLiteral("Erro ao Gravar o Registro!")))
        << rec.ultima().texto.toStdString();
    EXPECT_EQ(rec.ultima().tipo, MsgTipo::Erro);
    EXPECT_EQ(pacotesGravados(), 0);
    EXPECT_EQ(j.EdtNome[0]->text(), QStringLiteral("FULANO")); // what was typed stays
}

// Needs no database: a layout with one title band and one text element gives a report of a single
// page.
TEST(VisualizaRelatorio, ZoomBotoesESalvarPdf)
{
    relatorio::LayoutRelatorio l;
    relatorio::Banda b{relatorio::TipoBanda::Titulo, QStringLiteral("titulo"), 10};
    relatorio::Elemento e;
    e.texto = QStringLiteral("TERMO");
    e.largura = 50;
    e.altura = 5;
    b.elementos << e;
    l.bandas << b;
    relatorio::TRelatorio r(QStringLiteral("RelTermo"), l);
    r.prepara();
    {
        // With false the window is built without the PDF button, and the pointer stays null rather
        // than pointing to a hidden button.
        TFrmVisualizaRelatorio termo(r, false);
        EXPECT_EQ(termo.BtnSalvarPdf, nullptr);
        EXPECT_EQ(termo.BtnImprimir->text(), QStringLiteral("Imprimir"));
    }
    TFrmVisualizaRelatorio v(r, true);
    ASSERT_NE(v.BtnSalvarPdf, nullptr);
    EXPECT_EQ(v.BtnSalvarPdf->text(), QStringLiteral("Salvar PDF"));
    EXPECT_DOUBLE_EQ(v.Visualizador->zoomFactor(), 0.8);
    EXPECT_TRUE(v.windowState() & Qt::WindowMaximized);
    // and the screen's size where nothing maximises it
    EXPECT_EQ(v.size(), QGuiApplication::primaryScreen()->availableGeometry().size());
    // the preview is painted through the printer by the report's own painter
    v.Visualizador->updatePreview();
    EXPECT_EQ(v.Visualizador->pageCount(), 1);
    // Optional picture of the preview, written only when the variable is set; no check depends on
    // it.
    if (qEnvironmentVariableIsSet("ORVEK_VISUALIZA_PNG")) {
        v.resize(1000, 700);
        v.show();
        v.grab().save(qEnvironmentVariable("ORVEK_VISUALIZA_PNG"));
    }
    QTemporaryDir dir;
    // The name is passed without an extension, and the file is expected as "termo.pdf".
    v.SalvarPdf(dir.filePath(QStringLiteral("termo")));
    QFile f(dir.filePath(QStringLiteral("termo.pdf")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
}

} // namespace teste_fdefineassina
