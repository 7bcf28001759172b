#include "app/Journaalmap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

QString journaalmap(const Installatie& installatie) { return installatie.inProgrammamap(QStringLiteral("journaal")); }

int ruimJournalenOp(const QString& map, int dagen, const QDateTime& nu) {
    if (dagen <= 0) return 0;
    static const QRegularExpression naam(QStringLiteral("^(\\d{8}-\\d{6})-\\d+\\.sqlite$"));
    const QDateTime grens = nu.addDays(-dagen);
    int weg = 0;
    for (const QFileInfo& f : QDir(map).entryInfoList({QStringLiteral("*.sqlite")}, QDir::Files)) {
        const auto m = naam.match(f.fileName());
        if (!m.hasMatch()) continue;
        QDateTime moment = QDateTime::fromString(m.captured(1), QStringLiteral("yyyyMMdd-HHmmss"));
        if (!moment.isValid()) moment = f.lastModified();
        if (moment >= grens) continue;
        if (!QFile::remove(f.absoluteFilePath())) continue;
        for (const char* bij : {"-wal", "-shm", "-journal"}) QFile::remove(f.absoluteFilePath() + QLatin1String(bij));
        ++weg;
    }
    return weg;
}
