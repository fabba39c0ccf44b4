#pragma once
// The folder of the player's files (settings, statistics, the running-copy lock).

#include <QString>

namespace zorbix {

// `requested` (from --data-dir) or the per-user application data folder; created when
// missing, private to its owner (0700), while a folder that exists keeps its mode. Returned
// without links in its path. Empty when it cannot be created, or when another user could
// change it or a folder above it (checkPrivateFolder); `why` then tells the folder, the
// reason and what to do.
QString resolveDataDir(const QString& requested, QString* why = nullptr);

}  // namespace zorbix
