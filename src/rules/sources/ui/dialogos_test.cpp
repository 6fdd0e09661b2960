// The three fund-source search dialogs, driven offscreen over a real exercise database with
// three partitions: 1 is MT 2024, 2 is ES 2024, 3 is MT 2020.
#include "rules/sources/ui/localizavinculo.h"
#include "rules/sources/ui/ufontestn.h"
#include "rules/sources/ui/upesquisafon.h"
#include "rules/sources/verificacoescadastro.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdconnection.h"

#include "platform/fb/transaction.h"
#include "support/bancofbteste.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_dialogos {

using namespace orvek;
using namespace orvek::rules;

namespace {

// Each test gets a fixture of its own, so rows added or partitions chosen in one do not reach the
// next.
class Dialogos : public ::testing::Test
{
protected:
    void SetUp() override
    {
        att = std::make_unique<fb::Attachment>(banco.params());
        fb::Transaction tr(*att);
        tr.execute("INSERT INTO CADCLI (DB, EST, MEXER) VALUES (1, 'MT', '2024')");
        tr.execute("INSERT INTO CADCLI (DB, EST, MEXER) VALUES (2, 'ES', '2024')");
        tr.execute("INSERT INTO CADCLI (DB, EST, MEXER) VALUES (3, 'MT', '2020')");
        // MT from 2022 accepts the groups 1, 2 and 9; ES only 1 and 2
        int pk = 0;
        // The counter pk runs on into the FONTE_STN rows: the groups take 1 to 4 and the source
        // codes 5 to 13.
        for (const char* g : {"1", "2", "5", "9"})
            tr.execute("INSERT INTO FONGRUPO (PK_FONGRUPO, DB, FONGRUPO, FONGRUPODESC) VALUES (?, 1, ?, ?)",
                       {++pk, QString::fromLatin1(g), QString(QStringLiteral("GRUPO ") + QString::fromLatin1(g))});
        // The doubled quote stores RECURSOS D'AGUA, the target of the searches with an apostrophe.
        // It also puts group 2 after "GRUPO 9" when rows are sorted by description.
        tr.execute("UPDATE FONGRUPO SET FONGRUPODESC = 'RECURSOS D''AGUA' WHERE FONGRUPO = '2'");
        // Code 0101 exists in partitions 1 and 2 under different names, so a listing that ignores
        // the partition shows up as an extra row.
        tr.execute("INSERT INTO TABUNIDADE (DB, CODLO, NOME) VALUES (1, '0101', 'SECRETARIA A')");
        tr.execute("INSERT INTO TABUNIDADE (DB, CODLO, NOME) VALUES (2, '0101', 'SECRETARIA B')");
        tr.execute("INSERT INTO TABUNIDADE (DB, CODLO, NOME) VALUES (1, '0202', 'GABINETE')");
        // The rows for partition 1 cover three cases: 1.500, 2.500 and 9.500 pass the validity
        // box, 1.863 and 1.999 appear once it is unticked, and 1.86001 stays out either way.
        // Partition 3 holds the longer form of the codes used for 2020.
        const char* stn[][3] = {
            {"1", "1.500", "Recursos não Vinculados de Impostos"},
            {"1", "2.500", "Recursos não Vinculados D'AGUA"},
            {"1", "9.500", "Recursos não Vinculados de Impostos"},
            {"1", "1.863", "Outros"},
            {"1", "1.999", "Inexistente"},
            {"1", "1.86001", "Outros antigos"},
            {"2", "1.501", "Outra partição"},
            {"3", "1.500.0000", "Recursos Ordinários"},
            {"3", "1.970.0000", "Reserva"},
        };
        for (const auto& s : stn)
            tr.execute("INSERT INTO FONTE_STN (PK_FONTE_STN, DB, FONTE_STN, NOME, FUNCAO) VALUES (?, ?, ?, ?, ?)",
                       {++pk, QString::fromLatin1(s[0]).toInt(), QString::fromUtf8(s[1]), QString::fromUtf8(s[2]),
                        QString(QStringLiteral("Função de ") + QString::fromUtf8(s[1]))});
        tr.execute("INSERT INTO VINGRUPO (PK_VINGRUPO, DB, VINGRUPO, VINGRUPONOME) VALUES (1, 1, '100', 'Grupo Cem')");
        tr.execute("INSERT INTO VINGRUPO (PK_VINGRUPO, DB, VINGRUPO, VINGRUPONOME) VALUES (2, 1, '200', 'Grupo Dois')");
        // Two rows are there to be left out: 100-003 is inactive and 100-009 belongs to partition
        // 2. That leaves three codes for the listings of partition 1.
        const char* vin[][6] = {
            {"1", "1", "100", "001", "Saúde", "S"},          {"2", "1", "100", "002", "Educação D'Oeste", "S"},
            {"3", "1", "200", "001", "Outros", "S"},         {"4", "1", "100", "003", "Inativo", "N"},
            {"5", "2", "100", "009", "Outra partição", "S"},
        };
        for (const auto& v : vin)
            tr.execute("INSERT INTO VINCODIGO (PK_VINCODIGO, DB, VINGRUPO, VINCODIGO, VINCODIGONOME, ATIVO, FK_VINGRUPO) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?)",
                       {QString::fromLatin1(v[0]).toInt(), QString::fromLatin1(v[1]).toInt(), QString::fromLatin1(v[2]),
                        QString::fromLatin1(v[3]), QString::fromUtf8(v[4]), QString::fromLatin1(v[5]),
                        QString::fromLatin1(v[2]) == QLatin1String("100") ? 1 : 2});
        // Ties ficha 10 to code 200-001. Ficha 11 has no row, and VinculosDaFicha relies on that.
        tr.execute("INSERT INTO DESDIS_VINCULO (DB, FICHA, VINGRUPO, VINCODIGO) VALUES (1, 10, '200', '001')");
        tr.commit();
        conn = std::make_unique<app::TFDConnection>(*att);
    }
    // The program's validator is the session's: the screens' connection is in its partition.
    TVerificacoesCadastro& validador(int db)
    {
        // The partition is set on each call, even when the validator already exists, because all
        // dialogs of a test share one connection. Calling this for another partition therefore
        // moves the connection for dialogs already built on it.
        conn->setParticao(db);
        auto& v = validadores[db];
        if (!v)
            v = std::make_unique<TVerificacoesCadastro>(nullptr, QStringLiteral("1"), banco.file(), QString(), false, db);
        return *v;
    }
    // Runs the statement in a transaction of its own and commits it, so that searches made
    // afterwards can find the change.
    void exec(const QString& sql)
    {
        fb::Transaction tr(*att);
        tr.execute(sql);
        tr.commit();
    }
    // Values come back in the dataset's row order, so comparing with a list checks the sorting as
    // well as the content.
    static QStringList coluna(app::TClientDataSet* ds, const QString& campo)
    {
        QStringList r;
        const int i = ds->fieldIndex(campo);
        for (int l = 0; l < ds->recordCount(); ++l)
            r << ds->valueAt(l, i).toStringOrEmpty();
        return r;
    }

