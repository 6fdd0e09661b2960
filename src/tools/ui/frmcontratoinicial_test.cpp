// The opening-entry contracts screen offscreen: the rows it lists, the filter, a save
// with the ledger lock put back, a save refused by the database and a save without
// changes.
#include "tools/ui/frmcontratoinicial.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/fdconnection.h"
#include "support/mensagensteste.h"
#include "platform/fb/transaction.h"
#include "support/bancofbteste.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmcontratoinicial {

using namespace orvek;
using tools::TFrmContratoInicial;

namespace {

// Members are destroyed in reverse order of declaration, so the connection goes before the
// attachment it was built on, and the attachment before the temporary database. Keep that order
// when adding a member.
class ContratoInicial : public ::testing::Test
{
protected:
    void SetUp() override
    {
        att = std::make_unique<fb::Attachment>(db.params());
        // The higher account is given to sequence 1 and the lower one to sequence 2, so a list in
        // account order reads 2, 1 and cannot be mistaken for insertion order. Only entity 1 has a
        // TRAVADIARIO date, which the save cases compare afterwards.
        for (const char* s :
             {"INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TRAVADIARIO) VALUES (1, 1, 'PREFEITURA', DATE '2026-01-31')",
              "INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (1, 2, 'CAMARA')",
              "INSERT INTO CONPLA_TCE (DB, BALCO, TAG) VALUES (1, '81231010100', '16')",
              "INSERT INTO CONPLA_TCE (DB, BALCO, TAG) VALUES (1, '81231010200', '16')",
              "INSERT INTO CONPLA_TCE (DB, BALCO, TAG) VALUES (1, '11111000000', '10')",
              "INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, IE, BALCO, DEBIT, CREDI, CONTRATO_TIPO) "
              "VALUES (1, 1, 1, '1', '81231010200', 500, 0, '19')",
              "INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, IE, BALCO, DEBIT, CREDI, CONTRATO_TIPO) "
              "VALUES (1, 1, 2, '1', '81231010100', 0, 500, '1')",
              // not listed: another kind, another account, another entity, another partition
              "INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, IE, BALCO, DEBIT, CREDI) VALUES (1, 1, 3, '5', '81231010100', 1, 0)",
              "INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, IE, BALCO, DEBIT, CREDI) VALUES (1, 1, 4, '1', '11111000000', 1, 0)",
              "INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, IE, BALCO, DEBIT, CREDI) VALUES (1, 2, 5, '1', '81231010100', 1, 0)",
              "INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, IE, BALCO, DEBIT, CREDI) VALUES (2, 1, 6, '1', '81231010100', 1, 0)"})
            sql(QString::fromLatin1(s));
        conexao = std::make_unique<app::TFDConnection>(*att);
        ctx.conexao = conexao.get();
        // Sequence 6 differs from the listed rows by its partition alone, so it stays out only if
        // the screen honours this setting.
        conexao->setParticao(1); // the session in partition 1
    }

    // Each statement is committed in its own transaction, so the screen's reads see it, and a
    // trigger can name an exception created by the call before.
    void sql(const QString& texto)
    {
        fb::Transaction tr(*att);
        tr.execute(texto);
        tr.commit();
    }

    // Reads through a new transaction, so a save is checked by what reached the database and not
    // by what the grid still holds.
    QString valor(const QString& consulta)
    {
        fb::Transaction tr(*att);
        return tr.queryValue(consulta).toStringOrEmpty();
    }

