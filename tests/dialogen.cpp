// Every window and dialog of the tool as an operator meets them on one screen, each saved as
// a picture of the whole screen (so a dialog that does not fit, or opens off it, shows). Not a
// test; scripts/dialogen-png.sh runs it under Xvfb at the screen size asked for.
//
//   dialogen DEMOMAP LEGEMAP UITMAP
//
// DEMOMAP is a demo folder (scripts/maak-demo.sh) the runs may write to; LEGEMAP an empty
// folder (a fresh installation). Exit 1 when a dialog did not come as expected.
#include "records/Velden.h"
#include "ui/frmMain.h"
#include "ui/qt/QtVenster.h"
#include "ui/qt/QtVertaling.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

namespace {

QDir uit;
bool gelukt = true;
int nummer = 0;

void bewaarScherm(const QString& naam) {
    QCoreApplication::processEvents();
    QScreen* s = QGuiApplication::primaryScreen();
    const QString pad = uit.absoluteFilePath(QStringLiteral("%1-%2.png").arg(++nummer, 2, 10, QLatin1Char('0')).arg(naam));
    if (!s->grabWindow(0).save(pad)) gelukt = false;
    QTextStream(stdout) << pad << "\n";
    // What the picture cannot show exactly: the window's frame on the screen and the scroll
    // bars of its controls.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* v = dynamic_cast<QtVenster*>(w);
        if (!v || !v->isVisible()) continue;
        const QRect r = v->frameGeometry();
        const QScrollArea* schuif = v->schuifvlak();
        QTextStream(stdout) << "  venster " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height()
                            << (s->geometry().contains(r) ? " op het scherm" : " BUITEN HET SCHERM")
                            << (v->isMaximized() ? ", gemaximaliseerd" : "") << "; zicht " << schuif->viewport()->width()
                            << "x" << schuif->viewport()->height() << " van " << schuif->widget()->width() << "x"
                            << schuif->widget()->height() << "; schuifbalken"
                            << (schuif->horizontalScrollBar()->isVisible() ? " horizontaal" : "")
                            << (schuif->verticalScrollBar()->isVisible() ? " verticaal" : "") << "\n";
    }
}

// What a modal dialog's title or text says, for the log.
QString beschrijf(QWidget* m) {
    if (auto* box = qobject_cast<QMessageBox*>(m)) return box->text().left(80).replace(u'\n', u' ');
    return m->windowTitle();
}

void drukEnter(QWidget* m) {
    QKeyEvent neer(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(m->focusWidget() ? m->focusWidget() : m, &neer);
}

// The dialogs expected next, in order: each is saved under its name, then answered.
struct Verwachting {
    QString naam;
    std::function<void(QWidget*)> antwoord;
};
std::deque<Verwachting> verwacht;

void verwacht_(const QString& naam, std::function<void(QWidget*)> antwoord) {
    verwacht.push_back({naam, std::move(antwoord)});
}

void bewaak() {
    auto* wachter = new QTimer(qApp);
    QObject::connect(wachter, &QTimer::timeout, [] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || m->property("gezien").toBool()) return;
        m->setProperty("gezien", true);
        // Painted and placed first.
        QTimer::singleShot(400, m, [m] {
            if (verwacht.empty()) {
                QTextStream(stderr) << "dialogen: onverwacht venster: \"" << beschrijf(m) << "\"\n";
                bewaarScherm(QStringLiteral("onverwacht"));
                gelukt = false;
                if (auto* d = qobject_cast<QDialog*>(m)) d->reject();
                return;
            }
            Verwachting v = verwacht.front();
            verwacht.pop_front();
            QTextStream(stdout) << v.naam << ": " << beschrijf(m) << "\n";
            bewaarScherm(v.naam);
            v.antwoord(m);
        });
    });
    wachter->start(50);
}

void schrijf(const QString& pad, const QByteArray& inhoud) {
    QFile f(pad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhoud) != inhoud.size()) gelukt = false;
}

const char* const demoVelden[] = {"Artikelnummer", "Omschrijving", "EANnummer",      "Verkoopprijs", "Inkoopprijs",
                                  "Prijseenheid",  "Verpakkingseenheid", "Artikelgroep", "Statiegeld",
                                  "Min",           "Max",          "TecdocMerkcode", "Popcode",      "Besteleenheid"};

void wijsDemoToe(frmMain& form) {
    for (int i = 0; i < 14; ++i) {
        Veld v;
        zoekVeld(QString::fromLatin1(demoVelden[i]), v);
        form.vak(v).setText(QString::number(i + 1));
    }
    form.txtVervangendeLeverancier.setText(QStringLiteral("17"));
    form.txtVervangendeArtikelgroep.setText(QStringLiteral("10"));
}

void kies(frmMain& form, QtOmgeving& omgeving, const QString& pad) {
    omgeving.dialoogAntwoord = [pad](const tk::Bestandsdialoog&) {
        return tk::Dialooguitkomst{tk::Dialooguitkomst::Gekozen, pad, {}};
    };
    form.cmdZoekBestand.klik();
    omgeving.dialoogAntwoord = nullptr;
}

