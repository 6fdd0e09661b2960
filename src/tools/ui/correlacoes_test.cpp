// The correlation screens offscreen over a real database: what each lists, the bulk buttons,
// the pick lists as the grid stores them, and the grid editor's save (nothing changed, a
// refused row, a key that repeats in another partition).
#include "tools/ui/correlacoes.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/fdconnection.h"
#include "support/mensagensteste.h"
#include "platform/fb/transaction.h"
#include "support/bancofbteste.h"

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_correlacoes {

using namespace orvek;
using tools::TFrmEditorGrade;

namespace {

// Gives each test a fresh database with two partitions and a session fixed to partition 1. The
// rows of partition 2 mirror some of partition 1, so a statement that loses its partition
// condition shows up as an extra row or a wrong update.
class Correlacoes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        att = std::make_unique<fb::Attachment>(db.params());
        // Most rows exist to be left out for one reason: PKEMP 2 is of the current year, 3 has an
        // account outside 3211, 4 has no amount and 6 is in partition 2. The two MEXER values
        // differ so that taking the year from the wrong partition changes the lists.
        for (const char* s : {
                 "INSERT INTO CADCLI (DB, MEXER) VALUES (1, '2026')",
                 "INSERT INTO CADCLI (DB, MEXER) VALUES (2, '2030')",
                 "INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TIPO) VALUES (1, 1, 'PREFEITURA', 1)",
                 "INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TIPO) VALUES (1, 2, 'PREVIDENCIA', 8)",
                 "INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TIPO) VALUES (1, 3, 'CAMARA', 1)",
                 "INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TIPO) VALUES (2, 1, 'OUTRO MUNICIPIO', 8)",
                 // allocations: carried-over accounts (3211...) and others
                 "INSERT INTO DESDIS (DB, FICHA, EMPRESA, BALCO, CATEC, FUNCAO, SUBFUNCAO) VALUES (1, 10, 1, '32110100000', '3.3.90.39.00', '04', '122')",
                 "INSERT INTO DESDIS (DB, FICHA, EMPRESA, BALCO) VALUES (1, 11, 1, '33900000000')",
                 "INSERT INTO DESDIS (DB, FICHA, EMPRESA, BALCO) VALUES (1, 12, 3, '32110200000')",
                 "INSERT INTO DESDIS (DB, FICHA, EMPRESA, BALCO, CATEC, FUNCAO, SUBFUNCAO) VALUES (2, 20, 1, '32110100000', '3.3.90.39.11', '09', '272')",
                 "INSERT INTO DESDIS (DB, FICHA, EMPRESA, CATEC, FUNCAO, SUBFUNCAO) VALUES (1, 20, 2, '3.3.90.39.11', '09', '272')",
                 "INSERT INTO DESDIS (DB, FICHA, EMPRESA, CATEC, FUNCAO, SUBFUNCAO) VALUES (1, 21, 2, '3.1.90.11.02', '09', '361')",
                 "INSERT INTO DESDIS (DB, FICHA, EMPRESA, CATEC, FUNCAO, SUBFUNCAO) VALUES (1, 22, 2, '3.1.90.01.01', '09', '272')",
                 // commitments of earlier exercises still carried over
                 "INSERT INTO DESPES (DB, PKEMP, NEMPG, DATAE, FICHA, VADEM, CATEC_ANT) VALUES (1, 1, 5, '2025-03-01', 10, 100, '3.3.90.39.99')",
                 "INSERT INTO DESPES (DB, PKEMP, NEMPG, DATAE, FICHA, VADEM, CATEC_ANT) VALUES (1, 2, 6, '2026-01-10', 10, 50, '3.3.90.39.99')",
                 "INSERT INTO DESPES (DB, PKEMP, NEMPG, DATAE, FICHA, VADEM, CATEC_ANT) VALUES (1, 3, 7, '2024-05-01', 11, 50, '3.3.90.39.99')",
                 "INSERT INTO DESPES (DB, PKEMP, NEMPG, DATAE, FICHA, VADEM, CATEC_ANT) VALUES (1, 4, 8, '2025-06-01', 10, 0, '3.3.90.39.99')",
                 "INSERT INTO DESPES (DB, PKEMP, NEMPG, DATAE, FICHA, VADEM, CATEC_ANT) VALUES (1, 5, 9, '2025-07-01', 12, 10, '3.3.90.30.01')",
                 "INSERT INTO DESPES (DB, PKEMP, NEMPG, DATAE, FICHA, VADEM, CATEC_ANT) VALUES (2, 6, 3, '2025-07-01', 20, 10, '3.3.90.39.99')",
                 "INSERT INTO DESPES (DB, PKEMP, NEMPG, DATAE, FICHA, VADEM, CATEC_ANT, CATEC_ANT2) VALUES (1, 7, 4, '2023-02-01', 10, 5, '3.3.90.92.99', '3.3.90.92.00')",
                 // the pension fund's commitments (entity 2); PKEMP 20 repeats in partition 2
                 "INSERT INTO DESPES (DB, PKEMP, NEMPG, DATAE, FICHA, VADEM) VALUES (1, 20, 1, '2026-02-01', 20, 10)",
                 "INSERT INTO DESPES (DB, PKEMP, NEMPG, DATAE, FICHA, VADEM) VALUES (1, 21, 2, '2026-02-01', 21, 10)",
                 "INSERT INTO DESPES (DB, PKEMP, NEMPG, DATAE, FICHA, VADEM, TIPO_DESPESA_RPPS) VALUES (1, 22, 3, '2026-02-01', 22, 10, '0')",
                 "INSERT INTO DESPES (DB, PKEMP, NEMPG, DATAE, FICHA, VADEM) VALUES (2, 20, 1, '2026-02-01', 20, 10)",
             })
            sql(QString::fromLatin1(s));
        conexao = std::make_unique<app::TFDConnection>(*att);
        ctx.conexao = conexao.get();
        // Must come before a test builds a description, because the descriptions check for a
        // partition at that moment.
        conexao->setParticao(1); // the session in partition 1
    }

    // Commits each statement by itself, so the screens, which read in other transactions, can see
    // the rows and the trigger.
    void sql(const QString& texto)
    {
        fb::Transaction tr(*att);
        tr.execute(texto);
        tr.commit();
    }

    // Reads in a new transaction, so it sees what was really committed and not the edits still
    // pending in a screen.
    QString valor(const QString& consulta)
    {
        fb::Transaction tr(*att);
        return tr.queryValue(consulta).toStringOrEmpty();
    }

    // Gives a column of the loaded rows, top to bottom, reading by row index. It checks both the
    // content and the order of a list.
    static QStringList coluna(TFrmEditorGrade& f, const char* campo)
    {
        QStringList r;
        app::TClientDataSet* cds = f.Cds();
        for (int i = 0; i < cds->recordCount(); ++i)
            r << cds->valueAt(i, cds->fieldIndex(QString::fromLatin1(campo))).toStringOrEmpty();
        return r;
    }

    // Chooses an entry of a column's pick list the way the grid does.
    static void escolhe(TFrmEditorGrade& f, int linha, int col, const QString& item)
    {
        QTableView* v = f.Dbxml;
        const QModelIndex i = v->model()->index(linha, col);
        QStyleOptionViewItem opcao;
        // Goes through the delegate instead of writing to the model, because the test is about how
        // a picked entry is turned into the stored value.
        std::unique_ptr<QWidget> editor(v->itemDelegate()->createEditor(v->viewport(), opcao, i));
        auto* combo = qobject_cast<QComboBox*>(editor.get());
        // A fatal assertion ends only this helper, not the test that called it, so a failure here
        // may be followed by others.
        ASSERT_NE(combo, nullptr);
        v->itemDelegate()->setEditorData(combo, i);
        combo->setCurrentText(item);
        // A list that is not editable ignores text it does not contain. This check catches a
        // misspelt entry before the old value is written back.
        ASSERT_EQ(combo->currentText(), item);
        v->itemDelegate()->setModelData(combo, v->model(), i);
    }

    // The order matters: members are destroyed from the last to the first, so the connection goes
    // before the attachment it was built on, and the attachment before the database.
    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<app::TFDConnection> conexao;
    tools::ContextoGrade ctx;
    MensagemRecorder mensagens;
};

