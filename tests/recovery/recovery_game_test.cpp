// Guards the journal in the running game through its real windows: what the next start shows
// after the game stopped at each kind of moment (after a pull, a settlement, a purchase, a
// cash-in, the money commands, during and after Exit), that the money of a scripted session
// balances against the journal, that a journal which cannot be opened or written is said once
// and never rewritten while the game plays on, and the File menu's history item.

#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QMouseEvent>
#include <memory>
#include <mutex>
#include <set>

#include "books/cash_in_reprint.h"
#include "failing_vfs.h"
#include "game/fair_play.h"
#include "game/journal_play_source.h"
#include "journal/anchor.h"
#include "journal/audit.h"
#include "journal/book_sums.h"
#include "journal/recovery.h"
#include "journal/sqlite.h"
#include "odds/shared_table.h"
#include "player_mode/report_text.h"
#include "recovery_rig.h"
#include "settings/machine_file.h"
#include "ui/windows/observed_panel.h"
#include "ui/windows/stats_window.h"

using namespace zorbix;
using namespace zorbix::test;

namespace {

Money debtOf(const QString& dataDir, int position) {
    PlayerFile file;
    const Status read =
        ReadPlayerFile(QDir(dataDir), QStringLiteral("brix"), file, PasswordCost::minimum());
    if (!read.ok()) qWarning("settings.ini: %s", qPrintable(read.error));
    return file.players.entry(position).debt;
}

// Runs one step of a table's script on the running game. The steps:
//   buy AMOUNT CODE, pull WINDOWS, ticks N, spin WINDOWS, cashin print|apply, newgame,
//   recall BANK JACKPOT, resetjackpot, resetcounters, exitfile (Exit's Slots.ini write and
//   no more), exit, behind (settings.ini as it was before the last purchase), payment and
//   modechange (the administration's, straight to the journal)
void step(RecoveryRig& rig, const QString& text, QByteArray& settingsBeforeBuy) {
    RecoveryRun& run = *rig.run;
    const QStringList w = text.split(' ', Qt::SkipEmptyParts);
    const QString& verb = w[0];
    if (verb == "buy") {
        settingsBeforeBuy = readBytes(rig.file("settings.ini"));
        run.buy(w[1], w[2]);
    } else if (verb == "pull") {
        run.pull(qPrintable(w[1]));
    } else if (verb == "ticks") {
        run.ticks(w[1].toInt());
    } else if (verb == "spin") {
        run.spin(qPrintable(w[1]));
    } else if (verb == "cashin") {
        run.cashIn(w[1] == "print" ? "Command1" : "Command2");
    } else if (verb == "newgame") {
        run.dialogs.queue(true);
        run.window.menu().newMenu->trigger();
    } else if (verb == "recall") {
        const QString game = QDir(rig.art.path()).filePath("saved.gam");
        QVERIFY(writeBytes(game, (w[1] + "\r\n" + w[2] + "\r\n").toLatin1()));
        run.dialogs.queue(std::optional<QString>(game));
        run.window.menu().loadMenu->trigger();
    } else if (verb == "resetjackpot") {
        run.dialogs.queue(true);
        run.window.menu().resetJackpotMenu->trigger();
    } else if (verb == "resetcounters") {
        run.window.menu().statsMenu->trigger();
        run.dialogs.queue(true);
        run.game.mainCommands().statsWindow()->ResetStatistics();
    } else if (verb == "exitfile") {
        QVERIFY(WriteMachineFile(QDir(rig.data.path()), run.game.machineSettings()).ok());
    } else if (verb == "exit") {
        run.game.ExitMenu();
    } else if (verb == "payment" || verb == "modechange") {
        // As the administration window hands them over.
        MoneyMovement m;
        m.kind = verb == "payment" ? MoneyMovementKind::Payment : MoneyMovementKind::ModeChange;
        m.position = 1;
        m.name = QStringLiteral("Ann Lee");
        m.amount = Money::dollars(5);
        m.debtBefore = Money::dollars(-12) - Money::cents(50);
        m.debtAfter = m.debtBefore - m.amount;
        run.game.journal().record(m);
    } else if (verb == "behind") {
        QVERIFY(writeBytes(rig.file("settings.ini"), settingsBeforeBuy));
    } else {
        QFAIL(qPrintable("unknown step " + text));
    }
}

}  // namespace

class RecoveryGameTest : public QObject {
    Q_OBJECT

private slots:
    void init() { setDiskFault(DiskFault::None); }

