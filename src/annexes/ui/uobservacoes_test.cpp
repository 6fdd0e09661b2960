// The observation window over a real database: what "Alterar" stores in TCE_AJUDA.
#include "annexes/ui/uobservacoes.h"

#include "support/mensagensteste.h"
#include "generation/framework/basegeracaofb.h"
#include "platform/fb/statement.h"
#include "support/bancofbteste.h"

#include <QDate>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_uobservacoes {

namespace {

// Fixture: a temporary database with a TBaseGeracaoFb over it. The attachment is declared before
// base, which uses it, and so is destroyed after it.
class JanelaObservacoes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        att = std::make_unique<fb::Attachment>(db.params());
        base = std::make_unique<TBaseGeracaoFb>(*att);
    }

    // Puts an earlier text in place, with a past date, so that a case can tell a row that was
    // rewritten from one left alone.
    void gravaAntes(const QString& arquivo, const QString& texto)
    {
        fb::Transaction tr(*att);
        tr.execute(QStringLiteral(
                       "INSERT INTO TCE_AJUDA (UF, TIPO, ARQUIVO, AJUDA, DTALTERACAO) VALUES ('MT', '', ?, ?, '2025-01-02')"),
                   {fb::Value(arquivo), fb::Value(texto)});
        tr.commit();
    }
    // AJUDA of the file's row; nullopt when there is no row.
    std::optional<QString> ajuda(const QString& arquivo)
    {
        fb::Transaction tr(*att);
        fb::Statement st(
            tr, QStringLiteral("SELECT AJUDA, DTALTERACAO FROM TCE_AJUDA WHERE UF = 'MT' AND TIPO = '' AND ARQUIVO = ?"));
        st.bind(0, fb::Value(arquivo));
        st.execute();
        if (!st.fetch())
            return std::nullopt;
        // The date is handed over through the member `data`. It changes only when a row is found,
        // otherwise it keeps the value of an earlier call.
        data = st.value(1).toDate();
        // A null text reads as an empty string, so an existing row without text stays distinct
        // from no row at all.
        return st.value(0).toStringOrEmpty();
    }
    // Saves the text as the user would: "Alterar", answering the question with `resposta`.
    void altera(const QString& arquivo, const QString& texto, MsgResultado resposta = MsgResultado::Sim)
    {
        // The window is never shown: click() runs the handler without an event loop.
        TFrmObservacoes janela(nullptr, base.get());
        janela.Opcao = arquivo;
        janela.MmObservacoes->setPlainText(texto);
        // Queued before the click, since the question is asked inside it.
        rec.responde(resposta);
        janela.Button2->click();
    }

    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<TBaseGeracaoFb> base;
    MensagemRecorder rec;
    QDate data;
};

} // namespace

TEST_F(JanelaObservacoes, ContadorContaQuebraComoDoisCaracteres)
{
    TFrmObservacoes janela(nullptr, base.get());
    EXPECT_EQ(janela.LbCaracter->text(), QStringLiteral("-"));
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Observações"));
    // Added to an empty text, the first line brings no break. The second brings one, which counts
    // as two characters.
    janela.AdicionaLinha(QString(150, u'a'));
    janela.AdicionaLinha(QStringLiteral("bb"));
    // 150 + CR LF + 2
    EXPECT_EQ(janela.LbCaracter->text(), QStringLiteral("154 de 2000 caracteres"));
    janela.MmObservacoes->setPlainText(QString(2150, u'x'));
    EXPECT_EQ(janela.LbCaracter->text(), QStringLiteral("2150 de 2000 caracteres"));
}

