/*
 * Tests the limit picker against a temporary database with real LIMLIC rows. One case checks
 * titles, column order and the formatting of amounts; the other plays the caller, opening the
 * dialog modally and reading COD after each way of leaving it. Both start from the same two rows
 * and add a third where they need it.
 */
#include "app/ui/frmloclimite.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"

#include "platform/decimal.h"
#include "support/bancofbteste.h"
#include "support/modalteste.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmloclimite {

using namespace orvek::app;

namespace {

// Each test gets its own database, so rows added by one are not seen by the other.
class LocLimite : public ::testing::Test
{
protected:
    void SetUp() override
    {
        att = std::make_unique<fb::Attachment>(db.params());
        conn = std::make_unique<TFDConnection>(*att);
        // Purchases amounts come first, then works: in set 001, 80000 is CNVCOM and 150000 is
        // CNVOBR.
        insere("001", {"8000", "80000", "650000", "650000", "15000", "150000", "1500000", "1500000"}, "Lei 8.666/93");
        insere("002", {"17600", "176000", "1430000", "1430000", "33000", "330000", "3300000", "3300000"}, "Decreto 9.412/18");
    }
    // Amounts as exact decimal text, in the column order DSPCOM .. CNCOBR.
    void insere(const QString& cod, const QStringList& v, const QString& lei)
    {
        // The parameters follow the column list of the INSERT: code, amounts, law. With ten
        // placeholders, v must hold exactly eight entries; use an empty string for a missing
        // amount, which becomes an empty value rather than zero.
        QList<fb::Value> p{fb::Value(cod)};
        for (const QString& s : v)
            p.append(s.isEmpty() ? fb::Value() : fb::Value(Decimal::fromString(s)));
        p.append(fb::Value(lei));
        TFDQuery q(conn.get());
        q.execSQL("INSERT INTO LIMLIC (COD, DSPCOM, CNVCOM, TMDCOM, CNCCOM, DSPOBR, CNVOBR, TMDOBR, CNCOBR, NUMEROLEI)"
                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  p);
    }
    // The caller's side: reopen, show modally, read COD on OK.
    QString escolhe(TFrmLocLimite& f, std::function<void(TFrmLocLimite&)> acao)
    {
        // Without the reopen, a row inserted after the previous call would not show up.
        f.CdsLocLimite->close();
        f.CdsLocLimite->open();
        // Has to be set up before exec(), which blocks until the dialog is closed; the action runs
        // while the dialog is open.
        QuandoAbrirModal([&f, acao](QWidget* w) {
            ASSERT_EQ(w, &f);
            acao(f);
        });
        // A dialog left without OK gives a null QString, which compares equal to the "" the tests
        // expect.
        if (f.exec() != QDialog::Accepted)
            return {};
        return f.CdsLocLimite->value("COD").toString();
    }
    // Declaration order matters: members are destroyed in reverse, so the connection goes before
    // its attachment and the attachment before the database.
    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<TFDConnection> conn;
};

} // namespace

