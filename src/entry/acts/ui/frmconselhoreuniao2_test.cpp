// The council meetings screen: the next sequence number on a date (and its variant of the
// combined screen), the list of the chosen council, a meeting saved with its minutes named from
// the date and sequence, and the minutes kept in the service by a refused save or delete.
#include "entry/acts/conselho.h"
#include "entry/acts/ui/frmconselhoreuniao2.h"
#include "support/basecadastroteste.h"
#include "support/servicoarquivosrppsteste.h"

#include "docflow/anexodigital.h"

#include <QFile>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmconselhoreuniao2 {

using namespace orvek::app;
using namespace orvek::entry;

// The rows inserted here are chosen so that each rule has a neighbour that must not count: a
// second entity, a meeting without a number, and a meeting of another council with a higher number
// on the same date.
class ReuniaoTest : public BaseCadastro
{
protected:
    void SetUp() override
    {
        BaseCadastro::SetUp();
        exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (4, 1, 'Prefeitura')"));
        exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (4, 2, 'Camara')"));
        // Only council 7 is registered at first. Code 8 already has a meeting but no council row,
        // so the test that saves under it has to insert one.
        exec(QStringLiteral("INSERT INTO ZOVEV_CONSMUNIC (DB, CODIGO, EMPRESA, TIPO_CONSELHO, NATUREZA, DATAINICIO) "
                            "VALUES (4, 7, 1, '03', '04-Deliberativo', DATE '2024-01-05')"));
        // Holds number 1, the name ending in 00001 and service file 55; the tests below build on
        // all three.
        exec(QStringLiteral("INSERT INTO ZOVEV_CONSREUNIAO (DB, EMPRESA, COD_CONSELHO, DATAREUNIAO, TIPOREUNIAO, NUMSEQUENCIAL, "
                            "NOME_ARQDIGITAL_TCE, TPARQDIGITAL, ID_FX_ARQUIVO) "
                            "VALUES (4, 1, 7, DATE '2024-03-15', '2-Ordinárias', 1, 'RCMUNIC_202403_00001.PDF', 'PDF', 55)"));
        // NUMSEQUENCIAL stays null here, which is the case where the two ways of numbering differ.
        exec(QStringLiteral("INSERT INTO ZOVEV_CONSREUNIAO (DB, EMPRESA, COD_CONSELHO, DATAREUNIAO, TIPOREUNIAO) "
                            "VALUES (4, 1, 7, DATE '2024-03-16', '1-Extraordinária')"));
        // another council's meeting stays out of the list
        exec(QStringLiteral("INSERT INTO ZOVEV_CONSREUNIAO (DB, EMPRESA, COD_CONSELHO, DATAREUNIAO, NUMSEQUENCIAL) "
                            "VALUES (4, 1, 8, DATE '2024-03-15', 4)"));
    }
    // Each call overwrites the same ata.pdf. The QFile closes when the function returns, so the
    // content is on disk before the caller uses the path.
    QString pdf(const QByteArray& conteudo)
    {
        const QString caminho = tmp.filePath(QStringLiteral("ata.pdf"));
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return caminho;
    }
    // Shows the screen with entity 1 and council 7 listed.
    void abre(TFrmConselhoReuniao2& t)
    {
        // Showing comes first because showEvent fills the entity list; before it, findText would
        // find nothing to select.
        t.show();
        t.anexo().pastaTemporariaBase = tmp.path();
        t.cbent()->setCurrentIndex(t.cbent()->findText(QStringLiteral("0001 - PREFEITURA")));
        t.EdCodConselho()->setText(QStringLiteral("7"));
        t.btBuscarClick();
    }
    // Gives null for a field whose control is not a line edit. TIPOREUNIAO is a combo box, so the
    // tests cast that one themselves.
    QLineEdit* ed(TFrmConselhoReuniao2& t, const char* c) { return qobject_cast<QLineEdit*>(t.controle(QLatin1String(c))); }
    // The folder and the PDFs in it are removed together with the fixture.
    QTemporaryDir tmp;
};

