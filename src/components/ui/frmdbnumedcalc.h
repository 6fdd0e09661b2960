#pragma once
// Pop-up calculator of the numeric edit; created on first use and reused, one edit at a time.
#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;
class TEvDBNumEdit;

class TFrmDBNumEdCalc : public QDialog
{
    Q_OBJECT
public:
    static TFrmDBNumEdCalc* instance();

    // Positions the form at the edit, resets it, takes the edit's value and shows it.
    void open(TEvDBNumEdit* edit);
    static QPoint placeFor(const QRect& editOnScreen, const QSize& form, const QRect& desktop);

    QString display() const;
    double accumulator() const { return FValBuffer; }

    // The buttons' actions, also reached from the keyboard.
    void BtnNumClick(QChar digitOrSeparator);
    void BtnBaseOpClick(QChar op); // '+', '-', '×', '÷'
    void BtnResClick();
    void BtnCEClick();
    void BtnCClick();
    void BtnSgnClick();
    void BtnPercClick();
    void BtnOKClick();
    void BtnCancelClick();
    void Backspace();
    void Reset();

protected:
    explicit TFrmDBNumEdCalc(QWidget* parent = nullptr);
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void apply();
    void show2();
    void setDisplay(const QString& s);
    double typed() const;

    double FValBuffer = 0;
    QString FLastEnter;
    QChar FOperator;
    bool FEnterChanged = false;
    QPointer<TEvDBNumEdit> m_edit;
    QLabel* PanDisplay = nullptr;
    QWidget* m_panel = nullptr;
    QPoint m_dragFrom;
};
