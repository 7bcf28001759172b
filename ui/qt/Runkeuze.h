#pragma once
#include "db/Journaal.h"

#include <QDialog>
#include <QVector>

class QLabel;
class QPushButton;
class QTreeWidget;

// "Import terugdraaien…": the runs in the journal, newest first, with date, file, counters
// and whether they were undone; the operator picks one to undo.
class Runkeuze : public QDialog {
public:
    Runkeuze(const QVector<Runoverzicht>& runs, bool proef, QWidget* ouder = nullptr);
    // The journal of the chosen run; empty until one is chosen.
    QString gekozen() const;

    QTreeWidget* lijst() const { return lijst_; }
    QPushButton* terugdraaien() const { return terugdraaien_; }

private:
    const QVector<Runoverzicht> runs_;
    QTreeWidget* lijst_ = nullptr;
    QPushButton* terugdraaien_ = nullptr;
};
