/*
 * Plays one spin against the accounts in two stages. PullSpin counts the spin and its bet, draws
 * the nine windows, credits the line wins and then a jackpot, and returns the result. SettleSpin
 * takes that result, deducts the bet from the bank and raises or resets the jackpot, so winnings
 * reach the bank before the stake leaves it. spinFits changes nothing; it tells beforehand whether
 * the sums of both stages stay within the range of Money.
 */
#include "engine/spin.h"

#include <algorithm>
#include <stdexcept>

#include "engine/machine_messages.h"

namespace zorbix {

namespace {

void countPattern(SpinCounters& counters, const Pattern& p) {
    switch (p.counter) {
        case PatternCounter::Match3:
            // All three rules of a triple name the same position, so the first one picks the
            // counter: three 4s go to index 3.
            bump(counters.match3Count[std::size_t(p.rules[0].position - 1)]);
            break;
        case PatternCounter::CherryPair:
            bump(counters.cherryPairCount);
            break;
        case PatternCounter::CherryGap:
            bump(counters.cherryGapCount);
            break;
        case PatternCounter::CherryOne:
            bump(counters.cherryOneCount);
            break;
    }
}

}  // namespace

std::string SpinWin::message() const {
    return won ? std::string(machine_messages::kWinnerPrefix) + formatDollars2(amount)
               : std::string();
}

void DrawSymbols(RandomSource& random, Outcome& outcome, SpinCounters& counters) {
    // All nine windows are drawn before one is counted, so a draw that throws leaves the counters
    // untouched. The draws follow the order of outcome, which fixes what a seeded source produces.
    for (auto& position : outcome) position = std::int16_t(random.uniform(1, kPositionCount));
    for (auto position : outcome) bump(counters.occurCount[std::size_t(position - 1)]);
}

LineWins ScoreLines(const Outcome& outcome, int activeLines) {
    LineWins result;
    // matchValidPattern indexes its table unchecked, so every position has to be proved within
    // 1..8 first.
    for (auto p : outcome)
        if (p < 1 || p > kPositionCount) throw std::out_of_range("symbol position outside 1..8");
    const auto& lines = PayLines();
    for (int line = 1; line <= std::min(activeLines, kLineCount); ++line) {
        const PayLine& w = lines[std::size_t(line - 1)];
        if (int p = matchValidPattern(at(outcome, w[0]), at(outcome, w[1]), at(outcome, w[2])))
            result.wins[std::size_t(result.count++)] = {line, p, Money()};
    }
    return result;
}

Money linePay(const LineWins& wins, const BetLevel& level) {
    Money total;
    for (int i = 0; i < wins.count; ++i)
        total += level.tier(pattern(wins.wins[std::size_t(i)].pattern).tier);
    return total;
}

bool allNineEqual(const Outcome& outcome) {
    return std::all_of(outcome.begin(), outcome.end(), [&](auto p) { return p == outcome[0]; });
}

// Touches only the counters; the bet leaves the bank in SettleSpin.
void ChargeSpin(Accounts& accounts, Money bet) {
    bump(accounts.counters.spinCount);
    addSaturating(accounts.counters.totalLosses, bet);
}

LineWins EvaluateLines(const Outcome& outcome, const BetLevel& selected, Accounts& accounts,
                       SpinWin& win) {
    LineWins wins = ScoreLines(outcome, selected.activeLines);
    if (wins.count == 0) return wins;
    // Every tier is positive, so the running total only grows: checking the sum once covers
    // each intermediate bank and spin win as well.
    const Money pay = linePay(wins, selected);
    // These sums throw MoneyOverflow when they do not fit, so they come before the first change to
    // bank, win or win counters.
    const Money bank = accounts.bank + pay;
    const Money spinWin = win.amount + pay;

    accounts.bank = bank;
    win.amount = spinWin;
    win.won = true;
    for (int i = 0; i < wins.count; ++i) {
        LineWin& w = wins.wins[std::size_t(i)];
        const Pattern& p = pattern(w.pattern);
        w.pay = selected.tier(p.tier);
        countPattern(accounts.counters, p);
        addSaturating(accounts.counters.totalWinnings, w.pay);
    }
    return wins;
}

bool TestJackpot(const Outcome& outcome, const BetLevel& selected, Accounts& accounts,
                 SpinWin& win) {
    if (!selected.jackpotEligible || !allNineEqual(outcome)) return false;
    // Copied because the jackpot is set back to its floor below. The prize comes on top of the
    // line wins already in win.amount and the bank.
    const Money won = accounts.jackpot;
    const Money bank = accounts.bank + won;
    const Money spinWin = win.amount + won;

    accounts.bank = bank;
    win.amount = spinWin;
    win.won = true;
    addSaturating(accounts.counters.totalWinnings, won);
    accounts.jackpot = kJackpotFloor;
    bump(accounts.counters.jackpotCount[std::size_t(outcome[0] - 1)]);
    return true;
}

SpinOutcome PullSpin(RandomSource& random, const BetLevel& level, Accounts& accounts) {
    SpinOutcome spin;
    spin.bet = level.bet();
    ChargeSpin(accounts, spin.bet);
    DrawSymbols(random, spin.windows, accounts.counters);
    spin.lines = EvaluateLines(spin.windows, level, accounts, spin.win);
    spin.nineAlike = allNineEqual(spin.windows);
    // Has to be read before TestJackpot, which adds the jackpot to the same win.amount.
    spin.linesPaid = spin.win.amount;
    // Has to be saved before TestJackpot, which resets the account's jackpot when it pays.
    const Money jackpot = accounts.jackpot;
    if (TestJackpot(spin.windows, level, accounts, spin.win)) {
        spin.jackpotWon = true;
        spin.jackpotPaid = jackpot;
    }
    return spin;
}

SpinSettlement SettleSpin(const SpinOutcome& spin, const BetLevel& selectedNow,
                          Accounts& accounts) {
    // Both results first, so that a sum out of range leaves bank and jackpot as they were.
    const Money bank = accounts.bank - spin.bet;
    SpinSettlement settled;
    // The bet was fixed at the pull, but the increment and eligibility come from the level passed
    // here.
    settled.raisedJackpot = accounts.jackpot + selectedNow.increment;
    settled.jackpotReset = selectedNow.jackpotEligible && spin.nineAlike;

    accounts.bank = bank;
    // On a reset the raised sum is dropped, so the next jackpot starts at exactly the floor.
    accounts.jackpot = settled.jackpotReset ? kJackpotFloor : settled.raisedJackpot;
    return settled;
}

bool spinFits(const Accounts& accounts, const BetLevel& level) {
    Money largestIncrement;
    // The largest increment of all levels is used because SettleSpin may be given another level
    // than the one pulled.
    for (const BetLevel& l : BetLevels())
        largestIncrement = std::max(largestIncrement, l.increment);
    const auto jackpot = std::max(accounts.jackpot, kJackpotFloor);
    const auto mostWon = level.tier(1).checkedMul(kLineCount);
    if (!mostWon) return false;
    const auto withJackpot = mostWon->checkedAdd(jackpot);
    // The bank is tested at both ends: with every line at tier 1 plus the jackpot added, and with
    // the bet taken off and nothing won.
    return withJackpot && accounts.bank.checkedAdd(*withJackpot) &&
           accounts.bank.checkedSub(level.bet()) && accounts.jackpot.checkedAdd(largestIncrement);
}

}  // namespace zorbix
