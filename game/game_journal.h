#pragma once
// The journal in the running game: journal.db opened at start-up, the state to restore after
// an unclean stop, and one committed row per event from then on. Rows are committed on the
// journal's worker thread, so a slow disk never holds up an animation tick:
//
//  - the pull is posted when PullLever accepts it, and waited for at tick 44 before the
//    settlement is posted (it has had the whole animation);
//  - the settlement is posted at tick 44 and waited for before the next pull and before any
//    command that reads or moves the money (`settle`); a stop in between is covered by
//    recovery, which settles that pull the same way. Only when the bet button was changed
//    during the spin does tick 44 wait for it, since recovery would take the pull's increment;
//  - every other event (New Game, Recall Game, Reset Jackpot, a counter reset, the player
//    mode's money) is committed before the call returns, before the change is shown.
//
// After every row the worker renews journal.anchor (anchor.h), so the next start tells a
// journal cut short from one the game left.
//
// A journal that cannot be opened or written is reported once, through the failure handler
// for a write, and the game goes on without it; the file itself is never rewritten.

#include <QFuture>
#include <QString>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/spin_observer.h"
#include "game/machine_file_check.h"
#include "journal/anchor.h"
#include "journal/journal.h"
#include "journal/journal_writer.h"
#include "journal/records.h"
#include "player_mode/money_log.h"
#include "settings/wall_clock.h"

namespace zorbix {

class SlotMachine;

// Beside journal.db while a money movement (a cash-in, the administration's) waits to be
// written to it in player mode: settings.ini then holds debts the journal does not, so a start
// after a stop must neither restore the journal's bank nor bring settings.ini back to it.
inline constexpr char kWaitingFileName[] = "journal.waiting";

class GameJournal : public SpinObserver, public MoneyLog {
public:
    explicit GameJournal(SlotMachine& machine);
    ~GameJournal() override;
    GameJournal(const GameJournal&) = delete;
    GameJournal& operator=(const GameJournal&) = delete;

    // The active player each row names (player mode); none by default.
    void setActivePlayer(std::function<int()> activePlayer) { m_player = std::move(activePlayer); }
    // Told of the first write that failed; the journal is off from then on. It may be called
    // inside an animation tick, so it should show its message later, not there.
    void setFailureHandler(std::function<void(const Status&)> handler) {
        m_onFailure = std::move(handler);
    }

    // Whether the bank holds a player's paid credit (player mode). A write that fails then
    // does not turn the journal off: that row and every later one wait in order (`held`) and
    // are written again by `writeWaiting`, and the game takes no spin meanwhile.
    void setHoldsCredit(std::function<bool()> holdsCredit) {
        m_holdsCredit = std::move(holdsCredit);
    }

    // Called on the journal's worker with each row's id after it is committed (the venue's
    // shipper sends it then, instead of finding it at its next look), once the row's waiters
    // are released. Set or cleared from any thread; once cleared, the old one is no longer
    // running or called.
    void setCommitted(std::function<void(std::int64_t rowId)> committed);

    // Start-up, in this order. `open` finds and checks journal.db in `dataDir` (the file is
    // created when missing); a refused file stays as it was and the journal stays off.
    Status open(const QString& dataDir, Clock& clock, const char* vfs = nullptr);
    // The same open with the checks that `recover` makes before it writes, as a value for
    // `adopt`: it touches nothing of any GameJournal, so it may run on another thread while
    // the window is built. The clock is only kept, not read.
    static Journal::Opened openAhead(const QString& dataDir, Clock& clock,
                                     const char* vfs = nullptr);
    // Takes what `openAhead` opened in `dataDir` as if `open` had opened it.
    Status adopt(Journal::Opened opened, const QString& dataDir, const char* vfs = nullptr);
    // After an unclean stop: the state to restore, with the interrupted spin (if any) settled
    // and its settlement written. Empty after a clean Exit. A failure turns the journal off;
    // one that no longer fits its anchor fails, whatever its end says.
    Result<std::optional<Recovered>> recover();
    // Each position's debt as last journaled.
    Result<std::map<int, Money>> lastDebts() const;
    Result<std::map<int, DebtMove>> lastDebtMoves() const;
    std::optional<std::pair<Money, Money>> lastDebtMove(int position) const override;
    // The rows Slots.ini is checked against (machine_file_check.h), `end` left to the caller.
    Result<JournalMarks> marks() const;
    // Starts the worker thread and posts the session-start row with the machine's state as it
    // stands now (after any recovery), with `flags` (kMachineFileReplaced); every row from here
    // on goes through the worker.
    Status begin(int flags = 0);

