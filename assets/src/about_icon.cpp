// The about picture and the application icon.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "canvas.h"
#include "pictures.h"
#include "product/product.h"

namespace zorbix {

namespace {

// Three red sevens on white reels, as vector paths so the SVG icon stays sharp.
void paintSevens(QPainter& p, const QRectF& window) {
    // Pen and brush change for each digit below; the save and restore pair hands the caller's
    // painter back as it was.
    p.save();
    QLinearGradient reel(window.topLeft(), window.bottomLeft());
    reel.setColorAt(0, QColor(170, 170, 170));
    reel.setColorAt(0.5, Qt::white);
    reel.setColorAt(1, QColor(170, 170, 170));
    p.setPen(QPen(QColor(40, 40, 40), window.height() * 0.03));
    p.setBrush(reel);
    p.drawRoundedRect(window, window.height() * 0.08, window.height() * 0.08);
    QFont f("DejaVu Sans");
    f.setBold(true);
    // The pixel size is cut to a whole number: with s = 256 the window is 76.8 high, 69.12 becomes
    // 69. A very small icon would reach zero, which QFont refuses.
    f.setPixelSize(int(window.height() * 0.9));
    const qreal cellW = window.width() / 3;
    for (int i = 0; i < 3; ++i) {
        QPainterPath seven;
        seven.addText(0, 0, f, "7");
        // Font metrics include blank space round a glyph, so the outline itself is measured and
        // its centre moved onto the cell's centre.
        const QRectF b = seven.boundingRect();
        seven.translate(window.left() + cellW * (i + 0.5) - b.center().x(),
                        window.center().y() - b.center().y());
        p.setPen(QPen(QColor(90, 0, 0), window.height() * 0.04));
        p.setBrush(QColor(220, 20, 30));
        p.drawPath(seven);
        // Only cells 1 and 2 draw a line, at their left edge; the outer edges already have the
        // window's border.
        if (i > 0) {
            p.setPen(QPen(QColor(120, 120, 120), window.height() * 0.02));
            const qreal x = window.left() + cellW * i;
            p.drawLine(QPointF(x, window.top()), QPointF(x, window.bottom()));
        }
    }
    p.restore();
}

}  // namespace

// Every measure is a fraction of the side, so the icon keeps its proportions at any size. Parts
// overlap, so the drawing order matters: the crown must follow the body whose top edge it covers.
void paintIcon(QPainter& p, qreal s) {
    const QRectF body(s * 0.06, s * 0.1, s * 0.74, s * 0.84);
    QLinearGradient red(body.topLeft(), body.bottomLeft());
    red.setColorAt(0, QColor(240, 60, 50));
    red.setColorAt(1, QColor(120, 0, 10));
    p.setPen(QPen(QColor(255, 200, 40), s * 0.035));
    p.setBrush(red);
    p.drawRoundedRect(body, s * 0.1, s * 0.1);
    // Gold crown.
    QLinearGradient gold(0, s * 0.02, 0, s * 0.2);
    gold.setColorAt(0, QColor(255, 245, 170));
    gold.setColorAt(1, QColor(220, 140, 0));
    p.setPen(QPen(QColor(120, 70, 0), s * 0.015));
    p.setBrush(gold);
    p.drawRoundedRect(QRectF(s * 0.14, s * 0.03, s * 0.58, s * 0.17), s * 0.08, s * 0.08);
    paintSevens(p, QRectF(s * 0.12, s * 0.32, s * 0.62, s * 0.3));
    // Coin tray.
    p.setPen(QPen(QColor(120, 70, 0), s * 0.015));
    p.setBrush(gold);
    p.drawRoundedRect(QRectF(s * 0.16, s * 0.74, s * 0.54, s * 0.1), s * 0.04, s * 0.04);
    // Lever with its red ball.
    p.setPen(QPen(QColor(190, 195, 205), s * 0.045, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(s * 0.88, s * 0.58), QPointF(s * 0.88, s * 0.2));
    // The bracket starts at 0.80, the body's right edge (0.06 + 0.74), and meets the foot of the
    // arm at 0.88.
    p.drawLine(QPointF(s * 0.80, s * 0.58), QPointF(s * 0.88, s * 0.58));
    // The gradient's centre sits slightly up and left of the ball's, which puts the highlight off
    // centre.
    QRadialGradient ball(QPointF(s * 0.86, s * 0.14), s * 0.09);
    ball.setColorAt(0, QColor(255, 200, 200));
    ball.setColorAt(0.4, QColor(230, 20, 20));
    ball.setColorAt(1, QColor(110, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(ball);
    p.drawEllipse(QPointF(s * 0.88, s * 0.15), s * 0.08, s * 0.08);
}

void paintAbout(QPainter& p) {
    const QRectF r(0, 0, 307, 219);
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(10, 20, 80));
    sky.setColorAt(1, QColor(0, 0, 20));
    p.fillRect(r, sky);
    // Rays from behind the title.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 14));
    // Stepping by two gives nine 20-degree wedges, starting at 0, 40 and so on to 320, with equal
    // gaps between.
    for (int i = 0; i < 18; i += 2) {
        QPainterPath ray(QPointF(153.5, 60));
        // This ellipse is centred on the path's start, (153.5, 60), and reaches past the picture's
        // corners, so no ray ends in view.
        ray.arcTo(QRectF(-200, -280, 707, 680), i * 20.0, 20.0);
        ray.closeSubpath();
        p.drawPath(ray);
    }
    p.restore();
    // Drawn after the sky and rays, so that they cannot cover the frame.
    drawBevel(p, r, 3, true, QColor(120, 120, 160));
    drawOutlinedText(p, QRectF(10, 10, 287, 38), product::kTitle, QColor(255, 215, 40),
                     QColor(110, 30, 0), 3);
    drawFittedText(p, QRectF(10, 48, 287, 18), QString("Version %1").arg(product::kShortVersion),
                   Qt::white);
    const QRectF reels(78, 72, 150, 50);
    // The chrome is 4 pixels larger on each side; the black fill that follows leaves just that rim
    // showing.
    fillChrome(p, reels.adjusted(-4, -4, 4, 4), 6);
    p.fillRect(reels, Qt::black);
    const char* fruit[] = {"🍒", "🍋", "🍒"};
    for (int i = 0; i < 3; ++i) {
        // Cells 42 wide at a pitch of 48 leave 6 pixels between and at both ends: 84, 132 and 180,
        // ending at 222 of 228.
        drawEmoji(p, QRectF(reels.left() + 6 + i * 48, reels.top() + 5, 42, 40),
                  QString::fromUtf8(fruit[i]));
    }
    drawFittedText(p, QRectF(10, 134, 287, 17), product::kMaker, QColor(255, 220, 90));
    drawFittedText(p, QRectF(10, 153, 287, 13), product::kMakerAddress, QColor(210, 215, 235),
                   "DejaVu Sans", false);
    drawFittedText(p, QRectF(10, 168, 287, 13), product::kMakerEmail, QColor(210, 215, 235),
                   "DejaVu Sans", false);
    // One call fills both places, so a percent sign in the maker's name is not taken for a
    // placeholder.
    drawFittedText(p, QRectF(10, 190, 287, 12),
                   QString("Copyright (C) %1 %2").arg(product::kCopyrightYear, product::kMaker),
                   QColor(150, 160, 200), "DejaVu Sans", false);
    // This box ends at 215, clear of the 3-pixel bevel that starts at 216.
    drawFittedText(p, QRectF(10, 203, 287, 12),
                   QString("Free software under the %1").arg(product::kLicense),
                   QColor(150, 160, 200), "DejaVu Sans", false);
}

}  // namespace zorbix
