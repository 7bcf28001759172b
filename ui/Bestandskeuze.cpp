// Choosing the source file: the dialog, the delimiter, the preview and the line count.
#include "common/Fout.h"
#include "common/Getal.h"
#include "import/BronBestand.h"
#include "ui/frmMain.h"

#include <QFileInfo>

namespace {
constexpr int voorbeeldregels = 25;
const QString tab = QStringLiteral("\t");
} // namespace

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

void frmMain::leesVoorbeeld(const QString& pad) {
    BronBestand bron(codetabel_);

    // The delimiter comes from the first line alone; an empty file has none, so TAB.
    bron.open(pad);
    const QString eerste = bron.eof() ? QString() : bron.leesRegel();
    bron.close();
    const QString scheiding = eerste.contains(u';') ? QStringLiteral(";") : tab;

    bron.open(pad);
    int kolommen = 0;
    for (int j = 1; j <= voorbeeldregels && !bron.eof(); ++j) {
        const QStringList velden = splitsRegel(bron.leesRegel(), scheiding);
        if (j == 1) {
            ListView1.voegKolomkopToe(QStringLiteral("Regel"), 700);
            ListView1.zetRapportweergave();
        }
        // Every field gets a column, also those beyond the first line's fields.
        for (; kolommen < velden.size(); ++kolommen)
            ListView1.voegKolomkopToe(QStringLiteral("Kolom-") + getal::weergave(int64_t(kolommen + 1)), 1500);
        const int rij = ListView1.voegRijToe(getal::weergave(int64_t(j)));
        for (int k = 1; k <= velden.size(); ++k) ListView1.zetSubitem(rij, k, velden[k - 1]);
    }
    bron.close();

    const qint64 aantal = telRegels(pad);
    scheidingsteken_ = scheiding;
    tellers_.aantalRegels = static_cast<int32_t>(std::min<qint64>(aantal, INT32_MAX));
    lblTotalcount.setCaption(getal::weergave(int64_t(tellers_.aantalRegels)));
}

void frmMain::cmdZoekBestand_Click() {
    lblBestand.setCaption(KiesBestand(QStringLiteral("C:\\")));
    ListView1.wisRijen();
    ListView1.wisKolomkoppen();
    tellers_.aantalRegels = 0;
    lblTotalcount.setCaption(getal::weergave(int64_t(0)));
    if (lblBestand.caption().isEmpty()) {
        ListView1.wisRijen();
        return;
    }
    try {
        leesVoorbeeld(lblBestand.caption());
    } catch (const Fout& f) {
        // A file that cannot be read leaves the window as after a cancel: no path, no
        // preview, no count, and the earlier delimiter.
        lblBestand.setCaption(QString());
        ListView1.wisRijen();
        ListView1.wisKolomkoppen();
        tellers_.aantalRegels = 0;
        lblTotalcount.setCaption(getal::weergave(int64_t(0)));
        toonFout(f.beschrijving());
    }
}

void frmMain::toonFout(const QString& beschrijving) {
    omgeving_.toonBericht(QStringLiteral("Er is een fout opgetreden!") + beschrijving, tk::Icoon::Informatie);
}
