#pragma once
#include "records/ImportRegel.h"
#include "records/Schrijfcontext.h"
#include "records/Schrijfuitkomst.h"

// Creates or updates the article master record of a line in artikelstam; says which it did.
Schrijfuitkomst VerwerkArtikelstam(const ImportRegel& r, const Toeslagartikelen& toeslag, Schrijfcontext& ctx);
