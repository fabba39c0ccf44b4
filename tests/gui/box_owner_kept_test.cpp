// Guards that no window is deleted while a box it owns is open. The box lives on the stack as
// the window's child: a window deleted under the box's exec() would free the box a second time
// and return into the deleted window's handler. A screen reader can press a window's buttons
// while a modal box is open, so the close must wait until the box has closed.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "player_rig.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/player_windows/buy_window.h"

using namespace zorbix;
using namespace zorbix::test;

namespace {

// The deferred deletions any event loop would run now, the nested one of a box included.
void runDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Presses `button` the way a screen reader does: through its accessible action, which no
// modal box blocks. The action is an animated click, so the events run until it has landed.
void pressAccessibly(QAbstractButton* button) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
    QVERIFY(a && a->actionInterface());
    bool clicked = false;
    const QMetaObject::Connection c =
        QObject::connect(button, &QAbstractButton::clicked, [&clicked] { clicked = true; });
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(clicked);
    QObject::disconnect(c);
}

// While the next box is open: runs `during`, lets deferred deletions happen, notes whether
// `kept` survived, then answers the box.
void duringNextBox(std::function<void()> during, QPointer<QWidget> kept, bool* keptAlive) {
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QPointer<QMessageBox> open(box);
        during();
        runDeferredDeletes();
        *keptAlive = !kept.isNull();
        QVERIFY(open);
        open->button(QMessageBox::Ok)->click();
    });
}

}  // namespace

class BoxOwnerKeptTest : public QObject {
    Q_OBJECT

private slots:
    // Any window of the game: closed for good (deleted on close) while its box is open.
    void aWindowClosedUnderItsBoxGoesOnlyOnceTheBoxHasClosed() {
        auto* window = new QWidget;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->resize(300, 200);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->activateWindow();
        QPointer<QWidget> guard(window);
        QtDialogs dialogs(window);

        bool keptAlive = false;
        duringNextBox([guard] { guard->close(); }, guard, &keptAlive);
        QCOMPARE(dialogs.message("title", "text", MessageIcon::Information, MessageButtons::Ok),
                 MessageAnswer::Ok);
        QVERIFY(keptAlive);
        QVERIFY(guard);  // the handler that asked is still running on it
        runDeferredDeletes();
        QVERIFY(guard.isNull());  // and it goes at the next turn of the event loop
    }

    // Nested boxes: the window goes only when the outermost has closed.
    void nestedBoxesKeepTheWindowUntilTheLastCloses() {
        auto* window = new QWidget;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QPointer<QWidget> guard(window);
        QtDialogs dialogs(window);
        bool innerKept = false, outerKept = false;
        QTimer::singleShot(0, [&] {
            duringNextBox([guard] { guard->close(); }, guard, &innerKept);
            (void)dialogs.message("inner", "inner", MessageIcon::Information, MessageButtons::Ok);
            runDeferredDeletes();
            outerKept = !guard.isNull();
            qobject_cast<QMessageBox*>(QApplication::activeModalWidget())
                ->button(QMessageBox::Ok)
                ->click();
        });
        (void)dialogs.message("outer", "outer", MessageIcon::Information, MessageButtons::Ok);
        QVERIFY(innerKept);
        QVERIFY(outerKept);
        QVERIFY(guard);
        runDeferredDeletes();
        QVERIFY(guard.isNull());
    }

    // The case as a player meets it: "Over credit limit" open over the Buy window, and the
    // window's Cancel pressed through the accessibility interface.
    void buyCancelledUnderTheOverLimitBox() {
        PlayerRig rig;
        QtDialogs qtDialogs(&rig.window);
        PlayerModeSetup setup;
        setup.dataDir = QDir(rig.dir.path());
        setup.passwordCost = PasswordCost::minimum();
        setup.clock = &rig.clock;
        rig.mode.reset();
        rig.mode = std::make_unique<PlayerMode>(rig.screen, rig.bank, qtDialogs, rig.file,
                                                rig.config, rig.random, setup);
        rig.window.show();
        rig.mode->panelReleased(1);
        QPointer<QWidget> buy = rig.mode->buyWindow();
        QVERIFY(buy);
        QVERIFY(QTest::qWaitForWindowExposed(buy));
        buy->activateWindow();
        type(buy, "Text1", "AB3X9QZ");
        type(buy, "Text2", "5000");

        bool keptAlive = false;
        duringNextBox([buy] { pressAccessibly(child<QPushButton>(buy, "Command2")); }, buy,
                      &keptAlive);
        click(buy, "Command1");
        QVERIFY(keptAlive);
        QVERIFY(buy.isNull() || !buy->isVisible());  // the Cancel took effect
        runDeferredDeletes();
        QVERIFY(buy.isNull());
        QCOMPARE(rig.machine.bank(), Money());
        QCOMPARE(rig.file.players.entry(1).debt, *parseMoney("-12.5").value);
    }
};

QTEST_MAIN(BoxOwnerKeptTest)
#include "box_owner_kept_test.moc"
