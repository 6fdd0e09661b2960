#pragma once
// The application-wide exception handler. Qt delivers every event through
// QApplication::notify; an exception that a screen's handler lets escape is caught
// there and shown as Portuguese guidance (app/shared/excecao.h), and the program
// goes on. The program's main creates a TAplicacao in place of QApplication.
#include <QApplication>
#include <functional>

class TAplicacao : public QApplication
{
    Q_OBJECT
public:
    TAplicacao(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Delivers the event through `entrega`, catching what it throws: shown by the
// handler once installed (before that, written to the log); never rethrown.
bool NotificaProtegido(QObject* receiver, QEvent* event, const std::function<bool(QObject*, QEvent*)>& entrega);

// Puts the handler in force (the settings-file lookup calls it before the first
// connection; repeated calls keep the same handler) and the on-screen presenter
// of the messages when none is installed.
void InstalaTratamentoExcecao();
bool TratamentoExcecaoInstalado();
