// The instalment agreements on a real database: a movement carries the database key of its
// agreement, an agreement with movements is not deleted, and the court names of its PDFs.
#include "support/baserppsteste.h"
#include "entry/pension/ui/anexosrn.h"
#include "entry/pension/ui/frmrpps_rn_parc.h"

#include <QFile>
#include <QTemporaryDir>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmrpps_rn_parc {

using namespace orvek::app;
using namespace orvek::entry;

namespace {

// Every case starts with a visible form, one law with key 70 and whatever BaseRpps prepares.
class ParcTest : public BaseRpps
{
protected:
    void SetUp() override
    {
        // The base comes first, since the statement below and the form both need its connection
        // and data module.
        BaseRpps::SetUp();
        exec(QStringLiteral(
            "INSERT INTO ZOVEV_LEI (PK_ZOVEV_LEI, DB, EMPRESA, LEI_NUMERO, LEI_ANO) VALUES (70, 4, 1, '00123', '2021')"));
        t = std::make_unique<TFrmRPPS_RN_Parc>(*rn, *conn);
        // Showing the form is part of the setup: showEvent is what opens the agreements and
        // selects the list page.
        t->show();
    }
    void TearDown() override
    {
        // The form refers to the data module and the connection of the base fixture, so it is
        // destroyed before they are taken down.
        t.reset();
        BaseRpps::TearDown();
    }
    // Finds an editor by its object name, which is case-sensitive: the entity's is "DbEmpresa",
    // the others begin with "db". An unknown name gives a null pointer.
    QLineEdit* ed(const char* nome) { return t->findChild<QLineEdit*>(QLatin1String(nome)); }
    // A new agreement of entity 1 under the law 70, saved.
    void gravaAcordo(const QString& exercicio)
    {
        t->btnIncluir()->click();
        digita(ed("DbEmpresa"), QStringLiteral("1"));
        digita(ed("dbUG_CODIGO"), QStringLiteral("1111222"));
        digita(t->edExercicio(), exercicio);
        // Sets the row that the law search will hand back, so it has to be assigned before LocLei
        // is clicked.
        resposta = QHash<QString, fb::Value>{{QStringLiteral("PK_ZOVEV_LEI"), fb::Value(70)}};
        t->findChild<QPushButton*>(QStringLiteral("LocLei"))->click();
        // Only digits are typed, because the input mask adds the slash.
        digita(ed("dbRP_PERIODOINICIAL"), QStringLiteral("201901"));
        digita(ed("dbRP_PERIODOFINAL"), QStringLiteral("202012"));
        t->btnConfirma()->click();
    }
    std::unique_ptr<TFrmRPPS_RN_Parc> t;
};

} // namespace

