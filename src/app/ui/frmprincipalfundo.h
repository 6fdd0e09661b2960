#pragma once
// A dimmed full-screen background under a modal form, five levels deep, and the routine that
// shows a form over the first free level.
#include <QDialog>
#include <QPointer>
#include <QTimer>

namespace orvek::app {

class TFrmFundo : public QDialog
{
    Q_OBJECT
public:
    // nivel: 0 to 4 (TFrmFundo to TFrmFundo5).
    explicit TFrmFundo(int nivel, QWidget* parent = nullptr);
    ~TFrmFundo() override;

    // The form shown over the background.
    QPointer<QDialog> X;
    int nivel() const { return m_nivel; }
    int tagX() const { return m_tag; }

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Timer1Timer();

    int m_nivel;
    int m_tag = 0;
    QTimer Timer1;
};

inline constexpr int kNiveisFundo = 5;
// The background of a level while it exists.
TFrmFundo* FundoDoNivel(int nivel);

// Shows Formulario modally over the first free background level and returns its modal result;
// 0 without showing anything when the five levels are in use. A form closed without a result
// is freed by its background; otherwise the caller reads it and frees it.
int ExibeModalComFundo(QDialog* Formulario);

} // namespace orvek::app
