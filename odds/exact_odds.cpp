#include "odds/exact_odds.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <thread>

#include "engine/accounts.h"

namespace zorbix {

namespace {

// Hit frequency needs care because lines share windows. Line 1 is always active, and two
// straight lines of a 3 x 3 grid share at most one window, so every other line touches line
// 1 in at most one window. Enumerating the six windows off line 1 fixes every line except
// through its window on line 1; each of line 1's windows then has a set of values that keep
// its other lines silent, and line 1 itself is counted over those sets directly.

using Mask = std::uint16_t;  // bit v - 1 for position v

struct LineShape {
    int pivotSlot = -1;  // which of line 1's windows the line uses (-1: none)
    int lineSlot = -1;   // where that window sits in this line
};

struct Geometry {
    std::array<int, 6> outer{};        // windows off line 1
    std::array<int, 10> outerIndex{};  // window -> index into outer, -1 for line 1's
    std::array<LineShape, kLineCount> shapes{};
    // Line 1 with lead a and last c: the middle values that make it pay.
    std::array<std::array<Mask, 8>, 8> line1Pays{};
};

Geometry makeGeometry() {
    Geometry g;
    const PayLine& pivot = PayLines()[0];
    g.outerIndex.fill(-1);
    int n = 0;
    for (int w = 1; w <= kWindowCount; ++w) {
        bool onPivot = false;
        for (int p : pivot) onPivot |= p == w;
        if (!onPivot) {
            g.outer[std::size_t(n)] = w;
            g.outerIndex[std::size_t(w)] = n++;
        }
    }
    for (int line = 2; line <= kLineCount; ++line) {
        const PayLine& l = PayLines()[std::size_t(line - 1)];
        LineShape& s = g.shapes[std::size_t(line - 1)];
        for (int slot = 0; slot < 3; ++slot)
            for (int ps = 0; ps < 3; ++ps)
                if (l[std::size_t(slot)] == pivot[std::size_t(ps)]) {
                    if (s.pivotSlot >= 0) throw std::logic_error("lines share two windows");
                    s.pivotSlot = ps;
                    s.lineSlot = slot;
                }
    }
    for (int a = 1; a <= 8; ++a)
        for (int c = 1; c <= 8; ++c)
            for (int b = 1; b <= 8; ++b)
                if (matchPattern(a, b, c))
                    g.line1Pays[std::size_t(a - 1)][std::size_t(c - 1)] |= Mask(1u << (b - 1));
    return g;
}

// Values of line 1's windows, each within its allowed set, on which line 1 does not pay.
std::uint64_t line1Silent(const Geometry& g, const std::array<Mask, 3>& allowed) {
    std::uint64_t count = 0;
    for (unsigned as = allowed[0]; as; as &= as - 1) {
        const auto& pays = g.line1Pays[std::size_t(std::countr_zero(as))];
        for (unsigned cs = allowed[2]; cs; cs &= cs - 1)
            count += unsigned(std::popcount(
                unsigned(allowed[1] & ~pays[std::size_t(std::countr_zero(cs))] & 0xFF)));
    }
    return count;
}

// Silent outcomes (no active line pays) per line count, for outer assignments whose first
// outer window shows `first`.
std::array<std::uint64_t, kLineCount> silentOutcomes(const Geometry& g, int first) {
    std::array<std::uint64_t, kLineCount> silent{};
    std::array<int, 10> shown{};  // by window
    const auto& lines = PayLines();
    std::array<int, 6> v{first, 1, 1, 1, 1, 1};
    for (;;) {
        for (int i = 0; i < 6; ++i) shown[std::size_t(g.outer[std::size_t(i)])] = v[std::size_t(i)];

        std::array<Mask, 3> allowed{0xFF, 0xFF, 0xFF};
        std::uint64_t count = 0;
        bool changed = true;  // whether `count` must be worked out again for this n
        for (int n = 1; n <= kLineCount; ++n) {
            if (n > 1) {
                const PayLine& l = lines[std::size_t(n - 1)];
                const LineShape& s = g.shapes[std::size_t(n - 1)];
                if (s.pivotSlot < 0) {
                    // A paying line off line 1 makes this a hit for this and every larger count.
                    if (matchPattern(shown[std::size_t(l[0])], shown[std::size_t(l[1])],
                                     shown[std::size_t(l[2])]))
                        break;
                } else {
                    int t[3];
                    for (int k = 0; k < 3; ++k) t[k] = shown[std::size_t(l[std::size_t(k)])];
                    Mask pays = 0;
                    for (int x = 1; x <= 8; ++x) {
                        t[s.lineSlot] = x;
                        if (matchPattern(t[0], t[1], t[2])) pays |= Mask(1u << (x - 1));
                    }
                    const Mask before = allowed[std::size_t(s.pivotSlot)];
                    allowed[std::size_t(s.pivotSlot)] &= Mask(~pays);
                    changed |= allowed[std::size_t(s.pivotSlot)] != before;
                }
            }
            if (changed) count = line1Silent(g, allowed);
            changed = false;
            silent[std::size_t(n - 1)] += count;
        }

        int i = 1;  // odometer over outer windows 2..6; the first is fixed for this slice
        while (i < 6 && ++v[std::size_t(i)] > 8) v[std::size_t(i++)] = 1;
        if (i == 6) break;
    }
    return silent;
}

}  // namespace

std::array<std::uint64_t, kLineCount> payingOutcomesByLineCount(unsigned threads) {
    const Geometry g = makeGeometry();
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    threads = std::min(threads, 8u);
    std::array<std::array<std::uint64_t, kLineCount>, 8> slices{};
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            for (unsigned first = t + 1; first <= 8; first += threads)
                slices[first - 1] = silentOutcomes(g, int(first));
        });
    for (auto& w : workers) w.join();

    std::array<std::uint64_t, kLineCount> paying{};
    for (int n = 0; n < kLineCount; ++n) {
        std::uint64_t silent = 0;
        for (const auto& s : slices) silent += s[std::size_t(n)];
        paying[std::size_t(n)] = kOutcomes - silent;
    }
    return paying;
}

