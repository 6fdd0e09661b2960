// "20.00 - Tipo de Baixa" offscreen over a real database: the write-off types the movements use,
// the court's description beside the current row, a missing code in red, F2 through the
// chooser, the save by code within the partition, the refused save, and the chooser itself.
#include "tools/ui/frmrelacionarbaixa.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/fdconnection.h"
#include "support/mensagensteste.h"
#include "platform/fb/transaction.h"
#include "support/bancofbteste.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmrelacionarbaixa {

using namespace orvek;
using tools::TFrmEditorGrade;

namespace {

// A failed open makes ASSERT_TRUE return from this helper only; the calling test goes on without
// the file. The destructor of f closes it on return, so the text is written out before a screen
// reads it.
void Escreve(const QString& caminho, const char* xml)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(xml);
}

// One code is padded and one is not, so the tests can match the column's number against both "03"
// and "1".
const char* Referencia = R"(<?xml version="1.0" standalone="yes"?><DATAPACKET Version="2.0"><METADATA><FIELDS>)"
                         R"(<FIELD attrname="CODIGO" fieldtype="string" WIDTH="256"/>)"
                         R"(<FIELD attrname="DESCRICAO" fieldtype="string" WIDTH="256"/></FIELDS><PARAMS/></METADATA>)"
                         R"(<ROWDATA><ROW CODIGO="03" DESCRICAO="Doação"/><ROW CODIGO="1" DESCRICAO="Alienação"/>)"
                         R"(</ROWDATA></DATAPACKET>)";

// Gives each test a database, a connection and a folder of its own. Members are destroyed in
// reverse order, so the connection goes before the attachment it was built on, and the attachment
// before the database. The screens get a pointer to the connection and therefore live in the test
// body, which ends first.
class RelacionarBaixa : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        att = std::make_unique<fb::Attachment>(db.params());
        conexao = std::make_unique<app::TFDConnection>(*att);
        ctx.conexao = conexao.get();
        // Partition 1 has types 1 and 2 in use and type 3 unused; partition 2 has type 1 in use.
        // Type 1 has two movements in partition 1 and must still give one row, so the screen lists
        // three.
        sql({"INSERT INTO PT_CADBAI (DB, CODIGO_BAI, DESCRICAO_BAI, CODIGO_TCE_BAI) VALUES (1, 2, 'DOACAO', 3)",
             "INSERT INTO PT_CADBAI (DB, CODIGO_BAI, DESCRICAO_BAI, CODIGO_TCE_BAI) VALUES (1, 1, 'VENDA', NULL)",
             "INSERT INTO PT_CADBAI (DB, CODIGO_BAI, DESCRICAO_BAI, CODIGO_TCE_BAI) VALUES (1, 3, 'SEM MOVIMENTO', NULL)",
             "INSERT INTO PT_CADBAI (DB, CODIGO_BAI, DESCRICAO_BAI, CODIGO_TCE_BAI) VALUES (2, 1, 'VENDA', NULL)",
             "INSERT INTO PT_MOVBEM (DB, TIPO_MOV, CODIGO_BAI_MOV) VALUES (1, 'B', 2)",
             "INSERT INTO PT_MOVBEM (DB, TIPO_MOV, CODIGO_BAI_MOV) VALUES (1, 'B', 1)",
             "INSERT INTO PT_MOVBEM (DB, TIPO_MOV, CODIGO_BAI_MOV) VALUES (1, 'B', 1)",
             "INSERT INTO PT_MOVBEM (DB, TIPO_MOV, CODIGO_BAI_MOV) VALUES (2, 'B', 1)",
             // the same code in the other partition does not make type 3 of partition 1 used
             "INSERT INTO PT_MOVBEM (DB, TIPO_MOV, CODIGO_BAI_MOV) VALUES (2, 'B', 3)"});
    }

    // Each command is committed in a transaction of its own, so the next one and the screen find
    // its result; the trigger in the refused-save test names an exception created by the command
    // before it.
    void sql(std::initializer_list<const char*> comandos)
    {
        for (const char* c : comandos) {
            fb::Transaction tr(*att);
            tr.execute(QString::fromUtf8(c));
            tr.commit();
        }
    }

    // Reads the table through a new transaction, so it shows what is stored and not what a screen
    // holds pending. Where a null is expected the callers turn it into -1 with COALESCE, to have a
    // definite value to compare.
    QString valor(const char* consulta)
    {
        fb::Transaction tr(*att);
        return tr.queryValue(QString::fromUtf8(consulta)).toStringOrEmpty();
    }

    // Each row as partition/type: "2/1" is type 1 of partition 2.
    static QStringList linhas(app::TClientDataSet* c)
    {
        QStringList r;
        for (int i = 0; i < c->recordCount(); ++i)
            r << c->valueAt(i, c->fieldIndex(QStringLiteral("DB"))).toStringOrEmpty() + QLatin1Char('/')
                     + c->valueAt(i, c->fieldIndex(QStringLiteral("CODIGO_BAI"))).toStringOrEmpty();
        return r;
    }

    // Column 0 is CODIGO_TCE_BAI, the one the description colours. The colour is asked of the
    // grid's own model, as the view does when it paints.
    static QColor fundo(TFrmEditorGrade& f, int linha)
    {
        return f.Dbxml->model()->index(linha, 0).data(Qt::BackgroundRole).value<QColor>();
    }

    // Opens the screen with the chooser answering `codigo` (none: cancelled).
    std::unique_ptr<TFrmEditorGrade> abre(std::optional<QString> codigo = std::nullopt)
    {
        // Takes the place of the dialog: notes the question as "title | status" and answers at
        // once, with no modal loop to drive.
        auto escolhe = [this, codigo](const QString& titulo, const QString& status) {
            pedidos << titulo + QStringLiteral(" | ") + status;
            return codigo;
        };
        auto f = std::make_unique<TFrmEditorGrade>(tools::DescricaoRelacionarBaixa(pasta.path(), escolhe), ctx);
        f->show();
        return f;
    }

    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<app::TFDConnection> conexao;
    tools::ContextoGrade ctx;
    QTemporaryDir pasta;
    QStringList pedidos;
    MensagemRecorder mensagens;
};

