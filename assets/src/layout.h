// Where the main window's widgets sit on the cabinet, in cabinet pixels (15 twips each).
#pragma once

#include <QRectF>
#include <array>

namespace zorbix::layout {

constexpr QRectF twips(qreal left, qreal top, qreal width, qreal height) {
    return QRectF(left / 15, top / 15, width / 15, height / 15);
}

// The nine symbol windows, row by row.
inline QRectF symbolWindow(int index /* 0..8 */) {
    constexpr std::array<qreal, 3> lefts = {1170, 2360, 3550};
    constexpr std::array<qreal, 3> tops = {1690, 2420, 3120};
    const int row = index / 3, col = index % 3;
    const qreal left = (col == 2 && row > 0) ? 3560 : lefts[col];
    return twips(left, tops[row], 970, 480);
}

inline constexpr QRectF kPaytable = twips(4860, 1320, 2105, 2550);
inline constexpr QRectF kJackpotLettering = twips(4920, 240, 2175, 315);
inline constexpr QRectF kJackpotReadout = twips(4740, 625, 2385, 305);
inline constexpr QRectF kMessageLine = twips(1700, 890, 2280, 240);
inline constexpr QRectF kBankReadout = twips(2640, 4500, 2325, 240);
inline constexpr QRectF kBuyCashIn = twips(180, 4340, 770, 1010);
inline constexpr QRectF kKnob = twips(7480, 1080, 495, 480);
inline constexpr QRectF kLeverRest = twips(7380, 1080, 600, 2175);
inline constexpr QRectF kLeverPulled = twips(7110, 2700, 735, 1755);

inline constexpr std::array<qreal, 10> kBetLefts = {880,  1360, 1800, 2260, 2730,
                                                    3260, 3750, 4270, 5060, 5970};
inline constexpr std::array<const char*, 10> kBetAmounts = {"1", "2", "3", "4",  "5",
                                                            "6", "7", "8", "16", "24"};
inline QRectF betButton(int index) { return twips(kBetLefts[index], 4005, 195, 195); }

// Line markers: rows and diagonals point right (left of the grid), columns point down.
inline constexpr std::array<qreal, 5> kRowMarkerTops = {2560, 1840, 3240, 1420, 3660};
inline constexpr std::array<qreal, 3> kColumnMarkerLefts = {1500, 2700, 3960};
inline QRectF rowMarker(int i) { return twips(840, kRowMarkerTops[i], 150, 135); }
inline QRectF columnMarker(int i) { return twips(kColumnMarkerLefts[i], 1420, 135, 150); }

// The lever turns about this hub, on the cabinet's right-hand side.
inline constexpr QPointF kLeverHub{512, 201};

}  // namespace zorbix::layout
