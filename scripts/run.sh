#!/usr/bin/env bash
# Installs what is missing, builds the program, builds the demo database when it is missing or
# older than db/schema and db/demo, and starts the program on it in developer mode (the
# developer word is read from the settings file ORVEK9.INI beside the executable).
# Extra arguments follow the developer word (for example: bash scripts/run.sh ignorapk).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVEK_BUILD_DIR:-$here/build}"
bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh" --target orvek9

demo="$build/demo"
marca="$demo/ZEVA_8/ARQ2026/ZEVA2026.FDB"
if [ ! -f "$marca" ] || [ -n "$(find "$here/db/schema" "$here/db/demo" -newer "$marca" -type f 2>/dev/null | head -1)" ]; then
  bash "$here/scripts/demo-db.sh" "$demo"
fi

# The program reads its settings files from its own folder.
bin="$build/bin"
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

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
  exec xvfb-run -a "$bin/ORVEK9" "" "$palavra" "$@"
fi
exec "$bin/ORVEK9" "" "$palavra" "$@"