TEST_F(LocLimite, ShowsTheSixLimitsAsBrazilianAmounts)
{
    // The third set mixes empty amounts with extremes: CNVCOM 1234567.89, TMDCOM 0.5 and CNCOBR
    // 9999999999999.99, the last one to show that large values keep their cents.
    insere("003", {"", "1234567.89", "0.5", "", "", "", "", "9999999999999.99"}, "Lei municipal");
    TFrmLocLimite f(nullptr, conn.get());
    f.CdsLocLimite->close();
    f.CdsLocLimite->open();
    EXPECT_EQ(f.windowTitle(), "ZOV - EV");
    EXPECT_EQ(f.tituloLabel()->text(), "Pesquisa de Limites para Licitação");
    EXPECT_EQ(f.botaoConfirmar()->text(), "Confirmar");
    EXPECT_EQ(f.botaoCancelar()->text(), "Cancelar");
    // The flag comes from the table's own definition of COD, so it also shows that the dataset
    // carries field metadata.
    EXPECT_TRUE(f.CdsLocLimite->field(f.CdsLocLimite->fieldIndex("COD")).required);

    DataSetModel* m = f.modelo();
    const QStringList titulos{"Código",
                              "Convite para Obras",
                              "Tomada para Obras",
                              "Concorrência para Obras",
                              "Convite para Compras",
                              "Tomada para Compras",
                              "Concorrência para Compras"};
    // An assertion, so the loop below never asks for a header that does not exist.
    ASSERT_EQ(m->columnCount(), titulos.size());
    for (int c = 0; c < titulos.size(); ++c)
        EXPECT_EQ(m->headerData(c, Qt::Horizontal).toString(), titulos.at(c)) << c;
    ASSERT_EQ(m->rowCount(), 3);

    // Reads the display role, that is the formatted text the user sees and not the stored number.
    auto texto = [&](int linha, int coluna) { return m->index(linha, coluna).data().toString(); };
    struct Caso
    {
        int linha, coluna;
        const char* esperado;
    };
    // The pairs are grid positions, both counted from 0. Row 1 is set 002, whose works convite of
    // 330000 belongs in column 1 and whose purchases convite of 176000 belongs in column 4, so
    // swapped column groups would fail here.
    for (const Caso& c : {Caso{1, 0, "002"}, Caso{1, 1, "330.000,00"}, Caso{1, 2, "3.300.000,00"}, Caso{1, 3, "3.300.000,00"},
                          Caso{1, 4, "176.000,00"}, Caso{1, 5, "1.430.000,00"}, Caso{1, 6, "1.430.000,00"},
                          // Purchases' convite and tomada of the third set; an empty limit stays empty.
                          Caso{2, 4, "1.234.567,89"}, Caso{2, 5, "0,50"}, Caso{2, 6, ""}, Caso{2, 3, "9.999.999.999.999,99"}})
        EXPECT_EQ(texto(c.linha, c.coluna), c.esperado) << c.linha << "," << c.coluna;
    // The mask drops the vertical part of the alignment, leaving only the horizontal side to be
    // compared.
    EXPECT_EQ(m->index(1, 2).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight, int(Qt::AlignRight));
}

TEST_F(LocLimite, CallerReadsTheChosenCodeOnlyOnOk)
{
    // A single dialog serves all the steps, so this also covers showing it again after OK and
    // after a cancel.
    TFrmLocLimite f(nullptr, conn.get());
    // Confirmar on the second row.
    EXPECT_EQ(escolhe(f,
                      [](TFrmLocLimite& d) {
                          // The column is arbitrary: the code is read from the row, wherever in it
                          // the current cell lies.
                          d.grade()->setCurrentIndex(d.modelo()->index(1, 3));
                          d.botaoConfirmar()->click();
                      }),
              "002");
    // A double-click confirms the row clicked.
    EXPECT_EQ(escolhe(f,
                      [](TFrmLocLimite& d) {
                          const QModelIndex i = d.modelo()->index(0, 1);
                          d.grade()->setCurrentIndex(i);
                          // Emitting the signal avoids depending on mouse coordinates. It does not
                          // move the current row as a real click would, hence the setCurrentIndex
                          // before it.
                          Q_EMIT d.grade()->doubleClicked(i);
                      }),
              "001");
    // Cancelar and Esc leave the caller's value alone.
    EXPECT_EQ(escolhe(f, [](TFrmLocLimite& d) { d.botaoCancelar()->click(); }), "");
    // The key goes to the grid and not to the dialog, so the case also proves that the grid does
    // not swallow Esc.
    EXPECT_EQ(escolhe(f, [](TFrmLocLimite& d) { QTest::keyClick(d.grade(), Qt::Key_Escape); }), "");

    // The caller's reopen shows rows added since.
    insere("003", {"35200", "352000", "2860000", "2860000", "66000", "660000", "6600000", "6600000"}, "Consórcio");
    EXPECT_EQ(escolhe(f,
                      [](TFrmLocLimite& d) {
                          // Two rows from SetUp plus the one just inserted, which the reopen in
                          // escolhe must have fetched.
                          ASSERT_EQ(d.modelo()->rowCount(), 3);
                          d.grade()->setCurrentIndex(d.modelo()->index(2, 0));
                          d.botaoConfirmar()->click();
                      }),
              "003");
}

} // namespace teste_frmloclimite
