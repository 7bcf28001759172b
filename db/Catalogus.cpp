/*
 * Looks up names and numbers of suppliers, articles and article groups in the host database. A
 * lookup builds its SQL text, uitEenRij runs it in a record set of its own and hands back one
 * column, and alsTekst or alsInt32 converts the value. Not found becomes an empty text or 0, but a
 * row found with NULL in that column throws. HaalopFiliaalnummers does not use uitEenRij: it walks
 * through all the rows itself.
 */
#include "db/Catalogus.h"
#include "common/Fout.h"
#include "common/Getal.h"
#include "common/Tekst.h"
#include "db/Recordset.h"

using getal::weergave;
using tekst::VoegRegelToe;

namespace {

QString alsTekst(const QVariant& w) {
    if (w.isNull()) throw Fout(QStringLiteral("Ongeldig gebruik van Null"));
    return w.toString();
}

} // namespace

std::optional<QVariant> Catalogus::uitEenRij(const QString& sql, const QString& kolom, const QVariantList& parameters) const {
    Recordset rs(pool_);
    rs.open(sql, connectionstring_, parameters);
    std::optional<QVariant> uit;
    // An empty optional means not found, while NULL in the one row comes back as a filled
    // optional; the callers' conversion then throws on it.
    if (rs.aantalRijen() == 1) uit = rs.veld(kolom);
    rs.sluit();
    return uit;
}

int32_t alsInt32(const QVariant& w) {
    if (w.isNull()) throw Fout(QStringLiteral("Ongeldig gebruik van Null"));
    bool ok = false;
    const double d = w.toString().trimmed().toDouble(&ok);
    if (!ok) throw Fout(QStringLiteral("Typen komen niet overeen: \"%1\"").arg(w.toString()));
    return getal::rondAfInt32(d);
}

QString Catalogus::HaalopLeveranciernaam(int32_t nr) const {
    QString sql;
    VoegRegelToe(sql, QStringLiteral("SELECT RelLeveranciers.lev_Leveranciernr, RelLeveranciers.lev_Relatienr, Relaties.rel_Naam "));
    VoegRegelToe(sql, QStringLiteral("FROM RelLeveranciers INNER JOIN Relaties ON RelLeveranciers.lev_Relatienr = Relaties.rel_InternRelatienr "));
    VoegRegelToe(sql, QStringLiteral("WHERE lev_Leveranciernr = ") + weergave(nr));
    const auto naam = uitEenRij(sql, QStringLiteral("rel_naam"));
    return naam ? QStringLiteral("= ") + alsTekst(*naam) : QString();
}

QString Catalogus::HaalopArtikelgroepnaam(int32_t groep) const {
    QString sql;
    VoegRegelToe(sql, QStringLiteral("SELECT artg_Artikelgroep, artg_Omschrijving FROM Artikelgroepstam WHERE artg_Artikelgroep= ") +
                          weergave(groep));
    const auto naam = uitEenRij(sql, QStringLiteral("artg_Omschrijving"));
    return naam ? QStringLiteral("= ") + alsTekst(*naam) : QString();
}

QString Catalogus::HaalopFiliaalnummers() const {
    QString sql;
    VoegRegelToe(sql, QStringLiteral("Select bdr_Filiaalnr from Bdrnaam "));
    Recordset rs(pool_);
    rs.open(sql, connectionstring_);
    QString uit;
    while (!rs.opEinde()) {
        uit += getal::plat(alsInt32(rs.veld(QStringLiteral("bdr_filiaalnr"))));
        rs.volgende();
        // The separator is added after moving on, and only if another row follows: rows 1, 2 and 5
        // give "1;2;5", an empty table gives an empty text. Without an ORDER BY in the query the
        // order is not fixed.
        if (!rs.opEinde()) uit += u';';
    }
    rs.sluit();
    return uit;
}

int32_t Catalogus::HaalopToeslagArtikel(const QString& artikelnummer) const {
    // Callers pass only the fixed surcharge names, never text from the source file.
    QString sql;
    // Several articles with this number do not count as not found here, unlike in the other
    // lookups: the lowest internal number wins.
    VoegRegelToe(sql, QStringLiteral("Select top(1) art_internartikelnr from artikelstam where art_artikelnr = '") +
                          artikelnummer.trimmed() + QStringLiteral("' ORDER BY art_internartikelnr"));
    // top(1): the first row is the only one.
    const auto nr = uitEenRij(sql, QStringLiteral("art_internartikelnr"));
    return nr ? alsInt32(*nr) : 0;
}

const QString& artikelOpNummerEnGroep() {
    static const QString sql = [] {
        QString s;
        VoegRegelToe(s, QStringLiteral("select * from artikelstam"));
        VoegRegelToe(s, QStringLiteral("where art_artikelnr = ? and art_artikelgroep = ?"));
        return s;
    }();
    return sql;
}

int32_t Catalogus::HaalopInternArtikelnummer(const QString& artikelnummer, const QString& artikelgroep) const {
    // The values follow the order of the question marks in the shared text. The result 0 also
    // covers several matches, so it does not prove that the article is missing.
    const auto nr = uitEenRij(artikelOpNummerEnGroep(), QStringLiteral("art_internartikelnr"), {artikelnummer, getal::val(artikelgroep)});
    return nr ? alsInt32(*nr) : 0;
}

QString Catalogus::HaalopArtikelnrViaLeverancier(const QString& artikelnrLev, int32_t leverancier) const {
    QString inkoop;
    VoegRegelToe(inkoop, QStringLiteral("select * from artikelinkoop"));
    VoegRegelToe(inkoop, QStringLiteral("where arti_artikelnrlev = ? and arti_levnr = ?"));
    const auto intern = uitEenRij(inkoop, QStringLiteral("arti_internartikelnr"), {artikelnrLev, leverancier});
    // Not found goes on as internal number 0, which no article has.
    QString stam;
    VoegRegelToe(stam, QStringLiteral("select * from Artikelstam"));
    VoegRegelToe(stam, QStringLiteral("where art_internartikelnr = ?"));
    const auto nr = uitEenRij(stam, QStringLiteral("art_artikelnr"), {intern ? alsInt32(*intern) : 0});
    return nr ? alsTekst(*nr) : QString();
}

int32_t Catalogus::CrossRaiArtgroepLev(int32_t leverancier, const QString& artikelgroepLev) const {
    QString sql;
    // The group text is first read as a number and then written into the query without quotes, so
    // the column is compared with a number.
    VoegRegelToe(sql, QStringLiteral("SELECT agl_Leverancier, agl_ArtgroepLev, agl_Artgroep FROM RaiArtGroepLev WHERE (agl_Leverancier=") +
                          weergave(leverancier) + QStringLiteral(") AND (agl_ArtgroepLev=") +
                          weergave(getal::leesLocale(artikelgroepLev)) + QStringLiteral(")"));
    const auto groep = uitEenRij(sql, QStringLiteral("agl_Artgroep"));
    return groep ? alsInt32(*groep) : 0;
}
