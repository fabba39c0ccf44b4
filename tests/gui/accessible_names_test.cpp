// Guards what a screen reader finds: every interactive widget and every read-out of every window
// has a name, the read-outs' names carry what they show, and the message line's name carries the
// spin's result the moment it shows. For the windows a keyboard player opens from the menus,
// Tab reaches every command in reading order and Escape closes the dialogs.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>

#include "game/fair_play.h"
#include "game_rig.h"
#include "odds/shared_table.h"
#include "player_rig.h"
#include "ui/player_windows/admin_window.h"
#include "ui/player_windows/buy_window.h"
#include "ui/player_windows/cash_in_window.h"
#include "ui/player_windows/new_user_window.h"
#include "ui/player_windows/player_info_window.h"
#include "ui/player_windows/reports_window.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/picture_box.h"
#include "ui/windows/about_box.h"
#include "ui/windows/auto_spin_limits_dialog.h"
#include "ui/windows/help_window.h"
#include "ui/windows/history_window.h"
#include "ui/windows/observed_panel.h"
#include "ui/windows/odds_window.h"
#include "ui/windows/session_panel.h"
#include "ui/windows/stats_window.h"

using namespace zorbix;
using namespace zorbix::test;

namespace {

// The name a screen reader is given: the accessible name, or what Qt derives (a button's text).
QString spokenName(QWidget* w) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name) : QString();
}

// What a player can act on: anything that takes the keyboard focus, and the clickable pictures.
bool interactive(QWidget* w) {
    if (qobject_cast<ClickLabel*>(w)) return true;
    if (!(w->focusPolicy() & Qt::TabFocus) && !(w->focusPolicy() & Qt::ClickFocus)) return false;
    // The inner parts of a composite widget are announced through the widget itself: the one
    // that takes their focus, or the scroll area around them.
    if (w->focusProxy()) return false;
    for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<QAbstractScrollArea*>(p)) return false;
    return true;
}

// Every interactive widget of `window` and the read-outs named in `readouts` have a name.
void verifyNamed(QWidget* window, const QStringList& readouts) {
    QVERIFY(window);
    int checked = 0;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !interactive(w)) continue;
        QVERIFY2(!spokenName(w).trimmed().isEmpty(),
                 qPrintable(window->objectName() + ": no name for " + w->objectName() + " (" +
                            w->metaObject()->className() + ")"));
        ++checked;
    }
    QVERIFY2(checked > 0, qPrintable(window->objectName()));
    for (const QString& name : readouts) {
        QWidget* readout = window->findChild<QWidget*>(name);
        QVERIFY2(readout, qPrintable(window->objectName() + ": no " + name));
        QVERIFY2(!spokenName(readout).trimmed().isEmpty(),
                 qPrintable(window->objectName() + ": no name for read-out " + name));
    }
}

// Every cell of `table` has a name: a picture cell speaks its words, not nothing.
void verifyCellsNamed(QTableWidget* table) {
    QAccessibleTableInterface* cells =
        QAccessible::queryAccessibleInterface(table)->tableInterface();
    QVERIFY(cells && table->rowCount() > 0);
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            QVERIFY2(!cells->cellAt(r, c)->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(QStringLiteral("%1: no name for cell %2, %3")
                                    .arg(table->objectName())
                                    .arg(r)
                                    .arg(c)));
}

