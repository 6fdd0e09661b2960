#!/usr/bin/env bash
# The C++ sources in the house style (.clang-format at the root).
#   bash scripts/formato.sh            lists the files clang-format would change; fails when there is one
#   bash scripts/formato.sh --aplica   formats them in place
# Another major version of clang-format lays some lines out differently, so the check runs with the
# version the style was fixed with (the Debian package that scripts/setup.sh installs); with another
# one it says so and checks nothing, except in CI (CI=true), where that is a failure.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
versao_da_casa=14
aplicar=0
case "${1:-}" in
  --aplica) aplicar=1 ;;
  ""|--verifica) ;;
  *) echo "uso: $0 [--verifica|--aplica]" >&2; exit 2 ;;
esac
formatador="${CLANG_FORMAT:-clang-format}"
if ! command -v "$formatador" >/dev/null 2>&1; then
  echo "formato: $formatador não está instalado (bash scripts/setup.sh o instala)" >&2
  exit 1
fi
versao="$("$formatador" --version | sed -n 's/.*version \([0-9][0-9]*\)\..*/\1/p')"
if [ "$versao" != "$versao_da_casa" ]; then
  echo "formato: clang-format $versao; o estilo da casa é o do clang-format $versao_da_casa: nada verificado" >&2
  [ "${CI:-}" = "true" ] && exit 1
  exit 0
fi
cd "$here"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t arquivos < <(git ls-files -- '*.cpp' '*.h')
else
  mapfile -t arquivos < <(find src tests cmake -name '*.cpp' -o -name '*.h' | sort)
fi
if [ "$aplicar" -eq 1 ]; then
  printf '%s\0' "${arquivos[@]}" | xargs -0 -n 50 -P "$(nproc)" "$formatador" -i --style=file
  exit 0
fi
fora="$(printf '%s\0' "${arquivos[@]}" | xargs -0 -n 50 -P "$(nproc)" sh -c '
  for f; do "$0" --style=file --dry-run -Werror "$f" >/dev/null 2>&1 || echo "$f"; done' "$formatador" | sort)"
if [ -n "$fora" ]; then
  echo "formato: fora do estilo da casa (bash scripts/formato.sh --aplica os formata):"
  printf '  %s\n' $fora
  exit 1
fi
echo "formato: ${#arquivos[@]} arquivos no estilo da casa"
