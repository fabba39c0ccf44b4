/*
 * Wraps SQLite's default file layer so that tests can make disk operations fail on demand.
 * setDiskFault registers the wrapper and has to run before a database is opened through it,
 * because xOpen needs the real layer it looks up. xOpen places the real file directly behind the
 * wrapper's own and installs kMethods, through which SQLite's later calls arrive. The shared fault
 * then decides whether a call is refused or handed on.
 */
#include "failing_vfs.h"

#include <sqlite3.h>

#include <cstring>
#include <mutex>

namespace zorbix::test {

namespace {

// Shared by all files of the layer and read at the moment of the call, so a new fault also reaches
// files that are already open.
std::atomic<DiskFault> g_fault{DiskFault::None};
sqlite3_vfs* g_real = nullptr;

// base must stay first, since SQLite's file pointer is cast straight to File. The real file starts
// at the next byte after this struct, in the same block, which SQLite allocates and frees.
struct File {
    sqlite3_file base;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* self(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
sqlite3_file* real(sqlite3_file* f) { return self(f)->real(); }

int xClose(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
int xRead(sqlite3_file* f, void* p, int n, sqlite3_int64 o) {
    return real(f)->pMethods->xRead(real(f), p, n, o);
}
int xWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
    // Returns before the real write, so the file keeps its old content.
    if (g_fault == DiskFault::Full) return SQLITE_FULL;
    if (g_fault == DiskFault::ReadOnly) return SQLITE_READONLY;
    return real(f)->pMethods->xWrite(real(f), p, n, o);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 n) {
    // A full disk does not stop truncation, which needs no new space.
    if (g_fault == DiskFault::ReadOnly) return SQLITE_READONLY;
    return real(f)->pMethods->xTruncate(real(f), n);
}
int xSync(sqlite3_file* f, int flags) {
    // The writes before this have already reached the real file; what fails is the promise that
    // they are durable.
    if (g_fault == DiskFault::SyncFails) return SQLITE_IOERR_FSYNC;
    return real(f)->pMethods->xSync(real(f), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* n) {
    return real(f)->pMethods->xFileSize(real(f), n);
}
int xLock(sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); }
int xUnlock(sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); }
int xCheckReservedLock(sqlite3_file* f, int* r) {
    return real(f)->pMethods->xCheckReservedLock(real(f), r);
}
int xFileControl(sqlite3_file* f, int op, void* a) {
    return real(f)->pMethods->xFileControl(real(f), op, a);
}
int xSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int xDeviceCharacteristics(sqlite3_file* f) {
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
int xShmMap(sqlite3_file* f, int pg, int sz, int ext, void volatile** pp) {
    return real(f)->pMethods->xShmMap(real(f), pg, sz, ext, pp);
}
int xShmLock(sqlite3_file* f, int off, int n, int flags) {
    return real(f)->pMethods->xShmLock(real(f), off, n, flags);
}
void xShmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
int xShmUnmap(sqlite3_file* f, int del) { return real(f)->pMethods->xShmUnmap(real(f), del); }
int xFetch(sqlite3_file* f, sqlite3_int64 o, int n, void** pp) {
    return real(f)->pMethods->xFetch(real(f), o, n, pp);
}
int xUnfetch(sqlite3_file* f, sqlite3_int64 o, void* p) {
    return real(f)->pMethods->xUnfetch(real(f), o, p);
}

// Version 3 promises the shared memory and fetch calls, and the entries must keep the order of
// SQLite's struct.
const sqlite3_io_methods kMethods = {
    3,
    xClose,
    xRead,
    xWrite,
    xTruncate,
    xSync,
    xFileSize,
    xLock,
    xUnlock,
    xCheckReservedLock,
    xFileControl,
    xSectorSize,
    xDeviceCharacteristics,
    xShmMap,
    xShmLock,
    xShmBarrier,
    xShmUnmap,
    xFetch,
    xUnfetch,
};

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = self(f);
    // What the real layer does when open(O_RDWR) fails with EROFS: it opens the file for
    // reading and says so in the flags; a file that is not there cannot be created.
    if (g_fault == DiskFault::ReadOnly && (flags & SQLITE_OPEN_READWRITE)) {
        // CREATE goes along with READWRITE because SQLite allows it only together with write
        // access.
        flags &= ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        flags |= SQLITE_OPEN_READONLY;
    }
    const int rc = g_real->xOpen(g_real, name, file->real(), flags, outFlags);
    // SQLite calls xClose after a failed open if the methods are set, so they are set exactly when
    // the real file has its own.
    file->base.pMethods = file->real()->pMethods ? &kMethods : nullptr;
    return rc;
}

sqlite3_vfs g_vfs;

}  // namespace

void setDiskFault(DiskFault fault) {
    static std::once_flag once;
    std::call_once(once, [] {
        g_real = sqlite3_vfs_find(nullptr);
        // The copy takes over the calls not tied to an open file, such as deleting one.
        g_vfs = *g_real;
        // SQLite allocates this many bytes per file: if File takes 8 and the real layer asks for
        // 120, the sum is 128. With less, the real file would run past its block.
        g_vfs.szOsFile = int(sizeof(File)) + g_real->szOsFile;
        g_vfs.zName = kFailingVfs;
        g_vfs.pNext = nullptr;
        g_vfs.xOpen = xOpen;
        // The 0 leaves the default layer as it is, so a connection has to ask for this one by
        // name.
        sqlite3_vfs_register(&g_vfs, 0);
    });
    g_fault = fault;
}

}  // namespace zorbix::test