// Shows `window` and gives it the keyboard, as a player who opened it would have it.
bool activate(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// The widgets Tab visits, by object name, from the focus of the active window once round. A
// date box takes a Tab for each of its fields: it counts once.
QStringList tabStops(QWidget* window) {
    QStringList stops;
    QWidget* start = QApplication::focusWidget();
    for (int i = 0; i < 40 && QApplication::focusWidget(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (!now || now->window() != window) break;
        if (stops.isEmpty() || stops.back() != now->objectName()) stops << now->objectName();
        if (now == start) break;
    }
    return stops;
}

// Escape, pressed where the focus is.
void pressEscape() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }

QStringList indexed(const QString& base, int from, int to) {
    QStringList out;
    for (int i = from; i <= to; ++i) out << QStringLiteral("%1(%2)").arg(base).arg(i);
    return out;
}

}  // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT
private slots:
    void mainWindow() {
        GameRig rig;
        QVERIFY(rig.start());
        rig.window.setBuyPanelVisible(true);
        verifyNamed(&rig.window, QStringList{"Label2", "Label3d1", "Label3d3", "Picture5",
                                             "Picture2", "Image33", "Image5(0)", "Label1"} +
                                     indexed("Label3", 1, 11));
        QCOMPARE(spokenName(rig.widget("Option8")), QString("Bet $8"));
        QCOMPARE(spokenName(rig.widget("Option24")), QString("Bet $24"));
        QCOMPARE(spokenName(rig.widget("Image33")), QString("Lever"));
        // The read-outs say what they are and what they show.
        QCOMPARE(spokenName(rig.widget("Label2")), QString("Jackpot: $4,000.00"));
        QCOMPARE(spokenName(rig.widget("Label3d3")), QString("Bank: $0.00"));
        QCOMPARE(spokenName(rig.widget("Label3(11)")),
                 QString("Pays for cherry, any, any: $ 0.30"));
    }

    // The machine as a screen reader walks it: every reel window names the symbol it shows,
    // every pay-table row its symbols, the lever is a button that pulls, the clock's spacer is
    // not an item, and each settled spin is announced once.
    void theMachinesTreeNamesEveryReelRowAndTheLever() {
        GameRig rig;
        QVERIFY(rig.start("123 456 781"));
        rig.window.show();
        QStringList names;
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* face) {
            if (!face) return;
            if (!face->state().invisible) names << face->text(QAccessible::Name);
            for (int i = 0; i < face->childCount(); ++i) walk(face->child(i));
        };
        walk(QAccessible::queryAccessibleInterface(&rig.window));
        const QStringList shownAtStart = {"8-ball",    "banana", "cherry", "strawberry", "lemon",
                                          "palm tree", "peach",  "apple",  "8-ball"};
        for (int w = 1; w <= 9; ++w)
            QVERIFY2(names.contains(QString("Window %1: %2").arg(w).arg(shownAtStart[w - 1])),
                     qPrintable(QString("window %1 in %2").arg(w).arg(names.join(" | "))));
        // Row 1 shows three bananas in design 1, row 9 the cherry pair.
        QCOMPARE(names.filter(QRegularExpression("^Pays for banana, banana, banana: ")).size(), 1);
        QCOMPARE(names.filter(QRegularExpression("^Pays for cherry, cherry, any: ")).size(), 1);
        QCOMPARE(names.filter(QRegularExpression("^Pays for ")).size(), 11);
        QVERIFY(names.filter(QRegularExpression("row \\d")).isEmpty());
        QVERIFY2(names.filter(QRegularExpression("^\\s+$")).isEmpty(), "a blank-named item");

        // The lever: a button with a press action that pulls, as a click does.
        QAccessibleInterface* lever = QAccessible::queryAccessibleInterface(rig.widget("Image33"));
        QCOMPARE(lever->role(), QAccessible::Button);
        QCOMPARE(lever->text(QAccessible::Name), QString("Lever"));
        QAccessibleActionInterface* actions = lever->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        pushWindows(rig.random, "333 312 645");
        // The offscreen platform has no screen reader to send the alert to; the window says
        // when it sends it, and what.
        QSignalSpy announced(&rig.window, &SlotsWindow::resultAnnounced);
        actions->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(rig.game.machine().spinning());
        QCOMPARE(spokenName(rig.widget("Picture1(1)")), QString("Window 1: turning"));
        rig.ticks(SlotMachine::kEndTick);
        QCOMPARE(spokenName(rig.widget("Picture1(2)")), QString("Window 2: cherry"));
        QCOMPARE(spokenName(rig.widget("Picture1(9)")), QString("Window 9: lemon"));
        QCOMPARE(announced.size(), 1);  // once per settled spin, not per change of the line
        QVERIFY(announced[0][0].toString().startsWith("WINNER!"));
        QVERIFY(spokenName(rig.widget("Label3d1")).startsWith("Message: WINNER!"));
        rig.ticks(3);  // the ticks after the settlement announce nothing more
        QCOMPARE(announced.size(), 1);

        // Another design: the same windows and rows, named by its pictures.
        rig.trigger("WheelChangeMenu(6)");
        QCOMPARE(spokenName(rig.widget("Picture1(2)")), QString("Window 2: ladybug"));
        QVERIFY(spokenName(rig.widget("Label3(11)")).startsWith("Pays for ladybug, any, any"));
    }

    void statisticsWindow() {
        PlayerRig rig;
        SpinCounters counters;
        counters.spinCount = 12;
        counters.occurCount[2] = 7;
        StatsWindow stats(counters, 1, QImage(), Pictures(rig.noPictures.path(), 1.0), rig.dialogs);
        verifyNamed(&stats, QStringList{"Label5", "Label8", "Label9", "Label11", "Picture1"} +
                                indexed("Label1", 0, 7) + indexed("Label2", 0, 7) +
                                indexed("Label3", 0, 7) + indexed("Label14", 0, 2));
        // The rows by the design's own symbols: position 3 of design 1 is the cherry.
        QCOMPARE(spokenName(stats.findChild<QWidget*>("Label2(2)")), QString("Occur, cherry: 7"));
        QCOMPARE(spokenName(stats.findChild<QWidget*>("Label3(5)")),
                 QString("Jackpot, palm tree: 0"));
        StatsWindow critters(counters, 6, QImage(), Pictures(rig.noPictures.path(), 1.0),
                             rig.dialogs);
        QCOMPARE(spokenName(critters.findChild<QWidget*>("Label1(0)")),
                 QString("Match-3, frog: 0"));
        QCOMPARE(spokenName(stats.findChild<QWidget*>("Label5")), QString("Spins: 12"));
    }

    void aboutAndHelpWindows() {
        PlayerRig rig;
        AboutBox about(Pictures(rig.noPictures.path(), 1.0), nullptr);
        verifyNamed(&about, {"Image1"});
        HelpWindow help;
        verifyNamed(&help, {"Text1"});
    }

    void administrationAndAddModifyWindows() {
        PlayerRig rig;
        rig.dialogs.queue(std::optional<QString>(kFixturePassword));
        rig.mode->AdminMenu();
        AdminWindow* admin = rig.mode->adminWindow();
        verifyNamed(admin, {"Grid1", "Text1"});
        for (bool modify : {false, true}) {
            admin->selectCell(modify ? 1 : 2, 1);
            click(admin, modify ? "Command3" : "Add");
            NewUserWindow* form = nullptr;
            for (NewUserWindow* w : admin->findChildren<NewUserWindow*>())
                if (w->isVisible()) form = w;
            verifyNamed(form, {"Label2", "Text1", "Text2", "Text3"});
            QCOMPARE(spokenName(child(form, "Text2")), QString("Credit Limit"));
            click(form, "Command2");
        }
    }

    void buyCashInAndPlayerInfoWindows() {
        PlayerRig rig;
        rig.mode->panelReleased(1);
        verifyNamed(rig.mode->buyWindow(), {"Text1", "Text2"});
        QCOMPARE(spokenName(child(rig.mode->buyWindow(), "Text1")), QString("Access Code"));
        click(rig.mode->buyWindow(), "Command2");

        rig.mode->state().activePlayer = 1;
        rig.machine.setBank(Money::dollars(20));
        rig.mode->panelReleased(2);
        const QStringList values{"Label2", "Label4", "Label6", "Label8"};
        verifyNamed(rig.mode->cashInWindow(), values);
        QCOMPARE(spokenName(child(rig.mode->cashInWindow(), "Label2")), QString("Name: Ann Lee"));
        QCOMPARE(spokenName(child(rig.mode->cashInWindow(), "Label4")), QString("Bank: $20.00"));
        click(rig.mode->cashInWindow(), "Command3");

        rig.mode->PlayerInfoMenu();
        verifyNamed(rig.mode->playerInfoWindow(), values);
        QVERIFY(spokenName(child(rig.mode->playerInfoWindow(), "Label6")).startsWith("Debt: "));
    }

    void oddsWindow() {
        GameRig rig;
        QVERIFY(rig.start());
        sharedExactTable();  // the background count is done
        rig.trigger("OddsMenu");
        OddsWindow* odds = rig.game.fairPlay().oddsWindow();
        QVERIFY(odds && !odds->computing());
        verifyNamed(odds, {"OddsLevels", "OddsPatterns", "OddsJackpotNote", "OddsPatternHeading"});
        verifyCellsNamed(odds->findChild<QTableWidget*>("OddsLevels"));
        verifyCellsNamed(odds->findChild<QTableWidget*>("OddsPatterns"));
        QVERIFY(spokenName(child(odds, "OddsJackpotNote")).contains("$4,000.00"));

        // Tab goes from table to table to Close, not through every cell; Escape closes.
        QVERIFY(activate(odds));
        child(odds, "OddsClose")->setFocus();
        QCOMPARE(tabStops(odds), QStringList({"OddsLevels", "OddsPatterns", "OddsClose"}));
        pressEscape();
        QVERIFY(!isOpen(rig.game.fairPlay().oddsWindow()));
    }

    void sessionPanel() {
        GameRig rig;
        QVERIFY(rig.start());
        rig.trigger("SessionPanelMenu");
        SessionPanel* panel = rig.game.fairPlay().sessionPanel();
        const QStringList values{"SessionTime",     "SessionSpins", "SessionTotalBet",
                                 "SessionTotalWon", "SessionNet",   "SessionBiggestWin"};
        verifyNamed(panel, values);
        QCOMPARE(spokenName(child(panel, "SessionTime")), QString("Time played: 0:00:00"));
        QCOMPARE(spokenName(child(panel, "SessionTotalBet")), QString("Total bet: $0.00"));
        rig.pull("125 416 782");
        rig.ticks(SlotMachine::kEndTick);
        QCOMPARE(spokenName(child(panel, "SessionSpins")), QString("Spins: 1"));

        // Every figure can be reached and read from the keyboard.
        QVERIFY(activate(panel));
        child(panel, "SessionBiggestWin")->setFocus();
        QCOMPARE(tabStops(panel), values);
    }

    void autoSpinLimitsDialog() {
        GameRig rig;
        QVERIFY(rig.start());
        rig.trigger("AutoSpinLimitsMenu");
        AutoSpinLimitsDialog* limits = rig.game.fairPlay().limitsDialog();
        verifyNamed(limits, {"LimitRefusal"});
        QCOMPARE(spokenName(child(limits, "LimitJackpot")), QString("Stop on a jackpot"));

        // The keyboard reaches every field and both buttons, in the order they are read.
        QVERIFY(activate(limits));
        child(limits, "LimitsCancel")->setFocus();
        QCOMPARE(tabStops(limits), QStringList({"LimitSpins", "LimitLoss", "LimitWin",
                                                "LimitJackpot", "LimitsOk", "LimitsCancel"}));
        // A refusal is spoken with its reason, where the focus is sent back to.
        child<QLineEdit>(limits, "LimitSpins")->setText("many");
        child(limits, "LimitSpins")->setFocus();
        QTest::keyClick(child(limits, "LimitSpins"), Qt::Key_Return);
        QVERIFY(limits->isVisible());
        QCOMPARE(QApplication::focusWidget(), child(limits, "LimitSpins"));
        QCOMPARE(spokenName(child(limits, "LimitRefusal")),
                 "Why the limits were not accepted: " + limits->refusal());
        QVERIFY(!limits->refusal().isEmpty());
        // Escape leaves the limits as they were.
        pressEscape();
        QVERIFY(!limits->isVisible());
        QVERIFY(!rig.game.fairPlay().options().autoSpinLimits.spins);
    }

    void statisticsObservedPanel() {
        GameRig rig;
        QVERIFY(rig.start());
        rig.pull("125 416 782");
        rig.ticks(SlotMachine::kEndTick);
        sharedExactTable();
        rig.trigger("StatsMenu");
        StatsWindow* stats = rig.game.mainCommands().statsWindow();
        QVERIFY(stats);
        QStringList figures;
        for (const char* row : {"ObservedReturn", "ObservedHits"})
            for (const char* column : {"Observed", "Designed", "Range", "Mark"})
                figures << QString::fromLatin1(row) + QString::fromLatin1(column);
        verifyNamed(stats, QStringList{"ObservedHeading", "ObservedVerdict"} + figures);
        // The figures say what they are and what they show.
        const QString observed = child<QLabel>(stats, "ObservedReturnObserved")->text();
        QVERIFY(observed.endsWith('%'));
        QCOMPARE(spokenName(child(stats, "ObservedReturnObserved")),
                 "Return from the lines observed: " + observed);
        QVERIFY(spokenName(child(stats, "ObservedHitsRange")).contains(" to "));
        QVERIFY(spokenName(child(stats, "ObservedVerdict")).startsWith("Too few spins"));
    }

    void reportsWindowEveryTab() {
        PlayerRig rig;
        rig.dialogs.queue(std::optional<QString>(kFixturePassword));
        rig.mode->AdminMenu();
        click(rig.mode->adminWindow(), "Reports");
        ReportsWindow* reports = rig.mode->adminWindow()->reportsWindow();
        QVERIFY(reports);
        QTRY_VERIFY_WITH_TIMEOUT(!reports->busy(), 10000);
        // Every tab's widgets, shown or not.
        verifyNamed(reports, {"MetersPreview", "StatementPreview", "ReprintPreview", "CashIns",
                              "PositionName"});
        QCOMPARE(spokenName(child(reports, "PositionName")), QString("Player: Ann Lee"));
        QTabWidget* tabs = child<QTabWidget>(reports, "Views");
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(tabs->tabBar());
        for (int t = 0; t < bar->childCount(); ++t)
            QVERIFY(!bar->child(t)->text(QAccessible::Name).isEmpty());

        // Tab runs the period row, the tabs, the page shown and the commands, on every tab.
        QVERIFY(activate(reports));
        const QStringList commands{"Print", "ExportCsv", "Close"};
        const QStringList pages[] = {
            {"MetersPreview"}, {"Position", "StatementPreview"}, {"CashIns", "ReprintPreview"}};
        child<QComboBox>(reports, "Period")->setCurrentIndex(2);  // the dates take the keyboard
        for (int t = ReportsWindow::MetersTab; t <= ReportsWindow::ReprintTab; ++t) {
            tabs->setCurrentIndex(t);
            child(reports, "Close")->setFocus();
            QCOMPARE(tabStops(reports).join(' '),
                     (QStringList({"Period", "FromDate", "ToDate", "qt_tabwidget_tabbar"}) +
                      pages[t] + commands)
                         .join(' '));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!reports->busy(), 10000);
        pressEscape();
        QVERIFY(!isOpen(reports));
    }

    void gameHistoryWindow() {
        GameRig rig;
        QVERIFY(rig.start());
        rig.pull("777 415 862");
        rig.ticks(SlotMachine::kEndTick);
        // The player's view from the File menu, then the administration's with its filter.
        for (bool administration : {false, true}) {
            if (administration)
                rig.game.showGameHistory(true);
            else
                rig.trigger("GameHistoryMenu");
            HistoryWindow* history = rig.game.historyWindow();
            QVERIFY(history);
            verifyNamed(history, administration ? QStringList{"Games", "GamesShown", "PlayerFilter"}
                                                : QStringList{"Games", "GamesShown"});
            verifyCellsNamed(child<QTableWidget>(history, "Games"));
            QVERIFY(spokenName(child(history, "Symbols(1)")).startsWith("Symbols "));

            // Tab runs the table and the commands; Escape closes.
            QVERIFY(activate(history));
            child(history, "CloseHistory")->setFocus();
            // One game: there is no page to go to, so the paging buttons are off.
            QVERIFY(!child(history, "NewerGames")->isEnabled());
            QVERIFY(!child(history, "OlderGames")->isEnabled());
            const QStringList stops{"Games", "ExportGames", "CloseHistory"};
            QCOMPARE(
                tabStops(history).join(' '),
                ((administration ? QStringList{"PlayerFilter"} : QStringList{}) + stops).join(' '));
            pressEscape();
            QVERIFY(!isOpen(rig.game.historyWindow()));
        }
    }

    // The result is in the message line's name as the spin settles, so the name change a
    // screen reader is told of carries it.
    void messageLineNameCarriesTheResult_data() {
        QTest::addColumn<QString>("windows");
        QTest::addColumn<QString>("shown");
        QTest::newRow("loss") << "125 416 782"
                              << "SORRY";
        QTest::newRow("win") << "777 415 862"
                             << "WINNER!";
    }
    void messageLineNameCarriesTheResult() {
        QFETCH(QString, windows);
        QFETCH(QString, shown);
        GameRig rig;
        MachineSettings s;
        s.betAmount = 2;
        s.winSoundChoice = 1;
        s.loseSoundChoice = 1;
        rig.putMachineFile(s);
        QVERIFY(rig.start());
        QWidget* message = rig.widget("Label3d1");
        rig.pull(qPrintable(windows));
        rig.ticks(SlotMachine::kEndTick - 1);
        QVERIFY(!spokenName(message).contains(shown));
        rig.ticks(1);
        QVERIFY(rig.widget<QLabel>("Label3d1")->text().startsWith(shown));
        QCOMPARE(spokenName(message),
                 "Message: " + rig.widget<QLabel>("Label3d1")->text().trimmed());
    }
};

QTEST_MAIN(AccessibleNamesTest)
#include "accessible_names_test.moc"
