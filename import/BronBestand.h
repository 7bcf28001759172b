#pragma once
#include "common/Codetabel.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

// Sequential reading of a supplier's file: a line ends at CR LF or a single CR, a lone LF
// stays in the text, a last line without a line end still counts. Reads in blocks, so a
// file of any size streams through a small buffer.
class BronBestand {
public:
    explicit BronBestand(const Codetabel& codetabel) : codetabel_(codetabel) {}

    // Throws Fout with the system's reason when the file cannot be opened.
    void open(const QString& pad);
    // True when no byte is left to read.
    bool eof();
    // The next line, decoded; throws Fout at the end of the file.
    QString leesRegel();
    // Passes over the next line without decoding it; throws Fout at the end of the file.
    void slaRegelOver();
    void close() { bestand_.close(); }

private:
    bool vul();
    QByteArray leesBytes(bool bewaar);

    const Codetabel& codetabel_;
    QFile bestand_;
    QByteArray buffer_;
    qsizetype positie_ = 0;
};

// Splits a line at every delimiter; no quoting. An empty line has no fields.
QStringList splitsRegel(const QString& regel, const QString& scheidingsteken);

// The number of lines of a file; throws Fout when it cannot be read.
qint64 telRegels(const QString& pad);
