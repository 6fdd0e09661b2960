// The councils screen with members and meetings: the saved council stays current and its
// details carry its key, the lists show only the rows linked by that key, a council with
// members or meetings is not deleted, the meeting duplicate check and sequence, the member's
// certification lookup and PDFs (size limit, a refused save or delete keeping the old files).
#include "entry/acts/ui/frmconselhomunicipal.h"
#include "entry/acts/ui/frmleimanual2.h"
#include "support/basecadastroteste.h"
#include "support/servicoarquivosrppsteste.h"

#include "app/dataset/cadeias.h"
#include "app/settings/listamanual.h"
#include "app/ui/frmlancmanualtelas.h"
#include "docflow/anexodigital.h"

#include <QFile>
#include <QTemporaryDir>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmconselhomunicipal {

using namespace orvek::app;
using namespace orvek::entry;

namespace {

// Fixture for the screen's cases: an own set of dataset chains, three councils with linked and
// unlinked details, and helpers that open the screen, pick a council and type into its pages. The
// screen works on references to the chains' datasets, so the chains have to be there before it and
// outlive it.
class ConselhoMunicipalTest : public BaseCadastro
{
protected:
    void SetUp() override
    {
        BaseCadastro::SetUp();
        cadeias = std::make_unique<CadeiasTDM>(conn.get());
        // Two entities, so that a detail's EMPRESA can be told from a fixed value: council B
        // belongs to entity 2, A and C to entity 1. A member saved under B must therefore be
        // stored with EMPRESA 2, although the cases never type it.
        exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (4, 1, 'Prefeitura')"));
        exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (4, 2, 'Camara')"));
        // The only law on file is 21/2026. The new council's case first types 22 to run into the
        // law check and then 21 to get past it.
        exec(QStringLiteral("INSERT INTO ZOVEV_LEI (DB, CODIGO, EMPRESA, LEI_NUMERO, LEI_ANO) VALUES (4, 1, 1, '21', '2026')"));
        // The list comes in the table's order: B (code 2) before A (code 1), C (code 3) last.
        const char* conselhos[][4] = {{"2", "2", "05", "B"}, {"1", "1", "03", "A"}, {"3", "1", "07", "C"}};
        // The columns are code, entity, council type and name, all as text; code and entity are
        // turned into numbers for the insert. {"2", "2", "05", "B"} becomes CODIGO 2 of EMPRESA 2
        // with TIPO_CONSELHO '05'.
        for (const auto& c : conselhos)
            exec(QStringLiteral(
                     "INSERT INTO ZOVEV_CONSMUNIC (DB, CODIGO, EMPRESA, TIPO_CONSELHO, NATUREZA, DATAINICIO, LEI_NUMERO, ANOLEI, "
                     "NOME_CONSELHO) VALUES (4, ?, ?, ?, '04-Deliberativo', DATE '2026-02-01', '21', '2026', ?)"),
                 {fb::Value(QLatin1String(c[0]).toInt()), fb::Value(QLatin1String(c[1]).toInt()),
                  fb::Value(QLatin1String(c[2])), fb::Value(QLatin1String(c[3]))});
        // The inserts above give no PK_ZOVEV_CONSMUNIC, so the keys are read back by name. They
        // are needed before the meetings below, which name their council by this key and not only
        // by its code.
        pkB = chave("B");
        pkA = chave("A");
        pkC = chave("C");
        // A has a meeting of its own and a member typed on the members screen (no key link);
        // C has only such a member.
        exec(QStringLiteral("INSERT INTO ZOVEV_CONSMEMBRO (DB, EMPRESA, COD_CONSELHO, NUMDOCUMENTO, NOME) "
                            "VALUES (4, 1, 1, '00000000001/2026', 'Sem vínculo A')"));
        exec(QStringLiteral("INSERT INTO ZOVEV_CONSMEMBRO (DB, EMPRESA, COD_CONSELHO, NUMDOCUMENTO, NOME) "
                            "VALUES (4, 1, 3, '00000000001/2026', 'Sem vínculo C')"));
        exec(QStringLiteral(
                 "INSERT INTO ZOVEV_CONSREUNIAO (DB, EMPRESA, COD_CONSELHO, FK_ZOVEV_CONSMUNIC, DATAREUNIAO, TIPOREUNIAO, "
                 "NUMSEQUENCIAL, LOCALREUNIAO) VALUES (4, 1, 1, ?, DATE '2026-03-15', '2-Ordinárias', 1, 'Sala 1')"),
             {fb::Value(pkA)});
        // the same four values again (as the meetings screen lets it be stored)
        exec(QStringLiteral(
                 "INSERT INTO ZOVEV_CONSREUNIAO (DB, EMPRESA, COD_CONSELHO, FK_ZOVEV_CONSMUNIC, DATAREUNIAO, TIPOREUNIAO, "
                 "NUMSEQUENCIAL, LOCALREUNIAO) VALUES (4, 1, 1, ?, DATE '2026-03-15', '2-Ordinárias', 1, 'Sala 2')"),
             {fb::Value(pkA)});
    }
    // The order matters: the screen goes first because it holds references into the chains and
    // puts their former lists back when it closes, then the chains, which were built on the
    // connection, and the base with that connection last.
    void TearDown() override
    {
        tela.reset();
        cadeias.reset();
        BaseCadastro::TearDown();
    }
    // Council names are unique in the seeded rows, so the name finds exactly one key. The helper
    // conta serves here to fetch a single number, not to count.
    qint64 chave(const char* nome)
    {
        return conta(QStringLiteral("SELECT PK_ZOVEV_CONSMUNIC FROM ZOVEV_CONSMUNIC WHERE NOME_CONSELHO = ?"),
                     {fb::Value(QLatin1String(nome))});
    }
    // Builds the screen on the three chains and shows it, since the cases look at visible tabs and
    // at focus. Without an integra argument it runs with no file service. The viewers' temporary
    // copies are sent to the fixture's own directory, which is removed with it.
    TFrmConselhoMunicipal& abre(TdmIntegra* integra = nullptr)
    {
        tela = std::make_unique<TFrmConselhoMunicipal>(cadeias->cds(QStringLiteral("CdsConselho")),
                                                       cadeias->cds(QStringLiteral("CdsMembro")),
                                                       cadeias->cds(QStringLiteral("CdsReuniao")), *conn, nullptr, integra);
        tela->show();
        tela->setPastaTemporaria(tmp.path());
        return *tela;
    }
    // Makes the council with that code current as a click on its row does.
    void seleciona(TFrmConselhoMunicipal& t, int codigo)
    {
        // Locating only moves the dataset's current row; the handler after it is what brings up
        // the detail tabs and lists of that council. A failed ASSERT in this helper leaves the
        // helper alone, so the calling case would go on with the former council.
        ASSERT_TRUE(t.dataSet()->locate(QStringLiteral("CODIGO"), fb::Value(codigo)));
        t.DBGrid1CellClick();
    }
    // Gives null for a field whose control is not a line edit. Combo boxes such as TIPO_MEMBRO are
    // therefore cast to QComboBox where they are used.
    QLineEdit* membro(const char* campo) { return qobject_cast<QLineEdit*>(tela->controleMembro(QLatin1String(campo))); }
    QLineEdit* reuniao(const char* campo) { return qobject_cast<QLineEdit*>(tela->controleReuniao(QLatin1String(campo))); }
    // One flag per page in the order of the Pagina enum, so {true, false, true, false, true,
    // false} reads as Lista, ListaMembros and ListaReunioes showing and the three entry pages
    // hidden.
    QList<bool> abas(TFrmConselhoMunicipal& t)
    {
        QList<bool> v;
        for (int i = 0; i < t.paginas()->count(); ++i)
            v << t.paginas()->isTabVisible(i);
        return v;
    }
    // The member's required fields of a servant.
    void preencheMembro()
    {
        digita(membro("NUMDOCUMENTO"), QStringLiteral("12/2019"));
        // The first entry is the servant, stored as SERVIDOR '1'; the demo's case below looks for
        // '2' as the non-servant.
        escolhe(tela->CbServidor(), 0);
        digita(membro("CPF"), QStringLiteral("2044"));
        digita(membro("NOME"), QStringLiteral("Carlos"));
        escolhe(qobject_cast<QComboBox*>(tela->controleMembro(QStringLiteral("TIPO_MEMBRO"))), 2);
        // Dates are typed as bare digits, day, month, year: 31122026 stands for 31/12/2026.
        digita(membro("DATAVIGENCIA"), QStringLiteral("31122026"));
        digita(membro("REPRESENTATIVIDADE"), QStringLiteral("Secretaria"));
        escolhe(qobject_cast<QComboBox*>(tela->controleMembro(QStringLiteral("TIPODOCUMENTO"))), 1);
        digita(membro("DATADOCUMENTO"), QStringLiteral("03042026"));
    }
    // Makes a file of an exact size without writing it all: nine bytes of PDF header, then resize
    // stretches the file to the wanted length. A size under nine would cut the header. The file is
    // closed when f goes out of scope, before the caller uses the path.
    QString arquivo(const QString& nome, qint64 tamanho)
    {
        const QString caminho = tmp.filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 ");
        f.resize(tamanho);
        return caminho;
    }

