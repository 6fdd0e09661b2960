// The annex entry screens on the offscreen platform over a real database: every member's
// required messages in screen order, the month's padding and range, a save the database refuses.
#include "annexes/ui/udiganexo.h"

#include "annexes/membrosdigitacao.h"
#include "annexes/udmanexos.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetcontext.h"
#include "app/dataset/fdconnection.h"
#include "support/mensagensteste.h"
#include "platform/fb/statement.h"
#include "support/bancofbteste.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_udiganexo {

using namespace orvek;
using anexos::TipoCampoDigitacao;

namespace {

// Gives each test a temporary database with entity 1, the annex module over it and a lookup that
// only counts its calls. DatasetContext and the lookup function are global to the process, so both
// are saved in SetUp and put back in TearDown.
class DigitacaoAnexos : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The copy is taken before the reset on the next line, which gives the test a context
        // without the settings of an earlier one.
        saved = app::DatasetContext::instance();
        app::DatasetContext::instance() = app::DatasetContext{};
        att = std::make_unique<fb::Attachment>(db.params());
        // Entity 1 must exist, since the tests type "1" as the entity and a number not in
        // TABEMPRESA would open the lookup.
        exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (1, 1, 'PREFEITURA MUNICIPAL')"));
        conn = std::make_unique<app::TFDConnection>(*att);
        anexos::ContextoAnexos c;
        c.conexao = conn.get();
        c.exercicio = [] { return QStringLiteral("2026"); };
        c.assinatura = &assinatura;
        modulo = std::make_unique<TdmAnexos>(std::move(c));
        pesquisaSalva = entry::PesquisaCadastro();
        // An empty row is the answer of a user who chose nothing. The counter lets a test tell
        // whether the lookup was opened at all, without a window that waits for input.
        entry::PesquisaCadastro() = [this](const entry::PedidoPesquisa&, QWidget*) {
            ++pesquisas;
            return entry::LinhaPesquisa{};
        };
    }
    // Torn down in the reverse order of SetUp: the module holds a pointer to conn, and conn was
    // built on att.
    void TearDown() override
    {
        entry::PesquisaCadastro() = pesquisaSalva;
        modulo.reset();
        conn.reset();
        att.reset();
        app::DatasetContext::instance() = saved;
    }
    // The commit is what makes the rows visible to the screen's connection and to valor(), which
    // work outside this transaction.
    void exec(const QString& sql)
    {
        fb::Transaction tr(*att);
        tr.execute(sql);
        tr.commit();
    }
    // Read through a connection of its own: only what was committed.
    fb::Value valor(const QString& sql)
    {
        fb::Attachment outra(db.params());
        fb::Transaction tr(outra);
        return tr.queryValue(sql);
    }
    // The numeral must be that of a member, because the result of MembroDigitacaoDe is
    // dereferenced untested. Rows a test wants listed are best inserted before this call.
    std::unique_ptr<TFrmDigAnexo> tela(const char* romano)
    {
        auto t = std::make_unique<TFrmDigAnexo>(*anexos::MembroDigitacaoDe(QString::fromLatin1(romano)),
                                                &modulo->CdsDigitacao(QString::fromLatin1(romano)), conn.get(),
                                                [] { return QStringLiteral("2026"); });
        t->show();
        t->activateWindow();
        // Focus moves only in an active window, and the exit handlers and the Enter test depend on
        // real focus changes.
        EXPECT_TRUE(QTest::qWaitForWindowActive(t.get()));
        return t;
    }
    // Sends real key events, so validators and event filters act as they do for a user; setText
    // would go past the validator. The old text is selected and deleted first, which lets the same
    // helper alter a filled row.
    static void digita(QLineEdit* ed, const QString& texto)
    {
        ed->setFocus();
        ed->selectAll();
        QTest::keyClick(ed, Qt::Key_Delete);
        QTest::keyClicks(ed, texto);
    }
    // Types into the field's edit or multi-line box.
    static void preenche(TFrmDigAnexo& t, const anexos::CampoDigitacao& campo, const QString& texto)
    {
        // memo() is null for a column that has no multi-line box, and such a column is typed
        // through its edit below.
        if (QPlainTextEdit* mm = t.memo(campo.coluna)) {
            mm->setFocus();
            mm->selectAll();
            QTest::keyClick(mm, Qt::Key_Delete);
            QTest::keyClicks(mm, texto);
            return;
        }
        digita(t.edit(campo.coluna), texto);
    }
    // A value each kind of field accepts.
    static QString valorDe(TipoCampoDigitacao t)
    {
        // The values differ on purpose from what is stored, to show the conversion: "7" becomes
        // "07", "1234,50" becomes 1234.50 and "05032026" becomes 5 March 2026. "1" is the entity
        // that SetUp inserts.
        switch (t) {
        case TipoCampoDigitacao::Mes:
            return QStringLiteral("7");
        case TipoCampoDigitacao::Entidade:
            return QStringLiteral("1");
        case TipoCampoDigitacao::Valor:
            return QStringLiteral("1234,50");
        case TipoCampoDigitacao::Data:
            return QStringLiteral("05032026");
        case TipoCampoDigitacao::Inteiro:
            return QStringLiteral("3");
        case TipoCampoDigitacao::Texto:
        case TipoCampoDigitacao::TextoLongo:
            break;
        }
        return QStringLiteral("ABC");
    }

    // Declared first and so destroyed last, after the connections that use it.
    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<app::TFDConnection> conn;
    app::TClientDataSet assinatura{QStringLiteral("CdsAssinatura")};
    std::unique_ptr<TdmAnexos> modulo;
    app::DatasetContext saved;
    entry::FuncaoPesquisa pesquisaSalva;
    // Takes the place of the message boxes, which would otherwise wait for a click, and keeps
    // their text, title and type.
    MensagemRecorder rec;
    int pesquisas = 0;
};

} // namespace

