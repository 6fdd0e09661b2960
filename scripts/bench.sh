#!/usr/bin/env bash
# Generation benchmark (a developer tool, not a test): builds the demo exercises of the
# scales below when missing or older than the schema or the demo's scripts
# (scripts/demo-db.sh --escala N; 1500 is the state capital's size), then on each runs
# every load type of the city hall with every file ticked (with the demo's court folder
# and data folder, as the form runs it): the planning pieces, the initial load, the
# monthly loads of January and December, the immediate send of the demo's send date
# (10 March, with the capital's share of bids, contracts and agreements at 1500x), the
# contracts and agreements load of March (the month the demo signs, amends, annuls and
# publishes them), the assets load and the closing load, each several times, and the same run's reads and
# writes alone (every query the run made, the files' main queries, their look-ups and
# the journal's, fetched forward-only, its writes made again and kept where the run kept
# them, its lock taken and let go, and its files written again and put on disk as the run
# puts them: `orvek_gerar --piso --confirmar --arquivos`, on a throw-away copy of the
# database as the run found it): the floor the generator cannot beat.
# Beside it, for the monthly loads, the reading floor: what the load truly needs rather
# than the statements the program sends, made by scripts/bench-piso-leitura.sql with isql
# on another throw-away copy: every row the load reads, read once (the month's journal
# lines in the journal's order, their chart and entity rows read once beside them, the year
# to date's lines summed by account, the month's commitments, liquidations, payments and
# revenues with what they join, the registers joined, the bids, contracts, agreements and
# their amendments, the investments' movements, the payables view and the procedures of the
# amounts to pay), every column of every row moved into a variable (no count
# or sum standing in for them), the load's database writes as set-based statements (the
# numbers sent marked in one UPDATE, the two class changes of the closing events) and
# committed, and then the bytes of the run's files copied into a folder of their own and
# put on disk (sync).
# Prints per load and scale the median wall time, the processor time (user + system of every
# thread; on a shared machine it wanders less than the wall time), the peak resident memory,
# the rows written, the floors with their processor time, the time over the floors and over
# the same load's time at a quarter of the scale, each ratio in wall time and in processor
# time, and each load's slowest files (each file's time in the run, its statements and its
# writing, from the end of the file before it to its own last write, beside its statements'
# time in the replay floor, and the run's end after its last file), then the targets, each as
# "... (meta ...)", each ratio in both times, and fails when one is missed. The runs go in rounds: each round runs a load once at every scale, one
# scale after the other, each run followed by its floors, so that every ratio compares
# runs made within a minute or two of each other; a ratio is the median of its rounds'
# ratios (this machine's speed wanders by a fifth and more between minutes, which a
# ratio of medians taken minutes apart would carry into the ratio). The targets: generator / floor at the largest scale <= 1.5 (the immediate send's
# <= 1.3), time at the largest scale / time at a quarter of it <= 4.4 (linear, with room
# for the engine's caches), the peak memory at the largest scale < 500 MB, and no plan
# findings (orvek_gerar --planos on every load's queries at the largest scale: a
# movement table read whole per row of another stream); and the December monthly load of
# 2026 at 1500x within 1.6 times its reading floor in wall time and 2 times in processor
# time, with the indexes and without them.
# The same again, with BENCH_SEM_INDICES=1 (the default), on copies of the scaled
# databases without the indexes of db/schema/990_indices_movimento.sql and the program's
# own of 960_programa_indices.sql (only their primary and foreign keys), at the scales of BENCH_ESCALAS above 1x. With
# BENCH_ANOS_ANTIGOS="2025 2024 2023 2022 2021 2020" (the default: every older layout) the
# older layouts' December monthly load, immediate send and initial load at
# BENCH_ESCALAS_ANTIGAS ("375 1500"), with the indexes and (BENCH_SEM_INDICES=1) without
# them, go in the same table (BENCH_CARGAS_ANTIGAS: which of them), with the same targets at their largest
# scale: generator / floor <= 1.5 (the immediate send's <= 1.3), that time over the time
# at a quarter of it <= 4.4, no plan findings, and the December within 3.5 times its
# reading floor (the 2020 layout's within 2 times in wall time).
# With BENCH_BASE=<orvek_gerar of another build> (today's main branch), every load of the 2026
# layout at the largest scale and the older layouts' loads at theirs (BENCH_CARGAS_BASE and
# BENCH_CARGAS_ANTIGAS_BASE narrow them) are run alternately with that build and this one on
# the same database: this one's time over that one's, in wall time and in processor time, is a
# target (<= BENCH_BASE_RAZAO, 1.05 unless set: no slower, within what two equal builds
# differ by), and so is each one's peak memory (not above that build's).
# Then the screens, tools, prints and the file viewer (BENCH_TELAS=1, the default), timed by
# build/bin/orvek_medir at the scales of BENCH_ESCALAS_TELAS ("375 1500"), BENCH_RODADAS_TELAS
# (3) rounds, each run on a fresh copy of the database with the program's own indexes created
# first as its start creates them: "Controle de Atas" and "Código TCE para Carona" opened, the
# ledger corrections of December (entity 1, every check but the court's number and the
# renumbering) and their CON90 alone, the current-account detail print of entity 0001 (every
# account) and its reading alone, and "Arquivos Padrão APLIC" on the December's
# LANCAMENTO_CONTABIL_DIARIO_TCE.XML. Beside the corrections, the time to read their lines once
# (every column of the month's lines of the entity fetched by isql). Each item's digest (the
# rows listed, the ledger as corrected, the pages' texts) is the same in every round. Targets at
# the largest scale: the two screens open within 1 s; every item's time over its time at the
# smallest scale within 1.1 times the ratio of the scales (linear); the corrections within 3
# times the reading of their lines; the detail print's peak memory within twice its reading's
# (what its rows take as they are read); the viewer's peak memory within 4 times the file.
# Usage: scripts/bench.sh [folder]   (default: build/bench; the databases are kept there)
#   BENCH_ESCALAS="1 375 1500", BENCH_RODADAS=3, BENCH_CARGAS="mensal12 imediato ..."
#   (names below) change the scales, the runs and the loads (BENCH_CARGAS= empty: none of
#   the 2026 layout's but the untimed first run, for the older layouts alone).
# Needs build/bin/orvek_gerar (or $ORVEK_BUILD_DIR/bin/orvek_gerar). On a shared machine
# run it pinned: taskset -c 6,7 scripts/bench.sh
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVEK_BUILD_DIR:-$here/build}"
pasta="${1:-$build/bench}"
gerar="$build/bin/orvek_gerar"
read -r -a escalas <<< "${BENCH_ESCALAS:-1 375 1500}"
sem_indices="${BENCH_SEM_INDICES:-1}"
anos_antigos="${BENCH_ANOS_ANTIGOS-2025 2024 2023 2022 2021 2020}"
read -r -a escalas_antigas <<< "${BENCH_ESCALAS_ANTIGAS:-375 1500}"
read -r -a cargas_antigas <<< "${BENCH_CARGAS_ANTIGAS:-mensal12 imediato inicial}"
base_gerar="${BENCH_BASE:-}"
# "No slower": the median of the rounds' paired ratios of two equal builds wanders by a few
# hundredths on this machine, within 1.05.
razao_base="${BENCH_BASE_RAZAO:-1.05}"
# Five rounds of each load: on a shared machine the median of three moved the ratios by up to
# a third from one run of the benchmark to the next (the same build took 13 to 18 s for one December).
rodadas="${BENCH_RODADAS:-5}"
read -r -a cargas <<< "${BENCH_CARGAS-planejamento inicial mensal01 mensal12 imediato contrato patrimonio encerramento}"

