#include "app/Inisleutels.h"
#include "common/Codetabel.h"
#include "common/Tekst.h"

#include <QDir>
#include <array>
#include <cmath>

namespace {

using S = Inisleutel::Soort;
constexpr double dag = 24 * 60 * 60; // seconds: a wait beyond a day is a typing error

const std::array<Inisleutel, 19> tabel{{
    {"PadPakketInstellingen", S::Naam, &Installatie::padPakketInstellingen},
    {"PadPakketConfig", S::Naam, &Installatie::padPakketConfig},
    {"StandaardServernaam", S::Naam, &Installatie::standaardServernaam},
    {"StandaardDatabasenaam", S::Naam, &Installatie::standaardDatabasenaam},
    {"StandaardWachtwoord", S::Tekst, &Installatie::standaardWachtwoord},
    {"Werkstationnaam", S::Naam, &Installatie::werkstationnaam},
    {"Databaseclient", S::Keuze, &Installatie::databaseclient, 0, 0, "sqlite|odbc", "Databasestuurprogramma"},
    {"SqliteMap", S::Map, &Installatie::sqliteMap},
    {"OdbcStuurprogramma", S::Naam, &Installatie::odbcStuurprogramma},
    {"ServercertificaatVertrouwen", S::Keuze, &Installatie::servercertificaatVertrouwen, 0, 0, "ja|nee"},
    {"Aanmeldtime-out", S::Geheel, &Installatie::aanmeldTimeout, 1, dag},
    {"Poort", S::Geheel, &Installatie::poort, 1, 65535},
    {"Wachttijd", S::Geheel, &Installatie::wachttijd, 1, dag},
    {"Codetabel", S::Codetabel, &Installatie::codetabel},
    {"RegelsPerTransactie", S::Geheel, &Installatie::regelsPerTransactie, 0, 1000000},
    {"Prijsdrempel", S::Getal, &Installatie::prijsdrempel, 0, 1000},
    {"Prijsmaximum", S::Getal, &Installatie::prijsmaximum, 0.01, 1e9},
    {"Foutgrens", S::Getal, &Installatie::foutgrens, 0, 100},
    // Days a run's journal is kept; 0 keeps them for ever, a century is the limit.
    {"Journaalbewaartijd", S::Geheel, &Installatie::journaalbewaartijd, 0, 36500},
}};

QString getaltekst(double d) { return QString::number(d, 'g', 10); }

} // namespace

std::span<const Inisleutel> inisleutels() { return tabel; }

QString toegestaan(const Inisleutel& s) {
    switch (s.soort) {
    case S::Tekst: return QStringLiteral("elke tekst");
    case S::Naam:
    case S::Map: return QStringLiteral("een naam zonder stuurtekens");
    case S::Geheel:
        return QStringLiteral("een geheel getal van %1 tot en met %2").arg(getaltekst(s.minimum), getaltekst(s.maximum));
    case S::Getal:
        return QStringLiteral("een getal van %1 tot en met %2").arg(getaltekst(s.minimum), getaltekst(s.maximum));
    case S::Keuze: {
        QStringList k = QString::fromLatin1(s.keuzes.data(), qsizetype(s.keuzes.size())).split(u'|');
        const QString laatste = k.takeLast();
        return k.join(QStringLiteral(", ")) + QStringLiteral(" of ") + laatste;
    }
    case S::Codetabel: return QStringLiteral("een codetabel die dit systeem kent, zoals windows-1252 of UTF-8");
    }
    return {};
}

QString neemWaarde(const Inisleutel& s, const QString& waarde, Installatie& i) {
    auto buiten = [&] { return QStringLiteral("toegestaan: ") + toegestaan(s); };
    switch (s.soort) {
    case S::Tekst: i.*std::get<QString Installatie::*>(s.doel) = waarde; return {};
    case S::Naam:
    case S::Map: {
        const QString teken = tekst::stuurteken(waarde);
        if (!teken.isEmpty()) return QStringLiteral("bevat een stuurteken: ") + teken;
        i.*std::get<QString Installatie::*>(s.doel) =
            s.soort == S::Map ? QDir::cleanPath(QDir(i.programmamap).absoluteFilePath(waarde)) : waarde;
        return {};
    }
    case S::Geheel: {
        bool ok = false;
        const qlonglong n = waarde.toLongLong(&ok);
        if (!ok || n < s.minimum || n > s.maximum) return buiten();
        i.*std::get<int Installatie::*>(s.doel) = int(n);
        return {};
    }
    case S::Getal: {
        // "50", "12,5" or "12.5", a "%" after it allowed.
        QString t = waarde.trimmed();
        if (t.endsWith(u'%')) t.chop(1);
        bool ok = false;
        const double d = t.trimmed().replace(u',', u'.').toDouble(&ok);
        if (!ok || !std::isfinite(d) || d < s.minimum || d > s.maximum) return buiten();
        i.*std::get<double Installatie::*>(s.doel) = d;
        return {};
    }
    case S::Keuze: {
        const QString w = waarde.trimmed().toLower();
        for (const QString& k : QString::fromLatin1(s.keuzes.data(), qsizetype(s.keuzes.size())).split(u'|'))
            if (w == k) {
                i.*std::get<QString Installatie::*>(s.doel) = w;
                return {};
            }
        return buiten();
    }
    case S::Codetabel:
        if (!Codetabel(waarde).geldig()) return buiten();
        i.*std::get<QString Installatie::*>(s.doel) = waarde;
        return {};
    }
    return {};
}
