// Guards one spin without animation: draw, line scoring, jackpot at the pull and settlement.
#include "engine/spin.h"

#include <gtest/gtest.h>

#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "engine/seeded_random.h"
#include "outcome_text.h"
#include "scripted_random.h"

using namespace zorbix;
using zorbix::test::outcome;
using zorbix::test::ScriptedRandom;

namespace {

// Expects a bet that has a level, since the pointer is dereferenced at once.
const BetLevel& level(int dollars) { return *findBetLevel(dollars); }

// What a pull of `windows` at `bet` dollars hands to the settlement (wins already credited).
SpinOutcome pulled(std::string_view windows, int bet) {
    // Fills in the windows, the bet and the nine-alike flag and leaves the line, win and jackpot
    // fields at their defaults, so the settlement tests work from these three alone.
    SpinOutcome spin;
    spin.windows = outcome(windows);
    spin.bet = Money::dollars(bet);
    spin.nineAlike = allNineEqual(spin.windows);
    return spin;
}

// The pay rules restated directly from the pay table, independent of the pattern table.
Money directPay(const Outcome& o, const BetLevel& l) {
    // Tier for three of a kind, indexed by position; entry 0 is padding so that positions 1 to 8
    // index directly.
    static const int tripleTier[9] = {0, 2, 1, 1, 3, 4, 4, 2, 3};
    // Windows are numbered row by row from 1. The lines stand in the order in which bets open
    // them: $1 plays the middle row, $2 adds the top row, and the columns come in from $6.
    static const int lines[8][3] = {{4, 5, 6}, {1, 2, 3}, {7, 8, 9}, {1, 5, 9},
                                    {7, 5, 3}, {1, 4, 7}, {2, 5, 8}, {3, 6, 9}};
    Money total;
    for (int i = 0; i < l.activeLines; ++i) {
        int a = at(o, lines[i][0]), b = at(o, lines[i][1]), c = at(o, lines[i][2]);
        // The triple is tested first, so 3,3,3 earns tier 1 and not the cherry tier 5. The other
        // cherry pays need a 3 in the line's first window: 3,3,x and 3,x,3 earn tier 5, 3,x,x
        // earns tier 6, and x,3,3 earns nothing.
        if (a == b && b == c)
            total += l.tier(tripleTier[a]);
        else if (a == 3 && (b == 3 || c == 3))
            total += l.tier(5);
        else if (a == 3)
            total += l.tier(6);
    }
    return total;
}

bool hasWin(const LineWins& w, int line, int pattern) {
    for (int i = 0; i < w.count; ++i)
        if (w.wins[std::size_t(i)].line == line && w.wins[std::size_t(i)].pattern == pattern)
            return true;
    return false;
}

}  // namespace

TEST(Spin, DrawFillsWindowsInOrderAndCountsNine) {
    ScriptedRandom random;
    random.push({1, 2, 3, 4, 5, 6, 7, 8, 3});
    Outcome o{};
    SpinCounters counters;
    DrawSymbols(random, o, counters);
    EXPECT_EQ(o, outcome("123 456 783"));
    // Counts are indexed by position less one; 3 was drawn twice, so index 2 holds 2.
    EXPECT_EQ(counters.occurCount, (std::array<std::int32_t, 8>{1, 1, 2, 1, 1, 1, 1, 1}));

    SeededRandom seeded(5);
    for (int spin = 0; spin < 1000; ++spin) DrawSymbols(seeded, o, counters);
    EXPECT_EQ(std::accumulate(counters.occurCount.begin(), counters.occurCount.end(), 0), 9 * 1001);
}

TEST(Spin, ScoringMatchesThePayRulesOnRandomOutcomes) {
    SeededRandom random(99);
    Outcome o{};
    for (int spin = 0; spin < 20000; ++spin) {
        SpinCounters unused;
        DrawSymbols(random, o, unused);
        for (const BetLevel& l : BetLevels()) {
            // Fresh accounts for each bet make the bank and the winnings total equal to this
            // single win.
            Accounts accounts;
            SpinWin win;
            EvaluateLines(o, l, accounts, win);
            ASSERT_EQ(win.amount, directPay(o, l)) << "bet $" << l.dollars << " spin " << spin;
            ASSERT_EQ(accounts.bank, win.amount);
            ASSERT_EQ(accounts.counters.totalWinnings, win.amount);
            const auto& c = accounts.counters;
            // Each winning line moves one pattern counter, so the counters add up to the number of
            // winning lines.
            const int patterns = std::accumulate(c.match3Count.begin(), c.match3Count.end(), 0) +
                                 c.cherryOneCount + c.cherryGapCount + c.cherryPairCount;
            ASSERT_EQ(patterns, ScoreLines(o, l.activeLines).count);
        }
    }
}

