// The real Qt window, offscreen: clicks on real widgets reach frmMain's logic.
#include "Systeem.h"
#include "Venster.h"
#include "ui/qt/QtVenster.h"
#include "ui/qt/QtVertaling.h"
#include "ui/qt/Verslagvenster.h"
#include "app/Journaalmap.h"
#include "db/Journaal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <sstream>

namespace {

struct QtFixture {
    QTemporaryDir map;
    QtOmgeving omgeving;
    std::unique_ptr<frmMain> form;
    std::unique_ptr<QtVenster> venster;
    QStringList berichten;

    explicit QtFixture(const QByteArray& ini = "Databaseclient=sqlite\n", bool metDatabase = true) {
        // A test before may have ended the program (beeindig): until the application's loop
        // has run once more, every modal box would return at once.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        schrijfBestand(map.filePath("artikelimport.ini"), ini);
        schrijfBestand(map.filePath("iodb.sys"), "(local)\r\nHOST\r\n\r\n\r\n\r\n");
        if (metDatabase) maakHostDatabase(map.path(), "HOST");
        form = std::make_unique<frmMain>(Installatie::lees(map.path()), omgeving);
        form->Load();
        venster = std::make_unique<QtVenster>(*form, omgeving);
        omgeving.berichtAntwoord = [this](const QString& t, tk::Icoon) { berichten << t; };
        venster->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
    }
    template <class W>
    W* w(const char* naam) {
        auto* x = qobject_cast<W*>(venster->widget(QString::fromLatin1(naam)));
        EXPECT_TRUE(x) << naam;
        return x;
    }
    void kies(const QByteArray& inhoud, const QString& naam = "bron.txt") {
        const QString pad = map.filePath(naam);
        schrijfBestand(pad, inhoud);
        omgeving.dialoogAntwoord = [pad](const tk::Bestandsdialoog&) {
            return tk::Dialooguitkomst{tk::Dialooguitkomst::Gekozen, pad, {}};
        };
        QTest::mouseClick(w<QPushButton>("cmdZoekBestand"), Qt::LeftButton);
    }
    // The demo's price list, or a copy of it with a brand column inserted after the first.
    // `merkkolom`: a brand column inserted after the article number; `kopAnders`: and the
    // description's header renamed, so that column cannot be followed.
    void kiesDemo(bool merkkolom = false, bool kopAnders = false) {
        QFile bron(bronmap() + "/demo/prijslijst.txt");
        EXPECT_TRUE(bron.open(QIODevice::ReadOnly));
        QByteArray inhoud = bron.readAll();
        if (merkkolom) {
            QList<QByteArray> regels = inhoud.split('\n');
            for (int i = 0; i < regels.size(); ++i)
                if (regels[i].contains(';')) regels[i].replace(regels[i].indexOf(';'), 1, i == 0 ? ";Merk;" : ";Bosch;");
            if (kopAnders) regels[0].replace("Omschrijving", "Tekst");
            inhoud = regels.join('\n');
        }
        kies(inhoud, merkkolom ? "prijslijst-februari.txt" : "prijslijst.txt");
    }
    // The demo's mapping, typed as an operator would.
    void typDemo() {
        const std::pair<const char*, const char*> vakken[] = {
            {"txtKolomArtikelnummer", "1"}, {"txtKolomOmschrijving", "2"}, {"txtKolomEANnummer", "3"},
            {"txtKolomVerkoopprijs", "4"},  {"txtKolomInkoopprijs", "5"},  {"txtKolomArtikelgroep", "8"},
            {"txtKolomStatiegeld", "9"},    {"txtKolomMin", "10"},         {"txtKolomMax", "11"},
            {"txtVervangendeLeverancier", "17"}, {"txtVervangendeArtikelgroep", "10"},
        };
        for (const auto& [naam, tekst] : vakken) {
            QLineEdit* vak = w<QLineEdit>(naam);
            vak->clear();
            QTest::keyClicks(vak, tekst);
        }
        QLineEdit* vanaf = w<QLineEdit>("txtVanafregel");
        vanaf->selectAll();
        QTest::keyClicks(vanaf, "2");
    }
    // With ARTIKELIMPORT_AFBEELDINGEN set, the window as the test left it goes to that folder
    // (scripts/afbeeldingen.sh makes the README's pictures this way).
    void afbeelding(const QString& naam) {
        const QString map = qEnvironmentVariable("ARTIKELIMPORT_AFBEELDINGEN");
        if (map.isEmpty()) return;
        QCoreApplication::processEvents();
        EXPECT_TRUE(venster->grab().save(map + "/" + naam)) << naam.toStdString();
    }
    void klikKop(int i) {
        QHeaderView* h = w<QTreeWidget>("ListView1")->header();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(i) + h->sectionSize(i) / 2, h->height() / 2));
    }
};

} // namespace

TEST(QtVenster, KopEnLabelKlikVullenHetVak) {
    QtFixture f;
    f.kies("a;b;c;d\r\n1;2;3;4\r\n");
    auto* boom = f.w<QTreeWidget>("ListView1");
    ASSERT_EQ(boom->columnCount(), 5);
    EXPECT_EQ(boom->headerItem()->text(4), "Kolom- 4");
    EXPECT_EQ(boom->topLevelItemCount(), 2);
    EXPECT_EQ(boom->topLevelItem(1)->text(3), "3");
    EXPECT_EQ(f.w<QLabel>("lblTotalcount")->text(), " 2");

    f.klikKop(3);
    EXPECT_EQ(f.w<QLabel>("lblGeselecteerdeKolom")->text(), "3");
    QTest::mouseClick(f.w<QLabel>("lblKolOmschrijving"), Qt::LeftButton);
    EXPECT_EQ(f.w<QLineEdit>("txtKolomOmschrijving")->text(), "3");
    EXPECT_EQ(f.form->vak(Veld::Omschrijving).text(), "3");

    // Typing into a box reaches the control.
    QLineEdit* vak = f.w<QLineEdit>("txtKolomMin");
    vak->setFocus();
    QTest::keyClicks(vak, "7");
    EXPECT_EQ(f.form->vak(Veld::Min).text(), "7");
}

TEST(QtVenster, VinkjeKlikVoertDeVergrendelingUit) {
    QtFixture f;
    auto* via = f.w<QCheckBox>("CheckArtikelLeverancier");
    QTest::mouseClick(via, Qt::LeftButton, {}, QPoint(8, via->height() / 2));
    EXPECT_EQ(f.form->optie(Optie::ArtikelLeverancier).value(), 1);
    auto* prijs = f.w<QCheckBox>("CheckAlleenPrijsupdate");
    EXPECT_TRUE(prijs->isChecked());
    EXPECT_FALSE(prijs->isEnabled());
    QTest::mouseClick(via, Qt::LeftButton, {}, QPoint(8, via->height() / 2));
    EXPECT_FALSE(prijs->isChecked());
    EXPECT_TRUE(prijs->isEnabled());
}

TEST(QtVenster, BedieningenStaanOpHunPlaats) {
    QtFixture f;
    EXPECT_EQ(f.venster->size(), QSize(936, 770));
    EXPECT_EQ(f.venster->windowTitle(), f.form->caption());
    EXPECT_FALSE(f.venster->windowIcon().isNull());
    QWidget* tabs = f.venster->widget("tabVoorbeeld");
    for (tk::Bediening* b : f.form->bedieningen()) {
        QWidget* w = f.venster->widget(b->naam());
        ASSERT_TRUE(w) << b->naam().toStdString();
        // The preview's pages fill their tabs, which stand where the list always stood.
        if (tabs->isAncestorOf(w)) w = tabs;
        EXPECT_EQ(w->geometry(), QRect(b->links(), b->boven(), b->breedte(), b->hoogte())) << b->naam().toStdString();
    }
    EXPECT_TRUE(tabs->isAncestorOf(f.venster->widget("ListView1")));
    EXPECT_EQ(f.w<QPushButton>("cmdZoekBestand")->text(), "|&Zoek bestand"); // Alt+Z
    EXPECT_FALSE(f.w<QPushButton>("cmdStop")->isEnabled());
    EXPECT_EQ(f.w<QLabel>("lblGeselecteerdeKolom")->font().pointSizeF(), 13.5);
    EXPECT_TRUE(f.w<QLineEdit>("txtKolomLeverancier")->alignment() & Qt::AlignHCenter);
}

