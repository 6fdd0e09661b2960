/*
 * Runs a modal form on top of a dimmed window, each in its own nested event loop.
 * ExibeModalComFundo takes the lowest free slot in the shared level table and executes a TFrmFundo
 * there; showing that window starts a timer, whose first tick executes the form and then closes
 * the background with the form's result. A form on level 0 that opens another this way gets level
 * 1 for it.
 */
#include "app/ui/frmprincipalfundo.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <array>

namespace orvek::app {

namespace {

std::array<QPointer<TFrmFundo>, kNiveisFundo>& niveis()
{
    static std::array<QPointer<TFrmFundo>, kNiveisFundo> n;
    return n;
}

} // namespace

TFrmFundo::TFrmFundo(int nivel, QWidget* parent) : QDialog(parent, Qt::Window | Qt::FramelessWindowHint), m_nivel(nivel)
{
    setObjectName(nivel == 0 ? QStringLiteral("FrmFundo") : QStringLiteral("FrmFundo%1").arg(nivel + 1));
    setWindowOpacity(200.0 / 255.0);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(83, 83, 83));
    setPalette(p);
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect area = s->availableGeometry().isValid() ? s->availableGeometry() : s->geometry();
        setGeometry(QRect(QPoint(0, 0), area.size()));
    }
    Timer1.setInterval(100);
    Timer1.setSingleShot(false);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    // The constructor itself claims the slot, so a background built directly also uses up a level.
    // The index is not checked: nivel must be 0 to 4.
    niveis()[size_t(nivel)] = this;
}

TFrmFundo::~TFrmFundo()
{
    if (niveis()[size_t(m_nivel)] == this)
        niveis()[size_t(m_nivel)] = nullptr;
}

void TFrmFundo::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Timer1.start();
}

void TFrmFundo::keyPressEvent(QKeyEvent* e)
{
    // The background itself is never closed from the keyboard.
    if (e->key() == Qt::Key_Escape || (e->key() == Qt::Key_F4 && (e->modifiers() & Qt::AltModifier)))
        return;
    QDialog::keyPressEvent(e);
}

void TFrmFundo::Timer1Timer()
{
    // The timer repeats and exec() below runs an event loop, so without this stop the next tick
    // would execute the form again.
    Timer1.stop();
    if (!X) {
        done(0);
        return;
    }
    const int resultado = X->exec();
    // X is a QPointer, so it is null here if the form was deleted while it ran.
    m_tag = X ? X->property("tag").toInt() : 0;
    if (resultado != 0) {
        done(resultado);
        return;
    }
    delete X.data();
    done(0);
}

TFrmFundo* FundoDoNivel(int nivel)
{
    return nivel >= 0 && nivel < kNiveisFundo ? niveis()[size_t(nivel)].data() : nullptr;
}

int ExibeModalComFundo(QDialog* Formulario)
{
    for (int n = 0; n < kNiveisFundo; ++n) {
        if (niveis()[size_t(n)])
            continue;
        auto* fundo = new TFrmFundo(n);
        fundo->X = Formulario;
        const int resultado = fundo->exec();
        delete fundo;
        niveis()[size_t(n)] = nullptr;
        return resultado;
    }
    return 0;
}

} // namespace orvek::app
