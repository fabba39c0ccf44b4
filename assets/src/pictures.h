// Painters of the machine pictures, each in logical pixels at the size the layout wants.
#pragma once

#include <QPainter>
#include <QSize>
#include <string_view>

#include "layout/pictures.h"

namespace zorbix {

// The size the windows give picture `name` (layout/pictures.h).
constexpr QSize designSize(std::string_view name) {
    const art::Picture p = art::picture(name);
    return QSize(p.width, p.height);
}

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
