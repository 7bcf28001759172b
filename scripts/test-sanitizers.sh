#!/usr/bin/env bash
# The sanitizer stage of the tests (scripts/test.sh runs it after the fast suite): builds
# everything with clang under AddressSanitizer and UndefinedBehaviorSanitizer in
# build-san/, runs the whole suite once under them, then each fuzz target of tests/fuzz
# for a bounded time. Any report fails the stage; the full logs stay in build-san/logs/.
# ARTIKELIMPORT_FUZZTIJD sets the seconds per fuzz target (default 30).
set -euo pipefail
cd "$(dirname "$0")/.."
tijd=${ARTIKELIMPORT_FUZZTIJD:-30}
jobs=${ARTIKELIMPORT_JOBS:-$(nproc)}
logs=build-san/logs
mkdir -p "$logs"

# Stop at the first report, with a symbolized stack; leaks count as findings.
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan-onderdrukkingen.txt
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

echo
echo "== Sanitizer build (clang, ASan + UBSan) in build-san/"
if ! { cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
         --toolchain cmake/clang-sanitizers.cmake -DARTIKELIMPORT_FUZZ=ON &&
       cmake --build build-san -j"$jobs"; } >"$logs/build.log" 2>&1; then
  tail -n 40 "$logs/build.log"
  echo "The sanitizer build failed; full log: $logs/build.log"
  exit 1
fi

echo "== The whole suite under ASan + UBSan"
if ! ctest --test-dir build-san --output-on-failure -j"$jobs" >"$logs/ctest.log" 2>&1; then
  sed -n '/The following tests FAILED/,$p' "$logs/ctest.log"
  grep -n -m 5 -E "ERROR: (Address|Leak)Sanitizer|runtime error:" "$logs/ctest.log" || true
  echo "Failures under the sanitizers; full log: $logs/ctest.log"
  exit 1
fi
grep -E "tests passed|tests failed" "$logs/ctest.log"

echo "== Fuzz targets, ${tijd} s each"
doelen=$(cd tests/fuzz && ls fuzz_*.cpp | sed 's/^fuzz_\(.*\)\.cpp$/\1/')
# Each target works on a corpus of its own in build-san/fuzz/, seeded from tests/fuzz/<doel>/,
# which it only reads.
fuzz() {
  local doel=$1 map=build-san/fuzz/$1
  mkdir -p "$map/corpus"
  rm -f "$map"/crash-* "$map"/leak-* "$map"/timeout-* "$map"/oom-*
  "build-san/tests/fuzz/fuzz_$doel" -max_total_time="$tijd" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$map/" "$map/corpus" "tests/fuzz/$doel" >"$logs/fuzz_$doel.log" 2>&1
}
export -f fuzz
export tijd logs
echo "$doelen" | xargs -P "$jobs" -I{} bash -c 'fuzz {}' || true

geslaagd=0 mislukt=0
for doel in $doelen; do
  log=$logs/fuzz_$doel.log
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  vondst=$(ls build-san/fuzz/"$doel"/{crash,leak,timeout,oom}-* 2>/dev/null | head -n 1 || true)
  if [ -z "$vondst" ] && grep -q "^Done [0-9]* runs" "$log"; then
    printf '  %-18s %9s executions, no finding\n' "$doel" "$runs"
    geslaagd=$((geslaagd + 1))
  else
    echo "  $doel: FINDING${vondst:+ (input: $vondst)}; full log: $log"
    grep -E "eigenschap geschonden|ERROR: |runtime error:|SUMMARY:" -A 2 "$log" | head -n 20 | sed 's/^/    /'
    mislukt=$((mislukt + 1))
  fi
done
echo "fuzz: $geslaagd passed, $mislukt failed"
[ "$mislukt" -eq 0 ]
