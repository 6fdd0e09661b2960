// 11.03 on a real database: the four checks in order, a new period with its defaults, the
// activity type, the court file name of its PDF and the question before renaming it, the
// lookup a code that is not registered opens, and the act's file in the file service, which
// leaves it only after the save or the deletion is committed.
#include "entry/acts/ui/frmremresp.h"
#include "entry/pension/ui/anexosrn.h"
#include "support/basecadastroteste.h"
#include "support/servicoarquivosrppsteste.h"

#include "app/dataset/cadeias.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QJsonObject>
#include <QRadioButton>
#include <QTemporaryDir>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmrespativ {

using namespace orvek::app;
using namespace orvek::entry;

namespace {

// Prepares what each code typed in the tests is looked up in: type '1' in an XML file, responsible
// '1001' and organ '02' in tables. Any other code counts as unregistered here.
class RespAtivTest : public BaseCadastro
{
protected:
    void SetUp() override
    {
        BaseCadastro::SetUp();
        cadeias = std::make_unique<CadeiasTDM>(conn.get());
        // The slash at the end matters, since file names are appended to the folder as they are.
        pasta = tmp.path() + QLatin1Char('/');
        // The responsible types come from this file and not from the database, so it must exist
        // before a form is opened on the folder.
        QFile f(pasta + QStringLiteral("TIPO_RESPONSAVEL.XML"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                "<FIELD attrname=\"TRESP_CODIGO\" fieldtype=\"string\" WIDTH=\"2\"/>"
                "<FIELD attrname=\"TRESP_DESCRICAO\" fieldtype=\"string\" WIDTH=\"60\"/>"
                "</FIELDS><PARAMS/></METADATA><ROWDATA><ROW TRESP_CODIGO=\"1\" TRESP_DESCRICAO=\"Prefeito\"/>"
                "</ROWDATA></DATAPACKET>");
        // Closing flushes the text to disk for the form to read. The PDF below is closed by its
        // destructor when SetUp returns.
        f.close();
        QFile pdf(pasta + QStringLiteral("ato.pdf"));
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4 ato");
        // The entity, 2, differs on purpose from the DB value, 4, so the test that reads EMPRESA
        // from a saved period can tell which of the two was copied.
        exec(QStringLiteral("INSERT INTO ZOVEV_RESP (DB, EMPRESA, PESS_MATRICULA, NOME) VALUES (4, 2, '1001', 'MARIA')"));
        exec(QStringLiteral("INSERT INTO TABORGAO (DB, ORGAO, NOME) VALUES (4, '02', 'GABINETE')"));
    }
    void TearDown() override
    {
        // Datasets first, connection afterwards, since they were created on it.
        cadeias.reset();
        BaseCadastro::TearDown();
    }
    // Opens the form without a file service, so an attached PDF is kept in the row itself. The
    // folder is handed over as a function holding its own copy of the path.
    std::unique_ptr<TFrmRespAtiv> abre()
    {
        const QString p = pasta;
        auto t = std::make_unique<TFrmRespAtiv>(cadeias->cds(QStringLiteral("CdsRespAtiv")), *conn, [p] { return p; });
        t->show();
        return t;
    }
    std::unique_ptr<CadeiasTDM> cadeias;
    QTemporaryDir tmp;
    QString pasta;
};

TEST(RespAtivNome, CourtFileNameFromTheDateAsTyped)
{
    // The year and month are turned round from the typed text: 15/03/2026 gives 202603, and the
    // day is not used.
    EXPECT_EQ(TFrmRespAtiv::NomeArquivo(QStringLiteral("15/03/2026")), QStringLiteral("RESPPA_202603_00000.PDF"));
    // A date not filled in can arrive as a null string, as a mask of spaces or as a mask of
    // underscores; the three must give the same zeros and never stray mask characters.
    EXPECT_EQ(TFrmRespAtiv::NomeArquivo(QString()), QStringLiteral("RESPPA_000000_00000.PDF"));
    EXPECT_EQ(TFrmRespAtiv::NomeArquivo(QStringLiteral("  /  /    ")), QStringLiteral("RESPPA_000000_00000.PDF"));
    EXPECT_EQ(TFrmRespAtiv::NomeArquivo(QStringLiteral("__/__/____")), QStringLiteral("RESPPA_000000_00000.PDF"));
}

// Follows one period from the empty form to the saved row, then opens it again to replace the PDF.
// The later steps rely on the values left by the earlier ones.
TEST_F(RespAtivTest, ChecksInOrderThenANewPeriodWithItsPdf)
{
    MensagemRecorder rec;
    auto t = abre();
    EXPECT_FALSE(t->GrupoAtividade()->isEnabled());
    clica(t->btnIncluir());
    EXPECT_TRUE(t->GrupoAtividade()->isEnabled());
    EXPECT_TRUE(t->TiposAtividade().at(0)->isChecked()) << "a new period starts";
    EXPECT_EQ(t->Ordenador()->currentText(), QStringLiteral("NÃO"));
    const struct
    {
        const char* campo;
        const char* valor;
        const char* mensagem;
    } passos[] = {
        {"PESS_MATRICULA", "1001", "Campo \"Responsável\" Obrigatório!!!"},
        {"TIPO_RESP", "1", "Campo \"Tipo Responsável\" Obrigatório!!!"},
        {"DATA_REF", "15032026", "Campo \"Data Inicio/Fim\" Obrigatório!!!"},
        {"ORG_CODIGO", "02", "Campo \"Orgão\" Obrigatório!!!"},
    };
    // Each round confirms first and fills the field afterwards. With everything empty the
    // responsible is asked for; once 1001 is typed the next round must ask for the type, and so
    // on, so the table also fixes the order of the checks.
    for (const auto& p : passos) {
        // Clearing first makes sure that the message read below comes from this click and not from
        // the round before.
        rec.limpa();
        clica(t->btnConfirma());
        // This has to stop the test, as there would be no last message to read from an empty
        // recorder.
        ASSERT_FALSE(rec.vazio());
        EXPECT_EQ(rec.ultima().texto, QString::fromUtf8(p.mensagem));
        digita(t->edit(QString::fromLatin1(p.campo)), QString::fromUtf8(p.valor));
    }
    EXPECT_TRUE(pedidos.isEmpty()) << "registered codes open no lookup";
    // The third button, at index 2, is stored as '3' in TIPO_ATIV; the query after the save relies
    // on it.
    t->TiposAtividade().at(2)->click();
    // Stands in for the file dialog, and stays set for the second choice made further down.
    t->anexos()->anexo(0).escolheArquivo = [this]() -> QString { return pasta + QStringLiteral("ato.pdf"); };
    ASSERT_TRUE(t->anexos()->anexo(0).EscolherArquivo());
    // The name comes from the date typed in the loop, so the date has to be in place before the
    // PDF is chosen.
    EXPECT_EQ(t->edit(QStringLiteral("NOME_ARQDIGITAL_TCE"))->text(), QStringLiteral("RESPPA_202603_00000.PDF"));
    rec.limpa();
    clica(t->btnConfirma());
    ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
    // A single count over all the columns: one wrong value makes it 0. CODIGO > 0 shows that the
    // row received a key, although none was typed.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RESPATIV WHERE CODIGO > 0 AND PESS_MATRICULA = '1001' "
                                   "AND TIPO_RESP = '1' AND TIPO_ATIV = '3' AND DATA_REF = '2026-03-15' AND ORG_CODIGO = '02' "
                                   "AND ORDENADOR = 'NÃO' AND NOME_ARQDIGITAL_TCE = 'RESPPA_202603_00000.PDF' "
                                   "AND TPARQDIGITAL = 'PDF'")),
              1);
    // the period belongs to its responsible's entity
    EXPECT_EQ(valor(QStringLiteral("SELECT EMPRESA FROM ZOVEV_RESPATIV")).toInt64(), 2);
    // With no file service the content itself goes into the row, byte for byte.
    EXPECT_EQ(valor(QStringLiteral("SELECT ARQDIGITAL FROM ZOVEV_RESPATIV")).toBytes(), QByteArray("%PDF-1.4 ato"));
    EXPECT_FALSE(t->GrupoAtividade()->isEnabled());

    // A second PDF asks before renaming; "No" keeps the name and the file.
    clica(t->btnAlterar());
    rec.limpa();
    // The question comes up inside EscolherArquivo, so its answer is prepared beforehand. A
    // refusal makes the call return false.
    rec.responde(MsgResultado::Nao);
    EXPECT_FALSE(t->anexos()->anexo(0).EscolherArquivo());
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto,
              QStringLiteral("Atualizar Nome do Arquivo!\rJá existe um nome de arquivo definido! Refazer o processo ?"));
    EXPECT_EQ(t->edit(QStringLiteral("NOME_ARQDIGITAL_TCE"))->text(), QStringLiteral("RESPPA_202603_00000.PDF"));
}

