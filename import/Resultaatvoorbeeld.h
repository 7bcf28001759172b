#pragma once
#include "common/Codetabel.h"
#include "import/Bronverkenning.h"
#include "import/Regelcontext.h"
#include "records/Velden.h"

#include <QString>
#include <array>
#include <vector>

// What a run would compute for the first lines of the file with the current mapping, read
// by the run's own line reading but without the database: the identification's lookups are
// not made, and a member that one of them decides shows the value the lookup starts from
// followed by "(via database)".
struct Resultaatregel {
    int64_t regel = 0;                        // the line's number in the file
    std::array<QString, aantalVelden> waarden; // by Veld
    std::array<QString, aantalVelden> fouten;  // why the member's steps fail; empty when they do not
    QString regelfout;                         // a failure of the line itself
};

// The members in the order the preview shows them: what identifies the article, the prices
// and units, then the rest.
inline constexpr std::array<Veld, aantalVelden> resultaatvolgorde{
    Veld::Artikelnummer, Veld::Artikelgroep, Veld::Leverancier, Veld::Omschrijving, Veld::Verkoopprijs,
    Veld::Inkoopprijs, Veld::Prijseenheid, Veld::Verpakkingseenheid, Veld::Verkoopeenheid, Veld::Besteleenheid,
    Veld::EANnummer, Veld::Zoekcode1, Veld::Zoekcode2, Veld::Popcode, Veld::ArtikelnrLev, Veld::TecdocMerkcode,
    Veld::TecdocArtikelcode, Veld::Statiegeld, Veld::Verwijderingsbijdrage, Veld::Min, Veld::Max,
};
// A field left out would leave a default entry behind that shows the first field twice.
static_assert(veldcontrole::elkVeldEenmaal(resultaatvolgorde), "the result page shows every field exactly once");

// The lines from the start line on, at most `aantal`, of the file the controls name, split
// at `scheidingsteken`, read as `verkenning` found (without it the file is examined first).
// The controls are only read: the line reading's change of an option goes to a copy.
// Throws Fout when the file cannot be opened or has changed since it was examined.
// A line whose number of fields is not `lijstvelden` (when above 0) gets that as its line
// failure, as the run remarks it.
std::vector<Resultaatregel> berekenResultaat(const Importbedieningen& b, const QString& scheidingsteken,
                                             const Codetabel& codetabel, const Bronverkenning* verkenning = nullptr,
                                             int aantal = 25, int lijstvelden = 0);