// Presses Confirmar once per required field and fills that field afterwards, so the messages come
// out in the order in which the screen tests its fields. The last Confirmar, with everything
// filled, has to save in silence.
TEST_F(DigitacaoAnexos, CadaMembroPedeSeusCamposNaOrdemEGravaSemMensagem)
{
    // The required messages of each member, in screen order, as the annex screens word them.
    const struct
    {
        const char* romano;
        QStringList mensagens;
    } casos[] = {
        {"XXIII",
         {"Campo Mês Obrigatório!", "Campo Entidade Obrigatório!", "Campo Processo Obrigatório!",
          "Campo Nome do Executado Obrigatório!", "Campo Valor Obrigatório!", "Campo Situação Obrigatório!"}},
        {"XXIV",
         {"Campo Entidade Obrigatório!", "Campo Lei Obrigatório!", "Campo Data da Lei Obrigatório!",
          "Campo Vigência Obrigatório!", "Campo Segmento Obrigatório!", "Campo Valor Obrigatório!",
          "Campo Tipo Benefício Obrigatório!", "Campo Finalidade Obrigatório!"}},
        {"XXV",
         {"Campo Entidade Obrigatório!", "Campo Lei Obrigatório!", "Campo Data da Lei Obrigatório!",
          "Campo Vigência Obrigatório!", "Campo Entidade Obrigatório!"}},
        {"XXIX",
         {"Campo Entidade Obrigatório!", "Campo Data Obrigatório!", "Campo Processo Obrigatório!",
          "Campo Responsável Obrigatório!", "Campo Motivo Obrigatório!"}},
        {"XXX",
         {"Campo Mês Obrigatório!", "Campo Entidade Obrigatório!", "Campo Processo Obrigatório!",
          "Campo Período das Dadire Obrigatório!", "Campo Responsável Obrigatório!", "Campo CPF do Responsável Obrigatório!"}},
        {"XXXII", {"Campo Mês Obrigatório!", "Campo Entidade Obrigatório!"}},
        {"XXXIII", {"Campo Mês Obrigatório!", "Campo Entidade Obrigatório!"}},
        {"XXXIV", {"Campo Mês Obrigatório!", "Campo Entidade Obrigatório!"}},
        {"XLI",
         {"Campo Mês Obrigatório!", "Campo Entidade Obrigatório!", "Campo Identificação da Despesa Obrigatório!",
          "Campo Valor Obrigatório!"}},
        {"XLII",
         {"Campo Mês Obrigatório!", "Campo Entidade Obrigatório!", "Campo Item Obrigatório!", "Campo Documento Obrigatório!",
          "Campo Motivo Obrigatório!"}},
    };
    // A member added to MembrosDigitacao without a row in casos stops the test here instead of
    // going untested.
    ASSERT_EQ(std::size(casos), size_t(anexos::MembrosDigitacao().size()));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.romano);
        auto t = tela(c.romano);
        EXPECT_EQ(t->windowTitle(), QStringLiteral("ZOV - EV"));
        rec.limpa();
        t->btnIncluir()->click();
        const anexos::MembroDigitacao& m = t->membro();
        // Confirm after each required field is filled: the next one's message comes up.
        QStringList vistas;
        for (const anexos::CampoDigitacao& campo : m.campos) {
            // Optional fields are neither filled nor expected to give a message, so the final save
            // also shows that they may stay empty.
            if (campo.obrigatorio.isEmpty())
                continue;
            rec.limpa();
            t->btnConfirma()->click();
            // Exactly one message: the fields before this one are filled, and the test stops at
            // the first empty one even though later ones are empty too.
            ASSERT_EQ(rec.quantidade(), 1);
            EXPECT_EQ(rec.ultima().titulo, QStringLiteral("Atenção"));
            EXPECT_EQ(rec.ultima().tipo, MsgTipo::Aviso);
            vistas << rec.ultima().texto;
            // The CPF column is of a general kind, and "ABC" would be refused by the CPF check, so
            // it gets a number with valid check digits.
            preenche(*t, campo, campo.coluna == QLatin1String("CPF") ? QStringLiteral("529.982.247-25") : valorDe(campo.tipo));
        }
        // Compared as a list, so order and repeats count: XXV expects "Campo Entidade
        // Obrigatório!" both first and last.
        EXPECT_EQ(vistas, c.mensagens);
        rec.limpa();
        t->btnConfirma()->click();
        EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
        // Incluir being enabled again shows that the screen has left the entry of the row.
        EXPECT_TRUE(t->btnIncluir()->isEnabled());
        // valor() reads through a second connection, so a count of 1 proves the save was committed
        // and not merely posted.
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ") + m.tabela).toInt(), 1);
        if (m.mensal()) {
            EXPECT_EQ(valor(QStringLiteral("SELECT MES FROM ") + m.tabela).toString(), QStringLiteral("07"));
            EXPECT_EQ(valor(QStringLiteral("SELECT ANO FROM ") + m.tabela).toString(), QStringLiteral("2026"));
        }
        EXPECT_EQ(valor(QStringLiteral("SELECT ENTIDADE FROM ") + m.tabela).toInt(), 1);
        t->close();
    }
    // Checks how typed text was converted, one column per kind: the comma of the value, the date
    // typed as eight digits, the whole number and the long text.
    EXPECT_EQ(valor(QStringLiteral("SELECT VALOR FROM ZOVEV_ANX_XXIII")).toString(), QStringLiteral("1234.50"));
    EXPECT_EQ(valor(QStringLiteral("SELECT DATA FROM ZOVEV_ANX_XXIV")).toDate(), QDate(2026, 3, 5));
    EXPECT_EQ(valor(QStringLiteral("SELECT N_ITEM FROM ZOVEV_ANX_XLII")).toInt(), 3);
    EXPECT_EQ(valor(QStringLiteral("SELECT MOTIVO FROM ZOVEV_ANX_XLII")).toString(), QStringLiteral("ABC"));
    // Entity 1 is known, so leaving its edit must not have opened the lookup in any of the
    // screens.
    EXPECT_EQ(pesquisas, 0);
}

