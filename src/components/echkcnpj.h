#pragma once
#include "components/evcheckbase.h"

// Check digits of the CNPJ (organisation's registry number), numeric and alphanumeric.
class TEvCheckCNPJ : public TEvCheckBase
{
    Q_OBJECT
public:
    explicit TEvCheckCNPJ(QObject* owner = nullptr) : TEvCheckBase(owner) {}

    QString CNPJ() const { return number(); }
    void setCNPJ(const QString& s) { setNumber(s); }

    bool IsValid(const QString& s) const override;

    // The two check digits of a twelve-character base; throws EEvError on a base that
    // cannot be computed.
    static QString CalculaDV(const QString& baseCNPJ);
};
