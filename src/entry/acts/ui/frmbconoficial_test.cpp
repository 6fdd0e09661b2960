// The consortia and non-official banks screens: the checks in their own order (the bank's
// entity after its law), a law of another entity accepted, rows only added and deleted.
#include "entry/acts/ui/frmbconoficial.h"
#include "entry/acts/ui/frmconsorcio.h"
#include "support/basecadastroteste.h"

#include "app/dataset/cadeias.h"

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmbconoficial {

using namespace orvek::app;
using namespace orvek::entry;

// Drives both screens by their buttons and fields, then reads the tables to see what was really
// stored.
class BcoConsorcioTest : public BaseCadastro
{
protected:
    void SetUp() override
    {
        BaseCadastro::SetUp();
        cadeias = std::make_unique<CadeiasTDM>(conn.get());
        exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (4, 1, 'Prefeitura')"));
        // The law belongs to entity 2, while the rows saved below are for entity 1; they go
        // through only because the law check does not look at the entity.
        exec(QStringLiteral("INSERT INTO ZOVEV_LEI (DB, CODIGO, EMPRESA, LEI_NUMERO, LEI_ANO) VALUES (4, 1, 2, '21', '2026')"));
    }
    void TearDown() override
    {
        // Released before the base fixture ends the connection these datasets point to.
        cadeias.reset();
        BaseCadastro::TearDown();
    }
    // One round of a failing Confirmar: the message expected, the column whose control must have
    // the focus, and the filling that cures it and leads to the next message.
    struct Passo
    {
        const char* mensagem;
        const char* foco;
        std::function<void()> preenche;
    };
    // Confirmar after each step: its message, its title, the focus; then the step's filling.
    template <typename Tela>
    void passa(Tela& t, MensagemRecorder& rec, const QList<Passo>& passos, const QString& titulo)
    {
        // A list of n steps means n + 1 clicks: the six of the bank screen make seven, the last of
        // which saves.
        for (const Passo& p : passos) {
            rec.limpa();
            clica(t.btnConfirma());
            // In a helper a failed ASSERT leaves the helper only; the test that called it goes on
            // with its own checks.
            ASSERT_EQ(rec.quantidade(), 1) << p.mensagem << " / " << rec.textos().join(u'|').toStdString();
            EXPECT_EQ(rec.ultima().texto, QString::fromUtf8(p.mensagem));
            // The title is compared for warnings alone. The unknown law is reported as an error,
            // so its title is not looked at, and an empty title turns the comparison off.
            if (!titulo.isEmpty() && rec.ultima().tipo == MsgTipo::Aviso) {
                EXPECT_EQ(rec.ultima().titulo, titulo) << p.mensagem;
            }
            // focusWidget is the child that last asked for the focus within the screen, so this
            // works even if the window is not the active one.
            EXPECT_EQ(t.focusWidget(), t.controle(QLatin1String(p.foco))) << p.mensagem;
            p.preenche();
        }
        rec.limpa();
        clica(t.btnConfirma());
        ASSERT_EQ(rec.quantidade(), 1);
        EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
    }
    QLineEdit* ed(QWidget* w) { return qobject_cast<QLineEdit*>(w); }
    std::unique_ptr<CadeiasTDM> cadeias;
};

TEST_F(BcoConsorcioTest, BankChecksEntityLastAndRowsAreOnlyAddedAndDeleted)
{
    MensagemRecorder rec;
    TFrmBcoNOficial t(cadeias->cds(QStringLiteral("CdsBco")), *conn);
    t.show();
    EXPECT_FALSE(t.btnAlterar()->isVisible());
    clica(t.btnIncluir());
    // Finds the field anew by its column; the steps capture this helper by reference and run while
    // it is still alive.
    auto c = [&t](const char* campo) { return qobject_cast<QLineEdit*>(t.controle(QLatin1String(campo))); };
    passa(t, rec,
          {{"Informe o Mês e o Ano de Refêrencia!!!", "MESANO", [&] { digita(c("MESANO"), QStringLiteral("992026")); }},
           {"Informe o número do Banco!!!", "CODIGO_BANCO", [&] { digita(c("CODIGO_BANCO"), QStringLiteral("748")); }},
           {"Informe o número da Lei!!!", "LEI_NUMERO", [&] { digita(c("LEI_NUMERO"), QStringLiteral("22")); }},
           {"Informe o Ano da Lei!!!", "ANOLEI", [&] { digita(c("ANOLEI"), QStringLiteral("2026")); }},
           {"Campo de LEI e Ano da Lei não existem no cadastro de LEIS!!!", "LEI_NUMERO",
            [&] { digita(c("LEI_NUMERO"), QStringLiteral("21")); }},
           {"Informe a Entidade!!!", "EMPRESA", [&] { digita(c("EMPRESA"), QStringLiteral("1")); }}},
          QStringLiteral("Atenção"));
    // The step with law 22 is what brings up the unknown-law message; 21 then replaces it. The
    // period typed as 992026 is stored with the slash of the mask.
    EXPECT_EQ(conta(QStringLiteral(
                  "SELECT COUNT(*) FROM ZOVEV_BCONOF WHERE EMPRESA = 1 AND MESANO = '99/2026' AND CODIGO_BANCO = '748' "
                  "AND LEI_NUMERO = 21 AND ANOLEI = '2026' AND DB = 4")),
              1);

    rec.limpa();
    // Prepared before the click, because the question is asked and answered while the click is
    // being handled.
    rec.responde(MsgResultado::Sim);
    clica(t.btnExcluir());
    // The question and then the success message, in that order.
    ASSERT_EQ(rec.quantidade(), 2) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(rec.at(0).texto, QStringLiteral("Deseja realmente Excluir o Registro?"));
    EXPECT_EQ(rec.at(0).botaoPadrao, MsgResultado::Nao);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Excluido com Sucesso!!!"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_BCONOF")), 0);
    rec.limpa();
    // The only row is gone, so this second click meets an empty dataset: a notice and no question.
    clica(t.btnExcluir());
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Não existem registros para excluir!!!"));
    EXPECT_EQ(rec.ultima().titulo, QStringLiteral("Informação"));
}

