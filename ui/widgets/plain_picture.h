#pragma once
// Pictures drawn as plain copies. Where widgets above a picture leave only parts of it to
// paint, Qt's raster engine blends a large picture line by line and hands the lines to worker
// threads it starts for the purpose (a first frame would start several); clipped to one
// rectangle at a time, each part is a straight copy on the window's thread.

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>

namespace zorbix {

// Draws `picture` at the painter's origin over `region`, one rectangle at a time.
inline void drawPlainCopies(QPainter& p, const QRegion& region, const QPixmap& picture) {
    for (const QRect& r : region) {
        p.setClipRect(r);
        p.drawPixmap(QPoint(0, 0), picture);
    }
    p.setClipping(false);
}

// A QLabel holding a picture at its top-left corner, drawn as plain copies.
class PlainPictureLabel : public QLabel {
public:
    explicit PlainPictureLabel(QWidget* parent = nullptr) : QLabel(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        const QPixmap picture = pixmap();
        if (picture.isNull() || alignment() != (Qt::AlignLeft | Qt::AlignTop) || !isEnabled())
            return QLabel::paintEvent(event);
        QPainter p(this);
        drawPlainCopies(p, event->region(), picture);
    }
};

}  // namespace zorbix
