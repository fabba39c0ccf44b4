#pragma once
// The player's fair-play choices, kept in zorbix.conf. Every default is the machine's own
// behaviour: no session panel, no reality checks, no auto-spin limits, every win celebrated.

#include "session/auto_spin_limits.h"
#include "session/reality_check.h"

namespace zorbix {

struct FairPlayOptions {
    bool showSessionPanel = false;
    RealityCheckInterval realityCheck = RealityCheckInterval::Off;
    AutoSpinLimits autoSpinLimits;
    bool celebrateOnlyRealWins = false;

    bool operator==(const FairPlayOptions&) const = default;
};

}  // namespace zorbix
