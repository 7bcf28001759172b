#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need, then configures
# and builds into build/. Quick when everything is already present.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/apt.sh

packages=(
  cmake g++ ninja-build pkg-config
  qt6-base-dev libqt6sql6-sqlite libqt6sql6-odbc qt6-translations-l10n fonts-liberation
  unixodbc unixodbc-dev tdsodbc libsqliteodbc sqlite3 libsqlite3-dev
  libgtest-dev
  clang libclang-rt-dev llvm  # the sanitizer build and the fuzz targets
  xvfb xauth openbox  # pictures of the windows as a desktop shows them (title bars, maximised)
  help2man desktop-file-utils lintian  # the man page, the menu entry, the package check
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt_get update -qq
  apt_get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The T-SQL parser that reads the SQL Server texts in the tests runs on Node.js. A machine
# whose Node.js came from elsewhere keeps it; one without takes Debian's.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  echo "Installing: nodejs npm"
  apt_get update -qq
  apt_get install -y -qq --no-install-recommends nodejs npm
fi
# The parser itself, once, into its cache (tests/tsql/controleer.sh); where it cannot be
# had, that test says so (and fails under CI).
./tests/tsql/controleer.sh </dev/null || true

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"${ARTIKELIMPORT_JOBS:-$(nproc)}"
