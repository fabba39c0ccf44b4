/*
 * Shows a content widget either directly in the layout or through a graphics view that scales it.
 * setZoom and resizeEvent both end in apply, which moves the content between the two forms,
 * records the factor and announces a change. Whether m_view is null tells which form is in use,
 * and the coordinate mappings branch on it. The free functions at the end let other widgets read
 * the zoom back.
 */
#include "ui/widgets/zoom_frame.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <algorithm>
#include <cmath>

namespace zorbix {

ZoomFrame::ZoomFrame(QWidget* content, QWidget* parent)
    : QWidget(parent), m_content(content), m_layout(new QGridLayout(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_content, 0, 0, Qt::AlignCenter);
}

void ZoomFrame::setZoom(qreal zoom) {
    // A fit request passes through as 0; other values are held to at least 0.25, so 0.1 becomes
    // 0.25.
    m_chosen = zoom == kFit ? kFit : std::max<qreal>(zoom, 0.25);
    apply(fits() ? fitted() : m_chosen);
}

qreal ZoomFrame::fitted() const {
    // An empty content would mean dividing by zero below. Otherwise the tighter side decides:
    // 800x600 in a 1200x1200 frame gives min(1.5, 2) = 1.5.
    const QSize own = m_content->size();
    if (own.isEmpty()) return 1;
    return std::max<qreal>(1,
                           std::min(qreal(width()) / own.width(), qreal(height()) / own.height()));
}

void ZoomFrame::apply(qreal zoom) {
    const bool changed = zoom != m_effective;
    m_effective = zoom;
    if (zoom == 1) {
        if (m_view) {
            // Back to a plain child: the proxy lets go of the content before the scene goes.
            m_layout->removeWidget(m_view);
            m_proxy->setWidget(nullptr);
            m_content->setParent(this);
            m_layout->addWidget(m_content, 0, 0, Qt::AlignCenter);
            // Changing a widget's parent hides it, so it has to be shown again.
            m_content->show();
            // The scene owns the proxy and deletes it, so that pointer is only cleared.
            delete m_view;
            delete m_scene;
            m_view = nullptr;
            m_scene = nullptr;
            m_proxy = nullptr;
        }
    } else {
        if (!m_view) {
            // A scene takes only a widget without a parent.
            m_layout->removeWidget(m_content);
            m_content->setParent(nullptr);
            m_scene = new QGraphicsScene(this);
            m_proxy = m_scene->addWidget(m_content);
            // Pins the scene's origin to the content's top-left corner, so scene positions are
            // content positions; fromContent and toContent rely on that.
            m_scene->setSceneRect(QRectF(QPointF(0, 0), m_content->size()));
            m_view = new QGraphicsView(m_scene, this);
            m_view->setObjectName(m_content->objectName() + QStringLiteral("Zoom"));
            m_view->setFrameShape(QFrame::NoFrame);
            m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            m_view->setBackgroundBrush(palette().window());
            // Pictures fitted between two densities are drawn smoothly, not by nearest pixel.
            m_view->setRenderHint(QPainter::SmoothPixmapTransform);
            m_layout->addWidget(m_view, 0, 0, Qt::AlignCenter);
            m_view->show();
        }
        m_view->setTransform(QTransform::fromScale(zoom, zoom));
        // Whole pixels that cover the zoomed content; at 150% an odd width ends half a pixel in.
        m_view->setFixedSize(int(std::ceil(m_content->width() * zoom)),
                             int(std::ceil(m_content->height() * zoom)));
    }
    // The window's layout keeps the frame's last size hint until told.
    updateGeometry();
    // Sent last, so a listener already finds the new factor, view and size in place.
    if (changed) emit zoomChanged(zoom);
}

void ZoomFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Resizes that leave the fitted factor alone, such as those held at 1, skip the work.
    if (fits() && fitted() != m_effective) apply(fitted());
}

QPoint ZoomFrame::fromContent(QPointF contentPos) const {
    if (!m_view) return m_content->mapToParent(contentPos).toPoint();
    return m_view->mapToParent(m_view->mapFromScene(contentPos));
}

QPointF ZoomFrame::toContent(QPoint framePos) const {
    if (!m_view) return m_content->mapFromParent(QPointF(framePos));
    return m_view->mapToScene(m_view->mapFromParent(framePos));
}

QWidget* ZoomFrame::widgetAt(QPoint framePos) const {
    const QPoint inside = toContent(framePos).toPoint();
    if (!m_content->rect().contains(inside)) return nullptr;
    QWidget* child = m_content->childAt(inside);
    return child ? child : m_content;
}

qreal surfaceRatio(const QWidget* widget) {
    qreal zoom = 1;
    // Zoomed content has no parent, so it is its own window and carries the proxy. A screen ratio
    // of 2 at zoom 1.5 gives 3.
    if (const QGraphicsProxyWidget* proxy = widget->window()->graphicsProxyWidget())
        if (const QGraphicsScene* scene = proxy->scene(); scene && !scene->views().isEmpty())
            zoom = scene->views().first()->transform().m11();
    return widget->devicePixelRatioF() * zoom;
}

qreal windowZoom(const QWidget* widget) {
    const QWidget* window = widget->window();
    const auto* frame = window->findChild<const ZoomFrame*>(QString(), Qt::FindDirectChildrenOnly);
    return frame ? frame->zoom() : 1.0;
}

}  // namespace zorbix
