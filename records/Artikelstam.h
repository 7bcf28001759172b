#pragma once
#include "records/ImportRegel.h"
#include "records/Schrijfcontext.h"

// Creates or updates the article master record of a line in artikelstam.
void VerwerkArtikelstam(const ImportRegel& r, const Toeslagartikelen& toeslag, Schrijfcontext& ctx);
