// Registration numbers of employees over a real database: who is listed, a history row that
// takes the person's code, partition and key, the delete question, the current number saved.
#include "tools/ui/frmmatricula.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/fdconnection.h"
#include "support/mensagensteste.h"
#include "platform/fb/transaction.h"
#include "support/bancofbteste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmmatricula {

using namespace orvek;

namespace {

// The rows are chosen to be told apart: among the employees one has no number and one is of kind
// '01', which must never be listed, and code 7 has history in partitions 1 and 2. The fields are
// destroyed from last to first, so the connection goes before its attachment and the attachment
// before the database.
class Matricula : public ::testing::Test
{
protected:
    void SetUp() override
    {
        att = std::make_unique<fb::Attachment>(db.params());
        for (const char* s : {
                 "INSERT INTO DESFOR (PK_DESFOR, DB, CODIF, NOME, INSMF, CODTIP, MATRICULA, CARGO) VALUES (50, 2, 7, 'MARIA', '111', '02', '123', 'ANALISTA')",
                 "INSERT INTO DESFOR (PK_DESFOR, DB, CODIF, NOME, INSMF, CODTIP) VALUES (51, 2, 8, 'ANA', '222', '02')",
                 "INSERT INTO DESFOR (PK_DESFOR, DB, CODIF, NOME, INSMF, CODTIP, MATRICULA) VALUES (52, 2, 9, 'EMPRESA', '333', '01', '9')",
                 "INSERT INTO DESFOR (PK_DESFOR, DB, CODIF, NOME, INSMF, CODTIP, MATRICULA) VALUES (53, 2, 10, 'BRUNO', '444', '02', '77')",
                 "INSERT INTO MATRICULA_DESFOR (DB, CODIGO, FK_DESFOR, MATRICULA, CARGO, DT_FINAL) VALUES (2, 7, 50, '100', 'AUXILIAR', '2020-12-31')",
                 "INSERT INTO MATRICULA_DESFOR (DB, CODIGO, FK_DESFOR, MATRICULA, CARGO, DT_FINAL) VALUES (1, 7, 99, 'OUTRO', 'OUTRO', '2019-12-31')",
             }) {
            fb::Transaction tr(*att);
            tr.execute(QString::fromLatin1(s));
            tr.commit();
        }
        conexao = std::make_unique<app::TFDConnection>(*att);
        conexao->setParticao(2); // the session's partition: the persons' own
    }

    // Reads in a transaction of its own, so it sees only what the dialog has committed, not what
    // is merely posted in a dataset.
    QString valor(const QString& consulta)
    {
        fb::Transaction tr(*att);
        return tr.queryValue(consulta).toStringOrEmpty();
    }

