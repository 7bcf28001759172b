// The column index of a result: a name finds the first column whose name equals it without
// regard to case, or -1, whichever spelling of it was added first. Without regard to case is
// the index's own rule, equal in lower case; QSqlRecord::indexOf folds case instead, which
// differs for a few letters outside ASCII (long s, final sigma, dotted capital I).
#include "Fuzzhulp.h"
#include "db/Tabelinfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Column names separated by NUL; the last part is the name looked up.
    const QList<QByteArray> d = delen(data, size, 64);
    QStringList namen;
    for (const QByteArray& deel : d) namen << QString::fromUtf8(deel);
    const QString gezocht = namen.takeLast();
    while (!namen.isEmpty() && namen.last().isEmpty()) namen.removeLast(); // the parts delen added

    Kolomindex index;
    for (int i = 0; i < namen.size(); ++i) index.voegToe(namen[i], i);
    auto eerste = [&](const QString& naam) {
        for (int i = 0; i < namen.size(); ++i)
            if (namen[i].toLower() == naam.toLower()) return i;
        return -1;
    };
    CONTROLEER(index.zoek(gezocht) == eerste(gezocht), zichtbaar(gezocht));
    for (const QString& naam : namen) CONTROLEER(index.zoek(naam) == eerste(naam), zichtbaar(naam));
    return 0;
}
