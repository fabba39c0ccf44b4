// Plain stand-ins for the generated artwork, drawn when a picture file is missing. They keep
// the design sizes and the layout the game relies on (cells 36 pixels apart, pay-table rows
// beside their labels), so the machine stays playable and readable without the real files.

#include <QPainter>
#include <QPainterPath>

#include "ui/pictures.h"

namespace zorbix {

namespace {

// Positions lie 45 degrees of hue apart, so the eight symbols of a design spread evenly round the
// colour circle, and each design shifts them by 17. Design 1, position 8 gives 360 + 17 = 377,
// which wraps to 17; the remainder keeps the hue in the range fromHsv accepts.
QColor symbolColor(int design, int position) {
    return QColor::fromHsv((position * 45 + design * 17) % 360, 200, 240);
}

// Position shows in colour, shape (odd round, even square) and number, so symbols can be told
// apart even at pay-table size. The painter is left with a black pen and a bold font, which
// callers must set again before drawing their own text.
void drawSymbol(QPainter& p, const QRect& cell, int design, int position) {
    p.setPen(Qt::NoPen);
    p.setBrush(symbolColor(design, position));
    const QRect r = cell.adjusted(4, 3, -4, -3);
    if (position % 2) {
        p.drawEllipse(r);
    } else {
        p.drawRoundedRect(r, 4, 4);
    }
    p.setPen(Qt::black);
    QFont f = p.font();
    // A 32-pixel strip cell gets 16-pixel digits; a 13-pixel pay-table cell would get 6 and is
    // held at 7.
    f.setPixelSize(std::max(7, cell.height() / 2));
    f.setBold(true);
    p.setFont(f);
    p.drawText(cell, Qt::AlignCenter, QString::number(position));
}

void drawStrips(QPainter& p) {
    // Designs start 287 pixels apart and symbols 36 apart. The eighth symbol of a design ends at
    // 252 + 32 = 284, before the next design, and the last one of all ends at 3441, inside the
    // 3443-pixel picture.
    for (int d = 1; d <= 12; ++d)
        for (int k = 1; k <= 8; ++k)
            drawSymbol(p, QRect(0, (d - 1) * 287 + (k - 1) * 36, 66, 32), d, k);
}

void drawPayTables(QPainter& p) {
    static const int rowTops[11] = {4, 18, 33, 48, 63, 77, 91, 105, 123, 137, 151};
    QFont f = p.font();
    f.setPixelSize(8);
    for (int d = 1; d <= 12; ++d) {
        // Each design's table takes 170 pixels; the twelfth starts at 1870 and its last row ends
        // at 2034, within the 2045-pixel height.
        const int y0 = (d - 1) * 170;
        for (int row = 0; row < 11; ++row) {
            for (int c = 0; c < 3; ++c) {
                const QRect cell(6 + c * 22, y0 + rowTops[row], 18, 13);
                // The last three rows are the patterns of symbol 3: two and ANY, then ANY in the
                // middle, then one followed by two ANY. The eight rows above show three of the
                // symbol numbered row + 1.
                const bool any =
                    (row == 8 && c == 2) || (row == 9 && c == 1) || (row == 10 && c > 0);
                if (any) {
                    // Pen and font are set for every ANY cell because drawSymbol changes both.
                    p.setPen(Qt::red);
                    p.setFont(f);
                    p.drawText(cell, Qt::AlignCenter, QStringLiteral("ANY"));
                } else {
                    drawSymbol(p, cell, d, row < 8 ? row + 1 : 3);
                }
            }
        }
        // The rule sits in the gap between row 7, which ends at 118, and row 8, which starts at
        // 123.
        p.fillRect(4, y0 + 120, 72, 1, Qt::white);
    }
}

// Coordinates are design pixels of the 550 by 401 cabinet. Later fills cover earlier ones, so the
// body must be painted before the read-outs and surrounds.
void drawCabinet(QPainter& p) {
    p.fillRect(0, 0, 550, 401, QColor(150, 150, 160));
    p.fillRect(6, 6, 538, 389, QColor(175, 175, 185));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 160, 40));
    p.drawEllipse(QRect(30, 35, 70, 70));
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(26);
    p.setFont(f);
    p.setPen(Qt::darkRed);
    p.drawText(QRect(30, 35, 70, 70), Qt::AlignCenter, QStringLiteral("$1"));
    p.fillRect(108, 54, 162, 26, Qt::black);  // message read-out
    p.fillRect(310, 10, 180, 58, QColor(120, 0, 0));
    f.setPixelSize(18);
    p.setFont(f);
    p.setPen(Qt::yellow);
    p.drawText(QRect(310, 12, 180, 28), Qt::AlignCenter, QStringLiteral("JACKPOT"));
    p.fillRect(314, 40, 164, 24, Qt::black);
    p.fillRect(64, 100, 252, 152, QColor(60, 60, 70));  // symbol window surround
    p.fillRect(318, 82, 152, 180, QColor(60, 60, 70));  // pay-table surround
    static const int betLefts[10] = {59, 91, 120, 151, 182, 217, 250, 285, 337, 398};
    static const char* betTexts[10] = {"1", "2", "3", "4", "5", "6", "7", "8", "16", "24"};
    p.fillRect(50, 258, 370, 26, QColor(210, 210, 220));
    f.setPixelSize(10);
    p.setFont(f);
    p.setPen(Qt::blue);
    // The two tables are read by the same index, so they must keep equal length and order.
    for (int i = 0; i < 10; ++i)
        p.drawText(QRect(betLefts[i] - 8, 257, 29, 10), Qt::AlignCenter, betTexts[i]);
    p.setPen(Qt::black);
    p.drawText(QRect(120, 298, 54, 20), Qt::AlignCenter, QStringLiteral("Bank"));
    p.fillRect(172, 296, 163, 24, Qt::black);
    p.fillRect(60, 358, 430, 36, QColor(230, 200, 40));  // tray
    p.fillRect(486, 80, 10, 150, QColor(90, 90, 100));   // lever slot
}

