// National flags drawn by hand, with a soft sheen so they read as cloth at symbol size.
#include <QLinearGradient>
#include <QPainterPath>
#include <QtMath>

#include "canvas.h"
#include "designs.h"

namespace zorbix {

namespace {

// The flag leaves 1.5 logical pixels at the left and right of the 32 pixel box; its shadow, moved
// by 1, ends at 31.5 and 27.5 and so stays inside too.
const QRectF kFlag(1.5, 5.5, 29, 21);

using FlagFn = std::function<void(QPainter&, const QRectF&)>;

// Wraps a flag function into a symbol painter: shadow first, then the flag and its sheen under a
// clip, then the frame.
SymbolPainter flag(FlagFn body) {
    return [body](QPainter& p, const QRectF& box) {
        p.save();
        // Moving before scaling keeps the offset in the caller's units; from here on everything is
        // measured in the 32 by 32 box.
        p.translate(box.topLeft());
        p.scale(box.width() / kSymbolBox, box.height() / kSymbolBox);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 140));
        p.drawRect(kFlag.translated(1, 1));
        p.save();
        // The clip trims what reaches past the flag, such as the thick diagonals of paintUkFlag()
        // at the corners.
        p.setClipRect(kFlag);
        body(p, kFlag);
        QLinearGradient sheen(kFlag.topLeft(), kFlag.topRight());
        for (int i = 0; i <= 4; ++i) {
            // Stops 0, 2 and 4 are faintly white and 1 and 3 are clear, which gives light folds at
            // both edges and in the middle.
            sheen.setColorAt(i / 4.0, QColor(255, 255, 255, i % 2 ? 0 : 45));
        }
        p.fillRect(kFlag, sheen);
        // The frame is drawn after the clip is gone, because half of its line lies outside kFlag.
        p.restore();
        p.setPen(QPen(QColor(40, 40, 40), 0.6));
        p.setBrush(Qt::NoBrush);
        p.drawRect(kFlag);
        p.restore();
    };
}

// Paints equal bands from left to right or from top to bottom. A colour listed twice in a row
// gives a band of double width, and an empty list paints nothing.
void stripes(QPainter& p, const QRectF& r, const std::vector<QColor>& colors, bool vertical) {
    const qreal n = colors.size();
    for (size_t i = 0; i < colors.size(); ++i) {
        QRectF s = vertical
                       ? QRectF(r.left() + r.width() * i / n, r.top(), r.width() / n, r.height())
                       : QRectF(r.left(), r.top() + r.height() * i / n, r.width(), r.height() / n);
        p.fillRect(s.adjusted(0, 0, 0.05, 0.05), colors[i]);
    }
}

QPolygonF star(QPointF c, qreal r) {
    QPolygonF poly;
    for (int i = 0; i < 10; ++i) {
        // Starting at -90 degrees puts the first tip at the top, as y grows downwards. Even steps
        // are tips at radius r, odd steps are notches at 0.4 of it.
        const qreal a = qDegreesToRadians(-90 + 36.0 * i);
        const qreal rr = i % 2 ? r * 0.4 : r;
        poly << c + QPointF(rr * qCos(a), rr * qSin(a));
    }
    return poly;
}

}  // namespace

void paintUsaFlag(QPainter& p, const QRectF& r) {
    std::vector<QColor> s;
    // Even stripes are red, so the first and the last of the thirteen are both red.
    for (int i = 0; i < 13; ++i) s.push_back(i % 2 ? Qt::white : QColor(190, 20, 40));
    stripes(p, r, s, false);
    // At 7/13 of the height the canton ends exactly where the seventh stripe meets the eighth.
    const QRectF canton(r.left(), r.top(), r.width() * 0.42, r.height() * 7 / 13);
    p.fillRect(canton, QColor(20, 40, 110));
    p.setBrush(Qt::white);
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            // Stars sit in the middle of 5 by 4 equal cells, so they keep half a cell clear of the
            // canton's edge.
            const QPointF c(canton.left() + canton.width() * (col + 0.5 + (row % 2) * 0.0) / 5,
                            canton.top() + canton.height() * (row + 0.5) / 4);
            p.drawPolygon(star(c, 0.9));
        }
    }
}

// The order of the strokes builds the flag: each red line lies on a wider white one, and the
// upright cross covers the middle of the diagonals. Widths are shares of the height; at 21 high
// the upright cross is 6.9 white under 4.2 red.
void paintUkFlag(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(1, 33, 105));
    const QColor red(200, 16, 46);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, r.height() * 0.2));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    p.setPen(QPen(red, r.height() * 0.07));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    p.setPen(QPen(Qt::white, r.height() * 0.33));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    p.setPen(QPen(red, r.height() * 0.2));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
}

namespace {

void canada(QPainter& p, const QRectF& r) {
    const QColor red(216, 6, 33);
    // The two white bands join into one, giving the proportions 1 : 2 : 1.
    stripes(p, r, {red, Qt::white, Qt::white, red}, true);
    drawEmoji(p, QRectF(r.center().x() - 6, r.center().y() - 6, 12, 12), "🍁");
}

void japan(QPainter& p, const QRectF& r) {
    p.fillRect(r, Qt::white);
    p.setBrush(QColor(188, 0, 45));
    p.drawEllipse(r.center(), r.height() * 0.3, r.height() * 0.3);
}

void germany(QPainter& p, const QRectF& r) {
    stripes(p, r, {Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)}, false);
}

}  // namespace

void paintFranceFlag(QPainter& p, const QRectF& r) {
    stripes(p, r, {QColor(0, 35, 149), Qt::white, QColor(237, 41, 57)}, true);
}

namespace {

void brazil(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(0, 151, 57));
    const qreal mx = r.width() * 0.08, my = r.height() * 0.1;
    p.setBrush(QColor(254, 221, 0));
    p.drawPolygon(QPolygonF{
        QPointF(r.center().x(), r.top() + my), QPointF(r.right() - mx, r.center().y()),
        QPointF(r.center().x(), r.bottom() - my), QPointF(r.left() + mx, r.center().y())});
    p.setBrush(QColor(0, 39, 118));
    p.drawEllipse(r.center(), r.height() * 0.25, r.height() * 0.25);
    p.setPen(QPen(Qt::white, 0.9));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. This one
    // runs from 60 to 120 degrees, the top of the ellipse, and so bows upwards across the disc.
    p.drawArc(QRectF(r.center().x() - 7, r.center().y() - 2, 14, 12), 60 * 16, 60 * 16);
}

void sweden(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(0, 106, 167));
    const QColor gold(254, 204, 0);
    // Both arms take their thickness from the height, so they match whatever the shape of r: 4.2
    // for a flag 21 high.
    const qreal w = r.height() * 0.2;
    p.fillRect(QRectF(r.left(), r.center().y() - w / 2, r.width(), w), gold);
    p.fillRect(QRectF(r.left() + r.width() * 0.31, r.top(), w, r.height()), gold);
}

}  // namespace

Design countryFlagsDesign() {
    return {"Country Flags",
            {flag(paintUsaFlag), flag(paintUkFlag), flag(canada), flag(japan), flag(germany),
             flag(paintFranceFlag), flag(brazil), flag(sweden)}};
}

}  // namespace zorbix
