#pragma once
// The random sources the game uses, by name, for the randomness checks.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/seeded_random.h"
#include "engine/sodium_random.h"

namespace zorbix::test {

struct NamedSource {
    std::string name;
    std::function<std::unique_ptr<RandomSource>()> make;
};

// Fixed seeds for the reproducible source, so its checks give the same result on every run.
inline constexpr std::uint64_t kCheckSeeds[] = {1, 20261222, 0x5eed5eed5eedull};

inline std::vector<NamedSource> sourcesUnderTest() {
    std::vector<NamedSource> out{
        {"SodiumRandom (production)", [] { return std::make_unique<SodiumRandom>(); }}};
    for (std::uint64_t seed : kCheckSeeds)
        out.push_back({"SeededRandom, seed " + std::to_string(seed),
                       [seed] { return std::make_unique<SeededRandom>(seed); }});
    return out;
}

}  // namespace zorbix::test
