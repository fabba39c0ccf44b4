#pragma once
// The password prompt in front of the administration window.

#include <QString>
#include <functional>
#include <optional>

#include "player_mode/attempt_delay.h"
#include "player_mode/notice.h"
#include "settings/game_config.h"
#include "settings/player_file.h"

namespace zorbix {

// Eight blanks before WARNING; LF CR breaks.
inline constexpr char kAdminPromptText[] = QT_TRANSLATE_NOOP(
    "PlayerMode",
    "        WARNING\n\r\n\rThis Funtion is for Authorized Personnel Only!\n\r\n\r\n\r\n\r"
    "Enter Password");
inline constexpr char kIncorrectPasswordText[] = QT_TRANSLATE_NOOP(
    "PlayerMode",
    "Incorrect Password\n\r\n\rIf this is your first attempt, the initial password is set to "
    "'brix' You should change it once you have gained access.");

TextPrompt adminPasswordPrompt();

enum class AdminEntry { Ignored, Opened, Refused };

// How an accepted password that is stored weaker than `cost` is hashed again. The
// administration password's new hash stays in memory until settings.ini is next written;
// the master password's is stored at once through `storeMaster` (zorbix.conf is the game's
// own file, and nothing else would ever write it).
struct PasswordRefresh {
    PasswordCost cost;
    std::function<Status(const GameConfig&)> storeMaster;
};

// Checks an entry of the prompt: empty (Cancel included) does nothing, the master password or
// the stored password opens, anything else shows the incorrect-password message. Both
// comparisons are exact. With `refresh`, a weak hash of the password that opened is renewed;
// a master hash that cannot be stored is reported, and administration opens all the same.
// With `delay`, a wrong entry is counted and the message ends with the wait it now imposes,
// and an opening ends the count.
AdminEntry checkAdminEntry(const QString& entry, PlayerFile& file, GameConfig& config,
                           Dialogs& dialogs,
                           const std::optional<PasswordRefresh>& refresh = std::nullopt,
                           AttemptDelay* delay = nullptr);

// The whole menu command: asks for the password and checks it. True when the administration
// window is to open. While `delay` imposes a wait, no prompt opens: the wait is told instead.
bool requestAdministration(PlayerFile& file, GameConfig& config, Dialogs& dialogs,
                           const std::optional<PasswordRefresh>& refresh = std::nullopt,
                           AttemptDelay* delay = nullptr);

}  // namespace zorbix
