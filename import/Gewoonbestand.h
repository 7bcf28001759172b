#pragma once
#include <QFile>
#include <QString>
#include <QtGlobal>

// The operating system's side of reading a source file: only a regular file is opened (a
// FIFO would block the open for ever, a device like /dev/zero never ends, a folder cannot
// be read), and what an open file looks like now, to notice a change while it is read.

// Opens `pad` read-only and unbuffered into `bestand`. Throws Fout with the reason when it
// cannot be opened or is no regular file; it never blocks on a FIFO.
void openGewoonBestand(QFile& bestand, const QString& pad);

// Size and modification time of an open file, as the system has them now.
struct Bestandsstand {
    qint64 grootte = -1;
    qint64 gewijzigdNs = 0; // modification time, nanoseconds since the epoch
    bool operator==(const Bestandsstand&) const = default;
};
// Throws Omgevingsfout with the system's reason when the file cannot be asked.
Bestandsstand bestandsstand(const QFile& bestand);