// Follows a whole session on one screen: listing, choosing an entity, zeroing, picking types,
// saving, saving again with nothing changed, and refusing the question.
TEST_F(Correlacoes, CarriedOverCommitmentsOfEarlierYearsZeroedAndSaved)
{
    TFrmEditorGrade f(tools::DescricaoCatecRestos(ctx), ctx);
    f.show();
    // Every entity of the partition: earlier years only, carried-over accounts, a positive amount.
    EXPECT_EQ(f.ComboTipoENT->currentIndex(), -1);
    // The three entities of partition 1; the one in partition 2 is not offered.
    EXPECT_EQ(f.ComboTipoENT->count(), 3);
    // The order is by commitment number, 4, 5 and 9, which belong to PKEMP 7, 1 and 5.
    EXPECT_EQ(coluna(f, "PKEMP"), (QStringList{"7", "1", "5"}));
    // Position 2 in the list is entity 3, whose only commitment here is PKEMP 5.
    f.ComboTipoENT->setCurrentIndex(2);
    EXPECT_EQ(coluna(f, "PKEMP"), QStringList{"5"});
    f.ComboTipoENT->setCurrentIndex(0);
    EXPECT_EQ(coluna(f, "PKEMP"), (QStringList{"7", "1"}));

    // The answer is set before the call, since the question is asked inside it.
    mensagens.responde(MsgResultado::Sim);
    tools::ZerarSubElementos(f);
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Processo Efetuado ! Indique Gravar para confirmar alterações!"));
    // PKEMP 7 already had its altered category and keeps it; PKEMP 1 goes from 3.3.90.39.99 to
    // 3.3.90.39.00.
    EXPECT_EQ(coluna(f, "CATEC_ANT2"), (QStringList{"3.3.90.92.00", "3.3.90.39.00"}));
    // Nothing reaches the database before "Gravar".
    EXPECT_EQ(valor(QStringLiteral("SELECT COALESCE(CATEC_ANT2, '-') FROM DESPES WHERE PKEMP = 1")), QStringLiteral("-"));

    // Row 1 is PKEMP 1 and column 8 is TIPO_MSC.
    escolhe(f, 1, 8, QStringLiteral("N -Não"));
    escolhe(f, 0, 8, QStringLiteral("ED-Educação"));
    ASSERT_TRUE(f.BtnConfirmaClick());
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Salvo com sucesso!"));
    EXPECT_EQ(mensagens.ultima().titulo, QString());
    // The closing bar makes the blank of "N " visible, since the stored code has two characters.
    EXPECT_EQ(valor(QStringLiteral("SELECT CATEC_ANT2 || '|' || TIPO_MSC || '|' FROM DESPES WHERE PKEMP = 1")),
              QStringLiteral("3.3.90.39.00|N |"));
    EXPECT_EQ(valor(QStringLiteral("SELECT TIPO_MSC FROM DESPES WHERE PKEMP = 7")), QStringLiteral("ED"));
    // The other partition's commitment with the same category is left alone.
    EXPECT_EQ(valor(QStringLiteral("SELECT COALESCE(CATEC_ANT2, '-') FROM DESPES WHERE PKEMP = 6")), QStringLiteral("-"));

    // A second save without changes is a success all the same.
    ASSERT_TRUE(f.BtnConfirmaClick());
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Salvo com sucesso!"));

    // "No" leaves the rows as they are.
    const int antes = mensagens.quantidade();
    mensagens.responde(MsgResultado::Nao);
    tools::ZerarSubElementos(f);
    // Exactly one more message: the question itself, with no closing box after it.
    EXPECT_EQ(mensagens.quantidade(), antes + 1);
    EXPECT_FALSE(f.Cds()->hasChanges());
}

