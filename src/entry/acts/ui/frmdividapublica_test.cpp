// The public-debt register on a real database: the type rules as a table (which fields a type
// enables, empties and requires), the counterpart rules, the order of the checks, and the
// contract lookup filtering typed text as a value.
#include "entry/acts/ui/frmdividapublica.h"
#include "entry/acts/ui/frminscdiv.h"
#include "support/basedividateste.h"

#include "app/dataset/cadeias.h"
#include "app/dataset/clientdataset.h"
#include "app/packet/datapacket.h"
#include "app/packet/packetwriter.h"

#include <QRadioButton>
#include <QTemporaryDir>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmdividapublica {

using namespace orvek::app;
using namespace orvek::entry;

namespace {

// Adds to the base fixture the court tables, the entity and the creditor whose codes the cases
// type. It also swaps the lookup hook for one that records its title and picks nothing, so a test
// can count lookups without a window opening.
class DividaPublicaTest : public BaseDivida
{
protected:
    void SetUp() override
    {
        BaseDivida::SetUp();
        // A fatal assertion in the base SetUp leaves just that function, so the failure has to be
        // asked for here before more rows are inserted.
        if (HasFatalFailure())
            return;
        // "1" is left out on purpose: the type case expects that code to open one lookup, while
        // "11", "99" and "02" are found and open none.
        tabela("TIPO_DIVIDA_PUBLICA.XML", "TDVPB_CODIGO", {"01", "02", "06", "11", "99"});
        tabela("TIPO_MOEDA.XML", "TMO_CODIGO", {"1", "2"});
        tabela("BANCO.XML", "BCO_CODIGO", {"001", "104"});
        exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (4, 1, 'PREFEITURA')"));
        exec(QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME) VALUES (4, 5, 'BANCO DE FOMENTO')"));
        // The hook is reached through a reference and this lambda captures the fixture, so it can
        // be called only while the fixture lives. Returning nullopt stands for a lookup closed
        // with no row chosen.
        PesquisaInternaDivida() = [this](const QString& titulo, const QString&, QWidget*) -> LinhaPesquisa {
            internas << titulo;
            return std::nullopt;
        };
    }
    void tabela(const char* arquivo, const char* coluna, std::initializer_list<const char*> codigos)
    {
        // The qualified name is needed: this overload hides the base one, and an unqualified call
        // with four arguments would not compile.
        BaseDivida::tabela(arquivo, coluna, codigos, "ITEM");
    }
    std::unique_ptr<TFrmDividaPublica> abre() { return abreDivida(); }
    QStringList internas;
};

// One row of the expected rules: true means the fields named beside the flag are enabled once the
// type has been left.
struct CasoTipo
{
    const char* tipo;
    bool lei;        // LEI, DTLEI, VALORAUTORIZADO
    bool precatorio; // SEQPRECATORIO
    bool outro;      // OUTRO_TIPO
    bool documento;  // NUMDOCUMENTO
    bool credor;     // CODIF
    bool banco;      // BANCO
};

} // namespace

