#pragma once
#include <QString>
#include <QStringList>

// Settings fixed for an installation, read from artikelimport.ini in the program's folder.
// A missing file means all defaults. The window never edits them.
struct Installatie {
    QString programmamap; // absolute, without a trailing separator

    QString padPakketInstellingen = QStringLiteral("C:\\Program Files (x86)\\Marqolin35\\MqSettings.xml");
    QString padPakketConfig =
        QStringLiteral("C:\\Program Files (x86)\\Marqolin35\\Zentoriq Marqolin.NET35.exe.config");
    QString standaardServernaam = QStringLiteral("(local)");
    QString standaardDatabasenaam = QStringLiteral("KORVA");
    QString standaardWachtwoord; // never built in: empty unless the installation sets it
    QString werkstationnaam;     // default: this machine's host name

    // The database client: "sqlite" (embedded) or "odbc" (the host's SQL Server).
    QString databaseclient = QStringLiteral("sqlite");
    QString sqliteMap;           // absolute; default the program's folder
    // The ODBC driver's name; unset: FreeTDS, on Windows the newest of Microsoft's drivers.
    QString odbcStuurprogramma;
    // "ja": a server whose certificate this machine does not trust is still reached,
    // encrypted (Microsoft's drivers: TrustServerCertificate=yes; Driver 18 checks it).
    QString servercertificaatVertrouwen = QStringLiteral("nee");
    int aanmeldTimeout = 15;     // seconds; a silent server must not hang the tool
    int poort = 1433;            // the server's port when its name gives none
    int wachttijd = 30;          // seconds a block of lines may wait for another program's lock
    // Lines written in one transaction (the refresh block); 1 a transaction per line, 0 none.
    int regelsPerTransactie = 100;
    // The price check flags a price that rose or fell by more than this many percent.
    double prijsdrempel = 50;
    // A new sales or purchase price above this is "onwaarschijnlijk hoog" (> 0).
    double prijsmaximum = 100000;
    // The mapping guard: above this share (in %, 0 to 100) of skipped lines or unlikely prices
    // in a run's first block, the run asks before it stores anything; 0 turns it off.
    double foutgrens = 50;
    // Days a run's journal is kept (removed at start-up when older); 0 keeps them for ever.
    int journaalbewaartijd = 90;
    QString codetabel = QStringLiteral("windows-1252");

    // What artikelimport.ini holds that cannot be used, one Dutch line each naming the file,
    // the line, the key, the value and what is allowed; such a key keeps its default, and
    // start-up goes no further than showing these (batch: exit code 2).
    QStringList fouten;
    // What the operator should hear of, each line starting "Let op:": a key given twice (the
    // last line counts), a key the tool does not know.
    QStringList waarschuwingen;

    // Path of a file in the program's folder, joined with the native separator.
    QString inProgrammamap(const QString& naam) const;

    static Installatie lees(const QString& programmamap);
};