namespace {

QScreen* scherm(const char* naam) {
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == QLatin1String(naam)) return s;
    ADD_FAILURE() << "geen scherm " << naam << " (tests/CMakeLists.txt)";
    return QGuiApplication::primaryScreen();
}

// The place of a control in the window, scrolled as little as needed to bring its far edge
// into sight.
QRect inZicht(QtVenster& v, QWidget* w) {
    QScrollArea* schuif = v.schuifvlak();
    const QRect r(w->mapTo(schuif->widget(), QPoint(0, 0)), w->size());
    const QSize zicht = schuif->viewport()->size();
    for (auto [balk, eind, maat] : {std::tuple{schuif->verticalScrollBar(), r.y() + r.height(), zicht.height()},
                                    {schuif->horizontalScrollBar(), r.x() + r.width(), zicht.width()}})
        balk->setValue(std::clamp(eind - maat, balk->minimum(), balk->maximum()));
    QCoreApplication::processEvents();
    return QRect(w->mapTo(&v, QPoint(0, 0)), w->size());
}

} // namespace

TEST(QtVenster, PastOpElkScherm) {
    // On a screen that holds it the window opens at its designed size; on a smaller one it
    // opens maximised, its title bar on the screen, and every control can be scrolled to,
    // whole, inside the part of the window that shows.
    const struct {
        const char* scherm;
        bool gemaximaliseerd;
    } schermen[] = {{"a-1920x1080", false}, {"b-1366x768", true}, {"c-1280x720", true}};
    ALLEEN_BUITEN_WINDOWS(zonderLettertypen);
    for (const auto& g : schermen) {
        SCOPED_TRACE(g.scherm);
        QtFixture f;
        f.kiesDemo();
        QScreen* s = scherm(g.scherm);
        f.venster->plaatsOp(s->availableGeometry());
        QTest::qWait(50);
        EXPECT_EQ(f.venster->isMaximized(), g.gemaximaliseerd);
        EXPECT_TRUE(s->geometry().contains(f.venster->frameGeometry())) << "title bar and borders on the screen";
        if (!g.gemaximaliseerd) EXPECT_EQ(f.venster->size(), QSize(frmMain::clientBreedte, frmMain::clientHoogte));
        const QRect zichtbaar(f.venster->schuifvlak()->viewport()->mapTo(f.venster.get(), QPoint(0, 0)),
                              f.venster->schuifvlak()->viewport()->size());
        int bekeken = 0;
        for (tk::Bediening* b : f.form->bedieningen()) {
            QWidget* w = f.venster->widget(b->naam());
            if (!w->isVisibleTo(f.venster.get())) continue; // the page behind the other tab
            ++bekeken;
            const QRect plek = inZicht(*f.venster, w);
            EXPECT_TRUE(zichtbaar.contains(plek)) << b->naam().toStdString() << " " << plek.x() << "," << plek.y() << " "
                                                  << plek.width() << "x" << plek.height() << " in " << zichtbaar.x() << ","
                                                  << zichtbaar.y() << " " << zichtbaar.width() << "x" << zichtbaar.height();
        }
        EXPECT_EQ(bekeken, int(f.form->bedieningen().size()) - 1);
        if (g.scherm == std::string("b-1366x768")) f.afbeelding("venster-1366x768.png");
    }
}

TEST(QtVenster, OpEenKleinSchermBrengtTabElkeBedieningInZicht) {
    // On the small screens, driven by the keyboard alone: Tab reaches every control that takes
    // the focus, in turn, and scrolls each into sight whole.
    ALLEEN_BUITEN_WINDOWS(zonderLettertypen);
    for (const char* naam : {"b-1366x768", "c-1280x720"}) {
        SCOPED_TRACE(naam);
        QtFixture f;
        f.kiesDemo();
        f.venster->plaatsOp(scherm(naam)->availableGeometry());
        QApplication::setActiveWindow(f.venster.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.venster.get()));
        QScrollArea* schuif = f.venster->schuifvlak();
        ASSERT_LT(schuif->viewport()->height(), frmMain::clientHoogte) << "the controls scroll";
        QSet<QString> bereikbaar;
        for (tk::Bediening* b : f.form->bedieningen()) {
            QWidget* w = f.venster->widget(b->naam());
            if (w->isEnabled() && w->isVisibleTo(f.venster.get()) && w->focusPolicy() & Qt::TabFocus) bereikbaar << b->naam();
        }
        ASSERT_GT(bereikbaar.size(), 30);
        f.w<QPushButton>("cmdZoekBestand")->setFocus();
        QSet<QString> bereikt;
        for (int i = 0; i < 3 * bereikbaar.size() && bereikt.size() < bereikbaar.size(); ++i) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus);
            // The control itself, or the one it belongs to (the tab bar of the preview).
            QWidget* bediening = focus;
            while (bediening && !bereikbaar.contains(bediening->objectName())) bediening = bediening->parentWidget();
            if (bediening) {
                bereikt << bediening->objectName();
                const QRect plek(focus->mapTo(schuif->viewport(), QPoint(0, 0)), focus->size());
                EXPECT_TRUE(schuif->viewport()->rect().contains(plek))
                    << focus->objectName().toStdString() << " at " << plek.y() << ".." << plek.bottom() << " of "
                    << schuif->viewport()->height();
            }
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        for (const QString& n : bereikbaar)
            EXPECT_TRUE(bereikt.contains(n)) << n.toStdString() << " never got the focus by Tab";
    }
}

TEST(QtVenster, GrootVensterGeeftHetVoorbeeldDeRuimte) {
    // Maximised on 1920x1080: the preview shows all 25 rows and every column of the demo list;
    // what stands below it moves down, every other control keeps its place and size.
    QtFixture f;
    f.kiesDemo();
    f.venster->showMaximized();
    QTest::qWait(50);
    ASSERT_TRUE(f.venster->isMaximized());
    const int dy = f.venster->schuifvlak()->widget()->height() - frmMain::clientHoogte;
    const int dx = f.venster->schuifvlak()->widget()->width() - frmMain::clientBreedte;
    ASSERT_GT(dy, 200);
    ASSERT_GT(dx, 900);
    EXPECT_FALSE(f.venster->schuifvlak()->verticalScrollBar()->isVisible());
    for (const char* naam : {"ListView1", "lvResultaat"}) {
        SCOPED_TRACE(naam);
        if (naam == std::string("lvResultaat")) f.form->tabVoorbeeld.kies(1);
        auto* boom = f.w<QTreeWidget>(naam);
        ASSERT_EQ(boom->topLevelItemCount(), 25);
        const QRect laatste = boom->visualItemRect(boom->topLevelItem(24));
        EXPECT_TRUE(laatste.top() >= 0 && laatste.bottom() < boom->viewport()->height())
            << laatste.bottom() << " > " << boom->viewport()->height();
        if (naam == std::string("ListView1")) EXPECT_LE(boom->header()->length(), boom->viewport()->width()) << "15 columns";
    }
    f.form->tabVoorbeeld.kies(0);
    const tk::Bediening& voorbeeld = f.form->tabVoorbeeld;
    for (tk::Bediening* b : f.form->bedieningen()) {
        QWidget* w = f.venster->widget(b->naam());
        if (w->parentWidget() != f.venster->schuifvlak()->widget()) continue; // a page of the preview
        QRect ontwerp(b->links(), b->boven(), b->breedte(), b->hoogte());
        if (b == &voorbeeld) ontwerp.adjust(0, 0, dx, dy);
        else if (b->boven() >= voorbeeld.boven() + voorbeeld.hoogte()) ontwerp.translate(0, dy);
        EXPECT_EQ(w->geometry(), ontwerp) << b->naam().toStdString();
    }
    f.afbeelding("venster-1920x1080.png");
}