TEST_F(DividaPublicaTest, RegrasDoTipoAoSairDoCampo)
{
    const CasoTipo casos[] = {
        {"11", false, true, false, true, true, false},
        {"1", true, false, false, true, false, true}, // 01 for the lists, not 11
        {"99", true, false, true, false, false, false},
        {"02", true, false, false, false, true, false},
    };
    for (const CasoTipo& c : casos) {
        // A failed expectation then names the type, as the loop runs the same checks for several
        // of them.
        SCOPED_TRACE(c.tipo);
        MensagemRecorder rec;
        // A new screen per type keeps the enabled state and the values of one case from leaking
        // into the next.
        auto t = abre();
        clica(t->btnIncluir());
        // The fields are filled before the type is left, so a null found afterwards means that the
        // rules emptied the field, not that it was never typed.
        digita(t->edit(QStringLiteral("LEI")), QStringLiteral("12"));
        digita(t->edit(QStringLiteral("VALORAUTORIZADO")), QStringLiteral("1000"));
        digita(t->edit(QStringLiteral("OUTRO_TIPO")), QStringLiteral("OUTRA"));
        digita(t->edit(QStringLiteral("NUMDOCUMENTO")), QStringLiteral("DOC-1"));
        digita(t->edit(QStringLiteral("CODIF")), QStringLiteral("5"));
        digita(t->edit(QStringLiteral("BANCO")), QStringLiteral("001"));
        digita(t->edit(QStringLiteral("SEQPRECATORIO")), QStringLiteral("3"));
        digita(t->edit(QStringLiteral("TIPO")), QString::fromLatin1(c.tipo));
        // The type rules hang on leaving the field, so the signal is emitted here instead of
        // relying on the focus moving.
        Q_EMIT t->edit(QStringLiteral("TIPO"))->editingFinished(); // the type is left
        TClientDataSet& d = *t->dataSet();
        const std::tuple<const char*, bool, bool> campos[]
            = {// field, expected enabled, emptied when disabled
               {"LEI", c.lei, true},          {"VALORAUTORIZADO", c.lei, true},
               {"DTLEI", c.lei, true},        {"SEQPRECATORIO", c.precatorio, false},
               {"OUTRO_TIPO", c.outro, true}, {"NUMDOCUMENTO", c.documento, true},
               {"CODIF", c.credor, true},     {"BANCO", c.banco, true}};
        // For "02" the bank is disabled and its "001" must be gone, while the creditor stays
        // enabled and keeps "5". SEQPRECATORIO is disabled too but keeps 3: its last flag is
        // false, so it takes the second branch.
        for (const auto& [campo, habilitado, esvazia] : campos) {
            const QString f = QLatin1String(campo);
            EXPECT_EQ(t->edit(f)->isEnabled(), habilitado) << campo;
            if (!habilitado && esvazia) {
                EXPECT_TRUE(d.value(f).isNull()) << campo;
            } else if (f != QLatin1String("DTLEI")) {
                // DTLEI is exempt because no date is typed above; it is null even where it is
                // enabled.
                EXPECT_FALSE(d.value(f).isNull()) << campo;
            }
        }
        EXPECT_EQ(internas.size(), QString::fromLatin1(c.tipo) == QLatin1String("1") ? 1 : 0); // "1" is not in the court table
        // The list belongs to the fixture and outlives the loop's screen, so it is emptied to
        // count the lookups per type.
        internas.clear();
    }
}

// Walks one debt of type 11 from empty to saved. A confirm stops at the first missing field, so
// filling just that field and confirming again shows which check comes next.
TEST_F(DividaPublicaTest, ChecagensNaOrdemEContrapartida)
{
    MensagemRecorder rec;
    auto t = abre();
    clica(t->btnIncluir());
    // Messages are not cleared between calls, so a confirm that shows nothing returns the previous
    // text. The expected texts differ from one call to the next, which makes such a silent confirm
    // fail.
    auto confirma = [&]() -> QString {
        clica(t->btnConfirma());
        return rec.vazio() ? QString() : rec.ultima().texto;
    };
    EXPECT_EQ(confirma(), QStringLiteral("Campo Entidade Obrigatório!!!"));
    digita(t->edit(QStringLiteral("EMPRESA")), QStringLiteral("1"));
    EXPECT_EQ(confirma(), QStringLiteral("Campo Tipo da Dívida Obrigatório!!!"));
    digita(t->edit(QStringLiteral("TIPO")), QStringLiteral("11"));
    Q_EMIT t->edit(QStringLiteral("TIPO"))->editingFinished();
    // a court-ordered payment needs no law: the document number comes next
    EXPECT_EQ(confirma(), QStringLiteral("Campo \"Num.Documento\" Obrigatório!!!"));
    digita(t->edit(QStringLiteral("NUMDOCUMENTO")), QStringLiteral("PREC-7"));
    EXPECT_EQ(confirma(), QStringLiteral("Campo \"Tipo Moeda\" Obrigatório!!!"));
    digita(t->edit(QStringLiteral("TIPOMOEDA")), QStringLiteral("1"));
    EXPECT_EQ(confirma(), QStringLiteral("Campo \"Sequência de Inscrição do Precatório\" Obrigatório!!!"));
    digita(t->edit(QStringLiteral("SEQPRECATORIO")), QStringLiteral("4"));
    EXPECT_EQ(confirma(), QStringLiteral("Campo \"Valor Contratado\" Obrigatório!!!"));
    // Four fields are filled in one go, so the case shows that the creditor is asked for after
    // them but says nothing about their own order.
    digita(t->edit(QStringLiteral("VALORCONTRATADO")), QStringLiteral("50000"));
    digita(t->edit(QStringLiteral("QTDPARCELA")), QStringLiteral("10"));
    digita(t->edit(QStringLiteral("VALORPARCELA")), QStringLiteral("5000"));
    digita(t->edit(QStringLiteral("DTPRIMEIRAPARCELA")), QStringLiteral("10042026"));
    EXPECT_EQ(confirma(), QStringLiteral("Campo \"Credor\" Obrigatório!!!"));
    digita(t->edit(QStringLiteral("CODIF")), QStringLiteral("5"));
    EXPECT_EQ(confirma(), QStringLiteral("Campo \"Tipo Contrato/Titulo\" Obrigatório!!!"));

    t->opcaoContrato(QStringLiteral("1"))->click();
    EXPECT_TRUE(t->edit(QStringLiteral("CONTRATO"))->isEnabled());
    EXPECT_FALSE(t->edit(QStringLiteral("NUMINICIAL"))->isEnabled());
    EXPECT_EQ(confirma(), QStringLiteral("Campo \"Contrato\" Obrigatório!!!"));
    // Moving from choice 1 to 2 closes the contract field and shifts the requirement to the
    // initial number.
    t->opcaoContrato(QStringLiteral("2"))->click();
    EXPECT_FALSE(t->edit(QStringLiteral("CONTRATO"))->isEnabled());
    EXPECT_EQ(confirma(), QStringLiteral("Campo \"Num.Inicial\" Obrigatório!!!"));
    digita(t->edit(QStringLiteral("NUMINICIAL")), QStringLiteral("100"));
    // Choice 1 disables the initial number without emptying it, unlike most fields the type rules
    // close.
    t->opcaoContrato(QStringLiteral("1"))->click();
    EXPECT_EQ(t->dataSet()->value(QStringLiteral("NUMINICIAL")).toInt(), 100); // kept
    // Choice 0 asks for neither the contract nor the initial number, so the next complaint is the
    // inscription date.
    t->opcaoContrato(QStringLiteral("0"))->click();
    EXPECT_EQ(confirma(), QStringLiteral("Campo \"Data da Inscrição\" Obrigatório!!!"));
    digita(t->edit(QStringLiteral("DATAINSC")), QStringLiteral("01042026"));
    EXPECT_EQ(confirma(), QStringLiteral("Registro Gravado com Sucesso!!!"));
    // LEI must be null in the stored row because type 11 closes the law fields.
    EXPECT_EQ(conta(QStringLiteral(
                  "SELECT COUNT(*) FROM ZOVEV_DIVIDAPUBLICA WHERE TIPO = '11' AND SEQPRECATORIO = 4 AND LEI IS NULL")),
              1);
}

