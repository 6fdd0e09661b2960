// The settings screens and the manual-entry list on a fixture database, offscreen: fill,
// confirm, read back. With ORVEK_CAPTURA=<folder> the screens are also grabbed to PNG files
// (run under xvfb-run with QT_QPA_PLATFORM=xcb to look at them).
#include "app/ui/frmconfiggeral.h"
#include "app/ui/frmempresa.h"
#include "app/ui/frmlancmanual.h"
#include "app/ui/frmlancmanualtelas.h"

#include "app/classecadcli.h"
#include "app/dataset/datasetcontext.h"
#include "app/dataset/fdconnection.h"
#include "app/shared/ini.h"
#include "support/mensagensteste.h"
#include "app/ui/frmconfigcomum.h"

#include "components/ui/edateed.h"

#include "support/bancofbteste.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmconfig {

using namespace orvek::app;
using namespace orvek::app::ui;

namespace {

// Does nothing unless the variable names a folder, so the calls can stay in the tests. Pending
// events run before the grab so that the picture shows the current state.
void captura(QWidget* w, const char* nome)
{
    const QString pasta = qEnvironmentVariable("ORVEK_CAPTURA");
    if (pasta.isEmpty())
        return;
    QDir().mkpath(pasta);
    QApplication::processEvents();
    w->grab().save(QDir(pasta).filePath(QString::fromLatin1(nome) + QStringLiteral(".png")));
}

// Gives each test its own database, settings folder and context for the screens. The members'
// order matters: they are destroyed from last to first, so cadCli goes before the connection it
// points to, and the connection before the temporary database.
class Telas : public ::testing::Test
{
protected:
    void SetUp() override
    {
        conexao.params() = base.params();
        conexao.open();
        executa("INSERT INTO VERSAO (VERSAO, NROSCRIPT) VALUES ('8.0', 15344)");
        // The first test reads these values back on screen: 'E' as the second radio button and 4
        // as combo index 3.
        executa(
            "INSERT INTO CADCLI (DB, EST, MEXER, ZOVEV_NIVELDETALHA, ZOVEV_REMANEJAMENTO) VALUES (1, 'MT', '2026', 'E', 4)");
        // Entity 1 has a CNPJ and entity 2 has none, so the entity test can type one into an empty
        // box.
        executa(
            "INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CGC) VALUES (1, 1, 'PREFEITURA MUNICIPAL DE CHAPADA', '03.507.415/0001-44')");
        executa("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (1, 2, 'CÂMARA MUNICIPAL DE CHAPADA')");
        executa("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (1, 3, 'FUNDO MUNICIPAL DE SAÚDE')");
        cadCli = std::make_unique<TCadCli>(&conexao, 1);
        // the session's partition is the client parameters', as the main data module sets it
        salvo = DatasetContext::instance();
        // The lambda reads cadCli through the fixture, so it must not outlive it; TearDown puts
        // the saved context back.
        DatasetContext::instance().particaoSessao = [this] { return cadCli->DB(); };
        ctx.conexao = &conexao;
        ctx.cadCli = cadCli.get();
        ctx.pastaExecutavel = pasta.path() + QLatin1Char('/');
        ctx.arquivoIni = pasta.filePath(QStringLiteral("TCEMTPARAM.INI"));
    }
    // Commits in a transaction of its own, so the row is changed from outside the screen under
    // test. Two tests use this after the screen has loaded to play the part of another
    // workstation.
    void executa(const QString& sql, const QList<fb::Value>& params = {})
    {
        fb::Transaction tr(conexao.attachment());
        tr.execute(sql, params);
        tr.commit();
    }
    // Returns one value as trimmed text. In SQL a null operand makes a whole || chain null, so
    // queries on columns that may be null wrap them in COALESCE with '-' to tell null apart.
    QString valor(const QString& sql)
    {
        fb::Transaction tr(conexao.attachment());
        const QString v = tr.queryValue(sql).toStringOrEmpty().trimmed();
        tr.commit();
        return v;
    }
    void TearDown() override { DatasetContext::instance() = salvo; }
    DatasetContext salvo;
    fbtest::TempDatabase base;
    TFDConnection conexao;
    std::unique_ptr<TCadCli> cadCli;
    QTemporaryDir pasta;
    ContextoConfiguracoes ctx;
};

} // namespace

