#include "app/Installatie.h"
#include "common/Codetabel.h"

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QSettings>

QString Installatie::inProgrammamap(const QString& naam) const {
    return QDir::toNativeSeparators(programmamap + QLatin1Char('/') + naam);
}

Installatie Installatie::lees(const QString& map) {
    Installatie i;
    i.programmamap = QDir::cleanPath(QFileInfo(map).absoluteFilePath());
    i.werkstationnaam = QSysInfo::machineHostName();
    i.sqliteMap = i.programmamap;

    const QString pad = i.inProgrammamap(QStringLiteral("artikelimport.ini"));
    if (!bestandBestaat(pad) || !QFileInfo(pad).isReadable()) return i;
    QSettings s(pad, QSettings::IniFormat);
    if (s.status() != QSettings::NoError) return i;

    auto tekst = [&](const char* sleutel, QString& doel) {
        if (s.contains(QLatin1String(sleutel))) doel = s.value(QLatin1String(sleutel)).toString();
    };
    tekst("PadPakketInstellingen", i.padPakketInstellingen);
    tekst("PadPakketConfig", i.padPakketConfig);
    tekst("StandaardServernaam", i.standaardServernaam);
    tekst("StandaardDatabasenaam", i.standaardDatabasenaam);
    tekst("StandaardWachtwoord", i.standaardWachtwoord);
    tekst("Werkstationnaam", i.werkstationnaam);
    tekst("Databasestuurprogramma", i.databasestuurprogramma);
    tekst("OdbcStuurprogramma", i.odbcStuurprogramma);
    tekst("Codetabel", i.codetabel);
    i.databasestuurprogramma = i.databasestuurprogramma.trimmed().toLower();
    if (s.contains(QStringLiteral("SqliteMap"))) {
        const QString m = s.value(QStringLiteral("SqliteMap")).toString();
        i.sqliteMap = QDir::cleanPath(QDir(i.programmamap).absoluteFilePath(m));
    }
    if (s.contains(QStringLiteral("Aanmeldtime-out"))) {
        bool ok = false;
        const int t = s.value(QStringLiteral("Aanmeldtime-out")).toInt(&ok);
        if (ok && t > 0) i.aanmeldTimeout = t;
    }
    if (s.contains(QStringLiteral("RegelsPerTransactie"))) {
        bool ok = false;
        const int n = s.value(QStringLiteral("RegelsPerTransactie")).toInt(&ok);
        if (ok && n >= 0) i.regelsPerTransactie = n;
    }
    return i;
}
