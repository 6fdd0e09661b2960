// Miscellaneous documents on a real database: the rules of the sequential number, the load's
// competence month, the court file names and the period of each document type; a new document's
// code, the court lists stored by their codes, and both service files of a deleted document
// leaving only after the commit.
#include "app/ui/modoformulario.h"
#include "entry/acts/documentosdiversos.h"
#include "entry/acts/ui/frmdocumentosdiversos.h"
#include "entry/pension/ui/anexosrn.h"
#include "support/basecadastroteste.h"
#include "support/servicoarquivosrppsteste.h"

#include "app/dataset/cadeias.h"

#include <QFile>
#include <QTemporaryDir>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmdocumentosdiversos {

using namespace orvek::app;
using namespace orvek::entry;

namespace {

// Plain TEST cases: these rules are free functions that take strings and numbers, so they run
// without the database fixture and without a form.
TEST(DocumentosDiversosRegras, SequentialNumberMonthAndFileNames)
{
    // The part before the slash is padded with zeros to 11 digits and the part after it to 4. A
    // missing year becomes 0000 and an empty number becomes eleven zeros. Parts already longer
    // than that, such as 12 digits and a 5-digit year, pass through uncut.
    const struct
    {
        const char* digitado;
        const char* esperado;
    } numeros[] = {
        {"15/2026", "00000000015/2026"},
        {"15", "00000000015/0000"},
        {"123456789012/20261", "123456789012/20261"},
        {"/26", "00000000000/0026"},
    };
    for (const auto& n : numeros)
        EXPECT_EQ(NormalizaNumeroDocumento(QLatin1String(n.digitado)), QLatin1String(n.esperado)) << n.digitado;

    // The result is optional, so comparing it with 99 also requires a value to be present.
    EXPECT_EQ(MesCompetenciaDaCarga(QStringLiteral("CARGA INICIAL")), 99);
    EXPECT_EQ(MesCompetenciaDaCarga(QStringLiteral("ENCERRAMENTO")), 13);
    EXPECT_EQ(MesCompetenciaDaCarga(QStringLiteral("DECRETO LEGISLATIVO")), 24);
    // Zero is a real answer here: the month is set to 0, which differs from the empty result of
    // the types below.
    EXPECT_EQ(MesCompetenciaDaCarga(QStringLiteral("PEÇAS DE PLANEJAMENTO")), 0);
    // An empty result tells the caller to leave the month already on the form as it is.
    for (const char* mantem : {"CARGA MENSAL", "CARGA DE ENVIO IMEDIATO", "PATRIMONIO"})
        EXPECT_FALSE(MesCompetenciaDaCarga(QString::fromUtf8(mantem)).has_value()) << mantem;
    EXPECT_EQ(TiposGeradoDocumento().size(), 11);
    EXPECT_FALSE(TiposGeradoDocumento().contains(QStringLiteral("CONTRATO E CONVENIO")));

    // The month is padded to two digits and the type code to five: 2026, 3 and 107 give
    // 202603_00107.
    EXPECT_EQ(NomeArquivoDocumentoDiverso(QStringLiteral("DD_"), QStringLiteral("2026"), QStringLiteral("3"),
                                          QStringLiteral("107")),
              QStringLiteral("DD_202603_00107.PDF"));
    EXPECT_EQ(NomeArquivoDocumentoDiverso(QStringLiteral("DDP_"), QStringLiteral("2026"), QStringLiteral("3"),
                                          QStringLiteral("107")),
              QStringLiteral("DDP_202603_00107.PDF"));
    // Empty parts turn into zeros, so the name keeps its fixed width even before the competence
    // and the type are known.
    EXPECT_EQ(NomeArquivoDocumentoDiverso(QStringLiteral("DD_"), QString(), QString(), QString()),
              QStringLiteral("DD_000000_00000.PDF"));
}

TEST(DocumentosDiversosRegras, PeriodByDocumentType)
{
    const char* const bim = "Para Tipo de Documento \"107\" informar Tipo de Período Bimestre.";
    // A wrong number for type 107 is reported under the name RREO, while a wrong period type for
    // it is reported under the code.
    const char* const rreo = "Para Tipo de Documento \"RREO\" informar Bimestres (1,2,3,4,5 ou 6).";
    // Types 108 and 124 share one rule and one message. They accept two period types, and the
    // range of the number then depends on which was chosen: up to 3 for Qua, up to 2 for Sem.
    const char* const rgf = "Para Tipo de Documento \"108\" ou \"124\" informar Tipo de Período Quadrimestre ou Semestre.";
    const char* const qua = "Para Tipo de Período Quadrimestre, informar Quadrimestre (1,2 ou 3).";
    const char* const sem = "Para Tipo de Período Semestre, informar Semestre (1 ou 2).";
    const char* const aud = "Para Tipo de Documento \"109\" informar Tipo de Período Quadrimestre.";
    const char* const audNro = "Para Tipo de Documento \"109\" informar Quadrimestre (1,2 ou 3).";
    const char* const semTipo = "Para esse Tipo de Documento, Tipo de Período não deve ser informado.";
    const char* const semNro = "Para esse Tipo de Documento, Número do Período não deve ser informado.";
    // The rows cover both ends of the rule for each type: the highest accepted number, the next
    // one above it and the empty one. For example 108 with Sem takes 2 and refuses 3, while 108
    // with Qua takes 3 and refuses 4.
    const struct
    {
        int tipo;
        const char* periodo;
        const char* nro;
        const char* mensagem; // nullptr: accepted
        // True when the fault lies in the period number, false when it lies in the period type.
        // The type is judged first: 124 with both empty reports the type.
        bool noNumero;
    } casos[] = {
        {107, "Bim", "6", nullptr, false}, {107, "Qua", "1", bim, false},     {107, "Bim", "", rreo, true},
        {107, "Bim", "7", rreo, true},     {108, "Sem", "3", sem, true},      {108, "Sem", "2", nullptr, false},
        {108, "Qua", "3", nullptr, false}, {108, "Qua", "4", qua, true},      {124, "Bim", "1", rgf, false},
        {124, "", "", rgf, false},         {109, "Qua", "3", nullptr, false}, {109, "Sem", "1", aud, false},
        {109, "Qua", "", audNro, true},    {101, "Bim", "", semTipo, false},  {101, "", "1", semNro, true},
        {101, "", "", nullptr, false},
    };
    for (const auto& c : casos) {
        const auto f = VerificaPeriodo(c.tipo, QLatin1String(c.periodo), QLatin1String(c.nro));
        const std::string caso = std::to_string(c.tipo) + " " + c.periodo + " " + c.nro;
        // Accepted rows end here, since there is no result to read a message from.
        if (!c.mensagem) {
            EXPECT_FALSE(f.has_value()) << caso;
            continue;
        }
        // A fatal check, because the next lines dereference the result; it ends the test at the
        // first row that lacks one.
        ASSERT_TRUE(f.has_value()) << caso;
        // The expected messages hold accented letters in UTF-8, so they cannot be read as Latin-1
        // like the plain ASCII period and number.
        EXPECT_EQ(f->mensagem, QString::fromUtf8(c.mensagem)) << caso;
        EXPECT_EQ(f->noNumero, c.noNumero) << caso;
    }
}

// Gives each test a fresh temporary folder with the court lists and a small PDF, and the dataset
// chains the form works on.
class DocumentosDiversosTest : public BaseCadastro
{
protected:
    void SetUp() override
    {
        // The base goes first: it provides the connection that the chains are built on.
        BaseCadastro::SetUp();
        cadeias = std::make_unique<CadeiasTDM>(conn.get());
        // File names are appended directly to this path, here and in the form's folder callback,
        // so it must end with a slash.
        pasta = tmp.path() + QLatin1Char('/');
        // the court lists, their codes out of order
        grava(QStringLiteral("TIPO_DOCUMENTO_DIVERSO.XML"),
              "<FIELD attrname=\"TDD_CODIGO\" fieldtype=\"i4\"/><FIELD attrname=\"TDD_DESCRICAO\" fieldtype=\"string\" WIDTH=\"60\"/>",
              "<ROW TDD_CODIGO=\"108\" TDD_DESCRICAO=\"RGF\"/><ROW TDD_CODIGO=\"107\" TDD_DESCRICAO=\"RREO\"/>"
              "<ROW TDD_CODIGO=\"101\" TDD_DESCRICAO=\"Outros\"/>");
        // Code 10 stands at position 0 and code 1 at position 1, so a form that stored the
        // position, or the position plus one, would be caught.
        grava(
            QStringLiteral("LOCAL_PUBLICACAO.XML"),
            "<FIELD attrname=\"LCPUBL_CODIGO\" fieldtype=\"i4\"/><FIELD attrname=\"LCPUBL_DESCRICAO\" fieldtype=\"string\" WIDTH=\"60\"/>",
            "<ROW LCPUBL_CODIGO=\"10\" LCPUBL_DESCRICAO=\"Sítio eletrônico\"/><ROW LCPUBL_CODIGO=\"1\" LCPUBL_DESCRICAO=\"Diário\"/>");
        // These bytes are compared later with the ones stored in the row. The file is flushed and
        // closed when the local object goes out of scope.
        QFile pdf(pasta + QStringLiteral("doc.pdf"));
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4 doc");
    }
    void TearDown() override
    {
        // The form goes before the chains because it keeps a reference to one of their datasets,
        // and the chains go before the base closes the connection they use.
        t.reset();
        cadeias.reset();
        BaseCadastro::TearDown();
    }
    // Writes a minimal client dataset packet from the field definitions and rows given. The fatal
    // check needs a void function and leaves only this helper, so the caller carries on after a
    // failure.
    void grava(const QString& nome, const char* campos, const char* linhas)
    {
        QFile f(pasta + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>")
                + campos + "</FIELDS><PARAMS/></METADATA><ROWDATA>" + linhas + "</ROWDATA></DATAPACKET>");
    }
    void abre(TdmIntegra* integra = nullptr)
    {
        // The callback owns a copy of the path, so it does not depend on the fixture's member.
        const QString p = pasta;
        t = std::make_unique<TFrmDocumentosDiversos>(
            cadeias->cds(QStringLiteral("CdsDocDiv")), *conn, [p] { return p; }, integra);
        // Showing the form runs its showEvent, as when a user opens it.
        t->show();
    }
    // Returns -1 when no item has exactly this text.
    static int indice(QComboBox* cb, const QString& texto) { return cb->findText(texto); }
    std::unique_ptr<CadeiasTDM> cadeias;
    std::unique_ptr<TFrmDocumentosDiversos> t;
    QTemporaryDir tmp;
    QString pasta;
};

// Fills the form step by step and tries to save after each step, so the order of the
// required-field checks is tested along with the checks themselves.
TEST_F(DocumentosDiversosTest, NewDocumentWithItsChecksCodesAndPdfs)
{
    abre();
    ASSERT_EQ(t->TipoDocumento()->count(), 3);
    // Items keep the order of the court file, not that of the codes, which is why 108 comes before
    // 107.
    EXPECT_EQ(t->TipoDocumento()->itemText(0), QStringLiteral("108 - RGF"));
    MensagemRecorder rec;
    clica(t->btnIncluir());
    EXPECT_EQ(t->edit(QStringLiteral("CODIGO"))->text(), QStringLiteral("1")) << "the first document";
    QComboBox* tipo = t->combo(QStringLiteral("TIPO"));
    escolhe(tipo, indice(tipo, QStringLiteral("CARGA INICIAL")));
    EXPECT_EQ(t->edit(QStringLiteral("DD_MESCOMPETENCIA"))->text(), QStringLiteral("99"));
    EXPECT_FALSE(t->edit(QStringLiteral("DATA_TEMP"))->isEnabled());
    // closed by the type, it is drawn closed, not in the colour of the fields that take typing
    const QPalette p = t->edit(QStringLiteral("DATA_TEMP"))->palette();
    EXPECT_EQ(p.color(QPalette::Disabled, QPalette::Base), CorVisualizacao());
    EXPECT_NE(p.color(QPalette::Disabled, QPalette::Base),
              t->edit(QStringLiteral("DD_EXERCICIO"))->palette().color(QPalette::Active, QPalette::Base));
    escolhe(tipo, indice(tipo, QStringLiteral("CARGA MENSAL")));
    EXPECT_EQ(t->edit(QStringLiteral("DD_MESCOMPETENCIA"))->text(), QStringLiteral("99"))
        << "the monthly load keeps the month";
    digita(t->edit(QStringLiteral("DD_MESCOMPETENCIA")), QStringLiteral("3"));
    digita(t->edit(QStringLiteral("DD_EXERCICIO")), QStringLiteral("2026"));

    // Clearing the recorder before each save makes sure that the last message comes from that
    // save.
    rec.limpa();
    clica(t->btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo \"Nome do Arquivo PDF\" Obrigatório!!!"));
    escolhe(t->TipoDocumento(), 1); // 107, listed second
    // Attachment 0 is the document and attachment 1 the proof of publication. The replaced picker
    // returns the test PDF, so no file dialog opens.
    for (int i = 0; i < 2; ++i) {
        t->anexos()->anexo(i).escolheArquivo = [this]() -> QString { return pasta + QStringLiteral("doc.pdf"); };
        ASSERT_TRUE(t->anexos()->anexo(i).EscolherArquivo());
    }
    // The stored name is built from the year, the month and the type code chosen above; the name
    // of the picked file, doc.pdf, is not kept.
    EXPECT_EQ(t->edit(QStringLiteral("DD_NOMEARQPDF"))->text(), QStringLiteral("DD_202603_00107.PDF"));
    EXPECT_EQ(t->edit(QStringLiteral("DDP_NOMEARQPDF"))->text(), QStringLiteral("DDP_202603_00107.PDF"));
    rec.limpa();
    clica(t->btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo \"Nº Sequencial do Documento\" Obrigatório!!!"));
    digita(t->edit(QStringLiteral("DD_NUMERO")), QStringLiteral("15/2026"));
    // The exit handler is called directly, so the padding does not depend on moving the focus.
    t->DBEdit3Exit();
    EXPECT_EQ(t->edit(QStringLiteral("DD_NUMERO"))->text(), QStringLiteral("00000000015/2026"));
    rec.limpa();
    clica(t->btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo \"Tipo de Documento de Publicação\" Obrigatório!!!"));
    escolhe(t->TipoLocalPublicacao(), 0); // 10
    // Publication type 3 asks for the gazette's number and page. Only the number is typed, so the
    // save stops at the page.
    escolhe(t->TipoPublicacao(), 3);
    t->ComboTipoPublicChange();
    digita(t->edit(QStringLiteral("DDP_NUMDIARIO")), QStringLiteral("3210"));
    rec.limpa();
    clica(t->btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo \"Número da Página\" Obrigatório!!!"));
    escolhe(t->TipoPublicacao(), 2);
    t->ComboTipoPublicChange();
    digita(t->edit(QStringLiteral("DDP_NUMDIARIO")), QString());
    rec.limpa();
    clica(t->btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Para Tipo de Documento \"107\" informar Tipo de Período Bimestre."))
        << "publication type 2 needs no gazette";
    // Type 107 accepts only Bim with a number from 1 to 6, so bimester 3 lets the save through.
    escolhe(t->combo(QStringLiteral("TIPO_PERIODO")), 1); // Bim
    escolhe(t->combo(QStringLiteral("NRO_PERIODO")), 3);
    rec.limpa();
    clica(t->btnConfirma());
    // Exactly one message: the save succeeds without any warning before it.
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
    // One count checks the whole row. The document type and place are stored as 107 and 10, not as
    // their positions 1 and 0, and the emptied gazette number is stored as null.
    EXPECT_EQ(
        conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_DOCDIVERSOS WHERE CODIGO = 1 AND DD_NUMERO = '00000000015/2026' "
                             "AND DD_EXERCICIO = '2026' AND DD_MESCOMPETENCIA = '3' AND TIPO = 'CARGA MENSAL' "
                             "AND TDD_CODIGO = '107' AND LCPUBL_CODIGO = 10 AND DDP_TIPOPUBLICACAO = 2 "
                             "AND TIPO_PERIODO = 'Bim' AND NRO_PERIODO = 3 AND DD_NOMEARQPDF = 'DD_202603_00107.PDF' "
                             "AND DDP_NOMEARQPDF = 'DDP_202603_00107.PDF' AND TPARQDIGITAL = 'PDF' AND TPARQDIGITAL2 = 'PDF' "
                             "AND DDP_NUMDIARIO IS NULL")),
        1);
    EXPECT_EQ(valor(QStringLiteral("SELECT ARQDIGITAL2 FROM ZOVEV_DOCDIVERSOS")).toBytes(), QByteArray("%PDF-1.4 doc"));

    // the lists show the stored codes, whatever their place in the court files
    t->mostraListas();
    EXPECT_EQ(t->TipoDocumento()->currentText(), QStringLiteral("107 - RREO"));
    EXPECT_EQ(t->TipoLocalPublicacao()->currentText(), QStringLiteral("10 - Sítio eletrônico"));
    clica(t->btnIncluir());
    EXPECT_EQ(t->edit(QStringLiteral("CODIGO"))->text(), QStringLiteral("2"));
    // A new document starts with no type selected instead of inheriting the one just saved.
    EXPECT_EQ(t->TipoDocumento()->currentIndex(), -1);
    clica(t->btnFechar());
}