if [ ! -x "$gerar" ]; then
  echo "$gerar não encontrado: compile antes (scripts/build.sh)." >&2
  exit 1
fi
if grep -q '^ORVEK_OTIMIZACAO_BIBLIOTECAS:STRING=.' "$build/CMakeCache.txt" 2>/dev/null; then
  echo "$build está compilado para os testes (bibliotecas em -Og): meça o programa como o usuário o compila:" >&2
  echo "  ORVEK_CMAKE_OPCOES=-DORVEK_OTIMIZACAO_BIBLIOTECAS= bash scripts/build.sh" >&2
  exit 1
fi
if [ ! -x /usr/bin/time ]; then
  echo "/usr/bin/time não encontrado: instale o pacote time." >&2
  exit 1
fi
isql="$(command -v isql-fb || command -v isql || true)"
mkdir -p "$pasta"
pasta="$(cd "$pasta" && pwd)"
export ISC_USER=SYSDBA

agora_ms() { echo $(( $(date +%s%N) / 1000000 )); }
# Each file's time in a run: from the end of the file before it (the run's start for the first)
# to its own last write (each file is written whole before the next begins), its statements and
# its writing together; "(início)" is the run's start up to its first file's first statement is
# not told apart, so the first file carries it; "(fim)" is the end of the run after its last file.
# One "ms<TAB>file" a line. (The run's start in ms and its end in ms.)
tempos_dos_arquivos() { # pasta inicio_ms fim_ms
  find "$1" -type f -printf '%T@ %P\n' | sort -n |
    awk -v i="$2" -v f="$3" '{ t = $1 * 1000; printf "%d\t%s\n", t - i, $2; i = t } END { printf "%d\t(fim)\n", f - i }'
}
mediana() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
cpu_ms() { awk -F': ' '/User time|System time/ {s += $2} END {printf "%d", s * 1000}' "$1"; }

# The demo's loads (definicao), databases (base_demo) and the arguments of a load.
source "$here/scripts/cargas-demo.sh"

# A copy of database $1 without the indexes of 990_indices_movimento.sql nor the program's
# own (960_programa_indices.sql), kept beside it (made again when older than it); prints its path.
base_sem_indices() {
  local base="$1" copia="${1%.FDB}_SEM990.FDB"
  if [ ! -f "$copia" ] || [ "$base" -nt "$copia" ]; then
    [ -n "$isql" ] || { echo "isql-fb não encontrado: instale firebird3.0-utils." >&2; exit 1; }
    cp "$base" "$copia.tmp"
    sed -n 's/^CREATE INDEX \([A-Z0-9_]*\) .*/DROP INDEX \1;/p' "$here/db/schema/990_indices_movimento.sql" \
      "$here/db/schema/960_programa_indices.sql" > "$pasta/sem990.sql"
    echo "COMMIT;" >> "$pasta/sem990.sql"
    "$isql" -q -bail -i "$pasta/sem990.sql" "$copia.tmp" >/dev/null
    mv "$copia.tmp" "$copia"
  fi
  echo "$copia"
}

