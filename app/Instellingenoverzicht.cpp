#include "app/Instellingenoverzicht.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

QString decimaaltekenregel() { return QStringLiteral("Decimaalteken: '") + QLocale().decimalPoint() + u'\''; }

QStringList instellingenoverzicht(const Installatie& inst, const Verbindingsinstellingen& v, const Herkomst& h) {
    auto bron = [](const QString& herkomst) {
        return herkomst.isEmpty() ? QStringLiteral("standaardwaarde") : QDir::toNativeSeparators(herkomst);
    };
    QStringList regels{decimaaltekenregel(), QStringLiteral("Server uit: ") + bron(h.server),
                       QStringLiteral("Database uit: ") + bron(h.database),
                       QStringLiteral("Wachtwoord uit: ") + bron(h.wachtwoord)};
    // The embedded client, or ODBC onto SQLite's driver: the file <database>.sqlite.
    const bool sqlite = inst.databasestuurprogramma == QLatin1String("sqlite") ||
                        (inst.databasestuurprogramma == QLatin1String("odbc") &&
                         inst.odbcStuurprogramma.contains(QLatin1String("sqlite"), Qt::CaseInsensitive));
    if (sqlite) {
        const QString pad = QDir(inst.sqliteMap).absoluteFilePath(v.Databasenaam + QStringLiteral(".sqlite"));
        regels << QStringLiteral("Databasebestand: ") + QDir::toNativeSeparators(pad) +
                      (QFileInfo(pad).isFile() ? QString() : QStringLiteral(" (bestaat niet)"));
    }
    return regels;
}
