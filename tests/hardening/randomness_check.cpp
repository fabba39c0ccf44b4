// The long randomness check behind tools/check-randomness.sh: many independent batches per
// draw range, each tested at the 99% level. A uniform, independent source fails about 1% of
// them; the check fails when a range fails clearly more often than that. The bar is a binomial
// tail of 1e-5 per range and test, so the 64 of them together fail a sound source about once
// in 1,600 runs. One run ten times a batch's size is shown too and fails only below the strict
// bound of ./test: at the 99% level alone, one of 64 such runs would fail half the time.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "random_sources.h"
#include "uniformity.h"

using namespace zorbix;
using namespace zorbix::test;

namespace {

// The smallest count c with P(X > c) < tail for X ~ Binomial(n, p).
int binomialCritical(int n, double p, double tail) {
    double cumulative = 0;
    for (int k = 0; k <= n; ++k) {
        cumulative +=
            std::exp(std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0) +
                     k * std::log(p) + (n - k) * std::log1p(-p));
        if (1 - cumulative < tail) return k;
    }
    return n;
}

// Tests `batches` independent runs one by one, then one run ten times the size of a batch.
bool checkRange(RandomSource& source, DrawRange range, int batches, int perCell, int critical) {
    const int samples = samplesFor(range, perCell);
    int chiRejected = 0, serialRejected = 0;
    double worstP = 1;
    for (int b = 0; b < batches; ++b) {
        const Uniformity u = measure(source, range, samples);
        if (!u.inRange) {
            std::printf("  %5d..%-5d a draw outside the range\n", range.lo, range.hi);
            return false;
        }
        chiRejected += u.chiSquareP < kLevel99;
        serialRejected += u.serialP < kLevel99;
        worstP = std::min(worstP, u.worstP());
    }
    const Uniformity large = measure(source, range, samples * batches / 10);
    const bool ok =
        chiRejected <= critical && serialRejected <= critical && large.worstP() >= kStrictBound;
    std::printf(
        "  %5d..%-5d %3d/%d chi-square and %3d/%d serial batches beyond 99%%; one run of "
        "%d draws: chi-square p %.3f, serial p %.3f  %s\n",
        range.lo, range.hi, chiRejected, batches, serialRejected, batches, samples * batches / 10,
        large.chiSquareP, large.serialP, ok ? "ok" : "FAIL");
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    int batches = 100, perCell = 200;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--batches")) batches = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--per-cell")) perCell = std::atoi(argv[i + 1]);
    }
    const int critical = binomialCritical(batches, kLevel99, 1e-5);
    std::printf(
        "%d batches per range, at least %d draws per value per batch; a range fails "
        "when more than %d batches fail a test\n",
        batches, perCell, critical);
    bool ok = true;
    for (const NamedSource& s : sourcesUnderTest()) {
        std::printf("%s\n", s.name.c_str());
        const std::unique_ptr<RandomSource> source = s.make();
        for (const DrawRange& r : gameDrawRanges())
            ok = checkRange(*source, r, batches, perCell, critical) && ok;
    }
    std::printf(ok ? "all ranges pass\n" : "SOME RANGES FAIL\n");
    return ok ? 0 : 1;
}
