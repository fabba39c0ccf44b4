#pragma once
// Shows one fixed-size widget at a zoom, centred in whatever room the frame has. At 1 the
// widget is a plain child. Otherwise Qt's graphics view shows it through a scaling transform:
// text, lines and the style's own drawing are painted at the zoomed size (crisp, not a
// stretched picture), and every mouse event is mapped back, so the widget and everything in it
// keep the geometry, hit tests and motion of their own size. Drawings made ahead of time ask
// surfaceRatio() for the density to draw at.

#include <QWidget>

class QGraphicsProxyWidget;
class QGraphicsScene;
class QGraphicsView;
class QGridLayout;

namespace zorbix {

class ZoomFrame : public QWidget {
    Q_OBJECT
public:
    // Takes `content` (a widget of fixed size) as its own.
    explicit ZoomFrame(QWidget* content, QWidget* parent = nullptr);

    // 1 is the content's own size; a zoom of `fit` fills the frame's room instead, whole and
    // with its proportions, but never below 1.
    static constexpr qreal kFit = 0;
    void setZoom(qreal zoom);
    // The factor in effect: the chosen one, or what fitting gives at the frame's present size.
    qreal zoom() const { return m_effective; }
    bool fits() const { return m_chosen == kFit; }

    QWidget* content() const { return m_content; }
    // The view that shows the content while the zoom is not 1; nullptr at 1.
    QGraphicsView* view() const { return m_view; }
    // Where a point of the content stands in this frame, and back.
    QPoint fromContent(QPointF contentPos) const;
    QPointF toContent(QPoint framePos) const;
    // The widget a press at `framePos` would go to (the content's deepest child there).
    QWidget* widgetAt(QPoint framePos) const;

signals:
    // The factor in effect changed (a new choice, or a fitted frame resized).
    void zoomChanged(qreal zoom);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    qreal fitted() const;
    void apply(qreal zoom);

    QWidget* m_content;
    QGridLayout* m_layout;
    QGraphicsScene* m_scene = nullptr;
    QGraphicsView* m_view = nullptr;
    QGraphicsProxyWidget* m_proxy = nullptr;
    qreal m_chosen = 1;
    qreal m_effective = 1;
};

// The density a drawing of `widget` made ahead should have to show 1:1 on screen: the screen's
// pixel ratio times the zoom of the frame the widget is shown in.
qreal surfaceRatio(const QWidget* widget);

// The zoom the window of `widget` shows its content at: that of a ZoomFrame standing directly
// in the window, else 1.
qreal windowZoom(const QWidget* widget);

}  // namespace zorbix
