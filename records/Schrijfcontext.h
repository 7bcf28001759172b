#pragma once
#include "common/Stappen.h"
#include "db/Catalogus.h"
#include "db/Recordset.h"
#include "db/Verbindingspool.h"
#include "records/Kolomtoewijzing.h"
#include "records/Opties.h"

#include <cstdint>

// Internal numbers of the surcharge articles, looked up once per run; 0: none in the host.
struct Toeslagartikelen {
    int32_t loodtoeslag = 0;
    int32_t verwbijdrage = 0;
    int32_t statiegeld = 0;
};

// What the writers need of the run.
struct Schrijfcontext {
    Verbindingspool& pool;
    const QString& connectionstring;
    const Catalogus& catalogus;
    const Kolomtoewijzing& kolommen;
    const Opties& opties;
    Stappen& stappen;
};

// One column assignment as a step: the value is computed inside the step, so a value that
// cannot be computed or stored is recorded and leaves the column as it was.
// The writers' column names are literals that come back line after line: each becomes a
// QString once.
const QString& kolomnaam(const char* literal);

template <class Waarde>
bool wijsToe(Stappen& s, Recordset& rs, const char* kolom, Waarde&& waarde) {
    const QString& naam = kolomnaam(kolom);
    return s.stap(naam, [&] { rs.zetVeld(naam, QVariant(waarde())); });
}
