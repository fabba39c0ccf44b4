#include "ui/windows/about_box.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "product/product.h"
#include "ui/cabinet/pictures.h"
#include "ui/platform/window_routines.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/twips.h"

namespace zorbix {

AboutBox::AboutBox(const Pictures& pictures, QWidget* mainWindow, QWidget* parent)
    : QDialog(parent), m_mainWindow(mainWindow) {
    setObjectName("AboutBox");
    setWindowTitle(" ");
    // No border or control menu in the design; the title bar stays so the window can be moved.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(toPixels(4950, 4290));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, fromBgr(bgr::kDarkGrey));
    setPalette(pal);
    setAutoFillBackground(true);

    // The 3-D label: a raised bevel filled light grey.
    auto* panel = new QFrame(this);
    panel->setObjectName("Label3D1");
    panel->setGeometry(toPixels(TwipsRect{0, 0, 4935, 4275}));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    QPalette panelPal = panel->palette();
    panelPal.setColor(QPalette::Window, fromBgr(bgr::kLightGrey));
    panel->setPalette(panelPal);
    panel->setAutoFillBackground(true);

    auto* image = new QLabel(panel);
    image->setObjectName("Image1");
    image->setGeometry(toPixels(TwipsRect{120, 120, 4605, 3285}));
    image->setPixmap(pictures.pixmap("about"));
    image->setAccessibleName(QString::fromLatin1(product::kTitle));
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* ok = new QPushButton(tr("OK"), panel);
    ok->setObjectName("Command1");
    ok->setGeometry(toPixels(TwipsRect{1920, 3600, 975, 435}));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &AboutBox::accept);

    CenterWindow(this);
    SetTopmost(this, kTopmost);
}

void AboutBox::accept() {
    if (m_mainWindow) m_mainWindow->show();
    QDialog::accept();
}

// Escape and a window-manager close (QDialog turns it into reject) act as OK: the main window must
// come back either way.
void AboutBox::reject() { accept(); }

}  // namespace zorbix
