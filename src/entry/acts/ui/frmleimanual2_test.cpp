// The laws screen: the checks of Confirmar in order, the court name of the PDF, the key the
// database assigns, deleting the selected law, the import from the accounting tables, the
// altered-law checks, the sequence reset and the portal publication.
#include "entry/acts/ui/frmleimanual2.h"
#include "support/basecadastroteste.h"

#include "app/dataset/datasetmodel.h"

#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmleimanual2 {

using namespace orvek::app;
using namespace orvek::entry;

namespace {

// A law row complete for the checks; each case empties or changes one field.
TClientDataSet* leiCompleta(QObject* dono)
{
    // The data set is owned by the QObject passed in, so it is freed with it and the caller must
    // not delete it. Five fields stay unset: DATAAPROVACAO, LEI_NUMEROALT, LEI_ANOALT,
    // LEI_TIPOALTERA and RESUMO_PUBLICACAO. The row still passes, because they are either optional
    // or asked for only when LEI_ALTERA is S or a publication is wanted.
    auto* cds = new TClientDataSet(QStringLiteral("CdsLei"), dono);
    QList<DsField> campos;
    for (const char* n :
         {"DATACADASTRO", "EMPRESA", "LEI_NUMERO", "LEI_ANO", "ESFERA", "LEI_VEICCOMUNICACAO", "NATUREZA", "DATAAPROVACAO",
          "LEI_DATAPUBLICACAO", "LEI_ALTERA", "LEI_NUMEROALT", "LEI_ANOALT", "LEI_TIPOALTERA", "RESUMO_PUBLICACAO"}) {
        // Only the name and size are given, so the columns share the default type of DsField and
        // the dates below go in as text.
        DsField f;
        f.name = QLatin1String(n);
        f.size = 255;
        campos << f;
    }
    cds->createDataSet(campos);
    // The row is left open in append and is not posted, so a case can overwrite fields straight
    // away and VerificaLei reads the pending values.
    cds->append();
    cds->setValue(QStringLiteral("DATACADASTRO"), QStringLiteral("2024-03-20"));
    cds->setValue(QStringLiteral("EMPRESA"), QStringLiteral("1"));
    cds->setValue(QStringLiteral("LEI_NUMERO"), QStringLiteral("12"));
    cds->setValue(QStringLiteral("LEI_ANO"), QStringLiteral("2024"));
    cds->setValue(QStringLiteral("ESFERA"), QStringLiteral("3-Municipal"));
    cds->setValue(QStringLiteral("LEI_VEICCOMUNICACAO"), QStringLiteral("Diário Oficial"));
    cds->setValue(QStringLiteral("NATUREZA"), QStringLiteral("05-Outros"));
    cds->setValue(QStringLiteral("LEI_DATAPUBLICACAO"), QStringLiteral("2024-03-21"));
    // N is what allows the altered-law fields to stay empty. The case "S sem lei alterada" changes
    // just this value, and the check then asks for LEI_NUMEROALT.
    cds->setValue(QStringLiteral("LEI_ALTERA"), QStringLiteral("N"));
    return cds;
}

} // namespace

TEST(VerificaLei, ChecksInTheScreensOrder)
{
    struct Caso
    {
        const char* nome;
        // Applied over the complete row, so a case lists just what differs from it.
        QList<QPair<QString, QString>> valores; // field -> value ("" empties it)
        bool publicar;
        // When this is empty the loop stops after checking that nothing is missing, and campo is
        // not read.
        const char* mensagem; // empty: the law passes
        const char* campo;
    };
    const QString vazio;
    // Cases that empty two fields pin the order of the checks: without DATACADASTRO and EMPRESA
    // the answer must be DATACADASTRO, and a municipal law without place and nature must be
    // stopped at the place. The federal and state cases show that the place is required for
    // "3-Municipal" but not for them. Keep the pairs when adding a check, or a changed order goes
    // unnoticed.
    const Caso casos[] = {
        {"completa", {}, false, "", ""},
        {"sem data de aprovação", {{"DATAAPROVACAO", vazio}}, false, "", ""},
        {"data de cadastro",
         {{"DATACADASTRO", vazio}, {"EMPRESA", vazio}},
         false,
         "Campo Data de Cadastro Obrigatório !!! ( Registro no Sistema )",
         "DATACADASTRO"},
        {"entidade", {{"EMPRESA", vazio}, {"LEI_NUMERO", vazio}}, false, "Campo Entidade Obrigatório!!!", "EMPRESA"},
        {"lei", {{"LEI_NUMERO", vazio}}, false, "Campo Lei Obrigatório!!!", "LEI_NUMERO"},
        {"ano", {{"LEI_ANO", vazio}}, false, "Campo Ano da Lei Obrigatório!!!", "LEI_ANO"},
        {"esfera", {{"ESFERA", vazio}}, false, "Campo Esfera Obrigatório!!!", "ESFERA"},
        {"municipal sem local",
         {{"LEI_VEICCOMUNICACAO", QStringLiteral("   ")}, {"NATUREZA", vazio}},
         false,
         "Local de Publicação Obrigatório!!!",
         "LEI_VEICCOMUNICACAO"},
        {"federal sem local", {{"ESFERA", QStringLiteral("1-Federal")}, {"LEI_VEICCOMUNICACAO", vazio}}, false, "", ""},
        {"estadual sem local", {{"ESFERA", QStringLiteral("2-Estadual")}, {"LEI_VEICCOMUNICACAO", vazio}}, false, "", ""},
        {"natureza", {{"NATUREZA", vazio}}, false, "Campo Natureza Obrigatório!!!", "NATUREZA"},
        {"data de publicação",
         {{"LEI_DATAPUBLICACAO", vazio}},
         false,
         "Campo Data de Aprovação Obrigatório!!!",
         "LEI_DATAPUBLICACAO"},
        {"altera lei", {{"LEI_ALTERA", vazio}}, false, "Campo Altera Lei Obrigatório!!!", "LEI_ALTERA"},
        {"S sem lei alterada", {{"LEI_ALTERA", QStringLiteral("S")}}, false, "Campo Lei Alterada Obrigatório!!!", "LEI_NUMEROALT"},
        {"S sem ano alterado",
         {{"LEI_ALTERA", QStringLiteral("S")}, {"LEI_NUMEROALT", QStringLiteral("3")}},
         false,
         "Campo Ano da Lei Alterada Obrigatório!!!",
         "LEI_ANOALT"},
        {"S sem tipo",
         {{"LEI_ALTERA", QStringLiteral("S")}, {"LEI_NUMEROALT", QStringLiteral("3")}, {"LEI_ANOALT", QStringLiteral("2020")}},
         false,
         "Campo Tipo de Alteração Obrigatório!!!",
         "LEI_TIPOALTERA"},
        {"S completa",
         {{"LEI_ALTERA", QStringLiteral("S")},
          {"LEI_NUMEROALT", QStringLiteral("3")},
          {"LEI_ANOALT", QStringLiteral("2020")},
          {"LEI_TIPOALTERA", QStringLiteral("2-Alterada")}},
         false,
         "",
         ""},
        {"N ignora a lei alterada", {{"LEI_NUMEROALT", vazio}}, false, "", ""},
        {"publicar sem resumo",
         {{"RESUMO_PUBLICACAO", QStringLiteral("  ")}},
         true,
         "Campo Resumo de Publicação é Obrigatório!!!",
         "RESUMO_PUBLICACAO"},
        {"publicar com resumo", {{"RESUMO_PUBLICACAO", QStringLiteral("Orçamento")}}, true, "", ""},
    };
    for (const Caso& c : casos) {
        // Declared inside the loop so that each case starts from a fresh row, released at the end
        // of the turn; a field emptied by one case cannot reach the next.
        QObject dono;
        TClientDataSet* cds = leiCompleta(&dono);
        // An empty text becomes a database null. Three spaces are not empty, so they are stored as
        // text, which is how the table tests that a blank place or summary counts as missing.
        for (const auto& [campo, valor] : c.valores)
            cds->setValue(campo, valor.isEmpty() ? fb::Value() : fb::Value(valor));
        const auto falta = VerificaLei(*cds, c.publicar);
        if (!*c.mensagem) {
            EXPECT_FALSE(falta.has_value()) << c.nome << ": " << (falta ? falta->mensagem.toStdString() : "");
            continue;
        }
        // ASSERT, not EXPECT, since the next lines dereference the optional. A failure here ends
        // the whole test, so the later cases do not run.
        ASSERT_TRUE(falta.has_value()) << c.nome;
        // The messages carry accents and the source is UTF-8, so they are decoded with fromUtf8;
        // QLatin1String would turn each accented letter into two characters. It is enough for the
        // field names, which are plain ASCII.
        EXPECT_EQ(falta->mensagem, QString::fromUtf8(c.mensagem)) << c.nome;
        EXPECT_EQ(falta->campo, QLatin1String(c.campo)) << c.nome;
    }
}

