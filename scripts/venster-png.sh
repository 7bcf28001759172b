#!/usr/bin/env bash
# Renders the window to a PNG under Xvfb, so anyone can see it without a desktop.
# Usage: scripts/venster-png.sh UIT.png [BRONBESTAND] [PROGRAMMAMAP]
set -euo pipefail
cd "$(dirname "$0")/.."
uit=$(realpath -m "${1:?give the PNG to write}")
bron=${2:-}
map=${3:-build/demo}
./scripts/setup.sh >/dev/null
[ -f "$map/artikelimport.ini" ] || ./scripts/maak-demo.sh "$map" >/dev/null
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
args=(--programmamap "$map" --schermafdruk "$uit")
[ -n "$bron" ] && args+=(--bestand "$bron")
xvfb-run -a -s "-screen 0 1280x1024x24" build/artikelimport "${args[@]}"
echo "$uit"
