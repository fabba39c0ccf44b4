#pragma once
// The folder of the player's files (settings, statistics, the running-copy lock).

#include <QString>

namespace zorbix {

// `requested` (from --data-dir) or the per-user application data folder; created when
// missing, private to its owner (0700), while a folder that exists keeps its mode. Empty when
// it cannot be created; `why` then tells the folder and the reason.
QString resolveDataDir(const QString& requested, QString* why = nullptr);

}  // namespace zorbix