TEST(NomeArquivoLei, YearMonthOfTheApprovalAndNumber)
{
    struct Caso
    {
        const char* ano;
        const char* data;
        const char* numero;
        const char* nome;
    };
    // The year comes from the year field and not from the date: "24" with 01/11/2024 gives 0024
    // and then month 11, hence 002411. A missing or blank month becomes 00. The number is padded
    // to five digits, so 12 becomes 00012, but a longer one such as 123456 is kept whole rather
    // than cut.
    const Caso casos[] = {
        {"2024", "15/03/2024", "12", "LEI_202403_00012.PDF"},
        {"", "", "", "LEI_000000_00000.PDF"},
        {"2024", "  /  /    ", "7", "LEI_202400_00007.PDF"},
        {"24", "01/11/2024", "123456", "LEI_002411_123456.PDF"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(NomeArquivoLei(QLatin1String(c.ano), QLatin1String(c.data), QLatin1String(c.numero)), QLatin1String(c.nome))
            << c.ano << " " << c.data << " " << c.numero;
}

// Fixture for the tests that open the real screen over the test database. GoogleTest builds a new
// one for each test, so the download list and the failure flag start clean. A typical test stores
// rows with leiGravada, opens the screen with tela, fills it with preencheLei, presses Confirmar
// and then checks both the recorded messages and the table.
class LeiTest : public BaseCadastro
{
protected:
    void SetUp() override
    {
        // The base comes first because it prepares the database that the connection used by tela
        // and the SQL helpers belong to.
        BaseCadastro::SetUp();
        // the court table of natures, as the court program ships it (code, description)
        pasta = tmp.path() + QLatin1Char('/');
        // The name is appended directly to the folder, which is why pasta was given its trailing
        // separator, as pastaAplic requires. The rows are chosen for the item texts: codes 1 and 5
        // need a leading zero, 12 does not, and its description is long enough to be cut.
        QFile f(pasta + QStringLiteral("NATUREZA_LEI.XML"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                "<FIELD attrname=\"NLEI_CODIGO\" fieldtype=\"i4\"/>"
                "<FIELD attrname=\"NLEI_DESCRICAO\" fieldtype=\"string\" WIDTH=\"100\"/>"
                "</FIELDS><PARAMS/></METADATA><ROWDATA>"
                "<ROW NLEI_CODIGO=\"1\" NLEI_DESCRICAO=\"Plano Plurianual\"/>"
                "<ROW NLEI_CODIGO=\"5\" NLEI_DESCRICAO=\"Outros\"/>"
                "<ROW NLEI_CODIGO=\"12\" NLEI_DESCRICAO=\"Abertura de Créditos Adicionais Especiais\"/>"
                "</ROWDATA></DATAPACKET>");
        f.close();
    }
    // Returns an open screen with its outside services replaced. The replacements hold a pointer
    // to the fixture, so the screen must not outlive the test; as a local variable of the test
    // body it is destroyed first.
    std::unique_ptr<TFrmLeiManual2> tela()
    {
        auto t = std::make_unique<TFrmLeiManual2>(*conn);
        // Set after construction and before show(), so the list of natures has to be built from
        // this folder no earlier than the showing of the screen. Moving show() up would let the
        // screen open with the default folder check.
        t->pastaAplic = [this] { return pasta; };
        t->usuario = [] { return QStringLiteral("MARIA"); };
        t->baixaArquivo = [this](qint64 id) -> std::optional<QByteArray> {
            // The id is noted before the possible throw, so a failed download is recorded too. The
            // bytes returned are peculiar to this stub, which lets a test tell that the portal
            // received the service's file.
            baixados.append(id);
            if (falhaDownload)
                throw std::runtime_error("arquivo indisponível");
            return QByteArray("%PDF-servico");
        };
        t->show();
        return t;
    }
    QLineEdit* ed(TFrmLeiManual2& t, const char* campo)
    {
        // The cast gives null when the field has another kind of control or the name is misspelt.
        // The tests use the result without checking it, so a wrong name shows up as a crash and
        // not as a failed expectation.
        return qobject_cast<QLineEdit*>(t.controle(QLatin1String(campo)));
    }
    QComboBox* cb(TFrmLeiManual2& t, const char* campo)
    {
        return qobject_cast<QComboBox*>(t.controle(QLatin1String(campo)));
    }
    // Incluir and every field a municipal law needs.
    void preencheLei(TFrmLeiManual2& t, const QString& numero, const QString& ano)
    {
        // Leaves the record open: the caller may still change fields and has to press Confirmar
        // itself. Anything that a new check makes mandatory for a municipal law must be filled
        // here, or nearly the whole suite stops at that check.
        clica(t.btnIncluir());
        digita(ed(t, "EMPRESA"), QStringLiteral("1"));
        digita(ed(t, "LEI_NUMERO"), numero);
        digita(ed(t, "LEI_ANO"), ano);
        // Choices are made by position, counted from zero: 2 is "3-Municipal" here, 1 is
        // "05-Outros" in the natures written by SetUp, and 1 is N for LEI_ALTERA. Reordering those
        // items changes what the tests save.
        escolhe(cb(t, "ESFERA"), 2);
        escolhe(cb(t, "NATUREZA"), 1);
        // Dates are typed as eight digits, day first, and the mask of the box supplies the
        // slashes: 15032024 is stored as 2024-03-15.
        digita(ed(t, "DATAAPROVACAO"), QStringLiteral("15032024"));
        escolhe(cb(t, "LEI_ALTERA"), 1);
        digita(ed(t, "LEI_DATAPUBLICACAO"), QStringLiteral("16032024"));
        digita(ed(t, "LEI_VEICCOMUNICACAO"), QStringLiteral("Jornal Oficial"));
        digita(ed(t, "DATACADASTRO"), QStringLiteral("20032024"));
    }
    void leiGravada(int codigo, const QString& numero, const QString& ano)
    {
        // Writes straight to the table, past the checks of Confirmar. The registration date,
        // publication date and place stay null, so a test that alters such a law on the screen
        // must fill them before it can be saved.
        exec(QStringLiteral("INSERT INTO ZOVEV_LEI (DB, CODIGO, EMPRESA, LEI_NUMERO, LEI_ANO, ESFERA, NATUREZA, LEI_ALTERA) "
                            "VALUES (4, ?, 1, ?, ?, '3-Municipal', '05-Outros', 'N')"),
             {codigo, numero, ano});
    }

    // Removed from disk together with the fixture, so the nature table lasts exactly as long as
    // the test that reads it.
    QTemporaryDir tmp;
    QString pasta;
    QList<qint64> baixados;
    // Read at the moment of the download, through the fixture pointer, so a test may set it before
    // or after opening the screen, provided that it does so before Confirmar.
    bool falhaDownload = false;
};

TEST_F(LeiTest, NatureItemsComeFromTheCourtTable)
{
    auto t = tela();
    // An item is the code padded to two digits, a hyphen and the description, cut at 30 characters
    // in all: "12-" takes three, leaving 27 for the text, which therefore ends at "Adicio".
    EXPECT_EQ(t->itensNatureza(), (QStringList{QStringLiteral("01-Plano Plurianual"), QStringLiteral("05-Outros"),
                                               QStringLiteral("12-Abertura de Créditos Adicio")}));
    EXPECT_EQ(ItemNaturezaOutros(t->itensNatureza()), QStringLiteral("05-Outros"));
    // With no list to search, as when the court program is not installed, the function still
    // answers with the fixed text.
    EXPECT_EQ(ItemNaturezaOutros({}), QStringLiteral("05-Outros"));
}

TEST_F(LeiTest, SavedLawHoldsTheDatabasesCodeAndStoresTheItemTexts)
{
    // With the sequence at 40 the next code is 41, a number that a mere count of rows in an empty
    // table could not give.
    exec(QStringLiteral("ALTER SEQUENCE GEN_ZOVEV_LEI RESTART WITH 40"));
    MensagemRecorder rec;
    auto t = tela();
    preencheLei(*t, QStringLiteral("12"), QStringLiteral("2024"));
    EXPECT_EQ(ed(*t, "LEI_ANOALT")->text(), QString()); // left untouched until "Ano Lei" is left
    clica(t->btnConfirma());
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString(); // no success message
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_LEI WHERE CODIGO = 41 AND LEI_NUMERO = '12' AND LEI_ANO = '2024' "
                                   "AND ESFERA = '3-Municipal' AND NATUREZA = '05-Outros' AND LEI_ALTERA = 'N' "
                                   "AND PUBLICAR = 'N' AND DATACADASTRO = '2024-03-20' AND DB = 4")),
              1);
    // The row in the list must carry the code that the database gave, not just the typed fields:
    // the change made next finds its row in the table by that code.
    ASSERT_TRUE(t->dataSet()->locate(QStringLiteral("LEI_NUMERO"), QStringLiteral("12")));
    EXPECT_EQ(t->dataSet()->value(QStringLiteral("CODIGO")).toInt64(), 41);
    EXPECT_FALSE(t->paginas()->isTabVisible(1)); // back on the list

    // Alterar changes that row (by its code) and keeps the code
    clica(t->btnAlterar());
    // The entity is closed while a stored law is altered, unlike in a new one, where preencheLei
    // types it.
    EXPECT_FALSE(ed(*t, "EMPRESA")->isEnabled());
    digita(ed(*t, "LEI_VEICCOMUNICACAO"), QStringLiteral("Diario"));
    clica(t->btnConfirma());
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_LEI WHERE CODIGO = 41 AND LEI_VEICCOMUNICACAO = 'Diario'")), 1);
    // Still one row, so the second Confirmar updated the law instead of inserting another.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_LEI")), 1);
}

