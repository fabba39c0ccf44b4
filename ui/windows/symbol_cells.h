#pragma once
// The symbols of a design cut from the strip sheet: design d's block, and position k's cell
// in it, as the nine wheel windows show them.

#include <QImage>

namespace zorbix {

// Design 1..12's 66 x 287 block of the strip sheet, at the sheet's pixel ratio.
QImage designStrip(const QImage& sheet, int design);
// Position 1..8's 66 x 36 cell of a design's block (the last one a row shorter).
QImage symbolCell(const QImage& strip, int position);

}  // namespace zorbix
