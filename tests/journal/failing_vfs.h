#pragma once
// An SQLite file layer that passes everything to the real one until told to fail: then every
// write reports a full disk, or every sync an I/O error, the way the kernel would. The journal
// opens it by name; nothing else in the process sees it.

#include <atomic>

namespace zorbix::test {

inline constexpr char kFailingVfs[] = "zorbix-failing";

enum class DiskFault { None, Full, SyncFails };

// Registers the layer (once) and sets what it does from now on.
void setDiskFault(DiskFault fault);

}  // namespace zorbix::test
