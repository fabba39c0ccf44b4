#include "journal/book_sums.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

#include "journal/journal_file.h"

namespace zorbix {

namespace {

// The texts of this part, one translator context.
struct BooksText {
    Q_DECLARE_TR_FUNCTIONS(Books)
};

std::string debtKinds() { return JournalRows::kindList(kDebtKinds); }

Status tooLarge(const JournalRows& rows) {
    return journalReadFailure(rows.path(), "a total is beyond the range of amounts");
}

// The games of one player or of all, per bet, in the period.
struct GameSums {
    std::vector<BetLevelGames> perBet;
    std::int64_t jackpots = 0;
    Money jackpotAmount;
};

// One row of the kept sums per bet: bet, games, won, jackpots, jackpot amount (columns 0..4).
void addBetRow(const sql::Statement& st, GameSums& sums) {
    sums.perBet.push_back(
        {Money::fromUnits(st.integer(0)), st.integer(1), Money::fromUnits(st.integer(2))});
    sums.jackpots += st.integer(3);
    sums.jackpotAmount += Money::fromUnits(st.integer(4));
}

// The games per bet of the pulls that `where` picks (its values bound in order).
Result<GameSums> gameSumsWhere(const JournalRows& rows, const std::string& where,
                               std::initializer_list<std::int64_t> values) {
    using R = Result<GameSums>;
    // A pull's win is what it credited, the difference of its bank; the jackpot it won is
    // the jackpot it found.
    sql::Statement st(rows.db(),
                      "SELECT bet, count(*), sum(bank_after - bank_before), sum(jackpot_won), "
                      "sum(CASE WHEN jackpot_won = 1 THEN jackpot_before ELSE 0 END) "
                      "FROM events WHERE kind = 2 AND " +
                          where + " GROUP BY bet ORDER BY bet");
    if (!st.prepared()) return R::failure(rows.prepareFailure(st));
    int index = 0;
    for (std::int64_t v : values) st.bind(++index, v);
    GameSums sums;
    int rc;
    try {
        while ((rc = st.step()) == SQLITE_ROW) {
            addBetRow(st, sums);
        }
    } catch (const MoneyOverflow&) {
        return R::failure(tooLarge(rows));
    }
    if (rc != SQLITE_DONE) return R::failure(rows.readFailure(rc));
    return {std::move(sums), Status::success()};
}

Result<GameSums> rowSums(const JournalRows& rows, std::int64_t fromMs, std::int64_t toMs,
                         int player) {
    if (player == kAnyPlayer)
        return gameSumsWhere(rows, "time_ms >= ? AND time_ms < ?", {fromMs, toMs});
    return gameSumsWhere(rows, "time_ms >= ? AND time_ms < ? AND player = ?",
                         {fromMs, toMs, std::int64_t(player)});
}

// The journal keeps the pulls' sums per day (UTC), active player and bet as they are written.
constexpr std::int64_t kDayMs = 86400000;

// The whole days (UTC) a period covers, [first, end); none when first >= end. Days before the
// second day of 1970 are left to the rows: SQLite's division rounds a negative time towards
// zero.
struct WholeDays {
    std::int64_t first = 0, end = 0;
};
WholeDays wholeDays(const Period& p) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    const std::int64_t first = p.fromMs <= kDayMs         ? 1
                               : p.fromMs > kMax - kDayMs ? kMax / kDayMs
                                                          : (p.fromMs + kDayMs - 1) / kDayMs;
    return {first, p.toMs < 0 ? 0 : p.toMs / kDayMs};
}

// The kept sums of days [fromDay, toDay); empty on a journal of a format that keeps none.
std::optional<Result<GameSums>> daySums(const JournalRows& rows, std::int64_t fromDay,
                                        std::int64_t toDay, int player) {
    using R = Result<GameSums>;
    sql::Statement st(rows.db(),
                      std::string("SELECT bet, sum(games), sum(won), sum(jackpots), "
                                  "sum(jackpot_amount) FROM day_sums WHERE day >= ? AND day < ?") +
                          (player == kAnyPlayer ? "" : " AND player = ?") +
                          " GROUP BY bet ORDER BY bet");
    if (!st.prepared()) return std::nullopt;
    st.bind(1, fromDay);
    st.bind(2, toDay);
    if (player != kAnyPlayer) st.bind(3, std::int64_t(player));
    GameSums sums;
    int rc;
    try {
        while ((rc = st.step()) == SQLITE_ROW) {
            for (int c = 0; c < 5; ++c)
                if (!st.isInteger(c)) return R::failure(tooLarge(rows));
            addBetRow(st, sums);
        }
    } catch (const MoneyOverflow&) {
        return R::failure(tooLarge(rows));
    }
    if (rc != SQLITE_DONE) return R::failure(rows.readFailure(rc));
    return R{std::move(sums), Status::success()};
}

// `add` into `into`, bet by bet, the bets kept in order.
void addSums(GameSums& into, const GameSums& add) {
    for (const BetLevelGames& b : add.perBet) {
        auto at =
            std::lower_bound(into.perBet.begin(), into.perBet.end(), b.bet,
                             [](const BetLevelGames& g, const Money& bet) { return g.bet < bet; });
        if (at != into.perBet.end() && at->bet == b.bet) {
            at->games += b.games;
            at->won += b.won;
        } else {
            into.perBet.insert(at, b);
        }
    }
    into.jackpots += add.jackpots;
    into.jackpotAmount += add.jackpotAmount;
}

// The period's whole days from the kept sums, the part of a day at either end from the rows:
// a report over years reads a row per day, not per spin.
Result<GameSums> gameSums(const JournalRows& rows, const Period& p, int player) {
    using R = Result<GameSums>;
    const auto [firstDay, endDay] = wholeDays(p);
    if (firstDay >= endDay) return rowSums(rows, p.fromMs, p.toMs, player);
    auto days = daySums(rows, firstDay, endDay, player);
    if (!days) return rowSums(rows, p.fromMs, p.toMs, player);
    if (!days->ok()) return std::move(*days);
    auto head = rowSums(rows, p.fromMs, firstDay * kDayMs, player);
    if (!head.ok()) return head;
    auto tail = rowSums(rows, endDay * kDayMs, p.toMs, player);
    if (!tail.ok()) return tail;
    GameSums sums = std::move(days->value);
    try {
        addSums(sums, head.value);
        addSums(sums, tail.value);
    } catch (const MoneyOverflow&) {
        return R::failure(tooLarge(rows));
    }
    return {std::move(sums), Status::success()};
}

struct Totals {
    std::int64_t games = 0;
    Money bet;
    Money won;
};

std::optional<Totals> totals(const std::vector<BetLevelGames>& perBet) {
    Totals t;
    for (const BetLevelGames& b : perBet) {
        auto stake = b.bet.checkedMul(b.games);
        auto bet = stake ? t.bet.checkedAdd(*stake) : std::nullopt;
        auto won = t.won.checkedAdd(b.won);
        if (!bet || !won) return std::nullopt;
        t.games += b.games;
        t.bet = *bet;
        t.won = *won;
    }
    return t;
}

Result<std::optional<Event>> oneDebtRow(const JournalRows& rows, int position, const char* where,
                                        std::int64_t time, const char* order) {
    sql::Statement st(rows.db(), JournalRows::selectEvents("WHERE kind IN " + debtKinds() +
                                                           " AND position = ? AND " + where +
                                                           " ORDER BY " + order + " LIMIT 1"));
    st.bind(1, std::int64_t(position));
    st.bind(2, time);
    auto found = rows.events(st);
    if (!found.ok()) return Result<std::optional<Event>>::failure(found.status);
    if (found.value.empty()) return {std::nullopt, Status::success()};
    return {std::move(found.value.front()), Status::success()};
}

}  // namespace

