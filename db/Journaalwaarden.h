#pragma once

#include <QByteArray>
#include <QVariant>
#include <QVariantList>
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
    QByteArray uit_;
};

// The values of a note; `oud` the note's old values, for the new values that equal them.
// Throws Fout when the bytes are no note's.
QVariantList decodeerWaarden(const QByteArray& in, const QVariantList* oud);
