/*
 * Shows a finished run's report in a dialog: a headline, totals per reason and tabs with sortable
 * tables. The table models read straight from the Verslag by reference and sit behind sort
 * proxies, which ask for raw values under a role of their own while the view shows formatted text.
 * A click on a total sets the reason box, and the box alone sets the filter. Column widths are
 * settled in two stages, measured while building and fitted to the window when it is shown. The
 * report is never copied, so it must outlive the window.
 */
#include "ui/qt/Verslagvenster.h"
#include "common/Fout.h"
#include "common/Getal.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// What sorts a column: numbers as numbers, texts as texts.
constexpr int sorteerrol = Qt::UserRole;
// The place of the reason in Meldingenmodel. The tooltips, Redenfilter and the column widths all
// lean on it, so it has to move along with the headers and the switch in data().
constexpr int redenkolom = 4;

// A missing price shows as an empty cell but sorts as -1e300, so in ascending order the gaps come
// together before the real prices. A price of 0 is not missing and is shown.
QVariant prijs(const std::optional<double>& p, int rol) {
    if (!p) return rol == sorteerrol ? QVariant(-1e300) : QVariant();
    return rol == sorteerrol ? QVariant(*p) : QVariant(getal::toonvorm(*p));
}

// Sorting gets the number itself, since as texts "10" would come before "9". leegBijNul only
// blanks the display; the cell still sorts as 0.
QVariant geheel(int64_t n, int rol, bool leegBijNul = false) {
    if (rol == sorteerrol) return QVariant::fromValue<qlonglong>(n);
    return leegBijNul && n == 0 ? QVariant() : QVariant(QString::number(n));
}

// One row per entry the report holds. The column count, the header array and the switch in data()
// must agree: headerData indexes the array without a bounds check of its own.
class Meldingenmodel : public QAbstractTableModel {
public:
    explicit Meldingenmodel(const Verslag& v, QObject* ouder) : QAbstractTableModel(ouder), v_(v) {}
    // A table has no child rows, so a valid parent gets 0; the other two models do the same.
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(v_.regels().size()); }
    int columnCount(const QModelIndex& = {}) const override { return 8; }
    QVariant headerData(int s, Qt::Orientation o, int rol) const override {
        static const char* koppen[] = {"Regel",  "Artikelnummer", "Veld",       "Gevonden",
                                       "Reden", "Aantal",        "Geschreven", "Intern artikelnr"};
        if (o != Qt::Horizontal || rol != Qt::DisplayRole) return QAbstractTableModel::headerData(s, o, rol);
        // The first header comes from the report, not from the array, whose first text only keeps
        // the other positions right.
        return s == 0 ? v_.nummerkop() : QString::fromUtf8(koppen[s]);
    }
    QVariant data(const QModelIndex& i, int rol) const override {
        // Alignment is answered first, without touching the entry; columns 0, 5 and 7 hold the
        // numbers.
        if (rol == Qt::TextAlignmentRole && (i.column() == 0 || i.column() == 5 || i.column() == 7))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        // Only the text columns 1 to 4 get a tooltip. They pass on to the switch below, so the
        // tooltip is the cell's own text in full, even where the column cuts it.
        if (rol == Qt::ToolTipRole && (i.column() < 1 || i.column() > redenkolom)) return {};
        if (rol != Qt::DisplayRole && rol != sorteerrol && rol != Qt::ToolTipRole) return {};
        // The row is a position in the report's own order; the proxy has already translated the
        // sorted and filtered row back to it.
        const Verslagregel& r = v_.regels()[size_t(i.row())];
        switch (i.column()) {
        case 0: return geheel(r.regel, rol);
        case 1: return r.artikelnummer;
        case 2: return r.veld;
        case 3: return r.gevonden;
        case 4: return r.reden;
        case 5: return geheel(r.aantal, rol);
        case 6: return Verslag::geschrevenTekst(r.geschreven);
        // An internal number of 0 is left blank, where the counts above do show a zero.
        case 7: return geheel(r.intern, rol, true);
        }
        return {};
    }

private:
    // Read again on every call. The model sends no change signals, so the report must not change
    // while a view shows it.
    const Verslag& v_;
};

