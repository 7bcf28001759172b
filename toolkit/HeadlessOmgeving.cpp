/*
 * Records a dialog, message or question before answering it, so the record also holds those that
 * found no scripted answer. Scripted answers are taken from the front of their queue and removed,
 * one per call.
 */
#include "toolkit/HeadlessOmgeving.h"

#include <QDir>

namespace tk {

QString Omgeving::thuismap() const { return QDir::homePath(); }

Dialooguitkomst HeadlessOmgeving::toonBestandsdialoog(const Bestandsdialoog& d) {
    getoondeDialogen.push_back(d);
    if (dialoogantwoorden.empty()) return {};
    Dialooguitkomst u = dialoogantwoorden.front();
    dialoogantwoorden.pop_front();
    return u;
}

void HeadlessOmgeving::toonBericht(const QString& tekst, Icoon icoon) {
    berichten.push_back({tekst, icoon});
    if (bijBericht) bijBericht(berichten.back());
}

bool HeadlessOmgeving::vraagJaNee(const QString& tekst, Antwoord standaard) {
    vragen << tekst;
    standaardantwoorden << standaard;
    // The callback goes first and leaves jaNeeAntwoorden untouched, even when answers are waiting
    // there.
    if (bijVraag) return bijVraag(tekst);
    if (jaNeeAntwoorden.empty()) return false;
    const bool ja = jaNeeAntwoorden.front();
    jaNeeAntwoorden.pop_front();
    return ja;
}

std::optional<QString> HeadlessOmgeving::vraagTekst(const QString& vraag, const QString& voorstel) {
    tekstvragen.push_back({vraag, voorstel});
    if (tekstantwoorden.empty()) return std::nullopt;
    const bool gegeven = tekstantwoorden.front().has_value();
    const QString a = tekstantwoorden.front().value_or(QString());
    tekstantwoorden.pop_front();
    // A scripted nullopt cancels this question but still uses up its place in the queue.
    if (!gegeven) return std::nullopt;
    return a;
}

void HeadlessOmgeving::verwerkGebeurtenissen() {
    ++gebeurtenisrondes;
    if (bijGebeurtenissen) bijGebeurtenissen();
}

} // namespace tk