TEST_F(RelacionarBaixa, UsedTypesWithTheCourtDescriptionAndMissingCodesInRed)
{
    Escreve(pasta.filePath(QStringLiteral("TCEPR_TIPO_BAIXA_BENS.XML")), Referencia);
    auto f = abre();
    EXPECT_TRUE(mensagens.vazio()) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    // By code; a type no movement of its partition uses is left out.
    EXPECT_EQ(linhas(f->Cds()), (QStringList{"1/1", "2/1", "1/2"}));
    EXPECT_EQ(fundo(*f, 0), QColor(Qt::red));
    EXPECT_EQ(fundo(*f, 1), QColor(Qt::red));
    EXPECT_NE(fundo(*f, 2), QColor(Qt::red));
    EXPECT_EQ(f->LabInfo->text(), QStringLiteral("TCE-MT: "));
    // Code 3 against the court's "03".
    f->Dbxml->setCurrentIndex(f->Dbxml->model()->index(2, 1));
    EXPECT_EQ(f->LabInfo->text(), QStringLiteral("TCE-MT: Doação"));
    // No row can be added.
    f->Cds()->append();
    EXPECT_EQ(f->Cds()->recordCount(), 3);
}

TEST_F(RelacionarBaixa, F2ChoosesTheCodeAndSalvarWritesThatTypeOfItsPartitionOnly)
{
    Escreve(pasta.filePath(QStringLiteral("TCEPR_TIPO_BAIXA_BENS.XML")), Referencia);
    auto f = abre(QStringLiteral("1"));
    f->Dbxml->setFocus();
    QTest::keyClick(f->Dbxml, Qt::Key_F2);
    ASSERT_EQ(pedidos, QStringList{"Tipos de Baixas de Bens | 1 - VENDA"});
    // Pending, no longer red, and described at once.
    EXPECT_EQ(f->Cds()->value(QStringLiteral("CODIGO_TCE_BAI")).toStringOrEmpty(), QStringLiteral("1"));
    EXPECT_NE(fundo(*f, 0), QColor(Qt::red));
    EXPECT_EQ(f->LabInfo->text(), QStringLiteral("TCE-MT: Alienação"));
    // The choice is posted to the data set, but the table still has null.
    EXPECT_EQ(valor("SELECT COALESCE(CODIGO_TCE_BAI, -1) FROM PT_CADBAI WHERE DB = 1 AND CODIGO_BAI = 1"),
              QStringLiteral("-1"));

    ASSERT_TRUE(f->BtnConfirmaClick());
    ASSERT_EQ(mensagens.quantidade(), 1);
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Alteração Salva Com Sucesso!"));
    EXPECT_EQ(mensagens.ultima().tipo, MsgTipo::Personalizado);
    EXPECT_EQ(valor("SELECT CODIGO_TCE_BAI FROM PT_CADBAI WHERE DB = 1 AND CODIGO_BAI = 1"), QStringLiteral("1"));
    // Type 1 of partition 2 has the same code; it stays null because DB is part of the key the
    // save uses.
    EXPECT_EQ(valor("SELECT COALESCE(CODIGO_TCE_BAI, -1) FROM PT_CADBAI WHERE DB = 2 AND CODIGO_BAI = 1"),
              QStringLiteral("-1"));
    EXPECT_EQ(valor("SELECT CODIGO_TCE_BAI FROM PT_CADBAI WHERE DB = 1 AND CODIGO_BAI = 2"), QStringLiteral("3"));
    // Other keys are the grid's; a cancelled choice changes nothing.
    pedidos.clear();
    QTest::keyClick(f->Dbxml, Qt::Key_F3);
    EXPECT_TRUE(pedidos.isEmpty());
}

