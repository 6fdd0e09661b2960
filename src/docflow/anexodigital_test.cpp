// The attachment of a record on a real database, with the file service played by the stand-in.
#include "docflow/anexodigital.h"
#include "docflow/anexonomes.h"
#include "docflow/udmintegra.h"

#include "support/configfluxoteste.h"
#include "docflow/tramova/tramovaerror.h"

#include "app/dataset/fdquery.h"
#include "support/mensagensteste.h"

#include "platform/fb/transaction.h"

#include "support/bancofbteste.h"
#include "support/servidorhttpteste.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_anexodigital {

using namespace orvek::app;

namespace {

// Writes a small real PDF at the path and gives back its bytes, so a test can later compare what
// was stored, sent or shown with exactly what was chosen.
QByteArray pdfMinimo(const QString& caminho, const QString& texto)
{
    {
        // The inner block ends the painter and then the writer before the file is opened again
        // below; read any earlier, the PDF could still be incomplete.
        QPdfWriter w(caminho);
        QPainter p(&w);
        p.drawText(200, 200, texto);
    }
    QFile f(caminho);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

class AnexoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ReiniciaConfigFluxo();
        att = std::make_unique<fb::Attachment>(db.params());
        conn = std::make_unique<TFDConnection>(*att);
        // The date 2024-03-05 and the number 12 are the source of the court name
        // CONV_202403_00012.PDF expected in the tests; CONVENIO 10 is the key that coluna() looks
        // for.
        sql(QStringLiteral("INSERT INTO CADCONV (DB, EMPRESA, CONVENIO, NUMCONV, ANO, DATA, NOME) "
                           "VALUES (-1, 1, 10, '12', 2024, '2024-03-05', 'REFORMA DA ESCOLA')"));
        pdf = pdfMinimo(dir.filePath(QStringLiteral("novo.pdf")), QStringLiteral("novo"));
        // EscolherArquivo takes a file by its first bytes, so a sample without this start would
        // make later tests fail for the wrong reason.
        ASSERT_TRUE(pdf.startsWith("%PDF"));
    }
    void TearDown() override
    {
        // Background work must end while the database and the stub still exist. In database-only
        // tests integra was never made, hence the null check.
        if (integra)
            integra->aguardaSegundoPlano();
    }

    void sql(const QString& s, const QList<fb::Value>& p = {})
    {
        // Each call commits a transaction of its own, so the change is visible to the dataset
        // opened later, and to a dataset already open it acts like another user's change.
        fb::Transaction tr(*att);
        tr.execute(s, p);
        tr.commit();
    }
    fb::Value coluna(const QString& c)
    {
        // Reads in a new transaction, so it sees only what was committed. cds->value() instead
        // gives the edit buffer, and the tests compare the two to tell a pending change from a
        // saved one.
        fb::Transaction tr(*att);
        return tr.queryValue(QStringLiteral("SELECT ") + c + QStringLiteral(" FROM CADCONV WHERE CONVENIO = 10"));
    }