TEST_F(LeiTest, AMissingFieldStopsWithItsWarningAndFocus)
{
    MensagemRecorder rec;
    auto t = tela();
    preencheLei(*t, QStringLiteral("12"), QStringLiteral("2024"));
    // Starts from a complete law and empties one field, so the warning can only come from that
    // field.
    digita(ed(*t, "LEI_DATAPUBLICACAO"), QString());
    clica(t->btnConfirma());
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Data de Aprovação Obrigatório!!!"));
    EXPECT_EQ(rec.ultima().tipo, MsgTipo::Aviso);
    EXPECT_EQ(t->focusWidget(), ed(*t, "LEI_DATAPUBLICACAO"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_LEI")), 0);
    EXPECT_TRUE(t->paginas()->isTabVisible(1)); // still on the record
}

// A second law with the entity, number and year of a stored one would never reach the court
// (its files carry the lowest code of each): it is refused on Confirmar, naming the stored law.
// The same number of another entity or partition, and the stored law altered, are saved.
TEST_F(LeiTest, ASecondLawOfTheEntityWithTheSameNumberAndYearIsRefused)
{
    // Law 78/2026 is the real duplicate. The two rows of 79/2026 differ from the typed law in one
    // part of the key each, DB 5 in the first and entity 2 in the second, so neither may block
    // 79/2026 of entity 1 in DB 4.
    leiGravada(7, QStringLiteral("78"), QStringLiteral("2026"));
    exec(QStringLiteral("INSERT INTO ZOVEV_LEI (DB, CODIGO, EMPRESA, LEI_NUMERO, LEI_ANO) VALUES (5, 8, 1, 79, 2026)"));
    exec(QStringLiteral("INSERT INTO ZOVEV_LEI (DB, CODIGO, EMPRESA, LEI_NUMERO, LEI_ANO) VALUES (4, 9, 2, 79, 2026)"));
    MensagemRecorder rec;
    auto t = tela();
    preencheLei(*t, QStringLiteral("78"), QStringLiteral("2026"));
    clica(t->btnConfirma());
    ASSERT_EQ(rec.quantidade(), 1);
    // The number is shown with five digits, 78 as 00078, and the code in brackets is that of the
    // stored law, so that the user can find it.
    EXPECT_EQ(rec.ultima().texto,
              QStringLiteral("A Lei 00078/2026 da Entidade 1 já está cadastrada (código 7)!!!\r"
                             "O Tribunal recebe uma só lei por entidade, número e ano: altere a lei já cadastrada."));
    EXPECT_EQ(rec.ultima().tipo, MsgTipo::Aviso);
    EXPECT_EQ(t->focusWidget(), ed(*t, "LEI_NUMERO"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_LEI WHERE LEI_NUMERO = 78")), 1);

    rec.limpa();
    // The refusal leaves the record open with its contents, so changing the number is enough to
    // try again.
    digita(ed(*t, "LEI_NUMERO"), QStringLiteral("79"));
    clica(t->btnConfirma());
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_LEI WHERE LEI_NUMERO = 79 AND EMPRESA = 1 AND DB = 4")), 1);

    // the stored law altered is no second law
    ASSERT_TRUE(t->dataSet()->locate(QStringLiteral("CODIGO"), 7));
    clica(t->btnAlterar());
    // Law 7 was inserted by leiGravada without place or dates. They are filled here because
    // VerificaLei would otherwise stop the save before the duplicate check, which is the one under
    // test, could matter.
    digita(ed(*t, "LEI_VEICCOMUNICACAO"), QStringLiteral("Diario"));
    digita(ed(*t, "DATACADASTRO"), QStringLiteral("20032026"));
    digita(ed(*t, "LEI_DATAPUBLICACAO"), QStringLiteral("16032026"));
    // The item is chosen only when the box shows none for the stored text, so a nature already
    // displayed is not replaced.
    if (cb(*t, "NATUREZA")->currentIndex() < 0)
        escolhe(cb(*t, "NATUREZA"), 1);
    if (cb(*t, "LEI_ALTERA")->currentIndex() < 0)
        escolhe(cb(*t, "LEI_ALTERA"), 1);
    clica(t->btnConfirma());
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_LEI WHERE CODIGO = 7 AND LEI_VEICCOMUNICACAO = 'Diario'")), 1);
}

// A law stored twice (a row per nature, as the plan's law checks find it) is saved with its
// entity, number and year as they are; moved onto another stored law it is refused as a new one.
TEST_F(LeiTest, ALawStoredTwiceIsSavedAsItIsAndRefusedOntoAnotherLaw)
{
    leiGravada(7, QStringLiteral("78"), QStringLiteral("2026"));
    leiGravada(8, QStringLiteral("78"), QStringLiteral("2026"));
    leiGravada(9, QStringLiteral("81"), QStringLiteral("2026"));
    // Fills what leiGravada leaves empty in the three laws, so that altering one of them needs no
    // more than the field under test.
    exec(QStringLiteral("UPDATE ZOVEV_LEI SET LEI_VEICCOMUNICACAO = 'Jornal', DATACADASTRO = DATE '2026-03-20', "
                        "LEI_DATAPUBLICACAO = DATE '2026-03-16'"));
    MensagemRecorder rec;
    auto t = tela();
    ASSERT_TRUE(t->dataSet()->locate(QStringLiteral("CODIGO"), 8));
    clica(t->btnAlterar());
    digita(ed(*t, "LEI_VEICCOMUNICACAO"), QStringLiteral("Diario"));
    // Leaving out the edited row by its code would not be enough here, because law 7 has the same
    // entity, number and year as law 8. The save passes since those three values are unchanged
    // from the stored ones.
    clica(t->btnConfirma());
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_LEI WHERE CODIGO = 8 AND LEI_VEICCOMUNICACAO = 'Diario'")), 1);

    ASSERT_TRUE(t->dataSet()->locate(QStringLiteral("CODIGO"), 8));
    clica(t->btnAlterar());
    digita(ed(*t, "LEI_NUMERO"), QStringLiteral("81"));
    clica(t->btnConfirma());
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto,
              QStringLiteral("A Lei 00081/2026 da Entidade 1 já está cadastrada (código 9)!!!\r"
                             "O Tribunal recebe uma só lei por entidade, número e ano: altere a lei já cadastrada."));
    // One row with 81 means that law 8 kept its number: the refusal came before anything was
    // written.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_LEI WHERE LEI_NUMERO = 81")), 1);
}

// The screen's date boxes take the digits typed however they are reached: a click right of the
// mask, Tab from the field before, or the focus given back after a field was written.
TEST_F(LeiTest, DatesTypedAfterAClickOrATabLandWhole)
{
    MensagemRecorder rec;
    auto t = tela();
    // Qt gives keyboard focus only to widgets of the active window. Without this wait the hasFocus
    // checks below would depend on the speed of the window system.
    t->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(t.get()));
    preencheLei(*t, QStringLiteral("80"), QStringLiteral("2026"));
    // the approval date, emptied, then clicked right of its mask
    QLineEdit* aprovacao = ed(*t, "DATAAPROVACAO");
    digita(aprovacao, QString());
    // Focus is moved away first, so that the click is what brings it to the date box; a click on a
    // box that already has the focus would take another path.
    ed(*t, "LEI_NUMERO")->setFocus();
    // Four pixels inside the right edge is past the text of the mask, where a plain line edit puts
    // the cursor at the end and the digits typed would find no free place.
    QTest::mouseClick(aprovacao, Qt::LeftButton, Qt::NoModifier, QPoint(aprovacao->width() - 4, aprovacao->height() / 2));
    ASSERT_TRUE(aprovacao->hasFocus());
    QTest::keyClicks(aprovacao, QStringLiteral("09032026"));
    // the publication date reached with Tab from the field before it
    QLineEdit* publicacao = ed(*t, "LEI_DATAPUBLICACAO");
    // Asked of the focus chain instead of named, so the test follows the tab order if the fields
    // are rearranged.
    QWidget* antes = publicacao->previousInFocusChain();
    antes->setFocus();
    QTest::keyClick(antes, Qt::Key_Tab);
    ASSERT_TRUE(publicacao->hasFocus());
    QTest::keyClicks(publicacao, QStringLiteral("10032026"));
    // the registration date written by the program while another field had the focus
    QLineEdit* cadastro = ed(*t, "DATACADASTRO");
    // Writing to the data set fills the box with 01/03/2026 while it has no focus. The digits
    // typed afterwards must replace that date whole, not be mixed into it.
    t->dataSet()->setValue(QStringLiteral("DATACADASTRO"), fb::Value(QDate(2026, 3, 1)));
    cadastro->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(cadastro, QStringLiteral("11032026"));
    clica(t->btnConfirma());
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    // The three days are different, 9, 10 and 11, and none is a date typed by preencheLei, so
    // digits landing in the wrong box or an old date kept would both be seen.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_LEI WHERE LEI_NUMERO = 80 AND DATAAPROVACAO = '2026-03-09' "
                                   "AND LEI_DATAPUBLICACAO = '2026-03-10' AND DATACADASTRO = '2026-03-11'")),
              1);
}

