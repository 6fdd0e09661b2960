// The councils screen: the seven checks in order (a law of another entity passes), the code
// numbered from the highest of the whole table on insert only, the unique code, and the type
// label following the current row.
#include "entry/acts/ui/frmconselho.h"
#include "support/basecadastroteste.h"

#include "app/dataset/cadeias.h"

#include <QCoreApplication>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QTemporaryDir>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmconselho {

using namespace orvek::app;
using namespace orvek::entry;

class ConselhoTest : public BaseCadastro
{
protected:
    void SetUp() override
    {
        BaseCadastro::SetUp();
        cadeias = std::make_unique<CadeiasTDM>(conn.get());
        exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (4, 1, 'Prefeitura')"));
        // the law belongs to another entity of the session's partition: it still serves
        exec(QStringLiteral("INSERT INTO ZOVEV_LEI (DB, CODIGO, EMPRESA, LEI_NUMERO, LEI_ANO) VALUES (4, 1, 2, '21', '2026')"));
    }
    void TearDown() override
    {
        cadeias.reset();
        BaseCadastro::TearDown();
    }
    // TIPO_CONSELHO_MUNICIPAL.XML with the types 03 and 05; returns the court folder.
    QString escreveTipos()
    {
        const QString pasta = tmp.path() + QLatin1Char('/');
        QFile f(pasta + QStringLiteral("TIPO_CONSELHO_MUNICIPAL.XML"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                "<FIELD attrname=\"TCMUNIC_CODIGO\" fieldtype=\"string\" WIDTH=\"2\"/>"
                "<FIELD attrname=\"TCMUNIC_DESCRICAO\" fieldtype=\"string\" WIDTH=\"100\"/>"
                "</FIELDS><PARAMS/></METADATA><ROWDATA>"
                "<ROW TCMUNIC_CODIGO=\"03\" TCMUNIC_DESCRICAO=\"SAUDE\"/><ROW TCMUNIC_CODIGO=\"05\" TCMUNIC_DESCRICAO=\"EDUCACAO\"/>"
                "</ROWDATA></DATAPACKET>");
        return pasta;
    }
    QLineEdit* ed(TFrmConselho& t, const char* c) { return qobject_cast<QLineEdit*>(t.controle(QLatin1String(c))); }
    std::unique_ptr<CadeiasTDM> cadeias;
    QTemporaryDir tmp;
};

TEST_F(ConselhoTest, ChecksInOrderThenCodesFromTheHighest)
{
    MensagemRecorder rec;
    TFrmConselho t(cadeias->cds(QStringLiteral("CdsConselho")), *conn);
    t.show();
    clica(t.btnIncluir());
    struct Passo
    {
        const char* mensagem;
        MsgTipo tipo;
        const char* foco;
        std::function<void()> preenche;
    };
    const Passo passos[] = {
        {"Campo Entidade Obrigatório!!!", MsgTipo::Aviso, "EMPRESA", [&] { digita(ed(t, "EMPRESA"), QStringLiteral("1")); }},
        {"Campo Tipo de Conselho Obrigatório!!!", MsgTipo::Aviso, "TIPO_CONSELHO",
         [&] { digita(ed(t, "TIPO_CONSELHO"), QStringLiteral("03")); }},
        {"Campo Natureza Obrigatório!!!", MsgTipo::Aviso, "NATUREZA",
         [&] { escolhe(qobject_cast<QComboBox*>(t.controle(QStringLiteral("NATUREZA"))), 3); }},
        {"Campo Data Início Obrigatório!!!", MsgTipo::Aviso, "DATAINICIO",
         [&] { digita(ed(t, "DATAINICIO"), QStringLiteral("02032026")); }},
        {"Campo Lei Número Obrigatório!!!", MsgTipo::Aviso, "LEI_NUMERO",
         [&] { digita(ed(t, "LEI_NUMERO"), QStringLiteral("22")); }},
        {"Campo Ano Lei Obrigatório!!!", MsgTipo::Aviso, "ANOLEI", [&] { digita(ed(t, "ANOLEI"), QStringLiteral("2026")); }},
        {"Campo de LEI e Ano da Lei não existem no cadastro de LEIS!!!", MsgTipo::Erro, "LEI_NUMERO",
         [&] { digita(ed(t, "LEI_NUMERO"), QStringLiteral("21")); }},
    };
    for (const Passo& p : passos) {
        rec.limpa();
        clica(t.btnConfirma());
        ASSERT_EQ(rec.quantidade(), 1) << p.mensagem;
        EXPECT_EQ(rec.ultima().texto, QString::fromUtf8(p.mensagem));
        EXPECT_EQ(rec.ultima().tipo, p.tipo) << p.mensagem;
        EXPECT_EQ(t.focusWidget(), t.controle(QLatin1String(p.foco))) << p.mensagem;
        p.preenche();
    }
    rec.limpa();
    clica(t.btnConfirma());
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_CONSMUNIC WHERE CODIGO = 1 AND EMPRESA = 1 AND TIPO_CONSELHO = '03' "
                                   "AND NATUREZA = '04-Deliberativo' AND DATAINICIO = '2026-03-02' AND LEI_NUMERO = '21' "
                                   "AND ANOLEI = '2026' AND DB = 4")),
              1);

    // the next takes the highest of every partition plus one; Alterar keeps the code
    auto novo = [&](const char* tipo) {
        clica(t.btnIncluir());
        digita(ed(t, "EMPRESA"), QStringLiteral("1"));
        digita(ed(t, "TIPO_CONSELHO"), QLatin1String(tipo));
        escolhe(qobject_cast<QComboBox*>(t.controle(QStringLiteral("NATUREZA"))), 0);
        digita(ed(t, "DATAINICIO"), QStringLiteral("03032026"));
        digita(ed(t, "LEI_NUMERO"), QStringLiteral("21"));
        digita(ed(t, "ANOLEI"), QStringLiteral("2026"));
        clica(t.btnConfirma());
    };
    novo("07");
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_CONSMUNIC WHERE CODIGO = 2 AND TIPO_CONSELHO = '07'")), 1);
    exec(QStringLiteral("INSERT INTO ZOVEV_CONSMUNIC (DB, CODIGO, EMPRESA, TIPO_CONSELHO) VALUES (7, 5, 3, '01')"));
    novo("05");
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_CONSMUNIC WHERE CODIGO = 6 AND TIPO_CONSELHO = '05'")), 1);
    ASSERT_TRUE(t.dataSet()->locate(QStringLiteral("CODIGO"), fb::Value(1)));
    clica(t.btnAlterar());
    digita(ed(t, "TELEFONE"), QStringLiteral("6533330000"));
    clica(t.btnConfirma());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_CONSMUNIC WHERE CODIGO = 1 AND TELEFONE = '6533330000'")), 1);
}