    // The file service with the entity's integration on; prefix: a path before "api/".
    void integrado(const QString& prefixo = QString())
    {
        const QString p = prefixo;
        // These first answers serve only the set-up call below: no registry exists yet, so
        // creating one gives 900 and 901. They are replaced before the test itself begins.
        stub.on("GET", p + "/api/files/cadastros", HttpStubResponse::json(200, QJsonArray{}));
        stub.on("POST", p + "/api/files/cadastros",
                HttpStubResponse::json(200, QJsonObject{{"cod_cad", 900}, {"cod_pas", 901}}));
        sql(QStringLiteral(
            "INSERT INTO INTEGRACAO (SISTEMA, CAMPO, VALOR, FK_EMPRESA) VALUES ('DB_ANEXOS', 'INTEGRADO', 'S', -1)"));
        // The prefix loses its leading slash and gains a trailing one: "/Homologacao" adds
        // "Homologacao/" to the base address, while an empty prefix adds nothing.
        sql(QStringLiteral("INSERT INTO INTEGRACAO (SISTEMA, CAMPO, VALOR, FK_EMPRESA) VALUES ('DB_ANEXOS', 'URL_API', ?, -1)"),
            {fb::Value(stub.baseUrl() + p.mid(1) + (p.isEmpty() ? QString() : QStringLiteral("/")))});
        sql(QStringLiteral("INSERT INTO INTEGRACAO (SISTEMA, CAMPO, VALOR, FK_EMPRESA) VALUES ('DB_ANEXOS', 'URL_BASE', ?, -1)"),
            {fb::Value(stub.baseUrl())});
        TIntegraEntradas e;
        e.entrada = [this] {
            TFluxoZEVAEntrada r;
            r.conexao = db.params();
            r.login = QStringLiteral("maria");
            r.senha = QStringLiteral("segredo");
            return r;
        };
        e.exercicio = [] { return QStringLiteral("2026"); };
        integra = std::make_unique<TdmIntegra>(e);
        integra->Integrar_File_Server();
        // The set-up work has to finish here; a request still under way could otherwise get the
        // answers registered next, or land in the log after it is cleared.
        integra->aguardaSegundoPlano();
        // From now on the registry exists with id 40 and its folder has id 41, so an upload
        // carrying 41 shows that the folder was found in the list and not taken from the 901 of
        // the set-up.
        stub.on("GET", p + "/api/files/cadastros", HttpStubResponse::json(200, QJsonArray{QJsonObject{{"cod_cad", 40}}}));
        stub.on("GET", p + "/api/files/cadastros/40/pastas",
                HttpStubResponse::json(200, QJsonArray{QJsonObject{{"cod_pas", 41}}}));
        // A new upload gets id 77, while 55 is the id the tests write into the record as the older
        // file. Both can be deleted, so a test can tell which of the two was removed.
        stub.on("POST", p + "/api/files/arquivos", HttpStubResponse::json(200, QJsonObject{{"cod_arq", 77}}));
        stub.on("DELETE", p + "/api/files/arquivos/55", HttpStubResponse::empty(204));
        stub.on("DELETE", p + "/api/files/arquivos/77", HttpStubResponse::empty(204));
        // With the set-up requests dropped, the counts and positions in the log concern only what
        // the attachment does.
        stub.clearLog();
    }

    // The record open for edit, with its controller wired as a screen would.
    void abre(const TAnexoConfig& config = {})
    {
        // The controller keeps a reference to the dataset, and the dataset uses the query as its
        // provider, so on a second call they must go in this order before the query is replaced.
        anexo.reset();
        cds.reset();
        q = std::make_unique<TFDQuery>(conn.get());
        q->setSQL(QStringLiteral("SELECT * FROM CADCONV ORDER BY DATA"));
        cds = std::make_unique<TClientDataSet>(QStringLiteral("CdsConvenio"));
        cds->setProvider(q.get());
        cds->open();
        // integra is null unless integrado() ran before, which is how a test selects the
        // database-only mode.
        anexo = std::make_unique<TAnexoDigital>(*cds, *conn, integra.get(), config);
        // The viewing copies are made under tmp, apart from the chosen files in dir, so that
        // whatever is left there is a leftover of the controller.
        anexo->pastaTemporariaBase = tmp.path();
        // The path is read when the dialog is asked for, so a test may point escolhido to another
        // file after abre().
        anexo->escolheArquivo = [this] { return escolhido; };
        anexo->formaNome = [this] { return anexanomes(cds->value("DATA").toDate(), cds->value("NUMCONV").toStringOrEmpty()); };
        // The copy exists only while the hook runs, so its bytes and folder permissions have to be
        // taken inside the call.
        anexo->mostraPdf = [this](const QString& c) { vistos.append(visto(c)); };
        anexo->mostraAnexo = [this](const QString& c) { vistos.append(visto(c)); };
        // The mode is decided before editing starts, and IniciaEdicao comes after edit(), as on a
        // real screen; it is there that the id of the stored file is noted as the previous one.
        legenda = anexo->DefineIntegracao();
        cds->edit();
        anexo->IniciaEdicao();
    }
    // Forms the name from year and month and the number padded to five digits: 2024-03-05 and "12"
    // give CONV_202403_00012.PDF.
    static QString anexanomes(const QDate& d, const QString& n)
    {
        return anexonomes::NomeConvenio(anexonomes::DataExibida(d), n);
    }

