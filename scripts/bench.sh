#!/usr/bin/env bash
# Generation benchmark (a developer tool, not a test): builds the demo exercises of the
# scales below when missing or older than the schema or the demo's scripts
# (scripts/demo-db.sh --escala N; 1500 is the state capital's size), then on each runs a
# full December CARGA MENSAL of the city hall with every file ticked (with the demo's
# court folder and data folder, as the form runs it), three times, and the same run's
# reads alone (every query the run made, the files' main queries, their look-ups and
# the journal's), fetched forward-only without writing anything: the floor the
# generator cannot beat. Prints per scale the median wall time, the floor, the peak
# resident memory and the rows written, then the ratios that matter: generator / floor
# at the largest scale (target <= 1.5), time at the largest scale / time at a quarter of
# it (target <= 4.4: linear, with room for the engine's caches) and the peak memory at
# the largest scale (target < 500 MB). The processor time (user + system) of the same
# runs is shown beside: on a shared machine it wanders less than the wall time. The
# plans of the 64x run's queries are checked (orvek_gerar --planos): a movement table
# read whole per row of another stream is listed and counted, and fails the benchmark.
# Usage: scripts/bench.sh [folder]   (default: build/bench; the databases are kept there)
#   BENCH_ESCALAS="1 64 375 1500" and BENCH_RODADAS=3 change the scales and the runs.
# Needs build/bin/orvek_gerar (or $ORVEK_BUILD_DIR/bin/orvek_gerar). On a shared machine
# run it pinned: taskset -c 6,7 scripts/bench.sh
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVEK_BUILD_DIR:-$here/build}"
pasta="${1:-$build/bench}"
gerar="$build/bin/orvek_gerar"
read -r -a escalas <<< "${BENCH_ESCALAS:-1 64 375 1500}"
# The court's reference tables and the exercise's own files, as the form reads them.
aplic="$here/db/demo/aplic"
rodadas="${BENCH_RODADAS:-3}"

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
maior="${escalas[${#escalas[@]}-1]}"
quarto=$(( maior / 4 ))
if [ -n "${tempo[$quarto]:-}" ]; then
  razao_quarto="${tempo[$quarto]}"
else
  razao_quarto=""
fi
awk -v n="$maior" -v q="$quarto" -v g="${tempo[$maior]}" -v p="${piso[$maior]}" -v tq="$razao_quarto" \
    -v kb="${memoria[$maior]}" 'BEGIN {
  printf "geração / piso em %sx: %.2f (meta <= 1,5)\n", n, g / p
  if (tq != "") printf "tempo %sx / tempo %sx: %.2f (meta <= 4,4)\n", n, q, g / tq
  else printf "tempo %sx / tempo %sx: sem a escala %sx\n", n, q, q
  printf "pico de memória em %sx: %d MB (meta < 500)\n", n, kb / 1024
}'
if [ -f "$pasta/rodada64/consultas.bin" ]; then
  cp "$pasta/demo64/ZEVA_8/ARQ2026/ZEVA2026.FDB" "$pasta/rodada64/planos.fdb"
  codigo=0
  "$gerar" --planos "$pasta/rodada64/consultas.bin" --banco "$pasta/rodada64/planos.fdb" > "$pasta/rodada64/planos.txt" 2>&1 \
    || codigo=$?
  grep '^PLANO' "$pasta/rodada64/planos.txt" || true
  echo "planos em 64x: $(awk -F'\t' '$1 == "ACHADOS" {print $2}' "$pasta/rodada64/planos.txt") leitura(s) inteira(s) de tabela de movimento por linha"
  [ "$codigo" -le 1 ] || { echo "A verificação dos planos falhou:" >&2; cat "$pasta/rodada64/planos.txt" >&2; exit 1; }
  # A movement table read whole per row of another stream makes the run grow with the square
  # of the month: the benchmark fails on it.
  [ "$codigo" -eq 0 ] || { echo "Há consultas que leem uma tabela de movimento inteira por linha (acima)." >&2; exit 1; }
fi
