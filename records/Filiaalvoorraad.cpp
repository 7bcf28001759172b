#include "records/Filiaalvoorraad.h"
#include "common/Fout.h"
#include "common/Getal.h"
#include "common/Tekst.h"
#include "db/Recordset.h"

#include <QDateTime>

int32_t VerwerkFiliaalvoorraad(const ImportRegel& r, const QStringList& filialen, Schrijfcontext& ctx) {
    Stappen& s = ctx.stappen;
    int32_t intern = 0;
    s.stap([&] { intern = ctx.catalogus.HaalopInternArtikelnummer(r.Artikelnummer, getal::plat(r.Artikelgroep)); });
    if (intern <= 0) return 0;

    // The purchase price of one unit; a price unit of 0 has none.
    auto gip = [&]() -> double {
        if (r.Prijseenheid == 0) throw Fout(QStringLiteral("Deling door nul"));
        return r.Inkoopprijs / r.Prijseenheid;
    };
    const QString internTekst = getal::plat(intern);
    for (const QString& filiaal : filialen) {
        Recordset rs(ctx.catalogus.pool());
        auto zet = [&](const char* kolom, auto&& waarde) { wijsToe(s, rs, kolom, waarde); };
        QString sql;
        tekst::VoegRegelToe(sql, QStringLiteral("select * from artikelvrrdgeg where avr_internartikelnr=") + internTekst);
        tekst::VoegRegelToe(sql, QStringLiteral(" and avr_filiaalnr = ") + filiaal);
        s.stap([&] { rs.open(sql, ctx.catalogus.connectionstring()); });
        int aantal = 0;
        s.stap([&] { aantal = rs.recordCount(); });
        if (aantal == 0) {
            s.stap([&] { rs.addNew(); });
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
            zet("TmsCreate", [] { return QDateTime::currentDateTime(); });
            zet("TmsUpdate", [] { return QDateTime::currentDateTime(); });
        } else {
            if (ctx.opties.altijdGIPOvernemen->value() == 1) {
                zet("avr_GemiddeldeInkoopPrijs", gip);
                zet("TmsUpdate", [] { return QDateTime::currentDateTime(); });
            }
            if (ctx.kolommen.gemapt(Veld::Min)) zet("avr_Minimaal", [&] { return r.Min; });
            if (ctx.kolommen.gemapt(Veld::Max)) zet("avr_Maximaal", [&] { return r.Max; });
        }
        s.stap([&] { rs.update(); });
        s.stap([&] { rs.close(); });
    }
    return intern;
}
