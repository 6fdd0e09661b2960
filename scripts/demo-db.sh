#!/usr/bin/env bash
# Builds the demo installation with Firebird's embedded engine:
#   <folder>/ZEVA_8/ARQ2026/ZEVA2026.FDB   the 2026 exercise (db/schema + db/demo/exercicio/*.sql)
#   <folder>/ZEVA_8/ARQ2025/ZEVA2025.FDB   the previous exercise (with --ano: that year and the one before)
#   <folder>/ZEVA_8/TABDEF/TCE_PCASP.FDB   the chart-of-accounts database
#   <folder>/ZEVA.INI, <folder>/ORVEK9.INI the settings files pointing at them
# Usage: scripts/demo-db.sh [--ano AAAA] [--escala N] [folder]   (default: build/demo). The folder is replaced.
#   --ano AAAA: the demo's exercise (default 2026); the previous exercise is AAAA-1.
#   --escala N: the exercise with N times the base demo's movements (db/demo/escala/*.sql),
#     N from 1 to 4000; "capital" is the state capital's size (1500: a December of about
#     6,000 commitments, 7,500 liquidations, 6,000 payments and 150,000 journal lines; the
#     copies of January to November's movements spread over those eleven months, each with
#     about 2,000 commitments, 1,500 liquidations, 800 payments and 38,000 journal lines).
# An exercise also gets the rows of db/demo/exercicioAAAA/*.sql when that folder exists
# (and the scripts its incluir.txt names).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ano=2026
escala=1
while [ $# -gt 0 ]; do
  case "${1:-}" in
    --ano)
      ano="${2:-}"
      case "$ano" in
        2020|2021|2022|2023|2024|2025|2026) ;;
        *) echo "Ano do exercício inválido: '$ano' (informe de 2020 a 2026)." >&2; exit 1 ;;
      esac
      shift 2 ;;
    --escala)
      escala="${2:-}"
      [ "$escala" = capital ] && escala=1500
      if ! [[ "$escala" =~ ^[1-9][0-9]*$ ]] || [ "$escala" -gt 4000 ]; then
        echo "--escala espera um número inteiro de 1 a 4000 ou 'capital'." >&2
        exit 1
      fi
      shift 2 ;;
    *) break ;;
  esac
done
anterior=$((ano - 1))
dest="${1:-$here/build/demo}"
mkdir -p "$(dirname "$dest")"
dest="$(cd "$(dirname "$dest")" && pwd)/$(basename "$dest")"

isql="$(command -v isql-fb || command -v isql || true)"
if [ -z "$isql" ]; then
  echo "isql-fb não encontrado: instale firebird3.0-utils (scripts/setup.sh)." >&2
  exit 1
fi
export ISC_USER=SYSDBA
unset ISC_PASSWORD || true

