// The report-layout manager offscreen over a real store: the list, the layouts delivered with
// the system against their copies, the default mark, the name prompt, the file name proposed,
// a layout the reader refuses, files and help.
#include "annexes/ui/urelatorio.h"

#include "annexes/ui/udesenhalayout.h"

#include "app/relatorio/modelo.h"
#include "app/relatorio/motor.h"
#include "app/dataset/datasetcontext.h"
#include "app/dataset/fdconnection.h"
#include "support/ambienteteste.h"
#include "support/mensagensteste.h"
#include "platform/fb/statement.h"
#include "support/bancofbteste.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_urelatorio {

using namespace orvek;

namespace {

// Smallest layout the tests work with: one title band holding the element ppTitulo. The text is
// the one thing that varies, so reading ppTitulo back tells which layout (system, stored copy,
// built-in, edited) is in hand.
relatorio::LayoutRelatorio layoutCom(const QString& titulo)
{
    relatorio::LayoutRelatorio l;
    l.nome = QStringLiteral("RelAnexoXX");
    l.pipeline = QStringLiteral("anexoXX");
    relatorio::Banda b(relatorio::TipoBanda::Titulo, QStringLiteral("Titulo"), 10);
    relatorio::Elemento e;
    e.nome = QStringLiteral("ppTitulo");
    e.texto = titulo;
    e.largura = 100;
    e.altura = 5;
    b.elementos.append(e);
    l.bandas.append(b);
    return l;
}

// Fixture with a temporary database of five layout rows, two of which belong to the window's
// folder, form and report. The window is already shown when a test starts. Its name prompt and
// designer are replaced by queues (nomes, edicoes), and message boxes go through rec, so answers
// have to be queued before the click that asks for them. Results are read back on a separate
// connection.
class GerenciadorLayout : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The context is one shared instance. The test starts from a fresh one, and TearDown puts
        // the saved one back so that nothing set here reaches later tests.
        saved = app::DatasetContext::instance();
        app::DatasetContext::instance() = app::DatasetContext{};
        att = std::make_unique<fb::Attachment>(db.params());
        // Serialized once and kept, so tests can compare a stored blob byte for byte with what was
        // inserted.
        sistema = relatorio::LayoutParaBytes(layoutCom(QStringLiteral("Do sistema")));
        local = relatorio::LayoutParaBytes(layoutCom(QStringLiteral("Da prefeitura")));
        // 46096.6 days after 30/12/1899 is 15/03/2026 14:24
        insere(0, "Anexo XX - Sistema", "FRMANEXOS", "RELANEXOXX", "S", 7, sistema);
        // Inserted after the system row although it sorts before it, so a list in name order
        // cannot come from insertion order. An empty key marks it as a local layout, open to
        // editing.
        insere(0, "Anexo I - 2026/03", "FRMANEXOS", "RELANEXOXX", "N", {}, local);
        // another folder, another form, another report: never listed
        insere(1, "Pasta 1", "FRMANEXOS", "RELANEXOXX", "N", {}, local);
        insere(0, "Outro form", "FRMOUTRO", "RELANEXOXX", "N", {}, local);
        // Marked "S" on purpose: it shows that changing the default of one report leaves another
        // report's mark alone.
        insere(0, "Outro relatorio", "FRMANEXOS", "RELTERMO", "S", {}, local);
        conn = std::make_unique<app::TFDConnection>(*att);
        // The report is named in mixed case while the rows hold RELANEXOXX; the list has to find
        // them all the same. "Embutido" identifies the built-in layout wherever it turns up.
        rel = std::make_unique<relatorio::TRelatorio>(QStringLiteral("RelAnexoXX"), layoutCom(QStringLiteral("Embutido")));
        janela = std::make_unique<TFRelatorio>(conn.get());
        // Form and report have to be set before show() below, because showing the window loads the
        // list for them.
        janela->Formulario = QStringLiteral("FRMANEXOS");
        janela->Relatorio = rel.get();
        // Stands in for the text dialog: logs what was asked, then hands out the next queued name.
        // The empty check matters, since takeFirst() needs an element; an empty queue returns no
        // value, which the window takes as cancelled. The length limit is ignored here.
        janela->pedeTexto = [this](const QString& titulo, const QString& rotulo, const QString& inicial, int) {
            pedidos << (titulo + u'|' + rotulo + u'|' + inicial);
            std::optional<QString> r;
            if (!nomes.isEmpty())
                r = nomes.takeFirst();
            return r;
        };
        // Stands in for the designer. The layout is recorded before the queued edit runs, so
        // editados holds what the designer received, not what it returned. With no edit queued the
        // layout goes back unchanged.
        janela->editaLayout = [this](const QString&, const relatorio::LayoutRelatorio& layout) {
            editados << layout;
            relatorio::LayoutRelatorio l = layout;
            if (!edicoes.isEmpty())
                edicoes.takeFirst()(l);
            return l;
        };
        // The property is expected to end with a separator. The folder is empty at this point, so
        // the help file cannot be found in it.
        janela->pastaAjuda = pasta.path() + u'/';
        janela->show();
    }
    void TearDown() override
    {
        // Reverse order of creation: the window holds raw pointers to the report and the
        // connection, and the connection was built on the attachment, so each goes before what it
        // depends on.
        janela.reset();
        rel.reset();
        conn.reset();
        att.reset();
        app::DatasetContext::instance() = saved;
    }
    // Writes a row straight to the table, past the window's own checks, so a test can also store
    // content the window would refuse. CODIGO goes in as 0, and an absent key as an empty value.
    void insere(int pastaRel, const char* nome, const char* form, const char* comp, const char* padrao,
                std::optional<int> chave, const QByteArray& layout)
    {
        fb::Transaction tr(*att);
        tr.execute(QStringLiteral("INSERT INTO RB_RELATORIOS (PASTA, CODIGO, NOME, TIPO, MODIFICADO, LAYOUT, FORMULARIO, PADRAO, "
                                  "COMPONENTE, CHAVE_NORVALIS) VALUES (?, 0, ?, 1, 46096.6, ?, ?, ?, ?, ?)"),
                   {fb::Value(pastaRel), fb::Value(nome), fb::Value(layout), fb::Value(form), fb::Value(padrao),
                    fb::Value(comp), chave ? fb::Value(*chave) : fb::Value()});
        // Without the commit the row would stay invisible to the other transactions, both the
        // window's and those of valor() and layoutDe().
        tr.commit();
    }
    // Read through a connection of its own: only what was committed.
    fb::Value valor(const QString& sql)
    {
        fb::Attachment outra(db.params());
        fb::Transaction tr(outra);
        return tr.queryValue(sql);
    }
    // Texts of one list column from top to bottom, as the user sees them. Each cell must have an
    // item, since the pointer is used unchecked.
    QStringList coluna(int c) const
    {
        QStringList r;
        for (int i = 0; i < janela->Lista->rowCount(); ++i)
            r << janela->Lista->item(i, c)->text();
        return r;
    }
    // Row of a name in the list, or -1 when it is not there. Adding or renaming can move rows, so
    // tests look them up by name rather than keep an index.
    int linhaDe(const QString& nome) const { return int(coluna(0).indexOf(nome)); }
    // Default marks of the window's report as one string in name order, such as "A=N;B=S".
    // COALESCE keeps a row with a null mark visible as "A="; otherwise the concatenation would be
    // null and LIST would leave the row out.
    QString padroes()
    {
        return valor(QStringLiteral("SELECT LIST(NOME || '=' || COALESCE(PADRAO, ''), ';') FROM (SELECT NOME, PADRAO FROM "
                                    "RB_RELATORIOS WHERE PASTA = 0 AND FORMULARIO = 'FRMANEXOS' AND COMPONENTE = 'RELANEXOXX' "
                                    "ORDER BY NOME)"))
            .toString();
    }
    // Committed layout bytes of a row found by name alone, so the name must be unique in the whole
    // table. It is passed as a parameter, which spares quoting.
    QByteArray layoutDe(const QString& nome)
    {
        fb::Attachment outra(db.params());
        fb::Transaction tr(outra);
        return tr.queryValue(QStringLiteral("SELECT LAYOUT FROM RB_RELATORIOS WHERE NOME = ?"), {fb::Value(nome)}).toBytes();
    }

    // Declared before the connection members, hence destroyed after them.
    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<app::TFDConnection> conn;
    std::unique_ptr<relatorio::TRelatorio> rel;
    std::unique_ptr<TFRelatorio> janela;
    app::DatasetContext saved;
    // Records the messages shown and gives the answers queued with responde(), in order. limpa()
    // between steps keeps the counts to the step under test.
    MensagemRecorder rec;
    QTemporaryDir pasta;
    // Bytes of the keyed and of the local layout as inserted: the reference for "unchanged".
    QByteArray sistema, local;
    QStringList nomes;   // answers of the name prompt, in order (none left: cancelled)
    QStringList pedidos; // "title|label|initial" of each prompt
    // what the designer does to the layout, in order (none left: nothing)
    QList<std::function<void(relatorio::LayoutRelatorio&)>> edicoes;
    QList<relatorio::LayoutRelatorio> editados; // the layouts the designer was opened with
};

