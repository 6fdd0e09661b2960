#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVEK_BUILD_DIR:-$here/build}"
bash "$here/scripts/setup.sh"
# The libraries at -Og and the test units at -O0 without debug information (CMakeLists.txt,
# ORVEK_OTIMIZACAO_BIBLIOTECAS and ORVEK_OTIMIZACAO_TESTES): half and a tenth less compile time;
# the common standard, Qt and GoogleTest headers precompiled once for all of them (ORVEK_PCH).
ORVEK_CMAKE_OPCOES="-DORVEK_OTIMIZACAO_BIBLIOTECAS=-Og -DORVEK_OTIMIZACAO_TESTES=-O0;-g0 -DORVEK_PCH=ON" bash "$here/scripts/build.sh"
cd "$build"
# Tests that need a Firebird server start it through their fixture; the
# environment below only says where the server binaries are.
export QT_QPA_PLATFORM=offscreen
# The tests' temporary databases and written files live in a folder of this
# build's own, emptied at the start and at the end of each run: a case killed by
# its time limit cannot leave them in the machine's /tmp. The folder is in memory
# where the machine has a memory file system with room (/dev/shm): the program
# syncs every file it writes and the cases copy a template database each, which on
# a disk is a synchronous write per case and most of a small case's time; nothing
# a test keeps lives there. Not on a file system mounted noexec (the test server
# loads a library copied into its folder). Elsewhere it is the build folder's
# tmp-testes. ORVEK_TESTES_TMP names another parent folder.
memoria="${ORVEK_TESTES_TMP:-/dev/shm}"
livre_kb=0
if [ -d "$memoria" ] && [ -w "$memoria" ] &&
   opcoes_montagem="$(findmnt -n -o OPTIONS --target "$memoria" 2>/dev/null | tail -n 1)" &&
   [[ ",$opcoes_montagem," != *,noexec,* ]]; then
  livre_kb="$(df -Pk "$memoria" 2>/dev/null | awk 'NR == 2 { print $4 }')"
fi
if [ "${livre_kb:-0}" -ge $((3 * 1024 * 1024)) ]; then
  export TMPDIR="$memoria/orvek-testes-$(printf '%s' "$build" | sha1sum | cut -c1-12)"
  trap 'rm -rf "$TMPDIR"' EXIT
else
  export TMPDIR="$build/tmp-testes"
fi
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
