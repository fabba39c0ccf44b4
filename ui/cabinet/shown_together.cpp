/*
 * Sizes the layer and masks it to its children, and keeps it hidden while their visibility
 * changes.
 */
#include "ui/cabinet/shown_together.h"

namespace zorbix {

ShownTogether::ShownTogether(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
}

void ShownTogether::fitChildren() {
    QRegion area;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        area += child->geometry();
    const QRect bounds = area.boundingRect();
    // QRect::right() is the last pixel inside: a child at x 100, 50 wide, gives 149, so the layer
    // must be 150 wide.
    setGeometry(0, 0, bounds.right() + 1, bounds.bottom() + 1);
    setMask(area);
}

void ShownTogether::apply(const std::function<void()>& change) {
    // A layer already hidden stays hidden afterwards.
    if (isHidden()) {
        change();
        return;
    }
    hide();
    change();
    show();
}

}  // namespace zorbix
