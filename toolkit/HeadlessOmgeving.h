#pragma once
#include "toolkit/Omgeving.h"

#include <QStringList>
#include <QVector>
#include <deque>
#include <functional>

namespace tk {

// The services without a window: dialog answers are scripted, message boxes recorded.
// Used by the tests of the window's logic and by the batch mode.
class HeadlessOmgeving : public Omgeving {
public:
    struct Bericht {
        QString tekst;
        Icoon icoon;
    };

    Dialooguitkomst toonBestandsdialoog(const Bestandsdialoog& d) override;
    void toonBericht(const QString& tekst, Icoon icoon) override;
    bool vraagJaNee(const QString& tekst, Antwoord standaard) override;
    std::optional<QString> vraagTekst(const QString& vraag, const QString& voorstel) override;
    void herteken() override {
        ++hertekeningen;
        if (bijHertekenen) bijHertekenen();
    }
    void verwerkGebeurtenissen() override;
    bool stopVanBuiten() const override { return bijStopvraag && bijStopvraag(); }
    void beeindig() override { beeindigd_ = true; }
    bool beeindigd() const override { return beeindigd_; }

    // Answers for the next dialogs, in order; with none left the dialog is cancelled.
    std::deque<Dialooguitkomst> dialoogantwoorden;
    QVector<Bestandsdialoog> getoondeDialogen;
    QVector<Bericht> berichten;
    // Answers for the next questions, in order; with none left the answer is Nee.
    std::deque<bool> jaNeeAntwoorden;
    QStringList vragen;
    QVector<Antwoord> standaardantwoorden; // beside `vragen`: the answer each offered under Enter
    // Answers the questions instead of the list when set (a batch decides by the question).
    std::function<bool(const QString&)> bijVraag;
    // Answers for the next text questions; with none left the question is cancelled.
    std::deque<std::optional<QString>> tekstantwoorden;
    struct Tekstvraag {
        QString vraag, voorstel;
    };
    QVector<Tekstvraag> tekstvragen;
    int hertekeningen = 0;
    int gebeurtenisrondes = 0;
    // Runs inside every yield: what a user would do while the run lets events in.
    std::function<void()> bijGebeurtenissen;
    // Runs at every repaint, when the window would show its counters (the batch's progress line).
    std::function<void()> bijHertekenen;
    // Runs when a message is shown (a batch prints it).
    std::function<void(const Bericht&)> bijBericht;
    // Answers stopVanBuiten (a batch: whether a signal asked to stop).
    std::function<bool()> bijStopvraag;

private:
    bool beeindigd_ = false;
};

} // namespace tk
