#pragma once
// Fair play in the game: the odds of every bet (Help, "Odds and Return..."), the session panel,
// reality checks, auto-spin limits and "Celebrate only real wins" (Options), and the
// comparison of observed play with the design in the statistics window. The choices are kept
// in zorbix.conf.
//
// The machine tells it of every spin; it takes the result of a spin from the outcome the
// machine fixes at the pull and decides at the settlement how the result is presented and,
// once it shows, whether auto-spin must stop. The game tells it of every animation tick, for
// the reality checks. Its boxes open from the event loop, never inside a timer's handler.

#include <QDir>
#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

#include "engine/spin_observer.h"
#include "session/observed_source.h"
#include "session/play_session.h"
#include "settings/atomic_file.h"

namespace zorbix {

class AutoSpinLimitsDialog;
class Dialogs;
class MainCommands;
class ObservedPanel;
class OddsWindow;
class QuietSounds;
class SessionPanel;
class SlotMachine;
class SlotsWindow;
class StatsWindow;
class WindowMachineView;
struct GameConfig;

class FairPlay : public QObject, public SpinObserver {
    Q_OBJECT
public:
    // The machine changed its size or its stay-on-top: the shown panel follows.
    void placePanel();
    // What it changes while a spin settles: the winning sounds and the machine's message.
    struct Presentation {
        QuietSounds& sounds;
        WindowMachineView& view;
    };

    FairPlay(SlotsWindow& window, SlotMachine& machine, MainCommands& commands, Dialogs& dialogs,
             Presentation presentation, const MonotonicClock& clock, QObject* parent = nullptr);
    ~FairPlay() override;

    // Start-up, once zorbix.conf has been read into `config`: its choices go on the menu and
    // into force. A choice that cannot be stored there is reported and holds for this run.
    void start(const QDir& dataDir, GameConfig& config);

    // SpinObserver
    void pulled(const Accounts& before, const SpinOutcome& spin, const BetLevel& level,
                int design) override;
    void settled(const Accounts& before, const Accounts& after,
                 const BetLevel& selectedNow) override;
    void settledShown() override;
    // After every animation tick.
    void ticked();
    // Whether an auto-spin tick may pull: not while a reality check is due or open.
    bool mayAutoSpin() const { return m_session.mayAutoSpin(); }

    // The player's switches, in one place: "Celebrate only real wins" is options()
    // .celebrateOnlyRealWins, for every part of the game that celebrates a win.
    const FairPlayOptions& options() const { return m_session.options(); }
    const PlaySession& session() const { return m_session; }

    // Where the statistics window's comparison takes its play from: this session by default.
    void setObservedSource(std::unique_ptr<ObservedPlaySource> source);
    // Test seam for the zorbix.conf writes.
    void setFileWriteOps(FileWriteOps& ops) { m_writeOps = &ops; }

    // The windows while they are open.
    OddsWindow* oddsWindow() const;
    SessionPanel* sessionPanel() const;
    AutoSpinLimitsDialog* limitsDialog() const;

private:
    void connectMenu();
    void clockTick();
    void showOdds();
    void refreshOdds();
    void setPanelShown(bool shown);
    void refreshPanel();
    void addObservedPanel(StatsWindow& stats);
    void refreshObserved();
    void openLimits();
    void autoSpinSwitched(bool on);
    void showRealityCheck();
    void notice(const QString& text, int icon);
    void choose(const FairPlayOptions& options);
    void showMarks();
    void later(std::function<void()> action);

    SlotsWindow& m_window;
    SlotMachine& m_machine;
    MainCommands& m_commands;
    Dialogs& m_dialogs;
    Presentation m_presentation;
    PlaySession m_session;
    std::unique_ptr<ObservedPlaySource> m_source;
    std::optional<SettledSpin> m_pending;  // scored at the pull, settled at tick 44
    std::optional<PlaySession::AfterSpin> m_settling;

    QDir m_dataDir;
    GameConfig* m_config = nullptr;
    FileWriteOps* m_writeOps;

    QPointer<OddsWindow> m_odds;
    QPointer<SessionPanel> m_panel;
    QPointer<AutoSpinLimitsDialog> m_limits;
    QPointer<ObservedPanel> m_observed;
    bool m_observedFilled = false;
    // What the odds window shows, to redraw it only when something changed.
    struct OddsShown {
        const void* table = nullptr;
        const BetLevel* level = nullptr;
        Money jackpot;
        int design = 0;
        bool operator==(const OddsShown&) const = default;
    };
    std::optional<OddsShown> m_oddsShown;
};

}  // namespace zorbix
