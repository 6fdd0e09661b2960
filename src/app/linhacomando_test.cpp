/*
 * Checks the command-line flags, the order in which start-up objects are created and destroyed,
 * and whole runs of executaPrograma with its message loop. The command line, the termination
 * request and the OrdemCriacao registry are process-wide, so what one test sets would be seen by
 * the next. The Ordem fixture therefore empties the registry after each of its tests, and other
 * state is reset inside the tests that need it.
 */
#include "app/linhacomando.h"
#include "app/ordemcriacao.h"

#include <QObject>
#include <QWidget>

#include <gtest/gtest.h>

using namespace orvek::app;

namespace {

struct CasoLinha
{
    QStringList argumentos;
    QString palavra;
    bool desenv;
    bool ignoraPK;
};

} // namespace

TEST(LinhaComando, FlagsAreExactComparisons)
{
    const QString exe = "/opt/ORVEK9";
    const CasoLinha casos[] = {
        {{exe}, "zeta", false, false}, // no parameters
        {{exe, "ZEVA", "zeta"}, "zeta", true, false},
        {{exe, "", "zeta", "ignorapk"}, "zeta", true, true},
        {{exe, "", "ZETA"}, "zeta", false, false}, // other letter case
        {{exe, "", "zeta "}, "zeta", false, false},
        {{exe, "", "", "ignorapk"}, "zeta", false, true}, // flag alone; no effect without developer mode
        {{exe, "", "zeta", "IGNORAPK"}, "zeta", true, false},
        {{exe, "", ""}, "", false, false}, // no developer word set: never
        {{exe}, "", false, false},
    };
    // Each call replaces the whole state, so no case depends on the one before it.
    for (const CasoLinha& c : casos) {
        defineLinhaComando(c.argumentos, c.palavra);
        EXPECT_EQ(vAbreDesenv(), c.desenv) << c.argumentos.join('|').toStdString();
        EXPECT_EQ(vIgnoraPK(), c.ignoraPK) << c.argumentos.join('|').toStdString();
    }
    // Two entries make one parameter. Positions 2 and -1 lie outside the list and read as empty
    // texts.
    defineLinhaComando({exe, "QTR"}, "zeta");
    EXPECT_EQ(ParamStr(1), "QTR");
    EXPECT_EQ(ParamStr(2), "");
    EXPECT_EQ(ParamStr(-1), "");
    EXPECT_EQ(ParamCount(), 1);
    EXPECT_EQ(palavraDesenvolvedor(), "zeta");
    // Leaves an empty command line and both flags off for the tests that follow.
    defineLinhaComando({}, QString());
}

namespace {

class Ordem : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Runs after a failed ASSERT too, so objects and factories do not leak into the next test.
        o.destroiTodos();
        o.limpaRegistro();
    }
    OrdemCriacao& o = OrdemCriacao::instancia();
};

} // namespace

TEST_F(Ordem, TheFixedTableOfClasses)
{
    const QStringList& c = OrdemCriacao::classes();
    ASSERT_EQ(c.size(), 33);
    EXPECT_EQ(OrdemCriacao::posicao("TDM"), 1);
    EXPECT_EQ(OrdemCriacao::posicao("TdmPCASP"), 2);
    EXPECT_EQ(OrdemCriacao::posicao("TFrmPrincipalOV8"), 9);
    EXPECT_EQ(OrdemCriacao::posicao("TDmArqs_2022"), 12);
    EXPECT_EQ(OrdemCriacao::posicao("TDmPermissao"), 27);
    EXPECT_EQ(OrdemCriacao::posicao("TdmLog"), 29);
    EXPECT_EQ(OrdemCriacao::posicao("TdmIntegra"), 32);
    EXPECT_EQ(OrdemCriacao::posicao("TDmArqs_2026"), 33);
    // Positions count from 1, and 0 means the class is not in the table; registra refuses such a
    // class by throwing.
    EXPECT_EQ(OrdemCriacao::posicao("TFrmGeraAplic"), 0);
    EXPECT_THROW(o.registra("TFrmGeraAplic", [] { return new QObject; }), std::invalid_argument);
}

