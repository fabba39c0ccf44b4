#pragma once
// A private data folder, a clock that ticks a second per reading, and a real SlotMachine whose
// every step is journaled the way the game journals it, so tests compare the journal with
// what the machine itself did.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "engine/machine.h"
#include "fake_clock.h"
#include "journal/journal.h"
#include "journal/records.h"
#include "journal/sqlite.h"
#include "machine_fixture.h"

// Messages print as text when a comparison fails.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace zorbix {
inline void PrintTo(const Money& m, std::ostream* os) { *os << formatPlain(m); }
}  // namespace zorbix

namespace zorbix::test {

// A private data folder with its journal, which a test opens, kills and reopens.
class JournalHarness {
public:
    JournalHarness() { EXPECT_TRUE(m_tmp.isValid()); }
    QString dir() const { return m_tmp.path(); }
    QString path() const { return journalPath(dir()); }

    // Opens (or reopens) the journal; the test fails if it cannot.
    Journal& open() {
        m_journal.reset();
        auto opened = Journal::open(dir(), clock);
        EXPECT_TRUE(opened.status.ok()) << opened.status.error.toStdString();
        m_journal = std::move(opened.journal);
        return *m_journal;
    }
    Journal& journal() { return *m_journal; }
    // As if the process died: the connection goes without any closing row.
    void kill() { m_journal.reset(); }

    Event append(Event e) {
        auto r = m_journal->append(std::move(e));
        EXPECT_TRUE(r.ok()) << r.status.error.toStdString();
        return r.value;
    }

    StepClock clock;

private:
    QTemporaryDir m_tmp;
    std::unique_ptr<Journal> m_journal;
};

class JournalTest : public ::testing::Test, public JournalHarness {};

// The machine, the player table's debts and the active player, each change journaled.
class JournaledGame {
public:
    explicit JournaledGame(JournalHarness& t) : m_test(t) {
        random.push({1, 1, 1, 1, 1, 1, 1, 1, 1});
        MachineSettings quiet;
        quiet.jackpotSoundOn = quiet.leverSoundOn = quiet.wheelStopSoundOn = 0;
        machine.Start(quiet);
    }

    GameState state() const {
        return {machine.bank(), machine.jackpot(), machine.counters(), player};
    }
    Before before() const { return {machine.bank(), machine.jackpot(), player}; }

    void sessionStart() { m_test.append(sessionStartEvent(state())); }
    // Restores what recovery returned, as the game will at start-up.
    void restore(const GameState& s) {
        machine.setBank(s.bank);
        machine.setJackpot(s.jackpot);
        machine.counters() = s.counters;
        player = s.player;
    }

    void bet(int dollars) { ASSERT_TRUE(machine.SelectBet(dollars)); }

    // The pull, journaled as PullLever accepts it; the reels are left turning.
    Event pull(std::string_view windows) {
        const Before b = before();
        random.pushAll(test::outcome(windows));
        EXPECT_EQ(machine.PullLever(), PullResult::Accepted);
        Event e = m_test.append(
            pullEvent(b, machine.drawnDesign(), machine.selectedBet(), machine.lastSpin()));
        EXPECT_EQ(e.bankAfter, machine.bank()) << "the pull row credits what the machine did";
        EXPECT_EQ(e.jackpotAfter, machine.jackpot());
        return e;
    }
    // Tick 44 and its settlement row.
    void finishReels() {
        for (int i = 0; i < SlotMachine::kEndTick; ++i) machine.AnimationTick();
    }
    Event settle() {
        const Before b = before();
        finishReels();
        return m_test.append(settleEvent(b, state(), machine.selectedBet()));
    }
    void spin(std::string_view windows) {
        pull(windows);
        settle();
    }

