#pragma once
// An SQLite file layer that passes everything to the real one until told to fail: then every
// write reports a full disk, or every sync an I/O error, the way the kernel would; or the
// files open as on a read-only file system (EROFS): SQLite's own layer then falls back to
// reading, which this one does the same way, and nothing can be created or written. The
// journal opens it by name; nothing else in the process sees it. It works as root too, where
// permissions deny nothing.

#include <atomic>

namespace zorbix::test {

inline constexpr char kFailingVfs[] = "zorbix-failing";

enum class DiskFault { None, Full, SyncFails, ReadOnly };

// Registers the layer (once) and sets what it does from now on.
void setDiskFault(DiskFault fault);

}  // namespace zorbix::test
