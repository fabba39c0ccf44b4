#pragma once
// Statistical checks of a random source on one draw range: Pearson's chi-square for equal
// frequencies and the lag-1 serial correlation of successive draws.

#include <cstdint>
#include <vector>

#include "engine/random.h"

namespace zorbix::test {

struct DrawRange {
    int lo, hi;
};

// Every range the game draws from: symbols, designs, die-like picks, the auto-spin interval
// in milliseconds, and the access-code generator's character classes and lengths.
inline const std::vector<DrawRange>& gameDrawRanges() {
    static const std::vector<DrawRange> ranges = {{1, 8},       {1, 12}, {1, 6},  {1, 7},
                                                  {8800, 9200}, {1, 62}, {3, 10}, {1, 26}};
    return ranges;
}

struct Uniformity {
    bool inRange = true;  // every draw lay in [lo, hi]
    double chiSquare = 0;
    int degreesOfFreedom = 0;
    double chiSquareP = 1;  // chance of a worse chi-square from a truly uniform source
    double serialZ = 0;     // lag-1 correlation as a standard normal score
    double serialP = 1;     // two-sided
    double worstP() const { return inRange ? (chiSquareP < serialP ? chiSquareP : serialP) : 0; }
};

// The 99% level, and the bound for the production source in ./test: a uniform source gets a
// p-value below it once in a million checks, so with the 16 checks of a run the suite fails
// by chance about once in 60,000 runs, while every fault the checks are tested against scores
// far below it.
inline constexpr double kLevel99 = 0.01;
inline constexpr double kStrictBound = 1e-6;

// Enough draws for at least `perCell` expected hits in every value of the range, and never
// fewer than 100,000: fewer miss a bias as small as a byte taken modulo 26.
int samplesFor(DrawRange r, int perCell = 200);

Uniformity measure(RandomSource& source, DrawRange range, int samples);

// Upper tail of the chi-square distribution: P(X >= x) with `dof` degrees of freedom.
double chiSquareUpperTail(double x, int dof);

}  // namespace zorbix::test
