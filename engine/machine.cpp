/*
 * Runs a spin in two halves. PullLever draws and scores it at once, and AnimationTick then plays
 * it out and settles the money on the end tick. m_spin and m_accounts carry the result from one
 * half to the other, while m_bet may still change in between and is read again at the end. Changes
 * that must be seen are pushed to the view, and observers hear of the pull, the settlement and the
 * finished display in that order.
 */
#include "engine/machine.h"

#include <optional>

#include "engine/machine_messages.h"

namespace zorbix {

// Window positions count from 1, so the windows get a valid placement even before Start draws a
// random one.
SlotMachine::SlotMachine(MachineView& view, SoundBank& sounds, RandomSource& random)
    : m_view(view), m_sounds(sounds), m_random(random) {
    m_spin.windows.fill(1);
    m_strips.place(m_spin.windows);
}

void SlotMachine::Start(const StartupChoices& stored) {
    // The $1 table stands until the stored bet's button is selected.
    m_bet = &firstBetLevel();
    m_view.setPayLabels(payLabels(*m_bet));
    m_view.setMessage(std::string(m_bet->eligibilityText));

    // Drops any earlier outcome, so no old win or bet survives into the new state; the windows are
    // then drawn afresh.
    m_spin = SpinOutcome{};
    for (auto& p : m_spin.windows) p = std::int16_t(m_random.uniform(1, kPositionCount));
    m_strips.place(m_spin.windows);
    showStrips();

    // Taken as stored; the floor is applied further down, before the jackpot is first shown.
    m_accounts.jackpot = stored.jackpot;
    m_accounts.counters = stored.counters;
    ApplyWheelDesign(m_designs.restore(stored.wheelDesign));
    m_marks.restore(stored.winSoundChoice, stored.loseSoundChoice, stored.jackpotSoundOn,
                    stored.leverSoundOn, stored.wheelStopSoundOn);
    m_view.marksChanged();

    // An unknown bet leaves Option1; selecting it in full also sets its line markers.
    if (!SelectBet(stored.betAmount)) SelectBet(1);

    if (m_accounts.jackpot < kJackpotFloor) m_accounts.jackpot = kJackpotFloor;
    showJackpot();
    m_accounts.bank = Money();
    showBank();
}

PullResult SlotMachine::PullLever() {
    if (m_spinning) return PullResult::AlreadySpinning;

    // Each refusal below switches the knob on again; after an accepted pull it stays off until the
    // end tick.
    enableKnob(false);
    // The design changes even when the pull is then refused.
    if (int design = m_designs.drawForPull(m_random)) {
        ApplyWheelDesign(design);
        m_view.marksChanged();
    }
    const BetLevel& level = *m_bet;
    const Money bet = level.bet();
    // Only restrictive mode asks for cover, and a bank equal to the bet is enough. Otherwise a $5
    // bank may stake $8 and the display goes below zero.
    if (m_restrictiveMode && m_accounts.bank < bet) {
        m_view.refuseInsufficientFunds();
        enableKnob(true);
        return PullResult::InsufficientFunds;
    }
    // Comes before any money moves, so a refused pull leaves the accounts as they were.
    if (!spinFits(m_accounts, level)) {
        m_view.refuseOutOfRange();
        enableKnob(true);
        return PullResult::OutOfRange;
    }

    m_message.clear();
    m_view.repaintStrips();
    if (m_marks.slotLever()) m_sounds.play(Sound::SlotLever);
    m_animationStarted = true;
    m_spinning = true;
    m_tick = 0;
    m_inverted.fill(false);
    m_view.setMessage("");
    m_view.setLeverPulled(true);

    if (m_marks.randomize(m_random)) m_view.marksChanged();
    // Shows the stake as gone although m_accounts.bank still contains it. With a bank of $100, a
    // bet of $8 and a win of $20, the display reads 92 during the spin, bank() gives 120 and
    // owedBet() 8, and the settled bank is 112.
    m_view.setBankText("$" + formatPlain(m_accounts.bank - bet));
    m_view.setBusyCursor(true);

    // The stake is counted here rather than with the first display steps: nothing shown in
    // between reads the counters, and the spin's money then moves in one place.
    const Accounts before = m_accounts;
    m_spin = PullSpin(m_random, level, m_accounts);
    m_message = m_spin.win.message();
    for (SpinObserver* o : m_observers) o->pulled(before, m_spin, level, m_designs.drawnDesign());
    return PullResult::Accepted;
}

namespace {

// Each window the line wins of `windows` invert, once, in the order they invert.
template <typename Invert>
void forEachInvertedWindow(const Outcome& windows, int activeLines, Invert invert) {
    // Windows are numbered from 1, hence the index shifts. A window shared by two winning lines is
    // handed to invert only once.
    std::array<bool, kWindowCount> done{};
    const LineWins wins = ScoreLines(windows, activeLines);
    for (int i = 0; i < wins.count; ++i) {
        const LineWin& win = wins.wins[std::size_t(i)];
        const PayLine& line = PayLines()[std::size_t(win.line - 1)];
        const std::array<bool, 3>& flags = pattern(win.pattern).invertFlags;
        for (std::size_t k = 0; k < 3; ++k) {
            const int w = line[k];
            // The pattern's flags decide which of the line's three windows take part, so a win
            // need not invert the whole line.
            if (!flags[k] || done[std::size_t(w - 1)]) continue;
            done[std::size_t(w - 1)] = true;
            invert(w);
        }
    }
}

}  // namespace

void SlotMachine::AnimationTick() {
    // Ticks before the first accepted pull do nothing. The flag is not cleared afterwards, so
    // later ticks still reach the strips, with the count resting at 45.
    if (!m_animationStarted) return;
    // Past the end tick the count stays put: it cannot overflow and never repeats tick 44.
    if (m_tick <= kEndTick) ++m_tick;
    const int t = m_tick;

    // The knob comes on while m_spinning is still true, so a pull made from a callback during this
    // tick is answered with AlreadySpinning.
    if (t == kEndTick) enableKnob(true);
    if (m_marks.wheelStop() && (t == 17 || t == 28 || t == 39)) m_sounds.play(Sound::WheelStop);
    // Carries the settlement past the bank display to the message and jackpot steps, and is filled
    // on the end tick alone.
    std::optional<SpinSettlement> settled;
    if (t == kEndTick) {
        // All the money of the end tick moves here at once; the displays below show its steps.
        const Accounts before = m_accounts;
        settled = SettleSpin(m_spin, *m_bet, m_accounts);
        for (SpinObserver* o : m_observers) o->settled(before, m_accounts, *m_bet);
        showBank();
        m_view.setBusyCursor(false);
    }
    if (t == kLeverUpTick) m_view.setLeverPulled(false);
    if (settled) {
        settleMessageAndSounds();
        showSettledJackpot(*settled);
    }
    // Lines are scored again with the bet selected now, two ticks before the settlement.
    // m_inverted keeps a record for inverted().
    if (t == kInvertTick) {
        forEachInvertedWindow(m_spin.windows, m_bet->activeLines, [this](int w) {
            m_view.invertWindow(w);
            m_inverted[std::size_t(w - 1)] = true;
        });
    }
    m_strips.advance(t, m_spin.windows);
    showStrips();
    if (t == kEndTick) {
        // Cleared only after the last strips are shown. Observers in settledShown therefore find
        // spinning() false and owedBet() zero, unlike those called in settled.
        m_spinning = false;
        for (SpinObserver* o : m_observers) o->settledShown();
    }
}

namespace {

constexpr const char* kLossMessage = machine_messages::kLoss;

std::string bankText(Money bank) { return formatMoney(bank) + " "; }

}  // namespace

// Settles a copy of the accounts, so asking has no effect on the spin. If the money would leave
// its range there is no forecast, and the exception goes no further.
std::optional<SlotMachine::SettlementTexts> SlotMachine::expectedSettlement() const {
    if (!m_spinning) return std::nullopt;
    Accounts accounts = m_accounts;
    SpinSettlement settled;
    try {
        settled = SettleSpin(m_spin, *m_bet, accounts);
    } catch (const MoneyOverflow&) {
        return std::nullopt;
    }
    SettlementTexts texts;
    texts.bank = bankText(accounts.bank);
    texts.jackpot = formatMoney(settled.raisedJackpot);
    if (settled.jackpotReset) texts.jackpotAfterReset = formatMoney(accounts.jackpot);
    texts.message = m_message;
    // Follows settleMessageAndSounds: the loss text appears only if some losing sound is marked,
    // otherwise the message stays empty.
    for (int i = 1; i <= kLosingSoundCount && texts.message.empty(); ++i)
        if (m_marks.losing(i)) texts.message = kLossMessage;
    return texts;
}

// A non-empty m_message means the spin won. Every marked winning sound is then played, and the
// message is shown even when none is marked.
void SlotMachine::settleMessageAndSounds() {
    std::string& message = m_message;
    if (!message.empty()) {
        bool played = false;
        for (int i = 1; i <= kWinningSoundCount; ++i) {
            if (!m_marks.winning(i)) continue;
            m_view.setMessage(message);
            m_sounds.play(winningSound(i));
            played = true;
        }
        if (!played) m_view.setMessage(message);
        return;
    }
    // Filling the message ends the loop, so at most one losing sound plays, the lowest marked.
    for (int i = 1; i <= kLosingSoundCount && message.empty(); ++i) {
        if (!m_marks.losing(i)) continue;
        message = kLossMessage;
        m_view.setMessage(message);
        m_sounds.play(losingSound(i));
    }
    // Without a losing sound the line ends empty, even if a bet change wrote into it mid-spin.
    if (message.empty()) m_view.setMessage("");
}

void SlotMachine::showSettledJackpot(const SpinSettlement& settled) {
    // The bet selected at the end decided the increment and the reset, not the bet of the pull.
    m_view.setJackpotText(formatMoney(settled.raisedJackpot));
    // SettleSpin has already put the reset value in m_accounts, so the raised jackpot must come
    // from the settlement; showJackpot then replaces it.
    if (settled.jackpotReset) {
        if (m_marks.jackpot()) PlayJackpotSound(3);
        showJackpot();
    }
}

void SlotMachine::PlayJackpotSound(int count) {
    m_sounds.play(Sound::Jackpot, count);
    m_sounds.stop(Sound::Jackpot);
}

// Uses the same walk as the invert tick, so both agree as long as the bet stays.
std::array<bool, kWindowCount> SlotMachine::expectedInversions() const {
    std::array<bool, kWindowCount> inverted{};
    if (m_spinning)
        forEachInvertedWindow(m_spin.windows, m_bet->activeLines,
                              [&inverted](int w) { inverted[std::size_t(w - 1)] = true; });
    return inverted;
}

// Allowed during a spin. After a pull at $8, choosing $1 before the end tick makes the jackpot
// grow by 10 cents instead of 17, while owedBet() remains $8.
bool SlotMachine::SelectBet(int dollars) {
    const BetLevel* level = findBetLevel(dollars);
    if (!level) return false;
    m_bet = level;
    m_view.setActiveLines(level->activeLines);
    showPayTable(*level);
    return true;
}

void SlotMachine::showPayTable(const BetLevel& level) {
    m_view.setPayLabels(payLabels(level));
    m_view.setMessage(std::string(level.eligibilityText));
}

void SlotMachine::showStrips() {
    for (int w = 1; w <= kWindowCount; ++w) m_view.setStripTop(w, m_strips.top(w));
}

// During a spin this would reveal the win early, with the stake not yet taken off.
void SlotMachine::showBank() { m_view.setBankText(bankText(m_accounts.bank)); }

void SlotMachine::showJackpot() { m_view.setJackpotText(formatMoney(m_accounts.jackpot)); }

// Keeps the flag and the view in step. PullLever does not consult the flag; m_spinning is what
// holds off a second pull.
void SlotMachine::enableKnob(bool on) {
    m_knobEnabled = on;
    m_view.setKnobEnabled(on);
}

void SlotMachine::WinningSoundsChoice(int item) {
    if (m_marks.chooseWinning(item)) m_view.marksChanged();
}

void SlotMachine::LosingSoundsChoice(int item) {
    if (m_marks.chooseLosing(item)) m_view.marksChanged();
}

void SlotMachine::SoundsOnMenu() {
    m_marks.allOn();
    m_view.marksChanged();
}

void SlotMachine::SoundsOffMenu() {
    m_marks.allOff();
    m_view.marksChanged();
}

void SlotMachine::JackpotSoundMenu() {
    m_marks.toggleJackpot();
    m_view.marksChanged();
}

void SlotMachine::SlotLeverMenu() {
    m_marks.toggleSlotLever();
    m_view.marksChanged();
}

void SlotMachine::WhlStopMenu() {
    m_marks.toggleWheelStop();
    m_view.marksChanged();
}

// Item 13 yields design 1, whose pictures stay until the next pull draws another; items outside
// the menu yield 0 and change nothing.
void SlotMachine::WheelChangeMenuChoice(int item) {
    const int design = m_designs.choose(item);
    if (!design) return;
    ApplyWheelDesign(design);
    m_view.marksChanged();
    m_view.repaintMachine();
}

// Takes a design from 1 to 12, never the "Randomize" item, and leaves the stored choice alone.
void SlotMachine::ApplyWheelDesign(int design) {
    if (design < 1 || design > kDesignCount) return;
    m_view.applyDesignPictures(design);
}

}  // namespace zorbix
