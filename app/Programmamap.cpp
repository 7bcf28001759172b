/*
 * Settles which folder the program works in and can say why. The candidate paths are gathered
 * first, from the command line, the environment, the executable and the user's configuration, and
 * the choice then works on those. The first candidate that applies ends the search, even when it
 * turns out unusable: the trouble goes into fout, not into an exception, so a caller has to look
 * at fout before using pad.
 */
#include "app/Programmamap.h"
#include "common/Codetabel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The folder for the tool's settings in the user's own profile: the XDG configuration
// folder (~/.config), on Windows the roaming application data (%APPDATA%).
QString gebruikersbasis() {
#ifdef Q_OS_WIN
    const QString appdata = qEnvironmentVariable("APPDATA");
    if (!appdata.isEmpty()) return QDir::fromNativeSeparators(appdata);
#endif
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

bool heeftInstellingen(const QString& map) {
    const QDir d(map);
    return bestandBestaat(d.filePath(QStringLiteral("artikelimport.ini"))) ||
           bestandBestaat(d.filePath(QStringLiteral("iodb.sys")));
}

// Resolves a relative path against the working folder. A missing folder, or a plain file at that
// path, sets fout; it is neither created nor passed over for the next candidate.
Programmamap genoemd(const QString& pad, Programmamap::Herkomst herkomst, const QString& bron) {
    Programmamap m;
    m.pad = QDir::cleanPath(QFileInfo(pad).absoluteFilePath());
    m.herkomst = herkomst;
    if (!QFileInfo(m.pad).isDir())
        m.fout = QStringLiteral("De programmamap \"%1\" (%2) bestaat niet of is geen map").arg(QDir::toNativeSeparators(m.pad), bron);
    return m;
}

} // namespace

QString Programmamap::reden() const {
    switch (herkomst) {
    case Herkomst::Opdrachtregel: return QStringLiteral("gekozen met --programmamap");
    case Herkomst::Omgeving: return QStringLiteral("gekozen met ARTIKELIMPORT_MAP");
    case Herkomst::Programma: return QStringLiteral("de map van het programma: daar staat artikelimport.ini of iodb.sys");
    case Herkomst::Gebruiker: break;
    }
    return QStringLiteral("de eigen map van de gebruiker: geen --programmamap, geen ARTIKELIMPORT_MAP, en de map "
                          "van het programma heeft geen artikelimport.ini of iodb.sys");
}

Programmamap kiesProgrammamap(const Programmamapbronnen& b) {
    if (!b.opdrachtregel.isEmpty()) return genoemd(b.opdrachtregel, Programmamap::Herkomst::Opdrachtregel, "--programmamap");
    if (!b.omgeving.isEmpty()) return genoemd(b.omgeving, Programmamap::Herkomst::Omgeving, "ARTIKELIMPORT_MAP");
    Programmamap m;
    // The test for empty comes first because a QDir on an empty path means the working folder,
    // whose settings would then count as the program's.
    if (!b.programma.isEmpty() && heeftInstellingen(b.programma)) {
        m.pad = QDir::cleanPath(QFileInfo(b.programma).absoluteFilePath());
        m.herkomst = Programmamap::Herkomst::Programma;
        return m;
    }
    m.pad = QDir::cleanPath(QFileInfo(b.gebruiker).absoluteFilePath());
    m.herkomst = Programmamap::Herkomst::Gebruiker;
    // Asked before mkpath, after which the folder would exist in either case; one that was already
    // there keeps its permissions.
    const bool nieuw = !QFileInfo::exists(m.pad);
    if (b.gebruiker.isEmpty() || !QDir().mkpath(m.pad))
        m.fout = QStringLiteral("De programmamap \"%1\" kan niet worden aangemaakt").arg(QDir::toNativeSeparators(m.pad));
    else if (nieuw) // it will hold a password: the user's alone
        QFile::setPermissions(m.pad, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return m;
}

Programmamapbronnen programmamapbronnen(const QString& opdrachtregel) {
    Programmamapbronnen b;
    b.opdrachtregel = opdrachtregel;
    b.omgeving = qEnvironmentVariable("ARTIKELIMPORT_MAP");
    // The executable's real path, whatever the working folder or the name it was started by.
    b.programma = QCoreApplication::applicationDirPath();
    const QString basis = gebruikersbasis();
    // Without a base, gebruiker stays empty and kiesProgrammamap reports an error if it gets that
    // far; appending regardless would give /artikelimport in the root.
    if (!basis.isEmpty()) b.gebruiker = basis + QStringLiteral("/artikelimport");
    return b;
}
