// Traffic-sign and playing-card symbols, drawn by hand in the 32 x 32 symbol box.
#include <QLinearGradient>
#include <QPainterPath>
#include <QtMath>

#include "canvas.h"
#include "designs.h"

namespace zorbix {

namespace {

// Runs body with the painter mapped so that the box is 0..32 in both directions.
SymbolPainter inBox(std::function<void(QPainter&)> body) {
    // The body is captured by copy, so the painter stays usable after this call returns. Save and
    // restore keep its pen, brush and transform from leaking into the next symbol.
    return [body](QPainter& p, const QRectF& box) {
        p.save();
        p.translate(box.topLeft());
        p.scale(box.width() / kSymbolBox, box.height() / kSymbolBox);
        body(p);
        p.restore();
    };
}

QPolygonF regularPolygon(QPointF c, qreal r, int n, qreal startDeg) {
    QPolygonF poly;
    for (int i = 0; i < n; ++i) {
        // Since y grows downwards, rising angles run clockwise on screen. With n = 8 and a start
        // of 22.5 the corners fall at 22.5, 67.5, 112.5 and so on, which gives the octagon a flat
        // top and flat sides.
        const qreal a = qDegreesToRadians(startDeg + 360.0 * i / n);
        poly << c + QPointF(r * qCos(a), r * qSin(a));
    }
    return poly;
}

void walkSignal(QPainter& p) {
    QLinearGradient housing(0, 0, 32, 0);
    housing.setColorAt(0, QColor(70, 70, 70));
    housing.setColorAt(0.5, QColor(30, 30, 30));
    housing.setColorAt(1, QColor(60, 60, 60));
    p.setPen(QPen(QColor(120, 120, 120), 0.8));
    p.setBrush(housing);
    p.drawRoundedRect(QRectF(5, 1, 22, 30), 3, 3);
    p.setBrush(Qt::black);
    p.drawRect(QRectF(8, 4, 16, 24));
    // A lit walking figure, as on a pedestrian signal.
    const QColor lit(235, 245, 255);
    // Limbs that meet share an end point, such as the hip at (15, 18), and the round caps close
    // the joint between separately drawn lines.
    p.setPen(QPen(lit, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(lit);
    p.drawEllipse(QPointF(16.5, 8), 2, 2);
    p.drawLine(QPointF(16, 11.5), QPointF(15, 18));
    p.drawLine(QPointF(15, 18), QPointF(12, 25));
    p.drawLine(QPointF(15, 18), QPointF(18.5, 21.5));
    p.drawLine(QPointF(18.5, 21.5), QPointF(19.5, 25.5));
    p.drawLine(QPointF(16, 12.5), QPointF(12.5, 16));
    p.drawLine(QPointF(16, 12.5), QPointF(20, 15.5));
}

void trafficLight(QPainter& p) {
    // The gradient spans the whole box, but the housing covers only x 9.5 to 22.5, so it shows
    // roughly the middle 30 to 70 percent of the colour range.
    QLinearGradient body(0, 0, 32, 0);
    body.setColorAt(0, QColor(250, 210, 40));
    body.setColorAt(1, QColor(170, 130, 0));
    p.setPen(QPen(QColor(60, 50, 0), 0.8));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(9.5, 0.5, 13, 31), 3, 3);
    drawBulb(p, QPointF(16, 6), 3.2, QColor(255, 40, 30));
    drawBulb(p, QPointF(16, 16), 3.2, QColor(255, 170, 0));
    drawBulb(p, QPointF(16, 26), 3.2, QColor(40, 230, 70));
}

void stopSign(QPainter& p) {
    const QPolygonF outer = regularPolygon({16, 16}, 15.5, 8, 22.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(outer);
    QLinearGradient red(0, 0, 0, 32);
    red.setColorAt(0, QColor(240, 40, 40));
    red.setColorAt(1, QColor(160, 0, 0));
    p.setBrush(red);
    // Same centre and angle as the white octagon with a radius 1.7 smaller, so an even white rim
    // remains.
    p.drawPolygon(regularPolygon({16, 16}, 13.8, 8, 22.5));
    drawFittedText(p, QRectF(4, 10, 24, 12), "STOP", Qt::white);
}

void speedLimit(QPainter& p) {
    p.setPen(QPen(Qt::black, 1.6));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(6.5, 1, 19, 30), 2.5, 2.5);
    drawFittedText(p, QRectF(8, 3, 16, 5), "SPEED", Qt::black);
    drawFittedText(p, QRectF(8, 8, 16, 5), "LIMIT", Qt::black);
    drawFittedText(p, QRectF(7.5, 14, 17, 15), "55", Qt::black);
}

void yieldSign(QPainter& p) {
    const QPolygonF outer{QPointF(1, 3), QPointF(31, 3), QPointF(16, 30)};
    // The stroke is centred on the outline and adds half a unit outside it, reaching x = 0.5 and
    // 31.5, still within the box.
    p.setPen(QPen(QColor(200, 0, 0), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(210, 10, 10));
    p.drawPolygon(outer);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF{QPointF(7.5, 6.5), QPointF(24.5, 6.5), QPointF(16, 22)});
    drawFittedText(p, QRectF(9.5, 7.2, 13, 5), "YIELD", QColor(200, 0, 0));
}

void noEntry(QPainter& p) {
    QLinearGradient red(0, 0, 0, 32);
    red.setColorAt(0, QColor(245, 50, 50));
    red.setColorAt(1, QColor(170, 0, 0));
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(red);
    // Radius 14.5 plus half the 1.2 pen gives 15.1, so the white ring ends 0.9 short of the box
    // edge.
    p.drawEllipse(QPointF(16, 16), 14.5, 14.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(6, 13, 20, 6), 1, 1);
}

void railroadCrossing(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 150));
    // The post is drawn first so that the crossed boards cover its top.
    p.drawRect(QRectF(15, 14, 2, 18));
    for (int sign : {1, -1}) {
        // Without the save and restore, the second board would start from the first one's shifted
        // and turned coordinates instead of crossing it at the same centre.
        p.save();
        p.translate(16, 13);
        p.rotate(35 * sign);
        p.setPen(QPen(Qt::black, 1.2));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(-15.5, -3, 31, 6));
        p.restore();
    }
}

