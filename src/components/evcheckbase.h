#pragma once
// Shared part of the registry-number validators: the stored number, its validity and the
// error callback used by the edit association (see ui/evcheckassociate.h).
#include <QObject>
#include <QString>
#include <functional>

class TEvCheckBase : public QObject
{
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject* sender)>;

    explicit TEvCheckBase(QObject* owner = nullptr) : QObject(owner) {}

    // Pure check of a text; reads no property, so a shared instance can serve every caller.
    virtual bool IsValid(const QString& s) const = 0;

    bool Valid() const { return m_valid; }
    // Any write only recomputes the flag from the stored number.
    void setValid(bool) { m_valid = IsValid(m_number); }

    // Called when the associated edit is left with an invalid number; unset means beep.
    TNotifyEvent OnError;

protected:
    const QString& number() const { return m_number; }
    void setNumber(const QString& s)
    {
        if (s == m_number)
            return;
        m_number = s;
        m_valid = IsValid(m_number);
    }

private:
    QString m_number;
    bool m_valid = false;
};
