// Guards the spin on the real main window: which windows end inverted, the end-of-spin message
// and sounds, the jackpot, a bet changed mid-spin, and the knob and space bar as the lever.

#include <QLabel>
#include <QRadioButton>
#include <limits>

#include "game_rig.h"
#include "ui/widgets/picture_box.h"

using namespace zorbix;
using namespace zorbix::test;
using E = RecordingSoundBank::Event;

namespace {

// The nine strips as they are drawn now.
std::array<QImage, 9> surfaces(const GameRig& rig) {
    std::array<QImage, 9> s;
    for (int w = 1; w <= 9; ++w)
        s[std::size_t(w - 1)] = rig.widget<PictureBox>(QString("Picture1(%1)").arg(w))->surface();
    return s;
}

bool isInverseOf(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xffffff) != (~b.pixel(x, y) & 0xffffff)) return false;
    return true;
}

// All sound marks off, so a case turns on exactly what it listens for.
MachineSettings quiet(int bet = 1) {
    MachineSettings s;
    s.betAmount = std::int16_t(bet);
    return s;
}

}  // namespace

class GameSpinTest : public QObject {
    Q_OBJECT
private slots:
    void winningWindowsAreInvertedAtTickFortyTwo_data() {
        QTest::addColumn<int>("bet");
        QTest::addColumn<QString>("windows");
        QTest::addColumn<QList<int>>("inverted");
        // Line 1 is the middle row, led by window 4.
        QTest::newRow("single cherry in window 4 at $1") << 1 << "125 316 782" << QList<int>{4};
        QTest::newRow("same cherry, more lines at $8") << 8 << "125 316 782" << QList<int>{4};
        QTest::newRow("top row of three at $2") << 2 << "777 415 862" << QList<int>{1, 2, 3};
        QTest::newRow("nothing at $1") << 1 << "125 416 782" << QList<int>{};
    }
    void winningWindowsAreInvertedAtTickFortyTwo() {
        QFETCH(int, bet);
        QFETCH(QString, windows);
        QFETCH(QList<int>, inverted);
        GameRig rig;
        rig.putMachineFile(quiet(bet));
        QVERIFY(rig.start());
        rig.pull(qPrintable(windows));
        const std::array<QImage, 9> before = surfaces(rig);
        rig.ticks(41);
        QVERIFY(surfaces(rig) == before);  // nothing inverted before tick 42
        rig.ticks(1);
        const std::array<QImage, 9> after = surfaces(rig);
        for (int w = 1; w <= 9; ++w) {
            const QImage& now = after[std::size_t(w - 1)];
            const QImage& was = before[std::size_t(w - 1)];
            if (inverted.contains(w)) {
                QVERIFY2(isInverseOf(now, was), qPrintable(QString("window %1").arg(w)));
            } else {
                QVERIFY2(now == was, qPrintable(QString("window %1 changed").arg(w)));
            }
        }
        QCOMPARE(rig.random.faults(), 0);
    }

    void lossEndsWithSorryOnlyWithALosingSound_data() {
        QTest::addColumn<int>("loseChoice");
        QTest::addColumn<QString>("message");
        QTest::addColumn<std::vector<E>>("sounds");
        QTest::newRow("Bong selected") << 2 << "SORRY" << std::vector<E>{{E::Play, Sound::Bong, 1}};
        QTest::newRow("no losing sound") << 0 << "" << std::vector<E>{};
    }
    void lossEndsWithSorryOnlyWithALosingSound() {
        QFETCH(int, loseChoice);
        QFETCH(QString, message);
        QFETCH(std::vector<E>, sounds);
        GameRig rig;
        MachineSettings s = quiet();
        s.loseSoundChoice = std::int16_t(loseChoice);
        rig.putMachineFile(s);
        QVERIFY(rig.start());
        rig.pull("125 416 782");
        rig.ticks(43);
        rig.sounds->clear();
        rig.ticks(1);
        QCOMPARE(rig.widget<QLabel>("Label3d1")->text(), message);
        QCOMPARE(rig.sounds->events, sounds);
        QCOMPARE(rig.widget<QLabel>("Label3d3")->text(), QString("($1.00) "));
    }

