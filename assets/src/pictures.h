// Painters of the machine pictures, each in logical pixels at the size the layout wants.
#pragma once

#include <QPainter>
#include <QSize>

namespace zorbix {

inline constexpr QSize kCabinetSize{550, 401};
inline constexpr QSize kLeverRestSize{40, 145};
inline constexpr QSize kLeverPulledSize{49, 117};
inline constexpr QSize kKnobSize{33, 32};
inline constexpr QSize kMarkerRightSize{10, 9};
inline constexpr QSize kMarkerDownSize{9, 10};
inline constexpr QSize kBuyCashInSize{51, 67};
inline constexpr QSize kAboutSize{307, 219};
inline constexpr QSize kCrossesSize{36, 100};

void paintCabinet(QPainter& p);
void paintLeverRest(QPainter& p);
void paintLeverPulled(QPainter& p);
void paintKnob(QPainter& p);
void paintMarkerRight(QPainter& p);
void paintMarkerDown(QPainter& p);
void paintBuyCashIn(QPainter& p);
void paintAbout(QPainter& p);
void paintCrosses(QPainter& p);
// The application icon drawn into a square of the given side.
void paintIcon(QPainter& p, qreal side);

}  // namespace zorbix
