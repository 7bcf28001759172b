#include "app/Programmamap.h"
#include "common/Codetabel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The folder of the running executable. Linux names it in /proc; elsewhere the first
// argument holds the full path (Windows) or is resolved against the working folder.
QString mapVanUitvoerbaarBestand(const char* argv0) {
    const QFileInfo proc(QStringLiteral("/proc/self/exe"));
    if (proc.exists()) return QFileInfo(proc.symLinkTarget()).absolutePath();
    return QFileInfo(QString::fromLocal8Bit(argv0)).absolutePath();
}

bool heeftInstellingen(const QString& map) {
    const QDir d(map);
    return bestandBestaat(d.filePath(QStringLiteral("artikelimport.ini"))) ||
           bestandBestaat(d.filePath(QStringLiteral("iodb.sys")));
}

Programmamap genoemd(const QString& pad, Programmamap::Herkomst herkomst, const QString& bron) {
    Programmamap m;
    m.pad = QDir::cleanPath(QFileInfo(pad).absoluteFilePath());
    m.herkomst = herkomst;
    if (!QFileInfo(m.pad).isDir())
        m.fout = QStringLiteral("De programmamap \"%1\" (%2) bestaat niet of is geen map").arg(m.pad, bron);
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
    if (!b.programma.isEmpty() && heeftInstellingen(b.programma)) {
        m.pad = QDir::cleanPath(QFileInfo(b.programma).absoluteFilePath());
        m.herkomst = Programmamap::Herkomst::Programma;
        return m;
    }
    m.pad = QDir::cleanPath(QFileInfo(b.gebruiker).absoluteFilePath());
    m.herkomst = Programmamap::Herkomst::Gebruiker;
    const bool nieuw = !QFileInfo::exists(m.pad);
    if (b.gebruiker.isEmpty() || !QDir().mkpath(m.pad))
        m.fout = QStringLiteral("De programmamap \"%1\" kan niet worden aangemaakt").arg(m.pad);
    else if (nieuw) // it will hold a password: the user's alone
        QFile::setPermissions(m.pad, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return m;
}

Programmamapbronnen programmamapbronnen(const QString& opdrachtregel, const char* argv0) {
    Programmamapbronnen b;
    b.opdrachtregel = opdrachtregel;
    b.omgeving = qEnvironmentVariable("ARTIKELIMPORT_MAP");
    b.programma = mapVanUitvoerbaarBestand(argv0);
    // XDG_CONFIG_HOME, else ~/.config; the user's application data folder on Windows.
    const QString basis = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!basis.isEmpty()) b.gebruiker = basis + QStringLiteral("/artikelimport");
    return b;
}
