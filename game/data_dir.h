#pragma once
// The folder of the player's files (settings, statistics, the running-copy lock).

#include <QString>

namespace zorbix {

// `requested` (from --data-dir) or the per-user application data folder; created when
// missing. Empty when it cannot be created.
QString resolveDataDir(const QString& requested);

}  // namespace zorbix
