#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVEK_BUILD_DIR:-$here/build}"
bash "$here/scripts/setup.sh"
# The libraries at -Og (CMakeLists.txt, ORVEK_OTIMIZACAO_BIBLIOTECAS): half the compile time.
ORVEK_CMAKE_OPCOES="-DORVEK_OTIMIZACAO_BIBLIOTECAS=-Og" bash "$here/scripts/build.sh"
cd "$build"
# Tests that need a Firebird server start it through their fixture; the
# environment below only says where the server binaries are.
export QT_QPA_PLATFORM=offscreen
# The tests' temporary databases live under the build folder: a case killed
# by its time limit cannot leave them in the machine's /tmp, and each run
# starts from an empty folder.
export TMPDIR="$build/tmp-testes"
rm -rf "$TMPDIR"
mkdir -p "$TMPDIR"
# The embedded engine keeps its lock and trace files, shared by every process that
# opens a database, in one folder (/tmp/firebird unless told otherwise). A test
# process killed by its time limit while it held the trace file's mutex leaves it
# held, and every later process of the machine waits on it forever: the suite keeps
# a folder of its own, so neither another run on the machine nor the user's own
# program can stop it, and a new run starts from fresh files.
export FIREBIRD_LOCK="$TMPDIR/firebird"
mkdir -p "$FIREBIRD_LOCK"
# Twice the cores on a small machine: a case spends part of its time waiting on the engine's
# file writes, which another case's processing fills (a later -j overrides this one).
jobs="$(nproc)"
[ "$jobs" -ge 4 ] || jobs=$((jobs * 2))
ctest --output-on-failure -j "$jobs" --timeout 600 "$@"
