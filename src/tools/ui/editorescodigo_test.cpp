// The court-code editors offscreen over a real database: what each lists, the filter line
// (an apostrophe stays a character), the two-step save of contracts and addenda, the minutes
// screen's notices, the materials' boxes and court units, and the carona suppliers' messages.
#include "tools/ui/editorescodigo.h"

#include "app/dataset/datasetcontext.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/fdconnection.h"
#include "support/mensagensteste.h"
#include "platform/fb/transaction.h"
#include "support/bancofbteste.h"

#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_editorescodigo {

using namespace orvek;
using tools::TFrmEditorGrade;

namespace {

// Gives each test a temporary database of its own, the connection and context an editor needs, and
// a recorder through which the messages are read back. Tests insert rows with sql, drive the
// form's own controls, then check the stored result with valor.
class EditoresCodigo : public ::testing::Test
{
protected:
    // The attachment comes first because the connection is built over it, and the context merely
    // points at the connection the fixture owns.
    void SetUp() override
    {
        att = std::make_unique<fb::Attachment>(db.params());
        conexao = std::make_unique<app::TFDConnection>(*att);
        ctx.conexao = conexao.get();
    }

    // Commits after each command, so that a trigger can use an exception created just before it
    // and the editors' transactions see the inserted rows.
    void sql(std::initializer_list<const char*> comandos)
    {
        for (const char* c : comandos) {
            fb::Transaction tr(*att);
            tr.execute(QString::fromUtf8(c));
            tr.commit();
        }
    }

    // Reads in a new transaction, so it sees what an editor has committed and not what is merely
    // typed in a grid. NULL comes back as an empty text; queries that must tell the two apart use
    // COALESCE.
    QString valor(const QString& consulta)
    {
        fb::Transaction tr(*att);
        return tr.queryValue(consulta).toStringOrEmpty();
    }

    // Reads the rows by index in the order the dataset presents them, so one comparison checks
    // both which rows are listed and how they are sorted.
    static QStringList coluna(app::TClientDataSet* cds, const char* campo)
    {
        QStringList r;
        for (int i = 0; i < cds->recordCount(); ++i)
            r << cds->valueAt(i, cds->fieldIndex(QString::fromLatin1(campo))).toStringOrEmpty();
        return r;
    }

    // Filters as a user would: chooses the item by its title, types the text and clicks. An empty
    // item selects the entry with an empty title on the screen that has one.
    static void filtra(TFrmEditorGrade& f, const QString& item, const QString& texto)
    {
        f.CbFiltro->setCurrentText(item);
        f.EdFiltro->setText(texto);
        f.BtFiltrar->click();
    }

