#pragma once
// The playable game: the machine model wired to the main window. It owns the SlotMachine and
// the window's MachineView adapter, runs the start-up (StartMachine), answers the knob, the
// animation timer, the bet buttons and the menu, applies the player mode and leaves through
// the exit path that stores "Slots.ini".
//
// Each menu item is connected to its handler by the part that owns the command: the sound,
// wheel, Exit and Help items here, the File and Options commands in MainCommands, Volume in
// VolumeCommand (handed its items alone), the administration and player-info items in
// PlayerMode.

#include <QDir>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "engine/machine.h"
#include "game/commands.h"
#include "game/exit_game.h"
#include "game/game_journal.h"
#include "game/journal_gate.h"
#include "game/journal_start.h"
#include "game/language_choice.h"
#include "game/missing_player_file.h"
#include "game/mode_layout.h"
#include "game/player_mode_seams.h"
#include "game/quiet_sounds.h"
#include "game/reel_presentation.h"
#include "game/sound_players.h"
#include "game/volume_command.h"
#include "game/window_machine_view.h"
#include "player_mode/dialogs.h"
#include "player_mode/venue_movements.h"
#include "session/monotonic_clock.h"
#include "settings/game_config.h"
#include "settings/machine_file.h"
#include "settings/player_file.h"
#include "ui/cabinet/blank_window.h"
#include "ui/windows/about_box.h"
#include "ui/windows/help_window.h"
#include "ui/windows/manual_window.h"
#include "venue/venue_link.h"

namespace zorbix {

class Dialogs;
class FairPlay;
class HistoryWindow;
class Pictures;
class PlayerMode;
class SingleInstance;
class SlotsWindow;

// What start-up needs from outside the window.
struct GameSetup {
    QString dataDir;    // Slots.ini, settings.ini, zorbix.conf and the running-copy lock
    QString soundsDir;  // the sixteen wave files
    // Binds the sound players to the files in a folder; production picks a silent bank when
    // the machine has no audio output.
    std::function<std::unique_ptr<SoundBank>(const QString& folder)> makeSounds;
    // Run on a worker thread before makeSounds, when set (production: loads the sound
    // libraries, so the window's thread only binds the players).
    std::function<void()> prepareSounds;
    PasswordCost passwordCost = PasswordCost::interactive();
    // The journal's time of each row; null = the system clock.
    Clock* clock = nullptr;
    // An SQLite file layer by name for journal.db, for tests that make the disk fail; null
    // for the real one.
    const char* journalVfs = nullptr;
    // The clock of the time played this session; the steady clock when none is given.
    const MonotonicClock* sessionClock = nullptr;
    // Run once, before the window's first text is measured (production: waits for the font
    // configuration read on a worker, which the lock, the files and the journal need not).
    std::function<void()> beforeFirstText;
};

class SlotsGame : public QObject {
    Q_OBJECT
public:
    SlotsGame(SlotsWindow& window, const Pictures& pictures, Dialogs& dialogs, RandomSource& random,
              GameSetup setup, QObject* parent = nullptr);
    ~SlotsGame() override;

    // The main window's load step, run once before the window is first shown. False when the
    // program has to end instead: another copy holds the data folder, or settings.ini cannot
    // be read (the message has been shown then, and no file was written).
    bool StartMachine();
    // The start-up steps the first frame does not need, run once it is on screen (nothing can
    // pull before that): the sound players are bound, and shortly after, every design's
    // pictures decode in the background and a settings.ini that StartMachine found missing is
    // made on a worker thread, where its initial password is hashed.
    void completeStartUp();
    // Runs `work` once the start-up messages are out: at once, or after those that wait for
    // the window's first frame.
    void afterStartUpMessages(std::function<void()> work);
    // Waits for that worker and takes the new settings.ini, or says why there is none. Until
    // then the player table is empty and no password opens administration, so every
    // player-mode command passes here first.
    void settleStartUp();
    // Open or player mode on the main window, from playerFile().restrictiveMode.
    void ApplyRestrictiveMode();
    // The machine picture and the nine strips, after anything may have covered them.
    void RepaintMachine();
    // The knob, the space bar and an auto-spin tick.
    void PullLever();
    // Timer1's tick: the machine's animation, with the fair-play rules at the settling tick.
    void animationTick();
    // Stores "Slots.ini" and ends the program (quitRequested). A spin still running is settled
    // first, so the stored jackpot and counters are those of a finished spin.
    void ExitMenu();
    // File > Game History...: the last games from the journal, newest first.
    void GameHistoryMenu();
    // The same window for the administration: with a player column and a filter by player.
    void showGameHistory(bool administration);

    SlotMachine& machine() { return m_machine; }
    SlotsWindow& window() { return m_window; }
    PlayerFile& playerFile() { return m_playerFile; }
    BlankWindow* coverWindow() const { return m_modeLayout.cover(); }
    MainCommands& mainCommands() { return m_mainCommands; }
    // Administration, the player windows and the Buy / Cash-In panel.
    PlayerMode& playerMode() { return *m_playerMode; }
    GameJournal& journal() { return m_journal; }
    // The open history window, if any.
    HistoryWindow* historyWindow() const;
    // The odds window, the session, reality checks, auto-spin limits and the switches of the
    // fair-play options.
    FairPlay& fairPlay() { return *m_fairPlay; }

