#pragma once
// The one place where the layout tables' twips become Qt pixel geometry.

#include <QPoint>
#include <QRect>
#include <QSize>

#include "layout/twips.h"

namespace zorbix {

inline QRect toPixels(const TwipsRect& r) {
    return QRect(twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width),
                 twipsToPixels(r.height));
}

inline QSize toPixels(int widthTwips, int heightTwips) {
    return QSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
}

}  // namespace zorbix