    // Declared before the screen so that, even without TearDown, the screen would be destroyed
    // before the chains it refers to.
    std::unique_ptr<CadeiasTDM> cadeias;
    std::unique_ptr<TFrmConselhoMunicipal> tela;
    QTemporaryDir tmp;
    qint64 pkA = 0, pkB = 0, pkC = 0;
};

} // namespace

// Follows council B through an edit, a first member and a refused deletion. B is the first row in
// the table's order, so a save that reopened the list and stayed on its first or last row could
// only be told apart for the last one, which is why the code is checked afterwards.
TEST_F(ConselhoMunicipalTest, TheSavedCouncilStaysCurrentAndItsMemberCarriesItsKey)
{
    MensagemRecorder rec;
    TFrmConselhoMunicipal& t = abre();
    EXPECT_EQ(abas(t), (QList<bool>{true, false, false, false, false, false}));
    ASSERT_TRUE(t.dataSet()->locate(QStringLiteral("CODIGO"), fb::Value(2)));
    clica(t.btnAlterar());
    // Editing a stored council shows its own page together with both detail lists, while the main
    // list is hidden. The row was only located here, not clicked, so btnAlterar brings the lists
    // up by itself.
    EXPECT_EQ(abas(t), (QList<bool>{false, true, true, false, true, false}));
    digita(qobject_cast<QLineEdit*>(t.controle(QStringLiteral("TELEFONE"))), QStringLiteral("6533330000"));
    clica(t.btnConfirma());
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_CONSMUNIC WHERE CODIGO = 2 AND TELEFONE = '6533330000'")), 1);
    // B is still the current council, though it is not the list's last row
    EXPECT_EQ(t.dataSet()->value(QStringLiteral("CODIGO")).toInt(), 2);
    EXPECT_EQ(abas(t), (QList<bool>{true, false, false, false, false, false}));

    // After the save only the main list is showing, so the council has to be clicked again before
    // members can be added to it.
    t.DBGrid1CellClick();
    EXPECT_EQ(abas(t), (QList<bool>{true, false, true, false, true, false}));
    t.BtnIncluirMembroClick();
    EXPECT_EQ(t.paginas()->currentIndex(), int(TFrmConselhoMunicipal::Membros));
    // Confirming the empty record stops at the first check, with one message, and leaves the
    // record open. That is why the fields can be filled in next without a second
    // BtnIncluirMembroClick.
    t.BtnConfirmaMembroClick();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Documento Obrigatório!!!"));
    EXPECT_EQ(rec.ultima().tipo, MsgTipo::Informacao);
    preencheMembro();
    rec.limpa();
    ASSERT_TRUE(t.BtnConfirmaMembroClick()) << rec.textos().join(u'|').toStdString();
    EXPECT_TRUE(rec.vazio());
    // the document number is kept as typed on this screen
    EXPECT_EQ(conta(QStringLiteral(
                        "SELECT COUNT(*) FROM ZOVEV_CONSMEMBRO WHERE FK_ZOVEV_CONSMUNIC = ? AND EMPRESA = 2 AND COD_CONSELHO = 2 "
                        "AND NUMDOCUMENTO = '12/2019' AND CPF = '2044' AND SERVIDOR = '1' AND DB = 4"),
                    {fb::Value(pkB)}),
              1);
    EXPECT_EQ(t.CdsMembro().recordCount(), 1);
    // back to the members' list; the meetings' list keeps its tab
    EXPECT_EQ(abas(t), (QList<bool>{false, true, true, false, true, false}));
    EXPECT_EQ(t.paginas()->currentIndex(), int(TFrmConselhoMunicipal::ListaMembros));

    // B now has a member: it stays
    rec.limpa();
    // One message and no question: the check for details comes before the confirmation, so no
    // answer has to be prepared for the recorder.
    t.BtnExcluirClick();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Ainda existem membros registradas para esse registro! Verifique!"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_CONSMUNIC WHERE CODIGO = 2")), 1);
}

