/*
 * Draws the paying lines, and the yellow marks on their arrows, on an overlay that lets mouse
 * events through. setLines() chooses the lines and shows or hides the overlay, setMarksLit()
 * switches the marks, and both lead to paintEvent(). That copies a picture made earlier by
 * prepare() if its lines and pixel ratio still match, and otherwise draws on the spot. Both ways
 * go through draw(), so they give the same image. Paths are worked out from the markers' geometry,
 * so the markers must be in place before the overlay is built.
 */
#include "ui/cabinet/win_lines.h"

#include <QLabel>
#include <QPainter>
#include <cmath>

#include "engine/pay_lines.h"
#include "layout/slots_layout.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/twips.h"
#include "ui/widgets/zoom_frame.h"

namespace zorbix {

namespace L = slots_layout;

namespace {

// How far the drawing reaches beyond a line's path or an arrow's box.
constexpr qreal kReach = 4;

QPointF windowCentre(int window) {
    return QRectF(toPixels(L::kSymbolWindows[std::size_t(window - 1)])).center();
}

}  // namespace

WinLines::WinLines(const std::array<QLabel*, 8>& markers, QWidget* client)
    : QWidget(client), m_markers(markers) {
    setObjectName("WinLines");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Only as large as the lines and arrows need: showing it repaints what lies beneath.
    QRectF area;
    for (int line = 1; line <= kLineCount; ++line) {
        area |= path(line).boundingRect();
        area |= QRectF(m_markers[std::size_t(line - 1)]->geometry());
    }
    // The bounding boxes hold only the points of the paths, not the thickness of the pen. The
    // widest stroke and the glow each reach 2.5 pixels further, which kReach covers; rounding
    // outwards to whole pixels then cuts nothing off.
    setGeometry(area.adjusted(-kReach, -kReach, kReach, kReach).toAlignedRect());
    hide();
}

QColor WinLines::lineColour() { return fromBgr(bgr::kRed); }
QColor WinLines::markColour() { return QColor(255, 225, 40); }

void WinLines::setLines(const QList<int>& lines) {
    m_lines.clear();
    for (int line : lines)
        if (line >= 1 && line <= kLineCount) m_lines.append(line);
    setVisible(!m_lines.isEmpty());
    // isHidden() reads the overlay's own flag, so this also holds while the window around it is
    // not on screen yet.
    if (!isHidden()) raise();
    update();
}

void WinLines::setMarksLit(bool lit) {
    if (lit == m_lit) return;
    m_lit = lit;
    // Only the arrows change: repaint just them, not the whole machine.
    for (int line : m_lines)
        update(m_markers[std::size_t(line - 1)]->geometry().adjusted(-3, -3, 3, 3));
}

QPolygonF WinLines::path(int line) const {
    const PayLine& windows = PayLines()[std::size_t(line - 1)];
    // As a QRectF, right() and bottom() are the true edges (x + width), where QRect would give one
    // pixel less.
    const QRectF marker = m_markers[std::size_t(line - 1)]->geometry();
    const bool down = L::kMarkers[std::size_t(line - 1)].down;
    QPolygonF points;
    points << (down ? QPointF(marker.center().x(), marker.bottom())
                    : QPointF(marker.right(), marker.center().y()));
    for (int w : windows) points << windowCentre(w);
    const QPointF last = points.back(), before = points[points.size() - 2];
    // The line runs on by 45% of its last step: with window centres 100 pixels apart it ends 45
    // pixels past the last centre.
    points << last + (last - before) * 0.45;
    return points;
}

QImage WinLines::markOf(int line) const {
    // The arrow's own shape in the mark colour, so it reads as the same marker lit up.
    QImage arrow = m_markers[std::size_t(line - 1)]->pixmap().toImage().convertToFormat(
        QImage::Format_ARGB32_Premultiplied);
    QPainter p(&arrow);
    // SourceIn keeps the arrow's alpha and replaces its colour, so transparent pixels stay
    // transparent.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(arrow.rect(), markColour());
    return arrow;
}

// Expects numbers 1..8, since path() indexes its tables with them unchecked. Their order counts
// too, because paintEvent() compares whole lists.
void WinLines::prepare(const QList<int>& lines) {
    for (bool lit : {false, true}) {
        Prepared& slot = m_prepared[lit ? 1 : 0];
        const qreal ratio = surfaceRatio(this);
        if (slot.lines == lines && slot.ratio == ratio && !slot.picture.isNull()) continue;
        slot = Prepared{lines, lit, ratio, drawn(lines, lit)};
    }
}

QImage WinLines::drawn(const QList<int>& lines, bool lit) const {
    const qreal ratio = surfaceRatio(this);
    if (ratio != std::floor(ratio) || size().isEmpty()) return QImage();
    QImage picture(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels, so it must be cleared before anything is blended onto
    // it.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    draw(p, lines, lit);
    return picture;
}

void WinLines::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const Prepared& ahead = m_prepared[m_lit ? 1 : 0];
    if (!ahead.picture.isNull() && ahead.lines == m_lines && ahead.ratio == surfaceRatio(this)) {
        p.drawImage(QPoint(0, 0), ahead.picture);
        return;
    }
    draw(p, m_lines, m_lit);
}

void WinLines::draw(QPainter& p, const QList<int>& lines, bool lit) const {
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-pos());  // paths and arrows are placed on the machine
    for (int line : lines) {
        const QPolygonF points = path(line);
        // The dark stroke is 5 wide and the red one 3, which leaves a dark edge of 1 pixel on
        // either side.
        p.setPen(QPen(QColor(40, 0, 0, 200), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(points);
        p.setPen(QPen(lineColour(), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(points);
    }
    if (!lit) return;
    // A second pass, so that no line crosses a lit arrow.
    for (int line : lines) {
        const QRect marker = m_markers[std::size_t(line - 1)]->geometry();
        p.setPen(Qt::NoPen);
        QColor glow = markColour();
        glow.setAlpha(110);
        p.setBrush(glow);
        p.drawEllipse(QRectF(marker).adjusted(-2.5, -2.5, 2.5, 2.5));
        p.drawImage(marker.topLeft(), markOf(line));
    }
}

}  // namespace zorbix
