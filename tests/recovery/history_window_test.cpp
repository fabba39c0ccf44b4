// Guards the game history as a player sees it: the games of a scripted sequence newest first,
// each with its symbols cut from its own design's pictures and its winning windows inverted,
// the spin a stop interrupted as the next start finished it, paging back through every game,
// the CSV file of the page on show, and the administration's view with its player filter.

#include "ui/windows/history_window.h"

#include <QComboBox>
#include <QPainter>
#include <QScrollBar>
#include <QTableWidget>

#include "journal/games_csv.h"
#include "recovery_rig.h"
#include "ui/cabinet/game_symbols.h"
#include "ui/player_windows/admin_window.h"

using namespace zorbix;
using namespace zorbix::test;

namespace {

// A strip sheet whose every symbol cell has a colour of its own, so one pixel of a history
// picture tells which design and position was drawn there.
QColor cellColour(int design, int position) { return QColor(design * 20, position * 30, 200); }

void writeCellSheet(const QString& folder) {
    const art::Picture strips = art::picture("strips");
    QImage sheet(strips.width, strips.height, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter p(&sheet);
    for (int d = 1; d <= kDesignCount; ++d)
        for (int k = 1; k <= kPositionCount; ++k)
            p.fillRect(0, (d - 1) * art::kStripBlockHeight + (k - 1) * art::kCellPitch,
                       strips.width, art::kCellPitch, cellColour(d, k));
    p.end();
    sheet.save(QDir(folder).filePath("strips.png"));
}

// What window w of a history picture shows: a point of its cell clear of the lines drawn
// through the cell centres.
QColor shownIn(const QImage& picture, int window) {
    return picture.pixelColor(gameSymbolsCentre(window) + QPoint(-6, -6));
}

QColor inverted(QColor c) { return QColor(255 - c.red(), 255 - c.green(), 255 - c.blue()); }

HistoryWindow* openHistory(RecoveryRun& run) {
    run.window.menu().gameHistoryMenu->trigger();
    return run.game.historyWindow();
}

QPushButton* button(QWidget* w, const char* name) {
    return w->findChild<QPushButton*>(QString::fromLatin1(name));
}

}  // namespace

class HistoryWindowTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheGamesAsPlayedAndTheInterruptedOneAsFinished() {
        RecoveryRig rig;
        writeCellSheet(rig.art.path());
        {
            RecoveryRun& run = rig.start();
            run.spin("123456781");                            // $1, nothing
            run.window.menu().wheelChangeMenu[2]->trigger();  // Traffic Signs
            run.window.selectBet(3);                          // lines 1 to 3
            run.spin("564 312 338");                          // cherries on lines 1, 3
            run.window.selectBet(8);
            run.pull("777 777 777");  // the jackpot, then a stop
            run.ticks(12);
        }
        rig.kill();
        RecoveryRun& run = rig.start();
        HistoryWindow* history = openHistory(run);
        QVERIFY(history && history->isVisible());
        QCOMPARE(history->windowTitle(), QString("Game History"));
        QCOMPARE(history->shownGames().size(), 3u);
        using C = HistoryWindow;

        // Newest first: the jackpot spin the stop interrupted, finished by the next start.
        QCOMPARE(history->cellText(0, C::Time), QString("2026-03-01  14:30:05"));
        QCOMPARE(history->cellText(0, C::Design), QString("Traffic Signs"));
        QCOMPARE(history->cellText(0, C::Bet), QString("$8.00"));
        QCOMPARE(history->cellText(0, C::Jackpot), QString("WON $4,000.22"));
        QCOMPARE(history->cellText(0, C::Note), QString("finished at restart"));
        QCOMPARE(history->cellText(0, C::BankBefore), QString("($1.50)"));
        QCOMPARE(run.bankText(), QString("$4,470.72 "));
        QCOMPARE(history->cellText(0, C::BankAfter), run.bankText().trimmed());
        QCOMPARE(history->cellText(0, C::LineWins).count('\n'), 7);  // all eight lines pay