TEST(QtVenster, OpstartbandZegtWatOntbreekt) {
    // A fresh installation, an empty program folder: said at once, above the controls, whole.
    QTemporaryDir leeg;
    QtOmgeving omgeving;
    frmMain form(Installatie::lees(leeg.path()), omgeving);
    form.Load();
    QtVenster venster(form, omgeving);
    venster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
    QLabel* band = venster.opstartband();
    ASSERT_TRUE(band->isVisible());
    const QString map = QDir::toNativeSeparators(leeg.path());
    EXPECT_EQ(band->text(), "Geen database gevonden: " + natief(leeg.path() + "/KORVA.sqlite") + ". Zet artikelimport.ini en iodb.sys in " + map + ".");
    EXPECT_LE(band->geometry().bottom(), venster.schuifvlak()->geometry().top());
    EXPECT_GE(band->height(), band->heightForWidth(band->width())) << "every line whole";
    // The window opens large enough for band and controls together; Start is there.
    EXPECT_EQ(venster.schuifvlak()->viewport()->height(), frmMain::clientHoogte);
    EXPECT_TRUE(venster.widget("cmd")->isEnabled());
    if (const QString uit = qEnvironmentVariable("ARTIKELIMPORT_AFBEELDINGEN"); !uit.isEmpty())
        EXPECT_TRUE(venster.grab().save(uit + "/opstartband.png"));
    // Others add their lines to the same band.
    form.voegOpstartmeldingToe("Nog een melding");
    EXPECT_TRUE(band->text().endsWith(".\nNog een melding"));

    QtFixture goed;
    EXPECT_FALSE(goed.venster->opstartband()->isVisible());
}

TEST(QtVenster, BestandSlepenKiestHet) {
    // Dropped on the window or on one of its boxes: chosen as if picked in the dialog.
    QtFixture f;
    const QString pad = f.map.filePath("gesleept.txt");
    schrijfBestand(pad, "a;b;c\r\n1;2;3\r\n");
    auto sleep = [&](QWidget* doel) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(pad)});
        QDragEnterEvent binnen(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(doel, &binnen);
        if (!binnen.isAccepted()) return false;
        QDropEvent los(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(doel, &los);
        return los.isAccepted();
    };
    for (QWidget* doel : {static_cast<QWidget*>(f.venster.get()), static_cast<QWidget*>(f.w<QLineEdit>("txtKolomMin"))}) {
        f.form->lblBestand.setCaption("Zoek bestand eerst op");
        EXPECT_TRUE(sleep(doel)) << doel->objectName().toStdString();
        EXPECT_EQ(f.form->lblBestand.caption(), QDir::toNativeSeparators(pad));
        EXPECT_EQ(f.w<QTreeWidget>("ListView1")->topLevelItemCount(), 2);
        EXPECT_EQ(f.w<QLineEdit>("txtKolomMin")->text(), "");
    }
    // While a run keeps the choice locked, a drop is refused.
    f.form->lblBestand.setCaption("Zoek bestand eerst op");
    f.form->cmdZoekBestand.setEnabled(false);
    EXPECT_FALSE(sleep(f.venster.get()));
    EXPECT_EQ(f.form->lblBestand.caption(), "Zoek bestand eerst op");
}

TEST(QtVenster, SneltoetsenMetAlt) {
    // Alt+letter presses the button, also while a box has the focus (the letter is not typed);
    // the caption is the designed one with the letter underlined.
    QtFixture f;
    QApplication::setActiveWindow(f.venster.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.venster.get()));
    QLineEdit* vak = f.w<QLineEdit>("txtKolomMin");
    vak->setFocus();
    const struct {
        const char* naam;
        const char* ontwerp;
        Qt::Key toets;
    } knoppen[] = {
        {"cmdZoekBestand", "|Zoek bestand", Qt::Key_Z}, {"cmd", "Start", Qt::Key_S},
        {"cmdStop", "Stop", Qt::Key_T},                 {"cmdVerslag", "Verslag\u2026", Qt::Key_V},
        {"CheckProefimport", "Proefimport (niets opslaan)", Qt::Key_P},
        {"cmdProfielOpslaan", "Opslaan\u2026", Qt::Key_O}, {"cmdProfielVerwijderen", "Verwijderen", Qt::Key_W},
        {"cmdTerugdraaien", "Import terugdraaien\u2026", Qt::Key_I},
    };
    for (const auto& k : knoppen) {
        auto* knop = f.w<QAbstractButton>(k.naam);
        EXPECT_EQ(QString(knop->text()).remove(u'&'), QString::fromUtf8(k.ontwerp)) << k.naam;
        EXPECT_EQ(QKeySequence::mnemonic(knop->text()), QKeySequence(Qt::ALT | k.toets)) << k.naam;
    }
    int dialogen = 0;
    f.omgeving.dialoogAntwoord = [&](const tk::Bestandsdialoog&) {
        ++dialogen;
        return tk::Dialooguitkomst{};
    };
    f.omgeving.berichtAntwoord = [&](const QString& t, tk::Icoon) { f.berichten << t; };
    // A button pressed by its letter clicks a moment later, as it shows itself pressed.
    QTest::keyClick(vak, Qt::Key_Z, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialogen == 1; }, 2000));
    QTest::keyClick(vak, Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.form->CheckProefimport.value() == 1; }, 2000));
    QTest::keyClick(vak, Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.berichten.size() == 2; }, 2000)); // after the cancelled dialog's
    EXPECT_TRUE(f.berichten.last().startsWith("Controleer de ingaven.")) << f.berichten.join("|").toStdString();
    EXPECT_EQ(vak->text(), "");
}

TEST(QtVenster, VraagvensterToontZijnHeleTitel) {
    // Every kind of dialog the window opens carries the program's long title (name, version,
    // server): each is wide enough for all of it in a desktop's title bar, as the profile name
    // dialog is; a message box would size itself to its short text and the title bar cut it.
    ALLEEN_BUITEN_WINDOWS(zonderLettertypen);
    QtFixture f;
    ASSERT_GT(f.omgeving.titel.size(), 40) << f.omgeving.titel.toStdString();
    f.omgeving.tekstAntwoord = nullptr;
    f.omgeving.vraagAntwoord = nullptr;
    f.omgeving.berichtAntwoord = nullptr;
    f.omgeving.dialoogAntwoord = nullptr;
    const struct {
        const char* soort;
        std::function<void()> open;
    } dialogen[] = {
        {"vraagTekst", [&] { EXPECT_FALSE(f.omgeving.vraagTekst("Naam van het profiel:", "")); }},
        {"vraagJaNee", [&] { EXPECT_FALSE(f.omgeving.vraagJaNee("Verwijderen?", tk::Antwoord::Nee)); }},
        {"toonBericht", [&] { f.omgeving.toonBericht("Gereed!", tk::Icoon::Informatie); }},
        {"toonBestandsdialoog", [&] { f.omgeving.toonBestandsdialoog(tk::Bestandsdialoog{}); }},
    };
    // As a message box measures its title (the title bar's font), with room for the icon and
    // the buttons beside it.
    const int nodig = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(f.omgeving.titel) + 100;
    for (const auto& d : dialogen) {
        SCOPED_TRACE(d.soort);
        int breedte = 0;
        QString titel;
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dlg);
            QCoreApplication::processEvents();
            breedte = dlg->width();
            titel = dlg->windowTitle();
            dlg->reject();
        });
        d.open();
        EXPECT_EQ(titel, f.omgeving.titel);
        EXPECT_GE(breedte, nodig);
    }
}

TEST(QtVenster, OpschriftenPassenInHunBediening) {
    // On SQL Server the window also says what a dry run locks: that text must fit too.
    ALLEEN_BUITEN_WINDOWS(zonderLettertypen);
    QtFixture f("Databaseclient=odbc\n");
    ASSERT_FALSE(f.form->lblProefVergrendeling.caption().isEmpty());
    EXPECT_EQ(QFontInfo(f.venster->font()).family(), "Liberation Sans Narrow") << "fonts-liberation (scripts/setup.sh)";
    // Every caption the window shows at start, measured in its own font against its own
    // box; a check box needs room for its indicator too. One row per caption that is cut.
    std::ostringstream tabel;
    int gemeten = 0;
    for (tk::Bediening* b : f.form->bedieningen()) {
        QWidget* w = f.venster->widget(b->naam());
        QSize nodig;
        QString tekst;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            tekst = l->text();
            if (b == &f.form->lblBestand) continue; // elides; tested below
            const QFontMetrics fm(l->font());
            nodig = l->wordWrap() ? fm.boundingRect(QRect(0, 0, l->contentsRect().width(), 10000), Qt::TextWordWrap, tekst).size()
                                  : QSize(fm.horizontalAdvance(tekst) + 2 * l->margin(), fm.height());
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            // The width the check box asks for: indicator, spacing and text; in height the
            // indicator and one line of text, without the style's outer padding.
            tekst = c->text();
            nodig = QSize(c->sizeHint().width(),
                          std::max(c->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, c), c->fontMetrics().height()));
        } else {
            continue;
        }
        ++gemeten;
        const QSize heeft = w->contentsRect().size();
        if (nodig.width() > heeft.width() || nodig.height() > heeft.height())
            tabel << b->naam().toStdString() << " \"" << tekst.toStdString() << "\": nodig " << nodig.width() << "x"
                  << nodig.height() << ", heeft " << heeft.width() << "x" << heeft.height() << "\n";
    }
    EXPECT_EQ(gemeten, aantalVelden + 32) << "the field labels, the 24 other labels and 8 check boxes";
    EXPECT_TRUE(tabel.str().empty()) << tabel.str();
}

