// The whole path of a line: a mapping, options, factors and a few lines taken from the
// input, run through the import (reading, identification, the three writers, blocks and
// report) onto a host database in memory. Nothing may crash or end the run as a fault of
// the database; every line either wrote its records (its article with a stock record in
// every branch and a purchase record) or has an entry in the report, and no record is left
// without its article.
//
// Input: the settings, the first 23 bytes, whatever they hold (a NUL among them is an
// unmapped field, not the end of a part); the rest cut at its first NUL (Fuzzhulp's delen):
// texts, lines.
//   settings: byte i (0..20) maps field i to column (byte % 7), 0 unmapped; byte 21 the
//             options (bit i for option i); byte 22 lines per block (byte % 4: 0 none, else
//             1, 2 or 100).
//   texts:    sales factor, purchase factor and brand code, "|" between them.
//   lines:    up to 8, LF between them. Each gets the article number "FZ<first byte % 4>"
//             before its fields as column 1, which the article number is mapped to: the
//             line's article is known, and FZ0 and FZ1 exist already (updates beside creates).
// The option to match via the supplier's article number is left off: it makes the article
// depend on other rows.
#include "Fuzzhulp.h"
#include "app/Installatie.h"
#include "common/Fout.h"
#include "import/ImporteerBestand.h"
#include "toolkit/HeadlessOmgeving.h"
#include "ui/frmMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSet>
#include <QTemporaryDir>
#include <memory>

namespace {

constexpr int maxRegels = 8;

struct Omgeving {
    std::unique_ptr<QTemporaryDir> map;
    tk::HeadlessOmgeving omgeving;
    std::unique_ptr<frmMain> form;
    QSqlDatabase beheer; // the harness's own connection: fills and checks the tables
    QString bron;

    void voer(const QString& sql) {
        QSqlQuery q(beheer);
        if (!q.exec(sql)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(q.lastError().text()));
            std::abort();
        }
    }
    int getal(const QString& sql) {
        QSqlQuery q(beheer);
        if (!q.exec(sql) || !q.next()) std::abort();
        return q.value(0).toInt();
    }

    Omgeving() {
        // In memory where the system has it: a run's commits cost no disk there.
        const QString basis = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/fuzz-importpad-XXXXXX")
                                                                         : QDir::tempPath() + QStringLiteral("/fuzz-importpad-XXXXXX");
        map = std::make_unique<QTemporaryDir>(basis);
        auto schrijf = [&](const QString& naam, const QByteArray& inhoud) {
            QFile f(map->filePath(naam));
            if (!f.open(QIODevice::WriteOnly) || f.write(inhoud) != inhoud.size()) std::abort();
        };
        schrijf(QStringLiteral("artikelimport.ini"), "Databaseclient=sqlite\nFoutgrens=0\n");
        schrijf(QStringLiteral("iodb.sys"), "(local)\r\nHOST\r\n\r\n\r\ngeheim\r\n");
        beheer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuzzbeheer"));
        beheer.setDatabaseName(map->filePath(QStringLiteral("HOST.sqlite")));
        if (!beheer.open()) std::abort();
        QFile schema(QStringLiteral(ARTIKELIMPORT_BRON "/db/schema/host-sqlite.sql"));
        if (!schema.open(QIODevice::ReadOnly)) std::abort();
        QStringList zonderCommentaar;
        for (const QString& r : QString::fromUtf8(schema.readAll()).split(u'\n'))
            if (!r.trimmed().startsWith(QLatin1String("--"))) zonderCommentaar << r;
        for (const QString& s : zonderCommentaar.join(u'\n').split(u';'))
            if (!s.trimmed().isEmpty()) voer(s);
        voer(QStringLiteral("INSERT INTO Relaties (rel_InternRelatienr, rel_Naam) VALUES (1001, 'Van Dijk Autoparts B.V.')"));
        voer(QStringLiteral("INSERT INTO RelLeveranciers (lev_Leveranciernr, lev_Relatienr) VALUES (17, 1001)"));
        voer(QStringLiteral("INSERT INTO Artikelgroepstam (artg_Artikelgroep, artg_Omschrijving) VALUES (10, 'Diversen')"));
        for (int f : {1, 2, 3}) voer(QStringLiteral("INSERT INTO Bdrnaam (bdr_Filiaalnr) VALUES (%1)").arg(f));
        form = std::make_unique<frmMain>(Installatie::lees(map->path()), omgeving);
        form->Load();
        form->txtVervangendeLeverancier.setText(QStringLiteral("17"));
        form->txtVervangendeArtikelgroep.setText(QStringLiteral("10"));
        bron = map->filePath(QStringLiteral("bron.txt"));
        form->lblBestand.setCaption(bron);
    }

