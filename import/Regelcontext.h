#pragma once
#include "common/Stappen.h"
#include "db/Catalogus.h"
#include "records/Kolomtoewijzing.h"
#include "records/Schrijfcontext.h"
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
    tk::Label* lblProgress = nullptr;
    tk::Label* lblAfgekeurd = nullptr;
    tk::Label* lblAangemaakt = nullptr;
    tk::Label* lblGeupdate = nullptr;
};

// What reading one line needs: the controls, the lookups and the step counter.
struct Regelcontext {
    const Importbedieningen& bediening;
    const Catalogus& catalogus;
    Stappen& stappen;
};
