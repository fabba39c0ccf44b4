#include "engine/sodium_random.h"

#include <sodium.h>

#include <cstdint>
#include <stdexcept>

namespace zorbix {

SodiumRandom::SodiumRandom() {
    // sodium_init is safe to call repeatedly; a negative result means no entropy source.
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not be initialised");
}

int SodiumRandom::uniform(int lo, int hi) {
    if (hi < lo) throw std::invalid_argument("empty random range");
    // The span of any int range fits 32 unsigned bits; randombytes_uniform rejects the biased
    // top of the range itself. A span of 2^32 (the full int range) cannot be passed to it.
    const std::uint64_t span = std::uint64_t(std::int64_t(hi) - std::int64_t(lo)) + 1;
    std::uint64_t offset;
    if (span > UINT32_MAX) {
        std::uint32_t word;
        randombytes_buf(&word, sizeof word);
        offset = word;
    } else {
        offset = randombytes_uniform(std::uint32_t(span));
    }
    return int(std::int64_t(lo) + std::int64_t(offset));
}

}  // namespace zorbix
