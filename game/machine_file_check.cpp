/*
 * Compares the stored jackpot and counters with the states the journal may have left in the file.
 * checkMachineFile() tries the last Exit, the journal's end and then the later session starts, and
 * the first match means agreement. Without a match it returns the state to believe and a text for
 * the message; applying them is left to the caller.
 */
#include "game/machine_file_check.h"

#include <QCoreApplication>
#include <algorithm>

#include "player_mode/money_text.h"

namespace zorbix {

namespace {

// The texts of this part, one translator context.
struct MachineFileCheckText {
    Q_DECLARE_TR_FUNCTIONS(MachineFileCheck)
};

// The floor applies at every start, so a jackpot below it in either place is the floor.
Money floored(Money jackpot) { return std::max(jackpot, kJackpotFloor); }

// Two different jackpots that are both below the floor count as equal; the counters must match
// exactly.
bool holds(const MachineSettings& stored, Money jackpot, const SpinCounters& counters) {
    return floored(stored.jackpot) == floored(jackpot) && stored.counters == counters;
}

bool holds(const MachineSettings& stored, const Event& row) {
    return row.counters && holds(stored, row.jackpotAfter, *row.counters);
}

QString described(Money jackpot, const SpinCounters& counters) {
    return MachineFileCheckText::tr("a jackpot of %1 and a spin count of %2")
        .arg(moneyText(jackpot))
        .arg(counters.spinCount);
}

}  // namespace

std::optional<MachineFileDisagreement> checkMachineFile(const MachineSettings& stored,
                                                        const JournalMarks& marks) {
    if (!marks.lastExit || !marks.lastExit->counters) return std::nullopt;
    const Event& exit = *marks.lastExit;
    if (holds(stored, exit)) return std::nullopt;
    if (marks.end && holds(stored, marks.end->jackpot, marks.end->counters)) return std::nullopt;
    // The id test keeps a start from before the Exit from excusing an outdated file.
    for (const Event& start : marks.startsSinceExit)
        if (start.id > exit.id && holds(stored, start)) return std::nullopt;

    MachineFileDisagreement d;
    // With no end state the bank is just zero, so a caller may take only the jackpot and counters
    // from it, as JournalStart does.
    d.believed =
        marks.end ? *marks.end : GameState{Money(), exit.jackpotAfter, *exit.counters, exit.player};
    // The text shows only jackpot and spin count, so when those agree it must say that other
    // counters differ.
    const bool sameShown = floored(stored.jackpot) == floored(d.believed.jackpot) &&
                           stored.counters.spinCount == d.believed.counters.spinCount;
    d.detail = MachineFileCheckText::tr(
                   "Slots.ini holds %1; the game journal's last Exit (row %2) holds %3")
                   .arg(described(stored.jackpot, stored.counters))
                   .arg(exit.id)
                   .arg(described(exit.jackpotAfter, *exit.counters));
    if (marks.end)
        d.detail += MachineFileCheckText::tr(", and its last row %1")
                        .arg(described(d.believed.jackpot, d.believed.counters));
    if (sameShown) d.detail += MachineFileCheckText::tr(", with other statistics");
    d.detail += QLatin1Char('.');
    return d;
}

}  // namespace zorbix
