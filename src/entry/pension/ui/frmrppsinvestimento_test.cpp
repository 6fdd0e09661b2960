// 18.01 on a real database: a new investment and its movement, the checks of Confirmar in order,
// the deletion refused while movements or documents point to the investment, the list's names
// and search, the stored quota form and the document's court name.
#include "support/baserppsteste.h"
#include "support/caminhosteste.h"
#include "entry/pension/dminvestimentos.h"
#include "entry/pension/ui/anexosrn.h"
#include "entry/pension/ui/frmrppsdocumento.h"
#include "entry/pension/ui/frmrppsinvestimento.h"

#include "app/dataset/cadeias.h"
#include "app/dataset/fdquery.h"
#include "app/ordemcriacao.h"
#include "app/settings/listamanual.h"
#include "app/ui/frmlancmanualtelas.h"

#include <QApplication>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmrppsinvestimento {

using namespace orvek::app;
using namespace orvek::entry;

namespace {

// Fixture for the 18.01 screen and its one-table relatives. SetUp fills the database and builds
// the CadeiasTDM, but the form is not created until a test calls abre(), so each test can first
// insert its own rows and choose a locale. The 18.01 form lives in t; tests of the other screens
// build their TFrmRPPSDocumento locally on the same cadeias and connection.
class InvestimentoTest : public BaseRpps
{
protected:
    // The base runs first because the inserts below and the CadeiasTDM all work on the connection
    // it provides. The rows are in partition DB 4; tests use DB 5 for rows that the session must
    // not see.
    void SetUp() override
    {
        BaseRpps::SetUp();
        // Entity 3 comes first in the entity list, so a newly opened form already stands on it.
        // Tests rely on this and give their own investments ENTIDADE = 3 so that they are listed
        // without choosing anything.
        exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (4, 3, 'INSTITUTO DE PREVIDENCIA')"));
        exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (4, 12, 'PREFEITURA MUNICIPAL')"));
        // The doubled quote stores the name as FUNDO D'OURO RENDA FIXA. The apostrophe is
        // deliberate test data: it passes through the labels, the joined list names and the
        // search. Funds and institutions are both rows of DESFOR, 501 serving as the fund and 502
        // as the institution.
        exec(QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, INSMF, CODTIP) VALUES (4, 501, 'FUNDO D''OURO RENDA FIXA', "
                            "'13.077.418/0001-49', '01')"));
        exec(QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, INSMF, CODTIP) VALUES (4, 502, 'BANCO DO ESTADO', "
                            "'00.000.000/0001-91', '01')"));
        // another entity's investment with a code above any the generator gives here
        exec(QStringLiteral("INSERT INTO ZOVEV_INVEST (DB, CODIGO, ENTIDADE, MES, NUM_INVEST, TIPO, CODIF_FUNDO, CODIF_FINAN) "
                            "VALUES (4, 900, 12, '12', '99999/2025', '7', 502, 502)"));
        cadeias = std::make_unique<CadeiasTDM>(conn.get());
        // The default locale belongs to the whole process, and several tests change it. This copy
        // lets TearDown put it back, also after a failed ASSERT, since TearDown still runs then;
        // otherwise later tests would parse decimals differently.
        loc = QLocale();
    }
    void TearDown() override
    {
        QLocale::setDefault(loc);
        // Destruction goes against the order of creation: the form holds the CadeiasTDM by
        // reference, and the CadeiasTDM was built on the connection. The form must therefore go
        // first and the base, with the connection, last.
        t.reset();
        cadeias.reset();
        BaseRpps::TearDown();
    }
    // Creates and shows the form. Call it after the test's inserts and locale change, since the
    // list is expected to be filled once it returns. On a second call the new form is built before
    // the old one is released, so a test that reopens the screen in a loop resets t itself.
    void abre()
    {
        t = std::make_unique<TFrmRppsInvestimento>(*cadeias, *conn);
        // The folder callback must be set before show(), because the form asks for it then. The
        // test folder fixes the type descriptions and the number of document types that the tests
        // expect.
        t->pastaTribunal = [] { return ORVEK_FONTE("/src/entry/pension/ui/testdata/aplic"); };
        t->show();
        // Attachment work goes to the fixture's own QTemporaryDir, which Qt removes when the
        // fixture is destroyed.
        t->anexos().setPastaTemporaria(tmp.path());
    }
    // The cast gives null when no control has this object name or when it is of another class, and
    // the callers use the result directly. Renaming a control or changing its class in the form
    // must be matched here.
    QLineEdit* ed(const char* nome) { return qobject_cast<QLineEdit*>(t->campo(QLatin1String(nome))); }
    QComboBox* cb(const char* nome) { return qobject_cast<QComboBox*>(t->campo(QLatin1String(nome))); }
    // The investment's fields as a user fills them (each left with Tab, which runs its check).
    void preencheInvestimento(const char* numero, const char* mes, const char* tipo, const char* fundo, const char* finan)
    {
        // The signal is emitted directly, so the field's leave check runs whether or not the
        // keyboard focus really moves.
        digita(ed("dbNUM_INVEST"), QLatin1String(numero));
        Q_EMIT ed("dbNUM_INVEST")->editingFinished();
        // An empty month leaves the combo untouched, which is how a test asks for an investment
        // without a month.
        if (*mes)
            escolhe(cb("cbMES"), cb("cbMES")->findText(QLatin1String(mes)));
        // Type, fund and institution are left one after the other, so each runs its own lookup and
        // fills its own label before the next is typed.
        for (const auto& [nome, valor] :
             {std::pair{"dbTIPO", tipo}, std::pair{"dbCODIF_FUNDO", fundo}, std::pair{"dbCODIF_FINAN", finan}}) {
            digita(ed(nome), QLatin1String(valor));
            Q_EMIT ed(nome)->editingFinished();
        }
    }
    int linhaDaLista(const QString& numero)
    {
        TClientDataSet& l = t->lista();
        for (int i = 0; i < l.recordCount(); ++i)
            if (l.valueAt(i, l.fieldIndex(QStringLiteral("NUM_INVEST"))).toStringOrEmpty() == numero)
                return i;
        return -1;
    }

    // Declared before the form so that, even without TearDown's explicit resets, reverse
    // destruction order would release the form first.
    std::unique_ptr<CadeiasTDM> cadeias;
    std::unique_ptr<TFrmRppsInvestimento> t;
    QTemporaryDir tmp;
    QLocale loc;
};

} // namespace

