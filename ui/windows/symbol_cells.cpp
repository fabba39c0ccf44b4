/*
 * Cuts pictures out of the strip sheet by copying rectangles: designStrip takes one design's
 * block, and symbolCell takes one position's cell from that block.
 */
#include "ui/windows/symbol_cells.h"

#include <algorithm>

#include "layout/pictures.h"

namespace zorbix {

namespace {

QImage cut(const QImage& from, int top, int width, int height) {
    const qreal ratio = from.devicePixelRatio();
    QImage part =
        from.copy(QRect(0, qRound(top * ratio), qRound(width * ratio), qRound(height * ratio)));
    part.setDevicePixelRatio(ratio);
    return part;
}

}  // namespace

QImage designStrip(const QImage& sheet, int design) {
    return cut(sheet, (design - 1) * art::kStripBlockHeight, art::kStripBlockWidth,
               art::kStripBlockHeight);
}

QImage symbolCell(const QImage& strip, int position) {
    // Position 8 starts at 7 * 36 = 252, so only 287 - 252 = 35 rows remain.
    const int top = (position - 1) * art::kCellPitch;
    return cut(strip, top, art::kStripBlockWidth,
               std::min(art::kCellPitch, art::kStripBlockHeight - top));
}

}  // namespace zorbix