TEST_F(LeiTest, ExcluirDeletesTheSelectedLawNotTheOneLastOpened)
{
    leiGravada(1, QStringLiteral("10"), QStringLiteral("2023"));
    leiGravada(2, QStringLiteral("11"), QStringLiteral("2024"));
    MensagemRecorder rec;
    auto t = tela();
    ASSERT_EQ(t->dataSet()->recordCount(), 2);
    // Opening law 10 and cancelling makes it the last law shown on the record, while the selection
    // then moves to law 11. Excluir has to follow the selection of the grid.
    t->grade()->setCurrentIndex(t->modelo()->index(0, 0)); // law 10
    clica(t->btnAlterar());
    clica(t->btnFechar());                                 // Cancelar
    t->grade()->setCurrentIndex(t->modelo()->index(1, 0)); // law 11
    // The answer is queued before the click because the question is asked, and answered, inside
    // it.
    rec.responde(MsgResultado::Sim);
    clica(t->btnExcluir());
    // At least one message, since another may follow the question; without this check at(0) could
    // read past the end of the list.
    ASSERT_GE(rec.quantidade(), 1);
    EXPECT_EQ(rec.at(0).texto, QStringLiteral("Deseja realmente Excluir o Registro?"));
    EXPECT_EQ(rec.at(0).botaoPadrao, MsgResultado::Nao);
    // Both laws are counted: the first line shows that the selected one is gone, the second that
    // the one opened earlier was spared.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_LEI WHERE CODIGO = 2")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_LEI WHERE CODIGO = 1")), 1);
}