// A table whose highest code is 0 starts the numbering again at 1, like an empty one.
TEST_F(ConselhoTest, AHighestCodeOfZeroGivesOne)
{
    EXPECT_EQ(ProximoCodigoConselho(*conn), 1);
    exec(QStringLiteral("INSERT INTO ZOVEV_CONSMUNIC (DB, CODIGO, EMPRESA) VALUES (4, 8, 1)"));
    exec(QStringLiteral("UPDATE ZOVEV_CONSMUNIC SET CODIGO = 0"));
    EXPECT_EQ(ProximoCodigoConselho(*conn), 1);
}

TEST_F(ConselhoTest, TheTableRefusesTwoCouncilsWithOneCode)
{
    exec(QStringLiteral("INSERT INTO ZOVEV_CONSMUNIC (DB, CODIGO, EMPRESA) VALUES (4, 3, 1)"));
    EXPECT_ANY_THROW(exec(QStringLiteral("INSERT INTO ZOVEV_CONSMUNIC (DB, CODIGO, EMPRESA) VALUES (5, 3, 2)")));
}

// Another station stores the same code between the numbering and the save: the unique key makes
// it this save's error, and Confirmar again takes the next code.
TEST_F(ConselhoTest, ACodeTakenMeanwhileIsASaveErrorAndTheRetryNumbersAgain)
{
    exec(QStringLiteral(
        "CREATE TRIGGER T_OUTRA_ESTACAO FOR ZOVEV_CONSMUNIC BEFORE INSERT POSITION 10 AS BEGIN "
        "IF (NEW.EMPRESA <> 9) THEN IN AUTONOMOUS TRANSACTION DO "
        "INSERT INTO ZOVEV_CONSMUNIC (DB, CODIGO, EMPRESA, TIPO_CONSELHO) VALUES (5, NEW.CODIGO, 9, '01'); END"));
    MensagemRecorder rec;
    TFrmConselho t(cadeias->cds(QStringLiteral("CdsConselho")), *conn);
    t.show();
    clica(t.btnIncluir());
    digita(ed(t, "EMPRESA"), QStringLiteral("1"));
    digita(ed(t, "TIPO_CONSELHO"), QStringLiteral("03"));
    escolhe(qobject_cast<QComboBox*>(t.controle(QStringLiteral("NATUREZA"))), 0);
    digita(ed(t, "DATAINICIO"), QStringLiteral("02032026"));
    digita(ed(t, "LEI_NUMERO"), QStringLiteral("21"));
    digita(ed(t, "ANOLEI"), QStringLiteral("2026"));
    clica(t.btnConfirma());
    ASSERT_FALSE(rec.vazio());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Erro ao Gravar o Registro!!!"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_CONSMUNIC")), 1);
    EXPECT_TRUE(t.btnConfirma()->isEnabled());

    exec(QStringLiteral("DROP TRIGGER T_OUTRA_ESTACAO"));
    rec.limpa();
    clica(t.btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!")) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(conta(QStringLiteral(
                  "SELECT COUNT(*) FROM ZOVEV_CONSMUNIC WHERE CODIGO = 2 AND EMPRESA = 1 AND TIPO_CONSELHO = '03'")),
              1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_CONSMUNIC WHERE CODIGO = 1 AND EMPRESA = 9")), 1);
}

