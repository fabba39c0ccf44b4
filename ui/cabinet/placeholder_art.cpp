// Plain stand-ins for the generated artwork, drawn when a picture file is missing, so that a
// damaged installation still shows a playable, readable machine. Every place and size comes from
// the shared layout and picture tables: the read-outs are black where their widgets sit, the
// symbols sit in the cells the strips scroll by, and the pay-table rows beside their labels.

#include <QPainter>
#include <QPainterPath>

#include "engine/design_choice.h"
#include "layout/pictures.h"
#include "layout/slots_layout.h"
#include "product/product.h"
#include "ui/cabinet/pictures.h"
#include "ui/widgets/twips.h"

namespace zorbix {

namespace {

namespace L = slots_layout;

// Hues lie 45 degrees apart, so the eight positions of a design spread evenly round the colour
// circle, and each design turns them by another 17. Design 1, position 3 gives 135 + 17 = 152;
// design 12, position 8 gives 564, which wraps to 204.
QColor symbolColor(int design, int position) {
    return QColor::fromHsv((position * 45 + design * 17) % 360, 200, 240);
}

// Shape and number tell the symbols apart as well as colour. The painter's pen, brush and font are
// left changed, so callers that draw afterwards have to set their own.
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
    // At least 7 pixels, so the number stays legible in low cells.
    f.setPixelSize(std::max(7, cell.height() / 2));
    f.setBold(true);
    p.setFont(f);
    p.drawText(cell, Qt::AlignCenter, QString::number(position));
}

// Each symbol fills the rows a symbol window shows of its cell.
void drawStrips(QPainter& p) {
    const int shown = twipsToPixels(L::kSymbolWindows[0].height);
    for (int d = 1; d <= kDesignCount; ++d)
        for (int k = 1; k <= 8; ++k)
            drawSymbol(p,
                       QRect(0, (d - 1) * art::kStripBlockHeight + (k - 1) * art::kCellPitch,
                             art::kStripBlockWidth, shown),
                       d, k);
}

// Rows 1..8 show three of the symbol they pay for; rows 9..11 the cherry patterns, with "ANY"
// for the windows that may hold anything.
void drawPayTables(QPainter& p) {
    // Two pixels less than the label's height keep neighbouring rows from touching.
    const int rowHeight = twipsToPixels(L::kPayLabelHeight) - 2;
    // The three cells share the space left of the labels after a 6 pixel margin; each is drawn 4
    // pixels narrower than the pitch, which leaves the gap between them.
    const int cellPitch = (twipsToPixels(L::kPayLabelLeft) - 6) / 3;
    QFont f = p.font();
    f.setPixelSize(8);
    for (int d = 1; d <= kDesignCount; ++d) {
        const int y0 = (d - 1) * art::kPayBlockHeight;
        for (int row = 0; row < int(L::kPayLabelTops.size()); ++row) {
            const int top = y0 + twipsToPixels(L::kPayLabelTops[std::size_t(row)]);
            for (int c = 0; c < 3; ++c) {
                const QRect cell(6 + c * cellPitch, top, cellPitch - 4, rowHeight);
                // Rows count from 0 here: row 8 leaves the third window open, row 9 the middle
                // one, and row 10 the second and third.
                const bool any =
                    (row == 8 && c == 2) || (row == 9 && c == 1) || (row == 10 && c > 0);
                if (any) {
                    // Set for each cell, because a symbol drawn just before leaves a black pen and
                    // a larger bold font behind.
                    p.setPen(Qt::red);
                    p.setFont(f);
                    p.drawText(cell, Qt::AlignCenter, QStringLiteral("ANY"));
                } else {
                    // The first eight rows look up the position they pay for; the cherry rows use
                    // position 3 in every design.
                    drawSymbol(p, cell, d, row < 8 ? art::kPayTableTriples[std::size_t(row)] : 3);
                }
            }
        }
    }
}

// A null rectangle adds nothing to a union, so the first window alone sets the starting bounds.
// With a count of 0 the margins would still turn the null rectangle into a small real one, so pass
// at least one.
QRect united(const TwipsRect* first, std::size_t count, int margin) {
    QRect all;
    for (std::size_t i = 0; i < count; ++i) all |= toPixels(first[i]);
    return all.adjusted(-margin, -margin, margin, margin);
}

void drawCabinet(QPainter& p, const QSize& size) {
    p.fillRect(QRect(QPoint(), size), QColor(150, 150, 160));
    p.fillRect(QRect(QPoint(), size).adjusted(6, 6, -6, -6), QColor(175, 175, 185));
    const QColor surround(60, 60, 70);
    // The surrounds are filled before the black read-outs and windows inside them; the other way
    // round they would cover them.
    p.fillRect(united(L::kSymbolWindows.data(), L::kSymbolWindows.size(), 8), surround);
    p.fillRect(toPixels(L::kPayTable).adjusted(-6, -6, 6, 0), surround);
    p.fillRect(toPixels(L::kJackpotRule).united(toPixels(L::kJackpot)).adjusted(-4, -4, 4, 4),
               QColor(120, 0, 0));
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(18);
    p.setFont(f);
    p.setPen(Qt::yellow);
    p.drawText(toPixels(L::kJackpotRule), Qt::AlignCenter, QStringLiteral("JACKPOT"));
    for (const TwipsRect& r : {L::kJackpot, L::kMessage, L::kBank, L::kPayTable})
        p.fillRect(toPixels(r), Qt::black);
    for (const TwipsRect& r : L::kSymbolWindows) p.fillRect(toPixels(r), Qt::black);

    // The bet amounts stand above their buttons.
    f.setPixelSize(10);
    p.setFont(f);
    p.setPen(Qt::blue);
    for (const L::BetButton& b : L::kBetButtons) {
        // The text box reaches 14 pixels to each side of the button's centre pixel, 29 in all, so
        // an amount wider than its button still stands centred above it.
        const QRect button = toPixels({b.left, L::kBetTop, L::kBetSize, L::kBetSize});
        p.drawText(QRect(button.center().x() - 14, button.top() - 10, 29, 10),
                   Qt::AlignHCenter | Qt::AlignBottom, QString::number(b.dollars));
    }
    const QRect bank = toPixels(L::kBank);
    p.setPen(Qt::black);
    // The box starts 56 pixels left of the read-out and is 54 wide, so the right-aligned word ends
    // 2 pixels short of it.
    p.drawText(QRect(bank.left() - 56, bank.top(), 54, bank.height()),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Bank"));
}

void drawLever(QPainter& p, const QSize& size, bool pulled) {
    p.setPen(QPen(QColor(200, 200, 210), 6, Qt::SolidLine, Qt::RoundCap));
    const int x = size.width() / 2;
    // Only the pulled lever includes its knob; at rest the knob is a picture of its own, and the
    // shaft starts 30 pixels down. The pulled knob's centre is 16 pixels above the bottom with a
    // radius of 14, so it stays inside the picture.
    if (pulled) {
        p.drawLine(x, 4, x, size.height() - 20);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::red);
        p.drawEllipse(QPoint(x, size.height() - 16), 14, 14);
    } else {
        p.drawLine(x, 30, x, size.height() - 4);
    }
}

void drawAbout(QPainter& p, const QSize& size) {
    p.fillRect(QRect(QPoint(), size), QColor(0, 0, 96));
    p.setPen(Qt::yellow);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(26);
    p.setFont(f);
    const int w = size.width();
    p.drawText(QRect(0, 30, w, 40), Qt::AlignCenter, QString::fromLatin1(product::kTitle));
    // The painter holds a copy of the font, so every change to f takes effect only after another
    // setFont.
    f.setPixelSize(16);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 80, w, 24), Qt::AlignCenter,
               QStringLiteral("Version %1").arg(QString::fromLatin1(product::kShortVersion)));
    f.setBold(false);
    f.setPixelSize(12);
    p.setFont(f);
    p.drawText(QRect(0, 130, w, 60), Qt::AlignCenter,
               QStringLiteral("%1\n%2").arg(QString::fromLatin1(product::kMaker),
                                            QString::fromLatin1(product::kMakerEmail)));
}

