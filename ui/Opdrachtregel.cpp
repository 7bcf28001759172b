#include "ui/Opdrachtregel.h"
#include "ui/Naamsuggestie.h"
#include "ui/Opdrachtopties.h"

#include <QCommandLineParser>
#include <string_view>

namespace {

// --terugdraaien takes its run when one follows; alone it means the newest run.
QStringList metLegeRun(const QStringList& argumenten) {
    QStringList args;
    for (qsizetype i = 0; i < argumenten.size(); ++i) {
        const QString& a = argumenten[i];
        const bool alleen = a == QLatin1String("--terugdraaien") || a == QLatin1String("-terugdraaien");
        if (alleen && (i + 1 == argumenten.size() || argumenten[i + 1].startsWith(u'-'))) args << QStringLiteral("--terugdraaien=");
        else args << a;
    }
    return args;
}

// Every option of the table; `alleOpties` gets their names as the operator types them.
void voegOptiesToe(QCommandLineParser& p, QStringList& alleOpties) {
    // "-batch" reads as "--batch"; only -h is a one-letter name.
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const Optiedef& d : opdrachtopties) {
        QStringList namen;
        if (d.kort) namen << QLatin1String(d.kort);
        namen << QLatin1String(d.naam);
        // A renamed option still answers to its old name, for the scripts written before.
        if (d.oudeNaam) namen << QLatin1String(d.oudeNaam);
        QCommandLineOption o(namen);
        if (d.waardenaam) o.setValueName(QLatin1String(d.waardenaam));
        p.addOption(o);
        alleOpties << optietekst(d);
        if (d.oudeNaam) alleOpties << QStringLiteral("--") + QLatin1String(d.oudeNaam);
    }
}