TEST_F(RespAtivTest, AnUnknownCodeOpensItsLookup)
{
    MensagemRecorder rec;
    auto t = abre();
    clica(t->btnIncluir());
    // The row the next lookup will return, keyed by the column names of the lookup. They may
    // differ from the form's field: the organ below comes back as ORGAO and fills ORG_CODIGO.
    resposta = QHash<QString, fb::Value>{{QStringLiteral("PESS_MATRICULA"), fb::Value(QStringLiteral("1001"))}};
    digita(t->edit(QStringLiteral("PESS_MATRICULA")), QStringLiteral("9999"));
    // Leaving the edit is what compares the code with the register, so the signal is sent by hand.
    Q_EMIT t->edit(QStringLiteral("PESS_MATRICULA"))->editingFinished();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos.at(0).titulo, QStringLiteral("Pesquisa Responsáveis"));
    EXPECT_EQ(t->edit(QStringLiteral("PESS_MATRICULA"))->text(), QStringLiteral("1001"));
    resposta = QHash<QString, fb::Value>{{QStringLiteral("ORGAO"), fb::Value(QStringLiteral("02"))}};
    digita(t->edit(QStringLiteral("ORG_CODIGO")), QStringLiteral("77"));
    Q_EMIT t->edit(QStringLiteral("ORG_CODIGO"))->editingFinished();
    // The requests pile up through the test, so the organ's lookup is the second one, at index 1.
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_EQ(pedidos.at(1).titulo, QStringLiteral("Pesquisa Orgão"));
    EXPECT_EQ(t->edit(QStringLiteral("ORG_CODIGO"))->text(), QStringLiteral("02"));
}

