// The council members screen: the act number written out when its field is left, the CPF of a
// non-servant checked when left, and the save's checks in order down to the person that must
// be in DESFOR exactly as typed.
#include "entry/acts/conselho.h"
#include "entry/acts/ui/frmconselhomembro.h"
#include "entry/acts/ui/frmlocconselhomembro.h"
#include "support/basecadastroteste.h"

#include "app/dataset/cadeias.h"

#include <QLabel>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmconselhomembro {

using namespace orvek::app;
using namespace orvek::entry;

// Opens the members screen over a small known set of rows: entity 1, council 7 and one person in
// DESFOR. The tests lean on them: code 9 names no council, and the person's number is stored
// unmasked, so a CPF typed with the mask does not match that row.
class MembroTest : public BaseCadastro
{
protected:
    void SetUp() override
    {
        // The base comes first because the chains are built on its connection, and the screen is
        // made last because it keeps a reference to the chain's CdsMembro.
        BaseCadastro::SetUp();
        cadeias = std::make_unique<CadeiasTDM>(conn.get());
        exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (4, 1, 'Prefeitura')"));
        // Council 7 belongs to entity 2 while the tests type entity 1, so they also show that the
        // screen finds a council by its code alone.
        exec(QStringLiteral("INSERT INTO ZOVEV_CONSMUNIC (DB, CODIGO, EMPRESA, TIPO_CONSELHO, NATUREZA, DATAINICIO) "
                            "VALUES (4, 7, 2, '03', '04-Deliberativo', DATE '2026-01-05')"));
        // the person is kept without the mask's dots and dash
        exec(QStringLiteral("INSERT INTO DESFOR (DB, CODIF, CODTIP, NOME, INSMF) VALUES (4, 10, '02', 'Ana', '52998224725')"));
        t = std::make_unique<TFrmConselhoMembro>(cadeias->cds(QStringLiteral("CdsMembro")), *conn);
        t->show();
        // the exits run when the focus leaves a field, which needs the window active
        t->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(t.get()));
    }
    void TearDown() override
    {
        // Torn down in the reverse order of SetUp: the screen refers to a data set of the chains,
        // and the chains use the connection of the base, so each goes before what it depends on.
        t.reset();
        cadeias.reset();
        BaseCadastro::TearDown();
    }
    // The cast gives null when the column is shown by another kind of control, so ed() suits the
    // line edits and cb() the combo boxes.
    QLineEdit* ed(const char* c) { return qobject_cast<QLineEdit*>(t->controle(QLatin1String(c))); }
    QComboBox* cb(const char* c) { return qobject_cast<QComboBox*>(t->controle(QLatin1String(c))); }
    // Types into the field and leaves it with Enter (the screen moves the focus on).
    void digitaESai(QLineEdit* e, const QString& texto)
    {
        digita(e, texto);
        QTest::keyClick(e, Qt::Key_Return);
    }
    // Declared before the screen, so that even without TearDown the screen is destroyed first and
    // does not outlive the data set it refers to.
    std::unique_ptr<CadeiasTDM> cadeias;
    std::unique_ptr<TFrmConselhoMembro> t;
};

// The part before the slash is padded to 11 digits and the year to 4. A text without a slash
// counts as the year, so "123" gives "00000000000/0123". Parts that are already longer, such as 12
// and 5 digits, are kept whole and not cut.
TEST(MembroDocumento, TheActNumberIsWrittenOutInFull)
{
    const struct
    {
        const char* digitado;
        const char* esperado;
    } casos[] = {{"12/2019", "00000000012/2019"},
                 {"123", "00000000000/0123"},
                 {"", "00000000000/0000"},
                 {"00000000001/2019", "00000000001/2019"},
                 {"123456789012/20190", "123456789012/20190"}};
    for (const auto& c : casos)
        EXPECT_EQ(NormalizaDocumentoMembro(QString::fromLatin1(c.digitado)), QString::fromLatin1(c.esperado)) << c.digitado;
}

// Leaving the act number's field writes it out, in the field and in the row, even when empty.
TEST_F(MembroTest, LeavingTheActNumberWritesItOut)
{
    clica(t->btnIncluir());
    const struct
    {
        const char* digitado;
        const char* esperado;
    } casos[] = {{"12/2019", "00000000012/2019"}, {"123", "00000000000/0123"}, {"", "00000000000/0000"}};
    // The three texts go through the same open row one after another, so each pass also shows that
    // a number already written out is replaced by the next one typed.
    for (const auto& c : casos) {
        digitaESai(ed("NUMDOCUMENTO"), QString::fromLatin1(c.digitado));
        EXPECT_EQ(ed("NUMDOCUMENTO")->text(), QString::fromLatin1(c.esperado)) << c.digitado;
        EXPECT_EQ(t->dataSet()->value(QStringLiteral("NUMDOCUMENTO")).toStringOrEmpty(), QString::fromLatin1(c.esperado))
            << c.digitado;
    }
}

