// The questionnaire in file-service mode, the service played by the HTTP stand-in: the seven
// attachments of a row go up in one save, replaced files leave the service only after the
// commit, a refused save withdraws what it sent, and the record is checked before any upload.
#include "support/baserppsteste.h"
#include "entry/pension/ui/anexosrn.h"
#include "entry/pension/ui/frmrpps_rn_quest.h"

#include "support/servicoarquivosrppsteste.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmrpps_rn_quest {

using namespace orvek::app;
using namespace orvek::entry;

namespace {

class QuestTest : public BaseRpps
{
protected:
    void SetUp() override
    {
        BaseRpps::SetUp();
        servico.liga(*att, db);
        // each upload gets the next id, from 101
        stub.on("POST", "/api/files/arquivos", [this](const HttpStubRequest&) {
            return HttpStubResponse::json(200, QJsonObject{{"cod_arq", 100 + (++enviados)}});
        });
        // a removal records what the database held, committed, at that moment
        for (int id : {11, 12, 13, 14, 15, 16, 17, 101, 102, 103})
            stub.on("DELETE", QStringLiteral("/api/files/arquivos/%1").arg(id), [this, id](const HttpStubRequest&) {
                removidos.append({id, idsGravados()});
                return HttpStubResponse::empty(204);
            });
        // a row answering question 5 with its seven attachments in the service
        exec(QStringLiteral(
            "INSERT INTO ZOVEV_RPPS_RN_QUEST (PK_ZOVEV_RPPS_RN_QUEST, DB, EXERCICIO, EMPRESA, QP_CODIGO, QR_CODIGO, "
            "QEST_NOMEARQPDF_PARCEL, ID_FX_ARQUIVO_PARCEL, QEST_NOMEARQPDF_CONTRIB, ID_FX_ARQUIVO_CONTRIB, "
            "QEST_NOMEARQPDF_NORMAT, ID_FX_ARQUIVO_NORMAT, QEST_NOMEARQPDF_ESTUDO, ID_FX_ARQUIVO_ESTUDO, "
            "QEST_NOMEARQPDF_REMUN, ID_FX_ARQUIVO_REMUN, QEST_NOMEARQPDF_AMORT, ID_FX_ARQUIVO_AMORT, "
            "QEST_NOMEARQPDF_VIAB, ID_FX_ARQUIVO_VIAB) VALUES (50, 4, 2026, 1, 5, 3, "
            "'QEST_202601_00001.PDF', 11, 'QEST_202601_00002.PDF', 12, 'QEST_202601_00003.PDF', 13, "
            "'QEST_202601_00004.PDF', 14, 'QEST_202601_00005.PDF', 15, 'QEST_202601_00006.PDF', 16, "
            "'QEST_202601_00007.PDF', 17)"));
        pdf = dir.filePath(QStringLiteral("novo.pdf"));
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n1 0 obj <<>> endobj\n%%EOF\n");
    }
    void TearDown() override
    {
        t.reset();
        servico.desliga();
        BaseRpps::TearDown();
    }
    void abre()
    {
        t = std::make_unique<TFrmRPPS_RN_Quest>(*rn, *conn, nullptr, integra.get());
        integra->aguardaSegundoPlano();
        t->show();
        t->anexos().setPastaTemporaria(tmp.path());
        for (int i = 0; i < t->anexos().quantidade(); ++i)
            t->anexos().anexo(i).escolheArquivo = [this] { return pdf; };
        stub.clearLog();
    }
    // The seven ids as committed (0 for none, or when the row is gone).
    QList<qint64> idsGravados()
    {
        QList<qint64> ids;
        for (const QString& x : TFrmRPPS_RN_Quest::Anexos())
            ids.append(valor(QStringLiteral("SELECT COALESCE(MAX(ID_FX_ARQUIVO_") + x
                             + QStringLiteral("), 0) FROM ZOVEV_RPPS_RN_QUEST WHERE PK_ZOVEV_RPPS_RN_QUEST = 50"))
                           .toInt64());
        return ids;
    }
    // Chooses a new file for attachment i, confirming the replacement of its name.
    void troca(MensagemRecorder& rec, int i)
    {
        rec.responde(MsgResultado::Sim);
        ASSERT_TRUE(t->anexos().anexo(i).EscolherArquivo());
    }

    ServicoArquivosRpps servico;
    HttpStub& stub = servico.stub;
    std::unique_ptr<TdmIntegra>& integra = servico.integra;
    std::unique_ptr<TFrmRPPS_RN_Quest> t;
    QTemporaryDir dir;
    QTemporaryDir tmp;
    QString pdf;
    int enviados = 0;
    QList<QPair<int, QList<qint64>>> removidos;
};

} // namespace