// Three outcomes are told apart: a month out of range is refused with its own message, letters
// never reach the edit, and an edit left empty by the filter falls to the required message.
TEST_F(DigitacaoAnexos, MesSoAceitaDigitosDe01a12)
{
    const struct
    {
        const char* digitado;
        const char* noCampo; // what the digit filter lets into the edit
        bool grava;
    } casos[] = {{"13", "13", false}, {"00", "00", false}, {"1a", "1", true}, {"12", "12", true}, {"ab", "", false}};
    auto t = tela("XLI");
    int gravadas = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        t->btnIncluir()->click();
        digita(t->edit(QStringLiteral("MES")), QString::fromLatin1(c.digitado));
        // Tested before Confirmar, so a failure here points at the filter and not at the save.
        EXPECT_EQ(t->edit(QStringLiteral("MES"))->text(), QString::fromLatin1(c.noCampo));
        digita(t->edit(QStringLiteral("ENTIDADE")), QStringLiteral("1"));
        digita(t->edit(QStringLiteral("DESCRICAO")), QStringLiteral("Manutencao"));
        digita(t->edit(QStringLiteral("VALOR")), QStringLiteral("10"));
        rec.limpa();
        t->btnConfirma()->click();
        if (c.grava) {
            ++gravadas;
            EXPECT_TRUE(rec.vazio());
        } else {
            ASSERT_EQ(rec.quantidade(), 1);
            // "ab" leaves the edit empty and gets the required message; "13" and "00" are still in
            // the edit and get the range message.
            EXPECT_EQ(rec.ultima().texto, std::string(c.noCampo).empty()
                                              ? QStringLiteral("Campo Mês Obrigatório!")
                                              : QStringLiteral("Mês inválido! Informe um mês de 01 a 12."));
            // The refused row is still being entered; it is cancelled so that the next case starts
            // with a new one.
            t->btnFechar()->click(); // Cancelar
        }
        // Counted after each case: the total stays 0 for "13" and "00", goes to 1 with "1a", to 2
        // with "12" and stays 2 for "ab".
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_ANX_XLI")).toInt(), gravadas);
    }
    EXPECT_EQ(valor(QStringLiteral("SELECT LIST(MES, ',') FROM (SELECT MES FROM ZOVEV_ANX_XLI ORDER BY MES)")).toString(),
              QStringLiteral("01,12"));
}

