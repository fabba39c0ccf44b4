#pragma once
// What the machine writes in its message line, each written once here: the machine sends them
// in English, and the window layer puts them in the player's language (ui/widgets/worded.h).

#include <string_view>

#include "engine/wording.h"

namespace zorbix::machine_messages {

inline constexpr char kContext[] = "Machine";
inline constexpr char kLoss[] = QT_TRANSLATE_NOOP("Machine", "SORRY");
inline constexpr char kJackpotEligible[] = QT_TRANSLATE_NOOP("Machine", "Jackpot Eligible");
inline constexpr char kJackpotIneligible[] = QT_TRANSLATE_NOOP("Machine", "Jackpot Ineligible");
// A win: the prefix, then the amount won in dollars and cents ("WINNER! $12.00").
inline constexpr std::string_view kWinnerPrefix = "WINNER! ";
inline constexpr char kWinner[] = QT_TRANSLATE_NOOP("Machine", "WINNER! %1");

}  // namespace zorbix::machine_messages
