/*
 * Pattern matches on a query's text: one moves a leading row limit to the end, the other names the
 * single table; without a match the text returns unchanged, the name empty.
 */
#include "db/Selectietekst.h"

#include <QRegularExpression>

QString topAlsLimit(const QString& sql) {
    static const QRegularExpression top(QStringLiteral("^(\\s*select\\s+)top\\s*\\(\\s*(\\d+)\\s*\\)\\s*"),
                                        QRegularExpression::CaseInsensitiveOption);
    const auto m = top.match(sql);
    if (!m.hasMatch()) return sql;
    QString uit = sql;
    // "select top(5) * from T" becomes "select * from T LIMIT 5".
    uit.replace(m.capturedStart(), m.capturedLength(), m.captured(1));
    return uit + QStringLiteral(" LIMIT ") + m.captured(2);
}

QString enkeleTabel(const QString& sql) {
    static const QRegularExpression van(
        QStringLiteral("^\\s*select\\s+\\*\\s+from\\s+([A-Za-z_][A-Za-z0-9_]*)\\s*(?:where\\b|$)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = van.match(sql);
    return m.hasMatch() ? m.captured(1) : QString();
}
