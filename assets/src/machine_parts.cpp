// Lever, knob, line markers, the Buy / Cash-In panel and the statistics crosses.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include "canvas.h"
#include "pictures.h"

namespace zorbix {

namespace {

void paintBall(QPainter& p, QPointF c, qreal r) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(c + QPointF(0.8, 1), r, r * 0.98);
    // The gradient's centre sits up and to the left, so the light seems to come from there. The
    // far edge of the ball is about 1.53 r away, beyond the gradient's 1.35 r, and takes the
    // darkest colour.
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.4), r * 1.35);
    g.setColorAt(0, QColor(255, 200, 200));
    g.setColorAt(0.15, QColor(255, 60, 50));
    g.setColorAt(0.6, QColor(190, 0, 0));
    g.setColorAt(1, QColor(70, 0, 0));
    p.setBrush(g);
    p.setPen(QPen(QColor(80, 0, 0), 0.7));
    // The radii are a little below r to make room for the pen.
    p.drawEllipse(c, r - 0.5, r - 0.9);
    QRadialGradient shine(c - QPointF(r * 0.4, r * 0.45), r * 0.45);
    shine.setColorAt(0, QColor(255, 255, 255, 230));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(c - QPointF(r * 0.4, r * 0.45), r * 0.45, r * 0.35);
    p.restore();
}

