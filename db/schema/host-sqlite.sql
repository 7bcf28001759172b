-- The host application's article tables as far as artikelimport reads and writes them,
-- for the embedded SQLite client (demo and tests). Runs in the sqlite3 shell on an empty
-- database. Text keys compare without case, as SQL Server's usual collations do; every
-- column has a default, so a row inserted with only some columns is valid.

CREATE TABLE Relaties (
    rel_InternRelatienr INTEGER PRIMARY KEY,
    rel_Naam            VARCHAR(60) NOT NULL DEFAULT ''
);

CREATE TABLE RelLeveranciers (
    lev_Leveranciernr INTEGER NOT NULL PRIMARY KEY,
    lev_Relatienr     INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ix_RelLeveranciers_relatie ON RelLeveranciers (lev_Relatienr);

CREATE TABLE Artikelgroepstam (
    artg_Artikelgroep  INTEGER NOT NULL PRIMARY KEY,
    artg_Omschrijving  VARCHAR(60) NOT NULL DEFAULT ''
);

CREATE TABLE Bdrnaam (
    bdr_Filiaalnr INTEGER NOT NULL PRIMARY KEY,
    bdr_Naam      VARCHAR(60) NOT NULL DEFAULT ''
);

CREATE TABLE RaiArtGroepLev (
    agl_Id          INTEGER PRIMARY KEY,
    agl_Leverancier INTEGER NOT NULL DEFAULT 0,
    agl_ArtgroepLev INTEGER NOT NULL DEFAULT 0,
    agl_Artgroep    INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ix_RaiArtGroepLev ON RaiArtGroepLev (agl_Leverancier, agl_ArtgroepLev);

CREATE TABLE artikelstam (
    art_internartikelnr           INTEGER PRIMARY KEY,
    art_artikelnr                 VARCHAR(25) COLLATE NOCASE NOT NULL DEFAULT '',
    art_verkort_artikelnr         VARCHAR(25) COLLATE NOCASE NOT NULL DEFAULT '',
    art_Omschrijving              VARCHAR(60) NOT NULL DEFAULT '',
    art_AanvOmschrijving1         VARCHAR(60) NOT NULL DEFAULT '',
    art_AanvOmschrijving2         VARCHAR(60) NOT NULL DEFAULT '',
    art_Zoekindex1                VARCHAR(60) NOT NULL DEFAULT '',
    art_Zoekindex2                VARCHAR(60) NOT NULL DEFAULT '',
    art_Zoekindex3                VARCHAR(60) NOT NULL DEFAULT '',
    art_Zoekindex4                VARCHAR(60) NOT NULL DEFAULT '',
    art_Zoekindex5                VARCHAR(60) NOT NULL DEFAULT '',
    art_Sorteercode               VARCHAR(20) NOT NULL DEFAULT '',
    art_Barcode                   VARCHAR(60) NOT NULL DEFAULT '',
    art_artikelgroep              INTEGER NOT NULL DEFAULT 0,
    art_Herkomst_Artikel          VARCHAR(10) NOT NULL DEFAULT '',
    art_Kourantheidskode          VARCHAR(8) NOT NULL DEFAULT '',
    art_Produktsoort              SMALLINT NOT NULL DEFAULT 0,
    art_Kenmerk1                  VARCHAR(20) NOT NULL DEFAULT '',
    art_Kenmerk2                  VARCHAR(20) NOT NULL DEFAULT '',
    art_Kenmerk3                  VARCHAR(20) NOT NULL DEFAULT '',
    art_Kode_voorraad             SMALLINT NOT NULL DEFAULT 1,
    art_HoofdLevnr                INTEGER NOT NULL DEFAULT 0,
    art_BTWCode                   SMALLINT NOT NULL DEFAULT 2,
    art_gewicht                   FLOAT NOT NULL DEFAULT 0,
    art_Lengte                    FLOAT NOT NULL DEFAULT 0,
    art_Breedte                   FLOAT NOT NULL DEFAULT 0,
    art_Hoogte                    FLOAT NOT NULL DEFAULT 0,
    art_Verpakkingseenheid        VARCHAR(10) NOT NULL DEFAULT 'st',
    art_Verkoopeenheid            FLOAT NOT NULL DEFAULT 1,
    art_Prijseenheid              INTEGER NOT NULL DEFAULT 1,
    art_verkoopprijs              FLOAT NOT NULL DEFAULT 0,
    art_StatiegeldinternArtikelnr INTEGER NOT NULL DEFAULT 0,
    art_StatieGeld                FLOAT NOT NULL DEFAULT 0,
    art_VerwbijdrinternArtikelnr  INTEGER NOT NULL DEFAULT 0,
    art_Verwbijdr                 FLOAT NOT NULL DEFAULT 0,
    art_BeperktHoudbaar           SMALLINT NOT NULL DEFAULT 0,
    art_GeenAutUpdVerkoopprijs    SMALLINT NOT NULL DEFAULT 0,
    art_Verkoopblokkade           SMALLINT NOT NULL DEFAULT 0,
    art_NietOpPrijslijstGarage    SMALLINT NOT NULL DEFAULT 0,
    art_BestelBlokkade            SMALLINT NOT NULL DEFAULT 0,
    art_RetourBlokkade            SMALLINT NOT NULL DEFAULT 0,
    art_CentraleInkoop            SMALLINT NOT NULL DEFAULT 0,
    art_ConsignatieVoorraad       SMALLINT NOT NULL DEFAULT 0,
    art_Actief                    SMALLINT NOT NULL DEFAULT -1,
    art_Soort                     SMALLINT NOT NULL DEFAULT 0,
    art_RaiUpdateDatum            DATETIME,
    art_TDkode                    VARCHAR(60) NOT NULL DEFAULT '',
    art_TDMerkLevkode             INTEGER NOT NULL DEFAULT 0,
    TmsUpdate                     DATETIME DEFAULT CURRENT_TIMESTAMP,
    TmsCreate                     DATETIME DEFAULT CURRENT_TIMESTAMP
);
CREATE INDEX ix_artikelstam_nr_groep ON artikelstam (art_artikelnr, art_artikelgroep);

CREATE TABLE artikelvrrdgeg (
    avr_Id                    INTEGER PRIMARY KEY,
    avr_Filiaalnr             INTEGER NOT NULL DEFAULT 0,
    avr_InternArtikelnr       INTEGER NOT NULL DEFAULT 0,
    avr_Voorraad              FLOAT NOT NULL DEFAULT 0,
    avr_Minimaal              FLOAT NOT NULL DEFAULT 0,
    avr_Maximaal              FLOAT NOT NULL DEFAULT 0,
    avr_GemiddeldeInkoopPrijs FLOAT NOT NULL DEFAULT 0,
    avr_Technisch             FLOAT NOT NULL DEFAULT 0,
    avr_BesteldeVoorraad      FLOAT NOT NULL DEFAULT 0,
    avr_GereserveerdeVoorraad FLOAT NOT NULL DEFAULT 0,
    avr_Backorder             FLOAT NOT NULL DEFAULT 0,
    avr_BestelBlokkade        SMALLINT NOT NULL DEFAULT 0,
    avr_PickingLocatieArtikel VARCHAR(20) NOT NULL DEFAULT '',
    avr_ExtraLocatieArtikel   VARCHAR(20) NOT NULL DEFAULT '',
    TmsCreate                 DATETIME DEFAULT CURRENT_TIMESTAMP,
    TmsUpdate                 DATETIME DEFAULT CURRENT_TIMESTAMP
);
CREATE INDEX ix_artikelvrrdgeg_art_filiaal ON artikelvrrdgeg (avr_InternArtikelnr, avr_Filiaalnr);

CREATE TABLE artikelinkoop (
    arti_Id                   INTEGER PRIMARY KEY,
    arti_internartikelnr      INTEGER NOT NULL DEFAULT 0,
    arti_Levnr                INTEGER NOT NULL DEFAULT 0,
    arti_ArtikelnrLev         VARCHAR(60) COLLATE NOCASE NOT NULL DEFAULT '',
    arti_ArtikelgroepLev      INTEGER NOT NULL DEFAULT 0,
    arti_Verpakkingseenheid   VARCHAR(10) NOT NULL DEFAULT 'st',
    Arti_Verpakkingsfactor    FLOAT NOT NULL DEFAULT 1,
    arti_Besteleenheid        FLOAT NOT NULL DEFAULT 1,
    arti_Prijseenheid         INTEGER NOT NULL DEFAULT 1,
    arti_Inkoopprijs          FLOAT NOT NULL DEFAULT 0,
    arti_valuta               VARCHAR(3) NOT NULL DEFAULT 'EUR',
    arti_Inkoophandelskorting FLOAT NOT NULL DEFAULT 0,
    arti_statiegeld           FLOAT NOT NULL DEFAULT 0,
    TmsCreate                 DATETIME DEFAULT CURRENT_TIMESTAMP,
    TmsUpdate                 DATETIME DEFAULT CURRENT_TIMESTAMP
);
CREATE INDEX ix_artikelinkoop_art_lev ON artikelinkoop (arti_internartikelnr, arti_Levnr);
CREATE INDEX ix_artikelinkoop_nrlev_lev ON artikelinkoop (arti_ArtikelnrLev, arti_Levnr);