// Follows one screen through the ways a button can fail or ask: altering in an empty list, a save
// the database refuses, and a delete that needs an answer.
TEST_F(DigitacaoAnexos, ListaVaziaGravacaoRecusadaEExclusao)
{
    auto t = tela("XXXII");
    t->btnAlterar()->click();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Não há Registros para Alterar!"));
    EXPECT_EQ(rec.ultima().titulo, QStringLiteral("Atenção"));

    // the database refuses a second row with the same month
    exec(QStringLiteral("ALTER TABLE ZOVEV_ANX_XXXII ADD CONSTRAINT UK_TESTE_XXXII UNIQUE (ENTIDADE, ANO, MES)"));
    // Both passes type month 3 for entity 1 in the same year, so the first is stored and the
    // second breaks the constraint.
    for (int vez = 0; vez < 2; ++vez) {
        t->btnIncluir()->click();
        digita(t->edit(QStringLiteral("MES")), QStringLiteral("3"));
        digita(t->edit(QStringLiteral("ENTIDADE")), QStringLiteral("1"));
        rec.limpa();
        t->btnConfirma()->click();
    }
    EXPECT_TRUE(rec.textos().contains(QStringLiteral("Erro ao Gravar o Registro!")));
    EXPECT_EQ(rec.ultima().titulo, QStringLiteral("Erro"));
    // still entering the row, nothing more stored
    EXPECT_TRUE(t->btnConfirma()->isEnabled());
    // An open transaction here would mean the failed save was not rolled back.
    EXPECT_FALSE(conn->inTransaction());
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_ANX_XXXII")).toInt(), 1);
    // Cancels the refused row, which leaves the stored one for the delete below.
    t->btnFechar()->click();

    rec.limpa();
    // The answer is set before the click, because the question is asked while click() is still
    // running.
    rec.responde(MsgResultado::Sim);
    t->btnExcluir()->click();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Deseja realmente Excluir o Registro?"));
    // The default must be Não even though the test answers Sim, so that a hasty Enter deletes
    // nothing.
    EXPECT_EQ(rec.ultima().botaoPadrao, MsgResultado::Nao);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_ANX_XXXII")).toInt(), 0);
}

// Fills the edits with setText, which does not emit editingFinished, and calls the exit handlers
// directly; so each call counts once.
TEST_F(DigitacaoAnexos, CpfInvalidoAvisaEEntidadeDesconhecidaAbreAPesquisa)
{
    auto t = tela("XXX");
    t->btnIncluir()->click();
    const struct
    {
        // For 529982247 the weights 10 down to 2 give 295, remainder 9 by 11, first digit 11 - 9 =
        // 2; weights 11 down to 2 over ten digits give 347, remainder 6, second digit 5. So "-25"
        // passes and "-24" fails on the last digit. The empty text passes because the required
        // test deals with it.
        const char* cpf;
        bool aceito;
    } casos[] = {{"529.982.247-25", true}, {"52998224725", true}, {"529.982.247-24", false}, {"", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cpf);
        rec.limpa();
        t->edit(QStringLiteral("CPF"))->setText(QString::fromLatin1(c.cpf));
        EXPECT_EQ(t->DBEdit7Exit(), c.aceito);
        // Acceptance and silence go together: a message appears exactly when the handler returns
        // false.
        EXPECT_EQ(rec.vazio(), c.aceito);
        if (!c.aceito) {
            EXPECT_EQ(rec.ultima().texto, QStringLiteral("CPF do responsável Inválido!"));
        }
    }
    t->edit(QStringLiteral("ENTIDADE"))->setText(QStringLiteral("1"));
    t->DBEdit2Exit();
    EXPECT_EQ(pesquisas, 0);
    // No entity 77 was inserted, so this exit must open the lookup, and only once.
    t->edit(QStringLiteral("ENTIDADE"))->setText(QStringLiteral("77"));
    t->DBEdit2Exit();
    EXPECT_EQ(pesquisas, 1);
}