TEST_F(ConselhoTest, TheTypeLabelFollowsTheCurrentRow)
{
    const QString pasta = escreveTipos();
    exec(QStringLiteral("INSERT INTO ZOVEV_CONSMUNIC (DB, CODIGO, EMPRESA, TIPO_CONSELHO) VALUES (4, 1, 1, '03')"));
    exec(QStringLiteral("INSERT INTO ZOVEV_CONSMUNIC (DB, CODIGO, EMPRESA, TIPO_CONSELHO) VALUES (4, 2, 1, '05')"));
    TFrmConselho t(cadeias->cds(QStringLiteral("CdsConselho")), *conn);
    t.pastaAplic = [pasta] { return pasta; };
    t.show();
    ASSERT_TRUE(t.dataSet()->locate(QStringLiteral("CODIGO"), fb::Value(1)));
    EXPECT_EQ(t.LabTipoConselho()->text(), QStringLiteral("SAUDE"));
    ASSERT_TRUE(t.dataSet()->locate(QStringLiteral("CODIGO"), fb::Value(2)));
    EXPECT_EQ(t.LabTipoConselho()->text(), QStringLiteral("EDUCACAO"));
}

// Leaving the type field with a code the court table lacks opens the court table's picker,
// whose choice goes into the council; a known code opens nothing.
TEST_F(ConselhoTest, AnUnknownTypeOpensTheCourtTablePicker)
{
    const QString pasta = escreveTipos();
    TFrmConselho t(cadeias->cds(QStringLiteral("CdsConselho")), *conn);
    t.pastaAplic = [pasta] { return pasta; };
    t.show();
    clica(t.btnIncluir());
    QLineEdit* tipo = ed(t, "TIPO_CONSELHO");
    digita(tipo, QStringLiteral("03"));
    QTest::keyClick(tipo, Qt::Key_Return);
    EXPECT_TRUE(pedidos.isEmpty());
    EXPECT_EQ(t.LabTipoConselho()->text(), QStringLiteral("SAUDE"));

    resposta = QHash<QString, fb::Value>{{QStringLiteral("TCMUNIC_CODIGO"), fb::Value(QStringLiteral("05"))},
                                         {QStringLiteral("TCMUNIC_DESCRICAO"), fb::Value(QStringLiteral("EDUCACAO"))}};
    digita(tipo, QStringLiteral("77"));
    QTest::keyClick(tipo, Qt::Key_Return);
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos.at(0).titulo, QStringLiteral("T.I. TIPO CONSELHO MUNICIPAL"));
    EXPECT_EQ(pedidos.at(0).arquivoXml, pasta + QStringLiteral("TIPO_CONSELHO_MUNICIPAL.XML"));
    EXPECT_EQ(t.dataSet()->value(QStringLiteral("TIPO_CONSELHO")).toStringOrEmpty(), QStringLiteral("05"));
    EXPECT_EQ(tipo->text(), QStringLiteral("05"));
    EXPECT_EQ(t.LabTipoConselho()->text(), QStringLiteral("EDUCACAO"));
    EXPECT_EQ(t.focusWidget(), tipo);
}

