// File > Game History... and the administration's history: the journal's last games in a
// window of their own.

#include <QAction>
#include <QCoreApplication>

#include "game/slots_game.h"
#include "player_mode/dialogs.h"
#include "product/product.h"
#include "ui/cabinet/slots_window.h"
#include "ui/windows/history_window.h"

namespace zorbix {

// The texts of this part, one translator context.
struct GameHistoryText {
    Q_DECLARE_TR_FUNCTIONS(GameHistory)
};

void SlotsGame::GameHistoryMenu() { showGameHistory(false); }

HistoryWindow* SlotsGame::historyWindow() const { return m_history; }

void SlotsGame::showGameHistory(bool administration) {
    // Every game that has settled on screen is on disk before the window reads.
    m_journal.settle();
    auto opened = JournalReader::open(m_setup.dataDir);
    if (!opened.status.ok()) {
        m_dialogs.beep();
        m_dialogs.message(
            QString::fromLatin1(product::kTitle),
            opened.status.error + GameHistoryText::tr("\n\r\n\rThe game history cannot be shown."),
            MessageIcon::Exclamation, MessageButtons::Ok);
        RepaintMachine();
        return;
    }
    // Opened afresh, so it starts at the newest game.
    if (m_history) m_history->close();
    HistorySetup setup;
    setup.players = administration;
    setup.playerName = [this](int p) {
        return p >= PlayerTable::kFirstPosition && p <= PlayerTable::kLastPosition
                   ? m_playerFile.players.entry(p).name
                   : QString();
    };
    if (administration)
        for (int p = PlayerTable::kFirstPosition; p <= PlayerTable::kLastPosition; ++p)
            if (m_playerFile.players.isUsed(p)) setup.positions.push_back(p);
    setup.dataDir = m_dataDir;
    setup.designName = [this](int design) {
        const auto& items = m_window.menu().wheelChangeMenu;
        // As the menu names it, without the "&" of its mnemonic.
        return design >= 1 && design <= kDesignCount
                   ? items[std::size_t(design - 1)]->text().remove(u'&')
                   : QString();
    };
    m_history = new HistoryWindow(std::move(opened.reader), m_window.stripSheet(), m_dialogs,
                                  std::move(setup), &m_window);
    m_history->show();
}

}  // namespace zorbix