    void nextStartAfterAStop_data() {
        QTest::addColumn<bool>("playerMode");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("bank");
        QTest::addColumn<QString>("jackpot");
        QTest::addColumn<int>("spins");
        QTest::addColumn<int>("player");
        QTest::addColumn<QString>("says");      // the start's message has this ("" none)
        QTest::addColumn<QString>("annsDebt");  // Ann Lee's debt in settings.ini ("" open)
        // Ann Lee (AB3X9QZ) starts with a credit of $12.50; "123 312 781" pays a single cherry
        // in window 4 on line 1, $0.30 at $1.
        QTest::newRow("after a purchase")
            << true << "buy 100 AB3X9QZ"
            << "$100.00 "
            << "$4,000.00" << 0 << 1
            << "The last game ended unexpectedly. Bank $100.00 and jackpot $4,000.00 were "
               "restored, with the statistics.\n\r\n\rActive player: Ann Lee (position 1)."
            << "87.5";
        QTest::newRow("after a pull")
            << true << "buy 100 AB3X9QZ; pull 123312781; ticks 10"
            << "$99.30 "
            << "$4,000.10" << 1 << 1
            << "Bank $99.30 and jackpot $4,000.10 were restored, with the statistics.\n\r\n\rThe "
               "spin that was still turning has been finished: it won $0.30."
            << "87.5";
        QTest::newRow("after a losing pull")
            << true << "buy 100 AB3X9QZ; pull 123456781; ticks 43"
            << "$99.00 "
            << "$4,000.10" << 1 << 1 << "still turning has been finished: it won nothing."
            << "87.5";
        QTest::newRow("after a settlement")
            << true << "buy 100 AB3X9QZ; spin 123312781"
            << "$99.30 "
            << "$4,000.10" << 1 << 1
            << "Bank $99.30 and jackpot $4,000.10 were restored, with the statistics.\n\r\n\r"
               "Active player"
            << "87.5";
        QTest::newRow("after Print Winnings")
            << true << "buy 100 AB3X9QZ; spin 123312781; cashin print"
            << "$0.00 "
            << "$4,000.10" << 1 << 1 << "Bank $0.00 and jackpot $4,000.10"
            << "0";
        QTest::newRow("after Apply Toward Dept")
            << true << "buy 100 AB3X9QZ; spin 123312781; cashin apply"
            << "$0.00 "
            << "$4,000.10" << 1 << 1 << "Bank $0.00 and jackpot $4,000.10"
            << "-11.8";
        QTest::newRow("during Exit, after Slots.ini")
            << true << "buy 100 AB3X9QZ; spin 123312781; exitfile"
            << "$99.30 "
            << "$4,000.10" << 1 << 1 << "Bank $99.30 and jackpot $4,000.10"
            << "87.5";
        QTest::newRow("after Exit") << true << "buy 100 AB3X9QZ; spin 123312781; exit"
                                    << "$0.00 "
                                    << "$4,000.10" << 1 << 0 << ""
                                    << "87.5";
        QTest::newRow("before settings.ini took a purchase")
            << true << "buy 100 AB3X9QZ; behind"
            << "$100.00 "
            << "$4,000.00" << 0 << 1 << "Bank $100.00"
            << "87.5";
        QTest::newRow("after New Game") << false << "spin 123456781; newgame"
                                        << "$0.00 "
                                        << "$4,000.10" << 1 << 0 << "Bank $0.00"
                                        << "";
        QTest::newRow("after Recall Game, its jackpot below the floor")
            << false << "recall 25 1000"
            << "$25.00 "
            << "$4,000.00" << 0 << 0 << "Bank $25.00 and jackpot $4,000.00"
            << "";
        QTest::newRow("after Reset Jackpot")
            << false << "spin 123456781; spin 123456781; resetjackpot"
            << "($2.00) "
            << "$4,000.00" << 2 << 0 << "Bank ($2.00) and jackpot $4,000.00"
            << "";
        QTest::newRow("after the statistics were reset")
            << false << "spin 123456781; spin 123456781; resetcounters"
            << "($2.00) "
            << "$4,000.20" << 0 << 0 << "Bank ($2.00)"
            << "";
        QTest::newRow("open play, after a pull") << false << "pull 123456781; ticks 20"
                                                 << "($1.00) "
                                                 << "$4,000.10" << 1 << 0 << "it won nothing"
                                                 << "";
    }
    void nextStartAfterAStop() {
        QFETCH(bool, playerMode);
        QFETCH(QString, script);
        QFETCH(QString, bank);
        QFETCH(QString, jackpot);
        QFETCH(int, spins);
        QFETCH(int, player);
        QFETCH(QString, says);
        QFETCH(QString, annsDebt);
        RecoveryRig rig;
        if (playerMode) rig.usePlayerMode();
        rig.start();
        QByteArray settingsBeforeBuy;
        for (const QString& s : script.split(';')) {
            step(rig, s.trimmed(), settingsBeforeBuy);
            if (QTest::currentTestFailed()) return;
        }
        rig.kill();

        RecoveryRun& next = rig.start();
        QCOMPARE(next.bankText(), bank);
        QCOMPARE(next.jackpotText(), jackpot);
        QCOMPARE(next.game.machine().counters().spinCount, spins);
        QCOMPARE(int(next.game.playerMode().state().activePlayer), player);
        const QStringList messages = next.messages();
        if (says.isEmpty()) {
            QCOMPARE(messages, QStringList{});
        } else {
            QCOMPARE(messages.size(), 1);
            QVERIFY2(messages[0].contains(says), qPrintable(messages[0]));
            QCOMPARE(next.dialogs.calls().last().icon, MessageIcon::Information);
        }
        if (!annsDebt.isEmpty())
            QCOMPARE(debtOf(rig.data.path(), 1), *parseMoney(annsDebt.toStdString()).value);
        // The game goes on from there, and the start after it restores nothing more.
        if (!playerMode || next.game.machine().bank() >= Money::dollars(1)) {
            next.spin("123456781");
            QCOMPARE(next.game.machine().counters().spinCount, spins + 1);
        }
        next.game.ExitMenu();
        rig.kill();
        QCOMPARE(rig.start().messages(), QStringList{});
    }

