#include "ui/platform/frames.h"

#include <QEvent>
#include <QPainter>

namespace zorbix {

FrameRegistry::FrameRegistry(QWidget* container) : QObject(container), m_container(container) {
    setObjectName(QStringLiteral("frames"));
    container->installEventFilter(this);
}

FrameRegistry* FrameRegistry::of(QWidget* container) {
    auto* found = container->findChild<FrameRegistry*>(QString(), Qt::FindDirectChildrenOnly);
    return found ? found : new FrameRegistry(container);
}

void FrameRegistry::add(const QRect& widgetRect, FrameStyle style) {
    m_frames.append({widgetRect, style});
    m_container->update();
}

QList<FrameRegistry::Edge> FrameRegistry::edges(const QRect& r, FrameStyle style) {
    const int l = r.x(), t = r.y();
    const int right = l + r.width() + 1, bottom = t + r.height() + 1;
    // The classic 3-D edge's shadow (#808080) and highlight (#FFFFFF): the platform's own
    // look, the same for every window that draws frames.
    const QColor dark(Qt::darkGray), light(Qt::white);
    const QColor first = style == FrameStyle::Sunken ? dark : light;
    const QColor second = style == FrameStyle::Sunken ? light : dark;
    return {
        {QLine(l - 1, t - 1, right, t - 1), first},
        {QLine(l - 1, t - 1, l - 1, bottom), first},
        {QLine(right, t + 1, right, bottom), second},
        {QLine(l + 1, bottom, right, bottom), second},
    };
}

bool FrameRegistry::eventFilter(QObject* watched, QEvent* event) {
    // The paint event passes here after the background is filled and before the window's own
    // handler runs, so the frames lie on the window surface under its children.
    if (watched == m_container && event->type() == QEvent::Paint && !m_frames.isEmpty()) {
        QPainter p(m_container);
        for (const Frame& f : m_frames) {
            for (const Edge& e : edges(f.rect, f.style)) {
                p.setPen(QPen(e.color, 2, Qt::SolidLine, Qt::FlatCap));
                p.drawLine(e.line);
            }
        }
    }
    // False lets the paint event go on to the window's own handler.
    return false;
}

static void drawFrame(QWidget* widget, FrameStyle style) {
    // A widget without a parent gets no frame.
    if (QWidget* container = widget->parentWidget())
        FrameRegistry::of(container)->add(widget->geometry(), style);
}

void DrawSunkenFrame(QWidget* widget) { drawFrame(widget, FrameStyle::Sunken); }
void DrawRaisedFrame(QWidget* widget) { drawFrame(widget, FrameStyle::Raised); }

}  // namespace zorbix
