#pragma once
#include "app/Installatie.h"

#include <QString>
#include <span>
#include <string_view>
#include <variant>

// One key of artikelimport.ini: what it may hold and the member of Installatie it fills. A
// new key is one row in `inisleutels` (Inisleutels.cpp) and its member with its default. A
// renamed key keeps its old name in its row, so files written before the rename still work.
struct Inisleutel {
    enum class Soort {
        Tekst,     // any text
        Naam,      // a name or path handed to the system or a driver: no control characters
        Map,       // a folder, relative to the program folder; no control characters
        Geheel,    // a whole number from `minimum` to `maximum`
        Getal,     // a number from `minimum` to `maximum`, "," or "." before the fraction, "%" after it allowed
        Keuze,     // one of `keuzes` ("|" between them), letter case aside; stored in lower case
        Codetabel, // a code page this system can decode
    };
    std::string_view naam;
    Soort soort;
    std::variant<QString Installatie::*, int Installatie::*, double Installatie::*> doel;
    double minimum = 0;
    double maximum = 0;
    std::string_view keuzes = {};
    // The key's earlier name, still read when the file does not give the key itself.
    std::string_view oudeNaam = {};
};

std::span<const Inisleutel> inisleutels();

// What the key allows, for a message: "1 tot en met 65535", "sqlite of odbc".
QString toegestaan(const Inisleutel& s);

// Checks `waarde` against the key and, when it fits, puts it into `i`. Returns why it does
// not fit (empty when it does); the member then keeps its default.
QString neemWaarde(const Inisleutel& s, const QString& waarde, Installatie& i);