// Checks both sides of the link by key. A is held back by its two linked meetings, while C can go
// although a member row carries its entity and code, because that row has no FK_ZOVEV_CONSMUNIC.
TEST_F(ConselhoMunicipalTest, OnlyLinkedDetailsAreListedAndHoldTheDeletionBack)
{
    MensagemRecorder rec;
    TFrmConselhoMunicipal& t = abre();
    seleciona(t, 1);
    // A's member typed on the members screen has no link: only its two meetings show
    EXPECT_EQ(t.CdsMembro().recordCount(), 0);
    // Both seeded meetings carry A's key, so both are listed even though their date, type and
    // sequence are the same.
    EXPECT_EQ(t.CdsReuniao().recordCount(), 2);
    t.BtnExcluirClick();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Ainda existem reuniões registradas para esse registro! Verifique!"));

    // C has only an unlinked member: the question, No by default, then the deletion
    seleciona(t, 3);
    rec.limpa();
    // The answer has to be queued before the click, because the question is asked and answered
    // inside the handler.
    rec.responde(MsgResultado::Sim);
    t.BtnExcluirClick();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.at(0).texto, QStringLiteral("Deseja realmente Excluir o Registro ?"));
    EXPECT_EQ(rec.at(0).titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(rec.at(0).botaoPadrao, MsgResultado::Nao);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_CONSMUNIC WHERE CODIGO = 3")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_CONSMUNIC")), 2);
}

