#pragma once
// The options of the command line, one row each: the parser, the help and the error
// texts all read them from this table.
#include <QString>
#include <QStringList>
#include <span>

enum class Optiegroep { Invoer, Batch, Terugdraaien, Uitvoer };

struct Optiedef {
    Optiegroep groep;
    const char* naam;
    const char* kort = nullptr;       // a one-letter name beside the long one
    const char* waardenaam = nullptr; // null: a switch without a value
    const char* uitleg = "";
    const char* zonderWaarde = "verwacht een waarde"; // the error when the value is missing
    const char* bediening = nullptr;  // a text of --batch: the box it fills
    bool leegMag = true;              // an empty value is a value (a box may be emptied)
    const char* oudeNaam = nullptr;   // the name it had before a rename, still read
};

extern const std::span<const Optiedef> opdrachtopties;

// "--naam" of a row.
QString optietekst(const Optiedef& d);
// The option an argument names ("--naam", "-naam", "--naam=waarde", also by its old name);
// null for any other.
const Optiedef* genoemdeOptie(const QString& arg);
// The error for the option given without its value.
QString zonderWaarde(const Optiedef& d);
// The names --optie accepts: the batch names of the options table.
QStringList batchOptienamen();
// The names --kolom accepts: the fields' member names.
QStringList veldnamen();