TEST_F(DividaPublicaTest, PesquisaDeContratosFiltraPeloTextoComoValor)
{
    exec(QStringLiteral("INSERT INTO CONTRATOS (DB, CODIGO, OBJETI) VALUES (4, '0012/26', 'FORNECIMENTO D''AGUA')"));
    exec(QStringLiteral("INSERT INTO CONTRATOS (DB, CODIGO, OBJETI) VALUES (4, '0013/26', 'OBRAS 100%')"));
    exec(QStringLiteral("INSERT INTO CONTRATOSADITAMENTO (DB, CONTRATO, TERMO) VALUES (4, '0012/26', '1')"));
    // With the doubled quotes read by SQL, the stored contract is X' OR '1'='1, the same text
    // given to CodPesqContrato below. Pasted into the statement, it would make the condition true
    // for both amendments and the count would be 2.
    exec(QStringLiteral("INSERT INTO CONTRATOSADITAMENTO (DB, CONTRATO, TERMO) VALUES (4, 'X'' OR ''1''=''1', '9')"));
    TFrmLocContrato dlg(*conn);
    dlg.abre();
    EXPECT_EQ(dlg.CdsContratos->recordCount(), 2);
    QTest::keyClicks(dlg.EdPesquisa, QStringLiteral("d'ag")); // upper-cased, a quote is a character
    EXPECT_EQ(dlg.EdPesquisa->text(), QStringLiteral("D'AG"));
    ASSERT_EQ(dlg.CdsContratos->recordCount(), 1);
    EXPECT_EQ(dlg.CdsContratos->value(QStringLiteral("CODIGO")).toString(), QStringLiteral("0012/26"));
    dlg.EdPesquisa->clear();
    // Were "%" a wildcard, "0%" would match any text holding a 0, and contract 0012/26 would be
    // listed as well. As plain text it is found only in OBRAS 100%.
    QTest::keyClicks(dlg.EdPesquisa, QStringLiteral("0%"));
    ASSERT_EQ(dlg.CdsContratos->recordCount(), 1); // "%" is no wildcard
    EXPECT_EQ(dlg.CdsContratos->value(QStringLiteral("CODIGO")).toString(), QStringLiteral("0013/26"));

    // the amendments of one contract: its code is bound, a quoted code matches only itself
    dlg.TipoPesqContrato = 2;
    dlg.CodPesqContrato = QStringLiteral("X' OR '1'='1");
    // The old search text goes first, so that the single row found can be credited to the contract
    // code alone.
    dlg.EdPesquisa->clear();
    dlg.abre();
    ASSERT_EQ(dlg.CdsContratos->recordCount(), 1);
    EXPECT_EQ(dlg.CdsContratos->value(QStringLiteral("TERMO")).toString(), QStringLiteral("9"));
}

} // namespace teste_frmdividapublica
