#pragma once
// A value as the column it is written to holds it.
#include "db/Tabelinfo.h"

#include <QVariant>

// Converts a value to what the column holds (a number from a text that reads as one, with
// "." as decimal point; a text within the column's length), or throws Fout naming the
// column and the value.
QVariant passendVoorKolom(const Kolom& k, const QVariant& w);