void slipperyRoad(QPainter& p) {
    const QPolygonF diamond{QPointF(16, 0.5), QPointF(31.5, 16), QPointF(16, 31.5),
                            QPointF(0.5, 16)};
    p.setPen(QPen(Qt::black, 1.3));
    p.setBrush(QColor(255, 205, 0));
    p.drawPolygon(diamond);
    p.setPen(QPen(Qt::black, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // A curve-ahead arrow.
    QPainterPath path(QPointF(13, 25));
    // The control points lie straight above the start and straight below the end, so the curve
    // leaves and arrives vertically. It stops at y = 10, inside the arrowhead that spans 6 to 11,
    // which hides the round cap.
    path.cubicTo(QPointF(13, 16), QPointF(19, 16), QPointF(19, 10));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF{QPointF(15.3, 11), QPointF(19, 6), QPointF(22.7, 11)});
}

QColor suitColor(QChar suit) {
    // U+2665 is the heart and U+2666 the diamond; other characters come out black.
    return (suit == QChar(0x2665) || suit == QChar(0x2666)) ? QColor(210, 0, 20) : Qt::black;
}

// Sets only the pen and brush; the caller must draw the card's outline afterwards. The gradient
// follows the caller's coordinates, so in fannedHand, where the card lies mostly at negative y,
// the face is almost pure white.
void cardFace(QPainter& p) {
    QLinearGradient face(0, 0, 32, 32);
    face.setColorAt(0, Qt::white);
    face.setColorAt(1, QColor(215, 215, 225));
    p.setPen(QPen(QColor(90, 90, 110), 0.8));
    p.setBrush(face);
}

// A hand of three cards fanned out, backs in red and blue.
void fannedHand(QPainter& p) {
    const QColor backs[] = {QColor(30, 60, 180), QColor(200, 20, 30), QColor(250, 250, 250)};
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(16, 29);
        // The cards turn by -28, 0 and 28 degrees about a point below them at (16, 29). Later
        // cards overlap earlier ones, so the face-up queen, drawn last at the right, lies on top.
        p.rotate(-28 + 28 * i);
        p.setPen(QPen(QColor(40, 40, 60), 0.8));
        p.setBrush(backs[i]);
        p.drawRoundedRect(QRectF(-7, -26, 14, 21), 2, 2);
        if (i < 2) {
            p.setPen(QPen(QColor(255, 255, 255, 180), 0.6));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(-5.5, -24.5, 11, 18), 1.5, 1.5);
        } else {
            cardFace(p);
            p.drawRoundedRect(QRectF(-7, -26, 14, 21), 2, 2);
            drawFittedText(p, QRectF(-6, -25, 7, 7), "Q", Qt::black);
            drawFittedText(p, QRectF(-5, -19, 10, 12), QString(QChar(0x2663)), Qt::black);
        }
        p.restore();
    }
}

