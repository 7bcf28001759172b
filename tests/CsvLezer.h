#pragma once
// Reads the report's CSV back as a spreadsheet would: a BOM, ";" between cells, quoted
// cells that hold delimiters, quotes and line ends, CR LF between rows.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

inline QList<QStringList> leesCsv(QByteArray bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    const QString t = QString::fromUtf8(bytes);
    QList<QStringList> rijen;
    QStringList rij;
    QString cel;
    bool tussenAanhalingstekens = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (tussenAanhalingstekens) {
            if (c == u'"' && i + 1 < t.size() && t[i + 1] == u'"') {
                cel += u'"';
                ++i;
            } else if (c == u'"') {
                tussenAanhalingstekens = false;
            } else {
                cel += c;
            }
        } else if (c == u'"') {
            tussenAanhalingstekens = true;
        } else if (c == u';') {
            rij << cel;
            cel.clear();
        } else if (c == u'\r' && i + 1 < t.size() && t[i + 1] == u'\n') {
            rij << cel;
            rijen << rij;
            rij.clear();
            cel.clear();
            ++i;
        } else {
            cel += c;
        }
    }
    if (!cel.isEmpty() || !rij.isEmpty()) rijen << (rij << cel);
    return rijen;
}
