// The internal-control screens: "NÃO" needs no law and keeps no organ, "SIM" needs the law of
// that number approved on that date (the law lookup fills both), and an administrative system
// the court table lacks opens its lookup.
#include "entry/acts/ui/frmsci.h"
#include "support/basecadastroteste.h"

#include "app/dataset/cadeias.h"

#include <QButtonGroup>
#include <QFile>
#include <QGroupBox>
#include <QTemporaryDir>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmsci {

using namespace orvek::app;
using namespace orvek::entry;

// Drives the internal-control screens as a user would, by clicks and typed text, and checks them
// against a real database. The fixture seeds one entity and one law, and each test builds a screen
// over a dataset taken from cadeias. The message recorder tells which check stopped a save, and a
// count on the table then proves what was stored. Lookups are answered ahead of time: a test puts
// the chosen row in resposta before the action that opens the lookup, and pedidos keeps the
// request for checking.
class SciTest : public BaseCadastro
{
protected:
    void SetUp() override
    {
        BaseCadastro::SetUp();
        // Built on conn, so the base set-up has to run first.
        cadeias = std::make_unique<CadeiasTDM>(conn.get());
        exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (4, 1, 'Prefeitura')"));
        // The law belongs to entity 2 while the first test saves for entity 1, so that save also
        // shows that the law check does not compare entities.
        exec(QStringLiteral("INSERT INTO ZOVEV_LEI (DB, CODIGO, EMPRESA, LEI_NUMERO, LEI_ANO, DATAAPROVACAO) "
                            "VALUES (4, 1, 2, '31', '2025', DATE '2025-04-10')"));
    }
    void TearDown() override
    {
        // Released before the base tears down, because the datasets work on its connection.
        cadeias.reset();
        BaseCadastro::TearDown();
    }
    template <typename Tela>
    QLineEdit* ed(Tela& t, const char* c)
    {
        // Gives null when the control is not a line edit, so a list such as IMPLANTADO has to be
        // fetched with its own cast.
        return qobject_cast<QLineEdit*>(t.controle(QLatin1String(c)));
    }
    // SISTEMA_ADMINISTRATIVO.XML with the systems 1 and 4; returns the court folder.
    QString escreveSistemas()
    {
        // The trailing separator is part of what pastaAplic must return.
        const QString pasta = tmp.path() + QLatin1Char('/');
        QFile f(pasta + QStringLiteral("SISTEMA_ADMINISTRATIVO.XML"));
        // EXPECT rather than ASSERT, since a fatal assertion returns without a value and cannot be
        // used in a function that returns one.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                "<FIELD attrname=\"SADMIN_CODIGO\" fieldtype=\"i4\"/>"
                "<FIELD attrname=\"SADMIN_NOME\" fieldtype=\"string\" WIDTH=\"100\"/>"
                "</FIELDS><PARAMS/></METADATA><ROWDATA>"
                "<ROW SADMIN_CODIGO=\"1\" SADMIN_NOME=\"Planejamento\"/><ROW SADMIN_CODIGO=\"4\" SADMIN_NOME=\"Patrimonio\"/>"
                "</ROWDATA></DATAPACKET>");
        // The file is closed as f goes out of scope here, so its content is on disk before a
        // screen reads it.
        return pasta;
    }
    std::unique_ptr<CadeiasTDM> cadeias;
    QTemporaryDir tmp;
};

