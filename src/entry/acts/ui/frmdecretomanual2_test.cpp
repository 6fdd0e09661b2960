// The decrees screen: its checks, the court name, the required law, the import of the budget
// decrees (once, first entity, change types with "M") and the repeated publication.
#include "entry/acts/decreto.h"
#include "entry/acts/ui/frmdecretomanual2.h"
#include "support/basecadastroteste.h"

#include <QCheckBox>
#include <QPushButton>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmdecretomanual2 {

using namespace orvek::app;
using namespace orvek::entry;

// Runs VerificaDecreto on an in-memory dataset, with no window or database. Each case starts from
// the same complete record, changes a few fields and names the first complaint expected, as both a
// message and the column at fault.
TEST(VerificaDecreto, ChecksInTheScreensOrder)
{
    struct Caso
    {
        const char* nome;
        // Fields to overwrite on the complete record; an empty list leaves it as it is.
        QList<QPair<QString, QString>> valores;
        const char* mensagem;
        const char* campo;
    };
    const QString vazio;
    // The \"cadastro\" case empties two fields and expects the date's message, which shows that
    // the date is checked before the entity. The cases with S fill one more field each time, so
    // the complaint moves from number to year to type and then disappears.
    const Caso casos[] = {
        {"completo", {}, "", ""},
        {"cadastro",
         {{"DECR_DATACADASTRO", vazio}, {"EMPRESA", vazio}},
         "Campo Data de Cadastro Obrigatório !!! ( Registro no Sistema )",
         "DECR_DATACADASTRO"},
        {"entidade", {{"EMPRESA", vazio}}, "Campo Entidade Obrigatório!!!", "EMPRESA"},
        {"numero", {{"DECR_NUMERO", vazio}}, "Campo Numero do Decreto Obrigatório!!!", "DECR_NUMERO"},
        {"ano", {{"DECR_ANO", vazio}}, "Campo Ano do Decreto Obrigatório!!!", "DECR_ANO"},
        {"local", {{"DECR_VEICCOMUNICACAO", QStringLiteral(" ")}}, "Local de Publicação Obrigatório!!!", "DECR_VEICCOMUNICACAO"},
        {"publicacao", {{"DECR_DATAPUBLICACAO", vazio}}, "Campo Data de Aprovação Obrigatório!!!", "DECR_DATAPUBLICACAO"},
        {"altera", {{"DECR_ALTERA", vazio}}, "Campo Altera Decreto (Sim/Não) Obrigatório!!!", "DECR_ALTERA"},
        {"S sem decreto", {{"DECR_ALTERA", QStringLiteral("S")}}, "Campo Decreto Alterado Obrigatório!!!", "DECR_NUMEROALT"},
        {"S sem ano",
         {{"DECR_ALTERA", QStringLiteral("S")}, {"DECR_NUMEROALT", QStringLiteral("2")}},
         "Campo Ano do Decreto Alterado Obrigatório!!!",
         "DECR_ANOALT"},
        {"S sem tipo",
         {{"DECR_ALTERA", QStringLiteral("S")}, {"DECR_NUMEROALT", QStringLiteral("2")}, {"DECR_ANOALT", QStringLiteral("2025")}},
         "Campo Tipo de Alteração Obrigatório!!!",
         "DECR_TIPO"},
        {"S completo",
         {{"DECR_ALTERA", QStringLiteral("S")},
          {"DECR_NUMEROALT", QStringLiteral("2")},
          {"DECR_ANOALT", QStringLiteral("2025")},
          {"DECR_TIPO", QStringLiteral("1")}},
         "",
         ""},
    };
    for (const Caso& c : casos) {
        // A new dataset for each case, so that no change carries over to the next.
        TClientDataSet cds;
        QList<DsField> campos;
        // Every column is declared as text, the dates too, so the check is exercised on strings
        // such as 2025-02-11.
        for (const char* n : {"DECR_DATACADASTRO", "EMPRESA", "DECR_NUMERO", "DECR_ANO", "DECR_VEICCOMUNICACAO",
                              "DECR_DATAPUBLICACAO", "DECR_ALTERA", "DECR_NUMEROALT", "DECR_ANOALT", "DECR_TIPO"}) {
            DsField f;
            f.name = QLatin1String(n);
            f.size = 255;
            campos << f;
        }
        cds.createDataSet(campos);
        cds.append();
        for (const auto& [campo, valor] : QList<QPair<QString, QString>>{{"DECR_DATACADASTRO", "2025-02-11"},
                                                                         {"EMPRESA", "1"},
                                                                         {"DECR_NUMERO", "7"},
                                                                         {"DECR_ANO", "2025"},
                                                                         {"DECR_VEICCOMUNICACAO", "Jornal"},
                                                                         {"DECR_DATAPUBLICACAO", "2025-02-12"},
                                                                         {"DECR_ALTERA", "N"}})
            cds.setValue(campo, valor);
        // Applied after the defaults, so the case wins. An empty text is stored as null, while the
        // single space of the \"local\" case is stored as it is and must still count as missing.
        for (const auto& [campo, valor] : c.valores)
            cds.setValue(campo, valor.isEmpty() ? fb::Value() : fb::Value(valor));
        // The record is checked while still being inserted, without a post, just as the screen
        // does it before saving.
        const auto falta = VerificaDecreto(cds);
        // A case with no message expects the record to pass, and there is then no result to
        // compare.
        if (!*c.mensagem) {
            EXPECT_FALSE(falta.has_value()) << c.nome;
            continue;
        }
        ASSERT_TRUE(falta.has_value()) << c.nome;
        EXPECT_EQ(falta->mensagem, QString::fromUtf8(c.mensagem)) << c.nome;
        EXPECT_EQ(falta->campo, QLatin1String(c.campo)) << c.nome;
    }
    // The month comes out as 02 and the number is padded to five digits.
    EXPECT_EQ(NomeArquivoDecreto(QStringLiteral("2025"), QStringLiteral("10/02/2025"), QStringLiteral("7")),
              QStringLiteral("DECR_202502_00007.PDF"));
}