// A code taken by another save in the meantime is the save's error, not a second document
// with the same code.
TEST_F(DocumentosDiversosTest, CodeTakenMeanwhileIsRefused)
{
    abre();
    MensagemRecorder rec;
    // The form takes code 1 here, while the table is still empty; the insert below then uses the
    // same code behind its back.
    clica(t->btnIncluir());
    exec(QStringLiteral("INSERT INTO ZOVEV_DOCDIVERSOS (DB, CODIGO, TIPO) VALUES (4, 1, 'CARGA MENSAL')"));
    QComboBox* tipo = t->combo(QStringLiteral("TIPO"));
    escolhe(tipo, indice(tipo, QStringLiteral("CARGA MENSAL")));
    digita(t->edit(QStringLiteral("DD_MESCOMPETENCIA")), QStringLiteral("3"));
    digita(t->edit(QStringLiteral("DD_EXERCICIO")), QStringLiteral("2026"));
    digita(t->edit(QStringLiteral("DD_NUMERO")), QStringLiteral("1/2026"));
    // Type 101 must have no period, so the period lists can stay untouched and the save gets as
    // far as the database.
    escolhe(t->TipoDocumento(), 2); // 101
    escolhe(t->TipoLocalPublicacao(), 1);
    t->anexos()->anexo(0).escolheArquivo = [this]() -> QString { return pasta + QStringLiteral("doc.pdf"); };
    ASSERT_TRUE(t->anexos()->anexo(0).EscolherArquivo());
    rec.limpa();
    clica(t->btnConfirma());
    ASSERT_FALSE(rec.vazio());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Erro ao Gravar o Registro!!!"));
    // The one row left is the one inserted directly.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_DOCDIVERSOS WHERE CODIGO = 1")), 1);
    clica(t->btnFechar());
}

