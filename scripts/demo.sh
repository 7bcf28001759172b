#!/usr/bin/env bash
# Sets everything up, builds, creates the demo program folder build/demo and shows the
# tool on the sample price list: the window when there is a display, else a batch run.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/maak-demo.sh build/demo >/dev/null

# The demo acts as a Dutch workstation: decimal comma in the regional settings.
regio=(env -u LC_ALL LC_NUMERIC=nl_NL.UTF-8)

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Het venster opent met build/demo/prijslijst.txt al gekozen."
  exec "${regio[@]}" build/artikelimport --programmamap build/demo --bestand build/demo/prijslijst.txt
fi

echo "Geen beeldscherm: de voorbeeldprijslijst wordt in batch geimporteerd."
echo
set -x
"${regio[@]}" build/artikelimport --programmamap build/demo --batch build/demo/prijslijst.txt \
  --vanaf-regel 2 --vervangende-leverancier 17 --vervangende-artikelgroep 10 \
  --kolom Artikelnummer=1 --kolom Omschrijving=2 --kolom EANnummer=3 \
  --kolom Verkoopprijs=4 --kolom Inkoopprijs=5 --kolom Prijseenheid=6 \
  --kolom Verpakkingseenheid=7 --kolom Artikelgroep=8 --kolom Statiegeld=9 \
  --kolom Min=10 --kolom Max=11 --kolom TecdocMerkcode=12 --kolom Popcode=13 \
  --kolom Besteleenheid=14 --optie OmschrijvingOverschrijven || true
{ set +x; } 2>/dev/null
echo
echo "In de database build/demo/DEMO.sqlite:"
sqlite3 -header -column build/demo/DEMO.sqlite <<'SQL'
SELECT COUNT(*) AS artikelen, SUM(art_Herkomst_Artikel = 'XLSTXT') AS uit_prijslijsten FROM artikelstam;
SELECT COUNT(*) AS voorraadrecords FROM artikelvrrdgeg;
SELECT COUNT(*) AS inkooprecords FROM artikelinkoop;
SELECT art_artikelnr, art_Omschrijving, art_artikelgroep AS groep, art_verkoopprijs AS prijs, art_StatieGeld AS statiegeld
  FROM artikelstam WHERE art_artikelnr IN ('VD-10007', 'VD-10014', 'VD-10021', 'VD-10028') ORDER BY art_artikelnr;
SQL