// Follows one agreement through its whole life: entered, stored, given a movement, refused for
// deletion, freed of the movement and deleted. The steps depend on each other, as the later counts
// rest on the rows left by the earlier ones.
TEST_F(ParcTest, MovimentoComAChaveDoAcordoEExclusaoSoSemMovimentos)
{
    MensagemRecorder rec;
    t->btnIncluir()->click();
    // a new agreement receives movements only once stored
    EXPECT_FALSE(t->paginaVisivel(TFrmRPPS_RN_Parc::PgMovimentacao));
    EXPECT_FALSE(t->paginaVisivel(TFrmRPPS_RN_Parc::PgItem));
    t->btnFechar()->click();
    t->btnFechar()->click();

    gravaAcordo(QStringLiteral("2024"));
    // No message may have appeared during the save; if one did, its text is printed with the
    // failure.
    ASSERT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    // The law was inserted as '00123' of 2021, so the display drops the leading zeros.
    EXPECT_EQ(ed("dbNROLEI")->text(), QStringLiteral("LEI: 123 / 2021"));
    const qint64 pk = conta(QStringLiteral("SELECT PK_ZOVEV_RPPS_RN_PARC FROM ZOVEV_RPPS_RN_PARC"));
    EXPECT_EQ(t->dataSet()->value(QStringLiteral("PK_ZOVEV_RPPS_RN_PARC")).toInt64(), pk); // the key the insert returned
    EXPECT_EQ(valor(QStringLiteral("SELECT RP_PERIODOINICIAL FROM ZOVEV_RPPS_RN_PARC")).toString(), QStringLiteral("2019/01"));
    EXPECT_TRUE(t->paginaVisivel(TFrmRPPS_RN_Parc::PgLista));
    EXPECT_TRUE(t->paginaVisivel(TFrmRPPS_RN_Parc::PgMovimentacao));
    EXPECT_FALSE(t->paginaVisivel(TFrmRPPS_RN_Parc::PgCadastro));
    EXPECT_EQ(t->paginas()->currentIndex(), int(TFrmRPPS_RN_Parc::PgMovimentacao));

    // another agreement's movement is not listed under this one
    exec(QStringLiteral("INSERT INTO ZOVEV_RPPS_RN_PARC (PK_ZOVEV_RPPS_RN_PARC, DB, EXERCICIO, EMPRESA, UG_CODIGO, FK_ZOVEV_LEI, "
                        "RP_PERIODOINICIAL, RP_PERIODOFINAL) VALUES (900, 4, 2024, 2, '3333444', 70, '2018/01', '2018/12')"));
    // This row stays until the end of the case. It makes the table's total 2 while both movements
    // exist and 1 after the agreement's own is deleted.
    exec(QStringLiteral(
        "INSERT INTO ZOVEV_RPPS_RN_PARC_MOV (DB, FK_ZOVEV_RPPS_RN_PARC, RPM_NUMEROPARCELA) VALUES (4, 900, 7)"));

    t->btnIncluirMov()->click();
    EXPECT_EQ(t->paginas()->currentIndex(), int(TFrmRPPS_RN_Parc::PgItem));
    digita(ed("dbRPM_NUMEROPARCELA"), QStringLiteral("1"));
    // Typed with a decimal comma and compared below as the number 8608.33.
    digita(ed("dbRPM_VALORPAGOPARCELA"), QStringLiteral("8608,33"));
    t->btnConfirmaMov()->click();
    ASSERT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(conta(QStringLiteral(
                        "SELECT COUNT(*) FROM ZOVEV_RPPS_RN_PARC_MOV WHERE FK_ZOVEV_RPPS_RN_PARC = ? AND RPM_NUMEROPARCELA = 1 "
                        "AND RPM_VALORPAGOPARCELA = 8608.33"),
                    {fb::Value(pk)}),
              1);
    // The table holds two movements by now, so a count of 1 shows that the list is restricted to
    // the current agreement.
    EXPECT_EQ(t->movimentos().recordCount(), 1);
    EXPECT_EQ(t->paginas()->currentIndex(), int(TFrmRPPS_RN_Parc::PgMovimentacao));

    // the agreement with a movement is refused before the question
    t->paginas()->setCurrentIndex(TFrmRPPS_RN_Parc::PgLista);
    t->btnExcluir()->click();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Ainda existem movimentações registradas para esse registro! Verifique!"));
    EXPECT_EQ(
        conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_RN_PARC WHERE PK_ZOVEV_RPPS_RN_PARC = ?"), {fb::Value(pk)}), 1);

    rec.limpa();
    t->btnExcluirMov()->click(); // answered by its default button, Não
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.at(0).texto, QStringLiteral("Deseja realmente Excluir o Registro da Movimentação ?"));
    EXPECT_EQ(rec.at(0).botaoPadrao, MsgResultado::Nao);
    // Both movements are still there: the one just entered and the one of agreement 900.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_RN_PARC_MOV")), 2);
    rec.responde(MsgResultado::Sim);
    t->btnExcluirMov()->click();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_RN_PARC_MOV WHERE FK_ZOVEV_RPPS_RN_PARC = ?"),
                    {fb::Value(pk)}),
              0);

    rec.limpa();
    rec.responde(MsgResultado::Sim);
    // Places the cursor on the agreement by its key, so the deletion cannot fall on agreement 900.
    t->dataSet()->locate(QStringLiteral("PK_ZOVEV_RPPS_RN_PARC"), fb::Value(pk));
    t->btnExcluir()->click();
    // With the movements gone the check before the deletion stays silent, which leaves the
    // confirmation as the single message.
    EXPECT_EQ(rec.quantidade(), 1) << rec.textos().join(u'|').toStdString(); // only the question
    EXPECT_EQ(
        conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_RN_PARC WHERE PK_ZOVEV_RPPS_RN_PARC = ?"), {fb::Value(pk)}), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_RN_PARC_MOV")), 1); // the other agreement's
}

