#pragma once
// What the window shows of each spin's win besides the game's own texts: told of the spin's
// outcome at the pull (which lines paid, how much, whether the jackpot fell), it hands the
// window the lines and amounts when the windows invert and the celebration once the spin has
// settled. It also keeps the display choices, Reduced Motion and Zoom, remembered in
// zorbix.conf.
//
// Nothing here changes the machine: it only reads it.

#include <QDir>
#include <QObject>

#include "engine/machine.h"
#include "engine/spin_observer.h"
#include "ui/cabinet/win_show.h"

namespace zorbix {

class Dialogs;
class SlotsWindow;
struct GameConfig;

class ReelPresentation : public QObject, public SpinObserver {
    Q_OBJECT
public:
    static constexpr int kBigWinFactor = 10;  // a win of this many bets or more is a big win

    ReelPresentation(SlotMachine& machine, SlotsWindow& window, Dialogs& dialogs, QDir dataDir,
                     GameConfig& config, QObject* parent = nullptr);
    ~ReelPresentation() override;

    // Connects the Reduced Motion and Zoom items and starts following the machine's spins.
    void attach();
    // The display choices as start-up read them from zorbix.conf.
    void restore();
    // Each tick the machine has just run.
    void ticked();

    // SpinObserver
    void pulled(const Accounts& before, const SpinOutcome& spin, const BetLevel& level,
                int design) override;
    void settledShown() override;

    // Honest wins: when on, a win that pays no more than the bet gets no celebration, only
    // its lines and amounts with a steady mark. The game sets it at every pull from fair
    // play's "Celebrate only real wins".
    void setCelebrateOnlyRealWins(bool on) { m_onlyRealWins = on; }
    bool celebrateOnlyRealWins() const { return m_onlyRealWins; }

    // Options > Reduced Motion; Qt has already toggled the check mark.
    void ReducedMotionMenu();
    // Options > Zoom > the item of kZoomChoices[index].
    void ZoomMenu(std::size_t index);

    // The win of a spin pulled at `level`, as the window shows it.
    static WinDisplay describe(const SpinOutcome& spin, const BetLevel& level, bool onlyRealWins);

private:
    // Saves the [Display] choices; a failure is told, the choice staying until the game ends.
    void saveDisplayChoice(const QString& stays);

    SlotMachine& m_machine;
    SlotsWindow& m_window;
    Dialogs& m_dialogs;
    QDir m_dataDir;
    GameConfig& m_config;
    bool m_onlyRealWins = false;
    WinDisplay m_win;
    Money m_spinWin;
    bool m_settlePending = false;
};

}  // namespace zorbix
