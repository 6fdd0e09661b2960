// The LRF impact estimates: the PDF's number follows the highest stored name of any entity,
// the types come from the court table, and a saved estimate keeps its entity, declaration and
// type.
#include "entry/acts/estimativa.h"
#include "entry/acts/ui/frmestimativa.h"
#include "entry/pension/ui/anexosrn.h"
#include "support/basecadastroteste.h"
#include "support/servicoarquivosrppsteste.h"

#include "app/dataset/cadeias.h"

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmestimativa {

using namespace orvek::app;
using namespace orvek::entry;

// Gives each test a CadeiasTDM on the base fixture's connection and a temporary folder that can
// stand for the court program's folder.
class EstimativaTest : public BaseCadastro
{
protected:
    void SetUp() override
    {
        // The base comes first because conn must exist before CadeiasTDM takes its pointer.
        BaseCadastro::SetUp();
        cadeias = std::make_unique<CadeiasTDM>(conn.get());
    }
    void TearDown() override
    {
        // Released before the base is torn down, as it was built on the raw connection pointer.
        cadeias.reset();
        BaseCadastro::TearDown();
    }
    std::unique_ptr<CadeiasTDM> cadeias;
    QTemporaryDir tmp;
};

TEST_F(EstimativaTest, TheNumberFollowsTheHighestStoredName)
{
    // With no stored names and no date, the year and month are zeros and the number starts at 1.
    EXPECT_EQ(NomeArquivoEstimativa(*conn, QString()), QStringLiteral("LRFEI_000000_00001.PDF"));
    exec(QStringLiteral("INSERT INTO ZOVEV_LRF_ESTIMATIVA (DB, EMPRESA, DATA, ATO, NOMEARQ) VALUES "
                        "(4, 1, DATE '2025-07-02', 'a', 'LRFEI_202507_00041.PDF')"));
    // Inserted later but with a lower number, in another DB and entity: the highest number must
    // win, not the last row.
    exec(QStringLiteral("INSERT INTO ZOVEV_LRF_ESTIMATIVA (DB, EMPRESA, DATA, ATO, NOMEARQ) VALUES "
                        "(9, 2, DATE '2025-01-02', 'b', 'LRFEI_202501_00007.PDF')"));
    // A name outside the pattern must not disturb the count.
    exec(QStringLiteral(
        "INSERT INTO ZOVEV_LRF_ESTIMATIVA (DB, EMPRESA, DATA, ATO, NOMEARQ) VALUES (4, 1, DATE '2025-01-02', 'c', 'outro.pdf')"));
    // Year and month come from the date given, while the number goes on from July's 41 to 42
    // instead of starting again in August.
    EXPECT_EQ(NomeArquivoEstimativa(*conn, QStringLiteral("05/08/2025")), QStringLiteral("LRFEI_202508_00042.PDF"));
}

TEST_F(EstimativaTest, SavedEstimateKeepsEntityDeclarationTypeAndName)
{
    // The trailing separator is part of what pastaAplic promises.
    const QString pasta = tmp.path() + QLatin1Char('/');
    {
        // The inner block closes both files, so their content is on disk before the screen reads
        // them.
        QFile f(pasta + QStringLiteral("TIPO_IMPACTO_LRF.XML"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                "<FIELD attrname=\"TIMPLRF_CODIGO\" fieldtype=\"i4\"/>"
                "<FIELD attrname=\"TIMPLRF_DESCRICAO\" fieldtype=\"string\" WIDTH=\"100\"/>"
                "</FIELDS><PARAMS/></METADATA><ROWDATA>"
                "<ROW TIMPLRF_CODIGO=\"1\" TIMPLRF_DESCRICAO=\"Criação de despesa\"/>"
                "<ROW TIMPLRF_CODIGO=\"2\" TIMPLRF_DESCRICAO=\"Renúncia de receita\"/>"
                "</ROWDATA></DATAPACKET>");
        QFile pdf(pasta + QStringLiteral("est.pdf"));
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4 estimativa");
    }
    exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (4, 1, 'Prefeitura')"));
    // Number 41 is taken, so the estimate saved below has to be 42.
    exec(QStringLiteral("INSERT INTO ZOVEV_LRF_ESTIMATIVA (DB, EMPRESA, DATA, ATO, NOMEARQ) VALUES "
                        "(4, 1, DATE '2025-07-02', 'a', 'LRFEI_202507_00041.PDF')"));
    MensagemRecorder rec;
    TFrmEstimativa t(cadeias->cds(QStringLiteral("CdsEstimativa")), *conn);
    // Must come before show(), where the types are read.
    t.pastaAplic = [pasta] { return pasta; };
    t.show();
    ASSERT_EQ(t.cbTipo()->count(), 2);
    EXPECT_EQ(t.cbTipo()->itemText(1), QStringLiteral("Renúncia de receita"));
    clica(t.btnIncluir());
    EXPECT_FALSE(t.cbDeclaracao()->isChecked());
    // Only EMPRESA is typed; the final query expects the same 1 in ENTIDADE.
    digita(qobject_cast<QLineEdit*>(t.controle(QStringLiteral("EMPRESA"))), QStringLiteral("1"));
    // the type of impact is optional: after the date the act is the next field asked for
    digita(qobject_cast<QLineEdit*>(t.controle(QStringLiteral("DATA"))), QStringLiteral("05082025"));
    // Entity and date are filled, so the act is the one required field left to complain about.
    clica(t.btnConfirma());
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Ato Administrativo Obrigatório!!!"));
    // Cleared so that the next count covers the next click alone.
    rec.limpa();
    // Choosing a type must not change the outcome while the act is still missing.
    escolhe(t.cbTipo(), 1);
    clica(t.btnConfirma());
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Ato Administrativo Obrigatório!!!"));
    rec.limpa();
    digita(qobject_cast<QLineEdit*>(t.controle(QStringLiteral("ATO"))), QStringLiteral("Portaria 10"));
    // Replaces the file choice with a fixed path, so no dialog waits for a user.
    t.anexos().anexo(0).escolheArquivo = [pasta]() -> QString { return pasta + QStringLiteral("est.pdf"); };
    ASSERT_TRUE(t.anexos().anexo(0).EscolherArquivo());
    clica(t.btnConfirma());
    ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
    // Index 1 of the list is stored as its code, TIPO 2, and the untouched declaration as 'N'. The
    // file name joins the typed August date with the next number.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_LRF_ESTIMATIVA WHERE CODIGO > 0 AND EMPRESA = 1 AND ENTIDADE = 1 "
                                   "AND DATA = '2025-08-05' AND TIPO = 2 AND DECLARACAO = 'N' AND ATO = 'Portaria 10' "
                                   "AND NOMEARQ = 'LRFEI_202508_00042.PDF' AND TPARQDIGITAL = 'PDF' AND DB = 4")),
              1);
    // The column must hold the exact bytes of the chosen file.
    EXPECT_EQ(valor(QStringLiteral("SELECT ARQDIGITAL FROM ZOVEV_LRF_ESTIMATIVA WHERE ATO = 'Portaria 10'")).toBytes(),
              QByteArray("%PDF-1.4 estimativa"));
}

