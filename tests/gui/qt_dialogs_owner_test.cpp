// Guards where the production message boxes and prompts open: owned by, centred on and kept
// above the window that asked, also when the box follows another box or a prompt at once (the
// window system has not handed activation back then) and when that window stays on top.

#include <QAbstractButton>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include "ui/platform/qt_dialogs.h"
#include "ui/platform/window_routines.h"

using namespace zorbix;

namespace {

// What the test saw of one box while it was open.
struct Seen {
    QPointer<QWidget> owner;
    QWindow* transientParent = nullptr;
    bool staysOnTop = false;
    QRect frame;
};

// Answers the box or prompt that the next call opens, and reports how it was placed.
void answerNext(Seen* seen) {
    QTimer::singleShot(0, [seen] {
        QWidget* open = QApplication::activeModalWidget();
        QVERIFY(open);
        seen->owner = open->parentWidget();
        seen->transientParent = open->windowHandle()->transientParent();
        seen->staysOnTop = open->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        seen->frame = open->frameGeometry();
        if (auto* box = qobject_cast<QMessageBox*>(open)) {
            box->button(box->standardButtons().testFlag(QMessageBox::No) ? QMessageBox::No
                                                                         : QMessageBox::Ok)
                ->click();
        } else if (auto* prompt = qobject_cast<QInputDialog*>(open)) {
            prompt->setTextValue(QStringLiteral("typed"));
            prompt->accept();
        } else if (auto* files = qobject_cast<QFileDialog*>(open)) {
            files->reject();
        }
    });
}

// The box belongs to `window`: parented to it, transient for it, above it when it stays on top,
// and centred on it (unless, like the file dialog, it is too large to be centred on screen).
void verifyOwnedBy(const Seen& seen, QWidget* window, bool centred = true) {
    QCOMPARE(seen.owner.data(), window);
    QCOMPARE(seen.transientParent, window->windowHandle());
    QCOMPARE(seen.staysOnTop, window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    if (!centred) return;
    const QPoint offset = seen.frame.center() - window->frameGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("box centred %1,%2 off").arg(offset.x()).arg(offset.y())));
}

}  // namespace

class QtDialogsOwnerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> m_main;
    std::unique_ptr<QWidget> m_onTop;

    QWidget* showWindows(bool onTopActive) {
        m_main = std::make_unique<QWidget>();
        m_main->setObjectName("main");
        m_main->setGeometry(40, 40, 500, 400);
        m_onTop = std::make_unique<QWidget>();
        m_onTop->setObjectName("onTop");
        m_onTop->setWindowFlag(Qt::WindowStaysOnTopHint);
        m_onTop->setGeometry(260, 220, 520, 300);
        m_main->show();
        m_onTop->show();
        QWidget* active = onTopActive ? m_onTop.get() : m_main.get();
        active->activateWindow();
        if (!QTest::qWaitForWindowActive(active)) return nullptr;
        return active;
    }

private slots:
    void cleanup() {
        m_onTop.reset();
        m_main.reset();
    }

    void boxBelongsToTheActiveWindow_data() {
        QTest::addColumn<bool>("onTopActive");
        QTest::newRow("main window active") << false;
        QTest::newRow("window on top active") << true;
    }
    void boxBelongsToTheActiveWindow() {
        QFETCH(bool, onTopActive);
        QWidget* active = showWindows(onTopActive);
        QVERIFY(active);
        QtDialogs dialogs(m_main.get());
        Seen seen;
        answerNext(&seen);
        QVERIFY(!dialogs.askYesNo("Zorbix Slots - PRO", "Sure?", MessageIcon::Stop));
        verifyOwnedBy(seen, active);
        // The file dialog of Save Game and Recall Game too.
        Seen file;
        answerNext(&file);
        QCOMPARE(dialogs.getSaveFileName("Save Game", {}, "Text File (*.gam)", true), std::nullopt);
        verifyOwnedBy(file, active, false);
    }

    // The second of two boxes asked one after the other by a window that stays on top (a
    // re-entered password that does not match, a second invalid entry), and a box right after
    // a prompt (the notice after "When ready to print..."), stay with that window.
    void boxRightAfterAnotherStaysWithTheAskingWindow_data() {
        QTest::addColumn<bool>("afterPrompt");
        QTest::newRow("box after a box") << false;
        QTest::newRow("box after a text prompt") << true;
    }
    void boxRightAfterAnotherStaysWithTheAskingWindow() {
        QFETCH(bool, afterPrompt);
        QWidget* onTop = showWindows(true);
        QVERIFY(onTop);
        QtDialogs qtDialogs(m_main.get());
        Dialogs& dialogs = qtDialogs;  // as the game asks, with the interface's defaults
        Seen first, second;
        answerNext(&first);
        if (afterPrompt) {
            QCOMPARE(dialogs.getText("System Administration", "Password?", {}, true),
                     std::optional<QString>("typed"));
        } else {
            dialogs.message("Zorbix Slots - PRO", "Invalid entry", MessageIcon::Exclamation);
        }
        verifyOwnedBy(first, onTop);

        answerNext(&second);  // at once, before activation has come back
        dialogs.message("Zorbix Slots - PRO", "Passwords do not match", MessageIcon::Stop);
        verifyOwnedBy(second, onTop);
    }

    // Before any window is shown (a second copy of the game) the box has no owner and is
    // centred on the screen by its frame.
    void boxWithNoWindowShownIsCentredOnTheScreen() {
        QWidget hiddenMain;
        QtDialogs qtDialogs(&hiddenMain);
        QCOMPARE(qtDialogs.owner(), nullptr);
        Dialogs& dialogs = qtDialogs;
        Seen seen;
        answerNext(&seen);
        dialogs.message("Zorbix Slots - PRO", "Zorbix Slots - PRO is already running.",
                        MessageIcon::Exclamation);
        QCOMPARE(seen.owner.data(), nullptr);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QPoint offset = seen.frame.center() - screen.center();
        QVERIFY2(
            offset.manhattanLength() <= 2,
            qPrintable(QStringLiteral("box centred %1,%2 off").arg(offset.x()).arg(offset.y())));
    }
};

QTEST_MAIN(QtDialogsOwnerTest)
#include "qt_dialogs_owner_test.moc"
