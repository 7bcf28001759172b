#pragma once
#include "common/Stappen.h"
#include "db/Regelopzoekingen.h"
#include "import/Importtellers.h"
#include "records/Kolomtoewijzing.h"
#include "records/Opties.h"
#include "toolkit/Bedieningen.h"

// The window's controls that a run reads and writes, without knowing the window itself.
struct Importbedieningen {
    const tk::Label* lblBestand = nullptr;
    const tk::TextBox* txtVanafregel = nullptr;
    Kolomtoewijzing kolommen;
    const tk::TextBox* txtFactorVerkoop = nullptr;
    const tk::TextBox* txtFactorInkoop = nullptr;
    const tk::TextBox* txtVervangendeMerkcode = nullptr;
    const tk::TextBox* txtVervangendeLeverancier = nullptr;
    const tk::TextBox* txtVervangendeArtikelgroep = nullptr;
    Opties opties;
    Tellerweergave tellers;
    tk::Label* lblAfgekeurd = nullptr;
    tk::Voortgangsbalk* voortgang = nullptr; // refreshed with the counters; none: not shown
};

// What reading one line needs: the controls, the lookups (the catalogue in a run) and the
// step record.
struct Regelcontext {
    const Importbedieningen& bediening;
    const Regelopzoekingen& catalogus;
    Stappen& stappen;
};
