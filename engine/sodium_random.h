#pragma once
// The production random source: the operating system's CSPRNG through libsodium. There is
// nothing to seed or reseed, so every draw is fresh and independent of the clock.

#include "engine/random.h"

namespace zorbix {

class SodiumRandom : public RandomSource {
public:
    // Initialises libsodium once per process; throws std::runtime_error if it cannot.
    SodiumRandom();
    int uniform(int lo, int hi) override;
};

}  // namespace zorbix
