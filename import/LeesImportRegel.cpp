#include "import/LeesImportRegel.h"
#include "common/Filters.h"
#include "common/Fout.h"
#include "common/Getal.h"
#include "common/Tekst.h"
#include "import/Identificatie.h"

using filters::FilterGetal;
using filters::FilterTekst;
using filters::VerwijderSpecialeTekens;

// Prices and units accept "," or "." as decimal point and ignore all but digits, "." and "-".
// With more than one of "," and "." the last is the decimal point and the others group
// thousands ("1.234,50" and "1,234.50" are 1234.5); a single one is the decimal point.
double prijsgetal(const QString& waarde) {
    QString t = waarde;
    qsizetype laatste = -1, tekens = 0;
    for (qsizetype i = 0; i < t.size(); ++i)
        if (t[i] == u',' || t[i] == u'.') {
            laatste = i;
            ++tekens;
        }
    if (tekens > 1) {
        QString zonder;
        zonder.reserve(t.size());
        for (qsizetype i = 0; i < t.size(); ++i) {
            if (i == laatste) zonder += u'.';
            else if (t[i] != u',' && t[i] != u'.') zonder += t[i];
        }
        t = std::move(zonder);
    } else {
        t.replace(u',', u'.');
    }
    return getal::val(FilterGetal(t));
}

namespace {

// A member that could not be read gets its value for an unmapped field, without a step of
// its own: the failure has been counted once already. Supplier, group and article number
// keep their start values; the run skips a line without them.
void alsNietGemapt(ImportRegel& r, Veld v, const QString& artikelnummer, int32_t merkcode) {
    switch (v) {
    case Veld::TecdocArtikelcode: r.TecdocArtikelcode = artikelnummer; break;
    case Veld::TecdocMerkcode: r.TecdocMerkcode = merkcode; break;
    case Veld::ArtikelnrLev: r.ArtikelnrLev = artikelnummer; break;
    case Veld::Zoekcode1: r.Zoekcode1.clear(); break;
    case Veld::Zoekcode2: r.Zoekcode2.clear(); break;
    case Veld::EANnummer: r.EANnummer.clear(); break;
    case Veld::Omschrijving: r.Omschrijving.clear(); break;
    case Veld::Verkoopprijs: r.Verkoopprijs = 0; break;
    case Veld::Inkoopprijs: r.Inkoopprijs = 0; break;
    case Veld::Prijseenheid: r.Prijseenheid = 1; break;
    case Veld::Verpakkingseenheid: r.Verpakkingseenheid = QStringLiteral("st"); break;
    case Veld::Verkoopeenheid: r.Verkoopeenheid = 1; break;
    case Veld::Besteleenheid: r.Besteleenheid = 1; break;
    case Veld::Popcode: r.Popcode.clear(); break;
    case Veld::Statiegeld: r.Statiegeld = 0; break;
    case Veld::Verwijderingsbijdrage: r.Verwijderingsbijdrage = 0; break;
    case Veld::Min: r.Min = 0; break;
    case Veld::Max: r.Max = 0; break;
    case Veld::Leverancier:
    case Veld::Artikelgroep:
    case Veld::Artikelnummer:
    case Veld::aantal: break;
    }
}

// The reading of one line, step by step: every member through a step of its own, in the
// order the run has always taken them (a step's failure is recorded in that order).
class Regellezer {
public:
    Regellezer(const QStringList& velden, Regelcontext& ctx)
        : velden_(velden), ctx(ctx), s(ctx.stappen), b(ctx.bediening), k(b.kolommen), eersteFout(s.lopend().size()) {}

    ImportRegel lees() {
        leesIdentiteit();
        BepaalLeverancier(velden_, r, ctx);
        BepaalArtikelgroep(velden_, r, ctx);
        leesTeksten();
        leesPrijzenEnEenheden();
        leesRegionaleGetallen();
        r.grondletters = grond[0] || grond[1] || grond[2];
        markeerMislukteLeden();
        return std::move(r);
    }

private:
    QString kol(Veld v) const { return k.kolomwaarde(v, velden_); }
    static const QString& naam(Veld v) { return veldinfo(v).naam; }
    bool gemapt(Veld v) { return s.test(naam(v), [&] { return k.gemapt(v); }); }
    int32_t vervangendeMerkcode() const { return getal::rondAfInt32(getal::val(b.txtVervangendeMerkcode->text())); }

