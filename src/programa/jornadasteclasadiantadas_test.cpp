// Keys typed ahead of a lookup that opens by itself: the user types a code no row has, Tab, and
// goes on typing the next field's value and Enter at full speed. Each screen is opened from the
// program's start and its manual-entry list on the demo's partition (1); the program's own
// lookups open. Each key carries the time it was typed, as the window system stamps it, so no
// case waits for the clock: the keys typed ahead were typed within moments of the Tab, the
// user's own once the lookup had been on the screen for longer than his reaction time.
#include "support/acoesjornadateste.h"
#include "support/arquivoteste.h"
#include "support/geracaopelomenuteste.h"
#include "support/linhaspacoteteste.h"
#include "support/inscricaodividateste.h"
#include "support/mensagensteste.h"
#include "support/modalteste.h"
#include "support/qstringprintteste.h"
#include "support/sessaoprogramateste.h"

#include "app/ui/cadastro/frmcadastroprev.h"
#include "app/ui/frmpesquisarbase.h"
#include "components/ui/evtypedahead.h"
#include "entry/acts/ui/frminscdiv.h"
#include "generation/framework/tipocarga.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_jornadasteclasadiantadas {

using namespace orvek::app;
using namespace orvek::entry;

namespace {

// Now, on the clock a window system stamps its keys with on this machine.
quint64 agora()
{
    return static_cast<quint64>(QDeadlineTimer::current().deadline());
}

int codigoDaTecla(QChar c)
{
    if (c.isDigit())
        return Qt::Key_0 + c.digitValue();
    if (c.isLetter())
        return Qt::Key_A + (c.toUpper().unicode() - u'A');
    if (c == u'\r')
        return Qt::Key_Return;
    if (c == u'\t')
        return Qt::Key_Tab;
    if (c == u'\x1b')
        return Qt::Key_Escape;
    return c == u',' ? Qt::Key_Comma : Qt::Key_Space;
}

// Keys typed one every 20 ms from `desde`, as the window system hands them to a window: to the
// field that has its focus. The time of the last.
quint64 digitaEm(QWidget* janela, const QString& teclas, quint64 desde)
{
    QWindow* w = janela->window()->windowHandle();
    EXPECT_TRUE(w);
    quint64 t = desde;
    if (!w)
        return t;
    for (const QChar c : teclas) {
        t += 20;
        QKeyEvent press(QEvent::KeyPress, codigoDaTecla(c), Qt::NoModifier, QString(c));
        press.setTimestamp(t);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, codigoDaTecla(c), Qt::NoModifier, QString(c));
        release.setTimestamp(t + 5);
        if (w->isVisible())
            QApplication::sendEvent(w, &release);
    }
    return t;
}

// A Tab typed in the field at `quando` (the field's screen has the keyboard).
void tab(QLineEdit* campo, quint64 quando)
{
    campo->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    press.setTimestamp(quando);
    QApplication::sendEvent(campo, &press);
}

// What the test sees of the lookup while it is open, once it is on the screen.
struct NaPesquisa
{
    QString titulo;
    QString filtroAposAdiantadas = QStringLiteral("(not open)");
    bool abertaAposEnterAdiantado = false;
    int linhaAposAdiantadas = -1;
    quint64 ultimaAdiantada = 0;
};

// The lookup opened next: once it is on the screen, `adiantadas` (typed from `desde`) and then what
// the user does there; a lookup still open after that is cancelled, as its Cancelar does.
void QuandoAPesquisaAbrir(NaPesquisa& visto, const QString& adiantadas, const quint64& desde,
                          const std::function<void(TFrmPesquisarBase&)>& usuario)
{
    QuandoAbrirModal([&visto, adiantadas, &desde, usuario](QWidget* w) {
        auto* p = qobject_cast<TFrmPesquisarBase*>(w);
        ASSERT_TRUE(p) << (w ? w->metaObject()->className() : "no lookup opened");
        const auto fim = qScopeGuard([p] {
            if (p->isVisible())
                p->reject();
        });
        ASSERT_TRUE(QTest::qWaitForWindowExposed(p));
        visto.titulo = p->tituloLabel()->text();
        visto.ultimaAdiantada = digitaEm(p, adiantadas, desde);
        auto* filtro = p->findChild<QLineEdit*>();
        ASSERT_TRUE(filtro);
        visto.filtroAposAdiantadas = filtro->text();
        visto.abertaAposEnterAdiantado = p->isVisible();
        visto.linhaAposAdiantadas = p->grade()->currentIndex().row();
        if (p->isVisible() && usuario)
            usuario(*p);
    });
}