TEST_F(ReuniaoTest, NextSequenceOnTheMeetingDate)
{
    // On the 15th council 7 holds number 1, so both give 2; counting council 8's number 4 would
    // give 5. The 17th is empty and starts at 1. On the 16th the only meeting has no number: it is
    // ignored by the first column (1) and counted as 1 by the second (2). Without a date or a
    // council the first gives 0 and the second 1.
    const struct
    {
        const char* conselho;
        QDate data;
        int reunioes;  // the meetings screen
        int combinada; // the combined screen: a meeting without a number counts as 1
    } casos[] = {
        {"7", QDate(2024, 3, 15), 2, 2}, {"7", QDate(2024, 3, 17), 1, 1},
        {"7", QDate(2024, 3, 16), 1, 2}, {"7", QDate(), 0, 1},
        {"", QDate(2024, 3, 15), 0, 1},
    };
    for (const auto& c : casos) {
        const QString conselho = QLatin1String(c.conselho);
        EXPECT_EQ(ProximaSequenciaReuniao(*conn, QStringLiteral("0001"), conselho, c.data, 0, false), c.reunioes)
            << c.conselho << " " << c.data.toString().toStdString();
        EXPECT_EQ(ProximaSequenciaReuniao(*conn, QStringLiteral("0001"), conselho, c.data, 1, true), c.combinada)
            << c.conselho << " " << c.data.toString().toStdString();
    }
}

// One long path through an insertion: numbering, naming, renaming, two refusals and the save. Each
// step depends on the row left by the one before.
TEST_F(ReuniaoTest, AMeetingIsSavedWithItsMinutesNamedFromDateAndSequence)
{
    MensagemRecorder rec;
    TFrmConselhoReuniao2 t(*conn);
    abre(t);
    // entities by name, the code in four digits, upper case
    ASSERT_EQ(t.cbent()->count(), 2);
    EXPECT_EQ(t.cbent()->itemText(0), QStringLiteral("0002 - CAMARA"));
    // The order is by name, so Camara with code 2 comes first and the entity chosen by abre sits
    // at index 1.
    EXPECT_EQ(t.cbent()->currentIndex(), 1);
    // Council 7's two meetings; the one of council 8 on the same date is left out.
    EXPECT_EQ(t.CdsListaReu.recordCount(), 2);

    t.btIncluirClick();
    EXPECT_TRUE(t.spGeraSequencial()->isVisible());
    digita(ed(t, "DATAREUNIAO"), QStringLiteral("15032024"));
    t.spGeraSequencialClick();
    // The 15th already has number 1 for this council, so the next is 2, and the file name below
    // takes both the month and this number.
    EXPECT_EQ(ed(t, "NUMSEQUENCIAL")->text(), QStringLiteral("2"));
    const QString arquivo = pdf("%PDF-1.4 ata");
    t.anexo().escolheArquivo = [arquivo] { return arquivo; };
    ASSERT_TRUE(t.anexo().EscolherArquivo());
    EXPECT_EQ(ed(t, "NOME_ARQDIGITAL_TCE")->text(), QStringLiteral("RCMUNIC_202403_00002.PDF"));
    // a name already there is replaced only when the user says so
    digita(ed(t, "NUMSEQUENCIAL"), QStringLiteral("3"));
    // Refusing must leave the name built for number 2, although the number is now 3.
    rec.responde(MsgResultado::Nao);
    EXPECT_FALSE(t.anexo().EscolherArquivo());
    // The recorder has not been cleared since the screen was created, so a count of one also shows
    // that the first choice, made with an empty name, asked nothing.
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto,
              QStringLiteral("Atualizar Nome do Arquivo!\rJá existe um nome de arquivo definido! Refazer o processo ?"));
    EXPECT_EQ(ed(t, "NOME_ARQDIGITAL_TCE")->text(), QStringLiteral("RCMUNIC_202403_00002.PDF"));
    rec.responde(MsgResultado::Sim);
    ASSERT_TRUE(t.anexo().EscolherArquivo());
    EXPECT_EQ(ed(t, "NOME_ARQDIGITAL_TCE")->text(), QStringLiteral("RCMUNIC_202403_00003.PDF"));
    // Number and name go back to 2, the values the saved row is checked for at the end.
    digita(ed(t, "NUMSEQUENCIAL"), QStringLiteral("2"));
    rec.responde(MsgResultado::Sim);
    ASSERT_TRUE(t.anexo().EscolherArquivo());
    rec.limpa();
    // the type is still missing
    t.BtnConfirmaClick();
    // Exactly one message: the validations stop at the first refusal, and the type is checked
    // before the number.
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Tipo da Reunião Obrigatório!!!"));
    escolhe(qobject_cast<QComboBox*>(t.controle(QStringLiteral("TIPOREUNIAO"))), 1);
    // Zero is refused just like an empty number. The type is filled in first, or its check would
    // answer before this one.
    digita(ed(t, "NUMSEQUENCIAL"), QStringLiteral("0"));
    rec.limpa();
    t.BtnConfirmaClick();
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Número sequencial da Reunião é Obrigatório!!!"));
    digita(ed(t, "NUMSEQUENCIAL"), QStringLiteral("2"));
    rec.limpa();
    t.BtnConfirmaClick();
    ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
    // The entity and council were never typed into the record, so finding the row under 1 and 7
    // shows that Confirmar copied them from the panels.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_CONSREUNIAO WHERE EMPRESA = 1 AND COD_CONSELHO = 7 "
                                   "AND DATAREUNIAO = '2024-03-15' AND TIPOREUNIAO = '2-Ordinárias' AND NUMSEQUENCIAL = 2 "
                                   "AND NOME_ARQDIGITAL_TCE = 'RCMUNIC_202403_00002.PDF' AND TPARQDIGITAL = 'PDF' "
                                   "AND FK_ZOVEV_CONSMUNIC IS NULL AND DB = 4")),
              1);
    // The PDF's bytes are stored in the row itself in this case.
    EXPECT_EQ(valor(QStringLiteral("SELECT ARQDIGITAL FROM ZOVEV_CONSREUNIAO WHERE NUMSEQUENCIAL = 2")).toBytes(),
              QByteArray("%PDF-1.4 ata"));
    // back to the list, which shows the new meeting; the sequence button is gone
    EXPECT_FALSE(t.spGeraSequencial()->isVisible());
    EXPECT_FALSE(t.BtnConfirma()->isEnabled());
    // The two meetings from the setup plus the new one: the list was read again after the save.
    EXPECT_EQ(t.CdsListaReu.recordCount(), 3);
}

