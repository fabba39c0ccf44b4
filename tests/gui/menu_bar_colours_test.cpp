// Guards that the menu bar stays readable on the main window's black background.

#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

#include "fake_clock.h"
#include "ui/cabinet/pictures.h"
#include "ui/cabinet/slots_window.h"
#include "ui/widgets/colors.h"

using namespace zorbix;
using test::FakeClock;

class MenuBarColoursTest : public QObject {
    Q_OBJECT
private slots:
    // A child widget inherits its parent's palette for roles it doesn't set itself, so the
    // window's black would reach the bar unless the bar has colours of its own.
    void menuBarKeepsTheDesktopColours() {
        QTemporaryDir noPictures;
        FakeClock clock;
        SlotsWindow w(clock, Pictures(noPictures.path(), 1.0));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Without a black window the checks below would prove nothing about inheritance.
        QCOMPARE(w.palette().color(QPalette::Window), QColor(Qt::black));
        const QPalette bar = w.menuBar()->palette();
        // The application's default for this widget's class, which takes nothing from the parent
        // window.
        const QPalette desktop = QApplication::palette(w.menuBar());
        QCOMPARE(bar.color(QPalette::Window), desktop.color(QPalette::Window));
        QCOMPARE(bar.color(QPalette::WindowText), desktop.color(QPalette::WindowText));
        QVERIFY(bar.color(QPalette::Window) != bar.color(QPalette::WindowText));
        // What is drawn: the bar's background is not the window's black.
        const QImage shown = w.menuBar()->grab().toImage();
        // The middle pixel has to be bare background: a menu title drawn there would change the
        // colour read.
        QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2),
                 desktop.color(QPalette::Window));
    }
};

QTEST_MAIN(MenuBarColoursTest)
#include "menu_bar_colours_test.moc"
