#pragma once
#include "import/Regelcontext.h"
#include "records/ImportRegel.h"

#include <QStringList>

// Turns the fields of one line into its ImportRegel; every test and assignment is a step.
ImportRegel LeesImportRegel(const QStringList& velden, Regelcontext& ctx);

// How prices, the price unit and the two units read a column value: "," or "." as decimal
// point, everything but digits, "." and "-" ignored; with more than one "," or "." the last is
// the decimal point and the others group thousands ("2,850,07" is 2850.07).
double prijsgetal(const QString& waarde);