// Adds a stubbed file service and one saved period whose file, 55, lives there. The stub numbers
// its uploads from 101, which makes every id in the assertions traceable to the upload or row it
// came from.
class RespAtivServicoTest : public RespAtivTest
{
protected:
    void SetUp() override
    {
        RespAtivTest::SetUp();
        servico.liga(*att, db);
        // The first upload of a test is answered with 101 and the second with 102; the counter is
        // not reset between saves.
        servico.stub.on("POST", "/api/files/arquivos", [this](const HttpStubRequest&) {
            return HttpStubResponse::json(200, QJsonObject{{"cod_arq", 100 + (++enviados)}});
        });
        // a removal records the file id the table held, committed, at that moment
        for (int id : {55, 101, 102})
            servico.stub.on("DELETE", QStringLiteral("/api/files/arquivos/%1").arg(id), [this, id](const HttpStubRequest&) {
                // The pair holds the file removed and the id stored at that moment. {101, 55}
                // means that a new upload was withdrawn while the row still pointed to the old
                // file; {55, 102} means that the old file went after the new id was in place.
                removidos.append({id, idGravado()});
                return HttpStubResponse::empty(204);
            });
        exec(QStringLiteral("INSERT INTO ZOVEV_RESPATIV (DB, CODIGO, PESS_MATRICULA, TIPO_RESP, TIPO_ATIV, DATA_REF, ORG_CODIGO, "
                            "ORDENADOR, NOME_ARQDIGITAL_TCE, TPARQDIGITAL, ID_FX_ARQUIVO) VALUES (4, 9, '1001', '1', '1', "
                            "'2026-03-15', '02', 'SIM', 'RESPPA_202603_00000.PDF', 'PDF', 55)"));
    }
    void TearDown() override
    {
        servico.desliga();
        RespAtivTest::TearDown();
    }
    // 0 once the row is gone
    qint64 idGravado()
    {
        // MAX over an empty table is NULL, which COALESCE turns into 0, so 0 can stand for a
        // deleted row.
        return valor(QStringLiteral("SELECT COALESCE(MAX(ID_FX_ARQUIVO), 0) FROM ZOVEV_RESPATIV")).toInt64();
    }

