#pragma once
// Lets a CPF or CNPJ validator watch a line edit: leaving the edit with an invalid number
// keeps the focus there (text selected) and calls the validator's OnError, or beeps.
#include <QObject>
#include <QPointer>

#include <QLineEdit>
class TEvCheckBase;

class TEvCheckAssociate : public QObject
{
    Q_OBJECT
public:
    explicit TEvCheckAssociate(TEvCheckBase* checker);

    QLineEdit* Associate() const { return m_edit; }
    // The edit's own exit handling (its focus-out processing and any filter installed
    // before) runs only when the number is valid; setting another edit or nullptr gives the
    // previous edit its plain behaviour back.
    void setAssociate(QLineEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TEvCheckBase* m_checker;
    QPointer<QLineEdit> m_edit;
};
