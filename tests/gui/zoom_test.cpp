// Guards Options > Zoom: the cabinet at 150% and 200% is its 100% self scaled exactly, pressed
// where it shows, drawn from the double-density pictures, and the choice is remembered in
// zorbix.conf. 100% is the window as ever (the layout tests hold it).

#include <QAction>
#include <QGraphicsView>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>

#include "file_bytes.h"
#include "game_rig.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/zoom_frame.h"

using namespace zorbix;
using namespace zorbix::test;

namespace {

QWidget* part(SlotsWindow& w, const char* name) {
    return w.zoomFrame().content()->findChild<QWidget*>(QString::fromLatin1(name));
}

// The middle of a part of the cabinet, where it shows in the window's frame.
QPoint shownCentre(SlotsWindow& w, QWidget* widget) {
    const QPointF inside = widget->mapTo(w.zoomFrame().content(), QPointF(widget->rect().center()));
    return w.zoomFrame().fromContent(inside);
}

// A press and release at `framePos` of the frame, as the mouse gives them: to the view that
// shows the zoomed cabinet, or to the widget under the point at 100%.
void clickFrame(SlotsWindow& w, QPoint framePos) {
    ZoomFrame& frame = w.zoomFrame();
    if (QGraphicsView* view = frame.view()) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->viewport()->mapFrom(&frame, framePos));
        return;
    }
    QWidget* target = frame.widgetAt(framePos);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&frame, framePos));
}

}  // namespace

class ZoomTest : public QObject {
    Q_OBJECT
    FakeClock m_clock;

private slots:
    void theCabinetShowsExactlyScaled_data() {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QSize>("shown");  // whole pixels covering the zoomed cabinet
        QTest::newRow("100%") << 100 << QSize(549, 400);
        QTest::newRow("150%, the odd width ends half a pixel in") << 150 << QSize(824, 600);
        QTest::newRow("200%") << 200 << QSize(1098, 800);
    }
    void theCabinetShowsExactlyScaled() {
        QFETCH(int, percent);
        QFETCH(QSize, shown);
        QTemporaryDir art;
        SlotsWindow w(m_clock, Pictures(art.path(), 1.0));
        w.setZoom(percent);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const qreal factor = percent / 100.0;
        QCOMPARE(w.zoom(), factor);
        QCOMPARE(w.zoomFrame().size(), shown);
        // Every part keeps its own geometry and shows at exactly the factor times it.
        for (const char* name : {"Image1(0)", "Picture20(5)", "Image5(0)", "Image33", "Option8",
                                 "Picture2", "Label1", "Label3d3"}) {
            QWidget* widget = part(w, name);
            QVERIFY2(widget, name);
            const QPointF topLeft = widget->mapTo(w.zoomFrame().content(), QPointF(0, 0));
            const QPointF bottomRight = topLeft + QPointF(widget->width(), widget->height());
            const QPointF origin = w.zoomFrame().toContent(QPoint(0, 0));
            QCOMPARE(origin, QPointF(0, 0));
            if (QGraphicsView* view = w.zoomFrame().view()) {
                const QTransform t = view->transform();
                QCOMPARE(t.map(topLeft), topLeft * factor);
                QCOMPARE(t.map(bottomRight), bottomRight * factor);
            } else {
                QCOMPARE(factor, 1.0);
            }
        }
        // The window holds the zoomed cabinet under its menu bar.
        QCOMPARE(w.centralWidget()->size(), shown);
    }

    void aPressGoesToThePartShownUnderIt_data() {
        QTest::addColumn<int>("percent");
        QTest::newRow("100%") << 100;
        QTest::newRow("150%") << 150;
        QTest::newRow("200%") << 200;
    }
    void aPressGoesToThePartShownUnderIt() {
        QFETCH(int, percent);
        QTemporaryDir art;
        SlotsWindow w(m_clock, Pictures(art.path(), 1.0));
        w.setZoom(percent);
        w.setBuyPanelVisible(true);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QSignalSpy pulls(&w, &SlotsWindow::knobClicked);
        QSignalSpy bets(&w, &SlotsWindow::betChosen);
        QSignalSpy rule(&w, &SlotsWindow::jackpotRuleClicked);
        QSignalSpy panel(&w, &SlotsWindow::panelReleased);

        clickFrame(w, shownCentre(w, part(w, "Image5(0)")));  // the lever's shaft
        QCOMPARE(pulls.count(), 1);
        clickFrame(w, shownCentre(w, part(w, "Option7")));
        QCOMPARE(bets.count(), 1);
        QCOMPARE(bets.first().first().toInt(), 7);
        QCOMPARE(w.selectedBet(), 7);
        clickFrame(w, shownCentre(w, part(w, "Label1")));
        QCOMPARE(rule.count(), 1);
        // The panel's own hit test reads the press in its own pixels: Cash-In is its lower half.
        QWidget* buy = part(w, "Picture2");
        const QPoint cashIn = w.zoomFrame().fromContent(
            buy->mapTo(w.zoomFrame().content(), QPointF(buy->width() / 2.0, buy->height() * 0.8)));
        clickFrame(w, cashIn);
        QCOMPARE(panel.count(), 1);
        QCOMPARE(panel.first().first().toInt(), 2);

        // The lever's place at 100% is another part of a zoomed cabinet.
        if (percent == 200) {
            const QPoint unzoomed = part(w, "Image5(0)")->geometry().center();
            clickFrame(w, unzoomed);
            QCOMPARE(pulls.count(), 1);
        }
    }

