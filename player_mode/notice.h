#pragma once
// Messages and prompts of the player mode as plain data. The operations decide what to say and
// which buttons to offer, then show it through the game's Dialogs, so every text can be checked
// without a display.

#include <QCoreApplication>
#include <QString>
#include <utility>

#include "player_mode/dialogs.h"
#include "product/product.h"

namespace zorbix {

// The player mode's texts, its windows' included, are one family for translators: each literal
// is marked QT_TRANSLATE_NOOP("PlayerMode", ...) and read through this.
inline QString playerModeText(const char* text) {
    return QCoreApplication::translate("PlayerMode", text);
}

inline constexpr const char* kGameTitle = product::kTitle;
inline constexpr char kAdminTitle[] = QT_TRANSLATE_NOOP("PlayerMode", "System Administration");
// Every multi-line text of the player mode breaks its lines with LF followed by CR.
inline constexpr char kLineBreak[] = "\n\r";

struct Notice {
    QString text;
    MessageIcon icon = MessageIcon::Information;
    QString title = QString::fromLatin1(kGameTitle);
    MessageButtons buttons = MessageButtons::Ok;
    bool beep = false;  // sound the system beep before showing it
    // A question before something that destroys data: Return presses No (or Cancel).
    bool destructive = false;

    bool operator==(const Notice&) const = default;
};

// A modal text-input prompt with an empty default, shown in clear unless it asks for a password.
struct TextPrompt {
    QString text;
    QString title = QString::fromLatin1(kGameTitle);
    bool beep = false;
    bool password = false;  // masked as typed

    bool operator==(const TextPrompt&) const = default;
};

inline Notice errorNotice(QString text, bool beep = true) {
    return {std::move(text), MessageIcon::Stop, QString::fromLatin1(kGameTitle), MessageButtons::Ok,
            beep};
}

// Beeps first when asked, then shows the box with the notice's icon and buttons. True when the
// user chose OK or Yes; a plain OK message returns true when closed.
bool showNotice(Dialogs& dialogs, const Notice& notice);
// Beeps first when asked, then prompts; the entered text, empty when cancelled.
QString askText(Dialogs& dialogs, const TextPrompt& prompt);

}  // namespace zorbix