// "..." and "Ver" are the small buttons of the file-name edit: usable while a law is being
// edited (a law with a stored PDF can show it), closed with the rest of the fields otherwise.
TEST_F(LeiTest, TheViewButtonOfAStoredPdfIsUsableWhileTheLawIsEdited)
{
    exec(QStringLiteral("INSERT INTO ZOVEV_LEI (DB, CODIGO, EMPRESA, LEI_NUMERO, LEI_ANO, ESFERA, NATUREZA, LEI_ALTERA, "
                        "NOME_ARQDIGITAL_TCE, ARQDIGITAL, TPARQDIGITAL) VALUES (4, 1, 1, '12', '2024', '3-Municipal', "
                        "'05-Outros', 'N', 'LEI_202403_00012.PDF', ?, 'PDF')"),
         {QByteArray("%PDF-1.4 lei")});
    auto t = tela();
    // Found by object name, as the screen offers no accessor for these buttons. The names are thus
    // part of what the test needs, and a renamed button stops it at the ASSERT.
    auto* ver = t->findChild<QPushButton*>(QStringLiteral("SpeedButton1"));
    auto* escolhe = t->findChild<QPushButton*>(QStringLiteral("sbArqDigital"));
    ASSERT_TRUE(ver && escolhe);
    EXPECT_FALSE(ver->isEnabled());
    EXPECT_FALSE(escolhe->isEnabled());
    t->grade()->setCurrentIndex(t->modelo()->index(0, 0));
    clica(t->btnAlterar());
    EXPECT_EQ(ed(*t, "NOME_ARQDIGITAL_TCE")->text(), QStringLiteral("LEI_202403_00012.PDF"));
    EXPECT_TRUE(ver->isEnabled());
    EXPECT_TRUE(escolhe->isEnabled());
    clica(t->btnFechar()); // Cancelar
    EXPECT_FALSE(ver->isEnabled());
    EXPECT_FALSE(escolhe->isEnabled());
}

