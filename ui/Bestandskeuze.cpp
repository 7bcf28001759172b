// Choosing the source file: the dialog, the delimiter, the preview and the line count.
#include "app/Decimaalteken.h"
#include "common/Fout.h"
#include "common/Getal.h"
#include "import/BronBestand.h"
#include "ui/frmMain.h"

#include <QFileInfo>

namespace {
constexpr int voorbeeldregels = 25;
// The preview shows a file of any shape in little memory: so many columns at most, and so
// much of a line (a file of one endless line must not become millions of columns).
constexpr int voorbeeldkolommen = 256;
constexpr qsizetype voorbeeldbreedte = 64 * 1024;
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
    // One pass through the whole file tells how to read it and counts its lines; the
    // delimiter and the preview then read only the first lines, the same way.
    const Bronverkenning verkenning = verkenBron(pad, codetabel_);
    BronBestand bron(codetabel_);

    // The delimiter comes from the first line alone; an empty file has none, so TAB.
    bron.open(pad, verkenning);
    const QString eerste = bron.eof() ? QString() : bron.leesRegelbegin(voorbeeldbreedte);
    bron.close();
    const QString scheiding = kiesScheidingsteken(eerste);

    bron.open(pad, verkenning);
    int kolommen = 0;
    for (int j = 1; j <= voorbeeldregels && !bron.eof(); ++j) {
        const QStringList velden = splitsRegel(bron.leesRegelbegin(voorbeeldbreedte), scheiding);
        const int getoond = std::min<int>(velden.size(), voorbeeldkolommen);
        if (j == 1) {
            ListView1.voegKolomkopToe(QStringLiteral("Regel"), 700);
            ListView1.zetRapportweergave();
        }
        // Every field gets a column, also those beyond the first line's fields.
        for (; kolommen < getoond; ++kolommen)
            ListView1.voegKolomkopToe(QStringLiteral("Kolom-") + getal::weergave(int64_t(kolommen + 1)), 1500);
        const int rij = ListView1.voegRijToe(getal::weergave(int64_t(j)));
        for (int k = 1; k <= getoond; ++k) ListView1.zetSubitem(rij, k, velden[k - 1]);
    }
    bron.close();

    scheidingsteken_ = scheiding;
    bronverkenning_ = verkenning;
    tellers_.aantalRegels = static_cast<int32_t>(std::min<qint64>(verkenning.regels, INT32_MAX));
    lblTotalcount.setCaption(getal::weergave(int64_t(tellers_.aantalRegels)));
    const QStringList kenmerken = bronkenmerken();
    lblBronindeling.setCaption(kenmerken.mid(0, 3).join(QStringLiteral("   ")) +
                               (kenmerken.size() > 3 ? u'\n' + kenmerken.mid(3).join(u'\n') : QString()));
}

QStringList frmMain::bronkenmerken() const {
    if (bronverkenning_.stand.grootte < 0) return {}; // no file chosen
    const Bronverkenning& v = bronverkenning_;
    const QString codering = coderingsnaam(v.indeling.codering, codetabel_);
    QStringList k{QStringLiteral("Codering: ") + codering,
                  QStringLiteral("Regeleinde: ") + regeleindenaam(v.indeling.regeleinde),
                  decimaaltekenregel()};
    if (v.vervangen > 0)
        k << QStringLiteral("Let op: %1 %2 ongeldig in %3 en vervangen")
                 .arg(v.vervangen)
                 .arg(v.vervangen == 1 ? QStringLiteral("teken is") : QStringLiteral("tekens zijn"), codering);
    // The minority's line ends, which end lines all the same.
    for (const auto& [aantal, naam] : {std::pair{v.losseCr, "CR"}, {v.crLf, "CR LF"}})
        if (aantal > 0)
            k << QStringLiteral("Let op: %1 %2 %3 in een bestand met LF")
                     .arg(aantal)
                     .arg(aantal == 1 ? QStringLiteral("regeleinde") : QStringLiteral("regeleinden"), QLatin1String(naam));
    return k;
}

void frmMain::cmdZoekBestand_Click() {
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
        ListView1.wisRijen();
        ListView1.wisKolomkoppen();
        tellers_.aantalRegels = 0;
        lblTotalcount.setCaption(getal::weergave(int64_t(0)));
        bekijkLijst(QString());
        toonFout(f.beschrijving());
    }
}

void frmMain::toonFout(const QString& beschrijving) {
    omgeving_.toonBericht(QStringLiteral("Er is een fout opgetreden!") + beschrijving, tk::Icoon::Informatie);
}
