// The symbol sheet and the pay-table sheet: the pictures the game copies into its strips
// and its pay-table panel.
#pragma once

#include <QImage>

#include "designs.h"

namespace zorbix {

inline constexpr int kSheetWidth = 66;
inline constexpr int kDesignRows = 287;
inline constexpr int kCellPitch = 36;
inline constexpr int kSheetHeight = 3443;
inline constexpr int kSymbolSize = 30;  // drawn inside the 32 rows a symbol window shows
inline constexpr int kPaytableWidth = 140;
inline constexpr int kPaytableRows = 170;
inline constexpr int kPaytableHeight = 2045;

// One symbol rendered at px x px by drawing it large and scaling down smoothly.
QImage renderSymbol(const SymbolPainter& symbol, int px);

QImage symbolSheet(int scale);
QImage paytableSheet(int scale);

}  // namespace zorbix
