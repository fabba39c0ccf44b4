#include "game/journal_play_source.h"

#include "game/game_journal.h"
#include "journal/book_sums.h"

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

}  // namespace

ObservedPlay JournalPlaySource::observedPlay() const {
    // The spin that just ended is on disk before it is counted.
    m_journal.settle();
    if (const JournalRows* rows = m_journal.reader()) {
        auto since = playSinceReset(*rows);
        auto play = since.ok() ? fromMeters(since.value.meters) : std::nullopt;
        if (play) {
            play->hits = std::uint64_t(since.value.hits);
            m_period = since.value.sinceReset ? kSinceResetPeriod : kSinceJournalBeganPeriod;
            return *play;
        }
    }
    m_period = m_session.period();
    return m_session.observedPlay();
}

}  // namespace zorbix