class JornadaTeclasAdiantadas : public ::testing::Test, protected fbtest::AcoesDeJornada
{
protected:
    JornadaTeclasAdiantadas()
    {
        fbtest::OpcoesInstalacao o;
        o.debugDB = QStringLiteral("1");
        inst = std::make_unique<fbtest::InstalacaoPrograma>(o);
    }
    // The user's own keys, once he has seen the lookup: after it has been on the screen, and after
    // his last key typed ahead, for longer than his reaction time.
    static quint64 depoisDeVista(quint64 ultimaAdiantada)
    {
        return qMax(agora(), ultimaAdiantada) + EvTypedAhead::reactionMs;
    }

    std::unique_ptr<fbtest::InstalacaoPrograma> inst;
    MensagemRecorder rec;
};

} // namespace

// 09.02: a revenue no row has ("1911.01.1.2"), Tab, and the amount "500,00" and Enter typed on.
// The revenue lookup that opened takes none of it: its filter stays empty, its first row (the
// property tax's active debt) is not chosen and the revenue keeps what was typed. What the user
// types once he sees the lookup filters it, his Enter chooses the fines, and the inscription is
// stored with them and with the amount typed afterwards. March's monthly load sends it with the
// court's code of the fines.
TEST_F(JornadaTeclasAdiantadas, ReceitaQueNaoExisteAbreAPesquisaSemAsTeclasDoValor)
{
    using fbtest::InscricaoNaoTributariaDigitada;
    ASSERT_TRUE(InscricaoNaoTributariaDigitada::novas(*inst).isEmpty());
    NaPesquisa visto;
    QString receitaAposAdiantadas = QStringLiteral("(not run)");
    QString filtroDoUsuario;
    QString receitaEscolhida;
    QString valorAposPesquisa = QStringLiteral("(not run)");
    QWidget* focoAposPesquisa = nullptr;
    QLineEdit* receita = nullptr;
    QString pastaRodada;
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        auto t = tela(principal, "TFrmInscDivNTrib");
        ASSERT_TRUE(t);
        auto* insc = qobject_cast<TFrmInscDiv*>(t.get());
        ASSERT_TRUE(insc);
        InscricaoNaoTributariaDigitada::ateAReceita(*insc);
        receita = insc->edit(QStringLiteral("CodRec"));
        ASSERT_TRUE(receita);
        receita->setFocus();
        QTest::keyClicks(receita, QStringLiteral("19110112"));
        quint64 saida = 0;
        QuandoAPesquisaAbrir(visto, QStringLiteral("500,00\r"), saida, [&](TFrmPesquisarBase& p) {
            receitaAposAdiantadas = receita->text();
            // the user picks the filter and types what he looks for
            auto* filtro = p.findChild<QLineEdit*>();
            QTest::mouseClick(filtro, Qt::LeftButton);
            digitaEm(&p, QStringLiteral("MULTAS"), depoisDeVista(visto.ultimaAdiantada));
            filtroDoUsuario = filtro->text();
            digitaEm(&p, QStringLiteral("\r"), depoisDeVista(visto.ultimaAdiantada));
        });
        saida = agora();
        tab(receita, saida);
        receitaEscolhida = receita->text();
        valorAposPesquisa = insc->edit(QStringLiteral("Valor"))->text();
        // where the screen's keys go once it has the keyboard again
        focoAposPesquisa = t->focusWidget();
        digita(insc->edit(QStringLiteral("Valor")), QStringLiteral("500,00"));
        InscricaoNaoTributariaDigitada::depoisDoValor(*insc);
        rec.limpa();
        clica(t->findChild<QPushButton*>(QStringLiteral("BtnGravar")));
        EXPECT_EQ(rec.textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!!!")});
        t.reset();
        pastaRodada = fbtest::GeraPeloMenu(principal, TiposCarga::CargaMensal, QStringLiteral("0001"), 3,
                                           {QStringLiteral("INSCRICAO_DIV_ATIVA_NAO_TRIBUT")}, inst->saida, rec);
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(visto.titulo, QStringLiteral("Pesquisa Código da Receita"));
    EXPECT_EQ(visto.filtroAposAdiantadas, QString());
    EXPECT_TRUE(visto.abertaAposEnterAdiantado) << "the Enter typed ahead chose a revenue";
    EXPECT_EQ(visto.linhaAposAdiantadas, 0);
    EXPECT_EQ(receitaAposAdiantadas, QStringLiteral("1911.01.1.2.00.00.00.00"));
    EXPECT_EQ(filtroDoUsuario, QStringLiteral("MULTAS"));
    EXPECT_EQ(receitaEscolhida, QStringLiteral("1911.01.1.1.00.00.00.00"));
    EXPECT_EQ(valorAposPesquisa, QString()) << "the keys typed ahead reached the amount";
    EXPECT_EQ(focoAposPesquisa, receita);
    EXPECT_EQ(InscricaoNaoTributariaDigitada::novas(*inst),
              QStringList{QStringLiteral("1|2026-03-09|2026|1911.01.1.1.00.00.00.00|50000|MULTA DE TESTE|3501")});
    // registered on 10/03/2026: in March's load, the fines' court code (1911.01.1.1 in the court's
    // dotted form), inscribed in March 2026 for 2026, the amount as typed
    const QStringList enviadas = fbtest::CamposDasLinhas(
        QString::fromUtf8(fbtest::ler(pastaRodada + QStringLiteral("INSCRICAO_DIV_ATIVA_NAO_TRIBUT.XML"))),
        {QStringLiteral("ESPRC_Codigo"), QStringLiteral("IDVATN_AnoInscricao"), QStringLiteral("IDVATN_MesInscricao"),
         QStringLiteral("IDVATN_AnoReferencia"), QStringLiteral("IDVATN_Descricao"), QStringLiteral("IDVATN_Valor")});
    EXPECT_TRUE(enviadas.contains(QStringLiteral("1.9.1.1.01.1.1.00.00.00|2026|03|2026|MULTA DE TESTE|500.00")))
        << enviadas.join(" ; ").toStdString();
}

// 18.15: an investment no row has ("9999"), Tab, and the percentage "3,50" and Enter typed on. The
// investment lookup that opened takes none of it and chooses nothing; the user's Escape closes
// it, the cursor is back in the investment, and Confirmar refuses the code by name: nothing is
// stored, neither the lookup's first investment nor the percentage.
TEST_F(JornadaTeclasAdiantadas, InvestimentoQueNaoExisteAbreAPesquisaSemAsTeclasDoPercentual)
{
    const QStringList antes = inst->linhas(QStringLiteral("SELECT * FROM ZOVEV_INVEST_RENTAB"));
    NaPesquisa visto;
    QString investimentoAposPesquisa;
    QString percentualAposPesquisa = QStringLiteral("(not run)");
    bool focoNoInvestimento = false;
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        auto t = tela(principal, "TFrmRPPSInvestRentab");
        ASSERT_TRUE(t);
        auto* p = qobject_cast<TFrmCadastroPrev*>(t.get());
        ASSERT_TRUE(p);
        clica(p->btnIncluir());
        QLineEdit* investimento = t->findChild<QLineEdit*>(QStringLiteral("DbCodigo"));
        ASSERT_TRUE(investimento);
        QTest::keyClicks(investimento, QStringLiteral("9999"));
        quint64 saida = 0;
        QuandoAPesquisaAbrir(visto, QStringLiteral("3,50\r"), saida, [&visto](TFrmPesquisarBase& l) {
            digitaEm(&l, QStringLiteral("\x1b"), depoisDeVista(visto.ultimaAdiantada));
        });
        saida = agora();
        tab(investimento, saida);
        investimentoAposPesquisa = investimento->text();
        percentualAposPesquisa = t->findChild<QLineEdit*>(QStringLiteral("DbPercRentab"))->text();
        focoNoInvestimento = t->focusWidget() == investimento;
        rec.limpa();
        clica(p->btnConfirma());
        EXPECT_EQ(rec.textos(), QStringList{QStringLiteral("Campo Investimento: código 9999 não cadastrado!")});
        clica(p->btnFechar());
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(visto.titulo, QStringLiteral("Pesquisar Investimentos"));
    EXPECT_EQ(visto.filtroAposAdiantadas, QString());
    EXPECT_TRUE(visto.abertaAposEnterAdiantado) << "the Enter typed ahead chose an investment";
    EXPECT_EQ(investimentoAposPesquisa, QStringLiteral("9999"));
    EXPECT_EQ(percentualAposPesquisa, QString());
    EXPECT_TRUE(focoNoInvestimento);
    EXPECT_EQ(inst->linhas(QStringLiteral("SELECT * FROM ZOVEV_INVEST_RENTAB")), antes);
}

} // namespace teste_jornadasteclasadiantadas
