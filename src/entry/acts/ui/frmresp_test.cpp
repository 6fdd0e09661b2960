// The officials register on a real database: CPF/CNPJ by the count of digits, the duplicate
// registration number on insert and on a changed number only, and the person with activity
// periods that is not deleted.
#include "entry/acts/ui/frmresp.h"
#include "support/basecadastroteste.h"

#include "app/dataset/cadeias.h"
#include "app/dataset/clientdataset.h"
#include "app/shared/funcoes.h"

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmresp {

using namespace orvek::app;
using namespace orvek::entry;

// Each case takes the path of the screen: the raw digits pass through FormataCnpjCpf first, and
// ErroCpfCnpj judges the formatted text. A change to the punctuation that the formatter produces
// can therefore break these cases as well as a change to the check itself.
TEST(CpfCnpjResponsavel, PelaQuantidadeDeDigitos)
{
    // 52998224725 passes because its weighted sums, 295 and 347, give the check digits 2 and 5
    // (2950 mod 11 and 3470 mod 11); ending in 24 fails on the second. 11111111111 satisfies the
    // same arithmetic, with sums 54 and 65 that both give 1, so it is refused only if repeated
    // digits are tested separately.
    const std::pair<const char*, const char*> casos[] = {
        {"52998224725", ""},                            // CPF valid
        {"529.982.247-25", ""},                         // already punctuated
        {"52998224724", "CPF do Responsavel Inválido"}, // wrong check digit
        {"11111111111", "CPF do Responsavel Inválido"}, // all digits alike
        {"11444777000161", ""},                         // CNPJ valid
        {"11444777000162", "CNPJ do Responsavel Inválido"},
        {"123456789012", "CPF/CNPJ do Responsavel Inválido"}, // 12 digits: 99.999.99999-99
        {"1234567", "CPF/CNPJ do Responsavel Inválido"},
    };
    // EXPECT keeps the loop going after a failure, and the streamed digits tell which row failed.
    // The messages hold accented letters and need fromUtf8; the digits are plain ASCII.
    for (const auto& [digitado, erro] : casos)
        EXPECT_EQ(TFrmCadResp::ErroCpfCnpj(FormataCnpjCpf(QString::fromLatin1(digitado))), QString::fromUtf8(erro))
            << digitado;
}

namespace {

// Both people have a valid CPF and a type; what sets them apart is the activity period, which
// belongs to '100' alone. The tests use '100' as the number already taken and the row that cannot
// go, and '200' as the row that can be changed and deleted.
class RespTest : public BaseCadastro
{
protected:
    void SetUp() override
    {
        // The base goes first because the datasets and the inserts below need its connection.
        BaseCadastro::SetUp();
        cadeias = std::make_unique<CadeiasTDM>(conn.get());
        exec(QStringLiteral("INSERT INTO ZOVEV_RESP (DB, PESS_MATRICULA, NOME, CPF, TIPO, CASADO) "
                            "VALUES (4, '100', 'ANA LIMA', '529.982.247-25', '1 - SERVIDOR', 'SIM')"));
        exec(QStringLiteral("INSERT INTO ZOVEV_RESP (DB, PESS_MATRICULA, NOME, CPF, TIPO, CASADO) "
                            "VALUES (4, '200', 'BRUNO REIS', '111.444.777-35', '2 - NÃO SERVIDOR', 'NÃO')"));
        // This single row is what blocks the deletion of '100'; without it the dependency test
        // would reach the ordinary deletion.
        exec(QStringLiteral("INSERT INTO ZOVEV_RESPATIV (DB, PESS_MATRICULA) VALUES (4, '100')"));
    }
    void TearDown() override
    {
        // The datasets were built on the raw connection pointer, so they are released before the
        // base takes its own part down, the reverse of SetUp.
        cadeias.reset();
        BaseCadastro::TearDown();
    }
    // The form works on a dataset owned by cadeias and must not outlive it. As a local of the test
    // body it is destroyed before TearDown resets cadeias.
    std::unique_ptr<TFrmCadResp> abre()
    {
        auto t = std::make_unique<TFrmCadResp>(cadeias->cds(QStringLiteral("CdsCadResp")), *conn);
        t->show();
        return t;
    }
    void cpf(TFrmCadResp& t, const char* digitos)
    {
        digita(t.edit(QStringLiteral("CPF")), QString::fromLatin1(digitos));
        // The punctuation is applied when the edit is left, so the signal is sent by hand and the
        // test does not depend on where the focus is.
        Q_EMIT t.edit(QStringLiteral("CPF"))->editingFinished();
    }
    std::unique_ptr<CadeiasTDM> cadeias;
};

} // namespace

// One insertion is corrected step by step, which fixes the order of the refusals: CPF/CNPJ, then
// the required type, then the repeated number. The number is wrong from the start, yet it is
// reported last.
TEST_F(RespTest, InclusaoComCpfFormatadoEMatriculaRepetida)
{
    MensagemRecorder rec;
    auto t = abre();
    clica(t->btnIncluir());
    // Nothing has been typed yet, so SIM can only be the default of a new row.
    EXPECT_EQ(t->dataSet()->value(QStringLiteral("CASADO")).toString(), QStringLiteral("SIM"));
    digita(t->edit(QStringLiteral("PESS_MATRICULA")), QStringLiteral("100"));
    digita(t->edit(QStringLiteral("NOME")), QStringLiteral("CARLA DIAS"));
    cpf(*t, "123456789012");
    // Twelve digits fit neither document and are grouped 2-3-5-2, which the check then refuses.
    EXPECT_EQ(t->edit(QStringLiteral("CPF"))->text(), QStringLiteral("12.345.67890-12"));
    clica(t->btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("CPF/CNPJ do Responsavel Inválido"));
    cpf(*t, "11444777000161");
    EXPECT_EQ(t->edit(QStringLiteral("CPF"))->text(), QStringLiteral("11.444.777/0001-61"));
    clica(t->btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo \"TIPO\" é Obrigatório!!!"));
    escolhe(t->cbTipo(), 0);
    clica(t->btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Matrícula já Cadastrada!!!"));
    // A number nobody holds clears the last refusal, and the same open row is saved.
    digita(t->edit(QStringLiteral("PESS_MATRICULA")), QStringLiteral("300"));
    clica(t->btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
    // The column keeps the punctuated text, not the bare digits, so a query by CPF has to use the
    // same form.
    EXPECT_EQ(valor(QStringLiteral("SELECT CPF FROM ZOVEV_RESP WHERE PESS_MATRICULA = '300'")).toString(),
              QStringLiteral("11.444.777/0001-61"));
    EXPECT_EQ(valor(QStringLiteral("SELECT TIPO FROM ZOVEV_RESP WHERE PESS_MATRICULA = '300'")).toString(),
              QStringLiteral("1 - SERVIDOR"));
}

// Row '200' is in the table while it is being edited, so a duplicate test run on every save would
// find the row itself and refuse a mere change of name.
TEST_F(RespTest, AlteracaoTestaAMatriculaSoQuandoMuda)
{
    MensagemRecorder rec;
    auto t = abre();
    ASSERT_TRUE(t->dataSet()->locate(QStringLiteral("PESS_MATRICULA"), fb::Value(QStringLiteral("200"))));
    clica(t->btnAlterar());
    digita(t->edit(QStringLiteral("NOME")), QStringLiteral("BRUNO REIS FILHO"));
    clica(t->btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
    ASSERT_TRUE(t->dataSet()->locate(QStringLiteral("PESS_MATRICULA"), fb::Value(QStringLiteral("200"))));
    clica(t->btnAlterar());
    digita(t->edit(QStringLiteral("PESS_MATRICULA")), QStringLiteral("100"));
    clica(t->btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Matrícula já Cadastrada!!!"));
    // Counted in the table, not on the screen: the refused change must not have reached the
    // database as a second '100'.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RESP WHERE PESS_MATRICULA = '100'")), 1);
}

TEST_F(RespTest, PessoaComPeriodoNaoEhExcluida)
{
    MensagemRecorder rec;
    auto t = abre();
    ASSERT_TRUE(t->dataSet()->locate(QStringLiteral("PESS_MATRICULA"), fb::Value(QStringLiteral("100"))));
    clica(t->btnExcluir());
    // One message in all: the dependency is found before any question about deleting is put to the
    // user.
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().titulo, QStringLiteral("Dependência"));
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Existem registros para excluir no Menu Periodo Atividade.\r"
                                                 "Antes de Excluir remova os registros ligados a este lançamento.\r\r"
                                                 "Processo Cancelado!!!"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RESP")), 2);
    ASSERT_TRUE(t->dataSet()->locate(QStringLiteral("PESS_MATRICULA"), fb::Value(QStringLiteral("200"))));
    // The answer is prepared before the click, because the question is asked and answered while
    // the click is being handled.
    rec.responde(MsgResultado::Sim);
    clica(t->btnExcluir());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Excluído com Sucesso!!!"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RESP")), 1);
}

} // namespace teste_frmresp