    // The order of the members matters: they are destroyed from last to first, so the validators
    // and the connection go before the attachment that the connection was built on, and the
    // database goes last.
    fbtest::TempDatabase banco;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<app::TFDConnection> conn;
    std::map<int, std::unique_ptr<TVerificacoesCadastro>> validadores;
};

// A user's double click: the press that picks the item, then the double click on it.
void duploClique(QAbstractItemView* v, const QModelIndex& i)
{
    // The mouse events go to the viewport, where an item view receives them, in the middle of the
    // item's rectangle. The view has to be laid out with the item in sight, so tests show the
    // dialog first.
    const QPoint p = v->visualRect(i).center();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, p);
}

// What the pension-fund screens do: the caller's SQL, table and description column.
std::unique_ptr<Tfrmpesquisa> pesquisaGrupo(app::TFDConnection* c, TVerificacoesCadastro& v)
{
    // The dialog has no parent, so the returned pointer owns it. It comes back with table and
    // column set but not yet shown; the tests call show themselves.
    auto d = std::make_unique<Tfrmpesquisa>(nullptr, c, &v);
    d->query1->close();
    d->query1->setCommandText(QStringLiteral("select * from fongrupo"));
    d->query1->open();
    d->TABELA = QStringLiteral("FONGRUPO");
    d->CAMPO = QStringLiteral("FONGRUPODESC");
    return d;
}

