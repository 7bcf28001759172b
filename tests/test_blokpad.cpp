// A block written in a few statements per table ends exactly as when its lines are written
// one by one: the same rows in the three tables, the same counters, the same report, on
// both clients, with every option; and a block whose rows changed under it is written
// again line by line.
#include "Hulp.h"
#include "Importfixture.h"
#include "Systeem.h"
#include "db/Catalogus.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QSqlDriver>
#include <sqlite3.h>
#include <gtest/gtest.h>
#include <iostream>

namespace {

// Every column of the three tables but the moments of writing, which differ from line to line.
QList<QVariantList> tabellen(const QString& db) {
    QList<QVariantList> uit;
    for (const char* t : {"artikelstam", "artikelvrrdgeg", "artikelinkoop"}) {
        QStringList kolommen;
        for (const QVariantList& k : rijen(db, QString("PRAGMA table_info(%1)").arg(t))) {
            const QString naam = k[1].toString();
            if (!naam.startsWith("Tms") && naam != "art_RaiUpdateDatum") kolommen << naam;
        }
        uit += rijen(db, QString("SELECT %1 FROM %2 ORDER BY 1").arg(kolommen.join(", "), t));
    }
    return uit;
}

struct Uitkomst {
    QList<QVariantList> tabellen;
    Importtellers tellers;
    std::vector<Verslagregel> meldingen;
    std::vector<Verslag::Totaal> totalen;
    int64_t prijzen = 0;
    std::vector<Prijsregel> opvallend;
    int64_t opdrachten = 0;
};

// Article numbers that come back within a block with other values, articles that exist,
// one under another group, a line without an article number, one that is not a number.
QByteArray dubbelLijst() {
    QByteArray b;
    for (int i = 0; i < 150; ++i) {
        const int nr = i % 40; // each article three or four times, in the same block and the next
        b += QString("VD-%1;Omschrijving %2;87%3;%4;%5;%6;%7;%8;%9;%10;%11;%12;%13;%14\r\n")
                 .arg(10000 + nr * 7)
                 .arg(i)
                 .arg(1000000 + nr)
                 .arg(QString::number(10 + i * 0.37, 'f', 2).replace('.', ','))
                 .arg(QString::number(5 + i * 0.21, 'f', 2).replace('.', ','))
                 .arg(i % 11 == 0 ? "0" : "1")
                 .arg(i % 5 == 0 ? " " : "st")
                 .arg(i % 9 == 0 ? "12" : nr % 3 == 0 ? "14" : "16")
                 .arg(i % 4 == 0 ? "7,50" : "0")
                 .arg(i % 3)
                 .arg(i % 13 == 0 ? "x" : QString::number(i % 7 + 2))
                 .arg(i % 6 == 0 ? "0" : "161")
                 .arg(i % 2 ? "B" : "")
                 .arg(i % 8 == 0 ? "0,5" : "2")
                 .toLatin1();
        if (i == 70) b += ";zonder nummer;;;;;;;;;;;;\r\n";
    }
    return b;
}

struct Geval {
    const char* naam;
    QByteArray ini;
    bool demo; // the demo list; else the list with duplicates
    std::vector<Optie> opties;
};

// A window on the demo's catalogue, and the engine run as Start runs it.
struct Blokfixture : Venster {
    explicit Blokfixture(const QByteArray& ini) : Venster(ini) {}
    Verslag verslag;
    bool stop = false;
    int regelsPerTransactie = 100;
    QString journaalmap; // none: the run keeps no journal
    void map(Veld v, int kolom) { form->vak(v).setText(QString::number(kolom)); }
    Runuitkomst run() {
        Importbedieningen b = form->importbedieningen();
        Runstaat staat{form->tellers(), stop, form->scheidingsteken(), regelsPerTransactie, &verslag};
        staat.journaalmap = journaalmap;
        return ImporteerBestand(b, staat, form->pool(), form->verbindingsinstellingen().Connectionstring, Codetabel(), omgeving);
    }
};

// The demo's catalogue and dubbelLijst, with number, prices and the substitutes mapped.
void kiesDubbelLijst(Blokfixture& f) {
    voerScriptUit(f.db(), bronmap() + "/demo/catalogus.sql");
    f.kies(dubbelLijst(), "prijslijst.txt");
    f.map(Veld::Artikelnummer, 1);
    f.map(Veld::Verkoopprijs, 4);
    f.map(Veld::Inkoopprijs, 5);
    f.form->txtVervangendeLeverancier.setText("17");
    f.form->txtVervangendeArtikelgroep.setText("10");
}

Uitkomst importeer(const Geval& g, int regelsPerTransactie, const QStringList& opzet = {}) {
    Blokfixture f(g.ini);
    Landinstelling nl{"nl_NL"};
    voerScriptUit(f.db(), bronmap() + "/demo/catalogus.sql");
    for (const QString& sql : opzet) voerUit(f.db(), sql);
    QByteArray lijst;
    if (g.demo) {
        QFile bron(bronmap() + "/demo/prijslijst.txt");
        bron.open(QIODevice::ReadOnly);
        lijst = bron.readAll();
    } else {
        lijst = dubbelLijst();
    }
    f.kies(lijst, "prijslijst.txt");
    const std::pair<Veld, int> kolommen[] = {
        {Veld::Artikelnummer, 1}, {Veld::Omschrijving, 2}, {Veld::EANnummer, 3}, {Veld::Verkoopprijs, 4},
        {Veld::Inkoopprijs, 5}, {Veld::Prijseenheid, 6}, {Veld::Verpakkingseenheid, 7}, {Veld::Artikelgroep, 8},
        {Veld::Statiegeld, 9}, {Veld::Min, 10}, {Veld::Max, 11}, {Veld::TecdocMerkcode, 12}, {Veld::Popcode, 13},
        {Veld::Besteleenheid, 14}, {Veld::ArtikelnrLev, 1}};
    for (auto [veld, kolom] : kolommen) f.map(veld, kolom);
    f.form->txtVanafregel.setText(g.demo ? "2" : "1");
    f.form->txtVervangendeLeverancier.setText("17");
    f.form->txtVervangendeArtikelgroep.setText("10");
    for (int i = 0; i < aantalOpties; ++i) f.form->optie(Optie(i)).setValue(0);
    for (Optie o : g.opties) f.form->optie(o).setValue(1);
    f.regelsPerTransactie = regelsPerTransactie;
    const auto v = f.form->pool().verbinding(f.form->verbindingsinstellingen().Connectionstring);
    const int64_t voor = v->telling().opdrachten;
    // Twice: the second run finds every article of the first.
    for (int keer = 0; keer < 2; ++keer) EXPECT_EQ(f.run().einde, Runuitkomst::Voltooid);
    Uitkomst u;
    u.tabellen = tabellen(f.db());
    u.tellers = f.form->tellers();
    u.meldingen = f.verslag.regels();
    u.totalen = f.verslag.totalen();
    u.prijzen = f.verslag.prijstelling().gecontroleerd;
    u.opvallend = f.verslag.opvallendePrijzen();
    u.opdrachten = v->telling().opdrachten - voor;
    return u;
}

void vergelijk(const Uitkomst& blok, const Uitkomst& regel) {
    EXPECT_EQ(blok.tabellen, regel.tabellen);
    EXPECT_EQ(blok.tellers.voortgang, regel.tellers.voortgang);
    EXPECT_EQ(blok.tellers.overgeslagen, regel.tellers.overgeslagen);
    EXPECT_EQ(blok.tellers.aangemaakt, regel.tellers.aangemaakt);
    EXPECT_EQ(blok.tellers.geupdate, regel.tellers.geupdate);
    EXPECT_EQ(blok.meldingen, regel.meldingen);
    EXPECT_EQ(blok.totalen, regel.totalen);
    EXPECT_EQ(blok.prijzen, regel.prijzen);
    EXPECT_EQ(blok.opvallend, regel.opvallend);
}

const QByteArray sqlite = "Databaseclient=sqlite\n";
const QByteArray odbc = "Databaseclient=odbc\nOdbcStuurprogramma=SQLite3\n";

} // namespace

