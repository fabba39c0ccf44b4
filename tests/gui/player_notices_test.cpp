// Guards how the player mode's notices reach the window dialogs: beep first, the buttons chosen
// by the notice, the answer passed back, the machine repainted after every box.

#include <QtTest>

#include "fake_dialogs.h"
#include "game/player_mode_seams.h"
#include "player_mode/notice.h"

using namespace zorbix;
using test::FakeDialogs;

// Sends notices and prompts through a RepaintingDialogs wrapped around a FakeDialogs, then reads
// back the calls the fake recorded. Each test queues the user's answer first, calls showNotice or
// askText, and compares the order, icon, title and text of the recorded calls. The repaint
// callback given to the wrapper records how far the calls had got, which ties the repaint to the
// box and not to the beep.
class PlayerNoticesTest : public QObject {
    Q_OBJECT

private slots:
    void noticesBecomeMessageBoxes_data() {
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<bool>("beep");
        QTest::addColumn<bool>("scripted");  // the answer the user gives
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("answer");
        // The enums go into int columns and are cast back in the test body.
        const auto row = [](const char* name, MessageIcon icon, MessageButtons buttons, bool beep,
                            bool scripted, const char* kind, bool answer) {
            QTest::newRow(name) << int(icon) << int(buttons) << beep << scripted << kind << answer;
        };
        row("error OK", MessageIcon::Stop, MessageButtons::Ok, true, true, "message", true);
        row("information OK, no beep", MessageIcon::Information, MessageButtons::Ok, false, true,
            "message", true);
        row("exclamation OK/Cancel, OK", MessageIcon::Exclamation, MessageButtons::OkCancel, true,
            true, "askOkCancel", true);
        row("exclamation OK/Cancel, Cancel", MessageIcon::Exclamation, MessageButtons::OkCancel,
            true, false, "askOkCancel", false);
        row("question Yes/No, No", MessageIcon::Question, MessageButtons::YesNo, true, false,
            "askYesNo", false);
    }
    void noticesBecomeMessageBoxes() {
        QFETCH(int, icon);
        QFETCH(int, buttons);
        QFETCH(bool, beep);
        QFETCH(bool, scripted);
        QFETCH(QString, kind);
        QFETCH(bool, answer);
        FakeDialogs dialogs;
        // No call count can be -1, so a repaint that never comes fails the last comparison.
        qsizetype callsAtRepaint = -1;
        // Holds the count seen by the latest repaint. For a beeping notice it must end at 2, beep
        // plus box; a repaint after the beep alone would leave 1.
        RepaintingDialogs windows(dialogs, [&] { callsAtRepaint = dialogs.calls().size(); });
        // An OK box offers no choice, so nothing is queued for it, and unscripted() must still be
        // 0 at the end.
        if (MessageButtons(buttons) != MessageButtons::Ok) dialogs.queue(scripted);
        const Notice n{"line one\n\rline two", MessageIcon(icon), "Zorbix Slots - PRO",
                       MessageButtons(buttons), beep};
        QCOMPARE(showNotice(windows, n), answer);
        const auto& calls = dialogs.calls();
        QCOMPARE(calls.size(), beep ? 2 : 1);
        if (beep) QCOMPARE(calls.first().kind, QString("beep"));
        QCOMPARE(calls.last().kind, kind);
        QCOMPARE(int(calls.last().icon), icon);
        QCOMPARE(calls.last().title, QString("Zorbix Slots - PRO"));
        QCOMPARE(calls.last().text, QString("line one\n\rline two"));  // QtDialogs breaks it
        QCOMPARE(callsAtRepaint, calls.size());  // repainted once the box was closed
        QCOMPARE(dialogs.unscripted(), 0);
    }

    void aCancelledPromptIsAnEmptyEntry() {
        FakeDialogs dialogs;
        int repaints = 0;
        RepaintingDialogs windows(dialogs, [&] { ++repaints; });
        // An empty optional stands for Cancel; askText turns it into an empty string, so its
        // caller cannot tell a cancelled prompt from an empty entry.
        dialogs.queue(std::optional<QString>());
        QCOMPARE(askText(windows, {"Enter Password", "System Administration", false}), QString());
        dialogs.queue(std::optional<QString>("brix"));
        QCOMPARE(askText(windows, {"again", "Zorbix Slots - PRO", true}), QString("brix"));
        // Call 0 is the first prompt, call 1 the beep and call 2 the second prompt.
        QCOMPARE(dialogs.calls().size(), 3);  // the second prompt beeps first
        QCOMPARE(dialogs.calls().at(1).kind, QString("beep"));
        QCOMPARE(dialogs.calls().at(0).title, QString("System Administration"));
        QCOMPARE(repaints, 2);  // after each prompt, not after the beep
    }
};

QTEST_MAIN(PlayerNoticesTest)
#include "player_notices_test.moc"
