/*
 * Composes the small picture of one finished game. The wins are first turned into a set of windows
 * to invert, then the nine symbols are cut from the strip sheet and drawn, and the winning lines
 * go on last so that no symbol covers them. Layout is in logical pixels, and the picture takes
 * over the sheet's pixel ratio.
 */
#include "ui/cabinet/game_symbols.h"

#include <QPainter>

#include "engine/pay_lines.h"
#include "layout/pictures.h"
#include "layout/slots_layout.h"

namespace zorbix {

namespace {

// Windows count from 1, row by row: window 6 is column 2, row 1, so its cell starts at x = 2 + 2 *
// 35 = 72 and y = 2 + 18 = 20.
QRect cell(int window) {
    const int column = (window - 1) % 3, row = (window - 1) / 3;
    return QRect(kSymbolCellGap + column * (kSymbolCellWidth + kSymbolCellGap),
                 kSymbolCellGap + row * (kSymbolCellHeight + kSymbolCellGap), kSymbolCellWidth,
                 kSymbolCellHeight);
}

// What a symbol window shows of position k's cell of the design's strip block, in the
// sheet's own pixels.
QRect symbolSource(const QImage& sheet, int design, int position) {
    const qreal ratio = sheet.devicePixelRatio();
    const auto& window = slots_layout::kSymbolWindows[0];
    const int top = (design - 1) * art::kStripBlockHeight + (position - 1) * art::kCellPitch;
    return QRect(0, qRound(top * ratio), qRound(twipsToPixels(window.width) * ratio),
                 qRound(twipsToPixels(window.height) * ratio));
}

}  // namespace

QSize gameSymbolsSize() {
    return QSize(3 * kSymbolCellWidth + 4 * kSymbolCellGap,
                 3 * kSymbolCellHeight + 4 * kSymbolCellGap);
}

QPoint gameSymbolsCentre(int window) { return cell(window).center(); }

QImage gameSymbols(const QImage& stripSheet, int design, const Outcome& positions,
                   const std::vector<LineWin>& wins) {
    const qreal ratio = stripSheet.isNull() ? 1.0 : stripSheet.devicePixelRatio();
    QImage picture(gameSymbolsSize() * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::black);

    // Collected as flags before drawing: a window shared by two winning lines would otherwise be
    // inverted twice and look normal again.
    std::array<bool, kWindowCount> inverted{};
    for (const LineWin& w : wins) {
        const PayLine& line = PayLines()[std::size_t(w.line - 1)];
        for (std::size_t i = 0; i < 3; ++i)
            if (pattern(w.pattern).invertFlags[i]) inverted[std::size_t(line[i] - 1)] = true;
    }

    QPainter p(&picture);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int w = 1; w <= kWindowCount; ++w) {
        // The copy has pixels of its own, so inverting it leaves the sheet unchanged for later
        // cuts.
        QImage symbol = stripSheet.copy(symbolSource(stripSheet, design, at(positions, w)));
        if (inverted[std::size_t(w - 1)]) symbol.invertPixels();
        p.drawImage(cell(w), symbol);
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 40, 40), 1.5, Qt::SolidLine, Qt::RoundCap));
    for (const LineWin& w : wins) {
        const PayLine& line = PayLines()[std::size_t(w.line - 1)];
        p.drawLine(gameSymbolsCentre(line[0]), gameSymbolsCentre(line[2]));
    }
    return picture;
}

}  // namespace zorbix
