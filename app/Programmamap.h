#pragma once
#include <QString>

// The program folder holds artikelimport.ini, iodb.sys and the SQLite database. An
// installed executable sits in a system directory, so the folder is looked for in turn:
// the command line, the environment, the executable's own folder when it holds settings,
// and else a folder of the user's own.
struct Programmamap {
    enum class Herkomst { Opdrachtregel, Omgeving, Programma, Gebruiker };
    QString pad;  // absolute
    Herkomst herkomst = Herkomst::Gebruiker;
    QString fout; // non-empty: no usable folder (a named folder that does not exist)

    // Why this folder, for --toon-instellingen.
    QString reden() const;
};

// Where it looks, passed in so the rule can be tried on scratch folders.
struct Programmamapbronnen {
    QString opdrachtregel;  // --programmamap; empty: not given
    QString omgeving;       // ARTIKELIMPORT_MAP; empty: not set
    QString programma;      // the executable's folder
    QString gebruiker;      // the user's own folder for the tool ($XDG_CONFIG_HOME/artikelimport,
                            // %APPDATA%\artikelimport on Windows)
};

// Applies the rule. The user's folder is created when it is chosen (and left empty: the
// tool never writes settings of its own accord); a folder named on the command line or in
// the environment must already exist.
Programmamap kiesProgrammamap(const Programmamapbronnen& bronnen);

// The sources of this process: its command-line value, ARTIKELIMPORT_MAP, the executable's
// folder and the user's configuration folder. Needs the QCoreApplication.
Programmamapbronnen programmamapbronnen(const QString& opdrachtregel);