    // The pictures come at the zoomed density: the @2x art at 200%, fitted from it at 150%, so
    // they stand 1:1 on the screen's pixels instead of being stretched from the 1x art.
    void theZoomedCabinetIsDrawnFromTheDoubleDensityArt() {
        QTemporaryDir art;
        writeSheets(art.path(), true);
        QImage plain(Pictures::designSize("cabinet"), QImage::Format_RGB32);
        plain.fill(Qt::red);
        QVERIFY(plain.save(QDir(art.path()).filePath("cabinet.png")));
        QImage twice(Pictures::designSize("cabinet") * 2, QImage::Format_RGB32);
        twice.fill(Qt::blue);
        QVERIFY(twice.save(QDir(art.path()).filePath("cabinet@2x.png")));

        // The desktop's own scale too: 1, or 1.25 in the scaled run.
        const qreal screen = qApp->devicePixelRatio();
        SlotsWindow w(m_clock, Pictures(art.path(), screen));
        w.applyDesignPictures(3);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* cabinet = static_cast<QLabel*>(part(w, "Image1(0)"));
        auto* strip = static_cast<PictureBox*>(part(w, "Picture1(4)"));
        auto check = [&](qreal ratio, QColor colour) {
            const QPixmap shown = cabinet->pixmap();
            QCOMPARE(shown.devicePixelRatio(), ratio);
            QCOMPARE(shown.deviceIndependentSize().toSize(), Pictures::designSize("cabinet"));
            QCOMPARE(shown.toImage().pixelColor(5, 5), colour);
            // The strips' surfaces, which the reels' faces are cut from, follow.
            QCOMPARE(strip->surface().devicePixelRatio(), ratio);
            QCOMPARE(strip->surface().pixelColor(2, 2), stripColour(3));
        };
        const struct {
            int percent;
            qreal ratio;
            QColor colour;
        } steps[] = {
            {100, 1.0, Qt::red}, {200, 2.0, Qt::blue}, {150, 1.5, Qt::blue}, {100, 1.0, Qt::red}};
        for (const auto& step : steps) {
            w.setZoom(step.percent);
            // Any density above 1 is drawn from the double-density art.
            const qreal ratio = step.ratio * screen;
            check(ratio, ratio > 1 ? QColor(Qt::blue) : step.colour);
            if (QTest::currentTestFailed()) QFAIL(qPrintable(QString::number(step.percent)));
        }
    }

    // A win's inverted windows stay inverted when the zoom changes under them.
    void theInvertedWindowsStayInvertedAtTheNewZoom() {
        QTemporaryDir art;
        writeSheets(art.path(), true);
        SlotsWindow w(m_clock, Pictures(art.path(), 1.0));
        w.applyDesignPictures(4);
        w.invertWindow(5);
        auto* five = static_cast<PictureBox*>(part(w, "Picture1(5)"));
        auto* six = static_cast<PictureBox*>(part(w, "Picture1(6)"));
        const QRgb plain = stripColour(4).rgb();
        const QRgb inverted = plain ^ 0x00ffffff;
        for (int percent : {200, 150, 100}) {
            w.setZoom(percent);
            QCOMPARE(five->surface().pixel(3, 3), inverted);
            QCOMPARE(six->surface().pixel(3, 3), plain);
        }
        w.repaintStrips();
        w.setZoom(200);
        QCOMPARE(five->surface().pixel(3, 3), plain);
    }

