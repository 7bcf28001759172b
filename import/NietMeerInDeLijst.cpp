/*
 * Finds the purchase records that a run left untouched, by querying each supplier in turn and
 * passing over the pairs in `aangeraakt`. What remains is collected and sorted once at the end.
 */
#include "import/NietMeerInDeLijst.h"
#include "common/Tekst.h"
#include "db/Recordset.h"

#include <algorithm>

std::vector<Vervallenregel> nietMeerInDeLijst(Verbindingspool& pool, const QString& connectionstring,
                                              const std::set<int32_t>& leveranciers,
                                              const std::set<std::pair<int32_t, int32_t>>& aangeraakt) {
    QString sql;
    tekst::VoegRegelToe(sql, QStringLiteral("select arti_internartikelnr, art_artikelnr, art_artikelgroep from artikelinkoop"));
    // A left join, because a purchase record whose article master is gone must still be reported;
    // an inner join would drop it.
    tekst::VoegRegelToe(sql, QStringLiteral("left join artikelstam on art_internartikelnr = arti_internartikelnr"));
    tekst::VoegRegelToe(sql, QStringLiteral("where arti_Levnr = ?"));
    std::vector<Vervallenregel> uit;
    for (const int32_t leverancier : leveranciers) {
        Recordset rs(pool);
        rs.open(sql, connectionstring, {leverancier});
        for (; !rs.opEinde(); rs.volgende()) {
            const int32_t intern = rs.veld(QStringLiteral("arti_internartikelnr")).toInt();
            // The supplier is part of the key: an article touched for one supplier can still be
            // missing from another's list.
            if (aangeraakt.count({leverancier, intern})) continue;
            uit.push_back({leverancier, intern, rs.veld(QStringLiteral("art_artikelnr")).toString(),
                           rs.veld(QStringLiteral("art_artikelgroep")).toString()});
        }
        rs.sluit();
    }
    // Article numbers compare as text, so "10" comes before "9"; the internal number settles the
    // order of equal or empty ones.
    std::sort(uit.begin(), uit.end(), [](const Vervallenregel& a, const Vervallenregel& b) {
        return std::tie(a.leverancier, a.artikelnummer, a.intern) < std::tie(b.leverancier, b.artikelnummer, b.intern);
    });
    return uit;
}