TEST_F(Dialogos, PesquisaDeCodigoMarcaValidosEConfirmaSoValido)
{
    auto d = pesquisaGrupo(conn.get(), validador(1));
    d->show();
    EXPECT_EQ(d->PnTitulo->text(), QStringLiteral("  PESQUISA FONTE DE RECURSO: GRUPO"));
    EXPECT_TRUE(d->CkValidos->isVisible());
    EXPECT_TRUE(d->CkValidos->isChecked());
    // Group 5 is missing because MT does not accept it in 2024. The order follows "GRUPO 1",
    // "GRUPO 9" and "RECURSOS D'AGUA".
    EXPECT_EQ(coluna(d->query1, "FONGRUPO"), (QStringList{"1", "9", "2"})) << "valid rows by description";
    EXPECT_TRUE(d->BtnOk->isEnabled());
    EXPECT_EQ(d->query1->fieldIndex(QStringLiteral("VALIDO")), -1) << "the marks are no column of the grid";

    d->CkValidos->setChecked(false);
    EXPECT_EQ(coluna(d->query1, "FONGRUPO"), (QStringList{"1", "5", "9", "2"}));
    // With the box unticked the order is 1, 5, 9, 2, so row 1 is the invalid group 5.
    d->grade()->setCurrentIndex(d->modelo()->index(1, 0));
    EXPECT_EQ(d->query1->value(QStringLiteral("FONGRUPO")).toString(), "5");
    EXPECT_EQ(d->valido(), "0");
    EXPECT_FALSE(d->BtnOk->isEnabled());
    duploClique(d->grade(), d->modelo()->index(1, 0));
    EXPECT_TRUE(d->isVisible()) << "an invalid row is never confirmed";
    EXPECT_NE(d->result(), QDialog::Accepted);

    // a quote in the description is searched as text; the search ticks the box again
    d->editNome->setText(QStringLiteral("d'agua"));
    d->btnProcura->click();
    EXPECT_TRUE(d->CkValidos->isChecked());
    EXPECT_EQ(coluna(d->query1, "FONGRUPO"), (QStringList{"2"}));
    // The name is emptied first so that the next search goes by code alone.
    d->editNome->clear();
    d->editCodigo->setText(QStringLiteral("9"));
    d->btnProcura->click();
    EXPECT_EQ(coluna(d->query1, "FONGRUPO"), (QStringList{"9"}));
    d->editCodigo->setText(QStringLiteral(".."));
    d->btnProcura->click();
    // Three rows are the valid groups 1, 2 and 9: the code filter is dropped while the validity
    // filter stays on.
    EXPECT_EQ(coluna(d->query1, "FONGRUPO").size(), 3) << "dots alone do not search by code";

    QTest::keyClick(d->grade(), Qt::Key_Return);
    EXPECT_EQ(d->result(), QDialog::Accepted) << "Enter on a valid row confirms";
    EXPECT_EQ(d->query1->value(QStringLiteral("FONGRUPO")).toString(), "1") << "the caller reads the current row";
}

// Copies the four groups into partition 2 with keys moved up by 100, clear of the existing 1 to 4.
// Without the box nothing is filtered out, so the check on the chosen row is what keeps an invalid
// group from being confirmed.
TEST_F(Dialogos, PesquisaDeCodigoSemCaixaDeValidosNoutroEstado)
{
    // the ES client's own groups, in its partition
    exec(QStringLiteral("INSERT INTO FONGRUPO (PK_FONGRUPO, DB, FONGRUPO, FONGRUPODESC) SELECT PK_FONGRUPO + 100, 2, "
                        "FONGRUPO, FONGRUPODESC FROM FONGRUPO WHERE DB = 1"));
    auto d = pesquisaGrupo(conn.get(), validador(2));
    d->show();
    EXPECT_FALSE(d->CkValidos->isVisible());
    EXPECT_EQ(coluna(d->query1, "FONGRUPO").size(), 4) << "every row, the invalid ones too";
    // The row is looked up by its code because this test does not pin the order of the rows.
    const int nove = int(coluna(d->query1, "FONGRUPO").indexOf("9"));
    d->grade()->setCurrentIndex(d->modelo()->index(nove, 0));
    EXPECT_FALSE(d->BtnOk->isEnabled()) << "9 is no group of ES";
    duploClique(d->grade(), d->modelo()->index(nove, 0));
    // The refused double click must leave the dialog usable, as the same one goes on to confirm
    // group 1.
    EXPECT_NE(d->result(), QDialog::Accepted);
    const int um = int(coluna(d->query1, "FONGRUPO").indexOf("1"));
    duploClique(d->grade(), d->modelo()->index(um, 0));
    EXPECT_EQ(d->result(), QDialog::Accepted) << "a valid row is confirmed by a double click";
    EXPECT_EQ(d->query1->value(QStringLiteral("FONGRUPO")).toString(), "1");
}

