/*
 * Pairs each writer's lookup query with its table and two of that table's columns, and hands them
 * to the block writer.
 */
#include "records/Blokselecties.h"
#include "db/Catalogus.h"
#include "records/Artikelinkoop.h"
#include "records/Filiaalvoorraad.h"

bool kenBlokselecties(Blokschrijver& blok) {
    // The chain stops at the first refusal, so the queries after it are not taught.
    return blok.ken(artikelOpNummerEnGroep(), QStringLiteral("artikelstam"),
                    {QStringLiteral("art_artikelnr"), QStringLiteral("art_artikelgroep")}) &&
           blok.ken(voorraadSelectie(), QStringLiteral("artikelvrrdgeg"),
                    {QStringLiteral("avr_InternArtikelnr"), QStringLiteral("avr_Filiaalnr")}) &&
           blok.ken(inkoopSelectie(), QStringLiteral("artikelinkoop"),
                    {QStringLiteral("arti_internartikelnr"), QStringLiteral("arti_Levnr")});
}
