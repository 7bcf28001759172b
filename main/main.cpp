// Picks the face: the Qt window, a batch run on the headless toolkit, or the settings.
#include "app/Installatie.h"
#include "app/Opstart.h"
#include "common/Codetabel.h"
#include "ui/Batch.h"
#include "ui/frmMain.h"
#include "ui/qt/QtVenster.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>

namespace {

bool codetabelGeldig(const Installatie& inst) {
    if (Codetabel(inst.codetabel).geldig()) return true;
    QTextStream(stderr) << "Onbekende codetabel \"" << inst.codetabel << "\" in artikelimport.ini\n";
    return false;
}

int toonInstellingen(const QString& programmamap) {
    const Installatie inst = Installatie::lees(programmamap);
    if (!codetabelGeldig(inst)) return 2;
    const Opstart opstart(inst);
    const Verbindingsinstellingen v = opstart.voerUit();
    QTextStream uit(stdout);
    uit << opstart.titel(v) << "\n"
        << "Server: " << v.Servernaam << "\n"
        << "Database: " << v.Databasenaam << "\n"
        << "Werkstation: " << inst.werkstationnaam << "\n"
        << "Wachtwoord: " << (v.Wachtwoord.isEmpty() ? "niet ingesteld" : "ingesteld") << "\n"
        << "Databasestuurprogramma: " << inst.databasestuurprogramma << "\n";
    return 0;
}

int toonVenster(int argc, char** argv, const QString& programmamap, const QString& bestand, const QString& afdruk) {
    QApplication app(argc, argv);
    const Installatie inst = Installatie::lees(programmamap);
    if (!codetabelGeldig(inst)) return 2;
    QtOmgeving omgeving;
    frmMain form(inst, omgeving);
    form.Load();
    QtVenster venster(form, omgeving);
    venster.show();
    if (!bestand.isEmpty()) {
        // As if the operator had chosen this file in the dialog.
        omgeving.dialoogAntwoord = [&](const tk::Bestandsdialoog&) {
            omgeving.dialoogAntwoord = nullptr;
            return tk::Dialooguitkomst{tk::Dialooguitkomst::Gekozen, QFileInfo(bestand).absoluteFilePath(), {}};
        };
        form.cmdZoekBestand.klik();
    }
    if (!afdruk.isEmpty()) {
        // A picture of the window for people without a desktop: grab it and quit.
        QTimer::singleShot(300, &venster, [&] {
            const bool ok = venster.grab().save(afdruk);
            QCoreApplication::exit(ok ? 0 : 2);
        });
    }
    return app.exec();
}

} // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);

    QString programmamap = QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath();
    if (QFileInfo(QStringLiteral("/proc/self/exe")).exists())
        programmamap = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
    QString bestand, afdruk;
    bool instellingen = false, batch = false;
    QStringList rest;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--programmamap") && i + 1 < args.size()) programmamap = args[++i];
        else if (args[i] == QLatin1String("--toon-instellingen")) instellingen = true;
        else if (args[i] == QLatin1String("--bestand") && i + 1 < args.size()) bestand = args[++i];
        else if (args[i] == QLatin1String("--schermafdruk") && i + 1 < args.size()) afdruk = args[++i];
        else if (args[i] == QLatin1String("--help") || args[i] == QLatin1String("-h")) {
            QTextStream(stdout) << batchHulp();
            return 0;
        } else {
            batch |= args[i] == QLatin1String("--batch");
            rest << args[i];
        }
    }
    if (instellingen) {
        QCoreApplication app(argc, argv);
        return toonInstellingen(programmamap);
    }
    if (batch) {
        QCoreApplication app(argc, argv);
        Batchopdracht opdracht;
        const QString fout = leesBatchopties(rest, opdracht);
        if (!fout.isEmpty()) {
            QTextStream(stderr) << fout << "\n(zie artikelimport --help)\n";
            return 2;
        }
        const Installatie inst = Installatie::lees(programmamap);
        if (!codetabelGeldig(inst)) return 2;
        return voerBatchUit(inst, opdracht);
    }
    if (!rest.isEmpty()) {
        QTextStream(stderr) << "Onbekende optie \"" << rest.first() << "\"\n(zie artikelimport --help)\n";
        return 2;
    }
    return toonVenster(argc, argv, programmamap, bestand, afdruk);
}