// The first meetings of two councils in one month: the minutes of the second get a name of their
// own (the run writes both into one folder), and a name the user types is checked on Confirmar.
TEST_F(ReuniaoTest, TheFirstMeetingsOfTwoCouncilsInAMonthGetNamesOfTheirOwn)
{
    // the second council of the city hall
    exec(QStringLiteral("INSERT INTO ZOVEV_CONSMUNIC (DB, CODIGO, EMPRESA, TIPO_CONSELHO, NATUREZA, DATAINICIO) "
                        "VALUES (4, 8, 1, '05', '05-Consultivo', DATE '2024-02-01')"));
    // another entity's and another partition's minutes of the month send in other loads
    exec(QStringLiteral(
        "INSERT INTO ZOVEV_CONSREUNIAO (DB, EMPRESA, COD_CONSELHO, DATAREUNIAO, NUMSEQUENCIAL, NOME_ARQDIGITAL_TCE) "
        "VALUES (4, 2, 9, DATE '2024-03-10', 1, 'RCMUNIC_202403_00002.PDF')"));
    // Same entity code but partition 5, so together with the row of entity 2 it holds the name
    // ending in 00002 twice without making it taken for entity 1 in partition 4.
    exec(QStringLiteral(
        "INSERT INTO ZOVEV_CONSREUNIAO (DB, EMPRESA, COD_CONSELHO, DATAREUNIAO, NUMSEQUENCIAL, NOME_ARQDIGITAL_TCE) "
        "VALUES (5, 1, 8, DATE '2024-03-10', 1, 'RCMUNIC_202403_00002.PDF')"));
    MensagemRecorder rec;
    TFrmConselhoReuniao2 t(*conn);
    abre(t);
    t.EdCodConselho()->setText(QStringLiteral("8"));
    t.btBuscarClick();
    t.btIncluirClick();
    digita(ed(t, "DATAREUNIAO"), QStringLiteral("20032024"));
    t.spGeraSequencialClick();
    // Council 8 has number 4 on the 15th, yet the 20th starts at 1: the numbering is per date.
    EXPECT_EQ(ed(t, "NUMSEQUENCIAL")->text(), QStringLiteral("1"));
    escolhe(qobject_cast<QComboBox*>(t.controle(QStringLiteral("TIPOREUNIAO"))), 1);
    const QString arquivo = pdf("%PDF-1.4 ata do conselho 8");
    t.anexo().escolheArquivo = [arquivo] { return arquivo; };
    ASSERT_TRUE(t.anexo().EscolherArquivo());
    // council 7's meeting of the 15th holds ..._00001
    EXPECT_EQ(ed(t, "NOME_ARQDIGITAL_TCE")->text(), QStringLiteral("RCMUNIC_202403_00002.PDF"));

    // The first is council 7's name, the second the same in lower case, which shows that case does
    // not make a name different. The third has a slash, which is not allowed in a file name.
    const struct
    {
        const char* nome;
        const char* mensagem;
    } recusados[] = {
        {"RCMUNIC_202403_00001.PDF",
         "O nome do arquivo PDF \"RCMUNIC_202403_00001.PDF\" já é usado por outra reunião de conselho desta entidade, que vai "
         "no mesmo envio ao Tribunal. Escolha o arquivo PDF novamente para gerar outro nome, ou informe outro nome."},
        {"rcmunic_202403_00001.pdf",
         "O nome do arquivo PDF \"rcmunic_202403_00001.pdf\" já é usado por outra reunião de conselho desta entidade, que vai "
         "no mesmo envio ao Tribunal. Escolha o arquivo PDF novamente para gerar outro nome, ou informe outro nome."},
        {"RCMUNIC_2024/03.PDF",
         "O nome do arquivo PDF \"RCMUNIC_2024/03.PDF\" contém caracteres não permitidos em nomes de arquivo "
         "(/ \\ : * ? \" < > |). Informe outro nome."},
    };
    // The same insertion stays open through all the refusals; only the name changes between
    // attempts.
    for (const auto& r : recusados) {
        digita(ed(t, "NOME_ARQDIGITAL_TCE"), QString::fromUtf8(r.nome));
        rec.limpa();
        t.BtnConfirmaClick();
        ASSERT_EQ(rec.quantidade(), 1) << r.nome;
        EXPECT_EQ(rec.ultima().texto, QString::fromUtf8(r.mensagem));
        // The one row counted is council 8's meeting from the setup. Partition 5 also has a row
        // for council 8, hence the DB condition.
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_CONSREUNIAO WHERE COD_CONSELHO = 8 AND DB = 4")), 1)
            << r.nome;
    }
    // Number 1 with a name ending in 00002 is accepted: the name has to be free, not equal to the
    // number.
    digita(ed(t, "NOME_ARQDIGITAL_TCE"), QStringLiteral("RCMUNIC_202403_00002.PDF"));
    rec.limpa();
    t.BtnConfirmaClick();
    ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_CONSREUNIAO WHERE COD_CONSELHO = 8 AND DB = 4 "
                                   "AND NOME_ARQDIGITAL_TCE = 'RCMUNIC_202403_00002.PDF'")),
              1);
}

