// The edit-mode editors over the main data module's chains: organ types with F3, refused
// rows that keep edit mode, cancelling back to the stored values, and the document models'
// court codes by the item's own code.
#include "tools/ui/editoresmodo.h"

#include "app/dataset/cadeias.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/fdconnection.h"
#include "support/mensagensteste.h"
#include "platform/fb/transaction.h"
#include "support/bancofbteste.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_editoresmodo {

using namespace orvek;

namespace {

// Each case gets its own temporary database. The members are declared so that each comes after the
// one it depends on, and C++ destroys them in reverse: the chains go before the connection, the
// connection before the attachment, and the attachment before the database.
class EditoresModo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        att = std::make_unique<fb::Attachment>(db.params());
        conexao = std::make_unique<app::TFDConnection>(*att);
        cadeias = std::make_unique<app::CadeiasTDM>(conexao.get());
    }

    // Each command is committed in a transaction of its own, so the rows are there for the
    // screens, which read through another transaction.
    void sql(std::initializer_list<const char*> comandos)
    {
        for (const char* c : comandos) {
            fb::Transaction tr(*att);
            tr.execute(QString::fromUtf8(c));
            tr.commit();
        }
    }

    // Reads in a new transaction of its own, so a case compares against what the screen committed
    // and not against what its dataset holds in memory.
    QString valor(const QString& consulta)
    {
        fb::Transaction tr(*att);
        return tr.queryValue(consulta).toStringOrEmpty();
    }

    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<app::TFDConnection> conexao;
    std::unique_ptr<app::CadeiasTDM> cadeias;
    MensagemRecorder mensagens;
};

// Four stored rows give two in the grid: organ 002, held twice, appears once, and 099 does not
// appear. The single grid row for 002 is what makes the later refusal possible.
TEST_F(EditoresModo, OrganTypesChangeOnlyInEditModeAndARepeatedOrganIsRefused)
{
    sql({"INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODAUDESP) VALUES ('01', '001', 'CAMARA MUNICIPAL', 1)",
         "INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODAUDESP) VALUES ('02', '002', 'PREFEITURA', 2)",
         "INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODAUDESP) VALUES ('02', '002', 'PREFEITURA (GABINETE)', 2)",
         "INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODAUDESP) VALUES ('99', '099', 'EXTRA', 9)"});
    tools::TFrmTipoOrgao f(&cadeias->cds(QStringLiteral("CdsTipoOrgao")), conexao.get(), QString());
    f.nomes = &cadeias->cds(QStringLiteral("CdsOrgaoNome"));
    int escolhas = 0;
    // Returns type 5 without opening a window and counts the calls, so a key press that should do
    // nothing can be told from one that picks.
    f.escolheTipo = [&escolhas](QWidget*) -> std::optional<qint64> {
        ++escolhas;
        return 5;
    };
    f.show();
    app::TClientDataSet* cds = f.Cds();
    ASSERT_EQ(cds->recordCount(), 2);
    EXPECT_EQ(cds->value(QStringLiteral("NOME_ORGAO")).toStringOrEmpty(), QStringLiteral("CAMARA MUNICIPAL"));
    EXPECT_FALSE(f.LabDica->isVisible());

    // F3 before "Alterar" opens nothing.
    f.teclaF3();
    EXPECT_EQ(escolhas, 0);
    f.BtnAlteraClick();
    EXPECT_TRUE(f.LabDica->isVisible());
    // One button serves both modes: it cancels during an edit and closes otherwise, so its caption
    // shows the mode.
    EXPECT_EQ(f.BtnFechar->text(), QStringLiteral("Cancela&r"));
    f.teclaF3();
    EXPECT_EQ(escolhas, 1);
    ASSERT_TRUE(f.BtnConfirmaClick());
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Alteração efetuada com Sucesso!!!"));
    EXPECT_EQ(mensagens.ultima().titulo, QStringLiteral("Informação"));
    EXPECT_EQ(valor(QStringLiteral("SELECT CODAUDESP FROM TABORGAO WHERE ORGAO = '001'")), QStringLiteral("5"));
    EXPECT_FALSE(f.emEdicao());
    EXPECT_EQ(f.BtnFechar->text(), QStringLiteral("Fecha&r"));

    // The organ held in two rows: more than one row would change.
    f.BtnAlteraClick();
    // Record positions count from 0 here, so 1 is the second row, organ 002.
    cds->setRecNo(1);
    cds->edit();
    cds->setValue(QStringLiteral("CODAUDESP"), fb::Value(qint64(7)));
    EXPECT_FALSE(f.BtnConfirmaClick());
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Erro ao Efetuar a Alteração!!!"));
    EXPECT_EQ(mensagens.ultima().titulo, QStringLiteral("Informação"));
    // A refusal keeps edit mode, leaving the user to correct the row or cancel it.
    EXPECT_TRUE(f.emEdicao());
    // "Cancelar" goes back to what is stored.
    f.BtnFecharClick();
    EXPECT_FALSE(f.emEdicao());
    EXPECT_FALSE(cds->hasChanges());
    // The list of distinct values is a plain 2 only if both rows of organ 002 kept their code; a
    // single row changed to 7 would add a second value.
    EXPECT_EQ(valor(QStringLiteral("SELECT LIST(DISTINCT CODAUDESP) FROM TABORGAO WHERE ORGAO = '002'")), QStringLiteral("2"));
    // The dataset's own copy is checked as well as the table: the typed 7 must be gone from the
    // grid's row too.
    cds->setRecNo(1);
    EXPECT_EQ(cds->value(QStringLiteral("CODAUDESP")).toStringOrEmpty(), QStringLiteral("2"));

    // Nothing changed: committed and reported all the same.
    f.BtnAlteraClick();
    EXPECT_TRUE(f.BtnConfirmaClick());
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Alteração efetuada com Sucesso!!!"));
}

