#include "import/Resultaatvoorbeeld.h"
#include "common/Fout.h"
#include "common/Getal.h"
#include "import/BronBestand.h"
#include "import/Identificatie.h"
#include "import/Indelingscontrole.h"
#include "import/LeesImportRegel.h"
#include "import/Overslaanregel.h"

#include <memory>
#include <optional>

namespace {

const QString viaDatabase = QStringLiteral(" (via database)");

// The lookups answered without a database: noted, and answered so that the line reading
// goes on as if nothing was found (the group) or the number stays as the column has it.
class ZonderDatabase : public Regelopzoekingen {
public:
    QString HaalopArtikelnrViaLeverancier(const QString& artikelnrLev, int32_t) const override { return artikelnrLev; }
    int32_t CrossRaiArtgroepLev(int32_t, const QString& artikelgroepLev) const override {
        raiGroep = artikelgroepLev;
        return 0;
    }
    mutable std::optional<QString> raiGroep; // the supplier's group the lookup was asked for
};

// As people write it: a price of 23.7375 computed as 23.737499999999997 shows as 23,7375.
QString getaltekst(double w) { return getal::toonvorm(w); }

QString waardeVan(const ImportRegel& r, Veld v) {
    switch (v) {
    case Veld::Leverancier: return QString::number(r.Leverancier);
    case Veld::Artikelgroep: return QString::number(r.Artikelgroep);
    case Veld::Artikelnummer: return r.Artikelnummer;
    case Veld::Zoekcode1: return r.Zoekcode1;
    case Veld::Zoekcode2: return r.Zoekcode2;
    case Veld::EANnummer: return r.EANnummer;
    case Veld::Omschrijving: return r.Omschrijving;
    case Veld::Verkoopprijs: return getaltekst(r.Verkoopprijs);
    case Veld::Inkoopprijs: return getaltekst(r.Inkoopprijs);
    case Veld::Prijseenheid: return QString::number(r.Prijseenheid);
    case Veld::Verpakkingseenheid: return r.Verpakkingseenheid;
    case Veld::Verkoopeenheid: return getaltekst(r.Verkoopeenheid);
    case Veld::Besteleenheid: return getaltekst(r.Besteleenheid);
    case Veld::Popcode: return r.Popcode;
    case Veld::ArtikelnrLev: return r.ArtikelnrLev;
    case Veld::TecdocMerkcode: return QString::number(r.TecdocMerkcode);
    case Veld::TecdocArtikelcode: return r.TecdocArtikelcode;
    case Veld::Statiegeld: return getaltekst(r.Statiegeld);
    case Veld::Verwijderingsbijdrage: return getaltekst(r.Verwijderingsbijdrage);
    case Veld::Min: return getaltekst(r.Min);
    case Veld::Max: return getaltekst(r.Max);
    case Veld::aantal: break;
    }
    return {};
}

// The member a step record belongs to: its own name, or the option that steers it.
bool lidVan(const QString& onderwerp, Veld& v) {
    if (zoekVeld(onderwerp, v)) return true;
    const std::pair<Optie, Veld> gestuurd[] = {
        {Optie::ViaRaiArtgroepLev, Veld::Artikelgroep},
        {Optie::ArtikelLeverancier, Veld::Artikelnummer},
        {Optie::OmschrijvingOverschrijven, Veld::Omschrijving},
    };
    for (const auto& [o, lid] : gestuurd)
        if (onderwerp == besturingsnaam(o)) {
            v = lid;
            return true;
        }
    return false;
}

void voegToe(QString& doel, const QString& reden) {
    if (reden.isEmpty()) return;
    if (!doel.isEmpty()) doel += u'\n';
    doel += reden;
}

// A line's values as the run would read them, with the failures at their members and the
// line's own failures beside them.
void vulWaarden(Resultaatregel& rr, const QStringList& velden, Regelcontext& ctx, const ZonderDatabase& opzoekingen) {
    opzoekingen.raiGroep.reset();
    ImportRegel r = LeesImportRegel(velden, ctx);
    const QString uitKolom = r.Artikelnummer;
    BepaalArtikelnummer(r, ctx);
    for (const Veldinfo& v : alleVelden()) rr.waarden[static_cast<int>(v.veld)] = waardeVan(r, v.veld);

    auto& artikelnummer = rr.waarden[static_cast<int>(Veld::Artikelnummer)];
    if (ctx.bediening.opties.aan(Optie::ArtikelLeverancier) && !uitKolom.isEmpty()) artikelnummer = uitKolom + viaDatabase;
    if (opzoekingen.raiGroep) rr.waarden[static_cast<int>(Veld::Artikelgroep)] = *opzoekingen.raiGroep + viaDatabase;

    for (const Stapfout& f : ctx.stappen.neem()) {
        Veld v;
        if (lidVan(f.onderwerp, v)) voegToe(rr.fouten[static_cast<int>(v)], f.reden);
        else voegToe(rr.regelfout, f.reden);
    }
    // The run's skip rule, said at the member that is missing.
    if (const std::optional<Veld> ontbreekt = ontbrekendLid(r))
        voegToe(rr.fouten[static_cast<int>(*ontbreekt)],
                QStringLiteral("geen %1: de regel wordt overgeslagen").arg(veldinfo(*ontbreekt).naam.toLower()));
}

} // namespace

std::vector<Resultaatregel> berekenResultaat(const Importbedieningen& b, const QString& scheidingsteken,
                                             const Codetabel& codetabel, const Bronverkenning* verkenning, int aantal,
                                             int lijstvelden) {
    // The line reading unticks an option when the description is not mapped: a copy of
    // the options takes that, the window's stay as they are.
    Importbedieningen kopie = b;
    std::array<std::unique_ptr<tk::CheckBox>, aantalOpties> vakjes;
    for (int i = 0; i < aantalOpties; ++i) {
        const tk::CheckBox& echt = *b.opties.vakjes[i];
        vakjes[i] = std::make_unique<tk::CheckBox>(echt.naam(), echt.caption(), 0, 0, 0, 0);
        vakjes[i]->setValue(echt.value());
        kopie.opties.vakjes[i] = vakjes[i].get();
    }
    const ZonderDatabase opzoekingen;
    Stappen stappen;
    Regelcontext ctx{kopie, opzoekingen, stappen};

    BronBestand bron(codetabel);
    if (verkenning) bron.open(b.lblBestand->caption(), *verkenning);
    else bron.open(b.lblBestand->caption());
    // The run's start line: one that does not read passes over nothing.
    double startregel = 1;
    try {
        startregel = getal::rondAf(getal::leesLocale(b.txtVanafregel->text()));
    } catch (const Fout&) {
    }
    int64_t nummer = 0;
    for (; nummer + 1 < startregel && !bron.eof(); ++nummer) bron.slaRegelOver();

    std::vector<Resultaatregel> uit;
    while (int(uit.size()) < aantal && !bron.eof()) {
        Resultaatregel rr;
        rr.regel = ++nummer;
        stappen.zetRegel(nummer);
        QStringList velden;
        try {
            velden = splitsRegel(bron.leesRegel(), scheidingsteken);
        } catch (const Omgevingsfout&) {
            throw;
        } catch (const Fout& f) {
            rr.regelfout = f.beschrijving();
        }
        voegToe(rr.regelfout, veldaantalAfwijking(int(velden.size()), lijstvelden));
        vulWaarden(rr, velden, ctx, opzoekingen);
        uit.push_back(std::move(rr));
    }
    return uit;
}