// The movement entered right after a new investment is saved carries the code the insert
// returned (not the last row of the reopened table), and the database links both rows.
TEST_F(InvestimentoTest, NovoInvestimentoEMovimentoComOCodigoGravado)
{
    // Set before the form is built and the quotas are typed: with the Brazilian locale the "2,5"
    // entered further down reads as two and a half.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    abre();
    // Both entities of SetUp are offered, with the code padded to four digits, so 3 appears as
    // "0003 - ...".
    ASSERT_EQ(t->cbEntidade()->count(), 2);
    EXPECT_EQ(t->cbEntidade()->itemText(0), QStringLiteral("0003 - INSTITUTO DE PREVIDENCIA"));
    EXPECT_EQ(t->lista().recordCount(), 0); // entity 3 has none yet
    EXPECT_FALSE(t->paginaVisivel(TFrmRppsInvestimento::PgMovimentacao));

    MensagemRecorder rec;
    clica(t->btnIncluir());
    EXPECT_TRUE(t->paginaVisivel(TFrmRppsInvestimento::PgCadastro));
    EXPECT_FALSE(t->paginaVisivel(TFrmRppsInvestimento::PgMovimentacao));
    EXPECT_FALSE(t->paginaVisivel(TFrmRppsInvestimento::PgDocumentacao));
    preencheInvestimento("00123/2024", "03", "3", "501", "502");
    // The type's description comes from the court's XML list, while the two names beside it come
    // from DESFOR. All three must be filled by the leave checks alone, before anything is saved.
    EXPECT_EQ(t->rotulo(QStringLiteral("TIPO"))->text(), QStringLiteral("Fundos de Renda Fixa"));
    EXPECT_EQ(t->rotulo(QStringLiteral("CODIF_FUNDO"))->text(), QStringLiteral("FUNDO D'OURO RENDA FIXA"));
    EXPECT_EQ(t->rotulo(QStringLiteral("CODIF_FINAN"))->text(), QStringLiteral("BANCO DO ESTADO"));
    ASSERT_TRUE(rec.vazio()) << rec.textos().join(QLatin1Char('|')).toStdString();
    clica(t->btnConfirma());
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Salvo com Sucesso !"));
    EXPECT_EQ(rec.ultima().titulo, QStringLiteral("Informação"));

    // The code is read back from the table by entity, number and month, not from the screen, so it
    // can serve as an independent expectation for the movement's CODIGOINVEST below.
    const qint64 codigo = conta(
        QStringLiteral("SELECT CODIGO FROM ZOVEV_INVEST WHERE ENTIDADE = 3 AND NUM_INVEST = '00123/2024' AND MES = '03'"));
    ASSERT_GT(codigo, 0);
    // 900 is the code of the other entity's row and the highest in the table. A form that took the
    // last row as the one just inserted would end up with it.
    EXPECT_NE(codigo, 900);
    // still on the record, with its movements ready
    EXPECT_TRUE(t->paginaVisivel(TFrmRppsInvestimento::PgCadastro));
    EXPECT_TRUE(t->paginaVisivel(TFrmRppsInvestimento::PgMovimentacao));
    EXPECT_EQ(t->btnFechar()->text(), QStringLiteral("Fechar"));
    ASSERT_EQ(t->lista().recordCount(), 1);
    // The names are not columns typed by the user: the list has to be read again after the save
    // for them to show beside the new row.
    EXPECT_EQ(t->lista().value(QStringLiteral("NOME_FUNDO")).toStringOrEmpty(), QStringLiteral("FUNDO D'OURO RENDA FIXA"));
    EXPECT_EQ(t->lista().value(QStringLiteral("NOME_FINAN")).toStringOrEmpty(), QStringLiteral("BANCO DO ESTADO"));

    clica(t->botao(QStringLiteral("BtnIncMov")));
    EXPECT_EQ(t->paginasMov()->currentIndex(), 1);
    // Dates are typed as day, month and year without separators: 05032024 is 5 March 2024 and is
    // stored as 2024-03-05.
    digita(ed("dbDATAMOV"), QStringLiteral("05032024"));
    digita(ed("dbNUMAUTORIZACAO"), QStringLiteral("00000/2024")); // accepted as an authorisation
    // The same text is refused as an investment number. The two checks differ on purpose: the
    // authorisation check lets the all-zero sequence pass, so they cannot be merged into one.
    Q_EMIT ed("dbNUMAUTORIZACAO")->editingFinished();
    // The combo position counts from zero while the stored operation starts at one, so index 1
    // must arrive in TIPOOPERACAO as 2.
    escolhe(cb("cbTipoOperacao"), 1);
    digita(ed("edQtdQuotas"), QStringLiteral("10"));
    digita(ed("edVlrQuota"), QStringLiteral("2,5"));
    digita(ed("dbVALORTOTAL"), QStringLiteral("25"));
    ASSERT_TRUE(t->confirmarMov()) << rec.textos().join(QLatin1Char('|')).toStdString();
    // This is still the single message from saving the investment: a movement that is accepted is
    // stored without one.
    EXPECT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(t->paginasMov()->currentIndex(), 0);
    EXPECT_EQ(t->movimentos().recordCount(), 1);

    // One string gathers the whole movement, so a single comparison covers all its columns. The
    // IIFs check the internal keys: the movement's FK against the investment's PK, and the
    // investment's fund FK against the supplier's PK. TRIM drops the blanks with which the shorter
    // literal may be padded.
    const QString mov
        = valor(QStringLiteral(
                    "SELECT M.CODIGOINVEST || '|' || M.TIPOOPERACAO || '|' || M.NUMAUTORIZACAO || '|' || M.DATAMOV || '|' || M.QTDEQUOTAS || '|' "
                    "|| M.VALORQUOTAS || '|' || TRIM(IIF(M.FK_ZOVEV_INVEST = I.PK_ZOVEV_INVEST, 'FK', 'sem FK')) || '|' "
                    "|| TRIM(IIF(I.FK_CODIF_FUNDO = F.PK_DESFOR, 'FK', 'sem FK')) "
                    "FROM ZOVEV_INVEST_MOV M JOIN ZOVEV_INVEST I ON I.CODIGO = M.CODIGOINVEST JOIN DESFOR F ON F.CODIF = 501"))
              .toString();
    // Operation 2 is combo index 1, and the quotas 10 and 2,5 are kept as text with a comma and
    // ten decimals, whatever was typed.
    const QString esperado
        = QString::number(codigo) + QStringLiteral("|2|00000/2024|2024-03-05|10,0000000000|2,5000000000|FK|FK");
    EXPECT_EQ(mov.toStdString(), esperado.toStdString());

    // the second movement begins at its date too, and its required fields are named by their labels
    clica(t->botao(QStringLiteral("BtnIncMov")));
    EXPECT_EQ(t->focusWidget(), ed("dbDATAMOV"));
    rec.limpa();
    // Nothing has been filled in, so the date is the first field reported and gets the focus. Once
    // the date is typed, the next attempt stops at the authorisation, which shows that the checks
    // run in order and end at the first failure.
    EXPECT_FALSE(t->confirmarMov());
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Data Documento Obrigatório!"));
    EXPECT_EQ(t->focusWidget(), ed("dbDATAMOV"));
    digita(ed("dbDATAMOV"), QStringLiteral("06032024"));
    rec.limpa();
    EXPECT_FALSE(t->confirmarMov());
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Número da Autorização Obrigatório!"));
    // The dataset counts the stored movement and the one still being inserted, while the table
    // holds just the first. A refused confirmation must neither post nor cancel the row in edit.
    EXPECT_EQ(t->movimentos().recordCount(), 2) << "the movement being typed stays";
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_INVEST_MOV")), 1);
}

