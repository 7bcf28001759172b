// Benchmark: a supplier file of N lines (default 20000) into a host database with three
// branches, the surcharge articles and one supplier; half the articles exist already.
// Prints lines per second, the counters and the peak memory. Not a test.
#include "Hulp.h"
#include "ui/frmMain.h"
#include "toolkit/HeadlessOmgeving.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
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

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale("nl_NL"));
    const int n = argc > 1 ? std::max(1, atoi(argv[1])) : 20000;
    QTemporaryDir map;
    schrijfBestand(map.filePath("artikelimport.ini"), "Databasestuurprogramma=sqlite\n");
    schrijfBestand(map.filePath("iodb.sys"), "(local)\r\nHOST\r\n\r\n\r\n\r\n");
    maakHostDatabase(map.path(), "HOST");
    vulCatalogus(map.filePath("HOST.sqlite"), n);
    schrijfBestand(map.filePath("lijst.txt"), prijslijst(n));

    tk::HeadlessOmgeving omgeving;
    frmMain form(Installatie::lees(map.path()), omgeving);
    form.Load();
    omgeving.dialoogantwoorden.push_back({tk::Dialooguitkomst::Gekozen, map.filePath("lijst.txt"), {}});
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

    QElapsedTimer t;
    t.start();
    form.cmd.klik();
    const double sec = t.nsecsElapsed() / 1e9;
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    QTextStream uit(stdout);
    uit << "regels:        " << n << "\n"
        << "tijd:          " << QString::number(sec, 'f', 2) << " s\n"
        << "regels/s:      " << QString::number(n / sec, 'f', 0) << "\n"
        << "Voortgang:     " << form.lblProgress.caption() << "\n"
        << "Overgeslagen:  " << form.lblAfgekeurd.caption() << "\n"
        << "Aangemaakt:    " << form.lblAangemaakt.caption() << "\n"
        << "Geupdate:      " << form.lblGeupdate.caption() << "\n"
        << "piekgeheugen:  " << ru.ru_maxrss / 1024 << " MiB\n"
        << "bericht:       " << (omgeving.berichten.isEmpty() ? "" : omgeving.berichten.last().tekst) << "\n";
    return 0;
}
