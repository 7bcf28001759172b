/*
 * Lets the operator pick one run from the journal to undo. Every run becomes a tree row that
 * carries its index in runs_, and gekozen() turns the current row back into that run's path
 * through the same index. The constructor fills the list, preselects a row and ties the accept
 * button to the selection. The dialog itself undoes nothing: the caller reads gekozen() once it is
 * accepted.
 */
#include "ui/qt/Runkeuze.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The tests run from strongest to weakest, so their order matters: a run marked as undone reads
// "ja" with its date even if records were left standing, and only then are the counts compared.
QString status(const Runoverzicht& r) {
    if (!r.fout.isEmpty()) return QStringLiteral("onleesbaar");
    if (r.teruggedraaid) {
        QString s = QStringLiteral("ja, ") + r.teruggedraaid->toString(QStringLiteral("dd-MM-yyyy HH:mm"));
        if (r.terug.overgeslagen > 0) s += QStringLiteral(" (%1 blijven staan)").arg(r.terug.overgeslagen);
        return s;
    }
    // A run that wrote nothing (refused by the mapping guard, every line skipped) has
    // nothing to undo.
    if (r.wijzigingen == 0) return QStringLiteral("niets terug te draaien");
    // With 10 changes of which 4 are still open this gives "deels"; with all 10 open it falls
    // through to "nee".
    if (r.openWijzigingen < r.wijzigingen) return QStringLiteral("deels");
    return QStringLiteral("nee");
}

// Any other value, an empty one included, counts as a run that never recorded its end and reads
// "Afgebroken".
QString einde(const Runoverzicht& r) {
    if (r.einde == QLatin1String("gereed")) return QStringLiteral("Gereed");
    if (r.einde == QLatin1String("onderbroken")) return QStringLiteral("Onderbroken");
    if (r.einde == QLatin1String("fout")) return QStringLiteral("Fout");
    if (r.einde == QLatin1String("geweigerd")) return QStringLiteral("Geweigerd");
    return QStringLiteral("Afgebroken");
}

// A run's row: its date, file and counters, how it ended and whether it was undone; a
// journal that cannot be read is a row that cannot be chosen, with the reason. `nummer`:
// its place in the list of runs.
QTreeWidgetItem* voegRunToe(QTreeWidget* lijst, const Runoverzicht& r, int nummer) {
    // Giving the list as parent appends the row at the end, so rows keep the order of the runs.
    auto* item = new QTreeWidgetItem(lijst);
    if (!r.fout.isEmpty()) {
        item->setText(0, r.naam);
        item->setText(1, r.fout);
        // A disabled row keeps the accept button off, through the flag test in the constructor's
        // kiesbaar.
        item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    } else {
        item->setText(0, r.begonnen.toString(QStringLiteral("dd-MM-yyyy HH:mm:ss")));
        item->setText(1, QFileInfo(r.invoer.bestand).fileName());
        // The column shows only the file name; the full path tells apart files of the same name in
        // different folders.
        item->setToolTip(1, r.invoer.bestand);
        item->setText(2, QString::number(r.tellers.voortgang));
        item->setText(3, QString::number(r.tellers.aangemaakt));
        item->setText(4, QString::number(r.tellers.geupdate));
        item->setText(5, QString::number(r.tellers.overgeslagen));
        item->setText(6, einde(r));
        item->setText(7, status(r));
        for (int k = 2; k <= 5; ++k) item->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The index is the only link from row to run. It points into the dialog's own copy of the
    // runs, which is const, so it stays valid as long as the dialog lives.
    item->setData(0, Qt::UserRole, nummer);
    return item;
}

} // namespace