// Confirmar's tests in the screen's order, each with its words, none saving.
TEST_F(InvestimentoTest, TestesDoConfirmarNaOrdem)
{
    // Each case spoils one field and leaves the others valid, so exactly one message is due and it
    // must name that field. The number "00000/2024" has the right shape but a zero sequence, which
    // for an investment is invalid.
    struct Caso
    {
        const char* numero;
        const char* mes;
        const char* tipo;
        const char* fundo;
        const char* finan;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"00001/2024", "", "3", "501", "502", "Campo Mês Obrigatório!"},
        {"", "03", "3", "501", "502", "Campo Numero do Investimento Obrigatório!"},
        {"00000/2024", "03", "3", "501", "502", "Campo Numero do Investimento Inválido!"},
        {"00001/2024", "03", "", "501", "502", "Campo Tipo de Investimento Obrigatório!"},
        {"00001/2024", "03", "3", "", "502", "Campo CNPJ Fundo Obrigatório!"},
        {"00001/2024", "03", "3", "501", "", "Campo CNPJ Instit. Financeira Obrigatório!"},
        // a type the court's list lacks, a fund only the other partition has: each left with its
        // lookup cancelled, then refused naming the field
        {"00001/2024", "03", "77", "501", "502", "Campo Tipo Invest.: código 77 não cadastrado!"},
        {"00001/2024", "03", "3", "503", "502", "Campo Fundo Invest.: código 503 não cadastrado!"},
    };
    // Supplier 503 does exist in DESFOR and has the same CODTIP as the valid ones, but it belongs
    // to partition 5. It must be reported as not registered, so the lookup has to respect the
    // session's partition.
    exec(QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, CODTIP) VALUES (5, 503, 'FUNDO DA OUTRA PARTICAO', '01')"));
    abre();
    // One form serves all the cases. Each round opens an insert and abandons it with Fechar, so
    // values typed for one case do not reach the next.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        clica(t->btnIncluir());
        MensagemRecorder rec;
        preencheInvestimento(c.numero, c.mes, c.tipo, c.fundo, c.finan);
        rec.limpa(); // the number's own check on leaving the field is not what is tested here
        clica(t->btnConfirma());
        // Exactly one message means that Confirmar stops at its first failed test instead of
        // listing them all.
        ASSERT_EQ(rec.quantidade(), 1);
        EXPECT_EQ(rec.ultima().texto, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(rec.ultima().titulo, QStringLiteral("Atenção"));
        // During an insert this button gives up the new row; the screen remains usable, and the
        // next round starts again with Incluir.
        clica(t->btnFechar());
    }
    // The one row left is investment 900 from SetUp, so none of the refusals stored anything.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_INVEST")), 1);
}

// An investment is deleted only when no movement and no document points to it.
TEST_F(InvestimentoTest, ExclusaoRecusadaEnquantoHaMovimentoOuDocumento)
{
    // Investment 40 gets one document and one movement, written straight to the tables. Both
    // obstacles exist at the start, so the order in which the deletion checks them can be seen in
    // the messages.
    exec(QStringLiteral("INSERT INTO ZOVEV_INVEST (DB, CODIGO, ENTIDADE, MES, NUM_INVEST, TIPO, CODIF_FUNDO, CODIF_FINAN) "
                        "VALUES (4, 40, 3, '02', '00040/2024', '3', 501, 502)"));
    exec(QStringLiteral("INSERT INTO ZOVEV_INVEST_DOC (DB, CODIGO, CODIGOINVEST, TIPODOC, DATADOC, NUMDOC, NOMEARQ) "
                        "VALUES (4, 41, 40, 1, DATE '2024-02-01', '1', 'INVDOC_202402_00001.PDF')"));
    exec(QStringLiteral("INSERT INTO ZOVEV_INVEST_MOV (DB, CODIGO, CODIGOINVEST, TIPOOPERACAO, DATAMOV, NUMAUTORIZACAO) "
                        "VALUES (4, 42, 40, 1, DATE '2024-02-01', '00001/2024')"));
    abre();
    ASSERT_EQ(t->lista().recordCount(), 1);
    // The click is needed first: it moves to the investment and narrows movements and documents to
    // its code, on which the detail buttons below then act.
    t->selecionaLinha(0);
    EXPECT_TRUE(t->paginaVisivel(TFrmRppsInvestimento::PgMovimentacao));
    EXPECT_EQ(t->movimentos().recordCount(), 1);
    EXPECT_EQ(t->documentos().recordCount(), 1);

    MensagemRecorder rec;
    clica(t->btnExcluir());
    // The refusal comes instead of the question, not after it: one message, and no answer had been
    // prepared. With both kinds of detail present, the movements are reported first.
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Exclua antes as movimentações envolvidas para excluir o principal!"));

    rec.limpa();
    // The answer is prepared before the click, because the question is asked and answered while
    // the click is being handled.
    rec.responde(MsgResultado::Sim);
    clica(t->botao(QStringLiteral("BtnExcMov")));
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Deseja realmente Excluir o Registro de Movimento ?"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_INVEST_MOV")), 0);

    rec.limpa();
    clica(t->btnExcluir());
    ASSERT_EQ(rec.quantidade(), 1);
    // With the movement gone the document alone still blocks the deletion, so the two checks are
    // independent.
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Exclua antes os documentos envolvidos para excluir o principal!"));

    rec.limpa();
    rec.responde(MsgResultado::Sim);
    clica(t->botao(QStringLiteral("BtnExcDoc")));
    // Two questions follow one another without clearing the recorder: the document's and then the
    // investment's. That is why two messages are expected below, the last being the investment's.
    rec.responde(MsgResultado::Sim);
    clica(t->btnExcluir());
    ASSERT_EQ(rec.quantidade(), 2) << rec.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Deseja realmente Excluir o Registro?"));
    // The default button is No, so pressing Enter by habit keeps the record.
    EXPECT_EQ(rec.ultima().botaoPadrao, MsgResultado::Nao);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_INVEST WHERE CODIGO = 40")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_INVEST_DOC")), 0);
    // The list must be refreshed after the deletion. Investment 900 still exists but belongs to
    // entity 12 and is not listed here.
    EXPECT_EQ(t->lista().recordCount(), 0);
}

// The search compares the typed value (a quote in it filters normally); "Limpar" shows every
// entity's investments while the entity list keeps its choice.
TEST_F(InvestimentoTest, PesquisaELimpar)
{
    // Here 503 is in the session's own partition. The two investments differ in both fund and
    // type, so each search below can single out one of them.
    exec(QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, CODTIP) VALUES (4, 503, 'CAIXA RF', '01')"));
    exec(QStringLiteral("INSERT INTO ZOVEV_INVEST (DB, CODIGO, ENTIDADE, MES, NUM_INVEST, TIPO, CODIF_FUNDO, CODIF_FINAN) "
                        "VALUES (4, 40, 3, '02', '00040/2024', '3', 501, 502)"));
    exec(QStringLiteral("INSERT INTO ZOVEV_INVEST (DB, CODIGO, ENTIDADE, MES, NUM_INVEST, TIPO, CODIF_FUNDO, CODIF_FINAN) "
                        "VALUES (4, 41, 3, '02', '00041/2024', '7', 503, 502)"));
    abre();
    ASSERT_EQ(t->lista().recordCount(), 2);
    // The column is chosen by its position in the grid, so moving or inserting list columns
    // changes the numbers used here.
    t->pesquisaColuna(4); // "Nome Fundo"
    // The lower-case fragment has to find FUNDO D'OURO RENDA FIXA, so the name search ignores case
    // and matches inside the text. The apostrophe must reach the filter as data and not end its
    // literal.
    digita(t->findChild<QLineEdit*>(QStringLiteral("edPesquisa")), QStringLiteral("d'ouro"));
    t->filtrar();
    ASSERT_EQ(t->lista().recordCount(), 1);
    EXPECT_EQ(t->lista().value(QStringLiteral("CODIGO")).toInt64(), 40);

    // A new search replaces the former one: investment 41 does not have the fund searched before,
    // so if both conditions stayed in force the list would be empty.
    t->pesquisaColuna(2); // "Tipo", an integer column
    digita(t->findChild<QLineEdit*>(QStringLiteral("edPesquisa")), QStringLiteral("7"));
    t->filtrar();
    ASSERT_EQ(t->lista().recordCount(), 1);
    EXPECT_EQ(t->lista().value(QStringLiteral("CODIGO")).toInt64(), 41);

    t->limpar();
    // The three rows are 40 and 41 of entity 3 and 900 of entity 12. After Limpar the list is
    // wider than the entity shown at the top, yet entidade() still answers 3, so code that needs
    // the investment's own entity must not infer it from the combo.
    EXPECT_EQ(t->lista().recordCount(), 3);
    EXPECT_EQ(t->cbEntidade()->currentIndex(), 0);
    EXPECT_EQ(t->entidade(), 3);
}

