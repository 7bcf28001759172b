#pragma once
#include "common/Codetabel.h"
#include "import/Bronverkenning.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

// Sequential reading of a supplier's file in blocks, so a file of any size streams through
// a small buffer. A line ends at CR LF or a single CR and a lone LF stays in the text, unless
// the file's lone LFs outnumber its CRs: then CR LF, CR and LF all end a line. A last line without a line end still
// counts. The text is decoded as the file's examination found (a byte-order mark, UTF-8, or
// the code page).
class BronBestand {
public:
    // The longest line a run takes; a longer one is passed over without being held.
    static constexpr qsizetype maxRegellengte = qsizetype(16) << 20;

    explicit BronBestand(const Codetabel& codetabel) : codetabel_(codetabel) {}

    // Examines the file (one pass, see verkenBron) and opens it. Throws Fout with the reason
    // when it cannot be read as a text file.
    void open(const QString& pad);
    // Opens with what an examination of the same file found; throws Fout when the file has
    // changed since.
    void open(const QString& pad, const Bronverkenning& verkenning);
    const Bronverkenning& verkenning() const { return verkenning_; }

    // True when no byte is left to read.
    bool eof();
    // The next line, decoded; throws Fout at the end of the file, for a line that holds a NUL
    // ("regel bevat NUL-tekens") and for a line longer than maxRegellengte, after passing
    // over either.
    QString leesRegel();
    // The first `maxBytes` bytes of the next line, decoded; the rest is passed over unread.
    QString leesRegelbegin(qsizetype maxBytes);
    // Passes over the next line without decoding it; throws Fout at the end of the file.
    void slaRegelOver();
    // Throws Omgevingsfout when the file's size or modification time is no longer what it
    // was when the file was examined ("het bestand is tijdens het inlezen gewijzigd").
    void controleerOngewijzigd();
    void close() { bestand_.close(); }

    // Read errors and a change found at the end of the file throw Omgevingsfout: the file
    // itself failed, not a line of it.

private:
    bool vul();
    void vulUtf16(const QByteArray& ruw);
    QByteArray leesBytes(qsizetype grens, bool bewaar, qsizetype& lengte);
    QString decodeer(const QByteArray& bytes) const;

    const Codetabel& codetabel_;
    QString pad_;
    Bronverkenning verkenning_;
    QFile bestand_;
    QByteArray buffer_;   // the block in hand, as 8-bit text (UTF-16 is turned into UTF-8)
    qsizetype positie_ = 0;
    bool einde_ = false;  // the end was reached and found unchanged
    char eindteken_ = '\r';
    bool ookCr_ = false; // an LF file with CRs in it: a CR ends a line too
    // UTF-16: a byte or a high surrogate left over from the previous block.
    int halveEenheid_ = -1;
    char16_t hoogSurrogaat_ = 0;
};

// The delimiter of a file, from its first line: ";" when it holds one, TAB otherwise.
QString kiesScheidingsteken(const QString& eersteRegel);

// Splits a line at every delimiter; no quoting. An empty line has no fields.
QStringList splitsRegel(const QString& regel, const QString& scheidingsteken);
