// Guards the Sounds and Wheels menus through the real menu items (whose marks Qt flips before
// the command runs), Randomize at each pull, the refused pull in player mode, About, Help and
// the ways the machine is redrawn.

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include "game_rig.h"
#include "ui/widgets/picture_box.h"

using namespace zorbix;
using namespace zorbix::test;
using E = RecordingSoundBank::Event;

namespace {

// The order of these names matters: checkedItems reports in it and the tests compare whole lists,
// so an expected list must run winning sounds, losing sounds, the three switches, then designs.
QStringList allMarkItems() {
    QStringList names;
    for (int i = 1; i <= 7; ++i) names << QString("WinningSounds(%1)").arg(i);
    for (int i = 1; i <= 8; ++i) names << QString("LosingSounds(%1)").arg(i);
    names << "JackpotSoundMenu"
          << "SlotLeverMenu"
          << "WhlStopMenu";
    for (int i = 1; i <= 13; ++i) names << QString("WheelChangeMenu(%1)").arg(i);
    return names;
}

// The result holds only the checked names, so comparing it with an expected list also catches a
// mark that should have been cleared.
QStringList checkedItems(const GameRig& rig) {
    QStringList on;
    for (const QString& name : allMarkItems())
        if (rig.checked(name)) on << name;
    return on;
}

// One pixel stands for the whole picture, which works because the tests compare it with the colour
// that stripColour gives for a design. It reads the box's surface, not the screen, so the window
// need not be shown.
QRgb stripPixel(const GameRig& rig, int window = 1) {
    return rig.widget<PictureBox>(QString("Picture1(%1)").arg(window))->surface().pixel(10, 10);
}

QRgb payTablePixel(const GameRig& rig) {
    return rig.widget<PictureBox>("Picture5")->surface().pixel(5, 5);
}

// Hidden windows are passed over, so a dialog that was closed but not yet deleted counts as gone.
// With no match the result is null, which callers must check before use.
QWidget* topLevel(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

// The comparison and the && give a bool, which adds 1 or 0 to the count. Counting, rather than
// finding one, is what shows a dialog opened twice.
int visibleTopLevels(const QString& name) {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += w->objectName() == name && w->isVisible();
    return n;
}

// A known starting point: all three sound switches on, a bet of 1 and design 1, with the other
// fields at their defaults. It is returned by value, so a test can change its copy before
// putMachineFile.
MachineSettings switchesOn() {
    MachineSettings s;
    s.jackpotSoundOn = s.leverSoundOn = s.wheelStopSoundOn = 1;
    s.betAmount = 1;
    s.wheelDesign = 1;
    return s;
}

}  // namespace

// Each test builds its own GameRig, so no marks, bank or queued draws carry over. Files the game
// should find go in before start(), and scripted draws are queued before the pull that uses them.
class GameMenusTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the menu items to trigger, in order, and then the full set of marks expected
    // afterwards, in the order of allMarkItems.
    void marksFollowTheMachine_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("checked");
        const QStringList switches{"JackpotSoundMenu", "SlotLeverMenu", "WhlStopMenu"};
        QTest::newRow("as started")
            << QStringList{} << switches + QStringList{"WheelChangeMenu(1)"};
        QTest::newRow("a winning sound")
            << QStringList{"WinningSounds(3)"}
            << QStringList{"WinningSounds(3)"} + switches + QStringList{"WheelChangeMenu(1)"};
        // Qt clears the mark on the second trigger before the command runs, so the command has to
        // set it again for the choice to stay visible.
        QTest::newRow("the same winning sound twice stays chosen")
            << QStringList{"WinningSounds(3)", "WinningSounds(3)"}
            << QStringList{"WinningSounds(3)"} + switches + QStringList{"WheelChangeMenu(1)"};
        QTest::newRow("another losing sound replaces the first")
            << QStringList{"LosingSounds(2)", "LosingSounds(7)"}
            << QStringList{"LosingSounds(7)"} + switches + QStringList{"WheelChangeMenu(1)"};
        QTest::newRow("a switch toggled once")
            << QStringList{"SlotLeverMenu"}
            << QStringList{"JackpotSoundMenu", "WhlStopMenu", "WheelChangeMenu(1)"};
        QTest::newRow("a switch toggled twice") << QStringList{"WhlStopMenu", "WhlStopMenu"}
                                                << switches + QStringList{"WheelChangeMenu(1)"};
        // Turning everything off clears the chosen sounds as well as the three switches, but
        // leaves the design alone.
        QTest::newRow("all off") << QStringList{"WinningSounds(4)", "LosingSounds(3)",
                                                "SoundsOffMenu"}
                                 << QStringList{"WheelChangeMenu(1)"};
        // Turning everything on does not bring back an earlier choice: sound 5 was picked, yet
        // sound 1 of both groups ends up marked.
        QTest::newRow("all on after all off")
            << QStringList{"SoundsOffMenu", "WinningSounds(5)", "SoundsOnMenu"}
            << QStringList{"WinningSounds(1)", "LosingSounds(1)"} + switches +
                   QStringList{"WheelChangeMenu(1)"};
        QTest::newRow("a design") << QStringList{"WheelChangeMenu(4)"}
                                  << switches + QStringList{"WheelChangeMenu(4)"};
        QTest::newRow("the same design twice")
            << QStringList{"WheelChangeMenu(4)", "WheelChangeMenu(4)"}
            << switches + QStringList{"WheelChangeMenu(4)"};
        // Before any pull only item 13 is marked. The earlier mark on 9 must go, since a design is
        // marked beside 13 only once it has been drawn.
        QTest::newRow("randomize designs")
            << QStringList{"WheelChangeMenu(9)", "WheelChangeMenu(13)"}
            << switches + QStringList{"WheelChangeMenu(13)"};
    }
    void marksFollowTheMachine() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, checked);
        GameRig rig;
        rig.putMachineFile(switchesOn());
        QVERIFY(rig.start());
        for (const QString& step : steps) rig.trigger(step);
        QCOMPARE(checkedItems(rig), checked);
        // What the machine plays and stores is what the menu shows.
        const SoundMarks& marks = rig.game.machine().soundMarks();
        QCOMPARE(marks.jackpot(), rig.checked("JackpotSoundMenu"));
        QCOMPARE(marks.slotLever(), rig.checked("SlotLeverMenu"));
        QCOMPARE(marks.wheelStop(), rig.checked("WhlStopMenu"));
    }

    void designItemPutsItsPicturesOnScreen() {
        GameRig rig;
        rig.putMachineFile(switchesOn());
        QVERIFY(rig.start());
        QCOMPARE(stripPixel(rig), stripColour(1).rgb());
        // Noted before the design changes, so the later check can tell new pictures from a moved
        // strip.
        const int top = rig.window.stripTop(5);
        rig.trigger("WheelChangeMenu(4)");
        // All nine windows are checked, since a design change that missed one would leave mixed
        // pictures.
        for (int w = 1; w <= 9; ++w) QCOMPARE(stripPixel(rig, w), stripColour(4).rgb());
        QCOMPARE(payTablePixel(rig), payColour(4).rgb());
        QCOMPARE(rig.window.stripTop(5), top);  // the windows keep their symbols
        // Choosing 13 draws nothing yet: the strips go from design 4 to those of design 1 until a
        // pull picks another.
        rig.trigger("WheelChangeMenu(13)");
        QCOMPARE(stripPixel(rig), stripColour(1).rgb());
    }

    void randomizeDrawsDesignAndSoundsAtEveryPull() {
        GameRig rig;
        MachineSettings s = switchesOn();
        // With the lever and wheel-stop sounds off, the losing sound is the only event the spin
        // should record, so the events can be compared exactly.
        s.leverSoundOn = s.wheelStopSoundOn = 0;
        rig.putMachineFile(s);
        QVERIFY(rig.start());
        for (const char* item : {"WheelChangeMenu(13)", "WinningSounds(7)", "LosingSounds(8)"})
            rig.trigger(item);

        struct Pull {
            int design, win, lose;
        };
        // Two pulls with different draws show that the second clears the marks of the first. With
        // one pull, a mark left behind would go unnoticed.
        for (const Pull p : {Pull{6, 2, 5}, Pull{9, 6, 1}}) {
            // The queue is first in, first out, so these three must precede the window values that
            // pull() adds: the design is drawn first, then the winning sound, then the losing one.
            rig.random.push({p.design, p.win, p.lose});
            rig.pull("125 416 782");
            // The drawn item and its randomize item are both marked. For the first pull, 6, 2 and
            // 5 give winning 2 and 7, losing 5 and 8, the jackpot switch, then designs 6 and 13.
            QCOMPARE(checkedItems(rig),
                     (QStringList{QString("WinningSounds(%1)").arg(p.win), "WinningSounds(7)",
                                  QString("LosingSounds(%1)").arg(p.lose), "LosingSounds(8)",
                                  "JackpotSoundMenu", QString("WheelChangeMenu(%1)").arg(p.design),
                                  "WheelChangeMenu(13)"}));
            QCOMPARE(stripPixel(rig), stripColour(p.design).rgb());
            QCOMPARE(payTablePixel(rig), payColour(p.design).rgb());
            rig.sounds->clear();
            rig.ticks(44);
            QCOMPARE(rig.sounds->events, (std::vector<E>{{E::Play, losingSound(p.lose), 1}}));
        }
        QCOMPARE(rig.random.faults(), 0);
        // The settings keep the randomize choices 13, 7 and 8, not the last draws 9, 6 and 1.
        // Storing the draws would end the randomizing at the next start.
        QCOMPARE(rig.game.machineSettings().wheelDesign, 13);
        QCOMPARE(rig.game.machineSettings().winSoundChoice, 7);
        QCOMPARE(rig.game.machineSettings().loseSoundChoice, 8);
    }

    void refusedPullInPlayerModeStillChangesTheDesign() {
        GameRig rig;
        rig.copyFixture("settings.ini");  // player mode on
        MachineSettings s = switchesOn();
        // Design 13 makes the pull draw a design, which is how the test sees that the change
        // happens even when the pull is refused.
        s.wheelDesign = 13;
        rig.putMachineFile(s);
        QVERIFY(rig.start());
        QVERIFY(rig.game.machine().restrictiveMode());
        // Dialogs raised while starting are counted here and skipped below, so only those of the
        // pull are compared.
        const int callsBefore = int(rig.dialogs.calls().size());

        rig.random.push({5});  // the design; a refused pull draws nothing else
        rig.pull("125 416 782");
        QVERIFY(!rig.game.machine().spinning());
        // Ten values were queued, one for the design and nine for the windows. The refused pull
        // took only the first, so nine remain.
        QCOMPARE(rig.random.pending(), std::size_t(9));
        const QList<FakeDialogs::Call> calls = rig.dialogs.calls().mid(callsBefore);
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls[0].kind, QString("beep"));
        QCOMPARE(calls[1].kind, QString("message"));
        QCOMPARE(calls[1].title, QString("Zorbix Slots - PRO"));
        QCOMPARE(calls[1].text,
                 QString("Insufficient Funds.....Lower bet or purchase additional funds to "
                         "continue"));
        QCOMPARE(calls[1].icon, MessageIcon::Stop);
        QCOMPARE(calls[1].buttons, MessageButtons::Ok);
        QCOMPARE(stripPixel(rig), stripColour(5).rgb());
        QVERIFY(rig.checked("WheelChangeMenu(5)") && rig.checked("WheelChangeMenu(13)"));
        QVERIFY(rig.widget("Image33")->isEnabled());
        // All three sound switches are on, so the silence comes from the refusal and not from the
        // settings.
        QVERIFY(rig.sounds->events.empty());

        // With the bet in the bank the same knob spins.
        rig.random = ScriptedRandom();
        // A bank exactly equal to the bet of 1 is enough, which pins the boundary of the funds
        // check.
        rig.game.machine().setBank(Money::dollars(1));
        // The new source has dropped the nine unused values. Had they stayed, the first of them
        // would have answered this design draw.
        rig.random.push({2});
        rig.pull("125 416 782");
        QVERIFY(rig.game.machine().spinning());
        QCOMPARE(rig.random.faults(), 0);
    }

    void aboutOpensOnceAndItsOkLeavesTheMachineShown() {
        GameRig rig;
        QVERIFY(rig.start());
        rig.window.show();
        rig.trigger("AboutMenu");
        rig.trigger("AboutMenu");
        QCOMPARE(visibleTopLevels("AboutBox"), 1);
        QWidget* about = topLevel("AboutBox");
        QTest::mouseClick(about->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        // The box may need the event loop to finish closing, so the check is retried instead of
        // made once.
        QTRY_COMPARE(visibleTopLevels("AboutBox"), 0);
        QVERIFY(rig.window.isVisible());
    }

    void helpShowsTheReadOnlyTextAndCancelCloses() {
        GameRig rig;
        QVERIFY(rig.start());
        rig.window.show();
        rig.trigger("ContentsMenu");
        QWidget* help = topLevel("Help");
        QVERIFY(help);
        QWidget* text = help->findChild<QWidget*>("Text1");
        QVERIFY(text);
        // Reading the text by property name works for both QTextEdit and QPlainTextEdit, so the
        // test does not depend on which one the help window uses.
        QVERIFY(text->property("readOnly").toBool());
        QVERIFY(
            text->property("plainText").toString().contains("Welcome to Zorbix Slots - PRO  V3.0"));
        QTest::mouseClick(help->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QTRY_COMPARE(visibleTopLevels("Help"), 0);
        QVERIFY(rig.window.isVisible());
    }

    // The text selects the action: a name ending in "Menu" is triggered as a menu item,
    // "activation" sends an event, and any other name is a widget to click.
    void machineIsRedrawnOnRefreshAndOnAClick_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Refresh") << "ClearMenu";
        QTest::newRow("click on the cabinet") << "Image1(0)";
        QTest::newRow("click on the window's own surface") << "SlotsClient";
        QTest::newRow("window activated") << "activation";
    }
    void machineIsRedrawnOnRefreshAndOnAClick() {
        QFETCH(QString, how);
        GameRig rig;
        QVERIFY(rig.start());
        rig.window.show();
        rig.window.activateWindow();
        // Real activation has to be over before the window is inverted, because an activation
        // arriving later would redraw the machine and hide a failure of the tested way.
        QVERIFY(QTest::qWaitForWindowActive(&rig.window));
        const QRgb plain = stripPixel(rig, 5);
        rig.window.invertWindow(5);  // as a covering window might have left it
        // Proves that the inversion changed the sampled pixel. Without this, the last comparison
        // would pass even if nothing were redrawn.
        QVERIFY(stripPixel(rig, 5) != plain);
        if (how.endsWith("Menu")) {
            rig.trigger(how);
        } else if (how == "activation") {
            // The event goes straight to the window and is handled before sendEvent returns, so
            // the test needs no second window to take and give back the focus.
            QEvent activated(QEvent::ActivationChange);
            QApplication::sendEvent(&rig.window, &activated);
        } else {
            QTest::mouseClick(rig.widget(how), Qt::LeftButton, {}, QPoint(2, 2));
        }
        QCOMPARE(stripPixel(rig, 5), plain);
    }

    void clockTimerWritesTheTime() {
        GameRig rig;
        QVERIFY(rig.start());
        rig.clock.set(QTime(15, 7, 9));
        // Emits the timer's signal by name, so the test need not wait for a real interval. The
        // fixed clock's 15:07:09 must then appear as 3:07:09 PM, with no leading zero on the hour.
        QMetaObject::invokeMethod(rig.window.findChild<QTimer*>("Timer3"), "timeout");
        QVERIFY(rig.window.findChild<QAction*>("LocalTime")->text().endsWith("3:07:09 PM"));
    }

    // Options > Volume reaches the sound players at once and at the next start, through
    // zorbix.conf; a value no step offers (edited by hand) still applies, with no step checked.
    void volumeReachesTheSoundsAndIsRemembered() {
        // The folder outlives the rigs that use it, and each of the first two is destroyed before
        // the next step, so the volume can pass between them only through the stored file.
        QTemporaryDir data;
        {
            GameRig rig(data.path());
            QVERIFY(rig.start());
            QCOMPARE(rig.sounds->volume, kFullVolume);
            QVERIFY(rig.checked("VolumeSteps(1)"));
            rig.trigger("VolumeSteps(4)");
            QCOMPARE(rig.sounds->volume, 25);
            QVERIFY(rig.checked("VolumeSteps(4)") && !rig.checked("VolumeSteps(1)"));
            QVERIFY(rig.dialogs.calls().isEmpty());
        }
        {
            GameRig rig(data.path());
            QVERIFY(rig.start());
            QCOMPARE(rig.sounds->volume, 25);
            QVERIFY(rig.checked("VolumeSteps(4)"));
        }
        GameConfig config;
        // The stored settings are loaded first so that saving changes the volume alone and keeps
        // the rest.
        QVERIFY(loadGameConfig(QDir(data.path()), config).ok());
        config.masterVolume = 60;
        QVERIFY(saveGameConfig(QDir(data.path()), config).ok());
        GameRig rig(data.path());
        QVERIFY(rig.start());
        QCOMPARE(rig.sounds->volume, 60);
        // The menu names count from 1, so the loop runs to the number of steps inclusive. At 60
        // none of them may be checked, not even the nearest.
        for (int i = 1; i <= int(kVolumeSteps.size()); ++i)
            QVERIFY(!rig.checked(QString("VolumeSteps(%1)").arg(i)));
    }

    // A zorbix.conf the game cannot write keeps the volume for this run and says so.
    void volumeThatCannotBeStoredHoldsForTheRun() {
        GameRig rig;
        QVERIFY(rig.start());
        const QString conf = rig.file("zorbix.conf");
        QVERIFY(QFile::remove(conf));
        // A folder under the file's name makes the write fail even for a user whom file
        // permissions would not stop.
        QVERIFY(QDir(rig.dataPath).mkdir("zorbix.conf"));  // unreadable as a file
        rig.trigger("VolumeSteps(3)");
        QCOMPARE(rig.sounds->volume, 50);
        QCOMPARE(rig.dialogs.calls().last().kind, QString("message"));
        QVERIFY2(rig.dialogs.calls().last().text.contains("The volume holds until the game ends"),
                 qPrintable(rig.dialogs.calls().last().text));
        // The folder is still there, so the failed save did not replace it.
        QVERIFY(QFileInfo(conf).isDir());
    }
};

// QTEST_MAIN supplies the application object that widgets need and runs the private slots. The moc
// include must stay after the class, because a Q_OBJECT class in a .cpp file has its generated
// code compiled here.
QTEST_MAIN(GameMenusTest)
#include "game_menus_test.moc"
