#pragma once
// The eight pay lines and the eleven winning patterns a line can show. A line's first window
// is its lead: the cherry patterns only pay when the cherry stands there.

#include <array>
#include <cstdint>

namespace zorbix {

inline constexpr int kWindowCount = 9;
inline constexpr int kPositionCount = 8;
inline constexpr int kCherry = 3;
inline constexpr int kLineCount = 8;
inline constexpr int kPatternCount = 11;

// Windows 1..9 of each line 1..8, lead window first.
using PayLine = std::array<int, 3>;
const std::array<PayLine, kLineCount>& PayLines();

// What a pattern asks of one of the line's three windows.
struct WindowRule {
    int position;  // 1..8
    bool equal;    // true: the window shows `position`; false: it shows anything else
};

enum class PatternCounter { Match3, CherryPair, CherryGap, CherryOne };

struct Pattern {
    int number;                       // 1..11, also the order in which patterns are tested
    std::array<WindowRule, 3> rules;  // lead window first
    int tier;                         // pays T1..T6 of the current bet level
    PatternCounter counter;
    std::array<bool, 3> invertFlags;  // which of the line's windows light up when it pays
};

const Pattern& pattern(int number);

// The number 1..11 of the pattern that positions a, b, c (lead first) show, or 0 for none.
// At most one pattern can hold for a line. Throws std::out_of_range outside 1..8.
int matchPattern(int a, int b, int c);

namespace detail {
// The pattern of every one of the 512 triples, derived from the pattern table at compile time.
extern const std::array<std::uint8_t, 512> kPatternOfTriple;
}  // namespace detail

// matchPattern for positions already known to lie in 1..8, for the scoring loops.
inline int matchValidPattern(int a, int b, int c) {
    return detail::kPatternOfTriple[std::size_t(((a - 1) << 6) | ((b - 1) << 3) | (c - 1))];
}

}  // namespace zorbix
