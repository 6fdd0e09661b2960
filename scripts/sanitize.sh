#!/usr/bin/env bash
# Builds ORVEK9 and its tests with AddressSanitizer and UndefinedBehaviorSanitizer into their own
# folder (build-sanitize/, or $ORVEK_SANITIZE_DIR) and runs the whole suite there. Optimised
# (RelWithDebInfo) like a user's build, since some faults only show once the optimiser works.
# Every source is compiled on its own here (no batches), so each is also checked to compile alone.
# Extra arguments go to ctest (for example: bash scripts/sanitize.sh -R dmarqs).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVEK_SANITIZE_DIR:-$here/build-sanitize}"
jobs="${ORVEK_JOBS:-$(nproc)}"
bash "$here/scripts/setup.sh"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEK_SANITIZE=address,undefined -DORVEK_UNITY=OFF
fi
cmake --build "$build" -j "$jobs"
cd "$build"
export QT_QPA_PLATFORM=offscreen
# Leaks are not checked: the Firebird client and Qt keep process-wide allocations until exit, and
# a report of those would hide the faults this run is for (use after scope/free, overflows, UB).
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=0:halt_on_error=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
ctest --output-on-failure -j "$jobs" --timeout 1200 "$@"