// What the pull hands on (to the journal, the windows and the session) must be what it paid:
// each winning line with its own pay, the jackpot only where it was won.
TEST(Spin, ThePullsOutcomeNamesWhatItPaid) {
    std::vector<Outcome> outcomes;
    // The eight nine-alike pictures are added by hand, because a random draw gives one with a
    // chance of 8 in 8^9, about 1 in 16.8 million, and the jackpot checks need them.
    for (char p = '1'; p <= '8'; ++p) outcomes.push_back(outcome(std::string(9, p)));
    SeededRandom random(7);
    for (int i = 0; i < 3000; ++i) {
        SpinCounters unused;
        DrawSymbols(random, outcomes.emplace_back(), unused);
    }
    for (const Outcome& o : outcomes) {
        for (const BetLevel& l : BetLevels()) {
            ScriptedRandom draws;
            draws.pushAll(o);
            Accounts accounts;
            // An amount other than the floor shows that the payout comes from the pot the pull
            // found, although the pull resets that pot.
            accounts.jackpot = Money::dollars(4321);
            const SpinOutcome spin = PullSpin(draws, l, accounts);
            SCOPED_TRACE(testing::Message() << "$" << l.dollars << " " << spin.windows[0]);
            const LineWins scored = ScoreLines(o, l.activeLines);
            ASSERT_EQ(spin.lines.count, scored.count);
            Money sum;
            for (int k = 0; k < scored.count; ++k) {
                const LineWin& w = spin.lines.wins[std::size_t(k)];
                EXPECT_EQ(w.line, scored.wins[std::size_t(k)].line);
                EXPECT_EQ(w.pattern, scored.wins[std::size_t(k)].pattern);
                // The pay is looked up again through the pattern's tier at this bet, so a line
                // that names one pattern but pays for another is caught.
                EXPECT_EQ(w.pay, l.tier(pattern(w.pattern).tier));
                sum += w.pay;
            }
            EXPECT_EQ(sum, directPay(o, l));
            EXPECT_EQ(spin.linesPaid, sum);
            EXPECT_EQ(spin.nineAlike, allNineEqual(o));
            EXPECT_EQ(spin.jackpotWon, l.jackpotEligible && allNineEqual(o));
            EXPECT_EQ(spin.jackpotPaid, spin.jackpotWon ? Money::dollars(4321) : Money());
            EXPECT_EQ(spin.win.amount, spin.linesPaid + spin.jackpotPaid);
        }
    }
}

namespace {

// The tallies of which pattern paid, apart from the draw's and the money's.
struct PatternCounts {
    std::array<std::int32_t, 8> match3{};
    std::array<std::int16_t, 8> jackpots{};
    std::int32_t cherryOne = 0, cherryGap = 0, cherryPair = 0;
    bool operator==(const PatternCounts&) const = default;
};

PatternCounts patternCounts(const SpinCounters& c) {
    // The order must follow the field declarations: the three cherry counts share a type, so a
    // swap would compile and print tallies under the wrong names.
    return {c.match3Count, c.jackpotCount, c.cherryOneCount, c.cherryGapCount, c.cherryPairCount};
}

// GoogleTest finds this overload through the argument's namespace and uses it to print the tallies
// when a comparison fails, in place of raw bytes.
void PrintTo(const PatternCounts& p, std::ostream* os) {
    *os << "match3 {";
    for (auto n : p.match3) *os << ' ' << n;
    *os << " } jackpots {";
    for (auto n : p.jackpots) *os << ' ' << n;
    *os << " } cherryOne " << p.cherryOne << " cherryGap " << p.cherryGap << " cherryPair "
        << p.cherryPair;
}

}  // namespace