    // A zoomed window drawn is its 100% self drawn bigger, mid-spin strips included: every
    // part, and the strips where their motion put them, land at the factor times their place.
    void theZoomedPictureIsTheUnzoomedOneScaled() {
        QTemporaryDir art;
        writeSheets(art.path(), true);
        SlotsWindow w(m_clock, Pictures(art.path(), 1.0));
        w.applyDesignPictures(2);
        for (int window = 1; window <= 9; ++window) w.setStripTop(window, -540 * window / 3);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QImage unzoomed = w.zoomFrame().content()->grab().toImage();
        w.setZoom(200);
        QCoreApplication::processEvents();
        const QImage zoomed = w.zoomFrame().grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Each rounded to whole device pixels on a desktop at 125%.
        QVERIFY(std::abs(zoomed.width() - unzoomed.width() * 2) <= 2);
        QVERIFY(std::abs(zoomed.height() - unzoomed.height() * 2) <= 2);
        const QImage expected = unzoomed.scaled(zoomed.size()).convertToFormat(zoomed.format());
        // Text and the style's round buttons are drawn anew at the larger size, so they differ
        // at their edges; a part out of place differs over its whole area.
        qint64 far = 0;
        for (int y = 0; y < zoomed.height(); ++y)
            for (int x = 0; x < zoomed.width(); ++x) {
                const QColor a = zoomed.pixelColor(x, y), b = expected.pixelColor(x, y);
                if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                        std::abs(a.blue() - b.blue()) >
                    96)
                    ++far;
            }
        QVERIFY2(far < zoomed.width() * zoomed.height() / 50, qPrintable(QString::number(far)));
    }

    void theChoiceIsRememberedForTheNextStart() {
        QTemporaryDir data;
        {
            GameRig rig(data.path());
            QVERIFY(rig.start());
            QVERIFY(rig.checked("ZoomMenu(1)"));
            QCOMPARE(rig.window.zoom(), 1.0);
            rig.trigger("ZoomMenu(3)");
            QVERIFY(rig.checked("ZoomMenu(3)"));
            QVERIFY(!rig.checked("ZoomMenu(1)"));
            QCOMPARE(rig.window.zoom(), 2.0);
            QVERIFY(rig.dialogs.calls().isEmpty());
            QCOMPARE(QSettings(rig.file("zorbix.conf"), QSettings::IniFormat)
                         .value("Display/Zoom")
                         .toString(),
                     QStringLiteral("200"));
        }
        GameRig rig(data.path());
        QVERIFY(rig.start());
        QVERIFY(rig.checked("ZoomMenu(3)"));
        QCOMPARE(rig.window.zoom(), 2.0);
        QCOMPARE(rig.window.zoomFrame().view()->size(), QSize(1098, 800));
        // Sized before it first shows, and kept on the screen: the test's screen (800 x 600)
        // is smaller than the zoomed window, which then stands at its top left.
        QCOMPARE(rig.window.centralWidget()->size(), QSize(1098, 800));
        const QRect area = rig.window.screen()->availableGeometry();
        QVERIFY(area.width() < 1098);
        QCOMPARE(rig.window.pos(), area.topLeft());
    }

    // Fit to Screen can be chosen only while the window is maximised (player mode), fills the
    // room then, and shows the cabinet at its own size once the window is back to its size.
    void fitToScreenFollowsTheMaximisedWindow() {
        GameRig rig;
        QVERIFY(rig.start());
        QAction* fit = rig.window.findChild<QAction*>("ZoomMenu(4)");
        QVERIFY(!fit->isEnabled());
        rig.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        rig.window.setWindowState(Qt::WindowMaximized);
        QTRY_VERIFY(fit->isEnabled());
        QTRY_VERIFY(rig.window.centralWidget()->width() > 549);
        fit->trigger();
        const QSize room = rig.window.centralWidget()->size();
        const qreal expected = std::min(room.width() / 549.0, room.height() / 421.0);
        QVERIFY2(expected > 1, "the test screen is larger than the cabinet");
        QTRY_COMPARE(rig.window.zoom(), expected);
        QCOMPARE(QSettings(rig.file("zorbix.conf"), QSettings::IniFormat)
                     .value("Display/Zoom")
                     .toString(),
                 QStringLiteral("Fit"));
        rig.window.setWindowState(Qt::WindowNoState);
        QTRY_COMPARE(rig.window.zoom(), 1.0);
        QVERIFY(!fit->isEnabled());
        QVERIFY(fit->isChecked());  // the choice stays for the next time it is maximised
    }
};

QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"
