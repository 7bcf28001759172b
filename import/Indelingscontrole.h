#pragma once
#include "import/Vingerafdruk.h"
#include "records/Kolomtoewijzing.h"

#include <QString>
#include <QStringList>

// Whether a list still has the layout its mapping was made for.

// The columns of a list: the number of fields most of its first lines have (the larger one
// on a tie; empty lines do not count); 0 for a list without fields.
int kolomaantal(const Vingerafdruk& v);

// The first line as a header: it has fields and none of them reads as a number. A data
// line holds a price, so it is never taken for a header even when no field is digits only.
bool isKopregel(const QString& regel, const QString& scheidingsteken);

// How the list chosen now differs from the list a profile was made on: another delimiter,
// another number of columns, another header. In words for the operator, naming the first
// column whose header differs ("De lijst heeft nu 14 kolommen, het profiel is gemaakt op
// 13; kopregel anders: kolom 5 'EAN' was 'Prijs'"); empty when the layout is the same.
QString indelingsverschil(const Vingerafdruk& profiel, const Vingerafdruk& nu);

// One warning per mapped box that points beyond the columns of the list.
QStringList kolommenBuitenDeLijst(const Kolomtoewijzing& k, int kolommen);

// Whether a text reads as a number as a price list writes one: digits with blanks, "." ","
// "-" "+" "'" and currency signs around or between them.
bool leestAlsGetal(const QString& veld);

// A first line that looks like a header to the run: none of its mapped price fields reads
// as a number (empty fields and fields beyond the line do not count; at least one must).
bool lijktKopregel(const QStringList& velden, const Kolomtoewijzing& k);

// A line whose number of fields is not the list's: "regel heeft 9 velden, de lijst 8"; empty
// when it fits, for an empty line (it fails on its own) and when the list's number is not
// known (0).
QString veldaantalAfwijking(int velden, int lijst);
