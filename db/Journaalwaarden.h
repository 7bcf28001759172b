#pragma once

#include <QByteArray>
#include <QVariant>
#include <QVariantList>
#include <cstdint>
#include <memory>

// The values of a journal note, coded compactly: one tag byte each, then the value. The bytes
// are what the journal files keep: a file written by an older build reads back the same.
class Waardecodering {
public:
    // Appends a value.
    void waarde(const QVariant& w);
    // Appends a value written, as a single byte when it equals the value it replaced (`oud`,
    // none for a new row): a monthly list rewrites most columns unchanged.
    void nieuweWaarde(const QVariant& w, const QVariant* oud);
    // The values appended since the last call.
    QByteArray neem();

private:
    static bool gelijk(const QVariant& a, const QVariant& b);
    // Room for n more bytes at the end; where they go.
    char* plek(qsizetype n) { return ruimte_ - n_ >= n ? buffer_.get() + n_ : groei(n); }
    char* groei(qsizetype n);
    void kop(char tag, uint64_t n);
    void geheel(int64_t n);
    void getal(double d);
    void bytes(char tag, const QByteArray& b);
    void tekst(const QString& t);
    void moment(const QDateTime& d);

    std::unique_ptr<char[]> buffer_;  // kept from note to note
    qsizetype n_ = 0, ruimte_ = 0;
};

// The values of a note; `oud` the note's old values, for the new values that equal them.
// Throws Fout when the bytes are no note's.
QVariantList decodeerWaarden(const QByteArray& in, const QVariantList* oud);
