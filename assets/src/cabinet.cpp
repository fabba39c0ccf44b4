// The machine cabinet: body, crown with the jackpot sign, reel grid and lever mount.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "cabinet_parts.h"
#include "canvas.h"
#include "layout.h"
#include "layout/slots_layout.h"
#include "pictures.h"

namespace zorbix {

namespace {

// The body's outline in the cabinet's logical pixels. The shadow, the brushing and the height of
// the trim bands are derived from it, while the other panels have positions of their own and don't
// follow if it moves.
const QRectF kBody(4, 3, 488, 395);

// The lamps stand where the window's celebration lights them up.
template <typename Colour>
void paintLamps(QPainter& p, const slots_layout::LampRow& row, Colour colourOf) {
    // Each lamp is one (dx, dy) step from the last, so the same loop serves horizontal and
    // vertical rows. The index is handed to colourOf, which lets a caller build a pattern along
    // the row.
    for (int i = 0; i < row.count; ++i)
        drawBulb(p, QPointF(row.x + i * row.dx, row.y + i * row.dy), row.radius, colourOf(i));
}

// Lamp i is white when its evenness matches whiteFirst. With whiteFirst false, lamp 0 is amber and
// lamp 1 is white.
QColor alternating(int i, bool whiteFirst) {
    return (i % 2 == 0) == whiteFirst ? QColor(Qt::white) : QColor(255, 230, 90);
}

void paintBody(QPainter& p) {
    // Drop shadow, then a brushed-steel body lit from the upper left.
    p.setPen(Qt::NoPen);
    // The shadow goes down first, shifted by 3 pixels, so the body painted over it leaves just a
    // strip on the right and at the bottom.
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawRoundedRect(kBody.translated(3, 3), 14, 14);
    QLinearGradient steel(kBody.topLeft(), kBody.topRight());
    steel.setColorAt(0.0, QColor(120, 124, 134));
    steel.setColorAt(0.08, QColor(206, 210, 218));
    steel.setColorAt(0.5, QColor(166, 170, 180));
    steel.setColorAt(0.92, QColor(196, 200, 208));
    steel.setColorAt(1.0, QColor(96, 100, 110));
    p.setBrush(steel);
    p.setPen(QPen(QColor(50, 52, 60), 1.2));
    p.drawRoundedRect(kBody, 14, 14);
    // Fine horizontal brushing.
    p.setPen(QPen(QColor(255, 255, 255, 18), 0.5));
    // The lines start 4 pixels below the top, where the corner of radius 14 has curved in by about
    // 4.2 pixels. The side inset of 6 therefore keeps them inside the rounded outline.
    for (qreal y = kBody.top() + 4; y < kBody.bottom() - 4; y += 2.5) {
        p.drawLine(QPointF(kBody.left() + 6, y), QPointF(kBody.right() - 6, y));
    }
    // Red enamel trim bands along the sides.
    for (const slots_layout::LampRow& lamps :
         {slots_layout::kLeftTrimLamps, slots_layout::kRightTrimLamps}) {
        // The band is 6 pixels wide, so starting 3 to the left of the lamps' x centres it on them.
        // The gradient spans the same 6 pixels, bright in the middle like a rounded rod.
        const qreal x = lamps.x - 3;
        QLinearGradient red(x, 0, x + 6, 0);
        red.setColorAt(0, QColor(120, 0, 0));
        red.setColorAt(0.5, QColor(235, 40, 40));
        red.setColorAt(1, QColor(110, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(red);
        p.drawRoundedRect(QRectF(x, kBody.top() + 86, 6, 200), 3, 3);
        // Lamps set into the trim, alternating like a chase.
        paintLamps(p, lamps, [](int i) { return alternating(i, true); });
    }
}

void paintMarquee(QPainter& p) {
    // Chase lights round the top of the body.
    const QColor colours[] = {QColor(255, 220, 60), QColor(255, 70, 60), QColor(80, 220, 255)};
    // The colours repeat every three lamps. Capturing the array by reference is fine because
    // paintLamps calls the function before it returns and doesn't keep it.
    paintLamps(p, slots_layout::kMarqueeLamps, [&colours](int i) { return colours[i % 3]; });
}

void paintJackpotSign(QPainter& p) {
    const QRectF sign(306, 6, 180, 66);
    QLinearGradient red(sign.topLeft(), sign.bottomLeft());
    red.setColorAt(0, QColor(200, 20, 30));
    red.setColorAt(0.5, QColor(120, 0, 10));
    red.setColorAt(1, QColor(70, 0, 5));
    // The chrome is filled as a whole plate 3 pixels larger than the sign; the red face painted
    // over it leaves the rim.
    fillChrome(p, sign.adjusted(-3, -3, 3, 3), 8);
    p.setPen(QPen(QColor(60, 0, 0), 1));
    p.setBrush(red);
    p.drawRoundedRect(sign, 6, 6);
    // Bulbs round the sign's edge.
    paintLamps(p, slots_layout::kSignTopLamps, [](int i) { return alternating(i, true); });
    // The bottom row starts with amber where the top row starts with white, so lamps with the same
    // index differ in colour.
    paintLamps(p, slots_layout::kSignBottomLamps, [](int i) { return alternating(i, false); });
    QLinearGradient gold(0, layout::kJackpotLettering.top(), 0, layout::kJackpotLettering.bottom());
    gold.setColorAt(0, QColor(255, 250, 190));
    gold.setColorAt(0.5, QColor(255, 200, 30));
    gold.setColorAt(1, QColor(200, 110, 0));
    p.save();
    QPainterPath clip;
    clip.addRect(layout::kJackpotLettering);
    drawOutlinedText(p, layout::kJackpotLettering.adjusted(4, 0, -4, 1), "JACKPOT",
                     QColor(255, 215, 40), QColor(70, 20, 0), 2.2);
    p.restore();
    // Only the empty window is painted here, with a rim reaching 3 pixels beyond the rectangle.
    // The figure is drawn on top later.
    drawReadout(p, layout::kJackpotReadout);
}

void paintBadge(QPainter& p) {
    const QPointF c(50, 50);
    const qreal r = 38;
    // The square has sides of 2 * 38 + 6 = 82 and a corner radius of 41, exactly half, so the
    // rounded rectangle comes out as a circle.
    fillChrome(p, QRectF(c.x() - r - 3, c.y() - r - 3, 2 * r + 6, 2 * r + 6), r + 3);
    QRadialGradient face(c - QPointF(12, 14), r * 1.4);
    face.setColorAt(0, QColor(90, 140, 255));
    face.setColorAt(0.6, QColor(20, 40, 160));
    face.setColorAt(1, QColor(5, 10, 60));
    p.setPen(QPen(QColor(255, 210, 40), 2));
    p.setBrush(face);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(255, 230, 120, 160), 0.8, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r - 4, r - 4);
    drawOutlinedText(p, QRectF(c.x() - 26, c.y() - 30, 52, 36), "Z", QColor(255, 215, 40),
                     QColor(90, 30, 0), 2.5);
    drawFittedText(p, QRectF(c.x() - 28, c.y() + 7, 56, 11), "ZORBIX", Qt::white);
    drawFittedText(p, QRectF(c.x() - 22, c.y() + 18, 44, 8), "SLOTS  PRO", QColor(255, 220, 90));
    // Gloss across the upper half.
    QLinearGradient gloss(0, c.y() - r, 0, c.y());
    gloss.setColorAt(0, QColor(255, 255, 255, 90));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    // The gloss ends at about y = 48, just above the centre at 50 where its gradient reaches zero
    // alpha, so no lower edge is visible. It comes last so that it lies over the lettering too.
    p.drawEllipse(QRectF(c.x() - r * 0.8, c.y() - r + 2, r * 1.6, r * 0.9));
}

void paintDollarSign(QPainter& p) {
    // The "$1" plate above the message line.
    const QRectF plate(120, 15, 138, 38);
    fillChrome(p, plate.adjusted(-2, -2, 2, 2), 7);
    QLinearGradient green(plate.topLeft(), plate.bottomLeft());
    green.setColorAt(0, QColor(30, 150, 60));
    green.setColorAt(1, QColor(0, 60, 20));
    p.setPen(QPen(QColor(0, 40, 10), 1));
    p.setBrush(green);
    p.drawRoundedRect(plate, 6, 6);
    drawOutlinedText(p, QRectF(plate.left() + 4, plate.top() + 1, 52, 36), "$1",
                     QColor(255, 225, 60), QColor(40, 20, 0), 2.2);
    // The words start 58 pixels in, clear of the "$1" box, which ends at 4 + 52 = 56.
    drawFittedText(p, QRectF(plate.left() + 58, plate.top() + 5, 74, 14), "DOLLAR", Qt::white);
    drawFittedText(p, QRectF(plate.left() + 58, plate.top() + 20, 74, 13), "SLOTS",
                   QColor(255, 225, 60));
    drawReadout(p, layout::kMessageLine);
}

void paintReelGrid(QPainter& p) {
    const QRectF bezel(70, 105, 240, 143);
    fillChrome(p, bezel.adjusted(-4, -4, 4, 4), 8);
    QLinearGradient deep(bezel.topLeft(), bezel.bottomLeft());
    deep.setColorAt(0, QColor(60, 0, 10));
    deep.setColorAt(0.5, QColor(110, 10, 20));
    deep.setColorAt(1, QColor(40, 0, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(deep);
    p.drawRoundedRect(bezel, 5, 5);
    drawBevel(p, bezel, 2, false, QColor(120, 30, 40));
    for (int w = 0; w < 9; ++w) {
        // The windows come from the shared layout, not from the bezel's numbers, so symbols placed
        // with symbolWindow land exactly on the black areas. The bezel is fixed and has to be
        // adjusted by hand if the layout moves.
        const QRectF win = layout::symbolWindow(w);
        fillChrome(p, win.adjusted(-2.5, -2.5, 2.5, 2.5), 2);
        p.fillRect(win, Qt::black);
    }
    // Pay-line lamps between the windows of the middle row.
    for (qreal x : {150.0, 229.5}) drawBulb(p, QPointF(x, 177.3), 1.6, QColor(255, 200, 40));
}

void paintPaytablePanel(QPainter& p) {
    const QRectF r = layout::kPaytable;
    // The rim is widened on the left, top and right but not at the bottom, where the bet amounts
    // follow closely.
    fillChrome(p, r.adjusted(-5, -5, 5, 0), 4);
    p.fillRect(r.adjusted(-1, -1, 1, 1), QColor(20, 20, 20));
    p.fillRect(r, Qt::black);
}

void paintLeverMount(QPainter& p) {
    const QPointF hub = layout::kLeverHub;
    // The plate, bolts and cap are all placed relative to the hub, so moving kLeverHub moves the
    // whole mount. The plate reaches 22 pixels to the left and 18 to the right, making room for
    // the bolts on the left.
    const QRectF plate(hub.x() - 22, hub.y() - 26, 40, 52);
    QLinearGradient side(plate.topLeft(), plate.topRight());
    side.setColorAt(0, QColor(70, 72, 80));
    side.setColorAt(0.4, QColor(220, 222, 228));
    side.setColorAt(1, QColor(90, 92, 100));
    p.setPen(QPen(QColor(30, 30, 36), 1));
    p.setBrush(side);
    p.drawRoundedRect(plate, 6, 6);
    for (qreal dy : {-20.0, 20.0}) {
        p.setBrush(QColor(60, 60, 66));
        p.drawEllipse(QPointF(hub.x() - 14, hub.y() + dy), 1.6, 1.6);
    }
    // The gradient's centre lies up and to the left of the hub, which makes the flat circle look
    // like a domed cap lit from that side.
    QRadialGradient cap(hub - QPointF(3, 3), 12);
    cap.setColorAt(0, Qt::white);
    cap.setColorAt(0.5, QColor(160, 164, 172));
    cap.setColorAt(1, QColor(50, 52, 60));
    p.setBrush(cap);
    p.drawEllipse(hub, 9, 9);
}

}  // namespace

// The order matters because later parts cover earlier ones. The body has to come first, and the
// bet strip's rim starts at y = 251, over the last pixel of the reel bezel's rim, which ends at
// 252. The helpers may leave the painter's pen and brush changed, so a new one must set its own
// before drawing.
void paintCabinet(QPainter& p) {
    paintBody(p);
    paintMarquee(p);
    paintBadge(p);
    paintDollarSign(p);
    paintJackpotSign(p);
    paintReelGrid(p);
    paintBetStrip(p);
    paintPaytablePanel(p);
    paintBankAndTray(p);
    paintLeverMount(p);
}

}  // namespace zorbix
