#pragma once
#include <QString>
#include <QStringView>
#include <cstdint>

// Number readings and forms shared by the whole tool.
namespace getal {

// Reads the number at the start of a text the way the classic BASIC Val does: blanks, TAB
// and LF are skipped wherever they stand, "." is always the decimal point, E or D starts an
// exponent, &H and &O start hexadecimal and octal numbers, and reading stops at the first
// character that does not fit. A text that starts with no number reads 0; a number beyond
// the double range throws Fout. Never NaN or infinity.
double val(QStringView tekst);

// Reads a text with the decimal and grouping symbols of the regional settings (the default
// QLocale, which start-up sets from the environment). Blanks around the number are allowed;
// an empty text, one that is not a number, "nan", "inf" and numbers beyond the double range
// throw Fout. Never NaN or infinity.
double leesLocale(const QString& tekst);

// Nearest whole number, a half to the even neighbour.
double rondAf(double waarde);
// The same, as a signed 32-bit integer; throws Fout outside that range.
int32_t rondAfInt32(double waarde);
// Whether rondAfInt32 takes the value.
bool pastInInt32(double waarde);

// The display form: a blank before a number that is not negative, "-" before one that is.
QString weergave(double waarde);
QString weergave(int64_t waarde);
inline QString weergave(int32_t waarde) { return weergave(static_cast<int64_t>(waarde)); }
// The plain form: the same digits without the leading blank.
QString plat(double waarde);
QString plat(int64_t waarde);
inline QString plat(int32_t waarde) { return plat(static_cast<int64_t>(waarde)); }

// A number in the system's number format: regional decimal symbol, no grouping, the
// shortest digits that read back to the same value (2.5 is "2,5" under Dutch settings).
QString systeemformaat(double waarde);

// A number as people write it, for the operator's eyes and the report's CSV: regional
// decimal symbol, no grouping, at most 4 decimals with trailing zeros dropped (23,7375;
// 171,15; 12), so binary noise such as 171,14999999999998 never shows. Only the form: the
// value stored stays as it is.
QString toonvorm(double waarde);
// The same digits into a buffer of at least `toonvormMax` characters, "." as the decimal
// symbol; returns the end, or nullptr when the number does not fit (beyond about 1e60).
constexpr int toonvormMax = 72;
char* toonvorm(double waarde, char* begin);

} // namespace getal