// A date is stored only as the user finally typed it: typed over the stored 30/06/2028 from its
// first character (so that the text passes through other real dates on the way), confirmed
// without leaving the edit. An impossible date is refused with the translation's message, the
// focus stays in the edit and the stored date is kept; an emptied edit stores no date.
TEST_F(ConselhoTest, DataVigenciaGravaSoADataDigitada)
{
    exec(QStringLiteral("INSERT INTO ZOVEV_CONSMUNIC (DB, CODIGO, EMPRESA, TIPO_CONSELHO, NATUREZA, DATAINICIO, DATA_VIGENCIA, "
                        "LEI_NUMERO, ANOLEI) VALUES (4, 1, 1, '03', '04-Deliberativo', DATE '2026-03-02', DATE '2028-06-30', "
                        "'21', '2026')"));
    struct Caso
    {
        const char* digitado; // digits typed from the first position; empty: the edit is emptied
        const char* gravada;  // DATA_VIGENCIA stored afterwards (ISO), empty: NULL
        bool recusada;
    };
    const Caso casos[] = {
        {"15032027", "2027-03-15", false}, {"31022028", "2028-06-30", true},
        {"29022027", "2028-06-30", true}, // passes through 29/02/2028 on the way
        {"29022028", "2028-02-29", false}, {"", "", false},
    };
    MensagemRecorder rec;
    TFrmConselho t(cadeias->cds(QStringLiteral("CdsConselho")), *conn);
    t.show();
    QLineEdit* vigencia = ed(t, "DATA_VIGENCIA");
    ASSERT_TRUE(vigencia);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        exec(QStringLiteral("UPDATE ZOVEV_CONSMUNIC SET DATA_VIGENCIA = DATE '2028-06-30' WHERE CODIGO = 1"));
        t.dataSet()->refresh();
        ASSERT_TRUE(t.dataSet()->locate(QStringLiteral("CODIGO"), fb::Value(1)));
        clica(t.btnAlterar());
        ASSERT_EQ(vigencia->text(), QStringLiteral("30/06/2028"));
        vigencia->setFocus();
        if (*c.digitado) {
            vigencia->setCursorPosition(0);
            QTest::keyClicks(vigencia, QLatin1String(c.digitado));
        } else {
            vigencia->selectAll();
            QTest::keyClick(vigencia, Qt::Key_Delete);
        }
        rec.limpa();
        clica(t.btnConfirma());
        QCoreApplication::processEvents();
        const fb::Value gravada = valor(QStringLiteral("SELECT DATA_VIGENCIA FROM ZOVEV_CONSMUNIC WHERE CODIGO = 1"));
        EXPECT_EQ(gravada.isNull() ? QString() : gravada.toDate().toString(Qt::ISODate), QLatin1String(c.gravada));
        if (c.recusada) {
            ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join(u'|').toStdString();
            EXPECT_EQ(rec.ultima().texto, QStringLiteral("Data inválida, favor redigitá-la."));
            EXPECT_EQ(t.focusWidget(), vigencia);
            EXPECT_TRUE(t.btnConfirma()->isEnabled()) << "the row stays in edit";
            clica(t.btnFechar()); // cancels the change
            QCoreApplication::processEvents();
        } else {
            ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join(u'|').toStdString();
            EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
        }
    }
}

// Leaving the edit writes a real date at once and refuses an impossible one: the message comes
// after the focus change, the focus goes back and the row keeps its date.
TEST_F(ConselhoTest, SairDaDataGravaOuRecusa)
{
    exec(QStringLiteral("INSERT INTO ZOVEV_CONSMUNIC (DB, CODIGO, EMPRESA, TIPO_CONSELHO, NATUREZA, DATAINICIO, DATA_VIGENCIA, "
                        "LEI_NUMERO, ANOLEI) VALUES (4, 1, 1, '03', '04-Deliberativo', DATE '2026-03-02', DATE '2028-06-30', "
                        "'21', '2026')"));
    MensagemRecorder rec;
    TFrmConselho t(cadeias->cds(QStringLiteral("CdsConselho")), *conn);
    t.show();
    clica(t.btnAlterar());
    QLineEdit* vigencia = ed(t, "DATA_VIGENCIA");
    auto sai = [&] {
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(vigencia, &saida);
    };
    vigencia->setFocus();
    vigencia->setCursorPosition(0);
    QTest::keyClicks(vigencia, QStringLiteral("2902"));
    EXPECT_EQ(t.dataSet()->value(QStringLiteral("DATA_VIGENCIA")).toDate(), QDate(2028, 6, 30)) << "nothing while typing";
    sai();
    EXPECT_EQ(t.dataSet()->value(QStringLiteral("DATA_VIGENCIA")).toDate(), QDate(2028, 2, 29));
    EXPECT_TRUE(rec.vazio());

    vigencia->setCursorPosition(0);
    QTest::keyClicks(vigencia, QStringLiteral("31022027"));
    sai();
    EXPECT_TRUE(rec.vazio()) << "not inside the focus change";
    QCoreApplication::processEvents();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Data inválida, favor redigitá-la."));
    EXPECT_EQ(t.focusWidget(), vigencia);
    EXPECT_EQ(vigencia->text(), QStringLiteral("31/02/2027")) << "the typed text stays to be corrected";
    EXPECT_EQ(t.dataSet()->value(QStringLiteral("DATA_VIGENCIA")).toDate(), QDate(2028, 2, 29));
}

} // namespace teste_frmconselho