// Follows the settings through a full round: stored values to widgets, widgets to the table and
// the settings file, and back into a second screen.
TEST_F(Telas, GeneralSettingsFillConfirmAndReadBack)
{
    MensagemRecorder rec;
    // Must be written before the screen is built, which shows FINAL as index 0.
    orvek::ini::writeIniString(ctx.arquivoIni, "ZOVEV", "DATAMOVDIARIO", "FINAL");
    TFrmGeral f(ctx);
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("TCE MT - APLIC"));
    EXPECT_EQ(f.size(), QSize(471, 516));
    EXPECT_EQ(f.grupos[0]->checkedId(), 1);       // 'E'
    EXPECT_EQ(f.grupos[1]->checkedId(), -1);      // nothing stored: no choice
    EXPECT_EQ(f.ComboDataMov->currentIndex(), 0); // FINAL
    EXPECT_EQ(f.cbMesRemanejamento->currentIndex(), 3);
    EXPECT_FALSE(f.cbMesRemanejamento->isEnabled()); // "02 - Elemento de Despesa" chosen
    EXPECT_FALSE(f.ed[0]->isEnabled());
    EXPECT_TRUE(f.EdtAplic->isReadOnly());
    captura(&f, "configuracoes_gerais_opcoes");
    f.Page->setCurrentIndex(1);
    captura(&f, "configuracoes_gerais_sequencias");
    f.Page->setCurrentIndex(2);
    captura(&f, "configuracoes_gerais_diversos");

    // The first button stands for 'M'. Leaving 'E' also unlocks the month box, which the next
    // steps need.
    f.grupos[0]->button(0)->click();
    EXPECT_TRUE(f.cbMesRemanejamento->isEnabled());
    f.btnLimpaRemanej->click();
    EXPECT_EQ(f.cbMesRemanejamento->currentIndex(), -1);
    // The box stores its index plus one: index 10 is saved as 11, just as the stored 4 showed as
    // index 3.
    f.cbMesRemanejamento->setCurrentIndex(10);
    f.grupos[2]->button(1)->click();
    f.ck[0]->click();
    EXPECT_TRUE(f.ed[0]->isEnabled());
    QTest::keyClicks(f.ed[0], "12x3"); // digits only
    EXPECT_EQ(f.ed[0]->text(), QStringLiteral("123"));
    f.EdAnoInscricao->setText(QStringLiteral("2020"));
    f.ComboDataMov->setCurrentIndex(1);
    // Stands in for the folder dialog, which would block the test. It returns a path with no final
    // slash, and the box must add one.
    f.escolherPasta = [](const QString&) { return QStringLiteral("/opt/aplic/MT"); };
    f.sb->click();
    EXPECT_EQ(f.EdtAplic->text(), QStringLiteral("/opt/aplic/MT/"));
    f.BtnConfirma->click();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Alteração efetuada com Sucesso!!!"));
    EXPECT_TRUE(f.isVisible()); // the screen stays open

    // MMC is the three choice columns in a row, 2020 the year typed and 11 the month index 10 plus
    // one. A null in one of them would make the whole text null and fail the check.
    EXPECT_EQ(valor("SELECT ZOVEV_NIVELDETALHA || ZOVEV_NUMLIC || ZOVEV_CONTA || ZOVEV_ANOINSCRICAO || '/' || "
                    "ZOVEV_REMANEJAMENTO FROM CADCLI"),
              QStringLiteral("MMC2020/11"));
    // The counter typed in ed[0] is kept in a separate table, under partition 1 and the year 2026
    // from CADCLI.
    EXPECT_EQ(valor("SELECT DB || ':' || ULTSEQ FROM PR_SEQGERENCIA WHERE TABELA = 'Contrato.xml' AND ANO = '2026'"),
              QStringLiteral("1:123"));
    // Index 1 is written as INICIAL, replacing the FINAL put there at the start.
    EXPECT_EQ(orvek::ini::readIniString(ctx.arquivoIni, "ZOVEV", "DATAMOVDIARIO"), QStringLiteral("INICIAL"));
    EXPECT_EQ(LeLocalAplic(f.configuracoes().arquivoParametros()), QStringLiteral("/opt/aplic/MT/"));

    // a second screen shows what the first stored
    TFrmGeral g(ctx);
    // The first screen is still open, so these values must come from what was stored and not from
    // its widgets.
    g.show();
    QApplication::processEvents();
    EXPECT_EQ(g.grupos[0]->checkedId(), 0);
    EXPECT_TRUE(g.ck[0]->isChecked());
    EXPECT_EQ(g.ed[0]->text(), QStringLiteral("123"));
    EXPECT_EQ(g.cbMesRemanejamento->currentIndex(), 10);
    EXPECT_EQ(g.EdtAplic->text(), QStringLiteral("/opt/aplic/MT/"));
}

