#include "common/Isomoment.h"

QByteArray isoMoment(const QDateTime& d) {
    // A local time's text holds its fields alone (no offset); anything else, and years that
    // need a sign or more digits, goes through Qt.
    if (d.isValid() && d.timeSpec() == Qt::LocalTime) {
        const QDate dag = d.date();
        const QTime tijd = d.time();
        if (dag.year() >= 0 && dag.year() <= 9999) {
            char b[23];
            auto zet = [&b](int plek, int waarde, int cijfers) {
                for (int i = cijfers - 1; i >= 0; --i, waarde /= 10) b[plek + i] = char('0' + waarde % 10);
            };
            zet(0, dag.year(), 4);
            b[4] = '-';
            zet(5, dag.month(), 2);
            b[7] = '-';
            zet(8, dag.day(), 2);
            b[10] = 'T';
            zet(11, tijd.hour(), 2);
            b[13] = ':';
            zet(14, tijd.minute(), 2);
            b[16] = ':';
            zet(17, tijd.second(), 2);
            b[19] = '.';
            zet(20, tijd.msec(), 3);
            return QByteArray(b, 23);
        }
    }
    return d.toString(Qt::ISODateWithMs).toUtf8();
}