std::function<void(QPainter&)> card(const QString& rank, QChar suit, bool crowned) {
    // Rank and suit are captured by value because the returned function outlives the arguments.
    return [rank, suit, crowned](QPainter& p) {
        cardFace(p);
        p.drawRoundedRect(QRectF(6.5, 0.5, 19, 31), 2.5, 2.5);
        const QColor c = suitColor(suit);
        drawFittedText(p, QRectF(7.5, 1.5, 8, 8), rank, c);
        drawFittedText(p, QRectF(8, 8.5, 6, 6), QString(suit), c);
        if (crowned) {
            drawEmoji(p, QRectF(14, 2, 11, 9), "👑");
            drawFittedText(p, QRectF(11, 12, 13, 17), QString(suit), c);
        } else {
            drawFittedText(p, QRectF(9, 9, 16, 21), QString(suit), c);
        }
    };
}

// Black suits would vanish on the black strip, so spades and clubs are cast in silver.
std::function<void(QPainter&)> silverSuit(QChar suit) {
    return [suit](QPainter& p) {
        QFont f("DejaVu Sans");
        f.setPixelSize(40);
        QPainterPath path;
        path.addText(0, 0, f, QString(suit));
        const QRectF b = path.boundingRect();
        // Fits the longer side to 28 units, leaving 2 on either side: bounds of 20 by 25 give k =
        // 1.12 and a shape of 22.4 by 28.
        const qreal k = 28 / std::max(b.width(), b.height());
        QTransform t;
        // These calls apply to a point in reverse order: the glyph's centre moves to the origin,
        // is scaled there, then goes to the middle of the box. Swapping them would put the suit
        // off centre.
        t.translate(16, 16);
        t.scale(k, k);
        t.translate(-b.center().x(), -b.center().y());
        // Mapping the path rather than the painter keeps the 0.8 pen and the gradient in box
        // units, whatever size the font's glyph has.
        path = t.map(path);
        QLinearGradient silver(0, 2, 0, 30);
        silver.setColorAt(0, QColor(250, 250, 255));
        // The two middle stops sit close together, between y = 14.6 and 17.4, so the tone drops
        // sharply there like a reflection in polished metal.
        silver.setColorAt(0.45, QColor(170, 175, 190));
        silver.setColorAt(0.55, QColor(110, 115, 130));
        silver.setColorAt(1, QColor(200, 205, 215));
        p.setPen(QPen(QColor(30, 30, 40), 0.8));
        p.setBrush(silver);
        p.drawPath(path);
    };
}

}  // namespace

Design trafficSignsDesign() {
    // The order matters: paytableSheet picks symbols by position, and the third is the one in its
    // cherry rows.
    return {"Traffic Signs",
            {inBox(walkSignal), inBox(trafficLight), inBox(stopSign), inBox(speedLimit),
             inBox(yieldSign), inBox(noEntry), inBox(railroadCrossing), inBox(slipperyRoad)}};
}

Design cardsDesign() {
    // The emoji entries are used without inBox because emojiSymbol already yields a symbol
    // painter, while the hand-drawn bodies need the mapping to the 32-unit box.
    return {"Cards",
            {inBox(silverSuit(QChar(0x2660))), inBox(card("A", QChar(0x2660), false)),
             emojiSymbol("♥️"), inBox(card("K", QChar(0x2666), true)),
             inBox(silverSuit(QChar(0x2663))), emojiSymbol("🃏"), emojiSymbol("♦️"),
             inBox(fannedHand)}};
}

}  // namespace zorbix