TEST_F(MembroTest, LeavingTheFieldsNormalisesAndChecks)
{
    MensagemRecorder rec;
    clica(t->btnIncluir());
    EXPECT_EQ(t->lblservidor()->text(), QStringLiteral("Matricula"));
    EXPECT_TRUE(t->DbCPF()->inputMask().isEmpty());

    // the council label names the council of that code, whatever its entity
    digitaESai(ed("EMPRESA"), QStringLiteral("1"));
    digitaESai(ed("COD_CONSELHO"), QStringLiteral("7"));
    EXPECT_EQ(t->LabTipoConselho()->text(),
              QStringLiteral("Tipo Conselho: 03 - Natureza: 04-Deliberativo - Data Inicio: 05/01/2026"));
    EXPECT_TRUE(pedidos.isEmpty());

    digitaESai(ed("NUMDOCUMENTO"), QStringLiteral("12/2019"));
    EXPECT_EQ(ed("NUMDOCUMENTO")->text(), QStringLiteral("00000000012/2019"));
    EXPECT_EQ(t->dataSet()->value(QStringLiteral("NUMDOCUMENTO")).toStringOrEmpty(), QStringLiteral("00000000012/2019"));

    // a servant's registration is any text: no check
    digitaESai(t->DbCPF(), QStringLiteral("123"));
    EXPECT_TRUE(rec.vazio());

    // Choosing in the list is not enough to switch the label and the mask: that happens when the
    // focus leaves the combo, so the focus is put there and then moved on to the CPF.
    escolhe(t->CbServidor(), 1);
    t->CbServidor()->setFocus();
    t->DbCPF()->setFocus();
    EXPECT_EQ(t->lblservidor()->text(), QStringLiteral("CPF"));
    EXPECT_EQ(t->DbCPF()->inputMask(), QStringLiteral("000.000.000-00;_"));
    // Eleven zeros pass. Eleven ones are refused although their check digits add up, the third
    // text has its last digit off by one, and the fourth has 7 digits of 11. The last one is valid
    // and stays in the field for the check of the row below.
    const struct
    {
        const char* digitado;
        bool invalido;
    } cpfs[]
        = {{"00000000000", false}, {"11111111111", true}, {"52998224726", true}, {"5299822", true}, {"52998224725", false}};
    for (const auto& c : cpfs) {
        rec.limpa();
        digitaESai(t->DbCPF(), QString::fromLatin1(c.digitado));
        if (c.invalido) {
            ASSERT_EQ(rec.quantidade(), 1) << c.digitado;
            EXPECT_EQ(rec.ultima().texto, QStringLiteral("CPF Inválido!!!"));
            EXPECT_EQ(t->focusWidget(), t->DbCPF()) << c.digitado;
        } else {
            EXPECT_TRUE(rec.vazio()) << c.digitado << " " << rec.textos().join(u'|').toStdString();
        }
    }
    // The row holds the CPF with its dots and dash, which matters on save, where the person is
    // looked for by exactly this text.
    EXPECT_EQ(t->dataSet()->value(QStringLiteral("CPF")).toStringOrEmpty(), QStringLiteral("529.982.247-25"));
}

