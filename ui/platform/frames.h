#pragma once
// Engraved 2-pixel frames drawn just outside a child widget onto the window that holds it.
// A frame is part of the window's own drawing: it stays until the window closes and does not
// follow the widget if the widget moves later.

#include <QColor>
#include <QLine>
#include <QList>
#include <QObject>
#include <QRect>
#include <QWidget>

namespace zorbix {

enum class FrameStyle { Sunken, Raised };

// Painted by the containing window just before its own paint handler, below its children.
class FrameRegistry : public QObject {
    Q_OBJECT
public:
    explicit FrameRegistry(QWidget* container);

    // The registry of `container`, created on first use.
    static FrameRegistry* of(QWidget* container);

    void add(const QRect& widgetRect, FrameStyle style);
    int count() const { return int(m_frames.size()); }

    struct Edge {
        QLine line;
        QColor color;
    };
    // The four lines of a frame round `r` (pixels in the container), top, left, right, bottom.
    static QList<Edge> edges(const QRect& r, FrameStyle style);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Frame {
        QRect rect;
        FrameStyle style;
    };
    QWidget* m_container;
    QList<Frame> m_frames;
};

void DrawSunkenFrame(QWidget* widget);
void DrawRaisedFrame(QWidget* widget);

}  // namespace zorbix