declare -A tempo piso memoria linhas cpu cpupiso achados leitura cpuleitura
linhas_saida=()
falhas=0
meta() { # text value goal-comparison(awk) goal-text
  local texto="$1" valor="$2" condicao="$3" alvo="$4" ok
  ok=$(awk -v v="$valor" "BEGIN {print ($condicao) ? 1 : 0}")
  if [ "$ok" = 1 ]; then
    linhas_saida+=("$texto: $valor (meta $alvo)")
  else
    linhas_saida+=("$texto: $valor (meta $alvo) NÃO ATINGIDA")
    falhas=$((falhas + 1))
  fi
}

# One run of `carga` on `base` with generator `exe` in `trabalho`: wall, cpu, peak, rows.
rodar() { # exe base ano carga trabalho [--consultas]
  local exe="$1" base="$2" ano="$3" carga="$4" trabalho="$5" consultas="${6:-}"
  rm -rf "$trabalho"
  mkdir -p "$trabalho"
  # Every run starts from the same database: a run may renumber the journal or mark what it sent.
  # The copy goes to disk before the clock starts: otherwise the run's first commit waits for
  # the whole copy to be written out, seconds that depend on the machine's other writers.
  cp "$base" "$trabalho/base.fdb"
  sync "$trabalho/base.fdb"
  local args
  argumentos_carga "$trabalho/base.fdb" "$ano" "$carga" "$base" "$trabalho/xml"
  [ -n "$consultas" ] && args+=(--consultas "$trabalho/consultas.bin")
  local inicio fim codigo=0
  inicio=$(agora_ms)
  /usr/bin/time -v -o "$trabalho/tempo.txt" "$exe" "${args[@]}" > "$trabalho/saida.txt" 2>&1 || codigo=$?
  fim=$(agora_ms)
  # 0: no errors, 1: the demo's own findings; anything else is a failed run.
  if [ "$codigo" -gt 1 ]; then
    echo "A geração $carga ($base) falhou (código $codigo):" >&2
    tail -5 "$trabalho/saida.txt" >&2
    exit 1
  fi
  r_tempo=$(( fim - inicio ))
  r_cpu=$(cpu_ms "$trabalho/tempo.txt")
  tempos_dos_arquivos "$trabalho/xml" "$inicio" "$fim" > "$trabalho/arquivos.txt"
  r_kb=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$trabalho/tempo.txt")
  r_linhas=$(awk -F'\t' 'NF == 4 && $1 ~ /\.XML$/ {s += $2} END {print s + 0}' "$trabalho/saida.txt")
}

