// The screens keep what the user typed and act on the row he sees, from the program's start to
// the stored row and the court file: a stored council altered, a cancelled lookup left behind,
// a risk's type, a masked box typed after a click, a document model saved unchanged, the
// court-list viewer's delete, a link without a browser, and every screen inside the free area
// of a small screen. The session works in partition 2 of a database whose partition 1 holds the
// demo.
#include "support/acoesjornadateste.h"
#include "support/sessaoprogramateste.h"

#include "support/leitorindependenteteste.h"
#include "support/mensagensteste.h"
#include "support/modalteste.h"

#include "annexes/ui/uanexos.h"
#include "annexes/ui/udiganexo.h"
#include "annexes/ui/ujustificativanaoenvio.h"
#include "app/basedados.h"
#include "app/packet/datapacket.h"
#include "app/packet/packetreader.h"
#include "app/ui/cadastro/frmcadastroprev.h"
#include "app/ui/frmlancmanual.h"
#include "app/ui/frmlancmanualtelas.h"
#include "app/ui/frmpesquisarbase.h"
#include "app/ui/frmprincipal.h"
#include "app/ui/tamanhotela.h"
#include "entry/acts/ui/frmconselho.h"
#include "entry/acts/ui/frmconselhomembro.h"
#include "entry/acts/ui/frminscdiv.h"
#include "entry/acts/ui/frmldorisco.h"
#include "entry/acts/ui/frmproclicitplan.h"
#include "app/ui/frmvisualizaanexo.h"
#include "docflow/ui/anexoui.h"
#include "generation/framework/tipocarga.h"
#include "generation/ui/frmgeraaplic.h"
#include "tools/ui/editoresmodo.h"
#include "tools/ui/frmvisualiza.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace teste_jornadasdigitacao {

using namespace orvek::app;
using namespace orvek::entry;
namespace ui = orvek::app::ui;

namespace {

// Answers every search dialog that opens with its Cancelar, counting them: a lookup that would
// open again and again is counted, never left hanging.
class CancelaPesquisas
{
public:
    CancelaPesquisas()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* d = qobject_cast<TFrmPesquisarBase*>(QApplication::activeModalWidget())) {
                ++m_abertas;
                d->botaoCancelar()->click();
            }
        });
        m_timer.start();
    }
    int abertas() const { return m_abertas; }

private:
    QTimer m_timer;
    int m_abertas = 0;
};

// The lookups the screens ask for, answered by the test; the program's own dialog again at the end.
class RespondePesquisas
{
public:
    explicit RespondePesquisas(std::function<LinhaPesquisa(const PedidoPesquisa&)> f) : m_anterior(PesquisaCadastro())
    {
        PesquisaCadastro() = [this, f](const PedidoPesquisa& p, QWidget*) {
            pedidos << p.titulo;
            return f(p);
        };
    }
    ~RespondePesquisas() { PesquisaCadastro() = m_anterior; }
    QStringList pedidos;

private:
    FuncaoPesquisa m_anterior;
};

class JornadaTelas : public ::testing::Test, protected fbtest::AcoesDeJornada
{
protected:
    static void clicaLinha(QTableView* g, int linha)
    {
        ASSERT_TRUE(g);
        const QModelIndex i = g->model()->index(linha, 0);
        ASSERT_TRUE(i.isValid());
        g->scrollTo(i);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
    }
    // The screen active again once a dialog over it is gone, as the window manager leaves it.
    static void reativa(QWidget& t)
    {
        t.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&t));
    }

    // The generation form from the main menu, run for the files named; the run's folder. With
    // findings the run still writes its files and says so.
    QString gera(TFrmPrincipalOV8& principal, const QString& tipo, int mes, const QStringList& arquivos,
                 bool comAchados = false)
    {
        principal.executaItem(QStringLiteral("Gerar XML"));
        auto* f = qobject_cast<TFrmGeraAplic*>(principal.filhoAtual());
        EXPECT_TRUE(f);
        if (!f)
            return QString();
        f->escolherPasta = [](const QString&) { return QString(); };
        f->ComboTIPO->setCurrentText(tipo);
        if (mes > 0)
            f->CbMes->setCurrentIndex(mes - 1);
        f->Cbent->setCurrentIndex(f->Cbent->findText(QStringLiteral("0001 - "), Qt::MatchStartsWith));
        f->EdtLocal->setText(inst->saida);
        QStringList faltam = arquivos;
        for (int i = 0; i < f->lstOpcoes->count(); ++i) {
            const bool marca = arquivos.contains(f->lstOpcoes->item(i)->text());
            f->lstOpcoes->item(i)->setCheckState(marca ? Qt::Checked : Qt::Unchecked);
            faltam.removeAll(f->lstOpcoes->item(i)->text());
        }
        EXPECT_EQ(faltam, QStringList()) << "files the form does not offer";
        rec.limpa();
        f->BtnConfirmaClick();
        EXPECT_FALSE(rec.vazio());
        if (!rec.vazio()) {
            EXPECT_TRUE(rec.ultima().texto.startsWith(comAchados ? QStringLiteral("Existem Arquivos Gerados com Erro!")
                                                                 : QStringLiteral("Arquivos Gerados com Sucesso!")))
                << rec.textos().join(" | ").toStdString();
        }
        return f->Pasta;
    }

    std::unique_ptr<fbtest::InstalacaoPrograma> inst;
    MensagemRecorder rec;
};

// The values of a field in the rows of a court file, as our reader and the independent one read them.
QStringList valoresNoArquivo(const QString& arquivo, const QString& campo)
{
    QStringList valores;
    const DataPacket p = loadPacketFile(arquivo);
    for (int r = 0; r < p.rowCount(); ++r)
        valores << p.value(r, campo).toString();
    const fbtest::LeituraIndependente l = fbtest::lerComLeitorIndependente(arquivo);
    EXPECT_TRUE(l.ok) << l.erro.toStdString();
    QStringList independentes;
    for (const QString& linha : l.saida.split(QLatin1Char('\n')))
        if (linha.startsWith(QStringLiteral("  ") + campo + QLatin1Char('=')))
            independentes << linha.mid(campo.size() + 3);
    EXPECT_EQ(independentes, valores) << arquivo.toStdString();
    return valores;
}

} // namespace