// Walks a new council through its checks one at a time, then saves it and looks at the number it
// was given.
TEST_F(ConselhoMunicipalTest, CouncilChecksGoToTheInformationBoxAndANewCouncilIsNumbered)
{
    MensagemRecorder rec;
    TFrmConselhoMunicipal& t = abre();
    clica(t.btnIncluir());
    // A council not stored yet has no row key for details to point to, so neither detail list is
    // offered.
    EXPECT_EQ(abas(t), (QList<bool>{false, true, false, false, false, false}));
    auto ed = [&t](const char* c) { return qobject_cast<QLineEdit*>(t.controle(QLatin1String(c))); };
    // Each step holds the message expected next, the field that should get the focus and the
    // action that satisfies that check. The order of the rows is the order of the screen's checks;
    // a row moved out of place would meet another message.
    const struct
    {
        const char* mensagem;
        const char* foco;
        std::function<void()> preenche;
    } passos[] = {
        {"Campo Entidade Obrigatório!!!", "EMPRESA", [&] { digita(ed("EMPRESA"), QStringLiteral("1")); }},
        {"Campo Tipo de Conselho Obrigatório!!!", "TIPO_CONSELHO", [&] { digita(ed("TIPO_CONSELHO"), QStringLiteral("09")); }},
        {"Campo Natureza Obrigatório!!!", "NATUREZA",
         [&] { escolhe(qobject_cast<QComboBox*>(t.controle(QStringLiteral("NATUREZA"))), 0); }},
        {"Campo Data Início Obrigatório!!!", "DATAINICIO", [&] { digita(ed("DATAINICIO"), QStringLiteral("05032026")); }},
        {"Campo Lei Número Obrigatório!!!", "LEI_NUMERO", [&] { digita(ed("LEI_NUMERO"), QStringLiteral("22")); }},
        {"Campo Ano Lei Obrigatório!!!", "ANOLEI", [&] { digita(ed("ANOLEI"), QStringLiteral("2026")); }},
        {"Campo de LEI e Ano da Lei não existem no cadastro de LEIS!!!", "LEI_NUMERO",
         [&] { digita(ed("LEI_NUMERO"), QStringLiteral("21")); }},
    };
    // Every pass confirms, expects exactly one message, and only then fills in the field, so the
    // next pass reaches the next check. In the last two passes law 22/2026 is complete but not on
    // file, and the focus goes back to LEI_NUMERO, where 21 makes the pair match.
    for (const auto& p : passos) {
        rec.limpa();
        clica(t.btnConfirma());
        ASSERT_EQ(rec.quantidade(), 1) << p.mensagem;
        EXPECT_EQ(rec.ultima().texto, QString::fromUtf8(p.mensagem));
        EXPECT_EQ(rec.ultima().tipo, MsgTipo::Informacao) << p.mensagem;
        // Asks the window for its focus child, which works even when the test window is not the
        // active one on the desktop.
        EXPECT_EQ(t.focusWidget(), t.controle(QLatin1String(p.foco))) << p.mensagem;
        p.preenche();
    }
    rec.limpa();
    clica(t.btnConfirma());
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    // the highest code of the table (3) plus one; the new council is the current one
    EXPECT_EQ(
        conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_CONSMUNIC WHERE CODIGO = 4 AND TIPO_CONSELHO = '09' AND DB = 4")), 1);
    EXPECT_EQ(t.dataSet()->value(QStringLiteral("CODIGO")).toInt(), 4);
    // The current row must already hold the key the database stores, not an empty one, since
    // members and meetings added next would take it from here.
    EXPECT_EQ(t.dataSet()->value(QStringLiteral("PK_ZOVEV_CONSMUNIC")).toInt64(),
              conta(QStringLiteral("SELECT PK_ZOVEV_CONSMUNIC FROM ZOVEV_CONSMUNIC WHERE CODIGO = 4")));
}

// The two seeded meetings of A are duplicates of each other. Changing only the place must still
// save, because none of the identifying values differs from those the meeting was opened with; a
// new meeting with the same values must be refused.
TEST_F(ConselhoMunicipalTest, MeetingsAreLookedForAmongTheOthersOnlyWhenTheirValuesChange)
{
    MensagemRecorder rec;
    TFrmConselhoMunicipal& t = abre();
    seleciona(t, 1);
    ASSERT_TRUE(t.CdsReuniao().locate(QStringLiteral("LOCALREUNIAO"), fb::Value(QStringLiteral("Sala 1"))));
    t.BtnAlterarReuniaoClick();
    digita(reuniao("LOCALREUNIAO"), QStringLiteral("Auditorio"));
    ASSERT_TRUE(t.BtnConfirmaReuniaoClick()) << rec.textos().join(u'|').toStdString();
    EXPECT_TRUE(rec.vazio());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_CONSREUNIAO WHERE LOCALREUNIAO = 'Auditorio'")), 1);

    t.BtnIncluirReuniaoClick();
    EXPECT_TRUE(t.spGeraSequencial()->isVisible());
    // no date yet: 1 on this screen
    t.spGeraSequencialClick();
    EXPECT_EQ(reuniao("NUMSEQUENCIAL")->text(), QStringLiteral("1"));
    digita(reuniao("DATAREUNIAO"), QStringLiteral("15032026"));
    // The first type is '1-Extraordinária' while the stored meetings are '2-Ordinárias', and the
    // new one is refused all the same. The type is no part of the comparison, which goes by the
    // entity, council code, date and sequence named in the message.
    escolhe(qobject_cast<QComboBox*>(t.controleReuniao(QStringLiteral("TIPOREUNIAO"))), 0);
    t.BtnConfirmaReuniaoClick();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Já existe um registro com estas informações : \r\rEntidade : 1\r"
                                                 "Código do Conselho Municipal : 1\rData da Reunião : 15/03/2026\r"
                                                 "Nº Sequencial da Reunião : 1"));
    EXPECT_EQ(t.paginas()->currentIndex(), int(TFrmConselhoMunicipal::Reunioes));
    // With the date now filled in, the sequence follows the meetings already held: the highest
    // number on 15/03/2026 is 1, so it gives 2, and the open record can be confirmed again.
    t.spGeraSequencialClick();
    EXPECT_EQ(reuniao("NUMSEQUENCIAL")->text(), QStringLiteral("2"));
    rec.limpa();
    ASSERT_TRUE(t.BtnConfirmaReuniaoClick()) << rec.textos().join(u'|').toStdString();
    EXPECT_FALSE(t.spGeraSequencial()->isVisible());
    EXPECT_EQ(conta(QStringLiteral(
                        "SELECT COUNT(*) FROM ZOVEV_CONSREUNIAO WHERE FK_ZOVEV_CONSMUNIC = ? AND EMPRESA = 1 AND COD_CONSELHO = 1 "
                        "AND DATAREUNIAO = '2026-03-15' AND NUMSEQUENCIAL = 2 AND TIPOREUNIAO = '1-Extraordinária'"),
                    {fb::Value(pkA)}),
              1);
    EXPECT_EQ(t.CdsReuniao().recordCount(), 3);
}