# The reading floor of a monthly load (the header above): ms of isql on
# scripts/bench-piso-leitura.sql over a copy of `base`, with the run's files in
# `trabalho`/xml copied and synced. Prints the milliseconds and the processor's (isql's,
# the engine embedded in it).
piso_leitura() { # base ano mes trabalho
  local base="$1" ano="$2" mes="$3" trabalho="$4"
  [ -n "$isql" ] || { echo "isql-fb não encontrado: instale firebird3.0-utils." >&2; exit 1; }
  local inicio fim antes
  inicio="01.$mes.$ano"
  fim="$(date -d "$ano-$mes-01 +1 month -1 day" +%d.%m.%Y)"
  antes="$(date -d "$ano-$mes-01 -1 day" +%d.%m.%Y)"
  # The 2020 layout's monthly load gives every line of the month a new number before it
  # sends them (it closes the gaps in the entry numbers): a write that load cannot do
  # without, so its floor makes it too (scripts/bench-piso-numeracao.sql).
  local numeracao=/dev/null
  [ "$ano" = 2020 ] && numeracao="$here/scripts/bench-piso-numeracao.sql"
  # January has no month before it: the year-to-date read ends before it starts.
  sed -e "/^-- @NUMERACAO@\$/{r $numeracao" -e "d}" "$here/scripts/bench-piso-leitura.sql" |
    sed -e "s/@ENTIDADE@/1/g; s/@INICIO_ANO@/01.01.$ano/g; s/@INICIO@/$inicio/g; s/@FIM@/$fim/g; s/@ANTES@/$antes/g" \
      > "$trabalho/leitura.sql"
  cp "$base" "$trabalho/leitura.fdb"
  sync "$trabalho/leitura.fdb"
  rm -rf "$trabalho/leitura_xml"
  mkdir -p "$trabalho/leitura_xml"
  local t0
  t0=$(agora_ms)
  if ! /usr/bin/time -v -o "$trabalho/tempoleitura.txt" "$isql" -q -i "$trabalho/leitura.sql" "$trabalho/leitura.fdb" \
      > "$trabalho/leitura.txt" 2>&1; then
    echo "O piso de leitura falhou:" >&2
    cat "$trabalho/leitura.txt" >&2
    exit 1
  fi
  cp "$trabalho/xml"/* "$trabalho/leitura_xml/"
  sync "$trabalho/leitura_xml"/* "$trabalho/leitura_xml"
  echo "$(( $(agora_ms) - t0 )) $(cpu_ms "$trabalho/tempoleitura.txt")"
  rm -rf "$trabalho/leitura_xml" "$trabalho/leitura.fdb"
}

# The runs of each key, one value per round in the rounds' order (space-separated).
declare -A r_tempos r_pisos r_cpus r_cpupisos r_leituras r_cpuleituras
# Each file's times of a key, one per round (key|file -> "ms ms ..."), the files of each key,
# and the replay floor's time of the statements of each of its slowest files (key|file, its last
# round's: the floor lists the ten slowest).
declare -A r_arquivos piso_arquivo arquivos_da_chave
# One round of `carga` of exercise `ano` on database `base` with its floors, kept under key `chave`.
medir_rodada() { # chave base ano carga
  local chave="$1" base="$2" ano="$3" carga="$4"
  local trabalho="$pasta/rodada_${chave//[^A-Za-z0-9]/_}"
  local tipo mes data
  IFS='|' read -r tipo mes data <<< "${definicao[$carga]}"
  rodar "$gerar" "$base" "$ano" "$carga" "$trabalho" sim
  if [ "$tipo" = "CARGA MENSAL" ]; then
    local leitura_ms leitura_cpu
    read -r leitura_ms leitura_cpu <<< "$(piso_leitura "$base" "$ano" "$mes" "$trabalho")"
    r_leituras[$chave]+="$leitura_ms " r_cpuleituras[$chave]+="$leitura_cpu "
  fi
  r_tempos[$chave]+="$r_tempo " r_cpus[$chave]+="$r_cpu "
  local ms arquivo
  while IFS=$'\t' read -r ms arquivo; do
    [ -n "${r_arquivos[$chave|$arquivo]:-}" ] || arquivos_da_chave[$chave]+="$arquivo"$'\n'
    r_arquivos[$chave|$arquivo]+="$ms "
  done < "$trabalho/arquivos.txt"
  [ "$r_kb" -gt "${memoria[$chave]:-0}" ] && memoria[$chave]=$r_kb
  linhas[$chave]=$r_linhas
  # The floor on a throw-away copy of the database as the run found it: it keeps the
  # run's writes (--confirmar) and writes the run's files again beside them.
  cp "$base" "$trabalho/piso.fdb"
  sync "$trabalho/piso.fdb"
  local inicio
  inicio=$(agora_ms)
  if ! /usr/bin/time -v -o "$trabalho/tempopiso.txt" "$gerar" --piso "$trabalho/consultas.bin" \
      --banco "$trabalho/piso.fdb" --confirmar --arquivos "$trabalho/xml" > "$trabalho/piso.txt" 2>&1; then
    echo "As consultas de $chave falharam:" >&2
    cat "$trabalho/piso.txt" >&2
    exit 1
  fi
  r_pisos[$chave]+="$(( $(agora_ms) - inicio )) "
  r_cpupisos[$chave]+="$(cpu_ms "$trabalho/tempopiso.txt") "
  while IFS=$'\t' read -r _ arquivo ms; do
    piso_arquivo[$chave|$arquivo]=$ms
  done < <(grep "^LENTA"$'\t' "$trabalho/piso.txt")
  rm -f "$trabalho/piso.fdb"
}

# The median of the rounds' ratios of two keys' lists of the same length: each round's
# first value over its second.
razao_pareada() { # lista lista
  # shellcheck disable=SC2046 # one ratio per word
  mediana $(awk -v a="$1" -v b="$2" 'BEGIN {n = split(a, x, " "); split(b, y, " ");
    for (i = 1; i <= n; i++) if (y[i] > 0) printf "%.6f ", x[i] / y[i]}') | awk '{printf "%.2f", $1}'
}

# The `n` files of key `chave` that took longest (the median of their rounds), each with its
# statements' time in the replay floor (its reads and writes made again; "-" where the floor
# did not list it), and the run's end after its last file.
arquivos_lentos() { # chave n
  local chave="$1" n="$2" arquivo
  # shellcheck disable=SC2086 # the lists are words
  while IFS= read -r arquivo; do
    [ -n "$arquivo" ] || continue
    printf '%s\t%s\n' "$(mediana ${r_arquivos[$chave|$arquivo]})" "$arquivo"
  done <<< "${arquivos_da_chave[$chave]:-}" | sort -rn | awk -F'\t' -v n="$n" 'NR <= n || $2 == "(fim)"' |
    while IFS=$'\t' read -r ms arquivo; do
      printf '%s %-38s %8s ms, consultas no piso %s ms\n' "$chave:" "$arquivo" "$ms" "${piso_arquivo[$chave|$arquivo]:--}"
    done
}

# After the rounds of key `chave` on database `base`: its medians and its plan findings.
concluir() { # chave base
  local chave="$1" base="$2"
  local trabalho="$pasta/rodada_${chave//[^A-Za-z0-9]/_}"
  # shellcheck disable=SC2086 # the lists are words
  {
    tempo[$chave]=$(mediana ${r_tempos[$chave]})
    piso[$chave]=$(mediana ${r_pisos[$chave]})
    cpu[$chave]=$(mediana ${r_cpus[$chave]})
    cpupiso[$chave]=$(mediana ${r_cpupisos[$chave]})
    leitura[$chave]=- cpuleitura[$chave]=-
    [ -n "${r_leituras[$chave]:-}" ] && leitura[$chave]=$(mediana ${r_leituras[$chave]}) \
      cpuleitura[$chave]=$(mediana ${r_cpuleituras[$chave]})
  }
  # The plans of the run's queries on the database they ran on.
  cp "$base" "$trabalho/planos.fdb"
  local codigo=0
  "$gerar" --planos "$trabalho/consultas.bin" --banco "$trabalho/planos.fdb" > "$trabalho/planos.txt" 2>&1 || codigo=$?
  [ "$codigo" -le 1 ] || { echo "A verificação dos planos de $chave falhou:" >&2; cat "$trabalho/planos.txt" >&2; exit 1; }
  achados[$chave]=$(awk -F'\t' '$1 == "ACHADOS" {print $2}' "$trabalho/planos.txt")
  grep '^PLANO' "$trabalho/planos.txt" | sort | uniq -c | sed "s|^|  $chave: |" >&2 || true
  rm -f "$trabalho/planos.fdb"
  echo "$chave: ${tempo[$chave]} ms (cpu ${cpu[$chave]}), piso ${piso[$chave]} ms (cpu ${cpupiso[$chave]}), piso de leitura ${leitura[$chave]} ms (cpu ${cpuleitura[$chave]}), $(( memoria[$chave] / 1024 )) MB, ${linhas[$chave]} linhas, ${achados[$chave]} achado(s)" >&2
  echo "  $chave, ms por rodada: geração ${r_tempos[$chave]% } (cpu ${r_cpus[$chave]% }); piso ${r_pisos[$chave]% }${r_leituras[$chave]:+; piso de leitura ${r_leituras[$chave]% } (cpu ${r_cpuleituras[$chave]% })}" >&2
  arquivos_lentos "$chave" 10 | sed 's/^/  /' >&2
}

# Runs `carga` of exercise `ano` `rodadas` times at each scale of `escalas...` in rounds
# (one run at each scale per round); keys "`prefixo` <n>x `sufixo`"; prints each key.
medir_escalas() { # ano carga variante "prefixo" "sufixo" escalas...
  local ano="$1" carga="$2" variante="$3" prefixo="$4" sufixo="$5" n
  shift 5
  local -a bases=() chaves=()
  for n in "$@"; do
    local base
    base="$(base_demo "$ano" "$n")"
    if [ "$variante" = sem ]; then
      [ "$n" = 1 ] && continue
      base="$(base_sem_indices "$base")"
    fi
    bases+=("$base") chaves+=("$prefixo ${n}x$sufixo")
  done
  for _ in $(seq 1 "$rodadas"); do
    for n in "${!chaves[@]}"; do
      medir_rodada "${chaves[$n]}" "${bases[$n]}" "$ano" "$carga"
    done
  done
  for n in "${!chaves[@]}"; do
    concluir "${chaves[$n]}" "${bases[$n]}"
  done
}

printf -v cabecalho '%-28s %10s %10s %10s %10s %9s %9s %12s %10s %9s %9s %9s %9s %8s %10s %8s\n' "carga escala" \
  "tempo (ms)" "cpu (ms)" "piso (ms)" "cpu piso" "ger/piso" "cpu g/p" "leitura (ms)" "cpu leit" "ger/leit" "cpu g/l" \
  "N/(N/4)" "cpu N/N4" "pico MB" linhas achados
tabela=()
# A row of the table: the load's figures, its time over its floors and, when the same load
# was measured at a quarter of the scale (second argument), its time over that one's (each
# ratio the median of the rounds' ratios).
linha_tabela() { # chave [chave a um quarto da escala]
  local razao razao_cpu crescimento=- crescimento_cpu=- razao_leitura=- razao_leitura_cpu=-
  razao=$(razao_pareada "${r_tempos[$1]}" "${r_pisos[$1]}")
  razao_cpu=$(razao_pareada "${r_cpus[$1]}" "${r_cpupisos[$1]}")
  if [ -n "${r_leituras[$1]:-}" ]; then
    razao_leitura=$(razao_pareada "${r_tempos[$1]}" "${r_leituras[$1]}")
    razao_leitura_cpu=$(razao_pareada "${r_cpus[$1]}" "${r_cpuleituras[$1]}")
  fi
  if [ -n "${2:-}" ] && [ -n "${r_tempos[$2]:-}" ]; then
    crescimento=$(razao_pareada "${r_tempos[$1]}" "${r_tempos[$2]}")
    crescimento_cpu=$(razao_pareada "${r_cpus[$1]}" "${r_cpus[$2]}")
  fi
  tabela+=("$(printf '%-28s %10s %10s %10s %10s %9s %9s %12s %10s %9s %9s %9s %9s %8s %10s %8s' "$1" "${tempo[$1]}" \
    "${cpu[$1]}" "${piso[$1]}" "${cpupiso[$1]}" "$razao" "$razao_cpu" "${leitura[$1]}" "${cpuleitura[$1]}" "$razao_leitura" \
    "$razao_leitura_cpu" "$crescimento" "$crescimento_cpu" "$(( memoria[$1] / 1024 ))" "${linhas[$1]}" "${achados[$1]}")")
}

# The targets of a load at the largest scale (key `grande`): its time over its floor, over the
# same load's time at a quarter of the scale (key `menor`, when measured) and its plan findings.
# Each ratio is a target twice: in wall time and in processor time (user + system, every thread:
# a thread of its own that only moves the work shows in the second).
metas_da_carga() { # rotulo grande menor escala quarto carga
  local rotulo="$1" grande="$2" menor="$3" escala="$4" quarto="$5" carga="$6" limite=1.5
  [ "$carga" = imediato ] && limite=1.3
  meta "$rotulo: geração / piso em ${escala}x" "$(razao_pareada "${r_tempos[$grande]}" "${r_pisos[$grande]}")" \
    "v <= $limite" "<= ${limite/./,}"
  meta "$rotulo: geração / piso em ${escala}x, processador" \
    "$(razao_pareada "${r_cpus[$grande]}" "${r_cpupisos[$grande]}")" "v <= $limite" "<= ${limite/./,}"
  if [ -n "${r_tempos[$menor]:-}" ]; then
    meta "$rotulo: tempo ${escala}x / ${quarto}x" "$(razao_pareada "${r_tempos[$grande]}" "${r_tempos[$menor]}")" \
      'v <= 4.4' '<= 4,4'
    meta "$rotulo: tempo ${escala}x / ${quarto}x, processador" \
      "$(razao_pareada "${r_cpus[$grande]}" "${r_cpus[$menor]}")" 'v <= 4.4' '<= 4,4'
  fi
  meta "$rotulo: achados dos planos em ${escala}x" "${achados[$grande]}" 'v == 0' '0'
}

# A monthly load's time over its reading floor at the largest scale, in wall time (`limite`)
# and in processor time (`limite_cpu`).
metas_da_leitura() { # rotulo chave escala limite limite_cpu
  local rotulo="$1" chave="$2" escala="$3" limite="$4" limite_cpu="$5"
  meta "$rotulo: geração / piso de leitura em ${escala}x" "$(razao_pareada "${r_tempos[$chave]}" "${r_leituras[$chave]}")" \
    "v <= $limite" "<= ${limite/./,}"
  meta "$rotulo: geração / piso de leitura em ${escala}x, processador" \
    "$(razao_pareada "${r_cpus[$chave]}" "${r_cpuleituras[$chave]}")" "v <= $limite_cpu" "<= ${limite_cpu/./,}"
}

# One untimed run first: the first runs after a build pay the engine's and the system's
# cold start (seconds of processor time), which would land on the first load alone.
rodar "$gerar" "$(base_demo 2026 "${escalas[0]}")" 2026 mensal12 "$pasta/rodada_frio"

maior="${escalas[${#escalas[@]}-1]}"
quarto=$(( maior / 4 ))
variantes=(com)
[ "$sem_indices" = 1 ] && variantes+=(sem)
for variante in "${variantes[@]}"; do
  for carga in "${cargas[@]}"; do
    medir_escalas 2026 "$carga" "$variante" "$carga" " $variante" "${escalas[@]}"
    for n in "${escalas[@]}"; do
      [ -n "${r_tempos[$carga ${n}x $variante]:-}" ] && linha_tabela "$carga ${n}x $variante" "$carga $(( n / 4 ))x $variante"
    done
    grande="$carga ${maior}x $variante"
    # Without the indexes nothing runs at 1x: a run of 1x alone has no targets there.
    [ -n "${tempo[$grande]:-}" ] || continue
    metas_da_carga "$carga ($variante os índices 990)" "$grande" "$carga ${quarto}x $variante" "$maior" "$quarto" "$carga"
    meta "$carga ($variante os índices 990): pico de memória em ${maior}x (MB)" "$(( memoria[$grande] / 1024 ))" \
      'v < 500' '< 500'
    # December at the capital's size against what it truly reads and writes.
    if [ "$carga" = mensal12 ] && [ "$maior" = 1500 ]; then
      metas_da_leitura "$carga ($variante os índices 990)" "$grande" "$maior" 1.6 2.0
    fi
  done
done

# The older layouts' December and immediate send at their scales, with the indexes and
# (BENCH_SEM_INDICES) without them.
maior_antiga="${escalas_antigas[${#escalas_antigas[@]}-1]}"
quarto_antiga=$(( maior_antiga / 4 ))
for ano in $anos_antigos; do
  for variante in "${variantes[@]}"; do
    for carga in "${cargas_antigas[@]}"; do
      medir_escalas "$ano" "$carga" "$variante" "$carga" " $ano $variante" "${escalas_antigas[@]}"
      for n in "${escalas_antigas[@]}"; do
        linha_tabela "$carga ${n}x $ano $variante" "$carga $(( n / 4 ))x $ano $variante"
      done
      grande="$carga ${maior_antiga}x $ano $variante"
      metas_da_carga "$carga $ano ($variante os índices 990)" "$grande" \
        "$carga ${quarto_antiga}x $ano $variante" "$maior_antiga" "$quarto_antiga" "$carga"
      # The 2020 layout's December (every line of the month numbered again before it is sent)
      # within 2 times its floor, which writes the same numbers; the others within 3.5.
      if [ "$carga" = mensal12 ]; then
        if [ "$ano" = 2020 ]; then
          metas_da_leitura "$carga $ano ($variante os índices 990)" "$grande" "$maior_antiga" 2.0 3.5
        else
          metas_da_leitura "$carga $ano ($variante os índices 990)" "$grande" "$maior_antiga" 3.5 3.5
        fi
      fi
    done
  done
done

# This build against another one, alternately on the same database: every load of the 2026 layout
# at the largest scale and every older layout's loads at theirs (BENCH_CARGAS_BASE and
# BENCH_CARGAS_ANTIGAS_BASE narrow them), each in at most BENCH_BASE_RAZAO of the other's
# wall time and of its processor time, at a peak memory not above the other's.
if [ -n "$base_gerar" ]; then
  read -r -a cargas_base <<< "${BENCH_CARGAS_BASE-${cargas[*]}}"
  read -r -a cargas_antigas_base <<< "${BENCH_CARGAS_ANTIGAS_BASE-${cargas_antigas[*]}}"
  comparacoes=()
  for carga in "${cargas_base[@]}"; do comparacoes+=("2026 $carga $maior"); done
  for ano in $anos_antigos; do
    for carga in "${cargas_antigas_base[@]}"; do comparacoes+=("$ano $carga $maior_antiga"); done
  done
  for comparacao in "${comparacoes[@]}"; do
    read -r ano carga n <<< "$comparacao"
    base="$(base_demo "$ano" "$n")"
    deste=() daquele=() cpudeste=() cpudaquele=() picodeste=0 picodaquele=0
    for _ in $(seq 1 "$rodadas"); do
      rodar "$base_gerar" "$base" "$ano" "$carga" "$pasta/rodada_comparacao"
      daquele+=("$r_tempo") cpudaquele+=("$r_cpu")
      [ "$r_kb" -gt "$picodaquele" ] && picodaquele=$r_kb
      rodar "$gerar" "$base" "$ano" "$carga" "$pasta/rodada_comparacao"
      deste+=("$r_tempo") cpudeste+=("$r_cpu")
      [ "$r_kb" -gt "$picodeste" ] && picodeste=$r_kb
    done
    rotulo="$carga ${n}x $ano"
    tabela+=("$(printf '%-28s %10s %10s %10s' "$rotulo outra" "$(mediana "${daquele[@]}")" "$(mediana "${cpudaquele[@]}")" \
      "$(( picodaquele / 1024 )) MB")")
    tabela+=("$(printf '%-28s %10s %10s %10s' "$rotulo esta" "$(mediana "${deste[@]}")" "$(mediana "${cpudeste[@]}")" \
      "$(( picodeste / 1024 )) MB")")
    meta "$rotulo: esta compilação / $base_gerar" "$(razao_pareada "${deste[*]}" "${daquele[*]}")" \
      "v <= $razao_base" "<= ${razao_base/./,}"
    meta "$rotulo: esta compilação / $base_gerar, processador" "$(razao_pareada "${cpudeste[*]}" "${cpudaquele[*]}")" \
      "v <= $razao_base" "<= ${razao_base/./,}"
    meta "$rotulo: pico de memória desta compilação / o de $base_gerar" \
      "$(awk -v d="$picodeste" -v a="$picodaquele" 'BEGIN {printf "%.2f", d / a}')" 'v <= 1' '<= 1'
  done
fi

# The screens, tools, prints and the viewer (the header above).
tabela_telas=()
if [ "${BENCH_TELAS:-1}" = 1 ]; then
  medir="$build/bin/orvek_medir"
  [ -x "$medir" ] || { echo "$medir não encontrado: compile antes (scripts/build.sh)." >&2; exit 1; }
  [ -n "$isql" ] || { echo "isql-fb não encontrado: instale firebird3.0-utils." >&2; exit 1; }
  read -r -a escalas_telas <<< "${BENCH_ESCALAS_TELAS:-375 1500}"
  rodadas_telas="${BENCH_RODADAS_TELAS:-3}"
  itens_telas=(ata carona ajustes con90 detalhamento detalhamento-consultas visualizador)
  declare -A t_tempos t_pico t_linhas t_digest t_leituras t_arquivo
  for n in "${escalas_telas[@]}"; do
    base="$(base_demo 2026 "$n")"
    # The viewer's file: the December's journal of this scale.
    rodar "$gerar" "$base" 2026 mensal12 "$pasta/telas_${n}x_geracao"
    mkdir -p "$pasta/telas_${n}x_arquivo"
    find "$pasta/telas_${n}x_geracao/xml" -name LANCAMENTO_CONTABIL_DIARIO_TCE.XML -exec cp {} "$pasta/telas_${n}x_arquivo/" \;
    t_arquivo[$n]="$pasta/telas_${n}x_arquivo/LANCAMENTO_CONTABIL_DIARIO_TCE.XML"
    [ -f "${t_arquivo[$n]}" ] || { echo "A geração de dezembro em ${n}x não escreveu o diário." >&2; exit 1; }
  done
  printf 'SET HEADING OFF;\nSELECT * FROM CONDIA_TCE A WHERE A.UG = 1 AND A.DB = 1 AND A.DATAE BETWEEN DATE '"'"'2026-12-01'"'"' AND DATE '"'"'2026-12-31'"'"';\n' \
    > "$pasta/telas_leitura.sql"
  export QT_QPA_PLATFORM=offscreen
  for _ in $(seq 1 "$rodadas_telas"); do
    for n in "${escalas_telas[@]}"; do
      base="$(base_demo 2026 "$n")"
      trabalho="$pasta/telas_${n}x"
      mkdir -p "$trabalho"
      for item in "${itens_telas[@]}"; do
        cp "$base" "$trabalho/base.fdb"
        sync "$trabalho/base.fdb"
        "$medir" --banco "$trabalho/base.fdb" --item indices > /dev/null 2> "$trabalho/erro.txt" \
          || { echo "Os índices do programa em ${n}x falharam:" >&2; cat "$trabalho/erro.txt" >&2; exit 1; }
        extra=()
        [ "$item" = visualizador ] && extra=(--arquivo "${t_arquivo[$n]}")
        if ! saida="$("$medir" --banco "$trabalho/base.fdb" --item "$item" "${extra[@]}" 2> "$trabalho/erro.txt")"; then
          echo "O item $item em ${n}x falhou:" >&2
          cat "$trabalho/erro.txt" >&2
          exit 1
        fi
        IFS=$'\t' read -r _ ms qtd pico digest <<< "$saida"
        chave="$item ${n}x"
        t_tempos[$chave]+="$ms "
        [ "$pico" -gt "${t_pico[$chave]:-0}" ] && t_pico[$chave]=$pico
        t_linhas[$chave]=$qtd
        if [ -n "${t_digest[$chave]:-}" ] && [ "${t_digest[$chave]}" != "$digest" ]; then
          meta "$chave: o mesmo resultado em todas as rodadas" 0 'v == 1' 'sim'
        fi
        t_digest[$chave]=$digest
      done
      cp "$base" "$trabalho/leitura.fdb"
      sync "$trabalho/leitura.fdb"
      t0=$(agora_ms)
      "$isql" -q -i "$pasta/telas_leitura.sql" "$trabalho/leitura.fdb" > /dev/null 2>&1
      t_leituras[$n]+="$(( $(agora_ms) - t0 )) "
      rm -f "$trabalho/leitura.fdb" "$trabalho/base.fdb"
    done
  done
  menor_t="${escalas_telas[0]}"
  maior_t="${escalas_telas[${#escalas_telas[@]}-1]}"
  limite_t=$(awk -v a="$maior_t" -v b="$menor_t" 'BEGIN {printf "%.2f", 1.1 * a / b}')
  for item in "${itens_telas[@]}"; do
    for n in "${escalas_telas[@]}"; do
      chave="$item ${n}x"
      # shellcheck disable=SC2086 # the lists are words
      tabela_telas+=("$(printf '%-30s %10s %9s %10s  %s' "$chave" "$(mediana ${t_tempos[$chave]})" \
        "$(( t_pico[$chave] / 1024 ))" "${t_linhas[$chave]}" "${t_digest[$chave]}")")
    done
    grande="$item ${maior_t}x"
    if [ "$maior_t" != "$menor_t" ]; then
      meta "$item: tempo ${maior_t}x / ${menor_t}x" "$(razao_pareada "${t_tempos[$grande]}" "${t_tempos[$item ${menor_t}x]}")" \
        "v <= $limite_t" "<= ${limite_t/./,}"
    fi
  done
  # shellcheck disable=SC2086 # the lists are words
  for n in "${escalas_telas[@]}"; do
    tabela_telas+=("$(printf '%-30s %10s' "leitura do livro ${n}x" "$(mediana ${t_leituras[$n]})")")
  done
  for item in ata carona; do
    # shellcheck disable=SC2086 # the lists are words
    meta "$item: abertura em ${maior_t}x (ms)" "$(mediana ${t_tempos[$item ${maior_t}x]})" 'v <= 1000' '<= 1000'
  done
  meta "ajustes: tempo / leitura das suas linhas em ${maior_t}x" \
    "$(razao_pareada "${t_tempos[ajustes ${maior_t}x]}" "${t_leituras[$maior_t]}")" 'v <= 3' '<= 3'
  meta "detalhamento: pico de memória / o da sua leitura em ${maior_t}x" \
    "$(awk -v a="${t_pico[detalhamento ${maior_t}x]}" -v b="${t_pico[detalhamento-consultas ${maior_t}x]}" \
      'BEGIN {printf "%.2f", a / b}')" 'v <= 2' '<= 2'
  meta "visualizador: pico de memória / tamanho do arquivo em ${maior_t}x" \
    "$(awk -v a="${t_pico[visualizador ${maior_t}x]}" -v b="$(stat -c %s "${t_arquivo[$maior_t]}")" \
      'BEGIN {printf "%.2f", a * 1024 / b}')" 'v <= 4' '<= 4'
fi

printf '%s' "$cabecalho"
printf '%s\n' "${tabela[@]}"
# Where each December's time goes at the largest scale: its slowest files.
for chave in "mensal12 ${maior}x com" $(for ano in $anos_antigos; do echo "mensal12_${maior_antiga}x_${ano}_com"; done); do
  chave="${chave//_/ }"
  [ -n "${arquivos_da_chave[$chave]:-}" ] && arquivos_lentos "$chave" 12
done
if [ "${#tabela_telas[@]}" -gt 0 ]; then
  printf '%-30s %10s %9s %10s  %s\n' "item escala" "tempo (ms)" "pico MB" linhas resultado
  printf '%s\n' "${tabela_telas[@]}"
fi
printf '%s\n' "${linhas_saida[@]}"
if [ "$falhas" -gt 0 ]; then
  echo "$falhas meta(s) não atingida(s)." >&2
  exit 1
fi
