#include "engine/pay_lines.h"

#include <stdexcept>

namespace zorbix {

namespace {

constexpr WindowRule is(int k) { return {k, true}; }
constexpr WindowRule isNot(int k) { return {k, false}; }

constexpr Pattern triple(int k, int tier) {
    return {k, {is(k), is(k), is(k)}, tier, PatternCounter::Match3, {true, true, true}};
}

// A cherry in the lead window, with or without cherries in the other two. Only the cherry
// windows light up when it pays.
constexpr Pattern cherries(int number, bool second, bool third, int tier, PatternCounter counter) {
    auto rule = [](bool cherry) { return cherry ? is(kCherry) : isNot(kCherry); };
    return {number, {is(kCherry), rule(second), rule(third)}, tier, counter, {true, second, third}};
}

constexpr std::array<Pattern, kPatternCount> kPatterns = {{
    triple(1, 2),
    triple(2, 1),
    triple(3, 1),
    triple(4, 3),
    triple(5, 4),
    triple(6, 4),
    triple(7, 2),
    triple(8, 3),
    cherries(9, true, false, 5, PatternCounter::CherryPair),
    cherries(10, false, true, 5, PatternCounter::CherryGap),
    cherries(11, false, false, 6, PatternCounter::CherryOne),
}};

const std::array<PayLine, kLineCount> kPayLines = {{
    {4, 5, 6},  // middle row
    {1, 2, 3},  // top row
    {7, 8, 9},  // bottom row
    {1, 5, 9},  // diagonal from top left
    {7, 5, 3},  // diagonal from bottom left
    {1, 4, 7},  // left column
    {2, 5, 8},  // middle column
    {3, 6, 9},  // right column
}};

constexpr bool holds(const Pattern& p, int a, int b, int c) {
    const int shown[3] = {a, b, c};
    for (int i = 0; i < 3; ++i)
        if ((shown[i] == p.rules[std::size_t(i)].position) != p.rules[std::size_t(i)].equal)
            return false;
    return true;
}

// Scoring runs for every line of every simulated spin, so the patterns are tested once for
// all 512 triples, at compile time; the table above stays the single source of the rules.
constexpr std::array<std::uint8_t, 512> patternOfTriple() {
    std::array<std::uint8_t, 512> number{};
    for (int a = 1; a <= kPositionCount; ++a)
        for (int b = 1; b <= kPositionCount; ++b)
            for (int c = 1; c <= kPositionCount; ++c)
                for (const Pattern& p : kPatterns)
                    if (holds(p, a, b, c)) {
                        number[std::size_t(((a - 1) << 6) | ((b - 1) << 3) | (c - 1))] =
                            std::uint8_t(p.number);
                        break;
                    }
    return number;
}

}  // namespace

constexpr std::array<std::uint8_t, 512> detail::kPatternOfTriple = patternOfTriple();

const std::array<PayLine, kLineCount>& PayLines() { return kPayLines; }

const Pattern& pattern(int number) {
    if (number < 1 || number > kPatternCount) throw std::out_of_range("no such pattern");
    return kPatterns[std::size_t(number - 1)];
}

int matchPattern(int a, int b, int c) {
    if (a < 1 || a > kPositionCount || b < 1 || b > kPositionCount || c < 1 || c > kPositionCount)
        throw std::out_of_range("symbol position outside 1..8");
    return matchValidPattern(a, b, c);
}

}  // namespace zorbix
