#!/usr/bin/env bash
# Configures (once) and builds ORVEK9 and its tests into build/ (or $ORVEK_BUILD_DIR).
# ORVEK_CMAKE_OPCOES holds cache settings (-DNAME=VALUE ...) the folder must have: they are
# given at the first configuration, and an existing folder is configured again only when one
# of them differs from its cache.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVEK_BUILD_DIR:-$here/build}"
read -r -a opcoes <<< "${ORVEK_CMAKE_OPCOES:-}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${ORVEK_BUILD_TYPE:-RelWithDebInfo}" "${opcoes[@]}"
else
  for opcao in "${opcoes[@]}"; do
    nome="${opcao#-D}" nome="${nome%%=*}" valor="${opcao#*=}"
    if ! grep -qx "${nome}:[A-Z]*=${valor}" "$build/CMakeCache.txt"; then
      cmake -S "$here" -B "$build" "${opcoes[@]}"
      break
    fi
  done
fi
cmake --build "$build" -j "$(nproc)" "$@"