TEST(QtVenster, BronindelingPastNaastHetPad) {
    ALLEEN_BUITEN_WINDOWS(zonderLettertypen);
    QtFixture f;
    // The longest it gets: a long code page name, and a warning on the second line.
    f.kies("\xEF\xBB\xBF" "a\xFF\xFE\xFD\r\n");
    auto* lbl = f.w<QLabel>("lblBronindeling");
    ASSERT_TRUE(lbl->text().contains("\nLet op: 3 tekens zijn ongeldig in UTF-8 en vervangen")) << lbl->text().toStdString();
    const QRect nodig = lbl->fontMetrics().boundingRect(QRect(QPoint(), QSize(10000, 10000)), Qt::AlignLeft, lbl->text());
    EXPECT_LE(nodig.width(), lbl->contentsRect().width());
    EXPECT_LE(nodig.height(), lbl->contentsRect().height());
    EXPECT_LE(f.w<QLabel>("lblBestand")->geometry().right(), lbl->geometry().left());
    const QString breedste = "Codering: windows-1252   Regeleinde: CR LF   Decimaalteken: ','";
    EXPECT_LE(lbl->fontMetrics().horizontalAdvance(breedste), lbl->contentsRect().width());
}

TEST(QtVenster, LangPadWordtInHetMiddenIngekort) {
    ALLEEN_BUITEN_WINDOWS(zonderLettertypen);
    QtFixture f;
    auto* lbl = f.w<QLabel>("lblBestand");
    EXPECT_TRUE(lbl->toolTip().isEmpty());
    const QString naam = QString("een/heel/diepe/map/met/prijslijsten/van/leveranciers/uit/het/jaar/").repeated(2) + "lev17.txt";
    f.kies("a;b\r\n", naam);
    // The label keeps the whole path (the import reads it); the tooltip shows it whole.
    EXPECT_EQ(lbl->text(), f.map.filePath(naam));
    EXPECT_EQ(QTextDocumentFragment::fromHtml(lbl->toolTip()).toPlainText(), f.map.filePath(naam));
    f.kies("a;b\r\n", "kort.txt");
    EXPECT_TRUE(lbl->toolTip().isEmpty()) << lbl->toolTip().toStdString();
}

TEST(QtVenster, TekstenZijnGeenOpmaak) {
    // A file named "<b>prijs.txt" shows its name, not a bold "prijs.txt": in the label, in
    // its tooltip and in a message box.
    ALLEEN_BUITEN_WINDOWS("a file name may not hold < or >");
    QtFixture f;
    const QString naam = QString("lijsten/van/leveranciers/").repeated(4) + "<b>prijs.txt";
    f.kies("a;<i>b</i>\r\n", naam);
    auto* lbl = f.w<QLabel>("lblBestand");
    EXPECT_EQ(lbl->textFormat(), Qt::PlainText);
    EXPECT_EQ(lbl->text(), f.map.filePath(naam));
    EXPECT_EQ(QTextDocumentFragment::fromHtml(lbl->toolTip()).toPlainText(), f.map.filePath(naam));
    const QString afbeelding = qEnvironmentVariable("ARTIKELIMPORT_TEST_PNG");
    if (!afbeelding.isEmpty()) f.venster->grab().save(afbeelding + "-venster.png");

    f.omgeving.berichtAntwoord = nullptr;
    QString getoond;
    Qt::TextFormat opmaak = Qt::AutoText;
    QTimer sluiter;
    QObject::connect(&sluiter, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        getoond = box->text();
        opmaak = box->textFormat();
        if (!afbeelding.isEmpty()) box->grab().save(afbeelding + "-bericht.png");
        box->accept();
    });
    sluiter.start(20);
    f.omgeving.toonBericht("Er is een fout opgetreden!Bestand niet gevonden: <b>prijs.txt", tk::Icoon::Informatie);
    EXPECT_EQ(opmaak, Qt::PlainText);
    EXPECT_EQ(getoond, "Er is een fout opgetreden!Bestand niet gevonden: <b>prijs.txt");
}

TEST(QtVenster, QtsEigenTekstenZijnNederlands) {
    ASSERT_TRUE(laadQtVertaling(*qApp)) << "qt6-translations-l10n (scripts/setup.sh)";
    QDialogButtonBox knoppen(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(knoppen.button(QDialogButtonBox::Cancel)->text(), "Annuleren");
    QFileDialog dlg;
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    auto* zoekenIn = dlg.findChild<QLabel*>("lookInLabel");
    ASSERT_TRUE(zoekenIn);
    EXPECT_EQ(zoekenIn->text(), "Zoeken in:");
}

TEST(QtVenster, EenHeleImport) {
    QtFixture f;
    voerUit(f.map.filePath("HOST.sqlite"), "INSERT INTO Relaties (rel_InternRelatienr, rel_Naam) VALUES (1, 'Lev')");
    voerUit(f.map.filePath("HOST.sqlite"), "INSERT INTO RelLeveranciers (lev_Leveranciernr, lev_Relatienr) VALUES (17, 1)");
    voerUit(f.map.filePath("HOST.sqlite"), "INSERT INTO Artikelgroepstam (artg_Artikelgroep, artg_Omschrijving) VALUES (10, 'Groep')");
    voerUit(f.map.filePath("HOST.sqlite"), "INSERT INTO Bdrnaam (bdr_Filiaalnr) VALUES (1)");
    QByteArray lijst;
    for (int i = 1; i <= 120; ++i) lijst += "Q" + QByteArray::number(i) + ";" + QByteArray::number(i) + ".5\r\n";
    f.kies(lijst);
    f.klikKop(1);
    QTest::mouseClick(f.w<QLabel>("lblKolArtikelnummer"), Qt::LeftButton);
    f.klikKop(2);
    QTest::mouseClick(f.w<QLabel>("lblKolVerkoopprijs"), Qt::LeftButton);
    QTest::keyClicks(f.w<QLineEdit>("txtVervangendeLeverancier"), "17");
    QTest::keyClicks(f.w<QLineEdit>("txtVervangendeArtikelgroep"), "10");
    QStringList tijdensRun;
    f.omgeving.berichtAntwoord = [&](const QString& t, tk::Icoon) {
        f.berichten << t;
        tijdensRun << f.w<QLabel>("lblAangemaakt")->text();
    };
    QTest::mouseClick(f.w<QPushButton>("cmd"), Qt::LeftButton);
    EXPECT_EQ(f.berichten, QStringList{"Gereed!"});
    EXPECT_EQ(tijdensRun, QStringList{"120"}); // the counters stood on screen before "Gereed!"
    EXPECT_EQ(f.w<QLabel>("lblProgress")->text(), "120");
    EXPECT_EQ(f.w<QLabel>("lblGroepNaam")->text(), "= Groep");
    EXPECT_EQ(waarde(f.map.filePath("HOST.sqlite"), "SELECT COUNT(*) FROM artikelstam").toInt(), 120);
    EXPECT_TRUE(f.omgeving.beeindigd());
}

TEST(QtVenster, ProfielOpslaanEnKiezen) {
    Landinstelling nl("nl_NL");
    QtFixture f;
    f.kiesDemo();
    f.typDemo();
    QStringList gevraagd;
    f.omgeving.tekstAntwoord = [&](const QString& vraag, const QString&) -> std::optional<QString> {
        gevraagd << vraag;
        return QString("Van Dijk Autoparts");
    };
    QTest::mouseClick(f.w<QPushButton>("cmdProfielOpslaan"), Qt::LeftButton);
    EXPECT_EQ(gevraagd, QStringList{"Naam van het profiel:"});
    auto* combo = f.w<QComboBox>("cboProfiel");
    ASSERT_EQ(combo->count(), 1);
    EXPECT_EQ(combo->currentText(), "Van Dijk Autoparts");
    EXPECT_TRUE(f.w<QPushButton>("cmdProfielVerwijderen")->isEnabled());
    f.afbeelding("profiel.png");

    // Emptied boxes come back when the profile is chosen in the list.
    QLineEdit* prijs = f.w<QLineEdit>("txtKolomVerkoopprijs");
    prijs->clear();
    QTest::keyClicks(prijs, "");
    f.form->vak(Veld::Verkoopprijs).setText("");
    combo->activated(0);
    EXPECT_EQ(prijs->text(), "4");
    EXPECT_EQ(f.w<QLineEdit>("txtVanafregel")->text(), "2");
}

TEST(QtVenster, IndelingswaarschuwingBovenDeToewijzing) {
    ALLEEN_BUITEN_WINDOWS(zonderLettertypen);
    Landinstelling nl("nl_NL");
    QtFixture f;
    f.kiesDemo();
    f.typDemo();
    f.omgeving.tekstAntwoord = [](const QString&, const QString&) -> std::optional<QString> { return QString("Van Dijk"); };
    QTest::mouseClick(f.w<QPushButton>("cmdProfielOpslaan"), Qt::LeftButton);
    auto* lbl = f.w<QLabel>("lblIndeling");
    EXPECT_EQ(lbl->text(), "");
    // A brand column inserted: the mapped columns follow their header, and the band says so.
    f.kiesDemo(true);
    EXPECT_EQ(lbl->text(), "gevolgd: 8 kolommen naar hun kop in de kopregel");
    EXPECT_EQ(f.form->vak(Veld::Verkoopprijs).text(), "5");
    EXPECT_EQ(f.form->gevolgdeKolommen().size(), 8);
    // And the description's header renamed as well: that column is drift, the others follow.
    f.kiesDemo(true, true);
    const QString verschil =
        "De lijst heeft nu 15 kolommen, het profiel is gemaakt op 14; kopregel anders: kolom 2 'Merk' was 'Omschrijving'";
    EXPECT_EQ(lbl->text(), "gevolgd: 7 kolommen naar hun kop in de kopregel\n" + verschil);
    EXPECT_EQ(lbl->palette().color(QPalette::WindowText), QColor("#b00000"));
    // All of it in sight, beside the profile bar and above the mapping.
    const QRect nodig = lbl->fontMetrics().boundingRect(lbl->contentsRect(), Qt::TextWordWrap, lbl->text());
    EXPECT_LE(nodig.height(), lbl->contentsRect().height());
    EXPECT_LE(f.w<QPushButton>("cmdProfielVerwijderen")->geometry().right(), lbl->geometry().left());
    f.afbeelding("indeling.png");

    // Start asks with the same words, in a real box with Ja and Nee.
    laadQtVertaling(*qApp);
    QString gevraagd;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        gevraagd = box->text();
        EXPECT_EQ(box->button(QMessageBox::Yes)->text(), "&Ja");
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
        if (!qEnvironmentVariableIsEmpty("ARTIKELIMPORT_AFBEELDINGEN"))
            box->grab().save(qEnvironmentVariable("ARTIKELIMPORT_AFBEELDINGEN") + "/indeling-vraag.png");
        box->button(QMessageBox::No)->click();
    });
    EXPECT_FALSE(f.omgeving.vraagJaNee(verschil + "\r\n\r\nToch starten?", tk::Antwoord::Nee));
    EXPECT_EQ(gevraagd, verschil + "\n\nToch starten?");
}