TEST_F(EstimativaTest, WithoutTheCourtFolderTheScreenStillOpensLockedWithItsList)
{
    exec(QStringLiteral("INSERT INTO ZOVEV_LRF_ESTIMATIVA (DB, EMPRESA, DATA, ATO) VALUES (4, 1, DATE '2025-07-02', 'a')"));
    TFrmEstimativa t(cadeias->cds(QStringLiteral("CdsEstimativa")), *conn);
    // pastaAplic keeps its default here, so the types are looked for with an empty folder.
    t.show();
    EXPECT_EQ(t.cbTipo()->count(), 0);
    EXPECT_EQ(t.dataSet()->recordCount(), 1);
    EXPECT_FALSE(t.controle(QStringLiteral("ATO"))->isEnabled());
}

// In file-service mode a deletion the database refuses keeps the estimate and its file in the
// service; once the deletion is committed the file leaves the service.
TEST_F(EstimativaTest, ARefusedDeleteKeepsTheServiceFile)
{
    ServicoArquivosRpps servico;
    servico.liga(*att, db);
    // The service would accept the deletion, so a missing request below shows that the screen
    // never sent one.
    servico.stub.on("DELETE", "/api/files/arquivos/55", HttpStubResponse::empty(204));
    // ID_FX_ARQUIVO 55 links the row to the file whose deletion is answered above.
    exec(QStringLiteral("INSERT INTO ZOVEV_LRF_ESTIMATIVA (DB, EMPRESA, ENTIDADE, DATA, ATO, NOMEARQ, TPARQDIGITAL, ID_FX_ARQUIVO) "
                        "VALUES (4, 1, 1, DATE '2025-07-02', 'a', 'LRFEI_202507_00041.PDF', 'PDF', 55)"));
    exec(QStringLiteral("CREATE EXCEPTION E_EST_RECUSA 'recusado'"));
    // Makes the database refuse any deletion from this table until the trigger is dropped.
    exec(QStringLiteral(
        "CREATE TRIGGER T_EST_RECUSA FOR ZOVEV_LRF_ESTIMATIVA BEFORE DELETE AS BEGIN EXCEPTION E_EST_RECUSA; END"));
    {
        TFrmEstimativa t(cadeias->cds(QStringLiteral("CdsEstimativa")), *conn, nullptr, servico.integra.get());
        // Background work has to finish before the log is cleared, or its requests could mix with
        // those of the deletion.
        servico.integra->aguardaSegundoPlano();
        t.show();
        ASSERT_EQ(t.dataSet()->recordCount(), 1);
        servico.stub.clearLog();
        MensagemRecorder rec;
        // The question's default button is No, so Yes has to be answered explicitly.
        rec.responde(MsgResultado::Sim);
        clica(t.btnExcluir());
        ASSERT_GE(rec.quantidade(), 2) << rec.textos().join(u'|').toStdString();
        EXPECT_EQ(rec.at(0).texto, QStringLiteral("Deseja realmente Excluir o Registro?"));
        EXPECT_EQ(rec.at(0).botaoPadrao, MsgResultado::Nao);
        EXPECT_EQ(rec.ultima().texto, QStringLiteral("Erro ao Excluir o Registro!!!"));
        // The refusal must leave both halves in place: no request to the service and the row still
        // in the table.
        EXPECT_TRUE(servico.stub.requestsTo("DELETE", "/api/files/arquivos/55").isEmpty());
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_LRF_ESTIMATIVA WHERE ID_FX_ARQUIVO = 55")), 1);

        exec(QStringLiteral("DROP TRIGGER T_EST_RECUSA"));
        // Reopening reads the row again from the table, so the second attempt starts from stored
        // data and not from the refused deletion.
        t.dataSet()->close();
        t.dataSet()->open();
        rec.limpa();
        rec.responde(MsgResultado::Sim);
        clica(t.btnExcluir());
        EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Excluído com Sucesso!!!"));
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_LRF_ESTIMATIVA")), 0);
        // Exactly one request, sent now that the row is really gone.
        EXPECT_EQ(servico.stub.requestsTo("DELETE", "/api/files/arquivos/55").size(), 1);
    }
    servico.desliga();
}

} // namespace teste_frmestimativa
