#include "ui/Startvragen.h"
#include "common/Fout.h"
#include "common/Getal.h"
#include "import/Indelingscontrole.h"
#include "import/Kopvolging.h"

const QString kopregelvraag = QStringLiteral("De eerste regel lijkt een kopregel: beginnen bij regel 2?");
const QString koppelingsvraag = QStringLiteral("Klopt de koppeling van de kolommen? Toch doorgaan?");

QStringList indelingswaarschuwingen(const std::optional<Leveranciersprofiel>& toegepast, const Vingerafdruk& lijst,
                                    const Kolomtoewijzing& kolommen) {
    QStringList w;
    if (!toegepast || lijst.veldaantallen.isEmpty()) return w;
    if (toegepast->heeftLijst()) {
        // A changed layout whose mapped columns all followed their header is not drift.
        const QString verschil = indelingsverschil(toegepast->lijst, lijst);
        if (!verschil.isEmpty() && !volgKoppen(*toegepast, lijst).alles) w << verschil;
    }
    w << kolommenBuitenDeLijst(kolommen, kolomaantal(lijst));
    return w;
}

bool vraagVoorStart(tk::Omgeving& omgeving, const QStringList& waarschuwingen, tk::TextBox& vanafregel,
                    const QStringList& eersteRegel, const Kolomtoewijzing& kolommen) {
    if (!waarschuwingen.isEmpty() &&
        !omgeving.vraagJaNee(waarschuwingen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\nToch starten?"),
                             tk::Antwoord::Nee))
        return false;

    // The most common slip: a header imported as an article. Start line 1 (or one that
    // does not read, which starts there too) and a first line whose prices are no numbers.
    double startregel = 1;
    try {
        startregel = getal::rondAf(getal::leesLocale(vanafregel.text()));
    } catch (const Fout&) {
    }
    if (startregel <= 1 && !eersteRegel.isEmpty() && lijktKopregel(eersteRegel, kolommen) &&
        omgeving.vraagJaNee(kopregelvraag, tk::Antwoord::Ja)) // Enter keeps the header out of the articles
        vanafregel.setText(QStringLiteral("2"));
    return true;
}