    void buy(int position, Money amount) {
        const Before b = before();
        const Money debt = debts[position];
        debts[position] = debt + amount;
        machine.setBank(machine.bank() + amount);
        player = position;
        m_test.append(buyEvent(b, position, nameOf(position), amount, debt));
    }
    // Print Winnings with the settlement rule of the cash-in window.
    Event cashIn(std::string report) {
        const Before b = before();
        Money bank = machine.bank(), debt = debts[player];
        const Money debtBefore = debt;
        if (debt.units() > 0) {
            const Money taken = std::min(debt, bank);
            debt -= taken;
            bank -= taken;
        }
        debts[player] = debt;
        machine.setBank(Money());
        return m_test.append(cashInEvent(b, CashInWay::PrintWinnings, nameOf(player), bank,
                                         debtBefore, debt, std::move(report)));
    }
    void applyTowardDebt() {
        const Before b = before();
        const Money debt = debts[player];
        debts[player] = debt - machine.bank();
        machine.setBank(Money());
        m_test.append(cashInEvent(b, CashInWay::ApplyTowardDebt, nameOf(player), Money(), debt,
                                  debts[player], {}));
    }
    void payment(int position, Money amount) {
        const Money debt = debts[position];
        debts[position] = debt - amount;
        m_test.append(
            paymentEvent(before(), position, nameOf(position), amount, debt, debts[position]));
    }
    void deletePlayer(int position) {
        const Money debt = debts[position];
        debts[position] = Money();
        m_test.append(playerDeletedEvent(before(), position, nameOf(position), debt));
    }
    void newGame() {
        const Before b = before();
        machine.setBank(Money());
        m_test.append(newGameEvent(b));
    }
    void recall(Money bank, Money jackpot) {
        const Before b = before();
        machine.setBank(bank);
        machine.setJackpot(jackpot);
        m_test.append(recallGameEvent(b, bank, jackpot));
    }
    void resetJackpot() {
        const Before b = before();
        machine.setJackpot(kJackpotFloor);
        m_test.append(resetJackpotEvent(b));
    }
    void modeChange(int mode) {
        const Before b = before();
        machine.setBank(Money());
        m_test.append(modeChangeEvent(b, mode));
    }
    void resetCounters() {
        machine.counters() = SpinCounters{};
        m_test.append(countersResetEvent(before(), machine.counters()));
    }
    void exit() { m_test.append(exitEvent(state())); }

    static std::string nameOf(int position) { return "Player " + std::to_string(position); }

    test::ScriptedRandom random;
    test::RecordingView view;
    test::RecordingSoundBank sounds;
    SlotMachine machine{view, sounds, random};
    std::map<int, Money> debts;
    int player = 0;

private:
    JournalHarness& m_test;
};

inline Money dollars(std::int64_t d) { return Money::dollars(d); }
inline Money cents(std::int64_t c) { return Money::cents(c); }

// Runs `sql` on the database at `path` behind the game's back, as an outside editor would;
// with `create`, a database that is not there yet is made.
inline void rawSql(const QString& path, const std::string& sql, bool create = false) {
    sql::Connection db;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    ASSERT_EQ(db.open(QFile::encodeName(path).toStdString(), flags), SQLITE_OK);
    ASSERT_EQ(db.exec(sql.c_str()), SQLITE_OK) << db.cause() << "\n" << sql;
}

// Twelve rows, a session that ended with Exit: purchases, spins, a cash-in and a payment.
// Returns the last row's id.
inline std::int64_t writeTwelveRowSession(JournalHarness& h) {
    h.open();
    JournaledGame game(h);
    game.sessionStart();            // 1
    game.buy(3, dollars(40));       // 2
    game.spin("123 456 781");       // 3, 4
    game.spin("333 333 124");       // 5, 6
    game.buy(3, dollars(10));       // 7
    game.spin("222 222 222");       // 8, 9
    game.cashIn("Cash-In Report");  // 10
    game.payment(3, dollars(5));    // 11
    game.exit();                    // 12
    h.kill();
    return 12;
}

}  // namespace zorbix::test
