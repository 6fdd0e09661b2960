// The planning load through the generation form on the demo exercise (the shared
// schema and db/demo's rows, as scripts/demo-db.sh builds it): the checks before
// the run pass, the run writes the budget-structure files into its subfolder, and
// the court folder and the cut-off setting reach the run.
#include "generation/ui/frmgeraaplic.h"
#include "support/caminhosteste.h"

#include "app/shared/ini.h"
#include "support/mensagensteste.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/dmarqs.h"
#include "generation/framework/tipocarga.h"
#include "generation/ui/testdata/basecontabil.h"
#include "platform/fb/script.h"
#include "support/bancofbteste.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QTextStream>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmgeraaplic_demo {

namespace {

class FormGeracaoDemoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        att = std::make_unique<fb::Attachment>(db.params());
        // the demo builder's data scripts, in its order, with the exercise year put in
        for (const char* nome : {"000_exercicio.sql", "100_estrutura_orcamento.sql", "110_deducoes_receita.sql"}) {
            QFile f(ORVEK_FONTE("/db/demo/exercicio/") + QString::fromLatin1(nome));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
            const QString copia = dir.filePath(QString::fromLatin1(nome));
            QFile saidaScript(copia);
            ASSERT_TRUE(saidaScript.open(QIODevice::WriteOnly));
            saidaScript.write(QString::fromUtf8(f.readAll()).replace(QStringLiteral("@ANO@"), QStringLiteral("2026")).toUtf8());
            saidaScript.close();
            fb::runScriptFile(*att, copia);
        }
        base = std::make_unique<TBaseGeracaoFb>(*att);
        saida = dir.filePath(QStringLiteral("saida/"));
        aplic = dir.filePath(QStringLiteral("MT/"));
        ASSERT_TRUE(QDir().mkpath(saida));
        ASSERT_TRUE(QDir().mkpath(aplic));
        geracaotest::contextoNaPasta(ctx, base.get(), dir);
        ctx.verSeTemProgAplic = [this] { return aplic; };
        ctx.logAuditoria = [](bool) {};
    }

    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<TBaseGeracaoFb> base;
    QTemporaryDir dir;
    QString saida, aplic;
    TContextoFormGeracao ctx;
    MensagemRecorder rec;
};

TEST_F(FormGeracaoDemoTest, PlanningLoadOfTheCityHallWritesTheBudgetStructure)
{
    {
        orvek::ini::IniFile ini(ctx.arquivoIni);
        ini.writeString(QStringLiteral("ZOVEV"), QStringLiteral("DATAMOVDIARIO"), QStringLiteral("FINAL"));
        ini.save();
    }
    TFrmGeraAplic f(ctx);
    f.escolherPasta = [](const QString&) { return QString(); };
    // opened as the main menu does: shown, with no call of its own
    f.show();
    ASSERT_EQ(f.Cbent->count(), 2);
    f.ComboTIPO->setCurrentText(TiposCarga::PecasPlanejamento);
    ASSERT_EQ(f.ComboTIPO->currentText(), TiposCarga::PecasPlanejamento);
    const int prefeitura = f.Cbent->findText(QStringLiteral("0001 - "), Qt::MatchStartsWith);
    ASSERT_GE(prefeitura, 0);
    f.Cbent->setCurrentIndex(prefeitura);
    f.EdtLocal->setText(saida);
    const QStringList arquivos = {"ORGAO", "ORGAO_TIPO", "UNIDADE_ORCAMENTARIA", "PROGRAMA", "PROJETO_ATIVIDADE"};
    for (int i = 0; i < f.lstOpcoes->count(); ++i)
        f.lstOpcoes->item(i)->setCheckState(arquivos.contains(f.lstOpcoes->item(i)->text()) ? Qt::Checked : Qt::Unchecked);
    rec.limpa();
    f.BtnConfirmaClick();

    // the run's one message: its outcome
    ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join(" | ").toStdString();
    QStringList achados;
    for (const TRegistroLog& r : f.logGeracao().Registros())
        achados << QStringLiteral("%1|%2|%3").arg(r.erro, r.tipo, r.problema);
    EXPECT_EQ(achados, QStringList());
    EXPECT_EQ(rec.ultima().titulo, QStringLiteral("OK"));
    EXPECT_TRUE(rec.ultima().texto.startsWith(QStringLiteral("Arquivos Gerados com Sucesso!\r\rArquivos gravados na pasta:\r")))
        << rec.ultima().texto.toStdString();

    const QString pasta = saida + TiposCarga::PecasPlanejamento + QDir::separator();
    EXPECT_EQ(f.Pasta, pasta);
    for (const QString& a : arquivos) {
        SCOPED_TRACE(a.toStdString());
        const QFileInfo xml(pasta + a + QStringLiteral(".XML"));
        ASSERT_TRUE(xml.isFile());
        QFile arq(xml.filePath());
        ASSERT_TRUE(arq.open(QIODevice::ReadOnly));
        EXPECT_TRUE(arq.readAll().contains("<ROW ")) << "sem linhas";
    }
    QStringList linhas;
    for (int i = 0; i < f.LstArqs->topLevelItemCount(); ++i)
        linhas << f.LstArqs->topLevelItem(i)->text(0);
    EXPECT_EQ(linhas.size(), arquivos.size()) << linhas.join(",").toStdString();

    // the court folder of the checks and the cut-off setting went to the run
    auto* modulo = dynamic_cast<TDmArqs*>(f._dmarqs);
    ASSERT_TRUE(modulo);
    EXPECT_EQ(modulo->PathAplic(), aplic);
    modulo->RodadaParaTestes().tipoCarga = TiposCarga::CargaInicial;
    modulo->RodadaParaTestes().anoTexto = QStringLiteral("2026");
    modulo->DefinirDataCorteCarga();
    EXPECT_EQ(modulo->DataMovimento(), QStringLiteral("'31.12.2025'"));
}

