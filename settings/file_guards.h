#pragma once
// Guards around the game's own file access: folders and files that only their owner can open,
// whatever the umask, and reading that never waits on something that is not a plain file (a
// pipe would block the window for ever in open()).

#include <QFile>
#include <QString>

#include "settings/status.h"

namespace zorbix {

inline constexpr QFile::Permissions kPrivateFileMode = QFile::ReadOwner | QFile::WriteOwner;

// Creates `path` and any missing parent folder with mode 0700; a folder that exists keeps the
// mode it has, which may be one its owner chose.
Status createPrivateFolder(const QString& path);

// Creates a new empty file of mode 0600. Refuses a name that exists already, a symbolic link
// included, so the file created is the one that will be written.
Status createPrivateFile(const QString& path);

// Whether a symbolic link at the end of a path is followed. The game's own files never are:
// in a folder someone else could write, a link planted as one of them would make the game
// read or replace whatever it points at. A file the player picks in a dialog may be a link
// of their own.
enum class FinalLink { Refuse, Follow };

// Why a link is refused, as a phrase for "Could not read X: ..." and "Could not save X: ...",
// or with the file's name for its subject.
QString symbolicLinkRefusal(const QString& subject = QStringLiteral("it"));

// Opens `path` for reading when it is a regular file. Anything else is refused before it is
// opened, and the open itself does not block, so a pipe planted in between cannot hang the
// caller either. Returns why not as a phrase for "Could not read X: ...", empty on success.
QString openRegularFile(const QString& path, QFile& file, FinalLink link = FinalLink::Refuse);

// The data folder, once it exists: refused when a user other than this one could put files
// or links in it, or could swap it or a folder above it for another (owned by someone else,
// or writable by group or others without the sticky bit), as ssh refuses such a folder for
// its keys. `canonical` is the folder's absolute path without links (a link in it could be
// redirected meanwhile). Returns the whole message, naming the folder and what to do.
Status checkPrivateFolder(const QString& canonical);

}  // namespace zorbix
