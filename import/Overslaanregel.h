#pragma once
#include "records/ImportRegel.h"
#include "records/Velden.h"

#include <optional>

// The skip rule: a line without an article number, a supplier or an article group writes no
// record. The host has no supplier 0 and no group 0, so 0 counts as missing, whether a step
// failed or a value such as 0.4 rounded to it. Gives the member that is missing first.
std::optional<Veld> ontbrekendLid(const ImportRegel& r);
