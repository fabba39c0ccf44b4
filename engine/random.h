#pragma once
// Randomness reaches the game only through this interface: production draws from the
// operating system's CSPRNG, tests and simulations from a seeded generator.

namespace zorbix {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniformly distributed integer in [lo, hi], both ends included; exact, no float scaling.
    virtual int uniform(int lo, int hi) = 0;
};

}  // namespace zorbix
