#pragma once
// One spin from draw to settlement, without animation: the nine drawn positions, the scoring of
// the active lines, the jackpot test at the pull and the settlement at the end of the spin.
// The machine runs PullSpin at the lever and SettleSpin on its last tick; the odds tool and
// the benchmarks run the same two back to back, so all of them settle money the same way.

#include <array>
#include <cstdint>
#include <string>

#include "engine/accounts.h"
#include "engine/bet_levels.h"
#include "engine/pay_lines.h"
#include "engine/random.h"

namespace zorbix {

// Symbol positions 1..8 shown in windows 1..9 (index window - 1).
using Outcome = std::array<std::int16_t, kWindowCount>;

inline int at(const Outcome& o, int window) { return o[std::size_t(window - 1)]; }

// What the current pull has won so far.
struct SpinWin {
    Money amount;
    bool won = false;
    // The winner text the end of the spin shows: "WINNER! " and the total with two decimals
    // ("WINNER! $12.50") after a win, empty otherwise. Built on demand, since simulations
    // never show it.
    std::string message() const;
};

struct LineWin {
    int line;     // 1..8
    int pattern;  // 1..11
    Money pay;    // what it paid at the bet of the pull; zero from ScoreLines alone
};

struct LineWins {
    std::array<LineWin, kLineCount> wins{};
    int count = 0;
};

// Draws windows 1..9 in order, each uniform over 1..8, and counts every position shown.
void DrawSymbols(RandomSource& random, Outcome& outcome, SpinCounters& counters);

// The winning lines among lines 1..activeLines, in line order. Pure: changes nothing.
LineWins ScoreLines(const Outcome& outcome, int activeLines);

// The sum that `wins` pays at `level`.
Money linePay(const LineWins& wins, const BetLevel& level);

bool allNineEqual(const Outcome& outcome);

// The bet stake of an accepted pull: SpinCount + 1, TotalLosses + bet.
void ChargeSpin(Accounts& accounts, Money bet);

// Scores the lines active for `selected` and credits every win at once to the bank, the spin
// win and TotalWinnings; counts each paying pattern. Returns the winning lines with what each
// paid. Throws MoneyOverflow, changing nothing, if the bank cannot hold the wins.
LineWins EvaluateLines(const Outcome& outcome, const BetLevel& selected, Accounts& accounts,
                       SpinWin& win);

// At the pull: on an eligible bet with all nine windows alike, credits the jackpot and sets it
// back to the floor. Returns whether it was won. Throws MoneyOverflow, changing nothing, if
// the bank cannot hold it.
bool TestJackpot(const Outcome& outcome, const BetLevel& selected, Accounts& accounts,
                 SpinWin& win);

// What a pull fixes once and for all: the nine windows, the bet staked and what was won and
// credited at once. The end of the spin needs nothing else, so a spin pulled before a restart
// can be settled without its animation; and whatever shows or records the spin reads it here
// rather than scoring the windows again.
struct SpinOutcome {
    Outcome windows{};
    Money bet;       // the bet of the pull, deducted when the spin settles
    LineWins lines;  // the lines that paid at the pull, each with its pay
    Money linesPaid;
    // All nine windows alike, whatever the bet: the end of the spin resets the jackpot on it
    // when the bet selected then is eligible.
    bool nineAlike = false;
    bool jackpotWon = false;
    Money jackpotPaid;  // the jackpot as it stood when won
    SpinWin win;        // lines and jackpot together, as the end of the spin names them
};

// An accepted pull at `level`, after spinFits: ChargeSpin, DrawSymbols, EvaluateLines and
// TestJackpot in that order.
SpinOutcome PullSpin(RandomSource& random, const BetLevel& level, Accounts& accounts);

// What the end of a spin did to the jackpot, in the order the displays show it.
struct SpinSettlement {
    Money raisedJackpot;        // after the increment, before any reset
    bool jackpotReset = false;  // back at the floor; the caller plays the fanfare
};

// The end of the spin: the bet of the pull leaves the bank; the jackpot grows by the increment
// of the bet selected now, and falls back to the floor when that bet is eligible and all nine
// windows are alike. All or nothing: throws MoneyOverflow, changing nothing, when the bank or
// the jackpot cannot hold the result (spinFits at the pull rules that out for the spin itself).
SpinSettlement SettleSpin(const SpinOutcome& spin, const BetLevel& selectedNow, Accounts& accounts);

// Whether a whole spin at `level` fits the Money range whatever is drawn: the largest win plus
// the jackpot, the deduction of the bet and the largest increment.
bool spinFits(const Accounts& accounts, const BetLevel& level);

}  // namespace zorbix
