// Public-debt balances and LDO risks on a real database: one balance per debt and date (checked
// on insert and on a changed key only), the integrated-register notice, and the LDO import with
// its mapping, notices and second run.
#include "entry/acts/ui/frmdividasaldo.h"
#include "entry/acts/ui/frmldorisco.h"
#include "support/basecadastroteste.h"

#include "app/dataset/cadeias.h"
#include "app/dataset/clientdataset.h"

#include <QComboBox>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmdividasaldo {

using namespace orvek::app;
using namespace orvek::entry;

namespace {

// Starts from debt 7 with one balance, 900.00 at 31/12/2025. The cases collide with that row,
// alter it or add another beside it.
class SaldoDividaTest : public BaseCadastro
{
protected:
    void SetUp() override
    {
        BaseCadastro::SetUp();
        // Built on the connection that the base SetUp prepares, so it has to follow that call.
        cadeias = std::make_unique<CadeiasTDM>(conn.get());
        exec(QStringLiteral("INSERT INTO ZOVEV_DIVIDAPUBLICA (DB, CODIGO, EMPRESA) VALUES (4, 7, 1)"));
        exec(QStringLiteral(
            "INSERT INTO ZOVEV_DIVIDASALDO (DB, CODDIVIDA, DATAREF, VALOR, QTDPARCELA) VALUES (4, 7, DATE '2025-12-31', 900.00, 10)"));
    }
    void TearDown() override
    {
        // The datasets use the base's connection and are released before the base takes its own
        // part down. The screens, which refer to these datasets, are locals of the tests and are
        // already gone by then.
        cadeias.reset();
        BaseCadastro::TearDown();
    }
    // Showing the screen is what triggers the notice, so a test that counts messages creates its
    // recorder before calling this. The flag is captured by value because the lambda outlives the
    // call.
    std::unique_ptr<TFrmDividaSaldo> abre(bool integrada = false)
    {
        auto t = std::make_unique<TFrmDividaSaldo>(cadeias->cds(QStringLiteral("CdsSaldoDivida")), *conn,
                                                   [integrada] { return integrada; });
        t->show();
        return t;
    }
    // Only the key varies between calls; the value and the instalments are fixed, as they play no
    // part in the uniqueness check.
    void preenche(TFrmDividaSaldo& t, const char* divida, const char* data)
    {
        digita(t.edDivida(), QString::fromLatin1(divida));
        digita(t.edData(), QString::fromLatin1(data));
        digita(t.edValor(), QStringLiteral("850,00"));
        digita(t.edParcelas(), QStringLiteral("9"));
    }
    qint64 saldos() { return conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_DIVIDASALDO")); }
    std::unique_ptr<CadeiasTDM> cadeias;
};

} // namespace

// Follows the key through an insert that collides, an insert on a free date, a change of value
// only, and a change of date onto a balance that exists.
TEST_F(SaldoDividaTest, UmSaldoPorDividaEData)
{
    MensagemRecorder rec;
    auto t = abre();
    EXPECT_TRUE(rec.vazio()); // no notice without the integrated register
    clica(t->btnIncluir());
    // The same debt and date as the fixture's row, so the confirm must be refused and the count
    // stay at 1.
    preenche(*t, "7", "31122025");
    clica(t->btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Dívida já Cadatrada na data de 31/12/2025!!!"));
    EXPECT_EQ(saldos(), 1);
    // The refused insert is still open, so correcting the date alone is enough for the second
    // confirm to save it.
    digita(t->edData(), QStringLiteral("30112025"));
    clica(t->btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
    EXPECT_EQ(saldos(), 2);

    // the balance of 31/12/2025 with only its value changed
    ASSERT_TRUE(t->dataSet()->locate(QStringLiteral("DATAREF"), fb::Value(QDate(2025, 12, 31))));
    // Alterar records the key of the current row, which is why the row is located first.
    clica(t->btnAlterar());
    digita(t->edValor(), QStringLiteral("875,00"));
    // The key equals the one recorded, so the row must not be taken for a duplicate of itself.
    clica(t->btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
    EXPECT_EQ(
        valor(QStringLiteral("SELECT VALOR FROM ZOVEV_DIVIDASALDO WHERE DATAREF = DATE '2025-12-31'")).toDecimal().toString(2),
        QStringLiteral("875.00"));

    // moved onto the date another balance already has
    ASSERT_TRUE(t->dataSet()->locate(QStringLiteral("DATAREF"), fb::Value(QDate(2025, 12, 31))));
    clica(t->btnAlterar());
    // 30/11/2025 was saved earlier in this case. The key now differs from the recorded one, so the
    // table is queried and the confirm refused.
    digita(t->edData(), QStringLiteral("30112025"));
    clica(t->btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Dívida já Cadatrada na data de 30/11/2025!!!"));
    // The stored row still has its old date: the refusal came before anything was written.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_DIVIDASALDO WHERE DATAREF = DATE '2025-12-31'")), 1);
}

TEST_F(SaldoDividaTest, AvisoDaDividaIntegradaAoAbrir)
{
    MensagemRecorder rec;
    auto t = abre(true);
    // A count of exactly one also shows that opening the screen gives no other message.
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_TRUE(rec.ultima().texto.startsWith(QStringLiteral("Atenção!\r\rConfigurado nos parâmetros gerais a opção: \r")));
    EXPECT_TRUE(rec.ultima().texto.endsWith(QStringLiteral("serão geradas a partir do Dadire > Cad.Divida !")));
    EXPECT_TRUE(t->btnIncluir()->isEnabled()); // the screen stays usable
}

TEST(TipoDoRisco, LetrasSemAcentoSemDistincaoDeCaixa)
{
    // The whole text has to match, with case ignored for the plain letters only. "FRUSTRAçãO"
    // therefore matches although its other letters are capitals, and one trailing space is enough
    // to give no type.
    const std::pair<const char*, std::optional<int>> casos[] = {
        {"Demandas Judiciais", 3},
        {"DEMANDAS JUDICIAIS", 3},
        {"avais e garantias concedidas", 5},
        {"Frustração de Arrecadação", 7},
        {"FRUSTRAçãO DE ARRECADAçãO", 7},
        {"FRUSTRAÇÃO DE ARRECADAÇÃO", std::nullopt}, // capital accented letters do not match
        {"Assistências Diversas", 11},
        {"Outros Passivos Contingentes", 99},
        {"Demandas Judiciais ", std::nullopt},
        {"Total", std::nullopt},
    };
    // The literals hold UTF-8 bytes; read as Latin-1, the accented names would turn into other
    // characters and match nothing.
    for (const auto& [risco, tipo] : casos)
        EXPECT_EQ(TFrmLdoRisco::TipoDoRisco(QString::fromUtf8(risco)), tipo) << risco;
}

namespace {

// Reuses the datasets and connection of the balance fixture and adds a way to open the risk
// screen. With no argument, the folder function returns an empty path.
class LdoRiscoTest : public SaldoDividaTest
{
protected:
    std::unique_ptr<TFrmLdoRisco> abreLdo(const QString& pasta = QString())
    {
        auto t = std::make_unique<TFrmLdoRisco>(cadeias->cds(QStringLiteral("CdsRisco")), *conn, [pasta] { return pasta; });
        t->show();
        return t;
    }
};

} // namespace

// Of the five source rows, 1 and 4 are imported as types 3 and 99. Row 2 has an amount but no
// matching type and gives the notice. "Total" and the untyped row with amount 0 are passed over
// with no message, which leaves two imported rows and one notice.
TEST_F(LdoRiscoTest, ImportaPelaTabelaDeTiposENaoRepete)
{
    exec(QStringLiteral(
        "INSERT INTO LDO_RISCOS (DB, COD, DESC1, VANO1, DESC2) VALUES (4, 1, 'DEMANDAS JUDICIAIS', 1000.00, 'ACOMPANHAR OS PROCESSOS')"));
    exec(QStringLiteral(
        "INSERT INTO LDO_RISCOS (DB, COD, DESC1, VANO1, DESC2) VALUES (4, 2, 'FRUSTRAÇÃO DE ARRECADAÇÃO', 500.00, 'CONTINGENCIAR')"));
    exec(QStringLiteral("INSERT INTO LDO_RISCOS (DB, COD, DESC1, VANO1, DESC2) VALUES (4, 3, 'Total', 1500.00, NULL)"));
    exec(QStringLiteral(
        "INSERT INTO LDO_RISCOS (DB, COD, DESC1, VANO1, DESC2) VALUES (4, 4, 'Outros Passivos Contingentes', 0, 'NENHUMA')"));
    exec(QStringLiteral("INSERT INTO LDO_RISCOS (DB, COD, DESC1, VANO1, DESC2) VALUES (4, 5, 'Riscos sem tipo', 0, NULL)"));
    const QString aviso = QStringLiteral("Item da LDO Não importado: FRUSTRAÇÃO DE ARRECADAÇÃO\r"
                                         "Não encontrado código correspondente com a TI.TIPO_PASSIVO_CONTINGENTE !\r"
                                         "Completar a informação manualmente !");
    MensagemRecorder rec;
    auto t = abreLdo();
    // The answer is queued before the click because the question is asked, and has to be answered,
    // inside it.
    rec.responde(MsgResultado::Sim);
    clica(t->btnImportar());
    // The full list is compared, so an extra message for one of the rows passed over would fail
    // here.
    EXPECT_EQ(rec.textos(), (QStringList{QStringLiteral("Deseja Importar Dados do Módulo PPA/LDO ?"), aviso,
                                         QStringLiteral("2 registros importados com sucesso !!!")}));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_LDORISCO")), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT VALOR FROM ZOVEV_LDORISCO WHERE TIPO = 3")).toDecimal().toString(2),
              QStringLiteral("1000.00"));
    EXPECT_EQ(valor(QStringLiteral("SELECT PROVIDENCIA FROM ZOVEV_LDORISCO WHERE TIPO = 3")).toString(),
              QStringLiteral("ACOMPANHAR OS PROCESSOS"));
    // An amount of zero does not keep a row with a known type from being imported.
    EXPECT_EQ(valor(QStringLiteral("SELECT VALOR FROM ZOVEV_LDORISCO WHERE TIPO = 99")).toDecimal().toString(2),
              QStringLiteral("0.00"));

    rec.limpa();
    rec.responde(MsgResultado::Sim);
    // The source rows are unchanged, but types 3 and 99 are already in the table, so the second
    // run adds nothing.
    clica(t->btnImportar());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Nenhum dado importado !"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_LDORISCO")), 2);

    rec.limpa();
    rec.responde(MsgResultado::Nao); // No stops before reading anything
    clica(t->btnImportar());
    // The question itself is the one message; neither a notice nor a count of imported rows
    // follows.
    EXPECT_EQ(rec.quantidade(), 1);
}

// With an empty folder path the type list has no items and stays disabled, yet the stored row is
// still listed. Confirm is disabled because no edit has begun, while a new row can still be
// started.
TEST_F(LdoRiscoTest, SemPastaDoTribunalAbreAListaTravada)
{
    exec(QStringLiteral("INSERT INTO ZOVEV_LDORISCO (DB, TIPO, PASSIVO, VALOR) VALUES (4, 3, 'DEMANDAS', 10.00)"));
    MensagemRecorder rec;
    auto t = abreLdo();
    EXPECT_EQ(t->dataSet()->recordCount(), 1);
    EXPECT_EQ(t->cbTipo()->count(), 0);
    EXPECT_FALSE(t->cbTipo()->isEnabled());
    EXPECT_TRUE(t->btnIncluir()->isEnabled());
    EXPECT_FALSE(t->btnConfirma()->isEnabled());
}

} // namespace teste_frmdividasaldo