Result<Period> periodBetween(const QDateTime& from, const QDateTime& to) {
    if (!from.isValid() || !to.isValid())
        return Result<Period>::failure(
            Status::failure(BooksText::tr("The period has no valid dates.")));
    if (to < from)
        return Result<Period>::failure(
            Status::failure(BooksText::tr("The end of the period (%1) lies before its start (%2).")
                                .arg(to.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                                     from.toString(QStringLiteral("yyyy-MM-dd HH:mm")))));
    return {{from.toMSecsSinceEpoch(), to.toMSecsSinceEpoch()}, Status::success()};
}

namespace {

Result<MachineMeters> metersOf(const JournalRows& rows, Result<GameSums> sums) {
    using R = Result<MachineMeters>;
    if (!sums.ok()) return R::failure(sums.status);
    const auto t = totals(sums.value.perBet);
    if (!t) return R::failure(tooLarge(rows));
    MachineMeters m;
    m.games = t->games;
    m.totalBet = t->bet;
    m.totalWon = t->won;
    m.jackpots = sums.value.jackpots;
    m.jackpotAmount = sums.value.jackpotAmount;
    m.perBet = std::move(sums.value.perBet);
    return {std::move(m), Status::success()};
}

}  // namespace

Result<MachineMeters> machineMeters(const JournalRows& rows, const Period& period) {
    return metersOf(rows, gameSums(rows, period, kAnyPlayer));
}

Result<MachineMeters> machineMetersAfter(const JournalRows& rows, std::int64_t afterId) {
    return metersOf(rows, gameSumsWhere(rows, "id > ?", {afterId}));
}

