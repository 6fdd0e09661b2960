#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVEK_BUILD_DIR:-$here/build}"
bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh"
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
ctest --output-on-failure -j "$(nproc)" --timeout 600 "$@"
