#pragma once
// "Slots.ini": the jackpot, the spin counters and the player's sound, design and bet choices,
// as 134 little-endian bytes with no header, no padding and no version.

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <cstdint>

#include "engine/machine_settings.h"
#include "settings/atomic_file.h"
#include "settings/status.h"

namespace zorbix {

inline constexpr char kMachineFileName[] = "Slots.ini";
inline constexpr int kMachineFileSize = 134;

// What a new installation starts with: the zeros of an empty file, except that the three sound
// switches are on and the winning and losing sounds are the ones "All On" picks, so the first
// game is not silent under a menu that calls sounds on the default.
MachineSettings firstStartMachineSettings();

QByteArray encodeMachineFile(const MachineSettings& settings);
// Bytes beyond the layout are ignored; missing bytes read as zero, so an empty or cut-off file
// gives zeros for everything it does not hold.
MachineSettings decodeMachineFile(QByteArrayView bytes);

// Reads "Slots.ini" in `dataDir` into `out`. A missing file reads as the first-start settings
// and is created then and there holding them, so a folder that cannot take the file is found at
// start-up rather than at exit, and a game that ends without Exit starts as it did. If that
// creation fails, `out` still holds the first-start settings and the error is returned. A file
// that exists, even empty or all zeros, is read as it is.
Status ReadMachineFile(const QDir& dataDir, MachineSettings& out);
Status WriteMachineFile(const QDir& dataDir, const MachineSettings& settings,
                        FileWriteOps& ops = defaultFileWriteOps());

}  // namespace zorbix