// No reference file is written here, so opening the screen gives the notice, and F2 still asks
// although there are no descriptions.
TEST_F(RelacionarBaixa, CancelledChoiceAndMissingReferenceTable)
{
    auto f = abre();
    ASSERT_EQ(mensagens.quantidade(), 1);
    EXPECT_EQ(mensagens.ultima().titulo, QStringLiteral("ATENÇÃO"));
    EXPECT_EQ(mensagens.ultima().tipo, MsgTipo::Informacao);
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Arquivo XML não encontrado, faça o Download do Módulo:\r\r"
                                                       "Arquivos Auxiliares (Tabdef)\r\rInstale a Atualização "));
    f->Dbxml->setCurrentIndex(f->Dbxml->model()->index(2, 1));
    // Row 2 has court code 3, but with no types read the lookup returns an empty text.
    EXPECT_EQ(f->LabInfo->text(), QStringLiteral("TCE-MT: "));
    QTest::keyClick(f->Dbxml, Qt::Key_F2);
    EXPECT_EQ(pedidos.size(), 1);
    EXPECT_FALSE(f->Cds()->hasChanges());
    // The notice comes once: a save reloads the rows without it.
    ASSERT_TRUE(f->BtnConfirmaClick());
    // The notice at opening plus the success message; a second reading of the reference would make
    // it three.
    EXPECT_EQ(mensagens.quantidade(), 2);
}

TEST_F(RelacionarBaixa, ARefusedRowLeavesNothingWrittenAndSaysSo)
{
    // The trigger refuses just the value 99, so of the two edits below the 4 is acceptable by
    // itself.
    sql({"CREATE EXCEPTION E_TESTE 'tipo recusado'", "CREATE TRIGGER T_TESTE FOR PT_CADBAI BEFORE UPDATE AS BEGIN "
                                                     "IF (NEW.CODIGO_TCE_BAI = 99) THEN EXCEPTION E_TESTE; END"});
    Escreve(pasta.filePath(QStringLiteral("TCEPR_TIPO_BAIXA_BENS.XML")), Referencia);
    auto f = abre();
    app::TClientDataSet* c = f->Cds();
    // Record numbers count from zero here: 0 is type 1 of partition 1, and 2 is type 2 of the same
    // partition.
    c->setRecNo(0);
    c->edit();
    c->setValue(QStringLiteral("CODIGO_TCE_BAI"), fb::Value(4));
    c->post();
    c->setRecNo(2);
    c->edit();
    c->setValue(QStringLiteral("CODIGO_TCE_BAI"), fb::Value(99));
    c->post();
    EXPECT_FALSE(f->BtnConfirmaClick());
    ASSERT_FALSE(mensagens.vazio());
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Erro ao Gravar o Registro!"));
    EXPECT_EQ(mensagens.ultima().titulo, QStringLiteral("Erro"));
    // The 4 was valid, yet the row is still null because one refused row undoes the whole save.
    EXPECT_EQ(valor("SELECT COALESCE(CODIGO_TCE_BAI, -1) FROM PT_CADBAI WHERE DB = 1 AND CODIGO_BAI = 1"),
              QStringLiteral("-1"));
    EXPECT_EQ(valor("SELECT CODIGO_TCE_BAI FROM PT_CADBAI WHERE DB = 1 AND CODIGO_BAI = 2"), QStringLiteral("3"));
    // The user's edits stay for a correction.
    EXPECT_TRUE(c->hasChanges());
}

