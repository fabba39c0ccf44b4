#pragma once
// A reproducible random source for simulations and tests: the same seed gives the same
// spins on every platform, since both the generator and the range reduction are fixed here.

#include <cstdint>
#include <random>

#include "engine/random.h"

namespace zorbix {

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : m_engine(seed) {}
    int uniform(int lo, int hi) override;

    // The same draw without the virtual call, for tight simulation loops.
    int draw(int lo, int hi);

private:
    std::mt19937_64 m_engine;
};

// Maps a stream of uniform 64-bit words onto [0, span) without bias: Lemire's multiply-shift
// with rejection of the short final interval. `next` is called until a word is accepted.
template <typename Next>
std::uint64_t unbiasedBelow(std::uint64_t span, Next&& next) {
    __uint128_t product = __uint128_t(next()) * span;
    auto low = std::uint64_t(product);
    if (low < span) {
        const std::uint64_t threshold = (0 - span) % span;  // 2^64 mod span
        while (low < threshold) {
            product = __uint128_t(next()) * span;
            low = std::uint64_t(product);
        }
    }
    return std::uint64_t(product >> 64);
}

}  // namespace zorbix
