#pragma once
// The administration window's own commands: Accept (password change, player-mode switch and
// saving the table), Print of the player list and Exit Program.

#include <QString>

#include "player_mode/notice.h"
#include "player_mode/player_context.h"
#include "player_mode/report.h"
#include "settings/admin_passwords.h"

namespace zorbix {

inline constexpr char kPasswordReentryText[] = QT_TRANSLATE_NOOP(
    "PlayerMode",
    "You have changed your password. In the event that you have accidently mistyped-it, you are "
    "required to re-eneter it again here. If it is the same then your password will be "
    "changed.\n\r\n\rPlease write down your new password");
inline constexpr char kPasswordMismatchText[] = QT_TRANSLATE_NOOP(
    "PlayerMode",
    "Password does not match previously entered password. Neither has been accepted.");
inline constexpr char kModeChangeText[] = QT_TRANSLATE_NOOP(
    "PlayerMode", "Changing to/from restrictive mode will cause the bank to reset to '0'");
inline constexpr char kPrintReadyText[] =
    QT_TRANSLATE_NOOP("PlayerMode", "\n\rWhen ready to print press 'OK'\n\r");
// 35 leading and 2 trailing blanks on the last line.
inline constexpr char kExitProgramText[] = QT_TRANSLATE_NOOP(
    "PlayerMode",
    "Exiting without 'Accepting' changes will result in any new information not being saved. "
    "Exiting while bank is not depleted will result in the full dept being charged against "
    "player.\n\r\n\r                                   Do you really want to exit?  ");

struct AcceptResult {
    // True when Accept went through: apply the player mode to the main window (whether or not
    // it changed) and close the administration window. False: nothing at all changed and the
    // window stays open with its entries.
    bool accepted = false;
    QString bankDisplay;  // set when the bank was reset by a mode change

    bool operator==(const AcceptResult&) const = default;
};

// Accept with the password field's text and the state of the player-mode check box ("Set
// Restrictive Play Mode"). Everything Accept changes (mode, password, bank) is applied only once
// the file is written, so a refused re-entry, a Cancel at the bank question or a failed write
// leaves all of it as it was. The bank is only reset between spins.
AcceptResult acceptAdministration(PlayerContext& ctx, const QString& newPassword,
                                  bool playerModeChecked, Dialogs& dialogs);

// Print: asks first, then prints the player list at the clock's time. False when nothing was
// printed (cancelled, or the printer failed and the error was shown).
bool printPlayerList(const PlayerContext& ctx, const Clock& clock, Printer& printer,
                     Dialogs& dialogs);
// The same for the table the grid shows (in a venue, the venue's accounts).
bool printPlayerList(const PlayerTable& players, const Clock& clock, Printer& printer,
                     Dialogs& dialogs);

// Exit Program: true when the user confirmed. The caller then stores the machine settings and
// ends the program; the player file is not written.
bool confirmExitProgram(Dialogs& dialogs);

}  // namespace zorbix
