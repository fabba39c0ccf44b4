/*
 * Draws reproducible integers from a seeded engine, with the virtual call forwarding to the direct
 * one.
 */
#include "engine/seeded_random.h"

#include <stdexcept>

namespace zorbix {

int SeededRandom::uniform(int lo, int hi) { return draw(lo, hi); }

int SeededRandom::draw(int lo, int hi) {
    if (hi < lo) throw std::invalid_argument("empty random range");
    // Widened first, since hi - lo can overflow an int.
    const std::uint64_t span = std::uint64_t(std::int64_t(hi) - std::int64_t(lo)) + 1;
    const std::uint64_t offset = unbiasedBelow(span, [this] { return m_engine(); });
    return int(std::int64_t(lo) + std::int64_t(offset));
}

}  // namespace zorbix
