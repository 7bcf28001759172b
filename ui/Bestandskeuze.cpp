// Choosing the source file: the dialog, the delimiter, the preview and the line count.
#include "common/Fout.h"
#include "common/Getal.h"
#include "import/Lijstvoorbeeld.h"
#include "ui/Runeinde.h"
#include "ui/frmMain.h"

#include <QFileInfo>


// Cancelling and failing both give an empty path after showing their own message, so the caller
// has to test for emptiness alone.
QString frmMain::KiesBestand(const QString& startmap) {
    tk::Bestandsdialoog d;
    // The layout's start folder is "C:\"; where there is none, the user's home folder.
    d.startmap = QFileInfo(startmap).isDir() ? startmap : omgeving_.thuismap();
    d.filter = QString();
    d.filterindex = 0;
    d.bestandsnaam = QString();
    d.vlaggen = 4;
    const tk::Dialooguitkomst u = omgeving_.toonBestandsdialoog(d);
    switch (u.soort) {
    case tk::Dialooguitkomst::Gekozen:
        return u.pad;
    case tk::Dialooguitkomst::Geannuleerd:
        omgeving_.toonBericht(QStringLiteral("Let op, er is geen bestand geselecteerd!"), tk::Icoon::Geen);
        return {};
    case tk::Dialooguitkomst::Fout:
        omgeving_.toonBericht(QStringLiteral("Er is een fout opgetreden!") + u.beschrijving, tk::Icoon::Informatie);
        return {};
    }
    return {};
}

// Fills ListView1 from the sample, then takes over the delimiter, the findings and the line count.
// The file is read first, so if that throws, nothing in the window has changed yet. Rows and
// columns are added without clearing, so the caller must empty the list beforehand.
void frmMain::leesVoorbeeld(const QString& pad) {
    const Lijstvoorbeeld voorbeeld = leesLijstvoorbeeld(pad, codetabel_);
    // Counts on across the lines: a first line of 3 fields makes Kolom-1 to Kolom-3, a second of 5
    // adds Kolom-4 and Kolom-5, and a shorter line adds none.
    int kolommen = 0;
    for (int j = 1; j <= voorbeeld.regels.size(); ++j) {
        const QStringList& velden = voorbeeld.regels[j - 1];
        if (j == 1) {
            ListView1.voegKolomkopToe(QStringLiteral("Regel"), 700);
            ListView1.zetRapportweergave();
        }
        // Every field gets a column, also those beyond the first line's fields.
        for (; kolommen < velden.size(); ++kolommen)
            ListView1.voegKolomkopToe(QStringLiteral("Kolom-") + getal::weergave(int64_t(kolommen + 1)), 1500);
        // The line number is the row's own text, under "Regel", which is why the fields start at
        // subitem 1.
        const int rij = ListView1.voegRijToe(getal::weergave(int64_t(j)));
        for (int k = 1; k <= velden.size(); ++k) ListView1.zetSubitem(rij, k, velden[k - 1]);
    }

    scheidingsteken_ = voorbeeld.scheidingsteken;
    bronverkenning_ = voorbeeld.verkenning;
    // The counter is 32 bits wide: a list of 3000000000 lines is shown as 2147483647 instead of
    // wrapping to a negative number.
    tellers_.aantalRegels = static_cast<int32_t>(std::min<qint64>(bronverkenning_.regels, INT32_MAX));
    lblTotalcount.setCaption(getal::weergave(int64_t(tellers_.aantalRegels)));
    const QStringList kenmerken = bronkenmerken();
    // The first three traits share one line; each further one gets a line of its own.
    lblBronindeling.setCaption(kenmerken.mid(0, 3).join(QStringLiteral("   ")) +
                               (kenmerken.size() > 3 ? u'\n' + kenmerken.mid(3).join(u'\n') : QString()));
}

// Without the :: the name would find this method itself, which takes no arguments.
QStringList frmMain::bronkenmerken() const { return ::bronkenmerken(bronverkenning_, codetabel_); }

void frmMain::cmdZoekBestand_Click() {
    // The label also serves as storage for the path: the steps below read it back from the
    // caption, and an empty caption means no file.
    lblBestand.setCaption(KiesBestand(QStringLiteral("C:\\")));
    ListView1.wisRijen();
    ListView1.wisKolomkoppen();
    tellers_.aantalRegels = 0;
    lblTotalcount.setCaption(getal::weergave(int64_t(0)));
    bronverkenning_ = Bronverkenning();
    lblBronindeling.setCaption(QString());
    if (lblBestand.caption().isEmpty()) {
        ListView1.wisRijen();
        bekijkLijst(QString());
        return;
    }
    try {
        leesVoorbeeld(lblBestand.caption());
        bekijkLijst(lblBestand.caption());
    } catch (const Fout& f) {
        // A file that cannot be read leaves the window as after a cancel: no path, no
        // preview, no count, and the earlier delimiter.
        lblBestand.setCaption(QString());
        // The preview is filled before bekijkLijst runs, so if that call throws, there are rows
        // and columns to remove again.
        ListView1.wisRijen();
        ListView1.wisKolomkoppen();
        tellers_.aantalRegels = 0;
        lblTotalcount.setCaption(getal::weergave(int64_t(0)));
        bekijkLijst(QString());
        // Shown last, when the window has already been put back to having no file.
        toonFout(f.beschrijving());
    }
}

void frmMain::toonFout(const QString& beschrijving) {
    omgeving_.toonBericht(foutbericht(beschrijving), tk::Icoon::Informatie);
}
