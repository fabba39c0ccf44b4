/*
 * Turns a spin's outcome into what the window shows of its win, and applies and saves the Reduced
 * Motion choice. The pull builds the win display once and keeps it; the invert tick then shows its
 * lines, and settling starts the celebration. A pending flag, raised at the pull and dropped at
 * settling, ties the later two steps to that pull. The real-wins switch is read at the pull, so it
 * has to be set before the lever is pulled.
 */
#include "game/reel_presentation.h"

#include <QAction>
#include <QCoreApplication>

#include "player_mode/dialogs.h"
#include "product/product.h"
#include "session/honest_win.h"
#include "settings/game_config.h"
#include "ui/cabinet/slots_window.h"
#include "ui/widgets/worded.h"

namespace zorbix {

namespace {

// The texts of this part, one translator context.
struct ReelPresentationText {
    Q_DECLARE_TR_FUNCTIONS(ReelPresentation)
};

// In the form of the winner total above them.
QString money(Money m) { return QString::fromStdString(formatDollars2(m)); }

}  // namespace

ReelPresentation::ReelPresentation(SlotMachine& machine, SlotsWindow& window, Dialogs& dialogs,
                                   QDir dataDir, GameConfig& config, QObject* parent)
    : QObject(parent),
      m_machine(machine),
      m_window(window),
      m_dialogs(dialogs),
      m_dataDir(std::move(dataDir)),
      m_config(config) {}

// The machine must outlive this object: it is called here to drop its reference to the observer,
// which would otherwise dangle.
ReelPresentation::~ReelPresentation() { m_machine.removeSpinObserver(*this); }

void ReelPresentation::attach() {
    m_machine.addSpinObserver(*this);
    connect(m_window.menu().reducedMotionMenu, &QAction::triggered, this,
            &ReelPresentation::ReducedMotionMenu);
}

void ReelPresentation::restore() {
    // setChecked does not emit triggered, so restoring the mark does not run ReducedMotionMenu and
    // writes nothing to disk.
    m_window.menu().reducedMotionMenu->setChecked(m_config.reducedMotion);
    m_window.setReducedMotion(m_config.reducedMotion);
}

WinDisplay ReelPresentation::describe(const SpinOutcome& spin, const BetLevel& level,
                                      bool onlyRealWins) {
    WinDisplay win;
    // The lines that paid at the pull, at the bet of the pull: what the bank was credited.
    for (int i = 0; i < spin.lines.count; ++i) {
        const LineWin& w = spin.lines.wins[std::size_t(i)];
        win.lines.append(w.line);
        win.texts.append(ReelPresentationText::tr("Line %1: %2").arg(w.line).arg(money(w.pay)));
    }
    const bool jackpot = spin.jackpotWon;
    // The jackpot adds a text but no line number, so texts can be one entry longer than lines.
    if (jackpot)
        win.texts.append(ReelPresentationText::tr("Jackpot: %1").arg(money(spin.jackpotPaid)));
    const Money spinWin = spin.win.amount;

    const Money bet = level.bet();
    // The first match decides, from the strongest down. At a $5 bet a $50 win is a BigWin, while
    // $49 goes on to presentWin, which picks between Quiet and Marks.
    if (jackpot) {
        win.celebration = CelebrationSize::Jackpot;
    } else if (spinWin >= bet * kBigWinFactor) {
        win.celebration = CelebrationSize::BigWin;
    } else if (presentWin(SettledSpin{&level, spinWin, Money()}, onlyRealWins).celebration ==
               WinCelebration::Quiet) {
        win.celebration = CelebrationSize::Quiet;
    } else {
        win.celebration = CelebrationSize::Marks;
    }
    return win;
}

void ReelPresentation::pulled(const Accounts&, const SpinOutcome& spin, const BetLevel& level,
                              int) {
    m_spinWin = spin.win.amount;
    m_win = describe(spin, level, m_onlyRealWins);
    m_settlePending = true;
    m_window.winShow().clear();
    m_window.setReelsTurning();
    // What ticks 42 and 44 will show, drawn ahead while the reels turn.
    SlotsWindow::ReadoutTexts ahead;
    ahead.lineWins = m_win.texts;
    ahead.lines = m_win.lines;
    const auto inverted = m_machine.expectedInversions();
    // Windows are numbered from 1 here, so index 0 is passed on as window 1.
    for (std::size_t w = 0; w < inverted.size(); ++w)
        if (inverted[w]) ahead.inverted << int(w) + 1;
    if (const auto settled = m_machine.expectedSettlement()) {
        auto text = [](const std::string& s) { return QString::fromStdString(s); };
        ahead.message << machineMessage(settled->message);
        ahead.bank << text(settled->bank);
        ahead.jackpot << text(settled->jackpot);
        // A jackpot that resets shows two figures in turn, so both are drawn ahead.
        if (!settled->jackpotAfterReset.empty()) ahead.jackpot << text(settled->jackpotAfterReset);
    }
    m_window.prepareReadouts(ahead);
}

void ReelPresentation::ticked() {
    // The exact tick match shows the lines once, not again on each later tick.
    if (m_settlePending && m_machine.tickCount() == SlotMachine::kInvertTick)
        m_window.winShow().showLines(m_win);
}

void ReelPresentation::settledShown() {
    // A call without a pull before it, or a second one for the same pull, does nothing.
    if (!m_settlePending) return;
    m_settlePending = false;
    const Outcome& shown = m_machine.positions();
    std::array<int, kWindowCount> positions{};
    for (std::size_t w = 0; w < positions.size(); ++w) positions[w] = shown[w];
    m_window.nameWindows(positions);
    m_window.announceResult();
    const Money bank = m_machine.bank();
    // The bank already includes the win, so the starting figure is worked back: a settled bank of
    // $120 with a $20 win celebrates from $100 to $120. If the subtraction gives no value, the
    // celebration is skipped.
    if (const auto before = bank.checkedSub(m_spinWin)) m_window.winShow().celebrate(*before, bank);
}

void ReelPresentation::ReducedMotionMenu() {
    const bool on = m_window.menu().reducedMotionMenu->isChecked();
    m_window.setReducedMotion(on);
    // Set before saving, because saveDisplay writes from the config; after a failed save the
    // choice still holds in memory.
    m_config.reducedMotion = on;
    // Only the [Display] lines change; a file that could not be read is left as it is.
    const Status status = saveDisplay(m_dataDir, m_config);
    if (status.ok()) return;
    m_dialogs.beep();
    m_dialogs.message(
        QString::fromLatin1(product::kTitle),
        status.error + QStringLiteral("\n\r\n\r") +
            ReelPresentationText::tr("Reduced Motion stays as chosen until the game ends."),
        MessageIcon::Exclamation, MessageButtons::Ok);
    m_window.RepaintMachine();
}

}  // namespace zorbix
