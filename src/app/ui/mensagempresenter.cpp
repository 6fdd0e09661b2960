/*
 * Turns a Mensagem into a modal window and its answer into a MsgResultado. A call from a worker
 * thread is first passed to the application's thread; then an HTML message gets its own dialog,
 * and the others a QMessageBox built by criaCaixa. Each button carries its result as a dynamic
 * property, which resultadoDe reads from the clicked button once the box closes.
 */
#include "app/ui/mensagempresenter.h"

#include "app/ui/frmmensagemhtml.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QWidget>

namespace {

const char* const kResultado = "orvekResultado";

QMessageBox::Icon iconeDo(MsgTipo tipo)
{
    switch (tipo) {
    case MsgTipo::Aviso:
        return QMessageBox::Warning;
    case MsgTipo::Erro:
        return QMessageBox::Critical;
    case MsgTipo::Informacao:
        return QMessageBox::Information;
    case MsgTipo::Confirmacao:
        return QMessageBox::Question;
    case MsgTipo::Personalizado:
        break;
    }
    return QMessageBox::NoIcon;
}

// The role decides where Qt places the button, following the platform's conventions; the answer
// does not depend on it.
QMessageBox::ButtonRole papelDo(MsgBotao b)
{
    switch (b) {
    case MsgBotao::Sim:
    case MsgBotao::SimParaTodos:
    case MsgBotao::Todos:
        return QMessageBox::YesRole;
    case MsgBotao::Nao:
    case MsgBotao::NaoParaTodos:
        return QMessageBox::NoRole;
    case MsgBotao::OK:
        return QMessageBox::AcceptRole;
    case MsgBotao::Cancelar:
    case MsgBotao::Fechar:
    case MsgBotao::Abortar:
        return QMessageBox::RejectRole;
    case MsgBotao::Repetir:
    case MsgBotao::Ignorar:
        return QMessageBox::ActionRole;
    case MsgBotao::Ajuda:
        return QMessageBox::HelpRole;
    }
    return QMessageBox::ActionRole;
}

// Message texts use "\r" for a line break.
QString textoDaCaixa(const QString& texto)
{
    QString t = texto;
    // The pair must be replaced first: otherwise the "\r" in "\r\n" would become a second "\n" and
    // leave an empty line.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(u'\r', u'\n');
    return t;
}

QWidget* donoPadrao()
{
    // A modal dialog is preferred as owner so that the box opens above it.
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    return QApplication::activeWindow();
}

} // namespace

QString LegendaPadrao(MsgBotao botao)
{
    switch (botao) {
    case MsgBotao::Sim:
        return QStringLiteral("&Sim");
    case MsgBotao::Nao:
        return QStringLiteral("&Não");
    case MsgBotao::OK:
        return QStringLiteral("OK");
    case MsgBotao::Cancelar:
        return QStringLiteral("Cancelar");
    case MsgBotao::Abortar:
        return QStringLiteral("&Abortar");
    case MsgBotao::Repetir:
        return QStringLiteral("&Repetir");
    case MsgBotao::Ignorar:
        return QStringLiteral("&Ignorar");
    case MsgBotao::Todos:
        return QStringLiteral("&Todos");
    case MsgBotao::NaoParaTodos:
        return QStringLiteral("N&ão para Todos");
    case MsgBotao::SimParaTodos:
        return QStringLiteral("Sim para &Todos");
    case MsgBotao::Ajuda:
        return QStringLiteral("&Ajuda");
    case MsgBotao::Fechar:
        return QStringLiteral("&Fechar");
    }
    return QString();
}

QMessageBox* ApresentadorMensagens::criaCaixa(const Mensagem& m, QWidget* dono)
{
    auto* caixa = new QMessageBox(dono);
    caixa->setWindowTitle(m.titulo);
    caixa->setIcon(iconeDo(m.tipo));
    caixa->setTextFormat(Qt::PlainText); // markup in a standard box stays visible as text
    caixa->setText(textoDaCaixa(m.texto));
    const QList<MsgBotao> botoes = BotoesEmOrdem(m.botoes);
    QAbstractButton* escape = nullptr;
    for (qsizetype i = 0; i < botoes.size(); ++i) {
        const MsgBotao b = botoes.at(i);
        // Custom captions are matched by position in the ordered button list, not by button. With
        // three buttons and one caption, the first button takes it and the other two get standard
        // captions.
        const QString legenda = i < m.legendas.size() ? m.legendas.at(i) : LegendaPadrao(b);
        QPushButton* botao = caixa->addButton(legenda, papelDo(b));
        const MsgResultado r = ResultadoDoBotao(b);
        botao->setProperty(kResultado, int(r));
        if (r == m.botaoPadrao)
            caixa->setDefaultButton(botao);
        // Picks the button that Escape and the window's close control stand for. Cancelar wins
        // wherever it comes; without it, the first of Nao, OK or Fechar is kept. Sim, Nao,
        // Cancelar gives Cancelar, and Sim, Nao gives Nao. If none of these is present, Qt applies
        // its own rule.
        if (b == MsgBotao::Cancelar || (b == MsgBotao::Nao && !escape) || (b == MsgBotao::OK && !escape)
            || (b == MsgBotao::Fechar && !escape))
            escape = botao;
    }
    if (escape)
        caixa->setEscapeButton(escape);
    return caixa;
}

MsgResultado ApresentadorMensagens::resultadoDe(const QMessageBox& caixa)
{
    const QAbstractButton* b = caixa.clickedButton();
    // With no clicked button there is no property to read, so the answer is Nenhum.
    if (!b)
        return MsgResultado::Nenhum;
    const QVariant r = b->property(kResultado);
    return r.isValid() ? MsgResultado(r.toInt()) : MsgResultado::Nenhum;
}

MsgResultado ApresentadorMensagens::apresenta(const Mensagem& m)
{
    // Windows belong to the user-interface thread: a message raised by a worker
    // thread is shown there, and the worker waits for the answer.
    if (QCoreApplication::instance() && QThread::currentThread() != QCoreApplication::instance()->thread()) {
        MsgResultado r = MsgResultado::Nenhum;
        // The lambda may capture m and r by reference because this call blocks until it has run.
        // The application's thread must be processing events and not waiting for this worker, or
        // both would wait forever.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [this, &m, &r] { r = apresenta(m); }, Qt::BlockingQueuedConnection);
        return r;
    }
    if (m.forma == Mensagem::Forma::Html) {
        TFrmMensagemHtml dialogo(m, nullptr);
        dialogo.exec();
        // An HTML message answers OK however its dialog was closed.
        return MsgResultado::OK;
    }
    QMessageBox* caixa = criaCaixa(m, m.semDono ? nullptr : donoPadrao());
    if (m.tocaSom)
        QApplication::beep();
    // The active window is raised before the box opens, so the box still ends up in front of it.
    if (QWidget* janela = QApplication::activeWindow())
        janela->raise();
    caixa->exec();
    const MsgResultado r = resultadoDe(*caixa);
    // The result is read before this, since the buttons are children of the box and go with it.
    delete caixa;
    return r;
}

void InstalaApresentadorMensagens()
{
    // Static, so the object outlives this call and the address handed to setPresenter stays valid.
    static ApresentadorMensagens apresentador;
    setPresenter(&apresentador);
}