TEST_F(LeiTest, ExcluirOnAnEmptyListSaysThereIsNothing)
{
    MensagemRecorder rec;
    auto t = tela();
    clica(t->btnExcluir());
    // A single message means that the deletion was not even asked about, so no answer had to be
    // queued.
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Não existem registros para excluir!!!"));
    EXPECT_EQ(rec.ultima().titulo, QStringLiteral("Informação"));
}

TEST_F(LeiTest, LeavingTheYearFieldsPadsAndChecksTheAlteredLaw)
{
    leiGravada(1, QStringLiteral("3"), QStringLiteral("2020"));
    MensagemRecorder rec;
    auto t = tela();
    preencheLei(*t, QStringLiteral("12"), QStringLiteral("2024"));
    // Emitted by hand to run the handler of leaving the year without depending on real focus
    // changes. The altered year was still empty, and the padding to four digits turns it into
    // 0000.
    Q_EMIT ed(*t, "LEI_ANO")->editingFinished();
    EXPECT_EQ(ed(*t, "LEI_ANOALT")->text(), QStringLiteral("0000"));

    struct Caso
    {
        const char* numeroAlt;
        const char* anoAlt;
        const char* mensagem;
    };
    // Law 12/2024 is the one being typed and is not stored yet, so it would also fail the lookup;
    // getting the ER121 text shows that the comparison with the main law comes first. Then 4/2020
    // is absent from the table, and 3/2020 is the law stored above.
    const Caso casos[] = {
        {"12", "2024",
         "Conforme regra do Aplic !\rER121 - O número da lei alterado e o número da lei principal não podem ser iguais"},
        {"4", "2020", "Nº e Ano da Lei Alterada não encontrado!"},
        {"3", "2020", ""},
    };
    for (const Caso& c : casos) {
        rec.limpa();
        digita(ed(*t, "LEI_NUMEROALT"), QLatin1String(c.numeroAlt));
        digita(ed(*t, "LEI_ANOALT"), QLatin1String(c.anoAlt));
        t->dbLEI_ANOALTExit();
        if (!*c.mensagem) {
            EXPECT_TRUE(rec.vazio()) << c.numeroAlt;
            EXPECT_EQ(ed(*t, "LEI_ANOALT")->text(), QLatin1String(c.anoAlt));
            continue;
        }
        ASSERT_EQ(rec.quantidade(), 1) << c.numeroAlt;
        EXPECT_EQ(rec.ultima().texto, QString::fromUtf8(c.mensagem));
        // A refused year is emptied on the screen and made null in the data set, so it cannot be
        // saved by leaving the record as it is, and the focus returns to the number for both to be
        // retyped.
        EXPECT_EQ(ed(*t, "LEI_ANOALT")->text(), QString());
        EXPECT_TRUE(t->dataSet()->isNull(QStringLiteral("LEI_ANOALT")));
        EXPECT_EQ(t->focusWidget(), ed(*t, "LEI_NUMEROALT"));
    }
}

TEST_F(LeiTest, ImportTakesEachLawOnceAndNeverAgain)
{
    // Entity 7 is given nowhere else, so finding it in the imported law proves that the entity was
    // taken from this row.
    exec(QStringLiteral("INSERT INTO CADCLI (DB, EMPRESA) VALUES (4, 7)"));
    // the same law in the plan and the budget parameters; a decree law; another partition's plan
    exec(QStringLiteral(
        "INSERT INTO PPA_CADASTRO (DB, LEI, DTLEI, DTAPROV) VALUES (4, '12/2024', DATE '2024-02-01', DATE '2024-03-10')"));
    exec(QStringLiteral("INSERT INTO PARAMORC (DB, LEI, DTLEI) VALUES (4, '12/2024', DATE '2024-03-10')"));
    // This law has no year in its number, so the year has to come from the date: 30 of 2025-01-05
    // is law 30/2025.
    exec(QStringLiteral("INSERT INTO CADDECRETO (DB, DECRETO, LEI, DTLEI) VALUES (4, '1', '30', DATE '2025-01-05')"));
    exec(QStringLiteral("INSERT INTO PPA_CADASTRO (DB, LEI, DTLEI) VALUES (5, '99', DATE '2024-01-01')"));
    // the decree's law is already registered, written with leading zeros
    leiGravada(1, QStringLiteral("0030"), QStringLiteral("2025"));
    MensagemRecorder rec;
    auto t = tela();
    rec.responde(MsgResultado::Sim);
    clica(t->btnImportar());
    // One question and one result, although three source rows of this partition were read: laws
    // found twice or already registered are passed over without a message.
    ASSERT_EQ(rec.quantidade(), 2) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(rec.at(0).texto, QStringLiteral("Confirma a importação das Leis ?"));
    EXPECT_EQ(rec.at(0).botaoPadrao, MsgResultado::Nao);
    EXPECT_EQ(rec.at(1).texto, QStringLiteral("Importação Efetuada com Sucesso!!!"));
    // The two rows are 30/2025, registered before the import, and 12/2024, which came in once
    // although two tables hold it.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_LEI")), 2);
    // The approval date is 2024-03-10, not the 2024-02-01 that the plan has as DTLEI. The code is
    // checked only for being positive, since its value depends on the sequence.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_LEI WHERE LEI_NUMERO = '12' AND LEI_ANO = '2024' AND EMPRESA = 7 "
                                   "AND ESFERA = '3-Municipal' AND NATUREZA = '05-Outros' AND LEI_ALTERA = 'N' "
                                   "AND DATAAPROVACAO = '2024-03-10' AND CODIGO > 0 AND DB = 4")),
              1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_LEI WHERE LEI_ANO = '2025'")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_LEI WHERE LEI_NUMERO = '99'")), 0); // another partition's
    EXPECT_EQ(t->dataSet()->recordCount(), 2); // the list shows what was imported

    rec.limpa();
    rec.responde(MsgResultado::Sim);
    // The source tables are unchanged, so this run meets both laws as already registered and must
    // add nothing.
    clica(t->btnImportar());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_LEI")), 2);
}

