#pragma once
#include <QHash>
#include <QString>

// The key=value lines of artikelimport.ini, taken as written: the value is everything after
// the first "=", trimmed of blanks and TABs, so "srv,1433", "a;b" and "C:\Program Files"
// stay what they are. A line that starts with ";" or "#" is a comment; a "[General]" line
// may head the keys, and keys under any other section are not the tool's. UTF-8, with or
// without a byte-order mark. Keys are returned in lower case (they match without regard to
// case); a key given twice keeps its last value. Throws Fout when the file cannot be read.
QHash<QString, QString> leesInibestand(const QString& pad);
