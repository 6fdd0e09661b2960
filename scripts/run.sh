#!/usr/bin/env bash
# Installs what is missing, builds the program, builds the demo database when it is missing or
# older than db/schema and db/demo, and starts the program on it in developer mode (the
# developer word is read from the settings file ORVEK9.INI beside the executable).
# Extra arguments follow the developer word (for example: bash scripts/run.sh ignorapk).
#   bash scripts/run.sh --ano AAAA   the same on the demo of the exercise AAAA, 2020 to 2026
#                                    (build/demoAAAA/, with AAAA-1 as its previous exercise); the
#                                    program runs from build/demoAAAA/bin/, whose settings files
#                                    point at that demo. Without --ano: 2026, from build/bin/.
# Every demo gets its court program's folder (ZEVA_8/TABDEF/MT/ of the demo) with the made-up
# court tables of db/demo/aplic, the year's revenue list and chart list among them.
# ORVEK_RUN_SEM_COMPILAR=1 skips the set-up and the build (the program already built in the
# build folder is started), as the tests that start every year's demo do.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVEK_BUILD_DIR:-$here/build}"
ano=2026
if [ "${1:-}" = "--ano" ]; then
  case "${2:-}" in
    2020|2021|2022|2023|2024|2025|2026) ano="$2" ;;
    *) echo "Ano da demonstração inválido: '${2:-}' (informe de 2020 a 2026)." >&2; exit 1 ;;
  esac
  shift 2
fi
if [ "${ORVEK_RUN_SEM_COMPILAR:-}" != 1 ]; then
  bash "$here/scripts/setup.sh"
  bash "$here/scripts/build.sh" --target orvek9
elif [ ! -x "$build/bin/ORVEK9" ]; then
  echo "Programa não encontrado em $build/bin/ORVEK9: compile-o antes (bash scripts/build.sh)." >&2
  exit 1
fi

if [ "$ano" = 2026 ]; then
  demo="$build/demo"
else
  demo="$build/demo$ano"
fi
marca="$demo/ZEVA_8/ARQ$ano/ZEVA$ano.FDB"
if [ ! -f "$marca" ] || [ -n "$(find "$here/db/schema" "$here/db/demo" -newer "$marca" -type f 2>/dev/null | head -1)" ]; then
  bash "$here/scripts/demo-db.sh" --ano "$ano" "$demo"
fi

# The program reads its settings files from its own folder: the 2026 demo runs from build/bin,
# another year from a folder of its own with a copy of the executable (the build's libraries
# are found by their absolute path).
bin="$build/bin"
if [ "$ano" != 2026 ]; then
  bin="$demo/bin"
  mkdir -p "$bin"
  cp -f "$build/bin/ORVEK9" "$bin/ORVEK9.tmp" && mv -f "$bin/ORVEK9.tmp" "$bin/ORVEK9"
fi
for f in ZEVA.INI ORVEK9.INI ZEVAAUX.EXE; do
  [ -f "$bin/$f" ] || [ ! -f "$demo/$f" ] || cp "$demo/$f" "$bin/$f"
done
# The court program's folder: the form's checks need it to exist; the budget-structure files read
# none of its tables. The parameter file beside the executable points at it (kept once written).
aplic="$demo/ZEVA_8/TABDEF/MT/"
mkdir -p "$aplic"
# The demo's made-up court code lists; a list already there (maybe corrected in the viewer) stays.
for f in "$here"/db/demo/aplic/*.XML; do
  [ -e "$aplic$(basename "$f")" ] || cp "$f" "$aplic"
done
# The suite's table-definitions folder holds the court's auxiliary tables (write-off types ...).
tabdef="$demo/ZEVA_8/TABDEF/"
for f in "$here"/db/demo/tabdef/*.XML; do
  [ -e "$tabdef$(basename "$f")" ] || cp "$f" "$tabdef"
done
if [ ! -f "$bin/PARAM_ZOVEV_PCASP.XML" ]; then
  local_aplic="$(printf '%s' "$aplic" | sed 's/&/\&amp;/g; s/"/\&quot;/g; s/</\&lt;/g')"
  cat > "$bin/PARAM_ZOVEV_PCASP.XML" <<XML
<?xml version="1.0" standalone="yes"?>
<DATAPACKET Version="2.0"><METADATA><FIELDS><FIELD attrname="LOCAL_APLIC" fieldtype="string" WIDTH="255"/></FIELDS><PARAMS/></METADATA><ROWDATA><ROW LOCAL_APLIC="$local_aplic"/></ROWDATA></DATAPACKET>
XML
fi
palavra="$(sed -n 's/^[[:space:]]*PalavraDesenvolvedor[[:space:]]*=[[:space:]]*//Ip' "$bin/ORVEK9.INI" | tr -d '\r' | head -n 1)"

# Without a display a virtual one, unless a Qt platform was chosen (offscreen, say).
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
  exec xvfb-run -a "$bin/ORVEK9" "" "$palavra" "$@"
fi
exec "$bin/ORVEK9" "" "$palavra" "$@"