// Annex XLII's key is the partition's too: the other municipality's item of the same month,
// entity and number (partition 2) is stored beside the session's (partition 1) and stays as it
// was when the session's is altered.
TEST_F(DigitacaoAnexos, XliiDaOutraParticaoNaoEhAlteradaPelaMesmaChave)
{
    // Set before the screen is built, so that its list is opened for partition 1.
    app::DatasetContext::instance().particaoSessao = [] { return 1; };
    exec(QStringLiteral("INSERT INTO ZOVEV_ANX_XLII (DB, MES, ANO, ENTIDADE, N_ITEM, DOCUMENTO, MOTIVO) "
                        "VALUES (1, '02', '2026', 1, 1, 'Balancete', 'Sistema fora do ar')"));
    exec(QStringLiteral("INSERT INTO ZOVEV_ANX_XLII (DB, MES, ANO, ENTIDADE, N_ITEM, DOCUMENTO, MOTIVO) "
                        "VALUES (2, '02', '2026', 1, 1, 'Balancete da outra base', 'Outro motivo')"));
    auto t = tela("XLII");
    // Moves to the session's row before altering, so that the test does not depend on which row
    // comes first.
    ASSERT_TRUE(t->dataSet()->locate({QStringLiteral("DB")}, {fb::Value(1)}));
    t->btnAlterar()->click();
    digita(t->edit(QStringLiteral("DOCUMENTO")), QStringLiteral("Balancete mensal"));
    rec.limpa();
    t->btnConfirma()->click();
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT DOCUMENTO FROM ZOVEV_ANX_XLII WHERE DB = 1")).toString(),
              QStringLiteral("Balancete mensal"));
    // An update that left DB out of its key would have changed this row as well, since its month,
    // year, entity and item are the same.
    EXPECT_EQ(valor(QStringLiteral("SELECT DOCUMENTO FROM ZOVEV_ANX_XLII WHERE DB = 2")).toString(),
              QStringLiteral("Balancete da outra base"));
}

// Two municipalities of one database typed a row of every annex for their entity 1: the
// session's (partition 1) list holds its own row only, and deleting what it lists leaves the
// other's (partition 2) row in the table.
TEST_F(DigitacaoAnexos, CadaMembroListaEExcluiSoAsLinhasDaParticaoDaSessao)
{
    app::DatasetContext::instance().particaoSessao = [] { return 1; };
    for (const anexos::MembroDigitacao& m : anexos::MembrosDigitacao()) {
        SCOPED_TRACE(m.romano.toStdString());
        // The other partition's row goes in first, so a list that failed to filter would likely
        // begin with it and show up in the checks below.
        for (int particao : {2, 1}) {
            // Tables with a CODIGO need no more than that and the entity here; the others have no
            // CODIGO and get the columns of their key.
            if (m.comCodigo)
                exec(QStringLiteral("INSERT INTO %1 (CODIGO, DB, ENTIDADE) VALUES (0, %2, 1)").arg(m.tabela).arg(particao));
            else
                exec(QStringLiteral("INSERT INTO %1 (DB, MES, ANO, ENTIDADE, N_ITEM) VALUES (%2, '02', '2026', 1, 1)")
                         .arg(m.tabela)
                         .arg(particao));
        }
        // The temporary byte array lives until the end of this full expression, so the pointer is
        // valid for the whole call of tela().
        auto t = tela(m.romano.toLatin1().constData());
        ASSERT_EQ(t->dataSet()->recordCount(), 1);
        EXPECT_EQ(t->dataSet()->value(QStringLiteral("DB")).toInt(), 1);
        EXPECT_EQ(t->grade()->model()->rowCount(), 1);
        rec.limpa();
        rec.responde(MsgResultado::Sim);
        t->btnExcluir()->click();
        EXPECT_EQ(rec.textos(), QStringList{QStringLiteral("Deseja realmente Excluir o Registro?")});
        // Read in pairs: the session's row is gone and the other partition's is still there, so
        // the delete was held to one partition.
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DB = 1").arg(m.tabela)).toInt(), 0);
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DB = 2 AND ENTIDADE = 1").arg(m.tabela)).toInt(), 1);
        EXPECT_EQ(t->dataSet()->recordCount(), 0);
    }
}

