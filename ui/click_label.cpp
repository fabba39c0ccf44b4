/*
 * Turns a left press followed by a left release inside the label into one clicked signal; a
 * disabled label sends none.
 */
#include "ui/click_label.h"

#include <QMouseEvent>

namespace zorbix {

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool inside = rect().contains(event->position().toPoint());
    if (m_pressed && inside && event->button() == Qt::LeftButton && isEnabled()) emit clicked();
    m_pressed = false;
}

}  // namespace zorbix