// Covers the lookup of the certifying entity and the rules for attached PDFs: the size limit, and
// the names built from the related date.
TEST_F(ConselhoMunicipalTest, CertificationLookupAndTheSizeLimitOfTheMemberPdfs)
{
    MensagemRecorder rec;
    TFrmConselhoMunicipal& t = abre();
    seleciona(t, 2);
    t.BtnIncluirMembroClick();
    // The row the search window is made to return. The request itself is recorded in pedidos, so
    // its title and SQL can be checked without a window being opened.
    resposta = QHash<QString, fb::Value>{{QStringLiteral("NOME"), fb::Value(QStringLiteral("Certificadora"))},
                                         {QStringLiteral("CNPJ"), fb::Value(QStringLiteral("12.345.678/0001-95"))}};
    t.LocCNPJClick();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos.at(0).titulo, QStringLiteral("Pesquisar CNPJ "));
    EXPECT_EQ(pedidos.at(0).sql, QStringLiteral("SELECT d.NOME, d.insmf AS CNPJ, d.ender AS ENDERECO, d.email_pessoal AS EMAIL, "
                                                "COALESCE(d.telef, d.celular) AS TELEFONE FROM desfor d WHERE codtip = '01' "
                                                "AND INSMF IS NOT NULL ORDER BY 1 "));
    EXPECT_EQ(membro("CNPJENTIDADECERTIFICA")->text(), QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(t.focusWidget(), membro("CNPJENTIDADECERTIFICA"));

    // One byte over the limit. The certificate below has exactly 20,000,000 bytes and is accepted,
    // so the 20 MB of the message are decimal megabytes and the limit itself is still allowed.
    const QString grande = arquivo(QStringLiteral("grande.pdf"), 20000001);
    // Takes the place of the file dialog: EscolherArquivo works with the path returned here.
    t.anexoAto().escolheArquivo = [grande] { return grande; };
    EXPECT_FALSE(t.anexoAto().EscolherArquivo());
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto,
              QStringLiteral("Atenção! O tamanho do arquivo é maior do que o permitido!\rRelacionar arquivo até 20 MB"));
    EXPECT_TRUE(membro("NOMEARQPDFMEMBRO")->text().isEmpty());
    // the certificate takes its year and month from the certification date
    const QString pequeno = arquivo(QStringLiteral("certificado.pdf"), 20000000);
    // The date goes in before the file is chosen, because the name is built at that moment:
    // 10/05/2026 gives 202605, followed by a five-digit counter starting at 00000.
    digita(membro("DATAVALIDADECERTIFICA"), QStringLiteral("10052026"));
    t.anexoCertificado().escolheArquivo = [pequeno] { return pequeno; };
    EXPECT_TRUE(t.anexoCertificado().EscolherArquivo());
    EXPECT_EQ(membro("NOMEARQPDFCERTIFICADO")->text(), QStringLiteral("MCMUNIC_202605_00000.PDF"));
    EXPECT_EQ(t.CdsMembro().value(QStringLiteral("TPARQDIGITAL_CERT")).toStringOrEmpty(), QStringLiteral("PDF"));
    // the act of the same month gets a name of its own: both PDFs go into one load's folder
    const QString ato = arquivo(QStringLiteral("ato.pdf"), 100);
    digita(membro("DATADOCUMENTO"), QStringLiteral("12052026"));
    t.anexoAto().escolheArquivo = [ato] { return ato; };
    EXPECT_TRUE(t.anexoAto().EscolherArquivo());
    EXPECT_EQ(membro("NOMEARQPDFMEMBRO")->text(), QStringLiteral("MCMUNIC_202605_00001.PDF"));
    t.BtnCancelarMembroClick();

    // a meeting's minutes have no limit
    seleciona(t, 1);
    t.BtnIncluirReuniaoClick();
    t.anexoReuniao().escolheArquivo = [grande] { return grande; };
    EXPECT_TRUE(t.anexoReuniao().EscolherArquivo());
    // No meeting date was typed, so the year and month part is filled with zeros instead of the
    // choice being refused. The same oversized file that the member's act rejected is accepted
    // here.
    EXPECT_EQ(reuniao("NOME_ARQDIGITAL_TCE")->text(), QStringLiteral("RCMUNIC_000000_00000.PDF"));
}

