/*
 * Works out how a spin's win is presented and times the presentation to the machine's ticks.
 * pulled() has to run when the machine already holds the outcome and win of the pull: it keeps the
 * described win and arms m_settlePending, and ticked() then shows the lines at one tick and the
 * celebration at the end tick. The Reduced Motion choice runs beside this, from the menu to the
 * window, the running config and the stored one.
 */
#include "game/win_presentation.h"

#include <QAction>

#include "player_mode/dialogs.h"
#include "settings/game_config.h"
#include "ui/slots_window.h"

namespace zorbix {

namespace {

// In the form of the winner total above them.
QString money(Money m) { return QString::fromStdString(formatDollars2(m)); }

}  // namespace

WinPresentation::WinPresentation(SlotMachine& machine, SlotsWindow& window, Dialogs& dialogs,
                                 QDir dataDir, GameConfig& config, QObject* parent)
    : QObject(parent),
      m_machine(machine),
      m_window(window),
      m_dialogs(dialogs),
      m_dataDir(std::move(dataDir)),
      m_config(config) {}

void WinPresentation::attach() {
    // Call this once: a second connection would run the slot twice for one click.
    connect(m_window.menu().reducedMotionMenu, &QAction::triggered, this,
            &WinPresentation::ReducedMotionMenu);
}

void WinPresentation::restore() {
    // setChecked() does not emit triggered, so putting the mark back does not run the slot and
    // stores nothing.
    m_window.menu().reducedMotionMenu->setChecked(m_config.reducedMotion);
    m_window.setReducedMotion(m_config.reducedMotion);
}

WinDisplay WinPresentation::describe(const Outcome& positions, const BetLevel& level, Money spinWin,
                                     bool onlyRealWins) {
    WinDisplay win;
    // The lines that paid at the pull, at the bet of the pull: what the bank was credited.
    const LineWins wins = ScoreLines(positions, level.activeLines);
    for (int i = 0; i < wins.count; ++i) {
        const LineWin& w = wins.wins[std::size_t(i)];
        win.lines.append(w.line);
        win.texts.append(QStringLiteral("Line %1: %2")
                             .arg(w.line)
                             .arg(money(level.tier(pattern(w.pattern).tier))));
    }
    const bool jackpot = level.jackpotEligible && allNineEqual(positions);
    // The spin's win holds line wins and jackpot together, so the jackpot is the remainder:
    // 1,040.00 won with 40.00 from lines shows 1,000.00.
    if (jackpot)
        win.texts.append(QStringLiteral("Jackpot: %1").arg(money(spinWin - linePay(wins, level))));

    const Money bet = level.bet();
    // The first match decides, so a jackpot is not shown as a mere big win. Below the big win
    // limit, with onlyRealWins and a bet of 3.00, a win of 3.00 is Quiet and one of 3.01 gets
    // Marks.
    if (jackpot) {
        win.celebration = WinCelebration::Jackpot;
    } else if (spinWin >= bet * kBigWinFactor) {
        win.celebration = WinCelebration::BigWin;
    } else if (onlyRealWins && spinWin <= bet) {
        win.celebration = WinCelebration::Quiet;
    } else {
        win.celebration = WinCelebration::Marks;
    }
    return win;
}

void WinPresentation::pulled() {
    m_spinWin = m_machine.spinWin();
    m_win = describe(m_machine.positions(), m_machine.selectedBet(), m_spinWin, m_onlyRealWins);
    m_settlePending = true;
    m_window.winShow().clear();
}

void WinPresentation::ticked() {
    if (!m_settlePending) return;
    const int t = m_machine.tickCount();
    if (t == SlotMachine::kInvertTick) m_window.winShow().showLines(m_win);
    if (t == SlotMachine::kEndTick) {
        m_settlePending = false;
        const Money bank = m_machine.bank();
        // With a win of 25.00 and 125.00 in the bank, the celebration runs from 100.00 to 125.00.
        // If the difference is out of range it is skipped, and the spin still counts as settled.
        if (const auto before = bank.checkedSub(m_spinWin))
            m_window.winShow().celebrate(*before, bank);
    }
}

void WinPresentation::ReducedMotionMenu() {
    const bool on = m_window.menu().reducedMotionMenu->isChecked();
    m_window.setReducedMotion(on);
    m_config.reducedMotion = on;
    // Stored over what the file holds now; a file that cannot be read is left alone rather
    // than replaced by defaults, which could switch a disabled master password back on.
    GameConfig stored;
    Status status = loadGameConfig(m_dataDir, stored);
    if (status.ok()) {
        stored.reducedMotion = on;
        status = saveGameConfig(m_dataDir, stored);
    }
    // A failed load and a failed save end in the same message. The window and the running config
    // already have the choice and keep it.
    if (status.ok()) return;
    m_dialogs.beep();
    m_dialogs.message(QStringLiteral("Zorbix Slots - PRO"),
                      status.error + QStringLiteral("\n\r\n\r") +
                          QStringLiteral("Reduced Motion stays as chosen until the game ends."),
                      MessageIcon::Exclamation, MessageButtons::Ok);
    m_window.RepaintMachine();
}

}  // namespace zorbix
