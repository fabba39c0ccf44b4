#pragma once
// "zorbix.conf": the installation's choices about administration access, in QSettings INI
// form so an administrator can edit it with any text editor.
//
//   [Administration]
//   InitialAdminPassword   the password a newly created settings.ini starts with
//   MasterPasswordHash     hash of the password that always opens administration; empty = off
//   [FairPlay]             the player's choices in the Options menu, see writeFairPlay()
//
// A missing file is created with the defaults, so the administrator finds the switches there.
// A missing key takes its default; an empty InitialAdminPassword does too, since an empty
// password could never be entered at the prompt.

#include <QDir>
#include <QString>

#include "session/fair_play_options.h"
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
    // A value that is not one of the choices reads as its default.
    FairPlayOptions fairPlay;

    bool operator==(const GameConfig&) const = default;
};

// A missing file gives the defaults in `out`, also when creating it fails (that error is
// returned). An existing file that cannot be read leaves `out` as it was: it must not silently
// turn into the defaults, which would switch a disabled master password back on.
Status loadGameConfig(const QDir& dataDir, GameConfig& out);
Status saveGameConfig(const QDir& dataDir, const GameConfig& config,
                      FileWriteOps& ops = defaultFileWriteOps());

}  // namespace zorbix
