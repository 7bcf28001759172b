/*
 * Reads the installation in a program folder and prints the settings that follow from it.
 * toonInstellingen lets Opstart work out the connection settings and their sources, and stops with
 * 2 on a fault; otherwise it prints the settings, takes the source lines from herkomstregels and
 * returns 0. Warnings alone do not change the exit code.
 */
#include "ui/Tooninstellingen.h"
#include "app/Decimaalteken.h"
#include "app/Installatie.h"
#include "app/Opstart.h"
#include "app/Opstartcontrole.h"
#include "common/Fout.h"
#include "db/Connectionstring.h"
#include "ui/Installatiedatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

// The decimal sign of the regional settings, which file gave server, database and password,
// and for SQLite the database file itself.
QStringList herkomstregels(const Installatie& inst, const Verbindingsinstellingen& v, const Herkomst& h) {
    // An empty source means that no file gave the value and the default is in force.
    auto bron = [](const QString& herkomst) {
        return herkomst.isEmpty() ? QStringLiteral("standaardwaarde") : QDir::toNativeSeparators(herkomst);
    };
    QStringList regels{decimaaltekenregel(), QStringLiteral("Server uit: ") + bron(h.server),
                       QStringLiteral("Database uit: ") + bron(h.database),
                       QStringLiteral("Wachtwoord uit: ") + bron(h.wachtwoord)};
    // No path means no line at all; a path that is not a file, a folder included, is marked as
    // missing.
    if (const std::optional<QString> pad = sqliteDatabasebestand(inst, v))
        regels << QStringLiteral("Databasebestand: ") + QDir::toNativeSeparators(*pad) +
                      (QFileInfo(*pad).isFile() ? QString() : QStringLiteral(" (bestaat niet)"));
    return regels;
}

} // namespace

int toonInstellingen(const Programmamap& map) {
    const Installatie inst = Installatie::lees(map.pad);
    const Opstart opstart(inst);
    Herkomst herkomst;
    // Fills herkomst too, which the name checks and the source lines further down need.
    const Verbindingsinstellingen v = opstart.voerUit(&herkomst);
    QTextStream fout(stderr);
    for (const QString& w : inst.waarschuwingen) fout << w << "\n";
    const QStringList fouten = inst.fouten + opstart.naamfouten(v, herkomst);
    for (const QString& f : fouten) fout << f << "\n";
    // Nothing has gone to standard output yet, so a script reading it gets no half list when there
    // are faults.
    if (!fouten.isEmpty()) return 2;
    QTextStream uit(stdout);
    // The password itself is not printed, only whether one is set.
    uit << opstart.titel(v) << "\n"
        << "Programmamap: " << QDir::toNativeSeparators(map.pad) << " (" << map.reden() << ")\n"
        << "Server: " << v.Servernaam << "\n"
        << "Database: " << v.Databasenaam << "\n"
        << "Werkstation: " << inst.werkstationnaam << "\n"
        << "Wachtwoord: " << (v.Wachtwoord.isEmpty() ? "niet ingesteld" : "ingesteld") << "\n"
        << "Databaseclient: " << inst.databaseclient << "\n";
    for (const QString& regel : herkomstregels(inst, v, herkomst)) uit << regel << "\n";
    // Where FreeTDS will look for the server, as the name is read: the first thing to check
    // at a site, before a first import.
    const Databasekeuze keuze = databasekeuze(inst);
    if (keuze.client == QLatin1String("odbc") && vermogens(keuze.odbcDialect).heeftServer) {
        QString server;
        // A server name that cannot be read is not fatal here: the error text takes the server's
        // place on the line, and the remaining settings still follow.
        try {
            server = serverbeschrijving(leesServernaam(v.Servernaam), keuze.poort);
        } catch (const Fout& f) {
            server = f.beschrijving();
        }
        uit << "SQL Server: " << server << "\n"
            << "ODBC-stuurprogramma: " << keuze.odbcStuurprogramma << "\n";
    }
    uit << "Wachttijd bij een vergrendelde database: " << keuze.wachttijd << " s\n";
    return 0;
}