TEST_F(BcoConsorcioTest, ConsortiumChecksDatesBeforeTheMunicipality)
{
    MensagemRecorder rec;
    TFrmConsorcio t(cadeias->cds(QStringLiteral("CdsConsorcio")), *conn);
    t.show();
    clica(t.btnIncluir());
    auto c = [&t](const char* campo) { return qobject_cast<QLineEdit*>(t.controle(QLatin1String(campo))); };
    // an end before the start is accepted
    passa(t, rec,
          {{"Campo Entidade Obrigatório!!!", "EMPRESA", [&] { digita(c("EMPRESA"), QStringLiteral("1")); }},
           {"Campo Data Inicio Obrigatório!!!", "DATAINICIO", [&] { digita(c("DATAINICIO"), QStringLiteral("01022026")); }},
           {"Campo Data Fim Obrigatório!!!", "DATAFIM", [&] { digita(c("DATAFIM"), QStringLiteral("31012026")); }},
           {"Campo Código do Municipio Obrigatório!!!", "CODIGOMUNICIPIO",
            [&] { digita(c("CODIGOMUNICIPIO"), QStringLiteral("510340")); }}},
          QString());
    // The dates typed day first, 01022026 and 31012026, are stored as 2026-02-01 and 2026-01-31.
    // The end lies a day before the start and the row is written all the same.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_CONSORCIO WHERE EMPRESA = 1 AND CODIGOMUNICIPIO = '510340' "
                                   "AND DATAINICIO = '2026-02-01' AND DATAFIM = '2026-01-31' AND DB = 4")),
              1);
}

} // namespace teste_frmbconoficial
