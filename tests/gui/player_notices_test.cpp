// Guards how the player mode's notices reach the window dialogs: beep first, the icon and buttons
// mapped, the answer passed back, the machine repainted after every box.

#include <QtTest>

#include "fake_dialogs.h"
#include "game/player_mode_seams.h"

using namespace zorbix;
using test::FakeDialogs;

class PlayerNoticesTest : public QObject {
    Q_OBJECT

private slots:
    void noticesBecomeMessageBoxes_data() {
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<bool>("beep");
        QTest::addColumn<bool>("scripted");  // the answer the user gives
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("shownIcon");
        QTest::addColumn<bool>("answer");
        const auto row = [](const char* name, NoticeIcon icon, NoticeButtons buttons, bool beep,
                            bool scripted, const char* kind, MessageIcon shown, bool answer) {
            QTest::newRow(name) << int(icon) << int(buttons) << beep << scripted << kind
                                << int(shown) << answer;
        };
        row("error OK", NoticeIcon::Error, NoticeButtons::Ok, true, true, "message",
            MessageIcon::Stop, true);
        row("information OK, no beep", NoticeIcon::Information, NoticeButtons::Ok, false, true,
            "message", MessageIcon::Information, true);
        row("exclamation OK/Cancel, OK", NoticeIcon::Exclamation, NoticeButtons::OkCancel, true,
            true, "askOkCancel", MessageIcon::Exclamation, true);
        row("exclamation OK/Cancel, Cancel", NoticeIcon::Exclamation, NoticeButtons::OkCancel, true,
            false, "askOkCancel", MessageIcon::Exclamation, false);
        row("question Yes/No, No", NoticeIcon::Question, NoticeButtons::YesNo, true, false,
            "askYesNo", MessageIcon::Question, false);
    }
    void noticesBecomeMessageBoxes() {
        QFETCH(int, icon);
        QFETCH(int, buttons);
        QFETCH(bool, beep);
        QFETCH(bool, scripted);
        QFETCH(QString, kind);
        QFETCH(int, shownIcon);
        QFETCH(bool, answer);
        FakeDialogs dialogs;
        qsizetype callsAtRepaint = -1;
        WindowNotices notices(dialogs, [&] { callsAtRepaint = dialogs.calls().size(); });
        if (NoticeButtons(buttons) != NoticeButtons::Ok) dialogs.queue(scripted);
        const Notice n{"line one\n\rline two", NoticeIcon(icon), "Zorbix Slots - PRO",
                       NoticeButtons(buttons), beep};
        QCOMPARE(notices.show(n), answer);
        const auto& calls = dialogs.calls();
        QCOMPARE(calls.size(), beep ? 2 : 1);
        if (beep) QCOMPARE(calls.first().kind, QString("beep"));
        QCOMPARE(calls.last().kind, kind);
        QCOMPARE(int(calls.last().icon), shownIcon);
        QCOMPARE(calls.last().title, QString("Zorbix Slots - PRO"));
        QCOMPARE(calls.last().text, QString("line one\n\rline two"));  // QtDialogs breaks it
        QCOMPARE(callsAtRepaint, calls.size());  // repainted once the box was closed
        QCOMPARE(dialogs.unscripted(), 0);
    }

    void aCancelledPromptIsAnEmptyEntry() {
        FakeDialogs dialogs;
        int repaints = 0;
        WindowNotices notices(dialogs, [&] { ++repaints; });
        dialogs.queue(std::optional<QString>());
        QCOMPARE(notices.getText({"Enter Password", "System Administration", false}), QString());
        dialogs.queue(std::optional<QString>("brix"));
        QCOMPARE(notices.getText({"again", "Zorbix Slots - PRO", true}), QString("brix"));
        QCOMPARE(dialogs.calls().size(), 3);  // the second prompt beeps first
        QCOMPARE(dialogs.calls().at(1).kind, QString("beep"));
        QCOMPARE(dialogs.calls().at(0).title, QString("System Administration"));
        QCOMPARE(repaints, 2);
    }
};

QTEST_MAIN(PlayerNoticesTest)
#include "player_notices_test.moc"