TEST(Blokpad, DezelfdeUitkomstAlsRegelVoorRegel) {
    std::vector<Geval> gevallen;
    for (const auto& [client, ini] : {std::pair{"sqlite", sqlite}, {"odbc", odbc}})
        for (bool demo : {true, false}) {
            if (ini == odbc && !odbcStandInBruikbaar()) {
                std::cout << "overgeslagen: " << odbcStandInOntbreekt << "\n";
                continue;
            }
            gevallen.push_back({client, ini, demo, {}});
            std::vector<Optie> alle;
            for (int i = 0; i < aantalOpties; ++i) {
                alle.push_back(Optie(i));
                // Each option on its own on the embedded client; all together on both.
                if (QByteArray(client) == "sqlite") gevallen.push_back({client, ini, demo, {Optie(i)}});
            }
            gevallen.push_back({client, ini, demo, alle});
        }
    for (const Geval& g : gevallen) {
        QString opties;
        for (Optie o : g.opties) opties += besturingsnaam(o) + ' ';
        SCOPED_TRACE(QString("%1, %2, opties: %3").arg(g.naam, g.demo ? "demo" : "dubbel", opties).toStdString());
        const Uitkomst blok = importeer(g, 100), regel = importeer(g, 1);
        vergelijk(blok, regel);
        ASSERT_FALSE(regel.tabellen.isEmpty());
        // Written as blocks indeed, except where the lookup through the supplier's number
        // reads what the block writes.
        const bool viaLeverancier = std::find(g.opties.begin(), g.opties.end(), Optie::ArtikelLeverancier) != g.opties.end();
        if (!viaLeverancier) EXPECT_LT(blok.opdrachten * 4, regel.opdrachten);
    }
}