    // The tables as every input finds them: the surcharge articles, FZ0 and FZ1 complete.
    void zetTerug() {
        for (const char* t : {"artikelvrrdgeg", "artikelinkoop", "artikelstam"})
            voer(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        for (const char* t : {"LOODTOESLAG", "VERWBIJDRAGE", "STATIEGELD"})
            voer(QStringLiteral("INSERT INTO artikelstam (art_artikelnr, art_artikelgroep) VALUES ('%1', 10)").arg(QLatin1String(t)));
        for (const char* nr : {"FZ0", "FZ1"}) {
            voer(QStringLiteral("INSERT INTO artikelstam (art_artikelnr, art_artikelgroep, art_Omschrijving) VALUES ('%1', 10, 'bestaand')")
                     .arg(QLatin1String(nr)));
            const int intern = getal(QStringLiteral("SELECT art_internartikelnr FROM artikelstam WHERE art_artikelnr = '%1'").arg(QLatin1String(nr)));
            voer(QStringLiteral("INSERT INTO artikelinkoop (arti_internartikelnr, arti_Levnr, arti_ArtikelnrLev) VALUES (%1, 17, '%2')")
                     .arg(intern)
                     .arg(QLatin1String(nr)));
            for (int f : {1, 2, 3})
                voer(QStringLiteral("INSERT INTO artikelvrrdgeg (avr_Filiaalnr, avr_InternArtikelnr) VALUES (%1, %2)").arg(f).arg(intern));
        }
    }

    // Whether the article numbered `nr` has its stock records and a purchase record.
    bool volledig(const QString& nr, QString& waarom) {
        QSqlQuery q(beheer);
        q.prepare(QStringLiteral("SELECT art_internartikelnr FROM artikelstam WHERE art_artikelnr = ?"));
        q.addBindValue(nr);
        if (!q.exec() || !q.next()) {
            waarom = QStringLiteral("geen artikel");
            return false;
        }
        const int intern = q.value(0).toInt();
        for (int f : {1, 2, 3}) {
            const int n = getal(QStringLiteral("SELECT COUNT(*) FROM artikelvrrdgeg WHERE avr_Filiaalnr = %1 AND avr_InternArtikelnr = %2")
                                    .arg(f)
                                    .arg(intern));
            if (n != 1) {
                waarom = QStringLiteral("%1 voorraadrecords in filiaal %2").arg(n).arg(f);
                return false;
            }
        }
        if (getal(QStringLiteral("SELECT COUNT(*) FROM artikelinkoop WHERE arti_internartikelnr = %1").arg(intern)) < 1) {
            waarom = QStringLiteral("geen inkooprecord");
            return false;
        }
        return true;
    }
};

Omgeving* omgeving = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QCoreApplication app(*argc, *argv);
    // A Dutch workstation (decimal comma), as the seeds are written, whatever the machine's
    // own regional settings.
    QLocale::setDefault(QLocale(QStringLiteral("nl_NL")));
    omgeving = new Omgeving;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t instellingsbytes = 23;
    if (size < instellingsbytes) return 0;
    const QByteArray instellingen(reinterpret_cast<const char*>(data), qsizetype(instellingsbytes));
    const QList<QByteArray> rest = delen(data + instellingsbytes, size - instellingsbytes, 2);
    Omgeving& o = *omgeving;
    frmMain& form = *o.form;

    const Veld artikelnummer = Veld::Artikelnummer;
    for (int i = 0; i < aantalVelden; ++i) {
        const int kolom = static_cast<Veld>(i) == artikelnummer ? 1 : uint8_t(instellingen[i]) % 7;
        form.vak(static_cast<Veld>(i)).setText(kolom ? QString::number(kolom) : QString());
    }
    for (int i = 0; i < aantalOpties; ++i) {
        const bool aan = (uint8_t(instellingen[21]) >> i & 1) && static_cast<Optie>(i) != Optie::ArtikelLeverancier;
        if (form.Check[i]->enabled()) form.Check[i]->setValue(aan ? 1 : 0);
    }
    static const int blokken[] = {0, 1, 2, 100};
    const int regelsPerTransactie = blokken[uint8_t(instellingen[22]) % 4];