// A save is all or nothing: one refused row undoes the rows written before it, while the screen
// keeps the edits so that they can be corrected and saved again.
TEST_F(Correlacoes, ARefusedRowRollsTheSaveBackAndKeepsTheEdits)
{
    sql(QStringLiteral("CREATE EXCEPTION E_TESTE 'categoria recusada'"));
    // Refuses a single value, so the other changed row can be written first and the rollback has
    // something to undo.
    sql(QStringLiteral("CREATE TRIGGER T_TESTE FOR DESPES BEFORE UPDATE AS BEGIN "
                       "IF (NEW.CATEC_ANT2 = '3.3.90.30.00') THEN EXCEPTION E_TESTE; END"));
    TFrmEditorGrade f(tools::DescricaoCatecRestos(ctx), ctx);
    f.show();
    QAbstractItemModel* m = f.Dbxml->model();
    // Row 0 is PKEMP 7 and column 4 is CODLO_ANT, a change the trigger accepts.
    ASSERT_TRUE(m->setData(m->index(0, 4), QStringLiteral("0101001")));
    // Row 2 is PKEMP 5 and column 7 is CATEC_ANT2, with the value the trigger refuses.
    ASSERT_TRUE(m->setData(m->index(2, 7), QStringLiteral("3.3.90.30.00")));
    EXPECT_FALSE(f.BtnConfirmaClick());
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Erro ao Gravar o Registro!"));
    EXPECT_EQ(mensagens.ultima().titulo, QStringLiteral("Erro"));
    EXPECT_EQ(mensagens.ultima().tipo, MsgTipo::Erro);
    // The row before the refused one is not kept either.
    EXPECT_EQ(valor(QStringLiteral("SELECT COALESCE(CODLO_ANT, '-') FROM DESPES WHERE PKEMP = 7")), QStringLiteral("-"));
    // The edits are still pending, including the one that had been accepted before the rollback.
    EXPECT_TRUE(f.Cds()->hasChanges());
    EXPECT_EQ(coluna(f, "CODLO_ANT").first(), QStringLiteral("0101001"));
    // Only the editable columns can change.
    EXPECT_FALSE(m->setData(m->index(0, 6), QStringLiteral("3.3.90.39.00")));
}

