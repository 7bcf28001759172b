#!/usr/bin/env bash
# Renders the pictures of a run for the README under Xvfb: the window during a dry run of
# the demo list (docs/voortgang.png) and the report after it (docs/verslag.png,
# docs/prijscontrole.png). Usage: scripts/verslag-png.sh [UITMAP]   (default docs); the demo
# folder is /tmp/demo unless VERSLAG_PNG_MAP names another.
set -euo pipefail
cd "$(dirname "$0")/.."
uit=$(realpath -m "${1:-docs}")
./scripts/setup.sh >/dev/null
# A demo folder renewed for the pictures; its path shows in the window.
map=${VERSLAG_PNG_MAP:-/tmp/demo}
./scripts/maak-demo.sh "$map" >/dev/null
mkdir -p "$uit"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
# The demo acts as a Dutch workstation: decimal comma in the regional settings.
env -u LC_ALL LC_NUMERIC=nl_NL.UTF-8 timeout -k 5 60 xvfb-run -a -s "-screen 0 1280x1024x24" \
  build/tests/afbeeldingen "$map" "$uit"
