#pragma once
// The fixture of the pension-fund screen tests: the data-entry fixture with the RN data module
// over its connection.
#include "entry/pension/tdmrn.h"
#include "support/basecadastroteste.h"

#include <memory>

class BaseRpps : public BaseCadastro
{
protected:
    void SetUp() override
    {
        BaseCadastro::SetUp();
        rn = std::make_unique<orvek::entry::TDMRN>(conn.get());
    }
    void TearDown() override
    {
        rn.reset();
        BaseCadastro::TearDown();
    }

    std::unique_ptr<orvek::entry::TDMRN> rn;
};