    // The order of these members matters, as they are destroyed in reverse: the connection goes
    // before the attachment it uses, and the database goes last.
    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<app::TFDConnection> conexao;
    tools::ContextoGrade ctx;
    MensagemRecorder mensagens;
};

TEST_F(EditoresCodigo, PriceRegistrationBidsOfEveryEntityFilteredAsTyped)
{
    // The doubled apostrophe is SQL quoting, so the stored value is D'AGUA. Bid 4 has
    // REGISTROPRECO = 'N' and must never be listed, while bid 5 lies in another partition.
    sql({"INSERT INTO CADLIC (DB, NUMLIC, EMPRESA, PROCLIC, LICIT, REGISTROPRECO) VALUES (1, 7, 2, '000007/26', 'PREGAO', 'S')",
         "INSERT INTO CADLIC (DB, NUMLIC, EMPRESA, PROCLIC, LICIT, REGISTROPRECO) VALUES (1, 3, 1, '000003/26', 'D''AGUA', 'S')",
         "INSERT INTO CADLIC (DB, NUMLIC, EMPRESA, PROCLIC, LICIT, REGISTROPRECO) VALUES (2, 5, 1, '000005/26', 'PREGAO', 'S')",
         "INSERT INTO CADLIC (DB, NUMLIC, EMPRESA, PROCLIC, LICIT, REGISTROPRECO) VALUES (1, 4, 1, '000004/26', 'PREGAO', 'N')"});
    TFrmEditorGrade f(tools::DescricaoCadastroLicitacao(), ctx);
    f.show();
    // Without a session partition: every entity and partition, by entity and bid number; no
    // filter column chosen.
    EXPECT_EQ(f.CbFiltro->currentIndex(), -1);
    // Bids 3 and 5 belong to entity 1 and bid 7 to entity 2, so the entity is seen to sort before
    // the number only together with the rows' insertion order, which starts with 7.
    EXPECT_EQ(coluna(f.Cds(), "NUMLIC"), (QStringList{"3", "5", "7"}));
    filtra(f, QStringLiteral("Licit"), QStringLiteral("D'AG"));
    EXPECT_EQ(coluna(f.Cds(), "NUMLIC"), QStringList{"3"});
    // Pasted into the SQL, this text would close the literal and make the condition true for all
    // bids. Treated as data it matches no LICIT, hence zero rows.
    filtra(f, QStringLiteral("Licit"), QStringLiteral("' OR '1' = '1"));
    EXPECT_EQ(f.Cds()->recordCount(), 0);
    // A column with an empty text lists every row.
    filtra(f, QStringLiteral("NumLic"), QString());
    EXPECT_EQ(f.Cds()->recordCount(), 3);
    filtra(f, QStringLiteral("NumLic"), QStringLiteral("7"));
    EXPECT_EQ(coluna(f.Cds(), "NUMLIC"), QStringList{"7"});

    // Row 0 is bid 7, the only one left by the filter; columns 5 and 6 are the maximum number of
    // adhesions and the S/N adhesion forecast.
    QAbstractItemModel* m = f.Dbxml->model();
    ASSERT_TRUE(m->setData(m->index(0, 5), 12));
    ASSERT_TRUE(m->setData(m->index(0, 6), QStringLiteral("N")));
    ASSERT_TRUE(f.BtnConfirmaClick());
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Salvo com sucesso!"));
    // Joining both columns checks them at once: if either were still NULL, the whole expression
    // would be NULL and valor would return an empty text.
    EXPECT_EQ(valor(QStringLiteral("SELECT QTDEMAXADESOES || EXISTEPREVISAOADESAO FROM CADLIC WHERE NUMLIC = 7")),
              QStringLiteral("12N"));
    // The filter stays after the reload.
    EXPECT_EQ(coluna(f.Cds(), "NUMLIC"), QStringList{"7"});

    mensagens.limpa();
    // No observation callback is installed in this test, so the button takes the message box path
    // and exactly one message is recorded.
    f.Botoes.first()->click();
    ASSERT_EQ(mensagens.quantidade(), 1);
    EXPECT_EQ(mensagens.ultima().titulo, QStringLiteral("Dados Padrão para geração do XML "));
    EXPECT_TRUE(mensagens.ultima().texto.contains(QStringLiteral("PROC_LICIT_ATA_REG_PRECO_ITEM.QtdeMaxAdesoes = '5' ")));
}

// In partition 1 the bids of partition 2 are neither listed nor changed, whatever the filter.
TEST_F(EditoresCodigo, TheSessionsPartitionOnly)
{
    // The three bids share the same PROCLIC, so the filter typed later cannot tell them apart;
    // only the partition can keep 5 and 6 out.
    sql({"INSERT INTO CADLIC (DB, NUMLIC, EMPRESA, PROCLIC, LICIT, REGISTROPRECO) VALUES (1, 7, 2, '000007/26', 'PREGAO', 'S')",
         "INSERT INTO CADLIC (DB, NUMLIC, EMPRESA, PROCLIC, LICIT, REGISTROPRECO) VALUES (2, 5, 1, '000007/26', 'PREGAO', 'S')",
         "INSERT INTO CADLIC (DB, NUMLIC, EMPRESA, PROCLIC, LICIT, REGISTROPRECO) VALUES (-1, 6, 1, '000007/26', 'PREGAO', 'S')"});
    // Sets the session's partition to 1 for the length of a block. The destructor puts the whole
    // saved context back, also when an ASSERT leaves the test early, so later tests do not inherit
    // the partition.
    struct Particao1
    {
        // Initialised before the constructor body runs, and therefore a copy of the context as it
        // was before the change.
        app::DatasetContext salvo = app::DatasetContext::instance();
        Particao1()
        {
            app::DatasetContext::instance().particaoSessao = [] { return 1; };
        }
        ~Particao1() { app::DatasetContext::instance() = salvo; }
    };
    {
        // Declared before the form, so the form is destroyed first and the partition is in force
        // for its whole life.
        const Particao1 sessao;
        TFrmEditorGrade f(tools::DescricaoCadastroLicitacao(), ctx);
        f.show();
        EXPECT_EQ(coluna(f.Cds(), "NUMLIC"), QStringList{"7"});
        filtra(f, QStringLiteral("ProcLic"), QStringLiteral("000007"));
        EXPECT_EQ(coluna(f.Cds(), "NUMLIC"), QStringList{"7"});
        QAbstractItemModel* m = f.Dbxml->model();
        ASSERT_TRUE(m->setData(m->index(0, 5), 12));
        EXPECT_TRUE(f.BtnConfirmaClick());
    }
    // Reads all three partitions in one text. COALESCE turns the untouched NULLs into 0, since a
    // NULL would make its entry NULL and LIST would skip it, hiding the very bids to be checked.
    EXPECT_EQ(valor(QStringLiteral("SELECT LIST(NUMLIC || '=' || COALESCE(QTDEMAXADESOES, 0)) FROM "
                                   "(SELECT NUMLIC, QTDEMAXADESOES FROM CADLIC ORDER BY NUMLIC)")),
              QStringLiteral("5=0,6=0,7=12"));
}

TEST_F(EditoresCodigo, ContractsCommitBeforeTheirAddendaWhichFailAlone)
{
    // The trigger refuses one particular CODTCE, which makes the second step of the save fail at
    // will while the contracts are still accepted.
    sql({"INSERT INTO CONTRATOS (CODIGO, CONTRATONUM) VALUES ('0001/26', NULL)",
         "INSERT INTO CONTRATOS (CODIGO, CONTRATONUM) VALUES ('0002/26', NULL)",
         "INSERT INTO CONTRATOSADITAMENTO (CONTRATO, DTLAN, TERMO) VALUES ('0001/26', '2026-03-01', '01')",
         "INSERT INTO CONTRATOSADITAMENTO (CONTRATO, DTLAN, TERMO) VALUES ('0002/26', '2026-04-01', '01')",
         "CREATE EXCEPTION E_TESTE 'aditivo recusado'",
         "CREATE TRIGGER T_TESTE FOR CONTRATOSADITAMENTO BEFORE UPDATE AS BEGIN "
         "IF (NEW.CODTCE = 'RECUSA') THEN EXCEPTION E_TESTE; END"});
    TFrmEditorGrade f(tools::DescricaoCadastroContrato(), ctx);
    f.show();
    EXPECT_EQ(coluna(f.Cds(), "CODIGO"), (QStringList{"0001/26", "0002/26"}));
    // The addenda follow the current contract.
    EXPECT_EQ(coluna(f.CdsDetalhe(), "CONTRATO"), QStringList{"0001/26"});

    QAbstractItemModel* m = f.Dbxml->model();
    QAbstractItemModel* a = f.GradeDetalhe->model();
    // Both grids are changed before a single save: column 1 is the contract's CONTRATONUM and
    // column 3 the addendum's CODTCE.
    ASSERT_TRUE(m->setData(m->index(0, 1), QStringLiteral("00001/2026")));
    ASSERT_TRUE(a->setData(a->index(0, 3), QStringLiteral("RECUSA")));
    EXPECT_FALSE(f.BtnConfirmaClick());
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Erro ao Gravar o Registro!"));
    // The overall save failed, yet the contract's new number is already stored, because its step
    // was committed before the addenda were tried.
    EXPECT_EQ(valor(QStringLiteral("SELECT CONTRATONUM FROM CONTRATOS WHERE CODIGO = '0001/26'")),
              QStringLiteral("00001/2026"));
    // The dash stands for NULL and shows that the refused addendum kept its old state.
    EXPECT_EQ(valor(QStringLiteral("SELECT COALESCE(CODTCE, '-') FROM CONTRATOSADITAMENTO WHERE CONTRATO = '0001/26'")),
              QStringLiteral("-"));

    // Corrected, and an addendum of the other contract changed too: both are saved.
    ASSERT_TRUE(a->setData(a->index(0, 3), QStringLiteral("A1")));
    // Record numbers count from zero here, so 1 is the second contract. Moving there switches the
    // detail grid while the pending A1 stays in the dataset.
    f.Cds()->setRecNo(1);
    ASSERT_EQ(coluna(f.CdsDetalhe(), "CONTRATO"), QStringList{"0002/26"});
    ASSERT_TRUE(a->setData(a->index(0, 3), QStringLiteral("A2")));
    ASSERT_TRUE(f.BtnConfirmaClick());
    // The inner query orders by contract, so A1 of 0001/26 is expected before A2 of 0002/26.
    EXPECT_EQ(valor(QStringLiteral("SELECT LIST(CODTCE, ',') FROM (SELECT CODTCE FROM CONTRATOSADITAMENTO ORDER BY CONTRATO)")),
              QStringLiteral("A1,A2"));

    // A refused contract: its own message, and its addenda are not tried.
    sql({"CREATE EXCEPTION E_TESTE2 'contrato recusado'", "CREATE TRIGGER T_TESTE2 FOR CONTRATOS BEFORE UPDATE AS BEGIN "
                                                          "IF (NEW.CONTRATONUM = 'RECUSA') THEN EXCEPTION E_TESTE2; END"});
    m = f.Dbxml->model();
    // Row 1 is contract 0002/26. The new trigger now makes the first step fail, which brings the
    // contract's own message instead of the general one seen earlier.
    ASSERT_TRUE(m->setData(m->index(1, 1), QStringLiteral("RECUSA")));
    EXPECT_FALSE(f.BtnConfirmaClick());
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Erro ao Gravar o Registro do Contrato!"));
}

TEST_F(EditoresCodigo, MinutesListTheirBidsAndTellWhenAFilterLeavesNoDocument)
{
    // Model 30 carries court code 20 and model 31 does not. Bid 1 has two proper documents, bid 2
    // a single one with CODIF 0, and bid 3 only a document of the wrong model, so each condition
    // of the two queries is met or missed by some row.
    sql({"INSERT INTO MODELO_RTF (CODIGO, CODIGO_TCE) VALUES (30, '20')",
         "INSERT INTO MODELO_RTF (CODIGO, CODIGO_TCE) VALUES (31, '5')",
         "INSERT INTO CADLIC (NUMLIC, EMPRESA, PROCLIC, LICIT, ESPECIETCE_NRO) VALUES (1, 1, '000001/26', 'PREGAO', 6)",
         "INSERT INTO CADLIC (NUMLIC, EMPRESA, PROCLIC, LICIT, ESPECIETCE_NRO) VALUES (2, 1, '000002/26', 'PREGAO', 6)",
         "INSERT INTO CADLIC (NUMLIC, EMPRESA, PROCLIC, LICIT, ESPECIETCE_NRO) VALUES (3, 1, '000003/26', 'PREGAO', 6)",
         "INSERT INTO DOCUMENTOS_RTF (ID_DOC, NUMLIC, TIPO, CHAVE, CODIF) VALUES (10, 1, 30, '000001/26', 55)",
         "INSERT INTO DOCUMENTOS_RTF (ID_DOC, NUMLIC, TIPO, CHAVE, CODIF, CONTROLE_ATA_RP) VALUES (11, 1, 30, '000001/26', 56, '00000000009/2026')",
         "INSERT INTO DOCUMENTOS_RTF (ID_DOC, NUMLIC, TIPO, CHAVE, CODIF) VALUES (12, 2, 30, '000002/26', 0)",
         // not minutes, or no bidder
         "INSERT INTO DOCUMENTOS_RTF (ID_DOC, NUMLIC, TIPO, CHAVE, CODIF) VALUES (13, 3, 31, '000003/26', 57)"});
    TFrmEditorGrade f(tools::DescricaoControleAta(), ctx);
    f.show();
    // Bid 2 is listed because its zero CODIF is not NULL; bid 3 drops out because its document's
    // model has code 5.
    EXPECT_EQ(coluna(f.Cds(), "PROCLIC"), (QStringList{"000001/26", "000002/26"}));
    // The documents have no date, so ID_DOC alone decides their order.
    EXPECT_EQ(coluna(f.CdsDetalhe(), "ID_DOC"), (QStringList{"10", "11"}));
    EXPECT_EQ(f.LabInfo->text(), QStringLiteral("Último número de ata informado: 00000000009/2026"));

    QAbstractItemModel* d = f.GradeDetalhe->model();
    // Column 3 is the masked control number. The new value exceeds the current maximum, so the
    // label checked after the save must change from 9 to 10.
    ASSERT_TRUE(d->setData(d->index(0, 3), QStringLiteral("00000000010/2026")));
    ASSERT_TRUE(f.BtnConfirmaClick());
    EXPECT_EQ(valor(QStringLiteral("SELECT CONTROLE_ATA_RP FROM DOCUMENTOS_RTF WHERE ID_DOC = 10")),
              QStringLiteral("00000000010/2026"));
    EXPECT_EQ(f.LabInfo->text(), QStringLiteral("Último número de ata informado: 00000000010/2026"));

    mensagens.limpa();
    // Leaves bid 2 as the current one. The detail query rejects its only document, so the empty
    // notice comes first and the help text second.
    filtra(f, QStringLiteral("Licitação"), QStringLiteral("000002"));
    EXPECT_EQ(coluna(f.Cds(), "PROCLIC"), QStringList{"000002/26"});
    ASSERT_EQ(mensagens.quantidade(), 2);
    EXPECT_EQ(mensagens.at(0).texto, QStringLiteral("Sem Dados para Listar!"));
    EXPECT_TRUE(mensagens.at(1).texto.startsWith(QStringLiteral("O Resultado do Filtro, considera as Licitações: \r\r1. ")));
}

TEST_F(EditoresCodigo, MaterialsByTheirBoxesAndTheCourtUnitsCode)
{
    // The unit UN exists in two partitions, to show that a material is not listed twice. Material
    // 002 has both court codes, 003 is in no bid, and 004 uses KG, which the unit table lacks, so
    // it never appears.
    sql({"INSERT INTO CADUNIMEDIDA (SIGLA) VALUES ('UN')", "INSERT INTO CADUNIMEDIDA (DB, SIGLA) VALUES (2, 'UN')",
         "INSERT INTO CADUNIMEDIDA (SIGLA) VALUES ('CX')",
         "INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('001', 'CANETA', 'UN')",
         "INSERT INTO CADEST (CADPRO, DISC1, UNID1, CADPROTCE, UNIDTCEFORNEC) VALUES ('002', 'BORRACHA', 'UN', '77', '00001')",
         "INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('003', 'LAPIS', 'CX')",
         "INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('004', 'PAPEL', 'KG')",
         "INSERT INTO CADLIC (NUMLIC, PROCLIC) VALUES (1, '000001/26')",
         "INSERT INTO CADPROLIC (NUMLIC, CADPRO) VALUES (1, '001')",
         "INSERT INTO CADPROLIC (NUMLIC, CADPRO) VALUES (1, '002')"});
    // Removed with its content when the test ends, so the packet file needs no cleaning up.
    QTemporaryDir pasta;
    QFile xml(pasta.filePath(QStringLiteral("UNIDADE_FORNECIMENTO.XML")));
    ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
    xml.write(
        "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"UNDFRN_CODIGO\" fieldtype=\"i4\"/><FIELD attrname=\"UNDFRN_DESCRICAO\" fieldtype=\"string\" WIDTH=\"60\"/>"
        "</FIELDS><PARAMS/></METADATA><ROWDATA><ROW UNDFRN_CODIGO=\"2091\" UNDFRN_DESCRICAO=\"VIDRO 500,000 MILILITRO\"/>"
        "<ROW UNDFRN_CODIGO=\"1\" UNDFRN_DESCRICAO=\"UNIDADE\"/><ROW UNDFRN_CODIGO=\"2490\" UNDFRN_DESCRICAO=\"100 HORAS\"/>"
        "</ROWDATA></DATAPACKET>");
    xml.close();
    const QStringList unidades = tools::UnidadesDoTribunal(pasta.path());
    // The file gives the codes 2091, 1 and 2490. The expected order follows the names, digits
    // before letters, which differs from both file order and code order.
    EXPECT_EQ(unidades,
              (QStringList{"02490\t100 HORAS\t\t\t\t", "00001\tUNIDADE\t\t\t\t", "02091\tVIDRO 500,000 MILILITRO\t\t\t\t"}));
    // A folder that does not exist takes the failure path and yields an empty list.
    EXPECT_TRUE(tools::UnidadesDoTribunal(pasta.filePath(QStringLiteral("nada"))).isEmpty());

    TFrmEditorGrade f(tools::DescricaoCadastroMaterial(unidades), ctx);
    f.show();
    // Both boxes ticked: bid materials without their court codes, once each.
    EXPECT_EQ(coluna(f.Cds(), "CADPRO"), QStringList{"001"});
    f.Opcoes.at(1)->setChecked(false);
    f.BtFiltrar->click();
    // Without the second box material 002 returns, and BORRACHA sorts before CANETA. Material 003
    // stays out because the first box still asks for a bid.
    EXPECT_EQ(coluna(f.Cds(), "CADPRO"), (QStringList{"002", "001"}));
    // "Licitação" with an empty text drops the bid condition; the second box still applies.
    f.Opcoes.at(1)->setChecked(true);
    filtra(f, QStringLiteral("Licitação"), QString());
    // Material 003 now appears although no bid contains it, while 002 stays hidden because it has
    // both of its codes.
    EXPECT_EQ(coluna(f.Cds(), "CADPRO"), (QStringList{"001", "003"}));
    filtra(f, QStringLiteral("Licitação"), QStringLiteral("000001"));
    EXPECT_EQ(coluna(f.Cds(), "CADPRO"), QStringList{"001"});

    // The unit entry keeps its code only.
    QTableView* v = f.Dbxml;
    // Column 4 is UNIDTCEFORNEC, and row 0 is material 001, the only one left by the last filter.
    const QModelIndex i = v->model()->index(0, 4);
    // Asks the delegate for the cell editor the way the view does when editing starts. The
    // viewport is its parent, but the pointer deletes it before the form goes, which also takes it
    // off the parent.
    std::unique_ptr<QWidget> editor(v->itemDelegate()->createEditor(v->viewport(), QStyleOptionViewItem(), i));
    auto* combo = qobject_cast<QComboBox*>(editor.get());
    ASSERT_NE(combo, nullptr);
    // Index 1 is the second entry in name order, UNIDADE with code 00001. Passing it through
    // setModelData is what applies the cut to five characters.
    combo->setCurrentIndex(1);
    v->itemDelegate()->setModelData(combo, v->model(), i);
    ASSERT_TRUE(f.BtnConfirmaClick());
    EXPECT_EQ(valor(QStringLiteral("SELECT UNIDTCEFORNEC FROM CADEST WHERE CADPRO = '001'")), QStringLiteral("00001"));
}

TEST_F(EditoresCodigo, CaronaSuppliersAndTheirOwnMessages)
{
    // The one bid names supplier 2, so the ticked box can leave only that supplier. The trigger
    // refuses the code X, for the failing save further down.
    sql({"INSERT INTO DESFOR (CODIF, NOME) VALUES (1, 'ZULU LTDA')",
         "INSERT INTO DESFOR (CODIF, NOME) VALUES (2, 'ALFA D''OESTE')", "INSERT INTO DESFOR (CODIF, NOME) VALUES (3, 'BETA')",
         "INSERT INTO CADLIC (NUMLIC, CODIF_ORGAO_CARONA) VALUES (1, 2)", "CREATE EXCEPTION E_TESTE 'codigo recusado'",
         "CREATE TRIGGER T_TESTE FOR DESFOR BEFORE UPDATE AS BEGIN "
         "IF (NEW.CODIGO_SAE = 'X') THEN EXCEPTION E_TESTE; END"});
    TFrmEditorGrade f(tools::DescricaoFornecedorCarona(), ctx);
    f.show();
    // The button has a text of its own on this screen, where the search goes by name alone.
    EXPECT_EQ(f.BtFiltrar->text(), QStringLiteral("Pesquisar"));
    EXPECT_EQ(coluna(f.Cds(), "CODIF"), QStringList{"2"});
    f.Opcoes.first()->setChecked(false);
    f.BtFiltrar->click();
    // With the box cleared the suppliers come in name order: ALFA, BETA, ZULU, that is 2, 3, 1.
    EXPECT_EQ(coluna(f.Cds(), "CODIF"), (QStringList{"2", "3", "1"}));
    // No filter item is chosen, since the name is the only one. The text lies in the middle of
    // ALFA D'OESTE and holds an apostrophe, so both the partial match and its treatment as data
    // are checked.
    f.EdFiltro->setText(QStringLiteral("D'OES"));
    f.BtFiltrar->click();
    EXPECT_EQ(coluna(f.Cds(), "CODIF"), QStringList{"2"});

    QAbstractItemModel* m = f.Dbxml->model();
    ASSERT_TRUE(m->setData(m->index(0, 2), QStringLiteral("X")));
    EXPECT_FALSE(f.BtnConfirmaClick());
    EXPECT_TRUE(mensagens.ultima().texto.startsWith(QStringLiteral("Não Foi Possivel Salvar o Relacionamento:\r\n")));
    // The database's own text must follow the heading; on failure the complete message is printed.
    EXPECT_TRUE(mensagens.ultima().texto.contains(QStringLiteral("codigo recusado")))
        << mensagens.ultima().texto.toStdString();
    // The same cell is corrected after the refusal, which shows that the failed save left the grid
    // ready for another try.
    ASSERT_TRUE(m->setData(m->index(0, 2), QStringLiteral("12345")));
    ASSERT_TRUE(f.BtnConfirmaClick());
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Informações Salvas com Sucesso!"));
    EXPECT_EQ(valor(QStringLiteral("SELECT CODIGO_SAE FROM DESFOR WHERE CODIF = 2")), QStringLiteral("12345"));
}

TEST_F(EditoresCodigo, DonatedAssetsNewestFirstBesideTheEntities)
{
    // Asset 3 has the latest date but ORIG_PAT = 'C', so it would head the list if the donation
    // condition were missing.
    sql({"INSERT INTO TABEMPRESA (EMPRESA, NOME, COD_TCE) VALUES (1, 'PREFEITURA', '1111111')",
         "INSERT INTO PT_CADPAT (CODIGO_PAT, DISCR_PAT, ORIG_PAT, DATAE_PAT) VALUES (1, 'MESA', 'D', '2026-01-05')",
         "INSERT INTO PT_CADPAT (CODIGO_PAT, DISCR_PAT, ORIG_PAT, DATAE_PAT) VALUES (2, 'CADEIRA', 'D', '2026-02-05')",
         "INSERT INTO PT_CADPAT (CODIGO_PAT, DISCR_PAT, ORIG_PAT, DATAE_PAT) VALUES (3, 'ARMARIO', 'C', '2026-03-05')"});
    TFrmEditorGrade f(tools::DescricaoCadastroDoacao(), ctx);
    f.show();
    EXPECT_EQ(coluna(f.Cds(), "CODIGO_PAT"), (QStringList{"2", "1"}));
    EXPECT_EQ(coluna(f.CdsDetalhe(), "COD_TCE"), QStringList{"1111111"});
    // The empty text selects the fourth item, whose title is empty. MESA is then typed but has no
    // column to apply to, so both donated assets stay listed.
    filtra(f, QString(), QStringLiteral("MESA"));
    EXPECT_EQ(f.CbFiltro->currentIndex(), 3);
    EXPECT_EQ(f.Cds()->recordCount(), 2);
    QAbstractItemModel* m = f.Dbxml->model();
    // Row 1 is MESA, the older of the two, and column 6 the unit code, which is given as a whole
    // number.
    ASSERT_TRUE(m->setData(m->index(1, 6), 1111111));
    ASSERT_TRUE(f.BtnConfirmaClick());
    EXPECT_EQ(valor(QStringLiteral("SELECT CODIGOUG_DOACAO_PAT FROM PT_CADPAT WHERE CODIGO_PAT = 1")),
              QStringLiteral("1111111"));
}

} // namespace

