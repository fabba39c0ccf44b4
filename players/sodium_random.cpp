#include "players/sodium_random.h"

#include <sodium.h>

#include <cstdint>
#include <stdexcept>

namespace zorbix {

SodiumRandomSource::SodiumRandomSource() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not be initialised");
}

int SodiumRandomSource::uniform(int lo, int hi) {
    if (lo > hi) throw std::invalid_argument("uniform: lo exceeds hi");
    const std::uint64_t span = std::uint64_t(std::int64_t(hi) - std::int64_t(lo)) + 1;
    // randombytes_uniform takes an upper bound below 2^32; the full int range needs one more.
    if (span > UINT32_MAX) return int(std::int64_t(lo) + std::int64_t(randombytes_random()));
    return int(std::int64_t(lo) + std::int64_t(randombytes_uniform(std::uint32_t(span))));
}

}  // namespace zorbix