// Covers the three outcomes of the bulk button: a type given by the rule, no type because no rule
// applies, and a type already there that must stay.
TEST_F(Correlacoes, RppsTypesByTheRulesSavedAtOnceWithinThePartition)
{
    TFrmEditorGrade f(tools::DescricaoTipoDespesaRPPS(ctx), ctx);
    f.show();
    // Only entity 2 is of type 8 in partition 1. Partition 2 has such an entity too, with its own
    // PKEMP 20, which would show as a second "20".
    EXPECT_EQ(coluna(f, "PKEMP"), (QStringList{"20", "21", "22"}));
    EXPECT_EQ(f.Dbxml->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("TIPO_DESPESA_RPPS"));
    mensagens.responde(MsgResultado::Sim);
    tools::AtualizarTiposRPPS(f);
    // The question, the save message and the closing message. Stopping here keeps the index in the
    // next check from falling below zero.
    ASSERT_GE(mensagens.quantidade(), 3);
    EXPECT_EQ(mensagens.at(mensagens.quantidade() - 2).texto, QStringLiteral("Salvo com sucesso!"));
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Processo Efetuado !"));
    // Allocation 20 has category 3.3.90.39.11 with function 09 and subfunction 272, which gives
    // type 8.
    EXPECT_EQ(valor(QStringLiteral("SELECT TIPO_DESPESA_RPPS FROM DESPES WHERE DB = 1 AND PKEMP = 20")), QStringLiteral("8"));
    // The subfunction is 361 and the rule gives no type, so the field stays null.
    EXPECT_EQ(valor(QStringLiteral("SELECT COALESCE(TIPO_DESPESA_RPPS, '-') FROM DESPES WHERE PKEMP = 21")),
              QStringLiteral("-"));
    // Function 09 and subfunction 272 as in the first row, but the 0 already stored counts as
    // filled.
    EXPECT_EQ(valor(QStringLiteral("SELECT TIPO_DESPESA_RPPS FROM DESPES WHERE PKEMP = 22")), QStringLiteral("0"));
    // The same commitment key in the other partition is another commitment.
    EXPECT_EQ(valor(QStringLiteral("SELECT COALESCE(TIPO_DESPESA_RPPS, '-') FROM DESPES WHERE DB = 2 AND PKEMP = 20")),
              QStringLiteral("-"));

    // An entity that is not a pension fund has nothing to list.
    f.ComboTipoENT->setCurrentIndex(0);
    EXPECT_EQ(f.Cds()->recordCount(), 0);
}

