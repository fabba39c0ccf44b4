// The reference the game's start-up is measured against: a bare Qt Widgets main window with a
// menu bar, at the game window's size, that ends at its first painted frame by the same rule
// as the game's benchmark switch. It links Qt Widgets only, so it carries none of the game's
// libraries.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include "game/first_frame_exit.h"
#include "layout/slots_layout.h"
#include "ui/widgets/twips.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
    auto* client = new QWidget;
    client->setFixedSize(
        zorbix::toPixels(zorbix::slots_layout::kWindowWidth, zorbix::slots_layout::kWindowHeight));
    window.setCentralWidget(client);
    new zorbix::FirstFrameExit(window);
    window.show();
    return app.exec();
}
