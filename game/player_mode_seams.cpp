#include "game/player_mode_seams.h"

#include "ui/platform/dialogs.h"

namespace zorbix {

namespace {

MessageIcon toMessageIcon(NoticeIcon icon) {
    switch (icon) {
        case NoticeIcon::Exclamation:
            return MessageIcon::Exclamation;
        case NoticeIcon::Error:
            return MessageIcon::Stop;
        case NoticeIcon::Question:
            return MessageIcon::Question;
        case NoticeIcon::Information:
            break;
    }
    return MessageIcon::Information;
}

}  // namespace

bool WindowNotices::show(const Notice& notice) {
    if (notice.beep) m_dialogs.beep();
    const MessageIcon icon = toMessageIcon(notice.icon);
    bool answer = true;
    switch (notice.buttons) {
        case NoticeButtons::Ok:
            m_dialogs.message(notice.title, notice.text, icon, MessageButtons::Ok);
            break;
        case NoticeButtons::OkCancel:
            answer = m_dialogs.askOkCancel(notice.title, notice.text, icon);
            break;
        case NoticeButtons::YesNo:
            answer = m_dialogs.askYesNo(notice.title, notice.text, icon);
            break;
    }
    if (m_repaint) m_repaint();
    return answer;
}

QString WindowNotices::getText(const TextPrompt& prompt) {
    if (prompt.beep) m_dialogs.beep();
    const std::optional<QString> entry = m_dialogs.getText(prompt.title, prompt.text);
    if (m_repaint) m_repaint();
    return entry.value_or(QString());
}

}  // namespace zorbix