double LevelOdds::lineReturn() const {
    return double(payUnitsTimes512) / (double(kTriples) * double(level->bet().units()));
}

double LevelOdds::jackpotShare() const {
    return double(jackpotOutcomes) * double(kJackpotFloor.units()) /
           (double(kOutcomes) * double(level->bet().units()));
}

LevelOdds exactOdds(const BetLevel& level, std::uint64_t payingOutcomes) {
    LevelOdds odds{};
    odds.level = &level;
    std::array<std::uint64_t, kPatternCount + 1> ways{};
    for (int a = 1; a <= 8; ++a)
        for (int b = 1; b <= 8; ++b)
            for (int c = 1; c <= 8; ++c) ++ways[std::size_t(matchPattern(a, b, c))];
    std::int64_t perLine = 0;
    for (int p = 1; p <= kPatternCount; ++p) {
        const Money pay = level.tier(pattern(p).tier);
        odds.patterns[std::size_t(p - 1)] = {p, ways[std::size_t(p)], pay};
        perLine += std::int64_t(ways[std::size_t(p)]) * pay.units();
    }
    // Every line sees three distinct, independent windows, so each pays the same on average.
    odds.payUnitsTimes512 = perLine * level.activeLines;
    odds.payingOutcomes = payingOutcomes;
    odds.jackpotOutcomes = level.jackpotEligible ? kPositionCount : 0;
    return odds;
}

std::vector<LevelOdds> exactTable(unsigned threads) {
    const auto paying = payingOutcomesByLineCount(threads);
    std::vector<LevelOdds> table;
    for (const BetLevel& level : BetLevels())
        table.push_back(exactOdds(level, paying[std::size_t(level.activeLines - 1)]));
    return table;
}

}  // namespace zorbix
