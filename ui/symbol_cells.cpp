/*
 * Cuts one design's strip out of a sheet of strips stacked top to bottom, then one symbol's cell
 * out of that strip. Designs and positions count from 1.
 */
#include "ui/symbol_cells.h"

#include <algorithm>

#include "engine/reel_strips.h"
#include "ui/slots_layout.h"
#include "ui/twips.h"

namespace zorbix {

namespace {

QImage cut(const QImage& from, int top, int width, int height) {
    const qreal ratio = from.devicePixelRatio();
    // Offsets arrive in logical pixels: at ratio 1.5, top 50 starts at device row 75.
    QImage part =
        from.copy(QRect(0, qRound(top * ratio), qRound(width * ratio), qRound(height * ratio)));
    part.setDevicePixelRatio(ratio);
    return part;
}

}  // namespace

QImage designStrip(const QImage& sheet, int design) {
    namespace L = slots_layout;
    return cut(sheet, (design - 1) * L::kStripBlockHeight, L::kStripBlockWidth,
               L::kStripBlockHeight);
}

QImage symbolCell(const QImage& strip, int position) {
    namespace L = slots_layout;
    constexpr int cell = twipsToPixels(ReelStrips::kCell);
    const int top = (position - 1) * cell;
    // The last cell is shortened to what remains, since QImage::copy pads beyond the image.
    return cut(strip, top, L::kStripBlockWidth, std::min(cell, L::kStripBlockHeight - top));
}

}  // namespace zorbix
