#include "ui/Batchvenster.h"
#include "ui/frmMain.h"

#include <QTextStream>

bool opstartGoed(const frmMain& venster) {
    QTextStream fout(stderr);
    for (const QString& w : venster.opstartwaarschuwingen()) fout << w << Qt::endl;
    for (const QString& f : venster.opstartfouten()) fout << f << Qt::endl;
    return venster.opstartfouten().isEmpty();
}

QString berichttekst(const tk::HeadlessOmgeving::Bericht& b) {
    QStringList regels = b.tekst.split(QStringLiteral("\r\n"));
    if (regels.size() > 1 && regels.back().isEmpty()) regels.removeLast();
    return regels.join(u'\n');
}
