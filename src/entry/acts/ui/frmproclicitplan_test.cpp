// The bidding-plan screens on a real database: the plan's checks and court file name, the
// duplicate refused on leaving the situation and at the save, the plan lookup bound to the
// typed entity, the situation's date and dependent-field rules, the document types stored by
// their court code, the bid named beside its number, and the service file of a deleted plan
// leaving only after the commit.
#include "entry/acts/ui/frmdocumentosdiversos.h"
#include "entry/acts/ui/frmlocplanejamento.h"
#include "entry/acts/ui/frmproclicitplan.h"
#include "entry/acts/ui/frmremresp.h"
#include "entry/acts/ui/frmresp.h"
#include "entry/pension/ui/anexosrn.h"
#include "support/basecadastroteste.h"
#include "support/bancodousuarioteste.h"
#include "support/servicoarquivosrppsteste.h"

#include "app/ordemcriacao.h"
#include "app/settings/listamanual.h"
#include "app/ui/frmlancmanualtelas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmproclicitplan {

using namespace orvek::app;
using namespace orvek::entry;

namespace {

// The manual-entry list opens the officials, bidding-plan and miscellaneous-document screens by
// their codes; the three bidding-plan data modules take their places in the start-up order.
TEST(TelasPlanoResponsaveis, OpenedByTheirCodesAndModulesMadeAtStartUp)
{
    // The factories are looked up by class name in the loop below, so the four registrations have
    // to run first. Between them they must cover every class of the table, from the officials'
    // screens to the miscellaneous documents.
    RegistraTelasResp();
    RegistraTelasRemResp();
    RegistraTelasProcLicitPlan();
    RegistraTelaDocumentosDiversos();
    const std::pair<const char*, const char*> telas[] = {
        {"11.01", "TFrmCadResp"},
        {"11.02", "TFrmRemResp"},
        {"11.03", "TFrmRespAtiv"},
        {"11.05", "TFrmRespDiv"},
        {"14.03", "TfrmProcLicitPlan"},
        {"14.04", "TfrmProcLicitPlanSituacao"},
        {"14.05", "TfrmProcLicitPlanDocumento"},
        {"14.06", "TfrmProcLicitPlanCadLic"},
        {"15.03", "TFrmDocumentosDiversos"},
    };
    // A code passes in two steps: it has to resolve to an action of type Tela with the expected
    // class name, and that class name has to have a factory. A code that names a class nobody
    // registered would pass the first two checks and fail the third.
    for (const auto& [codigo, classe] : telas) {
        const AcaoListaManual a = AcaoDoCodigo(QLatin1String(codigo));
        EXPECT_EQ(a.tipo, AcaoListaManual::Tipo::Tela) << codigo;
        EXPECT_EQ(a.classe, QLatin1String(classe)) << codigo;
        EXPECT_TRUE(bool(ui::FabricaTelaManual(QLatin1String(classe)))) << classe;
    }
    registraModulosProcLicitPlan();
    // The three modules take consecutive places, 20, 21 and 22, in the order of the list below. A
    // module inserted before or between them in the start-up order shifts these numbers, and the
    // test then has to follow.
    int posicao = 20;
    for (const char* c : {"TdmProcLicitPlan", "TdmProcLicitPlanCadLic", "TdmProcLicitPlanSituacao"}) {
        EXPECT_EQ(OrdemCriacao::posicao(QLatin1String(c)), posicao++) << c;
        EXPECT_TRUE(OrdemCriacao::instancia().registrado(QLatin1String(c))) << c;
    }
}

// Two name builders are tested. The plan and situation name takes the texts as they stand in the
// fields, half-typed ones included; the document name takes a real date and a free-text number.
TEST(PlanoNomes, CourtFileNamesFromTheFieldsAsTyped)
{
    // The year comes from its own field and only the month from the date: year "26" with
    // 15/03/2026 gives 0026 and 03, not 202603. An empty year gives 0000, a date mask with no
    // digits gives month 00 and an empty number 00000, so an unfinished row still gets a name of
    // the usual shape.
    const struct
    {
        const char* prefixo;
        const char* ano;
        const char* data;
        const char* numero;
        const char* esperado;
    } casos[] = {
        {"PLICP_", "2026", "15/03/2026", "7", "PLICP_202603_00007.PDF"},
        {"PLICP_", "", "  /  /    ", "", "PLICP_000000_00000.PDF"},
        {"PLICP_", "26", "15/03/2026", "", "PLICP_002603_00000.PDF"},
        {"PLICPS_", "2026", "05/08/2026", "12", "PLICPS_202608_00012.PDF"},
        // a number of more than five digits is kept whole
        {"PLICP_", "2026", "05/08/2026", "123456", "PLICP_202608_123456.PDF"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(
            NomeArquivoPlano(QLatin1String(c.prefixo), QLatin1String(c.ano), QLatin1String(c.data), QLatin1String(c.numero)),
            QLatin1String(c.esperado))
            << c.esperado;
    // Here both year and month come from the date. A short number is filled with zeros on the
    // left, so "123" becomes 00123.
    const QDate publicacao(2026, 8, 5);
    EXPECT_EQ(NomeArquivoDocumentoPlano(publicacao, QStringLiteral("123")), QStringLiteral("PLICPDOC_202608_00123.PDF"));
    // Unlike the plan's number, a document number is cut to its first five characters:
    // "ABC-987654" gives ABC-9. Two long numbers that begin alike therefore propose the same name.
    EXPECT_EQ(NomeArquivoDocumentoPlano(publicacao, QStringLiteral("ABC-987654")),
              QStringLiteral("PLICPDOC_202608_ABC-9.PDF"));
    EXPECT_EQ(NomeArquivoDocumentoPlano(publicacao, QString()), QStringLiteral("PLICPDOC_202608_00000.PDF"));
    // A null date gives six zeros in place of year and month, and the number is still formatted as
    // usual.
    EXPECT_EQ(NomeArquivoDocumentoPlano(QDate(), QStringLiteral("9")), QStringLiteral("PLICPDOC_000000_00009.PDF"));
    // what a file name cannot hold leaves the number, which keeps its digits
    EXPECT_EQ(NomeArquivoDocumentoPlano(QDate(2026, 3, 2), QStringLiteral("2/2026")),
              QStringLiteral("PLICPDOC_202603_22026.PDF"));
    // The literal is 12\3 once the escape is read. The backslash is dropped first and the filling
    // comes after, so 123 becomes 00123; in the case above, 2/2026 loses its slash and 22026 is
    // already five characters long.
    EXPECT_EQ(NomeArquivoDocumentoPlano(QDate(2026, 3, 2), QStringLiteral("12\\3")),
              QStringLiteral("PLICPDOC_202603_00123.PDF"));
    // A number made up of nothing but dropped characters ends like an empty one, as 00000.
    EXPECT_EQ(NomeArquivoDocumentoPlano(QDate(2026, 3, 2), QStringLiteral("//")), QStringLiteral("PLICPDOC_202603_00000.PDF"));
}

// The list keeps captions and stored values in two parallel lists, and the checks go from a
// caption to its value by the shared index.
TEST(PlanoListas, ModalitiesStoredWithoutTheLeadingZero)
{
    const ListaCodigos& m = ModalidadesPlanejamento();
    // Codes 0 to 70 would be 71 entries; 11, 16 and 18 are absent, which leaves 68. Both lists are
    // asserted to have this size before any index of one is used on the other.
    ASSERT_EQ(m.itens.size(), 68);
    ASSERT_EQ(m.valores.size(), 68);
    EXPECT_EQ(m.valores.first(), QStringLiteral("0"));
    EXPECT_EQ(m.itens.first(), QStringLiteral("00- Planejamento de PPP/Concessão Comum (RN TCE/MT 10/2020, Art. 3º, §3º)"));
    // The lookup goes by the full caption, and indexOf gives -1 for a caption that is not there,
    // an index at() does not accept. A caption changed in the list has to be changed here too,
    // accents included.
    EXPECT_EQ(m.valores.at(m.itens.indexOf(QStringLiteral("05- Concorrência para compras e serviços"))), QStringLiteral("5"));
    EXPECT_EQ(m.valores.at(m.itens.indexOf(QStringLiteral("10- Concurso"))), QStringLiteral("10"));
    EXPECT_EQ(m.valores.last(), QStringLiteral("70"));
    for (const char* ausente : {"11", "16", "18"})
        EXPECT_FALSE(m.valores.contains(QLatin1String(ausente))) << ausente;
    // Two situations exist for a plan, stored as 0 and 14, so the position in the list and the
    // stored code differ from the second item on. The text function pads the code to two digits,
    // and gives an empty text for a code outside the list, such as 1, and for null.
    EXPECT_EQ(SituacoesPlanejamento().valores, (QStringList{QStringLiteral("0"), QStringLiteral("14")}));
    EXPECT_EQ(TextoSituacaoPlano(fb::Value(14)), QStringLiteral("14 - RETIFICAÇÃO DO EXTRATO DE PLANEJAMENTO"));
    EXPECT_EQ(TextoSituacaoPlano(fb::Value(0)), QStringLiteral("00 - PLANEJAMENTO"));
    EXPECT_TRUE(TextoSituacaoPlano(fb::Value(1)).isEmpty());
    EXPECT_TRUE(TextoSituacaoPlano(fb::Value()).isEmpty());
}

// Fixture of the screen tests: the three data modules on the test connection, two entities, and a
// small PDF on disk to attach. The helpers type through the screens' own controls, while stored
// rows are inserted by SQL, so a test can tell what the screen did from what was there before. The
// session works in partition 4, the DB value of the rows inserted as its own.
class PlanoTest : public BaseCadastro
{
protected:
    void SetUp() override
    {
        // The base goes first because the modules below are built on its connection.
        BaseCadastro::SetUp();
        plan = std::make_unique<TdmProcLicitPlan>(conn.get());
        sit = std::make_unique<TdmProcLicitPlanSituacao>(conn.get());
        cadlic = std::make_unique<TdmProcLicitPlanCadLic>(conn.get());
        // Entities 1 and 2 both exist in partition 4, so tests can give the same kind of row to
        // either and see whether a lookup keeps them apart.
        for (int e : {1, 2})
            exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (4, ?, 'ENTIDADE')"), {fb::Value(e)});
        // The bytes written here are what the tests later expect to find in ARQDIGITAL. The file
        // is closed when f goes out of scope at the end of SetUp, before any screen reads it.
        QFile f(tmp.filePath(QStringLiteral("extrato.pdf")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 extrato");
        pdf = f.fileName();
    }
    void TearDown() override
    {
        // The modules hold the connection, so they are released, in the reverse order of their
        // creation, before the base takes it down.
        cadlic.reset();
        sit.reset();
        plan.reset();
        BaseCadastro::TearDown();
    }
    // A stored plan: entity 1, number 7 of 2026, modality 5, published 15/03/2026, situation 0.
    void planoGravado(int empresa = 1, int numero = 7)
    {
        // Only entity and number vary; the file name stays at 00007 whatever the number is. VALOR
        // 10 serves as a mark: the duplicate test reads it back to see that the stored row was not
        // written over. No PDF content is stored.
        exec(QStringLiteral(
                 "INSERT INTO ZOVEV_PROC_LICIT_PLANEJAMENTO (DB, EMPRESA, NUMERO, ANO, MODALIDADE, DTPUBLIC, SITUACAO, "
                 "TPPLANEJAMENTO, VALOR, NOMEARQ) VALUES (4, ?, ?, 2026, 5, '2026-03-15', 0, 1, 10, 'PLICP_202603_00007.PDF')"),
             {fb::Value(empresa), fb::Value(numero)});
    }
    // The situation screen shown, an insertion started with the plan's key and the publishing
    // date 20/03/2026 typed.
    static void incluiSituacao(TfrmProcLicitPlanSituacao& t)
    {
        // The date is five days after the plan's publication, so it passes the rule that a
        // situation may not be published before its plan. The current situation and the PDF are
        // left for the test to fill in.
        t.show();
        clica(t.btnIncluir());
        digitaChave(t);
        digita(t.edit(QStringLiteral("DTPUBLICSIT")), QStringLiteral("20032026"));
    }
    // The six key fields of a plan screen.
    static void digitaChave(TFrmCadastroCampos& t, const char* empresa = "1", const char* numero = "7")
    {
        // Dates are typed as bare digits: 15032026 stands for 15/03/2026. The modality is found by
        // its caption because escolhe takes a position in the list, not a code. Position 0 of
        // SITUACAO is the planning situation, stored as 0.
        digita(t.edit(QStringLiteral("EMPRESA")), QLatin1String(empresa));
        digita(t.edit(QStringLiteral("NUMERO")), QLatin1String(numero));
        digita(t.edit(QStringLiteral("ANO")), QStringLiteral("2026"));
        escolhe(t.combo(QStringLiteral("MODALIDADE")),
                int(ModalidadesPlanejamento().itens.indexOf(QStringLiteral("05- Concorrência para compras e serviços"))));
        digita(t.edit(QStringLiteral("DTPUBLIC")), QStringLiteral("15032026"));
        escolhe(t.combo(QStringLiteral("SITUACAO")), 0);
    }
    // The folder of the court's document type file, whose codes come out of order: 3, 1, 12.
    QString pastaTipos()
    {
        // The codes are deliberately neither sorted nor contiguous, so a screen that confused
        // position with code would store or show the wrong type. The file is closed when the
        // function returns, before a screen opens it.
        QFile f(tmp.filePath(QStringLiteral("PROC_LICIT_TIPO_DOCUMENTO.XML")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                "<FIELD attrname=\"PLICTDOC_CODIGO\" fieldtype=\"i4\"/>"
                "<FIELD attrname=\"PLICTDOC_DESCRICAO\" fieldtype=\"string\" WIDTH=\"60\"/>"
                "</FIELDS><PARAMS/></METADATA><ROWDATA>"
                "<ROW PLICTDOC_CODIGO=\"3\" PLICTDOC_DESCRICAO=\"Estudo de viabilidade\"/>"
                "<ROW PLICTDOC_CODIGO=\"1\" PLICTDOC_DESCRICAO=\"Extrato\"/>"
                "<ROW PLICTDOC_CODIGO=\"12\" PLICTDOC_DESCRICAO=\"Parecer\"/>"
                "</ROWDATA></DATAPACKET>");
        return tmp.path() + QLatin1Char('/');
    }
    // The screen's first attachment chosen as the case's PDF: whether the screen took it.
    template <class Tela>
    bool anexaPdf(Tela& t)
    {
        // The file chooser is a replaceable function of the attachment, so no dialog opens. The
        // replacement stays in place for the life of the screen, and later attachments in a test
        // just call EscolherArquivo again.
        t.anexos()->anexo(0).escolheArquivo = [this] { return pdf; };
        return t.anexos()->anexo(0).EscolherArquivo();
    }
    // Confirmar clicked: the messages it showed.
    template <class Tela>
    static QStringList confirma(Tela& t, MensagemRecorder& rec)
    {
        // The recorder is emptied before the click, so the list returned holds the messages of
        // this save alone. Comparing it whole with one expected message also shows that nothing
        // else was said.
        rec.limpa();
        clica(t.btnConfirma());
        return rec.textos();
    }
    std::unique_ptr<TdmProcLicitPlan> plan;
    std::unique_ptr<TdmProcLicitPlanSituacao> sit;
    std::unique_ptr<TdmProcLicitPlanCadLic> cadlic;
    QTemporaryDir tmp;
    QString pdf;
};

// Each step names the message the save must give now and the action that satisfies it, so the
// table is also the order of the checks. The first click finds every field empty and must complain
// of the entity alone.
TEST_F(PlanoTest, PlanChecksInOrderThenSavedWithItsPdf)
{
    MensagemRecorder rec;
    // Without the file service the PDF goes into the row itself, which the ARQDIGITAL check
    // further down relies on.
    TfrmProcLicitPlan t(*plan, *conn);
    t.show();
    clica(t.btnIncluir());
    const struct
    {
        const char* mensagem;
        std::function<void()> preenche;
    } passos[] = {
        {"Campo Entidade Obrigatório!!!", [&] { digita(t.edit(QStringLiteral("EMPRESA")), QStringLiteral("1")); }},
        {"Campo Número do Planejamento Obrigatório!!!",
         [&] {
             // A letter is typed after the digit and the end of editing is signalled by hand. The
             // check after the loop expects 7, without the letter.
             digita(t.edit(QStringLiteral("NUMERO")), QStringLiteral("7a"));
             Q_EMIT t.edit(QStringLiteral("NUMERO"))->editingFinished();
         }},
        {"Campo Ano do Planejamento Obrigatório!!!", [&] { digita(t.edit(QStringLiteral("ANO")), QStringLiteral("2026")); }},
        {"Campo Modalidade Obrigatório!!!", [&] { escolhe(t.combo(QStringLiteral("MODALIDADE")), 5); }},
        {"Campo Data da Publicação Obrigatório !!!",
         [&] { digita(t.edit(QStringLiteral("DTPUBLIC")), QStringLiteral("15032026")); }},
        {"Campo Situação Obrigatório!!!", [&] { escolhe(t.combo(QStringLiteral("SITUACAO")), 1); }},
        {"Campo Valor Obrigatório!!!", [&] { digita(t.edit(QStringLiteral("VALOR")), QStringLiteral("0")); }},
        {"Arquivo Digital Obrigatório!!!", [&] { ASSERT_TRUE(anexaPdf(t)); }},
    };
    // Exactly one message per click: a save stops at its first failed check. The field is filled
    // only after the message was compared, so a step whose action does not satisfy its check makes
    // the next turn fail with the old message.
    for (const auto& p : passos) {
        rec.limpa();
        clica(t.btnConfirma());
        ASSERT_EQ(rec.quantidade(), 1) << p.mensagem;
        EXPECT_EQ(rec.ultima().texto, QString::fromUtf8(p.mensagem));
        p.preenche();
    }
    // By now the table has filled everything. The value typed was 0, and the save accepts it: the
    // check on Valor refuses an empty field, not a zero.
    EXPECT_EQ(t.edit(QStringLiteral("NUMERO"))->text(), QStringLiteral("7")) << "the number keeps its digits";
    EXPECT_EQ(t.edit(QStringLiteral("NOMEARQ"))->text(), QStringLiteral("PLICP_202603_00007.PDF"));
    rec.limpa();
    clica(t.btnConfirma());
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
    // no planning type chosen: the first one; "05- ..." is stored as 5, the rectification as 14
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_PROC_LICIT_PLANEJAMENTO WHERE EMPRESA = 1 AND NUMERO = 7 "
                                   "AND ANO = 2026 AND MODALIDADE = 5 AND DTPUBLIC = '2026-03-15' AND SITUACAO = 14 "
                                   "AND TPPLANEJAMENTO = 1 AND VALOR = 0 AND NOMEARQ = 'PLICP_202603_00007.PDF'")),
              1);
    // The stored bytes are compared with the file's content, since a right name beside an empty or
    // different document would pass the query above.
    EXPECT_EQ(valor(QStringLiteral("SELECT ARQDIGITAL FROM ZOVEV_PROC_LICIT_PLANEJAMENTO")).toBytes(),
              QByteArray("%PDF-1.4 extrato"));
    EXPECT_EQ(t.combo(QStringLiteral("TPPLANEJAMENTO"))->currentText(), QStringLiteral("1 - Contratação de PPP"));

    // Alterar keeps the key closed
    clica(t.btnAlterar());
    // Entity and initial situation stand for the whole key, which is locked while a stored row is
    // altered. The value is not part of the key and stays open.
    EXPECT_FALSE(t.edit(QStringLiteral("EMPRESA"))->isEnabled());
    EXPECT_FALSE(t.combo(QStringLiteral("SITUACAO"))->isEnabled());
    EXPECT_TRUE(t.edit(QStringLiteral("VALOR"))->isEnabled());
}

// The same key twice: dropped on leaving Situação and, when the field was never left, at the
// save; in both cases the stored plan is untouched and what follows is a blank new row.
TEST_F(PlanoTest, DuplicatePlanRefusedOnLeavingSituationAndAtTheSave)
{
    // The stored plan has the key digitaChave types and the value 10, while the new row gets 99
    // and later 55. Whichever of these turned up in the table would show which step wrote over it.
    planoGravado();
    MensagemRecorder rec;
    TfrmProcLicitPlan t(*plan, *conn);
    t.show();
    // The first turn leaves Situação through its exit method; the second goes straight to
    // Confirmar, which has to run the duplicate test by itself.
    for (bool naSaida : {true, false}) {
        clica(t.btnIncluir());
        digitaChave(t);
        digita(t.edit(QStringLiteral("VALOR")), QStringLiteral("99"));
        ASSERT_TRUE(anexaPdf(t));
        rec.limpa();
        // The row is complete, PDF included, so no earlier check can stop the save and hide the
        // duplicate test.
        if (naSaida)
            t.ComboSituacaoExit();
        else
            clica(t.btnConfirma());
        ASSERT_EQ(rec.quantidade(), 1) << naSaida;
        EXPECT_EQ(rec.ultima().texto, QStringLiteral("Lançamento duplicado!!!"));
        EXPECT_TRUE(t.btnConfirma()->isEnabled()) << "the screen stays in edit mode";
        EXPECT_TRUE(t.edit(QStringLiteral("NUMERO"))->text().isEmpty()) << "a blank new row follows";
        // Typed into the row that follows the refusal. Had the list moved back to the stored plan,
        // 55 would land there; closing the screen must drop it with the blank row, and the count
        // of 1 and the value of 10 show that it did.
        digita(t.edit(QStringLiteral("VALOR")), QStringLiteral("55"));
        clica(t.btnFechar());
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_PROC_LICIT_PLANEJAMENTO")), 1);
        EXPECT_EQ(conta(QStringLiteral("SELECT VALOR FROM ZOVEV_PROC_LICIT_PLANEJAMENTO")), 10);
    }
    // another number is no duplicate
    clica(t.btnIncluir());
    // One differing key field is enough: number 8 with everything else equal passes without a
    // message.
    digitaChave(t, "1", "8");
    rec.limpa();
    t.ComboSituacaoExit();
    EXPECT_TRUE(rec.vazio());
}

// Another municipality of the same database (partition 5) holds the same plan and situation:
// for this session's partition they are neither a duplicate nor the plan a situation belongs to.
TEST_F(PlanoTest, PlanAndSituationOfAnotherPartitionAreNotThisSessions)
{
    // The rows differ from what this session types in DB alone, 5 instead of 4. A query that left
    // the partition out would find them.
    exec(QStringLiteral("INSERT INTO ZOVEV_PROC_LICIT_PLANEJAMENTO (DB, EMPRESA, NUMERO, ANO, MODALIDADE, DTPUBLIC, SITUACAO) "
                        "VALUES (5, 1, 7, 2026, 5, '2026-03-15', 0)"));
    exec(QStringLiteral("INSERT INTO ZOVEV_PROC_LICIT_PLAN_SITUACAO (DB, EMPRESA, NUMERO, ANO, MODALIDADE, DTPUBLIC, SITUACAO, "
                        "DTPUBLICSIT, SITUACAOFASE) VALUES (5, 1, 7, 2026, 5, '2026-03-15', 0, '2026-03-20', 16)"));
    MensagemRecorder rec;
    {
        TfrmProcLicitPlan t(*plan, *conn);
        t.show();
        clica(t.btnIncluir());
        digitaChave(t);
        rec.limpa();
        t.ComboSituacaoExit();
        // The text after the check is evaluated only when the check fails, so the last message is
        // not asked of an empty recorder.
        EXPECT_TRUE(rec.vazio()) << rec.ultima().texto.toStdString();
        EXPECT_EQ(t.edit(QStringLiteral("NUMERO"))->text(), QStringLiteral("7")) << "the new row is kept";
        clica(t.btnFechar());
    }
    {
        TfrmProcLicitPlanSituacao t(*sit, *conn);
        t.show();
        clica(t.btnIncluir());
        // The same key is now typed on the situation screen. The plan it names exists only in
        // partition 5, so leaving the initial situation has to warn.
        digitaChave(t);
        rec.limpa();
        t.ComboSituacaoExit();
        ASSERT_EQ(rec.quantidade(), 1);
        EXPECT_EQ(rec.ultima().texto, QStringLiteral("Planejamento não localizado!!!"));
        clica(t.btnFechar());
    }
    // this partition's plan: its situation of the other partition's date is no duplicate
    planoGravado();
    // With the plan now in partition 4 as well, the new situation equals the stored one of
    // partition 5 in every key field: publishing date 20/03/2026 and current situation 16. It must
    // be saved all the same.
    TfrmProcLicitPlanSituacao t(*sit, *conn);
    incluiSituacao(t);
    escolhe(t.combo(QStringLiteral("SITUACAOFASE")), 1); // 16
    ASSERT_TRUE(anexaPdf(t));
    rec.limpa();
    clica(t.btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
    // Counted with DB = 4, because without the partition the row inserted at the start would be
    // counted too.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_PROC_LICIT_PLAN_SITUACAO WHERE DB = 4 AND SITUACAOFASE = 16")),
              1);
}

// First the query alone, then the lookup window's rows, then the whole path from the button on the
// situation screen to the copied key.
TEST_F(PlanoTest, PlanLookupBoundToTheTypedEntity)
{
    planoGravado(1, 7);
    planoGravado(2, 3);
    exec(QStringLiteral("INSERT INTO ZOVEV_PROC_LICIT_PLANEJAMENTO (DB, EMPRESA, NUMERO, ANO, MODALIDADE, DTPUBLIC, SITUACAO) "
                        "VALUES (4, 2, 1, 2026, 0, '2026-02-01', 3)"));
    // Three plans are stored, one of entity 1 and two of entity 2. No entity lists all 3 and
    // entity 2 lists its 2. The last text would list all three if it were pasted into the
    // statement; as a value it matches none.
    const struct
    {
        const char* entidade;
        int linhas;
    } casos[] = {{"", 3}, {"2", 2}, {"1 OR 1=1", 0}};
    for (const auto& c : casos) {
        QHash<QString, fb::Value> p;
        TfrmLocPlanejamento loc(*conn);
        loc.abre(SqlPesquisaPlanejamento(QLatin1String(c.entidade), p), p);
        EXPECT_EQ(loc.CdsLocPlanejamento.recordCount(), c.linhas) << c.entidade;
    }
    QHash<QString, fb::Value> p;
    TfrmLocPlanejamento loc(*conn);
    loc.abre(SqlPesquisaPlanejamento(QStringLiteral("2"), p), p);
    // by entity, number and year: plan 1 (situation 3, not a known one) first
    QAbstractItemModel* m = loc.DBGrid1->model();
    // Column 1 is the plan number and column 5 the text of its situation. Plan 1 was inserted last
    // and still comes first, ahead of plan 3, and its unlisted situation 3 shows as an empty cell.
    EXPECT_EQ(m->data(m->index(0, 1)).toString(), QStringLiteral("1"));
    EXPECT_TRUE(m->data(m->index(0, 5)).toString().isEmpty());
    EXPECT_EQ(m->data(m->index(1, 5)).toString(), QStringLiteral("00 - PLANEJAMENTO"));

    // the situation screen copies the chosen plan's key
    TfrmProcLicitPlanSituacao t(*sit, *conn);
    t.show();
    clica(t.btnIncluir());
    digita(t.edit(QStringLiteral("EMPRESA")), QStringLiteral("2"));
    QList<PedidoPesquisa> pedidosPlano;
    // The lookup is a replaceable function shared by the whole program, so the one in place is
    // kept and put back after the click.
    const FuncaoPesquisa salva = PesquisaPlanejamento();
    PesquisaPlanejamento() = [&](const PedidoPesquisa& pp, QWidget*) -> LinhaPesquisa {
        pedidosPlano.append(pp);
        TfrmLocPlanejamento l(*conn);
        l.abre(pp.sql, pp.parametros);
        // Records count from 0, so this picks the second row, plan 3 of entity 2. Plan 1 would be
        // the wrong choice here: its situation has no item in the list.
        l.CdsLocPlanejamento.setRecNo(1);
        return l.escolhido();
    };
    t.botao(QStringLiteral("locplanejamento"))->click();
    // Put back before any check that can leave the test, since the replacement refers to local
    // variables that are gone once the test returns.
    PesquisaPlanejamento() = salva;
    ASSERT_EQ(pedidosPlano.size(), 1);
    // The entity travels as a bound number taken from what was typed, although the new row is not
    // saved yet.
    EXPECT_EQ(pedidosPlano.at(0).parametros.value(QStringLiteral("EMPRESA")), fb::Value(2));
    EXPECT_EQ(t.edit(QStringLiteral("NUMERO"))->text(), QStringLiteral("3"));
    EXPECT_EQ(t.edit(QStringLiteral("DTPUBLIC"))->text(), QStringLiteral("15/03/2026"));
    EXPECT_EQ(t.combo(QStringLiteral("SITUACAO"))->currentText(), QStringLiteral("00 - PLANEJAMENTO"));
}

// One row is walked through the checks in their order: publishing date missing, too early, then
// the current situation, the field it requires, and the PDF. The saved row is then used to test
// the duplicate.
TEST_F(PlanoTest, SituationDateAndTheFieldItsSituationRequires)
{
    planoGravado();
    MensagemRecorder rec;
    TfrmProcLicitPlanSituacao t(*sit, *conn);
    t.show();
    clica(t.btnIncluir());
    // With no current situation chosen, none of the three dependent fields is open.
    for (const char* c : {"CONTRATOVIAVEL", "EVENTO", "MOTIVO"})
        EXPECT_FALSE(t.combo(QLatin1String(c))->isEnabled()) << c;
    digitaChave(t);
    rec.limpa();
    t.ComboSituacaoExit();
    EXPECT_TRUE(rec.vazio()) << "the plan exists";
    rec.limpa();
    clica(t.btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Data da Publicação da Situação Obrigatório !!!"));
    // The plan was published on 15/03/2026. The day before is refused as invalid, while the same
    // day, typed next, gets past the check and the save goes on to ask for the current situation.
    digita(t.edit(QStringLiteral("DTPUBLICSIT")), QStringLiteral("14032026"));
    rec.limpa();
    clica(t.btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Data da Publicação da Situação Inválido !!!"));
    digita(t.edit(QStringLiteral("DTPUBLICSIT")), QStringLiteral("15032026"));
    rec.limpa();
    clica(t.btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Situação Atual Obrigatório!!!"));
    // The list runs from 15, so position 0 is situation 15, the one that asks whether contracting
    // is viable.
    escolhe(t.combo(QStringLiteral("SITUACAOFASE")), 0); // 15
    t.ComboSitPlanejamentoExit();
    EXPECT_TRUE(t.combo(QStringLiteral("CONTRATOVIAVEL"))->isEnabled());
    EXPECT_FALSE(t.combo(QStringLiteral("EVENTO"))->isEnabled());
    rec.limpa();
    clica(t.btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Contratação Viável Obrigatório!!!"));
    escolhe(t.combo(QStringLiteral("CONTRATOVIAVEL")), 0); // Sim
    // 15 -> 16: the viable field closes and keeps its value
    escolhe(t.combo(QStringLiteral("SITUACAOFASE")), 1);
    t.ComboSitPlanejamentoExit();
    EXPECT_FALSE(t.combo(QStringLiteral("CONTRATOVIAVEL"))->isEnabled());
    // Situation 16 requires none of the dependent fields, so the save goes on to the missing PDF.
    rec.limpa();
    clica(t.btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Arquivo Digital Obrigatório!!!"));
    ASSERT_TRUE(anexaPdf(t));
    EXPECT_EQ(t.edit(QStringLiteral("NOMEARQ"))->text(), QStringLiteral("PLICPS_202603_00007.PDF"));
    rec.limpa();
    clica(t.btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
    // CONTRATOVIAVEL is still S beside situation 16: closing a dependent field does not empty it,
    // and its value is stored with the row.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_PROC_LICIT_PLAN_SITUACAO WHERE EMPRESA = 1 AND NUMERO = 7 "
                                   "AND MODALIDADE = 5 AND DTPUBLIC = '2026-03-15' AND SITUACAO = 0 AND DTPUBLICSIT = '2026-03-15' "
                                   "AND SITUACAOFASE = 16 AND CONTRATOVIAVEL = 'S' AND NOMEARQ = 'PLICPS_202603_00007.PDF'")),
              1);

    // the same situation again is refused at the save; an unknown plan only warns
    clica(t.btnIncluir());
    digitaChave(t);
    digita(t.edit(QStringLiteral("DTPUBLICSIT")), QStringLiteral("15032026"));
    escolhe(t.combo(QStringLiteral("SITUACAOFASE")), 1);
    // The chooser set by anexaPdf is still in place. The PDF is attached so that the duplicate,
    // and not a missing file, is what stops this save.
    ASSERT_TRUE(t.anexos()->anexo(0).EscolherArquivo());
    rec.limpa();
    clica(t.btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Lançamento duplicado!!!"));
    // After the refusal the screen is on a blank new row, so the key is typed again, now with a
    // plan number that is not stored.
    digitaChave(t, "1", "99");
    rec.limpa();
    t.ComboSituacaoExit();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Planejamento não localizado!!!"));
    clica(t.btnFechar());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_PROC_LICIT_PLAN_SITUACAO")), 1);
}

// Each current situation opens and requires its own field: 15 the viable contracting, 18 the
// exceptional event, 20 the reason of extinction; the others none.
TEST_F(PlanoTest, EachCurrentSituationRequiresItsOwnField)
{
    planoGravado();
    // Positions count from situation 15: 0 is 15, 3 is 18, 5 is 20 and 4 is 19. A null field marks
    // a situation that requires nothing, where the save gets as far as the PDF check.
    const struct
    {
        int indice; // in the list 15 to 20
        const char* campo;
        const char* mensagem;
    } casos[] = {
        {0, "CONTRATOVIAVEL", "Campo Contratação Viável Obrigatório!!!"},
        {3, "EVENTO", "Campo Evento Excepcional Obrigatório!!!"},
        {5, "MOTIVO", "Campo Motivo Extinção Viável Obrigatório!!!"},
        {4, nullptr, "Arquivo Digital Obrigatório!!!"},
    };
    MensagemRecorder rec;
    TfrmProcLicitPlanSituacao t(*sit, *conn);
    incluiSituacao(t);
    // The same unsaved row serves all four cases. No dependent field is ever answered, so each
    // case finds its own empty, and the one opened by the case before has to close again.
    for (const auto& c : casos) {
        escolhe(t.combo(QStringLiteral("SITUACAOFASE")), c.indice);
        t.ComboSitPlanejamentoExit();
        // All three fields are compared, not just the expected one, so a field left open by
        // mistake fails too. For the null case the comparison stops before qstrcmp and expects all
        // three closed.
        for (const char* d : {"CONTRATOVIAVEL", "EVENTO", "MOTIVO"})
            EXPECT_EQ(t.combo(QLatin1String(d))->isEnabled(), c.campo && qstrcmp(c.campo, d) == 0) << c.indice << " " << d;
        rec.limpa();
        clica(t.btnConfirma());
        EXPECT_EQ(rec.ultima().texto, QString::fromUtf8(c.mensagem)) << c.indice;
    }
    clica(t.btnFechar());
}

// Situation 15 chosen and the list not yet left: "Contratação Viável" is open at once, so the
// answer Confirmar asks for can be given.
TEST_F(PlanoTest, TheFieldASituationRequiresOpensWhenTheSituationIsChosen)
{
    planoGravado();
    MensagemRecorder rec;
    TfrmProcLicitPlanSituacao t(*sit, *conn);
    incluiSituacao(t);
    QComboBox* viavel = t.combo(QStringLiteral("CONTRATOVIAVEL"));
    EXPECT_FALSE(viavel->isEnabled());
    // Only the choice is made; ComboSitPlanejamentoExit is not called, which sets this test apart
    // from the ones that leave the list by hand.
    escolhe(t.combo(QStringLiteral("SITUACAOFASE")), 0); // 15
    EXPECT_TRUE(viavel->isEnabled());
    rec.limpa();
    clica(t.btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Contratação Viável Obrigatório!!!"));
    EXPECT_TRUE(viavel->isEnabled());
    // Focus can only be observed while the window is active, and a test run may not have an active
    // window. In that case the last condition lets the check pass.
    EXPECT_TRUE(viavel->hasFocus() || QApplication::focusWidget() == viavel || !t.isActiveWindow());
    escolhe(viavel, 0);
    escolhe(t.combo(QStringLiteral("SITUACAOFASE")), 1); // 16: the answer's field closes again
    EXPECT_FALSE(viavel->isEnabled());
    clica(t.btnFechar());
}

// The court's type file lists its codes out of order: what is stored is the chosen item's code,
// and a stored code shows its own item.
TEST_F(PlanoTest, DocumentTypesStoredByTheirCourtCode)
{
    // The situation is published in August, so the month in the document's file name can be told
    // from the March of the other tests.
    exec(QStringLiteral("INSERT INTO ZOVEV_PROC_LICIT_PLAN_SITUACAO (DB, EMPRESA, NUMERO, ANO, MODALIDADE, DTPUBLIC, SITUACAO, "
                        "DTPUBLICSIT, SITUACAOFASE) VALUES (4, 1, 7, 2026, 5, '2026-08-05', 0, '2026-08-10', 16)"));
    const QString pasta = pastaTipos();
    MensagemRecorder rec;
    TfrmProcLicitPlanDocumento t(*sit, *conn, [pasta] { return pasta; });
    t.show();
    QComboBox* tipo = t.TipoDocumento();
    // Three types from the file plus the leading item for none make 4. The items keep the file's
    // order, so code 3 is at position 1, code 1 at 2 and code 12 at 3.
    ASSERT_EQ(tipo->count(), 4);
    EXPECT_EQ(tipo->itemText(0), QStringLiteral("00 - Nenhum (Deixar vazio)"));
    EXPECT_EQ(tipo->itemText(1), QStringLiteral("03 - Estudo de viabilidade"));
    EXPECT_EQ(tipo->itemText(3), QStringLiteral("12 - Parecer"));

    // No key is typed on this screen: the document takes it from the situation current in the
    // upper grid, here the single one stored.
    clica(t.btnIncluir());
    rec.limpa();
    clica(t.btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Tipo de Documento Obrigatório!!!"));
    escolhe(tipo, 1);
    rec.limpa();
    clica(t.btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Número do Documento Obrigatório!!!"));
    digita(t.edit(QStringLiteral("NRODOCUMENTO")), QStringLiteral("ABC-987654"));
    rec.limpa();
    clica(t.btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Arquivo Digital Obrigatório!!!"));
    ASSERT_TRUE(anexaPdf(t));
    // The name carries the first five characters of the number, while the row, as the query below
    // shows, keeps the number whole.
    EXPECT_EQ(t.edit(QStringLiteral("NOMEARQ"))->text(), QStringLiteral("PLICPDOC_202608_ABC-9.PDF"));
    rec.limpa();
    clica(t.btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
    // the document carries the situation's eight key values
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_PROC_LICIT_PLAN_DOCUMENTO WHERE EMPRESA = 1 AND NUMERO = 7 "
                                   "AND ANO = 2026 AND MODALIDADE = 5 AND DTPUBLIC = '2026-08-05' AND SITUACAO = 0 "
                                   "AND DTPUBLICSIT = '2026-08-10' AND SITUACAOFASE = 16 AND TIPODOCUMENTO = 3 "
                                   "AND NRODOCUMENTO = 'ABC-987654' AND NOMEARQ = 'PLICPDOC_202608_ABC-9.PDF'")),
              1);
    EXPECT_EQ(tipo->currentText(), QStringLiteral("03 - Estudo de viabilidade")) << "the saved type stays shown";

    // the stored code 12 shows its own item, not the thirteenth
    exec(QStringLiteral("UPDATE ZOVEV_PROC_LICIT_PLAN_DOCUMENTO SET TIPODOCUMENTO = 12"));
    // The code was changed by SQL behind the first screen, so the second one shows it only because
    // opening reads the rows again.
    TfrmProcLicitPlanDocumento t2(*sit, *conn, [pasta] { return pasta; });
    t2.show();
    EXPECT_EQ(t2.TipoDocumento()->currentText(), QStringLiteral("12 - Parecer"));
}

// A database that cuts the plan tables' long key names otherwise than db/schema does: the
// situation screen saves and lists its row, the document screen saves, alters and reads back its
// documents, their court PDF names checked against the other documents by the key this database
// names.
class PlanoChavesCortadasTest : public PlanoTest
{
protected:
    // The long key names are cut before PlanoTest::SetUp makes the data modules, so whatever these
    // learn about the tables is learned with the changed names in place.
    void SetUp() override
    {
        cortes = bancodousuario::CortaChavesLongasDeOutroModo(db.params());
        PlanoTest::SetUp();
    }
    // From table name to the name its key has in this database.
    QMap<QString, QString> cortes;
};

// The path a user takes: a situation is saved, documents are added to it on another screen, one is
// altered, and a fresh screen reads them back. Each of these steps needs the key under the name
// this database gives it.
TEST_F(PlanoChavesCortadasTest, SituationsAndDocumentsSavedAndReadBack)
{
    // Uncut, the situation key would have 33 characters and the document key 34; here both stop at
    // 31. The names are asserted first because, without the different cut, the rest would pass and
    // prove nothing.
    ASSERT_EQ(cortes.value(QStringLiteral("ZOVEV_PROC_LICIT_PLAN_SITUACAO")),
              QStringLiteral("PK_ZOVEV_PROC_LICIT_PLAN_SITUAC"));
    ASSERT_EQ(cortes.value(QStringLiteral("ZOVEV_PROC_LICIT_PLAN_DOCUMENTO")),
              QStringLiteral("PK_ZOVEV_PROC_LICIT_PLAN_DOCUME"));
    planoGravado();
    MensagemRecorder rec;
    const QStringList gravado{QStringLiteral("Registro Gravado com Sucesso!!!")};
    {
        TfrmProcLicitPlanSituacao t(*sit, *conn);
        incluiSituacao(t);
        escolhe(t.combo(QStringLiteral("SITUACAOFASE")), 1); // 16
        t.ComboSitPlanejamentoExit();
        ASSERT_TRUE(anexaPdf(t));
        ASSERT_EQ(confirma(t, rec), gravado);
        clica(t.btnFechar());
    }
    // Besides the PDF's bytes, the condition asks that the key under its cut name holds a positive
    // number, so the row was stored with a key of its own.
    EXPECT_EQ(valor(QStringLiteral("SELECT ARQDIGITAL FROM ZOVEV_PROC_LICIT_PLAN_SITUACAO WHERE EMPRESA = 1 AND NUMERO = 7 "
                                   "AND DTPUBLICSIT = '2026-03-20' AND SITUACAOFASE = 16 AND DB = 4 "
                                   "AND NOMEARQ = 'PLICPS_202603_00007.PDF' AND PK_ZOVEV_PROC_LICIT_PLAN_SITUAC > 0"))
                  .toBytes(),
              QByteArray("%PDF-1.4 extrato"));

    const QString pasta = pastaTipos();
    {
        TfrmProcLicitPlanDocumento t(*sit, *conn, [pasta] { return pasta; });
        t.show();
        // the situation saved above is listed to take its documents
        QAbstractItemModel* situacoes = t.GradeSituacoes()->model();
        // Column 6 of the upper grid is the current situation. With one row in the grid, the
        // documents entered below can belong to no other situation.
        ASSERT_EQ(situacoes->rowCount(), 1);
        EXPECT_EQ(situacoes->data(situacoes->index(0, 6)).toString(), QStringLiteral("16"));
        clica(t.btnIncluir());
        // Position 2 is the second type of the file, because position 0 is the item for none.
        escolhe(t.TipoDocumento(), 2); // 01 - Extrato
        digita(t.edit(QStringLiteral("NRODOCUMENTO")), QStringLiteral("45"));
        digita(t.edit(QStringLiteral("VEICCOUMUNIC")), QStringLiteral("DIÁRIO OFICIAL"));
        ASSERT_TRUE(anexaPdf(t));
        EXPECT_EQ(t.edit(QStringLiteral("NOMEARQ"))->text(), QStringLiteral("PLICPDOC_202603_00045.PDF"));
        ASSERT_EQ(confirma(t, rec), gravado);
        // altered: its own name is not another document's
        clica(t.btnAlterar());
        digita(t.edit(QStringLiteral("VEICCOUMUNIC")), QStringLiteral("JORNAL DA CIDADE"));
        // The test for a name already taken has to leave out the row being saved, which it can
        // only recognise by its key. Otherwise this second save would be refused over the
        // document's own unchanged name.
        ASSERT_EQ(confirma(t, rec), gravado);
        // a second document whose proposed name the first one carries gets a free one
        clica(t.btnIncluir());
        escolhe(t.TipoDocumento(), 1); // 03 - Estudo de viabilidade
        // The same number and month propose PLICPDOC_202603_00045.PDF again, already held by the
        // first document. Attaching then settles on 00000, so the save finds no clash.
        digita(t.edit(QStringLiteral("NRODOCUMENTO")), QStringLiteral("45"));
        ASSERT_TRUE(t.anexos()->anexo(0).EscolherArquivo());
        EXPECT_EQ(t.edit(QStringLiteral("NOMEARQ"))->text(), QStringLiteral("PLICPDOC_202603_00000.PDF"));
        ASSERT_EQ(confirma(t, rec), gravado);
        clica(t.btnFechar());
    }
    // The first document must show the altered newspaper and its original file name, the second
    // its own type and the substitute name. A count of 2 needs both, under the situation's key.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_PROC_LICIT_PLAN_DOCUMENTO WHERE EMPRESA = 1 AND NUMERO = 7 "
                                   "AND DTPUBLICSIT = '2026-03-20' AND SITUACAOFASE = 16 AND DB = 4 "
                                   "AND PK_ZOVEV_PROC_LICIT_PLAN_DOCUME > 0 AND ((TIPODOCUMENTO = 1 AND NRODOCUMENTO = '45' "
                                   "AND VEICCOUMUNIC = 'JORNAL DA CIDADE' AND NOMEARQ = 'PLICPDOC_202603_00045.PDF') "
                                   "OR (TIPODOCUMENTO = 3 AND NOMEARQ = 'PLICPDOC_202603_00000.PDF'))")),
              2);

    // read back by a screen opened anew: the two documents of the situation
    TfrmProcLicitPlanDocumento t(*sit, *conn, [pasta] { return pasta; });
    t.show();
    // This is the screen's own list of documents, not the upper grid; column 3 is the file name.
    // The names are sorted because the order of the list is not what is tested.
    ASSERT_EQ(t.grade()->model()->rowCount(), 2);
    QStringList nomes;
    for (int r = 0; r < 2; ++r)
        nomes << t.grade()->model()->data(t.grade()->model()->index(r, 3)).toString();
    nomes.sort();
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("PLICPDOC_202603_00000.PDF"), QStringLiteral("PLICPDOC_202603_00045.PDF")}));
}

// The bid number is tested at three points: chosen in the lookup, typed and left, and checked
// again by the save.
TEST_F(PlanoTest, BidNamedBesideItsNumber)
{
    // Bid 40 belongs to entity 1 and bid 41 to entity 2, while the key typed below is entity 1's.
    // This lets the lookup show that it does not filter by entity.
    exec(QStringLiteral(
        "INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, PROCLIC, DISCR) VALUES (40, 4, 1, '12/2024', 'AQUISIÇÃO DE MATERIAL')"));
    exec(QStringLiteral("INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, PROCLIC, DISCR) VALUES (41, 4, 2, '13/2024', 'OBRAS')"));
    planoGravado();
    MensagemRecorder rec;
    TfrmProcLicitPlanCadLic t(*cadlic, *conn);
    t.show();
    clica(t.btnIncluir());
    digitaChave(t);
    rec.limpa();
    clica(t.btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Número da Licitação Obrigatório !!!"));

    // the bid lookup lists the bids of every entity, the highest number first
    QStringList ordem;
    const FuncaoPesquisa salva = PesquisaLicitacao();
    // The replacement opens the real lookup window on the request's own statement, notes the
    // process numbers in the order listed, and then picks the second record, bid 40.
    PesquisaLicitacao() = [&](const PedidoPesquisa& p, QWidget*) -> LinhaPesquisa {
        TFrmLocLicit l(*conn);
        l.abre(p.sql, p.parametros);
        for (int i = 0; i < l.CdsLicit.recordCount(); ++i) {
            l.CdsLicit.setRecNo(i);
            ordem << l.CdsLicit.value(QStringLiteral("PROCLIC")).toString();
        }
        l.CdsLicit.setRecNo(1);
        return l.escolhido();
    };
    t.botao(QStringLiteral("RzRapidFireButton1"))->click();
    // Put back before the checks, as the replacement writes to a local list.
    PesquisaLicitacao() = salva;
    EXPECT_EQ(ordem, (QStringList{QStringLiteral("13/2024"), QStringLiteral("12/2024")}));
    EXPECT_EQ(t.edit(QStringLiteral("NUMLIC"))->text(), QStringLiteral("40"));
    t.dbNumLicExit();
    // The text is built from the bid's process number and description, after three leading blanks.
    EXPECT_EQ(t.TextoLicitacao()->text(), QStringLiteral("   12/2024 - AQUISIÇÃO DE MATERIAL"));
    digita(t.edit(QStringLiteral("NUMLIC")), QStringLiteral("99"));
    rec.limpa();
    t.dbNumLicExit();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Licitação não localizada!!!"));
    EXPECT_EQ(t.TextoLicitacao()->text(), QString()) << "the bid shown before is not the one typed";
    // nor is a bid nobody holds stored on Confirmar
    rec.limpa();
    // Leaving the field only warned and left 99 in it, so the save needs a check of its own, with
    // a different message.
    clica(t.btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Código da Licitação: código 99 não cadastrado!!!"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_PROC_LICIT_PLAN_CADLIC WHERE NUMLIC = 99")), 0);
    // The refused save leaves the row open with its key, so correcting the number is enough to
    // store it.
    digita(t.edit(QStringLiteral("NUMLIC")), QStringLiteral("40"));
    rec.limpa();
    clica(t.btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
    EXPECT_EQ(conta(QStringLiteral(
                  "SELECT COUNT(*) FROM ZOVEV_PROC_LICIT_PLAN_CADLIC WHERE EMPRESA = 1 AND NUMERO = 7 "
                  "AND ANO = 2026 AND MODALIDADE = 5 AND DTPUBLIC = '2026-03-15' AND SITUACAO = 0 AND NUMLIC = 40")),
              1);
}

// Adds a stand-alone file service to the plan fixture. The stub answers uploads with rising ids
// and, at each removal, notes which file id the table holds at that moment. From these pairs a
// test can tell whether a file was removed before or after the change to the row took effect.
class PlanoServicoTest : public PlanoTest
{
protected:
    void SetUp() override
    {
        PlanoTest::SetUp();
        servico.liga(*att, db);
        // each upload gets the next id, from 101
        servico.stub.on("POST", "/api/files/arquivos", [this](const HttpStubRequest&) {
            // The counter rises before it is used, so the first upload gets 101. It is not reset
            // between the cases of one test, which is why the second case expects 103 and 104.
            return HttpStubResponse::json(200, QJsonObject{{"cod_arq", 100 + (++enviados)}});
        });
        // a removal records the id the table held, committed, at that moment
        for (int id : {55, 101, 102, 103, 104})
            servico.stub.on("DELETE", QStringLiteral("/api/files/arquivos/%1").arg(id), [this, id](const HttpStubRequest&) {
                // The table is empty until abreRecusando names one; the note then holds 0 instead
                // of running a query without a table.
                removidos.append({id, tabela.isEmpty() ? 0 : idGravado()});
                return HttpStubResponse::empty(204);
            });
    }
    void TearDown() override
    {
        // The service is disconnected while the base's connection still exists.
        servico.desliga();
        PlanoTest::TearDown();
    }
    // A plan and its situation, each with its PDF in the service under id 55.
    void gravaPlanoESituacao()
    {
        // Both rows point to the same file id, so either screen can be tested with the same
        // expectations. The exception is created here once, because the triggers made later refer
        // to it by name.
        planoGravado();
        exec(QStringLiteral("UPDATE ZOVEV_PROC_LICIT_PLANEJAMENTO SET ID_FX_ARQUIVO = 55"));
        exec(QStringLiteral("INSERT INTO ZOVEV_PROC_LICIT_PLAN_SITUACAO (DB, EMPRESA, NUMERO, ANO, MODALIDADE, DTPUBLIC, SITUACAO, "
                            "DTPUBLICSIT, SITUACAOFASE, NOMEARQ, ID_FX_ARQUIVO) VALUES (4, 1, 7, 2026, 5, '2026-03-15', 0, "
                            "'2026-03-20', 16, 'PLICPS_202603_00007.PDF', 55)"));
        exec(QStringLiteral("CREATE EXCEPTION E_PLANO_RECUSA 'recusado'"));
    }
    // The plan or the situation screen, its table refusing the given change (trigger
    // T_PLANO_RECUSA, dropped by the test); the service's log cleared.
    std::unique_ptr<TFrmCadastroCampos> abreRecusando(bool situacao, const char* mudanca)
    {
        // Set before anything else, since idGravado and the removal handler read it.
        tabela = situacao ? QStringLiteral("ZOVEV_PROC_LICIT_PLAN_SITUACAO") : QStringLiteral("ZOVEV_PROC_LICIT_PLANEJAMENTO");
        // Table and event are part of the statement's structure and cannot be bound as parameters,
        // so they are put into the text. The trigger's name is fixed: a test has to drop it before
        // opening the next screen.
        exec(QStringLiteral("CREATE TRIGGER T_PLANO_RECUSA FOR %1 BEFORE %2 AS BEGIN EXCEPTION E_PLANO_RECUSA; END")
                 .arg(tabela, QLatin1String(mudanca)));
        std::unique_ptr<TFrmCadastroCampos> t;
        if (situacao)
            t = std::make_unique<TfrmProcLicitPlanSituacao>(*sit, *conn, servico.integra.get());
        else
            t = std::make_unique<TfrmProcLicitPlan>(*plan, *conn, servico.integra.get());
        // The service's pending work is awaited before the log is cleared, so that the log and the
        // removals start empty for the caller's own actions.
        servico.integra->aguardaSegundoPlano();
        t->show();
        servico.stub.clearLog();
        removidos.clear();
        return t;
    }
    // 0 once the row is gone
    qint64 idGravado() { return valor(QStringLiteral("SELECT COALESCE(MAX(ID_FX_ARQUIVO), 0) FROM ") + tabela).toInt64(); }

    // The stub file service together with the integration object the screens receive.
    ServicoArquivosRpps servico;
    int enviados = 0;
    QString tabela; // the table whose committed file id a removal records
    // Pairs of the id removed and the id the table held at that moment: {55, 102} reads as file 55
    // removed when the row already pointed to 102.
    QList<QPair<int, qint64>> removidos;
};

// A plan and a situation whose PDF is in the file service, altered with a new PDF: a refused
// save takes back the new upload and keeps the old file; the save that goes through removes the
// old file only once the new id is committed.
TEST_F(PlanoServicoTest, ReplacedFileLeavesOnlyAfterTheNewOneIsCommitted)
{
    gravaPlanoESituacao();
    // Each case uploads twice, once for the refused save and once for the one that goes through.
    // The plan uses ids 101 and 102, the situation 103 and 104.
    const struct
    {
        bool situacao;
        int primeiro, segundo; // the ids of the two uploads
    } casos[] = {{false, 101, 102}, {true, 103, 104}};
    for (const auto& c : casos) {
        std::unique_ptr<TFrmCadastroCampos> t = abreRecusando(c.situacao, "UPDATE");
        MensagemRecorder rec;
        clica(t->btnAlterar());
        // Choosing the file does not send it: the message says it can be viewed only after
        // Confirmar, and the upload is counted after the click below.
        ASSERT_TRUE(anexaPdf(*t)) << tabela.toStdString();
        EXPECT_EQ(
            rec.ultima().texto,
            QStringLiteral(
                "Quando integrado com Api de Arquivos,\rPara visualizar o arquivo indicado, necessário Confirmar a operação!"));
        rec.limpa();
        clica(t->btnConfirma());
        EXPECT_EQ(rec.ultima().texto, QStringLiteral("Erro ao Gravar o Registro!!!")) << tabela.toStdString();
        EXPECT_EQ(servico.stub.requestsTo("POST", "/api/files/arquivos").size(), 1) << tabela.toStdString();
        // The pair shows the order: the new file was taken back while the row still held 55, and
        // 55 itself was not touched.
        EXPECT_EQ(removidos, (QList<QPair<int, qint64>>{{c.primeiro, 55}}))
            << tabela.toStdString() << ": only the new upload is taken back";
        EXPECT_EQ(idGravado(), 55);
        EXPECT_TRUE(t->btnConfirma()->isEnabled()) << "still editing";

        exec(QStringLiteral("DROP TRIGGER T_PLANO_RECUSA"));
        removidos.clear();
        rec.limpa();
        // The PDF is not chosen again. The choice survives the refused save and is uploaded a
        // second time under the next id, because the first upload was taken back.
        clica(t->btnConfirma());
        EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!")) << tabela.toStdString();
        EXPECT_EQ(removidos, (QList<QPair<int, qint64>>{{55, c.segundo}}))
            << tabela.toStdString() << ": the old file goes after the commit";
        EXPECT_EQ(idGravado(), c.segundo);
    }
}

// A plan, and a situation, whose PDF is in the file service: a refused deletion keeps the file; a
// committed one removes it afterwards.
TEST_F(PlanoServicoTest, DeletedPlanFileLeavesTheServiceAfterTheCommit)
{
    gravaPlanoESituacao();
    // The plan goes first and the situation second, each through its own screen. The helper clears
    // the log in between, so a removal made for the plan is not counted for the situation.
    for (bool situacao : {false, true}) {
        std::unique_ptr<TFrmCadastroCampos> t = abreRecusando(situacao, "DELETE");
        MensagemRecorder rec;
        // The deletion asks for confirmation, and the answer has to be given to the recorder
        // before the click.
        rec.responde(MsgResultado::Sim);
        clica(t->btnExcluir());
        EXPECT_EQ(rec.ultima().texto, QStringLiteral("Erro ao Excluir o Registro!!!")) << tabela.toStdString();
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ") + tabela), 1);
        // The trigger refused the deletion, so the row still names file 55. Had the file gone
        // already, the row would point to nothing.
        EXPECT_TRUE(servico.stub.requestsTo("DELETE", "/api/files/arquivos/55").isEmpty()) << tabela.toStdString();

        exec(QStringLiteral("DROP TRIGGER T_PLANO_RECUSA"));
        rec.limpa();
        // The second attempt asks again, so the answer is set once more after the recorder was
        // emptied.
        rec.responde(MsgResultado::Sim);
        clica(t->btnExcluir());
        EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Excluído com Sucesso!!!")) << tabela.toStdString();
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ") + tabela), 0);
        EXPECT_EQ(servico.stub.requestsTo("DELETE", "/api/files/arquivos/55").size(), 1) << tabela.toStdString();
        // The 0 comes from idGravado finding no row when the removal arrived. A removal sent
        // before the deletion was committed would have noted 55.
        EXPECT_EQ(removidos, (QList<QPair<int, qint64>>{{55, 0}})) << tabela.toStdString() << ": once the row is gone";
    }
}

} // namespace

} // namespace teste_frmproclicitplan