    // What the exit path stores: the jackpot, the counters, the choices, the three switch marks
    // and the selected bet.
    MachineSettings machineSettings() const;
    // Test seam for the exit write.
    void setFileWriteOps(FileWriteOps& ops) {
        m_exit.setFileWriteOps(ops);
        m_journalStart->setFileWriteOps(ops);
    }

    // The venue's line for the operator (administration window, reports).
    QString venueLine() const;
    // The same in three short lines, for the administration window's panel.
    QString venueBrief() const;
    // Why the venue refuses this journal (cut or altered, or the name taken), for the
    // administrator; empty while it does not.
    QString venueWarning() const;
    struct VenueStarted {
        std::unique_ptr<venue::VenueLink> link;
        QString problem;  // why there is no link
    };

signals:
    // The exit path is done: the program ends now.
    void quitRequested();

private:
    // The start-up's steps, in the order start_up.cpp runs them.
    // The running-copy lock, then what a copy killed mid-save left behind.
    bool claimDataFolder();
    void readMachineFile(MachineSettings& stored);
    // journal.db, when there is one, opened and checked on a worker (startJournal takes it).
    void openJournalAhead();
    // The window takes its size and is centred.
    void layOutWindow();
    // The machine from the stored Slots.ini, its bet on the buttons.
    void startMachineModel();
    void keepJournalAsFound();
    // Anything but 1 in settings.ini's flag is open play.
    void takePlayerModeFlag();
    void startFairPlay();
    // After the first frame: the books' check, the sound players.
    void checkBooks();
    void loadSounds();
    bool readPlayerFile();
    void reportNoPlayerTable(const QString& why);
    void reportSharedAccessCodes();
    void bindSounds();
    void makePlayerFile();
    void connectMenu();
    void attachPlayerMode(RandomSource& random);
    void showAbout();
    void showHelp();
    void showManual();
    // Start-up: journal.db, recovery after an unclean stop, the session-start row
    // (journal_start.*), then a player table held for the debts it keeps.
    void startJournal();
    // Starts sending the journal to the venue zorbix.conf names, if any, once the window is on
    // screen (game/venue_start.cpp).
    void startVenue();
    // When the players are the venue's, Buy and Cash-In wait for its accounts from the start:
    // they never touch the table in settings.ini (game/venue_start.cpp).
    void holdAccountsForVenue();
    // Stops the link and starts it again from zorbix.conf, once a start in flight is taken.
    void restartVenue();
    // A message shown once the event loop runs: after start-up, or outside a timer's tick.
    void notifyLater(const QString& text, MessageIcon icon);

    SlotsWindow& m_window;
    const Pictures& m_pictures;
    Dialogs& m_dialogs;
    GameSetup m_setup;
    QDir m_dataDir;
    std::unique_ptr<SingleInstance> m_instance;
    ForwardingSoundBank m_sounds;
    QuietSounds m_machineSounds;
    WindowMachineView m_view;
    SlotMachine m_machine;
    SystemClock m_systemClock;
    Clock* m_clock;
    GameJournal m_journal;
    JournalGate m_journalGate;
    GameConfig m_config;
    MachineSettings m_storedMachine;  // Slots.ini as read at start-up
    PlayerFile m_playerFile;
    struct NewPlayerFile {
        Status status;
        PlayerFile file;
    };
    bool m_started = false;
    bool m_startUpCompleted = false;
    bool m_windowFramed = false;  // its first frame is on screen: messages show at once
    std::vector<std::function<void()>> m_dueAfterFrame;
    std::shared_ptr<QObject> m_inputHold;
    bool m_playerFileMissing = false;
    std::future<NewPlayerFile> m_newPlayerFile;
    std::future<void> m_soundsPrepared;
    std::future<VenueStarted> m_venueStarting;
    std::optional<venue::VenueSetting> m_venueSetting;  // as last read from zorbix.conf
    QString m_venueProblem;                             // why no link runs, for the operator
    bool m_venueRestart = false;
    // journal.db opened and checked while the window is built (startJournal takes it).
    std::future<Journal::Opened> m_journalAhead;
    GameExit m_exit;
    // What player mode sees of the window and the machine.
    WindowScreen m_playerScreen{m_window};
    MachineBank m_playerBank{m_machine};
    std::unique_ptr<PlayerMode> m_playerMode;
    // settings.ini missing while the journal holds debts; made with the player mode.
    std::unique_ptr<MissingPlayerFile> m_missingPlayerFile;
    // The journal at start-up; made with the player mode, whose active player it restores.
    std::unique_ptr<JournalStart> m_journalStart;
    QPointer<AboutBox> m_about;
    QPointer<HelpWindow> m_help;
    QPointer<ManualWindow> m_manual;
    QPointer<HistoryWindow> m_history;
    MainCommands m_mainCommands;
    ReelPresentation m_reelPresentation;
    VolumeCommand m_volume;
    ModeLayout m_modeLayout;
    LanguageChoice m_languageChoice;
    SteadyClock m_steadyClock;
    std::unique_ptr<FairPlay> m_fairPlay;
    // The venue's accounts, when zorbix.conf says the players are the venue's: a stand-in
    // that refuses until the module has made the real ones (game/venue_start.cpp).
    AccountsNotYetReached m_accountsWaiting;
    std::unique_ptr<VenueMovements> m_venueMovements;
    std::future<void> m_accountsStarting;
    std::unique_ptr<AccountServer> m_accounts;
    // The venue link when zorbix.conf names a venue; last, so it stops first.
    std::unique_ptr<venue::VenueLink> m_venue;
};

}  // namespace zorbix