// Holds only the articles the price check flagged, not every article it checked; that count stands
// in the summary above the table.
class Prijzenmodel : public QAbstractTableModel {
public:
    explicit Prijzenmodel(const Verslag& v, QObject* ouder) : QAbstractTableModel(ouder), v_(v) {}
    int rowCount(const QModelIndex& p = {}) const override {
        return p.isValid() ? 0 : int(v_.opvallendePrijzen().size());
    }
    int columnCount(const QModelIndex& = {}) const override { return 9; }
    QVariant headerData(int s, Qt::Orientation o, int rol) const override {
        static const char* koppen[] = {"Regel", "Artikelnummer", "Intern artikelnr", "Geschreven", "Verkoop oud",
                                       "Verkoop nieuw", "Inkoop oud", "Inkoop nieuw", "Prijscontrole"};
        if (o != Qt::Horizontal || rol != Qt::DisplayRole) return QAbstractTableModel::headerData(s, o, rol);
        return QString::fromUtf8(koppen[s]);
    }
    QVariant data(const QModelIndex& i, int rol) const override {
        // Columns 1, 3 and 8 hold text and stay left; all others are numbers or prices.
        if (rol == Qt::TextAlignmentRole && i.column() != 1 && i.column() != 3 && i.column() != 8)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        const Prijsregel& p = v_.opvallendePrijzen()[size_t(i.row())];
        // The last column can list more than fits, so its tooltip repeats it. This has to come
        // before the role test below, which turns tooltips away.
        if (rol == Qt::ToolTipRole && i.column() == 8) return v_.signalen(p);
        if (rol != Qt::DisplayRole && rol != sorteerrol) return {};
        switch (i.column()) {
        case 0: return geheel(p.regel, rol);
        case 1: return p.artikelnummer;
        case 2: return geheel(p.intern, rol, true);
        case 3: return Verslag::geschrevenTekst(p.geschreven);
        case 4: return prijs(p.verkoopprijs.oud, rol);
        case 5: return prijs(p.verkoopprijs.nieuw, rol);
        case 6: return prijs(p.inkoopprijs.oud, rol);
        case 7: return prijs(p.inkoopprijs.nieuw, rol);
        case 8: return v_.signalen(p);
        }
        return {};
    }

private:
    const Verslag& v_;
};

// The purchase records no line touched: the articles no longer on the supplier's list.
class Vervallenmodel : public QAbstractTableModel {
public:
    explicit Vervallenmodel(const Verslag& v, QObject* ouder) : QAbstractTableModel(ouder), v_(v) {}
    int rowCount(const QModelIndex& p = {}) const override {
        return p.isValid() ? 0 : int(v_.nietMeerInDeLijst().size());
    }
    int columnCount(const QModelIndex& = {}) const override { return 4; }
    QVariant headerData(int s, Qt::Orientation o, int rol) const override {
        static const char* koppen[] = {"Leverancier", "Artikelnummer", "Artikelgroep", "Intern artikelnr"};
        if (o != Qt::Horizontal || rol != Qt::DisplayRole) return QAbstractTableModel::headerData(s, o, rol);
        return QString::fromUtf8(koppen[s]);
    }
    QVariant data(const QModelIndex& i, int rol) const override {
        if (rol == Qt::TextAlignmentRole && i.column() != 1) return int(Qt::AlignRight | Qt::AlignVCenter);
        if (rol != Qt::DisplayRole && rol != sorteerrol) return {};
        const Vervallenregel& v = v_.nietMeerInDeLijst()[size_t(i.row())];
        switch (i.column()) {
        case 0: return geheel(v.leverancier, rol);
        case 1: return v.artikelnummer;
        case 2: return v.artikelgroep;
        // Without leegBijNul, so a 0 would be shown here as "0", unlike in the other two models.
        case 3: return geheel(v.intern, rol);
        }
        return {};
    }

private:
    const Verslag& v_;
};

// Sorts by the numbers behind the texts; keeps the rows of one reason only, when asked.
class Redenfilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    // Refiltering asks filterAcceptsRow again for the rows; without it the view would keep showing
    // the previous choice.
    void zetReden(const QString& r) {
        reden_ = r;
        invalidateFilter();
    }

