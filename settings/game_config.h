#pragma once
// "zorbix.conf": the installation's choices about administration access and the player's
// volume, fair-play and display choices, one table of keys read and written by one routine
// (game_config.cpp; settings/README.md says how to add one), in INI form (as
// QSettings writes it) so an administrator can edit it with any text editor. It is read here
// line by line rather than through QSettings, which skips lines it cannot parse and keeps
// what it read of a file in a cache that a rewrite of the same size can slip past.
//
//   [Administration]
//   InitialAdminPassword   the password a newly created settings.ini starts with
//   MasterPasswordHash     hash of the password that always opens administration; empty = off
//   [Sound]
//   MasterVolume           percent 0..100 of every sound's level; anything else reads as 100
//   [FairPlay]             the player's choices in the Options menu: SessionPanel,
//                          RealityCheckMinutes, the four AutoSpin... limits and
//                          CelebrateOnlyRealWins
//   [Display]
//   ReducedMotion          true: the reels and wins are drawn without blur, bounce or blinking
//   Zoom                   the cabinet's size: 100, 150 or 200 (percent) or Fit (a maximised
//                          window filled); anything else reads as 100
//   [Language]
//   Language               the game's language (de, en, es, fr); empty follows the desktop
//   [FailedAttempts]       wrong administration passwords and Buy access codes in a row and
//                          the time of the last one, so the wait they impose outlasts a restart
//   [VenueAccounts]
//   PlayersOffered         true once the administrator was asked whether to move this
//                          machine's players to the venue's server
//
// A missing file is created with the defaults, so the administrator finds the switches there;
// the master password is off in it. An existing file keeps whatever it says.
// A missing or empty InitialAdminPassword takes its default, since an empty password could
// never be entered at the prompt. The master password fails closed: a file that exists but
// cannot be read, is not in INI form, has a second [Administration] section, lacks the
// MasterPasswordHash line or holds a hash that is refused turns it off.

#include <QDateTime>
#include <QDir>
#include <QString>
#include <vector>

#include "engine/sound.h"
#include "session/fair_play_options.h"
#include "settings/atomic_file.h"
#include "settings/password.h"
#include "settings/status.h"

namespace zorbix {

inline constexpr char kConfigFileName[] = "zorbix.conf";
inline constexpr char kDefaultInitialAdminPassword[] = "brix";
// A hand-edited configuration is a few lines; anything this large is not one.
inline constexpr qint64 kConfigMaxBytes = 64 * 1024;

// Wrong entries of one secret in a row; the wait before the next try grows with `count`.
struct FailedAttempts {
    int count = 0;
    QDateTime last;  // the last wrong entry; invalid when there was none

    bool operator==(const FailedAttempts&) const = default;
};

struct GameConfig {
    // Not a secret: the wrong-password message tells it to everyone, hence kept in clear.
    QString initialAdminPassword = QString::fromLatin1(kDefaultInitialAdminPassword);
    // Empty: no master password, as a new installation starts: a password that opened every
    // machine would be known to everyone who has read one. The operator turns it on in the
    // file; a clear-text value typed in by hand is accepted and hashed at its first use.
    StoredPassword masterPassword;
    // Options > Volume; the players' own choice, remembered between runs.
    int masterVolume = kFullVolume;
    // A value that is not one of the choices reads as its default.
    FairPlayOptions fairPlay;
    bool reducedMotion = false;
    // Options > Zoom: one of kZoomChoices (layout/zoom.h).
    int zoomPercent = 100;
    // Options > Language...: a language code, or empty for the desktop's language. Taken at
    // the next start, since every window is built in one language.
    QString language;
    FailedAttempts adminPasswordFailures;
    FailedAttempts accessCodeFailures;
    // The move of settings.ini's players to the venue is offered once.
    bool venuePlayersOffered = false;

    bool operator==(const GameConfig&) const = default;
};

// A missing file gives the defaults in `out`, also when creating it fails (that error is
// returned). An existing file that cannot be taken as it stands turns the master password off
// in `out` and leaves the rest of `out` as it was; the error names the file, says what is
// wrong and that the master password is off until the file is repaired.
Status loadGameConfig(const QDir& dataDir, GameConfig& out);
Status saveGameConfig(const QDir& dataDir, const GameConfig& config,
                      FileWriteOps& ops = defaultFileWriteOps());
// Replaces only the value of the MasterPasswordHash line with config's, so the rest of a
// hand-edited file (comments, other keys) stays as the administrator wrote it.
Status saveMasterPasswordHash(const QDir& dataDir, const GameConfig& config,
                              FileWriteOps& ops = defaultFileWriteOps());

// The sections the game writes, in file order. The game owns each of them but
// [Administration] whole; sections it does not know stay as they were written.
enum class ConfigSection {
    Administration,
    Sound,
    FairPlay,
    Display,
    Language,
    FailedAttempts,
    VenueAccounts
};

// Writes config's section in place of the one there (at the end of the file) and leaves every
// other line as it is; a missing file is created whole. A file that exists but cannot be read
// is never replaced, and the wrong entries in a row are never written into a file that
// loadGameConfig would refuse. [Administration] is rewritten through saveMasterPasswordHash.
Status saveConfigSection(const QDir& dataDir, const GameConfig& config, ConfigSection section,
                         FileWriteOps& ops = defaultFileWriteOps());

inline Status saveFairPlay(const QDir& dataDir, const GameConfig& config,
                           FileWriteOps& ops = defaultFileWriteOps()) {
    return saveConfigSection(dataDir, config, ConfigSection::FairPlay, ops);
}
// The master volume.
inline Status saveMasterVolume(const QDir& dataDir, const GameConfig& config,
                               FileWriteOps& ops = defaultFileWriteOps()) {
    return saveConfigSection(dataDir, config, ConfigSection::Sound, ops);
}
inline Status saveDisplay(const QDir& dataDir, const GameConfig& config,
                          FileWriteOps& ops = defaultFileWriteOps()) {
    return saveConfigSection(dataDir, config, ConfigSection::Display, ops);
}
inline Status saveLanguage(const QDir& dataDir, const GameConfig& config,
                           FileWriteOps& ops = defaultFileWriteOps()) {
    return saveConfigSection(dataDir, config, ConfigSection::Language, ops);
}
// The stored language alone, read before the first window is made and without creating the
// file; empty (the desktop's language) when there is none or the file cannot be taken.
QString storedLanguage(const QDir& dataDir);
inline Status saveFailedAttempts(const QDir& dataDir, const GameConfig& config,
                                 FileWriteOps& ops = defaultFileWriteOps()) {
    return saveConfigSection(dataDir, config, ConfigSection::FailedAttempts, ops);
}

// Every key the game reads and writes, in file order; for the checks that none is lost.
struct ConfigKeyName {
    QString section;
    QString name;
    bool operator==(const ConfigKeyName&) const = default;
};
std::vector<ConfigKeyName> configKeyNames();

}  // namespace zorbix
