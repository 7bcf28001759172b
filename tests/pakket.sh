#!/usr/bin/env bash
# The Debian package as lintian sees it: no error, no warning; and the man page's headings
# in its own language.
# Usage: tests/pakket.sh BUILDMAP
set -euo pipefail
build=$(realpath "$1")
werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT
fout() { echo "pakket: $*" >&2; exit 1; }

command -v lintian >/dev/null || fout "lintian ontbreekt (scripts/setup.sh)"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$werk" >"$werk/cpack.log" 2>&1 || { cat "$werk/cpack.log"; fout "cpack"; }
deb=$(ls "$werk"/*.deb)
# Root is told it should not run lintian; that is no remark on the package.
uit=$(lintian --no-tag-display-limit "$deb" 2>&1 | grep -v 'running with root privileges' || true)
grep -E '^[EW]: ' <<<"$uit" && fout "lintian heeft opmerkingen"
man=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/man/man1/artikelimport.1.gz | zcat)
koppen=$(grep '^\.SH' <<<"$man")
for kop in NAAM BESCHRIJVING OMGEVING BESTANDEN VOORBEELDEN; do
  grep -qx "\.SH $kop" <<<"$koppen" || fout "man-pagina zonder kop $kop: $koppen"
done
grep -qE '^\.SH "?(NAME|DESCRIPTION|FILES|ENVIRONMENT|EXAMPLES|SYNOPSIS|OPTIONS)' <<<"$koppen" && fout "Engelse kop: $koppen"
echo "pakket in orde: $(basename "$deb")"
