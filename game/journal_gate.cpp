#include "game/journal_gate.h"

#include "game/game_journal.h"
#include "player_mode/dialogs.h"
#include "player_mode/notice.h"
#include "product/product.h"

namespace zorbix {

JournalGate::JournalGate(GameJournal& journal, Dialogs& dialogs, std::function<bool()> playerMode,
                         std::function<void()> repaint)
    : m_journal(journal),
      m_dialogs(dialogs),
      m_playerMode(std::move(playerMode)),
      m_repaint(std::move(repaint)) {}

bool JournalGate::takesSpins() {
    if (!m_journal.held()) return true;
    // Open play again: it goes on without the journal, as it always could.
    if (!m_playerMode()) {
        m_journal.giveUp();
        return true;
    }
    return takesMoney(
        tr("No spin is taken while the game journal cannot be written, so a "
           "player's credit is never played unrecorded."));
}

bool JournalGate::takesMoney(const QString& refused) {
    // Each press tries the waiting rows again, so play resumes once the disk takes them.
    if (!m_journal.held() || m_journal.writeWaiting()) return true;
    m_dialogs.beep();
    m_dialogs.message(QString::fromLatin1(product::kTitle),
                      m_journal.heldBecause().error + QString::fromLatin1(kLineBreak) +
                          QString::fromLatin1(kLineBreak) + refused +
                          tr(" Cash-In still pays out the bank, and play goes on once the "
                             "journal can be written again."),
                      MessageIcon::Stop, MessageButtons::Ok);
    m_repaint();
    return false;
}

}  // namespace zorbix
