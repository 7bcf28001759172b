#pragma once
// The progress line of a batch run on a terminal's standard error: what the window's progress
// bar shows at the same moment (lines, speed, time left), overwritten in place and ended
// before anything else is printed. Nothing when standard error is no terminal.
#include "import/Importtellers.h"
#include "toolkit/Bedieningen.h"

class Voortgangsregel {
public:
    explicit Voortgangsregel(const Importtellers& tellers);
    // The bar whose text the line shows; none yet: nothing is shown.
    void volg(const tk::Voortgangsbalk& balk) { balk_ = &balk; }
    void toon();
    void beeindig();

private:
    const Importtellers& tellers_;
    const tk::Voortgangsbalk* balk_ = nullptr;
    const bool terminal_;
    bool opRegel_ = false;
    int vorigeLengte_ = 0;
};
