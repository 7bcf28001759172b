// Benchmark: a supplier file of N lines into a host database with three branches, the
// surcharge articles and one supplier; half the articles exist already. The engine runs it
// as the batch mode would, beside the floor (the same reads and writes on SQLite's C API,
// prepared once, in the same blocks), and once more over ODBC onto SQLite's ODBC driver as a
// stand-in for a network database. Each measurement runs in a process of its own, so its
// peak memory is its own. Prints figures; it is not a test.
//
//   bench_import [N ...] [--rondes=R]   sizes (default 20000 100000); rounds of the report's
//                                      comparison (default 3)
// Beside the engine as the batch runs it (its report in memory), the same run without a
// report and with the report streamed to CSV: the report's cost is their difference.
//   bench_import --motor N [kaal|csv]   only the engine, in this process (for a profiler);
//                                       kaal: the run alone, without Start and the report;
//                                       csv: with the whole report streamed to a file
#include "Hulp.h"
#include "Vloer.h"
#include "common/Tijdzone.h"
#include "import/ImporteerBestand.h"
#include "ui/frmMain.h"
#include "toolkit/HeadlessOmgeving.h"

#include <QCoreApplication>
#include <algorithm>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTextStream>
#include <sys/resource.h>

namespace {

void vulCatalogus(const QString& bestand, int n) {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench");
    db.setDatabaseName(bestand);
    db.open();
    {
        QSqlQuery q(db);
        db.transaction();
        q.exec("INSERT INTO Relaties (rel_InternRelatienr, rel_Naam) VALUES (1, 'Van Dijk Autoparts B.V.')");
        q.exec("INSERT INTO RelLeveranciers (lev_Leveranciernr, lev_Relatienr) VALUES (17, 1)");
        q.exec("INSERT INTO Artikelgroepstam (artg_Artikelgroep, artg_Omschrijving) VALUES (10, 'Diversen')");
        for (int f : {1, 2, 3}) q.exec(QString("INSERT INTO Bdrnaam (bdr_Filiaalnr) VALUES (%1)").arg(f));
        for (const char* t : {"LOODTOESLAG", "VERWBIJDRAGE", "STATIEGELD"})
            q.exec(QString("INSERT INTO artikelstam (art_artikelnr, art_artikelgroep) VALUES ('%1', 10)").arg(t));
        QSqlQuery art(db), ink(db), vrd(db);
        art.prepare("INSERT INTO artikelstam (art_artikelnr, art_artikelgroep, art_Omschrijving) VALUES (?, 12, 'bestaand')");
        ink.prepare("INSERT INTO artikelinkoop (arti_internartikelnr, arti_Levnr, arti_ArtikelnrLev) VALUES (?, 17, ?)");
        vrd.prepare("INSERT INTO artikelvrrdgeg (avr_Filiaalnr, avr_InternArtikelnr) VALUES (?, ?)");
        for (int i = 0; i < n; i += 2) {
            const QString nr = QString("VD-%1").arg(100000 + i);
            art.addBindValue(nr);
            art.exec();
            const QVariant intern = art.lastInsertId();
            ink.addBindValue(intern);
            ink.addBindValue(nr);
            ink.exec();
            for (int f : {1, 2, 3}) {
                vrd.addBindValue(f);
                vrd.addBindValue(intern);
                vrd.exec();
            }
        }
        db.commit();
        q.exec("PRAGMA journal_mode=WAL");
    }
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("bench");
}

QByteArray prijslijst(int n) {
    QByteArray b;
    b.reserve(n * 120);
    for (int i = 0; i < n; ++i) {
        const double inkoop = 2 + (i * 37 % 1800) / 10.0;
        b += QString("VD-%1;Remblokset voor Citro\u00EBn %2;87%3;%4;%5;1;st;12;%6;1;6;161;B;1;VD-%1\r\n")
                 .arg(100000 + i)
                 .arg(i)
                 .arg(1000000000LL + i)
                 .arg(QString::number(inkoop * 1.6, 'f', 2).replace('.', ','))
                 .arg(QString::number(inkoop, 'f', 2).replace('.', ','))
                 .arg(i % 7 == 0 ? "7,50" : "0")
                 .toLatin1();
    }
    return b;
}

// The process's own high-water mark. getrusage's figure would do, but Linux carries it
// over from the parent at exec, and the parent holds the generated list.
long piekgeheugenKiB() {
    QFile status("/proc/self/status");
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& regel : status.readAll().split('\n'))
            if (regel.startsWith("VmHWM:")) return regel.mid(6).trimmed().split(' ').value(0).toLong();
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_maxrss;
}