// Each step expects one message and then corrects just what that message asked for, so the next
// Confirmar gets one check further. The order of the table is therefore the order of the save's
// checks, and a check that moves breaks the test at its step.
TEST_F(MembroTest, ChecksInOrderThenTheMemberIsSaved)
{
    MensagemRecorder rec;
    clica(t->btnIncluir());
    struct Passo
    {
        const char* mensagem;
        MsgTipo tipo;
        const char* foco;
        std::function<void()> preenche;
    };
    const Passo passos[] = {
        {"Campo Entidade Obrigatório!!!", MsgTipo::Aviso, "EMPRESA", [&] { digita(ed("EMPRESA"), QStringLiteral("1")); }},
        {"Campo Código do Conselho Obrigatório!!!", MsgTipo::Aviso, "COD_CONSELHO",
         [&] { digita(ed("COD_CONSELHO"), QStringLiteral("7")); }},
        {"Campo Documento Obrigatório!!!", MsgTipo::Aviso, "NUMDOCUMENTO",
         [&] {
             // Besides the act number, this step turns the member into a non-servant. The exit is
             // called directly so that the CPF mask is in place before the next step types the
             // bare digits.
             digita(ed("NUMDOCUMENTO"), QStringLiteral("00000000012/2019"));
             escolhe(t->CbServidor(), 1);
             t->CbServidorExit();
         }},
        {"Campo CPF Obrigatório!!!", MsgTipo::Aviso, "CPF", [&] { digita(t->DbCPF(), QStringLiteral("52998224725")); }},
        {"Campo Nome Obrigatório!!!", MsgTipo::Aviso, "NOME", [&] { digita(ed("NOME"), QStringLiteral("Ana")); }},
        {"Campo Tipo de Membro Obrigatório!!!", MsgTipo::Aviso, "TIPO_MEMBRO", [&] { escolhe(cb("TIPO_MEMBRO"), 2); }},
        {"Campo Data de Vigência Final Obrigatório!!!", MsgTipo::Aviso, "DATAVIGENCIA",
         [&] {
             // The end is set to 01/03/2026 and the start one day later, which makes the period
             // invalid for the next step. That step then moves the start to the same 01/03/2026.
             digita(ed("DATAVIGENCIA"), QStringLiteral("01032026"));
             digita(ed("DATAVIGENCIAINICIO"), QStringLiteral("02032026"));
         }},
        // the same day on both ends passes
        {"Período de Vigência Inválido !", MsgTipo::Aviso, "DATAVIGENCIAINICIO",
         [&] { digita(ed("DATAVIGENCIAINICIO"), QStringLiteral("01032026")); }},
        {"Campo Representatividade Obrigatório!!!", MsgTipo::Aviso, "REPRESENTATIVIDADE",
         [&] { digita(ed("REPRESENTATIVIDADE"), QStringLiteral("Sociedade civil")); }},
        {"Campo Tipo de Documento Obrigatório!!!", MsgTipo::Aviso, "TIPODOCUMENTO", [&] { escolhe(cb("TIPODOCUMENTO"), 1); }},
        {"Campo Data do Documento Obrigatório!!!", MsgTipo::Aviso, "DATADOCUMENTO",
         [&] { digita(ed("DATADOCUMENTO"), QStringLiteral("15022026")); }},
        // DESFOR holds the number without the mask: not the same person
        {"Pessoa Não Cadastrada !!!", MsgTipo::Informacao, "CPF",
         [&] {
             exec(QStringLiteral(
                 "INSERT INTO DESFOR (DB, CODIF, CODTIP, NOME, INSMF) VALUES (4, 11, '02', 'Ana', '529.982.247-25')"));
         }},
    };
    // The correction runs after the checks on the message, its type and the focused field, so
    // those describe the screen as the refused save left it.
    for (const Passo& p : passos) {
        rec.limpa();
        clica(t->btnConfirma());
        ASSERT_EQ(rec.quantidade(), 1) << p.mensagem << " / " << rec.textos().join(u'|').toStdString();
        EXPECT_EQ(rec.ultima().texto, QString::fromUtf8(p.mensagem));
        EXPECT_EQ(rec.ultima().tipo, p.tipo) << p.mensagem;
        EXPECT_EQ(t->focusWidget(), t->controle(QLatin1String(p.foco))) << p.mensagem;
        p.preenche();
    }
    rec.limpa();
    clica(t->btnConfirma());
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
    // The combos store the text of their item (index 2 is "3-Presidente", index 1 is
    // "2-Portaria"), SERVIDOR stores "2" and the CPF keeps its mask. The link to the council's key
    // stays null here; the member names its council by COD_CONSELHO.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_CONSMEMBRO WHERE EMPRESA = 1 AND COD_CONSELHO = 7 "
                                   "AND NUMDOCUMENTO = '00000000012/2019' AND SERVIDOR = '2' AND CPF = '529.982.247-25' "
                                   "AND NOME = 'Ana' AND TIPO_MEMBRO = '3-Presidente' AND DATAVIGENCIAINICIO = '2026-03-01' "
                                   "AND DATAVIGENCIA = '2026-03-01' AND REPRESENTATIVIDADE = 'Sociedade civil' "
                                   "AND TIPODOCUMENTO = '2-Portaria' AND DATADOCUMENTO = '2026-02-15' AND DB = 4 "
                                   "AND FK_ZOVEV_CONSMUNIC IS NULL")),
              1);
}

TEST_F(MembroTest, AnUnknownCouncilOpensTheCouncilLookup)
{
    clica(t->btnIncluir());
    digitaESai(ed("EMPRESA"), QStringLiteral("1"));
    QHash<QString, fb::Value> escolhido;
    escolhido.insert(QStringLiteral("CODIGO"), fb::Value(7));
    resposta = escolhido;
    // No council has code 9, so leaving the field asks for one. The prepared answer, 7, replaces
    // the typed code and the label follows it.
    digitaESai(ed("COD_CONSELHO"), QStringLiteral("9"));
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos.at(0).titulo, QStringLiteral("Pesquisa Conselhos Municipais Cadastrados"));
    EXPECT_EQ(pedidos.at(0).sql, QStringLiteral("SELECT * FROM ZOVEV_CONSMUNIC ORDER BY codigo"));
    EXPECT_EQ(ed("COD_CONSELHO")->text(), QStringLiteral("7"));
    EXPECT_TRUE(t->LabTipoConselho()->text().startsWith(QStringLiteral("Tipo Conselho: 03")));
}

