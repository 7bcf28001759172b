#!/usr/bin/env python3
# A peer of the benchmark: what an operator writes for this price list with Python's
# sqlite3 module. Row by row, every statement prepared once (the module caches them),
# committed every 100 lines; the same rows as the tool writes for the benchmark's list
# (its 15 columns mapped, supplier 17, the description overwritten, the average purchase
# price always taken).
#   python-regel-voor-regel.py DATABASE LIST
import re
import sqlite3
import sys
from datetime import datetime

db = sqlite3.connect(sys.argv[1], isolation_level=None)
db.execute("PRAGMA journal_mode=WAL")
db.execute("PRAGMA synchronous=NORMAL")
cur = db.cursor()
LEVERANCIER = 17
filialen = [r[0] for r in cur.execute("SELECT bdr_Filiaalnr FROM Bdrnaam ORDER BY bdr_Filiaalnr")]
statiegeld_art = cur.execute("SELECT art_internartikelnr FROM artikelstam WHERE art_artikelnr = 'STATIEGELD'").fetchone()[0]


def getal(t):
    return float(t.replace(",", "."))


def nu():
    return datetime.now().isoformat(timespec="milliseconds")


NIEUW_ARTIKEL = (
    "INSERT INTO artikelstam (art_artikelnr, art_verkort_artikelnr, art_Omschrijving, art_Barcode, art_artikelgroep, "
    "art_Herkomst_Artikel, art_Kourantheidskode, art_HoofdLevnr, art_Verpakkingseenheid, art_Verkoopeenheid, "
    "art_Prijseenheid, art_verkoopprijs, art_StatiegeldinternArtikelnr, art_StatieGeld, art_Actief, "
    "art_RaiUpdateDatum, art_TDkode, art_TDMerkLevkode, TmsUpdate, TmsCreate) "
    "VALUES (?, ?, ?, ?, ?, 'XLSTXT', ?, ?, ?, 1, ?, ?, ?, ?, -1, ?, ?, ?, ?, ?)")
WIJZIG_ARTIKEL = (
    "UPDATE artikelstam SET art_Omschrijving = ?, art_verkoopprijs = ?, art_Verpakkingseenheid = ?, "
    "art_Verkoopeenheid = 1, art_Prijseenheid = ?, art_Kourantheidskode = ?, art_TDkode = ?, art_TDMerkLevkode = ?, "
    "art_StatiegeldinternArtikelnr = CASE WHEN ? > 0 THEN ? ELSE art_StatiegeldinternArtikelnr END, "
    "art_StatieGeld = CASE WHEN ? > 0 THEN ? ELSE art_StatieGeld END, art_RaiUpdateDatum = ?, TmsUpdate = ? "
    "WHERE art_internartikelnr = ?")

inblok = 0
with open(sys.argv[2], encoding="cp1252", newline="") as lijst:
    for regel in lijst:
        v = regel.rstrip("\r\n").split(";")
        if len(v) < 15:
            continue
        if inblok == 0:
            cur.execute("BEGIN")
        t = nu()
        nr, groep = v[0], int(v[7])
        verkoop, inkoop, pe = getal(v[3]), getal(v[4]), int(v[5])
        statiegeld, mn, mx, merk, be = getal(v[8]), getal(v[9]), getal(v[10]), int(v[11]), getal(v[13])
        rij = cur.execute("SELECT art_internartikelnr FROM artikelstam WHERE art_artikelnr = ? AND art_artikelgroep = ?",
                          (nr, groep)).fetchone()
        if rij is None:
            cur.execute(NIEUW_ARTIKEL, (nr, re.sub("[^0-9A-Z]", "", nr.upper()), v[1], v[2], groep, v[12], LEVERANCIER,
                                        v[6] or "st", pe, verkoop, statiegeld_art if statiegeld > 0 else 0, statiegeld,
                                        t, nr, merk, t, t))
            intern = cur.lastrowid
        else:
            intern = rij[0]
            cur.execute(WIJZIG_ARTIKEL, (v[1], verkoop, v[6], pe, v[12], nr, merk, statiegeld, statiegeld_art,
                                         statiegeld, statiegeld, t, t, intern))
        for f in filialen:
            rij = cur.execute("SELECT avr_Id FROM artikelvrrdgeg WHERE avr_InternArtikelnr = ? AND avr_Filiaalnr = ?",
                              (intern, f)).fetchone()
            if rij is None:
                cur.execute("INSERT INTO artikelvrrdgeg (avr_Filiaalnr, avr_InternArtikelnr, avr_Minimaal, avr_Maximaal, "
                            "avr_GemiddeldeInkoopPrijs, TmsCreate, TmsUpdate) VALUES (?, ?, ?, ?, ?, ?, ?)",
                            (f, intern, mn, mx, inkoop / pe, t, t))
            else:
                cur.execute("UPDATE artikelvrrdgeg SET avr_GemiddeldeInkoopPrijs = ?, TmsUpdate = ?, avr_Minimaal = ?, "
                            "avr_Maximaal = ? WHERE avr_Id = ?", (inkoop / pe, t, mn, mx, rij[0]))
        rij = cur.execute("SELECT arti_Id FROM artikelinkoop WHERE arti_internartikelnr = ? AND arti_Levnr = ?",
                          (intern, LEVERANCIER)).fetchone()
        if rij is None:
            cur.execute("INSERT INTO artikelinkoop (arti_internartikelnr, arti_Levnr, arti_ArtikelnrLev, arti_Verpakkingseenheid, "
                        "Arti_Verpakkingsfactor, arti_Besteleenheid, arti_Prijseenheid, arti_Inkoopprijs, arti_valuta, "
                        "TmsCreate, TmsUpdate) VALUES (?, ?, ?, 'st', 1, ?, 1, ?, 'EUR', ?, ?)",
                        (intern, LEVERANCIER, v[14], be, inkoop, t, t))
        else:
            cur.execute("UPDATE artikelinkoop SET arti_Levnr = ?, arti_ArtikelnrLev = ?, arti_Inkoopprijs = ?, "
                        "arti_valuta = 'EUR', arti_Inkoophandelskorting = 0, arti_statiegeld = 0, arti_Besteleenheid = ?, "
                        "TmsUpdate = ? WHERE arti_Id = ?", (LEVERANCIER, v[14], inkoop, be, t, rij[0]))
        inblok += 1
        if inblok == 100:
            cur.execute("COMMIT")
            inblok = 0
if inblok:
    cur.execute("COMMIT")
db.close()