    // What a viewer was given, kept by value because the file and its folder are gone once
    // Visualizar returns.
    struct Visto
    {
        QString caminho;
        QByteArray bytes;
        QFileDevice::Permissions permissoesPasta;
    };
    static Visto visto(const QString& c)
    {
        QFile f(c);
        f.open(QIODevice::ReadOnly);
        // The permissions are those of the folder that holds the copy, not of the copy itself: it
        // is the folder that keeps other users out.
        return {c, f.readAll(), QFileInfo(QFileInfo(c).path()).permissions()};
    }
    QStringList sobrasTemporarias() const { return QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }
    // Gives "METHOD path" for each request in the order received, so positions in the list can be
    // compared to prove which came first.
    QStringList pedidos() const
    {
        QStringList r;
        for (const HttpStubRequest& x : stub.requests())
            r.append(QString::fromLatin1(x.method) + u' ' + x.path);
        return r;
    }

    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<TFDConnection> conn;
    HttpStub stub;
    MensagemRecorder rec;
    QTemporaryDir dir;
    QTemporaryDir tmp;
    QByteArray pdf;
    // Initialised from dir, which must therefore stay declared above it.
    QString escolhido = dir.filePath(QStringLiteral("novo.pdf"));
    std::unique_ptr<TdmIntegra> integra;
    std::unique_ptr<TFDQuery> q;
    std::unique_ptr<TClientDataSet> cds;
    std::unique_ptr<TAnexoDigital> anexo;
    QString legenda;
    QList<Visto> vistos;
};

// Full access for the owner, which the folder needs for the copy to be created, read and removed.
constexpr QFileDevice::Permissions kSoDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

TEST_F(AnexoTest, NoBancoEscolheGravaVisualizaELimpa)
{
    abre();
    EXPECT_TRUE(legenda.isEmpty());
    EXPECT_FALSE(anexo->anexosAPI());
    ASSERT_TRUE(anexo->EscolherArquivo());
    EXPECT_TRUE(anexo->Alterou_PDF());
    EXPECT_EQ(cds->value("NOME_ARQDIGITAL_TCE").toString(), QStringLiteral("CONV_202403_00012.PDF"));
    // In database mode a successful choice is silent; the note about confirming first belongs to
    // the service mode.
    EXPECT_TRUE(rec.vazio()) << rec.textos().join('|').toStdString();
    EXPECT_EQ(anexo->Salvar(), TAnexoDigital::Resultado::Gravado);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
    EXPECT_EQ(coluna("ARQDIGITAL").toBytes(), pdf);
    EXPECT_EQ(coluna("TPARQDIGITAL").toString(), QStringLiteral("PDF"));
    EXPECT_EQ(coluna("NOME_ARQDIGITAL_TCE").toString(), QStringLiteral("CONV_202403_00012.PDF"));

    // viewing: a copy in a folder only this user can open, gone afterwards
    anexo->Visualizar();
    ASSERT_EQ(vistos.size(), 1);
    EXPECT_EQ(vistos[0].bytes, pdf);
    EXPECT_TRUE(vistos[0].caminho.endsWith(QStringLiteral("/ZEVA_ZOVEV_ARQLICDIGITAL_TEMP.PDF")));
    // None of the masked group and other bits may be set, and the next check makes sure the
    // owner's own access was not cut as well.
    EXPECT_EQ(vistos[0].permissoesPasta & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeOther), 0);
    EXPECT_EQ(vistos[0].permissoesPasta & kSoDono, kSoDono);
    EXPECT_TRUE(sobrasTemporarias().isEmpty()) << sobrasTemporarias().join(',').toStdString();

    // choosing again asks before the name is formed again; "Não" keeps everything
    cds->edit();
    anexo->IniciaEdicao();
    rec.limpa();
    // The answer is queued before the call that asks. The question appears because the first save
    // left a name in the record and perguntaSubstituir is on by default.
    rec.responde(MsgResultado::Nao);
    EXPECT_FALSE(anexo->EscolherArquivo());
    EXPECT_EQ(rec.ultima().texto,
              QStringLiteral("Atualizar Nome do Arquivo!\rJá existe um nome de arquivo definido! Refazer o processo ?"));
    // The flag was true during the first choice, so false here shows both that it was reset since
    // and that a refused replacement does not raise it.
    EXPECT_FALSE(anexo->Alterou_PDF());

    // clearing the name empties the attachment
    anexo->LimparArquivo();
    EXPECT_EQ(anexo->Salvar(), TAnexoDigital::Resultado::Gravado);
    EXPECT_TRUE(coluna("NOME_ARQDIGITAL_TCE").isNull());
    EXPECT_TRUE(coluna("TPARQDIGITAL").isNull());
    EXPECT_TRUE(coluna("ARQDIGITAL").isNull());
    rec.limpa();
    anexo->Visualizar();
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Não existe anexo para visualizar!"));
    // Still the one view from before: with an empty BLOB only the message appears and no viewer
    // opens.
    EXPECT_EQ(vistos.size(), 1);
}

