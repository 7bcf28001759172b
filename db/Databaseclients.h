#pragma once
// The database clients, one per value of the setting Databaseclient.
#include "db/Databasekeuze.h"
#include "db/Verbinding.h"

#include <QString>
#include <functional>
#include <memory>

struct Databaseclient {
    const char* naam;             // its value of the setting Databaseclient
    const char* qtStuurprogramma; // the Qt SQL driver
    Dialect (*dialect)(const Databasekeuze&);
    // What the Qt driver takes as database name; throws Fout when it names nothing usable.
    QString (*databasenaam)(const Databasekeuze&, const QString& connectionstring);
    QString (*opties)(const Databasekeuze&);
    // The host's database, where other users work while a run writes: the rows a dry run
    // touches stay locked for them until it ends (it is one transaction).
    bool gedeeld;
};

// The client of a setting; throws Omgevingsfout for a value no client has.
const Databaseclient& databaseclient(const QString& naam);
// The same, or nothing for a value no client has (the settings' check says so at start-up).
const Databaseclient* zoekDatabaseclient(const QString& naam);

// Opens a connection under the Qt connection name `qtNaam`; throws Omgevingsfout with the
// driver's message, without secrets, and leaves no Qt connection behind when it fails.
// `stoppen` is asked while the connection waits for a server's login or for a lock; when it
// says so, the wait ends with Onderbreking.
std::shared_ptr<Verbinding> openVerbinding(const Databasekeuze& keuze, const QString& connectionstring,
                                           const QString& qtNaam, const std::function<bool()>& stoppen = {});