    // The money of a scripted session balances against its journal: the bank less the debts,
    // with what was paid out and dropped added back, is what was won less what was bet less
    // the debts the players started with.
    void theMoneyOfAScriptedSessionBalances() {
        RecoveryRig rig;
        rig.usePlayerMode();
        rig.start();
        const Money debtsAtStart = debtOf(rig.data.path(), 1) + debtOf(rig.data.path(), 37) +
                                   debtOf(rig.data.path(), 64) + debtOf(rig.data.path(), 100);
        QByteArray unused;
        for (const char* s :
             {"buy 40 AB3X9QZ", "spin 123312781", "bet 8", "spin 333333333", "buy 25 AB3X9QZ",
              "spin 222222221", "cashin print", "buy 3 ZZZZZZZ", "cashin apply", "buy 60 k2m9p4r",
              "spin 123312781", "pull 123456781", "ticks 30"}) {
            const QString text = QString::fromLatin1(s);
            if (text.startsWith("bet "))
                rig.run->window.selectBet(text.mid(4).toInt());
            else
                step(rig, text, unused);
        }
        QVERIFY(rig.run->game.machine().spinning());
        const Money bankAtKill = rig.run->game.machine().bank() - Money::dollars(8);
        rig.kill();
        RecoveryRun& next = rig.start();
        QCOMPARE(next.game.machine().bank(), bankAtKill);

        auto reader = JournalReader::open(rig.data.path());
        QVERIFY(reader.reader);
        auto audit = auditMoney(reader.reader->rows());
        QVERIFY(audit.ok());
        QVERIFY2(audit.value.balances, audit.value.problem.c_str());
        const MoneyAudit& a = audit.value;
        QCOMPARE(a.bank, bankAtKill);
        const Money debts = debtOf(rig.data.path(), 1) + debtOf(rig.data.path(), 37) +
                            debtOf(rig.data.path(), 64) + debtOf(rig.data.path(), 100);
        QCOMPARE(a.bank - debts + a.paidOut + a.discarded, a.won - a.bet - debtsAtStart);
        QVERIFY(a.paidOut > Money());
        QCOMPARE(a.bought, Money::dollars(128));
        // The nine cherries at $8 won the jackpot besides their lines.
        QVERIFY(a.won > kJackpotFloor);
    }

    // What Print Winnings sent to the printer is what the journal keeps and what the books
    // reprint: the same pages, every item at the same place, byte for byte.
    void aPrintedCashInIsReprintedFromTheJournalAsPrinted() {
        RecoveryRig rig;
        rig.usePlayerMode();
        rig.start();
        QByteArray unused;
        for (const char* s : {"buy 100 AB3X9QZ", "spin 123312781", "cashin print"})
            step(rig, QString::fromLatin1(s), unused);
        const std::vector<Report>& printed = rig.run->printer.printed;
        QCOMPARE(printed.size(), std::size_t(1));
        rig.run->game.journal().settle();

        auto opened = JournalReader::open(rig.data.path());
        QVERIFY(opened.reader);
        auto list = cashIns(opened.reader->rows(), {0, std::numeric_limits<std::int64_t>::max()});
        QVERIFY(list.ok());
        QCOMPARE(list.value.size(), std::size_t(1));
        const Event& row = list.value[0];
        QCOMPARE(row.kind, EventKind::CashInPrinted);
        QVERIFY(row.report == reportText(printed[0]));

        const QDateTime now(QDate(2026, 3, 2), QTime(9, 0));
        auto reprint = reprintReport(row, true, now);
        QVERIFY2(reprint.ok(), qPrintable(reprint.status.error));
        Report pages = reprint.value.pages;
        QCOMPARE(pages.pages.size(), printed[0].pages.size());
        // Under the printed items, the reprint's mark and nothing else.
        const std::vector<QString> mark = reprintMark(row, true, now);
        std::vector<TextItem>& items = pages.pages.back().items;
        QCOMPARE(items.size(), printed[0].pages.back().items.size() + mark.size());
        for (std::size_t i = 0; i < mark.size(); ++i)
            QCOMPARE(items[items.size() - mark.size() + i].text, mark[i]);
        items.resize(items.size() - mark.size());
        QVERIFY(pages.pages == printed[0].pages);
        QVERIFY(reportText(pages) == reportText(printed[0]));
    }

    // The statistics window compares the play since the last reset of the counters, which
    // the journal keeps across sessions; without a journal, this session's.
    void theComparisonWithTheDesignCoversThePlaySinceTheLastReset() {
        sharedExactTable();  // the background count is done
        const auto heading = [](RecoveryRun& run) {
            run.window.menu().statsMenu->trigger();
            StatsWindow* stats = run.game.mainCommands().statsWindow();
            const QString text = stats->findChild<QLabel*>("ObservedHeading")->text();
            stats->close();
            return text;
        };
        RecoveryRig rig;
        RecoveryRun& first = rig.start();
        QByteArray unused;
        for (const char* s : {"spin 333333333", "spin 125416782"})
            step(rig, QString::fromLatin1(s), unused);
        QCOMPARE(heading(first), QString("Observed against the design, since the journal began: "
                                         "2 spins"));
        // One session so far: the journal's play is the session's, to the cent.
        JournalPlaySource fromJournal(first.game.journal(),
                                      first.game.fairPlay().session().record());
        const ObservedPlay journaled = fromJournal.observedPlay();
        const ObservedPlay& session = first.game.fairPlay().session().record().observed();
        QCOMPARE(fromJournal.period(), std::string(kSinceJournalBeganPeriod));
        QVERIFY(journaled.spins == session.spins);
        QCOMPARE(journaled.totalBet, session.totalBet);
        QCOMPARE(journaled.totalWon, session.totalWon);
        QCOMPARE(journaled.jackpotsWon, session.jackpotsWon);
        QCOMPARE(journaled.hits, session.hits);
        QVERIFY(journaled.totalWon > Money());

        step(rig, "resetcounters", unused);
        step(rig, "spin 777415862", unused);
        QCOMPARE(heading(first), QString("Observed against the design, since the last reset: "
                                         "1 spin"));
        // A stop and a new session: the spin before it still counts, this session's too.
        rig.kill();
        RecoveryRun& second = rig.start();
        second.spin("125416782");
        QCOMPARE(heading(second), QString("Observed against the design, since the last reset: "
                                          "2 spins"));
        rig.kill();

        // A journal the game could not open: this session's play, named so.
        QVERIFY(writeBytes(rig.file("journal.db"), "not a journal, not a database at all"));
        RecoveryRun& third = rig.start();
        QVERIFY(!third.game.journal().on());
        third.spin("125416782");
        QCOMPARE(heading(third), QString("Observed against the design, this session: 1 spin"));
    }

