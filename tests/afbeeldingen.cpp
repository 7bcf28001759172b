// Pictures for the README, from the demo: the window during a dry run of the sample price
// list (its progress bar) and the report after it, both tabs. Not a test; scripts/verslag-png.sh
// runs it under Xvfb.
//
//   afbeeldingen DEMOMAP UITMAP
#include "records/Velden.h"
#include "ui/frmMain.h"
#include "ui/qt/QtVenster.h"
#include "ui/qt/QtVertaling.h"
#include "ui/qt/Verslagvenster.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>

// Prepares the form as a user would, then lets the event loop do the rest: one zero-delay callback
// starts the run, and a timer and the report handler take the pictures meanwhile. The exit code is
// 2 for wrong arguments, 0 when the dry run finished and the pictures taken were saved, and 1
// otherwise.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    laadQtVertaling(app);
    const QStringList args = app.arguments();
    // The program name counts too: three arguments are the name and the two folders.
    if (args.size() != 3) {
        QTextStream(stderr) << "gebruik: afbeeldingen DEMOMAP UITMAP\n";
        return 2;
    }
    const QDir demo(args[1]), uit(args[2]);
    QtOmgeving omgeving;
    frmMain form(Installatie::lees(demo.absolutePath()), omgeving);
    form.Load();
    QtVenster venster(form, omgeving);
    venster.show();
    const QString lijst = demo.absoluteFilePath("prijslijst.txt");
    // Set before the click on cmdZoekBestand below, which asks for a file and gets this path
    // instead of showing a dialog.
    omgeving.dialoogAntwoord = [&](const tk::Bestandsdialoog&) {
        return tk::Dialooguitkomst{tk::Dialooguitkomst::Gekozen, lijst, {}};
    };
    form.cmdZoekBestand.klik();
    // The demo's mapping (scripts/demo.sh).
    const char* velden[] = {"Artikelnummer", "Omschrijving", "EANnummer", "Verkoopprijs", "Inkoopprijs",
                            "Prijseenheid", "Verpakkingseenheid", "Artikelgroep", "Statiegeld", "Min",
                            "Max", "TecdocMerkcode", "Popcode", "Besteleenheid"};
    // The order of the names is the order of the columns in the price list, counted from 1:
    // Artikelnummer gets 1, Besteleenheid 14. The bound 14 must follow the length of the list.
    for (int i = 0; i < 14; ++i) {
        Veld v;
        zoekVeld(QString::fromLatin1(velden[i]), v);
        form.vak(v).setText(QString::number(i + 1));
    }
    form.txtVanafregel.setText("2");
    form.txtVervangendeLeverancier.setText("17");
    form.txtVervangendeArtikelgroep.setText("10");
    form.optie(Optie::OmschrijvingOverschrijven).setValue(1);
    form.CheckProefimport.setValue(1);
    omgeving.berichtAntwoord = [](const QString&, tk::Icoon) {};

    bool gelukt = true;
    // A failed save does not stop the run; it is kept in `gelukt` and shows in the exit code at
    // the end.
    auto bewaar = [&](QWidget& w, const char* naam) {
        const QString pad = uit.absoluteFilePath(QString::fromLatin1(naam));
        if (!w.grab().save(pad)) gelukt = false;
        QTextStream(stdout) << pad << "\n";
    };
    // The window as it stands during the yield after line 200.
    QTimer tijdensRun;
    // Fires whenever the run lets events through. Below 200 lines it returns and waits for the
    // next time; after that it stops itself, so the picture is taken once.
    QObject::connect(&tijdensRun, &QTimer::timeout, [&] {
        if (form.tellers().voortgang < 200) return;
        tijdensRun.stop();
        // repaint() draws at once, where update() would wait for a later event.
        venster.repaint();
        bewaar(venster, "voortgang.png");
    });
    tijdensRun.start(0);
    // Takes the place of showing the report to a user: the window lives for this call and is
    // photographed once per tab.
    form.toonVerslag = [&](const Verslag& v) {
        Verslagvenster w(v, &venster);
        w.show();
        // Lets the pending layout and paint events of the new window run before it is grabbed.
        QCoreApplication::processEvents();
        bewaar(w, "verslag.png");
        w.tabbladen()->setCurrentIndex(1);
        QCoreApplication::processEvents();
        bewaar(w, "prijscontrole.png");
    };
    // Waits for the event loop, because exit() has no effect before exec() runs. The result is
    // read after klik() returns, when the run and its report are done.
    QTimer::singleShot(0, [&] {
        form.cmd.klik();
        QCoreApplication::exit(gelukt && form.laatsteUitkomst() == frmMain::Uitkomst::ProefGereed ? 0 : 1);
    });
    return app.exec();
}
