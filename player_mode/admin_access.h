#pragma once
// The password prompt in front of the administration window.

#include <QString>

#include "player_mode/notice.h"
#include "settings/game_config.h"
#include "settings/player_file.h"

namespace zorbix {

// Eight blanks before WARNING; LF CR breaks.
inline constexpr char kAdminPromptText[] =
    "        WARNING\n\r\n\rThis Funtion is for Authorized Personnel Only!\n\r\n\r\n\r\n\r"
    "Enter Password";
inline constexpr char kIncorrectPasswordText[] =
    "Incorrect Password\n\r\n\rIf this is your first attempt, the initial password is set to "
    "'brix' You should change it once you have gained access.";

TextPrompt adminPasswordPrompt();

enum class AdminEntry { Ignored, Opened, Refused };

// Checks an entry of the prompt: empty (Cancel included) does nothing, the master password or
// the stored password opens, anything else shows the incorrect-password message. Both
// comparisons are exact.
AdminEntry checkAdminEntry(const QString& entry, const PlayerFile& file, const GameConfig& config,
                           Dialogs& dialogs);

// The whole menu command: asks for the password and checks it. True when the administration
// window is to open.
bool requestAdministration(const PlayerFile& file, const GameConfig& config, Dialogs& dialogs);

}  // namespace zorbix
