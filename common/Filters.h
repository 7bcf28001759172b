#pragma once
#include <QString>

// The text filters of the import. Each keeps the characters of its set (or, for
// VerwijderSpecialeTekens, those not in it) in their order; case counts. Positions are
// counted in 16 bits: an input longer than 32767 characters throws Fout.
namespace filters {

QString FilterGetal(const QString& t);               // digits, "." and "-"
// The 118-character whitelist. A letter not on it becomes its base letter when that is on it
// ("ï" gives "i", "Č" "C", "ø" "o", "ß" "ss"); anything else off the list is dropped.
// `grondletters`, when given, is set when a letter was replaced.
QString FilterTekst(const QString& t, bool* grondletters = nullptr);
QString VerwijderSpecialeTekens(const QString& t);   // drops " & ' *
QString FilterCijfersHoofdletters(const QString& t); // digits and A to Z

// The whitelist of FilterTekst.
const QString& tekstWhitelist();
// What FilterTekst makes of a character off its list: its base letter(s) on the list, or
// nothing.
QString grondletter(QChar c);

} // namespace filters
