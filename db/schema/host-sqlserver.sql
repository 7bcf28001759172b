-- The host application's article tables as far as artikelimport reads and writes them,
-- in T-SQL, for a site that wants a test database on its SQL Server. Run it with sqlcmd
-- in an empty database. Same columns, keys and indexes as host-sqlite.sql.

CREATE TABLE Relaties (
    rel_InternRelatienr INT NOT NULL PRIMARY KEY,
    rel_Naam            NVARCHAR(60) NOT NULL DEFAULT ''
);

CREATE TABLE RelLeveranciers (
    lev_Leveranciernr INT NOT NULL PRIMARY KEY,
    lev_Relatienr     INT NOT NULL DEFAULT 0
);
CREATE INDEX ix_RelLeveranciers_relatie ON RelLeveranciers (lev_Relatienr);

CREATE TABLE Artikelgroepstam (
    artg_Artikelgroep  INT NOT NULL PRIMARY KEY,
    artg_Omschrijving  NVARCHAR(60) NOT NULL DEFAULT ''
);

CREATE TABLE Bdrnaam (
    bdr_Filiaalnr INT NOT NULL PRIMARY KEY,
    bdr_Naam      NVARCHAR(60) NOT NULL DEFAULT ''
);

CREATE TABLE RaiArtGroepLev (
    agl_Id INT IDENTITY(1,1) PRIMARY KEY,
    agl_Leverancier INT NOT NULL DEFAULT 0,
    agl_ArtgroepLev INT NOT NULL DEFAULT 0,
    agl_Artgroep    INT NOT NULL DEFAULT 0
);
CREATE INDEX ix_RaiArtGroepLev ON RaiArtGroepLev (agl_Leverancier, agl_ArtgroepLev);

CREATE TABLE artikelstam (
    art_internartikelnr INT IDENTITY(1,1) PRIMARY KEY,
    art_artikelnr                 NVARCHAR(25) NOT NULL DEFAULT '',
    art_verkort_artikelnr         NVARCHAR(25) NOT NULL DEFAULT '',
    art_Omschrijving              NVARCHAR(60) NOT NULL DEFAULT '',
    art_AanvOmschrijving1         NVARCHAR(60) NOT NULL DEFAULT '',
    art_AanvOmschrijving2         NVARCHAR(60) NOT NULL DEFAULT '',
    art_Zoekindex1                NVARCHAR(60) NOT NULL DEFAULT '',
    art_Zoekindex2                NVARCHAR(60) NOT NULL DEFAULT '',
    art_Zoekindex3                NVARCHAR(60) NOT NULL DEFAULT '',
    art_Zoekindex4                NVARCHAR(60) NOT NULL DEFAULT '',
    art_Zoekindex5                NVARCHAR(60) NOT NULL DEFAULT '',
    art_Sorteercode               NVARCHAR(20) NOT NULL DEFAULT '',
    art_Barcode                   NVARCHAR(60) NOT NULL DEFAULT '',
    art_artikelgroep              INT NOT NULL DEFAULT 0,
    art_Herkomst_Artikel          NVARCHAR(10) NOT NULL DEFAULT '',
    art_Kourantheidskode          NVARCHAR(8) NOT NULL DEFAULT '',
    art_Produktsoort              SMALLINT NOT NULL DEFAULT 0,
    art_Kenmerk1                  NVARCHAR(20) NOT NULL DEFAULT '',
    art_Kenmerk2                  NVARCHAR(20) NOT NULL DEFAULT '',
    art_Kenmerk3                  NVARCHAR(20) NOT NULL DEFAULT '',
    art_Kode_voorraad             SMALLINT NOT NULL DEFAULT 1,
    art_HoofdLevnr                INT NOT NULL DEFAULT 0,
    art_BTWCode                   SMALLINT NOT NULL DEFAULT 2,
    art_gewicht                   FLOAT NOT NULL DEFAULT 0,
    art_Lengte                    FLOAT NOT NULL DEFAULT 0,
    art_Breedte                   FLOAT NOT NULL DEFAULT 0,
    art_Hoogte                    FLOAT NOT NULL DEFAULT 0,
    art_Verpakkingseenheid        NVARCHAR(10) NOT NULL DEFAULT 'st',
    art_Verkoopeenheid            FLOAT NOT NULL DEFAULT 1,
    art_Prijseenheid              INT NOT NULL DEFAULT 1,
    art_verkoopprijs              FLOAT NOT NULL DEFAULT 0,
    art_StatiegeldinternArtikelnr INT NOT NULL DEFAULT 0,
    art_StatieGeld                FLOAT NOT NULL DEFAULT 0,
    art_VerwbijdrinternArtikelnr  INT NOT NULL DEFAULT 0,
    art_Verwbijdr                 FLOAT NOT NULL DEFAULT 0,
    art_BeperktHoudbaar           BIT      NOT NULL DEFAULT 0,
    art_GeenAutUpdVerkoopprijs    BIT      NOT NULL DEFAULT 0,
    art_Verkoopblokkade           BIT      NOT NULL DEFAULT 0,
    art_NietOpPrijslijstGarage    BIT      NOT NULL DEFAULT 0,
    art_BestelBlokkade            BIT      NOT NULL DEFAULT 0,
    art_RetourBlokkade            BIT      NOT NULL DEFAULT 0,
    art_CentraleInkoop            BIT      NOT NULL DEFAULT 0,
    art_ConsignatieVoorraad       BIT      NOT NULL DEFAULT 0,
    art_Actief                    BIT NOT NULL DEFAULT 1,
    art_Soort                     SMALLINT NOT NULL DEFAULT 0,
    art_RaiUpdateDatum            DATETIME,
    art_TDkode                    NVARCHAR(60) NOT NULL DEFAULT '',
    art_TDMerkLevkode             INT NOT NULL DEFAULT 0,
    TmsUpdate                     DATETIME NOT NULL DEFAULT GETDATE(),
    TmsCreate                     DATETIME NOT NULL DEFAULT GETDATE()
);
CREATE INDEX ix_artikelstam_nr_groep ON artikelstam (art_artikelnr, art_artikelgroep);