// 05.01: a council stored with its type written out ("04 - EDUCAÇÃO", the court file takes the
// first two characters) is altered without touching the type: saved, the type kept as stored, and
// the council reaches the court file with its new start date. The lookups beside the type and the
// law work while the council is altered and included.
TEST_F(JornadaTelas, ConselhoGuardadoComOTipoPorExtensoEhAlteradoEChegaAoArquivo)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    inst->executa(QStringLiteral("INSERT INTO ZOVEV_CONSMUNIC (DB, CODIGO, EMPRESA, TIPO_CONSELHO, NATUREZA, DATAINICIO, "
                                 "LEI_NUMERO, ANOLEI, NOME_CONSELHO) VALUES (2, 951, 1, '04 - EDUCAÇÃO', '04-Deliberativo', "
                                 "DATE '2026-03-05', '31', '2026', 'CONSELHO DE EDUCACAO')"));
    QString pastaRodada;
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        RespondePesquisas pesquisas([](const PedidoPesquisa&) { return LinhaPesquisa(); });
        auto t = tela(principal, "TFrmConselho");
        ASSERT_TRUE(t);
        auto& c = static_cast<TFrmConselho&>(*t);
        ASSERT_TRUE(c.dataSet()->locate(QStringLiteral("CODIGO"), fb::Value(951)));
        clica(c.btnAlterar());
        for (const char* botao : {"Loctipo", "LocLEI"})
            clica(t->findChild<QPushButton*>(QLatin1String(botao)));
        EXPECT_EQ(pesquisas.pedidos,
                  (QStringList{QStringLiteral("T.I. TIPO CONSELHO MUNICIPAL"), QStringLiteral("Pesquisar Leis")}));
        digita(c.controle(QStringLiteral("NOME_CONSELHO")), QStringLiteral("CONSELHO MUNICIPAL DE EDUCACAO"));
        digita(c.controle(QStringLiteral("DATAINICIO")), QStringLiteral("10032026"));
        rec.limpa();
        clica(c.btnConfirma());
        EXPECT_EQ(rec.textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!!!")});

        // a new council: the type's lookup works while it is typed
        clica(c.btnIncluir());
        pesquisas.pedidos.clear();
        clica(t->findChild<QPushButton*>(QStringLiteral("Loctipo")));
        EXPECT_EQ(pesquisas.pedidos, QStringList{QStringLiteral("T.I. TIPO CONSELHO MUNICIPAL")});
        clica(c.btnFechar());
        t.reset();
        pastaRodada = gera(principal, TiposCarga::Patrimonio, 3, {QStringLiteral("CONSELHO_MUNICIPAL")});
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(inst->valor(QStringLiteral("SELECT TIPO_CONSELHO || '|' || NOME_CONSELHO || '|' || DATAINICIO FROM "
                                         "ZOVEV_CONSMUNIC WHERE DB = 2 AND CODIGO = 951"))
                  .toStringOrEmpty(),
              QStringLiteral("04 - EDUCAÇÃO|CONSELHO MUNICIPAL DE EDUCACAO|2026-03-10"));
    const QString arquivo = pastaRodada + QStringLiteral("CONSELHO_MUNICIPAL.XML");
    EXPECT_EQ(valoresNoArquivo(arquivo, QStringLiteral("TCMUNIC_Codigo")), QStringList{QStringLiteral("04")});
    EXPECT_EQ(valoresNoArquivo(arquivo, QStringLiteral("CMUNIC_DataInicio")), QStringList{QStringLiteral("10/03/2026")});
}

