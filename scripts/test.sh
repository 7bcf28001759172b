#!/usr/bin/env bash
# Sets everything up, builds, and runs all tests (headless): the fast suite, then the
# sanitizer stage (scripts/test-sanitizers.sh: the suite under ASan + UBSan and the fuzz
# targets), then the Windows stage (scripts/windows.sh: the cross-built program, its
# installer tried under Wine, and the suite under Wine; Qt for MinGW is built the first time
# only, into ~/.cache/artikelimport). ARTIKELIMPORT_SNEL=1 runs the fast suite only, for a
# quick loop while developing; CI always runs everything.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
ctest --test-dir build --output-on-failure -j"${ARTIKELIMPORT_JOBS:-$(nproc)}"
if [ "${ARTIKELIMPORT_SNEL:-0}" = 1 ] && [ "${CI:-}" != true ]; then
  echo "ARTIKELIMPORT_SNEL=1: sanitizer build, fuzz targets and the Windows stage skipped."
  exit 0
fi
./scripts/test-sanitizers.sh
echo
echo "== Windows stage (scripts/windows.sh), after ${SECONDS} s"
./scripts/windows.sh
echo "== All stages passed in ${SECONDS} s"