CREATE TABLE artikelvrrdgeg (
    avr_Id INT IDENTITY(1,1) PRIMARY KEY,
    avr_Filiaalnr             INT NOT NULL DEFAULT 0,
    avr_InternArtikelnr       INT NOT NULL DEFAULT 0,
    avr_Voorraad              FLOAT NOT NULL DEFAULT 0,
    avr_Minimaal              FLOAT NOT NULL DEFAULT 0,
    avr_Maximaal              FLOAT NOT NULL DEFAULT 0,
    avr_GemiddeldeInkoopPrijs FLOAT NOT NULL DEFAULT 0,
    avr_Technisch             FLOAT NOT NULL DEFAULT 0,
    avr_BesteldeVoorraad      FLOAT NOT NULL DEFAULT 0,
    avr_GereserveerdeVoorraad FLOAT NOT NULL DEFAULT 0,
    avr_Backorder             FLOAT NOT NULL DEFAULT 0,
    avr_BestelBlokkade        BIT      NOT NULL DEFAULT 0,
    avr_PickingLocatieArtikel NVARCHAR(20) NOT NULL DEFAULT '',
    avr_ExtraLocatieArtikel   NVARCHAR(20) NOT NULL DEFAULT '',
    TmsCreate                 DATETIME NOT NULL DEFAULT GETDATE(),
    TmsUpdate                 DATETIME NOT NULL DEFAULT GETDATE()
);
CREATE INDEX ix_artikelvrrdgeg_art_filiaal ON artikelvrrdgeg (avr_InternArtikelnr, avr_Filiaalnr);

CREATE TABLE artikelinkoop (
    arti_Id INT IDENTITY(1,1) PRIMARY KEY,
    arti_internartikelnr      INT NOT NULL DEFAULT 0,
    arti_Levnr                INT NOT NULL DEFAULT 0,
    arti_ArtikelnrLev         NVARCHAR(60) NOT NULL DEFAULT '',
    arti_ArtikelgroepLev      INT NOT NULL DEFAULT 0,
    arti_Verpakkingseenheid   NVARCHAR(10) NOT NULL DEFAULT 'st',
    Arti_Verpakkingsfactor    FLOAT NOT NULL DEFAULT 1,
    arti_Besteleenheid        FLOAT NOT NULL DEFAULT 1,
    arti_Prijseenheid         INT NOT NULL DEFAULT 1,
    arti_Inkoopprijs          FLOAT NOT NULL DEFAULT 0,
    arti_valuta               NVARCHAR(3) NOT NULL DEFAULT 'EUR',
    arti_Inkoophandelskorting FLOAT NOT NULL DEFAULT 0,
    arti_statiegeld           FLOAT NOT NULL DEFAULT 0,
    TmsCreate                 DATETIME NOT NULL DEFAULT GETDATE(),
    TmsUpdate                 DATETIME NOT NULL DEFAULT GETDATE()
);
CREATE INDEX ix_artikelinkoop_art_lev ON artikelinkoop (arti_internartikelnr, arti_Levnr);
CREATE INDEX ix_artikelinkoop_nrlev_lev ON artikelinkoop (arti_ArtikelnrLev, arti_Levnr);
