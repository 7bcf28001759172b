#pragma once
#include <QString>
#include <QVector>
#include <utility>

// profielen.ini: named sections of key=value lines, plain text an operator can read and
// edit, that give back exactly what was written. A value stands as it is unless reading
// would change it (white space at an end, a leading double quote, a control character):
// then it stands between double quotes, with \" \\ \t \r \n and \uXXXX inside. "=", ";",
// "#" and "[" need nothing, since a value is everything after the first "=" and only a
// line that starts with ";" or "#" is a comment. Section names follow the same rule inside
// their brackets. UTF-8 with CR LF; reading also takes LF or CR line ends, a byte-order
// mark, and text in Windows-1252 (as older editors save it) when it is no valid UTF-8.
struct Profielsectie {
    QString naam;
    QVector<std::pair<QString, QString>> waarden; // in the order of the file

    // The value of a key (keys match exactly); nothing when it is not there.
    const QString* waarde(const QString& sleutel) const;
    void zet(const QString& sleutel, const QString& waarde);
};

// The format of the file, written as "Versie=N" before the first section (where every
// reader passes over keys): a later change of a key's meaning can tell the old files from
// the new ones and carry them over. A file without the line is of version 1: the format
// the line was added to.
constexpr int profielversie = 1;

// The sections in the order of the file; no file is no sections. Lines that are neither a
// section, a key=value line nor a comment are passed over, and so are keys before the
// first section. Throws Fout naming the file when it exists and cannot be read.
QVector<Profielsectie> leesProfielbestand(const QString& pad);

// Writes the whole file at once: a failure leaves the old file as it was. Throws Fout
// naming the file when it cannot be written.
void schrijfProfielbestand(const QString& pad, const QVector<Profielsectie>& secties);

// The same on the file's bytes.
QVector<Profielsectie> leesProfieltekst(const QByteArray& bytes);
QByteArray schrijfProfieltekst(const QVector<Profielsectie>& secties);
// The file's format version: its Versie line before the first section; 1 without one (or
// with one that is no whole number above 0).
int leesProfielversie(const QByteArray& bytes);

// The written form of one value, and the reading of it (for the section names as well).
QString alsProfieltekst(const QString& waarde);
QString uitProfieltekst(const QString& geschreven);
