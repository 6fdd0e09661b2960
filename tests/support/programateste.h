#pragma once
// The program this build links, for the tests that start it as a user does (the path is
// compiled into caminhosteste.cpp with the other folders of the build).
#include <QString>

namespace fbtest {
// build/bin/ORVEK9 (it may not be built yet).
QString programaCompilado();
} // namespace fbtest