    // Follows the dataset's row order, so comparing the result checks the sorting as well as the
    // selection.
    QStringList sequencias(TFrmContratoInicial& f)
    {
        QStringList r;
        app::TClientDataSet* cds = f.CdsDiario();
        for (int i = 0; i < cds->recordCount(); ++i)
            r << cds->valueAt(i, cds->fieldIndex(QStringLiteral("SEQUENCIA"))).toString();
        return r;
    }

    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<app::TFDConnection> conexao;
    tools::ContextoContratoInicial ctx;
    MensagemRecorder mensagens;
};

TEST_F(ContratoInicial, ListsTheOpeningEntriesOfTheFirstEntityAndFilters)
{
    TFrmContratoInicial f(ctx);
    f.show();
    EXPECT_EQ(f.ComboTipoENT->currentText(), QStringLiteral("0001 - PREFEITURA"));
    EXPECT_EQ(sequencias(f), (QStringList{"2", "1"})); // by account
    EXPECT_EQ(f.Dbxml->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Contrato ( 9999/99 ) *"));
    f.CbFiltro->setCurrentText(QStringLiteral("Tipo"));
    // The filter matches part of the value: "9" is found in '19' (sequence 1) but not in '1'
    // (sequence 2).
    f.EdFiltro->setText(QStringLiteral("9"));
    f.Carregar();
    EXPECT_EQ(sequencias(f), QStringList{"1"}) << (mensagens.quantidade() ? mensagens.ultima().texto.toStdString() : "");
    f.EdFiltro->clear();
    f.Carregar();
    EXPECT_EQ(sequencias(f).size(), 2);
    // The other entity's opening entry, and only it.
    f.ComboTipoENT->setCurrentIndex(1);
    // No Carregar() here: changing the entity has to reload the grid by itself.
    EXPECT_EQ(sequencias(f), QStringList{"5"});
}

TEST_F(ContratoInicial, SavesTheContractAndPutsTheLockBack)
{
    TFrmContratoInicial f(ctx);
    f.show();
    QAbstractItemModel* m = f.Dbxml->model();
    // Row 0 is sequence 2, the first by account. Columns 4 and 8 end up in CONTRATO and
    // CONTRATO_XML, as the query below reads them.
    ASSERT_TRUE(m->setData(m->index(0, 4), QStringLiteral("0012/26")));
    ASSERT_TRUE(m->setData(m->index(0, 8), QStringLiteral("00012/2026")));
    f.BtnConfirmaClick();
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Salvo com sucesso!"));
    EXPECT_EQ(mensagens.ultima().titulo, QString());
    EXPECT_EQ(valor(QStringLiteral("SELECT CONTRATO || '|' || CONTRATO_XML FROM CONDIA_TCE WHERE SEQUENCIA = 2")),
              QStringLiteral("0012/26|00012/2026"));
    // The date must equal the seeded one, since a lock lifted by the save and not restored would
    // show here.
    EXPECT_EQ(valor(QStringLiteral("SELECT TRAVADIARIO FROM TABEMPRESA WHERE DB = 1 AND EMPRESA = 1")),
              QStringLiteral("2026-01-31"));

    // Nothing changed: committed and reported as saved all the same.
    f.BtnConfirmaClick();
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Salvo com sucesso!"));
}

TEST_F(ContratoInicial, ARefusedSaveUndoesEverythingAndKeepsTheEdit)
{
    sql(QStringLiteral("CREATE EXCEPTION E_TESTE 'contrato recusado'"));
    // The trigger refuses just the value 'XX', so the seeded rows and updates of other tables are
    // not affected. The exception has to exist before the trigger that raises it.
    sql(QStringLiteral("CREATE TRIGGER T_TESTE FOR CONDIA_TCE BEFORE UPDATE AS BEGIN "
                       "IF (NEW.CONTRATO = 'XX') THEN EXCEPTION E_TESTE; END"));
    TFrmContratoInicial f(ctx);
    f.show();
    QAbstractItemModel* m = f.Dbxml->model();
    // Row 1 is sequence 1, which was seeded without a contract. The COALESCE below therefore gives
    // an empty text if the update was undone, and Qt treats an empty and a null QString as equal.
    ASSERT_TRUE(m->setData(m->index(1, 4), QStringLiteral("XX")));
    f.BtnConfirmaClick();
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Erro ao Gravar o Registro!"));
    EXPECT_EQ(mensagens.ultima().titulo, QStringLiteral("Erro"));
    EXPECT_EQ(valor(QStringLiteral("SELECT COALESCE(CONTRATO, '') FROM CONDIA_TCE WHERE SEQUENCIA = 1")), QString());
    EXPECT_EQ(valor(QStringLiteral("SELECT TRAVADIARIO FROM TABEMPRESA WHERE DB = 1 AND EMPRESA = 1")),
              QStringLiteral("2026-01-31"));
    // The pending change stays in the dataset, so the user can correct the value and save again
    // without retyping the rest.
    EXPECT_TRUE(f.CdsDiario()->hasChanges());
}

} // namespace

} // namespace teste_frmcontratoinicial