// A file kept and sent as a PDF must be one by its content, whatever its name says:
// anything else is refused when chosen, and the record keeps what it had.
TEST_F(AnexoTest, UmArquivoQueNaoEPdfERecusadoAoSerEscolhido)
{
    // Name and content vary separately. A leading space is enough for a refusal, as the first four
    // bytes are then " %PD", and an empty file has no start to match.
    const struct
    {
        const char* nome;
        QByteArray conteudo;
        bool aceito;
        bool tipoPelaExtensao; // a record that keeps the file's type by its extension
    } casos[] = {
        {"texto.pdf", "Lei municipal n. 12, texto digitado\n", false, false},
        {"vazio.PDF", QByteArray(), false, false},
        {"quase.pdf", " %PDF-1.4", false, false},
        {"lei.pdf", "%PDF-1.7\n%\xe2\xe3\xcf\xd3\n", true, false},
        // sent under a .PDF name all the same: the extension opens no way around the check
        {"ata.docx", QByteArray("PK\x03\x04word/document.xml", 22), false, true},
        {"texto.txt", "Lei municipal n. 12\n", false, true},
        {"lei.PDF", "%PDF-1.4\n", true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TAnexoConfig config;
        config.tipoPelaExtensao = c.tipoPelaExtensao;
        // The configuration is handed over when the controller is built, so each case needs a new
        // one.
        abre(config);
        QFile f(dir.filePath(QString::fromLatin1(c.nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.conteudo);
        f.close();
        escolhido = f.fileName();
        // With both columns empty there is no name to ask about replacing, and a null after a
        // refusal means that the choice wrote nothing.
        cds->setValue("NOME_ARQDIGITAL_TCE", fb::Value());
        cds->setValue("ARQDIGITAL", fb::Value());
        rec.limpa();
        EXPECT_EQ(anexo->EscolherArquivo(), c.aceito);
        if (c.aceito) {
            EXPECT_EQ(cds->value("ARQDIGITAL").toBytes(), c.conteudo);
            continue;
        }
        ASSERT_EQ(rec.quantidade(), 1);
        // The message names the file without its folder, although the path handed to the
        // controller is complete.
        EXPECT_EQ(rec.ultima().texto, QStringLiteral("O arquivo \"%1\" não é um arquivo PDF: o seu conteúdo não começa "
                                                     "como o de um PDF.\rEscolha o arquivo PDF do documento.")
                                          .arg(QString::fromLatin1(c.nome)));
        EXPECT_TRUE(cds->value("ARQDIGITAL").isNull());
        EXPECT_TRUE(cds->value("NOME_ARQDIGITAL_TCE").isNull());
        EXPECT_FALSE(anexo->Alterou_PDF());
    }
}

TEST_F(AnexoTest, LimiteDeVinteMilhoesDeBytes)
{
    abre();
    // The limit itself is accepted and one byte more is refused. It counts in decimal: a file of
    // 20 x 1024 x 1024 = 20,971,520 bytes is already too large, though the message says 20 MB.
    const struct
    {
        qint64 tamanho;
        bool aceito;
    } casos[] = {{20000000, true}, {20000001, false}};
    for (const auto& c : casos) {
        QFile f(dir.filePath(QStringLiteral("grande.pdf")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Sets the length without writing 20 million bytes; the header then overwrites the first 8
        // and leaves the size as it is. Without that header the file would be refused for its
        // content, not its size.
        ASSERT_TRUE(f.resize(c.tamanho));
        ASSERT_TRUE(f.seek(0));
        ASSERT_EQ(f.write("%PDF-1.4"), 8);
        f.close();
        escolhido = f.fileName();
        // The dataset stays open between the cases, so the first one leaves its name and its BLOB
        // behind. Uncleared, the second would meet the replace question and the null checks after
        // the refusal would fail.
        cds->setValue("NOME_ARQDIGITAL_TCE", fb::Value());
        cds->setValue("ARQDIGITAL", fb::Value());
        rec.limpa();
        EXPECT_EQ(anexo->EscolherArquivo(), c.aceito) << c.tamanho;
        if (c.aceito) {
            EXPECT_EQ(cds->value("ARQDIGITAL").toBytes().size(), c.tamanho);
        } else {
            ASSERT_EQ(rec.quantidade(), 1);
            EXPECT_EQ(
                rec.ultima().texto,
                QStringLiteral("Atenção! O tamanho do arquivo é maior do que o permitido!\rRelacionar arquivo até 20 MB"));
            EXPECT_TRUE(cds->value("ARQDIGITAL").isNull());
            EXPECT_TRUE(cds->value("NOME_ARQDIGITAL_TCE").isNull());
        }
    }
}

TEST_F(AnexoTest, IntegradoEnviaESubstituiSemPerderOAnterior)
{
    integrado();
    // Gives the record a stored file before the dataset is opened, since the previous id is taken
    // from the loaded record.
    sql(QStringLiteral("UPDATE CADCONV SET ID_FX_ARQUIVO = 55, NOME_ARQDIGITAL_TCE = 'CONV_202403_00012.PDF'"));
    abre();
    EXPECT_EQ(legenda, QStringLiteral("(integrado com API de Arquivos)"));
    EXPECT_TRUE(anexo->anexosAPI());
    EXPECT_EQ(anexo->ID_FX_ARQUIVO_ANTERIOR(), 55);
    ASSERT_TRUE(anexo->EscolherArquivo());
    // not read now: it goes to the service on confirm
    EXPECT_TRUE(cds->value("ARQDIGITAL").isNull());
    EXPECT_EQ(
        rec.ultima().texto,
        QStringLiteral(
            "Quando integrado com Api de Arquivos,\rPara visualizar o arquivo indicado, necessário Confirmar a operação!"));

    EXPECT_EQ(anexo->Salvar(), TAnexoDigital::Resultado::Gravado);
    EXPECT_EQ(coluna("ID_FX_ARQUIVO").toInt64(), 77);
    // the new file is stored before the old one is removed
    const QStringList p = pedidos();
    // A request that was never sent gives position -1. Once the upload is known to be present, a
    // greater position for the removal also proves that the removal was sent.
    const qsizetype envio = p.indexOf(QStringLiteral("POST /api/files/arquivos"));
    const qsizetype remocao = p.indexOf(QStringLiteral("DELETE /api/files/arquivos/55"));
    ASSERT_GE(envio, 0) << p.join(',').toStdString();
    EXPECT_GT(remocao, envio);
    // The upload has two parts: "file" with the untouched bytes and "json" with the description,
    // folder and content type. Each pointer is null when its part is absent, hence the check
    // before use.
    const HttpStubRequest up = stub.requestsTo("POST", "/api/files/arquivos").first();
    ASSERT_TRUE(up.part("file"));
    EXPECT_EQ(up.part("file")->body, pdf);
    const QJsonObject j = QJsonDocument::fromJson(up.part("json")->body).object();
    EXPECT_EQ(j.value("descricao_arq").toString(), QStringLiteral("CONV_202403_00012.PDF"));
    EXPECT_EQ(j.value("cod_pas_arq").toInteger(), 41);
    EXPECT_EQ(j.value("content_type_arq").toString(), QStringLiteral("application/pdf"));
}

TEST_F(AnexoTest, FalhaNoEnvioOuNaGravacaoMantemOArquivoAnterior)
{
    integrado();
    sql(QStringLiteral("UPDATE CADCONV SET ID_FX_ARQUIVO = 55, NOME_ARQDIGITAL_TCE = 'CONV_202403_00012.PDF'"));
    abre();
    ASSERT_TRUE(anexo->EscolherArquivo());

    // the service refuses the upload: the record stays in edit with its old id
    stub.on("POST", "/api/files/arquivos", HttpStubResponse::json(500, QJsonObject{{"error", "cheio"}}));
    try {
        anexo->Salvar();
        ADD_FAILURE() << "sem exceção";
    } catch (const ETramova& e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("API. Erro ao enviar arquivo!"));
    }
    EXPECT_EQ(cds->state(), DsState::Edit);
    EXPECT_EQ(coluna("ID_FX_ARQUIVO").toInt64(), 55);
    EXPECT_TRUE(stub.requestsTo("DELETE", "/api/files/arquivos/55").isEmpty());

    // the upload works but the record cannot be written: the new file is withdrawn, the old stays
    stub.on("POST", "/api/files/arquivos", HttpStubResponse::json(200, QJsonObject{{"cod_arq", 77}}));
    // Changes the row after the dataset loaded it, in a column the attachment does not use, so the
    // apply no longer finds the record as it was read and fails after the upload has succeeded.
    sql(QStringLiteral("UPDATE CADCONV SET NOME = 'ALTERADO POR OUTRO USUÁRIO'"));
    rec.limpa();
    // No new choice is made: the file chosen before the first failure is still held, and saving
    // again sends it.
    EXPECT_EQ(anexo->Salvar(), TAnexoDigital::Resultado::Falhou);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Erro ao Gravar o Registro!!!"));
    EXPECT_EQ(coluna("ID_FX_ARQUIVO").toInt64(), 55);
    EXPECT_TRUE(stub.requestsTo("DELETE", "/api/files/arquivos/55").isEmpty());
    EXPECT_EQ(stub.requestsTo("DELETE", "/api/files/arquivos/77").size(), 1);
    // The edit buffer must go back to 55 as well, not just the table; with 77 left in it, a later
    // save would point the record to a file already removed.
    EXPECT_EQ(cds->value("ID_FX_ARQUIVO").toInt64(), 55);
    // The change is still pending, so a further confirm will send the file again.
    EXPECT_TRUE(anexo->Alterou_PDF());
}

TEST_F(AnexoTest, IntegradoNomeVazioRemoveDepoisDeGravar)
{
    integrado();
    // The record has both a service id and a BLOB, so the test can show that clearing the name
    // empties both places.
    sql(QStringLiteral("UPDATE CADCONV SET ID_FX_ARQUIVO = 55, NOME_ARQDIGITAL_TCE = 'CONV_202403_00012.PDF', "
                       "TPARQDIGITAL = 'PDF', ARQDIGITAL = ?"),
        {fb::Value(QByteArray("%PDF-1.4 antigo"))});
    abre();
    // Two spaces count as an empty name, with the same effect as LimparArquivo.
    anexo->NomeEditado(QStringLiteral("  "));
    EXPECT_EQ(anexo->Salvar(), TAnexoDigital::Resultado::Gravado);
    for (const char* c : {"ID_FX_ARQUIVO", "NOME_ARQDIGITAL_TCE", "TPARQDIGITAL", "ARQDIGITAL"})
        EXPECT_TRUE(coluna(QString::fromLatin1(c)).isNull()) << c;
    EXPECT_EQ(stub.requestsTo("DELETE", "/api/files/arquivos/55").size(), 1);
    EXPECT_TRUE(stub.requestsTo("POST", "/api/files/arquivos").isEmpty());
}

TEST_F(AnexoTest, IntegradoVisualizaPelaCopiaBaixada)
{
    integrado();
    // The folders in the stored name must be dropped and only the last part kept:
    // "../../CONV_202403_00012.PDF" becomes "CONV_202403_00012.PDF".
    sql(QStringLiteral("UPDATE CADCONV SET ID_FX_ARQUIVO = 55, NOME_ARQDIGITAL_TCE = '../../CONV_202403_00012.PDF'"));
    stub.on("GET", "/api/files/arquivos/55/download", HttpStubResponse::raw(200, pdf, "application/pdf"));
    abre();
    anexo->Visualizar();
    ASSERT_EQ(vistos.size(), 1);
    EXPECT_EQ(vistos[0].bytes, pdf);
    // the stored name cannot lead the copy out of its private folder
    EXPECT_EQ(QFileInfo(vistos[0].caminho).fileName(), QStringLiteral("CONV_202403_00012.PDF"));
    // The folder name carries the configured pasta, here the default ZOVEV_PDF, followed by a part
    // that varies, so only the start is compared.
    EXPECT_TRUE(vistos[0].caminho.startsWith(tmp.path() + QStringLiteral("/PASTA_TEMPORARIA-ZOVEV_PDF-")));
    EXPECT_EQ(vistos[0].permissoesPasta & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    EXPECT_TRUE(sobrasTemporarias().isEmpty());

    // Two ways a download gives nothing to show: a success with no bytes and an error status. Only
    // the start of the message is checked, because the rest of the second one varies.
    const struct
    {
        HttpStubResponse resposta;
        const char* mensagem;
    } casos[] = {
        {HttpStubResponse::raw(200, "", "application/pdf"), "API. Não retornou o pdf!"},
        {HttpStubResponse::json(500, QJsonObject{{"error", "perdido"}}), "API. Falha ao recuperar o pdf: \"URL: "},
    };
    for (const auto& c : casos) {
        stub.on("GET", "/api/files/arquivos/55/download", c.resposta);
        rec.limpa();
        anexo->Visualizar();
        ASSERT_EQ(rec.quantidade(), 1);
        EXPECT_TRUE(rec.ultima().texto.startsWith(QString::fromUtf8(c.mensagem))) << rec.ultima().texto.toStdString();
        EXPECT_EQ(vistos.size(), 1);
        // The private folder has to go on the failure path too, not just after a viewer returns.
        EXPECT_TRUE(sobrasTemporarias().isEmpty());
    }
}

TEST_F(AnexoTest, HomologacaoDescreveComGuid)
{
    // The prefix puts "Homologacao" into the API address, the one difference from the ordinary
    // set-up; the upload is then described by a GUID in place of the court name.
    integrado(QStringLiteral("/Homologacao"));
    abre();
    ASSERT_TRUE(anexo->EscolherArquivo());
    EXPECT_EQ(anexo->Salvar(), TAnexoDigital::Resultado::Gravado);
    const QList<HttpStubRequest> up = stub.requestsTo("POST", "/Homologacao/api/files/arquivos");
    ASSERT_EQ(up.size(), 1);
    const QString d = QJsonDocument::fromJson(up.first().part("json")->body).object().value("descricao_arq").toString();
    // The GUID is expected in upper case, with its hyphens and without braces, from start to end
    // of the text.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$")).match(d).hasMatch())
        << d.toStdString();
    EXPECT_EQ(coluna("ID_FX_ARQUIVO").toInt64(), 77);
}

TEST_F(AnexoTest, ExcluirRegistroRemoveOArquivoDepois)
{
    integrado();
    sql(QStringLiteral("UPDATE CADCONV SET ID_FX_ARQUIVO = 55, NOME_ARQDIGITAL_TCE = 'CONV_202403_00012.PDF'"));
    abre();
    // abre() leaves the record in edit, while a deletion starts from a record that is only being
    // browsed.
    cds->cancel();
    rec.responde(MsgResultado::Sim);
    EXPECT_TRUE(anexo->ExcluirRegistro());
    fb::Transaction tr(*att);
    EXPECT_EQ(tr.queryValue(QStringLiteral("SELECT COUNT(*) FROM CADCONV")).toInt(), 0);
    // Exactly one removal, of the id the record held; that id has to be read before the deletion,
    // as the row is gone afterwards.
    EXPECT_EQ(stub.requestsTo("DELETE", "/api/files/arquivos/55").size(), 1);
}

} // namespace

} // namespace teste_anexodigital
