#pragma once
// A session played on a real SlotMachine and journaled row by row the way the game journals
// it: spins, purchases, both ways of cashing in (the printed one keeps its report as text),
// payments, a recalled game, a mode change, a deletion. Shared by the books tests and the
// window tests; a failed append throws, so it fails whichever test framework runs it.

#include <QDateTime>
#include <map>
#include <string>
#include <string_view>

#include "engine/machine.h"
#include "fake_clock.h"
#include "journal/journal.h"
#include "journal/records.h"
#include "recording_machine_view.h"
#include "recording_sound_bank.h"
#include "scripted_random.h"

namespace zorbix::test {

class ScriptedSession {
public:
    explicit ScriptedSession(Journal& journal);

    void start();
    void bet(int dollars);
    void spin(std::string_view windows);  // "123 456 781"
    void buy(int position, Money amount);
    // Print Winnings: the cash-in window's settlement and its report, as printed.
    Event cashInPrinted();
    void applyTowardDebt();
    void payment(int position, Money amount);
    void deletePlayer(int position);
    void recall(Money bank, Money jackpot);
    void modeChange(int mode);
    void exit();

    static std::string nameOf(int position) { return "Player " + std::to_string(position); }

    ScriptedRandom random;
    RecordingView view;
    RecordingSoundBank sounds;
    SlotMachine machine{view, sounds, random};
    std::map<int, Money> debts;
    int player = 0;

private:
    Before before() const { return {machine.bank(), machine.jackpot(), player}; }
    GameState state() const {
        return {machine.bank(), machine.jackpot(), machine.counters(), player};
    }
    Event append(Event e);

    Journal& m_journal;
};

// The session whose figures the tests know (see the .cpp), on a fresh journal: five games
// ($13 bet, $5340.3 won, one $5000 jackpot), a recalled game, a mode change, and position 1
// buying $150, cashing in both ways and paying $1. Returns the printed cash-in's row.
struct KnownSession {
    Event printedCashIn;
    std::int64_t lastRow = 0;
};
KnownSession writeKnownSession(Journal& journal);

}  // namespace zorbix::test
