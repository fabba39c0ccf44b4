/*
 * Judges the line return only from 300 spins up: 299 gives TooFewSpins, and a missing comparison
 * counts as no spins.
 */
#include "session/observed_source.h"

namespace zorbix {

DesignVerdict judgeReturn(const std::optional<ObservedAgainstExact>& comparison) {
    if (!comparison || comparison->spins == 0) return DesignVerdict::NoSpins;
    if (comparison->spins < kSpinsToJudge) return DesignVerdict::TooFewSpins;
    return comparison->lineReturn.asDesigned() ? DesignVerdict::Within : DesignVerdict::Outside;
}

}  // namespace zorbix