        QCOMPARE(history->cellText(1, C::Design), QString("Traffic Signs"));
        QCOMPARE(history->cellText(1, C::Bet), QString("$3.00"));
        QCOMPARE(history->cellText(1, C::LineWins), QString("Line 1: $0.50\nLine 3: $2.00"));
        QCOMPARE(history->cellText(1, C::BankBefore), QString("($1.00)"));
        QCOMPARE(history->cellText(1, C::BankAfter), QString("($1.50)"));
        QCOMPARE(history->cellText(1, C::Jackpot), QString("$4,000.22"));
        QCOMPARE(history->cellText(1, C::Note), QString());

        QCOMPARE(history->cellText(2, C::Design), QString("Zorbix"));
        QCOMPARE(history->cellText(2, C::LineWins), QString("none"));
        QCOMPARE(history->cellText(2, C::BankAfter), QString("($1.00)"));
        QCOMPARE(history->cellText(2, C::Jackpot), QString("$4,000.10"));

        // The symbols of design 3 where they were, the paying cherries inverted: window 4 of
        // line 1 (cherry, other, other) and windows 7 and 8 of line 3 (cherry, cherry, other).
        const QImage second = history->symbolsPicture(1);
        const Outcome drawn = outcome("564 312 338");
        for (int w = 1; w <= kWindowCount; ++w) {
            const QColor want = cellColour(3, at(drawn, w));
            const bool lit = w == 4 || w == 7 || w == 8;
            QCOMPARE(shownIn(second, w), lit ? inverted(want) : want);
        }
        const QImage first = history->symbolsPicture(2);
        for (int w = 1; w <= kWindowCount; ++w)
            QCOMPARE(shownIn(first, w), cellColour(1, at(outcome("123456781"), w)));
        QVERIFY(!button(history, "NewerGames")->isEnabled());
        QVERIFY(!button(history, "OlderGames")->isEnabled());
    }