TEST(Blokpad, EenRijDieOnderHetBlokVeranderdeGeeftDeUitkomstRegelVoorRegel) {
    // When the stock records of VD-10014 are written, someone else changes the purchase
    // record of VD-10021, which the block read before: its update touches no row, the block
    // goes back and is written line by line, which reads the changed row.
    const QStringList ander = {
        "CREATE TRIGGER ander AFTER INSERT ON artikelvrrdgeg WHEN NEW.avr_Filiaalnr = 2 AND "
        "(SELECT art_artikelnr FROM artikelstam WHERE art_internartikelnr = NEW.avr_InternArtikelnr) = 'VD-10028' "
        "BEGIN UPDATE artikelinkoop SET arti_Inkoopprijs = 999, arti_Inkoophandelskorting = 3 "
        "WHERE arti_ArtikelnrLev = 'VD-10035'; END"};
    for (const QByteArray& ini : {sqlite, odbc}) {
        SCOPED_TRACE(ini.toStdString());
        if (ini == odbc && !odbcStandInBruikbaar()) {
            std::cout << "overgeslagen: " << odbcStandInOntbreekt << "\n";
            continue;
        }
        const Geval g{"", ini, true, {Optie::AltijdGIPOvernemen}};
        const Uitkomst blok = importeer(g, 100, ander), regel = importeer(g, 1, ander);
        vergelijk(blok, regel);
    }
}

