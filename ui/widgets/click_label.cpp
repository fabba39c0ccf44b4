#include "ui/widgets/click_label.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/widgets/plain_picture.h"

namespace zorbix {

void ClickLabel::paintEvent(QPaintEvent* event) {
    // A disabled knob looks the same as a usable one (QLabel would grey it out): the machine
    // shows a spin by the lever and the pointer, not by a faded knob.
    const QPixmap picture = pixmap();
    if (picture.isNull()) return QLabel::paintEvent(event);
    QPainter p(this);
    drawPlainCopies(p, event->region(), picture);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool inside = rect().contains(event->position().toPoint());
    if (m_pressed && inside && event->button() == Qt::LeftButton && isEnabled()) emit clicked();
    m_pressed = false;
}

}  // namespace zorbix
