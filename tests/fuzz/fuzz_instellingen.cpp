// The settings readers over files the fuzzer writes: artikelimport.ini, iodb.sys and the
// host's settings file. No crash and no exception; iodb.sys gives its line count and lines
// 1, 2 and 5 trimmed of blanks; every value read is trimmed of blanks; the installation's
// derived settings stay well formed.
#include "Fuzzhulp.h"
#include "app/Installatie.h"
#include "app/Opstart.h"
#include "common/Tekst.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

void schrijf(const QString& pad, const QByteArray& inhoud) {
    QFile f(pad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(inhoud) != inhoud.size()) std::abort();
}

// Settings files end a line at CR LF, LF or CR.
QList<QByteArray> regels(const QByteArray& b) {
    QList<QByteArray> uit;
    qsizetype begin = 0;
    for (qsizetype i = 0; i < b.size(); ++i) {
        if (b[i] != '\r' && b[i] != '\n') continue;
        uit << b.mid(begin, i - begin);
        if (b[i] == '\r' && i + 1 < b.size() && b[i + 1] == '\n') ++i;
        begin = i + 1;
    }
    if (begin < b.size()) uit << b.mid(begin);
    return uit;
}

bool blankVrij(const QString& t) { return !t.startsWith(u' ') && !t.endsWith(u' '); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir map;
    // artikelimport.ini, iodb.sys and the host's settings file, separated by NUL.
    const QList<QByteArray> d = delen(data, size, 3);
    schrijf(map.filePath(QStringLiteral("artikelimport.ini")), d[0]);
    schrijf(map.filePath(QStringLiteral("iodb.sys")), d[1]);
    const QString pakket = map.filePath(QStringLiteral("MqSettings.xml"));
    schrijf(pakket, d[2]);

    Installatie inst = Installatie::lees(map.path());
    CONTROLEER(inst.programmamap == QDir::cleanPath(map.path()), inst.programmamap);
    CONTROLEER(inst.databaseclient == inst.databaseclient.trimmed().toLower(),
               zichtbaar(inst.databaseclient));
    // Whatever the file says, every setting stays within what its key allows: a value outside
    // it is a message, never taken.
    CONTROLEER(inst.aanmeldTimeout > 0, QString::number(inst.aanmeldTimeout));
    CONTROLEER(inst.poort >= 1 && inst.poort <= 65535, QString::number(inst.poort));
    CONTROLEER(inst.wachttijd >= 1, QString::number(inst.wachttijd));
    CONTROLEER(inst.regelsPerTransactie >= 0, QString::number(inst.regelsPerTransactie));
    CONTROLEER(inst.prijsdrempel >= 0 && inst.prijsdrempel <= 1000, QString::number(inst.prijsdrempel));
    CONTROLEER(inst.prijsmaximum > 0 && inst.prijsmaximum <= 1e9, QString::number(inst.prijsmaximum));
    CONTROLEER(inst.foutgrens >= 0 && inst.foutgrens <= 100, QString::number(inst.foutgrens));
    CONTROLEER(inst.databaseclient == "sqlite" || inst.databaseclient == "odbc", zichtbaar(inst.databaseclient));
    CONTROLEER(Codetabel(inst.codetabel).geldig(), zichtbaar(inst.codetabel));
    for (const QString* naam : {&inst.standaardServernaam, &inst.standaardDatabasenaam, &inst.padPakketInstellingen,
                                &inst.padPakketConfig, &inst.sqliteMap})
        CONTROLEER(tekst::stuurteken(*naam).isEmpty(), zichtbaar(*naam));
    for (const QString& w : inst.waarschuwingen) CONTROLEER(w.startsWith("Let op: "), zichtbaar(w));
    CONTROLEER(QDir::isAbsolutePath(inst.sqliteMap) && inst.sqliteMap == QDir::cleanPath(inst.sqliteMap),
               zichtbaar(inst.sqliteMap));
    // The host files are this input's, wherever the fuzzed ini points.
    inst.padPakketInstellingen = pakket;
    inst.padPakketConfig = map.filePath(QStringLiteral("geen.config"));
    inst.codetabel = QStringLiteral("windows-1252");
    const Opstart opstart(inst);
    const Codetabel codetabel(inst.codetabel);

    Verbindingsinstellingen v;
    // A UTF-8 byte-order mark at the start is no text, and says the rest is UTF-8.
    const bool bom = d[1].startsWith("\xEF\xBB\xBF");
    const Codetabel utf8(QStringLiteral("UTF-8"));
    const QList<QByteArray> iodb = regels(bom ? d[1].mid(3) : d[1]);
    CONTROLEER(opstart.LeesIodbBestand(v) == iodb.size(), QStringLiteral("%1 regels").arg(iodb.size()));
    auto regel = [&](int nr) {
        return iodb.size() >= nr ? tekst::trimSpaties((bom ? utf8 : codetabel).decodeer(iodb[nr - 1])) : QString();
    };
    CONTROLEER(v.Servernaam == regel(1), zichtbaar(v.Servernaam));
    CONTROLEER(v.Databasenaam == regel(2), zichtbaar(v.Databasenaam));
    CONTROLEER(v.Wachtwoord == regel(5), zichtbaar(v.Wachtwoord));

    Verbindingsinstellingen p;
    opstart.LeesPakketInstellingen(p);
    for (const QString* w : {&p.Servernaam, &p.Databasenaam, &p.Wachtwoord}) CONTROLEER(blankVrij(*w), zichtbaar(*w));
    return 0;
}