// 05.02 and 10.02: a code the lookup's list lacks, typed and left with Tab, opens the lookup once;
// after its Cancelar the user leaves the field by a click and by Tab without it opening again,
// Confirmar refuses the code naming the field, and the form's Cancelar leaves the record with
// nothing written.
TEST_F(JornadaTelas, PesquisaCanceladaDeixaOUsuarioSairDoCampo)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    struct Caso
    {
        const char* classe;
        const char* tabela;
        QList<std::pair<const char*, const char*>> antes; // typed before the code
        const char* campo;
        const char* codigo;
        const char* seguinte; // the field clicked after the lookup
        QList<std::pair<const char*, const char*>> depois;
        const char* recusa;
    };
    const Caso casos[] = {
        {"TFrmConselhoMembro",
         "ZOVEV_CONSMEMBRO",
         {{"EMPRESA", "1"}},
         "COD_CONSELHO",
         "99",
         "NUMDOCUMENTO",
         {{"NUMDOCUMENTO", "12/2026"},
          {"NOME", "Ana Reis"},
          {"DATAVIGENCIAINICIO", "01032026"},
          {"DATAVIGENCIA", "31122026"},
          {"REPRESENTATIVIDADE", "Sociedade civil"},
          {"DATADOCUMENTO", "15022026"},
          {"DATACADASTRO", "05032026"}},
         "Campo Código do Conselho: código 99 não cadastrado!!!"},
        {"TFrmCiNormas",
         "ZOVEV_CINORMAS",
         {{"EMPRESA", "1"}, {"DATA_CADASTRO", "10032026"}},
         "SADM",
         "77",
         "ASSUNTO",
         {{"ASSUNTO", "Norma de compras"}},
         "Campo Sistema Administrativo: código 77 não cadastrado!!!"},
    };
    QHash<QString, qint64> antes;
    for (const Caso& c : casos)
        antes.insert(QLatin1String(c.tabela),
                     inst->valor(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(c.tabela)).toInt64());
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.classe);
            auto t = tela(principal, c.classe);
            ASSERT_TRUE(t);
            auto& s = static_cast<TFrmCadastroPrev&>(*t);
            const auto campo = [&s](const char* nome) {
                for (QLineEdit* ed : s.findChildren<QLineEdit*>())
                    if (ed->property("dataField").toString() == QLatin1String(nome))
                        return ed;
                return static_cast<QLineEdit*>(nullptr);
            };
            CancelaPesquisas pesquisas;
            clica(s.btnIncluir());
            for (const auto& [nome, texto] : c.antes)
                digita(campo(nome), QLatin1String(texto));
            QLineEdit* ed = campo(c.campo);
            digita(ed, QLatin1String(c.codigo));
            EXPECT_EQ(pesquisas.abertas(), 1);
            reativa(s);
            EXPECT_EQ(ed->text(), QLatin1String(c.codigo));
            QLineEdit* seguinte = campo(c.seguinte);
            ASSERT_TRUE(seguinte);
            ed->setFocus();
            QTest::mouseClick(seguinte, Qt::LeftButton);
            EXPECT_EQ(QApplication::focusWidget(), seguinte) << "a click into the next field leaves the code";
            ed->setFocus();
            QTest::keyClick(ed, Qt::Key_Tab);
            EXPECT_NE(QApplication::focusWidget(), ed) << "Tab leaves the code";
            EXPECT_EQ(pesquisas.abertas(), 1);
            if (auto* m = qobject_cast<TFrmConselhoMembro*>(t.get())) {
                m->CbServidor()->setCurrentIndex(1);
                Q_EMIT m->CbServidor()->activated(1);
                m->CbServidorExit();
                digita(m->DbCPF(), QStringLiteral("52998224725"));
                for (const auto& [lista, inicio] : {std::pair{"TIPO_MEMBRO", "3"}, std::pair{"TIPODOCUMENTO", "2"}}) {
                    auto* cb = qobject_cast<QComboBox*>(m->controle(QLatin1String(lista)));
                    ASSERT_TRUE(cb);
                    const int i = cb->findText(QLatin1String(inicio), Qt::MatchStartsWith);
                    cb->setCurrentIndex(i);
                    Q_EMIT cb->activated(i);
                }
            }
            for (const auto& [nome, texto] : c.depois)
                digita(campo(nome), QString::fromUtf8(texto));
            EXPECT_EQ(pesquisas.abertas(), 1);
            rec.limpa();
            clica(s.btnConfirma());
            EXPECT_EQ(rec.textos(), QStringList{QString::fromUtf8(c.recusa)});
            EXPECT_EQ(QApplication::focusWidget(), ed);
            EXPECT_EQ(ed->text(), QLatin1String(c.codigo));
            // the form's Cancelar leaves the record
            rec.limpa();
            clica(s.btnFechar());
            EXPECT_EQ(s.dataSet()->state(), DsState::Browse);
            EXPECT_TRUE(s.btnIncluir()->isEnabled());
            EXPECT_EQ(pesquisas.abertas(), 1);
            EXPECT_TRUE(rec.vazio()) << rec.textos().join(" | ").toStdString();
        }
    });
    EXPECT_EQ(codigo, 0);
    for (const Caso& c : casos)
        EXPECT_EQ(inst->valor(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(c.tabela)).toInt64(),
                  antes.value(QLatin1String(c.tabela)))
            << c.tabela;
}

// 13.00: two risks, the type of one chosen with the keyboard and of the other with the mouse,
// saved, shown again with their types when the screen is opened again, and sent with them in the
// planning load's risks file.
TEST_F(JornadaTelas, RiscoDaLdoGuardaSeuTipoEChegaAoArquivo)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    QString pastaRodada;
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        struct Risco
        {
            const char* tipo; // the item, as the court's table names it
            bool teclado;
            const char* passivo;
        };
        for (const Risco& r : {Risco{"Demandas judiciais", true, "Acoes trabalhistas"},
                               Risco{"Frustração de arrecadação", false, "Queda do ICMS"}}) {
            auto t = tela(principal, "TFrmLdoRisco");
            ASSERT_TRUE(t);
            auto& s = static_cast<TFrmLdoRisco&>(*t);
            clica(s.btnIncluir());
            QComboBox* cb = s.cbTipo();
            const int alvo = cb->findText(QString::fromUtf8(r.tipo));
            ASSERT_GE(alvo, 0) << r.tipo;
            if (r.teclado) {
                cb->setFocus();
                while (cb->currentIndex() < alvo)
                    QTest::keyClick(cb, Qt::Key_Down);
            } else {
                // the item picked from the open list
                cb->showPopup();
                auto* lista = cb->view();
                const QModelIndex i = lista->model()->index(alvo, 0);
                lista->scrollTo(i);
                QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(i).center());
            }
            ASSERT_EQ(cb->currentIndex(), alvo);
            for (const auto& [nome, texto] : {std::pair{"DbPassivo", r.passivo}, std::pair{"DbValor", "150000,00"},
                                              std::pair{"DbProvidencia", "Reserva de contingencia"}})
                digita(t->findChild<QLineEdit*>(QLatin1String(nome)), QLatin1String(texto));
            rec.limpa();
            clica(s.btnConfirma());
            EXPECT_EQ(rec.textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!!!")});
        }
        {
            // opened again, each row shows its type
            auto t = tela(principal, "TFrmLdoRisco");
            ASSERT_TRUE(t);
            auto& s = static_cast<TFrmLdoRisco&>(*t);
            QStringList mostrados;
            for (int r = 0; r < s.grade()->model()->rowCount(); ++r) {
                clicaLinha(s.grade(), r);
                mostrados << s.dataSet()->value(QStringLiteral("PASSIVO")).toStringOrEmpty() + QLatin1Char('|')
                                 + s.cbTipo()->currentText();
            }
            EXPECT_EQ(mostrados, (QStringList{QStringLiteral("Acoes trabalhistas|Demandas judiciais"),
                                              QStringLiteral("Queda do ICMS|Frustração de arrecadação")}));
        }
        // the court wants a risk of every type: the types not typed are findings of the run
        pastaRodada = gera(principal, TiposCarga::PecasPlanejamento, 0, {QStringLiteral("LDO_ARF_PASSIVO_RISCOS")}, true);
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(inst->valor(QStringLiteral("SELECT LIST(TIPO || ':' || PASSIVO, ';') FROM (SELECT TIPO, PASSIVO FROM "
                                         "ZOVEV_LDORISCO WHERE DB = 2 ORDER BY TIPO)"))
                  .toStringOrEmpty(),
              QStringLiteral("3:Acoes trabalhistas;7:Queda do ICMS"));
    const QString arquivo = pastaRodada + QStringLiteral("LDO_ARF_PASSIVO_RISCOS.XML");
    EXPECT_EQ(valoresNoArquivo(arquivo, QStringLiteral("TPC_Codigo")),
              (QStringList{QStringLiteral("3"), QStringLiteral("7")}));
    EXPECT_EQ(valoresNoArquivo(arquivo, QStringLiteral("LARFPR_DescricaoPassivo")),
              (QStringList{QStringLiteral("Acoes trabalhistas"), QStringLiteral("Queda do ICMS")}));
}

