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
    Recordset rs(pool_);
    rs.open(sql, cs_);
    QString uit;
    if (rs.recordCount() == 1) uit = QStringLiteral("= ") + alsTekst(rs.veld(QStringLiteral("rel_naam")));
    rs.close();
    return uit;
}

QString Catalogus::HaalopArtikelgroepnaam(int32_t groep) const {
    QString sql;
    VoegRegelToe(sql, QStringLiteral("SELECT artg_Artikelgroep, artg_Omschrijving FROM Artikelgroepstam WHERE artg_Artikelgroep= ") +
                          weergave(groep));
    Recordset rs(pool_);
    rs.open(sql, cs_);
    QString uit;
    if (rs.recordCount() == 1) uit = QStringLiteral("= ") + alsTekst(rs.veld(QStringLiteral("artg_Omschrijving")));
    rs.close();
    return uit;
}

QString Catalogus::HaalopFiliaalnummers() const {
    QString sql;
    VoegRegelToe(sql, QStringLiteral("Select bdr_Filiaalnr from Bdrnaam "));
    Recordset rs(pool_);
    rs.open(sql, cs_);
    QString uit;
    while (!rs.eof()) {
        uit += getal::plat(alsInt32(rs.veld(QStringLiteral("bdr_filiaalnr"))));
        rs.moveNext();
        if (!rs.eof()) uit += u';';
    }
    rs.close();
    return uit;
}

int32_t Catalogus::HaalopToeslagArtikel(const QString& artikelnummer) const {
    // Callers pass only the fixed surcharge names, never text from the source file.
    QString sql;
    VoegRegelToe(sql, QStringLiteral("Select top(1) art_internartikelnr from artikelstam where art_artikelnr = '") +
                          artikelnummer.trimmed() + QStringLiteral("' ORDER BY art_internartikelnr"));
    Recordset rs(pool_);
    rs.open(sql, cs_);
    int32_t uit = 0;
    if (!rs.eof()) uit = alsInt32(rs.veld(QStringLiteral("art_internartikelnr")));
    rs.close();
    return uit;
}

int32_t Catalogus::HaalopInternArtikelnummer(const QString& artikelnummer, const QString& artikelgroep) const {
    QString sql;
    VoegRegelToe(sql, QStringLiteral("select * from artikelstam"));
    VoegRegelToe(sql, QStringLiteral("where art_artikelnr = ? and art_artikelgroep = ?"));
    Recordset rs(pool_);
    rs.open(sql, cs_, {artikelnummer, getal::val(artikelgroep)});
    int32_t uit = 0;
    if (rs.recordCount() == 1) uit = alsInt32(rs.veld(QStringLiteral("art_internartikelnr")));
    rs.close();
    return uit;
}

QString Catalogus::HaalopArtikelnrViaLeverancier(const QString& artikelnrLev, int32_t leverancier) const {
    int32_t intern = 0;
    {
        QString sql;
        VoegRegelToe(sql, QStringLiteral("select * from artikelinkoop"));
        VoegRegelToe(sql, QStringLiteral("where arti_artikelnrlev = ? and arti_levnr = ?"));
        Recordset rs(pool_);
        rs.open(sql, cs_, {artikelnrLev, leverancier});
        if (rs.recordCount() == 1) intern = alsInt32(rs.veld(QStringLiteral("arti_internartikelnr")));
        rs.close();
    }
    QString sql;
    VoegRegelToe(sql, QStringLiteral("select * from Artikelstam"));
    VoegRegelToe(sql, QStringLiteral("where art_internartikelnr = ?"));
    Recordset rs(pool_);
    rs.open(sql, cs_, {intern});
    QString uit;
    if (rs.recordCount() == 1) uit = alsTekst(rs.veld(QStringLiteral("art_artikelnr")));
    rs.close();
    return uit;
}

int32_t Catalogus::CrossRaiArtgroepLev(int32_t leverancier, const QString& artikelgroepLev) const {
    QString sql;
    VoegRegelToe(sql, QStringLiteral("SELECT agl_Leverancier, agl_ArtgroepLev, agl_Artgroep FROM RaiArtGroepLev WHERE (agl_Leverancier=") +
                          weergave(leverancier) + QStringLiteral(") AND (agl_ArtgroepLev=") +
                          weergave(getal::leesLocale(artikelgroepLev)) + QStringLiteral(")"));
    Recordset rs(pool_);
    rs.open(sql, cs_);
    int32_t uit = 0;
    if (rs.recordCount() == 1) uit = alsInt32(rs.veld(QStringLiteral("agl_Artgroep")));
    rs.close();
    return uit;
}
