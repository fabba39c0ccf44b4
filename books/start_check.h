#pragma once
// The check of the journal's newest rows at start-up: cheap enough for every start, and what
// the administrator is told when the books were changed outside the game since they were
// written.

#include <QString>
#include <cstdint>

#include "journal/journal_rows.h"

namespace zorbix {

// Rows checked at start-up: the newest ones, where an edit made since the last session sits.
inline constexpr std::int64_t kStartCheckRows = 1000;

// Empty when the newest rows fit their hash chain and the journal still holds the row its
// anchor names as it was written, or there is no journal and no anchor yet; otherwise the
// message for the administrator, naming the file and the row.
QString checkBooksAtStart(const QString& dataDir, std::int64_t rows = kStartCheckRows);
// The same on a journal already open, such as the running game's.
QString checkBooksAtStart(const JournalRows& journal, std::int64_t rows = kStartCheckRows);

}  // namespace zorbix