namespace {

// From the sums the journal keeps as pulls are written; empty on a journal of a format that
// keeps none (opened read-only before the game's first write upgraded it).
std::optional<Result<PlaySinceReset>> keptPlaySinceReset(const JournalRows& rows, bool sinceReset) {
    using R = Result<PlaySinceReset>;
    sql::Statement st(rows.db(),
                      "SELECT bet, games, won, jackpots, jackpot_amount, hits "
                      "FROM play_since_reset ORDER BY bet");
    if (!st.prepared()) return std::nullopt;
    PlaySinceReset play;
    play.sinceReset = sinceReset;
    GameSums sums;
    int rc;
    try {
        while ((rc = st.step()) == SQLITE_ROW) {
            for (int c = 0; c < 6; ++c)
                if (!st.isInteger(c)) return R::failure(tooLarge(rows));
            addBetRow(st, sums);
            play.hits += st.integer(5);
        }
    } catch (const MoneyOverflow&) {
        return R::failure(tooLarge(rows));
    }
    if (rc != SQLITE_DONE) return R::failure(rows.readFailure(rc));
    auto meters = metersOf(rows, {std::move(sums), Status::success()});
    if (!meters.ok()) return R::failure(meters.status);
    play.meters = std::move(meters.value);
    return R{std::move(play), Status::success()};
}

}  // namespace

Result<PlaySinceReset> playSinceReset(const JournalRows& rows) {
    using R = Result<PlaySinceReset>;
    auto reset = rows.last({EventKind::CountersReset});
    if (!reset.ok()) return R::failure(reset.status);
    if (auto kept = keptPlaySinceReset(rows, reset.value.has_value())) return std::move(*kept);
    // By row, not by time: the clock may have been set back since.
    const std::int64_t after = reset.value ? reset.value->id : 0;
    auto meters = machineMetersAfter(rows, after);
    if (!meters.ok()) return R::failure(meters.status);
    // A pull's row credits its win to the bank.
    sql::Statement st(rows.db(),
                      "SELECT count(*) FROM events WHERE kind = 2 AND id > ? AND "
                      "bank_after > bank_before");
    if (!st.prepared()) return R::failure(rows.prepareFailure(st));
    st.bind(1, after);
    if (const int rc = st.step(); rc != SQLITE_ROW) return R::failure(rows.readFailure(rc));
    return {{reset.value.has_value(), std::move(meters.value), st.integer(0)}, Status::success()};
}

Result<PlayerStatement> playerStatement(const JournalRows& rows, int position,
                                        const Period& period) {
    using R = Result<PlayerStatement>;
    PlayerStatement s;
    s.position = position;

    auto sums = gameSums(rows, period, position);
    if (!sums.ok()) return R::failure(sums.status);
    const auto t = totals(sums.value.perBet);
    if (!t) return R::failure(tooLarge(rows));
    s.games = t->games;
    s.totalBet = t->bet;
    s.totalWon = t->won;

    sql::Statement st(rows.db(),
                      JournalRows::selectEvents(
                          "WHERE kind IN " + debtKinds() +
                          " AND position = ? AND time_ms >= ? AND time_ms < ? ORDER BY id"));
    st.bind(1, std::int64_t(position));
    st.bind(2, period.fromMs);
    st.bind(3, period.toMs);
    auto movements = rows.events(st);
    if (!movements.ok()) return R::failure(movements.status);
    s.movements = std::move(movements.value);

    // The debt at the start is what the last row before the period left, or else what the
    // first row from then on found.
    auto before = oneDebtRow(rows, position, "time_ms < ?", period.fromMs, "id DESC");
    if (!before.ok()) return R::failure(before.status);
    std::optional<Money> debt;
    if (before.value) {
        debt = before.value->debtAfter;
    } else {
        auto after = oneDebtRow(rows, position, "time_ms >= ?", period.fromMs, "id");
        if (!after.ok()) return R::failure(after.status);
        if (after.value) debt = after.value->debtBefore;
    }
    s.debtAtStart = debt;

    try {
        for (const Event& e : s.movements) {
            const Money change = e.debtAfter - e.debtBefore;
            bool fits = debt && e.debtBefore == *debt;
            switch (e.kind) {
                case EventKind::Buy:
                    fits = fits && change == e.amount;
                    s.purchases += change;
                    break;
                case EventKind::Payment:
                    fits = fits && -change == e.amount;
                    s.payments -= change;
                    break;
                case EventKind::CashInPrinted:
                case EventKind::CashInApplied:
                    s.cashInApplied -= change;
                    s.paidOut += e.amount;
                    break;
                case EventKind::PlayerDeleted:
                    fits = fits && e.debtAfter.isZero();
                    s.dropped -= change;
                    break;
                default:
                    break;
            }
            if (!fits && s.balances) {
                s.balances = false;
                s.breakAt = e.id;
            }
            debt = e.debtAfter;
        }
    } catch (const MoneyOverflow&) {
        return R::failure(tooLarge(rows));
    }
    s.debtAtEnd = debt;
    return {std::move(s), Status::success()};
}

