/*
 * Plays a scripted game on a real machine and writes it to the journal as it goes. Most steps take
 * a snapshot of bank, jackpot and player, change the machine or the debts, then append one row
 * built from the snapshot and the new figures. Choosing a bet writes no row, while a spin writes
 * two, one for the pull and one for the settling. The closing function strings these steps into
 * one fixed session whose sums the tests rely on, so changing a step there shifts the expected
 * figures.
 */
#include "scripted_session.h"

#include <stdexcept>

#include "outcome_text.h"
#include "player_mode/cash_in.h"
#include "player_mode/report_text.h"
#include "player_mode/reports.h"

namespace zorbix::test {

ScriptedSession::ScriptedSession(Journal& journal) : m_journal(journal) {
    // The nine starting positions must be queued before Start, which draws them.
    random.push({1, 1, 1, 1, 1, 1, 1, 1, 1});
    MachineSettings quiet;
    quiet.jackpotSoundOn = quiet.leverSoundOn = quiet.wheelStopSoundOn = 0;
    machine.Start(quiet);
}

Event ScriptedSession::append(Event e) {
    auto r = m_journal.append(std::move(e));
    if (!r.ok()) throw std::runtime_error("journal append: " + r.status.error.toStdString());
    return r.value;
}

void ScriptedSession::start() { append(sessionStartEvent(state())); }

void ScriptedSession::bet(int dollars) {
    if (!machine.SelectBet(dollars)) throw std::runtime_error("no such bet");
}

void ScriptedSession::spin(std::string_view windows) {
    const Before pulled = before();
    random.pushAll(outcome(windows));
    if (machine.PullLever() != PullResult::Accepted) throw std::runtime_error("pull refused");
    append(pullEvent(pulled, machine.drawnDesign(), machine.selectedBet(), machine.lastSpin()));
    // A second snapshot, taken after the pull, so the settle row starts from where the pull row
    // left off.
    const Before settling = before();
    for (int i = 0; i < SlotMachine::kEndTick; ++i) machine.AnimationTick();
    append(settleEvent(settling, state(), machine.selectedBet()));
}

void ScriptedSession::buy(int position, Money amount) {
    const Before b = before();
    const Money debt = debts[position];
    // The same amount goes on the debt and into the bank: buying $100 with nothing owed and an
    // empty bank leaves $100 in both.
    debts[position] = debt + amount;
    machine.setBank(machine.bank() + amount);
    player = position;
    append(buyEvent(b, position, nameOf(position), amount, debt));
}

Event ScriptedSession::cashInPrinted() {
    const Before b = before();
    const Money debt = debts[player];
    const Money bank = machine.bank();
    // With a bank of $5411.3 and a debt of $100, $5311.3 is paid out and the $100 difference is
    // what the report shows as kept back.
    const Settlement s = settle(bank, debt);
    debts[player] = s.debt;
    machine.setBank(Money());
    const Report printed = cashInReport(
        {player, QString::fromStdString(nameOf(player)), s.funds, s.debt, bank - s.funds, {}, 0});
    return append(cashInEvent(b, CashInWay::PrintWinnings, nameOf(player), s.funds, debt, s.debt,
                              reportText(printed)));
}

void ScriptedSession::applyTowardDebt() {
    const Before b = before();
    const Money debt = debts[player];
    // The debt must be lowered before the bank is emptied, or nothing would come off it.
    debts[player] = debt - machine.bank();
    machine.setBank(Money());
    append(cashInEvent(b, CashInWay::ApplyTowardDebt, nameOf(player), Money(), debt, debts[player],
                       {}));
}

void ScriptedSession::payment(int position, Money amount) {
    const Money debt = debts[position];
    debts[position] = debt - amount;
    // The snapshot holds no debts, so taking it after the debt has changed makes no difference.
    append(paymentEvent(before(), position, nameOf(position), amount, debt, debts[position]));
}

void ScriptedSession::deletePlayer(int position) {
    const Money debt = debts[position];
    debts[position] = Money();
    append(playerDeletedEvent(before(), position, nameOf(position), debt));
}

void ScriptedSession::recall(Money bank, Money jackpot) {
    const Before b = before();
    machine.setBank(bank);
    machine.setJackpot(jackpot);
    append(recallGameEvent(b, bank, jackpot));
}

void ScriptedSession::modeChange(int mode) {
    const Before b = before();
    machine.setBank(Money());
    append(modeChangeEvent(b, mode));
}

void ScriptedSession::exit() { append(exitEvent(state())); }

KnownSession writeKnownSession(Journal& journal) {
    ScriptedSession s(journal);
    s.start();
    s.spin("123 456 781");  // $1: nothing
    s.bet(2);
    s.spin("333 124 567");  // $2: three cherries on the top row, $20
    s.recall(Money::dollars(10), Money::dollars(5000));
    s.modeChange(1);  // the recalled $10 goes
    s.buy(1, Money::dollars(100));
    s.bet(8);
    s.spin("444 444 444");  // $8: eight lines of $40 and the $5000 jackpot
    s.bet(1);
    s.spin("111 356 222");  // $1: a lone cherry, $0.30
    // Bank 100 + 5320 - 8 + 0.3 - 1 = 5411.3 against a dept of 100: $5311.3 paid out.
    KnownSession known{s.cashInPrinted(), 0};
    s.buy(1, Money::dollars(50));
    s.spin("123 456 781");  // $1: nothing
    s.applyTowardDebt();    // the bank of 49 lowers the dept of 50 to 1
    s.payment(1, Money::dollars(1));
    s.exit();
    // Read after the exit row, so it covers the whole session: nineteen appended rows.
    known.lastRow = journal.rows().tail().value.first;
    return known;
}

}  // namespace zorbix::test