# Build beside the target and move it into place, so a failed build leaves nothing half made.
work="$(mktemp -d "${dest}.tmp.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# Scripts in one isql session each: the engine starts once per database, not once per file.
# Forced writes stay off while the demo is built (a demo built halfway is thrown away anyway)
# and go back on at the end. A script that fails is named by running the group again, file
# by file, on a scratch database.
junta_scripts() { # out year script...
  local out="$1" ano="$2" f
  shift 2
  : > "$out"
  for f in "$@"; do
    sed "s/@ANO@/$ano/g" "$f" >> "$out"
    printf '\n' >> "$out"
  done
}
nomeia_falha() { # base-to-copy year script...
  local copia="$1" ano="$2" f
  shift 2
  cp "$work/erro.txt" "$work/erro-grupo.txt"
  for f in "$@"; do
    sed "s/@ANO@/$ano/g" "$f" > "$work/um.sql"
    if ! "$isql" -q -bail -ch UTF8 -i "$work/um.sql" "$copia" >/dev/null 2>"$work/erro.txt"; then
      echo "Falha ao aplicar $f em $copia:" >&2
      cat "$work/erro.txt" >&2
      return 0
    fi
  done
  echo "Falha ao carregar os scripts de dados:" >&2
  cat "$work/erro-grupo.txt" >&2
}
# The schema is applied once, into a model every database of the demo is copied from.
modelo="$work/modelo.fdb"
cria_modelo() {
  echo "CREATE DATABASE '$modelo' PAGE_SIZE 8192 DEFAULT CHARACTER SET WIN1252;" | "$isql" -q -bail >/dev/null
  gfix -write async "$modelo"
  local esquema=("$here"/db/schema/*.sql)
  junta_scripts "$work/esquema.sql" "@ANO@" "${esquema[@]}"
  if ! "$isql" -q -bail -ch UTF8 -i "$work/esquema.sql" "$modelo" >/dev/null 2>"$work/erro.txt"; then
    rm -f "$work/rascunho.fdb"
    echo "CREATE DATABASE '$work/rascunho.fdb' PAGE_SIZE 8192 DEFAULT CHARACTER SET WIN1252;" | "$isql" -q -bail >/dev/null
    gfix -write async "$work/rascunho.fdb"
    for f in "${esquema[@]}"; do
      if ! "$isql" -q -bail -ch UTF8 -i "$f" "$work/rascunho.fdb" >/dev/null 2>"$work/erro.txt"; then
        echo "Falha ao aplicar $f" >&2
        cat "$work/erro.txt" >&2
        exit 1
      fi
    done
    echo "Falha ao aplicar db/schema:" >&2
    cat "$work/erro.txt" >&2
    exit 1
  fi
}
cria_base() { # file year data-script...
  local file="$1" ano="$2"
  shift 2
  mkdir -p "$(dirname "$file")"
  cp "$modelo" "$file"
  [ $# -gt 0 ] || return 0
  junta_scripts "$work/dados.sql" "$ano" "$@"
  if ! "$isql" -q -bail -ch UTF8 -i "$work/dados.sql" "$file" >/dev/null 2>"$work/erro.txt"; then
    cp "$modelo" "$work/rascunho.fdb"
    nomeia_falha "$work/rascunho.fdb" "$ano" "$@"
    exit 1
  fi
}
cria_modelo

# The files are built under their final names (the path is not stored in the database).
stage="$work/demo"
# The exercise's data scripts in name order: the exercise rows first (000_), then what refers to them.
exercicio=("$here"/db/demo/exercicio/*.sql)
# An exercise's folder may name, in incluir.txt (one path below db/demo a line), the scripts
# of another exercise it shares (the 2023 exercise has the plan of 2024's); all of them run
# in the order of their file names.
do_ano() {
  shopt -s nullglob; extras=("$here"/db/demo/exercicio"$1"/*.sql); shopt -u nullglob
  local lista="$here/db/demo/exercicio$1/incluir.txt" linha
  [ -f "$lista" ] || return 0
  while IFS= read -r linha || [ -n "$linha" ]; do
    [ -n "$linha" ] || continue
    [ -f "$here/db/demo/$linha" ] || { echo "Script incluído não encontrado: db/demo/$linha" >&2; exit 1; }
    extras+=("$here/db/demo/$linha")
  done < "$lista"
  mapfile -t extras < <(for f in "${extras[@]}"; do printf '%s\t%s\n' "$(basename "$f")" "$f"; done | sort | cut -f2)
}
do_ano "$ano"
cria_base "$stage/ZEVA_8/ARQ$ano/ZEVA$ano.FDB" "$ano" "${exercicio[@]}" ${extras[@]+"${extras[@]}"}
if [ "$escala" -gt 1 ]; then
  for f in "$here"/db/demo/escala/*.sql; do
    sed -e "s/@ANO@/$ano/g" -e "s/@ESCALA@/$escala/g" "$f" > "$work/escala.sql"
    "$isql" -q -bail -ch UTF8 -i "$work/escala.sql" "$stage/ZEVA_8/ARQ$ano/ZEVA$ano.FDB" >/dev/null \
      || { echo "Falha ao aplicar $f (escala $escala)" >&2; exit 1; }
  done
fi
# What the exercise's screens keep beside its database (the December PPA execution) and
# the invoices' PDFs in its NOTAS folder.
for f in "$here"/db/demo/dados/*.XML; do
  [ -e "$f" ] || continue
  sed "s/@ANO@/$ano/g" "$f" > "$stage/ZEVA_8/ARQ$ano/$(basename "$f")"
done
cp -r "$here/db/demo/dados/Notas" "$stage/ZEVA_8/ARQ$ano/Notas"
do_ano "$anterior"
cria_base "$stage/ZEVA_8/ARQ$anterior/ZEVA$anterior.FDB" "$anterior" "${exercicio[@]}" ${extras[@]+"${extras[@]}"}
cria_base "$stage/ZEVA_8/TABDEF/TCE_PCASP.FDB" 2026 "$here/db/demo/pcasp.sql"
mkdir -p "$stage/ZEVA_8/RTM"
sed "s|@PASTA_DEMO@|$dest|g; s|^Ano=.*|Ano=$ano|" "$here/db/demo/ZEVA.INI" > "$stage/ZEVA.INI"
cp "$here/db/demo/ORVEK9.INI" "$stage/ORVEK9.INI"
# Stand-in for the suite's auxiliary program: only its version resource (8.50.16.4489) is read.
{ printf 'MZ'; head -c 62 /dev/zero; printf '\xbd\x04\xef\xfe\x00\x00\x01\x00\x32\x00\x08\x00\x89\x11\x10\x00'; head -c 32 /dev/zero; } > "$stage/ZEVAAUX.EXE"

for f in "$stage/ZEVA_8/ARQ$ano/ZEVA$ano.FDB" "$stage/ZEVA_8/ARQ$anterior/ZEVA$anterior.FDB" "$stage/ZEVA_8/TABDEF/TCE_PCASP.FDB"; do
  gfix -write sync "$f"
done

rm -rf "$dest"
mv "$stage" "$dest"
echo "Base de demonstração criada em $dest"
