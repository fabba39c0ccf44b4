#pragma once
// The main window's own commands: the File and Options items that are neither sounds nor
// wheel designs, auto-spin, the jackpot-rule hint and the statistics window. Saved games are
// SavedGameCommands, connected here like the rest.

#include <QObject>
#include <QPointer>
#include <functional>

#include "engine/spin_observer.h"
#include "game/saved_game_commands.h"
#include "game/settled_gate.h"

namespace zorbix {

class Dialogs;
class GameJournal;
class Pictures;
class RandomSource;
class SlotMachine;
class SlotsWindow;
class StatsWindow;

class MainCommands : public QObject, public SpinObserver {
    Q_OBJECT
public:
    static constexpr int kAutoSpinMin = 8800;  // ms
    static constexpr int kAutoSpinMax = 9200;

    MainCommands(SlotMachine& machine, SlotsWindow& window, Dialogs& dialogs, RandomSource& random,
                 const Pictures& pictures, FileWriteOps& writeOps = defaultFileWriteOps(),
                 QObject* parent = nullptr);
    ~MainCommands() override;

    // Connects its menu items (New Game, Refresh, Reset Jackpot, Save Game, Recall Game, View
    // Statistics, Stay On Top, Auto-Spin), the jackpot-rule label and the auto-spin timer, and
    // follows the machine's spins (once one has settled, held-back commands run).
    void attach();
    // The knob's pull, which every auto-spin tick makes too; the machine's own by default.
    void setPullLever(std::function<void()> pull) { m_pull = std::move(pull); }
    // Where New Game, Reset Jackpot, Recall Game and a counter reset are recorded before they
    // show; null (the default) for no journal.
    void setJournal(GameJournal* journal);
    // Adds panels of its own to each statistics window before it is shown.
    void setStatsPanel(std::function<void(StatsWindow&)> add) { m_addStatsPanel = std::move(add); }
    // Auto-spin off without a word on the message line: its mark cleared, Timer2 stopped.
    void stopAutoSpin();

    // Menu items. Qt has already toggled a switch's check mark when these run.
    void NewMenu();
    void ClearMenu();
    void ResetJackpotMenu();
    void OnTopMenu();
    void AutoSpinMenu();
    void StatsMenu();
    void SaveMenu() { m_savedGames.SaveMenu(); }
    void LoadMenu() { m_savedGames.LoadMenu(); }
    // Timer2's tick, and the click on Label1.
    void AutoSpinTick();
    void JackpotRuleClick();

    // SpinObserver
    void settledShown() override;

    SavedGameCommands& savedGames() { return m_savedGames; }
    // The open statistics window, if any.
    StatsWindow* statsWindow() const;

signals:
    // Auto-Spin switched from its menu item, once the timer is on or off.
    void autoSpinSwitched(bool on);

private:
    bool confirm(const QString& text);

    SlotMachine& m_machine;
    SlotsWindow& m_window;
    Dialogs& m_dialogs;
    RandomSource& m_random;
    const Pictures& m_pictures;
    SettledGate m_gate;
    SavedGameCommands m_savedGames;
    QPointer<StatsWindow> m_stats;
    std::function<void()> m_pull;
    GameJournal* m_journal = nullptr;
    std::function<void(StatsWindow&)> m_addStatsPanel;
};

}  // namespace zorbix