// A quota typed under a comma or a point locale is stored the same way; an empty one is
// accepted, a text that is no number is refused with nothing stored.
TEST_F(InvestimentoTest, QuotaGuardadaNumaSoFormaQualquerQueSejaOLocal)
{
    exec(QStringLiteral("INSERT INTO ZOVEV_INVEST (DB, CODIGO, ENTIDADE, MES, NUM_INVEST, TIPO, CODIF_FUNDO, CODIF_FINAN) "
                        "VALUES (4, 40, 3, '02', '00040/2024', '3', 501, 502)"));
    struct Caso
    {
        QLocale local;
        const char* qtd;
        const char* valor;
        const char* autorizacao;
    };
    // Both cases type the same two numbers, 1234.5 and 3.2821543219, in the notation of their
    // locale. The authorisation number tells the two stored rows apart.
    const Caso casos[] = {{QLocale(QLocale::Portuguese, QLocale::Brazil), "1.234,5", "3,2821543219", "00001/2024"},
                          {QLocale(QLocale::English, QLocale::UnitedStates), "1,234.5", "3.2821543219", "00002/2024"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.autorizacao);
        QLocale::setDefault(c.local);
        abre();
        t->selecionaLinha(0);
        MensagemRecorder rec;
        t->incluirMov();
        digita(ed("dbDATAMOV"), QStringLiteral("01022024"));
        digita(ed("dbNUMAUTORIZACAO"), QLatin1String(c.autorizacao));
        escolhe(cb("cbTipoOperacao"), 0);
        digita(ed("edQtdQuotas"), QLatin1String(c.qtd));
        Q_EMIT ed("edQtdQuotas")->editingFinished();
        // Leaving the field rewrites the text in the stored form, with a comma, ten decimals and
        // no grouping, under either locale. The confirmation must then read this form correctly
        // even under the English locale, where a comma would otherwise separate thousands.
        EXPECT_EQ(ed("edQtdQuotas")->text(), QStringLiteral("1234,5000000000"));
        // The unit value is deliberately not left with editingFinished: confirmarMov must itself
        // turn the raw text into the stored form, since a user can confirm with the cursor still
        // in the field.
        digita(ed("edVlrQuota"), QLatin1String(c.valor));
        ASSERT_TRUE(t->confirmarMov()) << rec.textos().join(QLatin1Char('|')).toStdString();
        // The form is released before the next round changes the locale and builds another, so two
        // forms never share the same CadeiasTDM.
        t.reset();
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(DISTINCT QTDEQUOTAS || '|' || VALORQUOTAS) FROM ZOVEV_INVEST_MOV")), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT FIRST 1 QTDEQUOTAS || '|' || VALORQUOTAS FROM ZOVEV_INVEST_MOV")).toString(),
              QStringLiteral("1234,5000000000|3,2821543219"));
    // the listing reads both alike: 1234.5 x 3.2821543219 = 4051.8195...
    {
        TDmInvestimentos dm(conn.get());
        dm.abre(QString(), QString(), QString(), QString());
        QStringList totais;
        for (dm.cdsInvestimentos().first(); !dm.cdsInvestimentos().eof(); dm.cdsInvestimentos().next())
            totais << dm.cdsInvestimentos().value(QStringLiteral("NUMAUTORIZACAO")).toString() + QLatin1Char('=')
                          + dm.cdsInvestimentos().value(QStringLiteral("TOTALQUOTAS")).toString();
        // The total is rounded to two decimals, 4051.8195... becoming 4051.82. Equal totals show
        // that the report's data module reads the stored quota texts the same way, whichever
        // locale they were typed under.
        EXPECT_EQ(totais, (QStringList{QStringLiteral("00001/2024=4051.82"), QStringLiteral("00002/2024=4051.82")}));
    }

    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    abre();
    t->selecionaLinha(0);
    t->incluirMov();
    digita(ed("dbDATAMOV"), QStringLiteral("02022024"));
    digita(ed("dbNUMAUTORIZACAO"), QStringLiteral("00003/2024"));
    escolhe(cb("cbTipoOperacao"), 0);
    {
        MensagemRecorder rec;
        // The field is not left, so the refusal comes from the confirmation itself, quoting the
        // text as typed. The two rows counted afterwards are those stored by the loop.
        digita(ed("edQtdQuotas"), QStringLiteral("12x"));
        EXPECT_FALSE(t->confirmarMov());
        ASSERT_EQ(rec.quantidade(), 1);
        EXPECT_EQ(rec.ultima().texto, QStringLiteral("'12x' não é um valor numérico válido."));
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_INVEST_MOV")), 2);
    }
    {
        MensagemRecorder rec;
        // The movement refused above is still in edit and is corrected in place. An empty quota is
        // stored as NULL, not as zero, so "not informed" stays distinct from a quantity of 0.
        digita(ed("edQtdQuotas"), QString());
        ASSERT_TRUE(t->confirmarMov()) << rec.textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(conta(QStringLiteral(
                      "SELECT COUNT(*) FROM ZOVEV_INVEST_MOV WHERE NUMAUTORIZACAO = '00003/2024' AND QTDEQUOTAS IS NULL")),
                  1);
    }
}

// A document's court name from its date and number; one that would not fit is refused when the
// file is chosen. The types are those of the court's table, three digits first.
TEST_F(InvestimentoTest, DocumentoTiposENomeDoArquivo)
{
    exec(QStringLiteral("INSERT INTO ZOVEV_INVEST (DB, CODIGO, ENTIDADE, MES, NUM_INVEST, TIPO, CODIF_FUNDO, CODIF_FINAN) "
                        "VALUES (4, 40, 3, '02', '00040/2024', '3', 501, 502)"));
    abre();
    QComboBox* tipos = cb("cbTipoDoc");
    // The entries come from the court's table in the test folder. Codes are shown with three
    // digits, so 2 reads "002 - ...".
    ASSERT_EQ(tipos->count(), 3);
    EXPECT_EQ(tipos->itemText(1), QStringLiteral("002 - Regulamento do Fundo"));
    t->selecionaLinha(0);
    // The same new document stays in edit through all the cases; each round just overwrites its
    // date and number.
    t->incluirDoc();
    struct Caso
    {
        const char* data;
        const char* numero;
        const char* nome; // empty: refused
    };
    // The name is INVDOC_, year and month, an underscore and the number in five digits: 5 March
    // 2024 with 12 gives 202403 and 00012. A missing number becomes 00000 and a missing date
    // 000000. Six digits make the name too long, so an empty name comes back.
    const Caso casos[] = {{"05032024", "12", "INVDOC_202403_00012.PDF"},
                          {"05032024", "", "INVDOC_202403_00000.PDF"},
                          {"", "7", "INVDOC_000000_00007.PDF"},
                          {"05032024", "123456", ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        digita(ed("dbDATADOC"), QLatin1String(c.data));
        digita(ed("dbNUMDOC"), QLatin1String(c.numero));
        MensagemRecorder rec;
        EXPECT_EQ(t->nomeDocumento(), QLatin1String(c.nome));
        // A name that fits is built silently; the one that does not produces a single message
        // besides the empty result.
        EXPECT_EQ(rec.quantidade(), *c.nome ? 0 : 1);
    }
    escolhe(tipos, 1);
    // The choice reaches the dataset at once, without waiting for Confirmar, and what is kept is
    // the code of the entry, 2.
    EXPECT_EQ(t->documentos().value(QStringLiteral("TIPODOC")).toInt64(), 2);
    // The last case left the number 123456 in the field, so a valid one is typed before saving.
    // The date is still 05032024 from that case, which is why the query looks for 2024-03-05.
    digita(ed("dbNUMDOC"), QStringLiteral("12"));
    MensagemRecorder rec;
    ASSERT_TRUE(t->confirmarDoc()) << rec.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_INVEST_DOC WHERE CODIGOINVEST = 40 AND TIPODOC = 2 AND NUMDOC = '12' "
                                   "AND DATADOC = '2024-03-05'")),
              1);
}

