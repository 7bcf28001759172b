// The preview's "Resultaat" page: what the run would compute for the first lines with the
// current mapping, failing cells marked with their reason.
#include "common/Fout.h"
#include "common/Getal.h"
#include "import/Indelingscontrole.h"
#include "import/Resultaatvoorbeeld.h"
#include "ui/frmMain.h"

// Rebuilds the result list from scratch on each call. Old rows and headings go first, and with no
// chosen or read list the page stays empty. The line number's heading and one per field of
// `resultaatvolgorde` follow, then the rows of berekenResultaat, filled in that same order so that
// cells stand under their own heading.
void frmMain::vulResultaat() {
    lvResultaat.wisRijen();
    lvResultaat.wisKolomkoppen();
    if (lblBestand.caption().isEmpty() || lijst_.veldaantallen.isEmpty()) return;
    lvResultaat.voegKolomkopToe(QStringLiteral("Regel"), 700);
    for (Veld v : resultaatvolgorde) {
        // The field's label without its "Kolom ".
        const QString kop = veldinfo(v).caption.mid(6);
        const int breedte = v == Veld::Omschrijving ? 2700 : v == Veld::Artikelnummer || v == Veld::Artikelgroep ? 1800 : 1300;
        lvResultaat.voegKolomkopToe(kop, breedte);
    }
    lvResultaat.zetRapportweergave();

    std::vector<Resultaatregel> regels;
    try {
        regels = berekenResultaat(importbedieningen(), scheidingsteken_, codetabel_, &bronverkenning_, 25,
                                  kolomaantal(lijst_));
    } catch (const Fout& f) {
        // A fault of the whole computation becomes a single row, its description in the first cell
        // under the headings already made.
        const int rij = lvResultaat.voegRijToe(QString());
        lvResultaat.zetFout(rij, 0, f.beschrijving());
        return;
    }
    for (const Resultaatregel& r : regels) {
        const int rij = lvResultaat.voegRijToe(getal::weergave(r.regel));
        if (!r.regelfout.isEmpty()) lvResultaat.zetFout(rij, 0, r.regelfout);
        int k = 1;
        for (Veld v : resultaatvolgorde) {
            // Values and reasons are indexed by the field's enum value, `k` by the place on
            // screen: the first field shown goes to column 1.
            const int i = static_cast<int>(v);
            lvResultaat.zetSubitem(rij, k, r.waarden[i]);
            if (!r.fouten[i].isEmpty()) lvResultaat.zetFout(rij, k, r.fouten[i]);
            ++k;
        }
    }
}