    const QList<QByteArray> teksten = rest[0].split('|');
    auto tekst = [&](int i, const char* standaard) {
        return i < teksten.size() ? QString::fromLatin1(teksten[i]) : QString::fromLatin1(standaard);
    };
    form.txtFactorVerkoop.setText(tekst(0, "1"));
    form.txtFactorInkoop.setText(tekst(1, "1"));
    form.txtVervangendeMerkcode.setText(tekst(2, ""));
    form.txtVanafregel.setText(QStringLiteral("1"));

    QByteArray inhoud;
    QStringList nummers;
    for (QByteArray regel : rest[1].split('\n').mid(0, maxRegels)) {
        regel.replace('\r', ' ');
        const QString nr = QStringLiteral("FZ%1").arg(regel.isEmpty() ? 0 : uint8_t(regel[0]) % 4);
        nummers << nr;
        inhoud += nr.toLatin1() + ';' + regel.mid(1) + "\r\n";
    }
    {
        QFile f(o.bron);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(inhoud) != inhoud.size()) std::abort();
    }
    o.zetTerug();

    const QString scheidingsteken = QStringLiteral(";");
    const bool stop = false;
    Importtellers& tellers = form.tellers();
    tellers.nulVoorNieuweRun();
    Verslag verslag;
    Importbedieningen b = form.importbedieningen();
    Runstaat staat{tellers, stop, scheidingsteken, regelsPerTransactie, &verslag};
    Runuitkomst uit;
    try {
        uit = ImporteerBestand(b, staat, form.pool(), form.verbindingsinstellingen().Connectionstring, Codetabel(), o.omgeving);
    } catch (const Fout& f) {
        CONTROLEER(false, QStringLiteral("de run eindigde met een fout: %1").arg(f.beschrijving()));
    }
    // A NUL in the file's first block refuses the whole file: one entry, no line read.
    if (uit.einde == Runuitkomst::BestandNietGeopend) {
        CONTROLEER(inhoud.contains('\0') && verslag.aantalRegels() == 1 && tellers.voortgang == 0, uit.foutmelding);
        return 0;
    }
    CONTROLEER(uit.einde == Runuitkomst::Voltooid, QStringLiteral("einde %1: %2").arg(int(uit.einde)).arg(uit.foutmelding));

    // No record of the run belongs to no article (such as a purchase record for internal
    // number 0 after a price-only line over an unknown article).
    for (const char* t : {"artikelinkoop WHERE arti_internartikelnr", "artikelvrrdgeg WHERE avr_InternArtikelnr"}) {
        const int wees = o.getal(QStringLiteral("SELECT COUNT(*) FROM %1 NOT IN (SELECT art_internartikelnr FROM artikelstam)")
                                     .arg(QLatin1String(t)));
        CONTROLEER(wees == 0, QStringLiteral("%1 records zonder artikel in %2").arg(wees).arg(QString::fromLatin1(t).section(u' ', 0, 0)));
    }
    QSet<int64_t> gemeld;
    for (const Verslagregel& r : verslag.regels())
        if (!r.opmerking) gemeld.insert(r.regel);
    // "Alleen prijsupdate" creates nothing: a line of an article that did not exist writes
    // nothing and says nothing.
    const bool alleenPrijs = form.Check[static_cast<int>(Optie::AlleenPrijsupdate)]->value() == 1;
    for (int i = 0; i < nummers.size(); ++i) {
        if (gemeld.contains(i + 1)) continue;
        QString waarom;
        if (alleenPrijs && nummers[i] != QLatin1String("FZ0") && nummers[i] != QLatin1String("FZ1")) {
            CONTROLEER(!o.volledig(nummers[i], waarom) && waarom == QLatin1String("geen artikel"),
                       QStringLiteral("regel %1 (%2): alleen prijsupdate maakte een artikel").arg(i + 1).arg(nummers[i]));
            continue;
        }
        CONTROLEER(o.volledig(nummers[i], waarom),
                   QStringLiteral("regel %1 (%2) zonder melding, maar %3; regel: %4")
                       .arg(i + 1)
                       .arg(nummers[i], waarom, zichtbaar(QString::fromLatin1(inhoud.split('\n').value(i)))));
    }
    return 0;
}