void reject(QWidget* m) { qobject_cast<QDialog*>(m)->reject(); }

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    laadQtVertaling(app);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        QTextStream(stderr) << "gebruik: dialogen DEMOMAP LEGEMAP UITMAP\n";
        return 2;
    }
    const QDir demo(args[1]), leeg(args[2]);
    uit = QDir(args[3]);
    QtOmgeving omgeving;
    frmMain form(Installatie::lees(demo.absolutePath()), omgeving);
    form.Load();
    QtVenster venster(form, omgeving);
    venster.show();
    bewaak();
    QtOmgeving leegOmgeving;
    std::unique_ptr<frmMain> leegForm;
    std::unique_ptr<QtVenster> leegVenster;

    QTimer::singleShot(500, [&] {
        bewaarScherm(QStringLiteral("venster"));

        // The file dialog, cancelled: the tool says no file was chosen.
        verwacht_(QStringLiteral("bestand-kiezen"), reject);
        verwacht_(QStringLiteral("bericht-geen-bestand"), drukEnter);
        form.cmdZoekBestand.klik();
        kies(form, omgeving, demo.absoluteFilePath(QStringLiteral("prijslijst.txt")));
        wijsDemoToe(form);
        bewaarScherm(QStringLiteral("venster-met-lijst"));
        form.tabVoorbeeld.kies(1);
        bewaarScherm(QStringLiteral("venster-resultaat"));
        form.tabVoorbeeld.kies(0);
        // Maximised, as the operator would on a large screen: the preview takes the room.
        const bool wasGemaximaliseerd = venster.isMaximized();
        venster.showMaximized();
        QTest::qWait(500);
        bewaarScherm(QStringLiteral("venster-gemaximaliseerd"));
        if (!wasGemaximaliseerd) {
            venster.showNormal();
            QTest::qWait(500);
        }

        // A dry run from line 1: the header question, then the report with its two pages
        // and the CSV dialog of it.
        form.txtVanafregel.setText(QStringLiteral("1"));
        form.CheckProefimport.setValue(1);
        verwacht_(QStringLiteral("vraag-kopregel"), drukEnter);
        verwacht_(QStringLiteral("bericht-proef-gereed"), drukEnter);
        verwacht_(QStringLiteral("verslag"), [](QWidget* m) {
            auto* tabs = m->findChild<QTabWidget*>();
            tabs->setCurrentIndex(1);
            bewaarScherm(QStringLiteral("verslag-prijscontrole"));
            tabs->setCurrentIndex(0);
            verwacht_(QStringLiteral("verslag-csv-opslaan"), reject);
            QTimer::singleShot(0, m, [m] {
                m->findChild<QPushButton*>(QStringLiteral("cmdOpslaan"))->click();
                drukEnter(m);
            });
        });
        form.cmd.klik();

        // Profiles: the name, then the same name again, then removing it (both answered Nee).
        verwacht_(QStringLiteral("profielnaam"), [](QWidget* m) {
            auto* d = qobject_cast<QInputDialog*>(m);
            d->setTextValue(QStringLiteral("Van Dijk Autoparts"));
            d->accept();
        });
        form.cmdProfielOpslaan.klik();
        verwacht_(QStringLiteral("profielnaam-opnieuw"), [](QWidget* m) { qobject_cast<QInputDialog*>(m)->accept(); });
        verwacht_(QStringLiteral("vraag-overschrijven"), drukEnter);
        form.cmdProfielOpslaan.klik();
        verwacht_(QStringLiteral("vraag-verwijderen"), drukEnter);
        form.cmdProfielVerwijderen.klik();

        // Next month's list with a column inserted and a header renamed: the profile is
        // offered, its warnings asked about at Start.
        {
            QFile bron(demo.absoluteFilePath(QStringLiteral("prijslijst.txt")));
            bron.open(QIODevice::ReadOnly);
            QList<QByteArray> regels = bron.readAll().split('\n');
            for (int i = 0; i < regels.size(); ++i)
                if (regels[i].contains(';')) regels[i].replace(regels[i].indexOf(';'), 1, i == 0 ? ";Merk;" : ";Bosch;");
            regels[0].replace("Omschrijving", "Tekst");
            schrijf(demo.absoluteFilePath(QStringLiteral("prijslijst-februari.txt")), regels.join('\n'));
        }
        kies(form, omgeving, demo.absoluteFilePath(QStringLiteral("prijslijst-februari.txt")));
        bewaarScherm(QStringLiteral("venster-indeling"));
        verwacht_(QStringLiteral("vraag-toch-starten"), drukEnter);
        form.cmd.klik();
        // The profile goes (Ja), so that it does not hold the next lists to its layout.
        verwacht_(QStringLiteral("vraag-verwijderen-ja"),
                  [](QWidget* m) { qobject_cast<QMessageBox*>(m)->button(QMessageBox::Yes)->click(); });
        form.cmdProfielVerwijderen.klik();

        // Last month's mapping on a list whose prices are EANs: the mapping guard.
        {
            QByteArray lijst;
            for (int i = 1; i <= 120; ++i) lijst += "K" + QByteArray::number(i) + ";Artikel;8712345678901;12,50\r\n";
            schrijf(demo.absoluteFilePath(QStringLiteral("ean-als-prijs.txt")), lijst);
        }
        kies(form, omgeving, demo.absoluteFilePath(QStringLiteral("ean-als-prijs.txt")));
        for (int i = 0; i < aantalVelden; ++i) form.txtKolom[i]->setText(QString());
        form.vak(Veld::Artikelnummer).setText(QStringLiteral("1"));
        form.vak(Veld::Verkoopprijs).setText(QStringLiteral("3"));
        form.txtVanafregel.setText(QStringLiteral("1"));
        form.CheckProefimport.setValue(0);
        verwacht_(QStringLiteral("vraag-koppeling"), drukEnter);
        verwacht_(QStringLiteral("verslag-foutgrens"), reject);
        form.cmd.klik();

        // A long run that writes: closed once (Nee goes on), then stopped.
        {
            QByteArray lijst;
            for (int i = 1; i <= 3000; ++i)
                lijst += "VD-" + QByteArray::number(20000 + i) + ";Artikel " + QByteArray::number(i) +
                         (i % 40 ? ";;12,50\r\n" : "\r\n");
            schrijf(demo.absoluteFilePath(QStringLiteral("prijslijst-2025-01.txt")), lijst);
        }
        kies(form, omgeving, demo.absoluteFilePath(QStringLiteral("prijslijst-2025-01.txt")));
        for (int i = 0; i < aantalVelden; ++i) form.txtKolom[i]->setText(QString());
        form.vak(Veld::Artikelnummer).setText(QStringLiteral("1"));
        form.vak(Veld::Omschrijving).setText(QStringLiteral("2"));
        form.vak(Veld::Verkoopprijs).setText(QStringLiteral("4"));
        form.txtVanafregel.setText(QStringLiteral("1"));
        QTimer tijdensRun;
        bool gesloten = false;
        QObject::connect(&tijdensRun, &QTimer::timeout, [&] {
            if (!form.bezig()) return;
            if (!gesloten && form.tellers().voortgang >= 100) {
                gesloten = true;
                venster.close();
            } else if (gesloten && form.tellers().voortgang >= 600 && !form.stopverzoek()) {
                bewaarScherm(QStringLiteral("venster-tijdens-run"));
                verwacht_(QStringLiteral("bericht-onderbroken"), drukEnter);
                form.cmdStop.klik();
            }
        });
        tijdensRun.start(0);
        verwacht_(QStringLiteral("vraag-sluiten"), drukEnter);
        form.cmd.klik();
        tijdensRun.stop();
        verwacht_(QStringLiteral("verslag-onderbroken"), drukEnter);
        form.cmdVerslag.klik();

        // The runs to undo: the undo of the stopped run predicted, then done.
        const auto accepteer = [](QWidget* m) { qobject_cast<QDialog*>(m)->accept(); };
        form.CheckProefimport.setValue(1);
        verwacht_(QStringLiteral("terugdraaien-proef"), accepteer);
        verwacht_(QStringLiteral("bericht-proef-terugdraaien"), drukEnter);
        form.cmdTerugdraaien.klik();
        form.CheckProefimport.setValue(0);
        // Someone changed a price since: that article stays, and the report says why.
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("dialogen-demo"));
            db.setDatabaseName(demo.absoluteFilePath(QStringLiteral("DEMO.sqlite")));
            if (!db.open() || !QSqlQuery(db).exec(QStringLiteral(
                                  "UPDATE artikelstam SET art_verkoopprijs = 9.99 WHERE art_artikelnr = 'VD-20001'")))
                gelukt = false;
        }
        QSqlDatabase::removeDatabase(QStringLiteral("dialogen-demo"));
        verwacht_(QStringLiteral("terugdraaien"), accepteer);
        verwacht_(QStringLiteral("bericht-terugdraaien"), drukEnter);
        verwacht_(QStringLiteral("verslag-terugdraaien"), drukEnter);
        form.cmdTerugdraaien.klik();

        // A fresh installation: the band, and Start without a database.
        venster.hide();
        leegForm = std::make_unique<frmMain>(Installatie::lees(leeg.absolutePath()), leegOmgeving);
        leegForm->Load();
        leegVenster = std::make_unique<QtVenster>(*leegForm, leegOmgeving);
        leegVenster->show();
        QTimer::singleShot(400, [&] {
            bewaarScherm(QStringLiteral("opstartband"));
            verwacht_(QStringLiteral("bericht-geen-database"), drukEnter);
            leegForm->cmd.klik();
            for (auto& v : verwacht) QTextStream(stderr) << "dialogen: niet gekomen: " << v.naam << "\n";
            if (!verwacht.empty()) gelukt = false;
            QCoreApplication::exit(gelukt ? 0 : 1);
        });
    });
    QTimer::singleShot(120000, [] {
        QTextStream(stderr) << "dialogen: afgebroken na 120 s\n";
        QCoreApplication::exit(1);
    });
    const int rc = app.exec();
    leegVenster.reset();
    return rc;
}