// The budget unit table is left empty, so "Alterar" has no row to work on: it must give the
// message and stay out of edit mode.
TEST_F(EditoresModo, BudgetUnitsWithoutRowsHaveNothingToChange)
{
    tools::TFrmUnidOrc f(&cadeias->cds(QStringLiteral("CdsUnidOrc")), conexao.get());
    f.show();
    f.BtnAlteraClick();
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Não existem registros para alterar!!!"));
    EXPECT_EQ(mensagens.ultima().titulo, QStringLiteral("Informação"));
    EXPECT_FALSE(f.emEdicao());
}

TEST_F(EditoresModo, DocumentModelsKeepTheCourtCodeOfTheChosenItem)
{
    // Model 1 is for bids, model 2 has a null CONTROLE and model 3 is for contracts, so the first
    // screen below must list two rows and the second one.
    sql({"INSERT INTO MODELO_RTF (CODIGO, TITULO, CONTROLE, CODIGO_TCE) VALUES (1, 'EDITAL', 'LICITACAO', '3')",
         "INSERT INTO MODELO_RTF (CODIGO, TITULO, CODIGO_TCE) VALUES (2, 'AVISO', '20')",
         "INSERT INTO MODELO_RTF (CODIGO, TITULO, CONTROLE, CODIGO_TCE) VALUES (3, 'CONTRATO PADRAO', 'CONTRATO', '4')"});
    QTemporaryDir pasta;
    QFile xml(pasta.filePath(QStringLiteral("PROC_LICIT_TIPO_DOCUMENTO.XML")));
    ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
    // A court list with a gap: codes 1, 3 and 20.
    xml.write(
        "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"PLICTDOC_CODIGO\" fieldtype=\"i4\"/><FIELD attrname=\"PLICTDOC_DESCRICAO\" fieldtype=\"string\" WIDTH=\"60\"/>"
        "</FIELDS><PARAMS/></METADATA><ROWDATA><ROW PLICTDOC_CODIGO=\"1\" PLICTDOC_DESCRICAO=\"Edital\"/>"
        "<ROW PLICTDOC_CODIGO=\"3\" PLICTDOC_DESCRICAO=\"Aviso de Licitação\"/>"
        "<ROW PLICTDOC_CODIGO=\"20\" PLICTDOC_DESCRICAO=\"Ata de Registro de Preço\"/></ROWDATA></DATAPACKET>");
    // Closing flushes the text to disk before the screen reads the file.
    xml.close();
    app::TClientDataSet* modelos = &cadeias->cds(QStringLiteral("CdsModelo"));
    {
        // The first screen lives in a block of its own, so it is destroyed before the second one
        // opens over the same dataset.
        tools::TFrmParamDocumento f(false, modelos, conexao.get(), pasta.path());
        f.show();
        // Bid models and those without a purpose.
        ASSERT_EQ(f.Cds()->recordCount(), 2);
        EXPECT_EQ(f.ComboTipoDoc->itemText(0), QStringLiteral("00 - Nenhum (Deixar vazio)"));
        // Positions and codes part ways because of the gap: item 3 is code 20, so a code taken
        // from the position would be wrong.
        EXPECT_EQ(f.ComboTipoDoc->itemText(3), QStringLiteral("20 - Ata de Registro de Preço"));
        // Model 1 stores '3', which is matched to the item written with two digits, at position 2.
        EXPECT_EQ(f.ComboTipoDoc->currentText(), QStringLiteral("03 - Aviso de Licitação"));
        f.Cds()->setRecNo(1);
        // Moving the grid's current row is what makes the combo follow; model 2 holds code 20.
        f.DBGrid1->setCurrentIndex(f.DBGrid1->model()->index(1, 0));
        EXPECT_EQ(f.ComboTipoDoc->currentText(), QStringLiteral("20 - Ata de Registro de Preço"));

        f.BtnAlteraClick();
        f.ComboTipoDoc->setCurrentIndex(0);
        f.ComboSituacaoTCE->setCurrentText(QStringLiteral("5- Homologação"));
        ASSERT_TRUE(f.BtnConfirmaClick());
        EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
        // COALESCE turns a null into '-', so the result proves that item 00 stores null and not an
        // empty text. The situation keeps just the 5 from "5- Homologação".
        EXPECT_EQ(
            valor(QStringLiteral("SELECT COALESCE(CODIGO_TCE, '-') || '|' || SITUACAOTCE FROM MODELO_RTF WHERE CODIGO = 2")),
            QStringLiteral("-|5"));

        f.Cds()->setRecNo(0);
        f.BtnAlteraClick();
        f.ComboTipoDoc->setCurrentText(QStringLiteral("20 - Ata de Registro de Preço"));
        ASSERT_TRUE(f.BtnConfirmaClick());
        // The item at position 3 must be stored as its own code, 20.
        EXPECT_EQ(valor(QStringLiteral("SELECT CODIGO_TCE FROM MODELO_RTF WHERE CODIGO = 1")), QStringLiteral("20"));
    }
    tools::TFrmParamDocumento f(true, modelos, conexao.get(), pasta.path());
    f.show();
    ASSERT_EQ(f.Cds()->recordCount(), 1);
    // The contract list does not come from the folder's XML, which has three codes and no 4.
    EXPECT_EQ(f.ComboTipoDoc->count(), 11);
    EXPECT_EQ(f.ComboTipoDoc->currentText(), QStringLiteral("04 - Publicação de Contrato"));
    EXPECT_EQ(f.ComboSituacaoTCE, nullptr);
}

} // namespace

} // namespace teste_editoresmodo
