#pragma once
#include "import/Regelcontext.h"
#include "records/ImportRegel.h"

#include <QStringList>

// Turns the fields of one line into its ImportRegel; every test and assignment is a step.
ImportRegel LeesImportRegel(const QStringList& velden, Regelcontext& ctx);
