#pragma once
#include <QHash>
#include <QString>
#include <vector>

// The key=value lines of artikelimport.ini, taken as written: the value is everything after
// the first "=", trimmed of blanks and TABs, so "srv,1433", "a;b" and "C:\Program Files"
// stay what they are. A line that starts with ";" or "#" is a comment; a "[General]" line
// may head the keys, and keys under any other section are not the tool's. UTF-8, with or
// without a byte-order mark. Keys match without regard to case; a key given twice keeps its
// last value, and the earlier lines are kept apart so that the operator can be told.
struct Inibestand {
    struct Waarde {
        QString sleutel; // as the file writes it
        QString waarde;
        int regel = 0;   // line number in the file, from 1
    };
    QHash<QString, Waarde> waarden; // by the key in lower case
    std::vector<Waarde> vervangen;  // lines whose key a later line gives again
};

// Throws Fout when the file cannot be read.
Inibestand leesInibestand(const QString& pad);
