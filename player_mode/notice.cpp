/*
 * Turns the plain data of a notice or prompt into calls on Dialogs, with the beep first, and
 * reduces the user's answer to a bool or a string.
 */
#include "player_mode/notice.h"

namespace zorbix {

bool showNotice(Dialogs& dialogs, const Notice& notice) {
    if (notice.beep) dialogs.beep();
    switch (notice.buttons) {
        case MessageButtons::OkCancel:
            return dialogs.askOkCancel(
                notice.title, notice.text, notice.icon,
                notice.destructive ? MessageAnswer::Cancel : MessageAnswer::Ok);
        case MessageButtons::YesNo:
            return dialogs.askYesNo(notice.title, notice.text, notice.icon,
                                    notice.destructive ? MessageAnswer::No : MessageAnswer::Yes);
        case MessageButtons::Ok:
            break;
    }
    // Only the plain OK case gets here.
    dialogs.message(notice.title, notice.text, notice.icon, MessageButtons::Ok);
    return true;
}

QString askText(Dialogs& dialogs, const TextPrompt& prompt) {
    if (prompt.beep) dialogs.beep();
    // Cancel and an empty entry give the same result.
    return dialogs.getText(prompt.title, prompt.text, {}, prompt.password).value_or(QString());
}

}  // namespace zorbix
