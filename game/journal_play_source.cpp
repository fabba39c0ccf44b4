#include "game/journal_play_source.h"

#include "game/game_journal.h"
#include "journal/books.h"
#include "journal/sqlite.h"

namespace zorbix {

namespace {

// The meters per bet as the comparison counts them; empty when a bet is no button's.
std::optional<ObservedPlay> fromMeters(const MachineMeters& meters) {
    ObservedPlay play;
    for (const BetLevelGames& b : meters.perBet) {
        const BetLevel* level = findBetLevel(int(b.bet.units() / Money::kScale));
        if (!level || level->bet() != b.bet || b.games < 0) return std::nullopt;
        play.spins[levelIndex(*level)] += std::uint64_t(b.games);
    }
    play.totalBet = meters.totalBet;
    play.totalWon = meters.totalWon;
    play.jackpotsWon = meters.jackpotAmount;
    return play;
}

// The pulls after row `afterId` that paid anything: a pull's row credits its win to the bank.
std::optional<std::uint64_t> hitsAfter(const JournalRows& rows, std::int64_t afterId) {
    sql::Statement st(rows.db(),
                      "SELECT count(*) FROM events WHERE kind = 2 AND id > ? AND "
                      "bank_after > bank_before");
    if (!st.prepared()) return std::nullopt;
    st.bind(1, afterId);
    if (st.step() != SQLITE_ROW) return std::nullopt;
    return std::uint64_t(st.integer(0));
}

}  // namespace

ObservedPlay JournalPlaySource::observedPlay() const {
    // The spin that just ended is on disk before it is counted.
    m_journal.settle();
    if (const JournalRows* rows = m_journal.reader()) {
        auto reset = rows->last({EventKind::CountersReset});
        if (reset.ok()) {
            // By row, not by time: the clock may have been set back since.
            const std::int64_t after = reset.value ? reset.value->id : 0;
            auto meters = machineMetersAfter(*rows, after);
            auto play = meters.ok() ? fromMeters(meters.value) : std::nullopt;
            if (play && (play->hits = hitsAfter(*rows, after))) {
                m_period = reset.value ? kSinceResetPeriod : kSinceJournalBeganPeriod;
                return *play;
            }
        }
    }
    m_period = m_session.period();
    return m_session.observedPlay();
}

}  // namespace zorbix
