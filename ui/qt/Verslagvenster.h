#pragma once
#include "import/Verslag.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QTabWidget;
class QTableView;
class QTreeWidget;

// The run's report: the totals per reason on top; a tab of the entries (sortable, filtered
// by reason) and a tab of the price check; "Opslaan als CSV…" saves what the window holds.
class Verslagvenster : public QDialog {
public:
    Verslagvenster(const Verslag& verslag, QWidget* ouder = nullptr);

    // Where "Opslaan als CSV…" saves: the save dialog, unless a test answers. Empty: cancelled.
    std::function<QString()> kiesBestand;
    // A message to the operator: a message box, unless a test answers.
    std::function<void(const QString&)> toonMelding;

    // Shows only the entries with this reason; empty: all.
    void filterOpReden(const QString& reden);
    void slaOp();

    QTableView* meldingen() const { return meldingen_; }
    QTableView* prijzen() const { return prijzen_; }
    QComboBox* redenkeuze() const { return redenkeuze_; }
    QTreeWidget* totalen() const { return totalen_; }
    QTabWidget* tabbladen() const { return tabbladen_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The constructor's steps, in the order the window's widgets are made (their tab order).
    QWidget* maakKop();
    void maakTotalen();
    void voegMeldingenToe();
    void voegPrijscontroleToe();
    void voegNietMeerInDeLijstToe();
    QWidget* maakKnoppen();

    const Verslag& verslag_;
    QTableView* meldingen_ = nullptr;
    QTableView* prijzen_ = nullptr;
    QTableView* vervallen_ = nullptr;
    QComboBox* redenkeuze_ = nullptr;
    QTreeWidget* totalen_ = nullptr;
    QTabWidget* tabbladen_ = nullptr;
};