// The older one-table screens: an investment of the initial load ("99") saves and is kept while a
// movement points to it; a movement keeps the authorisation and quota rules of 18.01.
TEST_F(InvestimentoTest, TelasDoModeloAntigo)
{
    // The older screens share one form class, TFrmRPPSDocumento. A description found by class name
    // tells it what to show and which dataset of the CadeiasTDM to edit, and controle() finds a
    // field by its column name instead of an object name.
    const TelaDocumento& telaInv = *TelaDocumentoPorClasse(QStringLiteral("TFrmRPPSInvest"));
    auto inv = std::make_unique<TFrmRPPSDocumento>(telaInv, cadeias->cds(telaInv.cds), *conn);
    inv->pastaTribunal = [] { return ORVEK_FONTE("/src/entry/pension/ui/testdata/aplic"); };
    inv->show();
    MensagemRecorder rec;
    clica(inv->btnIncluir());
    digita(inv->edEntidade(), QStringLiteral("3"));
    auto* mes = qobject_cast<QComboBox*>(inv->controle(QStringLiteral("MES")));
    escolhe(mes, mes->findText(QStringLiteral("99")));
    auto* numero = qobject_cast<QLineEdit*>(inv->controle(QStringLiteral("NUM_INVEST")));
    // The investment number rule is the same as in 18.01, but here it is seen on leaving the
    // field: the zero sequence gives its message before any confirmation.
    digita(numero, QStringLiteral("00000/2024"));
    Q_EMIT numero->editingFinished();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Numero do Investimento Inválido!"));
    digita(numero, QStringLiteral("00077/2024"));
    for (const auto& [c, v] : {std::pair{"TIPO", "7"}, std::pair{"CODIF_FUNDO", "501"}, std::pair{"CODIF_FINAN", "502"}}) {
        auto* ed = qobject_cast<QLineEdit*>(inv->controle(QLatin1String(c)));
        digita(ed, QLatin1String(v));
        Q_EMIT ed->editingFinished();
    }
    EXPECT_EQ(inv->rotuloPesquisa(QStringLiteral("TIPO")), QStringLiteral("Poupança"));
    auto* taxa = qobject_cast<QComboBox*>(inv->controle(QStringLiteral("POSSUITAXAINGRESSO")));
    // The combo position again counts from zero, so index 1 is stored as '2', which the query
    // below looks for.
    escolhe(taxa, 1);
    rec.limpa();
    ASSERT_TRUE(inv->confirmar()) << rec.textos().join(QLatin1Char('|')).toStdString();
    // This screen saves without a message, unlike 18.01, which announces the save.
    EXPECT_TRUE(rec.vazio());
    const qint64 codigo = conta(
        QStringLiteral("SELECT CODIGO FROM ZOVEV_INVEST WHERE ENTIDADE = 3 AND MES = '99' AND NUM_INVEST = '00077/2024' "
                       "AND TIPO = '7' AND POSSUITAXAINGRESSO = '2'"));
    ASSERT_GT(codigo, 0);
    inv.reset();

    const TelaDocumento& telaMov = *TelaDocumentoPorClasse(QStringLiteral("TFrmRPPSInvestMov"));
    auto mov = std::make_unique<TFrmRPPSDocumento>(telaMov, cadeias->cds(telaMov.cds), *conn);
    mov->show();
    clica(mov->btnIncluir());
    auto* codInv = qobject_cast<QLineEdit*>(mov->controle(QStringLiteral("CODIGOINVEST")));
    digita(codInv, QString::number(codigo));
    Q_EMIT codInv->editingFinished();
    digita(qobject_cast<QLineEdit*>(mov->controle(QStringLiteral("DATAMOV"))), QStringLiteral("10012024"));
    auto* aut = qobject_cast<QLineEdit*>(mov->controle(QStringLiteral("NUMAUTORIZACAO")));
    digita(aut, QStringLiteral("00000/2024"));
    Q_EMIT aut->editingFinished();
    auto* qtd = qobject_cast<QLineEdit*>(mov->controle(QStringLiteral("QTDEQUOTAS")));
    // Set just before the quota is typed and left, so the comma in "7,25" is a decimal separator;
    // it is stored as 7,2500000000.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    digita(qtd, QStringLiteral("7,25"));
    Q_EMIT qtd->editingFinished();
    rec.limpa();
    // without the operation the table's required column refuses the row
    EXPECT_FALSE(mov->confirmar());
    EXPECT_FALSE(rec.vazio());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_INVEST_MOV")), 0);
    // The refused movement is still in edit, so adding the operation is enough for the second
    // attempt to succeed. Index 2 is stored as 3.
    escolhe(qobject_cast<QComboBox*>(mov->controle(QStringLiteral("TIPOOPERACAO"))), 2);
    rec.limpa();
    ASSERT_TRUE(mov->confirmar()) << rec.textos().join(QLatin1Char('|')).toStdString();
    const QString esperado = QString::number(codigo) + QStringLiteral("|3|00000/2024|7,2500000000");
    EXPECT_EQ(valor(QStringLiteral("SELECT CODIGOINVEST || '|' || TIPOOPERACAO || '|' || NUMAUTORIZACAO || '|' || QTDEQUOTAS "
                                   "FROM ZOVEV_INVEST_MOV"))
                  .toString(),
              esperado);
    mov.reset();

    inv = std::make_unique<TFrmRPPSDocumento>(telaInv, cadeias->cds(telaInv.cds), *conn);
    inv->show();
    // The deletion acts on the current row, so the dataset is moved to the investment first.
    ASSERT_TRUE(inv->dataSet()->locate(QStringLiteral("CODIGO"), fb::Value(codigo)));
    rec.limpa();
    // Yes is prepared although no question is expected: if the screen asked before checking for
    // movements, the deletion would go ahead and the final count would fail.
    rec.responde(MsgResultado::Sim);
    clica(inv->btnExcluir());
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Exclua antes as movimentações envolvidas para excluir o principal!"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_INVEST WHERE CODIGO = ?"), {fb::Value(codigo)}), 1);
}

