// SlotsGame's wiring: the window's signals to the machine and the menu commands by name.

#include "game/slots_game.h"

#include <QAction>
#include <QEvent>

#include "game/player_mode.h"
#include "game/single_instance.h"
#include "ui/about_box.h"
#include "ui/blank_window.h"
#include "ui/help_window.h"
#include "ui/platform/sound_banks.h"
#include "ui/slots_window.h"

namespace zorbix {

SlotsGame::SlotsGame(SlotsWindow& window, const Pictures& pictures, Dialogs& dialogs,
                     RandomSource& random, GameSetup setup, QObject* parent)
    : QObject(parent),
      m_window(window),
      m_pictures(pictures),
      m_dialogs(dialogs),
      m_setup(std::move(setup)),
      m_dataDir(m_setup.dataDir),
      m_view(window, dialogs),
      m_machine(m_view, m_sounds, random),
      m_writeOps(&defaultFileWriteOps()),
      m_mainCommands(m_machine, window, dialogs, random, pictures) {
    if (!m_setup.makeSounds) m_setup.makeSounds = makeSoundBank;
    m_view.setMachine(m_machine);

    connect(&m_window, &SlotsWindow::knobClicked, this, &SlotsGame::PullLever);
    connect(&m_window, &SlotsWindow::animationTick, this, [this] { m_machine.AnimationTick(); });
    connect(&m_window, &SlotsWindow::betChosen, this,
            [this](int dollars) { m_machine.SelectBet(dollars); });
    connect(&m_window, &SlotsWindow::menuTriggered, this, &SlotsGame::dispatch);
    installCommands();
    attachPlayerMode(random);

    // Besides activation, a click on the machine's own surface redraws it.
    if (auto* client = m_window.findChild<QWidget*>(QStringLiteral("SlotsClient")))
        client->installEventFilter(this);
}

SlotsGame::~SlotsGame() {
    delete m_cover;
    delete m_about;
    delete m_help;
}

void SlotsGame::installCommands() {
    SlotMachine& m = m_machine;
    for (int i = 1; i <= kWinningItems; ++i)
        m_commands.insert(QStringLiteral("WinningSounds(%1)").arg(i),
                          [&m, i] { m.WinningSoundsChoice(i); });
    for (int i = 1; i <= kLosingItems; ++i)
        m_commands.insert(QStringLiteral("LosingSounds(%1)").arg(i),
                          [&m, i] { m.LosingSoundsChoice(i); });
    for (int i = 1; i <= kRandomizeDesign; ++i)
        m_commands.insert(QStringLiteral("WheelChangeMenu(%1)").arg(i),
                          [&m, i] { m.WheelChangeMenuChoice(i); });
    m_commands.insert("SoundsOnMenu", [&m] { m.SoundsOnMenu(); });
    m_commands.insert("SoundsOffMenu", [&m] { m.SoundsOffMenu(); });
    m_commands.insert("JackpotSoundMenu", [&m] { m.JackpotSoundMenu(); });
    m_commands.insert("SlotLeverMenu", [&m] { m.SlotLeverMenu(); });
    m_commands.insert("WhlStopMenu", [&m] { m.WhlStopMenu(); });
    m_commands.insert("AboutMenu", [this] { showAbout(); });
    m_commands.insert("ContentsMenu", [this] { showHelp(); });
    m_commands.insert("ExitMenu", [this] { ExitMenu(); });
    // New Game, Refresh, Reset Jackpot, the saved games, statistics, Stay On Top, auto-spin.
    for (const QString& name : MainCommands::menuItems())
        m_commands.insert(name, [this, name] { m_mainCommands.handle(name); });
    m_mainCommands.setPullLever([this] { PullLever(); });
    m_mainCommands.savedGames().protectDataFiles(m_dataDir);
    m_mainCommands.attach();
}

void SlotsGame::attachPlayerMode(RandomSource& random) {
    PlayerModeSetup setup;
    setup.dataDir = m_dataDir;
    setup.passwordCost = m_setup.passwordCost;
    setup.applyRestrictiveMode = [this] { ApplyRestrictiveMode(); };
    // Exit Program leaves like Exit: the machine file is stored, or offered again on failure.
    setup.exitProgram = [this] { ExitMenu(); };
    m_playerMode = std::make_unique<PlayerMode>(m_window, m_machine, m_dialogs, m_playerFile,
                                                m_config, random, std::move(setup));
    PlayerMode* mode = m_playerMode.get();
    m_commands.insert("AdminMenu", [mode] { mode->AdminMenu(); });
    m_commands.insert("PlayerInfoMenu", [mode] { mode->PlayerInfoMenu(); });
    connect(&m_window, &SlotsWindow::panelReleased, mode, &PlayerMode::panelReleased);
}

void SlotsGame::setCommand(const QString& name, Command handler) {
    m_commands.insert(name, std::move(handler));
}

void SlotsGame::dispatch(const QString& name) {
    const auto it = m_commands.constFind(name);
    if (it != m_commands.constEnd() && *it) (*it)();
}

void SlotsGame::PullLever() { m_machine.PullLever(); }

void SlotsGame::RepaintMachine() { m_window.RepaintMachine(); }

bool SlotsGame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) RepaintMachine();
    return QObject::eventFilter(watched, event);
}

void SlotsGame::showAbout() {
    if (!m_about) m_about = new AboutBox(m_pictures, &m_window);
    m_about->show();
    m_about->raise();
}

void SlotsGame::showHelp() {
    if (!m_help) m_help = new HelpWindow(&m_window);
    m_help->show();
    m_help->raise();
}

}  // namespace zorbix
