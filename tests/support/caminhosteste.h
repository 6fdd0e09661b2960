#pragma once
// Paths of the source tree for the tests, resolved when the test runs.
//
// The build passes each test executable its folder as a path relative to the source root
// (ORVEK_TESTDATA_REL), never as an absolute path: a compile line that names the clone's
// folder would make every clone at another path compile the tests again instead of taking
// them from the compiler cache. The root itself is compiled into one unit of the test support.
#include <QString>

namespace fbtest {
// The source root of this build (no trailing slash); ORVEK_SOURCE_ROOT in the environment wins.
QString raizFonte();
// The folder of the fixture's template databases, in the build folder.
QString pastaModelos();
// The independent packet reader the build compiled (empty when it could not be).
QString leitorCompilado();
} // namespace fbtest

// A file or folder below the source root: ORVEK_FONTE("/db/demo/aplic/").
#define ORVEK_FONTE(rel) QString(::fbtest::raizFonte() + QStringLiteral(rel))
// A file or folder below the testdata folder beside the test: ORVEK_DADOS_TESTE("/x.sql").
#define ORVEK_DADOS_TESTE(rel) QString(::fbtest::raizFonte() + QStringLiteral(ORVEK_TESTDATA_REL rel))