// Altering an older row: the load type stays closed and the immediate-send date follows it; the
// publication date that older rows keep as text becomes the date shown only when it is a real
// dd/mm/yyyy date, and anything else opens the row without an error, the date left empty.
TEST_F(DocumentosDiversosTest, AlteringAnOlderRow)
{
    // Only the first text has the right shape and names a real day. 31/02/2026 has the shape but
    // no such day exists, and the others differ in order, digits or form.
    const struct
    {
        const char* guardada;
        const char* mostrada; // nullptr: no date
    } datas[] = {
        {"28/05/2026", "28/05/2026"}, {"31/02/2026", nullptr}, {"2026-05-28", nullptr},
        {"28/5/26", nullptr},         {"maio/2026", nullptr},
    };
    for (const auto& d : datas) {
        // Each pass inserts code 3 again, so the row of the previous pass has to go first.
        exec(QStringLiteral("DELETE FROM ZOVEV_DOCDIVERSOS"));
        exec(QStringLiteral(
                 "INSERT INTO ZOVEV_DOCDIVERSOS (DB, CODIGO, TIPO, DD_NUMERO, DD_EXERCICIO, DD_MESCOMPETENCIA, TDD_CODIGO, "
                 "LCPUBL_CODIGO, DDP_TIPOPUBLICACAO, DDP_DATAPUBLICACAO) VALUES (4, 3, 'CARGA DE ENVIO IMEDIATO', "
                 "'00000000001/2026', '2026', '3', '101', 1, 5, ?)"),
             {fb::Value(QLatin1String(d.guardada))});
        abre();
        MensagemRecorder rec;
        clica(t->btnAlterar());
        EXPECT_TRUE(rec.vazio()) << d.guardada << ": " << rec.textos().join(u'|').toStdString();
        if (d.mostrada) {
            EXPECT_EQ(t->edit(QStringLiteral("DDP_DATAPUBLIC"))->text(), QLatin1String(d.mostrada));
            // The dataset holds a true date, not just text that looks right in the edit.
            EXPECT_EQ(t->dataSet()->value(QStringLiteral("DDP_DATAPUBLIC")).toDate(), QDate(2026, 5, 28));
        } else {
            EXPECT_TRUE(t->dataSet()->value(QStringLiteral("DDP_DATAPUBLIC")).isNull()) << d.guardada;
        }
        // The old text column stays as it was, even when no date could be read from it.
        EXPECT_EQ(t->dataSet()->value(QStringLiteral("DDP_DATAPUBLICACAO")).toString(), QLatin1String(d.guardada));
        EXPECT_FALSE(t->combo(QStringLiteral("TIPO"))->isEnabled());
        EXPECT_TRUE(t->edit(QStringLiteral("DATA_TEMP"))->isEnabled());
        EXPECT_EQ(t->TipoDocumento()->currentText(), QStringLiteral("101 - Outros"));
        EXPECT_EQ(t->TipoLocalPublicacao()->currentText(), QStringLiteral("1 - Diário"));
        EXPECT_FALSE(t->edit(QStringLiteral("DDP_NUMDIARIO"))->isEnabled()) << "publication type 5 has no gazette number";
        clica(t->btnConfirma());
        // The inserted row has no PDF name, so the save stops at that check.
        EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo \"Nome do Arquivo PDF\" Obrigatório!!!"));
        clica(t->btnFechar());
        // Destroys the form before the next pass opens another on the same dataset; assigning over
        // it would build the new one while the old one still existed.
        t.reset();
    }
}

