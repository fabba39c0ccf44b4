#pragma once
// Plays spins through the engine's own pull steps, in the machine's order, and keeps what an
// observer of the session keeps: the counters' stake and winnings, spins per level, hits and
// jackpots. Of the settlement only the jackpot's growth matters to these figures.

#include "engine/spin.h"
#include "odds/observed_return.h"

namespace zorbix::test {

struct PlayedSpin {
    const BetLevel* level;
    Money won;      // lines and jackpot
    Money jackpot;  // zero unless the spin won it
};

inline PlayedSpin playSpin(RandomSource& random, const BetLevel& level, Accounts& accounts) {
    SpinWin win;
    Outcome outcome{};
    ChargeSpin(accounts, level.bet());
    DrawSymbols(random, outcome, accounts.counters);
    EvaluateLines(outcome, level, accounts, win);
    const Money jackpot = accounts.jackpot;
    const bool jackpotWon = TestJackpot(outcome, level, accounts, win);
    accounts.jackpot = jackpotWon ? kJackpotFloor : accounts.jackpot + level.increment;
    return {&level, win.amount, jackpotWon ? jackpot : Money()};
}

// `spinsPerLevel` spins at each level of `dollars`, taking turns.
inline ObservedPlay playSession(RandomSource& random, std::initializer_list<int> dollars,
                                int spinsPerLevel) {
    Accounts accounts;
    ObservedPlay play;
    play.hits = 0;
    for (int i = 0; i < spinsPerLevel; ++i)
        for (int d : dollars) {
            const BetLevel& level = *findBetLevel(d);
            const PlayedSpin s = playSpin(random, level, accounts);
            ++play.spins[levelIndex(level)];
            play.jackpotsWon += s.jackpot;
            if (!s.won.isZero()) ++*play.hits;
        }
    play.totalBet = accounts.counters.totalLosses;
    play.totalWon = accounts.counters.totalWinnings;
    return play;
}

}  // namespace zorbix::test
