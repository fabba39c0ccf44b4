#include "player_mode/admin_access.h"

#include "settings/admin_passwords.h"

namespace zorbix {

TextPrompt adminPasswordPrompt() {
    return {QString::fromLatin1(kAdminPromptText), QString::fromLatin1(kAdminTitle), false};
}

AdminEntry checkAdminEntry(const QString& entry, const PlayerFile& file, const GameConfig& config,
                           NoticeDialogs& dialogs) {
    if (entry.isEmpty()) return AdminEntry::Ignored;
    if (verifyMasterPassword(config, entry) || verifyAdminPassword(file, entry))
        return AdminEntry::Opened;
    dialogs.show({QString::fromLatin1(kIncorrectPasswordText), NoticeIcon::Error,
                  QString::fromLatin1(kAdminTitle), NoticeButtons::Ok, true});
    return AdminEntry::Refused;
}

bool requestAdministration(const PlayerFile& file, const GameConfig& config,
                           NoticeDialogs& dialogs) {
    const QString entry = dialogs.getText(adminPasswordPrompt());
    return checkAdminEntry(entry, file, config, dialogs) == AdminEntry::Opened;
}

}  // namespace zorbix
