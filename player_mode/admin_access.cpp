/*
 * Guards administration behind a password prompt that accepts either the master password or the
 * player file's own. A request first asks the attempt delay whether a wait is running, then
 * prompts, and hands the entry on to be judged. The verdict feeds back into the same delay object:
 * a refusal is counted there and an opening clears the count, so the wait check has to come before
 * the prompt.
 */
#include "player_mode/admin_access.h"

#include "settings/admin_passwords.h"

namespace zorbix {

namespace {

// Which of the two passwords the entry opens with, if any; a weak hash of it is renewed.
AdminEntry judgeEntry(const QString& entry, PlayerFile& file, GameConfig& config, Dialogs& dialogs,
                      const std::optional<PasswordRefresh>& refresh) {
    // The master password is tried first, so an entry that matches both renews only the master
    // hash.
    if (verifyMasterPassword(config, entry)) {
        if (refresh && strengthenMasterPassword(config, entry, refresh->cost) &&
            refresh->storeMaster) {
            if (const Status stored = refresh->storeMaster(config); !stored.ok())
                showNotice(dialogs, {stored.error, MessageIcon::Exclamation,
                                     playerModeText(kAdminTitle), MessageButtons::Ok, true});
        }
        return AdminEntry::Opened;
    }
    if (verifyAdminPassword(file, entry)) {
        if (refresh) strengthenAdminPassword(file, entry, refresh->cost);
        return AdminEntry::Opened;
    }
    return AdminEntry::Refused;
}

}  // namespace

TextPrompt adminPasswordPrompt() {
    return {playerModeText(kAdminPromptText), playerModeText(kAdminTitle), false, true};
}

AdminEntry checkAdminEntry(const QString& entry, PlayerFile& file, GameConfig& config,
                           Dialogs& dialogs, const std::optional<PasswordRefresh>& refresh,
                           AttemptDelay* delay) {
    // An empty entry returns before the delay is touched, so cancelling neither counts as a wrong
    // try nor clears earlier ones.
    if (entry.isEmpty()) return AdminEntry::Ignored;
    const AdminEntry judged = judgeEntry(entry, file, config, dialogs, refresh);
    if (judged == AdminEntry::Opened) {
        if (delay) delay->succeeded();
        return judged;
    }
    QString text = playerModeText(kIncorrectPasswordText);
    // The failure is counted even when no wait results; the sentence is added only for a wait
    // above zero, which starts with the third wrong entry in a row.
    if (delay)
        if (const std::int64_t wait = delay->failed(); wait > 0)
            text += QString::fromLatin1(kLineBreak) + QString::fromLatin1(kLineBreak) +
                    waitSentence(wait);
    showNotice(dialogs,
               {text, MessageIcon::Stop, playerModeText(kAdminTitle), MessageButtons::Ok, true});
    return AdminEntry::Refused;
}

bool requestAdministration(PlayerFile& file, GameConfig& config, Dialogs& dialogs,
                           const std::optional<PasswordRefresh>& refresh, AttemptDelay* delay) {
    if (delay)
        if (const std::int64_t wait = delay->secondsToWait(); wait > 0) {
            showNotice(dialogs, {tooSoonText(wait), MessageIcon::Stop, playerModeText(kAdminTitle),
                                 MessageButtons::Ok, true});
            return false;
        }
    const QString entry = askText(dialogs, adminPasswordPrompt());
    // Ignored and Refused both come back as false here.
    return checkAdminEntry(entry, file, config, dialogs, refresh, delay) == AdminEntry::Opened;
}

}  // namespace zorbix
