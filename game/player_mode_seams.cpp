/*
 * Adapts the game's window and its dialogs to what the player mode expects. WindowScreen forwards
 * text and repaint requests to the SlotsWindow it refers to. RepaintingDialogs passes each
 * question or message to the Dialogs it wraps and sends the answer through repainted(); PlayerMode
 * builds it with a callback that repaints the machine through its screen.
 */
#include "game/player_mode_seams.h"

#include "ui/cabinet/slots_window.h"

namespace zorbix {

QWidget& WindowScreen::windowParent() { return m_window; }
void WindowScreen::setMessageLine(const QString& text) { m_window.setMessage(text); }
void WindowScreen::setBankDisplay(const QString& text) {
    // The win show is cleared first, so the bank text is the last thing written.
    m_window.clearWinShow();
    m_window.setBankText(text);
}
void WindowScreen::repaint() { m_window.RepaintMachine(); }

bool RepaintingDialogs::askYesNo(const QString& title, const QString& text, MessageIcon icon,
                                 MessageAnswer defaultAnswer) {
    // The argument is evaluated before the call, so the box has already been answered when
    // repainted() starts. The other dialog methods rely on the same order.
    return repainted(m_dialogs.askYesNo(title, text, icon, defaultAnswer));
}

bool RepaintingDialogs::askOkCancel(const QString& title, const QString& text, MessageIcon icon,
                                    MessageAnswer defaultAnswer) {
    return repainted(m_dialogs.askOkCancel(title, text, icon, defaultAnswer));
}

bool RepaintingDialogs::askChoice(const QString& title, const QString& text, MessageIcon icon,
                                  const QString& first, const QString& second) {
    return repainted(m_dialogs.askChoice(title, text, icon, first, second));
}

std::optional<QString> RepaintingDialogs::getText(const QString& title, const QString& prompt,
                                                  const QString& initial, bool password) {
    // An empty optional takes the same path as an entered text.
    return repainted(m_dialogs.getText(title, prompt, initial, password));
}

std::optional<QString> RepaintingDialogs::getSaveFileName(const QString& title,
                                                          const QString& folder,
                                                          const QString& filter,
                                                          bool confirmOverwrite) {
    return repainted(m_dialogs.getSaveFileName(title, folder, filter, confirmOverwrite));
}

std::optional<QString> RepaintingDialogs::getOpenFileName(const QString& title,
                                                          const QString& folder,
                                                          const QString& filter) {
    return repainted(m_dialogs.getOpenFileName(title, folder, filter));
}

MessageAnswer RepaintingDialogs::message(const QString& title, const QString& text,
                                         MessageIcon icon, MessageButtons buttons) {
    return repainted(m_dialogs.message(title, text, icon, buttons));
}

}  // namespace zorbix
