// The symbol sheet and the pay-table sheet: the pictures the game copies into its strips
// and its pay-table panel.
#pragma once

#include <QImage>

#include "designs.h"
#include "layout/pictures.h"

namespace zorbix {

// The sheets' sizes and blocks are the layout's (layout/pictures.h); this is the drawing's own.
inline constexpr int kSymbolSize = 30;  // drawn inside the 32 rows a symbol window shows

// One symbol rendered at px x px by drawing it large and scaling down smoothly.
QImage renderSymbol(const SymbolPainter& symbol, int px);

QImage symbolSheet(int scale);
QImage paytableSheet(int scale);

}  // namespace zorbix
