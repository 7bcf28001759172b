#pragma once
#include "records/Velden.h"

#include <QString>
#include <bitset>
#include <cstdint>

// The values of one source line; fresh for every line, texts empty and numbers 0.
// A member whose step failed on the line is marked and holds the value it has when its field
// is not mapped: a new record gets that value, an update keeps what is stored in the columns
// written from it. Nothing that could not be read is written over stored data. Article
// number, supplier and group keep their start values instead: the run skips such a line.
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

    // The price unit's column as it stood on the line, to name it when it reads as 0.
    QString prijseenheidTekst;
    // A text of the line had letters replaced by their base letters ("naïef" as "naief").
    bool grondletters = false;

    bool mislukt(Veld v) const { return mislukteLeden.test(static_cast<std::size_t>(v)); }
    void markeerMislukt(Veld v) { mislukteLeden.set(static_cast<std::size_t>(v)); }
    std::bitset<aantalVelden> mislukteLeden;
};
