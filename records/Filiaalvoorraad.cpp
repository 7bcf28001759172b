/*
 * Writes one article's stock records, one for each branch in the given list.
 * VerwerkFiliaalvoorraad first settles the internal article number and stops when there is none;
 * schrijfFiliaal then opens a branch's record, adds or changes it, and saves it. Database calls
 * and column assignments run as steps of the shared context, and their failures are moved into the
 * outcome before it is returned.
 */
#include "records/Filiaalvoorraad.h"
#include "common/Fout.h"
#include "common/Getal.h"
#include "common/Tekst.h"
#include "db/Recordset.h"
#include "records/Schrijfkolommen.h"

#include <QDateTime>

const QString& voorraadSelectie() {
    // Built on the first call and shared afterwards, so the block writer is taught exactly the
    // text that schrijfFiliaal opens.
    static const QString sql = [] {
        QString s;
        tekst::VoegRegelToe(s, QStringLiteral("select * from artikelvrrdgeg where avr_internartikelnr=?"));
        tekst::VoegRegelToe(s, QStringLiteral(" and avr_filiaalnr = ?"));
        return s;
    }();
    return sql;
}

int32_t ZoekInternVoorVoorraad(const ImportRegel& r, Schrijfcontext& ctx) {
    int32_t intern = 0;
    // When the lookup step fails, the number stays 0, which the caller treats as no article.
    ctx.stappen.stap(u"artikelstam",
                     [&] { intern = ctx.catalogus.HaalopInternArtikelnummer(r.Artikelnummer, getal::plat(r.Artikelgroep)); });
    return intern;
}

namespace {

// One branch's stock record of the article: created with the line's values and the host's
// defaults, or updated where the line and the options ask for it. `uit` says the first
// record stored: created, or else updated.
void schrijfFiliaal(const ImportRegel& r, const QString& filiaal, int32_t intern, Schrijfcontext& ctx,
                    Schrijfuitkomst& uit) {
    Stappen& s = ctx.stappen;
    const QString tabel = QStringLiteral("artikelvrrdgeg");
    // The purchase price of one unit; a price unit of 0 has none.
    auto gip = [&]() -> double {
        if (r.Prijseenheid == 0)
            throw Fout(QStringLiteral("prijseenheid 0 (gelezen '%1'): geen inkoopprijs per eenheid").arg(r.prijseenheidTekst),
                       r.prijseenheidTekst);
        // A price of 12.50 per 100 gives 0.125. The division runs inside the column's step, so the
        // throw above costs only this column.
        return r.Inkoopprijs / r.Prijseenheid;
    };
    Recordset rs(ctx.pool);
    auto zet = [&](Voorraadkolom kolom, auto&& waarde) { wijsToe(s, rs, kolom.naam, waarde); };
    const QString& sql = voorraadSelectie();
    // The branch list holds whole numbers in plain digits.
    bool geheel = false;
    const qlonglong nummer = filiaal.toLongLong(&geheel);
    // Branch "12" is bound as the number 12; a text that is no whole number is bound as it stands.
    const QVariant filiaalwaarde = geheel ? QVariant(nummer) : QVariant(filiaal);
    s.stap(tabel, [&] { rs.open(sql, ctx.connectionstring, {intern, filiaalwaarde}); });
    int aantal = 0;
    s.stap(tabel, [&] { aantal = rs.aantalRijen(); });
    const bool nieuw = aantal == 0;
    if (nieuw) {
        s.stap(tabel, [&] { rs.nieuweRij(); });
        zet("avr_Filiaalnr", [&] { return getal::val(filiaal); });
        zet("avr_InternArtikelnr", [&] { return intern; });
        zet("avr_Minimaal", [&] { return r.Min; });
        zet("avr_Maximaal", [&] { return r.Max; });
        zet("avr_GemiddeldeInkoopPrijs", gip);
        zet("avr_Technisch", [] { return 0; });
        zet("avr_BesteldeVoorraad", [] { return 0; });
        zet("avr_GereserveerdeVoorraad", [] { return 0; });
        zet("avr_Backorder", [] { return 0; });
        zet("avr_BestelBlokkade", [] { return false; });
        zet("avr_PickingLocatieArtikel", [] { return QString(); });
        zet("avr_ExtraLocatieArtikel", [] { return QString(); });
        zet("TmsCreate", [&] { return schrijfmoment(ctx); });
        zet("TmsUpdate", [&] { return schrijfmoment(ctx); });
    } else {
        if (ctx.opties.aan(Optie::AltijdGIPOvernemen)) {
            // An average from a price or unit that could not be read is not written.
            if (!r.mislukt(Veld::Inkoopprijs) && !r.mislukt(Veld::Prijseenheid)) zet("avr_GemiddeldeInkoopPrijs", gip);
            zet("TmsUpdate", [&] { return schrijfmoment(ctx); });
        }
        // The minimum and maximum do not depend on the option above: each follows its own mapping
        // and reading.
        if (gelezenEnGemapt(r, Veld::Min, ctx)) zet("avr_Minimaal", [&] { return r.Min; });
        if (gelezenEnGemapt(r, Veld::Max, ctx)) zet("avr_Maximaal", [&] { return r.Max; });
    }
    // The save runs even when no column was assigned. A created record outranks an updated one:
    // with branch 1 updated and branch 2 new, the outcome goes from Bijgewerkt to Aangemaakt, and
    // a later update leaves it there.
    if (s.stap(tabel, [&] { rs.bewaar(); }) && (nieuw || uit.soort == Schrijfuitkomst::Niets))
        uit.soort = nieuw ? Schrijfuitkomst::Aangemaakt : Schrijfuitkomst::Bijgewerkt;
    s.stap(tabel, [&] { rs.sluit(); });
}

} // namespace

Schrijfuitkomst VerwerkFiliaalvoorraad(const ImportRegel& r, const QStringList& filialen, Schrijfcontext& ctx,
                                       std::optional<int32_t> bekendIntern) {
    Schrijfuitkomst uit;
    // A known number of 0 counts as knowledge too: no lookup is made, and the check below ends the
    // work.
    const int32_t intern = bekendIntern ? *bekendIntern : ZoekInternVoorVoorraad(r, ctx);
    if (intern <= 0) {
        uit.fouten = ctx.stappen.neem();
        return uit;
    }
    for (const QString& filiaal : filialen) schrijfFiliaal(r, filiaal, intern, ctx, uit);
    uit.internArtikelnr = intern;
    uit.fouten = ctx.stappen.neem();
    return uit;
}
