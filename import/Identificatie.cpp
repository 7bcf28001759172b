#include "import/Identificatie.h"
#include "common/Getal.h"

namespace {

int32_t vervangend(const tk::TextBox* vak) { return getal::rondAfInt32(getal::val(vak->text())); }

// The column path shared by supplier and group: the column's number when it reads above
// 0, else the substitute.
void uitKolom(Veld veld, const tk::TextBox* vervanging, const QStringList& velden, int32_t& doel,
              Regelcontext& ctx) {
    Stappen& s = ctx.stappen;
    const Kolomtoewijzing& k = ctx.bediening.kolommen;
    const QString& naam = veldinfo(veld).naam;
    if (s.test(naam, [&] { return k.gemapt(veld); })) {
        if (s.test(naam, [&] { return getal::val(k.kolomwaarde(veld, velden)) > 0; }))
            s.stap(naam, [&] { doel = getal::rondAfInt32(getal::val(k.kolomwaarde(veld, velden))); });
        else
            s.stap(naam, [&] { doel = vervangend(vervanging); });
    } else {
        s.stap(naam, [&] { doel = vervangend(vervanging); });
    }
}

} // namespace

void BepaalLeverancier(const QStringList& velden, ImportRegel& r, Regelcontext& ctx) {
    uitKolom(Veld::Leverancier, ctx.bediening.txtVervangendeLeverancier, velden, r.Leverancier, ctx);
}

void BepaalArtikelgroep(const QStringList& velden, ImportRegel& r, Regelcontext& ctx) {
    Stappen& s = ctx.stappen;
    const Importbedieningen& b = ctx.bediening;
    const QString& naam = veldinfo(Veld::Artikelgroep).naam;
    if (s.test(besturingsnaam(Optie::ViaRaiArtgroepLev), [&] { return b.opties.aan(Optie::ViaRaiArtgroepLev); })) {
        // The column holds the supplier's own group code; the lookup compares its reading.
        s.stap(naam, [&] {
            const QString groepLev = getal::systeemformaat(getal::val(b.kolommen.kolomwaarde(Veld::Artikelgroep, velden)));
            r.Artikelgroep = ctx.catalogus.CrossRaiArtgroepLev(r.Leverancier, groepLev);
        });
        if (s.test(naam, [&] { return r.Artikelgroep == 0; }))
            s.stap(naam, [&] { r.Artikelgroep = vervangend(b.txtVervangendeArtikelgroep); });
    } else {
        uitKolom(Veld::Artikelgroep, b.txtVervangendeArtikelgroep, velden, r.Artikelgroep, ctx);
    }
}

void BepaalArtikelnummer(ImportRegel& r, Regelcontext& ctx) {
    Stappen& s = ctx.stappen;
    const QString& naam = veldinfo(Veld::Artikelnummer).naam;
    if (s.test(besturingsnaam(Optie::ArtikelLeverancier), [&] { return ctx.bediening.opties.aan(Optie::ArtikelLeverancier); })) {
        // An empty number names no article, even where a purchase record has an empty one:
        // it stays empty and the line is skipped.
        if (r.Artikelnummer.isEmpty()) return;
        // When the lookup fails the supplier's number must not pass for the host's: the
        // line then has no article number and is skipped.
        if (!s.stap(naam, [&] { r.Artikelnummer = ctx.catalogus.HaalopArtikelnrViaLeverancier(r.Artikelnummer, r.Leverancier); }))
            r.Artikelnummer.clear();
    }
}
