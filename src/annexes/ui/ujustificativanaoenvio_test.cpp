// The justification screen over a real database and a court list of its own (codes 1, 7, 12).
#include "annexes/ui/ujustificativanaoenvio.h"
#include "support/caminhosteste.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetcontext.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "support/mensagensteste.h"
#include "app/ui/cadastro/frmcadastroprev.h"
#include "support/bancofbteste.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_ujustificativanaoenvio {

using namespace orvek;

namespace {

// Fixture: each case gets a temporary database, two client datasets (headers and items) and the
// screen shown over them. Cases press the screen's own buttons, then check the messages in rec and
// the rows through conta.
class Justificativas : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // DatasetContext is one global object, so its value is kept and replaced by a default one.
        // Without this a partition set by one case would reach the next.
        saved = app::DatasetContext::instance();
        app::DatasetContext::instance() = app::DatasetContext{};
        // Built from the bottom up, since each object takes the one before it: attachment,
        // connection, queries, datasets, then the screen, which receives pointers to all of them.
        att = std::make_unique<fb::Attachment>(db.params());
        conn = std::make_unique<app::TFDConnection>(*att);
        qCab = std::make_unique<app::TFDQuery>(conn.get());
        qCab->setSQL(QStringLiteral("SELECT * FROM ZOVEV_NAOENVIO"));
        cab.setProvider(qCab.get(), {.updateTable = QStringLiteral("ZOVEV_NAOENVIO")});
        qItem = std::make_unique<app::TFDQuery>(conn.get());
        qItem->setSQL(QStringLiteral("SELECT * FROM ZOVEV_NAOENVIO_ITEM"));
        item.setProvider(qItem.get(), {.updateTable = QStringLiteral("ZOVEV_NAOENVIO_ITEM")});
        ContextoJustificativa c;
        c.conexao = conn.get();
        c.cabecalho = &cab;
        c.itens = &item;
        c.pastaAplic = [] { return ORVEK_DADOS_TESTE("/aplic/"); };
        tela = std::make_unique<TFrmJustificativaNaoEnvio>(c);
        tela->show();
    }
    void TearDown() override
    {
        // The screen goes first, while the datasets it points to and the context it ran under are
        // still in place.
        tela.reset();
        app::DatasetContext::instance() = saved;
    }
    // Counts through an attachment and transaction of its own, so it sees committed rows alone. A
    // save that the screen left uncommitted would count as 0.
    int conta(const char* sql)
    {
        fb::Attachment outra(db.params());
        fb::Transaction tr(outra);
        return tr.queryValue(QString::fromLatin1(sql)).toInt();
    }
    // Empties the field and types with real key events, so the field reacts as it does to a user.
    // A plain setText would send no keys.
    static void digita(QLineEdit* ed, const QString& t)
    {
        ed->setFocus();
        ed->selectAll();
        QTest::keyClick(ed, Qt::Key_Delete);
        QTest::keyClicks(ed, t);
    }
    // Enters a header through the buttons and does not check the result, so the calling case has
    // to look at rec or at the table.
    void gravaCabecalho(const char* empresa, const char* ano, const char* mes)
    {
        tela->BtnIncluir->click();
        digita(tela->DbEmpresa, QString::fromLatin1(empresa));
        digita(tela->DbAno, QString::fromLatin1(ano));
        digita(tela->dbMes, QString::fromLatin1(mes));
        tela->BtnConfirmar->click();
    }
    // `linha` is the position in the type list, not the court's code: 0 is code 1, 1 is code 7 and
    // 2 is code 12.
    void gravaItem(int linha, const char* motivo)
    {
        tela->BtnIncluirItem->click();
        tela->ComboTipoDoc->setCurrentIndex(linha);
        // setCurrentIndex does not emit activated, which Qt sends for a user's choice, so it is
        // emitted by hand for the screen to notice the type.
        Q_EMIT tela->ComboTipoDoc->activated(linha);
        digita(tela->DbMotivo, QString::fromLatin1(motivo));
        tela->BtnConfirmarItem->click();
    }

    // Members are destroyed in reverse order, so this order keeps the database alive longest, and
    // the connection alive until the queries and datasets on it are gone.
    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<app::TFDConnection> conn;
    std::unique_ptr<app::TFDQuery> qCab, qItem;
    app::TClientDataSet cab{QStringLiteral("CdsNaoEnvio")};
    app::TClientDataSet item{QStringLiteral("CdsNaoEnvio_Item")};
    app::DatasetContext saved;
    // Receives the message boxes the screen raises, and gives them the answers queued with
    // responde.
    MensagemRecorder rec;
    std::unique_ptr<TFrmJustificativaNaoEnvio> tela;
};

} // namespace