// Second line shared by the three refusals on a keyed layout; the tests append it to the sentence
// of each operation.
const QString kAviso = QStringLiteral("\rSe Desejar Altera-lo Clique em \"Opções\" >> \"Copiar\"");

} // namespace

TEST_F(GerenciadorLayout, ListsTheReportsLayoutsByName)
{
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Gerênciador de Relatórios - ZEVA 8.0"));
    const QStringList titulos
        = {janela->Lista->horizontalHeaderItem(0)->text(), janela->Lista->horizontalHeaderItem(1)->text(),
           janela->Lista->horizontalHeaderItem(2)->text()};
    EXPECT_EQ(titulos, (QStringList{"Nome do Relatório", "Data/Hora", "Padrão"}));
    EXPECT_EQ(coluna(0), (QStringList{"Anexo I - 2026/03", "Anexo XX - Sistema"}));
    // The fraction .6 of a day is 14.4 hours, shown as 14:24.
    EXPECT_EQ(coluna(1), (QStringList{"15/03/2026 14:24", "15/03/2026 14:24"}));
    EXPECT_EQ(coluna(2), (QStringList{"N", "S"}));
    EXPECT_EQ(janela->selecionado(), -1);
    EXPECT_FALSE(janela->BtnOk->isEnabled());
}

