#include "game/exit_game.h"

#include "engine/machine.h"
#include "game/game_journal.h"
#include "player_mode/dialogs.h"
#include "product/product.h"
#include "settings/machine_file.h"

namespace zorbix {

GameExit::GameExit(SlotMachine& machine, GameJournal& journal, Dialogs& dialogs, QDir dataDir,
                   Steps steps)
    : m_machine(machine),
      m_journal(journal),
      m_dialogs(dialogs),
      m_dataDir(std::move(dataDir)),
      m_steps(std::move(steps)),
      m_writeOps(&defaultFileWriteOps()) {}

void GameExit::leave() {
    // A spin still on its way is counted and paid but its jackpot increment is not added yet;
    // finishing it now stores a jackpot that matches the stored counters.
    while (m_machine.spinning()) m_machine.AnimationTick();
    // Slots.ini first, then the journal's Exit row: a stop in between restores what Slots.ini
    // already holds, and the bank with it.
    saveMachineFile();
    // Windows reading the journal close first, so its log can be folded in.
    m_steps.closeWindows();
    m_journal.exit();
    m_steps.done();
}

bool GameExit::saveMachineFile() {
    for (;;) {
        const Status written = WriteMachineFile(m_dataDir, m_machine.storedSettings(), *m_writeOps);
        if (written.ok()) return true;
        // Quitting silently would lose the jackpot and the statistics of this run.
        m_dialogs.beep();
        const bool retry = m_dialogs.askYesNo(
            QString::fromLatin1(product::kTitle),
            written.error + tr("\n\r\n\rThe jackpot, the statistics and the choices of sounds, "
                               "wheels and bet could not be saved.\n\r\n\rTry again?  (No quits "
                               "without saving them.)"),
            MessageIcon::Exclamation);
        m_steps.repaint();
        if (!retry) return false;
    }
}

}  // namespace zorbix
