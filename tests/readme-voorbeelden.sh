#!/usr/bin/env bash
# Runs every batch command of the README (and the man page's example) as it stands, on a
# fresh demo folder, twice, as next month's list would be: each must end with "Gereed!" and
# leave no article number in two article groups.
# Usage: tests/readme-voorbeelden.sh BRONMAP BUILDMAP
set -euo pipefail
bron=$(realpath "$1")
build=$(realpath "$2")
werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT
fout() { echo "readme-voorbeelden: $*" >&2; exit 1; }

# The commands: the ```sh blocks' lines with their continuations joined, those with --batch.
commandos() {
  awk '/^```sh$/ {blok = 1; next} /^```$/ {blok = 0; regel = ""; next}
       blok { if (sub(/\\$/, "")) { regel = regel $0; next } print regel $0; regel = "" }' "$bron/README.md"
  # The man page's example, unescaped from troff.
  awk '/^\.nf$/ {blok = 1; next} /^\.fi$/ {blok = 0; next}
       blok { gsub(/\\-/, "-"); if (sub(/\\e$/, "")) { regel = regel $0; next } print regel $0; regel = "" }' \
    "$bron/pakket/artikelimport.h2m"
}
aantal=0
while IFS= read -r cmd; do
  [[ $cmd == *--batch* ]] || continue
  aantal=$((aantal + 1))
  demo="$werk/demo$aantal"
  "$bron/scripts/maak-demo.sh" "$demo" >/dev/null
  # Where the README's tool and demo folders stand, this test's stand.
  cmd=${cmd//build\/artikelimport/$build/artikelimport}
  cmd=${cmd//build\/demo/$demo}
  cmd=${cmd//\~\/artikelimport-demo/$demo}
  cmd=${cmd//\~\/demo/$demo}
  cmd=${cmd//\/usr\/share\/artikelimport\/demo/$demo}
  [[ $cmd == artikelimport* || $cmd == *" artikelimport "* ]] && cmd=${cmd/artikelimport /$build/artikelimport }
  for maand in 1 2; do
    uit=$(cd "$werk" && env -u LC_ALL -u ARTIKELIMPORT_MAP bash -c "$cmd" 2>&1) || fout "code $? bij: $cmd"$'\n'"$uit"
    grep -q '^Bericht: Gereed!$' <<<"$uit" || fout "geen Gereed! bij: $cmd"$'\n'"$uit"
    dubbel=$(sqlite3 "$demo/DEMO.sqlite" \
      "SELECT art_artikelnr || ' in de groepen ' || group_concat(art_artikelgroep, ', ') FROM artikelstam
       GROUP BY art_artikelnr HAVING COUNT(*) > 1")
    [ -z "$dubbel" ] || fout "dubbel artikel na run $maand van: $cmd"$'\n'"$dubbel"
  done
done < <(commandos)
[ "$aantal" -ge 3 ] || fout "maar $aantal batch-opdrachten gevonden"
echo "$aantal batch-opdrachten in orde"