Result<std::vector<Event>> cashIns(const JournalRows& rows, const Period& period, int position) {
    sql::Statement st(rows.db(),
                      JournalRows::selectEvents(
                          "WHERE kind IN " + JournalRows::kindList(kCashInKinds) +
                          " AND time_ms >= ? AND time_ms < ?" +
                          (position == kAnyPlayer ? "" : " AND position = ?") + " ORDER BY id"));
    st.bind(1, period.fromMs);
    st.bind(2, period.toMs);
    if (position != kAnyPlayer) st.bind(3, std::int64_t(position));
    return rows.events(st);
}

namespace {

using IdRange = std::optional<std::pair<std::int64_t, std::int64_t>>;

void widen(IdRange& range, std::int64_t lo, std::int64_t hi) {
    range = range ? std::pair{std::min(range->first, lo), std::max(range->second, hi)}
                  : std::pair{lo, hi};
}

// The ids of the rows timed in [fromMs, toMs), from the rows.
Result<IdRange> rowIds(const JournalRows& rows, std::int64_t fromMs, std::int64_t toMs) {
    using R = Result<IdRange>;
    // Per kind, so the (kind, time) index serves each look-up.
    IdRange range;
    sql::Statement st(rows.db(),
                      "SELECT min(id), max(id) FROM events WHERE kind = ? AND time_ms >= ? AND "
                      "time_ms < ?");
    for (int k = kFirstEventKind; k <= kLastEventKind; ++k) {
        st.reset();
        st.bind(1, std::int64_t(k));
        st.bind(2, fromMs);
        st.bind(3, toMs);
        const int rc = st.step();
        if (rc != SQLITE_ROW) return R::failure(rows.readFailure(rc));
        if (st.isNull(0)) continue;
        widen(range, st.integer(0), st.integer(1));
    }
    return {range, Status::success()};
}

}  // namespace

Result<std::optional<std::pair<std::int64_t, std::int64_t>>> periodIds(const JournalRows& rows,
                                                                       const Period& period) {
    using R = Result<IdRange>;
    // The whole days from each day's first and last row, the rest of a day at either end from
    // the rows.
    const auto [firstDay, endDay] = wholeDays(period);
    sql::Statement days(rows.db(),
                        "SELECT min(first_id), max(last_id) FROM day_rows WHERE day >= ? AND "
                        "day < ?");
    if (firstDay >= endDay || !days.prepared()) return rowIds(rows, period.fromMs, period.toMs);
    days.bind(1, firstDay);
    days.bind(2, endDay);
    const int rc = days.step();
    if (rc != SQLITE_ROW) return R::failure(rows.readFailure(rc));
    IdRange range;
    if (!days.isNull(0)) widen(range, days.integer(0), days.integer(1));
    for (auto [from, to] :
         {std::pair{period.fromMs, firstDay * kDayMs}, std::pair{endDay * kDayMs, period.toMs}}) {
        auto part = rowIds(rows, from, to);
        if (!part.ok()) return part;
        if (part.value) widen(range, part.value->first, part.value->second);
    }
    return {range, Status::success()};
}

Result<ChainCheck> verifyPeriod(const JournalRows& rows, const Period& period,
                                std::optional<ChainAnchor> anchor) {
    using R = Result<ChainCheck>;
    auto ids = periodIds(rows, period);
    if (!ids.ok()) return R::failure(ids.status);
    Result<ChainCheck> check{ChainCheck{}, Status::success()};
    if (ids.value) check = verifyChainSinceChecked(rows, ids.value->first, ids.value->second);
    if (!check.ok() || !check.value.intact() || !anchor) return check;

    auto anchored = verifyAnchor(rows, *anchor);
    if (!anchored.ok()) return anchored;
    if (anchored.value.intact()) return check;
    // The rows from the first one concerned on were written after the newest row before it, so
    // a period that ends by then never held them.
    sql::Statement st(rows.db(),
                      "SELECT time_ms FROM events WHERE id < ? ORDER BY id DESC LIMIT 1");
    st.bind(1, anchored.value.firstBadId);
    const int rc = st.step();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return R::failure(rows.readFailure(rc));
    if (rc == SQLITE_ROW && period.toMs <= st.integer(0)) return check;
    anchored.value.checked = check.value.checked;
    return anchored;
}

}  // namespace zorbix
