#include "components/ui/evtypedahead.h"
#include "support/modalteste.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_evtypedahead {

namespace {

// Now, on the clock a window system stamps its keys with on this machine.
quint64 agora()
{
    return static_cast<quint64>(QDeadlineTimer::current().deadline());
}

// A key typed at `quando`, as the window system hands it to the window that has the keyboard
// (which passes it on to its focused field).
void tecla(QWidget* janela, int k, const QString& texto, quint64 quando, Qt::KeyboardModifiers m = {})
{
    QWindow* w = janela->window()->windowHandle();
    ASSERT_TRUE(w);
    QKeyEvent press(QEvent::KeyPress, k, m, texto);
    press.setTimestamp(quando);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k, m, texto);
    release.setTimestamp(quando + 1);
    QApplication::sendEvent(w, &release);
}

// Text and then Enter, a key every `intervalo` ms from `desde`: the time of the Enter.
quint64 digitaComEnter(QWidget* janela, const QString& texto, quint64 desde, int intervalo = 20)
{
    quint64 t = desde;
    for (const QChar c : texto)
        tecla(janela, c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_Comma, QString(c), t += intervalo);
    tecla(janela, Qt::Key_Return, QStringLiteral("\r"), t += intervalo);
    return t;
}

// The user's first key once he has seen the window: after it has been on the screen, and after his
// last key typed ahead, for longer than his reaction time.
quint64 depoisDeVista(quint64 ultimaAdiantada)
{
    return qMax(agora(), ultimaAdiantada) + EvTypedAhead::reactionMs;
}

// A screen whose code field opens its lookup by itself when it is left with the code 999, which
// no row has, and whose "..." button opens it on request. The lookup's Confirmar is its default
// button, as a dialog's first button is: an Enter there chooses.
class Tela : public QWidget
{
public:
    Tela()
    {
        auto* l = new QVBoxLayout(this);
        codigo = new QLineEdit(this);
        valor = new QLineEdit(this);
        lupa = new QPushButton(QStringLiteral("..."), this);
        l->addWidget(codigo);
        l->addWidget(lupa);
        l->addWidget(valor);
        connect(codigo, &QLineEdit::editingFinished, this, [this] {
            if (codigo->text() == QLatin1String("999"))
                pesquisa();
        });
        connect(lupa, &QPushButton::clicked, this, [this] { pesquisa(); });
    }
    void pesquisa()
    {
        QDialog d(this);
        auto* l = new QVBoxLayout(&d);
        auto* filtro = new QLineEdit(&d);
        auto* confirmar = new QPushButton(QStringLiteral("Confirmar"), &d);
        l->addWidget(filtro);
        l->addWidget(confirmar);
        connect(confirmar, &QPushButton::clicked, &d, &QDialog::accept);
        filtro->setFocus();
        if (aoMostrar)
            aoMostrar(d);
        QuandoAbrirModal([this, &d](QWidget*) {
            if (QTest::qWaitForWindowExposed(&d) && naPesquisa)
                naPesquisa(d, *d.findChild<QLineEdit*>());
            if (d.isVisible())
                d.reject(); // what the case left open
        });
        resultado = d.exec();
        filtroAoFechar = filtro->text();
        ++aberturas;
    }

    QLineEdit* codigo = nullptr;
    QLineEdit* valor = nullptr;
    QPushButton* lupa = nullptr;
    // what the user does while the lookup is on the screen
    std::function<void(QDialog&, QLineEdit& filtro)> naPesquisa;
    std::function<void(QDialog&)> aoMostrar;
    int aberturas = 0;
    int resultado = -1;
    QString filtroAoFechar;
};

class TeclasAdiantadas : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EvTypedAhead::guard();
        tela = std::make_unique<Tela>();
        tela->show();
        tela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
        tela->codigo->setFocus();
    }
    std::unique_ptr<Tela> tela;
};

struct Saida
{
    const char* nome;
    int tecla;
    const char* texto;
    int intervalo; // between the keys typed on, in ms
};

void PrintTo(const Saida& s, std::ostream* os)
{
    *os << s.nome;
}

class SaidaDoCampo : public TeclasAdiantadas, public ::testing::WithParamInterface<Saida>
{};

} // namespace