// Drives the dialog directly, without EscolhaPelaLista: it is on the stack and shown without exec,
// so its result and CODIGO_BAIXA can be read after it closes.
TEST(ListaZiduze, ListsByKindInCodeOrderAndEnterChoosesLikeADoubleClick)
{
    QTemporaryDir pasta;
    Escreve(pasta.filePath(QStringLiteral("MODALIDADE_BAIXA_BENS_MOVEIS.xml")),
            R"(<?xml version="1.0" standalone="yes"?><DATAPACKET Version="2.0"><METADATA><FIELDS>)"
            R"(<FIELD attrname="MBXMOV_CODIGO" fieldtype="i4"/><FIELD attrname="MBXMOV_DESCRICAO" fieldtype="string" WIDTH="100"/>)"
            R"(</FIELDS><PARAMS/></METADATA><ROWDATA><ROW MBXMOV_CODIGO="12" MBXMOV_DESCRICAO="Furto"/>)"
            R"(<ROW MBXMOV_CODIGO="4" MBXMOV_DESCRICAO="Venda"/></ROWDATA></DATAPACKET>)");
    Escreve(pasta.filePath(QStringLiteral("MODALIDADE_BAIXA_BENS_IMOVEIS.xml")),
            R"(<?xml version="1.0" standalone="yes"?><DATAPACKET Version="2.0"><METADATA><FIELDS>)"
            R"(<FIELD attrname="MBXIMOV_CODIGO" fieldtype="i4"/><FIELD attrname="MBXIMOV_DESCRICAO" fieldtype="string" WIDTH="100"/>)"
            R"(</FIELDS><PARAMS/></METADATA><ROWDATA><ROW MBXIMOV_CODIGO="7" MBXIMOV_DESCRICAO="Demolição"/>)"
            R"(</ROWDATA></DATAPACKET>)");
    MensagemRecorder mensagens;
    tools::TFrmListaZiduze l(pasta.path());
    l.show();
    EXPECT_EQ(l.ComboBens->currentText(), QStringLiteral("Móveis"));
    ASSERT_EQ(l.Cds()->recordCount(), 2);
    // The file has 12 before 4. Sorted as numbers 4 comes first; as text "12" would.
    EXPECT_EQ(l.DBGrid1->model()->index(0, 0).data().toString(), QStringLiteral("4"));
    // Moving the grid's current row moves the data set's record with it, so Enter takes 12 and not
    // the 4 selected at loading.
    l.DBGrid1->setCurrentIndex(l.DBGrid1->model()->index(1, 0));
    QTest::keyClick(l.DBGrid1, Qt::Key_Return);
    EXPECT_EQ(l.result(), QDialog::Accepted);
    EXPECT_EQ(l.CODIGO_BAIXA, QStringLiteral("12"));

    // Enter has closed the dialog, but m_mostrado stays set, so changing the kind still loads the
    // other list.
    l.ComboBens->setCurrentIndex(1);
    ASSERT_EQ(l.Cds()->recordCount(), 1);
    // The signal is emitted directly, on the description column; the code comes from the current
    // record, whatever column is clicked.
    l.DBGrid1->doubleClicked(l.DBGrid1->model()->index(0, 1));
    EXPECT_EQ(l.CODIGO_BAIXA, QStringLiteral("7"));
    EXPECT_TRUE(mensagens.vazio());
}

TEST(ListaZiduze, AMissingCourtListIsReportedAndLeavesTheListEmpty)
{
    QTemporaryDir pasta;
    MensagemRecorder mensagens;
    tools::TFrmListaZiduze l(pasta.path());
    l.show();
    EXPECT_TRUE(l.listaVazia());
    EXPECT_EQ(mensagens.quantidade(), 1);
    // Choosing from an empty list closes the dialog but leaves no code.
    l.Escolhe();
    EXPECT_TRUE(l.CODIGO_BAIXA.isEmpty());
}

} // namespace

} // namespace teste_frmrelacionarbaixa
