#include "ui/platform/title_width.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QWidget>

namespace zorbix {

namespace {

// Icon, three buttons and the gaps of a usual title bar, in pixels at 100%.
constexpr int kFrameButtons = 130;

}  // namespace

int widthForTitle(const QString& title) {
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.15);
    return QFontMetrics(font).horizontalAdvance(title) + kFrameButtons;
}

void fitTitle(QWidget* window) {
    const int needed = widthForTitle(window->windowTitle());
    if (window->width() >= needed) return;
    if (window->minimumWidth() == window->maximumWidth())
        window->setFixedWidth(needed);
    else
        window->setMinimumWidth(needed);
}

void fitTitle(QMessageBox* box) {
    // QMessageBox sizes itself from its text alone; a spacer across its grid holds it open.
    auto* grid = qobject_cast<QGridLayout*>(box->layout());
    if (!grid) return;
    grid->addItem(new QSpacerItem(widthForTitle(box->windowTitle()), 0, QSizePolicy::Minimum,
                                  QSizePolicy::Expanding),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace zorbix
