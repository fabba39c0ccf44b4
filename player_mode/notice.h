#pragma once
// Messages and prompts of the player mode as plain data. The operations decide what to say and
// which buttons to offer; the windows only show it through a NoticeDialogs implementation, so every
// text can be checked without a display.

#include <QString>
#include <utility>

#include "product/product.h"

namespace zorbix {

inline constexpr const char* kGameTitle = product::kTitle;
inline constexpr char kAdminTitle[] = "System Administration";
// Every multi-line text of the player mode breaks its lines with LF followed by CR.
inline constexpr char kLineBreak[] = "\n\r";

enum class NoticeIcon { Information, Exclamation, Error, Question };
enum class NoticeButtons { Ok, OkCancel, YesNo };

struct Notice {
    QString text;
    NoticeIcon icon = NoticeIcon::Information;
    QString title = QString::fromLatin1(kGameTitle);
    NoticeButtons buttons = NoticeButtons::Ok;
    bool beep = false;  // sound the system beep before showing it

    bool operator==(const Notice&) const = default;
};

// A modal text-input prompt with an empty default, shown in clear.
struct TextPrompt {
    QString text;
    QString title = QString::fromLatin1(kGameTitle);
    bool beep = false;

    bool operator==(const TextPrompt&) const = default;
};

inline Notice errorNotice(QString text, bool beep = true) {
    return {std::move(text), NoticeIcon::Error, QString::fromLatin1(kGameTitle), NoticeButtons::Ok,
            beep};
}

// The windows implement this once over QMessageBox and QInputDialog; tests script it.
class NoticeDialogs {
public:
    virtual ~NoticeDialogs() = default;
    // True when the user chose OK or Yes; a plain OK message returns true when closed.
    virtual bool show(const Notice& notice) = 0;
    // The entered text; Cancel yields an empty text.
    virtual QString getText(const TextPrompt& prompt) = 0;
};

}  // namespace zorbix