// 03.00: the month and year of a non-official bank account typed right after Incluir (the screen
// puts the focus in the box) and after a click at the right end of the empty box: the digits land
// from the box's first position and the row is stored with them.
TEST_F(JornadaTelas, MesAnoDigitadoDepoisDeUmCliqueEhGuardado)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        struct Caso
        {
            bool clique;
            const char* digitos;
            const char* banco;
        };
        for (const Caso& c : {Caso{false, "032026", "104"}, Caso{true, "992026", "237"}}) {
            SCOPED_TRACE(c.digitos);
            auto t = tela(principal, "TFrmBcoNOficial");
            ASSERT_TRUE(t);
            auto& s = static_cast<TFrmCadastroPrev&>(*t);
            clica(s.btnIncluir());
            QCoreApplication::processEvents();
            auto* mesAno = t->findChild<QLineEdit*>(QStringLiteral("DBEdit1"));
            ASSERT_TRUE(mesAno);
            if (c.clique)
                QTest::mouseClick(mesAno, Qt::LeftButton, {}, QPoint(mesAno->width() - 4, mesAno->height() / 2));
            ASSERT_EQ(QApplication::focusWidget(), mesAno);
            QTest::keyClicks(mesAno, QLatin1String(c.digitos));
            QTest::keyClick(mesAno, Qt::Key_Tab);
            digita(t->findChild<QLineEdit*>(QStringLiteral("DBEdit2")), QLatin1String(c.banco));
            digita(t->findChild<QLineEdit*>(QStringLiteral("DBEdit3")), QStringLiteral("31"));
            digita(t->findChild<QLineEdit*>(QStringLiteral("DBEdit5")), QStringLiteral("2026"));
            digita(t->findChild<QLineEdit*>(QStringLiteral("DBEdit4")), QStringLiteral("1"));
            rec.limpa();
            clica(s.btnConfirma());
            EXPECT_EQ(rec.textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!!!")});
        }
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(inst->valor(QStringLiteral("SELECT LIST(CODIGO_BANCO || ':' || MESANO, ';') FROM (SELECT CODIGO_BANCO, MESANO "
                                         "FROM ZOVEV_BCONOF WHERE DB = 2 AND CODIGO_BANCO IN ('104', '237') "
                                         "ORDER BY CODIGO_BANCO)"))
                  .toStringOrEmpty(),
              QStringLiteral("104:03/2026;237:99/2026"));
}

// 15.01: a bid model whose court code (7) the court's list (00, 01, 02, 20) lacks shows its code,
// and Alterar then Confirmar with nothing changed keeps it; one of the list is shown as its item.
TEST_F(JornadaTelas, ModeloConfirmadoSemMudancaGuardaSeuCodigo)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    for (const char* modelo :
         {"(2, 9501, '1', '7', 'EDITAL DE NOBRES', 'LICITACAO')", "(2, 9502, '5', '20', 'ATA DE NOBRES', 'LICITACAO')"})
        inst->executa(QStringLiteral("INSERT INTO MODELO_RTF (DB, CODIGO, SITUACAOTCE, CODIGO_TCE, TITULO, CONTROLE) VALUES ")
                      + QLatin1String(modelo));
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        auto t = tela(principal, "TFrmParamDocumento");
        ASSERT_TRUE(t);
        auto& d = static_cast<orvek::tools::TFrmParamDocumento&>(*t);
        const auto linhaDo = [&d](int modelo) {
            for (int r = 0; r < d.DBGrid1->model()->rowCount(); ++r)
                if (d.DBGrid1->model()->index(r, 0).data().toInt() == modelo)
                    return r;
            return -1;
        };
        const struct
        {
            int modelo;
            const char* mostrado;
        } casos[] = {{9501, "07"}, {9502, "20 - Documento de demonstracao C"}, {9501, "07"}};
        for (const auto& c : casos) {
            SCOPED_TRACE(c.modelo);
            const int r = linhaDo(c.modelo);
            ASSERT_GE(r, 0);
            clicaLinha(d.DBGrid1, r);
            EXPECT_EQ(d.ComboTipoDoc->currentText(), QLatin1String(c.mostrado));
        }
        clica(d.BtnAltera);
        rec.limpa();
        clica(d.BtnConfirma);
        EXPECT_EQ(rec.textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!!!")});
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(inst->valor(QStringLiteral("SELECT LIST(CODIGO || ':' || COALESCE(CODIGO_TCE, 'NULL'), ';') FROM (SELECT "
                                         "CODIGO, CODIGO_TCE FROM MODELO_RTF WHERE DB = 2 AND CODIGO > 9500 ORDER BY CODIGO)"))
                  .toStringOrEmpty(),
              QStringLiteral("9501:7;9502:20"));
}

