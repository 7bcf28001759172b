#include "app/Opstart.h"
#include "app/Geheugendump.h"
#include "common/Tekst.h"
#include "Versie.h"

using tekst::trimSpaties;

Opstart::Opstart(const Installatie& installatie)
    : inst_(installatie), codetabel_(installatie.codetabel) {}

namespace {
// Takes a value read from `pad` and notes where it came from.
void neem(QString& doel, const QString& waarde, QString* herkomst, const QString& pad) {
    doel = trimSpaties(waarde);
    if (herkomst) *herkomst = pad;
}
} // namespace

int Opstart::LeesIodbBestand(Verbindingsinstellingen& v, Herkomst* h) const {
    const QString pad = inst_.inProgrammamap(QStringLiteral("iodb.sys"));
    if (!bestandBestaat(pad)) return 0;
    QStringList regels;
    try {
        regels = codetabel_.leesRegels(pad);
    } catch (const std::exception&) {
        return 0; // a file that cannot be read counts as absent
    }
    int teller = 0;
    for (const QString& regel : regels) {
        ++teller;
        if (teller == 1) neem(v.Servernaam, regel, h ? &h->server : nullptr, pad);
        else if (teller == 2) neem(v.Databasenaam, regel, h ? &h->database : nullptr, pad);
        else if (teller == 5) neem(v.Wachtwoord, regel, h ? &h->wachtwoord : nullptr, pad);
    }
    return teller;
}

bool Opstart::LeesPakketInstellingen(Verbindingsinstellingen& v, Herkomst* h) const {
    // The XML file wins when it is there; an unreadable one counts as absent.
    QStringList regels;
    QString gelezenPad;
    bool gelezen = false;
    for (const QString& pad : {inst_.padPakketInstellingen, inst_.padPakketConfig}) {
        if (!bestandBestaat(pad)) continue;
        try {
            regels = codetabel_.leesRegels(pad);
            gelezenPad = pad;
            gelezen = true;
            break;
        } catch (const std::exception&) {
        }
    }
    if (!gelezen) return false;

    int treffers = 0;
    qsizetype i = 0;
    // A key test reads the next line as its value, which then is the current line for the
    // tests after it. A key on the last line has no value line: it counts no hit.
    auto leesWaarde = [&](QString& doel, QString* herkomst) {
        if (i + 1 >= regels.size()) return;
        ++treffers;
        ++i;
        QString w = regels[i];
        w.remove(QStringLiteral("</value>"));
        w.remove(QStringLiteral("<value>"));
        neem(doel, w, herkomst, gelezenPad);
    };
    for (; i < regels.size(); ++i) {
        if (regels[i].contains(QStringLiteral("DBPassword"))) leesWaarde(v.Wachtwoord, h ? &h->wachtwoord : nullptr);
        if (regels[i].contains(QStringLiteral("DBDatabasename"))) leesWaarde(v.Databasenaam, h ? &h->database : nullptr);
        if (regels[i].contains(QStringLiteral("DBServername"))) leesWaarde(v.Servernaam, h ? &h->server : nullptr);
    }
    return treffers == 3;
}

Verbindingsinstellingen Opstart::voerUit(Herkomst* herkomst) const {
    Verbindingsinstellingen v;
    Herkomst h;
    if (LeesIodbBestand(v, &h) < 5 && !LeesPakketInstellingen(v, &h)) {
        v.Servernaam = inst_.standaardServernaam;
        v.Databasenaam = inst_.standaardDatabasenaam;
        v.Wachtwoord = inst_.standaardWachtwoord;
        h = {};
    }
    if (herkomst) *herkomst = h;
    v.Connectionstring = bouwConnectionstring(v, inst_.werkstationnaam);
    if (!v.Wachtwoord.isEmpty() || !inst_.standaardWachtwoord.isEmpty()) schakelGeheugendumpsUit();
    return v;
}

Opstartuitkomst startOp(const Installatie& installatie) {
    const Opstart opstart(installatie);
    Opstartuitkomst uit;
    uit.verbindingsinstellingen = opstart.voerUit(&uit.herkomst);
    uit.titel = opstart.titel(uit.verbindingsinstellingen);
    uit.fouten = installatie.fouten + opstart.naamfouten(uit.verbindingsinstellingen, uit.herkomst);
    return uit;
}

QString Opstart::titel(const Verbindingsinstellingen& v) const {
    return QStringLiteral("Marqolin Artikelimport programma voor Textbestanden. Versie: ") +
           versietekst(versie::major, versie::minor, versie::tweak) + QStringLiteral(" [") +
           trimSpaties(v.Servernaam) + u'\\' + trimSpaties(v.Databasenaam) + u']';
}

QStringList Opstart::naamfouten(const Verbindingsinstellingen& v, const Herkomst& h) const {
    QStringList uit;
    auto controleer = [&](const char* wat, const QString& naam, const QString& bron, const char* sleutel) {
        const QString teken = tekst::stuurteken(naam);
        if (teken.isEmpty()) return;
        const QString waar = bron.isEmpty()
                                 ? QStringLiteral("%1 in %2").arg(QLatin1String(sleutel), inst_.inProgrammamap(QStringLiteral("artikelimport.ini")))
                                 : bron;
        uit << QStringLiteral("De %1 uit %2 bevat een stuurteken: %3; er wordt niets opgezocht")
                   .arg(QLatin1String(wat), waar, teken);
    };
    controleer("servernaam", v.Servernaam, h.server, "StandaardServernaam");
    controleer("databasenaam", v.Databasenaam, h.database, "StandaardDatabasenaam");
    return uit;
}

QString versietekst(int major, int minor, int tweak) {
    return trimSpaties(QStringLiteral("%1:%2:%3").arg(major).arg(minor).arg(tweak));
}

namespace {
QString waarde(const QString& w) {
    // White space at either end is quoted because the reader trims unquoted values.
    const bool breekt = w.contains(u';') || w.contains(u'=') || w.startsWith(u'"') ||
                        w.startsWith(u'\'') || tekst::heeftRandwit(w);
    if (!breekt) return w;
    QString q = w;
    q.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + q + u'"';
}
} // namespace

QString bouwConnectionstring(const Verbindingsinstellingen& v, const QString& werkstationnaam) {
    return QStringLiteral("Provider=SQLOLEDB.1;Persist Security Info=False;User ID=SA;Password=") +
           waarde(v.Wachtwoord) + QStringLiteral(";Initial Catalog=") + waarde(v.Databasenaam) +
           QStringLiteral(";Data Source=") + waarde(v.Servernaam) +
           QStringLiteral(";Use Procedure for Prepare=1;Auto Translate=True;Packet Size=4096;Workstation ID=") +
           waarde(werkstationnaam) +
           QStringLiteral(";Use Encryption for Data=False;Tag with column collation when possible=False");
}
