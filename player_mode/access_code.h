#pragma once
// Access codes: seven characters a player types to buy credit. Characters that are easy to
// misread are never drawn: the digits 0 and 1, the lowercase i, j and l, the uppercase O.

#include <QString>

#include "engine/random.h"
#include "players/player_table.h"

namespace zorbix {

inline constexpr int kAccessCodeLength = 7;

// Per character: a class draw 1..62 (1..10 digit, 11..36 lowercase, 37..62 uppercase), then
// the character within its class, redrawn within the class when it is an excluded one. The
// class weights are kept as they are, so the mix of digits and letters stays as players know.
QString GenerateAccessCode(RandomSource& random);

// The game never gives two players one code, but a settings.ini edited by hand can. Such a
// code buys nothing (Buy cannot tell whose debt to raise); this says which positions share
// one and how to mend it, empty when none do.
QString sharedAccessCodesText(const PlayerTable& players);

}  // namespace zorbix