// The member search lists what its filters select (values bound: a quote in the name is just a
// character) and the chosen member is opened for altering.
TEST_F(MembroTest, TheMemberSearchFiltersAndOpensTheChosenMember)
{
    // Two members belong to entity 1 and one to entity 2, and two of the three share a member
    // type, so each filter below leaves a different count. The doubled quote is SQL's way to write
    // D'Ávila.
    for (const char* v : {"(4, 1, 7, '00000000001/2026', '111', 'Ana Maria', '1-Membro Designado')",
                          "(4, 1, 7, '00000000002/2026', '222', 'João D''Ávila', '3-Presidente')",
                          "(4, 2, 7, '00000000003/2026', '333', 'Ana Lúcia', '1-Membro Designado')"})
        exec(QStringLiteral(
                 "INSERT INTO ZOVEV_CONSMEMBRO (DB, EMPRESA, COD_CONSELHO, NUMDOCUMENTO, CPF, NOME, TIPO_MEMBRO) VALUES ")
             + QString::fromUtf8(v));
    TFrmLocConselhoMembro loc(*conn);
    EXPECT_EQ(loc.CdsMembro.active() ? loc.CdsMembro.recordCount() : 0, 0); // empty until Filtrar
    loc.BtnFiltrarClick();
    EXPECT_EQ(loc.CdsMembro.recordCount(), 3);
    // Entity 1 drops Ana Lúcia and "ana" drops João, which leaves Ana Maria. The lower-case text
    // shows that the case of the name does not matter.
    loc.EdEmpresa->setText(QStringLiteral("1"));
    loc.EdNome->setText(QStringLiteral("ana"));
    loc.BtnFiltrarClick();
    ASSERT_EQ(loc.CdsMembro.recordCount(), 1);
    EXPECT_EQ(loc.CdsMembro.value(QStringLiteral("CPF")).toStringOrEmpty(), QStringLiteral("111"));
    // The text matches in the middle of the name and across the case of an accented letter.
    loc.EdNome->setText(QStringLiteral("d'ávila"));
    loc.BtnFiltrarClick();
    ASSERT_EQ(loc.CdsMembro.recordCount(), 1);
    EXPECT_EQ(loc.CdsMembro.value(QStringLiteral("CPF")).toStringOrEmpty(), QStringLiteral("222"));
    // The text boxes take no more than their columns hold (CPF 14, NOME 100): a longer
    // text typed is the column's first characters, and the search still runs.
    EXPECT_EQ(loc.EdCpf->maxLength(), 14);
    EXPECT_EQ(loc.EdNome->maxLength(), 100);
    // Fifteen characters are typed and the box keeps 14. No member has that CPF, so the search
    // runs and finds nothing.
    loc.EdNome->clear();
    QTest::keyClicks(loc.EdCpf, QStringLiteral("333000000000000"));
    EXPECT_EQ(loc.EdCpf->text(), QStringLiteral("33300000000000"));
    loc.BtnFiltrarClick();
    EXPECT_EQ(loc.CdsMembro.recordCount(), 0);
    loc.EdCpf->clear();
    loc.EdNome->clear();
    // With the entity cleared as well, the type alone selects, and both "1-Membro Designado" rows
    // come back, one from each entity.
    loc.CbTipo_Membro->setCurrentIndex(1);
    loc.EdEmpresa->clear();
    loc.BtnFiltrarClick();
    EXPECT_EQ(loc.CdsMembro.recordCount(), 2);

    // The rows were inserted behind the data set's back, so it is opened again to have them in its
    // list before one is looked for.
    t->dataSet()->close();
    t->dataSet()->open();
    t->localiza = [](QWidget*) -> std::optional<QList<fb::Value>> {
        return QList<fb::Value>{fb::Value(1), fb::Value(7), fb::Value(QStringLiteral("00000000002/2026")),
                                fb::Value(QStringLiteral("222"))};
    };
    t->btnLocalizarClick();
    EXPECT_EQ(t->dataSet()->state(), DsState::Edit);
    EXPECT_EQ(t->dataSet()->value(QStringLiteral("NOME")).toStringOrEmpty(), QStringLiteral("João D'Ávila"));
}

} // namespace teste_frmconselhomembro
