// Country outlines filled with their flags, alternating with landmarks of other countries.
#include <QPainterPath>
#include <QtMath>

#include "canvas.h"
#include "designs.h"

namespace zorbix {

namespace {

using LonLat = QPointF;
using Outline = std::vector<std::vector<LonLat>>;  // main land first, then islands

// Rough coastlines in degrees of longitude and latitude; enough to know the shape.
const Outline kUsa = {
    {{-124.7, 48.4}, {-123, 49},     {-95.2, 49},    {-89.6, 48},    {-84.5, 46.5},  {-82.5, 45.3},
     {-82.4, 43},    {-79, 43.3},    {-76.5, 44.2},  {-75, 45},      {-71.5, 45},    {-70, 46.7},
     {-69.2, 47.4},  {-67.8, 47.1},  {-67, 44.8},    {-70.2, 43.6},  {-70, 41.7},    {-71.5, 41.2},
     {-74, 40.6},    {-74.9, 38.9},  {-76, 37},      {-75.5, 35.5},  {-77.9, 33.9},  {-79.2, 33.1},
     {-80.9, 32},    {-81.4, 30.4},  {-80.1, 26.7},  {-80.4, 25.2},  {-81.8, 26.1},  {-82.7, 27.8},
     {-83.7, 29.9},  {-85.4, 29.7},  {-88, 30.5},    {-89.6, 30.2},  {-89.4, 29},    {-91, 29.2},
     {-93.8, 29.7},  {-95, 29.3},    {-97.2, 27.8},  {-97.4, 25.9},  {-99.2, 26.7},  {-101.4, 29.8},
     {-103.2, 29},   {-104.5, 29.7}, {-106.5, 31.8}, {-108.2, 31.8}, {-111, 31.3},   {-114.8, 32.5},
     {-117.1, 32.5}, {-118.5, 34},   {-120.6, 34.6}, {-122.5, 37.5}, {-124.2, 40.3}, {-124.5, 42.8},
     {-124, 46.3}}};

// No part repeats its first point at the end, because outlinePath() closes each ring itself.
const Outline kItaly = {
    {{6.6, 45.1},  {7.0, 45.9},  {8.5, 46.3},  {10.5, 46.6}, {12.3, 47.0}, {13.7, 46.5},
     {13.8, 45.6}, {12.4, 45.2}, {12.3, 44.5}, {13.6, 43.5}, {14.2, 42.4}, {15.2, 41.9},
     {16.0, 41.4}, {17.2, 40.9}, {18.5, 40.2}, {18.3, 39.8}, {17.1, 40.5}, {16.6, 40.1},
     {16.6, 39.0}, {17.1, 39.0}, {16.1, 38.0}, {15.6, 38.0}, {15.7, 38.7}, {15.8, 40.0},
     {14.9, 40.3}, {14.2, 40.8}, {13.0, 41.2}, {12.2, 41.8}, {11.1, 42.4}, {10.5, 43.0},
     {10.2, 43.9}, {8.9, 44.4},  {8.0, 43.9},  {7.5, 43.8},  {7.0, 44.2}},
    {{12.4, 37.8},
     {13.4, 38.2},
     {15.6, 38.3},
     {15.1, 37.5},
     {15.1, 36.7},
     {14.3, 37.0},
     {12.6, 37.6}},
    {{8.4, 41.1}, {9.8, 41.1}, {9.6, 39.2}, {9.0, 39.0}, {8.4, 39.7}}};

const Outline kAustralia = {
    {{114, -21.8},   {116.7, -20.6}, {121, -19.5},   {122.2, -18},   {123.6, -16.4}, {125.2, -14.5},
     {128, -15},     {129.6, -14.9}, {130.3, -12.5}, {132.6, -11.3}, {135.9, -12.2}, {136.7, -12.3},
     {135.5, -14.9}, {139.3, -17.4}, {141.6, -15},   {141.5, -12.6}, {142.5, -10.7}, {143.5, -14},
     {145.4, -15},   {146.3, -19},   {149.3, -21.5}, {153.1, -25.5}, {153.6, -28.6}, {152.9, -31.5},
     {151.3, -33.8}, {150, -37.5},   {147.8, -37.9}, {146.3, -39.1}, {144.9, -37.9}, {141, -38.2},
     {139.6, -37.2}, {138.1, -34.5}, {137.8, -32.9}, {136, -34.9},   {134.2, -32.7}, {131.1, -31.5},
     {126, -32.3},   {123.5, -33.9}, {120, -33.9},   {117.9, -35.1}, {115.1, -34.3}, {115.7, -31.9},
     {114.9, -29},   {113.4, -26}},
    {{144.6, -40.7}, {148.3, -40.9}, {148, -43.2}, {146.8, -43.6}, {145.2, -42.2}}};

const Outline kFrance = {
    {{2.5, 51.1},  {4.2, 49.9},  {5.8, 49.5},  {8.2, 49},    {7.6, 47.6},  {6.1, 46.3},
     {7, 45.3},    {6.6, 44.2},  {7.5, 43.8},  {6.2, 43.1},  {4.6, 43.4},  {3.1, 43.1},
     {3.1, 42.4},  {1.7, 42.5},  {-1.8, 43.4}, {-1.2, 46.2}, {-2.2, 47.2}, {-4.7, 48.1},
     {-4.2, 48.7}, {-1.9, 48.7}, {-1.3, 49.7}, {0.2, 49.4},  {1.6, 50.2}},
    {{9.4, 43}, {9.6, 42.2}, {9.2, 41.4}, {8.6, 41.8}, {8.7, 42.5}}};

// Projects the outline (longitudes shrunk by the cosine of the mean latitude) into the box.
QPainterPath outlinePath(const Outline& outline) {
    // A null rectangle takes no part in a union, so starting from one doesn't pull the point (0,
    // 0) into the bounds.
    QRectF bounds;
    for (const auto& part : outline) {
        // For the same reason each point needs a tiny size: as a null rectangle it would be
        // dropped from the union.
        for (LonLat p : part) bounds |= QRectF(p, QSizeF(0.0001, 0.0001));
    }
    // The latitude used is the middle of the bounds, not an average of the points. Italy runs from
    // 36.7 to 47.0, so the middle is 41.85 and a degree of longitude counts about 0.745 of a
    // degree of latitude.
    const qreal squeeze = qCos(qDegreesToRadians(bounds.center().y()));
    const qreal w = bounds.width() * squeeze, h = bounds.height();
    // The longer side becomes 29 of the 32 logical pixels, which leaves 1.5 at either end for the
    // pen of the rim. Italy is 11.9 * 0.745 = 8.9 wide and 10.3 high, so its scale is 29 / 10.3 =
    // 2.8 and it comes out about 25 by 29.
    const qreal scale = 29.0 / std::max(w, h);
    QPainterPath path;
    for (const auto& part : outline) {
        QPolygonF poly;
        for (LonLat p : part) {
            // The middle of the bounds lands on (16, 16), the centre of the symbol box. Latitude
            // is subtracted because it grows northwards while the painter's y grows downwards.
            poly << QPointF(16 + ((p.x() - bounds.center().x()) * squeeze) * scale,
                            16 - (p.y() - bounds.center().y()) * scale);
        }
        // Every part becomes a subpath of its own. Closing it matters for the stroked rim, which
        // would otherwise have a gap between the last point and the first; the path fills
        // odd-even, so parts must not overlap or the overlap becomes a hole.
        path.addPolygon(poly);
        path.closeSubpath();
    }
    return path;
}

void paintItalyFlag(QPainter& p, const QRectF& r) {
    const QColor colours[] = {QColor(0, 146, 70), Qt::white, QColor(206, 43, 55)};
    for (int i = 0; i < 3; ++i) {
        // The extra 0.1 hides seams between the bands, since the next band paints over it. After
        // the last band it falls outside r, where the caller's clip cuts it off.
        p.fillRect(QRectF(r.left() + r.width() * i / 3, r.top(), r.width() / 3 + 0.1, r.height()),
                   colours[i]);
    }
}

void paintAustraliaFlag(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(1, 33, 105));
    paintUkFlag(p, QRectF(r.left(), r.top(), r.width() * 0.5, r.height() * 0.5));
    // paintUkFlag() leaves a wide red pen and no brush behind, so both are set again before the
    // stars.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const QPointF stars[] = {{0.75, 0.3}, {0.65, 0.55}, {0.85, 0.5}, {0.75, 0.8}, {0.27, 0.75}};
    // Star positions are fractions of r and stretch with it, while the radius stays at 1.3 logical
    // pixels.
    for (QPointF s : stars) {
        p.drawEllipse(QPointF(r.left() + r.width() * s.x(), r.top() + r.height() * s.y()), 1.3,
                      1.3);
    }
}

SymbolPainter outlineSymbol(const Outline& outline, void (*flag)(QPainter&, const QRectF&)) {
    // The path is worked out once, when the design is built, and the painter keeps its own copy of
    // it.
    const QPainterPath shape = outlinePath(outline);
    return [shape, flag](QPainter& p, const QRectF& box) {
        p.save();
        p.translate(box.topLeft());
        p.scale(box.width() / kSymbolBox, box.height() / kSymbolBox);
        // A pale rim first, so dark flag colours still stand out on the black strip.
        p.setPen(QPen(QColor(235, 235, 235), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
        // This inner save limits the clip to the flag. With the clip still on, the outer half of
        // the final outline would be lost.
        p.save();
        p.setClipPath(shape);
        // The flag is stretched over the bounds of all parts together, so its pattern runs on from
        // the main land to the islands.
        flag(p, shape.boundingRect());
        // Besides the clip, this undoes the pen and brush the flag function set. The brush is none
        // again, so the last drawPath() doesn't fill over the flag.
        p.restore();
        p.setPen(QPen(QColor(30, 30, 30), 0.5));
        p.drawPath(shape);
        p.restore();
    };
}

}  // namespace

Design countryImagesDesign() {
    return {
        "Country Images",
        {outlineSymbol(kUsa, paintUsaFlag), emojiSymbol("🗼"), outlineSymbol(kItaly, paintItalyFlag),
         emojiSymbol("🗿"), outlineSymbol(kAustralia, paintAustraliaFlag), emojiSymbol("🕌"),
         outlineSymbol(kFrance, paintFranceFlag), emojiSymbol("🏯")}};
}

}  // namespace zorbix
