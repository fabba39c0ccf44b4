// SlotsGame's wiring: the window's signals and menu items to the machine and the commands.

#include "game/slots_game.h"

#include <QAction>
#include <QTimer>

#include "game/fair_play.h"
#include "game/player_mode.h"
#include "game/single_instance.h"
#include "player_mode/dialogs.h"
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
      m_journalGate(
          m_journal, dialogs, [this] { return m_playerFile.restrictiveMode == 1; },
          [this] { RepaintMachine(); }),
      m_exit(m_machine, m_journal, dialogs, m_dataDir,
             {[this] { RepaintMachine(); }, [this] { delete m_history; },
              [this] {
                  m_modeLayout.closeCover();
                  emit quitRequested();
              }}),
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
    // The link goes first (the last member); the journal's worker may still commit.
    m_journal.setCommitted({});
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
    MissingPlayerFile::Hooks hooks;
    hooks.notifyLater = [this](const QString& text, MessageIcon icon) { notifyLater(text, icon); };
    hooks.repaint = [this] { RepaintMachine(); };
    hooks.reportNoTable = [this](const QString& why) { reportNoPlayerTable(why); };
    hooks.takeNewTable = [this](PlayerFile made) {
        m_playerFile = std::move(made);
        m_playerFileMissing = false;
        m_playerMode->AdminMenu();
    };
    m_missingPlayerFile = std::make_unique<MissingPlayerFile>(
        m_journal, m_dialogs, m_config, m_dataDir, m_setup.passwordCost,
        m_playerMode->adminPasswordDelay(), std::move(hooks));
    m_journalStart = std::make_unique<JournalStart>(
        m_journal, m_machine, *m_playerMode, m_playerFile, m_storedMachine, *m_clock,
        JournalStart::Setup{m_setup.dataDir, m_setup.journalVfs, m_setup.passwordCost},
        [this](const QString& text, MessageIcon icon) { notifyLater(text, icon); });
    holdAccountsForVenue();
    PlayerMode* mode = m_playerMode.get();
    const SlotsMenu& menu = m_window.menu();
    // Each first takes a settings.ini that the start-up may still be making.
    connect(menu.adminMenu, &QAction::triggered, mode, [this, mode] {
        settleStartUp();
        if (m_missingPlayerFile->held())
            m_missingPlayerFile->decide();
        else
            mode->AdminMenu();
    });
    connect(menu.playerInfoMenu, &QAction::triggered, mode, [this, mode] {
        settleStartUp();
        mode->PlayerInfoMenu();
    });
    connect(&m_window, &SlotsWindow::panelReleased, mode, [this, mode](int button) {
        settleStartUp();
        if (button == int(PanelButton::Buy) && !m_journalGate.takesMoney()) return;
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
        if (!m_journalGate.takesSpins()) return;
    }
    if (m_machine.PullLever() != PullResult::Accepted) return;
    m_window.setAnimationRunning(true);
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

void SlotsGame::ExitMenu() { m_exit.leave(); }

MachineSettings SlotsGame::machineSettings() const { return m_machine.storedSettings(); }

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