Runkeuze::Runkeuze(const QVector<Runoverzicht>& runs, bool proef, QWidget* ouder) : QDialog(ouder), runs_(runs) {
    setObjectName(QStringLiteral("Runkeuze"));
    setWindowTitle(QStringLiteral("Import terugdraaien"));
    resize(980, 420);
    auto* uitleg = new QLabel(
        QStringLiteral("Kies de run die u wilt terugdraaien. Wat de run aanmaakte wordt verwijderd, wat zij wijzigde "
                       "krijgt de oude waarden terug. Een record dat na de import is gewijzigd, blijft staan en komt in "
                       "het verslag. Draai runs terug van nieuw naar oud.") +
            (proef ? QStringLiteral("\nProefimport staat aan: het terugdraaien wordt voorspeld, er wordt niets opgeslagen.")
                   : QString()),
        this);
    uitleg->setWordWrap(true);
    lijst_ = new QTreeWidget(this);
    lijst_->setObjectName(QStringLiteral("lvRuns"));
    lijst_->setRootIsDecorated(false);
    lijst_->setUniformRowHeights(true);
    lijst_->setHeaderLabels({QStringLiteral("Datum"), QStringLiteral("Bestand"), QStringLiteral("Voortgang"),
                             QStringLiteral("Aangemaakt"), QString::fromUtf8("Geüpdatet"), QStringLiteral("Overgeslagen"),
                             QStringLiteral("Einde"), QStringLiteral("Teruggedraaid")});
    // The newest run that still has something to undo is chosen; else the newest run, as the
    // list would choose on getting focus, so that what is chosen never depends on timing.
    QTreeWidgetItem* eerste = nullptr;
    QTreeWidgetItem* nieuwste = nullptr;
    // Both picks take the first match and so rely on the runs coming in newest first. With run 0
    // unreadable, run 1 undone and run 2 still open, nieuwste becomes row 1 and eerste row 2, and
    // row 2 is chosen.
    for (qsizetype i = 0; i < runs_.size(); ++i) {
        const Runoverzicht& r = runs_[i];
        QTreeWidgetItem* item = voegRunToe(lijst_, r, int(i));
        if (!r.fout.isEmpty()) continue;
        if (!eerste && !r.teruggedraaid && r.openWijzigingen > 0) eerste = item;
        if (!nieuwste) nieuwste = item;
    }
    // Widths are measured from the contents, so this has to follow the filling of the rows.
    for (int k = 0; k < lijst_->columnCount(); ++k) lijst_->resizeColumnToContents(k);
    lijst_->header()->setStretchLastSection(true);

    auto* knoppen = new QDialogButtonBox(this);
    terugdraaien_ = knoppen->addButton(proef ? QStringLiteral("Proef terugdraaien") : QStringLiteral("Terugdraaien"),
                                       QDialogButtonBox::AcceptRole);
    terugdraaien_->setObjectName(QStringLiteral("cmdTerugdraaienRun"));
    knoppen->addButton(QStringLiteral("Annuleren"), QDialogButtonBox::RejectRole);
    connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto kiesbaar = [this] {
        const QTreeWidgetItem* i = lijst_->currentItem();
        terugdraaien_->setEnabled(i && (i->flags() & Qt::ItemIsEnabled) && !gekozen().isEmpty());
    };
    connect(lijst_, &QTreeWidget::currentItemChanged, this, kiesbaar);
    // A double click goes by the button's state, so it cannot accept a row the button would
    // refuse.
    connect(lijst_, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (terugdraaien_->isEnabled()) accept();
    });
    if (!eerste) eerste = nieuwste;
    if (eerste) lijst_->setCurrentItem(eerste);
    // Called by hand because an empty or wholly unreadable list sets no current item here, so no
    // signal would come to switch the button off.
    kiesbaar();

    auto* indeling = new QVBoxLayout(this);
    indeling->addWidget(uitleg);
    indeling->addWidget(lijst_, 1);
    if (runs_.isEmpty()) indeling->addWidget(new QLabel(QStringLiteral("Er zijn nog geen runs in het journaal."), this));
    indeling->addWidget(knoppen);
}

// Empty without a current row, for an index outside the runs and for an unreadable run; callers
// need to test only for an empty path.
QString Runkeuze::gekozen() const {
    const QTreeWidgetItem* i = lijst_->currentItem();
    if (!i) return {};
    const int n = i->data(0, Qt::UserRole).toInt();
    if (n < 0 || n >= runs_.size() || !runs_[n].fout.isEmpty()) return {};
    return runs_[n].pad;
}
