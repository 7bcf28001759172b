#pragma once
// What the fuzz targets share: parts and texts of the input, and the check that turns a
// property that does not hold into a finding.
#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A finding: print what failed and abort; libFuzzer then saves the input that caused it.
[[noreturn]] inline void fuzzvondst(const char* wat, const char* bestand, int regel, const QString& toelichting) {
    std::fprintf(stderr, "%s:%d: eigenschap geschonden: %s\n%s\n", bestand, regel, wat,
                 toelichting.toUtf8().constData());
    std::abort();
}
#define CONTROLEER(voorwaarde, toelichting)                                               \
    do {                                                                                  \
        if (!(voorwaarde)) fuzzvondst(#voorwaarde, __FILE__, __LINE__, (toelichting));   \
    } while (false)

// The input cut at NUL bytes into at most `n` parts; the last part keeps any further NULs.
// Missing parts are empty.
inline QList<QByteArray> delen(const uint8_t* data, size_t size, int n) {
    QList<QByteArray> uit;
    const QByteArray alles(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    qsizetype begin = 0;
    while (uit.size() < n - 1) {
        const qsizetype nul = alles.indexOf('\0', begin);
        if (nul < 0) break;
        uit << alles.mid(begin, nul - begin);
        begin = nul + 1;
    }
    uit << alles.mid(begin);
    while (uit.size() < n) uit << QByteArray();
    return uit;
}

// A text for the failure message with every character outside printable ASCII as \u{hex}.
inline QString zichtbaar(const QString& t) {
    QString uit;
    for (const QChar c : t)
        uit += c.unicode() >= 32 && c.unicode() < 127 ? QString(c) : QStringLiteral("\\u{%1}").arg(c.unicode(), 0, 16);
    return u'"' + uit + u'"';
}