// The certifier's CNPJ comes from the register of persons as it is kept there, in the whole
// width of its INSMF, and is stored so.
TEST_F(ConselhoMunicipalTest, TheCertifiersCnpjIsKeptInTheRegistersWidth)
{
    MensagemRecorder rec;
    TFrmConselhoMunicipal& t = abre();
    seleciona(t, 2);
    t.BtnIncluirMembroClick();
    preencheMembro();
    // The usual formatted CNPJ has 18 characters; the two leading zeros make it 20. A field or
    // column limited to 18 would cut it, and the final count would then find no row.
    const QString cnpj = QStringLiteral("0012.345.678/0001-95");
    ASSERT_EQ(cnpj.size(), 20);
    resposta = QHash<QString, fb::Value>{{QStringLiteral("NOME"), fb::Value(QStringLiteral("Certificadora"))},
                                         {QStringLiteral("CNPJ"), fb::Value(cnpj)}};
    t.LocCNPJClick();
    ASSERT_TRUE(t.BtnConfirmaMembroClick()) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(conta(QStringLiteral(
                        "SELECT COUNT(*) FROM ZOVEV_CONSMEMBRO WHERE FK_ZOVEV_CONSMUNIC = ? AND CNPJENTIDADECERTIFICA = ?"),
                    {fb::Value(pkB), fb::Value(cnpj)}),
              1);
}

namespace {

// Adds a stubbed file service and a member of B that already has both PDFs there: the act as file
// 55 and the certificate as 56.
class ConselhoMunicipalServicoTest : public ConselhoMunicipalTest
{
protected:
    void SetUp() override
    {
        ConselhoMunicipalTest::SetUp();
        servico.liga(*att, db);
        // Every upload is answered with the number 101, so 101 in a row or a DELETE means the
        // newly chosen file, while 55 and 56 are the stored ones.
        servico.stub.on("POST", "/api/files/arquivos", HttpStubResponse::json(200, QJsonObject{{"cod_arq", 101}}));
        for (int id : {55, 56, 101})
            servico.stub.on("DELETE", QStringLiteral("/api/files/arquivos/%1").arg(id), HttpStubResponse::empty(204));
        // Firebird needs the exception to exist before a trigger can name it. The triggers are
        // left to the case, so the member row below can be stored and then refused or accepted at
        // will.
        exec(QStringLiteral("CREATE EXCEPTION E_MEMBRO_RECUSA 'recusado'"));
        // The row has the required fields filled in, so confirming an edit gets past the screen's
        // checks and reaches the database, where the trigger decides.
        exec(QStringLiteral(
                 "INSERT INTO ZOVEV_CONSMEMBRO (DB, EMPRESA, COD_CONSELHO, FK_ZOVEV_CONSMUNIC, NUMDOCUMENTO, SERVIDOR, CPF, NOME, "
                 "TIPO_MEMBRO, DATAVIGENCIA, REPRESENTATIVIDADE, TIPODOCUMENTO, DATADOCUMENTO, NOMEARQPDFMEMBRO, "
                 "TPARQDIGITAL_MEMB, ID_FX_ARQUIVO_MEMB, NOMEARQPDFCERTIFICADO, TPARQDIGITAL_CERT, ID_FX_ARQUIVO_CERT) "
                 "VALUES (4, 2, 2, ?, '00000000003/2026', '1', '2044', 'Carlos', '3-Presidente', DATE '2026-12-31', "
                 "'Secretaria', '2-Portaria', DATE '2026-03-02', 'MCMUNIC_202603_00000.PDF', 'PDF', 55, "
                 "'MCMUNIC_202601_00000.PDF', 'PDF', 56)"),
             {fb::Value(pkB)});
    }
    void TearDown() override
    {
        // The screen was given the service's integra object, so it is closed before the service is
        // shut down. The parent's TearDown resets the same pointer again, which does nothing once
        // it is empty.
        tela.reset();
        servico.desliga();
        ConselhoMunicipalTest::TearDown();
    }
    ServicoArquivosRpps servico;
};

} // namespace

