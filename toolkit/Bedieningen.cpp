/*
 * Stores a control's new state first and then calls meld(), so a listener that reads the control
 * back sees the new value. Many setters return early when nothing changes, which also keeps a face
 * that writes the same value back from looping. Where a bij... callback follows a change, it runs
 * after meld().
 */
#include "toolkit/Bedieningen.h"

#include <algorithm>

namespace tk {

Bediening::Bediening(QString naam, int l, int b, int w, int h)
    : naam_(std::move(naam)), links_(l), boven_(b), breedte_(w), hoogte_(h) {}

void Bediening::setEnabled(bool aan) {
    if (enabled_ == aan) return;
    enabled_ = aan;
    meld();
}

Label::Label(QString naam, QString caption, int l, int b, int w, int h)
    : Bediening(std::move(naam), l, b, w, h), caption_(std::move(caption)) {}

void Label::setCaption(const QString& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    meld();
}

void Label::klik() {
    if (enabled() && bijKlik) bijKlik();
}

TextBox::TextBox(QString naam, QString tekst, int l, int b, int w, int h)
    : Bediening(std::move(naam), l, b, w, h), tekst_(std::move(tekst)) {}

void TextBox::setText(const QString& tekst) {
    if (tekst_ == tekst) return;
    tekst_ = tekst;
    meld();
    if (bijWijziging) bijWijziging();
}

CheckBox::CheckBox(QString naam, QString caption, int l, int b, int w, int h)
    : Bediening(std::move(naam), l, b, w, h), caption_(std::move(caption)) {}

void CheckBox::setValue(int waarde) {
    // Normalised before the comparison, so setting 2 on a ticked box becomes 1 and raises nothing.
    waarde = waarde ? 1 : 0; // the grey third state never occurs
    if (waarde_ == waarde) return;
    waarde_ = waarde;
    meld();
    if (bijKlik) bijKlik();
}

void CheckBox::klik() {
    if (enabled()) setValue(waarde_ ? 0 : 1);
}

CommandButton::CommandButton(QString naam, QString caption, int l, int b, int w, int h)
    : Bediening(std::move(naam), l, b, w, h), caption_(std::move(caption)) {}

void CommandButton::klik() {
    if (enabled() && bijKlik) bijKlik();
}

ListView::ListView(QString naam, int l, int b, int w, int h) : Bediening(std::move(naam), l, b, w, h) {}

void ListView::wisRijen() {
    rijen_.clear();
    meld();
}

void ListView::wisKolomkoppen() {
    koppen_.clear();
    meld();
}

void ListView::voegKolomkopToe(const QString& tekst, int breedteTwips) {
    koppen_.push_back({tekst, breedteTwips});
    meld();
}

void ListView::zetRapportweergave() {
    rapport_ = true;
    meld();
}

int ListView::voegRijToe(const QString& tekst) {
    rijen_.push_back({tekst, {}, {}});
    meld();
    return static_cast<int>(rijen_.size() - 1);
}

// `rij` must be an existing row and k at least 1; neither is checked here. Missing cells are
// filled with empty texts: on a new row, k = 3 grows the list to three and writes index 2.
void ListView::zetSubitem(int rij, int k, const QString& tekst) {
    QStringList& s = rijen_[rij].subitems;
    while (s.size() < k) s << QString();
    s[k - 1] = tekst;
    meld();
}

void ListView::zetFout(int rij, int k, const QString& reden) {
    // Index 0 is the row's own text, so k = 2 needs three entries here, against two subitems.
    QStringList& f = rijen_[rij].fouten;
    while (f.size() <= k) f << QString();
    f[k] = reden;
    meld();
}

void ListView::klikKolomkop(int index) {
    if (bijKolomkopKlik) bijKolomkopKlik(index);
}

ComboBox::ComboBox(QString naam, int l, int b, int w, int h) : Bediening(std::move(naam), l, b, w, h) {}

void ComboBox::setItems(const QStringList& items) {
    // Read before items_ is replaced, because text() looks the index up in the old list.
    const QString gekozen = text();
    items_ = items;
    // With B chosen, going from A, B to B, C moves the index from 1 to 0; of duplicates the first
    // wins. Without a choice there is no lookup, since the empty text could match an empty item.
    index_ = index_ >= 0 ? int(items_.indexOf(gekozen)) : -1;
    meld();
}

void ComboBox::setIndex(int index) {
    index = index >= 0 && index < items_.size() ? index : -1;
    if (index_ == index) return;
    index_ = index;
    meld();
}

void ComboBox::kies(int index) {
    if (!enabled() || index < 0 || index >= items_.size()) return;
    setIndex(index);
    if (bijKeuze) bijKeuze();
}

Tabbladen::Tabbladen(QString naam, std::vector<Tab> tabs, int l, int b, int w, int h)
    : Bediening(std::move(naam), l, b, w, h), tabs_(std::move(tabs)) {}

void Tabbladen::kies(int index) {
    if (index < 0 || index >= int(tabs_.size()) || index == huidig_) return;
    huidig_ = index;
    meld();
    if (bijWissel) bijWissel();
}

Voortgangsbalk::Voortgangsbalk(QString naam, int l, int b, int w, int h) : Bediening(std::move(naam), l, b, w, h) {}

void Voortgangsbalk::zet(int64_t waarde, int64_t maximum, const QString& tekst) {
    // The maximum is settled first because it bounds the value: 7 of 0 becomes 1 of 1. At least 1
    // also keeps the next clamp's range valid.
    const int max = static_cast<int>(std::clamp<int64_t>(maximum, 1, INT32_MAX));
    const int w = static_cast<int>(std::clamp<int64_t>(waarde, 0, max));
    if (w == waarde_ && max == maximum_ && tekst == tekst_) return;
    waarde_ = w;
    maximum_ = max;
    tekst_ = tekst;
    meld();
}

} // namespace tk