protected:
    // The entry's text is first reduced by redensoort, so entries whose texts differ but reduce to
    // the same kind pass together. What zetReden receives must therefore be such a kind, not an
    // entry's full text.
    bool filterAcceptsRow(int rij, const QModelIndex& ouder) const override {
        return reden_.isEmpty() || Verslag::redensoort(sourceModel()->index(rij, redenkolom, ouder).data().toString()) == reden_;
    }

private:
    QString reden_;
};

// Puts a model behind its sort proxy and the proxy behind a view. Callers get the view back, so
// its model() is the proxy: row numbers taken from it are sorted rows, not positions in the
// report.
QTableView* tabel(QAbstractItemModel* model, QSortFilterProxyModel* sorteer, QWidget* ouder) {
    sorteer->setSourceModel(model);
    sorteer->setSortRole(sorteerrol);
    auto* t = new QTableView(ouder);
    t->setModel(sorteer);
    t->setSortingEnabled(true);
    // Enabling sorting already sorts by whatever the header's indicator says; this fixes the start
    // at the first column, ascending.
    t->sortByColumn(0, Qt::AscendingOrder);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setWordWrap(false);
    t->verticalHeader()->hide();
    // One fixed height for every row, enough for a single line since wrapping is off: a font
    // height of 16 gives rows of 22 pixels.
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
    return t;
}

// Every column as wide as its header and its texts (a very long text is cut at 420 pixels, its
// tooltip shows it whole); the one that describes the entry takes what room is left.
void pasKolommenAan(QTableView* t, int omschrijving) {
    QHeaderView* kop = t->horizontalHeader();
    kop->setStretchLastSection(false);
    // Measures at most some 500 rows per column, so that a long report does not slow down the
    // opening of the window.
    kop->setResizeContentsPrecision(500);
    t->resizeColumnsToContents();
    for (int k = 0; k < t->model()->columnCount(); ++k) t->setColumnWidth(k, std::min(t->columnWidth(k), 420));
    // Kept on the view for laatRuimteVoorOmschrijving. It has to be read before the next line,
    // because a stretched column's width tells only what room was left, not what the text needs.
    t->setProperty("omschrijvingsbreedte", t->columnWidth(omschrijving));
    kop->setSectionResizeMode(omschrijving, QHeaderView::Stretch);
}

// Once the window has its size: where the description would be cut, the text found in the
// file gives way first (down to 120 pixels; its tooltip shows it whole). Returns how many
// pixels the description still lacks.
int laatRuimteVoorOmschrijving(QTableView* t, int omschrijving, int wijkt) {
    // Say the description needs 400, the viewport is 900 wide and the other columns take 620: 280
    // is left, so 120 is lacking. A yielding column of 200 shrinks to 120, which gains 80, and 40
    // is returned.
    const int nodig = t->property("omschrijvingsbreedte").toInt();
    int anderen = 0;
    for (int k = 0; k < t->model()->columnCount(); ++k)
        if (k != omschrijving) anderen += t->columnWidth(k);
    // The viewport has its real width only once the window is laid out, which is why this is
    // called from showEvent and not while building.
    int tekort = nodig - (t->viewport()->width() - anderen);
    if (tekort <= 0) return 0;
    const int was = t->columnWidth(wijkt);
    t->setColumnWidth(wijkt, std::max(120, was - tekort));
    // Counts what the column really gave up by reading its width back, instead of trusting the
    // width asked for.
    tekort -= was - t->columnWidth(wijkt);
    return std::max(0, tekort);
}

} // namespace

