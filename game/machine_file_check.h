#pragma once
// Slots.ini against the journal at start-up. Exit writes Slots.ini just before the journal's
// Exit row, and a start that had to take the journal's values writes it again; either write
// holds the journal's end as it then stood, which the next start restores and its session
// start row holds. Further stops without Exit leave the file alone while the journal goes on,
// so the file holds the jackpot and counters of the journal's last Exit, of one of the
// session starts after it (not necessarily the newest), or of the journal's end (a stop before
// the next session start row landed). Anything else is a damaged file, or a journal put back
// from an older copy with a later session gone (the file then holds a state the journal never
// reached): the journal, whose rows show any change, is believed then, and the start says so.

#include <QString>
#include <optional>
#include <vector>

#include "journal/event.h"
#include "settings/machine_file.h"

namespace zorbix {

// What the journal says at start-up, before this session's first row.
struct JournalMarks {
    std::optional<Event> lastExit;
    std::vector<Event> startsSinceExit;  // the session starts after lastExit, oldest first
    std::optional<GameState> end;        // what recovery restores after an unclean stop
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
