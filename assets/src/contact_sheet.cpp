/*
 * Puts the finished pictures together on one sheet so they can be judged by eye. It reads the PNG
 * files back from dir, so they must have been saved before. The assembled machine uses the shared
 * layout for its positions, which shows whether the pictures and the layout agree. Below it come
 * the strip and pay table of each design, and at the bottom the loose parts at double size.
 */
#include "contact_sheet.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include "canvas.h"
#include "designs.h"
#include "layout.h"
#include "sheets.h"

namespace zorbix {

namespace {

constexpr int kColumn = 226;  // strip, pay table and a gap
constexpr int kDesignsPerRow = 6;

// The point is the left end of the text's baseline, not its top corner. The painter's font and pen
// stay changed afterwards.
void caption(QPainter& p, QPointF at, const QString& text) {
    p.setPen(Qt::white);
    QFont f("DejaVu Sans");
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.drawText(at, text);
}

// The cabinet with everything the main window lays over it, as the game shows it.
void paintAssembledMachine(QPainter& p, const QString& dir, QPointF origin) {
    // A file that can't be read gives a null image, which draws nothing, so a lost picture shows
    // up as a gap.
    auto img = [&dir](const char* name) { return QImage(dir + "/" + name + ".png"); };
    p.save();
    // Moving the origin lets all the layout coordinates below be used as they are; the restore at
    // the end undoes it.
    p.translate(origin);
    p.drawImage(0, 0, img("cabinet"));
    const QImage strips = img("strips"), paytables = img("paytables");
    // Symbols count from 1 while the strip's cells start at 0, so symbol 3 is cut from two pitches
    // down. The source stays within the topmost block, the first design.
    const int shown[9] = {3, 1, 5, 3, 3, 4, 8, 6, 2};
    for (int w = 0; w < 9; ++w) {
        const QRectF win = layout::symbolWindow(w);
        p.drawImage(win.topLeft(), strips,
                    QRectF(0, (shown[w] - 1) * art::kCellPitch, win.width(), win.height()));
    }
    p.drawImage(layout::kPaytable.topLeft(), paytables,
                QRectF(0, 0, art::kPayBlockWidth, art::kPayBlockHeight));
    const char* amounts[] = {"$10.00", "$10.00", "$ 7.50", "$ 7.50", "$ 5.00", "$ 5.00",
                             "$ 2.50", "$ 2.50", "$ 1.20", "$ 1.20", "$ 0.30"};
    QFont mono("DejaVu Sans Mono");
    mono.setPixelSize(10);
    p.setFont(mono);
    namespace L = slots_layout;
    for (int i = 0; i < 11; ++i) {
        p.setPen(i == 5 || i == 7 ? QColor(255, 0, 0) : QColor(0, 0, 255));
        // Label positions are relative to the pay table. Both offsets are added in twips and
        // converted together, so they aren't rounded separately.
        const TwipsRect label{L::kPayTable.left + L::kPayLabelLeft,
                              L::kPayTable.top + L::kPayLabelTops[std::size_t(i)],
                              L::kPayLabelWidth, L::kPayLabelHeight};
        p.drawText(layout::pixels(label), Qt::AlignVCenter, amounts[i]);
    }
    // Writes sample text into the windows that drawReadout left black in the cabinet picture.
    auto readout = [&p](const QRectF& r, const QString& text, int px) {
        QFont f("DejaVu Sans");
        f.setPixelSize(px);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::red);
        p.drawText(r, Qt::AlignCenter, text);
    };
    readout(layout::kJackpotReadout, "$4,000.00", 15);
    readout(layout::kMessageLine, "Jackpot Eligible", 12);
    readout(layout::kBankReadout, "$0.00 ", 12);
    const QImage right = img("marker_right"), down = img("marker_down");
    for (int i = 0; i < int(slots_layout::kMarkers.size()); ++i)
        p.drawImage(layout::marker(i).topLeft(),
                    slots_layout::kMarkers[std::size_t(i)].down ? down : right);
    for (int i = 0; i < layout::kBetCount; ++i) {
        const QRectF b = layout::betButton(i);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawEllipse(b.adjusted(1, 1, -1, -1));
        // Indexes start at 0, so the filled dot marks the eighth option, matching the bet named in
        // the sheet's caption.
        if (i == 7) {
            p.setBrush(Qt::black);
            p.drawEllipse(b.center(), 2.5, 2.5);
        }
    }
    // The knob comes after the lever so that it lies on top where they overlap.
    p.drawImage(layout::kLeverRest.topLeft(), img("lever_rest"));
    p.drawImage(layout::kKnob.topLeft(), img("knob"));
    p.drawImage(layout::kBuyCashIn.topLeft(), img("buy_cashin"));
    p.restore();
}

}  // namespace

