// SlotsGame's wiring: the window's signals and menu items to the machine and the commands.

#include "game/slots_game.h"

#include <QAction>
#include <QCoreApplication>

#include "game/fair_play.h"
#include "game/player_mode.h"
#include "game/single_instance.h"
#include "player_mode/dialogs.h"
#include "player_mode/notice.h"
#include "product/product.h"
#include "ui/cabinet/blank_window.h"
#include "ui/cabinet/buy_panel.h"
#include "ui/cabinet/slots_window.h"
#include "ui/platform/sound_module.h"
#include "ui/widgets/asset_dir.h"
#include "ui/windows/about_box.h"
#include "ui/windows/help_window.h"
#include "ui/windows/history_window.h"

namespace zorbix {

namespace {

ModeLayout::Items modeItems(const SlotsMenu& menu) {
    // The commands that would let a player leave, reset or reload the game, and the history
    // of everyone's games (the administration window opens it in player mode).
    return {{menu.newMenu, menu.loadMenu, menu.saveMenu, menu.exitMenu, menu.resetJackpotMenu,
             menu.autoSpinMenu, menu.onTopMenu, menu.gameHistoryMenu},
            menu.playerInfoMenu};
}

}  // namespace

// The texts of this part, one translator context.
struct SlotsGameText {
    Q_DECLARE_TR_FUNCTIONS(SlotsGame)
};

SlotsGame::SlotsGame(SlotsWindow& window, const Pictures& pictures, Dialogs& dialogs,
                     RandomSource& random, GameSetup setup, QObject* parent)
    : QObject(parent),
      m_window(window),
      m_pictures(pictures),
      m_dialogs(dialogs),
      m_setup(std::move(setup)),
      m_dataDir(m_setup.dataDir),
      m_machineSounds(m_sounds),
      m_view(window, dialogs),
      m_machine(m_view, m_machineSounds, random),
      m_clock(m_setup.clock ? m_setup.clock : &m_systemClock),
      m_journal(m_machine),
      m_writeOps(&defaultFileWriteOps()),
      m_mainCommands(m_machine, window, dialogs, random, pictures),
      m_reelPresentation(m_machine, window, dialogs, m_dataDir, m_config),
      m_volume(window.menu().volumeSteps, m_sounds, m_dataDir, m_config, dialogs,
               [this] { RepaintMachine(); }),
      m_modeLayout(window, modeItems(window.menu())),
      m_languageChoice(window, dialogs, m_dataDir, m_config) {
    if (!m_setup.makeSounds) {
        m_setup.makeSounds = loadSoundBank;
        m_setup.prepareSounds = preloadSoundModule;
    }
    m_view.setMachine(m_machine);
    m_machine.addSpinObserver(m_journal);
    m_mainCommands.setJournal(&m_journal);

    connect(&m_window, &SlotsWindow::knobClicked, this, &SlotsGame::PullLever);
    connect(&m_window, &SlotsWindow::animationTick, this, &SlotsGame::animationTick);
    connect(&m_window, &SlotsWindow::betChosen, this,
            [this](int dollars) { m_machine.SelectBet(dollars); });
    // Besides activation, a click on the machine's own surface redraws it.
    connect(&m_window, &SlotsWindow::machinePressed, this, &SlotsGame::RepaintMachine);
    connectMenu();
    attachPlayerMode(random);
    m_fairPlay =
        std::make_unique<FairPlay>(m_window, m_machine, m_mainCommands, m_dialogs,
                                   FairPlay::Presentation{m_machineSounds, m_view},
                                   m_setup.sessionClock ? *m_setup.sessionClock : m_steadyClock);
}

SlotsGame::~SlotsGame() {
    // A settings.ini still being made is finished first: the file is whole or not there.
    if (m_newPlayerFile.valid()) m_newPlayerFile.wait();
    if (m_soundsPrepared.valid()) m_soundsPrepared.wait();
    if (m_venueStarting.valid()) m_venueStarting.wait();
    delete m_about;
    delete m_help;
    delete m_history;
}

void SlotsGame::connectMenu() {
    const SlotsMenu& menu = m_window.menu();
    SlotMachine& m = m_machine;
    const auto on = [this](QAction* item, auto handler) {
        connect(item, &QAction::triggered, this, handler);
    };
    for (int i = 1; i <= kWinningItems; ++i)
        on(menu.winningSounds[std::size_t(i - 1)], [&m, i] { m.WinningSoundsChoice(i); });
    for (int i = 1; i <= kLosingItems; ++i)
        on(menu.losingSounds[std::size_t(i - 1)], [&m, i] { m.LosingSoundsChoice(i); });
    for (int i = 1; i <= kRandomizeDesign; ++i)
        on(menu.wheelChangeMenu[std::size_t(i - 1)], [&m, i] { m.WheelChangeMenuChoice(i); });
    on(menu.soundsOnMenu, [&m] { m.SoundsOnMenu(); });
    on(menu.soundsOffMenu, [&m] { m.SoundsOffMenu(); });
    on(menu.jackpotSoundMenu, [&m] { m.JackpotSoundMenu(); });
    on(menu.slotLeverMenu, [&m] { m.SlotLeverMenu(); });
    on(menu.whlStopMenu, [&m] { m.WhlStopMenu(); });
    on(menu.aboutMenu, [this] { showAbout(); });
    on(menu.contentsMenu, [this] { showHelp(); });
    on(menu.manualMenu, [this] { showManual(); });
    on(menu.exitMenu, [this] { ExitMenu(); });
    on(menu.gameHistoryMenu, [this] { GameHistoryMenu(); });
    // New Game, Refresh, Reset Jackpot, the saved games, statistics, Stay On Top, auto-spin.
    m_mainCommands.setPullLever([this] {
        if (m_fairPlay->mayAutoSpin()) PullLever();
    });
    m_mainCommands.savedGames().protectDataFiles(m_dataDir);
    m_mainCommands.attach();
    m_reelPresentation.attach();
    m_volume.attach();
    m_languageChoice.attach();
}

void SlotsGame::attachPlayerMode(RandomSource& random) {
    PlayerModeSetup setup;
    setup.dataDir = m_dataDir;
    setup.passwordCost = m_setup.passwordCost;
    setup.applyRestrictiveMode = [this] { ApplyRestrictiveMode(); };
    // Exit Program leaves like Exit: the machine file is stored, or offered again on failure.
    setup.exitProgram = [this] { ExitMenu(); };
    setup.showGameHistory = [this] { showGameHistory(true); };
    setup.checkWholeJournal = [this] { return m_journal.checkWholeJournal(); };
    setup.venueLine = [this] { return venueLine(); };
    setup.venueBrief = [this] { return venueBrief(); };
    setup.venueWarning = [this] { return venueWarning(); };
    setup.venueChanged = [this] { restartVenue(); };
    m_playerMode = std::make_unique<PlayerMode>(m_playerScreen, m_playerBank, m_dialogs,
                                                m_playerFile, m_config, random, std::move(setup));
    holdAccountsForVenue();
    PlayerMode* mode = m_playerMode.get();
    const SlotsMenu& menu = m_window.menu();
    // Each first takes a settings.ini that the start-up may still be making.
    connect(menu.adminMenu, &QAction::triggered, mode, [this, mode] {
        settleStartUp();
        if (m_playerTableHeld)
            decideNewPlayerTable();
        else
            mode->AdminMenu();
    });
    connect(menu.playerInfoMenu, &QAction::triggered, mode, [this, mode] {
        settleStartUp();
        mode->PlayerInfoMenu();
    });
    connect(&m_window, &SlotsWindow::panelReleased, mode, [this, mode](int button) {
        settleStartUp();
        if (button == int(PanelButton::Buy) && !journalTakesMoney()) return;
        mode->panelReleased(button);
    });
}

void SlotsGame::ApplyRestrictiveMode() {
    const bool on = m_playerFile.restrictiveMode == 1;
    m_machine.setRestrictiveMode(on);
    m_modeLayout.apply(on);
    if (m_fairPlay) m_fairPlay->placePanel();
}

void SlotsGame::PullLever() {
    // The reels celebrate by the same "Celebrate only real wins" switch as the settling message.
    m_reelPresentation.setCelebrateOnlyRealWins(m_fairPlay->options().celebrateOnlyRealWins);
    // The last spin's settlement is on disk before the next pull is journaled. A press while
    // the reels still turn pulls nothing and waits for nothing.
    if (!m_machine.spinning()) {
        m_journal.settle();
        if (!journalTakesSpins()) return;
    }
    if (m_machine.PullLever() != PullResult::Accepted) return;
    m_window.setAnimationRunning(true);
}

bool SlotsGame::journalTakesSpins() {
    if (!m_journal.held()) return true;
    // Open play again: it goes on without the journal, as it always could.
    if (m_playerFile.restrictiveMode != 1) {
        m_journal.giveUp();
        return true;
    }
    return journalTakesMoney(
        SlotsGameText::tr("No spin is taken while the game journal cannot be written, so a "
                          "player's credit is never played unrecorded."));
}

bool SlotsGame::journalTakesMoney(const QString& refused) {
    // Each press tries the waiting rows again, so play resumes once the disk takes them.
    if (!m_journal.held() || m_journal.writeWaiting()) return true;
    m_dialogs.beep();
    m_dialogs.message(QString::fromLatin1(product::kTitle),
                      m_journal.heldBecause().error + QString::fromLatin1(kLineBreak) +
                          QString::fromLatin1(kLineBreak) + refused +
                          SlotsGameText::tr(" Cash-In still pays out the bank, and play goes on "
                                            "once the journal can be written again."),
                      MessageIcon::Stop, MessageButtons::Ok);
    RepaintMachine();
    return false;
}

void SlotsGame::animationTick() {
    // The timer stops on the first tick that finds the spin settled: the tick that settles it
    // runs whole, and the machine's own tick ignores the ones after.
    const bool settled = !m_machine.spinning();
    m_machine.AnimationTick();
    m_reelPresentation.ticked();
    m_fairPlay->ticked();
    if (settled) m_window.setAnimationRunning(false);
}

void SlotsGame::RepaintMachine() { m_window.RepaintMachine(); }

void SlotsGame::showAbout() {
    if (!m_about) m_about = new AboutBox(m_pictures, &m_window);
    m_about->show();
    m_about->raise();
}

void SlotsGame::showManual() {
    if (!m_manual) m_manual = new ManualWindow(manualPath(assetDir()), &m_window);
    m_manual->show();
    m_manual->raise();
}

void SlotsGame::showHelp() {
    if (!m_help) m_help = new HelpWindow(&m_window);
    m_help->show();
    m_help->raise();
}

}  // namespace zorbix