// A character the database cannot store, typed into a court-code column: "Gravar" names it
// with the column's title, as the shared save does, applies nothing (the row and every other
// change stay as typed) and, once taken out, saves.
TEST_F(EditoresCodigo, CaractereQueABaseNaoGuardaENomeadoSemGravarNada)
{
    // One row per table, with the court-code column set to ANTIGO, so that a save that wrote
    // anything would show as a changed value.
    sql({"INSERT INTO CONTRATOS (CODIGO, CONTRATONUM) VALUES ('0001/26', 'ANTIGO')",
         "INSERT INTO PT_CADPAT (CODIGO_PAT, DISCR_PAT, SEQ_TCE) VALUES (1, 'MESA', 'ANTIGO')",
         "INSERT INTO DESFOR (CODIF, NOME, DOC_XML) VALUES (1, 'ZULU LTDA', 'ANTIGO')",
         "INSERT INTO AGENCIA (AGENCIA, DVAGENCIA, NOMEAGENCIA, BANCO, AGENCIA_XML) VALUES ('1234', '5', 'CENTRO', '001', 'ANTIGO')"});
    // One case per screen: its description function, the column to type in, the text typed, how
    // the message must name the character, the column's title and the query that reads the stored
    // value. The characters include emoji beyond U+FFFF, a Chinese character and a combining
    // accent, which the message shows on a dotted circle because it cannot stand alone.
    const struct
    {
        const char* tela;
        tools::DescricaoGrade (*descricao)();
        int coluna;
        QString digitado;
        QString mostrado; // the character as the message shows it, and its code
        const char* titulo;
        const char* consulta;
    } casos[] = {
        {"contratos", tools::DescricaoCadastroContrato, 1, QStringLiteral("CT 12/2026 \U0001F600"),
         QStringLiteral("\"\U0001F600\" (U+1F600)"), "Detalhado", "SELECT CONTRATONUM FROM CONTRATOS"},
        {"patrimônio", tools::DescricaoCadastroPatrimonio, 4, QStringLiteral("SEQ\u4E2D1"),
         QStringLiteral("\"\u4E2D\" (U+4E2D)"), "Código Tribunal", "SELECT SEQ_TCE FROM PT_CADPAT"},
        {"cadastro geral", tools::DescricaoCadastroGeral, 6, QStringLiteral("DOCE\u0301"),
         QStringLiteral("\"\u25CC\u0301\" (U+0301)"), "Doc_xml", "SELECT DOC_XML FROM DESFOR"},
        {"agências", tools::DescricaoCadAgencia, 5, QStringLiteral("\U0001F3E6 1234-5"),
         QStringLiteral("\"\U0001F3E6\" (U+1F3E6)"), "AGENCIA_XML", "SELECT AGENCIA_XML FROM AGENCIA"},
    };
    for (const auto& c : casos) {
        // Adds the screen's name to a failure, as all the cases share the same checks.
        SCOPED_TRACE(c.tela);
        TFrmEditorGrade f(c.descricao(), ctx);
        f.show();
        QAbstractItemModel* m = f.Dbxml->model();
        ASSERT_TRUE(m->setData(m->index(0, c.coluna), c.digitado));
        mensagens.limpa();
        EXPECT_FALSE(f.BtnConfirmaClick());
        // Exactly one message: the refused character must be named once, with no general save
        // error after it. The recorder was emptied just before the save for this count.
        ASSERT_EQ(mensagens.quantidade(), 1) << mensagens.textos().join(u'|').toStdString();
        // Both arguments go into one arg call, so a percent sign in the first could not be taken
        // for the place of the second.
        EXPECT_TRUE(mensagens.ultima().texto.startsWith(
            QStringLiteral("O caractere %1 do campo \"%2\" não pode ser gravado").arg(c.mostrado, QString::fromUtf8(c.titulo))))
            << mensagens.ultima().texto.toStdString();
        EXPECT_EQ(valor(QString::fromLatin1(c.consulta)), QStringLiteral("ANTIGO"));
        // what was typed is still in the grid, to be corrected
        EXPECT_EQ(m->data(m->index(0, c.coluna)).toString(), c.digitado);
        // Replacing the text with plain letters in the same form must be enough for the next save
        // to succeed.
        ASSERT_TRUE(m->setData(m->index(0, c.coluna), QStringLiteral("NOVO")));
        mensagens.limpa();
        EXPECT_TRUE(f.BtnConfirmaClick()) << mensagens.textos().join(u'|').toStdString();
        EXPECT_EQ(valor(QString::fromLatin1(c.consulta)), QStringLiteral("NOVO"));
    }
}

} // namespace teste_editorescodigo