TEST(QtVenster, ResultaatTabbladMarkeertFoutenInRood) {
    Landinstelling nl("nl_NL");
    QtFixture f;
    f.kiesDemo();
    f.typDemo();
    auto* tabs = f.w<QTabWidget>("tabVoorbeeld");
    EXPECT_EQ(tabs->tabText(1), "Resultaat");
    QTabBar* balk = tabs->tabBar();
    QTest::mouseClick(balk, Qt::LeftButton, {}, balk->tabRect(1).center());
    EXPECT_EQ(f.form->tabVoorbeeld.index(), 1);
    auto* boom = f.w<QTreeWidget>("lvResultaat");
    EXPECT_TRUE(boom->isVisible());
    ASSERT_EQ(boom->topLevelItemCount(), 25);
    // Line 8 has two fields: the price is beyond it. Line 2 is whole.
    QTreeWidgetItem* regel8 = boom->topLevelItem(6);
    EXPECT_EQ(regel8->text(0), " 8");
    const int prijs = 5; // Regel, Artikelnummer, Artikelgroep, Leverancier, Omschrijving, Verkoopprijs
    EXPECT_EQ(boom->headerItem()->text(prijs), "Verkoopprijs");
    EXPECT_EQ(QTextDocumentFragment::fromHtml(regel8->toolTip(prijs)).toPlainText(), "kolom 4 ligt buiten de regel (2 velden)");
    EXPECT_EQ(regel8->background(prijs).color(), QColor(0xf6, 0xc8, 0xc8));
    EXPECT_EQ(boom->topLevelItem(0)->text(prijs), "18,99");
    EXPECT_EQ(boom->topLevelItem(0)->background(prijs).style(), Qt::NoBrush);
    boom->scrollToItem(boom->topLevelItem(14));
    f.afbeelding("resultaat.png");
}

