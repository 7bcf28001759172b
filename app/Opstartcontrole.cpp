#include "app/Opstartcontrole.h"

#include <QDir>
#include <QFileInfo>

std::optional<QString> sqliteDatabasebestand(const Installatie& inst, const Verbindingsinstellingen& v) {
    const bool sqlite = inst.databaseclient == QLatin1String("sqlite") ||
                        (inst.databaseclient == QLatin1String("odbc") &&
                         inst.odbcStuurprogramma.contains(QLatin1String("sqlite"), Qt::CaseInsensitive));
    if (!sqlite) return std::nullopt;
    return QDir(inst.sqliteMap).absoluteFilePath(v.Databasenaam + QStringLiteral(".sqlite"));
}

QStringList opstartcontrole(const Installatie& inst, const Verbindingsinstellingen& v, const Herkomst& herkomst) {
    const QString map = QDir::toNativeSeparators(inst.programmamap);
    const QString zet = QStringLiteral("Zet artikelimport.ini en iodb.sys in %1.").arg(map);
    // Settings from the host application's own files are settings too (so it is on Windows).
    const bool geenInstellingen = !QFileInfo(inst.inProgrammamap(QStringLiteral("artikelimport.ini"))).isFile() &&
                                  !QFileInfo(inst.inProgrammamap(QStringLiteral("iodb.sys"))).isFile() &&
                                  herkomst.server.isEmpty() && herkomst.database.isEmpty();
    QStringList regels;
    const std::optional<QString> db = sqliteDatabasebestand(inst, v);
    if (db && !QFileInfo(*db).isFile()) {
        regels << QStringLiteral("Geen database gevonden: %1. %2")
                      .arg(QDir::toNativeSeparators(*db),
                           geenInstellingen ? zet
                                            : QStringLiteral("Controleer SqliteMap in artikelimport.ini en de "
                                                             "database in iodb.sys (artikelimport --toon-instellingen)."));
    } else if (geenInstellingen) {
        regels << QStringLiteral("Geen instellingen gevonden in %1: de standaardwaarden gelden (server %2, database %3). %4")
                      .arg(map, v.Servernaam, v.Databasenaam, zet);
    }
    return regels;
}