TEST_F(Dialogos, LocaisDaParticao)
{
    Tfrmpesquisa d(nullptr, conn.get(), &validador(1));
    d.query1->close();
    d.query1->setCommandText(QStringLiteral("select * from tabunidade"));
    d.TABELA = QStringLiteral("tabunidade");
    d.CAMPO = QStringLiteral("NOME");
    d.show();
    EXPECT_EQ(d.PnTitulo->text(), QStringLiteral("  PESQUISA LOCAIS"));
    EXPECT_EQ(coluna(d.query1, "CODLO"), (QStringList{"0101", "0202"}));
    // "SEC" alone would match SECRETARIA A; with the apostrophe no name does, so an empty list
    // shows that the quote took part in the comparison.
    d.editNome->setText(QStringLiteral("SEC'"));
    d.btnProcura->click();
    EXPECT_TRUE(coluna(d.query1, "CODLO").isEmpty()) << "a quote is searched as text";
    // code or name, both within the partition
    d.editCodigo->setText(QStringLiteral("02"));
    // "02" matches GABINETE by its code 0202 and "SEC" matches SECRETARIA A by name, so both
    // appear only if either condition is enough. SECRETARIA B matches by name too, which shows
    // whether the partition limits both sides of the "or".
    d.editNome->setText(QStringLiteral("SEC"));
    d.btnProcura->click();
    EXPECT_EQ(coluna(d.query1, "NOME"), (QStringList{"SECRETARIA A", "GABINETE"})) << "partition 2's unit is not listed";
}

TEST_F(Dialogos, VinculosAgrupadosBuscaEUso)
{
    TFrmPesquisaVinculo d(nullptr, conn.get(), &validador(1));
    d.show();
    EXPECT_EQ(coluna(d.cdsLocVinculo, "VINGRUPOVINCODIGO"), (QStringList{"100-001", "100-002", "200-001"}));
    EXPECT_EQ(coluna(d.cdsLocVinculo, "AGRUPAMENTO"), (QStringList{"100-Grupo Cem", "100-Grupo Cem", "200-Grupo Dois"}));
    QAbstractItemModel* m = d.TableView->model();
    // The tree has the groups at the top and their codes below. An assertion that stops the test
    // is used here because the indexes that follow need both groups.
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->rowCount(m->index(0, 0)), 2);
    EXPECT_TRUE(d.TableView->isExpanded(m->index(1, 0)));

    d.VinGrupo->setText(QStringLiteral("2"));
    QTest::keyClick(d.VinGrupo, Qt::Key_Return);
    EXPECT_EQ(coluna(d.cdsLocVinculo, "VINGRUPOVINCODIGO"), (QStringList{"200-001"}));
    d.VinGrupo->clear();
    d.Edit1->setText(QStringLiteral("D'Oeste"));
    d.BTNPROCURA->click();
    EXPECT_EQ(coluna(d.cdsLocVinculo, "VINGRUPOVINCODIGO"), (QStringList{"100-002"}));

    // The two rows differ in partition: 200-001 is in use in partition 1, 100-001 just in
    // partition 2. If the use filter ignored the partition, both codes would be listed.
    exec(QStringLiteral("INSERT INTO DESCON (DB, VINGRUPO, VINCODIGO) VALUES (1, '200', '001')"));
    exec(QStringLiteral("INSERT INTO DESCON (DB, VINGRUPO, VINCODIGO) VALUES (2, '100', '001')"));
    d.CHECK->click();
    EXPECT_TRUE(d.Edit1->text().isEmpty()) << "ticking the use box empties the description";
    d.BTNPROCURA->click();
    EXPECT_EQ(coluna(d.cdsLocVinculo, "VINGRUPOVINCODIGO"), (QStringList{"200-001"})) << "only codes in use in this partition";

    // This second click unticks the use box, so the empty result below comes from group "9"
    // matching nothing.
    d.CHECK->click();
    d.VinGrupo->setText(QStringLiteral("9"));
    d.BTNPROCURA->click();
    EXPECT_TRUE(d.cdsLocVinculo->isEmpty());
    d.BtnOk->click();
    EXPECT_NE(d.result(), QDialog::Accepted) << "nothing to hand the caller";
    EXPECT_TRUE(d.isVisible());

    d.VinGrupo->clear();
    d.BTNPROCURA->click();
    // First code under the second group, which is 200-001. The model pointer was taken before the
    // searches, so this relies on the view keeping the same model while its rows change.
    const QModelIndex codigo = m->index(0, 0, m->index(1, 0));
    d.TableView->setCurrentIndex(codigo);
    EXPECT_TRUE(d.temLinhaAtual());
    duploClique(d.TableView, codigo);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // The first row of the dataset is 100-001, so reading 200 and 001 shows that the choice in the
    // tree moved the dataset's current row.
    EXPECT_EQ(d.cdsLocVinculo->value(QStringLiteral("VINGRUPO")).toString(), "200");
    EXPECT_EQ(d.cdsLocVinculo->value(QStringLiteral("VINCODIGO")).toString(), "001");
}

