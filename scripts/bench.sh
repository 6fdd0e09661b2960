#!/usr/bin/env bash
# Generation benchmark (a developer tool, not a test): builds the 1x, 4x and 16x demo
# exercises when missing or older than the demo's scripts (scripts/demo-db.sh --escala N),
# then on each runs a full December CARGA MENSAL of the city hall with every file ticked
# (with the demo's court folder and data folder, as the form runs it), three times, and the
# same run's main queries alone, fetched forward-only without writing anything (the
# floor the generator cannot beat). Prints per scale the median wall time, the peak
# resident memory, the rows written and the floor, then the two ratios that matter:
# generator / floor at 16x, and 16x / 1x. The processor time (user + system) of the same
# runs is shown beside: on a shared machine it wanders less than the wall time.
# Usage: scripts/bench.sh [folder]   (default: build/bench; the databases are kept there)
# Needs build/bin/orvek_gerar (or $ORVEK_BUILD_DIR/bin/orvek_gerar).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVEK_BUILD_DIR:-$here/build}"
pasta="${1:-$build/bench}"
gerar="$build/bin/orvek_gerar"
escalas=(1 4 16)
# The court's reference tables and the exercise's own files, as the form reads them.
aplic="$here/db/demo/aplic"
rodadas=3

if [ ! -x "$gerar" ]; then
  echo "$gerar não encontrado: compile antes (scripts/build.sh)." >&2
  exit 1
fi
if [ ! -x /usr/bin/time ]; then
  echo "/usr/bin/time não encontrado: instale o pacote time." >&2
  exit 1
fi
mkdir -p "$pasta"
pasta="$(cd "$pasta" && pwd)"
export ISC_USER=SYSDBA

agora_ms() { echo $(( $(date +%s%N) / 1000000 )); }
mediana() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

declare -A tempo piso memoria linhas cpu cpupiso
cpu_ms() { awk -F': ' '/User time|System time/ {s += $2} END {printf "%d", s * 1000}' "$1"; }
for n in "${escalas[@]}"; do
  demo="$pasta/demo$n"
  base="$demo/ZEVA_8/ARQ2026/ZEVA2026.FDB"
  # A database older than the schema or the demo's scripts is built again.
  if [ -f "$base" ] && [ -n "$(find "$here/db/schema" "$here/db/demo" -type f -newer "$base" -print -quit)" ]; then
    echo "A base ${n}x é anterior aos scripts da demonstração: será criada de novo." >&2
    rm -f "$base"
  fi
  if [ ! -f "$base" ]; then
    echo "Criando a base ${n}x em $demo ..." >&2
    inicio=$(agora_ms)
    bash "$here/scripts/demo-db.sh" --escala "$n" "$demo" >&2
    echo "Base ${n}x criada em $(( ($(agora_ms) - inicio) / 1000 )) s." >&2
  fi
  trabalho="$pasta/rodada$n"
  tempos=() pisos=() cpus=() cpupisos=() maior=0 escritas=0
  if [ "$n" = "${escalas[0]}" ]; then
    # One untimed run first: the first runs after a build pay the engine's and the system's
    # cold start (seconds of processor time), which would land on the first scale alone.
    rm -rf "$trabalho"
    mkdir -p "$trabalho"
    cp "$base" "$trabalho/base.fdb"
    "$gerar" --banco "$trabalho/base.fdb" --ano 2026 --tipo "CARGA MENSAL" --entidade 1 --mes 12 --particao 1 \
      --saida "$trabalho/xml" --todos --opcao GerarSemRegistros=S --opcao GerarAssinatura=S \
      --aplic "$aplic" --dados "$(dirname "$base")" > /dev/null 2>&1 || true
  fi
  for r in $(seq 1 "$rodadas"); do
    # Every run starts from the same database: a run may renumber the journal or mark what it sent.
    rm -rf "$trabalho"
    mkdir -p "$trabalho"
    cp "$base" "$trabalho/base.fdb"
    inicio=$(agora_ms)
    codigo=0
    /usr/bin/time -v -o "$trabalho/tempo.txt" "$gerar" --banco "$trabalho/base.fdb" --ano 2026 \
      --tipo "CARGA MENSAL" --entidade 1 --mes 12 --particao 1 --saida "$trabalho/xml" --todos \
      --opcao GerarSemRegistros=S --opcao GerarAssinatura=S --consultas "$trabalho/consultas.bin" \
      --aplic "$aplic" --dados "$(dirname "$base")" \
      > "$trabalho/saida.txt" 2>&1 || codigo=$?
    fim=$(agora_ms)
    # 0: no errors, 1: the demo's own findings; anything else is a failed run.
    if [ "$codigo" -gt 1 ]; then
      echo "A geração ${n}x falhou (código $codigo):" >&2
      tail -5 "$trabalho/saida.txt" >&2
      exit 1
    fi
    tempos+=($(( fim - inicio )))
    cpus+=($(cpu_ms "$trabalho/tempo.txt"))
    kb=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$trabalho/tempo.txt")
    [ "$kb" -gt "$maior" ] && maior=$kb
    escritas=$(awk -F'\t' 'NF == 4 && $1 ~ /\.XML$/ {s += $2} END {print s + 0}' "$trabalho/saida.txt")

    # The floor reads the database as the run found it.
    cp "$base" "$trabalho/base.fdb"
    inicio=$(agora_ms)
    if ! /usr/bin/time -v -o "$trabalho/tempopiso.txt" "$gerar" --piso "$trabalho/consultas.bin" \
        --banco "$trabalho/base.fdb" > "$trabalho/piso.txt" 2>&1; then
      echo "As consultas ${n}x falharam:" >&2
      cat "$trabalho/piso.txt" >&2
      exit 1
    fi
    pisos+=($(( $(agora_ms) - inicio )))
    cpupisos+=($(cpu_ms "$trabalho/tempopiso.txt"))
  done
  tempo[$n]=$(mediana "${tempos[@]}")
  piso[$n]=$(mediana "${pisos[@]}")
  cpu[$n]=$(mediana "${cpus[@]}")
  cpupiso[$n]=$(mediana "${cpupisos[@]}")
  memoria[$n]=$maior
  linhas[$n]=$escritas
done

printf '%-7s %12s %12s %10s %10s %14s %14s\n' escala "tempo (ms)" "piso (ms)" "pico (MB)" "linhas" \
  "cpu (ms)" "cpu piso (ms)"
for n in "${escalas[@]}"; do
  printf '%-7s %12s %12s %10s %10s %14s %14s\n' "${n}x" "${tempo[$n]}" "${piso[$n]}" "$(( memoria[$n] / 1024 ))" \
    "${linhas[$n]}" "${cpu[$n]}" "${cpupiso[$n]}"
done
awk -v g="${tempo[16]}" -v p="${piso[16]}" -v t1="${tempo[1]}" -v kb="${memoria[16]}" 'BEGIN {
  printf "geração / piso em 16x: %.2f (meta <= 1,5)\n", g / p
  printf "tempo 16x / tempo 1x:  %.2f (meta <= 18)\n", g / t1
  printf "pico de memória em 16x: %d MB (meta < 500)\n", kb / 1024
}'
