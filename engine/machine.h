#pragma once
// The main window's game, without the window: bank, jackpot, the nine windows, the chosen bet,
// the sound and design menus, and the spin from lever pull to settlement. The window forwards
// clicks and timer ticks here and draws what the MachineView calls tell it to.
//
// Use: construct with the window's view, a sound bank and a random source; call Start once;
// then PullLever on a knob click or auto-spin tick and AnimationTick every 60 ms.

#include <optional>
#include <string>
#include <vector>

#include "engine/accounts.h"
#include "engine/bet_levels.h"
#include "engine/design_choice.h"
#include "engine/machine_settings.h"
#include "engine/machine_view.h"
#include "engine/random.h"
#include "engine/reel_strips.h"
#include "engine/sound.h"
#include "engine/sound_marks.h"
#include "engine/spin.h"
#include "engine/spin_observer.h"

namespace zorbix {

enum class PullResult { Accepted, InsufficientFunds, OutOfRange, AlreadySpinning };

class SlotMachine {
public:
    static constexpr int kEndTick = 44;
    static constexpr int kInvertTick = 42;
    static constexpr int kLeverUpTick = 6;

    SlotMachine(MachineView& view, SoundBank& sounds, RandomSource& random);

    // The pure-logic steps of start-up: the $1 pay table, a random placement of the nine
    // windows (no counter changes), the stored design, marks and bet, the jackpot floor and a
    // zero bank, all shown. Out-of-range stored values fall back to design 1, no sound, $1, a
    // jackpot below the floor to the floor; a sound switch is on only when stored as 1.
    void Start(const MachineSettings& stored);
    // What Start would take back to this state: the jackpot, counters, design, marks and bet.
    MachineSettings storedSettings() const;

    // The lever: checks funds, draws and scores the spin at once and starts the animation.
    // A pull while the previous spin is still running is ignored, so that spin still settles.
    PullResult PullLever();
    // One 60 ms tick of the spin animation; settles the spin on tick 44.
    void AnimationTick();
    // True from an accepted pull until tick 44 has been processed.
    bool spinning() const { return m_spinning; }

    // A bet button; returns false (changing nothing) for an amount no button stakes.
    bool SelectBet(int dollars);

    // Sounds menu.
    void WinningSoundsChoice(int item);  // 1..7
    void LosingSoundsChoice(int item);   // 1..8
    void SoundsOnMenu();
    void SoundsOffMenu();
    void JackpotSoundMenu();
    void SlotLeverMenu();
    void WhlStopMenu();
    // Wheels menu, 1..13; then RepaintMachine.
    void WheelChangeMenuChoice(int item);
    // Design d's pictures on screen; the windows keep their positions.
    void ApplyWheelDesign(int design);

    void setRestrictiveMode(bool on) { m_restrictiveMode = on; }
    // Told of every pull and settlement from now on, with the observers added before it.
    void addSpinObserver(SpinObserver& observer) { m_observers.push_back(&observer); }
    void removeSpinObserver(SpinObserver& observer) { std::erase(m_observers, &observer); }
    bool restrictiveMode() const { return m_restrictiveMode; }

    // Money, for the commands, saved games and player mode. Between a pull and its tick 44 the
    // bank holds the wins but not yet the deduction of the bet (`owedBet()`); a bank or jackpot
    // set in that time must leave room for it, which is why the commands that set them either
    // wait for the spin or check first.
    Money bank() const { return m_accounts.bank; }
    void setBank(Money bank) { m_accounts.bank = bank; }
    Money jackpot() const { return m_accounts.jackpot; }
    void setJackpot(Money jackpot) { m_accounts.jackpot = jackpot; }
    // The bank as the display shows it between spins (with its trailing blank), the jackpot.
    void showBank();
    void showJackpot();
    const SpinCounters& counters() const { return m_accounts.counters; }
    SpinCounters& counters() { return m_accounts.counters; }

    // The bet the running spin still takes from the bank at its end; zero between spins.
    Money owedBet() const { return m_spinning ? m_spin.bet : Money(); }

    const Outcome& positions() const { return m_spin.windows; }
    // The last accepted pull's outcome (the windows on show before the first).
    const SpinOutcome& lastSpin() const { return m_spin; }
    int position(int window) const { return at(m_spin.windows, window); }
    // The selected bet button; its tiers T1..T6 and increment are the ones in force.
    const BetLevel& selectedBet() const { return *m_bet; }
    const SoundMarks& soundMarks() const { return m_marks; }
    const DesignChoice& designs() const { return m_designs; }
    int wheelDesign() const { return m_designs.choice(); }
    int drawnDesign() const { return m_designs.drawnDesign(); }

    // Animation state.
    int tickCount() const { return m_tick; }
    bool inverted(int window) const { return m_inverted[std::size_t(window - 1)]; }
    const std::string& messageText() const { return m_message; }
    int stripTop(int window) const { return m_strips.top(window); }
    bool knobEnabled() const { return m_knobEnabled; }
    Money spinWin() const { return m_spin.win.amount; }

    // What the end tick of the running spin will write to the read-outs if nothing changes
    // the machine before it (the bet, the sound marks, the money): the windows use it to draw
    // those texts ahead of time, never to decide anything. None between spins.
    struct SettlementTexts {
        std::string bank;
        std::string jackpot;            // raised by the increment
        std::string jackpotAfterReset;  // empty unless the spin resets the jackpot
        std::string message;
    };
    std::optional<SettlementTexts> expectedSettlement() const;
    // The windows the running spin's line wins will invert at kInvertTick if the bet stays,
    // for drawing ahead like expectedSettlement. None between spins.
    std::array<bool, kWindowCount> expectedInversions() const;

private:
    void showPayTable(const BetLevel& level);
    void showStrips();
    void settleMessageAndSounds();
    void showSettledJackpot(const SpinSettlement& settled);
    void PlayJackpotSound(int count);
    void enableKnob(bool on);

    MachineView& m_view;
    SoundBank& m_sounds;
    RandomSource& m_random;
    std::vector<SpinObserver*> m_observers;

    Accounts m_accounts;
    const BetLevel* m_bet = &firstBetLevel();
    SoundMarks m_marks;
    DesignChoice m_designs;
    ReelStrips m_strips;
    bool m_restrictiveMode = false;

    bool m_animationStarted = false;
    bool m_spinning = false;
    bool m_knobEnabled = true;
    int m_tick = 0;
    std::array<bool, kWindowCount> m_inverted{};
    // The windows on show and, after a pull, everything that pull fixed for its settlement.
    SpinOutcome m_spin;
    std::string m_message;  // what the message line receives at the end tick
};

}  // namespace zorbix