// A chrome rod between two points.
void paintRod(QPainter& p, QPointF from, QPointF to, qreal width) {
    const QLineF axis(from, to);
    // The gradient has to run across the rod, so it is laid along the unit normal, half the width
    // to either side. The two points must differ, or there is no direction to take a normal from.
    QLineF normal = axis.normalVector().unitVector();
    const QPointF n = (normal.p2() - normal.p1()) * (width / 2);
    QLinearGradient g(from - n, from + n);
    g.setColorAt(0, QColor(70, 72, 80));
    g.setColorAt(0.35, QColor(250, 250, 255));
    g.setColorAt(0.6, QColor(160, 164, 172));
    g.setColorAt(1, QColor(50, 52, 60));
    p.save();
    // The gradient colours the pen itself, and the round caps reach half the width past both
    // points.
    p.setPen(QPen(QBrush(g), width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.restore();
}

// Sets pen and brush without restoring them, so whatever is drawn next must choose its own.
void paintHub(QPainter& p, QPointF c) {
    QRadialGradient cap(c - QPointF(3, 3), 12);
    cap.setColorAt(0, Qt::white);
    cap.setColorAt(0.5, QColor(160, 164, 172));
    cap.setColorAt(1, QColor(50, 52, 60));
    p.setPen(QPen(QColor(30, 30, 36), 1));
    p.setBrush(cap);
    p.drawEllipse(c, 9, 9);
    p.setBrush(QColor(40, 40, 46));
    p.drawEllipse(c, 2.2, 2.2);
}

// The arrow is symmetrical about y = 4.5, with its tip at (9.6, 4.5).
QPolygonF rightArrow() {
    return {QPointF(0.5, 2.6), QPointF(4.8, 2.6), QPointF(4.8, 0.4), QPointF(9.6, 4.5),
            QPointF(4.8, 8.6), QPointF(4.8, 6.4), QPointF(0.5, 6.4)};
}

void paintArrow(QPainter& p, const QPolygonF& arrow) {
    // The gradient is fixed to the painter's y from 0 to 9 and not to the arrow, so both markers
    // are lit from above.
    QLinearGradient g(0, 0, 0, 9);
    g.setColorAt(0, QColor(255, 110, 90));
    g.setColorAt(1, QColor(190, 0, 0));
    p.setPen(QPen(QColor(90, 0, 0), 0.7, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(g);
    p.drawPolygon(arrow);
}

void paintPanelButton(QPainter& p, const QRectF& r) {
    QLinearGradient face(r.topLeft(), r.bottomLeft());
    face.setColorAt(0, QColor(225, 225, 225));
    face.setColorAt(1, QColor(170, 170, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawRect(r);
    drawBevel(p, r, 1.5, true, QColor(150, 150, 150));
}

}  // namespace

void paintKnob(QPainter& p) { paintBall(p, QPointF(16.5, 16), 15.5); }

void paintLeverRest(QPainter& p) {
    const QPointF hub(20, 129), knob(23.5, 16);
    // The rod starts 12 below the centre of the ball, inside its radius of 15.5. The ball is
    // painted last and hides that end.
    paintRod(p, knob + QPointF(0, 12), hub, 5.5);
    // Collar where the rod meets the ball.
    paintRod(p, knob + QPointF(-0.2, 14), knob + QPointF(-0.4, 19), 8);
    paintHub(p, hub);
    paintBall(p, knob, 15.5);
}

void paintLeverPulled(QPainter& p) {
    const QPointF hub(38, 21), knob(16.5, 101);
    paintHub(p, hub);
    paintRod(p, hub, knob, 5.5);
    // The collar has to follow the slant of the rod, which moves 21.5 sideways over 80 of height:
    // 13 above the knob that is 21.5 * 13 / 80 = 3.5 to the right.
    paintRod(p, knob + QPointF(3.5, -13), knob + QPointF(4.5, -17.5), 8);
    paintBall(p, knob, 15.5);
}

void paintMarkerRight(QPainter& p) { paintArrow(p, rightArrow()); }

void paintMarkerDown(QPainter& p) {
    // The right-pointing arrow turned a quarter clockwise.
    QTransform t;
    // The transform turns a point first and moves it afterwards, so (x, y) becomes (9 - y, x) and
    // the tip (9.6, 4.5) goes to (4.5, 9.6). Without the move the arrow would lie at negative x,
    // outside the picture.
    t.translate(9, 0);
    t.rotate(90);
    // The points are mapped rather than the painter, which leaves the shading of paintArrow()
    // upright.
    paintArrow(p, t.map(rightArrow()));
}

void paintBuyCashIn(QPainter& p) {
    const QRectF panel(0, 0, 51, 67);
    p.fillRect(panel, QColor(128, 128, 128));
    drawBevel(p, panel, 1.5, false, QColor(128, 128, 128));
    const QRectF buy(3, 4, 45, 27), cash(3, 38, 45, 27);
    paintPanelButton(p, buy);
    paintPanelButton(p, cash);
    // Green tick and the word Buy.
    QPainterPath tick(QPointF(6.5, 17.5));
    tick.lineTo(11, 23.5);
    tick.lineTo(20, 9);
    // The same path is stroked twice, 4.4 dark and then 2.6 bright, which leaves a dark rim of 0.9
    // on each side.
    p.setPen(QPen(QColor(0, 90, 0), 4.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // paintPanelButton() may leave a brush set, and drawPath() would fill the open tick with it.
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
    p.setPen(QPen(QColor(40, 200, 40), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    drawFittedText(p, QRectF(21, 10, 26, 15), "Buy", Qt::black);
    // Red cross and the words Cash In.
    p.setPen(QPen(QColor(110, 0, 0), 4.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7.5, 44.5), QPointF(17.5, 58.5));
    p.drawLine(QPointF(17.5, 44.5), QPointF(7.5, 58.5));
    // Both dark strokes come before both bright ones; otherwise the rim of the second stroke would
    // cut through the first at the crossing.
    p.setPen(QPen(QColor(235, 30, 30), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7.5, 44.5), QPointF(17.5, 58.5));
    p.drawLine(QPointF(17.5, 44.5), QPointF(7.5, 58.5));
    drawFittedText(p, QRectF(21, 40, 26, 11), "Cash", Qt::black);
    drawFittedText(p, QRectF(21, 51, 26, 11), "In", Qt::black);
}

void paintCrosses(QPainter& p) {
    // Rows are 36 pixels apart, level with the three cherry-pattern counters beside them.
    auto cross = [&p](qreal cx, qreal cy) {
        p.setPen(QPen(QColor(110, 0, 0), 3.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(cx - 3.5, cy - 3.5), QPointF(cx + 3.5, cy + 3.5));
        p.drawLine(QPointF(cx + 3.5, cy - 3.5), QPointF(cx - 3.5, cy + 3.5));
        p.setPen(QPen(QColor(255, 40, 30), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(cx - 3.5, cy - 3.5), QPointF(cx + 3.5, cy + 3.5));
        p.drawLine(QPointF(cx + 3.5, cy - 3.5), QPointF(cx - 3.5, cy + 3.5));
    };
    // Columns are 12 apart and a cross reaches 3.5 plus half its pen, 5.3 in all, so neighbours
    // stay clear of each other.
    const qreal cols[] = {6, 18, 30};
    cross(cols[0], 14.5);
    cross(cols[0], 50.5);
    cross(cols[1], 50.5);
    // The third row uses the outer columns and leaves the middle one empty.
    cross(cols[0], 86.5);
    cross(cols[2], 86.5);
}

}  // namespace zorbix
