// The journal's moments as text: the same text Qt makes, for every kind of moment, and read
// back to the same moment.
#include "common/Isomoment.h"

#include <QTimeZone>
#include <gtest/gtest.h>

TEST(Isomoment, GelijkAanQt) {
    const QDate dag(2026, 12, 30);
    const QDateTime gevallen[] = {
        QDateTime(dag, QTime(14, 5, 7, 9)),
        QDateTime(dag, QTime(0, 0)),
        QDateTime(QDate(1, 1, 1), QTime(23, 59, 59, 999)),
        QDateTime(QDate(9999, 12, 31), QTime(1, 2, 3, 4)),
        QDateTime(QDate(10000, 1, 1), QTime(1, 2, 3)), // five digits: through Qt
        QDateTime(QDate(-44, 3, 15), QTime(12, 0)),    // before year one: through Qt
        QDateTime(QDate(2026, 3, 29), QTime(2, 30)),   // a local time a DST change skips
        QDateTime(dag, QTime(14, 5, 7, 9), Qt::UTC),
        QDateTime(dag, QTime(14, 5, 7, 9), Qt::OffsetFromUTC, -9000),
        QDateTime(dag, QTime(14, 5, 7, 9), QTimeZone("Europe/Amsterdam")),
        QDateTime::currentDateTime(),
        QDateTime(),
    };
    for (const QDateTime& d : gevallen) {
        SCOPED_TRACE(d.toString(Qt::ISODateWithMs).toStdString());
        EXPECT_EQ(isoMoment(d), d.toString(Qt::ISODateWithMs).toUtf8());
        // Qt reads back only four-digit years.
        if (d.isValid() && d.date().year() > 0 && d.date().year() <= 9999) EXPECT_EQ(QDateTime::fromString(QString::fromUtf8(isoMoment(d)), Qt::ISODateWithMs), d);
    }
}