// "Arquivos Padrão APLIC": in TIPO_ORGAO.XML of the court folder the third row is selected with
// the mouse and deleted, then the first; the file saved and read back holds the second row alone.
TEST_F(JornadaTelas, VisualizadorExcluiALinhaSelecionada)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        bool aberto = false;
        QuandoAbrirModal([&](QWidget* w) {
            auto* f = qobject_cast<orvek::tools::TFrmVisualiza*>(w);
            aberto = f != nullptr;
            if (!f) {
                if (w)
                    w->close();
                return;
            }
            const auto itens = f->Lista->findItems(QStringLiteral("TIPO_ORGAO.XML"), Qt::MatchExactly);
            if (itens.isEmpty()) {
                ADD_FAILURE() << "TIPO_ORGAO.XML not listed";
                f->close();
                return;
            }
            f->Lista->setCurrentItem(itens.first());
            for (int linha : {2, 0}) {
                clicaLinha(f->DBGrid1, linha);
                clica(f->BtnExcluir);
            }
            rec.limpa();
            clica(f->BtnConfirma);
            EXPECT_EQ(rec.textos(), QStringList{QStringLiteral("Arquivo Salvo com Sucesso!")});
            f->close();
        });
        principal.executaItem(QStringLiteral("Arquivos Padrão APLIC"));
        EXPECT_TRUE(aberto);
    });
    EXPECT_EQ(codigo, 0);
    const QString arquivo = inst->aplic + QStringLiteral("TIPO_ORGAO.XML");
    EXPECT_EQ(valoresNoArquivo(arquivo, QStringLiteral("TORG_CODIGO")), QStringList{QStringLiteral("2")});
    EXPECT_EQ(valoresNoArquivo(arquivo, QStringLiteral("TORG_DESCRICAO")),
              QStringList{QStringLiteral("Tipo de orgao de demonstracao 2")});
}

// "Site Aplic PUG" on a machine where no browser starts: the menu says so, naming the address.
TEST_F(JornadaTelas, SiteSemNavegadorAvisaEmPortugues)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    QStringList pedidos;
    const auto anterior = AbridorDeEnderecos();
    AbridorDeEnderecos() = [&pedidos](const QString& url) {
        pedidos << url;
        return false;
    };
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        rec.limpa();
        principal.executaItem(QStringLiteral("Site Aplic PUG"));
    });
    AbridorDeEnderecos() = anterior;
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(pedidos, QStringList{QStringLiteral("https://www.tce.mt.gov.br/aplic")});
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Não foi possível abrir o endereço\rhttps://www.tce.mt.gov.br/aplic\rno "
                                                 "navegador de internet. Verifique se há um navegador instalado e definido "
                                                 "como padrão neste computador."));
}

// Every screen of the manual-entry list, opened by the list, fits the free area of a screen of
// 1280x720 with its task bar (and of a smaller one): the window inside the area, every button
// inside the window or inside its scroll area, reached by scrolling, and a scrolled form as wide
// as its window's view where the area has room.
TEST_F(JornadaTelas, CadaTelaCabeNaAreaLivreDaTela)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    const auto anterior = AreaLivreDaTela();
    struct Devolve
    {
        std::function<QRect(const QWidget*)> f;
        ~Devolve() { AreaLivreDaTela() = f; }
    } devolve{anterior};
    inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        const QStringList telas = ui::TelasManuaisRegistradas();
        ASSERT_GT(telas.size(), 50);
        for (const QRect& area : {QRect(0, 0, 1280, 680), QRect(0, 0, 1024, 560)}) {
            AreaLivreDaTela() = [area](const QWidget*) { return area; };
            for (const QString& classe : telas) {
                SCOPED_TRACE(QStringLiteral("%1 at %2x%3").arg(classe).arg(area.width()).arg(area.height()).toStdString());
                QPointer<QWidget> t = ui::FabricaTelaManual(classe)(&principal);
                ASSERT_TRUE(t);
                QRect janela;
                QStringList fora;
                QStringList estreitas;
                QTimer espera;
                espera.setInterval(10);
                int voltas = 0;
                QObject::connect(&espera, &QTimer::timeout, t, [&] {
                    if (!t->isVisible() || QApplication::activeModalWidget() != t.data()) {
                        if (++voltas < 300)
                            return;
                        espera.stop();
                        if (QWidget* m = QApplication::activeModalWidget(); m && m != t.data())
                            m->close();
                        t->close();
                        return;
                    }
                    espera.stop();
                    QCoreApplication::processEvents();
                    janela = t->geometry();
                    // a scrolled form shows its whole width, unless the window is as wide as the area
                    for (QScrollArea* a : t->findChildren<QScrollArea*>())
                        if (a->isVisible() && a->widget() && a->window() == t.data()
                            && a->widget()->width() > a->viewport()->width() && t->width() < area.width() - 16)
                            estreitas << QStringLiteral("%1 (%2 > %3)")
                                             .arg(a->objectName())
                                             .arg(a->widget()->width())
                                             .arg(a->viewport()->width());
                    for (QPushButton* b : t->findChildren<QPushButton*>()) {
                        if (!b->isVisible() || b->window() != t.data())
                            continue;
                        QWidget* alvo = b;
                        // a control inside a scroll area is reached by scrolling it into view
                        for (QWidget* p = b->parentWidget(); p && p != t.data(); p = p->parentWidget())
                            if (auto* a = qobject_cast<QScrollArea*>(p); a && a->widget() && a->widget()->isAncestorOf(b))
                                alvo = a;
                        if (!t->rect().contains(QRect(alvo->mapTo(t.data(), QPoint(0, 0)), alvo->size())))
                            fora << b->objectName();
                    }
                    t->close();
                });
                espera.start();
                ui::TFrmListaManual::ExibeModalPadrao(t);
                espera.stop();
                EXPECT_TRUE(area.contains(janela))
                    << janela.x() << "," << janela.y() << " " << janela.width() << "x" << janela.height();
                EXPECT_TRUE(fora.isEmpty()) << fora.join(u',').toStdString();
                EXPECT_TRUE(estreitas.isEmpty()) << estreitas.join(u',').toStdString();
                delete t.data();
            }
        }
    });
}