TEST_F(Justificativas, TiposDaListaDoTribunalComTresDigitos)
{
    // An ASSERT, because the texts below are read by position. The codes are padded to three
    // digits, so 7 is listed as 007.
    ASSERT_EQ(tela->ComboTipoDoc->count(), 3);
    EXPECT_EQ(tela->ComboTipoDoc->itemText(0), QStringLiteral("001 - Relatório de teste um"));
    EXPECT_EQ(tela->ComboTipoDoc->itemText(1), QStringLiteral("007 - Documento de teste sete"));
    EXPECT_EQ(tela->ComboTipoDoc->itemText(2), QStringLiteral("012 - Declaração de teste doze"));
}

TEST_F(Justificativas, CabecalhoItensEExclusaoJunto)
{
    // an item needs a saved header
    tela->BtnIncluirItem->click();
    // No header exists yet, so the click ends in a message and the table stays empty.
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Inclua e confirme o Período acima, antes de incluir item !"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ZOVEV_NAOENVIO_ITEM"), 0);

    // required fields in order, and an item while the header is still being entered
    rec.limpa();
    // Four clicks give one message each. The item is refused while the header is open, then each
    // confirmation stops at the first field still empty: entity, then year, then month.
    tela->BtnIncluir->click();
    tela->BtnIncluirItem->click();
    tela->BtnConfirmar->click();
    digita(tela->DbEmpresa, QStringLiteral("1"));
    tela->BtnConfirmar->click();
    digita(tela->DbAno, QStringLiteral("2026"));
    tela->BtnConfirmar->click();
    EXPECT_EQ(rec.textos(),
              (QStringList{QStringLiteral("Confirmar Período Acima, antes de incluir item !"),
                           QStringLiteral("Campo \"Entidade\" Obrigatório!!!"),
                           QStringLiteral("Campo \"Ano\" Obrigatório!!!"), QStringLiteral("Campo \"Mes\" Obrigatório!!!")}));
    // The month was the last field missing, so the same confirmation now saves and gives a single
    // message.
    digita(tela->dbMes, QStringLiteral("3"));
    rec.limpa();
    tela->BtnConfirmar->click();
    EXPECT_EQ(rec.textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!!!")});
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ZOVEV_NAOENVIO WHERE EMPRESA = 1 AND ANO = 2026 AND MES = 3"), 1);
    // the saved header's key is closed: its items hang on it
    EXPECT_FALSE(tela->DbEmpresa->isEnabled());
    EXPECT_FALSE(tela->dbMes->isEnabled());

    rec.limpa();
    // Saved as code 12 and then code 7, so the rows do not arrive in code order. The count below
    // looks for both codes whatever their order.
    gravaItem(2, "Nao houve audiencia");
    gravaItem(1, "Conta sem movimento");
    EXPECT_EQ(rec.textos(),
              (QStringList{QStringLiteral("Item Gravado com Sucesso!!!"), QStringLiteral("Item Gravado com Sucesso!!!")}));
    EXPECT_EQ(
        conta("SELECT COUNT(*) FROM ZOVEV_NAOENVIO_ITEM WHERE EMPRESA = 1 AND ANO = 2026 AND MES = 3 AND ITEM IN (7, 12)"), 2);

    // altering an item shows its type by code (12 is the third line, not the twelfth)
    item.first();
    tela->BtnAlterarItem->click();
    // The item query has no ORDER BY, so either row may come first. The expected line follows the
    // code found: 12 is index 2, 7 is index 1.
    EXPECT_EQ(tela->ComboTipoDoc->currentIndex(), item.value(QStringLiteral("ITEM")).toInt() == 12 ? 2 : 1);
    // The type stays closed during an alteration, which leaves the reason as the part to change.
    EXPECT_FALSE(tela->ComboTipoDoc->isEnabled());
    // Leaves the item's edit before another header is started.
    tela->BtnCancelarItem->click();

    // a second header keeps its own items
    gravaCabecalho("1", "2026", "4");
    gravaItem(0, "Outro mes");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ZOVEV_NAOENVIO_ITEM"), 3);

    // deleting the March header takes its items with it
    ASSERT_TRUE(cab.locate({QStringLiteral("MES")}, {fb::Value(3)}));
    rec.limpa();
    // The answer has to be queued before the click, because the question is asked and answered
    // inside it.
    rec.responde(MsgResultado::Sim);
    tela->BtnExcluir->click();
    EXPECT_EQ(rec.at(0).texto, QStringLiteral("Deseja realmente Excluir o Registro?"));
    // "Não" is the default button, so an Enter pressed by habit deletes nothing.
    EXPECT_EQ(rec.at(0).botaoPadrao, MsgResultado::Nao);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Excluído com Sucesso!!!"));
    // Of the two headers April's remains. The two counts after it show that March lost both its
    // items and April kept its one.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ZOVEV_NAOENVIO"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ZOVEV_NAOENVIO_ITEM WHERE MES = 3"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ZOVEV_NAOENVIO_ITEM WHERE MES = 4"), 1);
}

