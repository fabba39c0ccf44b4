#pragma once
// Settled spins for the session tests, named by what they paid.

#include "session/settled_spin.h"

namespace zorbix::test {

inline SettledSpin spinAt(int dollars, Money won, Money jackpot = Money()) {
    return {findBetLevel(dollars), won, jackpot};
}
inline SettledSpin lostAt(int dollars) { return spinAt(dollars, Money()); }

}  // namespace zorbix::test