TEST(QtVenster, ElkeVraagHeeftHetVeiligeAntwoordOnderEnter) {
    // Every question the window asks, answered with Enter in the real box: the answer under
    // Enter is the one that stores nothing the operator did not expect.
    Landinstelling nl("nl_NL");
    laadQtVertaling(*qApp);
    auto profielVan = [](QtFixture& f, const char* naam) {
        f.omgeving.tekstAntwoord = [naam](const QString&, const QString&) -> std::optional<QString> { return QString(naam); };
        QTest::mouseClick(f.w<QPushButton>("cmdProfielOpslaan"), Qt::LeftButton);
    };
    const struct {
        const char* vraag; // how the question ends
        bool ja;           // the answer under Enter
        std::function<void(QtFixture&)> vraagOp;
        std::function<void(QtFixture&)> gevolg;
    } vragen[] = {
        {"De eerste regel lijkt een kopregel: beginnen bij regel 2?", true,
         [](QtFixture& f) {
             f.kiesDemo();
             f.typDemo();
             f.w<QLineEdit>("txtVanafregel")->selectAll();
             QTest::keyClicks(f.w<QLineEdit>("txtVanafregel"), "1");
             f.form->CheckProefimport.setValue(1);
             QTest::mouseClick(f.w<QPushButton>("cmd"), Qt::LeftButton);
         },
         [](QtFixture& f) {
             EXPECT_EQ(f.form->txtVanafregel.text(), "2");
             EXPECT_EQ(f.form->laatsteUitkomst(), frmMain::Uitkomst::ProefGereed);
         }},
        {"past bij deze lijst. Toepassen?", true,
         [](QtFixture& f) {
             Leveranciersprofiel p;
             p.naam = "Van Dijk";
             p.vervangendeLeverancier = "17";
             p.kolommen[int(Veld::Artikelnummer)] = "1";
             ASSERT_TRUE(f.form->bewaarProfiel(p));
             QTest::keyClicks(f.w<QLineEdit>("txtVervangendeLeverancier"), "17");
             f.kiesDemo();
         },
         [](QtFixture& f) { EXPECT_EQ(f.form->vak(Veld::Artikelnummer).text(), "1"); }},
        {"Toch starten?", false,
         [&](QtFixture& f) {
             f.kiesDemo();
             f.typDemo();
             profielVan(f, "Van Dijk");
             f.kiesDemo(true, true);
             QTest::mouseClick(f.w<QPushButton>("cmd"), Qt::LeftButton);
         },
         [](QtFixture& f) {
             EXPECT_EQ(f.form->laatsteUitkomst(), frmMain::Uitkomst::Geweigerd);
             EXPECT_EQ(waarde(f.map.filePath("HOST.sqlite"), "SELECT COUNT(*) FROM artikelinkoop").toInt(), 4);
         }},
        {"bestaat al. Overschrijven?", false,
         [&](QtFixture& f) {
             f.kiesDemo();
             f.typDemo();
             profielVan(f, "Van Dijk");
             f.form->vak(Veld::Verkoopprijs).setText("5");
             profielVan(f, "Van Dijk");
         },
         [](QtFixture& f) { EXPECT_EQ(f.form->profielen().at(0).kolommen[int(Veld::Verkoopprijs)], "4"); }},
        {"verwijderen?", false,
         [&](QtFixture& f) {
             profielVan(f, "Van Dijk");
             QTest::mouseClick(f.w<QPushButton>("cmdProfielVerwijderen"), Qt::LeftButton);
         },
         [](QtFixture& f) { EXPECT_EQ(f.form->profielen().size(), 1); }},
        {"Klopt de koppeling van de kolommen? Toch doorgaan?", false,
         [](QtFixture& f) {
             // Last month's mapping on a list with an inserted column: EANs as prices.
             f.kies(genummerdeRegels(120, "K%1;Artikel;8712345678901;12,50"));
             for (auto [veld, tekst] : {std::pair{Veld::Artikelnummer, "1"}, {Veld::Verkoopprijs, "3"}})
                 f.form->vak(veld).setText(tekst);
             f.form->txtVervangendeLeverancier.setText("17");
             f.form->txtVervangendeArtikelgroep.setText("10");
             QTest::mouseClick(f.w<QPushButton>("cmd"), Qt::LeftButton);
         },
         [](QtFixture& f) {
             EXPECT_EQ(f.form->laatsteUitkomst(), frmMain::Uitkomst::BovenFoutgrens);
             EXPECT_EQ(waarde(f.map.filePath("HOST.sqlite"), "SELECT COUNT(*) FROM artikelstam WHERE art_artikelnr LIKE 'K%'").toInt(), 0);
         }},
        {"De import loopt. Stoppen na de huidige regel?", false,
         [](QtFixture& f) {
             f.kies(genummerdeRegels(400, "A%1;1;17;10"));
             for (auto [veld, tekst] : {std::pair{Veld::Artikelnummer, "1"}, {Veld::Verkoopprijs, "2"}})
                 f.form->vak(veld).setText(tekst);
             f.form->txtVervangendeLeverancier.setText("17");
             f.form->txtVervangendeArtikelgroep.setText("10");
             f.form->CheckProefimport.setValue(1);
             // Closed once, at a refresh of the counters, while the run lets events in.
             QTimer sluiter;
             QObject::connect(&sluiter, &QTimer::timeout, [&] {
                 if (!f.form->bezig()) return;
                 sluiter.stop();
                 f.venster->close();
             });
             sluiter.start(0);
             QTest::mouseClick(f.w<QPushButton>("cmd"), Qt::LeftButton);
         },
         [](QtFixture& f) {
             EXPECT_EQ(f.form->laatsteUitkomst(), frmMain::Uitkomst::ProefGereed);
             EXPECT_EQ(f.form->eindstand().voortgang, 400); // the run went on to the end
             EXPECT_TRUE(f.venster->isVisible());
         }},
    };
    for (const auto& v : vragen) {
        SCOPED_TRACE(v.vraag);
        QtFixture f;
        voerScriptUit(f.map.filePath("HOST.sqlite"), bronmap() + "/demo/catalogus.sql");
        f.omgeving.vraagAntwoord = nullptr;
        QStringList gesteld;
        std::vector<bool> jaOnderEnter;
        QTimer enter;
        QObject::connect(&enter, &QTimer::timeout, [&] {
            QWidget* modaal = QApplication::activeModalWidget();
            auto* box = qobject_cast<QMessageBox*>(modaal);
            if (!box) {
                if (auto* d = qobject_cast<QDialog*>(modaal)) d->reject(); // the report after a dry run
                return;
            }
            gesteld << box->text();
            jaOnderEnter.push_back(box->defaultButton() == box->button(QMessageBox::Yes));
            // The mapping guard's question as the operator meets it (scripts/afbeeldingen.sh).
            if (box->text().endsWith(frmMain::koppelingsvraag) && !qEnvironmentVariableIsEmpty("ARTIKELIMPORT_AFBEELDINGEN"))
                box->grab().save(qEnvironmentVariable("ARTIKELIMPORT_AFBEELDINGEN") + "/koppeling-vraag.png");
            QTest::keyClick(box, Qt::Key_Return);
        });
        enter.start(10);
        v.vraagOp(f);
        enter.stop();
        ASSERT_EQ(gesteld.size(), 1) << gesteld.join(" | ").toStdString();
        EXPECT_TRUE(gesteld[0].endsWith(v.vraag)) << gesteld[0].toStdString();
        EXPECT_EQ(jaOnderEnter[0], v.ja);
        v.gevolg(f);
    }
}

TEST(Verslagvenster, SorterenFilterenEnOpslaan) {
    Verslag v;
    auto melding = [&](int64_t regel, const char* veld, const char* reden) {
        v.voegToe(Verslagregel{regel, veld, "", reden, 1, Schrijfuitkomst::Niets, 0, ""});
    };
    melding(51, "Kolom Verkoopprijs", "kolom 4 ligt buiten de regel (2 velden)");
    melding(51, "Kolom Inkoopprijs", "kolom 5 ligt buiten de regel (2 velden)");
    melding(121, "Kolom Artikelnummer", "kolom 1 ligt buiten de regel (0 velden)");
    melding(201, "Kolom Artikelnummer", "geen artikelnummer");
    Prijsregel p;
    p.regel = 7;
    p.artikelnummer = "P1";
    p.geschreven = Schrijfuitkomst::Bijgewerkt;
    p.verkoopprijs = {12.5, 1250};
    v.voegToe(p);
    Verslagvenster w(v);
    w.show();

    ASSERT_EQ(w.totalen()->topLevelItemCount(), 2);
    EXPECT_EQ(w.totalen()->topLevelItem(0)->text(0), "kolom n ligt buiten de regel (n velden)");
    EXPECT_EQ(w.totalen()->topLevelItem(0)->text(1), "3");
    QTableView* t = w.meldingen();
    EXPECT_EQ(t->model()->rowCount(), 4);
    // Line numbers sort as numbers: as texts "51" would come after "201".
    t->sortByColumn(0, Qt::DescendingOrder);
    EXPECT_EQ(t->model()->index(0, 0).data().toString(), "201");
    EXPECT_EQ(t->model()->index(3, 0).data().toString(), "51");

    // A total chooses the filter; the entries keep their own reasons.
    QTest::mouseClick(w.totalen()->viewport(), Qt::LeftButton, {},
                      w.totalen()->visualItemRect(w.totalen()->topLevelItem(0)).center());
    EXPECT_EQ(w.redenkeuze()->currentText(), "kolom n ligt buiten de regel (n velden)");
    ASSERT_EQ(t->model()->rowCount(), 3);
    EXPECT_EQ(t->model()->index(0, 4).data().toString(), "kolom 1 ligt buiten de regel (0 velden)");
    w.redenkeuze()->setCurrentIndex(w.redenkeuze()->findText("geen artikelnummer"));
    EXPECT_EQ(t->model()->rowCount(), 1);
    w.redenkeuze()->setCurrentIndex(0);
    EXPECT_EQ(t->model()->rowCount(), 4);

    EXPECT_EQ(w.tabbladen()->tabText(1), "Prijscontrole (1)");
    EXPECT_EQ(w.prijzen()->model()->rowCount(), 1);
    EXPECT_EQ(w.prijzen()->model()->index(0, 8).data().toString(), "verkoopprijs +9900 %");

    QTemporaryDir map;
    QStringList meldingen;
    w.toonMelding = [&](const QString& m) { meldingen << m; };
    w.kiesBestand = [&] { return map.filePath("verslag.csv"); };
    QTest::mouseClick(w.findChild<QPushButton*>("cmdOpslaan"), Qt::LeftButton);
    v.bewaarAlsCsv(map.filePath("zelf.csv"));
    QFile opgeslagen(map.filePath("verslag.csv")), zelf(map.filePath("zelf.csv"));
    ASSERT_TRUE(opgeslagen.open(QIODevice::ReadOnly) && zelf.open(QIODevice::ReadOnly));
    EXPECT_EQ(opgeslagen.readAll(), zelf.readAll());
    w.kiesBestand = [&] { return map.filePath("geen/map/verslag.csv"); };
    QTest::mouseClick(w.findChild<QPushButton*>("cmdOpslaan"), Qt::LeftButton);
    ASSERT_EQ(meldingen.size(), 1);
    EXPECT_TRUE(meldingen[0].startsWith("Het verslag kan niet worden opgeslagen in ")) << meldingen[0].toStdString();
}