    // Every column shows whole when the window first shows, whichever notes its first page
    // holds: the note column has room for the longest note, and nothing needs the horizontal
    // scroll bar (also run on a screen scaled to 125%).
    void everyColumnShowsWholeAtTheFirstShowing() {
        RecoveryRig rig;
        RecoveryRun& run = rig.start();
        for (int i = 0; i < 12; ++i) run.spin(i % 3 ? "123456781" : "123312781");
        HistoryWindow* history = openHistory(run);
        QVERIFY(history);
        QVERIFY(QTest::qWaitForWindowExposed(history));
        auto* table = history->findChild<QTableWidget*>("Games");
        QVERIFY(table);
        QCOMPARE(history->cellText(0, HistoryWindow::Note), QString());
        QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
        int shown = 0;
        for (int c = 0; c < table->columnCount(); ++c) shown += table->columnWidth(c);
        QVERIFY2(shown <= table->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(shown).arg(table->viewport()->width())));
        // The longest notes fit the note column as the window keeps it.
        const int note = table->columnCount() - 1;
        for (const char* longest : {"finished at restart", "still turning"}) {
            table->setItem(0, note, new QTableWidgetItem(QString::fromLatin1(longest)));
            QCoreApplication::processEvents();
            QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
            QVERIFY2(table->sizeHintForIndex(table->model()->index(0, note)).width() + 1 <=
                         table->columnWidth(note),
                     longest);
        }
    }

    void pagesBackThroughEveryGame() {
        RecoveryRig rig;
        RecoveryRun& run = rig.start();
        for (int i = 0; i < 23; ++i) run.spin(i == 0 ? "123312781" : "123456781");
        HistoryWindow* history = openHistory(run);
        QVERIFY(history);
        const auto shown = [&history] { return history->findChild<QLabel*>("GamesShown")->text(); };
        QCOMPARE(history->shownGames().size(), 10u);
        QCOMPARE(shown(), QString("Games 1 to 10 of 23, newest first"));
        QCOMPARE(history->cellText(0, HistoryWindow::BankAfter), QString("($22.70)"));
        // Games that come while the window is open wait for its next opening.
        run.spin("123456781");
        button(history, "OlderGames")->click();
        QCOMPARE(shown(), QString("Games 11 to 20 of 23, newest first"));
        QCOMPARE(history->cellText(0, HistoryWindow::BankAfter), QString("($12.70)"));
        button(history, "OlderGames")->click();
        QCOMPARE(shown(), QString("Games 21 to 23 of 23, newest first"));
        QCOMPARE(history->shownGames().size(), 3u);
        QCOMPARE(history->cellText(2, HistoryWindow::LineWins), QString("Line 1: $0.30"));
        QVERIFY(!button(history, "OlderGames")->isEnabled());
        button(history, "NewerGames")->click();
        button(history, "NewerGames")->click();
        QCOMPARE(shown(), QString("Games 1 to 10 of 23, newest first"));
        QVERIFY(!button(history, "NewerGames")->isEnabled());
        // Opened again, it starts at the newest game.
        history = openHistory(run);
        QCOMPARE(shown(), QString("Games 1 to 10 of 24, newest first"));
    }

    void theShownGamesGoToACsvFileAndReadBack() {
        RecoveryRig rig;
        RecoveryRun& run = rig.start();
        run.spin("123312781");
        run.window.selectBet(8);
        run.spin("444 444 444");
        run.pull("123456781");  // still turning when the window opens
        HistoryWindow* history = openHistory(run);
        QVERIFY(history);
        const QString file = QDir(rig.art.path()).filePath("games.csv");
        run.dialogs.queue(std::optional<QString>(file));
        button(history, "ExportGames")->click();
        QCOMPARE(run.dialogs.calls().last().text,
                 QString("The 3 games shown were saved to %1.").arg(file));

        auto back = readGamesCsv(readBytes(file).toStdString());
        QVERIFY2(back.ok(), qPrintable(back.status.error));
        QCOMPARE(back.value.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            GameLine expected = gameLine(history->shownGames()[i]);
            expected.number = qint64(i) + 1;  // as the window counts them
            QVERIFY(back.value[i] == expected);
        }
        QCOMPARE(back.value[0].settled, Settled::Open);
        QVERIFY(back.value[1].jackpotWon);
        QCOMPARE(back.value[2].wins.size(), 1u);

        // A name typed without a suffix gets ".csv"; replacing that file asks, No by default.
        run.dialogs.queue(std::optional<QString>(QDir(rig.art.path()).filePath("games")));
        run.dialogs.queue(false);
        button(history, "ExportGames")->click();
        QCOMPARE(run.dialogs.calls().last().kind, QString("askYesNo"));
        QCOMPARE(run.dialogs.calls().last().defaultAnswer, MessageAnswer::No);
        QVERIFY(readGamesCsv(readBytes(file).toStdString()).ok());  // kept
        const QString typed = QDir(rig.art.path()).filePath("week");
        run.dialogs.queue(std::optional<QString>(typed));
        button(history, "ExportGames")->click();
        QVERIFY(QFile::exists(typed + ".csv"));
        QVERIFY(!QFile::exists(typed));

        // A file that cannot be written is said, and nothing is left behind.
        const QString nowhere = QDir(rig.art.path()).filePath("no/such/folder/games.csv");
        run.dialogs.queue(std::optional<QString>(nowhere));
        button(history, "ExportGames")->click();
        QCOMPARE(run.dialogs.calls().last().icon, MessageIcon::Exclamation);
        QVERIFY(run.dialogs.calls().last().text.contains(nowhere));
        QVERIFY(!QFile::exists(nowhere));
    }

    // The file is suggested where the operator's other exports go, and never replaces one of
    // the game's own files or writes through a link, however the name reaches it: the player
    // is told why, and the file keeps every byte.
    void theExportKeepsOffTheGamesOwnFiles() {
        RecoveryRig rig;
        RecoveryRun& run = rig.start();
        run.spin("123312781");
        HistoryWindow* history = openHistory(run);
        QVERIFY(history);
        run.dialogs.queue(std::optional<QString>());
        button(history, "ExportGames")->click();
        QCOMPARE(run.dialogs.suggestedNames().last(), QDir::home().filePath("games.csv"));
        QVERIFY(QDir(rig.data.path()).mkdir("reports"));
        history = openHistory(run);
        run.dialogs.queue(std::optional<QString>());
        button(history, "ExportGames")->click();
        QCOMPARE(run.dialogs.suggestedNames().last(), rig.file("reports/games.csv"));

        const QString elsewhere = QDir(rig.art.path()).filePath("victim.txt");
        QVERIFY(writeBytes(elsewhere, "someone else's file"));
        QVERIFY(QFile::link(rig.file("journal.db"), QDir(rig.art.path()).filePath("a.csv")));
        QVERIFY(QFile::link(elsewhere, QDir(rig.art.path()).filePath("b.csv")));
        const struct {
            QString chosen;
            QString target;  // the file that must keep its bytes
            QString said;
        } cases[] = {
            {rig.file("journal.db"), rig.file("journal.db"), "is one of the game's own files"},
            {rig.file("zorbix-slots.lock"), rig.file("zorbix-slots.lock"),
             "is one of the game's own files"},
            {rig.file("reports/../journal.db"), rig.file("journal.db"),
             "is one of the game's own files"},
            {QDir(rig.art.path()).filePath("a.csv"), rig.file("journal.db"),
             "is one of the game's own files"},
            {QDir(rig.art.path()).filePath("b.csv"), elsewhere, "is a symbolic link"},
        };
        for (const auto& c : cases) {
            const QByteArray before = readBytes(c.target);
            QVERIFY(QFileInfo::exists(c.target));
            run.dialogs.queue(std::optional<QString>(c.chosen));
            button(history, "ExportGames")->click();
            const FakeDialogs::Call& said = run.dialogs.calls().last();
            QCOMPARE(said.icon, MessageIcon::Exclamation);
            QVERIFY2(said.text.contains(c.said) &&
                         said.text.contains(QFileInfo(c.chosen).absoluteFilePath()),
                     qPrintable(said.text));
            QCOMPARE(readBytes(c.target), before);
        }
    }

    void theAdministrationSeesEveryPlayerAndFiltersByOne() {
        RecoveryRig rig;
        rig.usePlayerMode();
        RecoveryRun& run = rig.start();
        run.buy("20", "AB3X9QZ");
        run.spin("123456781");
        run.spin("123312781");
        run.cashIn("Command2");  // Ann's bank settled before the next player buys
        run.buy("10", "k2m9p4r");
        run.spin("123456781");

        run.dialogs.queue(std::optional<QString>(QStringLiteral("Till-Key 7")));
        run.window.menu().adminMenu->trigger();
        AdminWindow* admin = run.game.playerMode().adminWindow();
        QVERIFY(admin);
        QPushButton* historyButton = button(admin, "History");
        QVERIFY(historyButton);
        QCOMPARE(historyButton->text().remove(u'&'), QString("History..."));
        QCOMPARE(historyButton->geometry(), QRect(460, 180, 69, 29));
        historyButton->click();
        HistoryWindow* history = run.game.historyWindow();
        QVERIFY(history);
        QCOMPARE(history->shownGames().size(), 3u);
        QCOMPARE(history->cellText(0, HistoryWindow::Player), QString("64  O'Neil, Pat"));
        QCOMPARE(history->cellText(2, HistoryWindow::Player), QString("1  Ann Lee"));

        auto* filter = history->findChild<QComboBox*>("PlayerFilter");
        QVERIFY(filter);
        QCOMPARE(filter->count(), 5);  // everyone and the four used positions
        QCOMPARE(filter->itemText(1), QString("1  Ann Lee"));
        history->filterBy(1);
        QCOMPARE(history->shownGames().size(), 2u);
        QCOMPARE(filter->currentText(), QString("1  Ann Lee"));
        for (const GameRecord& g : history->shownGames()) QCOMPARE(g.pull.player, 1);
        QCOMPARE(history->findChild<QLabel*>("GamesShown")->text(),
                 QString("Games 1 to 2 of 2, newest first"));
        history->filterBy(kAnyPlayer);
        QCOMPARE(history->shownGames().size(), 3u);
    }
};

QTEST_MAIN(HistoryWindowTest)
#include "history_window_test.moc"
