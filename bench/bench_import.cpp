// Benchmark: a supplier file of N lines into a host database with three branches, the
// surcharge articles and one supplier; half the articles exist already. The engine runs it
// as the batch mode would, beside the floor (exactly the statements the tool ran, replayed
// on SQLite's C API, each text prepared once) and two peers an operator might write (a
// Python script row by row, a sqlite3 shell script set-based), each checked against the
// tool's tables; and once more over ODBC onto SQLite's ODBC driver as a stand-in for a
// network database. Each measurement runs in a process of its own, so its
// peak memory is its own. Prints figures; it is not a test.
//
//   bench_import [N ...] [--rondes=R]   sizes (default 20000 100000); rounds of the report's
//                                      comparison (default 3; 0: none, only the tool beside
//                                      its floor and peers)
// Beside the engine as the batch runs it (its report in memory), the same run without a
// report and with the report streamed to CSV: the report's cost is their difference.
//   bench_import --motor N [kaal|csv]   only the engine, in this process (for a profiler);
//                                       kaal: the run alone, without Start and the report;
//                                       csv: with the whole report streamed to a file
#include "Hulp.h"
#include "Vloer.h"
#include "app/Journaalmap.h"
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
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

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
// without a report, or with the whole report streamed to a CSV file; without the journal, or
// with SQLite's synchronous NORMAL instead of FULL (commits not waited for on the disk).
enum class Verslagwijze { Geheugen, Geen, Csv, ZonderJournaal, SynchroonNormaal };

// The engine through frmMain as the batch mode drives it.
Meting meetMotor(const QString& map, bool odbc, Verslagwijze verslag = Verslagwijze::Geheugen,
                 const QString& opnamebestand = {}) {
    schrijfBestand(map + "/artikelimport.ini", odbc ? "Databaseclient=odbc\nOdbcStuurprogramma=SQLite3\n"
                                                    : "Databaseclient=sqlite\n");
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
    form.duurzaam = verslag != Verslagwijze::SynchroonNormaal;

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
        Runstaat staat{form.tellers(), stop, scheidingsteken, 100, nullptr};
        // The journal as in every run that writes: only the report is left out, so that the
        // report's cost is its own.
        staat.journaalmap = journaalmap(Installatie::lees(map));
        ImporteerBestand(b, staat, form.pool(), form.verbindingsinstellingen().Connectionstring, Codetabel(), omgeving);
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

// A peer script in a process of its own: its time and its peak memory (the child's own
// high-water mark, from wait4).
Meting meetPeer(const QString& map, const QString& soort, int64_t regels, long& geheugenKiB) {
    const QByteArray script = soort == "python" ? BENCH_BRONMAP "/bench/python-regel-voor-regel.py"
                                                : BENCH_BRONMAP "/bench/sqlite3-shell-samenvoegen.sh";
    const QByteArray programma = soort == "python" ? "/usr/bin/python3" : "/bin/bash";
    const QByteArray host = (map + "/HOST.sqlite").toLocal8Bit(), lijst = (map + "/lijst.txt").toLocal8Bit();
    char* argv[] = {const_cast<char*>(programma.constData()), const_cast<char*>(script.constData()),
                    const_cast<char*>(host.constData()), const_cast<char*>(lijst.constData()), nullptr};
    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    posix_spawn_file_actions_addopen(&acties, 1, "/dev/null", O_WRONLY, 0); // the shell's "wal"
    QElapsedTimer t;
    t.start();
    pid_t pid = 0;
    int status = -1;
    rusage ru{};
    if (posix_spawn(&pid, programma.constData(), &acties, nullptr, argv, environ) == 0) wait4(pid, &status, 0, &ru);
    posix_spawn_file_actions_destroy(&acties);
    Meting m;
    m.seconden = t.nsecsElapsed() / 1e9;
    const bool goed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    m.regels = goed ? regels : 0;
    m.tellers = goed ? QString("-") : QString("mislukt_(%1)").arg(status);
    geheugenKiB = ru.ru_maxrss;
    return m;
}

struct Resultaat {
    double regelsPerSeconde = 0, opdrachtenPerRegel = -1, commitsPerRegel = -1;
    double processorPerRegel = -1; // µs
    long geheugenKiB = 0;
    QString tellers;
};

// One measurement in a process of its own; a child that measures more than one run gives
// one line each (`lijn`: which).
Resultaat meetInKind(const QString& soort, const QString& map, int lijn = -1) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {"--meet", soort, map});
    p.waitForFinished(-1);
    const QStringList lijnen = QString::fromUtf8(p.readAllStandardOutput()).trimmed().split('\n');
    const QString uit = lijn < 0 ? lijnen.last() : lijnen.value(lijn);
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