TEST_F(LeiTest, ImportWithNoSourceRowsSaysSo)
{
    MensagemRecorder rec;
    auto t = tela();
    clica(t->btnImportar());
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Não há registros para importar!!!"));
}

TEST_F(LeiTest, SequenceResetOnAnEmptyAndAFilledTable)
{
    MensagemRecorder rec;
    auto t = tela();
    // Called directly, without opening the pop-up menu. GEN_ID with a step of 0 reads the sequence
    // without advancing it, so the check does not disturb what it measures.
    t->AtualizarSequnciadoArquivo1Click();
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Atualização Efetuada!"));
    EXPECT_EQ(conta(QStringLiteral("SELECT GEN_ID(GEN_ZOVEV_LEI, 0) FROM RDB$DATABASE")), 0);
    // With 17 as the highest code the sequence must stand at 17, so that the next law takes a code
    // after it.
    leiGravada(17, QStringLiteral("1"), QStringLiteral("2024"));
    t->AtualizarSequnciadoArquivo1Click();
    EXPECT_EQ(conta(QStringLiteral("SELECT GEN_ID(GEN_ZOVEV_LEI, 0) FROM RDB$DATABASE")), 17);
}

TEST_F(LeiTest, PublicationTakesTheServicesPdfAndNeverRewritesThePortalRow)
{
    MensagemRecorder rec;
    auto t = tela();
    preencheLei(*t, QStringLiteral("12"), QStringLiteral("2024"));
    // a PDF kept in the file service: the row holds only its id
    t->dataSet()->setValue(QStringLiteral("ID_FX_ARQUIVO"), fb::Value(qint64(77)));
    // Only the id and the type are set and ARQDIGITAL stays empty, so the bytes for the portal can
    // come from nowhere but baixaArquivo.
    t->dataSet()->setValue(QStringLiteral("TPARQDIGITAL"), QStringLiteral("PDF"));
    t->cbPublicar()->setChecked(true);
    digita(ed(*t, "RESUMO_PUBLICACAO"), QStringLiteral("Plano plurianual"));
    clica(t->btnConfirma());
    ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Portal de Transparência Atualizado com Sucesso!!!"));
    // The list holds 77 exactly once: the right file was asked for, and without a second download.
    EXPECT_EQ(baixados, QList<qint64>{77});
    // The portal number joins number and year as 12/2024, and its date is the publication date of
    // the 16th, not the approval date of the 15th. MARIA comes from the usuario function set in
    // tela.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM TRANSP_ATOS_PUBLICACOES WHERE TIPO = 'LEI' AND NUMERO = '12/2024' "
                                   "AND DESCRICAO = 'Plano plurianual' AND DATA_PUBLICACAO = '2024-03-16' AND EMPRESA = 1 "
                                   "AND ARQUIVO_TIPO = 'PDF' AND USUARIO = 'MARIA' AND ID_ATO = 1")),
              1);
    EXPECT_EQ(valor(QStringLiteral("SELECT ARQUIVO FROM TRANSP_ATOS_PUBLICACOES")).toBytes(), QByteArray("%PDF-servico"));
    EXPECT_EQ(conta(QStringLiteral(
                  "SELECT COUNT(*) FROM ZOVEV_LEI WHERE PUBLICAR = 'S' AND RESUMO_PUBLICACAO = 'Plano plurianual'")),
              1);
    // The box is cleared once the record closes, although the law was saved with PUBLICAR as S.
    // Opening the law again must tick it from the stored value, as checked below.
    EXPECT_FALSE(t->cbPublicar()->isChecked());

    // again, with another summary: refused, the portal row unchanged, the law itself saved
    rec.limpa();
    clica(t->btnAlterar());
    EXPECT_TRUE(t->cbPublicar()->isChecked());
    digita(ed(*t, "RESUMO_PUBLICACAO"), QStringLiteral("Outro resumo"));
    clica(t->btnConfirma());
    ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(rec.ultima().texto,
              QStringLiteral(
                  "Lei Já Publicada no Módulo Transparência ! \rAtualização do Resumo da Lei ignorada! Verifique: 12/2024"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM TRANSP_ATOS_PUBLICACOES")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM TRANSP_ATOS_PUBLICACOES WHERE DESCRICAO = 'Plano plurianual'")), 1);
    // The new summary reaches the law and not the portal: the refusal concerns the publication
    // alone, and the rest of the save stands.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_LEI WHERE RESUMO_PUBLICACAO = 'Outro resumo'")), 1);
}

TEST_F(LeiTest, AFailedDownloadWritesNoPortalRow)
{
    falhaDownload = true;
    MensagemRecorder rec;
    auto t = tela();
    preencheLei(*t, QStringLiteral("12"), QStringLiteral("2024"));
    t->dataSet()->setValue(QStringLiteral("ID_FX_ARQUIVO"), fb::Value(qint64(77)));
    t->cbPublicar()->setChecked(true);
    digita(ed(*t, "RESUMO_PUBLICACAO"), QStringLiteral("Plano"));
    clica(t->btnConfirma());
    ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join(u'|').toStdString();
    // Only the beginning is compared, so the test does not depend on how the cause is worded after
    // it.
    EXPECT_TRUE(rec.ultima().texto.startsWith(QStringLiteral("Erro ao Gravar o Registro para o Portal Transparência !!!")));
    EXPECT_EQ(rec.ultima().tipo, MsgTipo::Erro);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM TRANSP_ATOS_PUBLICACOES")), 0);
    // The law is kept although its publication failed, so a failing file service does not cost the
    // user what was typed.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_LEI")), 1);
}