TEST(Blokpad, EenGeweigerdeBlokopdrachtSchrijftDeRunVerderRegelVoorRegel) {
    // A database that takes no statement of more than 60 parameters refuses the block's
    // statements, not the lines' own: the run goes on line by line, with one remark, and
    // ends as line by line.
    Landinstelling nl{"nl_NL"};
    QFile bron(bronmap() + "/demo/prijslijst.txt");
    bron.open(QIODevice::ReadOnly);
    const QByteArray lijst = bron.readAll();
    auto run = [&](int regelsPerTransactie, int maxParameters, Runuitkomst& u, Importtellers& t, int& letOp) {
        Blokfixture f(sqlite);
        voerScriptUit(f.db(), bronmap() + "/demo/catalogus.sql");
        f.kies(lijst, "prijslijst.txt");
        f.map(Veld::Artikelnummer, 1);
        f.map(Veld::Verkoopprijs, 4);
        f.form->txtVanafregel.setText("2");
        f.form->txtVervangendeLeverancier.setText("17");
        f.form->txtVervangendeArtikelgroep.setText("10");
        f.regelsPerTransactie = regelsPerTransactie;
        const auto v = f.form->pool().verbinding(f.form->verbindingsinstellingen().Connectionstring);
        sqlite3* handle = *static_cast<sqlite3* const*>(v->db().driver()->handle().constData());
        sqlite3_limit(handle, SQLITE_LIMIT_VARIABLE_NUMBER, maxParameters);
        u = f.run();
        t = f.form->tellers();
        letOp = 0;
        for (const Verslagregel& r : f.verslag.regels()) letOp += r.reden.startsWith("Let op: de database weigert");
        return tabellen(f.db());
    };
    Runuitkomst u, ur;
    Importtellers t, tr;
    int letOp = 0, letOpRegel = 0;
    const QList<QVariantList> blok = run(100, 60, u, t, letOp), regel = run(1, 60, ur, tr, letOpRegel);
    ASSERT_EQ(u.opmerkingen.size(), 1);
    EXPECT_TRUE(u.opmerkingen[0].startsWith("de database weigert het schrijven per blok (")) << u.opmerkingen[0].toStdString();
    EXPECT_EQ(letOp, 1);
    EXPECT_TRUE(ur.opmerkingen.isEmpty());
    EXPECT_EQ(blok, regel);
    EXPECT_EQ(t.aangemaakt, tr.aangemaakt);
    EXPECT_EQ(t.geupdate, tr.geupdate);
    EXPECT_EQ(t.overgeslagen, tr.overgeslagen);
}

TEST(Blokpad, DeRijenVanEenBlokDragenEenMoment) {
    // The rows a transaction block writes carry its one moment of writing: 151 lines in
    // blocks of 100, twice, give at most four moments over the three tables.
    for (const QByteArray& ini : {sqlite, odbc}) {
        if (ini == odbc && !odbcStandInBruikbaar()) {
            std::cout << "overgeslagen: " << odbcStandInOntbreekt << "\n";
            continue;
        }
        SCOPED_TRACE(ini.toStdString());
        Blokfixture f(ini);
        Landinstelling nl{"nl_NL"};
        kiesDubbelLijst(f);
        for (int keer = 0; keer < 2; ++keer) ASSERT_EQ(f.run().einde, Runuitkomst::Voltooid);
        const QString artikelen = "SELECT art_internartikelnr FROM artikelstam WHERE art_artikelnr LIKE 'VD-%'";
        const int momenten =
            waarde(f.db(), QString("SELECT COUNT(DISTINCT m) FROM (SELECT TmsUpdate AS m FROM artikelstam WHERE "
                                   "art_internartikelnr IN (%1) UNION ALL SELECT TmsUpdate FROM artikelvrrdgeg WHERE "
                                   "avr_InternArtikelnr IN (%1) UNION ALL SELECT TmsUpdate FROM artikelinkoop WHERE "
                                   "arti_internartikelnr IN (%1))")
                               .arg(artikelen))
                .toInt();
        EXPECT_GE(momenten, 1);
        EXPECT_LE(momenten, 4);
        EXPECT_EQ(waarde(f.db(), QString("SELECT COUNT(DISTINCT TmsCreate) FROM artikelstam WHERE art_internartikelnr IN (%1)")
                                     .arg(artikelen))
                      .toInt(),
                  2);
    }
}

