// Bet strip, bank read-out, speaker grilles and coin tray of the cabinet.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "cabinet_parts.h"
#include "canvas.h"
#include "layout.h"

namespace zorbix {

namespace {

void paintGrille(QPainter& p, const QRectF& r) {
    fillChrome(p, r, 6);
    const QRectF inner = r.adjusted(4, 4, -4, -4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 25, 30));
    p.drawRoundedRect(inner, 4, 4);
    p.setBrush(QColor(90, 92, 100));
    // Holes lie 5 pixels apart, starting 4 inside the dark panel and stopping 2 short of its far
    // edges. The 53 by 69 grille gets x = 440 to 475 and y = 296 to 346, which is 8 columns of 11
    // holes.
    for (qreal y = inner.top() + 4; y < inner.bottom() - 2; y += 5) {
        for (qreal x = inner.left() + 4; x < inner.right() - 2; x += 5) {
            p.drawEllipse(QPointF(x, y), 1.1, 1.1);
        }
    }
}

// The height is 0.55 of the width, so the coin looks as if it lies flat and is seen at a slant. A
// radius of 7 gives an ellipse 14 wide and 7.7 high; the thinner inner ring suggests the embossed
// edge.
void paintCoin(QPainter& p, QPointF c, qreal r) {
    QRadialGradient g(c - QPointF(r * 0.4, r * 0.4), r * 1.5);
    g.setColorAt(0, QColor(255, 250, 200));
    g.setColorAt(0.5, QColor(240, 190, 40));
    g.setColorAt(1, QColor(150, 90, 0));
    p.setPen(QPen(QColor(120, 70, 0), 0.6));
    p.setBrush(g);
    p.drawEllipse(c, r, r * 0.55);
    p.setPen(QPen(QColor(200, 140, 10), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.7, r * 0.38);
}

// Bold digits standing on the given baseline, centred on x.
void printAmount(QPainter& p, qreal x, qreal baseline, const QString& text) {
    QFont f("DejaVu Sans");
    f.setBold(true);
    f.setPixelSize(11);
    QPainterPath path;
    path.addText(0, 0, f, text);
    // Only x uses the outline's bounds. Vertically the path moves by the baseline alone, so
    // amounts with different characters still stand on one line.
    path.translate(x - path.boundingRect().center().x(), baseline);
    p.setPen(QPen(QColor(60, 30, 0), 0.6));
    p.setBrush(QColor(255, 220, 60));
    p.drawPath(path);
}

}  // namespace

void paintBetStrip(QPainter& p) {
    const QRectF strip(12, 254, 414, 32);
    fillChrome(p, strip.adjusted(-3, -3, 3, 3), 7);
    QLinearGradient navy(strip.topLeft(), strip.bottomLeft());
    navy.setColorAt(0, QColor(10, 20, 70));
    navy.setColorAt(1, QColor(0, 5, 30));
    p.setPen(QPen(QColor(0, 0, 20), 1));
    p.setBrush(navy);
    p.drawRoundedRect(strip, 5, 5);
    drawFittedText(p, QRectF(16, 257, 36, 10), "BET", QColor(255, 80, 60));
    drawFittedText(p, QRectF(16, 267, 36, 14), "$", QColor(255, 220, 60));
    for (int i = 0; i < layout::kBetCount; ++i) {
        // One rectangle places both the amount above and the socket below, so the two stay
        // together if the layout changes. The socket's pen and brush are set on each pass because
        // printAmount leaves its own behind.
        const QRectF button = layout::betButton(i);
        // The pay-table panel ends just above the buttons, so the amounts sit in a low band.
        printAmount(p, button.center().x(), button.top() - 0.2, layout::betAmount(i));
        // A recessed socket under each option button.
        p.setPen(QPen(QColor(140, 150, 190), 0.8));
        p.setBrush(QColor(0, 0, 10));
        p.drawEllipse(button.center(), 7.5, 7.5);
    }
    // The doubled and tripled bets stand apart behind a divider.
    p.setPen(QPen(QColor(120, 130, 170), 0.8));
    p.drawLine(QPointF(313, strip.top() + 4), QPointF(313, strip.bottom() - 4));
}

void paintBankAndTray(QPainter& p) {
    // The grille is one pixel larger on each side than the buy and cash-in picture that is laid
    // over this spot.
    paintGrille(p, layout::kBuyCashIn.adjusted(-1, -1, 1, 1));
    paintGrille(p, QRectF(432, 288, 53, 69));

    drawOutlinedText(p, QRectF(118, 297, 54, 22), "BANK", QColor(255, 225, 60), QColor(60, 20, 0),
                     1.6);
    drawReadout(p, layout::kBankReadout);

    const QRectF tray(78, 332, 344, 58);
    fillChrome(p, tray, 10);
    // The lower margin is 5 rather than 7, so the well spans x = 85 to 415 and y = 339 to 385.
    const QRectF well = tray.adjusted(7, 7, -7, -5);
    QLinearGradient yellow(well.topLeft(), well.bottomLeft());
    yellow.setColorAt(0, QColor(150, 110, 0));
    yellow.setColorAt(0.35, QColor(250, 210, 30));
    yellow.setColorAt(1, QColor(255, 240, 120));
    p.setPen(QPen(QColor(110, 80, 0), 1));
    p.setBrush(yellow);
    p.drawRoundedRect(well, 8, 8);
    // A dark mouth where the coins drop in.
    QLinearGradient mouth(0, well.top(), 0, well.top() + 12);
    mouth.setColorAt(0, QColor(20, 10, 0));
    // The end colour is the same brown with zero alpha, so the shadow fades into the yellow
    // without changing hue.
    mouth.setColorAt(1, QColor(20, 10, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(mouth);
    p.drawRoundedRect(QRectF(well.left() + 40, well.top(), well.width() - 80, 12), 5, 5);
    const QPointF coins[] = {{150, 376}, {163, 372}, {157, 366}, {330, 377},
                             {343, 373}, {250, 378}, {262, 375}};
    // Later coins cover earlier ones, so the order of the array builds the piles. The lowest coin
    // is centred at y = 378 and reaches about 382, still inside the well.
    for (QPointF c : coins) paintCoin(p, c, 7);
}

}  // namespace zorbix