// A row changed elsewhere after the screen loaded it makes the save fail; the user must be told so
// and must not see the success message.
TEST_F(Telas, GeneralSettingsReportAFailedApply)
{
    MensagemRecorder rec;
    TFrmGeral f(ctx);
    f.show();
    QApplication::processEvents();
    // Has to come after the screen has loaded the row: the conflict lies in the difference between
    // the loaded and the stored values.
    executa("UPDATE CADCLI SET CLNT1 = 'ALTERADO EM OUTRA ESTACAO'");
    f.grupos[1]->button(0)->click();
    f.BtnConfirma->click();
    ASSERT_FALSE(rec.vazio());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Erro ao Gravar o Registro!"));
    // Looks through the whole list, since a success message shown before the error would not be
    // the last one.
    for (const QString& t : rec.textos())
        EXPECT_NE(t, QStringLiteral("Alteração efetuada com Sucesso!!!"));
    // The '-' shows that the column is still null, so the choice clicked above did not reach the
    // table.
    EXPECT_EQ(valor("SELECT COALESCE(ZOVEV_CONTRATO, '-') FROM CADCLI"), QStringLiteral("-"));
}

// The counter shown is the one of the month before the date: 15/03/2025 finds the row of year 2025
// and month '02', whose value is 31. Row and date are both stored before the screen is built.
TEST_F(Telas, ReferenceMonthCounterFromTheDateBox)
{
    MensagemRecorder rec;
    executa(
        "INSERT INTO PR_SEQGERENCIA (DB, IDPESSOA, ANO, TABELA, MES, ULTSEQ) VALUES (1, 1, '2025', 'PROCESSO_LICITATORIO_DOCUMENTO.XML', '02', '31')");
    orvek::ini::writeIniString(ctx.arquivoIni, "ZOVEV", "DATATEMPESTIVO", "15/03/2025");
    TFrmGeral f(ctx);
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.EdDtTemp->DateText(), QStringLiteral("15/03/2025"));
    EXPECT_EQ(f.edSeq->text(), QStringLiteral("31"));
    f.edSeq->setText(QStringLiteral("40"));
    f.BtnAtualizar->click();
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Alteração da sequência do mês de referência efetuada com sucesso!"));
    // There is no filter on month or year here, so the check counts on the update changing the
    // existing row and not adding a second one.
    EXPECT_EQ(valor("SELECT ULTSEQ FROM PR_SEQGERENCIA WHERE TABELA = 'PROCESSO_LICITATORIO_DOCUMENTO.XML'"),
              QStringLiteral("40"));
}

