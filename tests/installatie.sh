#!/usr/bin/env bash
# The installation as a packager and an operator meet it: install the build into a scratch
# prefix, check what a desktop needs, and use the installed tool from another folder.
# Usage: tests/installatie.sh BUILDMAP VERSIE
set -euo pipefail
build=$(realpath "$1")
versie=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fout() { echo "installatie: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/artikelimport share/applications/artikelimport.desktop \
         share/icons/hicolor/48x48/apps/artikelimport.png share/icons/hicolor/256x256/apps/artikelimport.png \
         share/man/man1/artikelimport.1.gz share/doc/artikelimport/handleiding.md share/doc/artikelimport/venster.png \
         share/doc/artikelimport/voortgang.png share/doc/artikelimport/verslag.png \
         share/doc/artikelimport/prijscontrole.png share/doc/artikelimport/profiel.png \
         share/doc/artikelimport/indeling.png share/doc/artikelimport/indeling-vraag.png \
         share/doc/artikelimport/resultaat.png share/doc/artikelimport/venster-1366x768.png \
         share/doc/artikelimport/venster-1920x1080.png share/doc/artikelimport/opstartband.png share/doc/artikelimport/verslag-onderbroken.png \
         share/artikelimport/schema/host-sqlite.sql share/artikelimport/schema/host-sqlserver.sql \
         share/artikelimport/demo/artikelimport.ini share/artikelimport/demo/iodb.sys \
         share/artikelimport/demo/DEMO.sqlite share/artikelimport/demo/prijslijst.txt; do
  [ -s "$prefix/$f" ] || fout "$f ontbreekt of is leeg"
done
desktop-file-validate "$prefix/share/applications/artikelimport.desktop"
grep -qx 'Exec=artikelimport %f' "$prefix/share/applications/artikelimport.desktop" || fout "Exec is niet artikelimport %f"
grep -qx 'MimeType=text/plain;text/csv;text/tab-separated-values;' "$prefix/share/applications/artikelimport.desktop" ||
  fout "MimeType ontbreekt"
man=$(zcat "$prefix/share/man/man1/artikelimport.1.gz")
grep -q 'programmamap' <<<"$man" || fout "man-pagina zonder opties"
grep -q '## For developers' "$prefix/share/doc/artikelimport/handleiding.md" && fout "handleiding met het ontwikkeldeel"

# From another folder, with nothing of the build around it.
exe="$prefix/bin/artikelimport"
cd "$prefix"
[ "$("$exe" --version)" = "artikelimport $versie" ] || fout "--version"
uit=$(env -u ARTIKELIMPORT_MAP XDG_CONFIG_HOME="$prefix/config" "$exe" --toon-instellingen)
grep -q "^Programmamap: $prefix/config/artikelimport (de eigen map van de gebruiker" <<<"$uit" || fout "$uit"
[ -z "$(ls -A "$prefix/config/artikelimport")" ] || fout "de eigen map is niet leeg"

# The installed demo, copied to a folder of one's own (every import writes its database).
cp -r "$prefix/share/artikelimport/demo" "$prefix/mijn-demo"
uit=$(env -u LC_ALL LC_NUMERIC=nl_NL.UTF-8 ARTIKELIMPORT_MAP="$prefix/mijn-demo" "$exe" \
  --batch "$prefix/mijn-demo/prijslijst.txt" --vanaf-regel=2 --vervangende-leverancier=17 --vervangende-artikelgroep=10 \
  --kolom artikelnummer=1 --kolom omschrijving=2 --kolom verkoopprijs=4 --kolom inkoopprijs=5 --kolom artikelgroep=8)
grep -q '^Bericht: Gereed!$' <<<"$uit" || fout "$uit"
grep -q '^Aangemaakt: [1-9]' <<<"$uit" || fout "$uit"
echo "installatie in orde"
