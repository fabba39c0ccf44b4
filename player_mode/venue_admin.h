#pragma once
// The administration grid when the machine's players are the venue's: the grid shows the
// server's accounts, and a payment or a deletion is one server call under a movement id noted
// first, recorded in the journal under that same id once the server has confirmed it. Nothing
// is changed here on an answer the server has not given.

#include <QString>
#include <optional>

#include "player_mode/admin_grid.h"

namespace zorbix {

// %1 the player's name, %2 the machine that holds the player.
inline constexpr char kAccountInUseText[] = QT_TRANSLATE_NOOP(
    "PlayerMode",
    "%1 is playing on machine %2. The account can be changed once the player has cashed in "
    "there.");
inline constexpr char kAccountGoneText[] =
    QT_TRANSLATE_NOOP("PlayerMode", "This position is no longer used on the venue server.");
inline constexpr char kVenueAddText[] = QT_TRANSLATE_NOOP(
    "PlayerMode",
    "The players of this machine are the venue's: new players are added on the venue server.");
// %1 the player's name, %2 the debt.
inline constexpr char kVenuePaymentPromptText[] =
    QT_TRANSLATE_NOOP("PlayerMode", "Payment by %1 toward the debt of %2:");

// The venue's accounts as the grid shows them (no access codes: the server keeps only their
// hashes). Empty when the server cannot be reached.
std::optional<PlayerTable> venuePlayers(AccountServer& server);

// Delete in a venue: asks as Delete does, then has the server drop the account.
GridCommand venueDeleteAtRow(PlayerContext& ctx, AccountServer& server, PlayerTable& shown, int row,
                             Dialogs& dialogs);
// Modify in a venue: the payment toward the debt, asked for, then paid on the server.
GridCommand venuePayAtRow(PlayerContext& ctx, AccountServer& server, PlayerTable& shown, int row,
                          Dialogs& dialogs);
// Add and a double-click in a venue: refused, the venue adds its players itself.
GridCommand venueAddAtRow(PlayerContext& ctx, int row, Dialogs& dialogs);

}  // namespace zorbix