// Only the pulled picture includes a knob. At 49 by 117 its centre is at y 101 and its radius 14,
// so it ends at 115, just inside. The resting arm starts 30 pixels down, leaving the top free; the
// knob is a picture of its own.
void drawLever(QPainter& p, const QSize& size, bool pulled) {
    p.setPen(QPen(QColor(200, 200, 210), 6, Qt::SolidLine, Qt::RoundCap));
    const int x = size.width() / 2;
    if (pulled) {
        p.drawLine(x, 4, x, size.height() - 20);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::red);
        p.drawEllipse(QPoint(x, size.height() - 16), 14, 14);
    } else {
        p.drawLine(x, 30, x, size.height() - 4);
    }
}

void drawAbout(QPainter& p) {
    p.fillRect(0, 0, 307, 219, QColor(0, 0, 96));
    p.setPen(Qt::yellow);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(26);
    p.setFont(f);
    p.drawText(QRect(0, 30, 307, 40), Qt::AlignCenter, QStringLiteral("Zorbix Slots - PRO"));
    f.setPixelSize(16);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 80, 307, 24), Qt::AlignCenter, QStringLiteral("Version 3.0"));
    f.setBold(false);
    f.setPixelSize(12);
    p.setFont(f);
    p.drawText(QRect(0, 130, 307, 60), Qt::AlignCenter,
               QStringLiteral("Zorbix Games\nsupport@zorbix-games.example"));
}

}  // namespace

// Draws the named picture in design coordinates on an image enlarged by the ratio. A name without
// a design size gives a null image; one with a size but no branch below would come out plain
// black, so a new picture needs both. The image is returned without a device pixel ratio, which
// the caller sets; setting it before painting would scale the drawing twice.
QImage placeholderPicture(const QString& name, qreal ratio) {
    const QSize size = Pictures::designSize(name);
    if (size.isEmpty()) return {};
    QImage img(size * ratio, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.scale(ratio, ratio);
    p.setRenderHint(QPainter::Antialiasing);
    if (name == "strips") {
        drawStrips(p);
    } else if (name == "paytables") {
        drawPayTables(p);
    } else if (name == "cabinet") {
        drawCabinet(p);
    } else if (name == "lever_rest" || name == "lever_pulled") {
        drawLever(p, size, name == "lever_pulled");
    } else if (name == "knob") {
        p.setBrush(Qt::red);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRect(2, 2, 29, 28));
    } else if (name == "marker_right" || name == "marker_down") {
        const bool right = name == "marker_right";
        QPainterPath arrow;
        arrow.moveTo(0, 0);
        // The tip is the middle of the far edge: (10, 4.5) for the 10 by 9 right arrow, (4.5, 10)
        // for the 9 by 10 down arrow. The fill closes the path back to the origin.
        arrow.lineTo(right ? size.width() : size.width() / 2.0,
                     right ? size.height() / 2.0 : size.height());
        arrow.lineTo(right ? 0 : size.width(), right ? size.height() : 0);
        p.fillPath(arrow, Qt::red);
    } else if (name == "buy_cashin") {
        p.fillRect(0, 0, 51, 67, QColor(192, 192, 192));
        p.setPen(QPen(Qt::darkGreen, 3));
        p.drawPolyline(QPolygon({{10, 12}, {17, 20}, {30, 6}}));
        p.setPen(Qt::red);
        p.drawLine(14, 40, 36, 54);
        p.drawLine(36, 40, 14, 54);
        QFont f = p.font();
        f.setPixelSize(9);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QRect(0, 20, 51, 12), Qt::AlignCenter, QStringLiteral("Buy"));
        p.drawText(QRect(0, 54, 51, 12), Qt::AlignCenter, QStringLiteral("Cash In"));
    } else if (name == "about") {
        drawAbout(p);
    } else if (name == "crosses") {
        p.setPen(QPen(Qt::red, 3));
        // Three crosses 33 pixels apart; the last spans 72 to 94 of the 100-pixel height.
        for (int i = 0; i < 3; ++i) {
            p.drawLine(6, 6 + i * 33, 30, 28 + i * 33);
            p.drawLine(30, 6 + i * 33, 6, 28 + i * 33);
        }
    }
    return img;
}

}  // namespace zorbix