    ServicoArquivosRpps servico;
    int enviados = 0;
    QList<QPair<int, qint64>> removidos;
};

TEST_F(RespAtivServicoTest, OldFileLeavesTheServiceOnlyAfterTheCommit)
{
    const QString p = pasta;
    // Built here and not through abre(), because this form needs the file service as its last
    // argument.
    TFrmRespAtiv t(
        cadeias->cds(QStringLiteral("CdsRespAtiv")), *conn, [p] { return p; }, nullptr, servico.integra.get());
    servico.integra->aguardaSegundoPlano();
    t.show();
    servico.stub.clearLog();
    exec(QStringLiteral("CREATE EXCEPTION E_ATIV_RECUSA 'recusado'"));
    // The refusal comes from the database itself, after the form's own checks have passed and the
    // upload has been made; this is the moment at which an orphan file could be left behind.
    exec(QStringLiteral(
        "CREATE TRIGGER T_ATIV_RECUSA FOR ZOVEV_RESPATIV BEFORE UPDATE OR DELETE AS BEGIN EXCEPTION E_ATIV_RECUSA; END"));
    MensagemRecorder rec;
    clica(t.btnAlterar());
    rec.responde(MsgResultado::Sim); // renaming the file already named
    t.anexos()->anexo(0).escolheArquivo = [this]() -> QString { return pasta + QStringLiteral("ato.pdf"); };
    ASSERT_TRUE(t.anexos()->anexo(0).EscolherArquivo());
    EXPECT_EQ(
        rec.ultima().texto,
        QStringLiteral(
            "Quando integrado com Api de Arquivos,\rPara visualizar o arquivo indicado, necessário Confirmar a operação!"));

    // a refused save takes its upload back; the old file stays and the row keeps its id
    rec.limpa();
    // The upload receives 101, the trigger refuses the UPDATE, and 101 is removed again while the
    // table still holds 55.
    clica(t.btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Erro ao Gravar o Registro!!!"));
    EXPECT_EQ(removidos, (QList<QPair<int, qint64>>{{101, 55}}));
    EXPECT_EQ(idGravado(), 55);
    EXPECT_TRUE(t.btnConfirma()->isEnabled()) << "still editing";

    // saved: the old file goes once the new id is committed
    exec(QStringLiteral("DROP TRIGGER T_ATIV_RECUSA"));
    // Now only deletions are refused, so the next save goes through and the first deletion after
    // it fails.
    exec(QStringLiteral("CREATE TRIGGER T_ATIV_RECUSA FOR ZOVEV_RESPATIV BEFORE DELETE AS BEGIN EXCEPTION E_ATIV_RECUSA; END"));
    removidos.clear();
    rec.limpa();
    // The file is not chosen again: the form still holds the earlier choice and uploads it anew,
    // this time as 102.
    clica(t.btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
    EXPECT_EQ(removidos, (QList<QPair<int, qint64>>{{55, 102}}));
    EXPECT_EQ(idGravado(), 102);

    // a refused deletion keeps the file; a committed one removes it afterwards
    removidos.clear();
    rec.limpa();
    rec.responde(MsgResultado::Sim);
    clica(t.btnExcluir());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Erro ao Excluir o Registro!!!"));
    // The row survived and still points to 102, so removing the file here would leave it without
    // its document.
    EXPECT_TRUE(removidos.isEmpty());
    exec(QStringLiteral("DROP TRIGGER T_ATIV_RECUSA"));
    rec.limpa();
    rec.responde(MsgResultado::Sim);
    clica(t.btnExcluir());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Excluído com Sucesso!!!"));
    // The stored id is already 0 when 102 is removed, which proves that the row went first and the
    // file after it.
    EXPECT_EQ(removidos, (QList<QPair<int, qint64>>{{102, 0}}));
}

} // namespace

} // namespace teste_frmrespativ