// Gives the screen tests a ready window and a way to fill in a valid decree, so that each test
// spells out only what it changes.
class DecretoTest : public BaseCadastro
{
protected:
    std::unique_ptr<TFrmDecretoManual2> tela()
    {
        auto t = std::make_unique<TFrmDecretoManual2>(*conn);
        t->usuario = [] { return QStringLiteral("JOSE"); };
        // The download callback returns no file, so the publication tests run without any
        // attachment.
        t->baixaArquivo = [](qint64) -> std::optional<QByteArray> { return std::nullopt; };
        t->show();
        return t;
    }
    QLineEdit* ed(TFrmDecretoManual2& t, const char* campo)
    {
        return qobject_cast<QLineEdit*>(t.controle(QLatin1String(campo)));
    }
    // Types a whole decree through the controls, as a user would. With comLei false only the law's
    // number and year are left out, which is the one gap the first test needs.
    void preenche(TFrmDecretoManual2& t, bool comLei)
    {
        clica(t.btnIncluir());
        digita(ed(t, "EMPRESA"), QStringLiteral("1"));
        if (comLei) {
            digita(ed(t, "LEI_NUMERO"), QStringLiteral("12"));
            digita(ed(t, "LEI_ANO"), QStringLiteral("2024"));
        }
        digita(ed(t, "DECR_NUMERO"), QStringLiteral("7"));
        digita(ed(t, "DECR_ANO"), QStringLiteral("2025"));
        // Dates are typed as bare digits, day first: 10022025 is stored as 2025-02-10.
        digita(ed(t, "DECR_DATA"), QStringLiteral("10022025"));
        digita(ed(t, "DECR_DATAPUBLICACAO"), QStringLiteral("11022025"));
        digita(ed(t, "DECR_VEICCOMUNICACAO"), QStringLiteral("Jornal Oficial"));
        digita(ed(t, "DECR_DATACADASTRO"), QStringLiteral("12022025"));
        // Index 1 is N, so the altered decree's number, year and type may stay empty.
        escolhe(qobject_cast<QComboBox*>(t.controle(QStringLiteral("DECR_ALTERA"))), 1);
    }
};

// The screen's own checks let this record through and the post refuses it. The refusal must cost
// the user nothing: one message, no row in the table, and the dataset still inserting, so the law
// can be added and the same record saved.
TEST_F(DecretoTest, WithoutTheLawThePostFailsAndTheDecreeStaysInEdit)
{
    MensagemRecorder rec;
    auto t = tela();
    preenche(*t, false);
    clica(t->btnConfirma());
    ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join(u'|').toStdString();
    EXPECT_TRUE(rec.ultima().texto.contains(QStringLiteral("LEI_NUMERO"))) << rec.ultima().texto.toStdString();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_DECRETO")), 0);
    EXPECT_EQ(t->dataSet()->state(), DsState::Insert);

    // the law chosen by the lookup, then saved with the database's code
    resposta = QHash<QString, fb::Value>{{QStringLiteral("LEI_NUMERO"), fb::Value(QStringLiteral("12"))},
                                         {QStringLiteral("LEI_ANO"), fb::Value(QStringLiteral("2024"))}};
    // The lookup is answered by the row in resposta, and pedidos keeps the request so that its
    // title can be checked.
    t->LocLEIClick();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos.first().titulo, QStringLiteral("Pesquisar Leis"));
    // Drops the message of the failed save; otherwise the check for silence below would fail on
    // it.
    rec.limpa();
    clica(t->btnConfirma());
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    // CODIGO and DB were never typed on the panel, so finding them filled shows that they are
    // supplied during the save.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_DECRETO WHERE CODIGO > 0 AND LEI_NUMERO = '12' AND LEI_ANO = '2024' "
                                   "AND DECR_NUMERO = '7' AND DECR_ALTERA = 'N' AND DECR_DATA = '2025-02-10' AND DB = 4")),
              1);
    // The open record must carry the same code as the stored row, or a later change could not be
    // matched to it.
    EXPECT_EQ(t->dataSet()->value(QStringLiteral("CODIGO")).toInt64(),
              conta(QStringLiteral("SELECT CODIGO FROM ZOVEV_DECRETO")));
}

