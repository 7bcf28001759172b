#pragma once
// The options' interlock: identifying articles by the supplier's number only updates prices,
// so ticking it ticks Alleen prijsupdate and locks it; unticking frees it again, unticked.
#include "toolkit/Bedieningen.h"

inline void volgArtikelLeverancier(const tk::CheckBox& artikelLeverancier, tk::CheckBox& alleenPrijsupdate) {
    const bool aan = artikelLeverancier.value() == 1;
    alleenPrijsupdate.setValue(aan ? 1 : 0);
    alleenPrijsupdate.setEnabled(!aan);
}
