#pragma once
#include <QString>
#include <cstdint>

// The lookups that reading a line makes: the supplier's group through the RAI table and
// the host's article number through the supplier's. The catalogue answers them during a
// run; where no database may be asked (the preview of computed values) a stand-in does.
class Regelopzoekingen {
public:
    virtual ~Regelopzoekingen() = default;
    virtual QString HaalopArtikelnrViaLeverancier(const QString& artikelnrLev, int32_t leveranciernummer) const = 0;
    virtual int32_t CrossRaiArtgroepLev(int32_t leveranciernummer, const QString& artikelgroepLev) const = 0;
};
