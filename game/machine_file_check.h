#pragma once
// Slots.ini against the journal at start-up. Exit writes Slots.ini just before the journal's
// Exit row, and a start that had to take the journal's values writes it again, so at the next
// start the file holds the jackpot and counters of the journal's last Exit, of the newest
// session start after it, or (a stop between Exit's two writes) of the journal's end. Anything
// else is a damaged file, or a journal put back from an older copy with a later session gone:
// the journal, whose rows show any change, is believed then, and the start says so.

#include <QString>
#include <optional>

#include "journal/event.h"
#include "settings/machine_file.h"

namespace zorbix {

// What the journal says at start-up, before this session's first row.
struct JournalMarks {
    std::optional<Event> lastExit;
    std::optional<Event> lastStart;  // the newest session start, if it came after lastExit
    std::optional<GameState> end;    // what recovery restores after an unclean stop
};

struct MachineFileDisagreement {
    GameState believed;  // the journal's jackpot and counters (bank and player as at its end)
    QString detail;      // how the two differ, for the message
};

// Empty when Slots.ini agrees with the journal, or the journal has no Exit yet (a machine that
// has not ended a session cleanly since its journal began starts as it always did).
std::optional<MachineFileDisagreement> checkMachineFile(const MachineSettings& stored,
                                                        const JournalMarks& marks);

}  // namespace zorbix