// Picture-taking run, by hand only (never counted by ctest): a December monthly load of the
// city hall with every file ticked on a database named by ORVEK_CAPTURA_BASE (a scaled demo
// of scripts/demo-db.sh --escala, its court folder in ORVEK_CAPTURA_APLIC), the form shown on
// the real display. While the run goes on, a timer of the window's own event loop grabs the
// form every 100 ms (ORVEK_CAPTURA_MS) into ORVEK_CAPTURA and writes what the bars and the file list show, so
// one sees whether the window keeps repainting during the run.
TEST(CapturaFormGeracao, CargaMensalNaBaseEscalada)
{
    const QString pastaFotos = qEnvironmentVariable("ORVEK_CAPTURA");
    const QString arquivoBase = qEnvironmentVariable("ORVEK_CAPTURA_BASE");
    if (pastaFotos.isEmpty() || arquivoBase.isEmpty())
        GTEST_SKIP() << "ORVEK_CAPTURA or ORVEK_CAPTURA_BASE not set";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    fb::ConnectParams params;
    params.database = arquivoBase;
    fb::Attachment att(params);
    TBaseGeracaoFb base(att);
    TContextoFormGeracao ctx;
    geracaotest::contextoNaPasta(ctx, &base, dir);
    const QString aplic = qEnvironmentVariable("ORVEK_CAPTURA_APLIC", ORVEK_FONTE("/db/demo/aplic/"));
    ctx.verSeTemProgAplic = [aplic] { return aplic; };
    ctx.logAuditoria = [](bool) {};
    MensagemRecorder rec;

    TFrmGeraAplic f(ctx);
    f.escolherPasta = [](const QString&) { return QString(); };
    f.resize(1100, 760);
    f.show();
    f.ComboTIPO->setCurrentText(TiposCarga::CargaMensal);
    f.CbMes->setCurrentIndex(11);
    f.Cbent->setCurrentIndex(f.Cbent->findText(QStringLiteral("0001 - "), Qt::MatchStartsWith));
    const QString saida = dir.filePath(QStringLiteral("saida/"));
    ASSERT_TRUE(QDir().mkpath(saida));
    f.EdtLocal->setText(saida);
    for (int i = 0; i < f.lstOpcoes->count(); ++i)
        f.lstOpcoes->item(i)->setCheckState(Qt::Checked);
    QCoreApplication::processEvents();

    QFile relato(pastaFotos + QStringLiteral("/andamento.txt"));
    ASSERT_TRUE(relato.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QTextStream linhas(&relato);
    QElapsedTimer relogio;
    int foto = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        linhas << relogio.elapsed() << " ms: total " << f.ProgTotal->value() << "/" << f.ProgTotal->maximum() << ", arquivo "
               << f.ProgParcial->value() << "/" << f.ProgParcial->maximum() << ", lista " << f.LstArqs->topLevelItemCount()
               << " arquivos\n";
        f.grab().save(QStringLiteral("%1/geracao_%2.png").arg(pastaFotos).arg(++foto, 3, 10, QLatin1Char('0')));
    });
    relogio.start();
    // ORVEK_CAPTURA_MS=0 runs without pictures, to time the run on the form alone
    const int intervalo
        = qEnvironmentVariableIsSet("ORVEK_CAPTURA_MS") ? qEnvironmentVariableIntValue("ORVEK_CAPTURA_MS") : 100;
    if (intervalo > 0)
        timer.start(intervalo);
    f.BtnConfirmaClick();
    timer.stop();
    linhas << relogio.elapsed() << " ms: fim, " << foto << " quadros durante a rodada; "
           << rec.textos().join(QStringLiteral(" | ")) << "\n";
    f.grab().save(pastaFotos + QStringLiteral("/geracao_fim.png"));
}

} // namespace

} // namespace teste_frmgeraaplic_demo
