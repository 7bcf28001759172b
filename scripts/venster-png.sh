#!/usr/bin/env bash
# Renders the window to a PNG under Xvfb, so anyone can see it without a desktop.
# Usage: scripts/venster-png.sh UIT.png [BRONBESTAND] [PROGRAMMAMAP]
# VENSTER_PNG_SCHERM sets the screen (default 1280x1024), e.g. 1366x768 to see the window
# as it opens on a small laptop screen.
# Never hangs: the program closes a message box nobody can answer and fails, and the
# whole run is stopped after a time limit.
set -euo pipefail
cd "$(dirname "$0")/.."
uit=$(realpath -m "${1:?give the PNG to write}")
bron=${2:-}
map=${3:-build/demo}
limiet=${VENSTER_PNG_LIMIET:-60}
scherm=${VENSTER_PNG_SCHERM:-1280x1024}
./scripts/setup.sh >/dev/null
[ -f "$map/artikelimport.ini" ] || ./scripts/maak-demo.sh "$map" >/dev/null
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
args=(--programmamap "$map" --schermafdruk "$uit")
[ -n "$bron" ] && args+=(--bestand "$bron")
rc=0
timeout -k 5 "$limiet" xvfb-run -a -s "-screen 0 ${scherm}x24" build/artikelimport "${args[@]}" || rc=$?
if [ "$rc" -eq 124 ] || [ "$rc" -eq 137 ]; then
  echo "venster-png: afgebroken na $limiet s; er is geen afbeelding gemaakt" >&2
  exit 2
elif [ "$rc" -ne 0 ]; then
  echo "venster-png: artikelimport eindigde met code $rc (zie de melding hierboven)" >&2
  exit "$rc"
fi
echo "$uit"
