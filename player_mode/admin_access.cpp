#include "player_mode/admin_access.h"

#include "settings/admin_passwords.h"

namespace zorbix {

TextPrompt adminPasswordPrompt() {
    return {QString::fromLatin1(kAdminPromptText), QString::fromLatin1(kAdminTitle), false, true};
}

AdminEntry checkAdminEntry(const QString& entry, PlayerFile& file, GameConfig& config,
                           Dialogs& dialogs, const std::optional<PasswordRefresh>& refresh) {
    if (entry.isEmpty()) return AdminEntry::Ignored;
    if (verifyMasterPassword(config, entry)) {
        if (refresh && strengthenMasterPassword(config, entry, refresh->cost) &&
            refresh->storeMaster) {
            if (const Status stored = refresh->storeMaster(config); !stored.ok())
                showNotice(dialogs, {stored.error, MessageIcon::Exclamation,
                                     QString::fromLatin1(kAdminTitle), MessageButtons::Ok, true});
        }
        return AdminEntry::Opened;
    }
    if (verifyAdminPassword(file, entry)) {
        if (refresh) strengthenAdminPassword(file, entry, refresh->cost);
        return AdminEntry::Opened;
    }
    showNotice(dialogs, {QString::fromLatin1(kIncorrectPasswordText), MessageIcon::Stop,
                         QString::fromLatin1(kAdminTitle), MessageButtons::Ok, true});
    return AdminEntry::Refused;
}

bool requestAdministration(PlayerFile& file, GameConfig& config, Dialogs& dialogs,
                           const std::optional<PasswordRefresh>& refresh) {
    const QString entry = askText(dialogs, adminPasswordPrompt());
    return checkAdminEntry(entry, file, config, dialogs, refresh) == AdminEntry::Opened;
}

}  // namespace zorbix
