#include "ui/qt/QtVenster.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

// A price tag over a stack of rows: a price list going into a table. Drawn on an image, so
// the build can write the desktop's icon files without a display.
QImage artikelimportIcoonbeeld(int maat) {
    QImage beeld(maat, maat, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::transparent);
    QPainter g(&beeld);
    g.setRenderHint(QPainter::Antialiasing);
    g.scale(maat / 64.0, maat / 64.0);
    g.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        g.setBrush(i % 2 ? QColor(0x9d, 0xb8, 0xd9) : QColor(0x2f, 0x5d, 0x96));
        g.drawRect(6, 34 + i * 7, 52, 6);
    }
    QPainterPath label;
    label.moveTo(10, 6);
    label.lineTo(40, 6);
    label.lineTo(54, 20);
    label.lineTo(40, 34);
    label.lineTo(10, 34);
    label.closeSubpath();
    g.setBrush(QColor(0xf2, 0xa9, 0x00));
    g.setPen(QPen(QColor(0x80, 0x50, 0x00), 2));
    g.drawPath(label);
    g.setBrush(Qt::white);
    g.drawEllipse(QPointF(42, 20), 4, 4);
    g.end();
    return beeld;
}

QIcon artikelimportIcoon() {
    QIcon icoon;
    for (int maat : {16, 32, 64}) icoon.addPixmap(QPixmap::fromImage(artikelimportIcoonbeeld(maat)));
    return icoon;
}
