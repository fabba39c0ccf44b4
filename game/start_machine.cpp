// The steps of the main window's load (start_up.cpp runs them), from the running-copy check to
// the play mode.

#include <QCoreApplication>
#include <QFileInfo>

#include "game/after_first_frame.h"
#include "game/fair_play.h"
#include "game/journal_play_source.h"
#include "game/player_mode.h"
#include "game/single_instance.h"
#include "game/slots_game.h"
#include "player_mode/access_code.h"
#include "player_mode/dialogs.h"
#include "player_mode/notice.h"
#include "product/product.h"
#include "ui/cabinet/slots_window.h"
#include "ui/platform/background_work.h"
#include "ui/platform/window_routines.h"

namespace zorbix {

namespace {

// The texts of this part, one translator context.
struct StartMachineText {
    Q_DECLARE_TR_FUNCTIONS(StartMachine)
};

const QString kTitle = QString::fromLatin1(product::kTitle);
const QString kBreak = QString::fromLatin1(kLineBreak);

}  // namespace

bool SlotsGame::claimDataFolder() {
    m_instance = std::make_unique<SingleInstance>(m_setup.dataDir);
    if (!claimSingleInstance(*m_instance, m_dialogs)) return false;
    // Holding the lock, no other copy can be writing here: a temporary file older than the
    // lock was left by a copy killed in the middle of a save.
    removeStaleTemporaryFiles(
        m_dataDir,
        {QString::fromLatin1(kMachineFileName), QString::fromLatin1(kPlayerFileName),
         QString::fromLatin1(kConfigFileName), QString::fromLatin1(kAnchorFileName)},
        m_instance->lockedAt());
    return true;
}

void SlotsGame::openJournalAhead() {
    // A new journal is made in its place in the start-up's order instead, so a new folder's
    // files appear in the same order as ever.
    if (QFileInfo::exists(journalPath(m_setup.dataDir)))
        m_journalAhead = std::async(
            std::launch::async, [dir = m_setup.dataDir, clock = m_clock, vfs = m_setup.journalVfs] {
                useEveryCore();
                return GameJournal::openAhead(dir, *clock, vfs);
            });
}

void SlotsGame::startJournal() {
    runAfterFirstFrame(m_window, [this] { m_windowFramed = true; });
    if (m_journalStart->start(m_journalAhead)) m_missingPlayerFile->holdIfOwed(m_playerFileMissing);
}

void SlotsGame::layOutWindow() {
    if (m_setup.beforeFirstText) m_setup.beforeFirstText();
    // The pay-table labels, colours and the knob's pointer are set up by the window itself.
    // The sound players are bound once the window is on screen (completeStartUp).
    m_window.adjustSize();
    CenterWindow(&m_window);
}

void SlotsGame::startMachineModel() {
    // The $1 table, random windows, the design, the marks, the bet, the jackpot floor and the
    // zero bank, in that order.
    m_machine.Start(m_storedMachine);
    // The model took the stored bet; the matching button shows it (and re-selects it, which
    // changes nothing).
    m_window.selectBet(m_machine.selectedBet().dollars);
}

void SlotsGame::keepJournalAsFound() {
    // Not started: the journal opened ahead is closed as it was found.
    if (m_journalAhead.valid())
        if (Journal::Opened unused = m_journalAhead.get(); unused.journal)
            unused.journal->keepAsFound();
}

void SlotsGame::takePlayerModeFlag() {
    if (m_playerFile.restrictiveMode != 1) m_playerFile.restrictiveMode = 0;
}

void SlotsGame::startFairPlay() {
    m_fairPlay->start(m_dataDir, m_config);
    // The statistics window compares the play since its last reset, which the journal keeps.
    if (m_journal.on())
        m_fairPlay->setObservedSource(
            std::make_unique<JournalPlaySource>(m_journal, m_fairPlay->session().record()));
}

void SlotsGame::readMachineFile(MachineSettings& stored) {
    const Status read = ReadMachineFile(m_dataDir, stored);
    if (read.ok()) return;
    // A folder that cannot take the file is found now rather than at Exit; the game goes on
    // with the first-start choices when there was no file, or with zeros (design 1, no sounds,
    // $1, the jackpot floor) when the one there could not be read.
    m_dialogs.beep();
    m_dialogs.message(kTitle,
                      read.error + kBreak + kBreak +
                          StartMachineText::tr("The game starts with its default choices."),
                      MessageIcon::Exclamation, MessageButtons::Ok);
}

bool SlotsGame::readPlayerFile() {
    const bool existed =
        QFileInfo::exists(m_dataDir.filePath(QString::fromLatin1(kPlayerFileName)));
    // The initial password of a new settings.ini comes from the installation's choices. A
    // configuration that cannot be taken as it stands turns the master password off (never
    // back on) and the administrator is told which file is wrong and why.
    if (const Status config = loadGameConfig(m_dataDir, m_config); !config.ok()) {
        m_dialogs.beep();
        m_dialogs.message(kTitle, config.error, MessageIcon::Exclamation, MessageButtons::Ok);
    }
    // A new settings.ini is made after the first frame (completeStartUp): hashing its initial
    // password would hold the window back by tens of milliseconds and megabytes.
    m_playerFileMissing = playerFileMissing(m_dataDir);
    if (m_playerFileMissing) return true;
    const Status read = ReadPlayerFile(m_dataDir, m_config.initialAdminPassword, m_playerFile,
                                       m_setup.passwordCost);
    if (read.ok()) {
        reportSharedAccessCodes();
        return true;
    }
    if (existed) {
        m_dialogs.beep();
        // Starting anyway would let the next write replace the player table with an empty one.
        m_dialogs.message(
            kTitle,
            read.error + kBreak + kBreak +
                StartMachineText::tr("The game cannot start until the file is repaired."),
            MessageIcon::Stop, MessageButtons::Ok);
        return false;
    }
    reportNoPlayerTable(read.error);
    return true;
}

void SlotsGame::reportSharedAccessCodes() {
    const QString shared = sharedAccessCodesText(m_playerFile.players);
    if (shared.isEmpty()) return;
    m_dialogs.beep();
    m_dialogs.message(kTitle, shared, MessageIcon::Exclamation, MessageButtons::Ok);
}

void SlotsGame::reportNoPlayerTable(const QString& why) {
    m_dialogs.beep();
    m_dialogs.message(
        kTitle,
        why + kBreak + kBreak +
            StartMachineText::tr("The game starts in open play without a player table."),
        MessageIcon::Exclamation, MessageButtons::Ok);
}

}  // namespace zorbix
