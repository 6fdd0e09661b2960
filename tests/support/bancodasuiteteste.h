#pragma once
// A test suite whose cases only read one database: made of the fixture before the suite's first
// case and dropped after its last,
//
//   QString Script() { return ORVEK_DADOS_TESTE("/ppa2025/ppa.sql"); }
//   class Ppa2025 : public fbtest::BancoDaSuite<&Script> { ... };   // db->params() in the cases
//
// `Ano` other than 0 loads the fixture with its shared bases and the exercise put in
// (AplicarFixtura); 0 runs the file as it stands.
#include "support/bancofbteste.h"
#include "support/fixturasqlteste.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>

namespace fbtest {

template <QString (*Script)(), int Ano = 0, class Base = ::testing::Test>
class BancoDaSuite : public Base
{
protected:
    static void SetUpTestSuite()
    {
        db = std::make_unique<TempDatabase>();
        fb::Attachment att(db->params());
        if constexpr (Ano != 0)
            AplicarFixtura(att, Script(), Ano);
        else
            fb::runScriptFile(att, Script());
    }
    static void TearDownTestSuite() { db.reset(); }

    static inline std::unique_ptr<TempDatabase> db;
};

} // namespace fbtest