// The code typed, the field left, and the next field's value and Enter typed on, at full speed or
// at a typist's pace for longer than the reaction time: the lookup that opened meanwhile takes
// none of it, whenever those keys come in, and chooses nothing; a shortcut typed ahead runs
// nothing either. What the user types after the pause of one who has seen the lookup goes into
// its filter, and his Enter chooses.
TEST_P(SaidaDoCampo, aPesquisaQueAbrePorSiNaoTomaAsTeclasDigitadasAntesDeSerVista)
{
    QString filtroAdiantado = QStringLiteral("(not run)");
    bool abertaAposEnter = false;
    bool atalhoTomado = false;
    quint64 saida = 0;
    tela->naPesquisa = [&](QDialog& d, QLineEdit& filtro) {
        const quint64 enter = digitaComEnter(&d, QStringLiteral("500,00"), saida, GetParam().intervalo);
        QKeyEvent atalho(QEvent::ShortcutOverride, Qt::Key_C, Qt::AltModifier, QStringLiteral("c"));
        atalho.setTimestamp(enter + 20);
        atalho.ignore();
        QApplication::sendEvent(d.windowHandle(), &atalho);
        atalhoTomado = atalho.isAccepted();
        filtroAdiantado = filtro.text();
        abertaAposEnter = d.isVisible();
        // the user, having seen it
        digitaComEnter(&d, QStringLiteral("12"), depoisDeVista(enter + 20));
    };
    QTest::keyClicks(tela->codigo, QStringLiteral("999"));
    saida = agora();
    tecla(tela.get(), GetParam().tecla, QString::fromLatin1(GetParam().texto), saida);
    EXPECT_EQ(tela->aberturas, 1);
    EXPECT_EQ(filtroAdiantado, QString());
    EXPECT_TRUE(abertaAposEnter) << "the Enter typed ahead chose a row";
    EXPECT_TRUE(atalhoTomado) << "a shortcut typed ahead would run";
    EXPECT_EQ(tela->filtroAoFechar, QStringLiteral("12"));
    EXPECT_EQ(tela->resultado, QDialog::Accepted);
    EXPECT_EQ(tela->valor->text(), QString());
}

INSTANTIATE_TEST_SUITE_P(TeclasAdiantadas, SaidaDoCampo,
                         ::testing::Values(Saida{"Tab", Qt::Key_Tab, "\t", 20}, Saida{"Enter", Qt::Key_Return, "\r", 20},
                                           Saida{"TabDigitando", Qt::Key_Tab, "\t", 150}),
                         [](const auto& i) { return std::string(i.param.nome); });

// A key that comes while the lookup is not yet on the screen was typed before the user could see
// it, whatever its stamp says.
TEST_F(TeclasAdiantadas, umaTeclaAntesDeAPesquisaEstarNaTelaNaoEntra)
{
    QString filtroNaExibicao = QStringLiteral("(not run)");
    tela->aoMostrar = [&](QDialog& d) {
        // at its show, before it is exposed
        class NaExibicao : public QObject
        {
        public:
            NaExibicao(QDialog& d, QString& filtro) : QObject(&d), m_d(d), m_filtro(filtro) {}
            bool eventFilter(QObject* o, QEvent* e) override
            {
                if (o == &m_d && e->type() == QEvent::Show && m_d.windowHandle() && !m_d.windowHandle()->isExposed()) {
                    tecla(&m_d, Qt::Key_5, QStringLiteral("5"), agora() + 3600 * 1000);
                    m_filtro = m_d.findChild<QLineEdit*>()->text();
                }
                return false;
            }

        private:
            QDialog& m_d;
            QString& m_filtro;
        };
        d.installEventFilter(new NaExibicao(d, filtroNaExibicao));
    };
    QTest::keyClicks(tela->codigo, QStringLiteral("999"));
    tecla(tela.get(), Qt::Key_Tab, QStringLiteral("\t"), agora());
    EXPECT_EQ(tela->aberturas, 1);
    EXPECT_EQ(filtroNaExibicao, QString());
    EXPECT_EQ(tela->resultado, QDialog::Rejected);
}

// Keys no window system stamped (the program's own) are taken as they come; a lookup the user
// opened with its button takes his keys at once, however soon after the click they come.
TEST_F(TeclasAdiantadas, aPesquisaPedidaOuTeclasSemCarimboEntramComoSempre)
{
    QString filtro;
    tela->naPesquisa = [&](QDialog&, QLineEdit& f) {
        QTest::keyClicks(&f, QStringLiteral("77"));
        filtro = f.text();
    };
    QTest::keyClicks(tela->codigo, QStringLiteral("999"));
    QTest::keyClick(tela->codigo, Qt::Key_Tab);
    EXPECT_EQ(tela->aberturas, 1);
    EXPECT_EQ(filtro, QStringLiteral("77"));

    tela->codigo->setFocus();
    tela->codigo->clear();
    quint64 clique = 0;
    tela->naPesquisa = [&](QDialog& d, QLineEdit& f) {
        // typed as the click came
        digitaComEnter(&d, QStringLiteral("34"), clique - 100);
        filtro = f.text();
    };
    clique = agora();
    QTest::mouseClick(tela->lupa, Qt::LeftButton);
    EXPECT_EQ(tela->aberturas, 2);
    EXPECT_EQ(filtro, QStringLiteral("34"));
    EXPECT_EQ(tela->resultado, QDialog::Accepted);
}

} // namespace teste_evtypedahead
