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
# Fail on warnings too (exit 2); a lintian that cannot check the package at all (exit 1) is
# no pass either, even when it printed no tag.
rc=0
uit=$(lintian --tag-display-limit 0 --fail-on error,warning "$deb" 2>&1) || rc=$?
uit=$(grep -v 'running with root privileges' <<<"$uit" || true)
case "$rc" in
  0) ;;
  2) echo "$uit"; fout "lintian heeft opmerkingen" ;;
  *) echo "$uit"; fout "lintian kon het pakket niet controleren ($rc)" ;;
esac
grep -E '^[EW]: ' <<<"$uit" && fout "lintian heeft opmerkingen"
man=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/man/man1/artikelimport.1.gz | zcat)
koppen=$(grep '^\.SH' <<<"$man")
for kop in NAAM BESCHRIJVING OMGEVING BESTANDEN VOORBEELDEN; do
  grep -qx "\.SH $kop" <<<"$koppen" || fout "man-pagina zonder kop $kop: $koppen"
done
grep -qE '^\.SH "?(NAME|DESCRIPTION|FILES|ENVIRONMENT|EXAMPLES|SYNOPSIS|OPTIONS)' <<<"$koppen" && fout "Engelse kop: $koppen"
echo "pakket in orde: $(basename "$deb")"
