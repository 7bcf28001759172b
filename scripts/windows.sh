#!/usr/bin/env bash
# Cross-builds the Windows program on Debian: Qt, sqlite3.dll and GoogleTest for MinGW-w64
# from Debian's own sources (once, into a cache outside the checkout), then artikelimport.exe
# and its tests into build-win/, the deployed program folder and the installer
# artikelimport-<versie>-setup.exe. Each step says how long it took.
#
#   scripts/windows.sh              everything: also the installer tried under Wine (silent
#                                   install, --version, the demo import against the Linux
#                                   build's tables, uninstall) and the test suite under Wine
#   scripts/windows.sh voorbereid   only the tools and the cache (Qt, SQLite, GoogleTest)
#   scripts/windows.sh build        up to the cross-built exe and tests
#   scripts/windows.sh installer    up to the installer build-win/artikelimport-<versie>-setup.exe
#   scripts/windows.sh afbeelding   docs/venster-windows.png: the window on Windows' own platform
#
# ARTIKELIMPORT_JOBS caps the parallelism (the machine is shared).
# ARTIKELIMPORT_WINDEBUG=1 builds build-win/ with debug information (for a debugger).
# ARTIKELIMPORT_WINCACHE overrides the cache folder (default ~/.cache/artikelimport).
set -eEuo pipefail
# In CI a step that fails names its line and command, not only the step.
trap 'echo "windows.sh: line $LINENO failed (rc $?): $BASH_COMMAND" >&2' ERR
cd "$(dirname "$0")/.."
BRON=$PWD
JOBS=${ARTIKELIMPORT_JOBS:-$(nproc)}
DOEL=${1:-alles}
CACHE_WORTEL=${ARTIKELIMPORT_WINCACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/artikelimport}
BUILD=$BRON/build-win
TRIPLET=x86_64-w64-mingw32
TOOLCHAIN=$BRON/cmake/mingw-w64.cmake
export DEBIAN_FRONTEND=noninteractive

stap_begin=0
stap() { stap_begin=$(date +%s); stap_naam=$1; echo "== windows: $1"; }
stap_klaar() { echo "== windows: $stap_naam: $(( $(date +%s) - stap_begin )) s"; }

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
source scripts/apt.sh