// What is wrong with the arguments as the parser read them: an unknown option, an option
// without its value or a switch with one, a stray argument; empty when nothing is.
QString leesfout(const QCommandLineParser& p, const QStringList& args, bool gelukt, const QStringList& alleOpties) {
    if (!p.unknownOptionNames().isEmpty()) {
        const QString naam = p.unknownOptionNames().first();
        const QString getypt = (naam.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + naam;
        return metSuggestie(QStringLiteral("Onbekende optie \"%1\"").arg(getypt), getypt, alleOpties);
    }
    if (!gelukt) {
        // The parser takes whatever follows an option as its value, so only the last
        // argument can lack one; otherwise a switch was given a value.
        const QString laatste = args.isEmpty() ? QString() : args.last();
        const Optiedef* d = genoemdeOptie(laatste);
        if (d && d->waardenaam && !laatste.contains(u'=')) return zonderWaarde(*d);
        for (const QString& a : args) {
            d = genoemdeOptie(a);
            if (d && !d->waardenaam && a.contains(u'=')) return QStringLiteral("%1 neemt geen waarde").arg(optietekst(*d));
        }
        return p.errorText();
    }
    // A value never starts with "--": that is the next option, and the value is missing.
    for (const QString& a : args) {
        const Optiedef* d = genoemdeOptie(a);
        if (!d || !d->waardenaam) continue;
        for (const QString& w : p.values(QLatin1String(d->naam)))
            if (w.startsWith(QLatin1String("--")) || (!d->leegMag && w.isEmpty())) return zonderWaarde(*d);
    }
    // One file without an option opens the window with it (a file manager's "Open with"),
    // as --bestand does; anything more is a slip.
    const QStringList los = p.positionalArguments();
    const bool alleenVenster = !p.isSet(QStringLiteral("batch")) && !p.isSet(QStringLiteral("bestand")) &&
                               !p.isSet(QStringLiteral("toon-instellingen"));
    if (los.size() > (alleenVenster ? 1 : 0))
        return QStringLiteral("Onverwacht argument \"%1\"").arg(los.at(alleenVenster ? 1 : 0));
    return {};
}

Opdrachtregel::Stand stand(const QCommandLineParser& p) {
    if (p.isSet(QStringLiteral("help"))) return Opdrachtregel::Stand::Hulp;
    if (p.isSet(QStringLiteral("version"))) return Opdrachtregel::Stand::Versie;
    if (p.isSet(QStringLiteral("toon-instellingen"))) return Opdrachtregel::Stand::Instellingen;
    if (p.isSet(QStringLiteral("toon-runs"))) return Opdrachtregel::Stand::Runs;
    if (p.isSet(QStringLiteral("terugdraaien"))) return Opdrachtregel::Stand::Terugdraaien;
    if (p.isSet(QStringLiteral("batch"))) return Opdrachtregel::Stand::Batch;
    return Opdrachtregel::Stand::Venster;
}

// --terugdraaien and --toon-runs: the run, and for the undo whether it is a dry run; the
// import's other options do not apply.
QString leesRunopdracht(const QCommandLineParser& p, Opdrachtregel& uit) {
    if (p.isSet(QStringLiteral("batch"))) return QStringLiteral("--batch en --terugdraaien gaan niet samen");
    for (const Optiedef& d : opdrachtopties)
        if (d.groep == Optiegroep::Batch && p.isSet(QLatin1String(d.naam)) &&
            (uit.stand == Opdrachtregel::Stand::Runs || d.naam != std::string_view("proef")))
            return QStringLiteral("%1 geldt niet bij %2")
                .arg(optietekst(d), uit.stand == Opdrachtregel::Stand::Runs ? QStringLiteral("--toon-runs")
                                                                              : QStringLiteral("--terugdraaien"));
    uit.run = p.value(QStringLiteral("terugdraaien")).trimmed();
    uit.batch.proef = p.isSet(QStringLiteral("proef"));
    return {};
}

// --batch: the file, the columns, the boxes' texts, the profile, the options and the report.
QString leesBatchopdracht(const QCommandLineParser& p, Batchopdracht& b) {
    b.bestand = p.value(QStringLiteral("batch"));
    for (const QString& w : p.values(QStringLiteral("kolom"))) {
        const qsizetype is = w.indexOf(u'=');
        if (is < 0) return QStringLiteral("--kolom verwacht VELD=TEKST, niet \"%1\"").arg(w);
        const QString veld = vindNaam(w.left(is), veldnamen());
        if (veld.isEmpty())
            return metSuggestie(QStringLiteral("Onbekend veld \"%1\" bij --kolom").arg(w.left(is)), w.left(is), veldnamen());
        b.kolommen.emplace_back(veld, w.mid(is + 1));
    }
    for (const Optiedef& d : opdrachtopties)
        if (d.bediening)
            for (const QString& w : p.values(QLatin1String(d.naam))) b.teksten.emplace_back(QLatin1String(d.bediening), w);
    b.profiel = p.value(QStringLiteral("profiel"));
    b.bewaarProfiel = p.value(QStringLiteral("bewaar-profiel")).trimmed();
    if (p.isSet(QStringLiteral("bewaar-profiel")) && b.bewaarProfiel.isEmpty()) return zonderWaarde(*genoemdeOptie(QStringLiteral("--bewaar-profiel")));
    b.negeerIndeling = p.isSet(QStringLiteral("negeer-indeling"));
    b.negeerFoutgrens = p.isSet(QStringLiteral("negeer-foutgrens"));
    for (const char* soort : {"optie", "zonder-optie"})
        for (const QString& w : p.values(QLatin1String(soort))) {
            const QString naam = vindNaam(w, batchOptienamen());
            if (naam.isEmpty())
                return metSuggestie(QStringLiteral("Onbekende optie \"%1\" bij --%2").arg(w, QLatin1String(soort)), w,
                                    batchOptienamen());
            (soort == std::string_view("optie") ? b.opties : b.zonderOpties) << naam;
        }
    b.verslag = p.value(QStringLiteral("verslag"));
    b.proef = p.isSet(QStringLiteral("proef"));
    return {};
}

} // namespace

QString leesOpdrachtregel(const QStringList& argumenten, Opdrachtregel& uit) {
    const QStringList args = metLegeRun(argumenten);
    QCommandLineParser p;
    QStringList alleOpties;
    voegOptiesToe(p, alleOpties);
    const bool gelukt = p.parse(QStringList{QStringLiteral("artikelimport")} + args);
    if (const QString fout = leesfout(p, args, gelukt, alleOpties); !fout.isEmpty()) return fout;

    uit = {};
    const QStringList los = p.positionalArguments();
    uit.programmamap = p.value(QStringLiteral("programmamap"));
    uit.bestand = los.isEmpty() ? p.value(QStringLiteral("bestand")) : los.first();
    uit.schermafdruk = p.value(QStringLiteral("schermafdruk"));
    uit.stand = stand(p);
    switch (uit.stand) {
    case Opdrachtregel::Stand::Terugdraaien:
    case Opdrachtregel::Stand::Runs:
        return leesRunopdracht(p, uit);
    case Opdrachtregel::Stand::Venster:
        for (const Optiedef& d : opdrachtopties)
            if (d.groep == Optiegroep::Batch && p.isSet(QLatin1String(d.naam)))
                return QStringLiteral("%1 geldt alleen bij --batch").arg(optietekst(d));
        return {};
    case Opdrachtregel::Stand::Batch:
        return leesBatchopdracht(p, uit.batch);
    case Opdrachtregel::Stand::Instellingen:
    case Opdrachtregel::Stand::Hulp:
    case Opdrachtregel::Stand::Versie:
        return {};
    }
    return {};
}