bool writeContactSheet(const QString& dir, const QString& file) {
    // The extra 30 holds the caption: pictures start 22 below the row's top, which leaves 8 free
    // beneath them.
    const int designRowHeight = art::kStripBlockHeight + 30;
    const int width = kColumn * kDesignsPerRow + 20;
    // A band of 470 for the machine, two rows of designs and another 470 for the double-size
    // parts. Two rows of six hold 12 designs; a thirteenth would land in the lower band, so the 2
    // has to grow here and in twiceTop.
    const int height = 470 + 2 * designRowHeight + 470;
    QImage sheet(width, height, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(45, 45, 55));
    QPainter p(&sheet);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    caption(p, QPointF(10, 20), "Machine as laid out (bet $8: all lines marked)");
    paintAssembledMachine(p, dir, QPointF(10, 30));
    // The loose parts to the right of the machine.
    const std::pair<const char*, QPointF> parts[] = {
        {"lever_rest", {575, 40}},   {"lever_pulled", {625, 40}}, {"knob", {680, 40}},
        {"marker_right", {725, 40}}, {"marker_down", {745, 40}},  {"buy_cashin", {770, 40}},
        {"crosses", {835, 40}},      {"about", {885, 40}},
    };
    const int twiceTop = 470 + 2 * designRowHeight;
    caption(p, QPointF(10, twiceTop + 20), "The same parts at @2x");
    QPointF twiceAt(10, twiceTop + 30);
    for (const auto& [name, at] : parts) {
        p.drawImage(at, QImage(dir + "/" + name + ".png"));
        QImage twice(dir + "/" + name + "@2x.png");
        twice.setDevicePixelRatio(1);  // show its real pixels side by side with the others
        p.drawImage(twiceAt, twice);
        // Double-size parts are lined up by their real widths with a gap of 14, since the fixed
        // positions used above fit only the normal size.
        twiceAt.rx() += twice.width() + 14;
    }
    const QImage strips(dir + "/strips.png"), paytables(dir + "/paytables.png");
    for (int d = 0; d < int(designs().size()); ++d) {
        // Fills the rows from left to right: design index 7 goes to column 1 of row 1, at x = 10 +
        // 226 = 236.
        const int col = d % kDesignsPerRow, row = d / kDesignsPerRow;
        const QPointF at(10 + col * kColumn, 470 + row * designRowHeight);
        caption(p, at + QPointF(0, 14), QString("%1 %2").arg(d + 1).arg(designs()[d].name));
        // Both sheets stack one block per design from top to bottom, so the index times the block
        // height finds the right piece. Source and drawn size are equal, so nothing is scaled.
        p.drawImage(
            at + QPointF(0, 22), strips,
            QRectF(0, d * art::kStripBlockHeight, art::kStripBlockWidth, art::kStripBlockHeight));
        p.drawImage(at + QPointF(74, 22), paytables,
                    QRectF(0, d * art::kPayBlockHeight, art::kPayBlockWidth, art::kPayBlockHeight));
    }
    p.end();
    // The result tells only whether the sheet itself was written, not whether each picture could
    // be loaded.
    return sheet.save(file);
}

}  // namespace zorbix
