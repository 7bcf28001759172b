#pragma once
#include "common/Stappen.h"
#include "db/Catalogus.h"
#include "db/Recordset.h"
#include "records/Kolomtoewijzing.h"
#include "toolkit/Bedieningen.h"

#include <cstdint>

// The counters of a run; each run starts with them at 0 (the line count excepted).
struct Importtellers {
    int32_t aantalRegels = 0;
    int32_t voortgang = 0;
    int32_t overgeslagen = 0;
    int32_t aangemaakt = 0;
    int32_t geupdate = 0;
    int32_t verversteller = 0;
};

// The window's options, read each time they are tested.
struct Opties {
    tk::CheckBox* alleenPrijsupdate = nullptr;
    tk::CheckBox* altijdGIPOvernemen = nullptr;
    tk::CheckBox* artikelLeverancier = nullptr;
    tk::CheckBox* omschrijvingOverschrijven = nullptr;
    tk::CheckBox* eanOverschrijven = nullptr;
    tk::CheckBox* isLoodtoeslag = nullptr;
    tk::CheckBox* viaRaiArtgroepLev = nullptr;
};

// Internal numbers of the surcharge articles, looked up once per run; 0: none in the host.
struct Toeslagartikelen {
    int32_t loodtoeslag = 0;
    int32_t verwbijdrage = 0;
    int32_t statiegeld = 0;
};

// What the writers need of the run.
struct Schrijfcontext {
    const Catalogus& catalogus;
    const Kolomtoewijzing& kolommen;
    const Opties& opties;
    Importtellers& tellers;
    Stappen& stappen;
};

// One column assignment as a step: the value is computed inside the step, so a value that
// cannot be computed or stored is counted and leaves the column as it was.
template <class Waarde>
void wijsToe(Stappen& s, Recordset& rs, const char* kolom, Waarde&& waarde) {
    s.stap([&] { rs.zetVeld(QString::fromLatin1(kolom), QVariant(waarde())); });
}