TEST_F(SciTest, TheSystemsLawIsItsNumberAndApprovalDate)
{
    MensagemRecorder rec;
    TFrmSci t(cadeias->cds(QStringLiteral("CdsSci")), *conn);
    t.show();
    t.activateWindow();
    // Focus events and the focusWidget checks below depend on the window being active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    EXPECT_FALSE(t.grupoOrgao()->isEnabled());
    clica(t.btnIncluir());
    EXPECT_TRUE(t.grupoOrgao()->isEnabled());
    // A new record starts with organ 1 already checked.
    EXPECT_EQ(t.orgao()->checkedId(), 1);
    digita(ed(t, "EMPRESA"), QStringLiteral("1"));
    // Month 99 is accepted and stored as typed, so the field is not limited to 1 to 12.
    digita(ed(t, "MES"), QStringLiteral("99"));
    digita(ed(t, "ANO"), QStringLiteral("2026"));
    auto* implantado = qobject_cast<QComboBox*>(t.controle(QStringLiteral("IMPLANTADO")));
    // the organs follow the pick at once, by the mouse as by the keyboard
    escolhe(implantado, 1);
    EXPECT_FALSE(t.grupoOrgao()->isEnabled());
    // Item 1 is "NÃO" and item 0 is "SIM". Going back to "SIM" enables the group but does not
    // bring back the organ that "NÃO" cleared, so one has to be clicked again before saving.
    escolhe(implantado, 0);
    EXPECT_TRUE(t.grupoOrgao()->isEnabled());
    EXPECT_EQ(t.orgao()->checkedId(), -1) << "no system had no organ";
    t.orgao()->button(1)->click();
    clica(t.btnConfirma());
    // Exactly one message: the save stops at the first check that fails, although the law's date
    // is missing too.
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Lei Obrigatório!!!"));
    digita(ed(t, "LEI"), QStringLiteral("31"));
    rec.limpa();
    clica(t.btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Data da Lei Obrigatório!!!"));
    EXPECT_EQ(t.focusWidget(), t.controle(QStringLiteral("DTLEI")));
    // the law of that number was approved on another day
    digita(ed(t, "DTLEI"), QStringLiteral("11042025"));
    rec.limpa();
    clica(t.btnConfirma());
    ASSERT_EQ(rec.quantidade(), 1);
    // Law 31 exists, but with 10/04/2025 against the typed 11/04/2025. Number and date must match
    // the same law, and the focus returns to the number.
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo de LEI e Ano da Lei não existem no cadastro de LEIS!!!"));
    EXPECT_EQ(rec.ultima().tipo, MsgTipo::Erro);
    EXPECT_EQ(t.focusWidget(), t.controle(QStringLiteral("LEI")));

    // Must be set before the lookup is opened. LEI_NUMERO goes to LEI and DATAAPROVACAO to DTLEI,
    // replacing the wrong date typed above.
    resposta = QHash<QString, fb::Value>{{QStringLiteral("LEI_NUMERO"), fb::Value(QStringLiteral("31"))},
                                         {QStringLiteral("DATAAPROVACAO"), fb::Value(QDate(2025, 4, 10))}};
    t.LocLEIClick();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos.at(0).sql, QStringLiteral("SELECT * FROM ZOVEV_LEI ORDER BY EMPRESA, lei_ano,LEI_NUMERO"));
    EXPECT_EQ(ed(t, "DTLEI")->text(), QStringLiteral("10/04/2025"));
    rec.limpa();
    clica(t.btnConfirma());
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
    // CODIGO and DB were never typed, so this also checks that the save fills them in.
    EXPECT_EQ(
        conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_SCI WHERE CODIGO > 0 AND EMPRESA = 1 AND MES = '99' AND ANO = '2026' "
                             "AND IMPLANTADO = 'SIM' AND ORGAO = '1' AND LEI = '31' AND DTLEI = '2025-04-10' AND DB = 4")),
        1);
    EXPECT_FALSE(t.grupoOrgao()->isEnabled());

    // "NÃO": no law asked for, the organ emptied when the list is left
    clica(t.btnIncluir());
    digita(ed(t, "EMPRESA"), QStringLiteral("1"));
    digita(ed(t, "MES"), QStringLiteral("03"));
    digita(ed(t, "ANO"), QStringLiteral("2026"));
    // The list needs the focus first, otherwise moving to LEI below would not count as leaving it.
    implantado->setFocus();
    escolhe(implantado, 1);
    ed(t, "LEI")->setFocus();
    EXPECT_FALSE(t.grupoOrgao()->isEnabled());
    EXPECT_EQ(t.orgao()->checkedId(), -1);
    rec.limpa();
    clica(t.btnConfirma());
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
    // The cleared organ and the untouched law must be stored as NULL, not as empty text.
    EXPECT_EQ(conta(QStringLiteral(
                  "SELECT COUNT(*) FROM ZOVEV_SCI WHERE MES = '03' AND IMPLANTADO = 'NÃO' AND ORGAO IS NULL AND LEI IS NULL")),
              1);
}

