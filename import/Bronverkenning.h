#pragma once
#include "common/Codetabel.h"
#include "import/Gewoonbestand.h"

#include <QString>

// How a source file is to be read: which encoding and which line end.
enum class Codering { Codetabel, Utf8, Utf16LE, Utf16BE };
// The line end of a file. Lf means its lone LFs outnumber its CRs (a file from Unix systems
// and web shops): then CR LF, CR and LF all end a line. Otherwise the classic rule holds, and
// CrLf or Cr says what follows the first CR: CR LF or a single CR ends a line, a lone LF
// stays in the text.
enum class Regeleinde { Geen, CrLf, Cr, Lf };

struct Bronindeling {
    Codering codering = Codering::Codetabel;
    Regeleinde regeleinde = Regeleinde::Geen;
    int bom = 0; // bytes of the byte-order mark at the start, not part of the first line
    bool lfEindigtRegel() const { return regeleinde == Regeleinde::Lf; }
    bool operator==(const Bronindeling&) const = default;
};

// "UTF-8", "UTF-16LE", "UTF-16BE", or the code page's name.
QString coderingsnaam(Codering codering, const Codetabel& codetabel);
// "CR LF", "CR", "LF" or "geen".
QString regeleindenaam(Regeleinde regeleinde);

// What one pass through a file found.
struct Bronverkenning {
    Bronindeling indeling;
    qint64 regels = 0;    // lines, by the line end in use
    qint64 vervangen = 0; // characters invalid in the encoding, read as U+FFFD
    // In a file whose line end is Lf: the line ends of the minority kinds, single CRs and
    // CR LFs (each ends a line too).
    qint64 losseCr = 0, crLf = 0;
    Bestandsstand stand;  // size and time when the pass began
};

// One pass through the file in blocks: the encoding (a UTF-8 or UTF-16 byte-order mark;
// else UTF-16 when the first block has a NUL at every second byte and none between; else
// valid UTF-8 with bytes above 127 is UTF-8; else the code page), the line end, the
// line count and the replaced characters. Memory stays at one block whatever the file.
// Throws Fout when the file cannot be opened, is no regular file, or holds NUL bytes in its
// first 64 KiB and is not UTF-16 ("geen tekstbestand"); Omgevingsfout when a
// read fails or the file changes during the pass.
Bronverkenning verkenBron(const QString& pad, const Codetabel& codetabel);

// The texts of the reader's faults, shared by the pass and the reader.
QString bestandGewijzigdMelding(const QString& pad);
QString leesfoutMelding(const QString& pad, const QString& reden);
