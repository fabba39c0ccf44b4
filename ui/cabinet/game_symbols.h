#pragma once
// One game's nine windows as a small picture for the history: each window's symbol cut from
// its design's block of the strip sheet, the part the machine's window showed, the winning
// windows inverted as the machine inverts them at the end of the spin, and each winning line
// drawn across its three windows.

#include <QImage>
#include <QPoint>
#include <QSize>
#include <vector>

#include "engine/spin.h"

namespace zorbix {

// One window's cell in the picture, in logical pixels: half the machine's window.
inline constexpr int kSymbolCellWidth = 33;
inline constexpr int kSymbolCellHeight = 16;
inline constexpr int kSymbolCellGap = 2;

// The picture's logical size.
QSize gameSymbolsSize();
// The centre of window 1..9's cell.
QPoint gameSymbolsCentre(int window);

// `stripSheet` as the main window holds it (its device pixel ratio set); `design` 1..12.
QImage gameSymbols(const QImage& stripSheet, int design, const Outcome& positions,
                   const std::vector<LineWin>& wins);

}  // namespace zorbix
