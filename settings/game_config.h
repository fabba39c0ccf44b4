#pragma once
// "zorbix.conf": the installation's choices about administration access, and the player's
// choices beyond the Parts' files, in QSettings INI form so an administrator can edit it with
// any text editor.
//
//   [Administration]
//   InitialAdminPassword   the password a newly created settings.ini starts with
//   MasterPasswordHash     hash of the password that always opens administration; empty = off
//   [Display]
//   ReducedMotion          true: the reels and wins are drawn without blur, bounce or blinking
//
// A missing file is created with the defaults, so the administrator finds the switches there.
// A missing key takes its default; an empty InitialAdminPassword does too, since an empty
// password could never be entered at the prompt.

#include <QDir>
#include <QString>

#include "settings/atomic_file.h"
#include "settings/password.h"
#include "settings/status.h"

namespace zorbix {

inline constexpr char kConfigFileName[] = "zorbix.conf";
inline constexpr char kDefaultInitialAdminPassword[] = "brix";
// The master password the game has always shipped with, hashed with the interactive limits.
inline constexpr char kDefaultMasterPasswordHash[] =
    "$argon2id$v=19$m=65536,t=2,p=1$VeaAtehQuLFkuxWVGVzKhw$uXyuXHlEaecocq1xYaOYfhiMlk2mbDedMK6GK+"
    "uhbTE";

struct GameConfig {
    // Not a secret: the wrong-password message tells it to everyone, hence kept in clear.
    QString initialAdminPassword = QString::fromLatin1(kDefaultInitialAdminPassword);
    // Empty: no master password. A clear-text value typed in by hand is accepted as well.
    StoredPassword masterPassword =
        StoredPassword::fromStoredText(QString::fromLatin1(kDefaultMasterPasswordHash));
    bool reducedMotion = false;

    bool operator==(const GameConfig&) const = default;
};

// A missing file gives the defaults in `out`, also when creating it fails (that error is
// returned). An existing file that cannot be read leaves `out` as it was: it must not silently
// turn into the defaults, which would switch a disabled master password back on.
Status loadGameConfig(const QDir& dataDir, GameConfig& out);
Status saveGameConfig(const QDir& dataDir, const GameConfig& config,
                      FileWriteOps& ops = defaultFileWriteOps());

}  // namespace zorbix
