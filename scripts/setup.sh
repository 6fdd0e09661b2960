#!/usr/bin/env bash
# Installs every Debian package that building, testing and running ORVEK9 needs.
# Safe to run again: when every package is already present it returns at once.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config mold
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-pdf-dev libqt6pdfwidgets6 libqt6svg6
  # Qt's own dialogs in Portuguese (the program loads qt_pt_BR at start-up)
  qt6-translations-l10n
  libgl-dev
  libgtest-dev libgmock-dev googletest
  firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-server firebird3.0-utils
  xvfb xauth fonts-dejavu-core
  fonts-liberation2
  # Free Pascal: the compiler and the units of the independent packet reader the build compiles
  # (../shared/tools/pktdump.pas: rtl, fcl-base, fcl-xml, fcl-db)
  fp-compiler fp-units-rtl fp-units-fcl fp-units-db
  # spreadsheets of the reference-table importer: .xlsx (liborcus with its document model, which
  # needs the ixion and boost headers) and .xls (libfreexl); the tests write .xlsx with libxlsxwriter
  liborcus-dev libixion-dev libboost-dev libfreexl-dev libxlsxwriter-dev
  # the test that rebuilds the expected packets from their hand-typed sources
  python3
  # the sources' house style (scripts/formato.sh, checked by the test run)
  clang-format
  # the time-zone database: the cases that show a date or time run it in other zones too
  tzdata
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

echo "Instalando pacotes: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# The server package asks for a SYSDBA password; answer it up front so the
# install never waits for a terminal. The daemon it installs is not used by
# the program or the tests (they start their own server on a free port).
echo "firebird3.0-server shared/firebird/enabled boolean false" | $SUDO debconf-set-selections
echo "firebird3.0-server shared/firebird/sysdba_password/new_password password masterkey" | $SUDO debconf-set-selections
echo "firebird3.0-server shared/firebird/sysdba_password/first_install password masterkey" | $SUDO debconf-set-selections
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
