// Guards the desktop's usual keys: Ctrl+Q and F1 reach Exit and Help from the machine, and
// Escape closes each window the machine opens.

#include <QApplication>
#include <QSignalSpy>

#include "game_rig.h"

using namespace zorbix;
using namespace zorbix::test;

namespace {

// Matches by object name and treats a hidden window as absent, so one that was closed but not yet
// deleted counts as gone. The null result lets callers poll with QTRY_VERIFY.
QWidget* shownTopLevel(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

}  // namespace

class StandardKeysTest : public QObject {
    Q_OBJECT
private slots:
    void ctrlQExitsAndF1OpensHelp() {
        GameRig rig;
        QVERIFY(rig.start());
        rig.window.show();
        rig.window.activateWindow();
        // Shortcuts act only in the active window, so the key press has to wait until activation
        // has really happened.
        QVERIFY(QTest::qWaitForWindowActive(&rig.window));

        QTest::keyClick(&rig.window, Qt::Key_F1);
        QTRY_VERIFY(shownTopLevel("Help"));
        shownTopLevel("Help")->close();
        QTRY_VERIFY(!shownTopLevel("Help"));

        // Help may have taken activation, and closing it need not give it back; without this step
        // Ctrl+Q could go to an inactive window.
        rig.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&rig.window));
        // The spy starts after the Help part, so the single signal it counts comes from Ctrl+Q.
        QSignalSpy quit(&rig.game, &SlotsGame::quitRequested);
        QTest::keyClick(&rig.window, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(quit.size(), 1);
    }

    // Player mode disables Exit; its key goes with it.
    void ctrlQDoesNothingWhileExitIsDisabled() {
        GameRig rig;
        QVERIFY(rig.start());
        rig.window.show();
        rig.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&rig.window));
        // A disabled QAction no longer answers its shortcut, so the key needs no handling of its
        // own.
        rig.window.findChild<QAction*>("ExitMenu")->setEnabled(false);
        QSignalSpy quit(&rig.game, &SlotsGame::quitRequested);
        QTest::keyClick(&rig.window, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(quit.size(), 0);
    }

    // Each row pairs the object name of a menu item with that of the top-level window it must
    // open.
    void escapeClosesEachWindowTheMachineOpens_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::newRow("About") << "AboutMenu"
                               << "AboutBox";
        QTest::newRow("Help") << "ContentsMenu"
                              << "Help";
        QTest::newRow("Statistics") << "StatsMenu"
                                    << "stats";
        QTest::newRow("Odds and Return") << "OddsMenu"
                                         << "OddsWindow";
        QTest::newRow("Game History") << "GameHistoryMenu"
                                      << "GameHistory";
        QTest::newRow("Session Panel") << "SessionPanelMenu"
                                       << "SessionPanel";
        QTest::newRow("Auto-Spin Limits") << "AutoSpinLimitsMenu"
                                          << "AutoSpinLimits";
    }
    void escapeClosesEachWindowTheMachineOpens() {
        QFETCH(QString, item);
        QFETCH(QString, window);
        GameRig rig;
        QVERIFY(rig.start());
        rig.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        rig.trigger(item);
        QTRY_VERIFY(shownTopLevel(window));
        QWidget* opened = shownTopLevel(window);
        // The window the player has just clicked or opened is the active one; the machine may
        // have taken activation back while it opened the window.
        QApplication::setActiveWindow(opened);
        QTRY_COMPARE(QApplication::activeWindow(), opened);
        // A real key press goes to the focus widget first, so a child that swallowed Escape would
        // fail the test. A window without a focus widget gets the key itself.
        QWidget* target = opened->focusWidget() ? opened->focusWidget() : opened;
        QTest::keyClick(target, Qt::Key_Escape);
        QTRY_VERIFY(!shownTopLevel(window));
        // Escape must close the opened window alone and leave the machine on screen.
        QVERIFY(rig.window.isVisible());
    }
};

QTEST_MAIN(StandardKeysTest)
#include "standard_keys_test.moc"