// The sums above cannot tell one pattern's counter from another's: each pull here must move
// exactly the counters it names, by the number of lines that show the pattern.
TEST(Spin, EachPatternMovesItsOwnCounter) {
    struct Case {
        int bet;
        const char* windows;
        // Sets the expected counts on zeroed counters. A plain function pointer is enough because
        // the lambdas capture nothing.
        void (*moves)(SpinCounters&);
    } cases[] = {
        // $1 plays the middle row (windows 4, 5, 6) alone.
        {1, "124 111 578", [](SpinCounters& c) { c.match3Count[0] = 1; }},
        {1, "124 222 578", [](SpinCounters& c) { c.match3Count[1] = 1; }},
        {1, "124 333 578", [](SpinCounters& c) { c.match3Count[2] = 1; }},  // not a cherry one
        {1, "124 444 578", [](SpinCounters& c) { c.match3Count[3] = 1; }},
        {1, "124 555 678", [](SpinCounters& c) { c.match3Count[4] = 1; }},
        {1, "124 666 578", [](SpinCounters& c) { c.match3Count[5] = 1; }},
        {1, "124 777 568", [](SpinCounters& c) { c.match3Count[6] = 1; }},
        {1, "124 888 567", [](SpinCounters& c) { c.match3Count[7] = 1; }},
        {1, "124 336 578", [](SpinCounters& c) { c.cherryPairCount = 1; }},
        {1, "124 363 578", [](SpinCounters& c) { c.cherryGapCount = 1; }},
        {1, "124 366 578", [](SpinCounters& c) { c.cherryOneCount = 1; }},
        {1, "124 633 578", [](SpinCounters&) {}},  // cherries behind the lead
        // One draw, three cherry patterns: lines 2 (3,3,7), 4 (3,2,3), 6 (3,1,5) and 7 (3,2,6).
        {4, "337 124 563", [](SpinCounters& c) { c.cherryPairCount = c.cherryGapCount = 1; }},
        {8, "337 124 563",
         [](SpinCounters& c) {
             c.cherryPairCount = c.cherryGapCount = 1;
             c.cherryOneCount = 2;
         }},
        // Nine alike: every active line, and the jackpot of that position where it is won.
        {7, "555 555 555", [](SpinCounters& c) { c.match3Count[4] = 7; }},
        {8, "555 555 555",
         [](SpinCounters& c) {
             // One line more than at $7 and, from $8 on, the jackpot as well; its counter moves
             // once per spin, not once per line.
             c.match3Count[4] = 8;
             c.jackpotCount[4] = 1;
         }},
        {8, "777 777 777",
         [](SpinCounters& c) {
             c.match3Count[6] = 8;
             c.jackpotCount[6] = 1;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "$" << c.bet << " " << c.windows);
        ScriptedRandom random;
        random.pushAll(outcome(c.windows));
        Accounts accounts;
        const SpinOutcome spin = PullSpin(random, level(c.bet), accounts);
        ASSERT_EQ(spin.windows, outcome(c.windows));
        SpinCounters expected;
        c.moves(expected);
        EXPECT_EQ(patternCounts(accounts.counters), patternCounts(expected));
    }
}

TEST(Spin, EveryPatternPaysOnEveryLineOnlyWhenActive) {
    // Pattern numbers are the row index plus one: 1 to 8 are three alike, 9 is 3,3,x, 10 is 3,x,3
    // and 11 is 3,x,x.
    const int triples[11][3] = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}, {6, 6, 6},
                                {7, 7, 7}, {8, 8, 8}, {3, 3, 6}, {3, 6, 3}, {3, 6, 6}};
    for (int line = 1; line <= 8; ++line) {
        for (int p = 1; p <= 11; ++p) {
            Outcome o = outcome("124 567 812");  // no line pays on this filler
            const PayLine& w = PayLines()[std::size_t(line - 1)];
            for (int i = 0; i < 3; ++i)
                o[std::size_t(w[std::size_t(i)] - 1)] = std::int16_t(triples[p - 1][i]);
            for (const BetLevel& l : BetLevels()) {
                SCOPED_TRACE(testing::Message()
                             << "line " << line << " pattern " << p << " $" << l.dollars);
                EXPECT_EQ(hasWin(ScoreLines(o, l.activeLines), line, p), line <= l.activeLines);
                Accounts accounts;
                SpinWin win;
                EvaluateLines(o, l, accounts, win);
                EXPECT_EQ(win.amount, directPay(o, l));
            }
        }
    }
    EXPECT_EQ(ScoreLines(outcome("124 567 812"), 8).count, 0);
}

