#pragma once
// Checking the hash chain: over a range of rows for the reports, and over the newest rows at
// start-up. Rows deleted from the end leave a chain that still fits; an anchor (the id and
// hash of the newest row, kept outside the journal) catches those too.

#include <cstdint>
#include <optional>

#include "journal/chain.h"
#include "journal/journal_rows.h"
#include "journal/result.h"

namespace zorbix {

struct ChainAnchor {
    std::int64_t id = 0;
    RowHash hash{};

    bool operator==(const ChainAnchor&) const = default;
};

// Rows fromId..toId, each against the stored hash of the row before it. From the first row
// (fromId <= 1) every row up to toId counts, ids below 1 included: only an insertion made
// outside the game can put one there.
Result<ChainCheck> verifyChain(const JournalRows& rows, std::int64_t fromId, std::int64_t toId);

// Whether the row `anchor` names is still there as it was written (its stored hash the
// anchor's, its values the ones that hash covers): Missing from the first row gone when the
// journal now ends before it, Missing or Altered at the row itself otherwise.
Result<ChainCheck> verifyAnchor(const JournalRows& rows, const ChainAnchor& anchor);

// The newest `count` rows, and the row `anchor` names (if any) still as it was.
Result<ChainCheck> verifyTail(const JournalRows& rows, std::int64_t count,
                              std::optional<ChainAnchor> anchor = std::nullopt);

// How far the chain has been read back and found intact (every row up to `id`); empty when
// nothing is recorded (or the journal's format records nothing).
Result<std::optional<ChainAnchor>> chainChecked(const JournalRows& rows);
// verifyChain, reading only the rows after the recorded check when that still names its row as
// it was written; the rows before it count as checked. Edits behind the recorded check show
// only in a full check (verifyChain from the first row).
Result<ChainCheck> verifyChainSinceChecked(const JournalRows& rows, std::int64_t fromId,
                                           std::int64_t toId);

// The sums the journal keeps as rows are written (play since the reset, games per player, per
// day, each day's rows) against the rows themselves: empty when they agree (or the journal's
// format keeps none), otherwise the first that does not, in words ("the sums of day 19723").
// Reads every row: for the full check, not for a start.
Result<std::string> verifyKeptSums(const JournalRows& rows);

// The newest row as an anchor, to be kept where the journal's own rows cannot change it.
Result<ChainAnchor> chainAnchor(const JournalRows& rows);

}  // namespace zorbix
