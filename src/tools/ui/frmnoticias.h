#pragma once
// "Ultimas Alterações": the program's latest changes, a fixed text in a fixed-pitch font, as a
// maximised child of the main form. The main form's TFrmPrincipalOV8::Noticias1Click opens it in
// place of the active child; no menu item leads there.
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace orvek::app::ui {
class TituloGradiente;
}

namespace orvek::tools {

class TFrmNoticias : public QWidget
{
    Q_OBJECT
public:
    explicit TFrmNoticias(QWidget* parent = nullptr);

    // The text the window shows.
    static QString Texto();

    app::ui::TituloGradiente* Titulo = nullptr;
    QPlainTextEdit* Memo = nullptr;
    QPushButton* BtnFechar = nullptr;
};

// Gives the main form's handler the window to open.
void RegistraNoticias();

} // namespace orvek::tools