// Walks through browse, edit, the checks made on leaving a box, and the save. The message recorder
// is emptied after each expected message, so that every count starts again from zero.
TEST_F(Telas, EntitySettingsEditChecksAndConfirm)
{
    MensagemRecorder rec;
    TFrmEntidade f(ctx);
    f.resize(900, 640);
    f.show();
    // The checks run when a box loses focus, and keyboard focus works just in the active window.
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
    EXPECT_EQ(f.Page->count(), 6);
    EXPECT_EQ(f.DBGrid1->model()->rowCount(), 3);
    EXPECT_EQ(static_cast<QLineEdit*>(f.caixa("NOME"))->text(), QStringLiteral("PREFEITURA MUNICIPAL DE CHAPADA"));
    EXPECT_FALSE(f.caixa("CGC")->isEnabled());
    EXPECT_FALSE(f.BtnConfirma->isEnabled());
    EXPECT_TRUE(f.BtnFechar->isEnabled());
    captura(&f, "configuracoes_entidade");

    // the grid picks the entity
    f.DBGrid1->selectRow(1);
    QApplication::processEvents();
    EXPECT_EQ(static_cast<QLineEdit*>(f.caixa("NOME"))->text(), QStringLiteral("CÂMARA MUNICIPAL DE CHAPADA"));

    // Editing turns the close button into a cancel button and locks the grid, so the row cannot
    // change under the edit. The entity's number and name stay locked even now.
    f.BtnAlterar->click();
    EXPECT_EQ(f.BtnFechar->text(), QStringLiteral("Cancelar"));
    EXPECT_TRUE(f.caixa("CGC")->isEnabled());
    EXPECT_FALSE(f.caixa("EMPRESA")->isEnabled());
    EXPECT_FALSE(f.caixa("NOME")->isEnabled());
    EXPECT_FALSE(f.DBGrid1->isEnabled());
    EXPECT_FALSE(f.BtnAlterar->isEnabled());

    auto* cnpj = static_cast<QLineEdit*>(f.caixa("CGC"));
    auto* cont = static_cast<QLineEdit*>(f.caixa("CPF_CONT"));
    auto* tes = static_cast<QLineEdit*>(f.caixa("CPF_TESOU"));
    // The box must be on the current page, as a hidden widget cannot take the focus.
    f.Page->setCurrentIndex(0);
    f.activateWindow();
    cnpj->setFocus();
    QTest::keyClicks(cnpj, "03.507.415/0001-45"); // wrong check digit
    cont->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo CNPJ DA ENTIDADE Inválido!"));
    EXPECT_TRUE(cnpj->hasFocus());
    rec.limpa();
    // Mends the wrong number in place: the final 5 is removed and a 4 typed, so 0001-45 becomes
    // 0001-44.
    cnpj->end(false);
    cnpj->backspace();
    QTest::keyClicks(cnpj, "4");
    f.Page->setCurrentIndex(2);
    auto* rg = f.caixa("RG_CONT");
    cont->setFocus();
    cont->home(false);
    QTest::keyClicks(cont, "52998224724"); // wrong check digit
    rg->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join('|').toStdString();
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo CPF DO CONTADOR Inválido!"));
    EXPECT_EQ(rec.ultima().titulo, QStringLiteral("Atenção"));
    EXPECT_TRUE(cont->hasFocus());
    rec.limpa();
    cont->selectAll();
    cont->home(false);
    // For 529982247 the weights 10 to 2 sum to 295, and 2950 mod 11 gives 2; with that digit
    // added, weights 11 to 2 sum to 347, and 3470 mod 11 gives 5. Hence 25 passes where 24 was
    // refused.
    QTest::keyClicks(cont, "52998224725");
    rg->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(rec.vazio()) << rec.textos().join('|').toStdString();
    captura(&f, "configuracoes_entidade_contador");
    f.Page->setCurrentIndex(3);
    tes->setFocus(); // an empty CPF box passes
    f.caixa("RG_TESOU")->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(rec.vazio()) << rec.textos().join('|').toStdString();
    auto* uf = static_cast<QComboBox*>(f.caixa("UF_CRC_CONT"));
    uf->setCurrentIndex(uf->findText("MT"));
    // Setting the index from code does not emit activated, so the signal a user's pick would send
    // is sent by hand.
    Q_EMIT uf->activated(uf->currentIndex());

    f.BtnConfirma->click();
    EXPECT_TRUE(rec.vazio());
    EXPECT_EQ(f.BtnFechar->text(), QStringLiteral("Fechar"));
    EXPECT_TRUE(f.BtnAlterar->isEnabled());
    // The CPF typed as bare digits is stored with its punctuation. The last '-' is the COALESCE
    // mark: passing through the empty CPF box left the column null.
    EXPECT_EQ(
        valor("SELECT CGC || '|' || CPF_CONT || '|' || UF_CRC_CONT || '|' || COALESCE(CPF_TESOU, '-') FROM TABEMPRESA WHERE EMPRESA = 2"),
        QStringLiteral("03.507.415/0001-44|529.982.247-25|MT|-"));
}