// Back on the list after a save or a cancel, the search box and "Localizar" work again.
TEST_F(DecretoTest, TheSearchBoxIsUsableAfterASaveAndACancel)
{
    MensagemRecorder rec;
    auto t = tela();
    auto* caixa = t->findChild<QLineEdit*>(QStringLiteral("EdCodigo"));
    auto* localizar = t->findChild<QPushButton*>(QStringLiteral("btnPesquisa"));
    ASSERT_TRUE(caixa && localizar);
    preenche(*t, true);
    clica(t->btnConfirma());
    ASSERT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    // The first pass looks at the screen after the save just made; the second starts a new decree
    // and closes it, then repeats the same checks.
    for (const bool cancelado : {false, true}) {
        SCOPED_TRACE(cancelado ? "cancel" : "save");
        if (cancelado) {
            clica(t->btnIncluir());
            clica(t->btnFechar());
        }
        EXPECT_TRUE(caixa->isEnabled());
        EXPECT_TRUE(localizar->isEnabled());
        // Being enabled is not enough, so the search is run too: 7 finds the saved decree and 8
        // finds none, which shows that the filter follows the box.
        digita(caixa, QStringLiteral("7"));
        clica(localizar);
        EXPECT_EQ(t->dataSet()->recordCount(), 1);
        digita(caixa, QStringLiteral("8"));
        clica(localizar);
        EXPECT_EQ(t->dataSet()->recordCount(), 0);
    }
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
}

// Saves the same decree twice with the box ticked and expects two portal rows, the second added
// beside the first and not in its place.
TEST_F(DecretoTest, EveryPublicationAddsAPortalRow)
{
    MensagemRecorder rec;
    auto t = tela();
    preenche(*t, true);
    t->cbPublicar()->setChecked(true);
    digita(t->edPublicar(), QStringLiteral("Abre credito"));
    clica(t->btnConfirma());
    ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Portal de Transparência Atualizado com Sucesso!!!"));
    // The aposCommit hook has cleared the summary, which is why it is typed again before the
    // second save.
    EXPECT_TRUE(t->edPublicar()->text().isEmpty());
    clica(t->btnAlterar());
    EXPECT_FALSE(t->cbPublicar()->isChecked()); // never set from the decree
    t->cbPublicar()->setChecked(true);
    digita(t->edPublicar(), QStringLiteral("Abre credito"));
    clica(t->btnConfirma());
    // NUMERO joins number and year as 7/2025. The publication date is the decree's own 2025-02-11,
    // not its date of 2025-02-10 or the day of the run, and JOSE comes from the usuario callback.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM TRANSP_ATOS_PUBLICACOES WHERE TIPO = 'DECRETO' AND NUMERO = '7/2025' "
                                   "AND DESCRICAO = 'Abre credito' AND USUARIO = 'JOSE' AND DATA_PUBLICACAO = '2025-02-11'")),
              2);
}

