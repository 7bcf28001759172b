#pragma once
// The price check of the report: what an article's old and new prices say that the
// operator should look at before the list goes out.
#include "records/Schrijfuitkomst.h"

#include <QString>
#include <array>
#include <cstdint>

// What the price check looks for in an article a line wrote.
enum Prijssignaal : unsigned {
    VerkoopGestegen = 1u << 0,
    VerkoopGedaald = 1u << 1,
    InkoopGestegen = 1u << 2,
    InkoopGedaald = 1u << 3,
    VerkoopNul = 1u << 4,
    InkoopNul = 1u << 5,
    InkoopBovenVerkoop = 1u << 6,
    OnwaarschijnlijkHoog = 1u << 7, // a new sales or purchase price above the maximum
};
constexpr int aantalPrijssignalen = 8;

// An article a line wrote, with its prices before and after.
struct Prijsregel {
    int64_t regel = 0;
    QString artikelnummer;
    int32_t intern = 0;
    Schrijfuitkomst::Soort geschreven = Schrijfuitkomst::Niets;
    Schrijfuitkomst::Prijs verkoopprijs, inkoopprijs;
    unsigned signalen = 0; // Prijssignaal bits, set by the report
    bool operator==(const Prijsregel&) const = default;
};

struct Prijstelling {
    int64_t gecontroleerd = 0; // articles with a price written
    int64_t opvallend = 0;     // of those, with at least one signal
    std::array<int64_t, aantalPrijssignalen> perSignaal{};
};

// The signals of an entry: a change beyond `drempelProcent`, a new price of 0 or above
// `prijsmaximum`, a purchase price above the sales price.
unsigned prijssignalen(const Prijsregel& p, double drempelProcent, double prijsmaximum);
// "verkoopprijs meer dan 50 % gestegen", ...; for the summary.
QString prijssignaaltekst(Prijssignaal s, double drempelProcent);
// The entry's signals, short: "verkoopprijs +9900 %", "inkoopprijs boven verkoopprijs".
QString prijssignalenKort(const Prijsregel& p, double drempelProcent);