// A refused save must leave the screen in edit mode with the typed text; cancelling then brings
// back the stored row and drops the pending changes.
TEST_F(Telas, EntityCancelAfterAFailedConfirmRestoresTheRow)
{
    MensagemRecorder rec;
    TFrmEntidade f(ctx);
    f.show();
    QApplication::processEvents();
    f.BtnAlterar->click();
    auto* fone = static_cast<QLineEdit*>(f.caixa("FONE"));
    auto* nome = static_cast<QLineEdit*>(f.caixa("NOME_AUTORID"));
    QTest::keyClicks(fone, "6533331234");
    QTest::keyClicks(nome, "JOAO DA SILVA");
    // Changes a column the test does not edit, after the row was loaded; that is enough to make
    // the save fail.
    executa("UPDATE TABEMPRESA SET BAIRRO = 'CENTRO' WHERE EMPRESA = 1");
    f.BtnConfirma->click();
    // the reason of the refusal first, then the save's own message
    ASSERT_EQ(rec.quantidade(), 2);
    EXPECT_FALSE(rec.at(0).texto.trimmed().isEmpty());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Erro ao Gravar o Registro!"));
    EXPECT_EQ(f.BtnFechar->text(), QStringLiteral("Cancelar")); // still editing
    EXPECT_TRUE(fone->isEnabled());

    f.BtnFechar->click();
    EXPECT_EQ(f.BtnFechar->text(), QStringLiteral("Fechar"));
    EXPECT_EQ(fone->text(), QString());
    EXPECT_EQ(nome->text(), QString());
    // Changes left pending here would go along with the next save.
    EXPECT_FALSE(f.entidades().dados().hasChanges());
    EXPECT_EQ(valor("SELECT COALESCE(FONE, '-') || COALESCE(NOME_AUTORID, '-') FROM TABEMPRESA WHERE EMPRESA = 1"),
              QStringLiteral("--"));
    EXPECT_TRUE(f.isVisible());
    f.BtnFechar->click(); // browse mode: "Fechar" closes
    EXPECT_FALSE(f.isVisible());
}

namespace {

// vivas counts the screens that exist now, criadas those made so far; together they show whether a
// screen was opened and then freed.
int vivas = 0;
int criadas = 0;

class TelaTeste : public QDialog
{
public:
    explicit TelaTeste(QWidget* dono) : QDialog(dono)
    {
        ++vivas;
        ++criadas;
        dono_ = dono;
    }
    ~TelaTeste() override { --vivas; }
    QWidget* dono_ = nullptr;
};

} // namespace