// Imports three times over the same budget data. The first run takes decree 7, the second takes
// decree 8 once the detail level changes, and the third finds nothing left. Decree 9 stays out of
// all three.
TEST_F(DecretoTest, ImportTakesEachBudgetDecreeOnceWithItsFirstEntity)
{
    exec(QStringLiteral("INSERT INTO CADCLI (DB, EMPRESA, MEXER, ZOVEV_NIVELDETALHA) VALUES (4, 1, '2025', 'M')"));
    // These parameters fill the gaps of decree 7, which has no law or place of its own: law 40 of
    // 2024-12-20 gives LEI_NUMERO 40 and LEI_ANO 2024.
    exec(QStringLiteral(
        "INSERT INTO PARAMORC (DB, LEI, DTLEI, LOCAL_PUBLICACAO) VALUES (4, '40', DATE '2024-12-20', 'Diário Oficial')"));
    // decree 7 changed allocations of entities 2 and 1; decree 8 only a change of type 5; 9 is of 2024
    exec(QStringLiteral(
        "INSERT INTO CADDECRETO (DB, DECRETO, DECRETONUM, DTLAN, LEI, DTLEI) VALUES (4, '7', '7', DATE '2025-02-10', NULL, NULL)"));
    exec(QStringLiteral(
        "INSERT INTO CADDECRETO (DB, DECRETO, DECRETONUM, DTLAN, VEICPUB, DATAPUB) VALUES (4, '8', '8', DATE '2025-03-10', 'Mural', DATE '2025-03-11')"));
    exec(QStringLiteral("INSERT INTO CADDECRETO (DB, DECRETO, DECRETONUM, DTLAN) VALUES (4, '9', '9', DATE '2024-12-30')"));
    // DESDIS links each FICHA to an entity and DESALD links it to a decree. Entity 2 is inserted
    // first on purpose: the expected EMPRESA 1 shows that the lowest number is taken, not the
    // first row stored.
    exec(QStringLiteral("INSERT INTO DESDIS (DB, EMPRESA, FICHA) VALUES (4, 2, 20)"));
    exec(QStringLiteral("INSERT INTO DESDIS (DB, EMPRESA, FICHA) VALUES (4, 1, 10)"));
    // Decree 7 has two changes, under two entities, and must still be imported as a single decree.
    exec(QStringLiteral("INSERT INTO DESALD (DB, FICHA, DECRETO, TIPO_MS) VALUES (4, 20, '7', '1-Suplementar')"));
    exec(QStringLiteral("INSERT INTO DESALD (DB, FICHA, DECRETO, TIPO_MS) VALUES (4, 10, '7', '2-Especial')"));
    exec(QStringLiteral("INSERT INTO DESALD (DB, FICHA, DECRETO, TIPO_MS) VALUES (4, 10, '8', '5-Remanejamento')"));
    exec(QStringLiteral("INSERT INTO DESALD (DB, FICHA, DECRETO, TIPO_MS) VALUES (4, 10, '9', '1-Suplementar')"));
    MensagemRecorder rec;
    auto t = tela();
    // The answer is set before the click because the question is asked while the click is being
    // handled.
    rec.responde(MsgResultado::Sim);
    clica(t->btnImportar());
    // Two messages: the question, then the result. The default button is No, so a stray Enter does
    // not start an import.
    ASSERT_EQ(rec.quantidade(), 2) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(rec.at(0).texto, QStringLiteral("Confirma Importação dos Decretos realizados no Dadire ?"));
    EXPECT_EQ(rec.at(0).botaoPadrao, MsgResultado::Nao);
    EXPECT_EQ(rec.at(1).texto, QStringLiteral("Importação Efetuada de 1 Decretos !"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_DECRETO")), 1);
    // what the decree lacks comes from the budget parameters
    EXPECT_EQ(
        conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_DECRETO WHERE DECRETO = 7 AND EMPRESA = 1 AND DECR_NUMERO = '7' "
                             "AND DECR_ANO = '2025' AND LEI_NUMERO = '40' AND LEI_ANO = '2024' AND DECR_DATA = '2025-02-10' "
                             "AND DECR_DATACADASTRO = '2025-02-10' AND DECR_ALTERA = 'N' "
                             "AND DECR_VEICCOMUNICACAO = 'Diário Oficial' AND DECR_DATAPUBLICACAO IS NULL")),
        1);

    // without "M" decree 8 is offered too; decree 7 is already here
    exec(QStringLiteral("UPDATE CADCLI SET ZOVEV_NIVELDETALHA = 'N'"));
    // Clears the first run's messages so that positions 0 and 1 refer to this run, then sets a new
    // Yes.
    rec.limpa();
    rec.responde(MsgResultado::Sim);
    clica(t->btnImportar());
    ASSERT_EQ(rec.quantidade(), 2);
    EXPECT_EQ(rec.at(1).texto, QStringLiteral("Importação Efetuada de 1 Decretos !"));
    // Decree 8 has its own place and date of publication, so Mural is kept and the parameters'
    // Diário Oficial is not used.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_DECRETO WHERE DECRETO = 8 AND DECR_VEICCOMUNICACAO = 'Mural' "
                                   "AND DECR_DATAPUBLICACAO = '2025-03-11'")),
              1);

    // Both eligible decrees are now in the table. The question is still asked, and the result says
    // there is nothing to import instead of giving a count of zero.
    rec.limpa();
    rec.responde(MsgResultado::Sim);
    clica(t->btnImportar());
    ASSERT_EQ(rec.quantidade(), 2);
    EXPECT_EQ(rec.at(1).texto, QStringLiteral("Não há registros para importar!!!"));
}

} // namespace teste_frmdecretomanual2