namespace {

// Adds a stubbed file service to the same data, so the tests can count what is uploaded and what
// is removed.
class ReuniaoServicoTest : public ReuniaoTest
{
protected:
    void SetUp() override
    {
        // The base setup goes first, since the service is connected to the database it prepares.
        ReuniaoTest::SetUp();
        servico.liga(*att, db);
        // Uploads are given id 101, different from the 55 already stored, so a DELETE shows
        // whether the new or the old file was removed.
        servico.stub.on("POST", "/api/files/arquivos", HttpStubResponse::json(200, QJsonObject{{"cod_arq", 101}}));
        for (int id : {55, 101})
            servico.stub.on("DELETE", QStringLiteral("/api/files/arquivos/%1").arg(id), HttpStubResponse::empty(204));
        // The triggers that refuse an update or a deletion raise this exception, so it must exist
        // before a test creates them.
        exec(QStringLiteral("CREATE EXCEPTION E_REU_RECUSA 'recusado'"));
    }
    void TearDown() override
    {
        // The reverse of SetUp: the service is disconnected while the database it uses is still
        // there.
        servico.desliga();
        ReuniaoTest::TearDown();
    }
    ServicoArquivosRpps servico;
};

} // namespace

// Replacing the minutes with the save refused: what went up is taken back, the old file stays in
// the service and the row still names it; a refused deletion keeps it too.
TEST_F(ReuniaoServicoTest, RefusedSaveAndDeleteKeepTheMinutesInTheService)
{
    // Both refusals come from the database, after the screen's own validations have passed and the
    // upload has been made.
    exec(QStringLiteral("CREATE TRIGGER T_REU_UPD FOR ZOVEV_CONSREUNIAO BEFORE UPDATE AS BEGIN EXCEPTION E_REU_RECUSA; END"));
    exec(QStringLiteral("CREATE TRIGGER T_REU_DEL FOR ZOVEV_CONSREUNIAO BEFORE DELETE AS BEGIN EXCEPTION E_REU_RECUSA; END"));
    MensagemRecorder rec;
    TFrmConselhoReuniao2 t(*conn, nullptr, servico.integra.get());
    // Creating the screen starts the integration; its background work must end before the screen
    // is used and requests are counted.
    servico.integra->aguardaSegundoPlano();
    abre(t);
    ASSERT_EQ(t.CdsListaReu.recordCount(), 2);
    // btAlterarClick opens the list's current row, so the list is moved to the meeting that owns
    // file 55.
    ASSERT_TRUE(
        t.CdsListaReu.locate(QStringLiteral("NOME_ARQDIGITAL_TCE"), fb::Value(QStringLiteral("RCMUNIC_202403_00001.PDF"))));
    t.btAlterarClick();
    const QString arquivo = pdf("%PDF-1.4 nova ata");
    t.anexo().escolheArquivo = [arquivo] { return arquivo; };
    rec.responde(MsgResultado::Sim); // replace the name already there
    ASSERT_TRUE(t.anexo().EscolherArquivo());
    EXPECT_TRUE(t.windowTitle().endsWith(QStringLiteral(" (integrado com API de Arquivos)"))) << t.windowTitle().toStdString();
    EXPECT_EQ(
        rec.ultima().texto,
        QStringLiteral(
            "Quando integrado com Api de Arquivos,\rPara visualizar o arquivo indicado, necessário Confirmar a operação!"));
    // Cleared so that the requests counted below belong to the save alone.
    servico.stub.clearLog();
    rec.limpa();
    t.BtnConfirmaClick();
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Erro ao Gravar o Registro!!!")) << rec.textos().join(u'|').toStdString();
    // One upload and one removal of 101 show the new file was sent and then taken back, while 55
    // was never touched.
    EXPECT_EQ(servico.stub.requestsTo("POST", "/api/files/arquivos").size(), 1);
    EXPECT_EQ(servico.stub.requestsTo("DELETE", "/api/files/arquivos/101").size(), 1);
    EXPECT_TRUE(servico.stub.requestsTo("DELETE", "/api/files/arquivos/55").isEmpty());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_CONSREUNIAO WHERE ID_FX_ARQUIVO = 55")), 1);

    // The refused save leaves the record open, so this click cancels the edit and returns to the
    // list instead of closing the screen.
    t.BtnFecharClick();
    ASSERT_TRUE(
        t.CdsListaReu.locate(QStringLiteral("NOME_ARQDIGITAL_TCE"), fb::Value(QStringLiteral("RCMUNIC_202403_00001.PDF"))));
    servico.stub.clearLog();
    rec.limpa();
    rec.responde(MsgResultado::Sim);
    t.btExcluirClick();
    EXPECT_EQ(rec.at(0).texto, QStringLiteral("Deseja realmente Excluir o Registro?"));
    // No is the default button, so pressing Enter by reflex does not delete the meeting.
    EXPECT_EQ(rec.at(0).botaoPadrao, MsgResultado::Nao);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Erro ao Excluir o Registro!!!"));
    // The user said yes and the database refused, so the file must still be in the service and the
    // row must still name it.
    EXPECT_TRUE(servico.stub.requestsTo("DELETE", "/api/files/arquivos/55").isEmpty());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_CONSREUNIAO WHERE ID_FX_ARQUIVO = 55")), 1);

    // The update trigger can stay, since a deletion does not fire it.
    exec(QStringLiteral("DROP TRIGGER T_REU_DEL"));
    // The refused deletion read the list again, so the row has to be located once more.
    ASSERT_TRUE(
        t.CdsListaReu.locate(QStringLiteral("NOME_ARQDIGITAL_TCE"), fb::Value(QStringLiteral("RCMUNIC_202403_00001.PDF"))));
    rec.limpa();
    rec.responde(MsgResultado::Sim);
    t.btExcluirClick();
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Excluído com Sucesso!!!"));
    // The counterpart of the refusal above: once the deletion goes through, file 55 is removed,
    // and only once.
    EXPECT_EQ(servico.stub.requestsTo("DELETE", "/api/files/arquivos/55").size(), 1);
    // Of council 7's two meetings only the one of the 16th is left.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_CONSREUNIAO WHERE EMPRESA = 1 AND COD_CONSELHO = 7")), 1);
}

} // namespace teste_frmconselhoreuniao2
