// Guards where the production message boxes open: over the window the player is using, so a
// box asked from a window that stays on top is not hidden behind it.

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "ui/platform/qt_dialogs.h"

using namespace zorbix;

class QtDialogsOwnerTest : public QObject {
    Q_OBJECT

    // Answers the box that the next call opens, and reports the window it belongs to.
    static void answerNextBox(QPointer<QWidget>* owner) {
        QTimer::singleShot(0, [owner] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            *owner = box->parentWidget();
            box->button(QMessageBox::No)->click();
        });
    }

private slots:
    void boxBelongsToTheActiveWindow_data() {
        QTest::addColumn<bool>("secondaryActive");
        QTest::newRow("main window active") << false;
        QTest::newRow("window on top active") << true;
    }
    void boxBelongsToTheActiveWindow() {
        QFETCH(bool, secondaryActive);
        QWidget main;
        main.setObjectName("main");
        QWidget onTop;
        onTop.setWindowFlag(Qt::WindowStaysOnTopHint);
        main.show();
        onTop.show();
        QWidget* active = secondaryActive ? &onTop : &main;
        active->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(active));

        QtDialogs dialogs(&main);
        QPointer<QWidget> owner;
        answerNextBox(&owner);
        QVERIFY(!dialogs.askYesNo("Zorbix Slots - PRO", "Sure?", MessageIcon::Stop));
        QCOMPARE(owner.data(), active);
    }
};

QTEST_MAIN(QtDialogsOwnerTest)
#include "qt_dialogs_owner_test.moc"
