#pragma once
// The production random source of the player mode: the operating system's CSPRNG through
// libsodium. Access codes guard credit, so they must not be predictable from the clock.

#include "engine/random.h"

namespace zorbix {

class SodiumRandomSource : public RandomSource {
public:
    // Throws std::runtime_error when libsodium cannot start.
    SodiumRandomSource();
    // Exact and without modulo bias (randombytes_uniform); lo must not exceed hi.
    int uniform(int lo, int hi) override;
};

}  // namespace zorbix