TEST_F(Dialogos, VinculosDaFicha)
{
    TFrmPesquisaVinculo d(nullptr, conn.get(), &validador(1));
    // The ficha is set before show, and the result is checked right after it without a search.
    // With ficha 10 the list is narrowed to its one code; with ficha 11 nothing is found,
    // TemFiltro stays false and all three active codes are listed.
    d.vFicha = QStringLiteral("10");
    d.show();
    EXPECT_TRUE(d.TemFiltro);
    EXPECT_EQ(coluna(d.cdsLocVinculo, "VINGRUPOVINCODIGO"), (QStringList{"200-001"}));
    TFrmPesquisaVinculo sem(nullptr, conn.get(), &validador(1));
    sem.vFicha = QStringLiteral("11");
    sem.show();
    EXPECT_FALSE(sem.TemFiltro);
    EXPECT_EQ(coluna(sem.cdsLocVinculo, "VINGRUPOVINCODIGO").size(), 3);
}

TEST_F(Dialogos, FonteSTNDe2024)
{
    TFrmFonteSTN d(nullptr, conn.get(), &validador(1));
    d.show();
    EXPECT_EQ(coluna(d.CDSFonteSTN, "FONTE_STN"), (QStringList{"1.500", "2.500", "9.500"}));
    EXPECT_TRUE(d.pnlegenda->isVisible());
    EXPECT_TRUE(d.MemoFonteSTN->isVisible());
    EXPECT_EQ(d.MemoFonteSTN->toPlainText(), QStringLiteral("Função de 1.500"));
    // Five characters are the length of a code such as "1.500".
    EXPECT_EQ(d.editcodigo->maxLength(), 5);

    d.ckValido->click();
    EXPECT_EQ(coluna(d.CDSFonteSTN, "FONTE_STN"), (QStringList{"1.500", "1.863", "1.999", "2.500", "9.500"}))
        << "invalid codes shown, 1.86001 never";
    // Row 1 is 1.863, which the validity box would hide. Unlike the group search, this dialog lets
    // such a row be confirmed.
    d.grade()->setCurrentIndex(d.modelo()->index(1, 0));
    d.BtnOk->click();
    EXPECT_EQ(d.result(), QDialog::Accepted) << "an invalid code shown can still be confirmed";
    EXPECT_EQ(d.CDSFonteSTN->value(QStringLiteral("FONTE_STN")).toString(), "1.863");

    // The dialog has been accepted by now and is still driven for the searches; its result is not
    // read again.
    d.editcodigo->setText(QStringLiteral("1.5"));
    d.Btnlocaliza->click();
    EXPECT_EQ(coluna(d.CDSFonteSTN, "FONTE_STN"), (QStringList{"1.500"}));
    d.editcodigo->clear();
    // The row for 1.863 was stored with the name "Outros", and its function text does not hold
    // these words either, so the match has to come from a description the dialog does not take
    // from that row.
    d.Editnome->setText(QStringLiteral("recursos extra"));
    QTest::keyClick(d.Editnome, Qt::Key_Return);
    EXPECT_EQ(coluna(d.CDSFonteSTN, "FONTE_STN"), (QStringList{"1.863"}));
    d.ckValido->click();
    EXPECT_TRUE(coluna(d.CDSFonteSTN, "FONTE_STN").isEmpty()) << "the validity filter still hides them";
    // Lower case finds the stored "D'AGUA", so the search ignores case as well as accepting the
    // apostrophe.
    d.Editnome->setText(QStringLiteral("d'agua"));
    d.Btnlocaliza->click();
    EXPECT_EQ(coluna(d.CDSFonteSTN, "FONTE_STN"), (QStringList{"2.500"}));
}