// The stored days are a wall-clock date and time: the list shows them as saved on a machine of
// any zone, also one whose offset in 1899 (local mean time) was not today's.
TEST_F(GerenciadorLayout, TheListedDateAndTimeAreTheSameInEveryTimeZone)
{
    // Zones with quarter-hour offsets today (Kathmandu, Chatham) and zones on both sides of UTC,
    // so a conversion through the local zone would shift the text visibly.
    for (const char* zona : {"Asia/Kathmandu", "America/Cuiaba", "Europe/Amsterdam", "Pacific/Chatham"}) {
        SCOPED_TRACE(zona);
        fbtest::FusoHorarioTeste fuso(zona);
        if (!fuso.disponivel())
            ORVEK_FALTA_NO_AMBIENTE(std::string("no time zone ") + zona + " on this machine");
        // A new window for each zone: the list texts are made on loading, so the window from SetUp
        // would still show those made under the earlier zone.
        janela = std::make_unique<TFRelatorio>(conn.get());
        janela->Formulario = QStringLiteral("FRMANEXOS");
        janela->Relatorio = rel.get();
        janela->show();
        EXPECT_EQ(coluna(1), (QStringList{"15/03/2026 14:24", "15/03/2026 14:24"}));
    }
}

// Runs the same operations on both kinds of layout: delete, rename and edit are refused on the
// keyed row, then all three succeed on its copy while the original keeps its bytes.
TEST_F(GerenciadorLayout, KeyedLayoutIsRefusedWhileItsCopyIsEditableAndDeletable)
{
    janela->Seleciona(linhaDe(QStringLiteral("Anexo XX - Sistema")));
    // the selected layout is the one the report now holds
    ASSERT_NE(rel->layout().elemento(QStringLiteral("ppTitulo")), nullptr);
    EXPECT_EQ(rel->layout().elemento(QStringLiteral("ppTitulo"))->texto, QStringLiteral("Do sistema"));

    janela->BtnExcluir->click();
    janela->RenomearClick();
    janela->BtnAlterar->click();
    // An assertion that ends the test, because the lines below index the recorded messages.
    ASSERT_EQ(rec.quantidade(), 3);
    EXPECT_EQ(rec.at(0).texto, QStringLiteral("Esse Relatório não Pode ser Excluído") + kAviso);
    EXPECT_EQ(rec.at(1).texto, QStringLiteral("Esse Relatório não Pode Sofre Alteração") + kAviso);
    EXPECT_EQ(rec.at(2).texto, QStringLiteral("Esse Relatório não Pode Sofrer Alteração") + kAviso);
    EXPECT_EQ(rec.at(2).tipo, MsgTipo::Informacao);
    // The refusal comes before anything else is asked: no name prompt, no designer, and no
    // confirmation among the three messages.
    EXPECT_TRUE(pedidos.isEmpty());
    EXPECT_TRUE(editados.isEmpty());
    EXPECT_EQ(
        valor(QStringLiteral("SELECT COUNT(*) FROM RB_RELATORIOS WHERE NOME = 'Anexo XX - Sistema' AND CHAVE_NORVALIS = 7"))
            .toInt(),
        1);

    // the copy: same layout, same owner, no key, not the default
    rec.limpa();
    nomes = {QStringLiteral("Cópia do sistema")};
    janela->CopiarClick();
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(pedidos, QStringList{"Gerador de Relatórios|Nome do Relatório|"});
    EXPECT_EQ(coluna(0), (QStringList{"Anexo I - 2026/03", "Anexo XX - Sistema", "Cópia do sistema"}));
    // The source row is the default, yet the copy must have "N". COALESCE turns the missing key
    // into -1; a null there would make the whole concatenated string null.
    EXPECT_EQ(valor(QStringLiteral("SELECT PASTA || '|' || FORMULARIO || '|' || COMPONENTE || '|' || PADRAO || '|' || TIPO || '|' "
                                   "|| COALESCE(CHAVE_NORVALIS, -1) FROM RB_RELATORIOS WHERE NOME = 'Cópia do sistema'"))
                  .toString(),
              QStringLiteral("0|FRMANEXOS|RELANEXOXX|N|1|-1"));
    EXPECT_EQ(layoutDe(QStringLiteral("Cópia do sistema")), sistema);

    // ... which can be edited, renamed and deleted
    janela->Seleciona(linhaDe(QStringLiteral("Cópia do sistema")));
    // Queued before the click, because the designer and the question about saving both run inside
    // it.
    edicoes
        = {[](relatorio::LayoutRelatorio& l) { l.elemento(QStringLiteral("ppTitulo"))->texto = QStringLiteral("Editado"); }};
    rec.responde(MsgResultado::Sim);
    janela->BtnAlterar->click();
    ASSERT_EQ(editados.size(), 1);
    ASSERT_NE(editados[0].elemento(QStringLiteral("ppTitulo")), nullptr);
    EXPECT_EQ(editados[0].elemento(QStringLiteral("ppTitulo"))->texto, QStringLiteral("Do sistema"));
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Deseja Salvar as Alterações feitas no Relatório Selecionado?"));
    EXPECT_EQ(rec.ultima().titulo, QStringLiteral("Salvar alterações"));
    EXPECT_EQ(relatorio::LayoutDeBytes(layoutDe(QStringLiteral("Cópia do sistema"))).elemento(QStringLiteral("ppTitulo"))->texto,
              QStringLiteral("Editado"));
    // Editing the copy must not write through to the layout it was copied from.
    EXPECT_EQ(layoutDe(QStringLiteral("Anexo XX - Sistema")), sistema);

    rec.limpa();
    nomes = {QStringLiteral("Cópia renomeada")};
    janela->RenomearClick();
    // Renaming offers the current name as initial text, whereas copying started from an empty one.
    EXPECT_EQ(pedidos.last(), QStringLiteral("Gerador de Relatórios|Novo nome do Relatório|Cópia do sistema"));
    EXPECT_EQ(janela->Lista->item(2, 0)->text(), QStringLiteral("Cópia renomeada"));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM RB_RELATORIOS WHERE NOME = 'Cópia renomeada'")).toInt(), 1);

    rec.limpa();
    rec.responde(MsgResultado::Sim);
    janela->BtnExcluir->click();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Confirma Exclusão do Relatório Selecionado?"));
    EXPECT_EQ(rec.ultima().titulo, QStringLiteral("Excluir Relatório"));
    EXPECT_EQ(coluna(0), (QStringList{"Anexo I - 2026/03", "Anexo XX - Sistema"}));
    // The prefix covers the copy under its first name and under the new one, so neither may be
    // left behind.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM RB_RELATORIOS WHERE NOME STARTING WITH 'Cópia'")).toInt(), 0);
    EXPECT_FALSE(conn->inTransaction());
}

