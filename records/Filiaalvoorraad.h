#pragma once
#include "records/ImportRegel.h"
#include "records/Schrijfcontext.h"
#include "records/Schrijfuitkomst.h"

#include <QStringList>
#include <optional>

// Makes sure every branch has a stock record for the line's article. The outcome carries the
// article's internal number, 0 when there is no single matching article; its kind is
// Aangemaakt when a branch got a new record, Bijgewerkt when records were only stored again.
// `bekendIntern`: the article writer's certain knowledge of the article, which then is not
// looked up again.
// The writer's first step when the article writer did not know the article: its lookup.
int32_t ZoekInternVoorVoorraad(const ImportRegel& r, Schrijfcontext& ctx);
// The writer's query of one stock record (internal number, branch).
const QString& voorraadSelectie();

Schrijfuitkomst VerwerkFiliaalvoorraad(const ImportRegel& r, const QStringList& filialen, Schrijfcontext& ctx,
                                       std::optional<int32_t> bekendIntern = std::nullopt);
