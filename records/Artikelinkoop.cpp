/*
 * Writes one line's purchase record: looks it up by internal article number and supplier, then
 * creates or updates it, depending on how many rows match. Opening, counting, assigning, saving
 * and closing all run through the Stappen of the Schrijfcontext, whose errors the outcome takes
 * over at the end. The outcome gets its kind and new price only after a successful save.
 */
#include "records/Artikelinkoop.h"
#include "common/Getal.h"
#include "common/Tekst.h"
#include "db/Recordset.h"
#include "records/Schrijfkolommen.h"

#include <QDateTime>

const QString& inkoopSelectie() {
    // Built once, on the first call. The order of the two placeholders must match the values given
    // to rs.open: article first, then supplier.
    static const QString sql = [] {
        QString s;
        tekst::VoegRegelToe(s, QStringLiteral("select * from artikelinkoop where arti_internartikelnr=?"));
        tekst::VoegRegelToe(s, QStringLiteral("and arti_levnr=?"));
        return s;
    }();
    return sql;
}

Schrijfuitkomst VerwerkArtikelinkoop(const ImportRegel& r, int32_t intern, Schrijfcontext& ctx) {
    Stappen& s = ctx.stappen;
    const QString tabel = QStringLiteral("artikelinkoop");
    Schrijfuitkomst uit;
    uit.internArtikelnr = intern;
    Recordset rs(ctx.pool);
    auto zet = [&](Inkoopkolom kolom, auto&& waarde) { wijsToe(s, rs, kolom.naam, waarde); };
    // Passes when the order unit, written in the system's number format and read back with
    // the Val-style reading, is more than 0.
    const bool besteleenheidGeldig =
        getal::val(tekst::trimSpaties(getal::systeemformaat(r.Besteleenheid))) > 0;

    s.stap(tabel, [&] { rs.open(inkoopSelectie(), ctx.connectionstring, {intern, r.Leverancier}); });
    int aantal = 0;
    s.stap(tabel, [&] { aantal = rs.aantalRijen(); });
    // With two or more matching rows neither branch runs: no row is changed and no price is
    // reported.
    if (aantal == 0) {
        s.stap(tabel, [&] { rs.nieuweRij(); });
        zet("arti_internartikelnr", [&] { return intern; });
        zet("arti_Levnr", [&] { return r.Leverancier; });
        zet("arti_ArtikelnrLev", [&] { return r.ArtikelnrLev; });
        zet("arti_ArtikelgroepLev", [] { return 0; });
        zet("arti_Verpakkingseenheid", [] { return QStringLiteral("st"); });
        zet("Arti_Verpakkingsfactor", [] { return 1; });
        // An order unit that fails the check, such as 0, becomes 1 here, while an update leaves
        // the stored one. QVariant lets both arms keep their own type.
        zet("arti_Besteleenheid", [&] { return besteleenheidGeldig ? QVariant(r.Besteleenheid) : QVariant(1); });
        zet("arti_Prijseenheid", [] { return 1; });
        zet("arti_Inkoopprijs", [&] { return r.Inkoopprijs; });
        zet("arti_valuta", [] { return QStringLiteral("EUR"); });
        zet("arti_Inkoophandelskorting", [] { return 0; });
        zet("arti_statiegeld", [] { return 0; });
        zet("TmsCreate", [&] { return schrijfmoment(ctx); });
        zet("TmsUpdate", [&] { return schrijfmoment(ctx); });
        // Taken from the row before the save, but reported only when that save succeeds.
        const std::optional<double> prijs = leesPrijs(rs, "arti_Inkoopprijs");
        if (s.stap(tabel, [&] { rs.bewaar(); })) {
            uit.soort = Schrijfuitkomst::Aangemaakt;
            uit.inkoopprijs.nieuw = prijs;
        }
    } else if (aantal == 1) {
        // Must be read before the assignments below replace the column's value.
        uit.inkoopprijs.oud = leesPrijs(rs, "arti_Inkoopprijs");
        zet("arti_Levnr", [&] { return r.Leverancier; });
        // A member that could not be read on this line leaves its column as it is.
        if (!r.mislukt(Veld::ArtikelnrLev)) zet("arti_ArtikelnrLev", [&] { return r.ArtikelnrLev; });
        if (gelezenEnGemapt(r, Veld::Inkoopprijs, ctx)) zet("arti_Inkoopprijs", [&] { return r.Inkoopprijs; });
        // Currency, discount and deposit go back to these fixed values on every update, whatever
        // the record held.
        zet("arti_valuta", [] { return QStringLiteral("EUR"); });
        zet("arti_Inkoophandelskorting", [] { return 0; });
        zet("arti_statiegeld", [] { return 0; });
        if (!r.mislukt(Veld::Besteleenheid) && besteleenheidGeldig)
            zet("arti_Besteleenheid", [&] { return r.Besteleenheid; });
        zet("TmsUpdate", [&] { return schrijfmoment(ctx); });
        if (s.stap(tabel, [&] { rs.bewaar(); })) {
            uit.soort = Schrijfuitkomst::Bijgewerkt;
            // Read back from the row, so a price this line did not write is still reported, equal
            // to the old one.
            uit.inkoopprijs.nieuw = leesPrijs(rs, "arti_Inkoopprijs");
        }
    }
    s.stap(tabel, [&] { rs.sluit(); });
    // Taken after closing, so that an error in that step is included.
    uit.fouten = s.neem();
    return uit;
}
