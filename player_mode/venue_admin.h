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

inline constexpr char kCannotReleaseText[] =
    QT_TRANSLATE_NOOP("PlayerMode", "Cannot release....position is not used.");
// %1 the player's name.
inline constexpr char kNotPlayingText[] = QT_TRANSLATE_NOOP(
    "PlayerMode", "%1 is not playing on any machine: there is nothing to release.");
// %1 the player's name, %2 the machine.
inline constexpr char kReleaseQuestionText[] = QT_TRANSLATE_NOOP(
    "PlayerMode",
    "Release %1 from machine %2?\n\rDo this only when that machine is off or cut off: the "
    "credit it held is given up as its last shipped settlement says, and the debt stays.");
// %1 the player's name, %2 the machine.
inline constexpr char kReleasedText[] =
    QT_TRANSLATE_NOOP("PlayerMode", "%1 was released from machine %2.");
// %1 the player's name, %2 the machine.
inline constexpr char kStillRenewedText[] = QT_TRANSLATE_NOOP(
    "PlayerMode",
    "Machine %2 still answers for %1, so the player cannot be released here. Cash in on that "
    "machine, or release the player once it has been silent for a minute.");

inline constexpr char kMovePlayersQuestionText[] = QT_TRANSLATE_NOOP(
    "PlayerMode",
    "This machine's players are the venue's now, but settings.ini still holds %n of its own.\n\r"
    "Move them to the venue server? Each keeps its position, access code, limit and debt; a "
    "position or code the venue already has is not moved. You are asked this once.");
// %1 the position, %2 the name.
inline constexpr char kMovedLineText[] = QT_TRANSLATE_NOOP("PlayerMode", "Position %1 (%2): moved");
// %1 the position, %2 the name, %3 why not.
inline constexpr char kNotMovedLineText[] =
    QT_TRANSLATE_NOOP("PlayerMode", "Position %1 (%2): not moved, %3");
inline constexpr char kMovedSummaryText[] =
    QT_TRANSLATE_NOOP("PlayerMode", "%1 moved to the venue, %2 not moved.");

// The venue's accounts as the grid shows them (no access codes: the server keeps only their
// hashes). Empty when the server cannot be reached.
std::optional<PlayerTable> venuePlayers(AccountServer& server);

// Delete in a venue: asks as Delete does, then has the server drop the account.
GridCommand venueDeleteAtRow(PlayerContext& ctx, AccountServer& server, PlayerTable& shown, int row,
                             Dialogs& dialogs);
// Modify in a venue: the payment toward the debt, asked for, then paid on the server.
GridCommand venuePayAtRow(PlayerContext& ctx, AccountServer& server, PlayerTable& shown, int row,
                          Dialogs& dialogs);
// Release: the player whose machine has gone silent is freed for another machine, after a
// question naming the player and the machine. Refused while that machine still renews.
GridCommand venueReleaseAtRow(PlayerContext& ctx, AccountServer& server, PlayerTable& shown,
                              int row, Dialogs& dialogs);
// Once, when the players became the venue's while settings.ini still holds some: asks whether
// to move them to the server, and says what was moved and what was refused, and why. True when
// it need not be asked again (answered No, or the move was done); false when there was nothing
// to ask or the server could not be reached.
bool offerVenueMove(const PlayerContext& ctx, AccountServer& server, Dialogs& dialogs);

// Add and a double-click in a venue: refused, the venue adds its players itself.
GridCommand venueAddAtRow(PlayerContext& ctx, int row, Dialogs& dialogs);

}  // namespace zorbix