// The annex XXIII entry: on Incluir the Entidade lookup works and its choice is the stored entity.
TEST_F(JornadaTelas, AnexoXXIIIPesquisaAEntidadeNaInclusao)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    const qint64 antes = inst->valor(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_ANX_XXIII WHERE ENTIDADE = 3")).toInt64();
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        RespondePesquisas pesquisas([](const PedidoPesquisa&) {
            return LinhaPesquisa(QHash<QString, fb::Value>{{QStringLiteral("EMPRESA"), fb::Value(3)}});
        });
        principal.executaItem(QStringLiteral("Anexos"));
        auto* anexos = qobject_cast<TFrmAnexos*>(principal.filhoAtual());
        ASSERT_TRUE(anexos);
        int item = -1;
        for (int i = 0; i < anexos->CheckAnexos->count() && item < 0; ++i)
            if (anexos->CheckAnexos->item(i)->text().startsWith(QLatin1String("Anexo XXIII -")))
                item = i;
        ASSERT_GE(item, 0);
        anexos->SelecionaItem(item);
        bool aberta = false;
        QuandoAbrirModal([&](QWidget* w) {
            auto* t = qobject_cast<TFrmDigAnexo*>(w);
            aberta = t != nullptr;
            if (!t) {
                if (w)
                    w->close();
                return;
            }
            clica(t->btnIncluir());
            digita(t->edit(QStringLiteral("MES")), QStringLiteral("03"));
            clica(t->LocEmpresa);
            EXPECT_EQ(pesquisas.pedidos, QStringList{QStringLiteral("Pesquisar Entidades")});
            EXPECT_EQ(t->edit(QStringLiteral("ENTIDADE"))->text(), QStringLiteral("3"));
            for (const auto& [campo, texto] :
                 {std::pair{"PROCESSO", "1000123-45.2026"}, std::pair{"EXCECUTADO", "MERCEARIA BOA VISTA DE NOBRES LTDA"},
                  std::pair{"VALOR", "7250,80"}, std::pair{"SITUACAO", "JUDICIAL"}})
                digita(t->edit(QLatin1String(campo)), QLatin1String(texto));
            rec.limpa();
            clica(t->btnConfirma());
            EXPECT_TRUE(rec.vazio()) << rec.textos().join(" | ").toStdString();
            w->close();
        });
        clica(anexos->btnDigita);
        EXPECT_TRUE(aberta);
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(inst->valor(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_ANX_XXIII WHERE ENTIDADE = 3 AND DB = 2 AND "
                                         "EXCECUTADO = 'MERCEARIA BOA VISTA DE NOBRES LTDA'"))
                  .toInt64(),
              1);
    EXPECT_EQ(inst->valor(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_ANX_XXIII WHERE ENTIDADE = 3")).toInt64(), antes + 1);
}

// 14.05: a plan document stored with the court type 0 ("00 - Nenhum (Deixar vazio)") shows it,
// and Alterar, Down to the next field and Confirmar with nothing changed leave its type as it was.
TEST_F(JornadaTelas, DocumentoDoPlanoConfirmadoSemMudancaGuardaSeuTipo)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    inst->executa(QStringLiteral(
        "INSERT INTO ZOVEV_PROC_LICIT_PLAN_SITUACAO (DB, EMPRESA, NUMERO, ANO, MODALIDADE, DTPUBLIC, SITUACAO, DTPUBLICSIT, "
        "SITUACAOFASE, CONTRATOVIAVEL) VALUES (2, 1, 951, 2026, 13, DATE '2026-03-02', 1, DATE '2026-03-06', 15, 'S')"));
    inst->executa(QStringLiteral("INSERT INTO ZOVEV_PROC_LICIT_PLAN_DOCUMENTO (DB, EMPRESA, NUMERO, ANO, MODALIDADE, DTPUBLIC, "
                                 "SITUACAO, DTPUBLICSIT, SITUACAOFASE, TIPODOCUMENTO, NRODOCUMENTO, VEICCOUMUNIC, NOMEARQ, "
                                 "TPARQDIGITAL, ARQDIGITAL) VALUES (2, 1, 951, 2026, 13, DATE '2026-03-02', 1, DATE "
                                 "'2026-03-06', 15, 0, '7/2026', 'DIARIO DE NOBRES', 'PLICPDOC_202603_00951.PDF', 'PDF', "
                                 "x'255044462D312E340A2525454F460A')"));
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        auto t = tela(principal, "TfrmProcLicitPlanDocumento");
        ASSERT_TRUE(t);
        auto& d = static_cast<TfrmProcLicitPlanDocumento&>(*t);
        ASSERT_TRUE(d.dataSet()->locate(QStringLiteral("NRODOCUMENTO"), fb::Value(QStringLiteral("7/2026"))));
        clicaLinha(d.grade(), d.dataSet()->recNo());
        EXPECT_EQ(d.TipoDocumento()->currentText(), QStringLiteral("00 - Nenhum (Deixar vazio)"));
        clica(d.btnAlterar());
        EXPECT_EQ(d.TipoDocumento()->currentText(), QStringLiteral("00 - Nenhum (Deixar vazio)"));
        // Down, as Enter, goes from the type to the next field and leaves the type as it was
        ASSERT_EQ(QApplication::focusWidget(), d.TipoDocumento());
        QTest::keyClick(d.TipoDocumento(), Qt::Key_Down);
        EXPECT_NE(QApplication::focusWidget(), d.TipoDocumento());
        EXPECT_EQ(d.TipoDocumento()->currentText(), QStringLiteral("00 - Nenhum (Deixar vazio)"));
        rec.limpa();
        clica(d.btnConfirma());
        EXPECT_EQ(rec.textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!!!")});
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(inst->valor(QStringLiteral("SELECT TIPODOCUMENTO FROM ZOVEV_PROC_LICIT_PLAN_DOCUMENTO WHERE DB = 2 AND "
                                         "NUMERO = 951"))
                  .toInt64(),
              0);
}

// 15.03: the document's PDF chosen while it is included is viewed with "Ver" before it is saved.
TEST_F(JornadaTelas, DocumentoDiversoVeOPdfEscolhido)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    QTemporaryDir pasta;
    const QString escolhido = pasta.filePath(QStringLiteral("relatorio.pdf"));
    const QByteArray bytes("%PDF-1.4\n% Relatorio de gestao fiscal de Nobres\n%%EOF\n");
    {
        QFile f(escolhido);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    const auto escolhaAnterior = anexoEscolheArquivo;
    anexoEscolheArquivo = [escolhido](QWidget*) { return escolhido; };
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        auto t = tela(principal, "TFrmDocumentosDiversos");
        ASSERT_TRUE(t);
        auto& doc = static_cast<TFrmCadastroPrev&>(*t);
        clica(doc.btnIncluir());
        clica(t->findChild<QPushButton*>(QStringLiteral("sbArqDigital")));
        QByteArray mostrado;
        QuandoAbrirModal([&](QWidget* w) {
            if (auto* v = qobject_cast<TfrmVisualizarAnexo*>(w)) {
                QFile f(v->URL);
                if (f.open(QIODevice::ReadOnly))
                    mostrado = f.readAll();
            }
            if (w)
                w->close();
        });
        clica(t->findChild<QPushButton*>(QStringLiteral("SpeedButton1")));
        EXPECT_EQ(mostrado, bytes);
        clica(doc.btnFechar());
    });
    anexoEscolheArquivo = escolhaAnterior;
    EXPECT_EQ(codigo, 0);
}

