// The LRF Cidadão window offscreen over the export's fixture: the padded entity list,
// the checks before a run, a whole run from the window and the settings kept in
// TCEMTPARAM.INI across openings.
#include "tools/ui/frmlrf2020.h"
#include "support/caminhosteste.h"

#include "app/dataset/fdconnection.h"
#include "support/mensagensteste.h"
#include "platform/fb/script.h"
#include "support/bancofbteste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmlrf2020 {

using namespace orvek;
using tools::TFrmLRF2020;

namespace {

// A file that cannot be opened reads as empty, so a comparison with expected contents fails when
// the run did not write it.
QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Gives each case a fresh database, folder and message recorder. The order of the fields matters:
// they are destroyed from last to first, so ctx, which holds a bare pointer to the connection,
// goes before conexao, conexao before att, and att before db.
class JanelaLRF : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        att = std::make_unique<fb::Attachment>(db.params());
        fb::runScriptFile(*att, ORVEK_FONTE("/src/tools/testdata/lrf/lrf.sql"));
        conexao = std::make_unique<app::TFDConnection>(*att);
        // the fixture's partition 1
        conexao->setParticao(1);
        ctx.conexao = conexao.get();
        ctx.exercicio = [] { return QStringLiteral("2024"); };
        ctx.arquivoIni = pasta.filePath(QStringLiteral("TCEMTPARAM.INI"));
        // Stands in for the folder picker: it counts the request and answers with an empty path,
        // as if nothing had been chosen, so a case can tell how often the window asked.
        ctx.escolhePasta = [this](QWidget*) {
            ++dialogos;
            return QString();
        };
        saida = pasta.filePath(QStringLiteral("saida"));
        ASSERT_TRUE(QDir().mkpath(saida));
        // Amounts take the regional decimal separator, as under the program's own settings.
        localAnterior = QLocale();
        // The default locale belongs to the whole process, so it is saved first and put back in
        // TearDown; otherwise later cases would inherit the decimal comma.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    }
    void TearDown() override { QLocale::setDefault(localAnterior); }

    // Each call builds a new window over the same ctx, so what a second window knows of the first
    // can only come through the settings file.
    std::unique_ptr<TFrmLRF2020> abrir()
    {
        auto f = std::make_unique<TFrmLRF2020>(ctx);
        f->show();
        return f;
    }

    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<app::TFDConnection> conexao;
    tools::ContextoLRF ctx;
    QTemporaryDir pasta;
    QString saida;
    int dialogos = 0;
    MensagemRecorder mensagens;
    QLocale localAnterior;
};

TEST_F(JanelaLRF, OpensWithThePaddedEntitiesOfThePartitionAndEveryFileChecked)
{
    auto f = abrir();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Gerador de Arquivos da LRF Cidadão"));
    QStringList itens;
    for (int i = 0; i < f->entidades()->count(); ++i) {
        itens << f->entidades()->item(i)->text();
        EXPECT_EQ(f->entidades()->item(i)->checkState(), Qt::Unchecked);
    }
    EXPECT_EQ(itens, (QStringList{"01 - PREFEITURA MUNICIPAL", "02 - CAMARA MUNICIPAL", "03 - FUNDO MUNICIPAL DE SAUDE",
                                  "12 - INSTITUTO DE PREVIDENCIA"}));
    for (const tools::CaixaLRF& c : tools::CaixasLRF())
        EXPECT_TRUE(f->caixa(c.legenda)->isChecked()) << c.legenda.toStdString();
    // No settings file yet: the first bimester and an empty folder.
    EXPECT_EQ(f->bimestre()->currentIndex(), 0);
    EXPECT_TRUE(f->pasta()->text().isEmpty());
    // Clearing the master box must clear the single ones too; one box is sampled.
    f->marcaTodos()->setChecked(false);
    EXPECT_FALSE(f->caixa(QStringLiteral("Rec_rzda.txt"))->isChecked());
    EXPECT_FALSE(f->logSql()->isVisible());
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    // The key is sent to the folder field, not to the window, so the shortcut has to work while a
    // child control receives the typing.
    QTest::keyClick(f->pasta(), Qt::Key_F10, Qt::ControlModifier);
    EXPECT_TRUE(f->logSql()->isVisible());
    f->close();
}