// Two municipalities of one database justify their entity 1 of March: the session's (partition
// 1) header, item and deletion leave the other's (partition 2) header and item as they were.
TEST_F(Justificativas, CadaParticaoComSeuCabecalhoESeusItens)
{
    // SetUp has already shown the screen without a partition. From here on the session is
    // partition 1, and TearDown puts the old context back.
    app::DatasetContext::instance().particaoSessao = [] { return 1; };
    {
        // Written straight to the tables, past the screen, because the screen works for the
        // session's partition. The block ends the transaction before the screen reads again.
        fb::Transaction tr(*att);
        tr.execute(QStringLiteral("INSERT INTO ZOVEV_NAOENVIO (DB, EMPRESA, ANO, MES) VALUES (2, 1, 2026, 3)"));
        tr.execute(QStringLiteral("INSERT INTO ZOVEV_NAOENVIO_ITEM (DB, EMPRESA, ANO, MES, ITEM, MOTIVO) "
                                  "VALUES (2, 1, 2026, 3, 7, 'Da outra base')"));
        tr.commit();
    }
    // Called directly, since the window is already visible and its lists have to be read again
    // under the partition set above.
    tela->FormShow();
    rec.limpa();
    gravaCabecalho("1", "2026", "3");
    ASSERT_TRUE(cab.locate({QStringLiteral("DB")}, {fb::Value(1)}));
    // The key equals partition 2's item (entity 1, 2026, March, code 7) in all but DB. A statement
    // that left DB out would meet the other row.
    gravaItem(1, "Conta sem movimento");
    EXPECT_EQ(rec.textos(),
              (QStringList{QStringLiteral("Registro Gravado com Sucesso!!!"), QStringLiteral("Item Gravado com Sucesso!!!")}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ZOVEV_NAOENVIO WHERE DB = 1 AND EMPRESA = 1 AND ANO = 2026 AND MES = 3"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ZOVEV_NAOENVIO_ITEM WHERE DB = 1 AND ITEM = 7"), 1);

    ASSERT_TRUE(cab.locate({QStringLiteral("DB")}, {fb::Value(1)}));
    rec.limpa();
    rec.responde(MsgResultado::Sim);
    tela->BtnExcluir->click();
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Excluído com Sucesso!!!"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ZOVEV_NAOENVIO WHERE DB = 1"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ZOVEV_NAOENVIO_ITEM WHERE DB = 1"), 0);
    // the other municipality's justification is untouched
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ZOVEV_NAOENVIO WHERE DB = 2 AND EMPRESA = 1 AND ANO = 2026 AND MES = 3"), 1);
    // The reason is compared too, so an item that was overwritten, and not just deleted, would
    // also fail here.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ZOVEV_NAOENVIO_ITEM WHERE DB = 2 AND ITEM = 7 AND MOTIVO = 'Da outra base'"), 1);
}

