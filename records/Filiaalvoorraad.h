#pragma once
#include "records/ImportRegel.h"
#include "records/Schrijfcontext.h"

#include <QStringList>

// Makes sure every branch has a stock record for the line's article; returns the article's
// internal number, or 0 when there is no single matching article.
int32_t VerwerkFiliaalvoorraad(const ImportRegel& r, const QStringList& filialen, Schrijfcontext& ctx);