# --- 1. Tools --------------------------------------------------------------------------
stap "tools"
pakketten=(
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine64 nsis
  cmake ninja-build dpkg-dev tcl xz-utils xvfb xauth
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n sqlite3
)
ontbreekt=()
for p in "${pakketten[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || ontbreekt+=("$p")
done
if [ ${#ontbreekt[@]} -gt 0 ]; then
  echo "Installing: ${ontbreekt[*]}"
  apt_get update -qq
  apt_get install -y -qq --no-install-recommends "${ontbreekt[@]}"
fi
stap_klaar

# The cache key: the host Qt's version (Debian's source of the same version is built), the
# cross compiler and the recipe below. A change to any of them builds anew.
QT_VERSIE=$(dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/[-+~].*//')
recept=$(sed -n '/^# --- recept begin/,/^# --- recept einde/p' "$0"; $TRIPLET-g++-posix --version | head -1)
SLEUTEL=qt$QT_VERSIE-mingw-$(printf '%s' "$recept" | sha256sum | cut -c1-12)
CACHE=$CACHE_WORTEL/$SLEUTEL
echo "Cache: $CACHE"

# --- recept begin ----------------------------------------------------------------------
# A deb-src entry for every deb entry the machine already has, in a sources file of our own.
bronregels() {
  local lijst=/etc/apt/sources.list.d/artikelimport-bron.sources
  [ -f "$lijst" ] && return 0
  local tijdelijk
  tijdelijk=$(mktemp)
  # deb822 files: each stanza whose Types lack deb-src, repeated with Types: deb-src.
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk 'BEGIN { RS=""; ORS="\n\n" }
         /(^|\n)Types:[^\n]*deb/ && !/(^|\n)Types:[^\n]*deb-src/ && !/(^|\n)Enabled: *no/ {
           sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$f" >>"$tijdelijk"
  done
  # One-line files: each "deb" line as "deb-src".
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    grep -E '^[[:space:]]*deb[[:space:]]' "$f" | sed -E 's/^[[:space:]]*deb[[:space:]]/deb-src /' \
      | while read -r regel; do
          # deb-src lines in a .sources file of their own, in deb822 form.
          set -- $regel; shift
          opties=""
          if [[ $1 == \[* ]]; then opties=$1; shift; fi
          uri=$1; suite=$2; shift 2
          printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n' "$uri" "$suite" "$*"
          if [[ $opties == *signed-by=* ]]; then
            sb=${opties#*signed-by=}; printf 'Signed-By: %s\n' "${sb%%[] ]*}"
          fi
          printf '\n'
        done >>"$tijdelijk"
  done
  if [ ! -s "$tijdelijk" ]; then
    echo "No deb entries in the apt sources to derive a deb-src entry from" >&2
    exit 1
  fi
  $sudo install -m 644 "$tijdelijk" "$lijst"
  rm -f "$tijdelijk"
  apt_get update -qq
}

# sqlite3.dll: ONE copy for Qt's driver and the program, which calls SQLite's C API on the
# handle that driver opened (two static copies do not share their mutexes).
bouw_sqlite() {
  local werk=$1
  (cd "$werk" && apt-get source -qq sqlite3 >/dev/null)
  local src
  src=$(find "$werk" -maxdepth 1 -type d -name 'sqlite3-*' | head -1)
  mkdir -p "$werk/sqlite-host"
  (cd "$werk/sqlite-host" && "$src/configure" --disable-tcl >/dev/null && make -s sqlite3.c sqlite3.h >/dev/null)
  mkdir -p "$CACHE/sqlite/bin" "$CACHE/sqlite/lib" "$CACHE/sqlite/include"
  $TRIPLET-gcc-posix -O2 -shared -o "$CACHE/sqlite/bin/sqlite3.dll" "$werk/sqlite-host/sqlite3.c" \
    -DSQLITE_THREADSAFE=1 -DSQLITE_ENABLE_COLUMN_METADATA -DSQLITE_ENABLE_UNLOCK_NOTIFY \
    -DSQLITE_ENABLE_DBSTAT_VTAB -DSQLITE_ENABLE_FTS5 -DSQLITE_ENABLE_JSON1 -DSQLITE_SECURE_DELETE \
    "-DSQLITE_API=__declspec(dllexport)" \
    -Wl,--out-implib,"$CACHE/sqlite/lib/libsqlite3.dll.a" -static-libgcc
  cp "$werk/sqlite-host/sqlite3.h" "$src/src/sqlite3ext.h" "$CACHE/sqlite/include/" 2>/dev/null \
    || cp "$werk/sqlite-host/sqlite3.h" "$CACHE/sqlite/include/"
}

# Qt: Core, Gui, Widgets, Sql (SQLite through sqlite3.dll, ODBC), Network and Test (the
# tests' stand-in servers and window tests), shared and optimised, the windows and offscreen
# platforms, the vista style, the ico and png formats; the host's moc, rcc and uic. Left out
# is what neither the program nor its tests use, which also saves a third of the build:
# Concurrent, Xml, TLS, OpenGL (the windows platform paints with GDI and DirectWrite
# without it), the Direct2D platform plugin (the feature stays: the DirectWrite font engine
# needs it), the JPEG and GIF formats, PDF, ODF and Markdown, TUIO touch, and the widgets
# the program shows nowhere (graphics view, MDI area, wizard, the colour and font dialogs,
# font box, calendar, dial, LCD number, splash screen, key sequence edit, undo view).
QT_OPTIES=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_dbus=OFF -DFEATURE_openssl=OFF -DFEATURE_printsupport=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_icu=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_sql=ON -DFEATURE_sql_sqlite=ON -DFEATURE_system_sqlite=ON -DFEATURE_sql_odbc=ON
  -DFEATURE_sql_psql=OFF -DFEATURE_sql_mysql=OFF -DFEATURE_sql_ibase=OFF -DFEATURE_sql_oci=OFF
  -DFEATURE_sql_db2=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_schannel=OFF
  -DINPUT_opengl=no -DFEATURE_direct2d1_1=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_tuiotouch=OFF
  -DFEATURE_pdf=OFF -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF
  -DFEATURE_textmarkdownwriter=OFF
  -DFEATURE_graphicsview=OFF -DFEATURE_mdiarea=OFF -DFEATURE_wizard=OFF -DFEATURE_colordialog=OFF
  -DFEATURE_fontdialog=OFF -DFEATURE_fontcombobox=OFF -DFEATURE_calendarwidget=OFF
  -DFEATURE_dial=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_splashscreen=OFF
  -DFEATURE_keysequenceedit=OFF -DFEATURE_undoview=OFF
)
bouw_qt() {
  local werk=$1
  (cd "$werk" && apt-get source -qq qt6-base >/dev/null)
  local src
  src=$(find "$werk" -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
  cmake -S "$src" -B "$werk/qt-build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DMINGW_PREFIX_PATH="$CACHE/sqlite" \
    -DCMAKE_INSTALL_PREFIX="$CACHE/qt" "${QT_OPTIES[@]}" \
    -DSQLite3_INCLUDE_DIR="$CACHE/sqlite/include" -DSQLite3_LIBRARY="$CACHE/sqlite/lib/libsqlite3.dll.a" \
    >"$CACHE_WORTEL/qt-configure.log"
  cmake --build "$werk/qt-build" -j"$JOBS" >"$CACHE_WORTEL/qt-build.log"
  cmake --install "$werk/qt-build" >/dev/null
}

# GoogleTest from Debian's source.
bouw_gtest() {
  local werk=$1
  (cd "$werk" && apt-get source -qq googletest >/dev/null)
  local src
  src=$(find "$werk" -maxdepth 1 -type d -name 'googletest-*' | head -1)
  cmake -S "$src" -B "$werk/gtest-build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$CACHE/gtest" -Dgtest_disable_pthreads=OFF \
    -DBUILD_GMOCK=ON >/dev/null
  cmake --build "$werk/gtest-build" -j"$JOBS" >/dev/null
  cmake --install "$werk/gtest-build" >/dev/null
}
# --- recept einde ----------------------------------------------------------------------

# --- 2. The cache: built only when it lacks a piece; the build folders and sources go.
if [ ! -f "$CACHE/klaar" ]; then
  stap "sources (deb-src)"
  bronregels
  mkdir -p "$CACHE"
  WERK=$(mktemp -d "$CACHE_WORTEL/werk.XXXXXX")
  trap 'rm -rf "$WERK"' EXIT
  stap_klaar
  if [ ! -f "$CACHE/sqlite/bin/sqlite3.dll" ]; then
    stap "sqlite3.dll"; bouw_sqlite "$WERK"; stap_klaar
  fi
  if [ ! -f "$CACHE/qt/bin/Qt6Core.dll" ]; then
    stap "Qt $QT_VERSIE for MinGW (-j$JOBS)"; bouw_qt "$WERK"; stap_klaar
  fi
  if [ ! -f "$CACHE/gtest/lib/libgtest.a" ]; then
    stap "GoogleTest"; bouw_gtest "$WERK"; stap_klaar
  fi
  touch "$CACHE/klaar"
  rm -rf "$WERK"
  trap - EXIT
fi
[ "$DOEL" = voorbereid ] && exit 0

# --- 3. Wine: the emulator of the build (maak_icoon) and of the tests ----------------------
WINE=/usr/lib/wine/wine64
GCC_DLLS=$(dirname "$($TRIPLET-g++-posix -print-file-name=libstdc++-6.dll)")
PTHREAD_DLLS=$(dirname "$($TRIPLET-g++-posix -print-file-name=libwinpthread-1.dll)")
wijn() { printf 'Z:%s' "${1//\//\\}"; }
export WINEPREFIX=$BUILD/wine WINEDEBUG=-all WINEARCH=win64
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
export WINEPATH="$(wijn "$CACHE/qt/bin");$(wijn "$CACHE/sqlite/bin");$(wijn "$GCC_DLLS");$(wijn "$PTHREAD_DLLS")"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  stap "Wine prefix"
  mkdir -p "$WINEPREFIX"
  DISPLAY= "$WINE" wineboot --init >/dev/null 2>&1 || true
  /usr/lib/wine/wineserver -w
  stap_klaar
fi

# --- 4. The program and its tests ----------------------------------------------------------
stap "artikelimport.exe and tests (-j$JOBS)"
# Qt's Dutch texts: the same file on every platform.
mkdir -p "$CACHE/qt/translations"
cp -u /usr/share/qt6/translations/qtbase_nl.qm "$CACHE/qt/translations/"
# The code of the Linux build (-O2), without debug information: under MinGW that costs a
# third of the build, and the program folder strips it anyway. ARTIKELIMPORT_WINDEBUG=1
# keeps it in build-win/, for a debugger under Wine.
if [ "${ARTIKELIMPORT_WINDEBUG:-0}" = 1 ]; then
  bouwtype=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
else
  bouwtype=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG")
fi
# The tests' time limit three times the Linux build's (ARTIKELIMPORT_TESTTIJD): under Wine
# each of the many child processes starts far slower.
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" "${bouwtype[@]}" \
  -DMINGW_PREFIX_PATH="$CACHE/qt;$CACHE/sqlite;$CACHE/gtest" -DCMAKE_PREFIX_PATH="$CACHE/qt;$CACHE/gtest" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DSQLite3_INCLUDE_DIR="$CACHE/sqlite/include" -DSQLite3_LIBRARY="$CACHE/sqlite/lib/libsqlite3.dll.a" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$WINE" \
  -DARTIKELIMPORT_TESTTIJD=180 \
  >/dev/null
cmake --build "$BUILD" -j"$JOBS"
stap_klaar
[ "$DOEL" = build ] && exit 0

# --- 5. The program folder as installed: the exe, the DLLs it and its plugins import that
# are not Windows' own (found through objdump -p), Qt's plugins and Dutch texts, demo, schemas.
stap "program folder"
UITROL=$BUILD/uitrol/artikelimport
rm -rf "$BUILD/uitrol"
mkdir -p "$UITROL"/{platforms,styles,sqldrivers,imageformats,translations,schema}
cp "$BUILD/artikelimport.exe" "$BUILD/pakket/artikelimport.ico" "$UITROL/"
cp "$CACHE/qt/plugins/platforms/qwindows.dll" "$UITROL/platforms/"
cp "$CACHE/qt/plugins/styles/qwindowsvistastyle.dll" "$UITROL/styles/"
cp "$CACHE/qt/plugins/sqldrivers/qsqlite.dll" "$CACHE/qt/plugins/sqldrivers/qsqlodbc.dll" "$UITROL/sqldrivers/"
cp "$CACHE/qt/plugins/imageformats/qico.dll" "$UITROL/imageformats/"
cp /usr/share/qt6/translations/qtbase_nl.qm "$UITROL/translations/"
cp db/schema/host-sqlite.sql db/schema/host-sqlserver.sql "$UITROL/schema/"
cp -r "$BUILD/pakket/demo" "$UITROL/demo"
cp pakket/copyright "$UITROL/copyright.txt"
dllmappen=("$CACHE/qt/bin" "$CACHE/sqlite/bin" "$GCC_DLLS" "$PTHREAD_DLLS")
wachtrij=("$UITROL/artikelimport.exe" "$UITROL"/*/*.dll)
while [ ${#wachtrij[@]} -gt 0 ]; do
  bestand=${wachtrij[0]}; wachtrij=("${wachtrij[@]:1}")
  for dll in $($TRIPLET-objdump -p "$bestand" | awk '/DLL Name:/ { print $3 }'); do
    [ -f "$UITROL/$dll" ] && continue
    for m in "${dllmappen[@]}"; do
      if [ -f "$m/$dll" ]; then cp "$m/$dll" "$UITROL/"; wachtrij+=("$UITROL/$dll"); break; fi
    done
  done
done
# Without debug information (with ARTIKELIMPORT_WINDEBUG=1 the build's own exe keeps it):
# the program and MinGW's runtime carry more of it than code.
find "$UITROL" \( -name '*.exe' -o -name '*.dll' \) -exec $TRIPLET-strip --strip-unneeded {} +
echo "$(du -sh "$UITROL" | cut -f1) in $UITROL"
stap_klaar

if [ "$DOEL" = afbeelding ]; then
  stap "docs/venster-windows.png"
  # The demo on drive C:, so the window shows a path as an operator's would look.
  demo=$WINEPREFIX/drive_c/artikelimport-demo
  rm -rf "$demo"
  cp -r "$UITROL/demo" "$demo"
  timeout -k 5 120 xvfb-run -a -s "-screen 0 1280x1024x24" env WINEPATH= LC_ALL=nl_NL.UTF-8 \
    "$WINE" "$UITROL/artikelimport.exe" --programmamap 'C:\artikelimport-demo' \
    --bestand 'C:\artikelimport-demo\prijslijst.txt' --schermafdruk "$(wijn "$BRON/docs/venster-windows.png")"
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  stap_klaar
  exit 0
fi

# --- 6. The installer ------------------------------------------------------------------------
stap "installer"
VERSIE=$(sed -n 's/^project(artikelimport VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
SETUP=$BUILD/artikelimport-$VERSIE-setup.exe
# The uninstaller removes exactly what was installed.
{
  (cd "$UITROL" && find . -type f | sort) | sed 's|^\./||; s|/|\\|g; s|.*|  Delete "$INSTDIR\\&"|'
  (cd "$UITROL" && find . -mindepth 1 -type d | sort -r) | sed 's|^\./||; s|/|\\|g; s|.*|  RMDir "$INSTDIR\\&"|'
} >"$BUILD/uitrol/verwijderen.nsh"
makensis -V2 -DVERSIE="$VERSIE" -DMAP="$UITROL" -DUIT="$SETUP" -DLIJST="$BUILD/uitrol/verwijderen.nsh" \
  -DKB="$(du -sk "$UITROL" | cut -f1)" pakket/artikelimport.nsi
echo "$(du -h "$SETUP" | cut -f1) $SETUP"
stap_klaar
[ "$DOEL" = installer ] && exit 0

# The same batch import of the demo price list on both builds (as scripts/demo.sh runs it).
demo_import=(--vanaf-regel 2 --vervangende-leverancier 17 --vervangende-artikelgroep 10
  --kolom Artikelnummer=1 --kolom Omschrijving=2 --kolom EANnummer=3
  --kolom Verkoopprijs=4 --kolom Inkoopprijs=5 --kolom Prijseenheid=6
  --kolom Verpakkingseenheid=7 --kolom Artikelgroep=8 --kolom Statiegeld=9
  --kolom Min=10 --kolom Max=11 --kolom TecdocMerkcode=12 --kolom Popcode=13
  --kolom Besteleenheid=14 --optie OmschrijvingOverschrijven)
# A table's rows, sorted, without the columns that hold the time of writing.
tabel() {
  local db=$1 t=$2 kolommen
  kolommen=$(sqlite3 "$db" "SELECT group_concat(name, ',') FROM pragma_table_info('$t') WHERE type <> 'DATETIME'")
  sqlite3 "$db" "SELECT $kolommen FROM $t ORDER BY $kolommen"
}

# --- 7. The installer under Wine: silent install, --version, the demo import, uninstall ----
stap "installer under Wine"
# A server being killed still answers for a moment: the installer must meet a new one.
/usr/lib/wine/wineserver -k 2>/dev/null || true
/usr/lib/wine/wineserver -w 2>/dev/null || true
DISPLAY= "$WINE" "$(wijn "$SETUP")" /S
/usr/lib/wine/wineserver -w
GEINSTALLEERD="$WINEPREFIX/drive_c/Program Files/artikelimport"
[ -f "$GEINSTALLEERD/artikelimport.exe" ] || { echo "windows: installer put no artikelimport.exe in Program Files" >&2; exit 1; }
[ -f "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/artikelimport.lnk" ] \
  || { echo "windows: no Start-menu entry" >&2; exit 1; }
DISPLAY= "$WINE" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\artikelimport' /v DisplayVersion \
  | tr -d '\r' | grep -q "$VERSIE" || { echo "windows: no Apps entry with version $VERSIE" >&2; exit 1; }
# Only the program folder's DLLs: nothing of the build's search path.
versie=$(DISPLAY= WINEPATH= "$WINE" "$GEINSTALLEERD/artikelimport.exe" --version | tr -d '\r' | head -1)
echo "installed: $versie"
[[ $versie == *"$VERSIE"* ]] || { echo "windows: --version said \"$versie\"" >&2; exit 1; }
./scripts/setup.sh >/dev/null # the Linux build to compare with
rm -rf "$BUILD/demo-win" "$BUILD/demo-linux"
cp -r "$GEINSTALLEERD/demo" "$BUILD/demo-win"
cp -r build/pakket/demo "$BUILD/demo-linux"
env -u LC_ALL LC_NUMERIC=nl_NL.UTF-8 QT_QPA_PLATFORM=offscreen build/artikelimport --programmamap "$BUILD/demo-linux" \
  --batch "$BUILD/demo-linux/prijslijst.txt" "${demo_import[@]}" >"$BUILD/demo-linux.uit" 2>&1 || true
DISPLAY= WINEPATH= LC_ALL=nl_NL.UTF-8 "$WINE" "$GEINSTALLEERD/artikelimport.exe" --programmamap "$(wijn "$BUILD/demo-win")" \
  --batch "$(wijn "$BUILD/demo-win/prijslijst.txt")" "${demo_import[@]}" >"$BUILD/demo-win.uit" 2>&1 || true
for t in artikelstam artikelvrrdgeg artikelinkoop; do
  if ! diff <(tabel "$BUILD/demo-linux/DEMO.sqlite" $t) <(tabel "$BUILD/demo-win/DEMO.sqlite" $t) >"$BUILD/demo-$t.diff"; then
    echo "windows: table $t differs from the Linux build's ($BUILD/demo-$t.diff; output: $BUILD/demo-win.uit)" >&2
    exit 1
  fi
  echo "$t: $(tabel "$BUILD/demo-win/DEMO.sqlite" $t | wc -l) rows, the same as the Linux build's"
done
# The decimal sign is Windows' own: the locale's, and over it the operator's own choice
# (Control Panel > Region > Decimal symbol: sDecimal under HKCU\Control Panel\International).
# Wine rewrites those values when a process starts in another locale, so every call names one.
decimaalteken() {
  DISPLAY= WINEPATH= LC_ALL=$1 "$WINE" "$GEINSTALLEERD/artikelimport.exe" --programmamap "$(wijn "$BUILD/demo-win")" \
    --toon-instellingen | tr -d '\r' | sed -n "s/^Decimaalteken: '\(.*\)'$/\1/p"
}
internationaal() { DISPLAY= LC_ALL=nl_NL.UTF-8 "$WINE" reg add 'HKCU\Control Panel\International' /v sDecimal /d "$1" /f >/dev/null; }
# Each case: the locale, the Decimal symbol set in the registry ("-": the locale's own), the sign.
for geval in "nl_NL.UTF-8 - ," "en_US.UTF-8 - ." "nl_NL.UTF-8 . ." "nl_NL.UTF-8 , ,"; do
  read -r taal eigen verwacht <<<"$geval"
  [ "$eigen" != - ] && internationaal "$eigen"
  gezien=$(decimaalteken "$taal")
  echo "decimal sign, $taal, Decimal symbol $eigen: '$gezien'"
  [ "$gezien" = "$verwacht" ] || { echo "windows: decimal sign '$gezien', not '$verwacht'" >&2; exit 1; }
done
DISPLAY= "$WINE" "$GEINSTALLEERD/verwijderen.exe" /S
/usr/lib/wine/wineserver -w
[ ! -e "$GEINSTALLEERD" ] || { echo "windows: the uninstaller left $GEINSTALLEERD" >&2; ls -R "$GEINSTALLEERD" >&2; exit 1; }
stap_klaar

# --- 8. The tests under Wine ---------------------------------------------------------------
# One wineserver for the whole run (a test's process starts in a fraction of a second), no
# display: the tests run on Qt's offscreen platform.
wine_test() {
  /usr/lib/wine/wineserver -p || true # stays up between the tests (already up: fine)
  # Wine's desktop process, up for the whole run. Else the first test process that needs it
  # after it closed (it closes when idle) starts it, and it inherits that test's output:
  # ctest then waits for it until the end of the run, or fails the test at its time limit.
  (DISPLAY= "$WINE" explorer /desktop </dev/null >/dev/null 2>&1 &)
  local rc=0
  # A Dutch workstation: Wine takes the user's regional settings from the locale.
  (cd "$BUILD" && DISPLAY= QT_QPA_PLATFORM=offscreen LC_ALL=nl_NL.UTF-8 \
     ctest --output-on-failure -j"$JOBS" --repeat until-pass:2 "$@") || rc=$?
  /usr/lib/wine/wineserver -k || true
  return $rc
}
stap "tests under Wine (-j$JOBS)"
DISPLAY= "$WINE" cmd /c exit >/dev/null 2>&1 || true # the prefix brought up to date before the clock
wine_test
stap_klaar