TEST_F(JanelaObservacoes, AlterarGravaOTextoComoDeve)
{
    // 2 spaces, 1990 a and 158 b make 2150 characters. The first 2000 hold the spaces, the a's and
    // 8 b's, and trimming leaves 1998. Trimming before the cut would have left 10 b's.
    const QString longo = QStringLiteral("  ") + QString(1990, u'a') + QString(158, u'b');
    const struct
    {
        const char* caso;
        QString arquivo;
        QString texto;
        std::optional<QString> gravado;
    } casos[] = {
        {"2150 caracteres gravam os 2000 primeiros, aparados", QStringLiteral("ADIANTAMENTO.XML"), longo,
         QString(1990, u'a') + QString(8, u'b')},
        {"linhas separadas por CR LF, sem brancos nas pontas", QStringLiteral("LDO.XML"),
         QStringLiteral(" linha 1\nlinha 2 \n\n"), QStringLiteral("linha 1\r\nlinha 2")},
        {"apóstrofo no nome do arquivo", QStringLiteral("D'AGUA.XML"), QStringLiteral("texto"), QStringLiteral("texto")},
        {"só brancos não é vazio: linha com texto vazio", QStringLiteral("LOA.XML"), QStringLiteral("  \n "), QString()},
        {"texto vazio só apaga", QStringLiteral("PPA.XML"), QString(), std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Each case starts from a stored row, so for the empty text finding no row proves that the
        // old one was deleted.
        gravaAntes(c.arquivo, QStringLiteral("antigo"));
        rec.limpa();
        // the day of the save: today, or tomorrow when the save crossed midnight
        const QDate antes = QDate::currentDate();
        altera(c.arquivo, c.texto);
        const QDate depois = QDate::currentDate();
        EXPECT_EQ(ajuda(c.arquivo), c.gravado);
        // Without a row ajuda leaves `data` as it was, so the date is checked only when a row is
        // expected.
        if (c.gravado) {
            EXPECT_TRUE(data == antes || data == depois) << data.toString(Qt::ISODate).toStdString();
        }
        // An ASSERT, because both messages are read by position below: the question, then the
        // success.
        ASSERT_EQ(rec.quantidade(), 2);
        EXPECT_EQ(rec.at(0).texto, QStringLiteral("Confirma Alteração da Observação ?"));
        EXPECT_EQ(rec.at(0).titulo, QStringLiteral("Atenção"));
        EXPECT_EQ(rec.at(0).botaoPadrao, MsgResultado::Nao);
        EXPECT_EQ(rec.at(1).texto, QStringLiteral("Alteração realizada com sucesso !"));
    }
}

TEST_F(JanelaObservacoes, RecusarOuFalharNaoPerdeOTextoAnterior)
{
    gravaAntes(QStringLiteral("ORGAO.XML"), QStringLiteral("antigo"));
    altera(QStringLiteral("ORGAO.XML"), QStringLiteral("novo"), MsgResultado::Nao);
    EXPECT_EQ(ajuda(QStringLiteral("ORGAO.XML")), QStringLiteral("antigo"));
    // Only the question was shown; after a "Não" nothing is saved and nothing more is said.
    EXPECT_EQ(rec.quantidade(), 1);

    {
        // the database refuses the new row after the old one was deleted
        fb::Transaction tr(*att);
        tr.execute(QStringLiteral("CREATE EXCEPTION E_TESTE 'recusado'"));
        // Committed on its own, because the trigger made in the second transaction refers to this
        // exception.
        tr.commit();
        fb::Transaction tr2(*att);
        // Fires on insert and for this one file, so the delete of the old row passes and the
        // failure falls between the two steps.
        tr2.execute(QStringLiteral("CREATE TRIGGER T_TESTE FOR TCE_AJUDA BEFORE INSERT AS BEGIN "
                                   "IF (NEW.ARQUIVO = 'ORGAO.XML') THEN EXCEPTION E_TESTE; END"));
        tr2.commit();
    }
    rec.limpa();
    // The error leaves through the click, so the handler does not swallow it.
    EXPECT_ANY_THROW(altera(QStringLiteral("ORGAO.XML"), QStringLiteral("novo")));
    // The old text is back although its delete had already run: both steps share one transaction
    // and were undone together.
    EXPECT_EQ(ajuda(QStringLiteral("ORGAO.XML")), QStringLiteral("antigo"));
    // no success message for a failed save
    EXPECT_EQ(rec.quantidade(), 1);
}

} // namespace teste_uobservacoes
