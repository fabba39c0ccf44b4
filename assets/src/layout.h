// The main window's layout, shared with the windows, in cabinet pixels (15 twips each) as the
// painters want it. Nothing here is a coordinate of its own: each rectangle comes from
// layout/slots_layout.h, so the cabinet is drawn round the widgets wherever they stand.
#pragma once

#include <QRectF>
#include <QString>
#include <array>

#include "layout/pictures.h"
#include "layout/slots_layout.h"

namespace zorbix::layout {

namespace L = slots_layout;

// Exact, not rounded: the painters work in fractions of a pixel.
constexpr QRectF pixels(const TwipsRect& r) {
    return QRectF(qreal(r.left) / kTwipsPerPixel, qreal(r.top) / kTwipsPerPixel,
                  qreal(r.width) / kTwipsPerPixel, qreal(r.height) / kTwipsPerPixel);
}

// The nine symbol windows, row by row.
inline QRectF symbolWindow(int index /* 0..8 */) {
    return pixels(L::kSymbolWindows[std::size_t(index)]);
}

inline constexpr QRectF kPaytable = pixels(L::kPayTable);
inline constexpr QRectF kJackpotLettering = pixels(L::kJackpotRule);
inline constexpr QRectF kJackpotReadout = pixels(L::kJackpot);
inline constexpr QRectF kMessageLine = pixels(L::kMessage);
inline constexpr QRectF kBankReadout = pixels(L::kBank);
inline constexpr QRectF kBuyCashIn = pixels(L::kBuyPanel);
inline constexpr QRectF kKnob = pixels(L::kKnob);
inline constexpr QRectF kLeverRest = pixels(L::kLeverRest);
inline constexpr QRectF kLeverPulled = pixels(L::kLeverDown);

inline constexpr int kBetCount = int(L::kBetButtons.size());
inline QRectF betButton(int index) {
    const L::BetButton& b = L::kBetButtons[std::size_t(index)];
    return pixels({b.left, L::kBetTop, L::kBetSize, L::kBetSize});
}
inline QString betAmount(int index) {
    return QString::number(L::kBetButtons[std::size_t(index)].dollars);
}

// Line marker i (0..7) at the size of its picture: rows and diagonals point right from the
// left of the grid, columns point down from above it.
inline QRectF marker(int index) {
    const L::Marker& m = L::kMarkers[std::size_t(index)];
    const art::Picture p = art::picture(m.down ? "marker_down" : "marker_right");
    return QRectF(qreal(m.left) / kTwipsPerPixel, qreal(m.top) / kTwipsPerPixel, p.width, p.height);
}

// The lever turns about this hub on the cabinet's right-hand side, near the foot of the lever
// at rest, so the pictures of the lever stand on it.
inline constexpr QPointF kLeverHub{kLeverRest.center().x(), kLeverRest.bottom() - 16};

}  // namespace zorbix::layout