    // Whether rows are being written.
    bool on() const { return m_writer != nullptr && !m_failed; }
    // Whether rows wait to be written again after a write failed in player mode.
    bool held() const { return !m_waiting.empty(); }
    // Why the newest attempt failed, while `held`.
    const Status& heldBecause() const { return m_heldBecause; }
    // Writes the waiting rows, oldest first, up to the first that fails again; true when none
    // waits any more.
    bool writeWaiting();
    // Open play again while rows wait: they are dropped and the journal goes off, as after a
    // failure in open play (reported through the failure handler).
    void giveUp();
    // Whether kWaitingFileName was left in `dataDir` by a game that stopped with a money
    // movement waiting; `clearWaitingMark` removes it.
    static bool movementWaited(const QString& dataDir);
    static void clearWaitingMark(const QString& dataDir);
    // journal.db's full path, once opened.
    QString path() const;
    // A read-only connection for this thread (the books' start-up check, the statistics
    // window's comparison), opened at first use on the same file and file layer; it sees what
    // the worker has committed. Null while the journal is off or when it cannot be opened.
    const JournalRows* reader();
    // The id of the newest row posted so far (committed once `settle` returns); 0 before
    // `begin` and without a journal.
    std::int64_t lastRow() const { return m_lastRow; }

    // SpinObserver
    void pulled(const Accounts& before, const SpinOutcome& spin, const BetLevel& level,
                int design) override;
    void settled(const Accounts& before, const Accounts& after,
                 const BetLevel& selectedNow) override;
    // MoneyLog: a player-mode movement, committed before it returns.
    void record(const MoneyMovement& movement) override;
    // Rows are numbered in the order they are posted, and a movement is one row.
    std::int64_t nextNumber() const override { return on() ? m_lastRow + 1 : 0; }

    // The main window's money commands, each called before the change is made and committed
    // before it returns.
    void newGame();
    void recallGame(Money bank, Money jackpot);
    void resetJackpot();
    // After the statistics window has reset the counters.
    void countersReset();

    // The administrator's full check of the whole journal, read on a worker thread with a
    // connection of its own, as of the rows committed when it starts: its words once done.
    // Without a journal being written, at once, why not.
    QFuture<FullCheckWords> checkWholeJournal();

    // Waits until every row posted so far is committed.
    void settle();
    // The clean Exit, after Slots.ini has been written: the session's last row. Nothing is
    // written after it; the journal's connections close, so journal.db alone holds it all.
    void exit();

private:
    Before before() const;
    GameState state() const;
    JournalWriter::Ticket post(Event event);
    void commit(Event event);
    // Gives `event` the time it happened, unless it has one; the row keeps it if written later.
    void stamp(Event& event) const;
    // Puts `event` behind the rows that wait to be written.
    void hold(Event event);
    // Waits for every row posted so far; a failure turns the journal off, or in player mode
    // moves the failed row and any later one to the waiting rows.
    void confirm();
    // Turns the journal off after the first failure and reports it.
    void check(const Status& status);

    SlotMachine& m_machine;
    std::function<int()> m_player;
    std::function<void(const Status&)> m_onFailure;
    std::function<bool()> m_holdsCredit;
    std::unique_ptr<Journal> m_journal;
    // Shared with the writer's worker, which calls it under its mutex.
    struct Committed {
        std::mutex mutex;
        std::function<void(std::int64_t)> call;
    };
    std::shared_ptr<Committed> m_committed = std::make_shared<Committed>();
    std::unique_ptr<JournalWriter> m_writer;
    QString m_dataDir;
    const char* m_vfs = nullptr;
    std::unique_ptr<JournalReader> m_reader;
    bool m_readerRefused = false;
    bool m_failed = false;
    std::int64_t m_lastRow = 0;
    JournalWriter::Ticket m_pull = 0;  // the running spin's pull, until it settles
    std::deque<std::pair<JournalWriter::Ticket, Event>> m_unconfirmed;  // posted, not yet known
    std::deque<Event> m_waiting;  // not written because of a failure, oldest first
    Status m_heldBecause = Status::success();
    bool m_markedWaiting = false;  // kWaitingFileName written for the rows that wait
    Money m_pullBet;
};

}  // namespace zorbix