// The steps below depend on each other: the totals must exist before voegMeldingenToe connects to
// them, and the tab widget before the three steps that add their pages to it.
Verslagvenster::Verslagvenster(const Verslag& verslag, QWidget* ouder) : QDialog(ouder), verslag_(verslag) {
    const bool terug = verslag.terugdraaien();
    setWindowTitle(terug ? (verslag.proef() ? QStringLiteral("Verslag van het proef terugdraaien")
                                            : QStringLiteral("Verslag van het terugdraaien"))
                         : (verslag.proef() ? QStringLiteral("Verslag van de proefimport")
                                            : QStringLiteral("Verslag van de import")));
    setObjectName(QStringLiteral("Verslagvenster"));
    resize(1060, 620);
    auto* laag = new QVBoxLayout(this);

    // On top: the totals per reason, which also choose the filter.
    laag->addWidget(maakKop());
    maakTotalen();
    laag->addWidget(totalen_);

    tabbladen_ = new QTabWidget(this);
    laag->addWidget(tabbladen_, 1);
    // The order of these three calls fixes the tab indices 0, 1 and 2 that the lines below use.
    voegMeldingenToe();
    voegPrijscontroleToe();
    voegNietMeerInDeLijstToe();
    // Nothing skipped but prices to look at: the price check comes first.
    if (verslag.aantalRegels() == 0 && verslag.prijstelling().opvallend > 0) tabbladen_->setCurrentIndex(1);
    // An undo checks no prices and reads no list: only its entries.
    if (terug) {
        // The tabs are hidden, not left out, so indices do not shift and prijzen() still returns a
        // table after an undo.
        tabbladen_->setTabVisible(2, false);
        tabbladen_->setTabVisible(1, false);
    }
    laag->addWidget(maakKnoppen());
}

// What stays stored when the run did not finish (nothing in a dry run), what was skipped,
// and the mapping guard's finding.
QWidget* Verslagvenster::maakKop() {
    const Verslag& verslag = verslag_;
    QString opgeslagen = verslag.opgeslagen();
    // Closes the stored part with a full stop, unless it has one, and a space, so that the next
    // sentence can follow. An empty text stays empty and the headline starts with the skipped
    // count.
    if (!opgeslagen.isEmpty() && !opgeslagen.endsWith(u'.')) opgeslagen += u'.';
    if (!opgeslagen.isEmpty()) opgeslagen += u' ';
    const QString proefkop = verslag.terugdraaien() ? QStringLiteral("Proef terugdraaien, niets opgeslagen. ")
                                                    : QStringLiteral("Proefimport, niets opgeslagen. ");
    auto* kop = new QLabel((verslag.proef() ? proefkop : opgeslagen) +
                               (verslag.aantalRegels() == 0 ? QStringLiteral("Niets overgeslagen.")
                                                            : QStringLiteral("Overgeslagen: %1 (%2 meldingen)")
                                                                  .arg(verslag.totaal())
                                                                  .arg(verslag.aantalRegels())),
                           this);
    // The guard's finding goes on a line of its own above the rest, so it is the first thing read.
    if (!verslag.foutgrensmelding().isEmpty())
        kop->setText(QStringLiteral("Foutgrens: ") + verslag.foutgrensmelding() + QStringLiteral(".\n") + kop->text());
    kop->setObjectName(QStringLiteral("lblVerslagkop"));
    return kop;
}

