// The start-up, in order: what runs before the first frame (StartMachine) and what waits for it
// (completeStartUp). Each step is a named call; the steps live beside what they touch
// (start_machine.cpp, journal_start.cpp, complete_start_up.cpp, venue_start.cpp).

#include <QTimer>

#include "game/after_first_frame.h"
#include "game/player_mode.h"
#include "game/slots_game.h"
#include "ui/cabinet/slots_window.h"

namespace zorbix {

namespace {

// The heavier background work waits half a second, as nothing needs it sooner.
constexpr int kBackgroundWorkDelayMs = 500;

}  // namespace

bool SlotsGame::StartMachine() {
    if (!claimDataFolder()) return false;
    readMachineFile(m_storedMachine);
    // Both run on workers while the window takes its size: the stored design's pictures and an
    // existing journal opened and checked.
    m_window.prepareDesign(m_storedMachine.wheelDesign);
    openJournalAhead();
    layOutWindow();
    startMachineModel();
    if (!readPlayerFile()) {
        keepJournalAsFound();
        return false;
    }
    // zorbix.conf has been read with the player file.
    m_volume.show();
    m_reelPresentation.restore();
    takePlayerModeFlag();
    // After an unclean stop the bank, the jackpot, the counters and the active player come
    // back from the journal here, before the mode is applied.
    startJournal();
    ApplyRestrictiveMode();
    startFairPlay();
    m_started = true;
    return true;
}

void SlotsGame::completeStartUp() {
    if (!m_started || m_startUpCompleted) return;
    m_startUpCompleted = true;
    QTimer::singleShot(kShortlyAfterFirstFrameMs, m_playerMode.get(), [this] { checkBooks(); });
    // Rows committed meanwhile wait in the journal; the venue's libraries stay off the
    // start-up path.
    QTimer::singleShot(kShortlyAfterFirstFrameMs, this, [this] { startVenue(); });
    QTimer::singleShot(kBackgroundWorkDelayMs, this, [this] {
        makePlayerFile();
        // The other designs' whole sheets; until they are in, their own block files serve.
        m_window.prefetchDesigns();
    });
    loadSounds();
}

}  // namespace zorbix