QString maakMap(const QString& basis, const QString& naam, int n, bool leeg = false) {
    const QString map = basis + "/" + naam;
    QDir().mkpath(map);
    schrijfBestand(map + "/iodb.sys", "(local)\r\nHOST\r\n\r\n\r\n\r\n");
    maakHostDatabase(map, "HOST");
    vulCatalogus(map + "/HOST.sqlite", leeg ? 0 : n);
    schrijfBestand(map + "/lijst.txt", prijslijst(n));
    return map;
}

QString getal(double d, int decimalen) { return d < 0 ? QString("-") : QString::number(d, 'f', decimalen); }

// What a peer (or the floor) leaves beside the tool's tables after the tool's first and its
// second run of the same list: "gelijk", or where the first difference is.
QString vergelijkMetMotor(const QString& map, const QString& opnamemap, int run) {
    QFile f(opnamemap + QString("/tabellen-%1.txt").arg(run));
    if (!f.open(QIODevice::ReadOnly)) return "geen tabellen van de tool";
    const QList<QByteArray> motor = f.readAll().split('\n'), ander = tabelafdruk(map + "/HOST.sqlite").split('\n');
    if (motor == ander) return "gelijk";
    qsizetype i = 0;
    while (i < motor.size() && i < ander.size() && motor[i] == ander[i]) ++i;
    return QString("VERSCHIL na run %1, rij %2 van %3/%4: tool \"%5\", hier \"%6\"")
        .arg(run)
        .arg(i + 1)
        .arg(motor.size())
        .arg(ander.size())
        .arg(QString::fromUtf8(motor.value(i).left(160)), QString::fromUtf8(ander.value(i).left(160)));
}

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
                                   : soort == "normaal"         ? Verslagwijze::SynchroonNormaal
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
            long geheugen = 0;
            const Meting m = meetPeer(args[2], soort, n, geheugen);
            meld(m, geheugen);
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
        if (a.startsWith("--rondes=")) rondes = std::max(0, a.mid(9).toInt()); // 0: only the tool beside the others
        else maten << std::max(1, a.toInt());
    if (maten.isEmpty()) maten = {20000, 100000};

    QTextStream uit(stdout);
    uit << "(de tool en elk van de anderen drie keer om en om: medianen; tool÷dit is de mediaan van de drie verhoudingen\n"
           " van de regels/s van de tool tegen die van deze regel: boven 1 is de tool sneller)\n";
    uit << "meting            regels   regels/s     tool÷dit  opdr./regel  commits/regel  geheugen  tellers (overgeslagen/aangemaakt/geupdate)\n";
    for (int n : maten) {
        // Engine and floor in turn, three times, each on a fresh database: the medians and the
        // median of the pairs' ratios, so that a noisy machine says less.
        // The tool's statements and tables after a first and a second run of the list,
        // recorded once (untimed): the floor runs the statements again, and the floor and
        // both peers must leave the same tables after each of their two runs.
        const QString opnamemap = maakMap(basis.path(), QString("opname-%1").arg(n), n);
        meetInKind("opname", opnamemap);
        const QString anderen[] = {"vloer", "python", "shell"};
        auto meting = [&](const QString& soort, int run) {
            return soort == "vloer" ? QString("vloer:%1:%2:%3").arg(run).arg(opnamemap).arg(n) : soort;
        };
        QHash<QString, QString> gelijk;
        for (const QString& soort : anderen) {
            const QString map = maakMap(basis.path(), "controle-" + soort, n);
            QString uitkomst;
            for (int run : {1, 2}) {
                meetInKind(meting(soort, run), map);
                uitkomst = vergelijkMetMotor(map, opnamemap, run);
                if (uitkomst != "gelijk") break;
            }
            gelijk.insert(soort, uitkomst == "gelijk" ? QString("tabellen na run 1 en 2 gelijk aan de tool") : uitkomst);
            QDir(map).removeRecursively();
        }
        // The tool and each of the others in turn, three times, each on a fresh database:
        // the medians and the median of each pair's ratio (tool ÷ other).
        std::vector<Resultaat> motoren;
        QHash<QString, std::vector<Resultaat>> uitslagen;
        QHash<QString, std::vector<double>> verhoudingen;
        for (int keer = 0; keer < 3; ++keer) {
            motoren.push_back(meetInKind("motor", maakMap(basis.path(), QString("motor-%1-%2").arg(n).arg(keer), n)));
            QDir(basis.path() + QString("/motor-%1-%2").arg(n).arg(keer)).removeRecursively();
            for (const QString& soort : anderen) {
                const QString map = maakMap(basis.path(), QString("%1-%2-%3").arg(soort).arg(n).arg(keer), n);
                Resultaat r = meetInKind(meting(soort, 1), map);
                // Each measured run's tables are checked too: a fast wrong peer says nothing.
                const QString v = vergelijkMetMotor(map, opnamemap, 1);
                if (v != "gelijk") gelijk[soort] = v;
                if (r.regelsPerSeconde > 0) verhoudingen[soort].push_back(motoren.back().regelsPerSeconde / r.regelsPerSeconde);
                uitslagen[soort].push_back(r);
                QDir(map).removeRecursively();
            }
        }
        QDir(opnamemap).removeRecursively();
        auto mediaan = [](std::vector<Resultaat> r) {
            std::sort(r.begin(), r.end(), [](auto& a, auto& b) { return a.regelsPerSeconde < b.regelsPerSeconde; });
            return r[r.size() / 2];
        };
        auto mediaanVerhouding = [&](const QString& soort) {
            std::vector<double> v = verhoudingen.value(soort);
            std::sort(v.begin(), v.end());
            return v.empty() ? -1.0 : v[v.size() / 2];
        };
        // The report's cost: the same list into fresh copies of one database, without a
        // report, with it, and with it streamed to CSV, in turn over several rounds; the best
        // of each counts (noise only slows a run), by wall clock and by own CPU time.
        const QString sjabloon = rondes > 0 ? maakMap(basis.path(), QString("sjabloon-%1").arg(n), n) : QString();
        Resultaat kaal, geheugen, csv, zonderJournaal, normaal;
        for (int ronde = 0; ronde < rondes; ++ronde)
            for (auto [soort, beste] : {std::pair{"kaal", &kaal}, {"motor", &geheugen}, {"csv", &csv},
                                        {"zonder-journaal", &zonderJournaal}, {"normaal", &normaal}}) {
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
        if (!sjabloon.isEmpty()) QDir(sjabloon).removeRecursively();
        auto regel = [&](const char* naam, const Resultaat& r, int regels, double ten) {
            uit << QString("%1 %2 %3 %4 %5 %6 %7 MiB  %8\n")
                       .arg(naam, -14)
                       .arg(regels, 9)
                       .arg(getal(r.regelsPerSeconde, 0), 10)
                       .arg(getal(ten, 3), 13)
                       .arg(getal(r.opdrachtenPerRegel, 3), 12)
                       .arg(getal(r.commitsPerRegel, 3), 14)
                       .arg(r.geheugenKiB / 1024, 6)
                       .arg(r.tellers);
            uit.flush();
        };
        regel("motor sqlite", mediaan(motoren), n, -1);
        for (const auto& [soort, naam] : {std::pair{"vloer", "vloer (C)"}, {"python", "python"}, {"shell", "sqlite3-shell"}}) {
            Resultaat r = mediaan(uitslagen.value(soort));
            r.tellers = gelijk.value(soort);
            regel(naam, r, n, mediaanVerhouding(soort));
        }
        if (rondes > 0) {
            regel("  geen verslag", kaal, n, -1);
            regel("  verslag", geheugen, n, -1);
            regel("  verslag+csv", csv, n, -1);
            regel("  zonder journaal", zonderJournaal, n, -1);
            regel("  sync. NORMAL", normaal, n, -1);
        }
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
        if (normaal.regelsPerSeconde > 0 && normaal.processorPerRegel > 0)
            uit << QString("duurzame blokken (synchronous FULL), beste van %1 rondes: %2 % van de regels/s, %3 % processortijd "
                           "per regel\n")
                       .arg(rondes)
                       .arg(100 * (1 - geheugen.regelsPerSeconde / normaal.regelsPerSeconde), 0, 'f', 1)
                       .arg(100 * (geheugen.processorPerRegel / normaal.processorPerRegel - 1), 0, 'f', 1);
        if (rondes > 0) {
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
        // Statements a line for a list of new articles only, then for the same list again:
        // every line an update.
        const QString odbcmap = maakMap(basis.path(), QString("odbc-nieuw-%1").arg(nOdbc), nOdbc, true);
        regel("  odbc, nieuw", meetInKind("odbc-tweemaal", odbcmap, 0), nOdbc, -1);
        QDir(odbcmap).removeRecursively();
        const QString odbcmap2 = maakMap(basis.path(), QString("odbc-nieuw-%1").arg(nOdbc), nOdbc, true);
        regel("  odbc, bijwerken", meetInKind("odbc-tweemaal", odbcmap2, 1), nOdbc, -1);
        QDir(odbcmap2).removeRecursively();
    }
    return 0;
}