TEST(Blokpad, NieuweRijenGevenHunSleutelBijHetToevoegen) {
    // A block's created rows hand their keys back with the insert itself (RETURNING): no
    // table is read again after its rows went in, also with the journal, which needs the
    // keys of every table.
    Blokfixture f(sqlite);
    Landinstelling nl{"nl_NL"};
    kiesDubbelLijst(f);
    QTemporaryDir journaal;
    f.journaalmap = journaal.path();
    const auto v = f.form->pool().verbinding(f.form->verbindingsinstellingen().Connectionstring);
    sqlite3* handle = *static_cast<sqlite3* const*>(v->db().driver()->handle().constData());
    QStringList opdrachten;
    sqlite3_trace_v2(
        handle, SQLITE_TRACE_STMT,
        [](unsigned, void* lijst, void*, void* tekst) {
            static_cast<QStringList*>(lijst)->append(QString::fromUtf8(static_cast<const char*>(tekst)));
            return 0;
        },
        &opdrachten);
    ASSERT_EQ(f.run().einde, Runuitkomst::Voltooid);
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);
    ASSERT_GT(f.form->tellers().aangemaakt, 0);
    const std::pair<const char*, const char*> tabellen[] = {
        {"artikelstam", "art_internartikelnr"}, {"artikelvrrdgeg", "avr_Id"}, {"artikelinkoop", "arti_Id"}};
    for (const auto& [tabel, sleutel] : tabellen) {
        SCOPED_TRACE(tabel);
        int toevoegingen = 0;
        for (qsizetype i = 0; i < opdrachten.size(); ++i) {
            if (!opdrachten[i].startsWith(QString("INSERT INTO %1 (").arg(tabel))) continue;
            ++toevoegingen;
            EXPECT_TRUE(opdrachten[i].contains(QString(" RETURNING %1, ").arg(sleutel))) << opdrachten[i].left(80).toStdString();
            if (i + 1 < opdrachten.size())
                EXPECT_FALSE(opdrachten[i + 1].startsWith(QString("SELECT * FROM %1 ").arg(tabel)))
                    << opdrachten[i + 1].left(120).toStdString();
        }
        EXPECT_GE(toevoegingen, 1) << "the new rows as a multi-row insert";
    }
}

// The run's record holds the SHA-256 of the whole file as it was, worked out beside the run:
// also when the run stops before its first line (the file larger than one read of the
// hash); none when the file is gone, and none, at once, for what is no file to read (a pipe
// would hold the hash for ever, a device never end).
TEST(Runjournaal, HoudtHetControlegetalVanHetHeleBestand) {
    enum Bron { Lijst, Weg, Pijp, Apparaat };
    struct {
        const char* naam;
        bool stop;
        Bron bron;
    } const gevallen[] = {{"gereed", false, Lijst}, {"gestopt", true, Lijst}, {"weg", false, Weg},
                          {"pijp", false, Pijp}, {"apparaat", false, Apparaat}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Blokfixture f(sqlite);
        Landinstelling nl{"nl_NL"};
        voerScriptUit(f.db(), bronmap() + "/demo/catalogus.sql");
        QByteArray lijst = dubbelLijst();
        if (g.stop)
            while (lijst.size() < 600 * 1024) lijst += dubbelLijst();
        const QString pad = f.kies(lijst, "prijslijst.txt");
        f.map(Veld::Artikelnummer, 1);
        f.map(Veld::Verkoopprijs, 4);
        f.form->txtVervangendeLeverancier.setText("17");
        f.form->txtVervangendeArtikelgroep.setText("10");
        // The file changed into something else between the choice and Start.
        if (g.bron == Weg) {
            ASSERT_TRUE(QFile::remove(pad));
        }
        if (g.bron == Pijp) f.form->lblBestand.setCaption(maakPijp(f.Venster::map.path()));
        if (g.bron == Apparaat) f.form->lblBestand.setCaption(eindeloosApparaat());
        f.stop = g.stop;
        QTemporaryDir journaal;
        f.journaalmap = journaal.path();
        const Runuitkomst u = f.run();
        EXPECT_EQ(u.einde, g.bron != Lijst ? Runuitkomst::BestandNietGeopend
                           : g.stop        ? Runuitkomst::Gestopt
                                           : Runuitkomst::Voltooid);
        const QStringList journalen = QDir(journaal.path()).entryList({"*.sqlite"}, QDir::Files);
        ASSERT_EQ(journalen.size(), 1);
        const QString j = QDir(journaal.path()).filePath(journalen[0]);
        EXPECT_EQ(waarde(j, "SELECT einde FROM run").toString(), g.bron != Lijst ? "fout" : g.stop ? "onderbroken" : "gereed");
        EXPECT_EQ(waarde(j, "SELECT controlegetal FROM run").toString(),
                  g.bron != Lijst ? QString()
                                  : QString::fromLatin1(QCryptographicHash::hash(lijst, QCryptographicHash::Sha256).toHex()));
    }
}
