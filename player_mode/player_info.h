#pragma once
// "View Player Info": the active player's name, bank, debt and limit. A player whose bank is
// empty is no longer identified and must buy again.

#include <optional>

#include "player_mode/cash_in.h"
#include "player_mode/notice.h"
#include "player_mode/player_context.h"

namespace zorbix {

inline constexpr char kPlayerNotIdentifiedText[] = QT_TRANSLATE_NOOP(
    "PlayerMode", "Active player not identified...Must have accumulated a bank sum");

// The four values for the Player-Info window, or empty after the message was shown.
std::optional<PlayerSummary> requestPlayerInfo(PlayerContext& ctx, Dialogs& dialogs);

}  // namespace zorbix
