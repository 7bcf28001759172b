#pragma once
#include "import/Leveranciersprofiel.h"
#include "import/Vingerafdruk.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

// Columns found by their header. A profile made on a list with a header holds that header;
// on a list whose header has a mapped column's text at another place, the mapping follows it.

// The column (1-based) whose text on the first line is `naam`, letter case and blanks at the
// ends aside; nothing when no field or several fields have it.
std::optional<int> kolomMetKop(const QStringList& kopvelden, const QString& naam, int* aantal = nullptr);

// Whether a box text names a column by its header rather than by its number.
bool isKolomnaam(const QString& tekst);

struct Kopvolging {
    // The boxes to move: the field and its new column number.
    std::vector<std::pair<Veld, int>> verplaatst;
    // "gevolgd: Kolom Verkoopprijs van kolom 4 naar 5 ('Price')", one per moved box.
    QStringList gevolgd;
    // Every mapped column's header text stands once in both headers, so the list's changed
    // layout is followed and not drift.
    bool alles = false;
};

// How the profile's mapped columns stand in the list now. Needs a header in both; without,
// nothing follows and `alles` is false.
Kopvolging volgKoppen(const Leveranciersprofiel& profiel, const Vingerafdruk& nu);

// A mapping box's text once the profile's columns followed their header: the profile's, or
// the column it moved to (its line added to `gevolgd`).
QString gevolgdeKolom(const Leveranciersprofiel& profiel, const Kopvolging& k, Veld v, QStringList& gevolgd);
