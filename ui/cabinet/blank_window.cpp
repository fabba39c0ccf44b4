#include "ui/cabinet/blank_window.h"

#include "ui/widgets/colors.h"
#include "ui/widgets/twips.h"

namespace zorbix {

BlankWindow::BlankWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName("blank");
    setWindowTitle(QString());
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, fromBgr(bgr::kBlack));
    setPalette(pal);
    setAutoFillBackground(true);
    // The design rectangle is never seen: the window always opens maximised.
    setGeometry(toPixels(TwipsRect{1095, 1485, 2730, 1020}));
    setWindowState(Qt::WindowMaximized);
}

}  // namespace zorbix