TEST_F(Dialogos, FonteSTNDe2020)
{
    TFrmFonteSTN d(nullptr, conn.get(), &validador(3));
    d.show();
    // Ten characters fit the longer form: "1.500.0000" has 8 digits and 2 points.
    EXPECT_EQ(d.editcodigo->maxLength(), 10) << "the exercise's mask without chart rules loaded";
    EXPECT_FALSE(d.pnlegenda->isVisible());
    EXPECT_FALSE(d.MemoFonteSTN->isVisible());
    // Unticking the box would bring back a code that is merely invalid; 1.970.0000 stays out even
    // so, which makes it a separate exclusion.
    d.ckValido->click();
    EXPECT_EQ(coluna(d.CDSFonteSTN, "FONTE_STN"), (QStringList{"1.500.0000"})) << "1.970.0000 never appears";
}

TEST(ComoLike, Curingas)
{
    // "%" stands for any run of characters, an empty one included, and "_" for exactly one. In
    // 1.86001 the "_" takes the 1, the two after ".86" take 00 and the last "%" takes the final 1.
    // In 1.863 just one character follows ".86", so the match fails.
    EXPECT_TRUE(ComoLike("1.86001", "%_.86__%"));
    EXPECT_FALSE(ComoLike("1.863", "%_.86__%"));
    EXPECT_TRUE(ComoLike("1.5__", "1.5%"));
    EXPECT_FALSE(ComoLike("1x500", "1.5%")) << "a point is no wildcard";
}

} // namespace

namespace {

// Pictures of the three dialogs, for a look under a real X server:
//   ORVEK_CAPTURA_DIR=/tmp/telas QT_QPA_PLATFORM=xcb xvfb-run -a <tests> --gtest_filter='*Captura*'
TEST_F(Dialogos, CapturaDasTelas)
{
    // Without the variable the test is skipped, so ordinary runs write no pictures. The folder
    // must already exist, as saving a picture does not create it.
    const QString pasta = qEnvironmentVariable("ORVEK_CAPTURA_DIR");
    if (pasta.isEmpty())
        GTEST_SKIP() << "ORVEK_CAPTURA_DIR not set";
    auto grava = [&](QWidget* w, const char* nome) {
        w->show();
        // The wait and the event loop give the window time to be laid out and painted before it is
        // grabbed.
        QTest::qWait(250);
        QApplication::processEvents();
        w->grab().save(pasta + QLatin1Char('/') + QLatin1String(nome) + QStringLiteral(".png"));
    };
    auto g = pesquisaGrupo(conn.get(), validador(1));
    g->show();
    // The box is unticked after show so that the picture includes the invalid group 5; the source
    // dialog below is handled the same way.
    g->CkValidos->setChecked(false);
    grava(g.get(), "pesquisa_grupo");
    TFrmPesquisaVinculo v(nullptr, conn.get(), &validador(1));
    grava(&v, "pesquisa_vinculo");
    TFrmFonteSTN s(nullptr, conn.get(), &validador(1));
    s.show();
    s.ckValido->click();
    grava(&s, "fonte_stn");
}

} // namespace

} // namespace teste_dialogos
