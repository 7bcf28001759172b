#pragma once
#include <QString>

// The text filters of the import. Each keeps the characters of its set (or, for
// VerwijderSpecialeTekens, those not in it) in their order; case counts. Positions are
// counted in 16 bits: an input longer than 32767 characters throws Fout.
namespace filters {

QString FilterGetal(const QString& t);               // digits, "." and "-"
QString FilterTekst(const QString& t);               // the 118-character whitelist
QString VerwijderSpecialeTekens(const QString& t);   // drops " & ' *
QString FilterCijfersHoofdletters(const QString& t); // digits and A to Z

// The whitelist of FilterTekst.
const QString& tekstWhitelist();

} // namespace filters
