#pragma once
#include "records/ImportRegel.h"
#include "records/Schrijfcontext.h"

// Creates or refreshes the purchase record of the line's supplier for the article.
void VerwerkArtikelinkoop(const ImportRegel& r, int32_t internArtikelnr, Schrijfcontext& ctx);
