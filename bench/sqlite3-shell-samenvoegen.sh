#!/usr/bin/env bash
# A peer of the benchmark: what an operator writes for this price list with the sqlite3
# shell. The list is read into a staging table with .import, then merged set-based: the
# existing articles updated, the new ones inserted in line order, then the stock and
# purchase records the same way. The same rows as the tool writes for the benchmark's list
# (its 15 columns mapped, supplier 17, the description overwritten, the average purchase
# price always taken). Like any such script it assumes each article once in the list.
#   sqlite3-shell-samenvoegen.sh DATABASE LIST
set -euo pipefail
db=$1
lijst=$2
# The list is Windows-1252; the database holds UTF-8.
exec sqlite3 -bail "$db" <<SQL
PRAGMA journal_mode=WAL;
PRAGMA synchronous=NORMAL;
CREATE TEMP TABLE lijst (nr, oms, ean, verkoop, inkoop, pe, ve, groep, statiegeld, mn, mx, merk, pop, be, nrlev);
.mode ascii
.separator ";" "\n"
.import --schema temp '|iconv -f CP1252 -t UTF-8 "$lijst"' lijst
BEGIN;
CREATE TEMP TABLE r AS
SELECT rowid AS regel, nr, oms, ean,
       CAST(replace(verkoop, ',', '.') AS REAL) AS verkoop,
       CAST(replace(inkoop, ',', '.') AS REAL) AS inkoop,
       CAST(pe AS INTEGER) AS pe, ve, CAST(groep AS INTEGER) AS groep,
       CAST(replace(statiegeld, ',', '.') AS REAL) AS statiegeld,
       CAST(replace(mn, ',', '.') AS REAL) AS mn, CAST(replace(mx, ',', '.') AS REAL) AS mx,
       CAST(merk AS INTEGER) AS merk, pop, CAST(replace(be, ',', '.') AS REAL) AS be,
       rtrim(nrlev, char(13)) AS nrlev, -- the shell splits rows on LF alone
       strftime('%Y-%m-%dT%H:%M:%f', 'now') AS t, CAST(NULL AS INTEGER) AS intern
FROM temp.lijst;
CREATE TEMP TABLE statiegeldartikel AS
SELECT art_internartikelnr AS nr FROM artikelstam WHERE art_artikelnr = 'STATIEGELD';

UPDATE r SET intern = (SELECT art_internartikelnr FROM artikelstam a
                       WHERE a.art_artikelnr = r.nr AND a.art_artikelgroep = r.groep);
UPDATE artikelstam SET
    art_Omschrijving = r.oms, art_verkoopprijs = r.verkoop, art_Verpakkingseenheid = r.ve,
    art_Verkoopeenheid = 1, art_Prijseenheid = r.pe, art_Kourantheidskode = r.pop, art_TDkode = r.nr,
    art_TDMerkLevkode = r.merk,
    art_StatiegeldinternArtikelnr = CASE WHEN r.statiegeld > 0 THEN (SELECT nr FROM statiegeldartikel)
                                         ELSE art_StatiegeldinternArtikelnr END,
    art_StatieGeld = CASE WHEN r.statiegeld > 0 THEN r.statiegeld ELSE art_StatieGeld END,
    art_RaiUpdateDatum = r.t, TmsUpdate = r.t
FROM r WHERE r.intern = artikelstam.art_internartikelnr;
-- The short number: the article number in capitals, letters and digits only (this list's
-- numbers hold nothing else but a hyphen).
INSERT INTO artikelstam (art_artikelnr, art_verkort_artikelnr, art_Omschrijving, art_Barcode, art_artikelgroep,
    art_Herkomst_Artikel, art_Kourantheidskode, art_HoofdLevnr, art_Verpakkingseenheid, art_Verkoopeenheid,
    art_Prijseenheid, art_verkoopprijs, art_StatiegeldinternArtikelnr, art_StatieGeld, art_Actief,
    art_RaiUpdateDatum, art_TDkode, art_TDMerkLevkode, TmsUpdate, TmsCreate)
SELECT nr, replace(upper(nr), '-', ''), oms, ean, groep, 'XLSTXT', pop, 17, CASE WHEN ve = '' THEN 'st' ELSE ve END, 1,
       pe, verkoop, CASE WHEN statiegeld > 0 THEN (SELECT nr FROM statiegeldartikel) ELSE 0 END, statiegeld, -1,
       t, nr, merk, t, t
FROM r WHERE intern IS NULL ORDER BY regel;
UPDATE r SET intern = (SELECT art_internartikelnr FROM artikelstam a
                       WHERE a.art_artikelnr = r.nr AND a.art_artikelgroep = r.groep)
WHERE intern IS NULL;

UPDATE artikelvrrdgeg SET avr_GemiddeldeInkoopPrijs = r.inkoop / r.pe, TmsUpdate = r.t, avr_Minimaal = r.mn,
    avr_Maximaal = r.mx
FROM r WHERE artikelvrrdgeg.avr_InternArtikelnr = r.intern
         AND artikelvrrdgeg.avr_Filiaalnr IN (SELECT bdr_Filiaalnr FROM Bdrnaam);
INSERT INTO artikelvrrdgeg (avr_Filiaalnr, avr_InternArtikelnr, avr_Minimaal, avr_Maximaal, avr_GemiddeldeInkoopPrijs,
    TmsCreate, TmsUpdate)
SELECT f.bdr_Filiaalnr, r.intern, r.mn, r.mx, r.inkoop / r.pe, r.t, r.t
FROM r JOIN Bdrnaam f
WHERE NOT EXISTS (SELECT 1 FROM artikelvrrdgeg v WHERE v.avr_InternArtikelnr = r.intern
                                                  AND v.avr_Filiaalnr = f.bdr_Filiaalnr)
ORDER BY r.regel, f.bdr_Filiaalnr;

UPDATE artikelinkoop SET arti_Levnr = 17, arti_ArtikelnrLev = r.nrlev, arti_Inkoopprijs = r.inkoop, arti_valuta = 'EUR',
    arti_Inkoophandelskorting = 0, arti_statiegeld = 0, arti_Besteleenheid = r.be, TmsUpdate = r.t
FROM r WHERE artikelinkoop.arti_internartikelnr = r.intern AND artikelinkoop.arti_Levnr = 17;
INSERT INTO artikelinkoop (arti_internartikelnr, arti_Levnr, arti_ArtikelnrLev, arti_Verpakkingseenheid,
    Arti_Verpakkingsfactor, arti_Besteleenheid, arti_Prijseenheid, arti_Inkoopprijs, arti_valuta, TmsCreate, TmsUpdate)
SELECT r.intern, 17, r.nrlev, 'st', 1, r.be, 1, r.inkoop, 'EUR', r.t, r.t
FROM r WHERE NOT EXISTS (SELECT 1 FROM artikelinkoop i WHERE i.arti_internartikelnr = r.intern AND i.arti_Levnr = 17)
ORDER BY r.regel;
COMMIT;
SQL
