#pragma once
#include "import/Regelcontext.h"
#include "records/ImportRegel.h"

#include <QStringList>

// Supplier, article group and article number of a line: from the line, a substitute
// value or a lookup in the host database.
void BepaalLeverancier(const QStringList& velden, ImportRegel& r, Regelcontext& ctx);
void BepaalArtikelgroep(const QStringList& velden, ImportRegel& r, Regelcontext& ctx);
void BepaalArtikelnummer(ImportRegel& r, Regelcontext& ctx);
