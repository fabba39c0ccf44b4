#pragma once
// How the fair-play windows write shares, chances and amounts: percentages with two decimals,
// "1 in 16,777,216", money in the game's own format.

#include <QString>
#include <cstdint>

namespace zorbix {

// 0.9863 -> "98.63%".
QString percentText(double share, int decimals = 2);
// 16777216 -> "1 in 16,777,216".
QString oneInText(std::uint64_t n);
// A chance small or large, with its "1 in n" rounded to three figures:
// 1/512 -> "0.195% (1 in 512)", 49/512 -> "9.57% (1 in 10.4)".
QString chanceText(double probability);

}  // namespace zorbix