// Goes through the marks in sequence: none selected, one selected, "Original" refused, "Original"
// confirmed. Each step starts from the marks the previous one stored.
TEST_F(GerenciadorLayout, PadraoMarksOnlyTheSelectedRowAndOriginalClearsThemAll)
{
    // no row selected: no layout is the default any more
    janela->BtnPadrao->click();
    EXPECT_EQ(padroes(), QStringLiteral("Anexo I - 2026/03=N;Anexo XX - Sistema=N"));
    EXPECT_EQ(coluna(2), (QStringList{"N", "N"}));
    // the rows of other folders, forms and reports keep their mark
    EXPECT_EQ(valor(QStringLiteral("SELECT PADRAO FROM RB_RELATORIOS WHERE NOME = 'Outro relatorio'")).toString(),
              QStringLiteral("S"));

    janela->Seleciona(linhaDe(QStringLiteral("Anexo I - 2026/03")));
    janela->BtnPadrao->click();
    EXPECT_EQ(padroes(), QStringLiteral("Anexo I - 2026/03=S;Anexo XX - Sistema=N"));
    EXPECT_EQ(coluna(2), (QStringList{"S", "N"}));

    // Answering no must leave the default as it was; the same click is then repeated with yes.
    rec.responde(MsgResultado::Nao);
    janela->BtnOriginal->click();
    EXPECT_EQ(padroes(), QStringLiteral("Anexo I - 2026/03=S;Anexo XX - Sistema=N"));
    rec.limpa();
    rec.responde(MsgResultado::Sim);
    janela->BtnOriginal->click();
    // The question first, then the notice of success. The earlier refusal is not counted, as the
    // recorder was cleared.
    ASSERT_EQ(rec.quantidade(), 2);
    EXPECT_EQ(rec.at(0).texto, QStringLiteral("Tem certeza que deseja voltar o Layout Original ?"));
    EXPECT_EQ(rec.at(0).titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(rec.at(1).texto,
              QStringLiteral("Layout Padrão Restaurado Com Sucesso! será Necessário Fechar a Tela Anterior..."));
    EXPECT_EQ(padroes(), QStringLiteral("Anexo I - 2026/03=N;Anexo XX - Sistema=N"));
    // Clearing the marks is not enough: the live report must also stop using a stored layout.
    EXPECT_FALSE(rel->usaLayoutGravado());
}

TEST_F(GerenciadorLayout, IncluirTakesTheBuiltInLayoutAndANameThatIsNotBlank)
{
    // a blank name is refused and asked again; cancelling stores nothing
    nomes = {QStringLiteral("   ")};
    // The first prompt gets the blank name and is refused. The second finds the queue empty, which
    // counts as cancelled, hence two prompts and two messages.
    janela->BtnIncluir->click();
    ASSERT_EQ(rec.quantidade(), 2);
    EXPECT_EQ(rec.at(0).texto, QStringLiteral("Nome de Relatório Inválido"));
    EXPECT_EQ(rec.at(0).titulo, QStringLiteral("Validação"));
    EXPECT_EQ(rec.at(1).texto, QStringLiteral("Você clicou em \"Cancelar\". O Relatório não foi Salvo"));
    EXPECT_EQ(rec.at(1).titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(pedidos.size(), 2);
    // Still the five rows inserted by SetUp.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM RB_RELATORIOS")).toInt(), 5);
    EXPECT_EQ(coluna(0).size(), 2);

    rec.limpa();
    // Spaces around the name are removed before storing: the list and the query below expect
    // "Anexo XX Novo".
    nomes = {QStringLiteral(" Anexo XX Novo ")};
    janela->BtnIncluir->click();
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(coluna(0), (QStringList{"Anexo I - 2026/03", "Anexo XX - Sistema", "Anexo XX Novo"}));
    EXPECT_EQ(janela->selecionado(), 2);
    // "Ok" is enabled although the new row is already committed, so its state does not by itself
    // mean that something is unsaved.
    EXPECT_TRUE(janela->BtnOk->isEnabled());
    // The new row must have a positive CODIGO, unlike the 0 that insere() passes.
    EXPECT_EQ(valor(QStringLiteral("SELECT PASTA || '|' || FORMULARIO || '|' || COMPONENTE || '|' || PADRAO || '|' || TIPO || '|' "
                                   "|| IIF(CODIGO > 0, 'chave', 'zero') FROM RB_RELATORIOS WHERE NOME = 'Anexo XX Novo'"))
                  .toString(),
              QStringLiteral("0|FRMANEXOS|RELANEXOXX|N|1|chave"));
    EXPECT_EQ(relatorio::LayoutDeBytes(layoutDe(QStringLiteral("Anexo XX Novo"))).elemento(QStringLiteral("ppTitulo"))->texto,
              QStringLiteral("Embutido"));
}

// A layout the report layer's reader refuses is never stored: the designer opens again with the
// layout as the user left it, and answering no leaves the stored layout as it was.
TEST_F(GerenciadorLayout, ARefusedLayoutLeavesTheStoredLayoutUnchanged)
{
    // Each case pairs an edit that breaks one rule of the reader with the message expected for it:
    // a field element without a field name, and a font size beyond the limits.
    const struct
    {
        const char* caso;
        std::function<void(relatorio::LayoutRelatorio&)> edicao;
        QString mensagem;
    } casos[] = {
        {"campo sem nome",
         [](relatorio::LayoutRelatorio& l) { l.elemento(QStringLiteral("ppTitulo"))->tipo = relatorio::TipoElemento::Campo; },
         QStringLiteral("O layout não foi salvo: elemento \"ppTitulo\" sem campo.")},
        {"fonte de 300 pontos",
         [](relatorio::LayoutRelatorio& l) { l.elemento(QStringLiteral("ppTitulo"))->fonte.tamanho = 300; },
         QStringLiteral("O layout não foi salvo: \"tamanho\" fora dos limites.")},
    };
    // The cases share one window and one row. That works because a refused edit must leave the row
    // as it was, and the logs are cleared at the start of each turn.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        editados.clear();
        rec.limpa();
        janela->Seleciona(linhaDe(QStringLiteral("Anexo I - 2026/03")));
        // One edit for two openings: the second opening finds the queue empty and returns the
        // refused layout as it got it.
        edicoes = {c.edicao};
        rec.responde(MsgResultado::Sim); // save: the reader refuses it
        rec.responde(MsgResultado::OK);
        rec.responde(MsgResultado::Nao); // back in the designer with the layout as left, then not saved
        janela->BtnAlterar->click();
        ASSERT_EQ(editados.size(), 2);
        // The edit is applied again to the layout of the first opening; the second opening must
        // have received exactly that result, not the stored layout.
        relatorio::LayoutRelatorio esperado = editados[0];
        c.edicao(esperado);
        EXPECT_EQ(relatorio::LayoutParaBytes(editados[1]), relatorio::LayoutParaBytes(esperado));
        ASSERT_EQ(rec.quantidade(), 3);
        // Message 1 is the reader's reason, shown between the two questions about saving.
        EXPECT_EQ(rec.at(1).texto, c.mensagem);
        EXPECT_EQ(layoutDe(QStringLiteral("Anexo I - 2026/03")), local);
        EXPECT_FALSE(conn->inTransaction());
        // Nothing stays pending here, unlike a save refused by the database, which is kept for
        // "Ok".
        EXPECT_FALSE(janela->dados().hasChanges());
    }

    // a stored layout in another form does not open in the designer
    insere(0, "Anexo I - outro formato", "FRMANEXOS", "RELANEXOXX", "N", {}, QByteArray("PPLAYOUT binario"));
    // The row was inserted behind the window's back, so the list has to be loaded again before it
    // can be selected.
    janela->Carrega();
    janela->Seleciona(linhaDe(QStringLiteral("Anexo I - outro formato")));
    editados.clear();
    // Cleared after the selection, so that the count below covers the click on "Alterar" alone.
    rec.limpa();
    janela->BtnAlterar->click();
    EXPECT_TRUE(editados.isEmpty());
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto,
              QStringLiteral("O layout gravado não pode ser aberto: o conteúdo não é um layout deste programa."));
    EXPECT_EQ(layoutDe(QStringLiteral("Anexo I - outro formato")), QByteArray("PPLAYOUT binario"));
}