TEST_F(QuestTest, TrocaDoisDeSeteERemoveOsAntigosDepoisDoCommit)
{
    MensagemRecorder rec;
    abre();
    EXPECT_TRUE(t->windowTitle().endsWith(QStringLiteral(" (integrado com API de Arquivos)")));
    clica(t->btnAlterar());
    // question 5 shows its item "05-..." and keeps the value 5
    EXPECT_EQ(t->cbPergunta()->currentIndex(), 4);
    EXPECT_TRUE(t->cbPergunta()->currentText().startsWith(QStringLiteral("05-")));
    troca(rec, 0); // PARCEL
    troca(rec, 2); // NORMAT
    EXPECT_EQ(
        rec.ultima().texto,
        QStringLiteral(
            "Quando integrado com Api de Arquivos,\rPara visualizar o arquivo indicado, necessário Confirmar a operação!"));
    EXPECT_EQ(t->dataSet()->value(QStringLiteral("QEST_NOMEARQPDF_PARCEL")).toString(),
              QStringLiteral("QEST_AAAAMM_00000.PDF"));
    rec.limpa();
    clica(t->btnConfirma());
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();

    EXPECT_EQ(stub.requestsTo("POST", "/api/files/arquivos").size(), 2);
    EXPECT_EQ(idsGravados(), (QList<qint64>{101, 12, 102, 14, 15, 16, 17}));
    EXPECT_EQ(conta(QStringLiteral("SELECT QP_CODIGO FROM ZOVEV_RPPS_RN_QUEST")), 5);
    // exactly the two replaced files went, each once the new ids were committed
    ASSERT_EQ(removidos.size(), 2);
    EXPECT_EQ(removidos.at(0).first, 11);
    EXPECT_EQ(removidos.at(1).first, 13);
    for (const auto& r : removidos)
        EXPECT_EQ(r.second, (QList<qint64>{101, 12, 102, 14, 15, 16, 17}));
}

TEST_F(QuestTest, GravacaoRecusadaRetiraOsEnviosEMantemOsIdsAntigos)
{
    exec(QStringLiteral(
        "ALTER TABLE ZOVEV_RPPS_RN_QUEST ADD CONSTRAINT CK_TESTE_OBS CHECK (QEST_OBS_CONTRIB IS DISTINCT FROM 'RECUSAR')"));
    MensagemRecorder rec;
    abre();
    clica(t->btnAlterar());
    troca(rec, 1); // CONTRIB
    troca(rec, 6); // VIAB
    t->dataSet()->setValue(QStringLiteral("QEST_OBS_CONTRIB"), QStringLiteral("RECUSAR"));
    rec.limpa();
    clica(t->btnConfirma());
    ASSERT_FALSE(rec.vazio());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Erro ao Gravar o Registro!"));
    EXPECT_EQ(stub.requestsTo("POST", "/api/files/arquivos").size(), 2);
    // the two uploads are withdrawn, the old files stay and the row points at them again
    ASSERT_EQ(removidos.size(), 2);
    EXPECT_EQ(removidos.at(0).first, 101);
    EXPECT_EQ(removidos.at(1).first, 102);
    EXPECT_EQ(idsGravados(), (QList<qint64>{11, 12, 13, 14, 15, 16, 17}));
    EXPECT_EQ(t->dataSet()->value(QStringLiteral("ID_FX_ARQUIVO_CONTRIB")).toInt64(), 12);
    EXPECT_EQ(t->dataSet()->value(QStringLiteral("ID_FX_ARQUIVO_VIAB")).toInt64(), 17);
    EXPECT_TRUE(t->btnConfirma()->isEnabled()); // still editing

    // corrected, the same edit saves: the files are sent again and only then the old ones go
    t->dataSet()->setValue(QStringLiteral("QEST_OBS_CONTRIB"), QStringLiteral("OK"));
    rec.limpa();
    removidos.clear();
    clica(t->btnConfirma());
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(idsGravados(), (QList<qint64>{11, 103, 13, 14, 15, 16, 104}));
}

TEST_F(QuestTest, RegistroSemEntidadeNaoEnviaNada)
{
    MensagemRecorder rec;
    abre();
    clica(t->btnIncluir());
    digita(t->edExercicio(), QStringLiteral("2026"));
    escolhe(t->cbPergunta(), 0);
    escolhe(t->cbResposta(), 0);
    ASSERT_TRUE(t->anexos().anexo(3).EscolherArquivo());
    rec.limpa();
    clica(t->btnConfirma());
    ASSERT_FALSE(rec.vazio());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("O Campo 'EMPRESA' deve ser preenchido!!"));
    EXPECT_TRUE(stub.requestsTo("POST", "/api/files/arquivos").isEmpty());
    EXPECT_EQ(t->dataSet()->state(), DsState::Insert);
}

TEST_F(QuestTest, ExcluirRemoveOsArquivosDoRegistroDepoisDoCommit)
{
    MensagemRecorder rec;
    abre();
    rec.responde(MsgResultado::Sim);
    clica(t->btnExcluir());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_RN_QUEST")), 0);
    ASSERT_EQ(removidos.size(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(removidos.at(i).first, 11 + i);
        EXPECT_EQ(removidos.at(i).second, (QList<qint64>{0, 0, 0, 0, 0, 0, 0})); // the row was gone already
    }
}

} // namespace teste_frmrpps_rn_quest
