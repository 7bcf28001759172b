#include "app/Installatie.h"
#include "app/Inibestand.h"
#include "common/Codetabel.h"
#include "common/Fout.h"

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <limits>

QString Installatie::inProgrammamap(const QString& naam) const {
    return QDir::toNativeSeparators(programmamap + QLatin1Char('/') + naam);
}

Installatie Installatie::lees(const QString& map) {
    Installatie i;
    i.programmamap = QDir::cleanPath(QFileInfo(map).absoluteFilePath());
    i.werkstationnaam = QSysInfo::machineHostName();
    i.sqliteMap = i.programmamap;

    const QString pad = i.inProgrammamap(QStringLiteral("artikelimport.ini"));
    if (!bestandBestaat(pad)) return i;
    QHash<QString, QString> ini;
    try {
        ini = leesInibestand(pad);
    } catch (const Fout&) {
        return i; // unreadable: all defaults
    }

    auto tekst = [&](const char* sleutel, QString& doel) {
        const auto it = ini.constFind(QString::fromLatin1(sleutel).toLower());
        if (it != ini.cend()) doel = *it;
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
    QString m;
    tekst("SqliteMap", m);
    if (!m.isNull()) i.sqliteMap = QDir::cleanPath(QDir(i.programmamap).absoluteFilePath(m));
    auto geheel = [&](const char* sleutel, int& doel, int minimum, int maximum = std::numeric_limits<int>::max()) {
        QString w;
        tekst(sleutel, w);
        bool ok = false;
        const int n = w.toInt(&ok);
        if (ok && n >= minimum && n <= maximum) doel = n;
    };
    geheel("Aanmeldtime-out", i.aanmeldTimeout, 1);
    geheel("RegelsPerTransactie", i.regelsPerTransactie, 0);
    geheel("Poort", i.poort, 1, 65535);
    geheel("Wachttijd", i.wachttijd, 0);
    // "50", "12,5" or "12.5", a "%" after it allowed.
    auto getal = [&](const char* sleutel, double& doel, auto&& geldig) {
        QString w;
        tekst(sleutel, w);
        w = w.trimmed();
        if (w.endsWith(u'%')) w.chop(1);
        bool ok = false;
        const double d = w.trimmed().replace(u',', u'.').toDouble(&ok);
        if (ok && geldig(d)) doel = d;
    };
    getal("Prijsdrempel", i.prijsdrempel, [](double d) { return d > 0 && d < 1e9; });
    getal("Prijsmaximum", i.prijsmaximum, [](double d) { return d > 0 && d < 1e300; });
    getal("Foutgrens", i.foutgrens, [](double d) { return d >= 0 && d <= 100; });
    return i;
}