    // Reads by row index and does not move the current record, so the dialog's choice and open
    // edit are left alone.
    static QStringList codigos(app::TClientDataSet* cds, const char* campo)
    {
        QStringList r;
        for (int i = 0; i < cds->recordCount(); ++i)
            r << cds->valueAt(i, cds->fieldIndex(QString::fromLatin1(campo))).toStringOrEmpty();
        return r;
    }

    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<app::TFDConnection> conexao;
    MensagemRecorder mensagens;
};

TEST_F(Matricula, HistoryRowsOfThePersonAndTheCurrentNumber)
{
    tools::TFrmMatriculaFornecedor f(conexao.get());
    f.show();
    // Code 8 is left out for lack of a number and code 9 for its kind; clearing the box below
    // brings back only code 8.
    EXPECT_EQ(codigos(f.CdsFornec(), "CODIF"), (QStringList{"7", "10"}));
    f.CkSomenteComMatricula->setChecked(false);
    f.Carregar();
    EXPECT_EQ(codigos(f.CdsFornec(), "CODIF").size(), 3);
    // A filter text orders by its column.
    f.CbFiltro->setCurrentIndex(1);
    f.EdFiltro->setText(QStringLiteral("A"));
    f.Carregar();
    // BRUNO has no A, and EMPRESA has one but is of kind '01'.
    EXPECT_EQ(codigos(f.CdsFornec(), "NOME"), (QStringList{"ANA", "MARIA"}));
    EXPECT_FALSE(f.BtnGravarAtual->isEnabled());

    // In name order row 1 is MARIA, code 7.
    f.GrdFornecCellClick(1);
    EXPECT_TRUE(f.BtnGravarAtual->isEnabled());
    EXPECT_EQ(f.DbMatriculaAtual->text(), QStringLiteral("123"));
    // Only the person's own history, in their partition.
    EXPECT_EQ(codigos(f.CdsMatric(), "MATRICULA"), QStringList{"100"});

    f.BtnIncluirHistoricoClick();
    EXPECT_FALSE(f.BtnExcluirHistorico->isEnabled());
    f.dbMatricula->setText(QStringLiteral("110"));
    f.dbCargo->setText(QStringLiteral("TECNICO"));
    f.dbDt_Final->setText(QStringLiteral("31/12/2023"));
    ASSERT_TRUE(f.BtnConfirmaClick());
    EXPECT_FALSE(f.dbMatricula->isEnabled());
    // Only number, post and date were typed. The 2, 7 and 50 come from the employee's row, and the
    // date typed as 31/12/2023 was stored as a real date.
    EXPECT_EQ(valor(QStringLiteral("SELECT DB || '|' || CODIGO || '|' || FK_DESFOR || '|' || CARGO || '|' || DT_FINAL "
                                   "FROM MATRICULA_DESFOR WHERE MATRICULA = '110'")),
              QStringLiteral("2|7|50|TECNICO|2023-12-31"));

    // The delete asks, and No changes nothing.
    f.GrdMatricCellClick(0);
    mensagens.responde(MsgResultado::Nao);
    EXPECT_FALSE(f.BtnExcluirHistoricoClick());
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Deseja realmente Excluir o Histórico ?"));
    EXPECT_EQ(mensagens.ultima().botaoPadrao, MsgResultado::Nao);
    // Three rows: 100, the new 110 and the one of partition 1, because this query goes straight to
    // the table and is not limited to the session's partition.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MATRICULA_DESFOR WHERE CODIGO = 7")), QStringLiteral("3"));
    mensagens.responde(MsgResultado::Sim);
    ASSERT_TRUE(f.BtnExcluirHistoricoClick());
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MATRICULA_DESFOR WHERE CODIGO = 7")), QStringLiteral("2"));
    // The table still holds two rows for code 7, but the reloaded list shows only the one in
    // partition 2.
    EXPECT_EQ(f.CdsMatric()->recordCount(), 1);

    // Deleting history does not drop the chosen employee, so the current number can be saved
    // without another click.
    f.DbMatriculaAtual->setText(QStringLiteral("124"));
    f.DbCargoAtual->setText(QStringLiteral("COORDENADORA"));
    ASSERT_TRUE(f.BtnGravarAtualClick());
    EXPECT_EQ(valor(QStringLiteral("SELECT MATRICULA || '|' || CARGO FROM DESFOR WHERE CODIF = 7")),
              QStringLiteral("124|COORDENADORA"));
    EXPECT_FALSE(f.BtnGravarAtual->isEnabled());
}

TEST_F(Matricula, ARefusedHistoryRowIsRolledBackAndStaysOpen)
{
    {
        fb::Transaction tr(*att);
        tr.execute(QStringLiteral("CREATE EXCEPTION E_TESTE 'historico recusado'"));
        tr.commit();
    }
    {
        // A second transaction, because the trigger refers to the exception, which has to be
        // committed first.
        fb::Transaction tr(*att);
        // Only the number X is refused, so the failure comes from the engine while the row is
        // being written and not from a check in the dialog.
        tr.execute(QStringLiteral("CREATE TRIGGER T_TESTE FOR MATRICULA_DESFOR BEFORE INSERT AS BEGIN "
                                  "IF (NEW.MATRICULA = 'X') THEN EXCEPTION E_TESTE; END"));
        tr.commit();
    }
    tools::TFrmMatriculaFornecedor f(conexao.get());
    f.show();
    f.GrdFornecCellClick(0);
    f.BtnIncluirHistoricoClick();
    f.dbMatricula->setText(QStringLiteral("X"));
    EXPECT_FALSE(f.BtnConfirmaClick());
    // The last message is the general one; the engine's reason was shown before it by the
    // reconcile handler.
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Erro ao Gravar o Registro!"));
    EXPECT_EQ(mensagens.ultima().titulo, QStringLiteral("Erro"));
    EXPECT_TRUE(f.dbMatricula->isEnabled());
    // Nothing of the refused row may remain in the table, even though it had been posted in the
    // dataset.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MATRICULA_DESFOR WHERE MATRICULA = 'X'")), QStringLiteral("0"));
}

} // namespace

} // namespace teste_frmmatricula
