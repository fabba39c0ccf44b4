#pragma once
// The two passwords that open administration: the administrator's own, kept in settings.ini,
// and the master password of the installation, kept in zorbix.conf. Setting one changes only
// memory; WritePlayerFile or saveGameConfig stores it.

#include <QString>

#include "settings/game_config.h"
#include "settings/password.h"
#include "settings/player_file.h"
#include "settings/status.h"

namespace zorbix {

inline constexpr char kPasswordNotStorableText[] = QT_TRANSLATE_NOOP(
    "PlayerMode", "A password cannot contain a double quote, a line break or a control character.");

// An empty entry never matches, whatever is stored.
bool verifyAdminPassword(const PlayerFile& file, const QString& entry);
// Refuses an empty password and one the entry rules refuse (double quote, line break).
Status setAdminPassword(PlayerFile& file, const QString& plain,
                        PasswordCost cost = PasswordCost::interactive());

// False when the master password is turned off.
bool verifyMasterPassword(const GameConfig& config, const QString& entry);
// An empty `plain` turns the master password off.
Status setMasterPassword(GameConfig& config, const QString& plain,
                         PasswordCost cost = PasswordCost::interactive());

// After `entry` was accepted: a stored password weaker than `cost` (clear text, or a hash with
// lower limits) is hashed again from the entry, in memory. True when it changed; the caller
// decides when it reaches the file.
bool strengthenAdminPassword(PlayerFile& file, const QString& entry, PasswordCost cost);
bool strengthenMasterPassword(GameConfig& config, const QString& entry, PasswordCost cost);

}  // namespace zorbix