// "Alterar" through the designer: the element's text and position edited on its controls are
// what the store keeps.
TEST_F(GerenciadorLayout, TheDesignersEditIsStored)
{
    // Uses the real designer without running it modally: the dialog is built, driven through its
    // controls and asked for its layout.
    janela->editaLayout = [](const QString& nome, const relatorio::LayoutRelatorio& layout) {
        TFrmDesenhaLayout d(layout, nome);
        // Selecting the element comes first, as the text and position controls act on the selected
        // one.
        EXPECT_TRUE(d.selecionaElemento(QStringLiteral("ppTitulo")));
        d.EdTexto->setFocus();
        // With the old text selected, typing replaces it instead of adding to it.
        d.EdTexto->selectAll();
        QTest::keyClicks(d.EdTexto, QStringLiteral("Revisto em 2026"));
        d.EdX->setValue(15);
        d.EdY->setValue(1.5);
        return d.layout();
    };
    janela->Seleciona(linhaDe(QStringLiteral("Anexo I - 2026/03")));
    rec.responde(MsgResultado::Sim);
    janela->BtnAlterar->click();
    ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join(u'|').toStdString();
    // Built from scratch with just the text, x and y changed. The byte comparison therefore also
    // catches any other property the designer might alter on the way.
    relatorio::LayoutRelatorio esperado = layoutCom(QStringLiteral("Revisto em 2026"));
    esperado.elemento(QStringLiteral("ppTitulo"))->x = 15;
    esperado.elemento(QStringLiteral("ppTitulo"))->y = 1.5;
    EXPECT_EQ(layoutDe(QStringLiteral("Anexo I - 2026/03")), relatorio::LayoutParaBytes(esperado));
    // The live report must follow the edit too, not just the store.
    EXPECT_EQ(rel->layout().elemento(QStringLiteral("ppTitulo"))->texto, QStringLiteral("Revisto em 2026"));
}

