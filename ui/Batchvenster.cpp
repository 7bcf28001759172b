/*
 * Prints the start-up complaints of a headless window and turns its message texts into console
 * lines.
 */
#include "ui/Batchvenster.h"
#include "ui/frmMain.h"

#include <QTextStream>

bool opstartGoed(const QStringList& waarschuwingen, const QStringList& fouten) {
    QTextStream uit(stderr);
    for (const QString& w : waarschuwingen) uit << w << Qt::endl;
    for (const QString& f : fouten) uit << f << Qt::endl;
    return fouten.isEmpty();
}

bool opstartGoed(const frmMain& venster) { return opstartGoed(venster.opstartwaarschuwingen(), venster.opstartfouten()); }

QString berichttekst(const tk::HeadlessOmgeving::Bericht& b) {
    QStringList regels = b.tekst.split(QStringLiteral("\r\n"));
    // "A\r\nB\r\n" splits into "A", "B" and an empty part, which is dropped; an empty text gives a
    // single part, which stays.
    if (regels.size() > 1 && regels.back().isEmpty()) regels.removeLast();
    return regels.join(u'\n');
}