// Attaches the same file to both attachments of an unsaved agreement, once with an exercise and
// once without, and compares the suggested names.
TEST_F(ParcTest, NomeDoPdfPeloExercicio)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("termo.pdf"));
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The dataset is later expected to hold exactly these bytes, so a change here must be
        // repeated in that comparison.
        f.write("%PDF-1.4\n%%EOF\n");
    }
    struct Caso
    {
        QString exercicio;
        QString nome;
    };
    // The second case leaves the exercise empty, so four zeros take its place in the name.
    const QList<Caso> casos{{QStringLiteral("2024"), QStringLiteral("RP_202400_00000.PDF")},
                            {QString(), QStringLiteral("RP_000000_00000.PDF")}};
    MensagemRecorder rec;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome.toStdString());
        t->btnIncluir()->click();
        digita(t->edExercicio(), c.exercicio);
        // Index 0 is TERMO and 1 is DEMONSTRATIVO, in the order the form adds them.
        for (int i = 0; i < 2; ++i) {
            // Replaces the choice of a file by a fixed path, so no dialog waits for a user.
            t->anexos().anexo(i).escolheArquivo = [pdf] { return pdf; };
            ASSERT_TRUE(t->anexos().anexo(i).EscolherArquivo());
        }
        // Both columns get the same name, since it depends on the exercise alone and not on the
        // attachment.
        EXPECT_EQ(t->dataSet()->value(QStringLiteral("RP_NOMEARQPDFTERMO")).toString(), c.nome);
        EXPECT_EQ(t->dataSet()->value(QStringLiteral("RP_NOMEARQPDFDEMONSTRATIVO")).toString(), c.nome);
        // The type is stored in capitals although the file is called termo.pdf.
        EXPECT_EQ(t->dataSet()->value(QStringLiteral("TPARQDIGITAL_TERMO")).toString(), QStringLiteral("PDF"));
        // database mode: the bytes are in the row at once
        EXPECT_EQ(t->dataSet()->value(QStringLiteral("ARQDIGITAL_TERMO")).toBytes(), QByteArray("%PDF-1.4\n%%EOF\n"));
        EXPECT_EQ(ed("dbRP_NOMEARQPDFTERMO")->text(), c.nome);
        t->btnFechar()->click();
        t->btnFechar()->click();
    }
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString(); // a name already there is replaced without asking
}

// A period typed short of its mask "0000/00" holds no value: Confirmar refuses the agreement,
// naming the field by its label.
TEST_F(ParcTest, PeriodoIncompletoRecusado)
{
    MensagemRecorder rec;
    t->btnIncluir()->click();
    digita(ed("DbEmpresa"), QStringLiteral("1"));
    digita(ed("dbUG_CODIGO"), QStringLiteral("1111222"));
    digita(t->edExercicio(), QStringLiteral("2024"));
    resposta = QHash<QString, fb::Value>{{QStringLiteral("PK_ZOVEV_LEI"), fb::Value(70)}};
    t->findChild<QPushButton*>(QStringLiteral("LocLei"))->click();
    // Fills four of the six digits the mask requires. The final period is complete, so only the
    // initial one can be reported.
    digita(ed("dbRP_PERIODOINICIAL"), QStringLiteral("2019"));
    digita(ed("dbRP_PERIODOFINAL"), QStringLiteral("202012"));
    // The dataset must hold null and not the partial text; on failure both the stored value and
    // the editor's text are printed.
    EXPECT_TRUE(t->dataSet()->value(QStringLiteral("RP_PERIODOINICIAL")).isNull())
        << t->dataSet()->value(QStringLiteral("RP_PERIODOINICIAL")).toStringOrEmpty().toStdString() << " / "
        << ed("dbRP_PERIODOINICIAL")->text().toStdString();
    t->btnConfirma()->click();
    ASSERT_FALSE(rec.vazio());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Ano/Mês Inicial abrangido pelo Parcelamento incompleto!"));
    // Confirmar stays enabled, so the user can complete the period and try again on the same
    // entry.
    EXPECT_TRUE(t->btnConfirma()->isEnabled());
    // The refusal came before anything was written, so the table is still empty.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_RN_PARC")), 0);
}

} // namespace teste_frmrpps_rn_parc
