// Guards the randomness checks themselves: their chi-square tail matches published tables,
// and sources with a typical fault (an unreachable top value, modulo bias, repeated draws)
// are rejected on the ranges where the fault shows, so a pass of the real sources means
// something.
#include <gtest/gtest.h>

#include <random>

#include "uniformity.h"

namespace zorbix::test {
namespace {

TEST(ChiSquareTail, MatchesPublishedCriticalValues) {
    const struct {
        double x;
        int dof;
        double p;
    } table[] = {
        {6.635, 1, 0.01},  {18.475, 7, 0.01},    {24.725, 11, 0.01},    {3.841, 1, 0.05},
        {14.067, 7, 0.05}, {88.379, 61, 0.0125}, {467.73, 400, 0.0109}, {0.0, 5, 1.0},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.x);
        EXPECT_NEAR(chiSquareUpperTail(row.x, row.dof), row.p, row.p * 0.02 + 1e-4);
    }
}

enum class Fault { NeverTheTop, ByteModulo, RepeatsSometimes, OutOfRange };

class FaultySource : public RandomSource {
public:
    explicit FaultySource(Fault f) : m_fault(f) {}
    int uniform(int lo, int hi) override {
        const unsigned n = unsigned(hi - lo + 1);
        switch (m_fault) {
            case Fault::NeverTheTop:
                return lo + int(m_gen() % (n - 1));
            case Fault::ByteModulo:
                return lo + int((m_gen() & 0xff) % n);
            case Fault::RepeatsSometimes:
                if (m_gen() % 10 != 0 || m_last < lo) m_last = lo + int(m_gen() % n);
                return m_last;
            case Fault::OutOfRange:
                return m_gen() % 50000 == 0 ? hi + 1 : lo + int(m_gen() % n);
        }
        return lo;
    }

private:
    Fault m_fault;
    std::mt19937 m_gen{12345};
    int m_last = -1;
};

TEST(RandomnessChecks, RejectFaultySourcesWhereTheFaultShows) {
    const struct {
        const char* what;
        Fault fault;
        DrawRange range;
    } cases[] = {
        {"top value never drawn, 1..8", Fault::NeverTheTop, {1, 8}},
        {"top value never drawn, 3..10", Fault::NeverTheTop, {3, 10}},
        {"top value never drawn, auto-spin", Fault::NeverTheTop, {8800, 9200}},
        {"byte modulo, 1..62", Fault::ByteModulo, {1, 62}},
        {"byte modulo, 1..26", Fault::ByteModulo, {1, 26}},
        {"byte modulo, auto-spin", Fault::ByteModulo, {8800, 9200}},
        {"repeats, 1..6", Fault::RepeatsSometimes, {1, 6}},
        {"repeats, 1..12", Fault::RepeatsSometimes, {1, 12}},
        {"repeats, auto-spin", Fault::RepeatsSometimes, {8800, 9200}},
        {"one draw out of range, 1..7", Fault::OutOfRange, {1, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FaultySource source(c.fault);
        const Uniformity u = measure(source, c.range, samplesFor(c.range));
        // Caught even at the loose bound the production source is held to in ./test.
        EXPECT_LT(u.worstP(), kStrictBound)
            << "chi-square p " << u.chiSquareP << ", serial p " << u.serialP;
    }
}

}  // namespace
}  // namespace zorbix::test