// 19.01: the bond's number padded on leaving it, an empty interest rate written as zero, the
// court's type kept by code with its description, the checks' own words, and a bond that
// movements point to kept.
TEST_F(InvestimentoTest, TituloPublico)
{
    const TelaDocumento& tela = *TelaDocumentoPorClasse(QStringLiteral("TFrmRPPSTitulo"));
    auto f = std::make_unique<TFrmRPPSDocumento>(tela, cadeias->cds(tela.cds), *conn);
    f->pastaTribunal = [] { return ORVEK_FONTE("/src/entry/pension/ui/testdata/aplic"); };
    f->show();
    auto* tipos = qobject_cast<QComboBox*>(f->controle(QStringLiteral("TIPOTITULO")));
    ASSERT_EQ(tipos->count(), 2);
    EXPECT_EQ(tipos->itemText(1), QStringLiteral("NTN-B - Nota do Tesouro Nacional Série B"));

    MensagemRecorder rec;
    clica(f->btnIncluir());
    // Types a value, leaves the field and returns the control, so a caller can also check how the
    // leave handler rewrote the text.
    auto edita = [&](const char* c, const char* v) {
        auto* ed = qobject_cast<QLineEdit*>(f->controle(QLatin1String(c)));
        digita(ed, QString::fromUtf8(v));
        Q_EMIT ed->editingFinished();
        return ed;
    };
    digita(f->edEntidade(), QStringLiteral("3"));
    auto* mes = qobject_cast<QComboBox*>(f->controle(QStringLiteral("MES")));
    escolhe(mes, mes->findText(QStringLiteral("03")));
    edita("ANO", "2025");
    // Each side of the slash is padded with zeros on its own, to five and four digits. The year is
    // not completed to a century: 24 becomes 0024, not 2024.
    EXPECT_EQ(edita("NUMTITULO", "123/24")->text(), QStringLiteral("00123/0024"));
    escolhe(tipos, 1);
    edita("DATAEMISSAO", "01012024");
    edita("DATAVCTO", "15052035");
    edita("DATANEG", "10032025");
    edita("CODIF", "501");
    EXPECT_EQ(f->rotuloPesquisa(QStringLiteral("CODIF")), QStringLiteral("FUNDO D'OURO RENDA FIXA"));
    edita("QTDCOMPRA", "10");
    edita("PRECO_COMPRA", "4000");
    edita("PRECO_REFERENCIA", "4010");
    edita("PRECO_ATUAL", "4020");
    EXPECT_EQ(edita("TAXAJURO", "")->text(), QStringLiteral("0,00"));
    edita("TAXAJUROOPE", "6");
    ASSERT_TRUE(rec.vazio()) << rec.textos().join(QLatin1Char('|')).toStdString();
    // The operation is the one required field left out, so it is the one named. After choosing
    // index 4, the second confirmation stores operation 5.
    EXPECT_FALSE(f->confirmar());
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Tipo da Operação Obrigatório!"));
    escolhe(qobject_cast<QComboBox*>(f->controle(QStringLiteral("TIPOOPE"))), 4);
    rec.limpa();
    ASSERT_TRUE(f->confirmar()) << rec.textos().join(QLatin1Char('|')).toStdString();
    // The bond keeps both the court's code and a copy of its description. Combo index 1 is stored
    // as 4, so the code comes from the list entry and not from its position. The empty interest
    // rate shows as 0,00 and is stored as zero with four decimals.
    EXPECT_EQ(valor(QStringLiteral(
                        "SELECT NUMTITULO || '|' || TIPOTITULO || '|' || TIPOTITULONOME || '|' || TAXAJURO || '|' || TIPOOPE "
                        "FROM ZOVEV_RPPS_TITULO WHERE ENTIDADE = 3"))
                  .toString(),
              QStringLiteral("00123/0024|4|NTN-B - Nota do Tesouro Nacional Série B|0.0000|5"));
    EXPECT_EQ(tipos->currentIndex(), 1); // the stored code shows its item again
    const fb::Value codigo = valor(QStringLiteral("SELECT CODIGO FROM ZOVEV_RPPS_TITULO WHERE ENTIDADE = 3"));

    exec(QStringLiteral("INSERT INTO ZOVEV_RPPS_TITULO_MOV (DB, CODIGOTITULO, ANO, MES, TIPOOPE, DATAOPE, NUMAUT) "
                        "VALUES (4, ?, '2025', '03', 1, DATE '2025-03-31', '00001/2025')"),
         {codigo});
    // The movement was written directly to the table, so the screen's data knows nothing of it;
    // the deletion has to look in the database to find it.
    ASSERT_TRUE(f->dataSet()->locate(QStringLiteral("CODIGO"), codigo));
    rec.limpa();
    rec.responde(MsgResultado::Sim);
    clica(f->btnExcluir());
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Exclua antes as movimentações envolvidas para excluir o principal!"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_TITULO")), 1);
}

// 19.02 to 19.04: the court's document types 120 to 122 only, each screen's court file name,
// the bond label, and a bond code no row has: the movement opens the lookup, the others only
// empty the label.
TEST_F(InvestimentoTest, CustodianteDocumentoEMovimentoDoTitulo)
{
    // The label beside a bond code joins NUMTITULO and TIPOTITULONOME, so this row should read
    // "00042/2025 - NTN-B".
    exec(QStringLiteral("INSERT INTO ZOVEV_RPPS_TITULO (DB, CODIGO, ENTIDADE, ANO, MES, NUMTITULO, TIPOTITULO, TIPOTITULONOME) "
                        "VALUES (4, 70, 3, '2025', '03', '00042/2025', 4, 'NTN-B')"));
    // Opens a screen by class name with the bonds' court data and leaves it already inserting, so
    // the callers can type at once. The folder is again set before show().
    auto abreTela = [&](const char* classe) {
        const TelaDocumento& tela = *TelaDocumentoPorClasse(QLatin1String(classe));
        auto f = std::make_unique<TFrmRPPSDocumento>(tela, cadeias->cds(tela.cds), *conn);
        f->pastaTribunal = [] { return ORVEK_FONTE("/src/entry/pension/ui/testdata/aplic_titulos"); };
        f->show();
        clica(f->btnIncluir());
        return f;
    };
    auto edita = [&](TFrmRPPSDocumento& f, const char* c, const char* v) {
        auto* ed = qobject_cast<QLineEdit*>(f.controle(QLatin1String(c)));
        digita(ed, QString::fromUtf8(v));
        Q_EMIT ed->editingFinished();
        return ed;
    };
    auto mes = [&](TFrmRPPSDocumento& f, const char* m) {
        auto* cb = qobject_cast<QComboBox*>(f.controle(QStringLiteral("MES")));
        escolhe(cb, cb->findText(QLatin1String(m)));
    };

    auto doc = abreTela("TFrmRPPSTitulo_Doc");
    auto* tipos = qobject_cast<QComboBox*>(doc->controle(QStringLiteral("TIPODOC")));
    ASSERT_EQ(tipos->count(), 3);
    // The description is cut at 60 characters, which here falls just after a space. The trailing
    // blank belongs to the expected text and must not be trimmed.
    EXPECT_EQ(tipos->itemText(0),
              QStringLiteral("Nota de Negociação dos Títulos Públicos Federais adquiridos ") /* 60 characters */);
    EXPECT_EQ(tipos->itemText(1), QStringLiteral("Extrato de Custódia"));
    mes(*doc, "03");
    edita(*doc, "ANO", "2025");
    edita(*doc, "NUMDOC", "42");
    // This name takes its period from the year and month fields, not from a date: 2025, 03 and 42
    // give 202503 and 00042. The custodian's screen follows the same pattern with its own prefix.
    EXPECT_EQ(doc->nomeDocumento(), QStringLiteral("TPUBSDOC_202503_00042.PDF"));
    edita(*doc, "CODIGOTITULO", "70");
    EXPECT_EQ(doc->rotuloPesquisa(QStringLiteral("CODIGOTITULO")), QStringLiteral("00042/2025 - NTN-B"));
    edita(*doc, "CODIGOTITULO", "71");
    EXPECT_TRUE(pedidos.isEmpty());
    // The label of bond 70 was showing just before, so an unknown code must clear it; keeping it
    // would show one bond's name beside another's code.
    EXPECT_TRUE(doc->rotuloPesquisa(QStringLiteral("CODIGOTITULO")).isEmpty());
    edita(*doc, "CODIGOTITULO", "70");
    escolhe(tipos, 2);
    // The stored value is the court's type, 122, not the combo position 2.
    EXPECT_EQ(doc->dataSet()->value(QStringLiteral("TIPODOC")).toInt64(), 122);
    clica(doc->btnFechar());
    doc.reset();

    auto cus = abreTela("TFrmRPPSTitulo_Custodiante");
    mes(*cus, "03");
    edita(*cus, "ANO", "2025");
    edita(*cus, "NUMDOC", "42");
    EXPECT_EQ(cus->nomeDocumento(), QStringLiteral("TPUBSCUST_202503_00042.PDF"));
    edita(*cus, "CODIF", "999");
    // An unknown custodian code opens no lookup either, just as with the bond code in the document
    // screen.
    EXPECT_TRUE(pedidos.isEmpty());
    edita(*cus, "CODIF", "502");
    EXPECT_EQ(cus->rotuloPesquisa(QStringLiteral("CODIF")), QStringLiteral("BANCO DO ESTADO"));
    MensagemRecorder rec;
    EXPECT_FALSE(cus->confirmar());
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Nome do Documento Obrigatório!"));
    clica(cus->btnFechar());
    cus.reset();

    auto mov = abreTela("TFrmRPPSTitulo_Mov");
    EXPECT_EQ(edita(*mov, "NUMAUT", "123/24")->text(), QStringLiteral("00123/0024"));
    // The reply of the simulated lookup has to be in place before the field is left, since the
    // lookup opens and returns within that signal.
    resposta = QHash<QString, fb::Value>{{QStringLiteral("CODIGO"), fb::Value(70)},
                                         {QStringLiteral("NOME"), fb::Value("00042/2025 - NTN-B")}};
    edita(*mov, "CODIGOTITULO", "71");
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos.first().titulo, QStringLiteral("Pesquisar Título Público "));
    // The code picked in the lookup replaces the unknown 71 that was typed, so what stays in the
    // row belongs to an existing bond.
    EXPECT_EQ(mov->dataSet()->value(QStringLiteral("CODIGOTITULO")).toInt64(), 70);
    rec.limpa();
    mes(*mov, "03");
    edita(*mov, "ANO", "2025");
    EXPECT_FALSE(mov->confirmar());
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Nota de Negociação Obrigatório!"));
}