// Masked boxes of other screens: 18.01's "Numero Invest." ("_____/____") takes the digits typed
// after a click at the right end of the empty box; 11.01's "Telefone" ("(__)_____-____") refuses a
// number of ten digits by its name, stores nothing, and takes one of eleven.
TEST_F(JornadaTelas, CaixasComMascaraTomamOsDigitosOuRecusamPeloNome)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    const auto clicaNoFim = [](QLineEdit* ed) {
        ASSERT_TRUE(ed);
        QTest::mouseClick(ed, Qt::LeftButton, {}, QPoint(ed->width() - 4, ed->height() / 2));
    };
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        {
            auto t = tela(principal, "TFrmRppsInvestimento");
            ASSERT_TRUE(t);
            auto& s = static_cast<TFrmCadastroPrev&>(*t);
            clica(s.btnIncluir());
            auto* numero = t->findChild<QLineEdit*>(QStringLiteral("dbNUM_INVEST"));
            clicaNoFim(numero);
            QTest::keyClicks(numero, QStringLiteral("000122026"));
            QTest::keyClick(numero, Qt::Key_Tab);
            EXPECT_EQ(s.dataSet()->value(QStringLiteral("NUM_INVEST")).toStringOrEmpty(), QStringLiteral("00012/2026"));
            clica(s.btnFechar());
        }
        auto t = tela(principal, "TFrmCadResp");
        ASSERT_TRUE(t);
        auto& s = static_cast<TFrmCadastroPrev&>(*t);
        const auto ed
            = [&t](const char* campo) { return t->findChild<QLineEdit*>(QStringLiteral("db") + QLatin1String(campo)); };
        clica(s.btnIncluir());
        digita(ed("PESS_MATRICULA"), QStringLiteral("7001"));
        digita(ed("NOME"), QStringLiteral("Carla Nunes"));
        digita(ed("CPF"), QStringLiteral("52998224725"));
        auto* tipo = t->findChild<QComboBox*>(QStringLiteral("dbTIPO"));
        ASSERT_TRUE(tipo);
        tipo->setCurrentIndex(0);
        Q_EMIT tipo->activated(0);
        struct Caso
        {
            const char* digitos;
            QStringList mensagens;
        };
        for (const Caso& c : {Caso{"6533334444", {QStringLiteral("Campo Telefone incompleto!!!")}},
                              Caso{"65999998888", {QStringLiteral("Registro Gravado com Sucesso!!!")}}}) {
            SCOPED_TRACE(c.digitos);
            QLineEdit* fone = ed("FONE");
            fone->setFocus();
            fone->selectAll();
            QTest::keyClick(fone, Qt::Key_Delete);
            clicaNoFim(fone);
            QTest::keyClicks(fone, QLatin1String(c.digitos));
            QTest::keyClick(fone, Qt::Key_Tab);
            rec.limpa();
            clica(s.btnConfirma());
            EXPECT_EQ(rec.textos(), c.mensagens);
            EXPECT_EQ(s.dataSet()->state() == DsState::Browse, c.mensagens.first().startsWith(QLatin1String("Registro")));
        }
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(inst->valor(QStringLiteral("SELECT FONE FROM ZOVEV_RESP WHERE PESS_MATRICULA = '7001'")).toStringOrEmpty(),
              QStringLiteral("(65)99999-8888"));
}

// 09.01: a revenue code typed in part ("1112500", IPTU's levels) stands for the code with zeros in
// the levels not typed: the field takes it, and the partition's revenue table holds it, so no
// lookup opens.
TEST_F(JornadaTelas, ReceitaDigitadaEmParteEhCompletadaComZeros)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    inst->executa(QStringLiteral("INSERT INTO RECTAB (DB, CODRE, CODRE_ORIGEM, DESCRICAO) VALUES (2, "
                                 "'1112.50.0.0.00.00.00.00', '1112.50.0.0.00.00.00.00', 'IPTU')"));
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        CancelaPesquisas pesquisas;
        auto t = tela(principal, "TFrmInscDivTrib");
        ASSERT_TRUE(t);
        clica(t->findChild<QPushButton*>(QStringLiteral("BtnIncluir")));
        auto* receita = t->findChild<QLineEdit*>(QStringLiteral("CodRec"));
        ASSERT_TRUE(receita);
        receita->setFocus();
        receita->selectAll();
        QTest::keyClicks(receita, QStringLiteral("1112500"));
        QTest::keyClick(receita, Qt::Key_Tab);
        EXPECT_EQ(receita->text(), QStringLiteral("1112.50.0.0.00.00.00.00"));
        auto* insc = qobject_cast<TFrmInscDiv*>(t.get());
        ASSERT_TRUE(insc);
        EXPECT_EQ(insc->inscricoes().value(QStringLiteral("CODRE")).toStringOrEmpty(),
                  QStringLiteral("1112.50.0.0.00.00.00.00"));
        EXPECT_EQ(pesquisas.abertas(), 0);
    });
    EXPECT_EQ(codigo, 0);
}