// Checks the opening position with and without the settings file, the filter by year and month,
// and that the pick lists store the entry in full.
TEST_F(Correlacoes, BudgetChangesOpenWhereTheSettingsFileSaysAndKeepTheWholeText)
{
    // Allocation 30 belongs to entity 3, so the changes below appear only when that entity is
    // chosen.
    sql(QStringLiteral("INSERT INTO DESDIS (DB, FICHA, EMPRESA) VALUES (1, 30, 3)"));
    sql(QStringLiteral("INSERT INTO CADDECRETO (DB, DECRETO, DECRETONUM) VALUES (1, '15', '115')"));
    sql(QStringLiteral(
        "INSERT INTO DESALD (DB, NLANC, FICHA, DECRETO, IE, VALOR, DTLAN) VALUES (1, 1, 30, '15', '1', 1500.5, '2026-12-05')"));
    // The right month in the wrong year.
    sql(QStringLiteral(
        "INSERT INTO DESALD (DB, NLANC, FICHA, DECRETO, IE, VALOR, DTLAN) VALUES (1, 2, 30, '15', '1', 10, '2025-12-05')"));
    // The right year in the wrong month.
    sql(QStringLiteral(
        "INSERT INTO DESALD (DB, NLANC, FICHA, DECRETO, IE, VALOR, DTLAN) VALUES (1, 3, 30, '15', '1', 10, '2026-11-05')"));

    QTemporaryDir pasta;
    {
        // Without the settings file: the first entity and January.
        TFrmEditorGrade f(tools::DescricaoDotacao(ctx, pasta.path()), ctx);
        f.show();
        EXPECT_EQ(f.ComboTipoENT->currentText(), QStringLiteral("0001 - PREFEITURA"));
        EXPECT_EQ(f.ComboMes->currentText(), QStringLiteral("01 - JANEIRO"));
        // The changes all belong to entity 3, so the first entity in January has nothing to list.
        EXPECT_EQ(f.Cds()->recordCount(), 0);
    }
    QFile ini(pasta.filePath(QStringLiteral("TCEMSPARAM.INI")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Both values are positions from 0: 2 is the third entity and 11 is December.
    ini.write("[TCEMS]\r\nCOMBOTIPOENT=2\r\nCOMBOMES=11\r\n");
    // Closing writes the buffered text to disk, which must happen before the description below
    // reads the file.
    ini.close();
    // The description has to be built again, since the file is read while building it.
    TFrmEditorGrade f(tools::DescricaoDotacao(ctx, pasta.path()), ctx);
    f.show();
    EXPECT_EQ(f.ComboTipoENT->currentText(), QStringLiteral("0003 - CAMARA"));
    EXPECT_EQ(f.ComboMes->currentText(), QStringLiteral("12 - DEZEMBRO"));
    // December of the exercise only, the decree by its number.
    EXPECT_EQ(coluna(f, "NLANC"), QStringList{"1"});
    // The decree's number 115 is shown, not its key 15.
    EXPECT_EQ(coluna(f, "DECRETO"), QStringList{"115"});
    escolhe(f, 0, 6, QStringLiteral("4-Crédito Suplementar"));
    escolhe(f, 0, 7, QStringLiteral("6-Reabertura no exerc. de créd. especiais ou extraordinários"));
    ASSERT_TRUE(f.BtnConfirmaClick());
    // Unlike TIPO_MSC, which keeps two characters, both fields hold the complete entry, accents
    // included.
    EXPECT_EQ(valor(QStringLiteral("SELECT TIPO_MS || '|' || TIPO_RECURSO FROM DESALD WHERE NLANC = 1")),
              QStringLiteral("4-Crédito Suplementar|6-Reabertura no exerc. de créd. especiais ou extraordinários"));
}

TEST(CaminhoExercicioAnterior, EveryOccurrenceOfTheYearGoesBackOne)
{
    // The year is replaced in the folder and in the file name alike.
    EXPECT_EQ(tools::CaminhoExercicioAnterior(QStringLiteral("/dados/2026/ORVEK2026.FDB"), 2026),
              QStringLiteral("/dados/2025/ORVEK2025.FDB"));
    // A path that does not contain the year comes back unchanged.
    EXPECT_EQ(tools::CaminhoExercicioAnterior(QStringLiteral("srv:/base.fdb"), 2026), QStringLiteral("srv:/base.fdb"));
}

} // namespace

} // namespace teste_correlacoes
