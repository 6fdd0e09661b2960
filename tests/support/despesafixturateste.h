#pragma once
// The case of an expenditure family's test on a real database (header-only; the libraries do
// not use it): the family base's fresh database, filled before each case with the family's own
// fixture script.
#include "support/familiabaseteste.h"

#include <QString>

#include <utility>

namespace despesateste {

class FamiliaDaFixtura : public familiabase::Familia2026
{
protected:
    explicit FamiliaDaFixtura(QString script) : script_(std::move(script)) {}

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        carregar(script_);
    }

private:
    QString script_;
};

} // namespace despesateste
