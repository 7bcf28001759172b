#pragma once
#include "app/Installatie.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// One import without a window, through the same frmMain logic on the headless toolkit.
struct Batchopdracht {
    QString bestand;
    std::vector<std::pair<QString, QString>> kolommen; // member name, box text
    std::vector<std::pair<QString, QString>> teksten;  // control name, text
    QStringList opties;                                // check box names, clicked in order
};

// Reads the batch options (everything after the program's own); returns an error text
// for an unknown option or field, empty when all is well.
QString leesBatchopties(const QStringList& args, Batchopdracht& uit);

// The help text of the command line.
QString batchHulp();

// Runs the import; prints the title, the messages and the counters to standard output.
// Exit code: 0 "Gereed!", 1 inputs refused, 2 could not run, 3 "Onderbroken!".
int voerBatchUit(const Installatie& installatie, const Batchopdracht& opdracht);
