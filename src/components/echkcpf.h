#pragma once
#include "components/evcheckbase.h"

// Check digits of the CPF (natural person's registry number).
class TEvCheckCPF : public TEvCheckBase
{
    Q_OBJECT
public:
    explicit TEvCheckCPF(QObject* owner = nullptr) : TEvCheckBase(owner) {}

    QString CPF() const { return number(); }
    void setCPF(const QString& s) { setNumber(s); }

    bool IsValid(const QString& s) const override;
};