// Covers what a double click can lead to: nothing for a group, a registered screen, a message that
// the item is not available, a veto, nothing without the court folder, and a hint when no item is
// chosen.
TEST(ListaManualTela, OpensRegisteredScreensAndTellsTheRest)
{
    MensagemRecorder rec;
    // Captured by reference below, so emptying it later changes the answer the list gets.
    QString pastaAplic = QStringLiteral("/opt/aplic/");
    TFrmListaManual f({.verSeTemProgAplic = [&] { return pastaAplic; }});
    f.resize(700, 600);
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.ListaManual->topLevelItemCount(), 30);
    captura(&f, "lista_manual");

    QWidget* donoVisto = nullptr;
    RegistraTelaManual("TFrmRPPSInvest", [&](QWidget* dono) {
        auto* t = new TelaTeste(dono);
        donoVisto = t->dono_;
        return t;
    });
    int exibidas = 0;
    // Replaces the modal run, which would wait for a user, with a count and two checks on the
    // screen handed over.
    f.exibeModal = [&](QWidget* t) {
        EXPECT_EQ(vivas, 1); // the previous one was freed before this one was made
        ++exibidas;
        EXPECT_NE(qobject_cast<QDialog*>(t), nullptr);
    };

    // a group: nothing at all
    ASSERT_TRUE(f.selecionaCodigo("18.03"));
    f.ListaManualDblClick();
    EXPECT_TRUE(rec.vazio());
    EXPECT_EQ(criadas, 0);

    ASSERT_TRUE(f.selecionaCodigo("18.03a"));
    f.ListaManualDblClick();
    f.ListaManualDblClick();
    EXPECT_EQ(criadas, 2);
    EXPECT_EQ(exibidas, 2);
    // The second screen is gone as well, so a screen is freed once its modal run returns and not
    // when the next one opens.
    EXPECT_EQ(vivas, 0);
    EXPECT_EQ(donoVisto, &f);
    EXPECT_TRUE(rec.vazio());

    // its sibling has no screen in this build yet: it says so
    ASSERT_TRUE(f.selecionaCodigo("18.03b"));
    f.ListaManualDblClick();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto,
              QStringLiteral(
                  "O item \"18.03b - Movimentação ( Modelo Antigo )\" ainda não está disponível nesta versão do sistema."));
    rec.limpa();

    ASSERT_TRUE(f.selecionaCodigo("02.01"));
    f.ListaManualDblClick();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Item de Menu foi Vetado."));
    EXPECT_EQ(rec.ultima().titulo, QStringLiteral("Atenção"));
    rec.limpa();

    // without the court folder nothing opens and the list shows nothing of its own
    pastaAplic.clear();
    // This item gave the veto message a moment ago; its silence now shows that the folder is
    // tested before the veto.
    ASSERT_TRUE(f.selecionaCodigo("02.01"));
    f.ListaManualDblClick();
    ASSERT_TRUE(f.selecionaCodigo("18.03a"));
    f.ListaManualDblClick();
    EXPECT_TRUE(rec.vazio());
    EXPECT_EQ(criadas, 2);

    // The folder is still empty, yet the hint appears, so the missing choice is tested before the
    // folder.
    f.ListaManual->setCurrentItem(nullptr);
    f.ListaManualDblClick();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Clique duas vezes para abrir o item escolhido!"));
    // The factory refers to locals of this test and the registration outlasts it, so an empty one
    // takes its place.
    RegistraTelaManual("TFrmRPPSInvest", {});
}

TEST(ListaManualTela, APlainWidgetScreenIsShownModallyUntilClosed)
{
    QWidget dono;
    auto* tela = new QWidget(&dono);
    // Fires once the modal loop is running and ends it; without it the next call would not return.
    QTimer::singleShot(0, tela, [tela] { tela->close(); });
    TFrmListaManual::ExibeModalPadrao(tela);
    EXPECT_FALSE(tela->isVisible());
    EXPECT_TRUE(tela->isModal());
    // The modal run closes the screen but does not free it; that is left to whoever made it.
    delete tela;
}

} // namespace teste_frmconfig
