#pragma once
#include "records/ImportRegel.h"
#include "records/Schrijfcontext.h"
#include "records/Schrijfuitkomst.h"

// The writer's query of one purchase record (internal number, supplier).
const QString& inkoopSelectie();

// Creates or refreshes the purchase record of the line's supplier for the article.
Schrijfuitkomst VerwerkArtikelinkoop(const ImportRegel& r, int32_t internArtikelnr, Schrijfcontext& ctx);
