#!/usr/bin/env bash
# Renders every window and dialog of the tool as an operator meets them, each as a picture of
# the whole screen under Xvfb, so one can see whether each fits and can be read: the window
# (empty, with a list, during a run), the file dialog, every question and message, the profile
# name, the report (both pages, after a stop, after the mapping guard) and its CSV dialog, the
# runs to undo with the undo predicted and done, and a fresh installation's start-up band.
# Usage: scripts/dialogen-png.sh UITMAP; VENSTER_PNG_SCHERM sets the screen (default 1366x768).
set -euo pipefail
cd "$(dirname "$0")/.."
uit=$(realpath -m "${1:?give the folder for the pictures}")
scherm=${VENSTER_PNG_SCHERM:-1366x768}
./scripts/setup.sh >/dev/null
mkdir -p "$uit"
werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT
./scripts/maak-demo.sh "$werk/demo" >/dev/null
mkdir "$werk/leeg"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
# A Dutch workstation (decimal comma in the regional settings) with a window manager, so that
# title bars, frames and maximising are as on a desktop.
cat > "$werk/sessie.sh" <<'SESSIE'
#!/bin/sh
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
sleep 1
"$@"
rc=$?
kill "$wm" 2>/dev/null
exit "$rc"
SESSIE
chmod +x "$werk/sessie.sh"
env -u LC_ALL LC_NUMERIC=nl_NL.UTF-8 timeout -k 5 150 xvfb-run -a -s "-screen 0 ${scherm}x24" \
  "$werk/sessie.sh" build/tests/dialogen "$werk/demo" "$werk/leeg" "$uit"