// The generation form of an immediate send: once the send date is chosen, the panel of the bid
// documents' situations shows below the inputs and the list of files stays in view beside it.
TEST_F(JornadaTelas, PainelDasSituacoesNaoCobreAListaDeArquivos)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        principal.executaItem(QStringLiteral("Gerar XML"));
        auto* f = qobject_cast<TFrmGeraAplic*>(principal.filhoAtual());
        ASSERT_TRUE(f);
        f->ComboTIPO->setCurrentText(TiposCarga::EnvioImediato);
        f->escolherLicitacao = [] { return QStringLiteral("16/03/2026"); };
        f->BtnLicitacaoClick();
        QCoreApplication::processEvents();
        QWidget* painel = f->pnSituacao_Licitacao;
        ASSERT_TRUE(painel->isVisible());
        ASSERT_TRUE(f->LstArqs->isVisible());
        const QRect areaPainel(painel->mapTo(f, QPoint(0, 0)), painel->size());
        const QRect areaLista(f->LstArqs->mapTo(f, QPoint(0, 0)), f->LstArqs->size());
        EXPECT_FALSE(areaPainel.intersects(areaLista));
        EXPECT_TRUE(f->rect().contains(areaPainel));
    });
    EXPECT_EQ(codigo, 0);
}

// 15.04: of two justifications, the one reached with the Down arrow from a clicked row is the
// one Excluir deletes.
TEST_F(JornadaTelas, JustificativaExcluidaEhALinhaAlcancadaPelaSeta)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    for (const char* mes : {"4", "5"})
        inst->executa(QStringLiteral("INSERT INTO ZOVEV_NAOENVIO (DB, EMPRESA, ANO, MES) VALUES (2, 1, 2026, %1)")
                          .arg(QLatin1String(mes)));
    QString restante;
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        auto j = tela(principal, "TFrmJustificativaNaoEnvio");
        ASSERT_TRUE(j);
        auto& t = static_cast<TFrmJustificativaNaoEnvio&>(*j);
        QAbstractItemModel* m = t.DbGrid->model();
        ASSERT_EQ(m->rowCount(), 2);
        int colunaMes = -1;
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString().startsWith(QLatin1String("M")))
                colunaMes = c;
        ASSERT_GE(colunaMes, 0);
        clicaLinha(t.DbGrid, 0);
        restante = m->index(0, colunaMes).data().toString();
        QTest::keyClick(t.DbGrid, Qt::Key_Down);
        rec.limpa();
        rec.responde(MsgResultado::Sim);
        clica(t.BtnExcluir);
        EXPECT_EQ(rec.textos().value(1), QStringLiteral("Registro Excluído com Sucesso!!!"))
            << rec.textos().join(" | ").toStdString();
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(inst->valor(QStringLiteral("SELECT LIST(MES) FROM ZOVEV_NAOENVIO WHERE DB = 2")).toStringOrEmpty(), restante);
}

// 13.00: an amount typed with a letter is refused by the frame naming its field, with nothing
// stored; the same risk with the amount typed right is saved and reaches the planning load's risks
// file with that amount, as our reader and the independent one read it.
TEST_F(JornadaTelas, ValorRecusadoPeloTipoNaoEhGuardadoEOCorrigidoChegaAoArquivo)
{
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    QString pastaRodada;
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        auto t = tela(principal, "TFrmLdoRisco");
        ASSERT_TRUE(t);
        auto& s = static_cast<TFrmLdoRisco&>(*t);
        clica(s.btnIncluir());
        QComboBox* cb = s.cbTipo();
        const int alvo = cb->findText(QStringLiteral("Demandas judiciais"));
        ASSERT_GE(alvo, 0);
        cb->setFocus();
        while (cb->currentIndex() < alvo)
            QTest::keyClick(cb, Qt::Key_Down);
        digita(t->findChild<QLineEdit*>(QStringLiteral("DbPassivo")), QStringLiteral("Acoes trabalhistas"));
        digita(t->findChild<QLineEdit*>(QStringLiteral("DbProvidencia")), QStringLiteral("Reserva de contingencia"));
        QLineEdit* valor = t->findChild<QLineEdit*>(QStringLiteral("DbValor"));
        ASSERT_TRUE(valor);
        digita(valor, QStringLiteral("15a000,00"));
        rec.limpa();
        clica(s.btnConfirma());
        ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join(" | ").toStdString();
        EXPECT_TRUE(rec.ultima().texto.endsWith(QStringLiteral("Valor: 15a000,00 não é um número válido!!!")))
            << rec.ultima().texto.toStdString();
        EXPECT_EQ(inst->valor(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_LDORISCO WHERE DB = 2")).toStringOrEmpty(),
                  QStringLiteral("0"));
        digita(valor, QStringLiteral("150000,00"));
        rec.limpa();
        clica(s.btnConfirma());
        EXPECT_EQ(rec.textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!!!")});
        pastaRodada = gera(principal, TiposCarga::PecasPlanejamento, 0, {QStringLiteral("LDO_ARF_PASSIVO_RISCOS")}, true);
    });
    EXPECT_EQ(codigo, 0);
    const QString arquivo = pastaRodada + QStringLiteral("LDO_ARF_PASSIVO_RISCOS.XML");
    EXPECT_EQ(valoresNoArquivo(arquivo, QStringLiteral("LARFPR_DescricaoPassivo")),
              QStringList{QStringLiteral("Acoes trabalhistas")});
    EXPECT_EQ(valoresNoArquivo(arquivo, QStringLiteral("LARFPR_Valor")), QStringList{QStringLiteral("150000.00")});
}

} // namespace teste_jornadasdigitacao