TEST_F(JanelaLRF, RefusesARunWithoutBimesterOrFolder)
{
    auto f = abrir();
    // The window opens on index 0, so the state with nothing selected has to be forced.
    f->bimestre()->setCurrentIndex(-1);
    f->Iniciar();
    ASSERT_EQ(mensagens.quantidade(), 1);
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Escolha o Bimestre de Referência!"));
    EXPECT_EQ(mensagens.ultima().titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(mensagens.ultima().tipo, MsgTipo::Informacao);

    f->bimestre()->setCurrentIndex(0);
    // An empty path and a folder that does not exist must be refused in the same way.
    for (const QString& p : {QString(), pasta.filePath(QStringLiteral("nao_existe"))}) {
        f->pasta()->setText(p);
        f->Iniciar();
        EXPECT_EQ(mensagens.ultima().texto,
                  QStringLiteral("Local onde o Arquivo será gerado não informado ou não encontrado!"));
        EXPECT_EQ(mensagens.ultima().tipo, MsgTipo::Aviso);
    }
    // Three runs were tried but the picker was asked for twice, which fits one request for each
    // bad folder and none for the missing bimester.
    EXPECT_EQ(dialogos, 2);
    EXPECT_TRUE(QDir(saida).entryList(QDir::Files).isEmpty());
    f->close();
}

TEST_F(JanelaLRF, ARunForTwoEntitiesWritesTheTenFiles)
{
    auto f = abrir();
    f->entidades()->item(0)->setCheckState(Qt::Checked);
    f->entidades()->item(2)->setCheckState(Qt::Checked);
    // The files are still expected inside this folder, so the window has to supply the separator
    // when it joins the names.
    f->pasta()->setText(saida); // no final separator
    f->Iniciar();
    EXPECT_EQ(mensagens.quantidade(), 0);
    EXPECT_EQ(QDir(saida).entryList(QDir::Files).size(), 10);
    // The same code appears on two lines, 1500,00 and 200,50, and is not summed into 1700,50. The
    // amounts carry the decimal comma of the locale set in SetUp and no thousands separator.
    EXPECT_EQ(ler(saida + QStringLiteral("/DED_ORCD.TXT")), QByteArray("9.7.2.1.01.00;1500,00;\r\n9.7.2.1.01.00;200,50;\r\n"));
    const QStringList log = f->log()->toPlainText().split(QLatin1Char('\n'));
    // Only the last three lines are compared, so progress text logged before them may change
    // freely.
    EXPECT_EQ(log.mid(log.size() - 3), (QStringList{".: Finalizei :.", "10 arquivo(s) criado(s) com sucesso!",
                                                    "0 arquivo(s) NÃO CRIADO(S) por algum ERRO!"}));
    // The bar ends at 13 although ten files are written, so its maximum must not be read as the
    // number of files.
    EXPECT_EQ(f->barraArquivos()->value(), 13);
    EXPECT_EQ(f->barraArquivos()->maximum(), 13);
    EXPECT_TRUE(f->logSql()->toPlainText().contains(QStringLiteral("-- ############ REC_RZDA.TXT) ############")));
    f->close();
}

TEST_F(JanelaLRF, FolderAndBimesterAreKeptAcrossOpenings)
{
    {
        // The inner block destroys the first window before the settings file is read.
        auto f = abrir();
        f->pasta()->setText(saida);
        f->bimestre()->setCurrentIndex(5);
        f->close();
    }
    const QByteArray ini = ler(ctx.arquivoIni);
    EXPECT_TRUE(ini.contains("[ZOVEV]")) << ini.toStdString();
    // The index of the combo box is stored, counted from zero: 5 is the sixth bimester.
    EXPECT_TRUE(ini.contains("BIMESTRELRF=5")) << ini.toStdString();
    auto f = abrir();
    EXPECT_EQ(f->pasta()->text(), saida);
    EXPECT_EQ(f->bimestre()->currentIndex(), 5);
    f->close();

    // A saved index outside the six bimesters leaves none selected.
    QFile arquivo(ctx.arquivoIni);
    // The previous window is already closed here, so a save made on closing cannot overwrite the
    // handwritten contents.
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("[ZOVEV]\r\nCAMINHOLRF=\r\nBIMESTRELRF=9\r\n");
    arquivo.close();
    auto g = abrir();
    // Valid indexes run from 0 to 5, so 9 ends as -1, the same state that makes Iniciar ask for a
    // bimester.
    EXPECT_EQ(g->bimestre()->currentIndex(), -1);
    g->close();
}

} // namespace

} // namespace teste_frmlrf2020
