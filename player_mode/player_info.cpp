/*
 * Clears the active player in the shared state when the bank is zero or below, so later operations
 * find nobody identified either.
 */
#include "player_mode/player_info.h"

namespace zorbix {

std::optional<PlayerSummary> requestPlayerInfo(PlayerContext& ctx, Dialogs& dialogs) {
    if (ctx.bank().balance() <= Money()) ctx.state().activePlayer = 0;
    const int a = ctx.state().activePlayer;
    if (a == 0) {
        showNotice(dialogs, errorNotice(playerModeText(kPlayerNotIdentifiedText)));
        return std::nullopt;
    }
    return playerSummary(ctx, a);
}

}  // namespace zorbix
