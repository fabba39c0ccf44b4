#pragma once
// Buying credit: a player's access code and an amount raise the bank and the player's debt,
// up to the credit limit. A purchase changes table, bank and file together or not at all.

#include <QString>

#include "player_mode/notice.h"
#include "player_mode/player_context.h"

namespace zorbix {

// Both entry boxes of the Buy window take at most this many characters.
inline constexpr int kBuyEntryMaxLength = 20;

inline constexpr char kInvalidAccessText[] =
    QT_TRANSLATE_NOOP("PlayerMode", "Invalid Access Number");
inline constexpr char kOverLimitText[] =
    QT_TRANSLATE_NOOP("PlayerMode", "Over credit limit....Lower amount");
inline constexpr char kAmountNotANumberText[] = QT_TRANSLATE_NOOP(
    "PlayerMode", "Please enter the amount as a number, for example 25 or 12.50.");
inline constexpr char kAmountTooPreciseText[] =
    QT_TRANSLATE_NOOP("PlayerMode", "The amount can have at most two decimal places.");
inline constexpr char kAmountOutOfRangeText[] =
    QT_TRANSLATE_NOOP("PlayerMode", "The amount is too large.");
inline constexpr char kAmountNotPositiveText[] =
    QT_TRANSLATE_NOOP("PlayerMode", "The amount must be more than $0.00.");
// %1 the bank, %2 the player's name, %3 the position.
inline constexpr char kBankHeldByPlayerText[] = QT_TRANSLATE_NOOP(
    "PlayerMode",
    "The bank holds %1 bought by %2 (position %3). It must be cashed in before another player "
    "can buy.");
inline constexpr char kBankHeldText[] = QT_TRANSLATE_NOOP(
    "PlayerMode",
    "The bank holds %1 that has not been cashed in. It must be cashed in before another player "
    "can buy.");
inline constexpr char kSharedCodeText[] = QT_TRANSLATE_NOOP(
    "PlayerMode",
    "This access code belongs to more than one player, so it cannot be used. The administrator "
    "must give each of them a code of their own.");

struct BuyResult {
    bool closeWindow = false;
    bool bought = false;
    QString bankDisplay;  // set when bought: the new bank as the bank display shows it
    QString messageLine;  // set when bought: "Bought $25"

    bool operator==(const BuyResult&) const = default;
};

// OK of the Buy window with the two entries as typed.
//  - while the context's access-code delay imposes a wait: message, window stays open, the
//    code is not looked at;
//  - no used position has this code (an empty entry included): counted as a wrong code,
//    message (with the wait it now imposes), window closes;
//  - more than one used position has it: message, window closes;
//  - the bank holds credit that another player bought (or nobody, after that player was
//    deleted) and has not cashed in: message, window closes;
//  - the amount is no number, not whole cents, not above zero or out of range: message, the
//    window stays open for a correction;
//  - amount + debt above the limit: message, window stays open;
//  - otherwise debt and bank rise by the amount, the buyer becomes the active player and the
//    file is written. If the write fails nothing of the purchase remains and the error is
//    shown; the window stays open.
// Only a successful purchase changes the active player, so a refused attempt with someone
// else's code never redirects the next cash-in to that player, and a player never becomes
// active over a bank that is someone else's to cash in.
BuyResult buyCredit(PlayerContext& ctx, const QString& accessCode, const QString& amountText,
                    Dialogs& dialogs);

}  // namespace zorbix