TEST_F(GerenciadorLayout, FileNameProposedWithoutPunctuation)
{
    // In the first case the hyphen goes but the spaces around it stay, giving two in a row, and
    // without the slash 2026/03 becomes 202603. Accented letters are kept, as in "março"; the
    // strings are UTF-8 and are converted as such.
    const struct
    {
        const char* nome;
        const char* arquivo;
    } casos[] = {
        {"Anexo I - 2026/03", "Anexo I  202603.RTM"},
        {"Rel. (novo) [v2] {a}|b: \"x\" *y´", "Rel novo v2 ab x y.RTM"},
        {"Balancete, março", "Balancete março.RTM"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TFRelatorio::NomeArquivoProposto(QString::fromUtf8(c.nome)), QString::fromUtf8(c.arquivo)) << c.nome;
}

TEST_F(GerenciadorLayout, LayoutFilesOutAndIn)
{
    // No row is selected yet, so the request ends with a message and no file is written.
    janela->SalvarArquivoClick();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Selecione um Relatório"));
    EXPECT_EQ(rec.ultima().titulo, QStringLiteral("Validação"));

    QString proposto;
    const QString arquivo = pasta.path() + QStringLiteral("/saida.RTM");
    janela->arquivoParaSalvar = [&](const QString& p) {
        proposto = p;
        return arquivo;
    };
    janela->Seleciona(linhaDe(QStringLiteral("Anexo I - 2026/03")));
    janela->SalvarArquivoClick();
    EXPECT_EQ(proposto, QStringLiteral("Anexo I  202603.RTM"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file holds the stored bytes as they are, with nothing added, which is what lets it be
    // read back below.
    EXPECT_EQ(f.readAll(), local);
    f.close();

    // a file of another program is refused; ours comes in as a new layout, not the default
    const QString alheio = pasta.path() + QStringLiteral("/alheio.RTM");
    {
        // The inner block closes the file, and so flushes it, before the window reads it.
        QFile a(alheio);
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        a.write("TPF0\x0bTppReport");
    }
    rec.limpa();
    janela->arquivoParaAbrir = [&] { return alheio; };
    janela->CarregarArquivoClick();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto,
              QStringLiteral("O arquivo de layout alheio.RTM é inválido: o conteúdo não é um layout deste programa."));
    // The content is checked before the name is asked for, so a refused file never reaches the
    // prompt.
    EXPECT_TRUE(pedidos.isEmpty());

    rec.limpa();
    // The file written above comes back in: the new row must hold the same bytes as the layout it
    // was saved from.
    janela->arquivoParaAbrir = [&] { return arquivo; };
    nomes = {QStringLiteral("Do arquivo")};
    janela->CarregarArquivoClick();
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(layoutDe(QStringLiteral("Do arquivo")), local);
    EXPECT_EQ(valor(QStringLiteral("SELECT PADRAO FROM RB_RELATORIOS WHERE NOME = 'Do arquivo'")).toString(),
              QStringLiteral("N"));
    // The layout read in becomes the selected one, so the report now holds it.
    EXPECT_EQ(rel->layout().elemento(QStringLiteral("ppTitulo"))->texto, QStringLiteral("Da prefeitura"));
}

TEST_F(GerenciadorLayout, HelpFileMissingWarnsAndCancelStopsThePreview)
{
    janela->BtnAjuda->click();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().titulo, QStringLiteral("Arquivo de Ajuda"));
    EXPECT_EQ(rec.ultima().tipo, MsgTipo::Aviso);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("O Arquivo de Ajuda do ZEVA 8.0 (ZEVA8_2007.chm), \rNão foi Encontrado, uma "
                                                 "Atualização do Item \"Arquivo de Ajuda do ZEVA 8.0\"."));
    janela->BtnCancelar->click();
    EXPECT_EQ(janela->Status->currentMessage(), QStringLiteral("Visualização Cancelada"));
}