    void jackpotAtSixteenPaysAndResets() {
        GameRig rig;
        MachineSettings s = quiet(16);
        s.jackpotSoundOn = 1;
        s.winSoundChoice = 1;
        rig.putMachineFile(s);
        QVERIFY(rig.start());
        QCOMPARE(rig.widget<QLabel>("Label2")->text(), QString("$4,000.00"));
        rig.pull("777 777 777");
        rig.ticks(44);
        // $4,000 jackpot plus eight lines at twice the $8 pay, less the $16 bet.
        QCOMPARE(rig.widget<QLabel>("Label3d3")->text(), QString("$4,944.00 "));
        QCOMPARE(rig.widget<QLabel>("Label3d1")->text(), QString("WINNER! $4960.00"));
        QCOMPARE(rig.widget<QLabel>("Label2")->text(), QString("$4,000.00"));
        const std::vector<E> expected = {
            {E::Play, Sound::Coins, 1}, {E::Play, Sound::Jackpot, 3}, {E::Stop, Sound::Jackpot, 0}};
        QCOMPARE(rig.sounds->events, expected);
    }

    void betChangedMidSpinDecidesInversionAndJackpotNotTheWin() {
        GameRig rig;
        rig.putMachineFile(quiet(1));
        QVERIFY(rig.start());
        // Middle row pays at $1; the top row of sevens only counts once line 2 is active.
        rig.pull("777 316 125");
        rig.ticks(20);
        QTest::mouseClick(rig.widget<QRadioButton>("Option8"), Qt::LeftButton);
        QCOMPARE(rig.window.selectedBet(), 8);
        const std::array<QImage, 9> before = surfaces(rig);
        rig.ticks(22);
        const std::array<QImage, 9> after = surfaces(rig);
        for (int w : {1, 2, 3, 4})
            QVERIFY(isInverseOf(after[std::size_t(w - 1)], before[std::size_t(w - 1)]));
        rig.ticks(2);
        // Credited at the pull: $0.30 for the cherry on line 1 only, less the $1 bet.
        QCOMPARE(rig.widget<QLabel>("Label3d3")->text(), QString("($0.70) "));
        // The $8 increment, not the $1 one.
        QCOMPARE(rig.widget<QLabel>("Label2")->text(), QString("$4,000.17"));
    }

    void knobSpaceBarAndPullsDuringASpin() {
        GameRig rig;
        rig.putMachineFile(quiet(1));
        QVERIFY(rig.start());
        rig.window.show();
        rig.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&rig.window));
        auto* option = rig.widget<QRadioButton>("Option5");
        option->setFocus();

        pushWindows(rig.random, "125 416 782");
        QTest::keyClick(option, Qt::Key_Space);
        QVERIFY(rig.game.machine().spinning());
        QCOMPARE(rig.window.selectedBet(), 1);  // the space bar is the lever, not the button
        QCOMPARE(rig.random.pending(), std::size_t(0));
        QVERIFY(rig.widget("Image33")->isHidden());  // gone with the lever down
        QVERIFY(rig.widget("Image4(0)")->isVisible());

        // While the knob is out of reach neither a click nor the space bar pulls again.
        QTest::mouseClick(rig.widget("Image33"), Qt::LeftButton);
        QTest::keyClick(option, Qt::Key_Space);
        QCOMPARE(rig.random.faults(), 0);
        rig.ticks(44);
        QVERIFY(!rig.game.machine().spinning());
        QVERIFY(rig.widget("Image33")->isVisible());

        pushWindows(rig.random, "125 416 782");
        QTest::mouseClick(rig.widget("Image33"), Qt::LeftButton);
        QVERIFY(rig.game.machine().spinning());
        QCOMPARE(rig.game.machine().counters().spinCount, 2);
    }

    // A bank at the top of the money range cannot take a win: the refusal names the commands
    // the mode offers to go on with.
    void outOfRangeRefusalNamesTheWayOutOfTheMode_data() {
        QTest::addColumn<bool>("playerMode");
        QTest::addColumn<QString>("text");
        QTest::newRow("open play, no Cash-In")
            << false
            << "This spin could win more than the machine can hold. Start a new game or reset "
               "the jackpot to continue.";
        QTest::newRow("player mode")
            << true
            << "This spin could win more than the machine can hold. Cash in or start a new game "
               "to continue.";
    }
    void outOfRangeRefusalNamesTheWayOutOfTheMode() {
        QFETCH(bool, playerMode);
        QFETCH(QString, text);
        GameRig rig;
        if (playerMode) rig.copyFixture("settings.ini");
        QVERIFY(rig.start());
        QCOMPARE(rig.game.machine().restrictiveMode(), playerMode);
        rig.game.machine().setBank(Money::fromUnits(std::numeric_limits<std::int64_t>::max()));
        rig.pull("125 416 782");
        QVERIFY(!rig.game.machine().spinning());
        QCOMPARE(rig.dialogs.calls().last().kind, QString("message"));
        QCOMPARE(rig.dialogs.calls().last().text, text);
    }
};

QTEST_MAIN(GameSpinTest)
#include "game_spin_test.moc"