TEST(Spin, KnownSpins) {
    struct Case {
        int bet;
        const char* windows;
        std::int64_t paidCents;
        const char* message;
    } cases[] = {
        {1, "111 222 354", 1000, "WINNER! $10.00"},  // middle row only at $1
        {2, "111 222 354", 3500, "WINNER! $35.00"},  // top row opens at $2
        {1, "777 124 563", 0, ""},                   // top row pays nothing at $1
        {2, "777 124 563", 1500, "WINNER! $15.00"},
        {3, "214 526 782", 0, ""},  // diagonal 1-5-9 closed below $4
        {4, "214 526 782", 4000, "WINNER! $40.00"},
        {6, "312 346 578", 560, "WINNER! $5.60"},  // left column 3,3,5 plus three leads
        {1, "124 533 678", 0, ""},                 // cherries behind the lead pay nothing
        {1, "124 356 781", 30, "WINNER! $0.30"},   // single cherry in window 4
        {2, "124 561 324", 0, ""},                 // cherry in window 7: lines 3, 5 only
        {3, "124 561 324", 50, "WINNER! $0.50"},
        {8, "124 561 324", 200, "WINNER! $2.00"},
        {24, "333 333 333", 8 * 24000, "WINNER! $1920.00"},  // lines only; jackpot separate
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "$" << c.bet << " " << c.windows);
        Accounts accounts;
        accounts.bank = Money::dollars(100);
        SpinWin win;
        EvaluateLines(outcome(c.windows), level(c.bet), accounts, win);
        EXPECT_EQ(win.amount, Money::cents(c.paidCents));
        EXPECT_EQ(accounts.bank, Money::dollars(100) + Money::cents(c.paidCents));
        EXPECT_EQ(win.message(), c.message);
    }
}

TEST(Spin, JackpotAtThePull) {
    {  // $16, all nine on position 2: eight lines of T1 and the jackpot on top
        Accounts a;
        a.jackpot = Money::cents(512340);
        SpinWin win;
        const Outcome o = outcome("222 222 222");
        // EvaluateLines and TestJackpot add to the same win in turn: eight lines at $160 make
        // $1,280, and the $5,123.40 jackpot brings the message to $6403.40.
        EvaluateLines(o, level(16), a, win);
        EXPECT_TRUE(TestJackpot(o, level(16), a, win));
        const Money expected = Money::cents(512340) + Money::dollars(1280);
        EXPECT_EQ(a.bank, expected);
        EXPECT_EQ(a.counters.totalWinnings, expected);
        EXPECT_EQ(win.message(), "WINNER! $6403.40");
        EXPECT_EQ(a.jackpot, kJackpotFloor);
        EXPECT_EQ(a.counters.jackpotCount[1], 1);
        EXPECT_EQ(a.counters.match3Count[1], 8);
        // Settlement adds the $16 increment of 34 cents and then resets again, since nine alike at
        // an eligible bet repeats the reset; without it the pot would end at $4,000.34.
        SettleSpin(pulled("222 222 222", 16), level(16), a);
        EXPECT_EQ(a.bank, expected - Money::dollars(16));
        EXPECT_EQ(a.jackpot, kJackpotFloor) << "a won jackpot ends at exactly 4000";
    }
    {  // $8 full screen of cherries: $640 and the jackpot
        Accounts a;
        SpinWin win;
        const Outcome o = outcome("333 333 333");
        EvaluateLines(o, level(8), a, win);
        EXPECT_TRUE(TestJackpot(o, level(8), a, win));
        EXPECT_EQ(win.amount, Money::dollars(4640));
        EXPECT_EQ(win.message(), "WINNER! $4640.00");
        EXPECT_EQ(a.counters.jackpotCount[2], 1);
    }
    for (int bet : {1, 4, 7}) {  // the same picture below $8 wins only its lines
        Accounts a;
        SpinWin win;
        // Below $8 the call returns false and leaves the bank and the jackpot as they were;
        // EvaluateLines is not run here, so the bank stays at zero.
        EXPECT_FALSE(TestJackpot(outcome("555 555 555"), level(bet), a, win));
        EXPECT_EQ(a.bank, Money());
        EXPECT_EQ(a.jackpot, kJackpotFloor);
    }
    Accounts a;
    SpinWin win;
    EXPECT_FALSE(TestJackpot(outcome("555 555 554"), level(24), a, win));
}