// One measurement, printed as "naam=waarde" pairs on one line for the parent to read.
struct Meting {
    double seconden = 0;
    int64_t regels = 0, opdrachten = -1, commits = -1;
    QString tellers;
    double processortijd = -1; // this process's own CPU seconds for the run: others' load moves it less
};

double processorseconden() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

void meld(const Meting& m, long geheugen = piekgeheugenKiB()) {
    QTextStream(stdout) << "seconden=" << m.seconden << " regels=" << m.regels << " opdrachten=" << m.opdrachten
                        << " commits=" << m.commits << " geheugen=" << geheugen << " tellers=" << QString(m.tellers).replace(' ', '_')
                        << " cpu=" << m.processortijd << "\n";
}

// The largest child's high-water mark (a peer's process).
long piekgeheugenKinderenKiB() {
    rusage ru{};
    getrusage(RUSAGE_CHILDREN, &ru);
    return ru.ru_maxrss;
}

// The three tables but the moments of writing, which differ from run to run: what every
// peer must leave as the tool does.
QByteArray tabelafdruk(const QString& bestand) {
    QByteArray uit;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "afdruk");
        db.setDatabaseName(bestand);
        db.open();
        QSqlQuery q(db);
        for (const char* t : {"artikelstam", "artikelvrrdgeg", "artikelinkoop"}) {
            QStringList kolommen;
            q.exec(QString("SELECT name FROM pragma_table_info('%1')").arg(t));
            while (q.next())
                if (!q.value(0).toString().startsWith("Tms") && q.value(0).toString() != "art_RaiUpdateDatum")
                    kolommen << q.value(0).toString();
            q.exec(QString("SELECT %1 FROM %2 ORDER BY 1").arg(kolommen.join(", "), t));
            const int n = int(kolommen.size());
            while (q.next()) {
                for (int k = 0; k < n; ++k) {
                    const QVariant w = q.value(k);
                    uit += w.isNull() ? QByteArray("\\N") : w.toString().toUtf8();
                    uit += '\t';
                }
                uit += '\n';
            }
        }
    }
    QSqlDatabase::removeDatabase("afdruk");
    return uit;
}

// How the engine runs: as the batch mode drives it (its report in memory), the same run
// without a report, or with the whole report streamed to a CSV file.
enum class Verslagwijze { Geheugen, Geen, Csv, ZonderJournaal };