// Replacing the act with the save refused: what went up is taken back, the old act stays in the
// service and the row still names it; a refused deletion keeps both files; the accepted save and
// deletion remove the replaced and deleted files only after their commit.
TEST_F(ConselhoMunicipalServicoTest, MemberFilesLeaveTheServiceOnlyAfterTheCommit)
{
    exec(QStringLiteral(
        "CREATE TRIGGER T_MEMBRO_UPD FOR ZOVEV_CONSMEMBRO BEFORE UPDATE AS BEGIN EXCEPTION E_MEMBRO_RECUSA; END"));
    exec(QStringLiteral(
        "CREATE TRIGGER T_MEMBRO_DEL FOR ZOVEV_CONSMEMBRO BEFORE DELETE AS BEGIN EXCEPTION E_MEMBRO_RECUSA; END"));
    MensagemRecorder rec;
    TFrmConselhoMunicipal& t = abre(servico.integra.get());
    servico.integra->aguardaSegundoPlano();
    EXPECT_TRUE(t.windowTitle().endsWith(QStringLiteral("(integrado com API de Arquivos)"))) << t.windowTitle().toStdString();
    seleciona(t, 2);
    ASSERT_EQ(t.CdsMembro().recordCount(), 1);
    t.BtnAlterarMembroClick();
    const QString ato = arquivo(QStringLiteral("ato.pdf"), 100);
    t.anexoAto().escolheArquivo = [ato] { return ato; };
    ASSERT_TRUE(t.anexoAto().EscolherArquivo());
    EXPECT_EQ(
        rec.ultima().texto,
        QStringLiteral(
            "Quando integrado com Api de Arquivos,\rPara visualizar o arquivo indicado, necessário Confirmar a operação!"));
    // Emptying the log here makes the counts below speak of this one save alone.
    servico.stub.clearLog();
    rec.limpa();
    // The upload comes before the UPDATE, since the row has to store the file's number. When the
    // trigger refuses the row, the new file 101 is deleted again, and 55 is not touched because
    // the row still names it.
    EXPECT_FALSE(t.BtnConfirmaMembroClick());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Erro ao Gravar o Registro!")) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(servico.stub.requestsTo("POST", "/api/files/arquivos").size(), 1);
    EXPECT_EQ(servico.stub.requestsTo("DELETE", "/api/files/arquivos/101").size(), 1);
    EXPECT_TRUE(servico.stub.requestsTo("DELETE", "/api/files/arquivos/55").isEmpty());
    EXPECT_EQ(conta(QStringLiteral(
                  "SELECT COUNT(*) FROM ZOVEV_CONSMEMBRO WHERE ID_FX_ARQUIVO_MEMB = 55 AND ID_FX_ARQUIVO_CERT = 56")),
              1);
    // The member stays open after the refusal, so the same edit can be confirmed again once the
    // trigger is gone.
    EXPECT_TRUE(t.BtnConfirmaMembro()->isEnabled());

    // accepted now: the new act goes up, the old one leaves after the commit, the certificate stays
    exec(QStringLiteral("DROP TRIGGER T_MEMBRO_UPD"));
    servico.stub.clearLog();
    rec.limpa();
    ASSERT_TRUE(t.BtnConfirmaMembroClick()) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(servico.stub.requestsTo("DELETE", "/api/files/arquivos/55").size(), 1);
    EXPECT_TRUE(servico.stub.requestsTo("DELETE", "/api/files/arquivos/56").isEmpty());
    EXPECT_EQ(conta(QStringLiteral(
                  "SELECT COUNT(*) FROM ZOVEV_CONSMEMBRO WHERE ID_FX_ARQUIVO_MEMB = 101 AND ID_FX_ARQUIVO_CERT = 56")),
              1);

    servico.stub.clearLog();
    rec.limpa();
    rec.responde(MsgResultado::Sim);
    // Answering Sim lets the deletion reach the trigger. The question is the first message and the
    // error the last; no file may have left the service, as the row that names them is still
    // there.
    t.BtnExcluirMembroClick();
    EXPECT_EQ(rec.at(0).texto, QStringLiteral("Deseja realmente Excluir o Registro do Membro ?"));
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Erro ao Excluir o Registro!"));
    EXPECT_TRUE(servico.stub.requestsTo("DELETE", "/api/files/arquivos/101").isEmpty());
    EXPECT_TRUE(servico.stub.requestsTo("DELETE", "/api/files/arquivos/56").isEmpty());
    EXPECT_EQ(t.CdsMembro().recordCount(), 1);

    exec(QStringLiteral("DROP TRIGGER T_MEMBRO_DEL"));
    rec.limpa();
    rec.responde(MsgResultado::Sim);
    t.BtnExcluirMembroClick();
    EXPECT_EQ(rec.quantidade(), 1) << rec.textos().join(u'|').toStdString();
    // The log was not emptied since the refused attempt, which was shown to have sent no DELETE
    // for either file, so one request each belongs to this deletion.
    EXPECT_EQ(servico.stub.requestsTo("DELETE", "/api/files/arquivos/101").size(), 1);
    EXPECT_EQ(servico.stub.requestsTo("DELETE", "/api/files/arquivos/56").size(), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_CONSMEMBRO WHERE FK_ZOVEV_CONSMUNIC IS NOT NULL")), 0);
}

// Closing the screen gives the member and meeting chains back to the screens that list every row.
TEST_F(ConselhoMunicipalTest, ClosingGivesTheChainsTheirWholeLists)
{
    abre();
    // Destroying the screen has to be enough to restore the chains; no button is pressed before
    // it.
    tela.reset();
    TClientDataSet& membros = cadeias->cds(QStringLiteral("CdsMembro"));
    membros.open();
    // Both seeded members have no council key, so a filter left over from the screen would hide
    // them. The two rows prove that the whole list is back.
    EXPECT_EQ(membros.recordCount(), 2);
    TClientDataSet& reunioes = cadeias->cds(QStringLiteral("CdsReuniao"));
    reunioes.open();
    EXPECT_EQ(reunioes.recordCount(), 2);
}

// The manual-entry list opens every councils, bank and internal-control screen by its class.
TEST(TelasConselhos, EveryScreenIsRegisteredForTheManualEntryList)
{
    // The factories are found by class name only after this registration, so it has to come before
    // the lookups.
    RegistraTelasAtos();
    for (const char* classe : {"TFrmConselho", "TFrmConselhoMembro", "TFrmConselhoReuniao2", "TFrmConselhoMunicipal",
                               "TFrmBcoNOficial", "TFrmConsorcio", "TFrmSci", "TFrmCiNormas", "TFrmCiPlano"})
        EXPECT_TRUE(bool(orvek::app::ui::FabricaTelaManual(QLatin1String(classe)))) << classe;
    // the tree's codes name those classes; the consortia have no item of their own
    const struct
    {
        const char* codigo;
        const char* classe;
    } itens[] = {{"05.01", "TFrmConselho"},          {"05.02", "TFrmConselhoMembro"}, {"05.03", "TFrmConselhoReuniao2"},
                 {"05.04", "TFrmConselhoMunicipal"}, {"03.00", "TFrmBcoNOficial"},    {"10.01", "TFrmSci"},
                 {"10.02", "TFrmCiNormas"},          {"10.03", "TFrmCiPlano"}};
    for (const auto& i : itens) {
        const AcaoListaManual a = AcaoDoCodigo(QLatin1String(i.codigo));
        EXPECT_EQ(a.tipo, AcaoListaManual::Tipo::Tela) << i.codigo;
        EXPECT_EQ(a.classe, QLatin1String(i.classe)) << i.codigo;
    }
    // A code with no screen behind it gives NaoEncontrado instead of some default screen.
    EXPECT_EQ(AcaoDoCodigo(QStringLiteral("04.00")).tipo, AcaoListaManual::Tipo::NaoEncontrado);
}

// The demo keeps, for every entity, a council of the combined screen: two members and a meeting
// that name it by its row key, its entity and its code.
TEST(ConselhosDemo, EveryEntityHasACouncilWithLinkedMembersAndAMeeting)
{
    // Works on a database of its own, without the fixture. The declaration order lets the
    // transaction end before the attachment, and the attachment before the database is removed.
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    fbtest::applyDemoScripts(att, 2026);
    fb::Transaction tr(att);
    const qint64 entidades = tr.queryValue(QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA WHERE DB = 1")).toInt64();
    // Without this floor, a demo with no entities would pass the comparison below as 0 equal to 0.
    ASSERT_GE(entidades, 3);
    // Counts entities, not councils: one council with exactly two members and one meeting is
    // enough, whatever other councils the entity has. The details must agree on key, entity, code
    // and DB, so a row with the right key but another entity's number does not count.
    const QString porEntidade = QStringLiteral(
        "SELECT COUNT(*) FROM TABEMPRESA E WHERE E.DB = 1 AND EXISTS (SELECT 1 FROM ZOVEV_CONSMUNIC C WHERE C.DB = 1 "
        "AND C.EMPRESA = E.EMPRESA AND (SELECT COUNT(*) FROM ZOVEV_CONSMEMBRO M WHERE M.FK_ZOVEV_CONSMUNIC = C.PK_ZOVEV_CONSMUNIC "
        "AND M.EMPRESA = C.EMPRESA AND M.COD_CONSELHO = C.CODIGO AND M.DB = C.DB) = 2 "
        "AND (SELECT COUNT(*) FROM ZOVEV_CONSREUNIAO R WHERE R.FK_ZOVEV_CONSMUNIC = C.PK_ZOVEV_CONSMUNIC "
        "AND R.EMPRESA = C.EMPRESA AND R.COD_CONSELHO = C.CODIGO AND R.DB = C.DB) = 1)");
    EXPECT_EQ(tr.queryValue(porEntidade).toInt64(), entidades);
    // each non-servant member is a person of the register, by the CPF as the screen keeps it
    EXPECT_EQ(
        tr.queryValue(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_CONSMEMBRO M WHERE M.FK_ZOVEV_CONSMUNIC IS NOT NULL "
                                     "AND M.SERVIDOR = '2' AND NOT EXISTS (SELECT 1 FROM DESFOR D WHERE D.INSMF = M.CPF)"))
            .toInt64(),
        0);
    tr.commit();
}

} // namespace teste_frmconselhomunicipal
