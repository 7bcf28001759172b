#pragma once
#include <QString>
#include <cstdint>

// The values of one source line; fresh for every line, texts empty and numbers 0.
struct ImportRegel {
    QString Artikelnummer;
    QString TecdocArtikelcode;
    int32_t TecdocMerkcode = 0;
    QString ArtikelnrLev;
    int32_t Leverancier = 0;
    int32_t Artikelgroep = 0;
    QString Zoekcode1;
    QString Zoekcode2;
    QString EANnummer;
    QString Omschrijving;
    double Verkoopprijs = 0;
    double Inkoopprijs = 0;
    int32_t Prijseenheid = 0;
    QString Verpakkingseenheid;
    double Verkoopeenheid = 0;
    double Besteleenheid = 0;
    QString Popcode;
    double Statiegeld = 0;
    double Verwijderingsbijdrage = 0;
    double Min = 0;
    double Max = 0;
};
