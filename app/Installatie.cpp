#include "app/Installatie.h"
#include "app/Inibestand.h"
#include "app/Inisleutels.h"
#include "common/Tekst.h"
#include "common/Codetabel.h"
#include "common/Fout.h"

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <algorithm>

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
    Inibestand ini;
    try {
        ini = leesInibestand(pad);
    } catch (const Fout& f) {
        // Its settings would silently not apply (another database, another client).
        i.fouten << f.beschrijving();
        return i;
    }
    auto plaats = [&](int regel) { return QStringLiteral("%1, regel %2").arg(pad).arg(regel); };
    auto tekstVan = [](std::string_view n) { return QString::fromLatin1(n.data(), qsizetype(n.size())); };
    // In file order: a key given again, a key the tool does not know, a key under both names.
    std::vector<std::pair<int, QString>> letOp;
    for (const Inisleutel& s : inisleutels()) {
        QString naam = tekstVan(s.naam);
        auto it = ini.waarden.constFind(naam.toLower());
        const auto oud = s.oudeNaam.empty() ? ini.waarden.cend() : ini.waarden.constFind(tekstVan(s.oudeNaam).toLower());
        if (oud != ini.waarden.cend()) {
            if (it == ini.waarden.cend()) {
                it = oud;
                naam = tekstVan(s.oudeNaam); // a message names the key as the file writes it
            } else {
                letOp.emplace_back(oud->regel, QStringLiteral("Let op: %1: %2 is de oude naam van %3, dat ook in het bestand staat; %3 geldt")
                                                   .arg(plaats(oud->regel), oud->sleutel, naam));
            }
        }
        if (it == ini.waarden.cend()) continue;
        const QString reden = neemWaarde(s, it->waarde, i);
        if (reden.isEmpty()) continue;
        // A password is never repeated; a name with a control character is described by it.
        const bool toon = s.soort != Inisleutel::Soort::Tekst && tekst::stuurteken(it->waarde).isEmpty();
        i.fouten << QStringLiteral("Ongeldige instelling in %1: %2%3 %4")
                        .arg(plaats(it->regel), naam, toon ? QStringLiteral("=") + it->waarde : QString(),
                             toon ? QStringLiteral("(") + reden + u')' : reden);
    }
    for (const Inibestand::Waarde& w : ini.vervangen)
        letOp.emplace_back(w.regel, QStringLiteral("Let op: %1: %2 staat later nog eens in het bestand; de laatste waarde geldt")
                                        .arg(plaats(w.regel), w.sleutel));
    for (const Inibestand::Waarde& w : ini.waarden) {
        bool bekend = false;
        for (const Inisleutel& s : inisleutels())
            for (std::string_view n : {s.naam, s.oudeNaam})
                bekend = bekend || (!n.empty() && w.sleutel.compare(tekstVan(n), Qt::CaseInsensitive) == 0);
        if (!bekend)
            letOp.emplace_back(w.regel, QStringLiteral("Let op: %1: onbekende sleutel %2 wordt niet gebruikt").arg(plaats(w.regel), w.sleutel));
    }
    std::sort(letOp.begin(), letOp.end());
    for (auto& [regel, t] : letOp) i.waarschuwingen << t;
    return i;
}
