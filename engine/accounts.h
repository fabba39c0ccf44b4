#pragma once
// The money and tallies that spins change: bank, progressive jackpot and the shared counters.
//
// Overflow policy. The bank and the jackpot are real money, so they are never clipped: an
// operation that would take one of them out of the Money range throws MoneyOverflow and leaves
// every value as it was. The machine checks a whole spin before it accepts the pull and refuses
// it instead (spinFits), so no spin of the game ever reaches that throw. The counters and the
// two money totals are statistics: they stop at their largest value rather than wrap or block
// play.

#include <cstdint>
#include <limits>

#include "engine/counters.h"
#include "engine/money.h"

namespace zorbix {

inline constexpr Money kJackpotFloor = Money::fromUnits(4000 * Money::kScale);

struct Accounts {
    Money bank;
    Money jackpot = kJackpotFloor;
    SpinCounters counters;
};

// +1 that stops at the type's maximum.
template <typename Count>
void bump(Count& count) {
    if (count < std::numeric_limits<Count>::max()) ++count;
}

// + amount that stops at the Money limits: for the statistics totals, never for bank or jackpot.
inline void addSaturating(Money& total, Money amount) {
    if (auto sum = total.checkedAdd(amount)) {
        total = *sum;
    } else {
        total = amount.isNegative() ? Money::fromUnits(std::numeric_limits<std::int64_t>::min())
                                    : Money::fromUnits(std::numeric_limits<std::int64_t>::max());
    }
}

}  // namespace zorbix