TEST(Verslagvenster, KolommenNaarHunInhoudEnterSluit) {
    ALLEEN_BUITEN_WINDOWS(zonderLettertypen);
    Verslag v;
    v.voegToe(Verslagregel{51, "Kolom Verpakkingseenheid", "doos van 12", "tekst te lang voor art_Verpakkingseenh (10)", 1,
                           Schrijfuitkomst::Niets, 0, "VD-10007"});
    v.zetBron("/lijsten/prijslijst-2025-01.txt", QDateTime(QDate(2026, 12, 30), QTime(14, 12, 40)));
    v.zetOpgeslagen("Opgeslagen tot en met regel 37.600: 37.500 artikelen");
    // Each month's report beside its list, none over another.
    EXPECT_EQ(v.csvvoorstel("/home/jan"), QDir::toNativeSeparators("/lijsten/prijslijst-2025-01-verslag-2026-12-30-1412.csv"));
    EXPECT_EQ(Verslag().csvvoorstel("/home/jan"), "/home/jan/verslag.csv");

    for (const Qt::Key toets : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        Verslagvenster w(v);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_EQ(w.findChild<QLabel*>("lblVerslagkop")->text(),
                  "Opgeslagen tot en met regel 37.600: 37.500 artikelen. Overgeslagen: 1 (1 meldingen)");
        // The field's label whole; the reason takes the room that is left.
        QTableView* t = w.meldingen();
        EXPECT_GE(t->columnWidth(2), t->fontMetrics().horizontalAdvance("Kolom Verpakkingseenheid"));
        EXPECT_EQ(t->horizontalHeader()->sectionResizeMode(4), QHeaderView::Stretch);
        EXPECT_GE(t->columnWidth(4), t->fontMetrics().horizontalAdvance("tekst te lang voor art_Verpakkingseenh (10)"));
        // Enter with the focus in the list closes it as Escape does; it never starts saving.
        bool gevraagd = false;
        w.kiesBestand = [&] {
            gevraagd = true;
            return QString();
        };
        t->setFocus();
        QTest::keyClick(t, toets);
        EXPECT_FALSE(w.isVisible()) << toets;
        EXPECT_EQ(w.result(), QDialog::Rejected);
        EXPECT_FALSE(gevraagd);
    }
}

// An undo's report: it has no lines and checks no prices. Its entries are numbered by their
// change in the journal, in the window and in its CSV, and the window says what it reports.
TEST(Verslagvenster, VanHetTerugdraaien) {
    for (const bool proef : {false, true}) {
        Verslag v(50, proef);
        v.zetTerugdraaien();
        v.voegToe(Verslagregel{812, "artikelstam 5", "art_verkoopprijs 1,23 (import: 19,54)", "gewijzigd na de import", 1,
                               Schrijfuitkomst::Bijgewerkt, 5, "VD-10014"});
        Verslagvenster w(v);
        w.show();
        EXPECT_EQ(w.windowTitle(), proef ? "Verslag van het proef terugdraaien" : "Verslag van het terugdraaien");
        EXPECT_EQ(w.findChild<QLabel*>("lblVerslagkop")->text(),
                  QString(proef ? "Proef terugdraaien, niets opgeslagen. " : "") + "Overgeslagen: 1 (1 meldingen)");
        EXPECT_EQ(w.meldingen()->model()->headerData(0, Qt::Horizontal).toString(), "Wijziging");
        EXPECT_EQ(w.meldingen()->model()->index(0, 0).data().toString(), "812");
        QStringList zichtbaar;
        for (int i = 0; i < w.tabbladen()->count(); ++i)
            if (w.tabbladen()->isTabVisible(i)) zichtbaar << w.tabbladen()->tabText(i);
        EXPECT_EQ(zichtbaar, QStringList{"Meldingen"});
        QTemporaryDir map;
        v.bewaarAlsCsv(map.filePath("terug.csv"));
        QFile csv(map.filePath("terug.csv"));
        ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
        EXPECT_TRUE(csv.readAll().startsWith("\xEF\xBB\xBFWijziging;Soort;Veld;"));
    }
    // An import's report is as it was.
    Verslag import;
    Verslagvenster w(import);
    EXPECT_EQ(w.windowTitle(), "Verslag van de import");
    EXPECT_EQ(w.meldingen()->model()->headerData(0, Qt::Horizontal).toString(), "Regel");
    EXPECT_TRUE(w.tabbladen()->isTabVisible(1) && w.tabbladen()->isTabVisible(2));
}

TEST(Verslagvenster, AlleenPrijzenOpentOpZijnEigenMaat) {
    // Nothing skipped, a price to look at: the price check comes first, and the window keeps
    // its own size (the entries' page behind it has nothing to make room for).
    ALLEEN_BUITEN_WINDOWS(zonderLettertypen);
    Verslag v;
    Prijsregel p;
    p.regel = 7;
    p.artikelnummer = "P1";
    p.geschreven = Schrijfuitkomst::Bijgewerkt;
    p.verkoopprijs = {12.5, 1250};
    v.voegToe(p);
    Verslagvenster w(v);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.tabbladen()->currentIndex(), 1);
    EXPECT_EQ(w.width(), 1060); // as designed, not the screen's width
}

TEST(QtVenster, NaEenStopZegtHetVerslagWatOpgeslagenIs) {
    Landinstelling nl("nl_NL");
    QtFixture f;
    voerScriptUit(f.map.filePath("HOST.sqlite"), bronmap() + "/demo/catalogus.sql");
    // Every 40th line lacks its price: the report has entries beside the state.
    QByteArray lijst;
    for (int i = 1; i <= 450; ++i)
        lijst += "VD-" + QByteArray::number(10000 + i) + ";Verpakkingseenheid " + QByteArray::number(i) +
                 (i % 40 ? ";;12,50\r\n" : "\r\n");
    f.kies(lijst, "prijslijst-2025-01.txt");
    for (auto [veld, tekst] : {std::pair{Veld::Artikelnummer, "1"}, {Veld::Omschrijving, "2"}, {Veld::Verkoopprijs, "4"}})
        f.form->vak(veld).setText(tekst);
    f.form->txtVervangendeLeverancier.setText("17");
    f.form->txtVervangendeArtikelgroep.setText("10");
    // Stop at the third refresh of the counters.
    QTimer stopper;
    QObject::connect(&stopper, &QTimer::timeout, [&] {
        if (f.form->tellers().voortgang >= 300) f.form->cmdStop.klik();
    });
    stopper.start(0);
    QTest::mouseClick(f.w<QPushButton>("cmd"), Qt::LeftButton);
    stopper.stop();
    ASSERT_EQ(f.berichten, QStringList{"Onderbroken!"});
    EXPECT_EQ(f.w<QLabel>("lblAangemaakt")->text(), "0"); // the counters reset as designed
    QString kop;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(w);
        kop = w->findChild<QLabel*>("lblVerslagkop")->text();
        if (const QString uit = qEnvironmentVariable("ARTIKELIMPORT_AFBEELDINGEN"); !uit.isEmpty())
            EXPECT_TRUE(w->grab().save(uit + "/verslag-onderbroken.png"));
        QTest::keyClick(w, Qt::Key_Return);
    });
    QTest::mouseClick(f.w<QPushButton>("cmdVerslag"), Qt::LeftButton);
    EXPECT_EQ(kop, "Opgeslagen tot en met regel 300: 300 artikelen. Overgeslagen: 7 (14 meldingen)");
}

// Next month's list without two of the supplier's articles: after the dry run the report's
// own tab lists their purchase records, which the run left as they were.
TEST(QtVenster, HetVerslagNoemtWatNietMeerInDeLijstStaat) {
    Landinstelling nl("nl_NL");
    QtFixture f;
    const QString db = f.map.filePath("HOST.sqlite");
    voerScriptUit(db, bronmap() + "/demo/catalogus.sql");
    QFile bron(bronmap() + "/demo/prijslijst.txt");
    ASSERT_TRUE(bron.open(QIODevice::ReadOnly));
    QByteArray lijst;
    for (const QByteArray& regel : bron.readAll().split('\n'))
        if (!regel.startsWith("VD-10014;") && !regel.startsWith("VD-10035;") && !regel.isEmpty()) lijst += regel + '\n';
    f.kies(lijst, "prijslijst-2025-02.txt");
    f.typDemo();
    f.form->CheckProefimport.setValue(1);
    const QList<QVariantList> voor = rijen(db, "SELECT * FROM artikelinkoop ORDER BY 1, 2");
    QStringList tabs, getoond;
    QTimer wacht;
    QObject::connect(&wacht, &QTimer::timeout, [&] {
        auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!w || w->objectName() != "Verslagvenster") return;
        wacht.stop();
        auto* bladen = w->findChild<QTabWidget*>();
        for (int i = 0; i < bladen->count(); ++i) tabs << bladen->tabText(i);
        bladen->setCurrentIndex(bladen->count() - 1);
        const QAbstractItemModel* m = w->findChild<QTableView*>("NietMeerInDeLijst")->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList rij;
            for (int k = 0; k < m->columnCount(); ++k) rij << m->index(r, k).data().toString();
            getoond << rij.join('|');
        }
        if (const QString uit = qEnvironmentVariable("ARTIKELIMPORT_AFBEELDINGEN"); !uit.isEmpty())
            EXPECT_TRUE(w->grab().save(uit + "/niet-meer-in-de-lijst.png"));
        w->reject();
    });
    wacht.start(20);
    QTest::mouseClick(f.w<QPushButton>("cmd"), Qt::LeftButton);
    wacht.stop();
    EXPECT_EQ(f.form->laatsteUitkomst(), frmMain::Uitkomst::ProefGereed);
    ASSERT_FALSE(tabs.isEmpty());
    EXPECT_EQ(tabs.last(), "Niet meer in de lijst (2)");
    EXPECT_EQ(getoond, (QStringList{"17|VD-10014|16|5", "17|VD-10035|12|7"}));
    EXPECT_EQ(rijen(db, "SELECT * FROM artikelinkoop ORDER BY 1, 2"), voor);
}

