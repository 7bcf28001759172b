/*
 * Works out why a file failed mostly by checking the path afresh, and returns the error for the
 * caller to throw.
 */
#include "common/Bestandsfout.h"

#include <QDir>
#include <QFileInfo>

Fout bestandsfout(const QString& pad, QFileDevice::FileError reden) {
    const QFileInfo info(pad);
    const QString naam = QDir::toNativeSeparators(pad);
    // Tested first, since a missing file is not readable either and would pass for one without
    // access.
    if (!info.exists()) return Fout(QStringLiteral("Bestand niet gevonden: ") + naam);
    if (info.isDir()) return Fout(QStringLiteral("Dit is een map, geen bestand: ") + naam);
    if (reden == QFileDevice::PermissionsError || !info.isReadable())
        return Fout(QStringLiteral("Geen toegang tot het bestand: ") + naam);
    return Fout(QStringLiteral("Het bestand kan niet worden gelezen: ") + naam);
}
