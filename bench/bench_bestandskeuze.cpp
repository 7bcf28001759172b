// Benchmark of the file choice: the time of choosing a large file (delimiter, preview and
// line count) against `wc -l` on the same file, and the peak memory of the choice.
// Every measurement runs in a process of its own, which reports its own peak memory.
// Not a test.
//
//   bench_bestandskeuze [MAP] [RUNS]   makes the files in MAP once (default
//                                      /tmp/bench-bestandskeuze) and prints the figures
//   bench_bestandskeuze --kies PAD     one file choice; prints seconds, lines, peak KiB
#include "ui/frmMain.h"
#include "toolkit/HeadlessOmgeving.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

// A price list of about `bytes` bytes with the given line end (";" makes it one endless line).
void maakBestand(const QString& pad, qint64 bytes, const char* regeleinde) {
    if (QFileInfo(pad).size() >= bytes) return;
    QFile f(pad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write %s", qPrintable(pad));
    QByteArray blok;
    qint64 geschreven = 0;
    for (int i = 0; geschreven < bytes; ++i) {
        blok += QByteArray("VD-") + QByteArray::number(100000 + i) + ";Remblokset voor Citro\xEBn " +
                QByteArray::number(i % 977) + ";87" + QByteArray::number(1000000000LL + i * 7919LL) + ";" +
                QByteArray::number(10 + i % 400) + ",95;" + QByteArray::number(5 + i % 300) + ",10;1;st;12;0,00" +
                regeleinde;
        if (blok.size() > (1 << 20)) {
            f.write(blok);
            geschreven += blok.size();
            blok.clear();
        }
    }
    f.write(blok);
}

struct Meting {
    double seconden = 0;
    QByteArray uitvoer;
};

// Runs a command and waits for it: its wall time and what it printed.
Meting draai(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int pijp[2];
    if (pipe(pijp) != 0) qFatal("pipe");
    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    posix_spawn_file_actions_adddup2(&acties, pijp[1], 1);
    posix_spawn_file_actions_addclose(&acties, pijp[0]);
    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &acties, nullptr, argv.data(), environ) != 0) qFatal("cannot start %s", argv[0]);
    close(pijp[1]);
    Meting m;
    char buf[4096];
    for (ssize_t n; (n = read(pijp[0], buf, sizeof buf)) > 0;) m.uitvoer.append(buf, n);
    close(pijp[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    m.seconden = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    posix_spawn_file_actions_destroy(&acties);
    return m;
}

double mediaan(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

int kies(const QString& pad) {
    QTemporaryDir map;
    QFile(map.filePath("artikelimport.ini")).open(QIODevice::WriteOnly);
    tk::HeadlessOmgeving omgeving;
    frmMain form(Installatie::lees(map.path()), omgeving);
    form.Load();
    QElapsedTimer klok;
    klok.start();
    omgeving.dialoogantwoorden.push_back({tk::Dialooguitkomst::Gekozen, pad, {}});
    form.cmdZoekBestand.klik();
    const double s = klok.nsecsElapsed() / 1e9;
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    std::printf("%.4f %d %ld %lld\n", s, form.tellers().aantalRegels, r.ru_maxrss,
                static_cast<long long>(form.ListView1.kolomkoppen().size()));
    return form.lblBestand.caption().isEmpty() ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == "--kies") return kies(args[2]);

    const QString map = args.size() > 1 ? args[1] : QStringLiteral("/tmp/bench-bestandskeuze");
    const int runs = args.size() > 2 ? args[2].toInt() : 5;
    QDir().mkpath(map);
    const QString crlf = QDir(map).filePath("crlf-1gb.txt");
    const QString lf = QDir(map).filePath("lf-198mb.txt");
    const QString eenRegel = QDir(map).filePath("een-regel-198mb.txt");
    maakBestand(crlf, 1000LL * 1000 * 1000, "\r\n");
    maakBestand(lf, 198LL * 1000 * 1000, "\n");
    maakBestand(eenRegel, 198LL * 1000 * 1000, ";");

    const std::string zelf = QCoreApplication::applicationFilePath().toStdString();
    QTextStream uit(stdout);
    for (const QString& pad : {crlf, lf, eenRegel}) {
        const std::string p = pad.toStdString();
        draai({"wc", "-l", p});                     // warm the page cache
        draai({zelf, "--kies", p});
        // The ratio is taken on the choice's own time (printed by the child), so that the
        // start of a Qt process does not count; the whole process is shown beside it.
        std::vector<double> wc, keuze, proces, verhouding;
        long pie = 0;
        QList<QByteArray> delen;
        for (int i = 0; i < runs; ++i) {
            const Meting w = draai({"wc", "-l", p});
            const Meting k = draai({zelf, "--kies", p});
            delen = k.uitvoer.trimmed().split(' ');
            const double s = delen.value(0).toDouble();
            wc.push_back(w.seconden);
            keuze.push_back(s);
            proces.push_back(k.seconden);
            verhouding.push_back(s / w.seconden);
            // The child's own figure: what wait4 reports may carry the parent's over exec.
            pie = std::max(pie, delen.value(2).toLong());
        }
        uit << QFileInfo(pad).fileName() << " (" << QFileInfo(pad).size() / 1000000 << " MB)\n"
            << "  wc -l:            " << QString::number(mediaan(wc), 'f', 3) << " s (median of " << runs << ")\n"
            << "  file choice:      " << QString::number(mediaan(keuze), 'f', 3) << " s in the process ("
            << QString::number(mediaan(proces), 'f', 3) << " s the whole process), ratio to wc -l "
            << QString::number(mediaan(verhouding), 'f', 2) << "x (median of pairs)\n"
            << "  lines counted:    " << delen.value(1) << ", preview columns " << delen.value(3) << "\n"
            << "  peak memory:      " << pie / 1024 << " MiB\n";
        uit.flush();
    }
    return 0;
}
