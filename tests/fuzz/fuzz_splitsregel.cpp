// Line splitting: the fields joined with the delimiter give the line back, no field holds
// the delimiter, an empty line has no fields and no delimiter yet means one field.
#include "Fuzzhulp.h"
#include "import/BronBestand.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QString scheidingstekens[] = {QStringLiteral(";"), QStringLiteral("\t"), QString()};
    if (size == 0) return 0;
    const QString& sch = scheidingstekens[data[0] % std::size(scheidingstekens)];
    const QString regel = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    const QStringList velden = splitsRegel(regel, sch);
    if (regel.isEmpty()) {
        CONTROLEER(velden.isEmpty(), zichtbaar(regel));
        return 0;
    }
    if (sch.isEmpty()) {
        CONTROLEER(velden == QStringList{regel}, zichtbaar(regel));
        return 0;
    }
    CONTROLEER(velden.join(sch) == regel, zichtbaar(regel));
    CONTROLEER(velden.size() == regel.count(sch) + 1, zichtbaar(regel));
    for (const QString& v : velden) CONTROLEER(!v.contains(sch), zichtbaar(regel));
    return 0;
}
