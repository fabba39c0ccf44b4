// Guards the questions before something that destroys data: Return alone answers No, in the
// real message box and in every such question the game asks (two presses of Return reset
// every statistic), and the statistics window's Return closes it rather than asking; and a
// box with a short text keeps its title whole.

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "commands_rig.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/platform/title_width.h"
#include "ui/windows/stats_window.h"

using namespace zorbix;
using namespace zorbix::test;

namespace {

// Presses Return in the box the next call opens.
void pressReturnInNextBox() {
    QTimer::singleShot(0, [] {
        QWidget* open = QApplication::activeModalWidget();
        QVERIFY(open);
        QTest::keyClick(open, Qt::Key_Return);
    });
}

}  // namespace

class ConfirmationsTest : public QObject {
    Q_OBJECT
private slots:
    void returnPressesTheDefaultOfTheRealBox_data() {
        QTest::addColumn<bool>("yesNo");
        QTest::addColumn<int>("defaultAnswer");
        QTest::addColumn<bool>("result");
        QTest::newRow("Yes/No, No by default") << true << int(MessageAnswer::No) << false;
        QTest::newRow("Yes/No, Yes by default") << true << int(MessageAnswer::Yes) << true;
        QTest::newRow("OK/Cancel, Cancel by default")
            << false << int(MessageAnswer::Cancel) << false;
        QTest::newRow("OK/Cancel, OK by default") << false << int(MessageAnswer::Ok) << true;
    }
    void returnPressesTheDefaultOfTheRealBox() {
        QFETCH(bool, yesNo);
        QFETCH(int, defaultAnswer);
        QFETCH(bool, result);
        QWidget main;
        main.show();
        QtDialogs dialogs(&main);
        pressReturnInNextBox();
        const MessageAnswer answer = MessageAnswer(defaultAnswer);
        QCOMPARE(
            yesNo ? dialogs.askYesNo("Zorbix Slots - PRO", "Sure?", MessageIcon::Stop, answer)
                  : dialogs.askOkCancel("Zorbix Slots - PRO", "Sure?", MessageIcon::Stop, answer),
            result);
    }

    // A box with a short text is still wide enough for its title: the Buy window's "Invalid
    // Access Number" showed "Zorbix ...s - PRO".
    void aShortMessageKeepsItsTitleWhole() {
        QWidget main;
        main.show();
        QtDialogs dialogs(&main);
        int width = 0;
        QTimer::singleShot(0, [&width] {
            QWidget* open = QApplication::activeModalWidget();
            QVERIFY(open);
            width = open->width();
            QTest::keyClick(open, Qt::Key_Return);
        });
        dialogs.message("Zorbix Slots - PRO", "OK", MessageIcon::None, MessageButtons::Ok);
        QVERIFY2(
            width >= widthForTitle("Zorbix Slots - PRO"),
            qPrintable(QString("%1 < %2").arg(width).arg(widthForTitle("Zorbix Slots - PRO"))));
    }

    void everyDestructiveQuestionDefaultsToNo_data() {
        QTest::addColumn<QString>("item");
        QTest::newRow("New Game") << "NewMenu";
        QTest::newRow("Reset Jackpot") << "ResetJackpotMenu";
    }
    void everyDestructiveQuestionDefaultsToNo() {
        QFETCH(QString, item);
        CommandsRig rig;
        rig.machine.setBank(Money::dollars(12));
        rig.trigger(qPrintable(item));
        const FakeDialogs::Call& question = rig.dialogs.calls().last();
        QCOMPARE(question.kind, QString("askYesNo"));
        QCOMPARE(question.defaultAnswer, MessageAnswer::No);
        QCOMPARE(rig.machine.bank(), Money::dollars(12));  // answered No: nothing lost
    }

    // Return in the statistics window closes it; Reset asks, and Return there keeps them.
    void statisticsSurviveTwoPressesOfReturn() {
        CommandsRig rig;
        rig.machine.counters().spinCount = 7;
        rig.trigger("StatsMenu");
        StatsWindow* stats = rig.commands.statsWindow();
        QVERIFY(stats);
        auto* reset = stats->findChild<QPushButton*>("Command2");
        auto* cancel = stats->findChild<QPushButton*>("Command1");
        QVERIFY(cancel->isDefault());
        QVERIFY(!reset->isDefault() && !reset->autoDefault());
        reset->click();
        QCOMPARE(rig.dialogs.calls().last().kind, QString("askYesNo"));
        QCOMPARE(rig.dialogs.calls().last().defaultAnswer, MessageAnswer::No);
        QCOMPARE(rig.machine.counters().spinCount, 7);
    }
};

QTEST_MAIN(ConfirmationsTest)
#include "confirmations_test.moc"