// 18.01 and 18.03b: "Imprimir" beside the buttons opens the investments report's selection, modally.
TEST_F(InvestimentoTest, MovimentacaoAntigaImprimeARelacao)
{
    const TelaDocumento& tela = *TelaDocumentoPorClasse(QStringLiteral("TFrmRPPSInvestMov"));
    auto mov = std::make_unique<TFrmRPPSDocumento>(tela, cadeias->cds(tela.cds), *conn);
    mov->show();
    abre();
    for (QWidget* f : {static_cast<QWidget*>(mov.get()), static_cast<QWidget*>(t.get())}) {
        SCOPED_TRACE(f->objectName().toStdString());
        auto* imprimir = f->findChild<QPushButton*>(QStringLiteral("BtnImprimir"));
        ASSERT_NE(imprimir, nullptr);
        EXPECT_EQ(imprimir->text(), QStringLiteral("Imprimir"));
        QString aberta;
        // The click does not return until the modal window closes, so the window is inspected from
        // a timer that fires inside its event loop, notes its name and title and closes it.
        // Without a modal window the text stays empty and the comparison fails instead of hanging.
        QTimer::singleShot(0, [&] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                aberta = w->objectName() + QLatin1Char('|') + w->windowTitle();
                w->close();
            }
        });
        clica(imprimir);
        EXPECT_EQ(aberta, QStringLiteral("TFrmSelInvestimentos|Relação de Investimentos"));
    }
    // the other screens of the table have no such button
    const TelaDocumento& telaInv = *TelaDocumentoPorClasse(QStringLiteral("TFrmRPPSInvest"));
    TFrmRPPSDocumento inv(telaInv, cadeias->cds(telaInv.cds), *conn);
    EXPECT_EQ(inv.findChild<QPushButton*>(QStringLiteral("BtnImprimir")), nullptr);
}

// 19.01 on show: the type names kept with the bonds follow the court's list (every bond of a
// listed code in the session's partition; another partition's bond is left as it is); a code
// the list lacks keeps its name. Leaving
// the year with an entity no row has opens the entity lookup, as leaving the entity does.
TEST_F(InvestimentoTest, TituloNomesDosTiposAoMostrarEEntidadeNaSaidaDoAno)
{
    // The four bonds cover the cases of the renaming: 71 has a listed code and an outdated name,
    // 72 is in partition 5, 73 already has the current name, and 74 has a code the court's list
    // lacks.
    exec(QStringLiteral("INSERT INTO ZOVEV_RPPS_TITULO (DB, CODIGO, ENTIDADE, ANO, MES, NUMTITULO, TIPOTITULO, TIPOTITULONOME) "
                        "VALUES (4, 71, 3, '2025', '03', '00001/2025', 4, 'NTN-B (nome antigo)')"));
    exec(QStringLiteral("INSERT INTO ZOVEV_RPPS_TITULO (DB, CODIGO, ENTIDADE, ANO, MES, NUMTITULO, TIPOTITULO, TIPOTITULONOME) "
                        "VALUES (5, 72, 3, '2025', '03', '00002/2025', 4, NULL)"));
    exec(QStringLiteral("INSERT INTO ZOVEV_RPPS_TITULO (DB, CODIGO, ENTIDADE, ANO, MES, NUMTITULO, TIPOTITULO, TIPOTITULONOME) "
                        "VALUES (4, 73, 3, '2025', '03', '00003/2025', 1, 'LTN - Letra do Tesouro Nacional')"));
    exec(QStringLiteral("INSERT INTO ZOVEV_RPPS_TITULO (DB, CODIGO, ENTIDADE, ANO, MES, NUMTITULO, TIPOTITULO, TIPOTITULONOME) "
                        "VALUES (4, 74, 3, '2025', '03', '00004/2025', 9, 'TIPO QUE O TRIBUNAL RETIROU')"));
    const TelaDocumento& tela = *TelaDocumentoPorClasse(QStringLiteral("TFrmRPPSTitulo"));
    auto f = std::make_unique<TFrmRPPSDocumento>(tela, cadeias->cds(tela.cds), *conn);
    f->pastaTribunal = [] { return ORVEK_FONTE("/src/entry/pension/ui/testdata/aplic"); };
    f->show();
    QStringList nomes;
    TFDQuery q(conn.get());
    q.setSQL(QStringLiteral("SELECT CODIGO, TIPOTITULONOME FROM ZOVEV_RPPS_TITULO ORDER BY CODIGO"));
    // The query must cross partitions; limited to the session's own, it could not show that bond
    // 72 was left alone. Its NULL name reads as an empty string, hence "72=".
    q.setTodasParticoes(EntreParticoes::CodigoUnico);
    for (q.open(); !q.eof(); q.next())
        nomes << q.value(QStringLiteral("CODIGO")).toStringOrEmpty() + QLatin1Char('=')
                     + q.value(QStringLiteral("TIPOTITULONOME")).toStringOrEmpty();
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("71=NTN-B - Nota do Tesouro Nacional Série B"), QStringLiteral("72="),
                                  QStringLiteral("73=LTN - Letra do Tesouro Nacional"),
                                  QStringLiteral("74=TIPO QUE O TRIBUNAL RETIROU")}));
    // Renaming on show writes to the database, and the transaction for it must be finished before
    // the user starts working.
    EXPECT_FALSE(conn->inTransaction());
    // the list shows the partition's renamed rows, not the other partition's
    EXPECT_FALSE(f->dataSet()->locate(QStringLiteral("CODIGO"), fb::Value(72)));
    ASSERT_TRUE(f->dataSet()->locate(QStringLiteral("CODIGO"), fb::Value(71)));
    EXPECT_EQ(f->dataSet()->value(QStringLiteral("TIPOTITULONOME")).toStringOrEmpty(),
              QStringLiteral("NTN-B - Nota do Tesouro Nacional Série B"));

    clica(f->btnIncluir());
    digita(f->edEntidade(), QStringLiteral("3"));
    auto* ano = qobject_cast<QLineEdit*>(f->controle(QStringLiteral("ANO")));
    digita(ano, QStringLiteral("2025"));
    Q_EMIT ano->editingFinished();
    EXPECT_TRUE(pedidos.isEmpty());
    // The entity is changed but its own leave signal is not emitted, so the single request that
    // follows can come only from leaving the year.
    digita(f->edEntidade(), QStringLiteral("77"));
    Q_EMIT ano->editingFinished();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos.first().titulo, QStringLiteral("Pesquisar Entidades"));
    clica(f->btnFechar());
}