TEST_F(GerenciadorLayout, ARefusedSaveIsReportedRolledBackAndKeptForOk)
{
    {
        fb::Transaction tr(*att);
        // A check constraint makes the database itself refuse one name. The existing rows satisfy
        // it, so it can be added, and its name is easy to find in the error text.
        tr.execute(QStringLiteral("ALTER TABLE RB_RELATORIOS ADD CONSTRAINT CK_TESTE_NOME CHECK (NOME <> 'Recusado')"));
        tr.commit();
    }
    janela->Seleciona(linhaDe(QStringLiteral("Anexo I - 2026/03")));
    nomes = {QStringLiteral("Recusado")};
    janela->RenomearClick();
    ASSERT_FALSE(rec.vazio());
    EXPECT_EQ(rec.ultima().tipo, MsgTipo::Erro);
    EXPECT_TRUE(rec.textos().join(u'|').contains(QStringLiteral("CK_TESTE_NOME"))) << rec.textos().join(u'|').toStdString();
    EXPECT_FALSE(conn->inTransaction());
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM RB_RELATORIOS WHERE NOME = 'Anexo I - 2026/03'")).toInt(), 1);
    // The list keeps showing the old name although the dataset still holds the new one.
    EXPECT_EQ(janela->Lista->item(linhaDe(QStringLiteral("Anexo I - 2026/03")), 0)->text(),
              QStringLiteral("Anexo I - 2026/03"));
    // the change waits for "Ok", which is refused again while the database keeps refusing it
    EXPECT_TRUE(janela->dados().hasChanges());
    EXPECT_TRUE(janela->BtnOk->isEnabled());
    rec.limpa();
    // "Ok" sends the same pending rename again. The constraint is still there, so it fails once
    // more, and the button must stay enabled for another try.
    janela->BtnOk->click();
    EXPECT_FALSE(rec.vazio());
    EXPECT_TRUE(janela->BtnOk->isEnabled());
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM RB_RELATORIOS WHERE NOME = 'Recusado'")).toInt(), 0);
}

} // namespace teste_urelatorio