// Three corners make the triangle, and filling closes it: pointing right, the tip is at the middle
// of the right edge; pointing down, at the middle of the bottom edge.
void drawMarker(QPainter& p, const QSize& size, bool right) {
    QPainterPath arrow;
    arrow.moveTo(0, 0);
    arrow.lineTo(right ? size.width() : size.width() / 2.0,
                 right ? size.height() / 2.0 : size.height());
    arrow.lineTo(right ? 0 : size.width(), right ? size.height() : 0);
    p.fillPath(arrow, Qt::red);
}

// Buy in the upper half, Cash In in the lower, as the panel's presses split it.
void drawBuyCashIn(QPainter& p, const QSize& size) {
    const int w = size.width(), half = size.height() / 2;
    p.fillRect(QRect(QPoint(), size), QColor(192, 192, 192));
    p.setPen(QPen(Qt::darkGreen, 3));
    p.drawPolyline(QPolygon({{w / 5, 12}, {w / 3, 20}, {w * 3 / 5, 6}}));
    p.setPen(Qt::red);
    p.drawLine(w / 4, half + 6, w * 3 / 4, half + 20);
    p.drawLine(w * 3 / 4, half + 6, w / 4, half + 20);
    QFont f = p.font();
    f.setPixelSize(9);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(0, half - 14, w, 12), Qt::AlignCenter, QStringLiteral("Buy"));
    p.drawText(QRect(0, size.height() - 13, w, 12), Qt::AlignCenter, QStringLiteral("Cash In"));
}

// One red cross per cherry row of the statistics window, a strip cell apart.
void drawCrosses(QPainter& p, const QSize& size) {
    p.setPen(QPen(Qt::red, 3));
    const int w = size.width();
    for (int i = 0; i < 3; ++i) {
        // Each cross is 22 pixels high, from 6 to 28 below the top of its cell; the pitch matches
        // the strips, so crosses and symbols line up row by row.
        const int top = i * art::kCellPitch;
        p.drawLine(6, top + 6, w - 6, top + 28);
        p.drawLine(w - 6, top + 6, 6, top + 28);
    }
}

}  // namespace

// Draws in design units and lets the painter's scale bring them to the requested density. The
// image keeps a device pixel ratio of 1 here, and Pictures::image sets the real one afterwards;
// set before painting, it would scale the drawing twice. A name with a design size but no branch
// below comes out plain black.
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
        drawCabinet(p, size);
    } else if (name == "lever_rest" || name == "lever_pulled") {
        drawLever(p, size, name == "lever_pulled");
    } else if (name == "knob") {
        p.setBrush(Qt::red);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRect(QPoint(), size).adjusted(2, 2, -2, -2));
    } else if (name == "marker_right" || name == "marker_down") {
        drawMarker(p, size, name == "marker_right");
    } else if (name == "buy_cashin") {
        drawBuyCashIn(p, size);
    } else if (name == "about") {
        drawAbout(p, size);
    } else if (name == "crosses") {
        drawCrosses(p, size);
    }
    return img;
}

}  // namespace zorbix