TEST_F(Ordem, CreatesRegisteredClassesInOrderAndDestroysLastFirst)
{
    QStringList log;
    // The factories and the destroyed handlers write to log by reference. The test must therefore
    // call destroiTodos itself while log still exists; leaving it to TearDown would be too late.
    auto fabrica = [&log](const QString& nome, bool widget) {
        return [&log, nome, widget]() -> QObject* {
            log << "cria " + nome;
            QObject* obj = widget ? new QWidget : new QObject;
            QObject::connect(obj, &QObject::destroyed, [&log, nome] { log << "destroi " + nome; });
            return obj;
        };
    };
    // Registered out of order, created in the table's order; unregistered classes skipped.
    o.registra("TDmArqs_2026", fabrica("TDmArqs_2026", false));
    o.registra("TFrmPrincipalOV8", fabrica("TFrmPrincipalOV8", true));
    o.registra("TDM", fabrica("TDM", false));
    o.registra("TFrmPesquisaVinculo", fabrica("TFrmPesquisaVinculo", true));
    EXPECT_TRUE(o.registrado("TDM"));
    EXPECT_FALSE(o.registrado("TdmPCASP"));
    int codigo = 0;
    ASSERT_TRUE(o.criaTodos(&codigo));
    // The table decides the order, not the registration: TDM is 1, TFrmPrincipalOV8 is 9 and
    // TDmArqs_2026, registered first, is 33.
    EXPECT_EQ(o.criados(), QStringList({"TDM", "TFrmPrincipalOV8", "TFrmPesquisaVinculo", "TDmArqs_2026"}));
    EXPECT_EQ(o.formularioPrincipal(), o.objeto("TFrmPrincipalOV8"));
    EXPECT_EQ(o.objeto("TdmPCASP"), nullptr);
    o.destroiTodos();
    EXPECT_EQ(log, QStringList({"cria TDM", "cria TFrmPrincipalOV8", "cria TFrmPesquisaVinculo", "cria TDmArqs_2026",
                                "destroi TDmArqs_2026", "destroi TFrmPesquisaVinculo", "destroi TFrmPrincipalOV8",
                                "destroi TDM"}));
}

TEST_F(Ordem, AFailedStartUpCheckStopsTheSequence)
{
    bool segundo = false;
    // TDM is first in the table and TdmPCASP second, so the second factory would run next if the
    // sequence went on. The exception's code, 3, comes back through criaTodos, and an object whose
    // factory threw is not listed as created.
    o.registra("TDM", []() -> QObject* { throw InicioInterrompido(3); });
    o.registra("TdmPCASP", [&] {
        segundo = true;
        return new QObject;
    });
    int codigo = 0;
    EXPECT_FALSE(o.criaTodos(&codigo));
    EXPECT_EQ(codigo, 3);
    EXPECT_FALSE(segundo);
    EXPECT_TRUE(o.criados().isEmpty());
}

#include "app/inicio.h"

#include <QApplication>
#include <QTimer>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_linhacomando {

namespace {

// A main window that records being shown and closes itself right after.
class JanelaTeste : public QWidget
{
public:
    explicit JanelaTeste(bool* mostrada) : m_mostrada(mostrada) {}

protected:
    void showEvent(QShowEvent*) override
    {
        *m_mostrada = true;
        // The window is shown before the message loop starts. The zero timer puts the close off
        // until the loop runs, where closing the last window ends it.
        QTimer::singleShot(0, this, &QWidget::close);
    }

private:
    // Points to a variable of the test, because the window is already destroyed when the test
    // reads the result.
    bool* m_mostrada;
};

} // namespace

TEST_F(Ordem, TheMainWindowRunsTheLoopUntilItCloses)
{
    bool mostrada = false;
    o.registra("TFrmPrincipalOV8", [&] { return new JanelaTeste(&mostrada); });
    EXPECT_EQ(executaPrograma({"ORVEK9"}), 0);
    EXPECT_TRUE(mostrada);
    EXPECT_TRUE(o.criados().isEmpty()) << "destroyed at the end";
}

TEST_F(Ordem, ATerminationRequestedDuringCreationStillShowsTheMainWindow)
{
    bool mostrada = false, seguinte = false;
    o.registra("TFrmPrincipalOV8", [&] {
        auto* w = new QWidget; // stays open: the loop ends on the termination request
        // Visibility is recorded as the loop ends, since executaPrograma destroys the window
        // before it returns.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, w, [w, &mostrada] { mostrada = w->isVisible(); });
        // No loop is running yet, so the exit call inside has no effect here. The request is
        // remembered, and executaPrograma ends the loop with code 2 once the window has been
        // shown.
        solicitaTermino(2); // a refused hand-over
        return w;
    });
    o.registra("TFrmPesquisaVinculo", [&] {
        seguinte = true;
        return new QObject;
    });
    EXPECT_EQ(executaPrograma({"ORVEK9"}), 2);
    EXPECT_TRUE(seguinte) << "the remaining objects are still created";
    EXPECT_TRUE(mostrada);
    // The request outlives the run, so it is cleared for later tests.
    limpaTermino();
}

} // namespace teste_linhacomando
