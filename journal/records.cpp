/*
 * Each builder here turns one game event into a journal row, taking the figures as arguments and
 * writing nothing itself. They start from a common base row in which nothing has moved, then
 * overwrite just the fields the event changes. Session start, exit, settlement and counter reset
 * also carry the statistics counters, the rows planRecovery later looks for. Rows that touch a
 * debt carry a position, by which the debt queries group them.
 */
#include "journal/records.h"

#include "engine/accounts.h"
#include "engine/spin.h"

namespace zorbix {

namespace {

// Before and after start out equal, so a builder that sets no after-value records that the amount
// stayed put: a payment, for instance, leaves bankAfter at the bank it found.
Event base(EventKind kind, const Before& before) {
    Event e;
    e.kind = kind;
    e.player = before.player;
    e.bankBefore = e.bankAfter = before.bank;
    e.jackpotBefore = e.jackpotAfter = before.jackpot;
    return e;
}

Event snapshot(EventKind kind, const GameState& state) {
    Event e = base(kind, {state.bank, state.jackpot, state.player});
    e.counters = state.counters;
    return e;
}

}  // namespace

Event sessionStartEvent(const GameState& state) { return snapshot(EventKind::SessionStart, state); }

Event exitEvent(const GameState& state) { return snapshot(EventKind::Exit, state); }

// No counters are set, which is why recovery has to replay a pull to learn the counters it left.
Event pullEvent(const Before& before, int design, const BetLevel& level, const SpinOutcome& spin) {
    Event e = base(EventKind::Pull, before);
    e.design = design;
    e.bet = level.bet();
    e.lines = level.activeLines;
    e.positions = spin.windows;
    for (int i = 0; i < spin.lines.count; ++i) {
        const LineWin& w = spin.lines.wins[std::size_t(i)];
        e.wins.push_back({w.line, w.pattern, w.pay});
    }
    // What the pull credited at once; the bet leaves the bank when the spin settles.
    e.jackpotWon = spin.jackpotWon;
    // With a bank of 100 and a win of 15 the row says 115, whatever the bet was; settleInterrupted
    // compares its replayed bank with this figure.
    e.bankAfter = before.bank + spin.win.amount;
    if (spin.jackpotWon) e.jackpotAfter = kJackpotFloor;
    return e;
}

Event settleEvent(const Before& before, const GameState& after, const BetLevel& selectedNow) {
    Event e = base(EventKind::Settle, before);
    e.bankAfter = after.bank;
    e.jackpotAfter = after.jackpot;
    // The player is taken from the state after settling, replacing the one base copied from
    // `before`.
    e.player = after.player;
    e.bet = selectedNow.bet();
    e.counters = after.counters;
    return e;
}

Event newGameEvent(const Before& before) {
    Event e = base(EventKind::NewGame, before);
    e.bankAfter = Money();
    return e;
}

Event recallGameEvent(const Before& before, Money bank, Money jackpot) {
    Event e = base(EventKind::RecallGame, before);
    e.bankAfter = bank;
    e.jackpotAfter = jackpot;
    return e;
}

Event resetJackpotEvent(const Before& before) {
    Event e = base(EventKind::ResetJackpot, before);
    e.jackpotAfter = kJackpotFloor;
    return e;
}

// Bank and debt rise by the same amount: buying 20 with a bank of 5 and a debt of 10 records a
// bank of 25 and a debt of 30.
Event buyEvent(const Before& before, int position, std::string name, Money amount,
               Money debtBefore) {
    Event e = base(EventKind::Buy, before);
    // The buyer is both the row's active player and the position its debt is filed under; a
    // payment sets the position alone.
    e.player = e.position = position;
    e.name = std::move(name);
    e.amount = amount;
    e.bankAfter = before.bank + amount;
    e.debtBefore = debtBefore;
    e.debtAfter = debtBefore + amount;
    return e;
}

Event cashInEvent(const Before& before, CashInWay way, std::string name, Money paidOut,
                  Money debtBefore, Money debtAfter, std::string report) {
    Event e =
        base(way == CashInWay::PrintWinnings ? EventKind::CashInPrinted : EventKind::CashInApplied,
             before);
    e.position = before.player;
    e.name = std::move(name);
    e.amount = paidOut;
    e.bankAfter = Money();
    e.debtBefore = debtBefore;
    e.debtAfter = debtAfter;
    e.report = std::move(report);
    return e;
}

Event paymentEvent(const Before& before, int position, std::string name, Money amount,
                   Money debtBefore, Money debtAfter) {
    Event e = base(EventKind::Payment, before);
    e.position = position;
    e.name = std::move(name);
    e.amount = amount;
    e.debtBefore = debtBefore;
    e.debtAfter = debtAfter;
    return e;
}

Event playerDeletedEvent(const Before& before, int position, std::string name, Money debtBefore) {
    Event e = base(EventKind::PlayerDeleted, before);
    e.position = position;
    e.name = std::move(name);
    e.debtBefore = debtBefore;
    return e;
}

Event modeChangeEvent(const Before& before, int newMode) {
    Event e = base(EventKind::ModeChange, before);
    e.mode = newMode;
    e.bankAfter = Money();
    return e;
}

Event countersResetEvent(const Before& before, const SpinCounters& after) {
    Event e = base(EventKind::CountersReset, before);
    e.counters = after;
    return e;
}

}  // namespace zorbix
