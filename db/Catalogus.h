#pragma once
#include "db/Regelopzoekingen.h"
#include "db/Verbindingspool.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <cstdint>
#include <optional>

// Read-only lookups in the host database. A lookup takes a value only when its query
// returns exactly one row: no row and several rows both mean not found. Failures throw.
class Catalogus : public Regelopzoekingen {
public:
    Catalogus(Verbindingspool& pool, QString connectionstring)
        : pool_(pool), connectionstring_(std::move(connectionstring)) {}

    QString HaalopLeveranciernaam(int32_t leveranciernummer) const;
    QString HaalopArtikelgroepnaam(int32_t artikelgroep) const;
    QString HaalopFiliaalnummers() const;
    int32_t HaalopToeslagArtikel(const QString& artikelnummer) const;
    int32_t HaalopInternArtikelnummer(const QString& artikelnummer, const QString& artikelgroep) const;
    QString HaalopArtikelnrViaLeverancier(const QString& artikelnrLev, int32_t leveranciernummer) const override;
    int32_t CrossRaiArtgroepLev(int32_t leveranciernummer, const QString& artikelgroepLev) const override;

private:
    // The column of the one row the query returns; nothing when it returns none or several.
    std::optional<QVariant> uitEenRij(const QString& sql, const QString& kolom, const QVariantList& parameters = {}) const;

    Verbindingspool& pool_;
    QString connectionstring_;
};

// The query of an article by number and group ("?" text, whole number), shared by the
// article writer and HaalopInternArtikelnummer.
const QString& artikelOpNummerEnGroep();

// A value read from the database as a 32-bit integer; NULL or a value that does not fit throws.
int32_t alsInt32(const QVariant& waarde);
