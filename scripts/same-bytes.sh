#!/usr/bin/env bash
# Runs the same loads with this build's orvek_gerar and with another build's, each on its own
# copy of the scaled demo databases, and compares everything a run leaves: every file of its
# folder (the XMLs, the PDFs, the hash file), its exit code, what it printed (the files with
# their rows and the findings), and the journal's ledger after it (every column of every line
# of CONDIA_TCE: the numbers, the sent marks, the classes and places the repairs write). For a
# change that must not change a byte, such as how the journal reads its month: build the tree
# before the change in a checkout of its own (scripts/build.sh --target orvek_gerar) and give
# its orvek_gerar here.
# Usage: scripts/same-bytes.sh <orvek_gerar of the other build> [folder]
#   (default folder: build/same-bytes; the demo databases are kept there under the names
#   scripts/bench.sh gives them, so the benchmark's folder serves as it is)
#   SAME_BASES="2020:375 ... 2026:375 2026:1500 2020:1500" the exercises and scales,
#   SAME_CARGAS="mensal12 mensal01 inicial" the loads (scripts/cargas-demo.sh names them),
#   SAME_JOBS the runs at once (half the cores).
# Prints a line per load and the count; exits with 0 when every load is the same, 1 otherwise.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVEK_BUILD_DIR:-$here/build}"
gerar="$build/bin/orvek_gerar"
outro="${1:-}"
pasta="${2:-$build/same-bytes}"
read -r -a bases <<< "${SAME_BASES:-2020:375 2021:375 2022:375 2023:375 2024:375 2025:375 2026:375 2026:1500 2020:1500}"
read -r -a cargas <<< "${SAME_CARGAS:-mensal12 mensal01 inicial}"
jobs="${SAME_JOBS:-$(( ($(nproc) + 1) / 2 ))}"

if [ -z "$outro" ] || [ ! -x "$outro" ]; then
  echo "Uso: scripts/same-bytes.sh <orvek_gerar da outra compilação> [pasta]" >&2
  [ -n "$outro" ] && echo "$outro não é um programa executável." >&2
  exit 2
fi
outro="$(cd "$(dirname "$outro")" && pwd)/$(basename "$outro")"
if [ ! -x "$gerar" ]; then
  echo "$gerar não encontrado: compile antes (scripts/build.sh)." >&2
  exit 2
fi
isql="$(command -v isql-fb || command -v isql || true)"
[ -n "$isql" ] || { echo "isql-fb não encontrado: instale firebird3.0-utils." >&2; exit 2; }
mkdir -p "$pasta"
pasta="$(cd "$pasta" && pwd)"
export ISC_USER=SYSDBA
source "$here/scripts/cargas-demo.sh"
for carga in "${cargas[@]}"; do
  [ -n "${definicao[$carga]:-}" ] || { echo "Carga desconhecida: '$carga'." >&2; exit 2; }
done

# One load with generator $1 on database $2 (exercise $3, load $4) in folder $5: the files in
# xml/, the exit code, the output and the ledger's digest beside them.
rodar() {
  local exe="$1" base="$2" ano="$3" carga="$4" trabalho="$5" args codigo=0
  rm -rf "$trabalho"
  mkdir -p "$trabalho"
  cp "$base" "$trabalho/base.fdb"
  argumentos_carga "$trabalho/base.fdb" "$ano" "$carga" "$base" "$trabalho/xml"
  "$exe" "${args[@]}" > "$trabalho/saida.txt" 2>&1 || codigo=$?
  echo "$codigo" > "$trabalho/codigo"
  printf 'SET HEADING OFF;\nSELECT * FROM CONDIA_TCE ORDER BY PK_CONDIA_TCE;\n' > "$trabalho/livro.sql"
  "$isql" -q -i "$trabalho/livro.sql" "$trabalho/base.fdb" 2>&1 | md5sum > "$trabalho/livro.md5"
  rm -f "$trabalho/base.fdb"
}

# Load $2 of exercise $1 at scale $3 by both builds; prints its line.
comparar() {
  local ano="$1" carga="$2" n="$3" base trabalho diferencas=()
  base="$(base_demo "$ano" "$n" 2>/dev/null)"
  trabalho="$pasta/mesmos_${ano}_${n}x_${carga}"
  rodar "$outro" "$base" "$ano" "$carga" "$trabalho/outra"
  rodar "$gerar" "$base" "$ano" "$carga" "$trabalho/esta"
  cmp -s "$trabalho/outra/codigo" "$trabalho/esta/codigo" || diferencas+=("código de saída")
  diff -rq "$trabalho/outra/xml" "$trabalho/esta/xml" > "$trabalho/arquivos.txt" 2>&1 ||
    diferencas+=("arquivos ($trabalho/arquivos.txt)")
  cmp -s "$trabalho/outra/saida.txt" "$trabalho/esta/saida.txt" || diferencas+=("saída")
  cmp -s "$trabalho/outra/livro.md5" "$trabalho/esta/livro.md5" || diferencas+=("livro diário (CONDIA_TCE)")
  local resumo="$ano $carga ${n}x: $(ls "$trabalho/esta/xml" | wc -l) arquivos, código $(cat "$trabalho/esta/codigo")"
  if [ ${#diferencas[@]} -eq 0 ]; then
    echo "$resumo: MESMOS BYTES"
  else
    local lista
    printf -v lista '%s, ' "${diferencas[@]}"
    echo "$resumo: DIFERENTE: ${lista%, }"
  fi
}

# The databases first, one at a time (each build of one uses every core).
for par in "${bases[@]}"; do
  base_demo "${par%%:*}" "${par##*:}" > /dev/null
done
casos=()
for par in "${bases[@]}"; do
  for carga in "${cargas[@]}"; do casos+=("${par%%:*} $carga ${par##*:}"); done
done
resultados="$pasta/mesmos.txt"
: > "$resultados"
for caso in "${casos[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  # shellcheck disable=SC2086
  comparar $caso >> "$resultados" &
done
wait || true
# A load whose comparison stopped half-way (a copy or a read of the ledger that failed) has no line.
for caso in "${casos[@]}"; do
  read -r ano carga n <<< "$caso"
  grep -q "^$ano $carga ${n}x: " "$resultados" ||
    echo "$ano $carga ${n}x: SEM RESULTADO (veja $pasta/mesmos_${ano}_${n}x_${carga})" >> "$resultados"
done
sort "$resultados"
iguais=$(grep -c ': MESMOS BYTES$' "$resultados" || true)
echo "Mesmos bytes em $iguais de ${#casos[@]} cargas ($outro e $gerar)."
[ "$iguais" -eq "${#casos[@]}" ]
