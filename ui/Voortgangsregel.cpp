/*
 * Prints the counters and the bar's text on one line, redrawn by toon and closed by beeindig.
 * Counters and bar are held by reference and pointer, so both must outlive this object.
 */
#include "ui/Voortgangsregel.h"
#include "common/Console.h"

#include <algorithm>
#include <cstdio>

Voortgangsregel::Voortgangsregel(const Importtellers& tellers) : tellers_(tellers), terminal_(naarTerminal(stderr)) {}

void Voortgangsregel::toon() {
    if (!terminal_ || !balk_ || balk_->text().isEmpty()) return;
    const QString regel =
        QStringLiteral("%1 van %2 regels, %3").arg(tellers_.voortgang).arg(tellers_.aantalRegels).arg(balk_->text());
    // After a line of 40 characters, one of 35 gets 5 blanks. The max matters for a longer line: a
    // negative width would make printf pad on the other side instead of not at all.
    const int lengte = int(regel.size());
    // A shorter line overwrites the end of a longer one with blanks.
    std::fprintf(stderr, "\r%s%*s", regel.toLocal8Bit().constData(), std::max(0, vorigeLengte_ - lengte), "");
    vorigeLengte_ = lengte;
    opRegel_ = true;
}

void Voortgangsregel::beeindig() {
    if (opRegel_) std::fprintf(stderr, "\n");
    opRegel_ = false;
}