    // A journal that cannot be used is named with its cause in one message before the game
    // goes on, is left byte for byte as it was, and the game plays on without it.
    // After an unclean stop the machine's first frame is not held up by the message: the
    // message follows it at once, and a click on the knob meanwhile pulls nothing.
    void theRecoveryMessageFollowsTheFirstFrameAndInputWaitsForIt() {
        RecoveryRig rig;
        rig.start().spin("123456781");
        rig.kill();
        rig.run = std::make_unique<RecoveryRun>(rig.data.path(), rig.art.path());
        RecoveryRun& run = *rig.run;
        run.random.pushAll(outcome("123 456 781"));
        QVERIFY(run.game.StartMachine());

        // At the window's first paint: what the dialogs were asked so far, and a click on the
        // knob that arrives right behind the frame.
        struct FirstPaint : QObject {
            RecoveryRun& run;
            qsizetype callsThen = -1;
            explicit FirstPaint(RecoveryRun& r) : run(r) { qApp->installEventFilter(this); }
            bool eventFilter(QObject* watched, QEvent* event) override {
                if (event->type() == QEvent::Paint && watched->isWidgetType() &&
                    static_cast<QWidget*>(watched)->window() == &run.window) {
                    qApp->removeEventFilter(this);
                    callsThen = run.dialogs.calls().size();
                    auto* knob = run.window.findChild<QWidget*>("Image33");
                    const QPointF at(knob->width() / 2.0, knob->height() / 2.0);
                    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                        QCoreApplication::postEvent(
                            knob, new QMouseEvent(
                                      t, at, knob->mapToGlobal(at), Qt::LeftButton,
                                      t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                      Qt::NoModifier));
                }
                return false;
            }
        } firstPaint(run);
        run.window.show();
        QTRY_VERIFY(firstPaint.callsThen >= 0);
        QTRY_COMPARE(run.messages().size(), 1);
        QCOMPARE(firstPaint.callsThen, 0);
        QVERIFY2(run.messages()[0].contains("restored"), qPrintable(run.messages()[0]));
        QCoreApplication::processEvents();
        QVERIFY(!run.game.machine().spinning());
        // Once the message is out of the way the knob pulls as ever.
        run.random.pushAll(outcome("123 456 781"));
        QTest::mouseClick(run.window.findChild<QWidget*>("Image33"), Qt::LeftButton);
        QVERIFY(run.game.machine().spinning());
    }