// The other municipality's (partition 2) header and item are not in the session's (partition 1)
// lists, so a reason changed in place reaches the session's item only.
TEST_F(Justificativas, OutraParticaoForaDasListas)
{
    app::DatasetContext::instance().particaoSessao = [] { return 1; };
    {
        fb::Transaction tr(*att);
        tr.execute(QStringLiteral("INSERT INTO ZOVEV_NAOENVIO (DB, EMPRESA, ANO, MES) VALUES (2, 1, 2026, 3)"));
        tr.execute(QStringLiteral("INSERT INTO ZOVEV_NAOENVIO_ITEM (DB, EMPRESA, ANO, MES, ITEM, MOTIVO) "
                                  "VALUES (2, 1, 2026, 3, 7, 'Da outra base')"));
        // The session's rows differ from the other partition's in month, code and reason, so a row
        // from the wrong partition is recognised at once.
        tr.execute(QStringLiteral("INSERT INTO ZOVEV_NAOENVIO (DB, EMPRESA, ANO, MES) VALUES (1, 1, 2026, 4)"));
        tr.execute(QStringLiteral("INSERT INTO ZOVEV_NAOENVIO_ITEM (DB, EMPRESA, ANO, MES, ITEM, MOTIVO) "
                                  "VALUES (1, 1, 2026, 4, 1, 'Sem movimento')"));
        tr.commit();
    }
    tela->FormShow();
    // The table holds two headers and the list must hold one. It is an ASSERT because the next
    // line reads the current record.
    ASSERT_EQ(cab.recordCount(), 1);
    EXPECT_EQ(cab.value(QStringLiteral("DB")).toInt(), 1);
    // The grid is checked besides the dataset, as it is what the user sees.
    EXPECT_EQ(tela->DbGrid->model()->rowCount(), 1);
    ASSERT_EQ(item.recordCount(), 1);
    EXPECT_EQ(item.value(QStringLiteral("MOTIVO")).toStringOrEmpty(), QStringLiteral("Sem movimento"));
    EXPECT_EQ(tela->DbGridItem->model()->rowCount(), 1);

    rec.limpa();
    // No positioning is needed: the session has a single item and it is the current record.
    tela->BtnAlterarItem->click();
    digita(tela->DbMotivo, QStringLiteral("Conta sem movimento"));
    tela->BtnConfirmarItem->click();
    EXPECT_EQ(rec.textos(), QStringList{QStringLiteral("Item Gravado com Sucesso!!!")});
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ZOVEV_NAOENVIO_ITEM WHERE DB = 1 AND MOTIVO = 'Conta sem movimento'"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ZOVEV_NAOENVIO_ITEM WHERE DB = 2 AND ITEM = 7 AND MOTIVO = 'Da outra base'"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ZOVEV_NAOENVIO WHERE DB = 2"), 1);
}

TEST_F(Justificativas, ListasPintadasComAsCoresDaDigitacao)
{
    {
        fb::Transaction tr(*att);
        // Three headers give a row for each colour: selected, even and odd. Month 1 alone gets
        // items, two of them, so the item grid has no third row.
        for (int mes : {1, 2, 3})
            tr.execute(QStringLiteral("INSERT INTO ZOVEV_NAOENVIO (EMPRESA, ANO, MES) VALUES (1, 2026, %1)").arg(mes));
        tr.execute(
            QStringLiteral("INSERT INTO ZOVEV_NAOENVIO_ITEM (EMPRESA, ANO, MES, ITEM, MOTIVO) VALUES (1, 2026, 1, 7, 'A')"));
        tr.execute(
            QStringLiteral("INSERT INTO ZOVEV_NAOENVIO_ITEM (EMPRESA, ANO, MES, ITEM, MOTIVO) VALUES (1, 2026, 1, 12, 'B')"));
        tr.commit();
    }
    tela->FormShow();
    // $E6EFEF and $EFF7F7 are blue-green-red: the first record (odd) is RGB EF EF E6
    const QColor impar(0xEF, 0xEF, 0xE6), par(0xF7, 0xF7, 0xEF), atual(0xF7, 0xDE, 0x9C);
    for (QTableView* v : {tela->DbGrid, tela->DbGridItem}) {
        SCOPED_TRACE(v->objectName().toStdString());
        // Large enough for the three rows to lie inside the grabbed image.
        v->resize(600, 300);
        // The selection colour covers the first record, so the odd colour can be seen no earlier
        // than the third record, at index 2.
        v->selectRow(0);
        const QImage img = v->viewport()->grab().toImage();
        // Samples a point 3 pixels in from the cell's top left corner, to read the background and
        // not the text.
        auto cor
            = [&](int linha) { return img.pixelColor(v->columnViewportPosition(0) + 3, v->rowViewportPosition(linha) + 3); };
        EXPECT_EQ(cor(0), atual);
        EXPECT_EQ(cor(1), par);
        if (v == tela->DbGrid) {
            EXPECT_EQ(cor(2), impar);
        }
    }
}

} // namespace teste_ujustificativanaoenvio
