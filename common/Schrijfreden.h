#pragma once
#include <QString>

class QFileDevice;

// Why the last write to `bestand` failed, in Dutch: "de schijf is vol", "het schijfquotum
// is op", ...; the system's own text for what has no Dutch form here. Asked right after the
// failing write of an unbuffered file, before anything else can change the system's error.
QString schrijfreden(const QFileDevice& bestand);