// The "Lei:" box above the list is compared with LEI_NUMERO (10 characters): it
// takes no more than the column holds, so a longer number typed finds the law of
// the first ten characters instead of failing the search with a truncation.
TEST_F(LeiTest, TheLawSearchBoxTakesNoMoreThanTheLawNumberColumnHolds)
{
    leiGravada(1, QStringLiteral("1234567890"), QStringLiteral("2024"));
    leiGravada(2, QStringLiteral("77"), QStringLiteral("2024"));
    MensagemRecorder rec;
    auto t = tela();
    auto* caixa = t->findChild<QLineEdit*>(QStringLiteral("EdCodigo"));
    auto* localizar = t->findChild<QPushButton*>(QStringLiteral("btnPesquisa"));
    ASSERT_TRUE(caixa && localizar);
    EXPECT_EQ(caixa->maxLength(), 10);
    // Eleven digits are typed and the last one is dropped by the box, so the search is made with
    // 1234567890 and finds law 1.
    digita(caixa, QStringLiteral("12345678901"));
    EXPECT_EQ(caixa->text(), QStringLiteral("1234567890"));
    clica(localizar);
    EXPECT_EQ(rec.quantidade(), 0) << rec.at(0).texto.toStdString();
    // One of the two laws remains in the list, which shows that the search really filtered and did
    // not merely finish without an error.
    ASSERT_EQ(t->dataSet()->recordCount(), 1);
    EXPECT_EQ(t->dataSet()->value(QStringLiteral("CODIGO")).toInt64(), 1);
}

// A character the database (WIN1252) cannot store is named before anything is sent,
// and the law stays on the screen as typed, to be corrected and saved.
TEST_F(LeiTest, ACharacterTheDatabaseCannotStoreIsNamedAndNothingTypedIsLost)
{
    // The emoji takes two UTF-16 units but has to be reported as one character, U+1F600 and not
    // half of it. The combining accent would be invisible alone, so the message draws it on a
    // dotted circle, U+25CC, while the code named is still that of the accent, U+0301.
    const struct
    {
        const char* nome;
        QString texto;
        QString mostrado;
        const char* codigo;
    } casos[] = {
        {"emoji", QStringLiteral("Jornal \U0001F600 Oficial"), QStringLiteral("\U0001F600"), "U+1F600"},
        {"ideograma", QStringLiteral("Jornal \u4E2D"), QStringLiteral("\u4E2D"), "U+4E2D"},
        {"acento combinado", QStringLiteral("Jornal Ofici\u0061\u0301l"), QStringLiteral("\u25CC\u0301"), "U+0301"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        MensagemRecorder rec;
        auto t = tela();
        preencheLei(*t, QStringLiteral("12"), QStringLiteral("2024"));
        // pasted, as such characters come from other programs
        QLineEdit* local = ed(*t, "LEI_VEICCOMUNICACAO");
        local->setFocus();
        local->selectAll();
        // insert replaces the selection with the whole text at once, as pasting does, without
        // passing through key events.
        local->insert(c.texto);
        clica(t->btnConfirma());
        ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join(u'|').toStdString();
        EXPECT_EQ(rec.ultima().texto,
                  QStringLiteral("O caractere \"%1\" (%2) do campo \"Local de Publicação\" não pode ser gravado na base "
                                 "de dados, que guarda os textos no conjunto de caracteres WIN1252 (sem emojis, "
                                 "ideogramas nem acentos combinados).\rRetire-o ou troque-o (por exemplo, por uma letra "
                                 "já acentuada) e grave novamente: o restante do que foi digitado foi mantido.")
                      .arg(c.mostrado, QLatin1String(c.codigo)));
        EXPECT_FALSE(rec.ultima().texto.contains(QStringLiteral("Sequência")));
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_LEI")), 0);
        // Still on the record, everything as typed; corrected, it is saved.
        EXPECT_TRUE(t->paginas()->isTabVisible(1));
        EXPECT_EQ(ed(*t, "LEI_VEICCOMUNICACAO")->text(), c.texto);
        EXPECT_EQ(ed(*t, "LEI_NUMERO")->text(), QStringLiteral("12"));
        local->selectAll();
        // An accented letter, a dash and an ordinal sign that WIN1252 does hold: the check must
        // refuse what the character set lacks, not whatever lies outside ASCII.
        local->insert(QStringLiteral("Jornal Oficiál – nº 1"));
        clica(t->btnConfirma());
        // Still the one message of the first attempt, so the corrected save raised none.
        EXPECT_EQ(rec.quantidade(), 1) << rec.textos().join(u'|').toStdString();
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_LEI WHERE LEI_VEICCOMUNICACAO = 'Jornal Oficiál – nº 1'")),
                  1);
        // The next case types 12/2024 for the same entity again, which would be refused as a
        // second law if this one stayed.
        exec(QStringLiteral("DELETE FROM ZOVEV_LEI"));
    }
}

// Back on the list after a save or a cancel, the search box and "Localizar" work again.
TEST_F(LeiTest, TheSearchBoxIsUsableAfterEverySaveAndCancel)
{
    leiGravada(1, QStringLiteral("77"), QStringLiteral("2024"));
    MensagemRecorder rec;
    auto t = tela();
    auto* caixa = t->findChild<QLineEdit*>(QStringLiteral("EdCodigo"));
    auto* localizar = t->findChild<QPushButton*>(QStringLiteral("btnPesquisa"));
    ASSERT_TRUE(caixa && localizar);
    // Returns how many laws the list shows after the search. The two checks come first because a
    // disabled box or button would make the count meaningless.
    auto procura = [&](const QString& numero) {
        EXPECT_TRUE(caixa->isEnabled());
        EXPECT_TRUE(localizar->isEnabled());
        digita(caixa, numero);
        clica(localizar);
        return t->dataSet()->recordCount();
    };
    // a save
    preencheLei(*t, QStringLiteral("12"), QStringLiteral("2024"));
    clica(t->btnConfirma());
    ASSERT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(procura(QStringLiteral("12")), 1);
    // a cancelled Incluir
    clica(t->btnIncluir());
    clica(t->btnFechar());
    EXPECT_EQ(procura(QStringLiteral("77")), 1);
    // a cancelled Alterar, then a saved one
    clica(t->btnAlterar());
    clica(t->btnFechar());
    // An empty box lifts the filter and brings back both laws.
    EXPECT_EQ(procura(QString()), 2);
    // The save must go through silently, which law 12 can do and law 77 cannot, as it lacks its
    // dates and place. The step therefore relies on law 12 being the selected one after the full
    // search.
    clica(t->btnAlterar());
    clica(t->btnConfirma());
    EXPECT_EQ(procura(QStringLiteral("12")), 1);
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
}

} // namespace teste_frmleimanual2