TEST(QtVenster, NaGereedOpentHetVerslagEnSluitDanHetProgramma) {
    QtFixture f;
    const QString db = f.map.filePath("HOST.sqlite");
    voerUit(db, "INSERT INTO Relaties (rel_InternRelatienr, rel_Naam) VALUES (1, 'Lev')");
    voerUit(db, "INSERT INTO RelLeveranciers (lev_Leveranciernr, lev_Relatienr) VALUES (17, 1)");
    voerUit(db, "INSERT INTO Artikelgroepstam (artg_Artikelgroep, artg_Omschrijving) VALUES (10, 'Groep')");
    QByteArray lijst;
    for (int i = 1; i <= 150; ++i) lijst += (i == 60 ? QByteArray() : "Q" + QByteArray::number(i)) + ";1\r\n";
    f.kies(lijst);
    f.form->vak(Veld::Artikelnummer).setText("1");
    f.form->vak(Veld::Verkoopprijs).setText("2");
    f.form->txtVervangendeLeverancier.setText("17");
    f.form->txtVervangendeArtikelgroep.setText("10");
    QString geopend;
    bool eindeBijVerslag = true;
    f.omgeving.berichtAntwoord = [&](const QString& t, tk::Icoon) {
        f.berichten << t;
        // Once "Gereed!" is closed the report opens; close it as the operator would.
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!w || w->objectName() != "Verslagvenster") return;
            geopend = w->windowTitle();
            eindeBijVerslag = f.omgeving.beeindigd();
            w->reject();
        });
    };
    // Inside the application's loop, as in the program: the end of the program ends it.
    QTimer::singleShot(0, [&] { QTest::mouseClick(f.w<QPushButton>("cmd"), Qt::LeftButton); });
    QTimer::singleShot(30000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(f.berichten, QStringList{"Gereed!"});
    EXPECT_EQ(geopend, "Verslag van de import");
    EXPECT_FALSE(eindeBijVerslag); // the program ends when the report closes, not before
    EXPECT_TRUE(f.omgeving.beeindigd());
    auto* balk = f.w<QProgressBar>("pbVoortgang");
    EXPECT_EQ(balk->value(), 150);
    EXPECT_EQ(balk->maximum(), 150);
    EXPECT_TRUE(balk->text().endsWith(" regels/s")) << balk->text().toStdString();
}

// "Import terugdraaien…" lists the runs newest first, chooses the newest one not undone (here
// not the newest: that one wrote nothing, the one before is undone already), and undoes the
// chosen one.
TEST(QtVenster, ImportTerugdraaienToontDeRuns) {
    QtFixture f;
    const QString map = journaalmap(Installatie::lees(f.map.path()));
    // Three monthly runs; each journal holds one note (of a row no longer there), the
    // December run's undone; January's list the mapping guard refused, so it wrote nothing.
    const struct {
        const char* bestand;
        const char* begonnen;
        Runtellers tellers;
        bool teruggedraaid;
        const char* einde = "gereed";
    } runs[] = {{"van-dijk-oktober.txt", "2026-10-28T09:12:40.000", {301, 33, 293, 4}, false},
                {"van-dijk-november.txt", "2026-11-27T08:55:02.000", {301, 33, 0, 297}, false},
                {"van-dijk-december.txt", "2026-12-29T16:03:11.000", {302, 33, 1, 297}, true},
                {"van-dijk-januari.txt", "2027-01-02T10:20:31.000", {100, 100, 0, 0}, false, "geweigerd"}};
    for (const auto& r : runs) {
        QString pad;
        {
            auto j = Journaal::nieuw(map, {QString("/home/kantoor/prijslijsten/") + r.bestand, 1000, "ab", "{}", "sqlite"});
            j->sluitRun(r.einde, r.tellers);
            if (r.teruggedraaid) j->sluitTerugdraaien({297, 1, 0}, true);
            pad = j->pad();
        }
        voerUit(pad, "UPDATE run SET begonnen = ?", {r.begonnen});
        if (r.tellers.aangemaakt + r.tellers.geupdate == 0) continue;
        voerUit(pad, "INSERT INTO vorm (tabel, sleutelkolom, kolommen) VALUES ('artikelstam', 'art_internartikelnr', "
                     "'art_artikelnr')");
        voerUit(pad, "INSERT INTO wijziging (blok, vorm, sleutel, aangemaakt, nieuw, teruggedraaid) VALUES (1, 1, 999999, 1, "
                     "x'00', ?)",
                {r.teruggedraaid ? 1 : 0});
    }
    QStringList rijen;
    QString knop;
    QTimer wacht;
    QObject::connect(&wacht, &QTimer::timeout, [&] {
        auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!w || w->objectName() != "Runkeuze") return;
        wacht.stop();
        auto* lijst = w->findChild<QTreeWidget*>("lvRuns");
        for (int i = 0; i < lijst->topLevelItemCount(); ++i) {
            QStringList r;
            for (int k = 0; k < lijst->columnCount(); ++k) r << lijst->topLevelItem(i)->text(k);
            rijen << r.join('|');
        }
        knop = lijst->currentItem() ? lijst->currentItem()->text(1) : QString();
        if (!qEnvironmentVariableIsEmpty("ARTIKELIMPORT_AFBEELDINGEN"))
            w->grab().save(qEnvironmentVariable("ARTIKELIMPORT_AFBEELDINGEN") + "/terugdraaien.png");
        QTest::mouseClick(w->findChild<QPushButton*>("cmdTerugdraaienRun"), Qt::LeftButton);
    });
    wacht.start(20);
    QTimer::singleShot(0, [&] {
        QTest::mouseClick(f.w<QPushButton>("cmdTerugdraaien"), Qt::LeftButton);
        QCoreApplication::exit(0);
    });
    QTimer::singleShot(30000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    ASSERT_EQ(rijen.size(), 4);
    EXPECT_EQ(rijen[0], "02-01-2027 10:20:31|van-dijk-januari.txt|100|0|0|100|Geweigerd|niets terug te draaien");
    EXPECT_TRUE(rijen[1].startsWith("29-12-2026 16:03:11|van-dijk-december.txt|302|1|297|33|Gereed|ja, "))
        << rijen[1].toStdString();
    EXPECT_EQ(rijen[2], "27-11-2026 08:55:02|van-dijk-november.txt|301|0|297|33|Gereed|nee");
    EXPECT_EQ(rijen[3], "28-10-2026 09:12:40|van-dijk-oktober.txt|301|293|4|33|Gereed|nee");
    EXPECT_EQ(knop, "van-dijk-november.txt");
    ASSERT_EQ(f.berichten.size(), 1);
    EXPECT_TRUE(f.berichten[0].startsWith("Terugdraaien gereed!\r\n\r\nTeruggezet: 0\r\nVerwijderd: 0\r\nOvergeslagen: 0"))
        << f.berichten[0].toStdString();
    const QVector<Runoverzicht> na = Journaal::lijst(map);
    ASSERT_EQ(na.size(), 4);
    EXPECT_TRUE(na[2].teruggedraaid && !na[3].teruggedraaid) << "the chosen run is undone, the older one stands";
}

int main(int argc, char** argv) {
    // Headless unless a display is asked for (the pictures of the README are made under Xvfb).
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TEST_SCHERMEN);
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", TEST_XDG_RUNTIME_DIR);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