// 19.02 and 19.03 while browsing: the names beside the bond and the custodian are those of the
// current row, on show and as the row changes; a code no row has shows nothing.
TEST_F(InvestimentoTest, CustodianteEDocumentoMostramOsNomesDaLinha)
{
    // Custodian row 1 points to an existing bond and supplier, while row 2 carries codes 99 and
    // 999, which no row has. Moving from one to the other shows that the labels are filled and
    // also emptied.
    exec(QStringLiteral("INSERT INTO ZOVEV_RPPS_TITULO (DB, CODIGO, ENTIDADE, ANO, MES, NUMTITULO, TIPOTITULO, TIPOTITULONOME) "
                        "VALUES (4, 70, 3, '2025', '03', '00042/2025', 4, 'NTN-B')"));
    exec(QStringLiteral(
        "INSERT INTO ZOVEV_RPPS_TITULO_CUSTO (DB, CODIGO, CODIGOTITULO, ANO, MES, CODIF, DATAINICIO, NUMDOC, NOMEARQ) "
        "VALUES (4, 1, 70, '2025', '03', 502, DATE '2025-03-01', '1', 'TPUBSCUST_202503_00001.PDF')"));
    exec(QStringLiteral(
        "INSERT INTO ZOVEV_RPPS_TITULO_CUSTO (DB, CODIGO, CODIGOTITULO, ANO, MES, CODIF, DATAINICIO, NUMDOC, NOMEARQ) "
        "VALUES (4, 2, 99, '2025', '04', 999, DATE '2025-04-01', '2', 'TPUBSCUST_202504_00002.PDF')"));
    exec(QStringLiteral("INSERT INTO ZOVEV_RPPS_TITULO_DOC (DB, CODIGO, CODIGOTITULO, TIPODOC, DATADOC, NUMDOC, NOMEARQ, MES, ANO) "
                        "VALUES (4, 1, 70, 121, DATE '2025-03-05', '7', 'TPUBSDOC_202503_00007.PDF', '03', '2025')"));
    const TelaDocumento& telaCus = *TelaDocumentoPorClasse(QStringLiteral("TFrmRPPSTitulo_Custodiante"));
    auto cus = std::make_unique<TFrmRPPSDocumento>(telaCus, cadeias->cds(telaCus.cds), *conn);
    cus->show();
    ASSERT_TRUE(cus->dataSet()->locate(QStringLiteral("CODIGO"), fb::Value(1)));
    EXPECT_EQ(cus->rotuloPesquisa(QStringLiteral("CODIGOTITULO")), QStringLiteral("00042/2025 - NTN-B"));
    EXPECT_EQ(cus->rotuloPesquisa(QStringLiteral("CODIF")), QStringLiteral("BANCO DO ESTADO"));
    // Moving the dataset is enough to refresh both labels. While browsing, unknown codes must not
    // open a lookup, or scrolling through the list would interrupt the user; the empty request
    // list confirms it.
    ASSERT_TRUE(cus->dataSet()->locate(QStringLiteral("CODIGO"), fb::Value(2)));
    EXPECT_TRUE(cus->rotuloPesquisa(QStringLiteral("CODIGOTITULO")).isEmpty());
    EXPECT_TRUE(cus->rotuloPesquisa(QStringLiteral("CODIF")).isEmpty());
    EXPECT_TRUE(pedidos.isEmpty());
    cus.reset();

    const TelaDocumento& telaDoc = *TelaDocumentoPorClasse(QStringLiteral("TFrmRPPSTitulo_Doc"));
    TFrmRPPSDocumento doc(telaDoc, cadeias->cds(telaDoc.cds), *conn);
    doc.pastaTribunal = [] { return ORVEK_FONTE("/src/entry/pension/ui/testdata/aplic_titulos"); };
    doc.show();
    // Nothing positions the dataset here: the single document is the current row as soon as the
    // screen is shown, so its label has to be filled by the opening itself.
    EXPECT_EQ(doc.rotuloPesquisa(QStringLiteral("CODIGOTITULO")), QStringLiteral("00042/2025 - NTN-B"));
}

// Every screen of the investments and bonds reaches the manual-entry list by its class name, the
// document screens under their own menu code; the report's data module is the 24th created.
TEST(TelasInvestimentoRPPS, ListaManualEOrdemDeCriacao)
{
    // Both registrations run before the loop, which asks for a factory for each class. This test
    // needs no database, as it looks at the tables of screens and not at their data.
    RegistraTelasDocumentoRPPS();
    RegistraTelasInvestimentoRPPS();
    const QPair<const char*, const char*> telas[] = {{"18.01", "TFrmRppsInvestimento"},
                                                     {"18.02", "TFrmRPPSInvestDoc"},
                                                     {"18.03a", "TFrmRPPSInvest"},
                                                     {"18.03b", "TFrmRPPSInvestMov"},
                                                     {"18.04", "TFrmRPPSPol"},
                                                     {"18.05", "TFrmRPPSAval"},
                                                     {"18.06", "TFrmRPPSResp"},
                                                     {"18.07", "TFrmRPPSReserva"},
                                                     {"18.08", "TFrmRPPSAdm"},
                                                     {"18.09", "TFrmRPPSRentab"},
                                                     {"18.15", "TFrmRPPSInvestRentab"},
                                                     {"19.01", "TFrmRPPSTitulo"},
                                                     {"19.02", "TFrmRPPSTitulo_Custodiante"},
                                                     {"19.03", "TFrmRPPSTitulo_Doc"},
                                                     {"19.04", "TFrmRPPSTitulo_Mov"}};
    for (const auto& [codigo, classe] : telas) {
        SCOPED_TRACE(codigo);
        const AcaoListaManual a = AcaoDoCodigo(QLatin1String(codigo));
        EXPECT_EQ(a.tipo, AcaoListaManual::Tipo::Tela);
        EXPECT_EQ(a.classe, QLatin1String(classe));
        // An empty factory converts to false: this catches a class that is listed under a menu
        // code but that nothing can create.
        EXPECT_TRUE(bool(ui::FabricaTelaManual(a.classe)));
        // The menu code is compared where the class has a description in the document table; a
        // class without one is passed over.
        if (const TelaDocumento* t = TelaDocumentoPorClasse(a.classe)) {
            EXPECT_EQ(t->menu, QLatin1String(codigo));
        }
    }
    // The position is read before the data module is registered just below, so it does not depend
    // on that registration. Placing another module ahead of it in the creation order changes this
    // number.
    EXPECT_EQ(OrdemCriacao::posicao(QStringLiteral("TDmInvestimentos")), 24);
    registraTDmInvestimentos([](orvek::relatorio::TRelatorio&) {});
    EXPECT_TRUE(OrdemCriacao::instancia().registrado(QStringLiteral("TDmInvestimentos")));
}

} // namespace teste_frmrppsinvestimento
