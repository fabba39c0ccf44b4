// The exit path: "Slots.ini" is stored, then the program ends.

#include <QCoreApplication>

#include "game/slots_game.h"
#include "player_mode/dialogs.h"
#include "product/product.h"
#include "ui/cabinet/blank_window.h"
#include "ui/cabinet/slots_window.h"
#include "ui/windows/history_window.h"

namespace zorbix {

// The texts of this part, one translator context.
struct ExitGameText {
    Q_DECLARE_TR_FUNCTIONS(ExitGame)
};

MachineSettings SlotsGame::machineSettings() const {
    const SoundMarks& marks = m_machine.soundMarks();
    MachineSettings s;
    s.jackpot = m_machine.jackpot();
    s.counters = m_machine.counters();
    s.wheelDesign = std::int16_t(m_machine.wheelDesign());
    s.winSoundChoice = std::int16_t(marks.winChoice());
    s.loseSoundChoice = std::int16_t(marks.loseChoice());
    s.jackpotSoundOn = marks.jackpot() ? 1 : 0;
    s.leverSoundOn = marks.slotLever() ? 1 : 0;
    s.wheelStopSoundOn = marks.wheelStop() ? 1 : 0;
    s.betAmount = std::int16_t(m_machine.selectedBet().dollars);
    return s;
}

void SlotsGame::ExitMenu() {
    // A spin still on its way is counted and paid but its jackpot increment is not added yet;
    // finishing it now stores a jackpot that matches the stored counters.
    while (m_machine.spinning()) m_machine.AnimationTick();
    // Slots.ini first, then the journal's Exit row: a stop in between restores what Slots.ini
    // already holds, and the bank with it.
    saveMachineFile();
    // The history window's connection goes first, so the journal's log can be folded in.
    delete m_history;
    m_journal.exit();
    if (m_cover) m_cover->close();
    emit quitRequested();
}

bool SlotsGame::saveMachineFile() {
    for (;;) {
        const Status written = WriteMachineFile(m_dataDir, machineSettings(), *m_writeOps);
        if (written.ok()) return true;
        // Quitting silently would lose the jackpot and the statistics of this run.
        m_dialogs.beep();
        const bool retry = m_dialogs.askYesNo(
            QString::fromLatin1(product::kTitle),
            written.error +
                ExitGameText::tr("\n\r\n\rThe jackpot, the statistics and the choices of sounds, "
                                 "wheels and bet could not be saved.\n\r\n\rTry again?  (No quits "
                                 "without saving them.)"),
            MessageIcon::Exclamation);
        RepaintMachine();
        if (!retry) return false;
    }
}

}  // namespace zorbix