    // The article number, the TecDoc code and brand, the supplier's article number.
    void leesIdentiteit() {
        s.stap(naam(Veld::Artikelnummer), [&] { r.Artikelnummer = tekst::trimSpaties(VerwijderSpecialeTekens(kol(Veld::Artikelnummer))).left(25); });

        if (gemapt(Veld::TecdocArtikelcode)) s.stap(naam(Veld::TecdocArtikelcode), [&] { r.TecdocArtikelcode = kol(Veld::TecdocArtikelcode); });
        else s.stap(naam(Veld::TecdocArtikelcode), [&] { r.TecdocArtikelcode = r.Artikelnummer; });

        if (gemapt(Veld::TecdocMerkcode)) {
            if (s.test(naam(Veld::TecdocMerkcode), [&] { return getal::val(kol(Veld::TecdocMerkcode)) > 0; }))
                s.stap(naam(Veld::TecdocMerkcode), [&] { r.TecdocMerkcode = getal::rondAfInt32(getal::val(kol(Veld::TecdocMerkcode))); });
            else
                s.stap(naam(Veld::TecdocMerkcode), [&] { r.TecdocMerkcode = vervangendeMerkcode(); });
        } else {
            s.stap(naam(Veld::TecdocMerkcode), [&] { r.TecdocMerkcode = vervangendeMerkcode(); });
        }

        if (gemapt(Veld::ArtikelnrLev)) s.stap(naam(Veld::ArtikelnrLev), [&] { r.ArtikelnrLev = kol(Veld::ArtikelnrLev).left(60); });
        else s.stap(naam(Veld::ArtikelnrLev), [&] { r.ArtikelnrLev = r.Artikelnummer; });
    }

    // The search codes, the EAN number and the description.
    void leesTeksten() {
        if (gemapt(Veld::Zoekcode1)) s.stap(naam(Veld::Zoekcode1), [&] { r.Zoekcode1 = kol(Veld::Zoekcode1).left(60); });
        else s.stap(naam(Veld::Zoekcode1), [&] { r.Zoekcode1.clear(); });
        if (gemapt(Veld::Zoekcode2)) s.stap(naam(Veld::Zoekcode2), [&] { r.Zoekcode2 = kol(Veld::Zoekcode2).left(60); });
        else s.stap(naam(Veld::Zoekcode2), [&] { r.Zoekcode2.clear(); });
        if (gemapt(Veld::EANnummer)) s.stap(naam(Veld::EANnummer), [&] { r.EANnummer = VerwijderSpecialeTekens(kol(Veld::EANnummer).left(60)); });
        else s.stap(naam(Veld::EANnummer), [&] { r.EANnummer.clear(); });

        if (gemapt(Veld::Omschrijving)) {
            s.stap(naam(Veld::Omschrijving), [&] { r.Omschrijving = FilterTekst(kol(Veld::Omschrijving).left(60), &grond[0]); });
        } else {
            s.stap(naam(Veld::Omschrijving), [&] { r.Omschrijving.clear(); });
            // Without a description column existing descriptions must be kept.
            s.stap(besturingsnaam(Optie::OmschrijvingOverschrijven), [&] { b.opties.vakje(Optie::OmschrijvingOverschrijven).setValue(0); });
        }
    }