// The engine through frmMain as the batch mode drives it.
Meting meetMotor(const QString& map, bool odbc, Verslagwijze verslag = Verslagwijze::Geheugen,
                 const QString& opnamebestand = {}) {
    schrijfBestand(map + "/artikelimport.ini", odbc ? "Databasestuurprogramma=odbc\nOdbcStuurprogramma=SQLite3\n"
                                                    : "Databasestuurprogramma=sqlite\n");
    tk::HeadlessOmgeving omgeving;
    frmMain form(Installatie::lees(map), omgeving);
    form.Load();
    omgeving.dialoogantwoorden.push_back({tk::Dialooguitkomst::Gekozen, map + "/lijst.txt", {}});
    form.cmdZoekBestand.klik();
    const char* velden[] = {"Artikelnummer", "Omschrijving", "EANnummer", "Verkoopprijs", "Inkoopprijs",
                            "Prijseenheid", "Verpakkingseenheid", "Artikelgroep", "Statiegeld", "Min", "Max",
                            "TecdocMerkcode", "Popcode", "Besteleenheid", "ArtikelnrLev"};
    for (int i = 0; i < 15; ++i) {
        Veld v;
        zoekVeld(velden[i], v);
        form.vak(v).setText(QString::number(i + 1));
    }
    form.txtVervangendeLeverancier.setText("17");
    form.txtVervangendeArtikelgroep.setText("10");
    form.optie(Optie::OmschrijvingOverschrijven).setValue(1);
    form.optie(Optie::AltijdGIPOvernemen).setValue(1);
    form.houdJournaalBij = verslag != Verslagwijze::ZonderJournaal;

    Meting m;
    // What the record sets sent on the engine's connection.
    const auto verbinding = form.pool().verbinding(form.verbindingsinstellingen().Connectionstring);
    if (verslag == Verslagwijze::Csv) form.verslagbestand = map + "/verslag.csv";
    std::unique_ptr<Opname> opname;
    if (!opnamebestand.isEmpty())
        opname = std::make_unique<Opname>(*static_cast<sqlite3* const*>(verbinding->db().driver()->handle().constData()),
                                          opnamebestand);
    QElapsedTimer t;
    const double cpu = processorseconden();
    t.start();
    if (verslag == Verslagwijze::Geen) {
        // Start's own part (two lookups, the message) is left out: the run alone, no report.
        Importbedieningen b = form.importbedieningen();
        bool stop = false;
        const QString scheidingsteken = form.scheidingsteken();
        ImporteerBestand(b, Runstaat{form.tellers(), stop, scheidingsteken, 100, nullptr}, form.pool(),
                         form.verbindingsinstellingen().Connectionstring, Codetabel(), omgeving);
        omgeving.berichten.push_back({"Gereed!", tk::Icoon::Informatie});
    } else {
        form.cmd.klik();
    }
    m.seconden = t.nsecsElapsed() / 1e9;
    m.processortijd = processorseconden() - cpu;
    m.regels = form.tellers().voortgang;
    m.opdrachten = verbinding->telling().opdrachten;
    m.commits = verbinding->telling().commits;
    m.tellers = QString("%1/%2/%3").arg(form.lblAfgekeurd.caption(), form.lblAangemaakt.caption(),
                                        form.lblGeupdate.caption());
    if (opname) m.tellers += QString("_opgenomen=%1").arg(opname->opdrachten());
    if (omgeving.berichten.isEmpty() || omgeving.berichten.last().tekst != "Gereed!")
        m.tellers += " (" + (omgeving.berichten.isEmpty() ? QString("geen bericht") : omgeving.berichten.last().tekst) + ")";
    return m;
}

// The tool's statements of a recorded run (the recording's folder, its run 1 or 2) again.
Meting meetVloer(const QString& map, const QString& opnamemap, int run, int64_t regels) {
    QDir().mkpath(map + "/journaal");
    const Vloeruitkomst v = speelAf(map + "/HOST.sqlite", opnamemap + QString("/opname-%1.bin").arg(run), opnamemap, map);
    return {v.seconden, regels, v.opdrachten - v.transacties, v.commits, QString("fouten=%1").arg(v.fouten)};
}

// A peer script in a process of its own: its time and its peak memory.
Meting meetPeer(const QString& map, const QString& soort, int64_t regels) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setWorkingDirectory(map);
    QElapsedTimer t;
    t.start();
    if (soort == "python") {
        p.start("/usr/bin/python3", {BENCH_BRONMAP "/bench/python-regel-voor-regel.py", "HOST.sqlite", "lijst.txt"});
    } else {
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start("/bin/bash", {BENCH_BRONMAP "/bench/sqlite3-shell-samenvoegen.sh", "HOST.sqlite", "lijst.txt"});
    }
    p.waitForFinished(-1);
    Meting m;
    m.seconden = t.nsecsElapsed() / 1e9;
    m.regels = p.exitCode() == 0 && p.exitStatus() == QProcess::NormalExit ? regels : 0;
    m.tellers = QString("exit=%1").arg(p.exitCode());
    return m;
}

struct Resultaat {
    double regelsPerSeconde = 0, opdrachtenPerRegel = -1, commitsPerRegel = -1;
    double processorPerRegel = -1; // µs
    long geheugenKiB = 0;
    QString tellers;
};

