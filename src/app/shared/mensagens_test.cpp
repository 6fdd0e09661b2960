/*
 * Checks how messages are described and routed, and how the HTML dialog is sized, without opening
 * a window. Most message tests create a MensagemRecorder, call a routine and inspect the last
 * Mensagem it received; some set the answer to be returned first. The sizing tests mostly call the
 * static functions directly with tables of inputs and expected results. A recorder acts as the
 * presenter only within its scope, so where it is declared decides which messages it sees.
 */
#include "app/shared/mensagemhtml.h"
#include "app/shared/mensagens.h"
#include "support/mensagensteste.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_mensagens {

namespace {

TEST(ExibeMensagem, HtmlComSoOKVaiAoDialogoHtml)
{
    MensagemRecorder rec;
    ExibeMensagem("Valor <b>inválido</b>", MsgTipo::Aviso, MsgBotao::OK);
    ASSERT_EQ(rec.quantidade(), 1);
    const Mensagem& m = rec.ultima();
    EXPECT_EQ(m.forma, Mensagem::Forma::Html);
    EXPECT_EQ(m.titulo, "Aviso");
    EXPECT_EQ(m.tipo, MsgTipo::Aviso);
    EXPECT_EQ(m.botoes, MsgBotoes(MsgBotao::OK));
    // The text must sit between the body tags on its own line, with CRLF on both sides.
    EXPECT_TRUE(m.documentoHtml.contains("<body>\r\nValor <b>inválido</b>\r\n</body>"));
}

TEST(ExibeMensagem, RoteamentoPorMarcacaoEBotoes)
{
    // The first two rows carry markup but more than OK, so the buttons decide. The others have OK
    // alone, so the text decides: "</" followed by a space is enough for HTML, while a lone "<" is
    // not.
    struct
    {
        const char* texto;
        MsgBotoes botoes;
        Mensagem::Forma forma;
    } casos[] = {
        {"Valor <b>inválido</b>", MsgBotao::Sim | MsgBotao::Nao, Mensagem::Forma::Padrao},
        {"Valor <b>inválido</b>", MsgBotao::OK | MsgBotao::Cancelar, Mensagem::Forma::Padrao},
        {"valor < 10", MsgBotao::OK, Mensagem::Forma::Padrao},
        {"linha<br/>outra", MsgBotao::OK, Mensagem::Forma::Html},
        {"sem marcação </ fechamento solto", MsgBotao::OK, Mensagem::Forma::Html},
        {"texto comum", MsgBotao::OK, Mensagem::Forma::Padrao},
    };
    for (const auto& c : casos) {
        // A new recorder for each row makes the count of 1 below refer to that row alone.
        MensagemRecorder rec;
        ExibeMensagem(c.texto, MsgTipo::Informacao, c.botoes);
        ASSERT_EQ(rec.quantidade(), 1);
        EXPECT_EQ(rec.ultima().forma, c.forma) << c.texto;
        EXPECT_EQ(rec.ultima().texto, c.texto); // the markup stays visible in the standard dialog
        EXPECT_EQ(rec.ultima().botoes, c.botoes);
    }
}

TEST(MensagemOK, DialogoPadraoComSoOK)
{
    MensagemRecorder rec;
    MensagemOK("Registro Gravado com Sucesso!!!", MsgTipo::Informacao);
    ASSERT_EQ(rec.quantidade(), 1);
    // MensagemOK sets no form, so this holds the Mensagem default.
    EXPECT_EQ(rec.ultima().forma, Mensagem::Forma::Padrao);
    EXPECT_EQ(rec.ultima().botoes, MsgBotoes(MsgBotao::OK));
    EXPECT_EQ(rec.ultima().titulo, QString::fromUtf8("Informação"));
}

TEST(CaixaMensagem, TituloPorTipoQuandoNaoDado)
{
    // The last row expects the application name as Qt reports it, so it relies on that name not
    // being empty; otherwise the routine would use its own fallback title.
    struct
    {
        MsgTipo tipo;
        QString titulo;
    } casos[] = {
        {MsgTipo::Aviso, "Atenção"},
        {MsgTipo::Erro, "Erro"},
        {MsgTipo::Informacao, "Informação"},
        {MsgTipo::Confirmacao, "Confirmação"},
        {MsgTipo::Personalizado, QCoreApplication::applicationName()},
    };
    for (const auto& c : casos) {
        MensagemRecorder rec;
        CaixaMensagem("x", c.tipo, MsgBotao::OK);
        EXPECT_EQ(rec.ultima().titulo, c.titulo);
        EXPECT_TRUE(rec.ultima().tocaSom);
    }
    MensagemRecorder rec;
    // A title given by the caller wins over the one for the kind.
    CaixaMensagem("x", MsgTipo::Erro, MsgBotao::OK, "Meu título");
    EXPECT_EQ(rec.ultima().titulo, QString::fromUtf8("Meu título"));
}

TEST(CaixaMensagem, LegendasEBotaoPadraoChegamAoDialogoERespostaVolta)
{
    MensagemRecorder rec;
    // The answer must be set before the call, because CaixaMensagem returns it directly.
    rec.responde(MsgResultado::Nao);
    const MsgResultado r
        = CaixaMensagem("Deseja realmente Excluir o Registro?", MsgTipo::Confirmacao, MsgBotao::Sim | MsgBotao::Nao,
                        "Atenção", {"&Sim", "&Não", "sobra"}, 0, MsgResultado::Nao);
    EXPECT_EQ(r, MsgResultado::Nao);
    const Mensagem& m = rec.ultima();
    // Three captions were passed for two buttons; the surplus "sobra" is cut before the presenter
    // gets the message.
    EXPECT_EQ(m.legendas, QStringList({"&Sim", "&Não"}));
    EXPECT_EQ(m.botaoPadrao, MsgResultado::Nao);
    EXPECT_EQ(m.titulo, QString::fromUtf8("Atenção"));
}

TEST(Confirma, SimNaoComTituloAtencao)
{
    MensagemRecorder rec;
    // No answer is set yet, and the result is expected to be Sim, the default button Confirma
    // passes when padraoSim is omitted.
    EXPECT_TRUE(Confirma("Deseja realmente Excluir o Registro?"));
    rec.responde(MsgResultado::Nao);
    EXPECT_FALSE(Confirma("Deseja realmente Excluir o Registro?"));
    EXPECT_EQ(rec.ultima().legendas, QStringList({"&Sim", "&Não"}));
    EXPECT_EQ(rec.ultima().botoes, MsgBotao::Sim | MsgBotao::Nao);
}

TEST(Presenter, RecorderRestauraOAnterior)
{
    // Compared at the end to show that leaving both scopes brings back whatever presenter was
    // active before the test.
    MessagePresenter* antes = presenter();
    {
        MensagemRecorder externo;
        {
            MensagemRecorder interno;
            MensagemOK("a", MsgTipo::Aviso);
            EXPECT_EQ(interno.quantidade(), 1);
        }
        MensagemOK("b", MsgTipo::Aviso);
        // A count of 1 proves two things: "b" arrived after the inner recorder was gone, and "a"
        // never reached the outer one.
        EXPECT_EQ(externo.quantidade(), 1);
    }
    EXPECT_EQ(presenter(), antes);
}

// --- HTML dialog sizing -----------------------------------------------------------

TEST(DialogoHtml, LinhasEstimadasDaMarcacao)
{
    // The expected values follow the weights and the rounding of each tag by itself. Six different
    // tags worth 2 lines each give 12; "</h3>" and "</h5>" give 3 + 2 = 5. The three padding
    // fragments are worth 0.5 each and round to 0 one by one, although together they would make
    // 1.5.
    struct
    {
        QString html;
        int linhas;
    } casos[] = {
        {"a<br>b<br>c<br>", 3},
        {"<br/><br><tr></tr>", 3},
        {"<hr/><hr><ul></ul><ol></ol><p></p><table></table>", 12},
        {"<li>a</li>", 0},                  // round(0.5) = 0 (halves to even)
        {"<li></li><li></li><li></li>", 2}, // round(1.5) = 2
        {"<h1>x</h1>", 5},
        {"<h2>x</h2><h2>y</h2>", 6},           // round(6.4)
        {"<h4>a</h4><h4>b</h4><h4>c</h4>", 7}, // round(6.6)
        {"<h3>a</h3><h5>b</h5>", 5},
        {"<div style=\"padding: 10px\">", 1},
        {"<div style=\"padding-top: 1px; padding-bottom: 1px\"><div style=\"padding: 5px\">", 0},
        {"<BR>", 0}, // case-sensitive
    };
    // EXPECT lets the remaining rows run after a mismatch, and the streamed markup tells which row
    // failed.
    for (const auto& c : casos)
        EXPECT_EQ(TZEVAMsgDlgHTMLUtil::EstimaLinhas(c.html), c.linhas) << c.html.toStdString();
}

TEST(DialogoHtml, TamanhoPelasLinhas)
{
    // The rows sit on both sides of each width step: 3 and 4, 5 and 6, 9 and 10. For the height, 4
    // lines meet the minimum of 150 exactly and 5 are the first to exceed it.
    struct
    {
        int linhas;
        int largura;
        int altura;
    } casos[] = {
        {0, 470, 150}, {3, 470, 150}, {4, 520, 150},  {5, 520, 175},
        {6, 570, 200}, {9, 570, 275}, {10, 700, 300}, {20, 700, 550},
    };
    for (auto c : casos)
        EXPECT_EQ(TZEVAMsgDlgHTMLUtil::TamanhoCliente(c.linhas), QSize(c.largura, c.altura)) << c.linhas;
}

TEST(DialogoHtml, DezBrQuebrasDaoTrezentosPorSetecentos)
{
    MensagemRecorder rec;
    // "<br>" alone is no markup for ExibeMensagem (no "</" nor "/>"): the dialog is called directly
    TZEVAMsgDlgHTMLUtil::Show(QString("linha<br>").repeated(10), MsgTipo::Informacao);
    EXPECT_EQ(rec.ultima().linhas, 10);
    // Ten lines reach the widest step, 700, and the height is 10 * 25 + 50 = 300.
    EXPECT_EQ(rec.ultima().tamanhoCliente, QSize(700, 300));
}

TEST(DialogoHtml, AjusteATelaBaixa)
{
    // window = client + 30 of frame; work area 600: limit 550
    EXPECT_EQ(TZEVAMsgDlgHTMLUtil::AjustaATela(QSize(700, 500), 30, 600), QSize(700, 500));
    // 521 + 30 = 551 is one over the limit, so the width becomes 900 and the height 550 - 30 =
    // 520. The call above, at 530, comes back unchanged.
    EXPECT_EQ(TZEVAMsgDlgHTMLUtil::AjustaATela(QSize(700, 521), 30, 600), QSize(900, 520));
}

TEST(DialogoHtml, DocumentoComBodyNaoEhEmbrulhado)
{
    const QString proprio = "<html><body><b>x</b></body></html>";
    // A page of its own must come back identical, with no line breaks added.
    EXPECT_EQ(TZEVAMsgDlgHTMLUtil::MontaDocumento(proprio), proprio);
    const QString doc = TZEVAMsgDlgHTMLUtil::MontaDocumento("<b>x</b>");
    EXPECT_TRUE(doc.startsWith("<!DOCTYPE html>\r\n<html lang=\"pt-br\">\r\n<head>\r\n"));
    EXPECT_TRUE(doc.contains("    <title>Mensagem</title>\r\n"));
    EXPECT_TRUE(doc.endsWith("<body>\r\n<b>x</b>\r\n</body>\r\n</html>\r\n"));
}

} // namespace

} // namespace teste_mensagens