// Adds a stubbed file service to the fixture, so the tests can count the requests that reach it.
class DocumentosDiversosServicoTest : public DocumentosDiversosTest
{
protected:
    void SetUp() override
    {
        DocumentosDiversosTest::SetUp();
        servico.liga(*att, db);
        // The two ids match the ones stored in the test row, and the stub answers their deletion
        // with 204, no content.
        for (int id : {55, 56})
            servico.stub.on("DELETE", QStringLiteral("/api/files/arquivos/%1").arg(id), HttpStubResponse::empty(204));
    }
    void TearDown() override
    {
        // The form was given the service's module, so it must be gone before the service is shut
        // down. The second reset in the base class then finds nothing to do.
        t.reset();
        servico.desliga();
        DocumentosDiversosTest::TearDown();
    }
    ServicoArquivosRpps servico;
};

TEST_F(DocumentosDiversosServicoTest, BothServiceFilesLeaveAfterTheDeletionIsCommitted)
{
    exec(QStringLiteral(
        "INSERT INTO ZOVEV_DOCDIVERSOS (DB, CODIGO, TIPO, DD_NUMERO, DD_NOMEARQPDF, DDP_NOMEARQPDF, ID_FX_ARQUIVO1, "
        "ID_FX_ARQUIVO2) VALUES (4, 7, 'CARGA MENSAL', '00000000001/2026', 'DD_202603_00101.PDF', "
        "'DDP_202603_00101.PDF', 55, 56)"));
    // The trigger makes the database itself refuse the deletion, after the user has already
    // confirmed it.
    exec(QStringLiteral("CREATE EXCEPTION E_DOC_RECUSA 'recusado'"));
    exec(QStringLiteral(
        "CREATE TRIGGER T_DOC_RECUSA FOR ZOVEV_DOCDIVERSOS BEFORE DELETE AS BEGIN EXCEPTION E_DOC_RECUSA; END"));
    abre(servico.integra.get());
    // Lets background work started so far finish before the log is cleared, so that only requests
    // made by the deletion are counted.
    servico.integra->aguardaSegundoPlano();
    servico.stub.clearLog();
    MensagemRecorder rec;
    // Answers the confirmation question with yes in advance.
    rec.responde(MsgResultado::Sim);
    clica(t->btnExcluir());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Erro ao Excluir o Registro!!!"));
    // The row is still there and refers to both files, so neither may have been requested for
    // deletion.
    EXPECT_TRUE(servico.stub.requestsTo("DELETE", "/api/files/arquivos/55").isEmpty());
    EXPECT_TRUE(servico.stub.requestsTo("DELETE", "/api/files/arquivos/56").isEmpty());

    // With the trigger gone, the same form deletes the same row, which shows that the refused
    // attempt left it usable.
    exec(QStringLiteral("DROP TRIGGER T_DOC_RECUSA"));
    rec.limpa();
    rec.responde(MsgResultado::Sim);
    clica(t->btnExcluir());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Excluído com Sucesso!!!"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_DOCDIVERSOS")), 0);
    // Exactly one request for each file: the failed attempt left nothing queued that would now be
    // sent twice.
    EXPECT_EQ(servico.stub.requestsTo("DELETE", "/api/files/arquivos/55").size(), 1);
    EXPECT_EQ(servico.stub.requestsTo("DELETE", "/api/files/arquivos/56").size(), 1);
}

} // namespace

} // namespace teste_frmdocumentosdiversos
