#pragma once
// The journal's anchor: the id and hash of a row the game wrote, kept in journal.anchor beside
// journal.db. Rows cut off the end of the journal leave a chain that still fits; the anchor,
// which no change to the journal's own rows reaches, shows them gone.
//
// A file of its own rather than a key in zorbix.conf: the game renews it from the journal's
// worker thread after every row, while zorbix.conf is rewritten from the
// window thread (volume, options) and edited by hand; two writers of one file would lose each
// other's changes, and a hand edit of the options should never touch the books.
//
// A missing anchor checks nothing (a first start, or a journal older than anchors).

#include <QString>
#include <optional>

#include "journal/event.h"
#include "journal/result.h"
#include "journal/verify.h"
#include "settings/atomic_file.h"
#include "settings/own_files.h"  // kAnchorFileName

namespace zorbix {

// The anchor's place in the data folder, and beside the journal at `journalFile`.
QString anchorPath(const QString& dataDir);
QString anchorBeside(const QString& journalFile);

// Empty when there is no anchor file; a file that is not an anchor the game wrote is refused
// with a message naming it.
Result<std::optional<ChainAnchor>> readAnchor(const QString& path);
// Replaces the anchor whole (crash-safe, private to the owner).
Status writeAnchor(const QString& path, const ChainAnchor& anchor,
                   FileWriteOps& ops = defaultFileWriteOps());

// The check of a journal file that is gone while its anchor is there: every row up to the
// anchored one is missing.
ChainCheck journalGone(const ChainAnchor& anchor);

// The administrator's message for a journal whose rows were altered outside the game
// (`check` not intact), naming the file and the first row concerned.
QString journalAlteredText(const QString& journalFile, const ChainCheck& check);

// Why the game neither restores anything from a journal that no longer fits its anchor nor
// writes to it (nor, when it is `gone`, starts a new one), and how the administrator gets a
// journal again.
QString journalKeptText(const QString& journalFile, bool gone = false);

}  // namespace zorbix
