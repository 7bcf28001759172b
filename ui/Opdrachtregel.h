#pragma once
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// One import without a window: the same checks, questions and run as the window's Start, on
// controls of its own (ui/Runbedieningen).
struct Batchopdracht {
    QString bestand;
    std::vector<std::pair<QString, QString>> kolommen; // member name, box text
    std::vector<std::pair<QString, QString>> teksten;  // control name, text
    QStringList opties;                                // check box names, ticked in order
    QStringList zonderOpties;                          // --zonder-optie: unticked after those
    QString profiel;        // --profiel: applied before the columns, texts and options
    QString bewaarProfiel;  // --bewaar-profiel: the run's inputs stored under this name
    bool negeerIndeling = false; // --negeer-indeling: run although the list left the profile's layout
    QString verslag;        // --verslag: the report's CSV file; empty: no file
    bool proef = false;     // --proef: a dry run
    bool negeerFoutgrens = false; // --negeer-foutgrens: go on past the mapping guard
};

// What the command line asks for.
struct Opdrachtregel {
    enum class Stand { Venster, Batch, Instellingen, Hulp, Versie, Terugdraaien, Runs };
    Stand stand = Stand::Venster;
    QString programmamap; // --programmamap; empty when not given
    QString bestand;      // --bestand: the window opens with this file chosen
    QString schermafdruk; // --schermafdruk: a picture of the window instead of a session
    Batchopdracht batch;
    QString run; // --terugdraaien RUN: the run's name; empty: the newest run not undone
};

// Reads the arguments after the program's name: `--naam waarde` and `--naam=waarde`, field
// and option names in any letter case. Returns the error text for the operator (Dutch,
// naming the nearest valid name where there is one), empty when all is well.
QString leesOpdrachtregel(const QStringList& args, Opdrachtregel& uit);
