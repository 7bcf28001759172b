// Picks the face: the Qt window, a batch run on the headless toolkit, or the settings.
#include "app/Installatie.h"
#include "app/Programmamap.h"
#include "common/Codetabel.h"
#include "common/Console.h"
#include "common/Fout.h"
#include "common/Tijdzone.h"
#include "ui/Batch.h"
#include "ui/Batchhulp.h"
#include "ui/Batchruns.h"
#include "ui/Tooninstellingen.h"
#include "ui/frmMain.h"
#include "ui/qt/Beeldscherm.h"
#include "ui/qt/QtVenster.h"
#include "ui/qt/QtVertaling.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTextStream>
#include <QTimer>

namespace {

// How long a picture run lets a modal box stand before it closes it and fails.
constexpr int wachttijdModaalMs = 2000;

// The program folder by the rule; prints why there is none.
bool vindProgrammamap(const QString& opdrachtregel, Programmamap& map) {
    map = kiesProgrammamap(programmamapbronnen(opdrachtregel));
    if (map.fout.isEmpty()) return true;
    QTextStream(stderr) << map.fout << "\n(zie artikelimport --help)\n";
    return false;
}


// A picture run has nobody to answer a modal box: close it, say which, and fail.
void sluitModaleVensters(QObject* eigenaar, bool& opgehouden) {
    auto* wachter = new QTimer(eigenaar);
    QObject::connect(wachter, &QTimer::timeout, eigenaar, [&opgehouden] {
        QWidget* modaal = QApplication::activeModalWidget();
        if (!modaal) return;
        auto* box = qobject_cast<QMessageBox*>(modaal);
        QTextStream(stderr) << "artikelimport: een melding hield het venster op en is na " << wachttijdModaalMs / 1000
                            << " s gesloten: \"" << (box ? box->text() : modaal->windowTitle()) << "\"\n";
        opgehouden = true;
        if (auto* d = qobject_cast<QDialog*>(modaal)) d->reject();
        else modaal->close();
    });
    wachter->start(wachttijdModaalMs);
}

int toonVenster(int argc, char** argv, const Opdrachtregel& opdracht) {
    if (!beeldschermBeschikbaar()) {
        QTextStream(stderr) << geenBeeldschermMelding(QStringLiteral("DISPLAY en WAYLAND_DISPLAY zijn niet gezet"));
        return 2;
    }
    vangGeenBeeldscherm(true);
    QApplication app(argc, argv);
    vangGeenBeeldscherm(false);
    Programmamap map;
    if (!vindProgrammamap(opdracht.programmamap, map)) return 2;
    laadQtVertaling(app);
    // Settings that cannot be used are shown in the window, which keeps Start disabled.
    const Installatie inst = Installatie::lees(map.pad);
    QtOmgeving omgeving;
    frmMain form(inst, omgeving);
    form.Load();
    QtVenster venster(form, omgeving);
    venster.show();
    bool opgehouden = false;
    const QString& afdruk = opdracht.schermafdruk;
    if (!afdruk.isEmpty()) sluitModaleVensters(&venster, opgehouden);
    // A picture shows the window as it opens: no profile is offered for its file.
    if (!afdruk.isEmpty()) form.profielAanbieden = false;
    // As if the operator had chosen this file in the dialog.
    if (!opdracht.bestand.isEmpty()) venster.kiesBestand(opdracht.bestand);
    if (!afdruk.isEmpty()) {
        // A picture of the window for people without a desktop: grab it and quit.
        QTimer::singleShot(300, &venster, [&] {
            const bool ok = venster.grab().save(afdruk);
            if (!ok) QTextStream(stderr) << "artikelimport: kan \"" << afdruk << "\" niet schrijven\n";
            QCoreApplication::exit(ok && !opgehouden ? 0 : 2);
        });
    }
    return app.exec();
}

} // namespace

int main(int argc, char** argv) {
    vastTijdzone();
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);

    Opdrachtregel opdracht;
    const QString fout = leesOpdrachtregel(args, opdracht);
    if (!fout.isEmpty()) {
        QTextStream(stderr) << fout << "\n(zie artikelimport --help)\n";
        return 2;
    }
    if (opdracht.stand != Opdrachtregel::Stand::Venster) koppelAanConsole();
    switch (opdracht.stand) {
    case Opdrachtregel::Stand::Hulp: QTextStream(stdout) << batchHulp(); return 0;
    case Opdrachtregel::Stand::Versie: QTextStream(stdout) << versieregel() << "\n"; return 0;
    case Opdrachtregel::Stand::Venster: return toonVenster(argc, argv, opdracht);
    case Opdrachtregel::Stand::Instellingen:
    case Opdrachtregel::Stand::Batch:
    case Opdrachtregel::Stand::Terugdraaien:
    case Opdrachtregel::Stand::Runs: break;
    }
    QCoreApplication app(argc, argv);
    Programmamap map;
    if (!vindProgrammamap(opdracht.programmamap, map)) return 2;
    if (opdracht.stand == Opdrachtregel::Stand::Instellingen) return toonInstellingen(map);
    const Installatie inst = Installatie::lees(map.pad);
    if (opdracht.stand == Opdrachtregel::Stand::Runs) return toonRuns(inst);
    if (opdracht.stand == Opdrachtregel::Stand::Terugdraaien) return voerTerugdraaienUit(inst, opdracht.run, opdracht.batch.proef);
    return voerBatchUit(inst, opdracht.batch);
}
