#include "player_mode/admin_access.h"

#include "settings/admin_passwords.h"

namespace zorbix {

TextPrompt adminPasswordPrompt() {
    return {QString::fromLatin1(kAdminPromptText), QString::fromLatin1(kAdminTitle), false};
}

AdminEntry checkAdminEntry(const QString& entry, const PlayerFile& file, const GameConfig& config,
                           Dialogs& dialogs) {
    if (entry.isEmpty()) return AdminEntry::Ignored;
    if (verifyMasterPassword(config, entry) || verifyAdminPassword(file, entry))
        return AdminEntry::Opened;
    showNotice(dialogs, {QString::fromLatin1(kIncorrectPasswordText), MessageIcon::Stop,
                         QString::fromLatin1(kAdminTitle), MessageButtons::Ok, true});
    return AdminEntry::Refused;
}

bool requestAdministration(const PlayerFile& file, const GameConfig& config, Dialogs& dialogs) {
    const QString entry = askText(dialogs, adminPasswordPrompt());
    return checkAdminEntry(entry, file, config, dialogs) == AdminEntry::Opened;
}

}  // namespace zorbix