Resultaat meetInKind(const QString& soort, const QString& map) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {"--meet", soort, map});
    p.waitForFinished(-1);
    const QString uit = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    QHash<QString, QString> w;
    for (const QString& paar : uit.split(' ')) w.insert(paar.section('=', 0, 0), paar.section('=', 1));
    Resultaat r;
    const double sec = w.value("seconden").toDouble(), regels = w.value("regels").toDouble();
    if (sec > 0) r.regelsPerSeconde = regels / sec;
    if (regels > 0 && w.value("opdrachten").toLongLong() >= 0) {
        r.opdrachtenPerRegel = w.value("opdrachten").toDouble() / regels;
        r.commitsPerRegel = w.value("commits").toDouble() / regels;
    }
    r.geheugenKiB = w.value("geheugen").toLong();
    if (regels > 0 && w.value("cpu").toDouble() >= 0) r.processorPerRegel = w.value("cpu").toDouble() / regels * 1e6;
    r.tellers = w.value("tellers");
    return r;
}

QString maakMap(const QString& basis, const QString& naam, int n) {
    const QString map = basis + "/" + naam;
    QDir().mkpath(map);
    schrijfBestand(map + "/iodb.sys", "(local)\r\nHOST\r\n\r\n\r\n\r\n");
    maakHostDatabase(map, "HOST");
    vulCatalogus(map + "/HOST.sqlite", n);
    schrijfBestand(map + "/lijst.txt", prijslijst(n));
    return map;
}

QString getal(double d, int decimalen) { return d < 0 ? QString("-") : QString::number(d, 'f', decimalen); }

} // namespace

int main(int argc, char** argv) {
    vastTijdzone(); // as the program does
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale("nl_NL"));
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 3 && args[0] == "--meet") {
        const QString& soort = args[1];
        const Verslagwijze wijze = soort == "kaal"              ? Verslagwijze::Geen
                                   : soort == "csv"             ? Verslagwijze::Csv
                                   : soort == "zonder-journaal" ? Verslagwijze::ZonderJournaal
                                                                : Verslagwijze::Geheugen;
        if (soort == "grootte") {
            // The same list twice: the second run updates every line; its journal's size.
            meetMotor(args[2], false);
            QThread::sleep(1); // a journal of its own moment
            Meting m = meetMotor(args[2], false);
            QFileInfoList j = QDir(args[2] + "/journaal").entryInfoList({"*.sqlite"}, QDir::Files, QDir::Name);
            m.tellers += QString(" bytes=%1").arg(j.isEmpty() ? -1 : j.last().size());
            meld(m);
            return 0;
        }
        if (soort == "opname") {
            // Two runs of the list, each recorded for the floor (opname-1.bin, opname-2.bin).
            for (int run : {1, 2}) {
                if (run == 2) QThread::sleep(1); // a journal of its own moment
                meld(meetMotor(args[2], false, Verslagwijze::Geheugen, args[2] + QString("/opname-%1.bin").arg(run)));
                schrijfBestand(args[2] + QString("/tabellen-%1.txt").arg(run), tabelafdruk(args[2] + "/HOST.sqlite"));
            }
            return 0;
        }
        if (soort == "odbc-tweemaal") {
            // A list of new articles, then the same list again: every line an update.
            for (int run : {1, 2}) {
                if (run == 2) QThread::sleep(1);
                meld(meetMotor(args[2], true));
            }
            return 0;
        }
        if (soort == "python" || soort == "shell") {
            QFile lijst(args[2] + "/lijst.txt");
            lijst.open(QIODevice::ReadOnly);
            const int64_t n = lijst.readAll().count('\n');
            meld(meetPeer(args[2], soort, n), piekgeheugenKinderenKiB());
            return 0;
        }
        if (soort.startsWith("vloer:")) {
            // vloer:RUN:OPNAMEMAP:REGELS
            const QStringList d = soort.split(':');
            meld(meetVloer(args[2], d.value(2), d.value(1).toInt(), d.value(3).toLongLong()));
            return 0;
        }
        meld(meetMotor(args[2], soort == "odbc", wijze));
        return 0;
    }
#ifdef BENCH_ODBCSYSINI
    if (qEnvironmentVariableIsEmpty("ODBCSYSINI")) {
        qputenv("ODBCSYSINI", BENCH_ODBCSYSINI);
        qputenv("ODBCINI", BENCH_ODBCSYSINI "/odbc.ini");
    }