    // The prices by their factors, the price, packing, sales and order units, the POP code.
    void leesPrijzenEnEenheden() {
        if (gemapt(Veld::Verkoopprijs))
            s.stap(naam(Veld::Verkoopprijs), [&] { r.Verkoopprijs = prijsgetal(kol(Veld::Verkoopprijs)) * getal::leesLocale(b.txtFactorVerkoop->text()); });
        else s.stap(naam(Veld::Verkoopprijs), [&] { r.Verkoopprijs = 0; });
        if (gemapt(Veld::Inkoopprijs))
            s.stap(naam(Veld::Inkoopprijs), [&] { r.Inkoopprijs = prijsgetal(kol(Veld::Inkoopprijs)) * getal::leesLocale(b.txtFactorInkoop->text()); });
        else s.stap(naam(Veld::Inkoopprijs), [&] { r.Inkoopprijs = 0; });

        if (gemapt(Veld::Prijseenheid)) {
            s.stap(naam(Veld::Prijseenheid), [&] {
                r.prijseenheidTekst = kol(Veld::Prijseenheid).left(60);
                const double v = prijsgetal(r.prijseenheidTekst);
                r.Prijseenheid = v > 0 ? getal::rondAfInt32(v) : 1;
            });
        } else {
            s.stap(naam(Veld::Prijseenheid), [&] { r.Prijseenheid = 1; });
        }

        if (gemapt(Veld::Verpakkingseenheid))
            s.stap(naam(Veld::Verpakkingseenheid), [&] { r.Verpakkingseenheid = FilterTekst(kol(Veld::Verpakkingseenheid).left(10), &grond[1]); });
        else s.stap(naam(Veld::Verpakkingseenheid), [&] { r.Verpakkingseenheid = QStringLiteral("st"); });

        if (gemapt(Veld::Verkoopeenheid)) s.stap(naam(Veld::Verkoopeenheid), [&] { r.Verkoopeenheid = prijsgetal(kol(Veld::Verkoopeenheid)); });
        else s.stap(naam(Veld::Verkoopeenheid), [&] { r.Verkoopeenheid = 1; });
        if (gemapt(Veld::Besteleenheid)) s.stap(naam(Veld::Besteleenheid), [&] { r.Besteleenheid = prijsgetal(kol(Veld::Besteleenheid)); });
        else s.stap(naam(Veld::Besteleenheid), [&] { r.Besteleenheid = 1; });

        if (gemapt(Veld::Popcode)) s.stap(naam(Veld::Popcode), [&] { r.Popcode = FilterTekst(kol(Veld::Popcode).left(8), &grond[2]); });
        else s.stap(naam(Veld::Popcode), [&] { r.Popcode.clear(); });
    }

    void leesRegionaleGetallen() {
        // Deposit, disposal fee, minimum and maximum follow the regional settings.
        const std::pair<Veld, double ImportRegel::*> regionaal[] = {
            {Veld::Statiegeld, &ImportRegel::Statiegeld},
            {Veld::Verwijderingsbijdrage, &ImportRegel::Verwijderingsbijdrage},
            {Veld::Min, &ImportRegel::Min},
            {Veld::Max, &ImportRegel::Max},
        };
        for (const auto& paar : regionaal) {
            // Plain names, not a structured binding: clang before 16 cannot capture those.
            const Veld veld = paar.first;
            double ImportRegel::* const lid = paar.second;
            if (gemapt(veld)) s.stap(naam(veld), [&] { r.*lid = getal::leesLocale(FilterTekst(kol(veld).left(8))); });
            else s.stap(naam(veld), [&] { r.*lid = 0; });
        }
    }

    // The steps record the member they belong to: a member whose step failed is marked and
    // gets its value for an unmapped field.
    void markeerMislukteLeden() {
        const std::vector<Stapfout>& fouten = s.lopend();
        for (std::size_t i = eersteFout; i < fouten.size(); ++i) {
            Veld v;
            if (!zoekVeld(fouten[i].onderwerp, v) || r.mislukt(v)) continue;
            r.markeerMislukt(v);
            int32_t merkcode = 0;
            if (v == Veld::TecdocMerkcode) {
                try {
                    merkcode = vervangendeMerkcode();
                } catch (const Fout&) {
                    // No substitute to fall back on: the start value 0 stays.
                }
            }
            alsNietGemapt(r, v, r.Artikelnummer, merkcode);
        }
    }

    const QStringList& velden_;
    Regelcontext& ctx;
    Stappen& s;
    const Importbedieningen& b;
    const Kolomtoewijzing& k;
    const std::size_t eersteFout;
    ImportRegel r;
    bool grond[3] = {}; // the texts whose letters FilterTekst replaced
};

} // namespace

ImportRegel LeesImportRegel(const QStringList& velden, Regelcontext& ctx) { return Regellezer(velden, ctx).lees(); }