    void aRefusedJournalIsSaidOnceAndLeftAsItWas_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("cause");
        QTest::newRow("newer than the program") << "newer"
                                                << "comes from a newer version of Zorbix Slots";
        QTest::newRow("damaged") << "damaged"
                                 << "is damaged or is not a Zorbix Slots journal";
        QTest::newRow("a full disk at its creation") << "full"
                                                     << "disk is full";
        // SQLite cannot read a journal in WAL mode without creating its log files, which a
        // read-only file system does not let it.
        QTest::newRow("a read-only file system") << "read-only"
                                                 << "cannot be read: unable to open database file";
    }
    void aRefusedJournalIsSaidOnceAndLeftAsItWas() {
        QFETCH(QString, how);
        QFETCH(QString, cause);
        RecoveryRig rig;
        const QString path = rig.file("journal.db");
        const char* vfs = nullptr;
        if (how == "newer" || how == "read-only") {
            rig.start().spin("123456781");
            rig.kill();
        }
        if (how == "newer") {
            sql::Connection db;
            QCOMPARE(db.open(QFile::encodeName(path).toStdString(), SQLITE_OPEN_READWRITE),
                     SQLITE_OK);
            QCOMPARE(db.exec("PRAGMA user_version = 99"), SQLITE_OK);
        } else if (how == "damaged") {
            QVERIFY(writeBytes(path, QByteArray("Bank 125.5\r\nJackpot 4000\r\n").repeated(200)));
        } else if (how == "full") {
            vfs = kFailingVfs;
            setDiskFault(DiskFault::Full);
        } else if (how == "read-only") {
            vfs = kFailingVfs;
            setDiskFault(DiskFault::ReadOnly);
        }
        const QByteArray before = readBytes(path);
        const QByteArray anchorBefore = readBytes(rig.file(kAnchorFileName));

        RecoveryRun& run = rig.start(vfs);
        QCOMPARE(run.messages().size(), 1);
        const QString message = run.messages()[0];
        QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
        QVERIFY2(message.contains(cause), qPrintable(message));
        QVERIFY2(message.contains("The game goes on without its journal"), qPrintable(message));
        QCOMPARE(run.dialogs.calls().last().icon, MessageIcon::Exclamation);
        QVERIFY(!run.game.journal().on());

        run.spin("123312781");
        QCOMPARE(run.bankText(), QString("($0.70) "));
        run.game.ExitMenu();
        QCOMPARE(run.messages().size(), 1);
        rig.kill();
        setDiskFault(DiskFault::None);
        QCOMPARE(readBytes(path), before);
        QCOMPARE(readBytes(rig.file(kAnchorFileName)), anchorBefore);
    }

    // A start stopped by a player table it cannot read has not begun: the journal of the stop
    // before it, its spin still turning, stays byte for byte as it was (its settlement is not
    // written), and the start after the repair restores and settles that spin.
    void aStartStoppedByItsPlayerTableLeavesTheJournalAsItWas() {
        RecoveryRig rig;
        RecoveryRun& first = rig.start();
        first.pull("123312781");
        first.ticks(10);
        rig.kill();
        const QString journal = rig.file("journal.db");
        const QByteArray before = readBytes(journal);
        const QByteArray anchorBefore = readBytes(rig.file(kAnchorFileName));
        QVERIFY(!before.isEmpty());
        const QString table = rig.file("settings.ini");
        QVERIFY(writeBytes(table, QByteArray("Bank 125.5\r\nJackpot 4000\r\n")));

        rig.run = std::make_unique<RecoveryRun>(rig.data.path(), rig.art.path());
        QVERIFY(!rig.run->start());
        const QStringList said = rig.run->messages();
        QCOMPARE(said.size(), 1);
        QVERIFY2(said[0].contains("The game cannot start until the file is repaired."),
                 qPrintable(said[0]));
        rig.kill();
        QCOMPARE(readBytes(journal), before);
        QCOMPARE(readBytes(rig.file(kAnchorFileName)), anchorBefore);
        QVERIFY(!QFileInfo::exists(journal + "-wal") || readBytes(journal + "-wal").isEmpty());

        QVERIFY(QFile::remove(table));
        RecoveryRun& next = rig.start();
        QCOMPARE(next.bankText(), QString("($0.70) "));
        QCOMPARE(next.game.machine().counters().spinCount, 1);
        const QStringList messages = next.messages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains("The spin that was still turning has been finished: it "
                                      "won $0.30."),
                 qPrintable(messages[0]));
    }

    // The disk fills during play: one message names the file and the cause, the game plays
    // on, and everything committed before the failure is still there for the next start.
    void aWriteThatFailsInPlayIsSaidOnce() {
        RecoveryRig rig;
        RecoveryRun& run = rig.start(kFailingVfs);
        QVERIFY(run.game.journal().on());
        run.spin("123312781");
        setDiskFault(DiskFault::Full);
        run.spin("123456781");
        QCoreApplication::processEvents();
        QCOMPARE(run.messages().size(), 1);
        QVERIFY2(run.messages()[0].contains(QDir::toNativeSeparators(rig.file("journal.db"))),
                 qPrintable(run.messages()[0]));
        QVERIFY2(run.messages()[0].contains("full"), qPrintable(run.messages()[0]));
        QVERIFY(!run.game.journal().on());
        run.spin("123456781");
        run.dialogs.queue(true);
        run.game.mainCommands().ResetJackpotMenu();
        QCoreApplication::processEvents();
        QCOMPARE(run.messages().size(), 2);  // the second is Reset Jackpot's own question
        QCOMPARE(run.bankText(), QString("($2.70) "));
        QCOMPARE(run.jackpotText(), QString("$4,000.00"));
        rig.kill();

        setDiskFault(DiskFault::None);
        RecoveryRun& next = rig.start();
        // The last committed event is the first spin's settlement.
        QCOMPARE(next.bankText(), QString("($0.70) "));
        QCOMPARE(next.game.machine().counters().spinCount, 1);
    }

    // In player mode the bank is a player's paid credit: while the journal cannot be written
    // no spin is taken (the spin already turning finishes), each press says why, Cash-In and
    // Buy go on, and once the disk takes the waiting rows again play resumes with nothing
    // missing from the journal.
    void playerModeTakesNoSpinWhileTheJournalCannotBeWritten_data() {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("cause");
        QTest::newRow("a full disk") << int(DiskFault::Full) << "full";
        QTest::newRow("failing syncs") << int(DiskFault::SyncFails) << "I/O";
    }
    void playerModeTakesNoSpinWhileTheJournalCannotBeWritten() {
        QFETCH(int, fault);
        QFETCH(QString, cause);
        RecoveryRig rig;
        rig.usePlayerMode();
        RecoveryRun& run = rig.start(kFailingVfs);
        QVERIFY(run.game.journal().on());
        run.buy("100", "AB3X9QZ");
        run.spin("123312781");
        run.game.journal().settle();
        setDiskFault(DiskFault(fault));
        run.spin("123456781");  // pulled before its row failed
        QCOMPARE(run.bankText(), QString("$98.30 "));
        const qsizetype before = run.messages().size();
        for (int press = 1; press <= 2; ++press) {
            emit run.window.knobClicked();  // refused before anything is drawn
            run.ticks(SlotMachine::kEndTick);
            QCoreApplication::processEvents();
            QCOMPARE(run.messages().size(), before + press);
            const QString said = run.messages().last();
            QVERIFY2(said.contains("No spin is taken while the game journal cannot be written"),
                     qPrintable(said));
            QVERIFY2(said.contains(cause), qPrintable(said));
            QCOMPARE(run.game.machine().counters().spinCount, 2);
            QCOMPARE(run.bankText(), QString("$98.30 "));
        }
        QVERIFY(run.game.journal().on());
        run.cashIn("Command2");
        QCOMPARE(run.bankText(), QString("$0.00 "));
        const Money debtAfterCashIn = debtOf(rig.data.path(), 1);
        QCOMPARE(debtAfterCashIn,
                 Money::dollars(-12) - Money::cents(50) + Money::dollars(100) - Money::cents(9830));
        // No credit is sold that could not be played; a stop now must not bring back the bank
        // the cash-in paid out, which the journal does not show yet.
        emit run.window.panelReleased(1);
        QVERIFY(!run.game.playerMode().buyWindow());
        QVERIFY2(run.messages().last().contains("No credit is sold"),
                 qPrintable(run.messages().last()));
        QVERIFY(QFileInfo::exists(rig.file(kWaitingFileName)));

        setDiskFault(DiskFault::None);
        run.buy("20", "AB3X9QZ");
        QCOMPARE(run.bankText(), QString("$20.00 "));
        QVERIFY(!QFileInfo::exists(rig.file(kWaitingFileName)));
        run.spin("123456781");
        QCOMPARE(run.game.machine().counters().spinCount, 3);
        QCOMPARE(run.bankText(), QString("$19.00 "));
        run.game.ExitMenu();
        rig.kill();

        RecoveryRun& next = rig.start();
        QCOMPARE(next.messages(), QStringList{});
        next.game.ExitMenu();
        rig.kill();
        auto reader = JournalReader::open(rig.data.path());
        QVERIFY(reader.reader);
        const JournalRows& rows = reader.reader->rows();
        auto tail = rows.tail();
        QVERIFY(tail.ok());
        auto chain = verifyChain(rows, 1, tail.value.first);
        QVERIFY(chain.ok() && chain.value.intact());
        auto audit = auditMoney(rows);
        QVERIFY(audit.ok());
        QVERIFY2(audit.value.balances, audit.value.problem.c_str());
        auto debts = lastDebts(rows);
        QVERIFY(debts.ok());
        QCOMPARE(debts.value[1], debtAfterCashIn + Money::dollars(20));
        QCOMPARE(debtOf(rig.data.path(), 1), debtAfterCashIn + Money::dollars(20));
        QCOMPARE(auditMoney(rows).value.bet, Money::dollars(3));
    }

    // Player mode turned off while rows wait: the next pull gives the journal up, as a failure
    // in open play does, says so once and plays on, instead of queueing rows without end.
    void leavingPlayerModeWhileRowsWaitTurnsTheJournalOff() {
        RecoveryRig rig;
        rig.usePlayerMode();
        RecoveryRun& run = rig.start(kFailingVfs);
        run.buy("100", "AB3X9QZ");
        run.spin("123312781");
        run.game.journal().settle();
        setDiskFault(DiskFault::Full);
        run.spin("123456781");  // pulled before its row failed
        QVERIFY(run.game.journal().held());
        run.game.playerFile().restrictiveMode = 0;
        run.game.ApplyRestrictiveMode();
        const qsizetype before = run.messages().size();
        run.spin("123456781");
        QCoreApplication::processEvents();
        QCOMPARE(run.game.machine().counters().spinCount, 3);
        QVERIFY(!run.game.journal().held());
        QVERIFY(!run.game.journal().on());
        QCOMPARE(run.messages().size(), before + 1);
        QVERIFY2(run.messages().last().contains("The game goes on without its journal"),
                 qPrintable(run.messages().last()));
    }

    // Stopped while a cash-in waits for the journal: the next start restores neither the
    // journal's bank (the cash-in paid it out) nor its debts (settings.ini holds the newer
    // ones), and says so once.
    void aStopWhileACashInWaitsRestoresNoBank() {
        RecoveryRig rig;
        rig.usePlayerMode();
        RecoveryRun& run = rig.start(kFailingVfs);
        run.buy("100", "AB3X9QZ");
        run.spin("123312781");
        run.game.journal().settle();
        setDiskFault(DiskFault::Full);
        run.spin("123456781");
        run.cashIn("Command1");
        QCOMPARE(run.bankText(), QString("$0.00 "));
        rig.kill();
        setDiskFault(DiskFault::None);
        const QByteArray settings = readBytes(rig.file("settings.ini"));

        RecoveryRun& next = rig.start();
        QCOMPARE(next.bankText(), QString("$0.00 "));
        QCOMPARE(next.messages().size(), 1);
        QVERIFY2(next.messages()[0].contains("bank of $99.30 is therefore not restored"),
                 qPrintable(next.messages()[0]));
        QCOMPARE(readBytes(rig.file("settings.ini")), settings);
        QVERIFY(!QFileInfo::exists(rig.file(kWaitingFileName)));
        next.game.ExitMenu();
        rig.kill();
        QCOMPARE(rig.start().messages(), QStringList{});
    }

    // settings.ini deleted while the journal holds a player's debt: the start says so, makes
    // no new table and plays open; only the administrator (the initial or master password)
    // starts a new table, and the journal records the debt it drops, so the next start is
    // quiet and the books still balance.
    void aMissingPlayerTableWithDebtsIsNotMadeAfresh() {
        RecoveryRig rig;
        rig.usePlayerMode();
        rig.start();
        rig.run->buy("100", "AB3X9QZ");
        rig.run->game.ExitMenu();
        rig.kill();
        QVERIFY(QFile::remove(rig.file("settings.ini")));

        for (int start = 0; start < 2; ++start) {
            RecoveryRun& run = rig.start();
            run.game.settleStartUp();
            QCOMPARE(run.messages().size(), 1);
            QVERIFY2(run.messages()[0].startsWith("settings.ini is missing, but the game journal "
                                                  "holds players' debts from player mode: "
                                                  "$87.50 in all, in 1 positions."),
                     qPrintable(run.messages()[0]));
            QVERIFY(!QFileInfo::exists(rig.file("settings.ini")));
            QVERIFY(!run.game.coverWindow());
            // A wrong password, then the right one and No: nothing changes.
            run.dialogs.queue(std::optional<QString>(QStringLiteral("guess")));
            run.window.menu().adminMenu->trigger();
            QVERIFY(run.messages().last().startsWith("Incorrect Password"));
            run.dialogs.queue(std::optional<QString>(QStringLiteral("brix")));
            run.dialogs.queue(false);
            run.window.menu().adminMenu->trigger();
            QVERIFY2(run.messages().last().contains("Position 1: $87.50"),
                     qPrintable(run.messages().last()));
            QVERIFY(!QFileInfo::exists(rig.file("settings.ini")));
            QVERIFY(!run.game.playerMode().adminWindow());
            run.game.ExitMenu();
            rig.kill();
        }

        RecoveryRun& run = rig.start();
        run.dialogs.queue(std::optional<QString>(QStringLiteral("brix")));
        run.dialogs.queue(true);
        run.dialogs.queue(std::optional<QString>(QStringLiteral("brix")));
        run.window.menu().adminMenu->trigger();
        QVERIFY(QFileInfo::exists(rig.file("settings.ini")));
        QVERIFY(run.game.playerMode().adminWindow());
        QCOMPARE(debtOf(rig.data.path(), 1), Money());
        run.game.ExitMenu();
        rig.kill();

        QCOMPARE(rig.start().messages(), QStringList{});
        rig.run->game.ExitMenu();
        rig.kill();
        auto reader = JournalReader::open(rig.data.path());
        QVERIFY(reader.reader);
        auto dropped = reader.reader->rows().last({EventKind::PlayerDeleted});
        QVERIFY(dropped.ok() && dropped.value);
        QCOMPARE(dropped.value->position, 1);
        QCOMPARE(dropped.value->debtBefore, Money::dollars(87) + Money::cents(50));
        auto debts = lastDebts(reader.reader->rows());
        QVERIFY(debts.ok());
        QCOMPARE(debts.value[1], Money());
        auto audit = auditMoney(reader.reader->rows());
        QVERIFY(audit.ok());
        QVERIFY2(audit.value.balances, audit.value.problem.c_str());
    }

    // The journal's anchor names the newest row once the game has stopped, whatever its kind,
    // and a journal that kept it starts without a word about the books.
    void theAnchorFollowsEveryRow_data() {
        QTest::addColumn<bool>("playerMode");
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("kind");  // of the row the anchor names
        const auto row = [](const char* name, bool playerMode, const char* script, EventKind kind) {
            QTest::newRow(name) << playerMode << script << int(kind);
        };
        row("a start", true, "", EventKind::SessionStart);
        row("a purchase, then spins", true, "buy 100 AB3X9QZ; spin 123312781; spin 123456781",
            EventKind::Settle);
        row("a spin still turning", false, "spin 123312781; pull 123456781; ticks 10",
            EventKind::Pull);
        row("Print Winnings", true, "buy 100 AB3X9QZ; spin 123312781; cashin print",
            EventKind::CashInPrinted);
        row("Apply Toward Dept", true, "buy 100 AB3X9QZ; spin 123312781; cashin apply",
            EventKind::CashInApplied);
        row("a payment", true, "buy 100 AB3X9QZ; spin 123456781; payment", EventKind::Payment);
        row("a mode change", true, "buy 100 AB3X9QZ; modechange", EventKind::ModeChange);
        row("New Game", false, "spin 123456781; newgame", EventKind::NewGame);
        row("Recall Game", false, "recall 25 1000", EventKind::RecallGame);
        row("Reset Jackpot", false, "spin 123456781; resetjackpot", EventKind::ResetJackpot);
        row("a reset of the statistics", false, "spin 123456781; resetcounters",
            EventKind::CountersReset);
        row("Exit", true, "buy 100 AB3X9QZ; spin 123312781; exit", EventKind::Exit);
    }
    void theAnchorFollowsEveryRow() {
        QFETCH(bool, playerMode);
        QFETCH(QString, script);
        QFETCH(int, kind);
        RecoveryRig rig;
        if (playerMode) rig.usePlayerMode();
        rig.start();
        // The venue's shipper is told of every row as it is committed, as the anchor is.
        auto told = std::make_shared<std::mutex>();
        auto toldIds = std::make_shared<std::set<std::int64_t>>();
        rig.run->game.journal().setCommitted([told, toldIds](std::int64_t id) {
            std::lock_guard lock(*told);
            toldIds->insert(id);
        });
        QByteArray unused;
        for (const QString& s : script.split(';', Qt::SkipEmptyParts)) {
            step(rig, s.trimmed(), unused);
            if (QTest::currentTestFailed()) return;
        }
        rig.run->game.journal().settle();
        {
            auto opened = JournalReader::open(rig.data.path());
            QVERIFY(opened.reader);
            auto newest = opened.reader->rows().last();
            QVERIFY(newest.ok() && newest.value);
            // Told just after the row's waiters are released, so a moment after settle().
            const auto highest = [&] {
                std::lock_guard lock(*told);
                return toldIds->empty() ? std::int64_t(0) : *toldIds->rbegin();
            };
            // With no step, the start's row may have been told before the listener was set.
            if (!script.isEmpty()) QTRY_COMPARE_WITH_TIMEOUT(highest(), newest.value->id, 5000);
            std::lock_guard lock(*told);
            // Every row from the first one told on, none left out.
            if (!toldIds->empty())
                QCOMPARE(std::int64_t(toldIds->size()), newest.value->id - *toldIds->begin() + 1);
        }
        rig.kill();

        auto anchor = readAnchor(rig.file(kAnchorFileName));
        QVERIFY2(anchor.ok(), qPrintable(anchor.status.error));
        QVERIFY(anchor.value);
        {
            auto opened = JournalReader::open(rig.data.path());
            QVERIFY(opened.reader);
            auto newest = opened.reader->rows().last();
            QVERIFY(newest.ok() && newest.value);
            QCOMPARE(int(newest.value->kind), kind);
            QCOMPARE(anchor.value->id, newest.value->id);
            QVERIFY(anchor.value->hash == newest.value->hash);
        }

        RecoveryRun& next = rig.start();
        QVERIFY(next.game.journal().on());
        for (const QString& m : next.messages()) QVERIFY2(!m.contains("altered"), qPrintable(m));
        next.game.playerMode().checkBooks();
        QCOMPARE(next.game.playerMode().booksWarning(), QString());
        // The start's own row moves the anchor on.
        rig.kill();
        auto moved = readAnchor(rig.file(kAnchorFileName));
        QVERIFY(moved.ok() && moved.value);
        QVERIFY(moved.value->id > anchor.value->id);
    }

    // Rows cut off the end of the journal outside the game, or the whole file gone: the next
    // start says so, restores nothing from it and leaves it, its anchor and the players'
    // debts as they were; the game plays on without a journal, and says so again next time.
    void aJournalCutShortOutsideTheGameIsToldAndNothingIsRestored_data() {
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QString>("cut");
        QTest::addColumn<QString>("says");
        QTest::newRow("the cash-in and Exit, after Exit")
            << "exit"
            << "DELETE FROM events WHERE id >= (SELECT max(id) FROM events WHERE kind = 8)"
            << "rows 11 to 12 are missing at the end";
        QTest::newRow("the cash-in, after a kill")
            << "kill"
            << "DELETE FROM events WHERE id >= (SELECT max(id) FROM events WHERE kind = 8)"
            << "row 11 is missing at the end";
        QTest::newRow("the whole file, after Exit") << "exit"
                                                    << "remove"
                                                    << "rows 1 to 12 are missing: the file is "
                                                       "not there";
    }
    void aJournalCutShortOutsideTheGameIsToldAndNothingIsRestored() {
        QFETCH(QString, stop);
        QFETCH(QString, cut);
        QFETCH(QString, says);
        RecoveryRig rig;
        rig.usePlayerMode();
        rig.start();
        QByteArray unused;
        for (const char* s : {"buy 100 AB3X9QZ", "spin 123312781", "spin 123456781",
                              "spin 123456781", "spin 123456781", "cashin print"})
            step(rig, QString::fromLatin1(s), unused);
        if (stop == "exit") step(rig, "exit", unused);
        rig.kill();
        const Money debtAfterCashIn = debtOf(rig.data.path(), 1);

        const QString journal = rig.file("journal.db");
        if (cut == "remove") {
            for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(journal + suffix);
        } else {
            sql::Connection db;
            QCOMPARE(db.open(QFile::encodeName(journal).toStdString(), SQLITE_OPEN_READWRITE),
                     SQLITE_OK);
            QCOMPARE(db.exec(qPrintable(cut)), SQLITE_OK);
        }
        const QByteArray journalBefore = readBytes(journal);
        const QByteArray anchorBefore = readBytes(rig.file(kAnchorFileName));
        const QByteArray settingsBefore = readBytes(rig.file("settings.ini"));

        for (int start = 0; start < 2; ++start) {
            RecoveryRun& run = rig.start();
            const QStringList messages = run.messages();
            QCOMPARE(messages.size(), 1);
            const QString& m = messages[0];
            QVERIFY2(m.startsWith("The books were altered outside the game: in the game journal " +
                                  QDir::toNativeSeparators(journal) + ", " + says + "."),
                     qPrintable(m));
            QVERIFY2(m.contains("The game goes on without its journal"), qPrintable(m));
            QVERIFY2(!m.contains("ended unexpectedly"), qPrintable(m));
            QVERIFY(!run.game.journal().on());
            // The administrator hears it in the same words when the administration opens.
            run.game.playerMode().checkBooks();
            QVERIFY2(run.game.playerMode().booksWarning().startsWith(
                         "The books were altered outside the game: in the game journal " +
                         QDir::toNativeSeparators(journal) + ", " + says + "."),
                     qPrintable(run.game.playerMode().booksWarning()));
            QCOMPARE(debtOf(rig.data.path(), 1), debtAfterCashIn);
            QCOMPARE(readBytes(rig.file("settings.ini")), settingsBefore);
            run.game.ExitMenu();
            rig.kill();
            QCOMPARE(QFileInfo::exists(journal), cut != "remove");
            QCOMPARE(readBytes(journal), journalBefore);
            QCOMPARE(readBytes(rig.file(kAnchorFileName)), anchorBefore);
        }
    }

    // The history item follows its neighbours: enabled in open play, disabled in player mode.
    void theHistoryItemIsDisabledInPlayerMode() {
        RecoveryRig rig;
        QVERIFY(rig.start().window.menu().gameHistoryMenu->isEnabled());
        rig.kill();
        rig.usePlayerMode();
        QVERIFY(!rig.start().window.menu().gameHistoryMenu->isEnabled());
    }
};

QTEST_MAIN(RecoveryGameTest)
#include "recovery_game_test.moc"
