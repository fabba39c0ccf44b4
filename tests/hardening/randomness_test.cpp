// Guards that every draw the game makes is uniform and independent: the production source and
// the seeded one each pass a chi-square and a lag-1 serial-correlation test on every range.
#include <gtest/gtest.h>

#include "random_sources.h"
#include "uniformity.h"

namespace zorbix::test {
namespace {

std::string rangeName(DrawRange r) { return std::to_string(r.lo) + ".." + std::to_string(r.hi); }

// Fixed seeds make these exact: they pass or fail the same way on every run.
TEST(SeededRandomness, UniformAndIndependentAtThe99PercentLevel) {
    for (std::uint64_t seed : kCheckSeeds) {
        SeededRandom source(seed);
        for (const DrawRange& r : gameDrawRanges()) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", range " + rangeName(r));
            const Uniformity u = measure(source, r, samplesFor(r));
            ASSERT_TRUE(u.inRange);
            EXPECT_GE(u.chiSquareP, kLevel99) << "chi-square " << u.chiSquare;
            EXPECT_GE(u.serialP, kLevel99) << "serial z " << u.serialZ;
        }
    }
}

// The operating system's generator cannot be seeded, so the bound is one a uniform source
// misses once in a million checks (see kStrictBound); tools/check-randomness.sh holds it to
// the 99% level over many batches instead.
TEST(ProductionRandomness, UniformAndIndependentBeyondAnyChanceFailure) {
    SodiumRandom source;
    for (const DrawRange& r : gameDrawRanges()) {
        SCOPED_TRACE("range " + rangeName(r));
        const Uniformity u = measure(source, r, samplesFor(r));
        ASSERT_TRUE(u.inRange);
        EXPECT_GE(u.chiSquareP, kStrictBound) << "chi-square " << u.chiSquare;
        EXPECT_GE(u.serialP, kStrictBound) << "serial z " << u.serialZ;
    }
}

}  // namespace
}  // namespace zorbix::test