#endif
    if (args.size() == 3 && args[0] == "--maak") {
        // A folder to measure by hand: bench_import --maak N MAP, then --meet SOORT MAP.
        const QFileInfo map(args[2]);
        maakMap(map.absolutePath(), map.fileName(), std::max(1, args[1].toInt()));
        return 0;
    }
    QTemporaryDir basis;
    if ((args.size() == 2 || args.size() == 3) && args[0] == "--motor") {
        const int n = std::max(1, args[1].toInt());
        const QString wijze = args.size() == 3 ? args[2] : QString();
        meld(meetMotor(maakMap(basis.path(), "motor", n), false,
                       wijze == "kaal" ? Verslagwijze::Geen : wijze == "csv" ? Verslagwijze::Csv : Verslagwijze::Geheugen));
        return 0;
    }
    QList<int> maten;
    int rondes = 3;
    for (const QString& a : args)
        if (a.startsWith("--rondes=")) rondes = std::max(1, a.mid(9).toInt());
        else maten << std::max(1, a.toInt());
    if (maten.isEmpty()) maten = {20000, 100000};

    QTextStream uit(stdout);
    uit << "(motor en vloer elk drie keer om en om: medianen; t.o.v. vloer is de mediaan van de drie verhoudingen)\n";
    uit << "meting            regels   regels/s  t.o.v. vloer  opdr./regel  commits/regel  geheugen  tellers (overgeslagen/aangemaakt/geupdate)\n";
    for (int n : maten) {
        // Engine and floor in turn, three times, each on a fresh database: the medians and the
        // median of the pairs' ratios, so that a noisy machine says less.
        std::vector<Resultaat> motoren, vloeren;
        std::vector<double> verhoudingen;
        // The tool's statements, recorded once (untimed) for the floor to run again.
        const QString opnamemap = maakMap(basis.path(), QString("opname-%1").arg(n), n);
        meetInKind("opname", opnamemap);
        for (int keer = 0; keer < 3; ++keer) {
            motoren.push_back(meetInKind("motor", maakMap(basis.path(), QString("motor-%1-%2").arg(n).arg(keer), n)));
            vloeren.push_back(meetInKind(QString("vloer:1:%1:%2").arg(opnamemap).arg(n),
                                         maakMap(basis.path(), QString("vloer-%1-%2").arg(n).arg(keer), n)));
            if (vloeren.back().regelsPerSeconde > 0)
                verhoudingen.push_back(motoren.back().regelsPerSeconde / vloeren.back().regelsPerSeconde);
            QDir(basis.path() + QString("/motor-%1-%2").arg(n).arg(keer)).removeRecursively();
            QDir(basis.path() + QString("/vloer-%1-%2").arg(n).arg(keer)).removeRecursively();
        }
        auto mediaan = [](std::vector<Resultaat> r) {
            std::sort(r.begin(), r.end(), [](auto& a, auto& b) { return a.regelsPerSeconde < b.regelsPerSeconde; });
            return r[r.size() / 2];
        };
        std::sort(verhoudingen.begin(), verhoudingen.end());
        const double verhouding = verhoudingen.empty() ? -1 : verhoudingen[verhoudingen.size() / 2];
        // The report's cost: the same list into fresh copies of one database, without a
        // report, with it, and with it streamed to CSV, in turn over several rounds; the best
        // of each counts (noise only slows a run), by wall clock and by own CPU time.
        const QString sjabloon = maakMap(basis.path(), QString("sjabloon-%1").arg(n), n);
        Resultaat kaal, geheugen, csv, zonderJournaal;
        for (int ronde = 0; ronde < rondes; ++ronde)
            for (auto [soort, beste] : {std::pair{"kaal", &kaal}, {"motor", &geheugen}, {"csv", &csv},
                                        {"zonder-journaal", &zonderJournaal}}) {
                const QString map = basis.path() + QString("/%1-%2-%3").arg(soort).arg(n).arg(ronde);
                QDir().mkpath(map);
                for (const char* f : {"HOST.sqlite", "lijst.txt", "iodb.sys"}) QFile::copy(sjabloon + "/" + f, map + "/" + f);
                const Resultaat r = meetInKind(soort, map);
                if (r.regelsPerSeconde > beste->regelsPerSeconde) {
                    const double cpu = beste->processorPerRegel;
                    *beste = r;
                    beste->processorPerRegel = cpu;
                }
                if (beste->processorPerRegel < 0 || (r.processorPerRegel >= 0 && r.processorPerRegel < beste->processorPerRegel))
                    beste->processorPerRegel = r.processorPerRegel;
                QDir(map).removeRecursively();
            }
        QDir(sjabloon).removeRecursively();
        auto regel = [&](const char* naam, const Resultaat& r, int regels, double ten) {
            uit << QString("%1 %2 %3 %4 %5 %6 %7 MiB  %8\n")
                       .arg(naam, -14)
                       .arg(regels, 9)
                       .arg(getal(r.regelsPerSeconde, 0), 10)
                       .arg(getal(ten, 3), 13)
                       .arg(getal(r.opdrachtenPerRegel, 1), 12)
                       .arg(getal(r.commitsPerRegel, 3), 14)
                       .arg(r.geheugenKiB / 1024, 6)
                       .arg(r.tellers);
            uit.flush();
        };
        regel("motor sqlite", mediaan(motoren), n, verhouding);
        regel("vloer", mediaan(vloeren), n, 1);
        regel("  geen verslag", kaal, n, -1);
        regel("  verslag", geheugen, n, -1);
        regel("  verslag+csv", csv, n, -1);
        regel("  zonder journaal", zonderJournaal, n, -1);
        auto kosten = [&](const Resultaat& r) {
            return QString("%1 % van de regels/s, %2 % processortijd per regel")
                .arg(100 * (1 - r.regelsPerSeconde / kaal.regelsPerSeconde), 0, 'f', 1)
                .arg(100 * (r.processorPerRegel / kaal.processorPerRegel - 1), 0, 'f', 1);
        };
        if (kaal.regelsPerSeconde > 0 && kaal.processorPerRegel > 0)
            uit << QString("verslag en prijscontrole, beste van %1 rondes: %2 (processortijd zonder verslag %3 µs/regel); "
                           "met csv %4\n")
                       .arg(rondes)
                       .arg(kosten(geheugen))
                       .arg(kaal.processorPerRegel, 0, 'f', 1)
                       .arg(kosten(csv));
        if (zonderJournaal.regelsPerSeconde > 0 && zonderJournaal.processorPerRegel > 0)
            uit << QString("journaal, beste van %1 rondes: %2 % van de regels/s, %3 % processortijd per regel\n")
                       .arg(rondes)
                       .arg(100 * (1 - geheugen.regelsPerSeconde / zonderJournaal.regelsPerSeconde), 0, 'f', 1)
                       .arg(100 * (geheugen.processorPerRegel / zonderJournaal.processorPerRegel - 1), 0, 'f', 1);
        {
            // The journal of a run that updates every line of the list.
            QProcess p;
            p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p.start(QCoreApplication::applicationFilePath(),
                    {"--meet", "grootte", maakMap(basis.path(), QString("grootte-%1").arg(n), n)});
            p.waitForFinished(-1);
            const QString w = QString::fromUtf8(p.readAllStandardOutput());
            const qint64 bytes = w.section("bytes=", 1).section(' ', 0, 0).toLongLong();
            uit << QString("journaal van een run die %1 regels bijwerkt: %2 MiB, %3 MiB per 100 000 bijgewerkte regels\n")
                       .arg(n)
                       .arg(bytes / 1048576.0, 0, 'f', 1)
                       .arg(bytes / 1048576.0 * 100000 / n, 0, 'f', 1);
            QDir(basis.path() + QString("/grootte-%1").arg(n)).removeRecursively();
        }
        // ODBC costs round trips; a smaller list says enough.
        const int nOdbc = std::min(n, 5000);
        const Resultaat o = meetInKind("odbc", maakMap(basis.path(), QString("odbc-%1").arg(nOdbc), nOdbc));
        regel("motor odbc", o, nOdbc, -1);
    }
    return 0;
}