TEST(Spin, SettlementUsesTheBetSelectedAtTheEnd) {
    {  // bank 0, $1, no win
        Accounts a;
        a.bank = Money();
        SettleSpin(pulled("124 567 812", 1), level(1), a);
        EXPECT_EQ(a.bank, Money::dollars(-1));
        EXPECT_EQ(formatMoney(a.bank), "($1.00)");
        EXPECT_EQ(a.jackpot, kJackpotFloor + Money::cents(10));
    }
    {  // pulled at $1, switched to $8 before the end: $1 leaves the bank, $8 feeds the jackpot
        Accounts a;
        // The two levels part here: the bet stored at the pull is charged, and the level passed in
        // supplies the increment, 17 cents at $8 in place of ten.
        SettleSpin(pulled("124 567 812", 1), level(8), a);
        EXPECT_EQ(a.bank, Money::dollars(-1));
        EXPECT_EQ(a.jackpot, kJackpotFloor + Money::cents(17));
    }
    {  // a jackpot picture pulled at $4 and settled at $24 resets; pulled at $16, settled at $4 not
        Accounts a;
        a.jackpot = Money::dollars(4321);
        // The order is raise, then reset: $4,321.00 becomes $4,321.51 at $24 and then falls to
        // $4,000. The result keeps the raised amount, which is gone from the account by then.
        const SpinSettlement reset = SettleSpin(pulled("666 666 666", 4), level(24), a);
        EXPECT_EQ(a.jackpot, kJackpotFloor);
        EXPECT_TRUE(reset.jackpotReset);
        EXPECT_EQ(reset.raisedJackpot, Money::dollars(4321) + Money::cents(51))
            << "the raised jackpot is shown before the reset";
        Accounts b;
        EXPECT_FALSE(SettleSpin(pulled("666 666 666", 16), level(4), b).jackpotReset);
        EXPECT_EQ(b.jackpot, kJackpotFloor + Money::cents(13));
    }
}

TEST(Spin, MoneyNeverWraps) {
    const Money max = Money::fromUnits(std::numeric_limits<std::int64_t>::max());
    Accounts a;
    // A $10 win does not fit in the $5 left below the top, so EvaluateLines must throw before it
    // changes the bank, the counters or the win.
    a.bank = max - Money::dollars(5);
    // The statistics total also has too little room, $1, but it is treated differently: it stops
    // at the top instead of throwing, as the second win below shows.
    a.counters.totalWinnings = max - Money::dollars(1);
    a.counters.spinCount = std::numeric_limits<std::int32_t>::max();
    const Accounts before = a;
    SpinWin win;
    EXPECT_THROW(EvaluateLines(outcome("222 222 222"), level(1), a, win), MoneyOverflow);
    EXPECT_EQ(a.bank, before.bank);
    EXPECT_EQ(a.counters, before.counters) << "a refused win must not be counted";
    EXPECT_EQ(win.amount, Money());
    EXPECT_FALSE(spinFits(a, level(1)));

    a.bank = Money::dollars(100);
    ASSERT_TRUE(spinFits(a, level(24)));
    EvaluateLines(outcome("222 222 222"), level(1), a, win);
    EXPECT_EQ(a.counters.totalWinnings, max) << "statistics totals stop at the top";
    ChargeSpin(a, Money::dollars(1));
    EXPECT_EQ(a.counters.spinCount, std::numeric_limits<std::int32_t>::max());

    // At the bottom end the bet sets the limit: $3 lands exactly on the lowest value and fits, $4
    // would pass it.
    a.bank = Money::fromUnits(std::numeric_limits<std::int64_t>::min()) + Money::dollars(3);
    EXPECT_FALSE(spinFits(a, level(4)));
    EXPECT_TRUE(spinFits(a, level(3)));
    a.bank = Money();
    a.jackpot = max;
    EXPECT_FALSE(spinFits(a, level(8)));
}

TEST(Spin, SettlementOutOfRangeChangesNothing) {
    // The pull refuses such spins; this is the guard behind that refusal, all or nothing, so
    // that neither the bet nor the jackpot step is half done.
    const Money max = Money::fromUnits(std::numeric_limits<std::int64_t>::max());
    const Money min = Money::fromUnits(std::numeric_limits<std::int64_t>::min());
    // Each case lets one step succeed and the other fail. With the jackpot at the top the $1 bet
    // could be taken but ten cents cannot be added; with 50 cents above the bottom the increment
    // fits but the bet does not. Either way both balances must stay unchanged.
    struct Case {
        const char* what;
        Money bank, jackpot;
    } cases[] = {
        {"jackpot at the top", Money::dollars(50), max},
        {"bank at the bottom", min + Money::cents(50), kJackpotFloor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Accounts a;
        a.bank = c.bank;
        a.jackpot = c.jackpot;
        const Accounts before = a;
        EXPECT_THROW(SettleSpin(pulled("124 567 812", 1), level(1), a), MoneyOverflow);
        EXPECT_EQ(a.bank, before.bank);
        EXPECT_EQ(a.jackpot, before.jackpot);
    }
    Accounts edge;  // exactly at the bottom still settles
    edge.bank = min + Money::dollars(1);
    SettleSpin(pulled("124 567 812", 1), level(1), edge);
    EXPECT_EQ(edge.bank, min);
}