TEST_F(SciTest, AnUnknownAdministrativeSystemOpensTheCourtTable)
{
    const QString pasta = escreveSistemas();
    MensagemRecorder rec;
    TFrmCiNormas t(cadeias->cds(QStringLiteral("CdsCiNormas")), *conn);
    // Without a folder the list of systems stays empty, and an empty list accepts every code, so
    // system 7 below would open nothing.
    t.pastaAplic = [pasta] { return pasta; };
    t.show();
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    clica(t.btnIncluir());
    digita(ed(t, "EMPRESA"), QStringLiteral("1"));
    clica(t.btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Data de Cadastro Obrigatório!!!"));
    digita(ed(t, "DATA_CADASTRO"), QStringLiteral("01012026"));
    digita(ed(t, "SADM"), QStringLiteral("4"));
    // System 4 is in the list, so leaving the edit asks for nothing.
    ed(t, "ASSUNTO")->setFocus();
    EXPECT_TRUE(pedidos.isEmpty());
    resposta = QHash<QString, fb::Value>{{QStringLiteral("SADMIN_CODIGO"), fb::Value(1)}};
    digita(ed(t, "SADM"), QStringLiteral("7"));
    // Leaving the edit triggers the check: 7 is not among 1 and 4, so the lookup opens and its
    // answer, 1, replaces the 7.
    ed(t, "ASSUNTO")->setFocus();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos.at(0).titulo, QStringLiteral("T.I. SISTEMA ADMINISTRATIVO"));
    EXPECT_EQ(pedidos.at(0).arquivoXml, pasta + QStringLiteral("SISTEMA_ADMINISTRATIVO.XML"));
    EXPECT_EQ(ed(t, "SADM")->text(), QStringLiteral("1"));
    rec.limpa();
    clica(t.btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Assunto/Norma Obrigatório!!!"));
    digita(ed(t, "ASSUNTO"), QStringLiteral("Norma de almoxarifado"));
    rec.limpa();
    clica(t.btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_CINORMAS WHERE CODIGO > 0 AND EMPRESA = 1 AND SADM = 1 "
                                   "AND DATA_CADASTRO = '2026-01-01' AND ASSUNTO = 'Norma de almoxarifado'")),
              1);
}

// The plan: entity, system, month, year and percentage in that order; a system the court table
// lacks opens its lookup when the edit is left, and the choice goes into the row.
TEST_F(SciTest, ThePlanChecksInOrderAndLooksTheSystemUp)
{
    const QString pasta = escreveSistemas();
    MensagemRecorder rec;
    TFrmCiPlano t(cadeias->cds(QStringLiteral("CdsCiPlano")), *conn);
    t.pastaAplic = [pasta] { return pasta; };
    t.show();
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    clica(t.btnIncluir());
    // Each step holds the message expected while its field is empty, the field that must get the
    // focus, and the action that fills it so the next click reaches the following check.
    const struct
    {
        const char* mensagem;
        const char* foco;
        std::function<void()> preenche;
    } passos[] = {
        {"Campo Entidade Obrigatório!!!", "EMPRESA", [&] { digita(ed(t, "EMPRESA"), QStringLiteral("1")); }},
        {"Campo Sistema Administrativo Obrigatório!!!", "SADM",
         [&] {
             // The answer is ready before 9 is typed, and moving to MES makes the exit check run
             // within this step. SADM therefore already holds 4 at the next click.
             resposta = QHash<QString, fb::Value>{{QStringLiteral("SADMIN_CODIGO"), fb::Value(4)}};
             digita(ed(t, "SADM"), QStringLiteral("9"));
             ed(t, "MES")->setFocus();
         }},
        {"Campo Mês Obrigatório!!!", "MES", [&] { digita(ed(t, "MES"), QStringLiteral("99")); }},
        {"Campo Ano Obrigatório!!!", "ANO", [&] { digita(ed(t, "ANO"), QStringLiteral("2026")); }},
        {"Campo Percentual Conclusão Obrigatório!!!", "PERC", [&] { digita(ed(t, "PERC"), QStringLiteral("35,5")); }},
    };
    for (const auto& p : passos) {
        rec.limpa();
        clica(t.btnConfirma());
        ASSERT_EQ(rec.quantidade(), 1) << p.mensagem;
        EXPECT_EQ(rec.ultima().texto, QString::fromUtf8(p.mensagem));
        EXPECT_EQ(t.focusWidget(), t.controle(QLatin1String(p.foco))) << p.mensagem;
        p.preenche();
    }
    // One request for the whole loop: only the unknown 9 opened the lookup, and the 4 that
    // replaced it passes the later saves.
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos.at(0).titulo, QStringLiteral("T.I. SISTEMA ADMINISTRATIVO"));
    EXPECT_EQ(ed(t, "SADM")->text(), QStringLiteral("4"));
    rec.limpa();
    clica(t.btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!")) << rec.textos().join(u'|').toStdString();
    // The typed "35,5" uses a decimal comma and must arrive as the number 35.5, and SADM must be
    // the looked-up 4 rather than the typed 9.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_CIPLANO WHERE CODIGO > 0 AND EMPRESA = 1 AND SADM = 4 AND MES = '99' "
                                   "AND ANO = '2026' AND PERC = 35.5 AND DB = 4")),
              1);
}

} // namespace teste_frmsci
