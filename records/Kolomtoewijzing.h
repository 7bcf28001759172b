#pragma once
#include "records/Velden.h"
#include "toolkit/Bedieningen.h"

#include <QStringList>
#include <array>

// The column mapping: the texts of the 21 boxes, read anew every time they are asked.
class Kolomtoewijzing {
public:
    std::array<const tk::TextBox*, aantalVelden> vakken{};

    const QString& tekst(Veld v) const { return vakken[static_cast<int>(v)]->text(); }
    // Mapped: the box reads above 0 with the Val-style reading.
    bool gemapt(Veld v) const;
    // The field's text on the line, exactly as split. Throws when the box does not read as
    // a number in the regional format or points outside the line's fields.
    QString kolomwaarde(Veld v, const QStringList& velden) const;

private:
    // The regional reading of a box, kept while its text stays the same: it is asked for
    // every member of every line.
    struct Lezing {
        QString tekst;
        double positie = 0;
        QString fout; // the reading's failure, empty when it read
        bool gelezen = false;
    };
    double positie(Veld v) const;
    mutable std::array<Lezing, aantalVelden> lezingen_{};
};
