// The steps the start-up leaves until the first frame is on screen (start_up.cpp runs them).

#include <QMetaObject>
#include <QTimer>

#include "game/after_first_frame.h"
#include "game/player_mode.h"
#include "game/slots_game.h"
#include "ui/cabinet/slots_window.h"
#include "ui/platform/background_work.h"

namespace zorbix {

void SlotsGame::checkBooks() {
    // The check of the journal's newest rows is told at the administration's opening, so it
    // waits with the sound libraries. It reads through the game's own journal; a journal the
    // game refused is still looked at, read-only, so the administrator hears why the books
    // could not be checked.
    if (const JournalRows* rows = m_journal.reader())
        m_playerMode->checkBooks(*rows);
    else
        m_playerMode->checkBooks();
}

void SlotsGame::loadSounds() {
    if (!m_setup.prepareSounds) {
        bindSounds();
        return;
    }
    // A pull before the players are bound is silent.
    QTimer::singleShot(kShortlyAfterFirstFrameMs, this, [this] {
        m_soundsPrepared = std::async(std::launch::async, [this, prepare = m_setup.prepareSounds] {
            giveWayToTheWindow();
            prepare();
            QMetaObject::invokeMethod(
                this, [this] { bindSounds(); }, Qt::QueuedConnection);
        });
    });
}

void SlotsGame::bindSounds() { m_sounds.bind(m_setup.makeSounds(m_setup.soundsDir)); }

void SlotsGame::makePlayerFile() {
    if (!m_playerFileMissing || m_missingPlayerFile->held() || m_newPlayerFile.valid()) return;
    // The worker holds its own copies; the game waits for it before it goes.
    m_newPlayerFile = std::async(std::launch::async,
                                 [this, dir = m_dataDir, password = m_config.initialAdminPassword,
                                  cost = m_setup.passwordCost] {
                                     giveWayToTheWindow();
                                     NewPlayerFile made;
                                     made.status = createPlayerFile(dir, password, made.file, cost);
                                     QMetaObject::invokeMethod(
                                         this, [this] { settleStartUp(); }, Qt::QueuedConnection);
                                     return made;
                                 });
}

void SlotsGame::settleStartUp() {
    makePlayerFile();  // at once, if it has not started yet
    if (!m_newPlayerFile.valid()) return;
    NewPlayerFile made = m_newPlayerFile.get();
    m_playerFileMissing = false;
    // Nothing has changed the empty table meanwhile: every command that could waits here.
    if (made.status.ok()) {
        m_playerFile = std::move(made.file);
    } else {
        reportNoPlayerTable(made.status.error);
    }
}

}  // namespace zorbix