void Verslagvenster::maakTotalen() {
    totalen_ = new QTreeWidget(this);
    totalen_->setObjectName(QStringLiteral("Totalen"));
    totalen_->setRootIsDecorated(false);
    totalen_->setHeaderLabels({QStringLiteral("Reden"), QStringLiteral("Aantal")});
    for (const Verslag::Totaal& t : verslag_.totalen()) {
        auto* item = new QTreeWidgetItem(totalen_, {t.reden, QString::number(t.aantal)});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    totalen_->header()->setStretchLastSection(false);
    totalen_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Keeps the totals to about six text lines, so a run with many reasons does not push the tabs
    // away; the list scrolls beyond that. A font height of 16 gives at most 108 pixels.
    totalen_->setMaximumHeight(totalen_->fontMetrics().height() * 6 + 12);
    // Without totals the list disappears altogether instead of standing there as an empty frame.
    totalen_->setVisible(!verslag_.totalen().empty());
}

// The entries, with the reason filter above them; the filter follows the totals' choice.
void Verslagvenster::voegMeldingenToe() {
    const Verslag& verslag = verslag_;
    auto* blad = new QWidget(tabbladen_);
    auto* bladlaag = new QVBoxLayout(blad);
    auto* filterlaag = new QHBoxLayout;
    filterlaag->addWidget(new QLabel(QStringLiteral("Reden:"), blad));
    redenkeuze_ = new QComboBox(blad);
    redenkeuze_->setObjectName(QStringLiteral("Redenkeuze"));
    redenkeuze_->addItem(QStringLiteral("Alle redenen"), QString());
    // The reason is stored as data as well as text: filterOpReden looks it up by data, and the
    // filter receives that data. "Alle redenen" at index 0 carries an empty reason, which
    // Redenfilter takes as no filter.
    for (const Verslag::Totaal& t : verslag.totalen()) redenkeuze_->addItem(t.reden, t.reden);
    filterlaag->addWidget(redenkeuze_, 1);
    bladlaag->addLayout(filterlaag);
    auto* filter = new Redenfilter(this);
    meldingen_ = tabel(new Meldingenmodel(verslag, this), filter, blad);
    meldingen_->setObjectName(QStringLiteral("Meldingen"));
    pasKolommenAan(meldingen_, redenkolom);
    bladlaag->addWidget(meldingen_, 1);
    // The report counts more entries than it keeps. With 1000 kept out of 2500 counted, the table
    // shows those 1000 and this label says so; without it the table would look complete.
    if (verslag.aantalRegels() > int64_t(verslag.regels().size()))
        bladlaag->addWidget(new QLabel(QStringLiteral("Hier staan de eerste %1 van %2 meldingen")
                                               .arg(verslag.regels().size())
                                               .arg(verslag.aantalRegels()) +
                                           (verslag.terugdraaien()
                                                ? QStringLiteral(".")
                                                : QStringLiteral("; het hele verslag schrijft artikelimport --batch ... "
                                                                 "--verslag BESTAND.")),
                                       blad));
    tabbladen_->addTab(blad, QStringLiteral("Meldingen"));
    // Connected after the box is filled, so filling it triggers nothing; the filter starts out
    // empty, which matches index 0.
    connect(redenkeuze_, &QComboBox::currentIndexChanged, this,
            [this, filter](int i) { filter->zetReden(redenkeuze_->itemData(i).toString()); });
    // Goes through the box instead of straight to the filter, so the box always shows the reason
    // in force.
    connect(totalen_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { filterOpReden(item->text(0)); });
}

// The price check: the summary, then the articles it found.
void Verslagvenster::voegPrijscontroleToe() {
    const Verslag& verslag = verslag_;
    auto* prijsblad = new QWidget(tabbladen_);
    auto* prijslaag = new QVBoxLayout(prijsblad);
    const Prijstelling& p = verslag.prijstelling();
    auto* samenvatting = new QGridLayout;
    // Adds one line to the summary grid: the text in column 0, its count right-aligned in column
    // 1.
    auto regel = [&](int rij, const QString& tekst, int64_t aantal) {
        samenvatting->addWidget(new QLabel(tekst, prijsblad), rij, 0);
        auto* getal = new QLabel(QString::number(aantal), prijsblad);
        getal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        samenvatting->addWidget(getal, rij, 1);
    };
    regel(0, QStringLiteral("gecontroleerde artikelen"), p.gecontroleerd);
    // Each signal is one bit, and its position is also its place among the counters. For i = 2 the
    // signal is 1u << 2 = 4, the count is perSignaal[2] and the grid row is 3, since row 0 holds
    // the number of checked articles.
    for (int i = 0; i < aantalPrijssignalen; ++i)
        regel(i + 1, verslag.signaaltekst(Prijssignaal(1u << i)), p.perSignaal[size_t(i)]);
    // The empty third column takes the spare width, which keeps the counts next to their texts.
    samenvatting->setColumnStretch(2, 1);
    prijslaag->addLayout(samenvatting);
    prijzen_ = tabel(new Prijzenmodel(verslag, this), new QSortFilterProxyModel(this), prijsblad);
    prijzen_->setObjectName(QStringLiteral("Prijzen"));
    // The signals stand in the last column, which therefore gets the room that is left.
    pasKolommenAan(prijzen_, prijzen_->model()->columnCount() - 1);
    prijslaag->addWidget(prijzen_, 1);
    tabbladen_->addTab(prijsblad, QStringLiteral("Prijscontrole (%1)").arg(p.opvallend));
}

// The articles of the suppliers written for that the list no longer holds.
void Verslagvenster::voegNietMeerInDeLijstToe() {
    auto* vervallenblad = new QWidget(tabbladen_);
    auto* vervallenlaag = new QVBoxLayout(vervallenblad);
    vervallenlaag->addWidget(new QLabel(QStringLiteral("Inkooprecords van de leveranciers van deze run die geen regel "
                                                       "van de lijst heeft geraakt; er is niets aan gewijzigd."),
                                        vervallenblad));
    vervallen_ = tabel(new Vervallenmodel(verslag_, this), new QSortFilterProxyModel(this), vervallenblad);
    vervallen_->setObjectName(QStringLiteral("NietMeerInDeLijst"));
    // Here the article number stretches.
    pasKolommenAan(vervallen_, 1);
    vervallenlaag->addWidget(vervallen_, 1);
    // The count comes from the report's own total, not from the number of rows in the table.
    tabbladen_->addTab(vervallenblad, QStringLiteral("Niet meer in de lijst (%1)").arg(verslag_.aantalNietMeerInDeLijst()));
}

// Saving has the action role, which does not close the dialog, so the report stays open
// afterwards. Closing has the reject role and reaches reject() through the button box.
QWidget* Verslagvenster::maakKnoppen() {
    auto* knoppen = new QDialogButtonBox(this);
    auto* opslaan = knoppen->addButton(QStringLiteral("Opslaan als CSV…"), QDialogButtonBox::ActionRole);
    opslaan->setObjectName(QStringLiteral("cmdOpslaan"));
    // Buttons in a dialog are auto-default, so with the focus on this one Enter would save;
    // switching that off leaves Enter to the close button.
    opslaan->setAutoDefault(false);
    // Enter closes the report, as Escape does; saving is asked for with its own button.
    QPushButton* sluiten = knoppen->addButton(QStringLiteral("Sluiten"), QDialogButtonBox::RejectRole);
    sluiten->setObjectName(QStringLiteral("cmdSluiten"));
    sluiten->setDefault(true);
    connect(opslaan, &QPushButton::clicked, this, [this] { slaOp(); });
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return knoppen;
}

void Verslagvenster::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Still too narrow: the window grows, as far as the screen allows. Without entries there
    // is nothing to fit (and their page, behind the price check, has no width yet).
    if (verslag_.aantalRegels() == 0) return;
    // Column 3, the text found in the file, gives way first. Only what is still lacking widens the
    // window: 40 pixels short at a width of 1060 asks for 1100, cut off at the width the screen
    // has available. The height stays as it was.
    if (const int tekort = laatRuimteVoorOmschrijving(meldingen_, redenkolom, 3); tekort > 0 && screen())
        resize(std::min(width() + tekort, screen()->availableGeometry().width()), height());
}

// A reason that is not in the box falls back to index 0 and so shows every entry. Changing the
// index fires the signal that sets the filter; choosing the current one again changes nothing.
void Verslagvenster::filterOpReden(const QString& reden) {
    const int i = redenkeuze_->findData(reden);
    redenkeuze_->setCurrentIndex(i < 0 ? 0 : i);
}

// Both hooks are optional: an unset one leads to the real dialog or message box. A successful save
// gives no message.
void Verslagvenster::slaOp() {
    const QString pad = kiesBestand ? kiesBestand()
                                    : QFileDialog::getSaveFileName(this, QStringLiteral("Verslag opslaan als CSV"),
                                                                   verslag_.csvvoorstel(QDir::homePath()),
                                                                   QStringLiteral("CSV-bestanden (*.csv)"));
    if (pad.isEmpty()) return;
    // Only a Fout becomes a message to the operator, with the window left open for another try;
    // any other exception passes on to the caller.
    try {
        verslag_.bewaarAlsCsv(pad);
    } catch (const Fout& f) {
        if (toonMelding) toonMelding(f.beschrijving());
        else QMessageBox::information(this, windowTitle(), f.beschrijving());
    }
}
