// Guards the main window's menu tree: captions, separators, hidden, checked and disabled
// items, the clock items, and that every command is handed back to the game by its name.

#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "fake_clock.h"
#include "layout/symbol_names.h"
#include "ui/cabinet/pictures.h"
#include "ui/cabinet/slots_window.h"
#include "ui/widgets/mnemonics.h"

using namespace zorbix;
using test::FakeClock;

namespace {

// One line per item: "name|caption" plus flags: c checkable, x checked, h hidden, d disabled;
// "-" a separator ("-h" hidden); a submenu's items follow its line, indented by ">".
QStringList describe(const QList<QAction*>& actions, const QString& indent = QString()) {
    // Recursion runs right after a submenu's own line, so the result lists the tree depth first,
    // in menu order. Each level adds one ">": Coins sits in Winning Sounds, inside Sounds, inside
    // Options, and comes out as ">>>WinningSounds(1)|Coins|c".
    QStringList lines;
    for (QAction* a : actions) {
        // The letters are appended in the fixed order c, x, h, d, so one state has one spelling: a
        // hidden, ticked item gives "cxh" and never "hcx". The expected list has to spell them in
        // that order too.
        QString flags;
        if (a->isCheckable()) flags += 'c';
        if (a->isChecked()) flags += 'x';
        if (!a->isVisible()) flags += 'h';
        if (a->isVisible() && !a->isEnabled()) flags += 'd';  // hidden items report disabled
        // A separator's name and caption are left out, but its flags are kept, so that a hidden
        // one reads "-h" and differs from a visible "-".
        if (a->isSeparator()) {
            lines << indent + "-" + flags;
            continue;
        }
        // The mnemonics' "&" only underlines a letter: the captions are the texts without it.
        lines << indent + a->objectName() + "|" + QString(a->text()).remove(u'&') +
                     (flags.isEmpty() ? "" : "|" + flags);
        // menu() is null for a plain command, which ends the recursion there.
        if (a->menu()) lines << describe(a->menu()->actions(), indent + ">");
    }
    return lines;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot named with _data supplies the rows for its
// namesake. Each test builds its own SlotsWindow, so ticks, captions or fonts changed in one
// cannot reach the next. What they share is a temporary directory into which nothing here writes
// pictures: the menus are tested without any.
class SlotsMenuTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_noPictures;
    // Passed to the windows whose tests do not care about the time. A test that sets the time
    // makes a FakeClock of its own, so this one keeps its starting value throughout.
    FakeClock m_clock;

private slots:
    // Every item opens with Alt and a letter of its own within its menu, and the bar's menus
    // with letters of their own; the caption's text stays as it was.
    void everyItemHasAnAltLetterOfItsOwn() {
        SlotsWindow w(m_clock, Pictures(m_noPictures.path(), 1.0));
        // Letters of the bar's own menus are kept apart from those inside a menu, so File and an
        // item within Options may use the same one.
        QSet<QChar> bar;
        // A std::function, because the lambda has to call itself by name for submenus. A failing
        // QVERIFY2 returns from the current call of the lambda only: the test is marked as failed,
        // but the remaining menus are still walked.
        std::function<void(QMenu*)> check = [&](QMenu* menu) {
            // A new set for each call, so a submenu starts with the whole alphabet free.
            QSet<QChar> taken;
            for (QAction* a : menu->actions()) {
                if (a->isSeparator()) continue;
                const QChar letter = mnemonicOf(a->text());
                QVERIFY2(!letter.isNull(), qPrintable(a->objectName() + " has none"));
                QVERIFY2(!taken.contains(letter),
                         qPrintable(a->objectName() + " repeats " + QString(letter)));
                taken.insert(letter);
                // The submenu's title has already used up a letter in its parent's set; its items
                // are counted in the set of the nested call.
                if (a->menu()) check(a->menu());
            }
        };
        for (QAction* top : w.menuBar()->actions()) {
            // The spacer sits in the bar without a menu and needs no letter.
            if (!top->menu()) continue;
            const QChar letter = mnemonicOf(top->text());
            QVERIFY(!letter.isNull() && !bar.contains(letter));
            bar.insert(letter);
            check(top->menu());
        }
        // First letters of words come first; a taken one gives way to the next free one.
        QSet<QChar> taken{u'n'};
        // The lower-case n in the set also blocks the capital N, so the choice moves on to the G
        // of the second word. The call adds that letter to the set, which is why these comparisons
        // depend on their order.
        QCOMPARE(withMnemonic("New Game", taken), QString("New &Game"));
        // G went to "New Game" just above, so the f of the second word is next; now n, g and f are
        // all taken.
        QCOMPARE(withMnemonic("Go far", taken), QString("Go &far"));
        QCOMPARE(withMnemonic("Gnf", taken), QString("Gnf"));  // nothing left to take
        // A caption that already carries its "&" comes back unchanged.
        QCOMPARE(withMnemonic("&Help", taken), QString("&Help"));
        QCOMPARE(withMnemonic("", taken), QString());
    }

    // The names the history's CSV file and the screen readers use are the Wheels menu's.
    void theDesignNamesAreTheWheelsMenus() {
        SlotsWindow w(m_clock, Pictures(m_noPictures.path(), 1.0));
        // Designs count from 1 and the arrays from 0: design 4 is compared with
        // wheelChangeMenu[3], captioned Cards. The table's name is read by pointer and length, so
        // it need not end in a null character.
        for (int d = 1; d <= art::kDesignCount; ++d)
            QCOMPARE(w.menu().wheelChangeMenu[std::size_t(d - 1)]->text().remove(u'&'),
                     QString::fromUtf8(art::kDesignNames[std::size_t(d - 1)].data(),
                                       qsizetype(art::kDesignNames[std::size_t(d - 1)].size())));
    }

    // Describes a window just built, before any command has run, so the flags listed are the
    // starting states: the jackpot sound is ticked, for instance, and no volume step is.
    void menuTreeMatchesTheLayout() {
        SlotsWindow w(m_clock, Pictures(m_noPictures.path(), 1.0));
        // The order of the lines is part of the check. "ZoomMenu(4)|Fit to Screen|cd" means
        // checkable, not ticked and disabled. The last line is the hidden spacer, whose caption is
        // blanks. The clock has no line because it belongs to the corner button and not to the
        // bar's actions.
        const QStringList expected = {
            "FileMenu|File",
            ">NewMenu|New Game",
            ">-",
            ">ClearMenu|Refresh",
            ">-",
            ">ResetJackpotMenu|Reset Jackpot",
            ">-",
            ">SaveMenu|Save Game",
            ">-",
            ">LoadMenu|Recall Game",
            ">-",
            ">GameHistoryMenu|Game History...",
            ">-",
            ">ExitMenu|Exit",
            "OptionsMenu|Options",
            ">AdminMenu|Administration",
            ">-",
            ">-h",
            ">SoundMenu|Sounds",
            ">>SoundsOnMenu|All On  (Default)",
            ">>SoundsOffMenu|All Off  (Mute)",
            ">>-",
            ">>JackpotSoundMenu|Jackpot|cx",
            ">>-",
            ">>SlotLeverMenu|Slot Lever|cx",
            ">>-",
            ">>WhlStopMenu|Wheel Stop|cx",
            ">>-",
            ">>WinSoundMenu|Winning Sounds",
            ">>>WinningSounds(1)|Coins|c",
            ">>>WinningSounds(2)|Alarm|c",
            ">>>WinningSounds(3)|Air Raid|c",
            ">>>WinningSounds(4)|Cannon|c",
            ">>>WinningSounds(5)|Laser|c",
            ">>>WinningSounds(6)|Pigs|c",
            ">>>WinningSounds(7)|Randomize|c",
            ">>-",
            ">>LSoundsMenu|Losing Sounds",
            ">>>LosingSounds(1)|Loser|c",
            ">>>LosingSounds(2)|Bong|c",
            ">>>LosingSounds(3)|Fog Horn|c",
            ">>>LosingSounds(4)|Buzzer|c",
            ">>>LosingSounds(5)|Cry|c",
            ">>>LosingSounds(6)|Audience Laugh|c",
            ">>>LosingSounds(7)|Male Laugh|c",
            ">>>LosingSounds(8)|Randomize|c",
            ">WheelsMenu|Wheels",
            ">>WheelChangeMenu(1)|Zorbix|c",
            ">>WheelChangeMenu(2)|Country Images|c",
            ">>WheelChangeMenu(3)|Traffic Signs|c",
            ">>WheelChangeMenu(4)|Cards|c",
            ">>WheelChangeMenu(5)|Computer Parts|c",
            ">>WheelChangeMenu(6)|Critters|c",
            ">>WheelChangeMenu(7)|Money Wheels|c",
            ">>WheelChangeMenu(8)|Goodtimes|c",
            ">>WheelChangeMenu(9)|Danger Zone|c",
            ">>WheelChangeMenu(10)|Facials|c",
            ">>WheelChangeMenu(11)|Tool Time|c",
            ">>WheelChangeMenu(12)|Country Flags|c",
            ">>WheelChangeMenu(13)|Randomize|c",
            ">-",
            ">StatsMenu|View Statistics",
            ">PlayerInfoMenu|View Player Info|d",
            ">-",
            ">OnTopMenu|Stay On Top|c",
            ">-",
            ">AutoSpinMenu|Auto-Spin|c",
            ">-h",
            ">SaveJackpotMenu|Save Jackpot Upon Exiting|cxh",
            ">-",
            ">VolumeMenu|Volume",
            ">>VolumeSteps(1)|100%|c",
            ">>VolumeSteps(2)|75%|c",
            ">>VolumeSteps(3)|50%|c",
            ">>VolumeSteps(4)|25%|c",
            ">-",
            ">SessionPanelMenu|Session Panel|c",
            ">RealityCheckMenu|Reality Check",
            ">>RealityCheckMenu(1)|Off|cx",
            ">>RealityCheckMenu(2)|Every 15 Minutes|c",
            ">>RealityCheckMenu(3)|Every 30 Minutes|c",
            ">>RealityCheckMenu(4)|Every 60 Minutes|c",
            ">AutoSpinLimitsMenu|Auto-Spin Limits...",
            ">RealWinsMenu|Celebrate only real wins|c",
            ">ReducedMotionMenu|Reduced Motion|c",
            ">ZoomMenu|Zoom",
            ">>ZoomMenu(1)|100%|cx",
            ">>ZoomMenu(2)|150%|c",
            ">>ZoomMenu(3)|200%|c",
            ">>ZoomMenu(4)|Fit to Screen|cd",
            ">-",
            ">LanguageMenu|Language...",
            "HelpMenu|Help",
            ">AboutMenu|About",
            ">-",
            ">ContentsMenu|Help",
            ">-",
            ">OddsMenu|Odds and Return...",
            ">ManualMenu|Operator's Manual...",
            "A|             |h",
        };
        // Lines are compared before the sizes so that a failure shows the first line that differs
        // and not just two numbers. std::min keeps the index inside the shorter list; an item
        // missing or added at the very end is then caught by the size comparison.
        const QStringList actual = describe(w.menuBar()->actions());
        for (int i = 0; i < std::min(actual.size(), expected.size()); ++i)
            QCOMPARE(actual[i], expected[i]);
        QCOMPARE(actual.size(), expected.size());
    }

    // The desktop's Quit and Help keys, and none on any other item: a stray key on a money
    // command (New Game, Reset Jackpot, Recall Game) would change the bank by accident.
    void onlyExitAndHelpHaveShortcuts() {
        SlotsWindow w(m_clock, Pictures(m_noPictures.path(), 1.0));
        // value() gives an empty key sequence for a name not listed here, so the same comparison
        // demands "no shortcut" from the other actions. A new shortcut needs an entry in this
        // table.
        const QHash<QString, QKeySequence> expected{
            {"ExitMenu", QKeySequence(Qt::CTRL | Qt::Key_Q)},
            {"ContentsMenu", QKeySequence(Qt::Key_F1)},
        };
        // Counts the actions that matched an entry. Without it the test would also pass if Exit or
        // Help were gone, since the loop only looks at actions that exist.
        int found = 0;
        // Searches all descendants of the window and not just the menu bar, so an action owned by
        // another widget inside it is held to the same rule.
        for (QAction* a : w.findChildren<QAction*>()) {
            const QKeySequence want = expected.value(a->objectName());
            QVERIFY2(a->shortcut() == want, qPrintable(a->objectName()));
            found += !want.isEmpty();
        }
        QCOMPARE(found, int(expected.size()));
    }

    // Checks geometry as well as text, so unlike the other tests here it has to show the window:
    // the positions mean something only after the bar has been laid out.
    void clockStandsAtTheRightEndOfTheBar() {
        FakeClock time;
        SlotsWindow w(time, Pictures(m_noPictures.path(), 1.0));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QAction* clock = w.findChild<QAction*>("LocalTime");
        QVERIFY(clock);
        // Neither a set time nor a call of updateClock has come before this point, and the caption
        // is still the item's own name.
        QCOMPARE(clock->text(), QString("LocalTime"));
        // The cast gives null both for an empty corner and for a widget that is not a tool button,
        // so the next check covers both.
        auto* corner = qobject_cast<QToolButton*>(w.menuBar()->cornerWidget(Qt::TopRightCorner));
        QVERIFY(corner);
        QCOMPARE(corner->defaultAction(), clock);
        // right() is the last pixel inside the button, x + width - 1, so a button flush with the
        // bar's edge gives 1 here and not 0. The limit of 8 leaves room for a small margin.
        QVERIFY(w.menuBar()->width() - corner->geometry().right() <= 8);
        for (QAction* a : w.menuBar()->actions())
            QVERIFY(w.menuBar()->actionGeometry(a).right() < corner->x());

        // Every caption the clock can show fits inside the bar, whole.
        for (const QTime t : {QTime(9, 5, 3), QTime(12, 0, 0), QTime(23, 59, 59)}) {
            // The window keeps reading the clock object it was given, so setting the time is
            // enough; updateClock then rewrites the caption, and processEvents lets the bar lay
            // itself out again before its geometry is read.
            time.set(t);
            w.updateClock();
            QCoreApplication::processEvents();
            QVERIFY2(corner->geometry().right() < w.menuBar()->width(), qPrintable(clock->text()));
            QVERIFY2(
                corner->width() >= QFontMetrics(corner->font()).horizontalAdvance(clock->text()),
                qPrintable(clock->text()));
        }

        // The hint is the widest caption's whatever the caption shown, in the face the button
        // has now: a larger one (a desktop's font setting changing) is measured again.
        QFont larger = corner->font();
        // The size comes from QFontInfo because a font set in pixels reports -1 as its own point
        // size, and four times that would not be a larger font.
        larger.setPointSizeF(QFontInfo(larger).pointSizeF() * 4);
        corner->setFont(larger);
        auto hintAt = [&](QTime t) {
            time.set(t);
            w.updateClock();
            return corner->sizeHint().width();
        };
        // The first caption has a one-digit hour and the second a two-digit one. Equal hints mean
        // that the button does not change width as the hour passes from 12 to 1.
        QCOMPARE(hintAt(QTime(1, 0, 0)), hintAt(QTime(12, 59, 59)));
    }

    // The rows cover the edges of the twelve-hour form: hour 0 and hour 12 both read 12, with AM
    // and PM telling them apart, and 15 becomes 3. Minutes and seconds are padded to two digits
    // while the hour is not, as in 9:05:03.
    void clockCaptions_data() {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("caption");
        QTest::newRow("afternoon") << QTime(15, 7, 9) << "3:07:09 PM";
        QTest::newRow("noon") << QTime(12, 0, 0) << "12:00:00 PM";
        QTest::newRow("midnight") << QTime(0, 0, 0) << "12:00:00 AM";
        QTest::newRow("morning") << QTime(9, 5, 3) << "9:05:03 AM";
        QTest::newRow("last second") << QTime(23, 59, 59) << "11:59:59 PM";
    }
    // Calls updateClock directly, so the format is tested without waiting for the timer.
    void clockCaptions() {
        QFETCH(QTime, time);
        QFETCH(QString, caption);
        FakeClock clock;
        clock.set(time);
        SlotsWindow w(clock, Pictures(m_noPictures.path(), 1.0));
        w.updateClock();
        QCOMPARE(w.findChild<QAction*>("LocalTime")->text(), caption);
    }

    // updateClock is never called here: the caption can only change through the window's own
    // timer, which runs because QTRY_COMPARE_WITH_TIMEOUT processes events between its attempts.
    void clockTimerRewritesTheCaption() {
        FakeClock clock;
        clock.set(QTime(15, 7, 9));
        SlotsWindow w(clock, Pictures(m_noPictures.path(), 1.0));
        // The timer ticks every second; the wait leaves a busy machine ten times that.
        QTRY_COMPARE_WITH_TIMEOUT(w.findChild<QAction*>("LocalTime")->text(), QString("3:07:09 PM"),
                                  10000);
        // A second time shows that the timer repeats; one that fired once would leave the caption
        // at 3:07:09 PM.
        clock.set(QTime(15, 7, 10));
        QTRY_COMPARE_WITH_TIMEOUT(w.findChild<QAction*>("LocalTime")->text(), QString("3:07:10 PM"),
                                  10000);
    }

    // The game connects each handler to the item the builder hands back: every command in the
    // bar must be handed back, under the member that names it.
    void everyCommandIsHandedBackByName() {
        SlotsWindow w(m_clock, Pictures(m_noPictures.path(), 1.0));
        const SlotsMenu& m = w.menu();
        // Pairs each member with the object name its action must carry, so two members swapped in
        // the builder fail here, although the menu would look the same. A new command needs a line
        // here as well as in the tree test.
        QList<QPair<QAction*, QString>> items = {
            {m.newMenu, "NewMenu"},
            {m.clearMenu, "ClearMenu"},
            {m.resetJackpotMenu, "ResetJackpotMenu"},
            {m.saveMenu, "SaveMenu"},
            {m.loadMenu, "LoadMenu"},
            {m.exitMenu, "ExitMenu"},
            {m.gameHistoryMenu, "GameHistoryMenu"},
            {m.adminMenu, "AdminMenu"},
            {m.soundsOnMenu, "SoundsOnMenu"},
            {m.soundsOffMenu, "SoundsOffMenu"},
            {m.jackpotSoundMenu, "JackpotSoundMenu"},
            {m.slotLeverMenu, "SlotLeverMenu"},
            {m.whlStopMenu, "WhlStopMenu"},
            {m.statsMenu, "StatsMenu"},
            {m.playerInfoMenu, "PlayerInfoMenu"},
            {m.onTopMenu, "OnTopMenu"},
            {m.autoSpinMenu, "AutoSpinMenu"},
            {m.saveJackpotMenu, "SaveJackpotMenu"},
            {m.aboutMenu, "AboutMenu"},
            {m.contentsMenu, "ContentsMenu"},
            {m.sessionPanelMenu, "SessionPanelMenu"},
            {m.autoSpinLimitsMenu, "AutoSpinLimitsMenu"},
            {m.realWinsMenu, "RealWinsMenu"},
            {m.reducedMotionMenu, "ReducedMotionMenu"},
            {m.languageMenu, "LanguageMenu"},
            {m.oddsMenu, "OddsMenu"},
            {m.manualMenu, "ManualMenu"},
        };
        // Array indexes start at 0 and the names at 1, so volumeSteps[0] must be "VolumeSteps(1)".
        // The bound is the array's own size, so an entry added to an array is checked without a
        // change here.
        const auto addArray = [&items](const auto& array, const char* base) {
            for (std::size_t i = 0; i < array.size(); ++i)
                items.append({array[i], QString("%1(%2)").arg(base).arg(i + 1)});
        };
        addArray(m.winningSounds, "WinningSounds");
        addArray(m.losingSounds, "LosingSounds");
        addArray(m.wheelChangeMenu, "WheelChangeMenu");
        addArray(m.volumeSteps, "VolumeSteps");
        addArray(m.realityCheckMenu, "RealityCheckMenu");
        addArray(m.zoomMenu, "ZoomMenu");

        // The names in the list are all different, so two members pointing at one action fail the
        // name comparison and cannot hide as a single entry in this set.
        QSet<QAction*> handedBack;
        for (const auto& [action, name] : items) {
            QVERIFY2(action, qPrintable(name));
            QCOMPARE(action->objectName(), name);
            handedBack.insert(action);
        }
        // Every item of the tree that is neither a submenu nor a separator nor the spacer.
        QSet<QAction*> inTheBar;
        // A submenu's title only opens its menu, so its contents are collected in place of it. The
        // spacer is left out because it is no command.
        std::function<void(const QList<QAction*>&)> collect = [&](const QList<QAction*>& actions) {
            for (QAction* a : actions) {
                if (a->menu()) {
                    collect(a->menu()->actions());
                } else if (!a->isSeparator() && a != m.spacer) {
                    inTheBar.insert(a);
                }
            }
        };
        collect(w.menuBar()->actions());
        // Comparing sets works in both directions: a menu item without a member fails, and so does
        // a member whose action was never put into the bar. The spacer and the clock are then
        // checked by name alone, the clock being outside the bar's actions.
        QCOMPARE(handedBack, inTheBar);
        QCOMPARE(m.spacer->objectName(), QString("A"));
        QCOMPARE(m.localTime->objectName(), QString("LocalTime"));
    }
};

// Supplies main() with the application object that widgets need. The class has Q_OBJECT inside a
// .cpp file, so the generated .moc must be included after it or its meta-object is left undefined
// at link time.
QTEST_MAIN(SlotsMenuTest)
#include "slots_menu_test.moc"
