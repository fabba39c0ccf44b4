/*
 * After an unclean stop, the newest journal rows are read here to rebuild the game's state in
 * memory, and nothing is written. planRecovery takes money and player from the last row and
 * counters from the newest row that carries them. If a pull follows that row, settleInterrupted
 * replays it through the engine and produces the settlement to be added. The two debt queries
 * stand apart from this and report the newest debt row of each position.
 */
#include "journal/recovery.h"

#include "engine/accounts.h"
#include "engine/bet_levels.h"
#include "engine/random.h"
#include "engine/spin.h"
#include "journal/journal_file.h"

namespace zorbix {

namespace {

// Hands DrawSymbols the recorded positions, window by window, so the engine counts them as
// it counted them at the pull.
class ReplayedDraw : public RandomSource {
public:
    explicit ReplayedDraw(const Outcome& positions) : m_positions(positions) {}
    // The requested range is ignored and the next recorded position handed back; after the last
    // one the index wraps to the first, so it never runs past the end.
    int uniform(int, int) override { return m_positions[m_next++ % m_positions.size()]; }

private:
    // Held by reference, so the pull's positions must outlive the draw.
    const Outcome& m_positions;
    std::size_t m_next = 0;
};

}  // namespace

std::optional<Event> settleInterrupted(const Event& pull, const Event& last,
                                       const SpinCounters& countersBefore, std::string& problem) {
    // The division drops any fraction, so the level found is compared with the full bet
    // afterwards: a recorded bet of 2.5 would look up 2 and then be refused.
    const BetLevel* level = findBetLevel(int(pull.bet.units() / Money::kScale));
    if (!level || level->bet() != pull.bet) {
        problem = "pull " + std::to_string(pull.id) + " has a bet no button stakes";
        return std::nullopt;
    }
    try {
        // The pull again, through the same step PullLever takes.
        Accounts replay{pull.bankBefore, pull.jackpotBefore, countersBefore};
        ReplayedDraw draw(pull.positions);
        const SpinOutcome spin = PullSpin(draw, *level, replay);
        // The replay must reproduce the positions, both balances and the jackpot flag before its
        // counters are trusted for the settlement.
        if (spin.windows != pull.positions || replay.bank != pull.bankAfter ||
            replay.jackpot != pull.jackpotAfter || spin.jackpotWon != pull.jackpotWon) {
            problem = "pull " + std::to_string(pull.id) + " does not add up to what it recorded";
            return std::nullopt;
        }

        // Tick 44, on the money as the last row left it.
        Accounts now{last.bankAfter, last.jackpotAfter, replay.counters};
        SettleSpin(spin, *level, now);

        Event e;
        e.kind = EventKind::Settle;
        e.player = last.player;
        e.pullId = pull.id;
        e.bankBefore = last.bankAfter;
        e.jackpotBefore = last.jackpotAfter;
        e.bankAfter = now.bank;
        e.jackpotAfter = now.jackpot;
        e.bet = level->bet();
        e.counters = now.counters;
        e.flags = kSettledByRecovery;
        return e;
    } catch (const MoneyOverflow&) {
        // Reached from the replayed pull as well as from the settlement, since both run inside the
        // same try.
        problem = "pull " + std::to_string(pull.id) + " cannot be settled within the money range";
        return std::nullopt;
    }
}

// The inner query picks the highest id per position. If position 1 has debt rows 4 (debt after 30)
// and 9 (debt after 10), row 9 alone is read and the result is 10. Positions without a debt row
// are absent from the map.
Result<std::map<int, Money>> lastDebts(const JournalRows& rows) {
    using R = Result<std::map<int, Money>>;
    // Money rows are few beside the spins; the kind index finds them.
    sql::Statement st(rows.db(),
                      "SELECT position, debt_after FROM events WHERE id IN (SELECT "
                      "max(id) FROM events WHERE kind IN " +
                          JournalRows::kindList(kDebtKinds) + " GROUP BY position)");
    if (!st.prepared()) return R::failure(rows.prepareFailure(st));
    std::map<int, Money> debts;
    int rc;
    while ((rc = st.step()) == SQLITE_ROW)
        debts[int(st.integer(0))] = Money::fromUnits(st.integer(1));
    // The loop also ends on an error, and a half-filled map would pass for a complete one, so
    // anything but SQLITE_DONE discards it.
    if (rc != SQLITE_DONE) return R::failure(rows.readFailure(rc));
    return {std::move(debts), Status::success()};
}

Result<std::map<int, DebtMove>> lastDebtMoves(const JournalRows& rows) {
    using R = Result<std::map<int, DebtMove>>;
    sql::Statement st(rows.db(),
                      "SELECT position, debt_before, debt_after FROM events WHERE id IN (SELECT "
                      "max(id) FROM events WHERE kind IN " +
                          JournalRows::kindList(kDebtKinds) + " GROUP BY position)");
    if (!st.prepared()) return R::failure(rows.prepareFailure(st));
    std::map<int, DebtMove> moves;
    int rc;
    while ((rc = st.step()) == SQLITE_ROW)
        moves[int(st.integer(0))] = {Money::fromUnits(st.integer(1)),
                                     Money::fromUnits(st.integer(2))};
    if (rc != SQLITE_DONE) return R::failure(rows.readFailure(rc));
    return {std::move(moves), Status::success()};
}

Result<std::optional<RecoveryPlan>> planRecovery(const JournalRows& rows) {
    using R = Result<std::optional<RecoveryPlan>>;
    auto last = rows.last();
    if (!last.ok()) return R::failure(last.status);
    if (!last.value || last.value->kind == EventKind::Exit)
        return {std::nullopt, Status::success()};

    RecoveryPlan plan;
    plan.lastEvent = *last.value;
    // These are the kinds whose builders record counters. Later rows, such as a purchase, can move
    // the money but say nothing about the counters.
    auto snapshot = rows.last(
        {EventKind::SessionStart, EventKind::Settle, EventKind::CountersReset, EventKind::Exit});
    if (!snapshot.ok()) return R::failure(snapshot.status);
    if (!snapshot.value)
        return R::failure(journalDamaged(rows.path(), "no statistics counters are on record"));
    auto pull = rows.last({EventKind::Pull});
    if (!pull.ok()) return R::failure(pull.status);

    const Event& l = plan.lastEvent;
    plan.state = {l.bankAfter, l.jackpotAfter, *snapshot.value->counters, l.player};
    plan.restsOn = snapshot.value->id;
    // A pull after the newest snapshot has not been settled: its settlement would be one.
    if (pull.value && pull.value->id > snapshot.value->id) {
        // One settlement can close just one pull. With the snapshot at row 40 and pulls at 41 and
        // 43 the count is 2, and the journal is reported damaged.
        sql::Statement open(rows.db(), "SELECT count(*) FROM events WHERE kind = ? AND id > ?");
        open.bind(1, std::int64_t(EventKind::Pull));
        open.bind(2, snapshot.value->id);
        // count(*) yields a row even when nothing matches, so any other code is an error,
        // including a failed prepare, which step() passes on.
        if (const int rc = open.step(); rc != SQLITE_ROW) return R::failure(rows.readFailure(rc));
        if (open.integer(0) > 1)
            return R::failure(journalDamaged(rows.path(), "more than one spin after row " +
                                                              std::to_string(snapshot.value->id) +
                                                              " was never settled"));
        std::string problem;
        plan.settlement = settleInterrupted(*pull.value, l, *snapshot.value->counters, problem);
        if (!plan.settlement) return R::failure(journalDamaged(rows.path(), problem));
        plan.pendingPull = pull.value;
        // The settlement is now the newest event, so its money and counters replace those taken
        // from the last row.
        plan.state = {plan.settlement->bankAfter, plan.settlement->jackpotAfter,
                      *plan.settlement->counters, l.player};
    }
    return {std::move(plan), Status::success()};
}

}  // namespace zorbix