// Walks through annex XLII, which has no CODIGO: leaving the multi-line box by keyboard, altering
// a row found by its key columns, and a repeated key refused by the database.
TEST_F(DigitacaoAnexos, XliiSemCodigoSaiDoMotivoComEnterEAlteraPelaChave)
{
    exec(QStringLiteral("INSERT INTO ZOVEV_ANX_XLII (MES, ANO, ENTIDADE, N_ITEM, DOCUMENTO, MOTIVO) "
                        "VALUES ('02', '2026', 1, 1, 'Balancete', 'Sistema fora do ar')"));
    exec(QStringLiteral("INSERT INTO ZOVEV_ANX_XLII (MES, ANO, ENTIDADE, N_ITEM, DOCUMENTO, MOTIVO) "
                        "VALUES ('03', '2026', 1, 2, 'Extrato', 'Banco não enviou')"));
    auto t = tela("XLII");
    EXPECT_EQ(t->dataSet()->recordCount(), 2);
    t->btnAlterar()->click();
    QPlainTextEdit* motivo = t->memo(QStringLiteral("MOTIVO"));
    ASSERT_NE(motivo, nullptr);
    EXPECT_EQ(motivo->toPlainText(), QStringLiteral("Sistema fora do ar"));
    // Enter and the arrows leave the reason box as they leave an edit, without a line break
    motivo->setFocus();
    // Moves to the end first; otherwise the typed words could land in front of the existing text.
    motivo->moveCursor(QTextCursor::End);
    QTest::keyClicks(motivo, QStringLiteral(" na data"));
    QTest::keyClick(motivo, Qt::Key_Return);
    EXPECT_FALSE(motivo->hasFocus());
    // Both halves matter: the typed words are kept, and the Enter that moved the focus added no
    // line break.
    EXPECT_EQ(motivo->toPlainText(), QStringLiteral("Sistema fora do ar na data"));
    motivo->setFocus();
    QTest::keyClick(motivo, Qt::Key_Up);
    // Up goes back to the field before the box, although inside a text box it would normally move
    // the cursor.
    EXPECT_TRUE(t->edit(QStringLiteral("DOCUMENTO"))->hasFocus());
    digita(t->edit(QStringLiteral("DOCUMENTO")), QStringLiteral("Balancete mensal"));
    rec.limpa();
    t->btnConfirma()->click();
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    // only the first row (month 02) changed: the row is found by month, year, entity and item
    EXPECT_EQ(valor(QStringLiteral("SELECT DOCUMENTO FROM ZOVEV_ANX_XLII WHERE N_ITEM = 1")).toString(),
              QStringLiteral("Balancete mensal"));
    EXPECT_EQ(valor(QStringLiteral("SELECT MOTIVO FROM ZOVEV_ANX_XLII WHERE N_ITEM = 1")).toString(),
              QStringLiteral("Sistema fora do ar na data"));
    EXPECT_EQ(valor(QStringLiteral("SELECT DOCUMENTO FROM ZOVEV_ANX_XLII WHERE N_ITEM = 2")).toString(),
              QStringLiteral("Extrato"));

    // the same item twice in a month is refused by the database
    t->btnIncluir()->click();
    // "3" is stored as "03", so with entity 1, item 2 and year 2026 this repeats the key of the
    // second row inserted above.
    digita(t->edit(QStringLiteral("MES")), QStringLiteral("3"));
    digita(t->edit(QStringLiteral("ENTIDADE")), QStringLiteral("1"));
    digita(t->edit(QStringLiteral("N_ITEM")), QStringLiteral("2"));
    digita(t->edit(QStringLiteral("DOCUMENTO")), QStringLiteral("Outro"));
    motivo->setFocus();
    QTest::keyClicks(motivo, QStringLiteral("Repetido"));
    rec.limpa();
    t->btnConfirma()->click();
    EXPECT_TRUE(rec.textos().contains(QStringLiteral("Erro ao Gravar o Registro!")));
    EXPECT_FALSE(conn->inTransaction());
    // Still the two rows inserted at the start: the altered one was updated in place and the
    // repeated one was not stored.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_ANX_XLII")).toInt(), 2);
}

} // namespace teste_udiganexo
